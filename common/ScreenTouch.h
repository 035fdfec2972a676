// What the screens do with a touch set: keep its first touch in scene coordinates (home and the
// selection), and at the end log the touch's point (every screen that logs one).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

// Stores the first touch of touches in scene coordinates into location (eng::firstTouchLocation);
// false (location untouched) when there is no touch.
bool storeSceneTouch(const eng::TouchSet* touches, eng::Vec2& location);

// The touch-end line "--->  X : <x>  Y : <y>" of location, in whatever space the screen keeps it.
void logTouchEnd(eng::Vec2 location);
