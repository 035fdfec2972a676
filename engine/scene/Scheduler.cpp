/*
 * Keeps a flat list of timers and, on update, moves the active ones forward by a tick and calls
 * those whose wait is over. While update runs, removal only marks an entry, because the loop walks
 * the list by index; marked entries are erased once the loop ends. Targets are plain pointers, so
 * an owner must unschedule before it is destroyed.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/base/Ticks.h"

namespace eng {

Scheduler& Scheduler::shared() {
    static Scheduler s;
    return s;
}

void Scheduler::schedule(SEL_SCHEDULE selector, Object* target, float interval, unsigned repeat, float delay,
                         bool paused) {
    assert(selector && target && "schedule needs a selector and a target");
    // An entry marked as removed does not count as scheduled, so a callback may unschedule and
    // schedule itself again and gets a fresh timer.
    if (!selector || !target || isScheduled(selector, target)) return;
    const double intervalTicks = std::isfinite(interval) && interval > 0.0f ? secondsToTicks(interval) : 0.0;
    const double delayTicks = std::isfinite(delay) && delay > 0.0f ? secondsToTicks(delay) : 0.0;
    m_timers.push_back(Timer{selector, target, intervalTicks, delayTicks, repeat, 0, 0.0, paused, false});
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Object* target) {
    for (Timer& t : m_timers) {
        if (!t.removed && t.selector == selector && t.target == target) t.removed = true;
    }
    if (!m_updating) compact();
}

void Scheduler::unscheduleAllForTarget(Object* target) {
    for (Timer& t : m_timers) {
        if (t.target == target) t.removed = true;
    }
    if (!m_updating) compact();
}

void Scheduler::pauseTarget(Object* target) {
    for (Timer& t : m_timers) {
        if (t.target == target) t.paused = true;
    }
}

void Scheduler::resumeTarget(Object* target) {
    for (Timer& t : m_timers) {
        if (t.target == target) t.paused = false;
    }
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, Object* target) const {
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const Timer& t) { return !t.removed && t.selector == selector && t.target == target; });
}

std::size_t Scheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(m_timers.begin(), m_timers.end(), [](const Timer& t) { return !t.removed; }));
}

void Scheduler::update(float dt) {
    assert(!m_updating && "nested scheduler update");
    m_updating = true;
    // Timers scheduled by callbacks are appended and wait for the next frame.
    const std::size_t n = m_timers.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (m_timers[i].removed || m_timers[i].paused) continue;
        Timer& t = m_timers[i];
        t.elapsed += 1.0;
        // The delay replaces the interval for the first call only: with delay 60 and interval 30
        // ticks the calls fall on ticks 60, 90 and 120.
        const double due = t.calls == 0 && t.delayTicks > 0.0 ? t.delayTicks : t.intervalTicks;
        if (!ticksReached(t.elapsed, due)) continue;
        // The remainder carries so that intervals never drift; at most one call per frame.
        t.elapsed = due > 0.0 ? std::max(0.0, t.elapsed - due) : 0.0;
        // An interval below one tick can leave more than itself over: with 0.4, one tick leaves
        // 0.6, cut here to 0.2 so no backlog builds up.
        if (due > 0.0 && t.elapsed >= due) t.elapsed = std::fmod(t.elapsed, due);
        ++t.calls;
        // A repeat of 2 ends with the third call. The mark is set before the call, so the callback
        // already finds itself unscheduled.
        const bool last = t.repeat != kRepeatForever && t.calls > t.repeat;
        if (last) t.removed = true;
        // Copied out because the callback may schedule timers, and growing the vector would leave
        // t dangling.
        Object* target = t.target;
        const SEL_SCHEDULE selector = t.selector;
        // The target may remove itself from the scene inside its own callback.
        target->retain();
        (target->*selector)(dt);
        target->release();
    }
    m_updating = false;
    compact();
}

void Scheduler::clear() {
    if (m_updating) {
        for (Timer& t : m_timers) t.removed = true;
        return;
    }
    m_timers.clear();
}

void Scheduler::compact() {
    std::erase_if(m_timers, [](const Timer& t) { return t.removed; });
}

}  // namespace eng
