// Where a texture's non-clear texels lie, row by row, so the rasterizer can pass over stretches of a quad
// whose samples would read clear (all-zero) texels only and so change nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

class TexelBounds {
public:
    TexelBounds() = default;
    // The bounds of width x height premultiplied RGBA texels; a texel counts as clear when all four
    // of its bytes are 0.
    TexelBounds(const std::uint8_t* rgba, int width, int height);

    // The least and greatest column holding a non-clear texel in rows [r0, r1] (clamped to the
    // texture); false when those rows are all clear.
    [[nodiscard]] bool columnsInRows(int r0, int r1, int& lo, int& hi) const {
        return query(m_rows, m_rowBlocks, r0, r1, lo, hi);
    }
    // The same for the one row y, which must lie in the texture.
    [[nodiscard]] bool columnsInRow(int y, int& lo, int& hi) const {
        const Span s = m_rows[static_cast<std::size_t>(y)];
        lo = s.lo;
        hi = s.hi;
        return lo <= hi;
    }

private:
    // An interval of texel indices; empty when lo > hi.
    struct Span {
        std::int16_t lo, hi;
    };
    static constexpr int kBlock = 16;  // rows per summary entry

    static bool query(const std::vector<Span>& lines, const std::vector<Span>& blocks, int a, int b, int& lo, int& hi);

    std::vector<Span> m_rows;       // per texel row: the columns of its non-clear texels
    std::vector<Span> m_rowBlocks;  // the union over each run of kBlock rows
};

}  // namespace eng
