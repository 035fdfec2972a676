// Timers: member callbacks of a target every frame, every interval (with repeat count and delay) or
// once. Times count whole frames of 1/60 s; an interval of T seconds has passed after T*60 ticks.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Selectors.h"

namespace eng {

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    static Scheduler& shared();

    // interval 0 = every frame; repeat + 1 calls (kRepeatForever: no end); first call after delay if > 0,
    // else after interval. The same (target, selector) again leaves the existing schedule unchanged.
    // Target is not retained; paused timers count nothing until resumed.
    void schedule(SEL_SCHEDULE selector, Object* target, float interval, unsigned repeat, float delay, bool paused);
    // No-op when not scheduled; safe inside any callback (the timer is not called again).
    void unschedule(SEL_SCHEDULE selector, Object* target);
    void unscheduleAllForTarget(Object* target);
    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    [[nodiscard]] bool isScheduled(SEL_SCHEDULE selector, Object* target) const;
    // Timers alive (paused included).
    [[nodiscard]] std::size_t count() const;

    // Frame phase 2: one tick for every timer that existed when the call began, in creation order.
    void update(float dt);
    // Drops every timer (tests).
    void clear();

private:
    struct Timer {
        SEL_SCHEDULE selector;
        Object* target;
        double intervalTicks;
        double delayTicks;
        unsigned repeat;
        unsigned calls;
        double elapsed;
        bool paused;
        bool removed;
    };
    void compact();

    std::vector<Timer> m_timers;
    bool m_updating = false;
};

}  // namespace eng
