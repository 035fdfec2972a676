// The base of every action: started on a target (capturing its start values), then stepped one frame
// tick at a time until done, by the engine's tick rule (engine/base/Ticks.h).
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ticks.h"

namespace eng {

class Node;

class Action : public Object, private LiveCounter<Action> {
public:
    using LiveCounter<Action>::live;
    ~Action() override;

    // Binds the action to target (not retained) and captures start values; restarts a used action.
    virtual void startWithTarget(Node* target);
    // Advances by ticks (1 per frame; containers pass leftovers, possibly 0).
    virtual void step(double ticks) = 0;
    // Called once when the manager drops the action (finished or stopped); the target keeps its state.
    virtual void stop();
    // True once the action has reached its end.
    [[nodiscard]] virtual bool isDone() const { return m_done; }
    // Ticks stepped past the end (>= 0) once done; containers carry them into the next member.
    [[nodiscard]] virtual double leftover() const { return 0.0; }
    // The target (non-owning), or null before start and after stop.
    [[nodiscard]] Node* getTarget() const { return m_target; }
    // Duration in seconds (0 for instant and endless actions).
    [[nodiscard]] virtual float getDuration() const { return 0.0f; }
    [[nodiscard]] int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;
    Node* m_target = nullptr;
    bool m_done = false;
    int m_tag = -1;
};

// An action with a duration: progress u = min(1, elapsed / D), exactly 1 on the step that reaches D.
class FiniteTimeAction : public Action {
public:
    [[nodiscard]] float getDuration() const override { return m_duration; }
    [[nodiscard]] double durationTicks() const { return secondsToTicks(m_duration); }
    // Ticks stepped since start.
    [[nodiscard]] double elapsedTicks() const { return m_elapsed; }
    void startWithTarget(Node* target) override;
    // Adds ticks, applies update(u); done when the duration is reached (a duration of 0 ends on its first step).
    void step(double ticks) override;
    [[nodiscard]] double leftover() const override;
    // Applies progress u in [0, 1] to the target; u is exactly 1 on the last call.
    virtual void update(float u);

protected:
    explicit FiniteTimeAction(float duration) : m_duration(duration) {}
    void setDuration(float seconds) { m_duration = seconds; }

private:
    float m_duration = 0.0f;
    double m_elapsed = 0.0;
};

}  // namespace eng
