// The POSIX 48-bit linear congruential generator (X <- 0x5DEECE66D * X + 0xB mod 2^48), seedable, so
// desktop, device and tests draw the same numbers. The game and the particles use separate streams.
#pragma once

#include <cstdint>

namespace eng {

class Rand48 {
public:
    static constexpr std::uint64_t kDefaultState = 0x1234ABCD330Eull;

    // Next non-negative 31-bit number (X >> 17), as lrand48 gives.
    std::int32_t next();
    // Uniform double in [0, 1), as drand48 gives.
    double nextUnit();
    // Same as srand48: X = (low 32 bits of s << 16) | 0x330E.
    void seed(std::int64_t s);
    void setState(std::uint64_t x) { m_state = x & kMask; }
    [[nodiscard]] std::uint64_t state() const { return m_state; }

private:
    static constexpr std::uint64_t kMask = (1ull << 48) - 1;
    std::uint64_t m_state = kDefaultState;
};

// The game's stream (drop delays and the like).
Rand48& gameRandom();
// The particle systems' stream, kept apart so particles never shift the game's numbers.
Rand48& particleRandom();

}  // namespace eng
