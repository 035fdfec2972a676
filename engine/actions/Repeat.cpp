/*
 * Restarts an inner action each time it ends, a set number of times or without end, carrying
 * unused ticks into the next round. Both classes track whether the inner action is started, so
 * that it is stopped only while active. Both also bump a run counter on start and stop, which lets
 * a step in progress notice that a callback has changed the action under it.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Log.h"
#include "engine/base/Ticks.h"

namespace eng {
namespace {

// An inner action this short would restart more than a thousand times per tick.
bool takesNoTime(const Action* a) {
    // Null counts as taking no time, so RepeatForever never starts or steps a missing inner
    // action.
    return !a || ticksNegligible(secondsToTicks(a->getDuration()));
}

}  // namespace

// A null inner action forces the count to 0, which keeps start and step from ever dereferencing
// it.
Repeat::Repeat(Action* inner, unsigned times)
    : FiniteTimeAction(inner ? inner->getDuration() * static_cast<float>(times) : 0.0f),
      m_inner(inner),
      m_times(inner ? times : 0) {}

Repeat* Repeat::create(Action* inner, unsigned times) {
    if (!inner) log("Repeat: no inner action; it ends at once");
    auto* r = new Repeat(inner, times);
    r->autorelease();
    return r;
}

void Repeat::startWithTarget(Node* target) {
    // An inner action left over from an earlier run is stopped before the new target is taken.
    if (m_innerActive) m_inner->stop();
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
    ++m_run;
    m_count = 0;
    m_leftover = 0.0;
    m_innerActive = m_times > 0;
    if (m_innerActive) m_inner->startWithTarget(target);
}

void Repeat::step(double ticks) {
    if (m_done || !m_target) return;
    // Holds a reference to this action, since stepping the inner one may release the last other
    // one.
    RefPtr<Action> keep(this);
    const std::uint64_t run = m_run;
    double t = ticks;
    // With an inner action of 10 ticks and 3 rounds, a step of 25 ends two rounds (15, then 5
    // left) and leaves the third 5 ticks in. With no rounds, the step ends at once and all its
    // ticks are left over.
    while (m_count < m_times) {
        m_inner->step(t);
        // A changed run number means the inner step stopped or restarted this action, so the local
        // state is stale and must not be used.
        if (run != m_run || !m_target) return;
        if (!m_inner->isDone()) return;
        t = m_inner->leftover();
        m_inner->stop();
        m_innerActive = false;
        if (++m_count < m_times) {
            m_inner->startWithTarget(m_target);
            m_innerActive = true;
        }
    }
    m_leftover = t;
    m_done = true;
}

void Repeat::stop() {
    if (m_innerActive) m_inner->stop();
    m_innerActive = false;
    ++m_run;
    FiniteTimeAction::stop();
}

RepeatForever* RepeatForever::create(Action* inner) {
    if (!inner) log("RepeatForever: no inner action; it does nothing");
    auto* r = new RepeatForever(inner);
    r->autorelease();
    return r;
}

void RepeatForever::startWithTarget(Node* target) {
    if (m_innerActive) m_inner->stop();
    Action::startWithTarget(target);
    m_done = false;
    ++m_run;
    m_innerActive = !takesNoTime(m_inner);
    if (m_innerActive) m_inner->startWithTarget(target);
}

void RepeatForever::step(double ticks) {
    if (!m_innerActive || !m_target) return;
    RefPtr<Action> keep(this);
    const std::uint64_t run = m_run;
    m_inner->step(ticks);
    if (run != m_run || !m_target) return;
    // Ends because start admits only inner actions whose duration is not negligible, so each round
    // uses up ticks.
    while (m_inner->isDone()) {
        const double t = m_inner->leftover();
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        m_inner->step(t);
        if (run != m_run || !m_target) return;
    }
}

void RepeatForever::stop() {
    if (m_innerActive) m_inner->stop();
    m_innerActive = false;
    ++m_run;
    Action::stop();
}

}  // namespace eng
