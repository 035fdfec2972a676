/*
 * Sends each box to one process-wide backend kept in a mutex-guarded slot. messageBox copies the
 * shared pointer under the lock and calls show without it, so a backend replaced meanwhile lives
 * until its show returns.
 */
#include "engine/host/MessageBox.h"

#include "engine/base/Log.h"

namespace eng {

namespace {

std::mutex g_backendMutex;
// Use the returned reference only with g_backendMutex held. The slot is never null, which lets
// messageBox skip a check.
std::shared_ptr<MessageBoxBackend>& backendSlot() {
    static std::shared_ptr<MessageBoxBackend> backend = std::make_shared<LogMessageBoxBackend>();
    return backend;
}

}  // namespace

void LogMessageBoxBackend::show(const std::string& text, const std::string& title) {
    log("MessageBox: %s: %s", title.c_str(), text.c_str());
}

void RecordingMessageBoxBackend::show(const std::string& text, const std::string& title) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shown.emplace_back(text, title);
}

std::vector<std::pair<std::string, std::string>> RecordingMessageBoxBackend::shown() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_shown;
}

void RecordingMessageBoxBackend::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shown.clear();
}

void messageBox(const char* text, const char* title) {
    std::shared_ptr<MessageBoxBackend> backend;
    {
        std::lock_guard<std::mutex> lock(g_backendMutex);
        backend = backendSlot();
    }
    // Null must be replaced here, since a std::string cannot be built from it. With the lock
    // released, show may itself install another backend.
    backend->show(text ? text : "", title ? title : "");
}

std::shared_ptr<MessageBoxBackend> setMessageBoxBackend(std::shared_ptr<MessageBoxBackend> backend) {
    std::lock_guard<std::mutex> lock(g_backendMutex);
    if (!backend) backend = std::make_shared<LogMessageBoxBackend>();
    return std::exchange(backendSlot(), std::move(backend));
}

}  // namespace eng
