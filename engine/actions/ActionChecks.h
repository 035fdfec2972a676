// Checks shared by the action creators: durations and counts that come from game code.
// A bad value is logged once and replaced by the nearest sound one, so no action divides by zero.
#pragma once

namespace eng {

// d when it is finite and >= 0, else 0 with one log line naming kind.
[[nodiscard]] float checkedDuration(float d, const char* kind);

}  // namespace eng
