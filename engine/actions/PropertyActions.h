// Actions that tween one property of a node to an absolute value: scale, rotation, opacity, tint,
// and the delay that changes nothing. Start values are captured at start; the last step writes the target.
#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/scene/Action.h"

namespace eng {

class ScaleTo : public FiniteTimeAction {
public:
    // Scales both axes to scale (autoreleased).
    static ScaleTo* create(float duration, float scale);
    // Scales x to sx and y to sy (autoreleased).
    static ScaleTo* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float u) override;

protected:
    ScaleTo(float duration, float sx, float sy) : FiniteTimeAction(duration), m_argX(sx), m_argY(sy) {}
    // The targets for the start scales (ScaleBy multiplies them).
    virtual void computeTargets() {
        m_endX = m_argX;
        m_endY = m_argY;
    }
    float m_argX;
    float m_argY;
    float m_startX = 1.0f;
    float m_startY = 1.0f;
    float m_endX = 1.0f;
    float m_endY = 1.0f;
};

class ScaleBy : public ScaleTo {
public:
    // Scales to the start scale times factor, per axis (autoreleased).
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float fx, float fy);

private:
    using ScaleTo::ScaleTo;
    void computeTargets() override {
        m_endX = m_startX * m_argX;
        m_endY = m_startY * m_argY;
    }
};

class RotateTo : public FiniteTimeAction {
public:
    // Rotates to degrees (clockwise) along the plain difference: no wrap, no shortest path (autoreleased).
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float u) override;

protected:
    RotateTo(float duration, float degrees, bool relative)
        : FiniteTimeAction(duration), m_arg(degrees), m_relative(relative) {}
    float m_arg;
    bool m_relative;
    float m_start = 0.0f;
    float m_end = 0.0f;
};

class RotateBy : public RotateTo {
public:
    // Rotates by delta degrees from the start rotation (autoreleased).
    static RotateBy* create(float duration, float delta);

private:
    RotateBy(float duration, float delta) : RotateTo(duration, delta, true) {}
};

class FadeTo : public FiniteTimeAction {
public:
    // Opacity from its start value to opacity, rounded to the nearest step (autoreleased).
    static FadeTo* create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float u) override;

protected:
    FadeTo(float duration, std::uint8_t opacity) : FiniteTimeAction(duration), m_end(opacity) {}
    std::uint8_t m_start = 255;
    std::uint8_t m_end;
};

class FadeIn : public FadeTo {
public:
    // Fades to opacity 255 (autoreleased).
    static FadeIn* create(float duration);

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

class FadeOut : public FadeTo {
public:
    // Fades to opacity 0 (autoreleased).
    static FadeOut* create(float duration);

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class TintTo : public FiniteTimeAction {
public:
    // Tint from its start colour to (r, g, b), each channel rounded (autoreleased).
    static TintTo* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float u) override;

private:
    TintTo(float duration, Color3B to) : FiniteTimeAction(duration), m_end(to) {}
    Color3B m_start;
    Color3B m_end;
};

class DelayTime : public FiniteTimeAction {
public:
    // Waits duration seconds and changes nothing (autoreleased).
    static DelayTime* create(float duration);

private:
    explicit DelayTime(float duration) : FiniteTimeAction(duration) {}
};

}  // namespace eng
