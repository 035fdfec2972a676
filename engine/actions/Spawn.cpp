/*
 * Steps a list of actions in parallel and ends when none is still active. Each member's active
 * flag is set at start and cleared at its end, so a finished member is neither stepped nor stopped
 * again while the others go on.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/ActionList.h"

namespace eng {

Spawn::Spawn(std::vector<RefPtr<Action>> members) : FiniteTimeAction(0.0f) {
    float longest = 0.0f;
    for (auto& a : members) {
        longest = std::max(longest, a->getDuration());
        m_members.push_back(Member{std::move(a), false});
    }
    setDuration(longest);
}

Spawn* Spawn::create(Action* first, ...) {
    std::va_list rest;
    va_start(rest, first);
    Spawn* s = createWithList(first, rest);
    va_end(rest);
    return s;
}

Spawn* Spawn::createWithList(Action* first, std::va_list rest) {
    auto* s = new Spawn(actionsFromList(first, rest));
    s->autorelease();
    return s;
}

Spawn* Spawn::createWithArray(const Array* items) {
    auto* s = new Spawn(actionsFromArray(items, "Spawn"));
    s->autorelease();
    return s;
}

void Spawn::startWithTarget(Node* target) {
    for (auto& m : m_members)
        if (m.active) m.action->stop();
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
    ++m_run;
    m_leftover = 0.0;
    // All members start before any is stepped, so two that tween the same property do not see each
    // other's steps in their start values.
    for (auto& m : m_members) {
        m.action->startWithTarget(target);
        m.active = true;
    }
}

void Spawn::step(double ticks) {
    if (m_done || !m_target) return;
    RefPtr<Action> keep(this);
    const std::uint64_t run = m_run;
    // Stays true for an empty list, which therefore ends on its first step with all ticks left
    // over.
    bool allDone = true;
    double leftover = ticks;  // the members ending in this step: the last of them leaves the least
    for (auto& m : m_members) {
        if (!m.active) continue;
        m.action->step(ticks);
        // After a stop or restart the active flags describe another run, and going on would
        // corrupt them.
        if (run != m_run || !m_target) return;
        if (m.action->isDone()) {
            // Members of 10 and 20 ticks stepped by 25 leave 15 and 5; the later end counts, so 5
            // is kept.
            leftover = std::min(leftover, m.action->leftover());
            m.action->stop();
            m.active = false;
        } else {
            allDone = false;
        }
    }
    if (!allDone) return;
    m_leftover = leftover;
    m_done = true;
}

void Spawn::stop() {
    for (auto& m : m_members) {
        if (m.active) m.action->stop();
        m.active = false;
    }
    ++m_run;
    FiniteTimeAction::stop();
}

}  // namespace eng
