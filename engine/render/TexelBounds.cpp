/*
 * Finds the extent of the texels that are not all zero within a range of rows or columns. The
 * constructor scans the image once, storing a span per line and merged spans per block of kBlock
 * lines, which query() combines.
 */
#include "engine/render/TexelBounds.h"

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

// The largest 16-bit value, so merging an empty span by min and max changes nothing.
constexpr std::int16_t kNone = 0x7FFF;  // lo of an empty span; its hi is -1

}  // namespace

TexelBounds::TexelBounds(const std::uint8_t* rgba, int width, int height) {
    // The tables stay empty here, and every query then returns false.
    if (!rgba || width <= 0 || height <= 0) return;
    m_rows.assign(static_cast<std::size_t>(height), Span{kNone, -1});
    m_columns.assign(static_cast<std::size_t>(width), Span{kNone, -1});
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* p = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4u;
        Span& row = m_rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x, p += 4) {
            std::uint32_t texel;
            std::memcpy(&texel, p, 4);
            // All four bytes count: a texel with zero alpha but some colour still widens the
            // spans.
            if (texel == 0) continue;
            const auto xs = static_cast<std::int16_t>(x), ys = static_cast<std::int16_t>(y);
            if (row.lo == kNone) row.lo = xs;
            row.hi = xs;
            Span& column = m_columns[static_cast<std::size_t>(x)];
            if (column.lo == kNone) column.lo = ys;
            column.hi = ys;
        }
    }
    const auto summarise = [](const std::vector<Span>& lines, std::vector<Span>& blocks) {
        blocks.assign((lines.size() + kBlock - 1) / kBlock, Span{kNone, -1});
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Span& b = blocks[i / kBlock];
            b.lo = std::min(b.lo, lines[i].lo);
            b.hi = std::max(b.hi, lines[i].hi);
        }
    };
    summarise(m_rows, m_rowBlocks);
    summarise(m_columns, m_columnBlocks);
}

bool TexelBounds::query(const std::vector<Span>& lines, const std::vector<Span>& blocks, int a, int b, int& lo,
                        int& hi) {
    const int n = static_cast<int>(lines.size());
    a = std::max(a, 0);
    b = std::min(b, n - 1);
    int l = kNone, h = -1;
    const auto take = [&](Span s) {
        l = std::min<int>(l, s.lo);
        h = std::max<int>(h, s.hi);
    };
    int i = a;
    for (; i <= b && i % kBlock != 0; ++i) take(lines[static_cast<std::size_t>(i)]);
    for (; i + kBlock - 1 <= b; i += kBlock) take(blocks[static_cast<std::size_t>(i / kBlock)]);
    for (; i <= b; ++i) take(lines[static_cast<std::size_t>(i)]);
    lo = l;
    hi = h;
    return l <= h;
}

}  // namespace eng
