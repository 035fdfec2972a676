// A drawing surface: width x height premultiplied RGBA8 pixels, row 0 at the top.
// The window, render targets and test screenshots are canvases; toImage() gives a straight copy.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Image.h"

namespace eng {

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
    // The pixel at (x, y), premultiplied; transparent black outside the canvas.
    [[nodiscard]] Color4B pixel(int x, int y) const;
    // A straight-alpha copy, row 0 at the top.
    [[nodiscard]] Image toImage() const;
};

}  // namespace eng
