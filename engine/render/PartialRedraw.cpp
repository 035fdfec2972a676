#include "engine/render/PartialRedraw.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"
#include "engine/render/raster/RasterSpan.h"

namespace eng {

namespace {

// How far ahead either list is searched when they part: enough for a run of commands added or removed
// at one place (sprites shown, particles born or gone).
constexpr std::size_t kLookahead = 64;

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

void PartialRedraw::takeReach(Shown& to, const Shown& from) {
    to.box = from.box;
    std::copy(&from.corners[0][0], &from.corners[0][0] + 8, &to.corners[0][0]);
}

void PartialRedraw::reach(Shown& s, int width, int height) {
    s.box = boxOf(s.command, width, height);
    const Affine2& t = s.command.toCanvas;
    const double w = s.command.size.width, h = s.command.size.height;
    const double qx[4] = {0, w, w, 0}, qy[4] = {0, 0, h, h};
    for (int k = 0; k < 4; ++k) {
        s.corners[k][0] = t.a * qx[k] + t.c * qy[k] + t.tx;
        s.corners[k][1] = t.b * qx[k] + t.d * qy[k] + t.ty;
    }
}

bool PartialRedraw::reaches(const Shown& s, const PixelRect& r) {
    if (!s.box.intersects(r)) return false;
    const double rx[4] = {static_cast<double>(r.x0), static_cast<double>(r.x1), static_cast<double>(r.x1),
                          static_cast<double>(r.x0)};
    const double ry[4] = {static_cast<double>(r.y0), static_cast<double>(r.y0), static_cast<double>(r.y1),
                          static_cast<double>(r.y1)};
    // The normals of the quad's two edge directions; along each the quad spans two projections.
    for (int e = 1; e <= 3; e += 2) {
        const double ex = s.corners[e][0] - s.corners[0][0], ey = s.corners[e][1] - s.corners[0][1];
        const double nx = -ey, ny = ex;
        const double spare = std::sqrt(nx * nx + ny * ny);  // one pixel along the normal
        const double q0 = nx * s.corners[0][0] + ny * s.corners[0][1];
        const int across = e == 1 ? 3 : 1;
        const double q1 = nx * s.corners[across][0] + ny * s.corners[across][1];
        double lo = 1e300, hi = -1e300;
        for (int k = 0; k < 4; ++k) {
            const double p = nx * rx[k] + ny * ry[k];
            lo = std::min(lo, p);
            hi = std::max(hi, p);
        }
        if (hi < std::min(q0, q1) - spare || lo > std::max(q0, q1) + spare) return false;
    }
    return true;
}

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
    if (!box.empty()) m_boxes.push_back(box);
}

// The changed boxes as few rectangles: boxes that overlap or nearly touch are joined into their
// bounding rectangle until none do; everything as one when that covers most of the canvas. Past
// kMaxBoxes boxes, tiles of kTile pixels are flagged instead and each tile row's runs joined with the
// run of the same columns above.
void PartialRedraw::collectRegions() {
    m_regions.clear();
    if (m_boxes.empty()) return;
    const long whole = static_cast<long>(m_width) * m_height;
    if (m_boxes.size() <= kMaxBoxes) {
        m_regions = m_boxes;
        const auto near = [](const PixelRect& a, const PixelRect& b) {
            return a.x0 < b.x1 + kJoin && b.x0 < a.x1 + kJoin && a.y0 < b.y1 + kJoin && b.y0 < a.y1 + kJoin;
        };
        for (std::size_t i = 0; i < m_regions.size(); ++i)
            for (std::size_t k = i + 1; k < m_regions.size();) {
                if (!near(m_regions[i], m_regions[k])) {
                    ++k;
                    continue;
                }
                PixelRect& a = m_regions[i];
                const PixelRect& b = m_regions[k];
                a = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
                m_regions.erase(m_regions.begin() + static_cast<std::ptrdiff_t>(k));
                k = i + 1;  // the grown rectangle may now reach ones passed over
            }
        long area = 0;
        for (const PixelRect& r : m_regions) area += static_cast<long>(r.x1 - r.x0) * (r.y1 - r.y0);
        if (area * kWholeShare > whole) m_regions.assign(1, PixelRect{0, 0, m_width, m_height});
        return;
    }
    std::fill(m_dirty.begin(), m_dirty.end(), std::uint8_t{0});
    for (const PixelRect& box : m_boxes) {
        const int tx0 = box.x0 / kTile, tx1 = (box.x1 - 1) / kTile;
        const int ty0 = box.y0 / kTile, ty1 = (box.y1 - 1) / kTile;
        for (int ty = ty0; ty <= ty1; ++ty)
            std::fill_n(m_dirty.begin() + static_cast<std::ptrdiff_t>(ty * m_tilesX + tx0), tx1 - tx0 + 1,
                        std::uint8_t{1});
    }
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
        m_subset.clear();
        for (const Shown& s : m_next)
            if (reaches(s, r)) m_subset.push_back(s.command);
        // Under an opaque picture that fills the region (a background) the black is never seen.
        if (m_subset.empty() || !hidesBelow(m_subset.front(), canvas.width, canvas.height, r)) canvas.clear(kBlack, r);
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
        for (Shown& s : m_next) reach(s, w, h);
        if (list.empty() || !hidesBelow(list.front(), w, h, canvas.bounds())) canvas.clear(kBlack);
        rasterize(list, canvas);
        m_regions.push_back(canvas.bounds());
    } else {
        // Commands kept in the same order draw the same pixels; every other one, shown before or now,
        // changes the pixels it may touch. A pixel outside all of those is covered by the same
        // commands in the same order as before, so it keeps its value.
        m_boxes.clear();
        const std::size_t n = m_shown.size(), m = m_next.size();
        std::size_t head = 0;
        while (head < n && head < m && same(m_shown[head], m_next[head].command, m_next[head].serial)) {
            takeReach(m_next[head], m_shown[head]);
            ++head;
        }
        std::size_t tail = 0;
        while (tail < n - head && tail < m - head &&
               same(m_shown[n - 1 - tail], m_next[m - 1 - tail].command, m_next[m - 1 - tail].serial)) {
            takeReach(m_next[m - 1 - tail], m_shown[n - 1 - tail]);
            ++tail;
        }
        // Between them, walk both lists: equal commands pair up; where they part, the nearer of an old
        // command found again ahead in the new list or a new one found ahead in the old list resumes the
        // pairing (what lies between was added or removed), else both changed in place. Any pairing of
        // equal commands in the same order keeps the pixels outside the changed boxes as they were.
        std::size_t i = head, j = head;
        const std::size_t oldEnd = n - tail, newEnd = m - tail;
        const auto pair = [&](std::size_t oi, std::size_t ni) {
            return same(m_shown[oi], m_next[ni].command, m_next[ni].serial);
        };
        const auto changedNew = [&](std::size_t ni) {
            reach(m_next[ni], w, h);
            markChanged(m_next[ni].box);
        };
        while (i < oldEnd && j < newEnd) {
            if (pair(i, j)) {
                takeReach(m_next[j], m_shown[i]);
                ++i, ++j;
                continue;
            }
            std::size_t inOld = kLookahead + 1, inNew = kLookahead + 1;  // distance to the match ahead
            for (std::size_t d = 1; d <= kLookahead && i + d < oldEnd; ++d)
                if (pair(i + d, j)) {
                    inOld = d;
                    break;
                }
            for (std::size_t d = 1; d < inOld && j + d < newEnd; ++d)
                if (pair(i, j + d)) {
                    inNew = d;
                    break;
                }
            if (inNew < inOld) {  // new commands before the old one: added
                for (std::size_t d = 0; d < inNew; ++d) changedNew(j + d);
                j += inNew;
            } else if (inOld <= kLookahead) {  // old commands before the new one: removed
                for (std::size_t d = 0; d < inOld; ++d) markChanged(m_shown[i + d].box);
                i += inOld;
            } else {  // changed in place
                markChanged(m_shown[i].box);
                changedNew(j);
                ++i, ++j;
            }
        }
        for (; i < oldEnd; ++i) markChanged(m_shown[i].box);
        for (; j < newEnd; ++j) changedNew(j);
        collectRegions();
        redraw(canvas);
    }
    std::swap(m_shown, m_next);
    m_valid = true;
    return m_regions;
}

}  // namespace eng
