/*
 * Scans each row from both ends for its outermost non-clear texels, then folds the rows into block
 * summaries. A query merges whole blocks where its range covers them and single rows at the ragged
 * ends. Null or empty input leaves both tables empty, and a range query then returns false.
 */
#include "engine/render/raster/TexelBounds.h"

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

// Both values are neutral under min and max, so merging an empty span changes nothing.
constexpr std::int16_t kNone = 0x7FFF;  // lo of an empty span; its hi is -1

}  // namespace

TexelBounds::TexelBounds(const std::uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return;
    m_rows.assign(static_cast<std::size_t>(height), Span{kNone, -1});
    const auto clear = [](const std::uint8_t* p) {
        std::uint32_t texel;
        std::memcpy(&texel, p, 4);
        return texel == 0;
    };
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4u;
        int lo = 0;
        while (lo < width && clear(row + static_cast<std::size_t>(lo) * 4u)) ++lo;
        if (lo == width) continue;
        // The scan down needs no bounds check: texel lo is non-clear and stops it.
        int hi = width - 1;
        while (clear(row + static_cast<std::size_t>(hi) * 4u)) --hi;
        m_rows[static_cast<std::size_t>(y)] = {static_cast<std::int16_t>(lo), static_cast<std::int16_t>(hi)};
    }
    m_rowBlocks.assign((m_rows.size() + kBlock - 1) / kBlock, Span{kNone, -1});
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        Span& b = m_rowBlocks[i / kBlock];
        b.lo = std::min(b.lo, m_rows[i].lo);
        b.hi = std::max(b.hi, m_rows[i].hi);
    }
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
    // Rows 10 to 40 take 10-15 singly, block 1 for 16-31, then 32-40 singly.
    int i = a;
    for (; i <= b && i % kBlock != 0; ++i) take(lines[static_cast<std::size_t>(i)]);
    for (; i + kBlock - 1 <= b; i += kBlock) take(blocks[static_cast<std::size_t>(i / kBlock)]);
    for (; i <= b; ++i) take(lines[static_cast<std::size_t>(i)]);
    lo = l;
    hi = h;
    return l <= h;
}

}  // namespace eng
