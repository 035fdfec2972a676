#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/Node.h"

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

void RenderTexture::begin() { m_drawing = true; }

void RenderTexture::end() { m_drawing = false; }

void RenderTexture::visit(const Node* node) {
    if (!node) return;
    if (!m_drawing) {
        log("RenderTexture: visit outside begin/end ignored");
        return;
    }
    // Scene y up -> target rows down; the node's ancestors place it, as on screen.
    Affine2 parentToCanvas{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, static_cast<float>(m_canvas.height)};
    if (const Node* parent = node->getParent()) parentToCanvas = parentToCanvas * parent->nodeToWorldTransform();
    DrawList list;
    node->collectDraws(list, parentToCanvas, 255, Color3B::white());
    rasterize(list, m_canvas);
}

}  // namespace eng
