/*
 * Turns stepped ticks into progress for update(), keeping the elapsed total so leftover() can
 * report the overshoot.
 */
#include "engine/scene/Action.h"

#include <algorithm>

namespace eng {

Action::~Action() = default;

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_done = false;
}

void Action::stop() {
    m_target = nullptr;
}

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0.0;
}

void FiniteTimeAction::step(double ticks) {
    if (m_done) return;
    m_elapsed += ticks;
    const double d = durationTicks();
    const bool reached = ticksReached(m_elapsed, d);
    // With d = 30, 15 elapsed ticks give 0.5; d <= 0 gives 1 without dividing.
    const float u = reached || d <= 0.0 ? 1.0f : static_cast<float>(std::min(1.0, m_elapsed / d));
    // Set before update(), which therefore already sees m_done true on the last step.
    if (reached) m_done = true;
    update(u);
}

double FiniteTimeAction::leftover() const {
    return m_done ? std::max(0.0, m_elapsed - durationTicks()) : 0.0;
}

void FiniteTimeAction::update(float) {}

}  // namespace eng
