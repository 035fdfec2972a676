// Boots the game the way a host does (the renderer's start entry with a window size) and drives it:
// frames, touches in view coordinates, the back key, pause and resume, host notices. Observes the
// running screen as its own class, the log lines, and the frame as a picture.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/host/MessageBox.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

class GameHarness {
public:
    // Captures the log; resets the engine and the game's settings to a fresh process.
    GameHarness();
    // Ends the game and restores the log.
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // The host's first start call with the window size, then one frame, so the first screen runs.
    void boot(int width, int height);
    // A later start call of the renderer (the host re-created its surface).
    void restartRenderer(int width, int height);

    // Runs frames of exactly 1/60 s.
    void step(int frames = 1);
    // Runs round(seconds * 60) frames.
    void advance(float seconds);

    // Touches in view coordinates (origin top left, y down), each delivered on the next frame.
    void touchDown(float x, float y, int id = 1);
    void touchMove(float x, float y, int id = 1);
    void touchUp(float x, float y, int id = 1);
    void touchCancel(float x, float y, int id = 1);
    // Down and up at one point, a frame each.
    void tap(float x, float y, int id = 1);
    void backKey();
    // The host pausing and resuming the app (the engine's host natives do the same).
    void pause();
    void resume();

    // The running screen's layer as T, or null when another screen runs.
    template <class T>
    [[nodiscard]] T* screen() const {
        eng::Scene* scene = eng::Director::shared().getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front());
    }

    // Log lines written since the harness started (or since clearLog).
    [[nodiscard]] const std::vector<std::string>& logLines() const { return m_log; }
    void clearLog() { m_log.clear(); }
    // Index of the first line equal to text at or after from, or -1.
    [[nodiscard]] int findLine(const std::string& text, int from = 0) const;

    // Message boxes shown so far as (text, title).
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> messageBoxes() const;
    // Every sound call so far, in order.
    [[nodiscard]] const std::vector<eng::SoundCall>& soundCalls() const;
    // The boolean under key as flushed to the settings file (a fresh read of the file), or nothing.
    [[nodiscard]] std::optional<bool> flushedBool(const std::string& key) const;
    // The harness's own writable folder (removed again by the destructor).
    [[nodiscard]] const std::string& writableFolder() const { return m_writable; }

    // Draws the running scene at window size and saves it as PNG; false when the save fails.
    bool saveFrame(const std::string& path) const;
    [[nodiscard]] eng::Canvas renderFrame() const;

private:
    void queue(eng::TouchPhase phase, float x, float y, int id);
    std::vector<std::string> m_log;
    eng::LogSink m_previousSink;
    std::shared_ptr<eng::RecordingMessageBoxBackend> m_boxes;
    std::shared_ptr<eng::MessageBoxBackend> m_previousBoxes;
    std::string m_writable;
};
