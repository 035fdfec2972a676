// An RGBA picture being drawn: flat shapes given by signed distance functions, composited with
// anti-aliased edges, a darker outline and a lighter highlight; written out as a PNG.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// A colour with channels 0..255 (floats, so shades are exact before rounding).
struct Rgb {
    float r = 0, g = 0, b = 0;
};

[[nodiscard]] constexpr Rgb hex(std::uint32_t v) {
    return {static_cast<float>((v >> 16) & 0xFF), static_cast<float>((v >> 8) & 0xFF), static_cast<float>(v & 0xFF)};
}
// The outline shade of a fill: 0.6 x the colour.
[[nodiscard]] constexpr Rgb dark(Rgb c, float f = 0.6f) {
    return {c.r * f, c.g * f, c.b * f};
}
// The highlight of a fill: t of the way toward white (0.35 by default).
[[nodiscard]] constexpr Rgb light(Rgb c, float t = 0.35f) {
    return {c.r + (255 - c.r) * t, c.g + (255 - c.g) * t, c.b + (255 - c.b) * t};
}
[[nodiscard]] constexpr Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{30, 30, 36};

// Signed distances in pixels (negative inside), pixel centres at (x + 0.5, y + 0.5), y downward.
namespace sdf {
[[nodiscard]] inline float circle(float px, float py, float cx, float cy, float r) {
    return std::hypot(px - cx, py - cy) - r;
}
[[nodiscard]] inline float ellipse(float px, float py, float cx, float cy, float rx, float ry) {
    float x = (px - cx) / rx, y = (py - cy) / ry;
    float k0 = std::sqrt(x * x + y * y);
    float k1 = std::sqrt(x * x / (rx * rx) + y * y / (ry * ry));
    if (k1 < 1e-6f) return -std::min(rx, ry);
    return k0 * (k0 - 1.0f) / k1;
}
[[nodiscard]] inline float box(float px, float py, float cx, float cy, float hw, float hh, float radius = 0) {
    float qx = std::abs(px - cx) - hw + radius, qy = std::abs(py - cy) - hh + radius;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}
// A capsule: the segment a-b thickened by r.
[[nodiscard]] inline float segment(float px, float py, float ax, float ay, float bx, float by, float r) {
    float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
    float len2 = bax * bax + bay * bay;
    float h = len2 > 0 ? std::clamp((pax * bax + pay * bay) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(pax - bax * h, pay - bay * h) - r;
}
// A polygon given as x0, y0, x1, y1, ... (any winding).
[[nodiscard]] float polygon(float px, float py, const std::vector<float>& pts);
}  // namespace sdf

struct Box {
    float x0, y0, x1, y1;
};

class Canvas {
public:
    Canvas(int width, int height) : m_w(width), m_h(height), m_px(static_cast<std::size_t>(width) * height * 4, 0) {}
    [[nodiscard]] int width() const { return m_w; }
    [[nodiscard]] int height() const { return m_h; }
    [[nodiscard]] Box full() const { return {0, 0, static_cast<float>(m_w), static_cast<float>(m_h)}; }

    // Fills the shape d(x, y) < 0 within box: colour fill, an outline of width `outline` in 0.6 x fill
    // (none when 0), alpha 0..1, edges anti-aliased over one pixel.
    template <class D>
    void shape(Box b, D&& d, Rgb fill, float outline = 0, float alpha = 1) {
        Rgb edge = dark(fill);
        shapeTwoTone(b, d, fill, edge, outline, alpha);
    }
    // As shape, with an explicit outline colour.
    template <class D>
    void shapeTwoTone(Box b, D&& d, Rgb fill, Rgb edge, float outline, float alpha) {
        int x0 = std::max(0, static_cast<int>(std::floor(b.x0)) - 1);
        int y0 = std::max(0, static_cast<int>(std::floor(b.y0)) - 1);
        int x1 = std::min(m_w, static_cast<int>(std::ceil(b.x1)) + 1);
        int y1 = std::min(m_h, static_cast<int>(std::ceil(b.y1)) + 1);
        for (int y = y0; y < y1; ++y) {
            float py = static_cast<float>(y) + 0.5f;
            for (int x = x0; x < x1; ++x) {
                float dist = d(static_cast<float>(x) + 0.5f, py);
                if (dist >= 0.5f) continue;
                float cover = std::min(1.0f, 0.5f - dist);
                Rgb c = fill;
                if (outline > 0) {
                    float t = std::clamp(dist + outline + 0.5f, 0.0f, 1.0f);
                    c = mix(fill, edge, t);
                }
                blend(x, y, c, cover * alpha);
            }
        }
    }
    // Composites one colour over pixel (x, y) with coverage a (straight alpha).
    void blend(int x, int y, Rgb c, float a);
    // Sets every pixel to one colour and alpha (0..255).
    void clear(Rgb c, std::uint8_t alpha);
    [[nodiscard]] const std::uint8_t* pixel(int x, int y) const {
        return &m_px[(static_cast<std::size_t>(y) * m_w + x) * 4];
    }
    [[nodiscard]] std::uint8_t* pixel(int x, int y) { return &m_px[(static_cast<std::size_t>(y) * m_w + x) * 4]; }

    // Writes an 8-bit RGBA non-interlaced PNG at a fast deflate level; false and a message on failure.
    bool writePng(const std::string& path, std::string& error) const;

private:
    int m_w, m_h;
    std::vector<std::uint8_t> m_px;
};

}  // namespace artgen
