// Runs actions: retains each from its start until it ends or is stopped, and steps them one tick per
// frame in start order (frame phase 3). Safe against callbacks that stop actions, remove nodes or run more.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    static ActionManager& shared();

    // Retains action and starts it on target now (capturing start values); an action already running is
    // restarted, moved to target. Paused actions wait (their node is not running). First step: this
    // frame's phase 3 if it has not begun, else the next frame's.
    void addAction(Action* action, Node* target, bool paused);
    // Stops action at once (no-op when not running).
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    [[nodiscard]] std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    [[nodiscard]] bool isRunning(const Action* action) const;
    // Actions held (paused included).
    [[nodiscard]] std::size_t count() const;

    // Frame phase 3: one tick for every unpaused action that was running when the call began.
    void update();
    // Drops every action (tests).
    void clear();

private:
    struct Entry {
        Action* action;  // retained
        Node* target;
        bool paused;
        bool removed;
    };
    void drop(Entry& e);
    void compact();

    std::vector<Entry> m_entries;
    bool m_updating = false;
};

}  // namespace eng
