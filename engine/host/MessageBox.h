// The message box: a title and a text shown by the host's side, from any thread, without waiting.
// A backend shows it: the default logs it, tests record it, the Android host calls its Java activity.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class MessageBoxBackend {
public:
    virtual ~MessageBoxBackend() = default;
    // Shows the box; called on any thread, must not block until it is dismissed.
    virtual void show(const std::string& text, const std::string& title) = 0;
};

// Writes "MessageBox: <title>: <text>" to the log (desktop default until a dialog backend replaces it).
class LogMessageBoxBackend final : public MessageBoxBackend {
public:
    void show(const std::string& text, const std::string& title) override;
};

// Records every box as (text, title), for tests; thread-safe.
class RecordingMessageBoxBackend final : public MessageBoxBackend {
public:
    void show(const std::string& text, const std::string& title) override;
    // Boxes shown so far as (text, title), oldest first.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> shown() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<std::string, std::string>> m_shown;
};

// Shows a message box through the installed backend; null text or title count as empty. Any thread.
void messageBox(const char* text, const char* title);
// Installs the backend (null restores the log one); returns the previous one.
std::shared_ptr<MessageBoxBackend> setMessageBoxBackend(std::shared_ptr<MessageBoxBackend> backend);

}  // namespace eng
