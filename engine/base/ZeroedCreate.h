// The screen convention's create: zero-filled storage, construction, then init().
// Success gives an autoreleased object; a failed init destroys it and gives null.
#pragma once

#include <cstring>
#include <new>

namespace eng {

template <class T, class... Args>
T* createZeroed(Args&&... args) {
    void* mem = ::operator new(sizeof(T));
    std::memset(mem, 0, sizeof(T));
    T* obj = new (mem) T(static_cast<Args&&>(args)...);
    if (!obj->init()) {
        obj->release();
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

}  // namespace eng
