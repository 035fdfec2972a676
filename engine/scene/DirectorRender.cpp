// Kept apart from the frame loop so that programs which never draw need no rasterizer.
#include "engine/render/Rasterizer.h"
#include "engine/scene/Director.h"

namespace eng {

void Director::renderFrame(Canvas& canvas) {
    canvas.clear(Color4B{0, 0, 0, 255});
    rasterize(collectFrame(canvas.width, canvas.height), canvas);
}

void Director::setWindowCanvas(Canvas* canvas) {
    m_windowCanvas = canvas;
    m_drawWindow = [](Director& d, Canvas& c) { d.renderFrame(c); };
}

}  // namespace eng
