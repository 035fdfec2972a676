// Move and jump actions. They stack: each step adds the change of its own offset since its previous
// step to wherever the node is now, so overlapping moves add up and other code may move the node too.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"

namespace eng {

// Shared stepping of the position actions: offset(u) measured from the start position captured at start.
class PositionAction : public FiniteTimeAction {
public:
    // Captures the node's position as the start.
    void startWithTarget(Node* target) override;
    // Node position = (start + every move made by others since) + offset(u); exactly start + offset(1)
    // on the last step when nothing else moved the node.
    void update(float u) override;

protected:
    explicit PositionAction(float duration) : FiniteTimeAction(duration) {}
    // Called at start with the start position; "to" kinds derive their total offset from it.
    virtual void prepare(Vec2 start) = 0;
    // The offset at progress u in [0, 1], in double precision.
    virtual void offsetAt(double u, double& dx, double& dy) const = 0;

private:
    double m_baseX = 0.0;  // start plus moves made by others, exact in double
    double m_baseY = 0.0;
    Vec2 m_lastWritten;
};

class MoveBy : public PositionAction {
public:
    // Moves by delta points over duration seconds (autoreleased).
    static MoveBy* create(float duration, Vec2 delta);

protected:
    MoveBy(float duration, Vec2 delta) : PositionAction(duration), m_dx(delta.x), m_dy(delta.y) {}
    void prepare(Vec2) override {}
    void offsetAt(double u, double& dx, double& dy) const override;
    double m_dx;
    double m_dy;
};

class MoveTo : public MoveBy {
public:
    // Moves to target over duration seconds; the distance is taken from the position at start (autoreleased).
    static MoveTo* create(float duration, Vec2 target);

private:
    MoveTo(float duration, Vec2 target) : MoveBy(duration, Vec2{}), m_targetPos(target) {}
    void prepare(Vec2 start) override;
    Vec2 m_targetPos;
};

class JumpBy : public PositionAction {
public:
    // Travels delta in a straight line while making jumps hops of height points (autoreleased).
    static JumpBy* create(float duration, Vec2 delta, float height, unsigned jumps);

protected:
    JumpBy(float duration, Vec2 delta, float height, unsigned jumps)
        : PositionAction(duration), m_dx(delta.x), m_dy(delta.y), m_height(height), m_jumps(jumps) {}
    void prepare(Vec2) override {}
    // (dx u, dy u + 4 h f (1 - f)), f = frac(u jumps): every hop lands at u = k / jumps.
    void offsetAt(double u, double& dx, double& dy) const override;
    double m_dx;
    double m_dy;
    double m_height;
    unsigned m_jumps;
};

class JumpTo : public JumpBy {
public:
    // Jumps to target; the distance is taken from the position at start (autoreleased).
    static JumpTo* create(float duration, Vec2 target, float height, unsigned jumps);

private:
    JumpTo(float duration, Vec2 target, float height, unsigned jumps)
        : JumpBy(duration, Vec2{}, height, jumps), m_targetPos(target) {}
    void prepare(Vec2 start) override;
    Vec2 m_targetPos;
};

}  // namespace eng
