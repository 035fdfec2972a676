// The flat list the scene emits for drawing: one textured quad per entry, in drawing order.
// A rasterizer composites it into a canvas; the same list feeds the window, the photo and tests.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Affine2.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {

class Texture;

enum class BlendMode : std::uint8_t {
    Over,      // source over (premultiplied)
    Additive,  // source added to the destination
};

struct DrawCommand {
    const Texture* texture = nullptr;  // non-owning; kept alive by the node that emitted it
    Rect source;                       // texel rectangle, origin at the texture's top-left
    Size size;                         // quad size in the node's own units
    Affine2 toCanvas;                  // quad point (0,0)..(w,h), y up -> canvas pixel, y down
    Color4B color;                     // tint (rgb) and opacity (a), straight; modulates the texels
    bool flipX = false;                // mirror the picture inside its quad
    bool flipY = false;
    BlendMode blend = BlendMode::Over;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace eng
