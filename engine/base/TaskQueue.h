// Work handed to the game thread from any thread; the frame loop runs it in arrival order.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class TaskQueue {
public:
    static TaskQueue& gameThread();
    // Thread-safe: queues task to run on the game thread during the next frame's input phase.
    void post(std::function<void()> task);
    // Game thread: runs the tasks queued before the call; tasks they post wait for the next call.
    void runPending();
    // Drops every queued task without running it.
    void clear();
    [[nodiscard]] std::size_t pending() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
};

}  // namespace eng
