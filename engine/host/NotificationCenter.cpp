/*
 * Keeps one flat list of target, member and name behind a mutex and finds entries by linear
 * search. Posting works on a copy of the matching entries, so changes made by callbacks never
 * disturb the loop.
 */
#include "engine/host/NotificationCenter.h"

#include <algorithm>

namespace eng {

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(Object* target, SEL_CallFuncO member, const std::string& name) {
    if (!target || !member) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // All three parts must match: one target may hold several members under a name, and each is
    // called.
    for (const Observer& o : m_observers)
        if (o.target == target && o.member == member && o.name == name) return;
    m_observers.push_back({target, member, name});
}

void NotificationCenter::removeObserver(Object* target, const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The member is not compared, so two members of target under the same name both go.
    std::erase_if(m_observers, [&](const Observer& o) { return o.target == target && o.name == name; });
}

void NotificationCenter::removeAllObservers(Object* target) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::erase_if(m_observers, [&](const Observer& o) { return o.target == target; });
}

void NotificationCenter::post(const std::string& name, Object* object) {
    std::vector<Observer> matching;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Observer& o : m_observers)
            if (o.name == name) matching.push_back(o);
    }
    // The lock is not held during the calls, so observers may add or remove observers.
    for (const Observer& o : matching) (o.target->*o.member)(object);
}

std::size_t NotificationCenter::observerCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counts entries, not objects: one target observing two names counts as 2.
    return m_observers.size();
}

}  // namespace eng
