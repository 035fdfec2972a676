#include "platform/android/GlSurface.h"

#include <memory>

#include "engine/render/gles/GlesRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawingView.h"

namespace {

std::unique_ptr<eng::GlesRenderer>& renderer() {
    static std::unique_ptr<eng::GlesRenderer> r;
    return r;
}

}  // namespace

void glSurfaceCreated(int width, int height) {
    std::unique_ptr<eng::GlesRenderer>& r = renderer();
    // Before the first start call nothing was drawn for this game: a renderer left from an earlier one
    // holds names of a dead context and is not kept.
    if (!r || !eng::DrawingView::shared().isAttached()) r = std::make_unique<eng::GlesRenderer>();
    r->setSurface(width, height);
    eng::Director::shared().setSurfaceRenderer(r.get());
}

eng::GlesRenderer* glSurfaceRenderer() {
    return renderer().get();
}
