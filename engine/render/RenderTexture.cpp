/*
 * Each visit() gathers its source's commands into a fresh list and rasterizes them at once, so
 * later visits blend over the pixels of earlier ones. begin() and end() only switch the flag that
 * visit() checks; neither touches the canvas.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Rasterizer.h"

namespace eng {

RenderTexture* RenderTexture::create(int width, int height) {
    if (width < 1 || height < 1 || width > Image::kMaxSide || height > Image::kMaxSide) {
        log("RenderTexture: size %dx%d brought into 1..%d per side", width, height, Image::kMaxSide);
        width = std::clamp(width, 1, Image::kMaxSide);
        height = std::clamp(height, 1, Image::kMaxSide);
    }
    auto* rt = new RenderTexture(width, height);
    rt->autorelease();
    return rt;
}

void RenderTexture::begin() {
    m_drawing = true;
}

void RenderTexture::end() {
    m_drawing = false;
}

void RenderTexture::visit(const DrawSource* source) {
    if (!source) return;
    if (!m_drawing) {
        log("RenderTexture: visit outside begin/end ignored");
        return;
    }
    // Scene y up -> target rows down.
    const Affine2 sceneToCanvas{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, static_cast<float>(m_canvas.height)};
    DrawList list;
    // The flip is y' = H - y: in a target 100 high, scene y 30 lands at 70.
    source->collectWorldDraws(list, sceneToCanvas);
    rasterize(list, m_canvas);
}

}  // namespace eng
