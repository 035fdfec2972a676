/*
 * Implements a button's stored action and its hit test; activation does nothing while the item is
 * disabled or lacks a target or member.
 */
#include "engine/ui/MenuItem.h"

#include "engine/base/RefPtr.h"

namespace eng {

bool MenuItem::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2{0.5f, 0.5f});
    return true;
}

void MenuItem::setTarget(Object* target, SEL_MenuHandler selector) {
    m_callee = target;
    m_selector = selector;
}

void MenuItem::activate() {
    if (!m_enabled || !m_callee || !m_selector) return;
    RefPtr<MenuItem> keep(this);  // the action may remove the item (or its whole scene)
    (m_callee->*m_selector)(this);
}

bool MenuItem::hitTest(Vec2 scenePoint) const {
    const Size s = getContentSize();
    // Written as !(x > 0) so that a NaN size is refused as well, which x <= 0 would let through.
    if (!(s.width > 0.0f) || !(s.height > 0.0f)) return false;
    const auto local = tryConvertToNodeSpace(scenePoint);
    return local && Rect(0.0f, 0.0f, s.width, s.height).containsPoint(*local);
}

}  // namespace eng
