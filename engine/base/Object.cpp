/*
 * Objects count their owners and delete themselves at zero, while the shared pool holds references
 * to release later in one batch.
 */
#include "engine/base/Object.h"

#include <cassert>

namespace eng {

namespace {
std::atomic<int> g_liveObjects{0};
}

Object::Object() {
    ++g_liveObjects;
}

Object::~Object() {
    --g_liveObjects;
}

void Object::retain() {
    assert(m_refCount > 0 && "retain of a dead object");
    ++m_refCount;
}

void Object::release() {
    assert(m_refCount > 0 && "release of a dead object");
    if (--m_refCount == 0) delete this;
}

Object* Object::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

int Object::liveObjects() {
    return g_liveObjects;
}

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Object* obj) {
    if (obj) m_objects.push_back(obj);
}

void AutoreleasePool::drain() {
    std::vector<Object*> batch;
    // Swapping first keeps the loop's vector fixed: a destructor that autoreleases something
    // appends to m_objects, not to the batch being walked.
    batch.swap(m_objects);
    for (Object* obj : batch) obj->release();
}

}  // namespace eng
