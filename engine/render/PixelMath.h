// Byte arithmetic shared by textures, canvases and the rasterizer: rounded products of 0..255 values
// and the premultiply / un-premultiply conversions, so every path rounds the same way.
#pragma once

#include <cstdint>

namespace eng {

// round(x * y / 255) for x, y in 0..255, exact for every pair.
[[nodiscard]] constexpr std::uint8_t mul255(unsigned x, unsigned y) {
    const unsigned t = x * y + 128u;
    return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}

// The straight value of premultiplied c with alpha a: round(c * 255 / a), at most 255; 0 when a is 0.
[[nodiscard]] constexpr std::uint8_t unpremultiply(unsigned c, unsigned a) {
    if (a == 0) return 0;
    const unsigned v = (c * 255u + a / 2u) / a;
    return static_cast<std::uint8_t>(v > 255u ? 255u : v);
}

}  // namespace eng
