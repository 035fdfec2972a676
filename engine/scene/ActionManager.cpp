#include "engine/scene/ActionManager.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace eng {

ActionManager& ActionManager::shared() {
    static ActionManager m;
    return m;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action && target && "addAction needs an action and a target");
    if (!action || !target) return;
    action->retain();  // first: dropping a running entry below may release the last other owner
    for (Entry& e : m_entries) {
        if (!e.removed && e.action == action) drop(e);
    }
    m_entries.push_back(Entry{action, target, paused, false});
    action->startWithTarget(target);
    if (!m_updating) compact();
}

void ActionManager::drop(Entry& e) {
    e.removed = true;
    Action* a = e.action;
    e.action = nullptr;
    a->stop();
    a->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Entry& e : m_entries) {
        if (!e.removed && e.action == action) drop(e);
    }
    if (!m_updating) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (Entry& e : m_entries) {
        if (!e.removed && e.target == target) drop(e);
    }
    if (!m_updating) compact();
}

void ActionManager::pauseTarget(Node* target) {
    for (Entry& e : m_entries) {
        if (e.target == target) e.paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    for (Entry& e : m_entries) {
        if (e.target == target) e.paused = false;
    }
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                                  [&](const Entry& e) { return !e.removed && e.target == target; }));
}

bool ActionManager::isRunning(const Action* action) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return !e.removed && e.action == action; });
}

std::size_t ActionManager::count() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::update() {
    assert(!m_updating && "nested action update");
    m_updating = true;
    // Actions started by callbacks are appended and take their first step next frame. Entries are only
    // marked removed during the loop, so indexes stay valid.
    const std::size_t n = m_entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (m_entries[i].removed || m_entries[i].paused) continue;
        Action* action = m_entries[i].action;
        Node* target = m_entries[i].target;
        // Both stay alive through the step, whatever it removes or stops.
        action->retain();
        target->retain();
        action->step(1.0);
        // Still the same run (not stopped or restarted by the step)? Then drop it once done.
        Entry& e = m_entries[i];
        if (!e.removed && e.action == action && action->isDone()) drop(e);
        target->release();
        action->release();
    }
    m_updating = false;
    compact();
}

void ActionManager::clear() {
    for (Entry& e : m_entries) {
        if (!e.removed) drop(e);
    }
    if (!m_updating) compact();
}

void ActionManager::compact() {
    std::erase_if(m_entries, [](const Entry& e) { return e.removed; });
}

}  // namespace eng
