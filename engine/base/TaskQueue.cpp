/*
 * Producers append under the mutex; runPending and clear swap the list out and work on it
 * unlocked, so a task may post again without deadlock.
 */
#include "engine/base/TaskQueue.h"

namespace eng {

TaskQueue& TaskQueue::gameThread() {
    static TaskQueue q;
    return q;
}

void TaskQueue::post(std::function<void()> task) {
    std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

void TaskQueue::runPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(m_mutex);
        batch.swap(m_tasks);
    }
    for (auto& task : batch) task();
}

void TaskQueue::clear() {
    // Declared outside the lock scope, so captured objects are destroyed after unlocking.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(m_mutex);
        batch.swap(m_tasks);
    }
}

std::size_t TaskQueue::pending() const {
    std::lock_guard lock(m_mutex);
    return m_tasks.size();
}

}  // namespace eng
