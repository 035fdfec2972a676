/*
 * Gives actions their start, update and creation steps for tweening a node's scale, rotation,
 * opacity or tint. Starting an action reads the node's current value, so the same object can run
 * again from wherever the node then stands. Each update computes the value afresh from the stored
 * start, the end and the progress u, so errors do not build up over steps. Start must therefore
 * come before update.
 */
#include "engine/actions/PropertyActions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionChecks.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {

// start + (end - start) u, exactly end at u = 1.
float lerp(float start, float end, float u) {
    // Any u at or above 1 returns end itself, which keeps float rounding out of the final value. A
    // u below 0 is not held and extrapolates backwards.
    return u >= 1.0f ? end : start + (end - start) * u;
}

std::uint8_t lerpByte(std::uint8_t start, std::uint8_t end, float u) {
    // Halfway from 0 to 255 gives 127.5, which lround turns into 128.
    const float v = lerp(static_cast<float>(start), static_cast<float>(end), u);
    // The clamp keeps a result outside the byte range from wrapping in the cast: 10 to 20 at u =
    // -2 gives -10, stored as 0.
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    auto* a = new ScaleTo(checkedDuration(duration, "ScaleTo"), sx, sy);
    a->autorelease();
    return a;
}

void ScaleTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    // Must follow the two reads above, because ScaleBy's override multiplies the start scales.
    // With a factor of 2, a node at 1.5 ends at 3, and a second run ends at 6.
    computeTargets();
}

void ScaleTo::update(float u) {
    if (Node* node = getTarget()) node->setScale(lerp(m_startX, m_endX, u), lerp(m_startY, m_endY, u));
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float fx, float fy) {
    // The arguments are kept as factors here; they become target scales only in computeTargets, at
    // start.
    auto* a = new ScaleBy(checkedDuration(duration, "ScaleBy"), fx, fy);
    a->autorelease();
    return a;
}

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* a = new RotateTo(checkedDuration(duration, "RotateTo"), degrees, false);
    a->autorelease();
    return a;
}

void RotateTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_start = target->getRotation();
    // From a start of 350, an absolute 10 turns back through 340 degrees, while a relative 20 ends
    // at 370.
    m_end = m_relative ? m_start + m_arg : m_arg;
}

void RotateTo::update(float u) {
    if (Node* node = getTarget()) node->setRotation(lerp(m_start, m_end, u));
}

RotateBy* RotateBy::create(float duration, float delta) {
    auto* a = new RotateBy(checkedDuration(duration, "RotateBy"), delta);
    a->autorelease();
    return a;
}

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* a = new FadeTo(checkedDuration(duration, "FadeTo"), opacity);
    a->autorelease();
    return a;
}

void FadeTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Only the start is captured; the end was fixed at construction. FadeIn and FadeOut thus begin
    // at the node's current opacity, not at 0 or 255.
    m_start = target->getOpacity();
}

void FadeTo::update(float u) {
    if (Node* node = getTarget()) node->setOpacity(lerpByte(m_start, m_end, u));
}

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn(checkedDuration(duration, "FadeIn"));
    a->autorelease();
    return a;
}

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut(checkedDuration(duration, "FadeOut"));
    a->autorelease();
    return a;
}

TintTo* TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto* a = new TintTo(checkedDuration(duration, "TintTo"), Color3B{r, g, b});
    a->autorelease();
    return a;
}

void TintTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float u) {
    // Channels are rounded separately, and without a target nothing is written.
    if (Node* node = getTarget())
        node->setColor(
            Color3B{lerpByte(m_start.r, m_end.r, u), lerpByte(m_start.g, m_end.g, u), lerpByte(m_start.b, m_end.b, u)});
}

DelayTime* DelayTime::create(float duration) {
    auto* a = new DelayTime(checkedDuration(duration, "DelayTime"));
    a->autorelease();
    return a;
}

}  // namespace eng
