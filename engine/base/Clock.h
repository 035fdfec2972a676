// The time of day the game reads (seconds and microseconds), behind a replaceable clock, and the
// 32-bit millisecond arithmetic that gesture timing uses: unsigned wrap-around, never signed overflow.
#pragma once

#include <cstdint>

namespace eng {

struct TimeOfDay {
    std::int64_t sec = 0;
    std::int64_t usec = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual TimeOfDay now() const = 0;
};

// The device's real-time clock.
class SystemClock final : public Clock {
public:
    [[nodiscard]] TimeOfDay now() const override;
};

// Time that follows frames: base + floor(frames * 1e6 / 60) microseconds + a settable offset.
// Headless runs use it so that durations measured by the game follow the frames stepped.
class FrameClock final : public Clock {
public:
    explicit FrameClock(TimeOfDay base = {1'700'000'000, 0}) : m_base(base) {}
    [[nodiscard]] TimeOfDay now() const override;
    void setFrames(std::uint64_t frames) { m_frames = frames; }
    void setBase(TimeOfDay base) { m_base = base; }
    // Shifts the time by a signed number of microseconds (tests: pause the finger, cross a wrap).
    void setOffsetMicros(std::int64_t offset) { m_offset = offset; }
    [[nodiscard]] std::uint64_t frames() const { return m_frames; }

private:
    TimeOfDay m_base;
    std::uint64_t m_frames = 0;
    std::int64_t m_offset = 0;
};

// The clock in use (the system clock unless one was set).
[[nodiscard]] const Clock& clock();
// Sets the clock in use; null restores the system clock. The caller keeps ownership.
void setClock(const Clock* c);

// Milliseconds of a time of day, modulo 2^32, read as a signed 32-bit value.
[[nodiscard]] std::int32_t ms32(TimeOfDay t);
// a - b in milliseconds with wrap-around: correct whenever the true difference fits in 31 bits.
[[nodiscard]] std::int32_t msDiff(std::int32_t a, std::int32_t b);

}  // namespace eng
