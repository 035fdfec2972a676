/*
 * Reads a touch set into a location the screen owns and logs such a location; without a touch the
 * old value stands, so the result must be checked.
 */
#include "common/ScreenTouch.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/input/Touch.h"

bool storeSceneTouch(const eng::TouchSet* touches, eng::Vec2& location) {
    const std::optional<eng::Vec2> point = eng::firstTouchLocation(touches);
    if (!point) return false;
    location = *point;
    return true;
}

void logTouchEnd(eng::Vec2 location) {
    eng::log("--->  X : %3.0f  Y : %3.0f", static_cast<double>(location.x), static_cast<double>(location.y));
}
