/*
 * Drives the game in-process for the storm: input and life-cycle calls go to the harness or the
 * director on the caller's thread, while notices pass through a worker thread that the caller
 * waits for.
 */
#include "tests/storm/HarnessHost.h"

#include "app/AndroidJNI.h"
#include "common/AnalyticsSettings.h"
#include "engine/scene/Director.h"

namespace storm {

NoticeThread::NoticeThread() {
    // Started in the body, once the mutex, condition and flags it uses are constructed.
    m_thread = std::thread([this] {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || m_job; });
            if (m_stop) return;
            std::function<void()> job = std::move(m_job);
            // A moved-from function has an unspecified state; without this reset the wait could
            // see the old job again.
            m_job = nullptr;
            // The job runs without the mutex held.
            lock.unlock();
            job();
            lock.lock();
            m_done = true;
            m_wake.notify_all();
        }
    });
}

NoticeThread::~NoticeThread() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex so the worker cannot miss the wake-up between testing its condition
        // and sleeping.
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void NoticeThread::run(std::function<void()> job) {
    std::unique_lock lock(m_mutex);
    // Clears the previous job's true, which would end the wait below at once.
    m_done = false;
    m_job = std::move(job);
    m_wake.notify_all();
    m_wake.wait(lock, [this] { return m_done; });
}

HarnessHost::HarnessHost() {
    AnalyticsSettings::set({});
}

void HarnessHost::start(int width, int height) {
    m_game.restartRenderer(width, height);
}

void HarnessHost::touches(eng::TouchPhase phase, const std::vector<eng::TouchPoint>& points) {
    m_game.queueTouches(phase, points);
}

void HarnessHost::frame() {
    m_game.step();
}

void HarnessHost::backKey() {
    eng::Director::shared().queueBackKey();
}

void HarnessHost::pause() {
    m_game.pause();
}

void HarnessHost::resume() {
    m_game.resume();
}

void HarnessHost::recreateSurface(int width, int height) {
    m_game.restartRenderer(width, height);
}

void HarnessHost::squeezeNotice(const std::string& text) {
    // Capturing by reference works because run() blocks until the job has finished.
    m_notices.run([&text] { AndroidJNI::ScaleMyView(text.c_str()); });
}

void HarnessHost::adNotice(bool available) {
    m_notices.run([available] { available ? AndroidJNI::isAdColonyAdAvailable() : AndroidJNI::AdColonyVideoShown(); });
}

std::vector<std::string> HarnessHost::takeLog() {
    return m_game.takeLog();
}

}  // namespace storm
