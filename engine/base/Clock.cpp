/*
 * Serves the time from the system or from a frame count through one replaceable pointer, and
 * reduces it to wrapping milliseconds that msDiff can subtract.
 */
#include "engine/base/Clock.h"

#include <sys/time.h>

#include "engine/base/Ticks.h"

namespace eng {

namespace {
const SystemClock g_systemClock;
const Clock* g_clock = &g_systemClock;
}  // namespace

TimeOfDay SystemClock::now() const {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return {static_cast<std::int64_t>(tv.tv_sec), static_cast<std::int64_t>(tv.tv_usec)};
}

TimeOfDay FrameClock::now() const {
    const std::int64_t frameMicros = static_cast<std::int64_t>(m_frames * 1'000'000ull / kTicksPerSecond);
    const std::int64_t total = m_base.sec * 1'000'000 + m_base.usec + frameMicros + m_offset;
    std::int64_t sec = total / 1'000'000;
    std::int64_t usec = total % 1'000'000;
    // Division truncates toward zero, so a total of -1 gives sec 0 and usec -1; the borrow turns
    // that into sec -1, usec 999999.
    if (usec < 0) {
        usec += 1'000'000;
        --sec;
    }
    return {sec, usec};
}

const Clock& clock() {
    return *g_clock;
}

void setClock(const Clock* c) {
    g_clock = c ? c : &g_systemClock;
}

std::int32_t ms32(TimeOfDay t) {
    const std::uint32_t ms = static_cast<std::uint32_t>(t.sec) * 1000u + static_cast<std::uint32_t>(t.usec / 1000);
    return static_cast<std::int32_t>(ms);
}

std::int32_t msDiff(std::int32_t a, std::int32_t b) {
    // Across the wrap, a = -2147483648 and b = 2147483647 give 1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace eng
