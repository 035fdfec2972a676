// A drawing surface: width x height premultiplied RGBA8 pixels, row 0 at the top.
// The window, render targets and test screenshots are canvases; toImage() gives a straight copy.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Image.h"

namespace eng {

// A rectangle of canvas pixels: columns [x0, x1) of rows [y0, y1); empty when either range is.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    [[nodiscard]] constexpr bool empty() const { return x0 >= x1 || y0 >= y1; }
    [[nodiscard]] constexpr bool intersects(const PixelRect& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    [[nodiscard]] constexpr bool operator==(const PixelRect&) const = default;
};

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // premultiplied, width * height * 4

    Canvas() = default;
    // A transparent black canvas; negative sizes count as 0.
    Canvas(int w, int h)
        : width(w > 0 ? w : 0),
          height(h > 0 ? h : 0),
          rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0) {}

    // Fills every pixel with c (straight colour, premultiplied on the way in).
    void clear(Color4B c);
    // Fills the pixels of r (clamped to the canvas) with c likewise.
    void clear(Color4B c, const PixelRect& r);
    // The whole canvas as a rectangle.
    [[nodiscard]] PixelRect bounds() const { return {0, 0, width, height}; }
    // The pixel at (x, y), premultiplied; transparent black outside the canvas.
    [[nodiscard]] Color4B pixel(int x, int y) const;
    // A straight-alpha copy, row 0 at the top.
    [[nodiscard]] Image toImage() const;
};

}  // namespace eng
