// The salon's gestures: a horizontal swipe made in the shelf band turns the tool shelf one page; taps,
// double taps and long taps have no effect of their own.
#include "salon/core/PlayArea.h"
#include "salon/grooming/Touch_Shared.h"

void PlayArea::xtSwipeGesture(XTTouchDirection direction, float, float) {
    // Last_Touch_Y is still the y of the touch's latest began or moved event: the swipe runs before the end.
    if (Last_Touch_Y > grooming::shelfBandTop(*this)) return;
    if (direction == XTTouchDirectionRight)
        turnShelfPage(-1);
    else if (direction == XTTouchDirectionLeft)
        turnShelfPage(1);
}

void PlayArea::xtTapGesture(eng::Vec2) {}
void PlayArea::xtDoubleTapGesture(eng::Vec2) {}
void PlayArea::xtLongTapGesture(eng::Vec2) {}
