// The host's drawing surface as the engine sees it: its size in pixels (the window size in points,
// since no design resolution is set) and whether the director has it attached yet.
#pragma once

#include "engine/base/Geometry.h"

namespace eng {

class DrawingView {
public:
    static DrawingView& shared();

    // Sets the surface size; the director's window size follows.
    void setFrameSize(float width, float height);
    [[nodiscard]] Size getFrameSize() const { return m_frameSize; }

    // Attaches the view to the director; from then on the director has a drawing view.
    void attachToDirector() { m_attached = true; }
    [[nodiscard]] bool isAttached() const { return m_attached; }

    // Tests: detaches the view, so the next start call counts as the first.
    void reset();

private:
    DrawingView() = default;
    Size m_frameSize;
    bool m_attached = false;
};

}  // namespace eng
