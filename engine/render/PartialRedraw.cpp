#include "engine/render/PartialRedraw.h"

#include <algorithm>
#include <bit>

#include "engine/render/RasterSpan.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

// How far ahead in the shown list a command is looked for once the lists part: enough for a few
// commands added or removed at one place (a sprite shown, a particle born or gone).
constexpr std::size_t kLookahead = 16;

// Above this share of tiles changed, the whole canvas is redrawn as one region.
constexpr int kWholeShare = 2;  // half

constexpr Color4B kBlack{0, 0, 0, 255};

// Floats compared by their bits: equal bits draw equal pixels, and nothing else is assumed.
bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// The pixels cmd may touch on a width x height canvas (its quad's rows and columns), empty when it
// draws nothing there.
PixelRect boxOf(const DrawCommand& cmd, int width, int height) {
    QuadSetup q;
    if (!prepareQuad(cmd, width, height, q)) return {};
    return {q.colBegin, q.rowBegin, q.colEnd, q.rowEnd};
}

std::uint64_t serialOf(const DrawCommand& cmd) {
    return cmd.texture ? cmd.texture->serial() : 0;
}

}  // namespace

bool PartialRedraw::same(const Shown& a, const DrawCommand& b, std::uint64_t serialB) {
    const DrawCommand& c = a.command;
    return c.texture == b.texture && a.serial == serialB && sameBits(c.source.origin.x, b.source.origin.x) &&
           sameBits(c.source.origin.y, b.source.origin.y) && sameBits(c.source.size.width, b.source.size.width) &&
           sameBits(c.source.size.height, b.source.size.height) && sameBits(c.size.width, b.size.width) &&
           sameBits(c.size.height, b.size.height) && sameBits(c.toCanvas.a, b.toCanvas.a) &&
           sameBits(c.toCanvas.b, b.toCanvas.b) && sameBits(c.toCanvas.c, b.toCanvas.c) &&
           sameBits(c.toCanvas.d, b.toCanvas.d) && sameBits(c.toCanvas.tx, b.toCanvas.tx) &&
           sameBits(c.toCanvas.ty, b.toCanvas.ty) && c.color.r == b.color.r && c.color.g == b.color.g &&
           c.color.b == b.color.b && c.color.a == b.color.a && c.flipX == b.flipX && c.flipY == b.flipY &&
           c.blend == b.blend;
}

void PartialRedraw::markChanged(const PixelRect& box) {
    if (box.empty()) return;
    const int tx0 = box.x0 / kTile, tx1 = (box.x1 - 1) / kTile;
    const int ty0 = box.y0 / kTile, ty1 = (box.y1 - 1) / kTile;
    for (int ty = ty0; ty <= ty1; ++ty)
        std::fill_n(m_dirty.begin() + static_cast<std::ptrdiff_t>(ty * m_tilesX + tx0), tx1 - tx0 + 1, std::uint8_t{1});
    m_anyDirty = true;
}

// The changed tiles as rectangles: runs along each tile row, a run that repeats the one above it
// joining it; everything as one when most of the canvas changed.
void PartialRedraw::collectRegions() {
    m_regions.clear();
    if (!m_anyDirty) return;
    const auto dirtyTiles = std::count(m_dirty.begin(), m_dirty.end(), std::uint8_t{1});
    if (dirtyTiles * kWholeShare > static_cast<std::ptrdiff_t>(m_dirty.size())) {
        m_regions.push_back({0, 0, m_width, m_height});
        return;
    }
    std::size_t rowStart = 0;  // the regions begun on the tile row above start here
    for (int ty = 0; ty < m_tilesY; ++ty) {
        const std::size_t above = rowStart, aboveEnd = m_regions.size();
        rowStart = m_regions.size();
        const std::uint8_t* flags = m_dirty.data() + static_cast<std::ptrdiff_t>(ty * m_tilesX);
        const int y0 = ty * kTile, y1 = std::min(y0 + kTile, m_height);
        for (int tx = 0; tx < m_tilesX;) {
            if (!flags[tx]) {
                ++tx;
                continue;
            }
            const int start = tx;
            while (tx < m_tilesX && flags[tx]) ++tx;
            const int x0 = start * kTile, x1 = std::min(tx * kTile, m_width);
            bool joined = false;
            for (std::size_t k = above; k < aboveEnd && !joined; ++k)
                if (m_regions[k].x0 == x0 && m_regions[k].x1 == x1 && m_regions[k].y1 == y0) {
                    // Carried down: moved to this row's part of the list so the next row finds it.
                    PixelRect r = m_regions[k];
                    r.y1 = y1;
                    m_regions[k] = PixelRect{};  // left empty, dropped below
                    m_regions.push_back(r);
                    joined = true;
                }
            if (!joined) m_regions.push_back({x0, y0, x1, y1});
        }
    }
    std::erase_if(m_regions, [](const PixelRect& r) { return r.empty(); });
}

