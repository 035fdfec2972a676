/*
 * Moves a node along an offset that depends on progress. startWithTarget records the start
 * position and lets prepare fix the total travel; each update then folds outside movement into the
 * base, asks offsetAt for the offset and writes the sum. The "to" kinds reuse the "by" kinds'
 * offsetAt and differ in prepare.
 */
#include "engine/actions/PositionActions.h"

#include <cmath>

#include "engine/actions/ActionChecks.h"
#include "engine/scene/Node.h"

namespace eng {

void PositionAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    const Vec2 start = target->getPosition();
    m_baseX = start.x;
    m_baseY = start.y;
    m_lastWritten = start;
    // The "to" kinds recompute m_dx and m_dy here at each start, so a rerun from another position
    // still heads for the same target.
    prepare(start);
}

void PositionAction::update(float u) {
    Node* node = getTarget();
    if (!node) return;
    // Whatever moved the node since our last write (other actions, game code) is kept.
    const Vec2 now = node->getPosition();
    // Compares with the rounded float that was written, not the double sum, so rounding does not
    // pass for outside movement. With base 10, last write 15 and the node now at 18, the base
    // becomes 13.
    m_baseX += static_cast<double>(now.x) - static_cast<double>(m_lastWritten.x);
    m_baseY += static_cast<double>(now.y) - static_cast<double>(m_lastWritten.y);
    double dx = 0.0;
    double dy = 0.0;
    offsetAt(u >= 1.0f ? 1.0 : static_cast<double>(u), dx, dy);
    const Vec2 next{static_cast<float>(m_baseX + dx), static_cast<float>(m_baseY + dy)};
    node->setPosition(next);
    m_lastWritten = next;
}

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    auto* a = new MoveBy(checkedDuration(duration, "MoveBy"), delta);
    a->autorelease();
    return a;
}

void MoveBy::offsetAt(double u, double& dx, double& dy) const {
    dx = m_dx * u;
    dy = m_dy * u;
}

MoveTo* MoveTo::create(float duration, Vec2 target) {
    auto* a = new MoveTo(checkedDuration(duration, "MoveTo"), target);
    a->autorelease();
    return a;
}

void MoveTo::prepare(Vec2 start) {
    m_dx = static_cast<double>(m_targetPos.x) - static_cast<double>(start.x);
    m_dy = static_cast<double>(m_targetPos.y) - static_cast<double>(start.y);
}

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, unsigned jumps) {
    auto* a = new JumpBy(checkedDuration(duration, "JumpBy"), delta, height, jumps);
    a->autorelease();
    return a;
}

void JumpBy::offsetAt(double u, double& dx, double& dy) const {
    const double t = u * static_cast<double>(m_jumps);
    // At u = 1, t is a whole number, so f is 0 and the hop term vanishes. With 2 jumps of height
    // 50, u = 0.25 gives f = 0.5 and a lift of 50, the peak.
    const double f = t - std::floor(t);
    dx = m_dx * u;
    dy = m_dy * u + 4.0 * m_height * f * (1.0 - f);
}

JumpTo* JumpTo::create(float duration, Vec2 target, float height, unsigned jumps) {
    auto* a = new JumpTo(checkedDuration(duration, "JumpTo"), target, height, jumps);
    a->autorelease();
    return a;
}

void JumpTo::prepare(Vec2 start) {
    m_dx = static_cast<double>(m_targetPos.x) - static_cast<double>(start.x);
    m_dy = static_cast<double>(m_targetPos.y) - static_cast<double>(start.y);
}

}  // namespace eng
