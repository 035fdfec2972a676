// The row walk the fast rasterizer's kernels share: each row's covered run found cheaply, pixel-aligned
// rows handed to a blit, every other row to a span kernel. Internal to the rasterizer.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/render/Canvas.h"
#include "engine/render/raster/RasterSpan.h"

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

// Narrows a row's pixels to those whose bilinear taps may read a texel that is not clear; the others
// would draw nothing. The taps of a sample at u are the columns floor(u - .5) and the next (likewise
// rows), so a texel range [lo, hi] reaches samples with u in [lo - .5, hi + 1.5); a margin of 1/16
// texel covers the rounding of these estimates. Along a row u and v change by fixed steps; a row that
// runs mostly along u crosses few texel rows, whose non-clear columns bound it. Other rows are kept.
class TexelNarrower {
public:
    explicit TexelNarrower(const QuadSetup& q) : m_q(q), m_du(q.ia * q.uScale), m_dv(q.ib * q.vScale) {
        // A step this small moves u by less than the margin across any row.
        m_invStep = std::fabs(m_du) > 1e-9 ? 1.0 / m_du : 0.0;
        m_useful = q.bounds && std::fabs(m_du) >= std::fabs(m_dv);
    }

    // Narrows pixels [a, b] of the row that starts at r; false when none of them can draw. Rows of a
    // few pixels are left as they are: the estimate would cost more than it saves.
    bool narrow(RowStart r, int& a, int& b) const {
        const QuadSetup& q = m_q;
        if (!m_useful || b - a < kShortest) return true;
        constexpr double kMargin = 1.0 / 16.0;
        const double pa = static_cast<double>(a) + 0.5, n = static_cast<double>(b - a);
        const double ua = q.uOff + (r.x + q.ia * pa) * q.uScale;
        const double va = q.vOff + (r.y + q.ib * pa) * q.vScale, vb = va + m_dv * n;
        // The texel rows crossed (and the one after each, for the second tap), then u's range there.
        int lo = 0, hi = 0;
        if (!q.bounds->columnsInRows(texelIndex(std::min(va, vb) - 0.5 - kMargin),
                                     texelIndex(std::max(va, vb) - 0.5 + kMargin) + 1, lo, hi))
            return false;
        const double uLo = lo - 0.5 - kMargin, uHi = hi + 1.5 + kMargin;
        if (m_invStep == 0.0) return ua >= uLo && ua <= uHi;
        double t1 = (uLo - ua) * m_invStep, t2 = (uHi - ua) * m_invStep;  // pixels past a where u meets the ends
        if (m_invStep < 0.0) std::swap(t1, t2);
        if (!(t2 >= -1.0 && t1 <= n + 1.0)) return false;
        // Truncation floors these positive values; the run may come out a pixel wide at each end.
        if (t1 > 0.0) a += static_cast<int>(t1);
        if (n - t2 > 0.0) b -= static_cast<int>(n - t2);
        return a <= b;
    }

private:
    static constexpr int kShortest = 12;  // rows of fewer pixels than this plus one are not narrowed

    // A texel coordinate's floor, kept in a range texel lookups clamp anyway.
    static int texelIndex(double t) { return static_cast<int>(std::clamp(t, -2.0, 16384.0) + 4.0) - 4; }

    const QuadSetup& m_q;
    double m_du, m_dv;  // change of u and v from one pixel to the next
    double m_invStep;   // 1 over u's step, 0 when it barely changes
    bool m_useful;      // the texture's bounds are known and rows run mostly along u
};

// The texels of one pixel-aligned row, drawn as they are.
struct BlitRow {
    const std::uint8_t* src = nullptr;  // first texel of the run
    std::uint8_t* dst = nullptr;
    int count = 0;
};

