/*
 * Turns one touch of a set into a scene point, leaving the caller's location unchanged for a null
 * or empty set, and logs end points.
 */
#include "app/ScreenTouch.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

bool storeSceneTouch(eng::TouchSet* touches, eng::Vec2& location) {
    eng::Touch* t = touches ? touches->anyObject() : nullptr;
    if (!t) return false;
    location = eng::Director::shared().toScene(t->getLocationInView());
    return true;
}

void logSceneTouchEnd(eng::Vec2 location) {
    eng::log("--->  X : %3.0f  Y : %3.0f", static_cast<double>(location.x), static_cast<double>(location.y));
}
