// A drawing surface: width x height premultiplied RGBA8 pixels, row 0 at the top.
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
    Canvas(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u, 0) {}

    // Fills every pixel with c (straight colour, premultiplied on the way in).
    void clear(Color4B c);
    // The pixel at (x, y), premultiplied.
    [[nodiscard]] Color4B pixel(int x, int y) const;
    // A straight-alpha copy, row 0 at the top.
    [[nodiscard]] Image toImage() const;
};

}  // namespace eng