// Texel row y0 (inside the texture) from column base + i for pixels [i0, i1) of row: the pixels whose
// texels lie inside the texture and are not clear at either end of the row's non-clear stretch.
inline void texelRow(const QuadSetup& q, int y0, long base, int i0, int i1, std::uint8_t* row, BlitRow& out) {
    out.count = 0;
    long first = 0, last = q.texW - 1;  // texel columns worth drawing: the row's non-clear ones
    if (q.bounds) {
        int lo = 0, hi = 0;
        if (!q.bounds->columnsInRow(y0, lo, hi)) return;
        first = lo;
        last = hi;
    }
    const int a = static_cast<int>(std::max<long>(i0, first - base));
    const int b = static_cast<int>(std::min<long>(i1, last + 1 - base));
    if (a >= b) return;
    out.src =
        q.texels +
        (static_cast<std::size_t>(y0) * static_cast<std::size_t>(q.texW) + static_cast<std::size_t>(base + a)) * 4u;
    out.dst = row + static_cast<std::size_t>(a) * 4u;
    out.count = b - a;
}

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
    // u = base + i + .5 exactly, inside the texture for base + i in [0, texW).
    texelRow(q, fv >> 8, static_cast<long>(q.uOff + r.x), i0, i1, row, out);
    return true;
}

// Draws a quad that is neither turned nor scaled and sits on whole pixels and texels (unit steps
// along rows and columns, whole offsets) as texel runs, calling rowBlit(src, dst, count) for each row;
// false, drawing nothing, for any other quad. Every sample of such a quad is a texel centre:
// u = uOff + itx + i + .5 and v = vOff + (id (j + .5) + ity) vScale = y0 + .5, with
// y0 = vOff + vScale ity + dir j (less one when dir = id vScale is -1), all exact in doubles.
// Always inlined, so that it takes on the instruction set of the kernel calling it and the kernel's
// row blit can be inlined into its loop.
template <class RowBlit>
__attribute__((always_inline)) inline bool drawUnitQuad(const QuadSetup& q, Canvas& canvas, RowBlit rowBlit) {
    const auto unit = [](double v) { return v == 1.0 || v == -1.0; };
    if (!(q.ia == 1.0 && q.ib == 0.0 && q.ic == 0.0 && q.uScale == 1.0 && unit(q.id) && unit(q.vScale) &&
          isWhole(q.uOff) && isWhole(q.itx) && isWhole(q.vOff) && isWhole(q.ity)))
        return false;
    const std::size_t stride = static_cast<std::size_t>(canvas.width) * 4u;
    const long columnBase = static_cast<long>(q.uOff + q.itx);  // texel column of pixel i: columnBase + i
    const long dir = q.id * q.vScale > 0.0 ? 1 : -1;
    const long rowBase = static_cast<long>(q.vOff + q.vScale * q.ity) - (dir > 0 ? 0 : 1);
    const long texW = q.texW;
    // Every row covers the same columns, found on the first covered row; rows are covered while their
    // centre's y lies in [0, h), which holds for one stretch of rows, and sample the texture while y0
    // lies in [0, texH).
    const auto covered = [&](int j) {
        const double y = rowStart(q, j).y;
        const long y0 = rowBase + dir * j;
        return y >= 0.0 && y < q.h && y0 >= 0 && y0 < q.texH;
    };
    int first = q.rowBegin, last = q.rowEnd - 1;
    while (first <= last && !covered(first)) ++first;
    while (last >= first && !covered(last)) --last;
    if (first > last) return true;
    // Pixel i's centre is at x = itx + i + .5 exactly, inside the quad for i in [-itx, w - itx - .5).
    int i0 = static_cast<int>(std::clamp(-q.itx, static_cast<double>(q.colBegin), static_cast<double>(q.colEnd)));
    int i1 = static_cast<int>(
        std::clamp(std::ceil(q.w - q.itx - 0.5), static_cast<double>(q.colBegin), static_cast<double>(q.colEnd)));
    const RowStart r = rowStart(q, first);
    while (i0 < i1 && !pixelCovered(q, r, i0)) ++i0;  // settled by the exact test, as rowSpan would
    while (i1 > i0 && !pixelCovered(q, r, i1 - 1)) --i1;
    if (i0 >= i1) return true;
    // The run's pixels whose texels lie inside the texture; the others sample nothing.
    const int a = static_cast<int>(std::max<long>(i0, -columnBase));
    const int b = static_cast<int>(std::min<long>(i1, texW - columnBase));
    if (a >= b) return true;
    long y0 = rowBase + dir * first;
    const std::uint8_t* src =
        q.texels +
        (static_cast<std::size_t>(y0) * static_cast<std::size_t>(texW) + static_cast<std::size_t>(columnBase + a)) * 4u;
    const std::ptrdiff_t srcStep = static_cast<std::ptrdiff_t>(dir * texW * 4);
    std::uint8_t* dst =
        canvas.rgba.data() + static_cast<std::size_t>(first) * stride + static_cast<std::size_t>(a) * 4u;
    for (int j = first; j <= last; ++j, y0 += dir, src += srcStep, dst += stride) {
        int lo = 0, hi = 0;
        if (q.bounds && !q.bounds->columnsInRow(static_cast<int>(y0), lo, hi)) continue;  // a clear texel row
        rowBlit(src, dst, b - a);
    }
    return true;
}

