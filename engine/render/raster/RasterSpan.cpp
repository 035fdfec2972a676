#include "engine/render/raster/RasterSpan.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace eng {

namespace {

bool finite(double v) {
    return std::isfinite(v);
}

// Rows or columns [begin, end) of a canvas side n that a coordinate range [lo, hi] may touch, with a
// pixel of margin so rounding in the bounds never loses a covered centre.
void pixelRange(double lo, double hi, int n, int& begin, int& end) {
    const double b = std::clamp(std::floor(lo) - 1.0, 0.0, static_cast<double>(n));
    const double e = std::clamp(std::ceil(hi) + 1.0, 0.0, static_cast<double>(n));
    begin = static_cast<int>(b);
    end = static_cast<int>(e);
}

// Narrows [tLo, tHi] to where 0 <= base + k * t < limit; false when that is nowhere.
bool narrow(double base, double k, double limit, double& tLo, double& tHi) {
    if (k == 0.0) return base >= 0.0 && base < limit;
    double t1 = -base / k;
    double t2 = (limit - base) / k;
    if (k < 0.0) std::swap(t1, t2);
    tLo = std::max(tLo, t1);
    tHi = std::min(tHi, t2);
    return true;
}

// Texel (x, y) with x and y clamped to the texture: neighbours of a sample near the edge repeat the edge.
const std::uint8_t* texel(const QuadSetup& q, int x, int y) {
    x = std::clamp(x, 0, q.texW - 1);
    y = std::clamp(y, 0, q.texH - 1);
    return q.texels +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(q.texW) + static_cast<std::size_t>(x)) * 4u;
}

}  // namespace

bool prepareQuad(const DrawCommand& cmd, int width, int height, QuadSetup& q) {
    const Texture* tex = cmd.texture;
    if (!tex || tex->width() <= 0 || tex->height() <= 0 || width <= 0 || height <= 0) return false;
    if (cmd.color.a == 0) return false;
    const double w = cmd.size.width, h = cmd.size.height;
    if (!finite(w) || !finite(h) || w <= 0.0 || h <= 0.0) return false;
    const Affine2& m = cmd.toCanvas;
    const double a = m.a, b = m.b, c = m.c, d = m.d, tx = m.tx, ty = m.ty;
    if (!finite(a) || !finite(b) || !finite(c) || !finite(d) || !finite(tx) || !finite(ty)) return false;
    const double det = a * d - b * c;
    if (!finite(det) || std::fabs(det) < 1e-12) return false;
    const Rect& s = cmd.source;
    if (!finite(s.origin.x) || !finite(s.origin.y) || !finite(s.size.width) || !finite(s.size.height)) return false;

    // Bounding box of the four corners in canvas pixels.
    const double xs[4] = {tx, a * w + tx, c * h + tx, a * w + c * h + tx};
    const double ys[4] = {ty, b * w + ty, d * h + ty, b * w + d * h + ty};
    const double minX = std::min({xs[0], xs[1], xs[2], xs[3]}), maxX = std::max({xs[0], xs[1], xs[2], xs[3]});
    const double minY = std::min({ys[0], ys[1], ys[2], ys[3]}), maxY = std::max({ys[0], ys[1], ys[2], ys[3]});
    if (!finite(minX) || !finite(maxX) || !finite(minY) || !finite(maxY)) return false;
    if (maxX < 0.0 || maxY < 0.0 || minX > width || minY > height) return false;
    pixelRange(minX, maxX, width, q.colBegin, q.colEnd);
    pixelRange(minY, maxY, height, q.rowBegin, q.rowEnd);
    if (q.colBegin >= q.colEnd || q.rowBegin >= q.rowEnd) return false;

    q.texels = tex->pixels();
    q.bounds = &tex->bounds();
    q.texW = tex->width();
    q.texH = tex->height();
    q.ia = d / det;
    q.ib = -b / det;
    q.ic = -c / det;
    q.id = a / det;
    q.itx = -(q.ia * tx + q.ic * ty);
    q.ity = -(q.ib * tx + q.id * ty);
    q.w = w;
    q.h = h;
    // Quad y points up while texel rows go down, so unflipped v runs from the source's bottom edge.
    const double sx = s.origin.x, sy = s.origin.y, sw = s.size.width, sh = s.size.height;
    q.uOff = cmd.flipX ? sx + sw : sx;
    q.uScale = cmd.flipX ? -sw / w : sw / w;
    q.vOff = cmd.flipY ? sy : sy + sh;
    q.vScale = cmd.flipY ? sh / h : -sh / h;
    q.tintR = cmd.color.r;
    q.tintG = cmd.color.g;
    q.tintB = cmd.color.b;
    q.opacity = cmd.color.a;
    q.blend = cmd.blend;
    return true;
}

