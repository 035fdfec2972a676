/*
 * Holds the view's own frame size and passes every new size on to the Director; reset() clears
 * only the view.
 */
#include "engine/scene/DrawingView.h"

#include "engine/scene/Director.h"

namespace eng {

DrawingView& DrawingView::shared() {
    static DrawingView view;
    return view;
}

void DrawingView::setFrameSize(float width, float height) {
    m_frameSize = Size{width, height};
    Director::shared().setFrameSize(width, height);
}

void DrawingView::reset() {
    m_frameSize = Size{};
    m_attached = false;
}

}  // namespace eng