// The rows of a quad that is neither turned nor scaled along rows and starts on a whole pixel column
// (drawRows' blit case): one run for every row, each row blitted from its texel row, or drawn by the
// general kernel when its samples fall between texel rows. Kept apart so its loop stays small.
template <class Span, class Blit>
void drawAlignedRows(const QuadSetup& q, Canvas& canvas, const SpanWalker& walker, const TexelNarrower& narrower,
                     const Span& general, Blit blit) {
    const std::size_t stride = static_cast<std::size_t>(canvas.width) * 4u;
    bool haveRun = false;
    int runBegin = 0, runEnd = 0;
    for (int j = q.rowBegin; j < q.rowEnd; ++j) {
        const RowStart r = rowStart(q, j);
        if (haveRun) {
            if (!(r.y >= 0.0 && r.y < q.h)) continue;
        } else {
            if (!walker.span(j, r, runBegin, runEnd)) continue;
            haveRun = true;
        }
        std::uint8_t* row = canvas.rgba.data() + static_cast<std::size_t>(j) * stride;
        BlitRow b;
        if (blitRow(q, r, runBegin, runEnd, row, b)) {
            if (b.count > 0) blit(q, b);
            continue;
        }
        int first = runBegin, last = runEnd - 1;
        if (narrower.narrow(r, first, last)) general.draw(j, r, first, last + 1, row, canvas.width);
    }
}

// The rows of one quad: the covered run of each row, then the blit for pixel-aligned rows or the
// general span kernel for the rest. Textures narrower or shorter than two texels use the reference.
// Span has draw(j, r, i0, i1, row, canvasWidth) and kMasked (it tests coverage itself, so any range
// holding the run will do), and optionally run(j, i0, i1), which settles row j's run (1), or its having none
// (0), or leaves it to the walker (-1); Blit is called as blit(q, blitRow).
template <class Span, class Blit>
void drawRows(const QuadSetup& q, Canvas& canvas, const Span& general, Blit blit) {
    const std::size_t stride = static_cast<std::size_t>(canvas.width) * 4u;
    const SpanWalker walker(q);
    const TexelNarrower narrower(q);
    const bool small = q.texW < 2 || q.texH < 2;
    const bool blitColumns = q.ia == 1.0 && q.ib == 0.0 && q.uScale == 1.0 && isWhole(q.uOff);
    // Unrotated quads cover the same columns on every row they touch; only the row's y decides.
    const bool axisAligned = q.ib == 0.0 && q.ic == 0.0;
    // Such a quad's rows all start at the same x, itx.
    if (!small && blitColumns && axisAligned && isWhole(rowStart(q, q.rowBegin).x)) {
        drawAlignedRows(q, canvas, walker, narrower, general, blit);
        return;
    }
    bool haveRun = false;
    int runBegin = 0, runEnd = 0;
    for (int j = q.rowBegin; j < q.rowEnd; ++j) {
        const RowStart r = rowStart(q, j);
        int i0 = 0, i1 = 0;
        if constexpr (Span::kMasked) {
            if (!axisAligned && !small && walker.candidates(r, i0, i1)) {
                std::uint8_t* row = canvas.rgba.data() + static_cast<std::size_t>(j) * stride;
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
        BlitRow b;
        if (!small && blitColumns && isWhole(r.x) && blitRow(q, r, i0, i1, row, b)) {
            if (b.count > 0) blit(q, b);
            continue;
        }
        int last = i1 - 1;
        if (!narrower.narrow(r, i0, last)) continue;
        if (small)
            drawSpanReference(q, j, i0, last + 1, row);
        else
            general.draw(j, r, i0, last + 1, row, canvas.width);
    }
}

}  // namespace eng::raster
