/*
 * Runs a list of actions back to back as a single action. step moves m_current along the members,
 * giving each the ticks its predecessor did not use, and what remains after the last is offered
 * through leftover, so an enclosing action can carry on in the same step.
 */
#include "engine/actions/Sequence.h"

#include "engine/actions/ActionList.h"

namespace eng {

Sequence::Sequence(std::vector<RefPtr<Action>> members) : FiniteTimeAction(0.0f), m_members(std::move(members)) {
    float total = 0.0f;
    for (const auto& m : m_members) total += m->getDuration();
    setDuration(total);
}

Sequence* Sequence::create(Action* first, ...) {
    std::va_list rest;
    va_start(rest, first);
    Sequence* s = createWithList(first, rest);
    va_end(rest);
    return s;
}

Sequence* Sequence::createWithList(Action* first, std::va_list rest) {
    auto* s = new Sequence(actionsFromList(first, rest));
    s->autorelease();
    return s;
}

Sequence* Sequence::createWithArray(const Array* items) {
    auto* s = new Sequence(actionsFromArray(items, "Sequence"));
    s->autorelease();
    return s;
}

void Sequence::startWithTarget(Node* target) {
    if (m_memberActive && m_current < m_members.size()) m_members[m_current]->stop();
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
    ++m_run;
    m_current = 0;
    m_leftover = 0.0;
    m_memberActive = !m_members.empty();
    if (m_memberActive) m_members[0]->startWithTarget(target);
}

void Sequence::step(double ticks) {
    if (m_done || !m_target) return;
    RefPtr<Action> keep(this);  // a member's callback may stop and release us
    const std::uint64_t run = m_run;
    double t = ticks;
    // With members of 10 and 20 ticks, a step of 15 ends the first and gives the second the
    // remaining 5. An empty list skips the loop and is done at once with all ticks left over.
    while (m_current < m_members.size()) {
        Action* member = m_members[m_current];
        member->step(t);
        if (run != m_run || !m_target) return;  // stopped or restarted from inside the step
        if (!member->isDone()) return;
        t = member->leftover();
        member->stop();
        // Cleared once the member is stopped, so a later stop or restart does not stop it a second
        // time.
        m_memberActive = false;
        if (++m_current < m_members.size()) {
            m_members[m_current]->startWithTarget(m_target);
            m_memberActive = true;
        }
    }
    m_leftover = t;
    m_done = true;
}

void Sequence::stop() {
    if (m_memberActive && m_current < m_members.size()) m_members[m_current]->stop();
    m_memberActive = false;
    // A stop changes the run number too, so a step interrupted by a callback returns without
    // advancing m_current.
    ++m_run;
    FiniteTimeAction::stop();
}

}  // namespace eng
