// What the salon's touch handlers share: the lines of the touch bands, the chain of hair tools and the
// texture purge. Internal to salon/grooming.
#pragma once

#include "engine/base/Geometry.h"
#include "salon/core/PlayArea.h"

namespace grooming {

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
