/*
 * Touches keep view points and convert them through the mapping on each request, so a scene
 * location follows the mapping's present state. A TouchSet owns one reference to each member,
 * taken in add and given back in the destructor.
 */
#include "engine/input/Touch.h"

#include <algorithm>

namespace eng {

Touch* Touch::create(int id, Vec2 viewPoint, const ViewMapping& mapping) {
    return static_cast<Touch*>((new Touch(id, viewPoint, mapping))->autorelease());
}

Vec2 Touch::getLocation() const {
    return m_mapping->toScene(m_current);
}
Vec2 Touch::getPreviousLocation() const {
    return m_mapping->toScene(m_previous);
}
Vec2 Touch::getStartLocation() const {
    return m_mapping->toScene(m_start);
}

void Touch::moveTo(Vec2 viewPoint) {
    // Order matters: the previous point must take the old value before the current one is
    // overwritten.
    m_previous = m_current;
    m_current = viewPoint;
}

TouchSet* TouchSet::create() {
    return static_cast<TouchSet*>((new TouchSet())->autorelease());
}

TouchSet::~TouchSet() {
    for (Touch* t : m_touches) t->release();
}

void TouchSet::add(Touch* touch) {
    if (!touch || contains(touch)) return;
    // With ids 1 and 4 held, id 2 goes in before 4; anyObject and firstTouchLocation rely on the
    // lowest id being in front.
    auto at = std::lower_bound(m_touches.begin(), m_touches.end(), touch,
                               [](const Touch* a, const Touch* b) { return a->getID() < b->getID(); });
    touch->retain();
    m_touches.insert(at, touch);
}

bool TouchSet::contains(const Touch* touch) const {
    return std::find(m_touches.begin(), m_touches.end(), touch) != m_touches.end();
}

std::optional<Vec2> firstTouchLocation(const TouchSet* touches) {
    const Touch* touch = touches ? touches->anyObject() : nullptr;
    if (!touch) return std::nullopt;
    return touch->getLocation();
}

Array* TouchSet::toArray() const {
    Array* a = Array::create();
    for (Touch* t : m_touches) a->add(t);
    return a;
}

}  // namespace eng
