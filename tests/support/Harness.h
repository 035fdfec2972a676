// Drives the engine headless for tests: boots it with a window size, runs a scene, steps exact frames,
// injects host input (touches in view coordinates, back key, pause/resume), captures the log, takes pictures.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/input/Touch.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace eng::test {

class Harness {
public:
    // Resets the engine, sets the window size, installs the frame clock, stamps recorded sounds with the
    // director's frame count and captures the log.
    explicit Harness(float width = 768.0f, float height = 1024.0f);
    // Resets the engine again (scenes, actions, timers, handlers, textures, pool) and restores clock, sound
    // stamps and log.
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Ends everything the engine holds, as between tests; the window size stays.
    void resetEngine();

    // Runs s (replacing any running scene) and steps one frame so that it is running.
    void runScene(Scene* s);
    // The running scene (non-owning), or null.
    [[nodiscard]] Scene* runningScene() const { return Director::shared().getRunningScene(); }
    // The running scene's first child as T, or null when there is none or it is another class.
    template <class T>
    [[nodiscard]] T* runningLayer() const {
        Scene* s = runningScene();
        if (!s || s->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(s->getChildren().front());
    }

    // Steps n frames of exactly 1/60 s.
    void step(int frames = 1);
    // Steps round(seconds x 60) frames.
    void advance(double seconds) { step(static_cast<int>(std::lround(seconds * 60.0))); }
    // Frames run since the engine was reset.
    [[nodiscard]] std::uint64_t frame() const { return Director::shared().frameCount(); }

    // Queues one host touch event (view coordinates: origin top left, y down); delivered next frame.
    void queueTouches(TouchPhase phase, std::vector<TouchPoint> touches);
    // One finger event, then one frame so that it is delivered.
    void touchDown(float x, float y, int id = 0) { touchAndStep(TouchPhase::Began, x, y, id); }
    void touchMove(float x, float y, int id = 0) { touchAndStep(TouchPhase::Moved, x, y, id); }
    void touchUp(float x, float y, int id = 0) { touchAndStep(TouchPhase::Ended, x, y, id); }
    void touchCancel(float x, float y, int id = 0) { touchAndStep(TouchPhase::Cancelled, x, y, id); }
    // Down and up at one point, one frame each.
    void tap(float x, float y, int id = 0);
    // The back key, then one frame.
    void pressBack();

    // Host pause/resume: run at once on the game thread through the hooks the app binds (none: nothing).
    void setPauseHooks(std::function<void()> onPause, std::function<void()> onResume);
    void pause();
    void resume();

    // Log lines captured since construction or the last clearLog().
    [[nodiscard]] std::vector<std::string> logLines() const;
    // True when a captured line contains text.
    [[nodiscard]] bool logged(const std::string& text) const;
    void clearLog();
    // The captured lines, which are cleared at the same time (none written meanwhile is lost).
    [[nodiscard]] std::vector<std::string> takeLog();

    // Registers an in-memory picture of one colour under a file name (texture cache test hook).
    static void registerPicture(const std::string& name, int width, int height, Color4B color);
    // The running scene drawn into a window-sized canvas.
    [[nodiscard]] Canvas render() const;
    // Renders and saves the frame as PNG under the test output folder; returns the path, empty on failure.
    std::string saveScreenshot(const std::string& name) const;

private:
    void touchAndStep(TouchPhase phase, float x, float y, int id);

    float m_width;
    float m_height;
    std::function<void()> m_onPause;
    std::function<void()> m_onResume;
    mutable std::mutex m_logMutex;  // the log may be written from worker threads
    std::vector<std::string> m_log;
};

}  // namespace eng::test
