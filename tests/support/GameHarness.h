// Boots the game the way a host does (the renderer's start entry with a window size) on top of the
// engine harness, and observes what the game asks of its services: message boxes, sounds, stored
// settings. Each harness starts from a fresh process state and a writable folder of its own.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/host/MessageBox.h"
#include "tests/support/Harness.h"

class GameHarness : public eng::test::Harness {
public:
    // No application, no drawing view, launch settings, silent recording services.
    GameHarness();
    ~GameHarness();

    // The host's first start call with the window size, then one frame, so the first screen runs.
    void boot(int width, int height);
    // A later start call of the renderer (the host re-created its surface).
    void restartRenderer(int width, int height);

    // The running screen's layer as T, or null when another screen runs.
    template <class T>
    [[nodiscard]] T* screen() const {
        return runningLayer<T>();
    }

    // Index of the first captured log line equal to text at or after from, or -1.
    [[nodiscard]] int findLine(const std::string& text, int from = 0) const;

    // Message boxes shown so far as (text, title).
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> messageBoxes() const;
    // Every sound call so far, in order.
    [[nodiscard]] std::vector<eng::SoundCall> soundCalls() const;
    // The boolean under key as flushed to the settings file (a fresh read of it), or nothing.
    [[nodiscard]] std::optional<bool> flushedBool(const std::string& key) const;
    // The harness's own writable folder (removed again by the destructor).
    [[nodiscard]] const std::string& writableFolder() const { return m_writable; }

    // Draws the running scene at the window's size and saves it as PNG; false when the save fails.
    bool saveFrame(const std::string& path) const;

private:
    std::shared_ptr<eng::RecordingMessageBoxBackend> m_boxes;
    std::shared_ptr<eng::MessageBoxBackend> m_previousBoxes;
    std::string m_writable;
};