bool hidesBelow(const DrawCommand& cmd, int width, int height, const PixelRect& r) {
    if (r.empty() || !cmd.texture || !cmd.texture->opaque() || cmd.color.a != 255 || cmd.blend != BlendMode::Over)
        return false;
    QuadSetup q;
    if (!prepareQuad(cmd, width, height, q) || q.ib != 0.0 || q.ic != 0.0) return false;
    if (r.x0 < q.colBegin || r.x1 > q.colEnd || r.y0 < q.rowBegin || r.y1 > q.rowEnd) return false;
    // x, u follow the column alone and y, v the row alone, each monotonically (rounding keeps order):
    // r's first and last columns and rows settle every pixel of it. Bilinear samples of opaque texels
    // are opaque, and an opaque sample composited over a pixel replaces it.
    const auto inside = [](double t, double size, double s, double off, double texSize) {
        const double tex = off + t * s;
        return t >= 0.0 && t < size && tex >= 0.0 && tex <= texSize;
    };
    for (const int i : {r.x0, r.x1 - 1})
        if (!inside(q.itx + q.ia * (static_cast<double>(i) + 0.5), q.w, q.uScale, q.uOff, q.texW)) return false;
    for (const int j : {r.y0, r.y1 - 1})
        if (!inside(q.id * (static_cast<double>(j) + 0.5) + q.ity, q.h, q.vScale, q.vOff, q.texH)) return false;
    return true;
}

bool rowSpan(const QuadSetup& q, int j, int& i0, int& i1) {
    const RowStart r = rowStart(q, j);
    // Analytic run in t = i + .5, then settled pixel by pixel with the exact test.
    double tLo = static_cast<double>(q.colBegin) + 0.5;
    double tHi = static_cast<double>(q.colEnd) - 0.5;
    if (!narrow(r.x, q.ia, q.w, tLo, tHi) || !narrow(r.y, q.ib, q.h, tLo, tHi)) return false;
    const double lo =
        std::clamp(std::ceil(tLo - 0.5) - 1.0, static_cast<double>(q.colBegin), static_cast<double>(q.colEnd - 1));
    const double hi =
        std::clamp(std::floor(tHi - 0.5) + 1.0, static_cast<double>(q.colBegin), static_cast<double>(q.colEnd - 1));
    if (!(lo <= hi)) return false;
    int first = static_cast<int>(lo);
    int last = static_cast<int>(hi);
    while (first <= last && !pixelCovered(q, r, first)) ++first;
    while (last >= first && !pixelCovered(q, r, last)) --last;
    if (first > last) return false;
    while (first > q.colBegin && pixelCovered(q, r, first - 1)) --first;
    while (last + 1 < q.colEnd && pixelCovered(q, r, last + 1)) ++last;
    i0 = first;
    i1 = last + 1;
    return true;
}

void drawSpanReference(const QuadSetup& q, int j, int i0, int i1, std::uint8_t* row) {
    const RowStart r = rowStart(q, j);
    for (int i = i0; i < i1; ++i) {
        const double px = static_cast<double>(i) + 0.5;
        const double x = r.x + q.ia * px;
        const double y = r.y + q.ib * px;
        const double u = q.uOff + x * q.uScale;
        const double v = q.vOff + y * q.vScale;
        // Outside the texture (its border counts as inside, as the quad's edges do): transparent.
        if (!(u >= 0.0 && u <= q.texW && v >= 0.0 && v <= q.texH)) continue;
        const int fu = subTexel(u);
        const int fv = subTexel(v);
        const int x0 = fu >> 8, y0 = fv >> 8;
        const unsigned wx = static_cast<unsigned>(fu & 255), wy = static_cast<unsigned>(fv & 255);
        const std::uint8_t* t00 = texel(q, x0, y0);
        const std::uint8_t* t10 = texel(q, x0 + 1, y0);
        const std::uint8_t* t01 = texel(q, x0, y0 + 1);
        const std::uint8_t* t11 = texel(q, x0 + 1, y0 + 1);
        std::uint8_t s[4];
        for (int k = 0; k < 4; ++k) {
            const unsigned top = t00[k] * (256u - wx) + t10[k] * wx;
            const unsigned bottom = t01[k] * (256u - wx) + t11[k] * wx;
            s[k] = static_cast<std::uint8_t>((top * (256u - wy) + bottom * wy + 32768u) >> 16);
        }
        blendSample(q, s, row + static_cast<std::size_t>(i) * 4u);
    }
}

void rasterizeWith(const DrawList& list, Canvas& canvas, SpanFunction span) {
    if (canvas.rgba.size() != static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height) * 4u)
        return;
    const std::size_t stride = static_cast<std::size_t>(canvas.width) * 4u;
    for (const DrawCommand& cmd : list) {
        QuadSetup q;
        if (!prepareQuad(cmd, canvas.width, canvas.height, q)) continue;
        for (int j = q.rowBegin; j < q.rowEnd; ++j) {
            int i0 = 0, i1 = 0;
            if (rowSpan(q, j, i0, i1)) span(q, j, i0, i1, canvas.rgba.data() + static_cast<std::size_t>(j) * stride);
        }
    }
}

}  // namespace eng
