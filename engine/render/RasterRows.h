// The row walk the fast rasterizer's kernels share: each row's covered run found cheaply, pixel-aligned
// rows handed to a blit, every other row to a span kernel. Internal to the rasterizer.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/render/Canvas.h"
#include "engine/render/RasterSpan.h"

namespace eng::raster {

// True for a whole number of moderate size.
inline bool isWhole(double v) {
    return v == std::floor(v) && std::fabs(v) < 1e9;
}

// Covered runs row by row: the run's ends are estimated with multiplications and settled with the
// exact coverage test (the covered pixels of a row are contiguous, as x and y are monotonic in i).
// Whenever the estimate is not next to the run, the reference's rowSpan decides.
class SpanWalker {
public:
    explicit SpanWalker(const QuadSetup& q)
        : m_q(q), m_invA(q.ia != 0.0 ? 1.0 / q.ia : 0.0), m_invB(q.ib != 0.0 ? 1.0 / q.ib : 0.0) {}

    // Columns [a, b] that hold row j's whole covered run, for kernels that test coverage per pixel:
    // the estimate widened by a pixel each side, with both ends checked to lie outside the run.
    // False when that cannot be shown cheaply; span() then settles the run.
    bool candidates(RowStart r, int& a, int& b) const {
        const QuadSetup& q = m_q;
        double tLo = 0.0, tHi = 0.0;
        if (!estimate(r, tLo, tHi)) return false;
        const double lo = std::max(std::ceil(tLo - 0.5) - 1.0, static_cast<double>(q.colBegin));
        const double hi = std::min(std::floor(tHi - 0.5) + 1.0, static_cast<double>(q.colEnd - 1));
        if (!(lo + 2.0 <= hi)) return false;
        a = static_cast<int>(lo);
        b = static_cast<int>(hi);
        return (a == q.colBegin || !pixelCovered(q, r, a)) && (b == q.colEnd - 1 || !pixelCovered(q, r, b));
    }

    // The covered run [i0, i1) of row j, which starts at r; false when the row has none.
    bool span(int j, RowStart r, int& i0, int& i1) const {
        const QuadSetup& q = m_q;
        double tLo = 0.0, tHi = 0.0;
        if (!estimate(r, tLo, tHi)) return false;
        const double lo = std::max(std::ceil(tLo - 0.5), static_cast<double>(q.colBegin));
        const double hi = std::min(std::floor(tHi - 0.5), static_cast<double>(q.colEnd - 1));
        if (!(lo <= hi)) return rowSpan(q, j, i0, i1);
        int first = static_cast<int>(lo);
        int last = static_cast<int>(hi);
        if (pixelCovered(q, r, first)) {
            while (first > q.colBegin && pixelCovered(q, r, first - 1)) --first;
        } else if (first < last && pixelCovered(q, r, first + 1)) {
            ++first;
        } else {
            return rowSpan(q, j, i0, i1);
        }
        if (pixelCovered(q, r, last)) {
            while (last + 1 < q.colEnd && pixelCovered(q, r, last + 1)) ++last;
        } else if (last > first && pixelCovered(q, r, last - 1)) {
            --last;
        } else {
            return rowSpan(q, j, i0, i1);
        }
        i0 = first;
        i1 = last + 1;
        return true;
    }

private:
    // The run's estimated ends in t = i + .5, within the quad's columns; false when a zero slope rules
    // the row out.
    bool estimate(RowStart r, double& tLo, double& tHi) const {
        tLo = static_cast<double>(m_q.colBegin) + 0.5;
        tHi = static_cast<double>(m_q.colEnd) - 0.5;
        return narrow(r.x, m_q.ia, m_invA, m_q.w, tLo, tHi) && narrow(r.y, m_q.ib, m_invB, m_q.h, tLo, tHi);
    }

    // Narrows [tLo, tHi] to where 0 <= base + k t < limit, approximately; false only by the exact
    // test the reference makes when k is 0.
    static bool narrow(double base, double k, double invK, double limit, double& tLo, double& tHi) {
        if (k == 0.0) return base >= 0.0 && base < limit;
        double t1 = -base * invK;
        double t2 = (limit - base) * invK;
        if (k < 0.0) std::swap(t1, t2);
        tLo = std::max(tLo, t1);
        tHi = std::min(tHi, t2);
        return true;
    }

