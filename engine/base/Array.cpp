/*
 * Builds and empties a list that owns one reference per entry, so an object added twice is
 * retained twice and released twice.
 */
#include "engine/base/Array.h"

namespace eng {

Array* Array::create() {
    auto* a = new Array();
    a->autorelease();
    return a;
}

Array* Array::createWithObjects(Object* first, ...) {
    std::va_list args;
    va_start(args, first);
    Array* a = createWithList(first, args);
    va_end(args);
    return a;
}

Array* Array::createWithList(Object* first, std::va_list rest) {
    Array* a = create();
    // The first null ends the list, so a null first gives an empty array.
    for (Object* obj = first; obj; obj = va_arg(rest, Object*)) a->add(obj);
    return a;
}

Array::~Array() {
    removeAll();
}

void Array::add(Object* obj) {
    if (!obj) return;
    obj->retain();
    m_items.push_back(obj);
}

void Array::removeAll() {
    std::vector<Object*> items;
    // Emptied before releasing, so a destructor that reaches back here finds no half-released
    // entries.
    items.swap(m_items);
    for (Object* obj : items) obj->release();
}

}  // namespace eng
