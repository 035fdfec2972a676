#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/PixelMath.h"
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
    // The ancestors' opacity and tint cascade as on screen, from the root down.
    std::vector<const Node*> ancestors;
    for (const Node* p = node->getParent(); p; p = p->getParent()) ancestors.push_back(p);
    std::uint8_t opacity = 255;
    Color3B color = Color3B::white();
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        const Color3B own = (*it)->getColor();
        opacity = mul255(opacity, (*it)->getOpacity());
        color = {mul255(color.r, own.r), mul255(color.g, own.g), mul255(color.b, own.b)};
    }
    DrawList list;
    node->collectDraws(list, parentToCanvas, opacity, color);
    rasterize(list, m_canvas);
}

}  // namespace eng
