// The engine's time rule: time counts ticks of 1/60 s, one a frame, and a duration of D ticks has been
// reached once D - 0.001 ticks have passed, so that sums of float durations never miss their frame.
#pragma once

namespace eng {

// Ticks in one second; a frame is one tick.
inline constexpr int kTicksPerSecond = 60;
// How far short of a duration, in ticks, still counts as reaching it.
inline constexpr double kTickTolerance = 0.001;
// One tick in seconds, as the float that frame callbacks receive.
inline constexpr float kTickSeconds = 1.0f / kTicksPerSecond;

// Ticks of T seconds (double, from the float given).
[[nodiscard]] constexpr double secondsToTicks(float seconds) {
    return static_cast<double>(seconds) * kTicksPerSecond;
}
// Seconds of a number of ticks.
[[nodiscard]] constexpr double ticksToSeconds(double ticks) {
    return ticks / kTicksPerSecond;
}
// True when elapsed ticks have reached a duration of durationTicks (within the tolerance).
[[nodiscard]] constexpr bool ticksReached(double elapsed, double durationTicks) {
    return elapsed >= durationTicks - kTickTolerance;
}
// True when ticks is at most the tolerance: a duration that short is reached before any tick passes.
[[nodiscard]] constexpr bool ticksNegligible(double ticks) {
    return ticks <= kTickTolerance;
}

}  // namespace eng
