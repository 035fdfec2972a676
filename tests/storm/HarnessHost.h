// The storm's host in this process: the game harness boots the game and takes its input straight into
// the engine's queues; the host notices are made by a second thread, one at a time when the storm asks.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/storm/Storm.h"
#include "tests/support/GameHarness.h"

namespace storm {

// Runs each job on its own thread, one at a time; run() returns when the job is done.
class NoticeThread {
public:
    NoticeThread();
    ~NoticeThread();
    NoticeThread(const NoticeThread&) = delete;
    NoticeThread& operator=(const NoticeThread&) = delete;
    void run(std::function<void()> job);

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::function<void()> m_job;
    bool m_done = false;
    bool m_stop = false;
    std::thread m_thread;
};

class HarnessHost : public Host {
public:
    // A fresh game in this process (no analytics endpoint: hits are only logged).
    HarnessHost();
    void start(int width, int height) override;
    void touches(eng::TouchPhase phase, const std::vector<eng::TouchPoint>& points) override;
    void frame() override;
    void backKey() override;
    void pause() override;
    void resume() override;
    void recreateSurface(int width, int height) override;
    void squeezeNotice(const std::string& text) override;
    void adNotice(bool available) override;
    [[nodiscard]] std::vector<std::string> takeLog() override;

    [[nodiscard]] GameHarness& game() { return m_game; }

protected:
    GameHarness m_game;
    NoticeThread m_notices;
};

}  // namespace storm