void PartialRedraw::redraw(Canvas& canvas) {
    for (const PixelRect& r : m_regions) {
        canvas.clear(kBlack, r);
        m_subset.clear();
        for (const Shown& s : m_next)
            if (s.box.intersects(r)) m_subset.push_back(s.command);
        rasterize(m_subset, canvas, r);
    }
}

const std::vector<PixelRect>& PartialRedraw::draw(const DrawList& list, Canvas& canvas) {
    m_regions.clear();
    const int w = canvas.width, h = canvas.height;
    if (w <= 0 || h <= 0 || canvas.rgba.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u)
        return m_regions;

    m_next.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        m_next[i].command = list[i];
        m_next[i].serial = serialOf(list[i]);
    }

    if (!m_valid || w != m_width || h != m_height) {
        m_width = w;
        m_height = h;
        m_tilesX = (w + kTile - 1) / kTile;
        m_tilesY = (h + kTile - 1) / kTile;
        m_dirty.assign(static_cast<std::size_t>(m_tilesX) * static_cast<std::size_t>(m_tilesY), 0);
        for (Shown& s : m_next) s.box = boxOf(s.command, w, h);
        canvas.clear(kBlack);
        rasterize(list, canvas);
        m_regions.push_back(canvas.bounds());
    } else {
        // Commands kept in the same order draw the same pixels; every other one, shown before or now,
        // changes the pixels it may touch. A pixel outside all of those is covered by the same
        // commands in the same order as before, so it keeps its value.
        std::fill(m_dirty.begin(), m_dirty.end(), std::uint8_t{0});
        m_anyDirty = false;
        const std::size_t n = m_shown.size(), m = m_next.size();
        std::size_t head = 0;
        while (head < n && head < m && same(m_shown[head], m_next[head].command, m_next[head].serial)) {
            m_next[head].box = m_shown[head].box;
            ++head;
        }
        std::size_t tail = 0;
        while (tail < n - head && tail < m - head &&
               same(m_shown[n - 1 - tail], m_next[m - 1 - tail].command, m_next[m - 1 - tail].serial)) {
            m_next[m - 1 - tail].box = m_shown[n - 1 - tail].box;
            ++tail;
        }
        std::size_t old = head;
        const std::size_t oldEnd = n - tail;
        for (std::size_t j = head; j < m - tail; ++j) {
            Shown& now = m_next[j];
            std::size_t match = oldEnd;
            for (std::size_t k = old; k < oldEnd && k < old + kLookahead; ++k)
                if (same(m_shown[k], now.command, now.serial)) {
                    match = k;
                    break;
                }
            if (match == oldEnd) {
                now.box = boxOf(now.command, w, h);
                markChanged(now.box);
                continue;
            }
            for (std::size_t k = old; k < match; ++k) markChanged(m_shown[k].box);
            now.box = m_shown[match].box;
            old = match + 1;
        }
        for (std::size_t k = old; k < oldEnd; ++k) markChanged(m_shown[k].box);
        collectRegions();
        redraw(canvas);
    }
    std::swap(m_shown, m_next);
    m_valid = true;
    return m_regions;
}

}  // namespace eng
