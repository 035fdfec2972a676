// RefPtr<T>: a field that keeps an engine object alive by holding one reference to it.
// Assigning replaces (retain new, release old); destruction releases exactly once.
#pragma once

#include <utility>

namespace eng {

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* obj) : m_ptr(obj) {  // NOLINT: implicit from a raw pointer, retains it
        if (m_ptr) m_ptr->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_ptr) {}
    RefPtr(RefPtr&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(T* obj) {
        if (obj) obj->retain();
        T* old = std::exchange(m_ptr, obj);
        if (old) old->release();
        return *this;
    }
    RefPtr& operator=(const RefPtr& other) { return *this = other.m_ptr; }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            T* old = std::exchange(m_ptr, std::exchange(other.m_ptr, nullptr));
            if (old) old->release();
        }
        return *this;
    }

    // Drops the reference (if any).
    void reset() {
        if (T* old = std::exchange(m_ptr, nullptr)) old->release();
    }

    [[nodiscard]] T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    operator T*() const { return m_ptr; }  // NOLINT: reads as the plain pointer it holds

private:
    T* m_ptr = nullptr;
};

}  // namespace eng
