// What the salon's touch handlers share: the event's one point, the lines of the touch bands and the
// chain of hair tools. Internal to salon/grooming.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "salon/core/PlayArea.h"

namespace grooming {

// The set's first touch (the one the gesture layer takes) in the salon layer's space; with the layer at
// its starting transform this is the scene point. The set is never empty (the gesture layer checks it).
[[nodiscard]] eng::Vec2 touchPoint(const PlayArea& salon, const eng::TouchSet& touches);

// The top of the shelf band: a began or moved y strictly below it reaches no tool.
[[nodiscard]] inline float shelfBandTop(const PlayArea& salon) {
    return salon.Scale_Y * 205.0f;
}

// The shower's lowest working y: strictly below it the shower does not follow the finger.
[[nodiscard]] inline float showerFloor(const PlayArea& salon) {
    return salon.Scale_Y * 450.0f;
}

// A tool's step in one touch phase (Tool_Steps.h).
using Tool_Step = void (*)(PlayArea&);

// The hair tool a move drives: the step of the first mode equal to 1 in the order comb, dryer, scissors,
// trimmer, hair oil, curler, straightener, colour (any other value is off); null when none is 1.
[[nodiscard]] Tool_Step movedHairTool(const PlayArea& salon);

// Drops every texture that nothing holds; every touch began, moved and end does this first.
void dropUnusedTextures();

}  // namespace grooming
