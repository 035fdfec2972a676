// Captures the engine's log lines for a test and gives them back in order.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

// Takes over the global log sink for its lifetime; meanwhile lines are stored and not passed on to
// the earlier sink. Nested captures must end in reverse order, or a stale sink is put back.
class LogCapture {
public:
    LogCapture() {
        m_previous = eng::setLogSink([this](std::string_view line) {
            std::lock_guard lock(m_mutex);
            m_lines.emplace_back(line);
        });
    }
    ~LogCapture() { eng::setLogSink(m_previous); }
    // The installed sink holds this object's address, so it must be neither copied nor moved.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<std::string> lines() const {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }
    // Matches whole lines only, on a copy, so the lock is not held during the search.
    [[nodiscard]] bool has(const std::string& line) const {
        const auto l = lines();
        return std::find(l.begin(), l.end(), line) != l.end();
    }
    // Lines that begin with prefix, in order.
    [[nodiscard]] std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& l : lines())
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    void clear() {
        std::lock_guard lock(m_mutex);
        m_lines.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    eng::LogSink m_previous;
};
