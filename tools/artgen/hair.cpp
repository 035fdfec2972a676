// Hair: colour k exactly, outline 0.6 x k, the root the bottom-middle pixel.
#include "tools/artgen/hair.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "tools/artgen/looks.h"
#include "tools/artgen/shapes.h"

namespace artgen {

namespace {

// Half-width of a long lock at height t (0 at the root, 1 at the tip): 14 px at the root, 4 px at the tip.
float lockHalfWidth(float t) {
    return 7.0f - 5.0f * t;
}

// A long strand whose centre line is x = centre(t); the lock runs past the bottom edge so the root row is fill.
// The distance is taken across each row, scaled by the slope of the centre line: cheap and close enough.
void longStrand(Canvas& c, int k, const std::function<float(float)>& centre, float halfWidthScale, float sheenAt) {
    Rgb col = paletteColor(k);
    const int rows = c.height();
    float H = fh(c), top = 3.0f, len = H - top;
    auto tAt = [=](float y) { return std::clamp((H - y) / len, 0.0f, 1.0f); };
    std::vector<float> cx(static_cast<std::size_t>(rows)), hw(cx.size()), slope(cx.size());
    for (int y = 0; y < rows; ++y) {
        float py = static_cast<float>(y) + 0.5f, t = tAt(py);
        auto i = static_cast<std::size_t>(y);
        cx[i] = centre(t);
        hw[i] = lockHalfWidth(t) * halfWidthScale;
        float dx = centre(tAt(py - 1)) - centre(tAt(py + 1));
        slope[i] = 1.0f / std::sqrt(1.0f + dx * dx / 4.0f);
    }
    float tipX = centre(1.0f), tipR = 2.0f * halfWidthScale, tipY = top + tipR;
    c.shape(
        c.full(),
        [&](float x, float y) {
            auto i = static_cast<std::size_t>(std::clamp(static_cast<int>(y), 0, rows - 1));
            float across = y < tipY ? 1e9f : (std::abs(x - cx[i]) - hw[i]) * slope[i];
            return std::min(across, sdf::circle(x, y, tipX, tipY, tipR));
        },
        col, 2.0f);
    // A 3-px highlight stripe left of the centre line over part of the lock: the sheen.
    Pts sheen;
    for (int i = 0; i <= 12; ++i) {
        float t = sheenAt + 0.25f * static_cast<float>(i) / 12.0f;
        if (t > 0.9f) break;
        float y = H - len * t;
        sheen.push_back(centre(t) - lockHalfWidth(t) * halfWidthScale * 0.45f), sheen.push_back(y);
    }
    if (sheen.size() >= 4) stroke(c, sheen, 1.0f, light(col));
}

}  // namespace

void strandStraight(Canvas& c, int k, int frame) {
    float cx = fw(c) / 2;
    float sheen[] = {0.35f, 0.55f, 0.15f};
    longStrand(
        c, k, [=](float) { return cx; }, 1.0f, sheen[(frame - 1) % 3]);
}
void strandCurly(Canvas& c, int k, int frame) {
    float cx = fw(c) / 2, len = fh(c);
    float phase = 10.0f * static_cast<float>(frame - 1);
    // Zigzag within +-8 px, period 30 px; the amplitude grows over the first 15 px so the root stays put.
    auto centre = [=](float t) {
        float d = t * len;
        float u = std::fmod(d + phase, 30.0f) / 30.0f;
        float tri = u < 0.25f ? 4 * u : (u < 0.75f ? 2 - 4 * u : 4 * u - 4);
        return cx + 8.0f * tri * std::min(1.0f, d / 15.0f);
    };
    longStrand(c, k, centre, 0.55f, 0.3f);
}
void strandBlow(Canvas& c, int k, int frame) {
    float cx = fw(c) / 2;
    float sweep[] = {8, 3, -3, -8};
    float s = sweep[(frame - 1) % 4];
    longStrand(
        c, k, [=](float t) { return cx + s * t * t; }, 0.85f, 0.4f);
}
void strandStub(Canvas& c, int k) {
    Rgb col = paletteColor(k);
    float W = fw(c), H = fh(c);
    c.shape(
        c.full(),
        [=](float x, float y) {
            float d = sdf::box(x, y, W / 2, H * 0.68f, W / 2 - 1.5f, H * 0.3f, 4);
            for (int i = -1; i <= 1; ++i)
                d = std::min(d, sdf::circle(x, y, W / 2 + static_cast<float>(i) * W * 0.28f, H * 0.36f, W * 0.19f));
            return d;
        },
        col, 1.5f);
    ellipse(c, W * 0.38f, H * 0.55f, W * 0.1f, H * 0.12f, light(col));
}

}  // namespace artgen
