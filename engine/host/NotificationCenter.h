// Named notifications: observers register a member function under a name; post calls them at once.
// Observers are not retained: a target removes itself before it dies.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace eng {

// A notification observer's member: receives the posted object (may be null).
using SEL_CallFuncO = void (Object::*)(Object* object);
#ifndef callfuncO_selector
#define callfuncO_selector(member) static_cast<eng::SEL_CallFuncO>(&member)
#endif

class NotificationCenter {
public:
    static NotificationCenter& shared();

    // Calls target->*member for every later post of name; a second add of the same triple is ignored.
    void addObserver(Object* target, SEL_CallFuncO member, const std::string& name);
    // Removes target's observation of name (no-op when absent).
    void removeObserver(Object* target, const std::string& name);
    // Removes every observation by target.
    void removeAllObservers(Object* target);
    // Calls the observers of name in the order they were added, synchronously on the posting thread.
    // Observers added or removed by a callback take effect from the next post.
    void post(const std::string& name, Object* object = nullptr);

    [[nodiscard]] std::size_t observerCount() const;

private:
    struct Observer {
        Object* target;
        SEL_CallFuncO member;
        std::string name;
    };
    mutable std::mutex m_mutex;
    std::vector<Observer> m_observers;
};

}  // namespace eng
