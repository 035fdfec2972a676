/*
 * Passes finite, non-negative durations through unchanged; negative, infinite and NaN ones become
 * 0 with a log line.
 */
#include "engine/actions/ActionChecks.h"

#include <cmath>

#include "engine/base/Log.h"

namespace eng {

float checkedDuration(float d, const char* kind) {
    if (std::isfinite(d) && d >= 0.0f) return d;
    log("%s: duration %g is not a finite value >= 0; using 0", kind, static_cast<double>(d));
    return 0.0f;
}

}  // namespace eng
