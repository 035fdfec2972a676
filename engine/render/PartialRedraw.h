// Keeps a canvas showing the latest draw list while redrawing only where it differs from the list shown
// before: an unchanged frame costs a comparison, a frame with a few movers a few small rectangles.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"

namespace eng {

class PartialRedraw {
public:
    // Brings canvas to list drawn over opaque black, exactly as a whole redraw would, redrawing only
    // the regions where list differs from the list of the last call (everything the first time, after
    // forget() or when the canvas changed size). Returns the regions redrawn, for the caller to show;
    // empty when nothing changed. The result stays valid until the next call.
    const std::vector<PixelRect>& draw(const DrawList& list, Canvas& canvas);
    // The next draw redraws the whole canvas (its contents were changed or lost elsewhere).
    void forget() { m_valid = false; }

    // Side of the square tiles the changed regions are rounded out to, in pixels.
    static constexpr int kTile = 16;

private:
    // A command as drawn: its fields, the serial of its texture (a texture made later at the same
    // address is another one) and the pixels it may touch.
    struct Shown {
        DrawCommand command;
        std::uint64_t serial = 0;
        PixelRect box;  // empty when it draws nothing
    };

    // True when command b with a texture of serial serialB draws exactly what a did.
    [[nodiscard]] static bool same(const Shown& a, const DrawCommand& b, std::uint64_t serialB);
    // Flags the tiles box reaches.
    void markChanged(const PixelRect& box);
    // The flagged tiles as few rectangles, into m_regions.
    void collectRegions();
    // Each region cleared and drawn again from the commands of m_next that reach it.
    void redraw(Canvas& canvas);

    bool m_valid = false;
    int m_width = 0, m_height = 0;
    std::vector<Shown> m_shown, m_next;  // the list on the canvas, and the one being drawn
    std::vector<std::uint8_t> m_dirty;   // one flag per tile, row by row
    int m_tilesX = 0, m_tilesY = 0;
    bool m_anyDirty = false;
    std::vector<PixelRect> m_regions;
    DrawList m_subset;  // the commands that reach one region
};

}  // namespace eng
