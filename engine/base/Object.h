// Intrusive reference counting for every engine object, and the per-frame autorelease pool.
// create functions return autoreleased objects: they die at the end of the frame unless retained.
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace eng {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Adds one owner.
    void retain();
    // Drops one owner; the object is destroyed when none is left.
    void release();
    // Hands one owner to the current autorelease pool, which releases it at the end of the frame.
    Object* autorelease();
    // Number of owners, for tests and assertions.
    [[nodiscard]] int refCount() const { return m_refCount; }

    // Objects alive now, of every kind.
    [[nodiscard]] static int liveObjects();

protected:
    // A new object has one owner: whoever created it.
    Object();

private:
    int m_refCount = 1;
};

// Counts live instances of one kind, for tests: derive privately as LiveCounter<Kind>.
template <class Kind>
class LiveCounter {
public:
    LiveCounter() { ++s_count; }
    LiveCounter(const LiveCounter&) { ++s_count; }
    LiveCounter& operator=(const LiveCounter&) = default;
    ~LiveCounter() { --s_count; }
    [[nodiscard]] static int live() { return s_count; }

private:
    static inline std::atomic<int> s_count{0};
};

// Live instances of Kind (Kind derives from LiveCounter<Kind>).
template <class Kind>
[[nodiscard]] int liveCount() {
    return LiveCounter<Kind>::live();
}

// Objects waiting for their end-of-frame release. One pool per process, used on the game thread only.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();
    // Takes over one reference of obj.
    void add(Object* obj);
    // Releases everything added so far (objects added while draining wait for the next drain).
    void drain();
    [[nodiscard]] std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Object*> m_objects;
};

// Retains obj when not null; returns it.
template <class T>
T* retained(T* obj) {
    if (obj) obj->retain();
    return obj;
}

}  // namespace eng
