/*
 * Fills a premultiplied pixel buffer, reads single pixels back and converts the whole to a
 * straight-alpha picture. Fills take a straight colour, premultiply it once and copy the four
 * bytes over a clamped rectangle. Size and buffer are public fields that can drift apart, so fills
 * and single reads check the buffer length before touching it.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/PixelMath.h"

namespace eng {

void Canvas::clear(Color4B c) {
    clear(c, bounds());
}

void Canvas::clear(Color4B c, const PixelRect& r) {
    const int x0 = std::max(r.x0, 0), x1 = std::min(r.x1, width), y0 = std::max(r.y0, 0), y1 = std::min(r.y1, height);
    // Nothing is written when the clamped rectangle is empty or the buffer does not match the
    // size.
    if (x0 >= x1 || y0 >= y1 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u)
        return;
    const std::uint8_t p[4] = {mul255(c.r, c.a), mul255(c.g, c.a), mul255(c.b, c.a), c.a};
    std::uint32_t value;
    std::memcpy(&value, p, 4);
    // Whole rows at once when the rectangle spans them; four bytes a pixel either way, which the
    // compiler turns into wide stores.
    const bool wholeRows = x0 == 0 && x1 == width;
    const std::size_t rowPixels = static_cast<std::size_t>(x1 - x0);
    // When whole rows are filled, one pass does it all: on a 10 pixel wide canvas, rows 2 to 4
    // give count 30, and y then steps by 3 to end the loop.
    for (int y = y0; y < y1; y += wholeRows ? y1 - y0 : 1) {
        const std::size_t count = wholeRows ? rowPixels * static_cast<std::size_t>(y1 - y0) : rowPixels;
        std::uint8_t* row =
            rgba.data() +
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x0)) * 4u;
        for (std::size_t i = 0; i < count; ++i) std::memcpy(row + i * 4u, &value, 4);
    }
}

Color4B Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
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
        // Dividing by alpha undoes the premultiplication, because Image holds straight colour.
        img.rgba[i] = unpremultiply(rgba[i], a);
        img.rgba[i + 1] = unpremultiply(rgba[i + 1], a);
        img.rgba[i + 2] = unpremultiply(rgba[i + 2], a);
        img.rgba[i + 3] = a;
    }
    return img;
}

}  // namespace eng