    const QuadSetup& m_q;
    double m_invA, m_invB;
};

// The texels of one pixel-aligned row, drawn as they are.
struct BlitRow {
    const std::uint8_t* src = nullptr;  // first texel of the run
    std::uint8_t* dst = nullptr;
    int count = 0;
};

// Rows of an unscaled quad whose every sample lands on a texel centre (ia = 1, ib = 0, unit u scale,
// whole-numbered offsets): the bilinear weights are all zero, so the sample is the texel itself.
// Returns false when the row's samples fall between texel rows, for the general kernel to draw.
inline bool blitRow(const QuadSetup& q, RowStart r, int i0, int i1, std::uint8_t* row, BlitRow& out) {
    out.count = 0;
    const double px = static_cast<double>(i0) + 0.5;
    const double y = r.y + q.ib * px;  // ib is 0: the same for every pixel of the row
    const double v = q.vOff + y * q.vScale;
    if (!(v >= 0.0 && v <= q.texH)) return true;  // the row samples outside the texture: transparent
    const int fv = subTexel(v);
    if (fv & 255) return false;
    const int y0 = fv >> 8;
    // u = base + i + .5 exactly, inside the texture for base + i in [0, texW).
    const long base = static_cast<long>(q.uOff + r.x);
    const int a = static_cast<int>(std::max<long>(i0, -base));
    const int b = static_cast<int>(std::min<long>(i1, static_cast<long>(q.texW) - base));
    if (a >= b) return true;
    out.src =
        q.texels +
        (static_cast<std::size_t>(y0) * static_cast<std::size_t>(q.texW) + static_cast<std::size_t>(base + a)) * 4u;
    out.dst = row + static_cast<std::size_t>(a) * 4u;
    out.count = b - a;
    return true;
}

// How many rows ahead slanted rows fetch their pixels.
inline constexpr int kPrefetchRows = 2;

// The rows of one quad: the covered run of each row, then the blit for pixel-aligned rows or the
// general span kernel for the rest. Textures narrower or shorter than two texels use the reference.
// Span has draw(j, r, i0, i1, row, canvasWidth) and kMasked (it tests coverage itself, so any range
// holding the run will do), with kPrefetch when masked, and optionally run(j, i0, i1), which settles
// row j's run (1), or its having none (0), or leaves it to the walker (-1); Blit is called as blit(q, blitRow).
template <class Span, class Blit>
void drawRows(const QuadSetup& q, Canvas& canvas, const Span& general, Blit blit) {
    const std::size_t stride = static_cast<std::size_t>(canvas.width) * 4u;
    const SpanWalker walker(q);
    const bool small = q.texW < 2 || q.texH < 2;
    const bool blitColumns = q.ia == 1.0 && q.ib == 0.0 && q.uScale == 1.0 && isWhole(q.uOff);
    // Unrotated quads cover the same columns on every row they touch; only the row's y decides.
    const bool axisAligned = q.ib == 0.0 && q.ic == 0.0;
    bool haveRun = false;
    int runBegin = 0, runEnd = 0;
    for (int j = q.rowBegin; j < q.rowEnd; ++j) {
        const RowStart r = rowStart(q, j);
        int i0 = 0, i1 = 0;
        if constexpr (Span::kMasked) {
            if (!axisAligned && !small && walker.candidates(r, i0, i1)) {
                std::uint8_t* row = canvas.rgba.data() + static_cast<std::size_t>(j) * stride;
                // A slanted quad's rows are short and far apart: fetch the pixels a few rows down early.
                if (Span::kPrefetch && j + kPrefetchRows < q.rowEnd) {
                    const std::uint8_t* ahead = row + kPrefetchRows * stride;
                    for (int c = i0 & ~15; c <= i1; c += 16)
                        __builtin_prefetch(ahead + static_cast<std::size_t>(c) * 4u, 1);
                }
                general.draw(j, r, i0, i1 + 1, row, canvas.width);
                continue;
            }
        }
        if (haveRun) {
            if (!(r.y >= 0.0 && r.y < q.h)) continue;
            i0 = runBegin;
            i1 = runEnd;
        } else {
            // A span kernel that can settle a row's run itself spares the walker.
            int settled = -1;
            if constexpr (requires { general.run(j, i0, i1); }) settled = general.run(j, i0, i1);
            if (settled == 0 || (settled < 0 && !walker.span(j, r, i0, i1))) continue;
            haveRun = axisAligned;
            runBegin = i0;
            runEnd = i1;
        }
        std::uint8_t* row = canvas.rgba.data() + static_cast<std::size_t>(j) * stride;
        if (small) {
            drawSpanReference(q, j, i0, i1, row);
            continue;
        }
        BlitRow b;
        if (blitColumns && isWhole(r.x) && blitRow(q, r, i0, i1, row, b)) {
            if (b.count > 0) blit(q, b);
            continue;
        }
        general.draw(j, r, i0, i1, row, canvas.width);
    }
}

}  // namespace eng::raster
