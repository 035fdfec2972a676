// Instant actions that call a member of a target when they are reached: without arguments, or with the
// node the action runs on. The target is not retained; its owner keeps it alive while the action runs.
#pragma once

#include "engine/base/Selectors.h"
#include "engine/scene/Action.h"

namespace eng {

class CallFunc : public FiniteTimeAction {
public:
    // Calls (target->*selector)() once when reached (autoreleased). A null target or member calls nothing.
    static CallFunc* create(Object* target, SEL_CallFunc selector);
    void update(float u) override;

private:
    CallFunc(Object* target, SEL_CallFunc selector) : FiniteTimeAction(0.0f), m_callee(target), m_selector(selector) {}
    Object* m_callee;  // non-owning
    SEL_CallFunc m_selector;
};

class CallFuncN : public FiniteTimeAction {
public:
    // Calls (target->*selector)(node the action runs on) once when reached (autoreleased).
    static CallFuncN* create(Object* target, SEL_CallFuncN selector);
    void update(float u) override;

private:
    CallFuncN(Object* target, SEL_CallFuncN selector)
        : FiniteTimeAction(0.0f), m_callee(target), m_selector(selector) {}
    Object* m_callee;  // non-owning
    SEL_CallFuncN m_selector;
};

}  // namespace eng
