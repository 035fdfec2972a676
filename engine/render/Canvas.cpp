#include "engine/render/Canvas.h"

#include "engine/render/PixelMath.h"

namespace eng {

void Canvas::clear(Color4B c) {
    const std::uint8_t p[4] = {mul255(c.r, c.a), mul255(c.g, c.a), mul255(c.b, c.a), c.a};
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        rgba[i] = p[0];
        rgba[i + 1] = p[1];
        rgba[i + 2] = p[2];
        rgba[i + 3] = p[3];
    }
}

Color4B Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
    if (i + 3 >= rgba.size()) return {0, 0, 0, 0};
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Image Canvas::toImage() const {
    Image img;
    if (width <= 0 || height <= 0) return img;
    img.width = width;
    img.height = height;
    img.rgba.resize(rgba.size());
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const std::uint8_t a = rgba[i + 3];
        img.rgba[i] = unpremultiply(rgba[i], a);
        img.rgba[i + 1] = unpremultiply(rgba[i + 1], a);
        img.rgba[i + 2] = unpremultiply(rgba[i + 2], a);
        img.rgba[i + 3] = a;
    }
    return img;
}

}  // namespace eng
