/*
 * Both draws advance one shared state, so mixing next and nextUnit consumes a single sequence.
 */
#include "engine/base/Random.h"

namespace eng {

std::int32_t Rand48::next() {
    m_state = (0x5DEECE66Dull * m_state + 0xBull) & kMask;
    return static_cast<std::int32_t>(m_state >> 17);
}

double Rand48::nextUnit() {
    m_state = (0x5DEECE66Dull * m_state + 0xBull) & kMask;
    // 48 bits fit a double exactly, so even the largest state gives less than 1.
    return static_cast<double>(m_state) / static_cast<double>(1ull << 48);
}

void Rand48::seed(std::int64_t s) {
    m_state = ((static_cast<std::uint64_t>(s) & 0xFFFFFFFFull) << 16) | 0x330Eull;
}

Rand48& gameRandom() {
    static Rand48 r;
    return r;
}

Rand48& particleRandom() {
    static Rand48 r;
    return r;
}

}  // namespace eng
