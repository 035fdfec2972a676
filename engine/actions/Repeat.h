// Repetition: an inner action restarted at its end with the leftover ticks, n times or forever.
// A repeat-forever of an inner action that takes no time does nothing at all rather than spin.
#pragma once

#include <cstdint>

#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"

namespace eng {

class Repeat : public FiniteTimeAction {
public:
    // Runs inner (retained) times times in a row (autoreleased). Duration = times x inner's.
    static Repeat* create(Action* inner, unsigned times);
    void startWithTarget(Node* target) override;
    void step(double ticks) override;
    void stop() override;
    [[nodiscard]] double leftover() const override { return m_leftover; }

private:
    Repeat(Action* inner, unsigned times);
    RefPtr<Action> m_inner;
    unsigned m_times;
    unsigned m_count = 0;
    bool m_innerActive = false;
    double m_leftover = 0.0;
    std::uint64_t m_run = 0;
};

class RepeatForever : public Action {
public:
    // Runs inner (retained) again and again, never done (autoreleased). Null is logged and does nothing.
    static RepeatForever* create(Action* inner);
    // Starts inner, unless it takes no time (<= 0.001 tick), in which case nothing ever happens.
    void startWithTarget(Node* target) override;
    void step(double ticks) override;
    void stop() override;
    [[nodiscard]] bool isDone() const override { return false; }
    // The inner action (non-owning).
    [[nodiscard]] Action* getInnerAction() const { return m_inner; }

private:
    explicit RepeatForever(Action* inner) : m_inner(inner) {}
    RefPtr<Action> m_inner;
    bool m_innerActive = false;
    std::uint64_t m_run = 0;
};

}  // namespace eng
