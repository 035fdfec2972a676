// What the home and selection screens do with a touch set: keep its first touch in scene coordinates,
// and at the end log that point.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

// Stores the first touch of touches in scene coordinates into location (Director::firstTouchInScene);
// false (location untouched) when there is no touch.
bool storeSceneTouch(const eng::TouchSet* touches, eng::Vec2& location);

// The touch-end line "--->  X : <x>  Y : <y>" in scene coordinates.
void logSceneTouchEnd(eng::Vec2 location);
