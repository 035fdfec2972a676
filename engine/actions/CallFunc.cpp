/*
 * Calls a stored member function from update, which a zero-duration action uses as its moment of
 * firing. Creation with a null target or member is logged but still returns an action, so a
 * sequence can hold it.
 */
#include "engine/actions/CallFunc.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace eng {

CallFunc* CallFunc::create(Object* target, SEL_CallFunc selector) {
    if (!target || !selector) log("CallFunc: no target or member; it calls nothing");
    auto* a = new CallFunc(target, selector);
    a->autorelease();
    return a;
}

// The progress value is ignored, and the null check makes an incomplete action do nothing.
void CallFunc::update(float) {
    if (m_callee && m_selector) (m_callee->*m_selector)();
}

CallFuncN* CallFuncN::create(Object* target, SEL_CallFuncN selector) {
    if (!target || !selector) log("CallFuncN: no target or member; it calls nothing");
    auto* a = new CallFuncN(target, selector);
    a->autorelease();
    return a;
}

void CallFuncN::update(float) {
    Node* node = getTarget();
    if (!m_callee || !m_selector || !node) return;
    RefPtr<Node> keep(node);  // the call may remove the node from its parent
    (m_callee->*m_selector)(node);
}

}  // namespace eng
