// One draw command prepared for drawing row by row, the per-pixel steps every span function shares,
// and the scalar reference, which defines every byte; a faster span function must write exactly the same.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelMath.h"
#include "engine/render/raster/TexelBounds.h"

namespace eng {

// A quad ready for the rows of one canvas. Pixel (i, j) maps to quad-local
//   x = (ic * (j + .5) + itx) + ia * (i + .5),   y = (id * (j + .5) + ity) + ib * (i + .5)
// in double precision, evaluated exactly in that order; it is covered when 0 <= x < w and 0 <= y < h.
struct QuadSetup {
    const std::uint8_t* texels = nullptr;  // premultiplied RGBA, texW * texH
    const TexelBounds* bounds = nullptr;   // where its non-clear texels lie; null when unknown
    int texW = 0;
    int texH = 0;
    double ia = 0, ib = 0, ic = 0, id = 0, itx = 0, ity = 0;  // canvas -> quad-local (inverse of toCanvas)
    double w = 0, h = 0;                                      // quad size
    double uOff = 0, uScale = 0, vOff = 0, vScale = 0;        // texel u = uOff + x * uScale, v = vOff + y * vScale
    std::uint8_t tintR = 255, tintG = 255, tintB = 255, opacity = 255;
    BlendMode blend = BlendMode::Over;
    int rowBegin = 0, rowEnd = 0;  // canvas rows [rowBegin, rowEnd) that may hold covered pixels
    int colBegin = 0, colEnd = 0;  // canvas columns likewise
};

// Fills q for cmd on a width x height canvas; false when the command draws nothing there (no texture,
// empty or non-finite size, singular or non-finite transform, zero opacity, wholly outside).
[[nodiscard]] bool prepareQuad(const DrawCommand& cmd, int width, int height, QuadSetup& q);

// True when drawing cmd on a width x height canvas sets every pixel of r to a value that does not
// depend on what was there: an opaque picture at full opacity, source over, its quad neither turned
// nor sheared, covering r with every sample inside the texture. What lies below it in r is hidden.
[[nodiscard]] bool hidesBelow(const DrawCommand& cmd, int width, int height, const PixelRect& r);

// The covered pixels [i0, i1) of canvas row j (they form one run); false when there are none.
// Costs about the run's length, not the quad's bounding box.
[[nodiscard]] bool rowSpan(const QuadSetup& q, int j, int& i0, int& i1);

// Quad-local position of canvas row j's pixel centre at column 0: (ic (j + .5) + itx, id (j + .5) + ity).
struct RowStart {
    double x, y;
};
[[nodiscard]] inline RowStart rowStart(const QuadSetup& q, int j) {
    const double py = static_cast<double>(j) + 0.5;
    return {q.ic * py + q.itx, q.id * py + q.ity};
}

// True when pixel i of the row that starts at r is covered: its centre maps inside the quad.
[[nodiscard]] inline bool pixelCovered(const QuadSetup& q, RowStart r, int i) {
    const double px = static_cast<double>(i) + 0.5;
    const double x = r.x + q.ia * px;
    const double y = r.y + q.ib * px;
    return x >= 0.0 && x < q.w && y >= 0.0 && y < q.h;
}

// A texel coordinate (inside [0, n]) scaled by 256, with the half-texel offset removed.
[[nodiscard]] inline int subTexel(double t) {
    return static_cast<int>(std::floor(t * 256.0)) - 128;
}

// One premultiplied sample s tinted, faded and composited onto the pixel dst (source-over or additive).
inline void blendSample(const QuadSetup& q, const std::uint8_t* s, std::uint8_t* dst) {
    const std::uint8_t m[4] = {mul255(mul255(s[0], q.tintR), q.opacity), mul255(mul255(s[1], q.tintG), q.opacity),
                               mul255(mul255(s[2], q.tintB), q.opacity), mul255(s[3], q.opacity)};
    if (q.blend == BlendMode::Additive) {
        for (int k = 0; k < 4; ++k) dst[k] = static_cast<std::uint8_t>(std::min(255u, unsigned{dst[k]} + m[k]));
    } else {
        const unsigned inv = 255u - m[3];
        for (int k = 0; k < 4; ++k)
            dst[k] = static_cast<std::uint8_t>(std::min(255u, m[k] + unsigned{mul255(dst[k], inv)}));
    }
}

// Draws pixels [i0, i1) of row j; row points at the row's first pixel.
using SpanFunction = void (*)(const QuadSetup& q, int j, int i0, int i1, std::uint8_t* row);

// The scalar reference: a sample point outside the texture is transparent (draws nothing); inside it
// is a bilinear blend of premultiplied texels (8-bit weights, edge texels repeated at the border),
// then tint and opacity, then source-over or additive, rounded.
void drawSpanReference(const QuadSetup& q, int j, int i0, int i1, std::uint8_t* row);

// Draws every command of list, in order, with the given span function.
void rasterizeWith(const DrawList& list, Canvas& canvas, SpanFunction span);

}  // namespace eng
