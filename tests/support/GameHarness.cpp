#include "tests/support/GameHarness.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "app/AppDelegate.h"
#include "common/Settings.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawingView.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"

namespace {

// What a fresh process starts without: no application, no view, launch settings, silent services.
void resetGame() {
    eng::Director::shared().reset();
    eng::Application::destroyShared();
    eng::DrawingView::shared().reset();
    resetSettings();
    eng::SoundEngine::shared().reset();
    eng::UserDefault::resetShared();
}

std::atomic<int> g_harnesses{0};

}  // namespace

GameHarness::GameHarness() {
    // Process id plus counter keep parallel processes and successive harnesses apart: the second
    // harness of process 4711 gets furnelle-game-4711-2/. The closing slash matters because
    // flushedBool appends the file name directly.
    m_writable = (std::filesystem::temp_directory_path() /
                  ("furnelle-game-" + std::to_string(::getpid()) + "-" + std::to_string(++g_harnesses)))
                     .string() +
                 "/";
    std::error_code ec;
    std::filesystem::remove_all(m_writable, ec);
    eng::FileUtils::shared().setWritablePath(m_writable);
    resetGame();
    m_boxes = std::make_shared<eng::RecordingMessageBoxBackend>();
    m_previousBoxes = eng::setMessageBoxBackend(m_boxes);
    // The base harness's pause() and resume() do nothing until these hooks are bound.
    setPauseHooks([] { eng::Application::hostPaused(); }, [] { eng::Application::hostResumed(); });
}

GameHarness::~GameHarness() {
    // The base destructor runs afterwards, so lines logged during this reset still reach the
    // captured log.
    resetGame();
    eng::setMessageBoxBackend(m_previousBoxes);
    std::error_code ec;
    std::filesystem::remove_all(m_writable, ec);
}

void GameHarness::boot(int width, int height) {
    startRenderer(width, height);
    step();
}

void GameHarness::restartRenderer(int width, int height) {
    startRenderer(width, height);
}

// Compares whole lines, unlike logged(), which searches inside them. To find the next repeat, pass
// the last result plus one; a negative start counts as 0.
int GameHarness::findLine(const std::string& text, int from) const {
    const std::vector<std::string> lines = logLines();
    for (std::size_t i = static_cast<std::size_t>(from < 0 ? 0 : from); i < lines.size(); ++i) {
        if (lines[i] == text) return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::pair<std::string, std::string>> GameHarness::messageBoxes() const {
    return m_boxes->shown();
}

std::vector<eng::SoundCall> GameHarness::soundCalls() const {
    eng::RecordingAudioBackend* recording = eng::SoundEngine::shared().recording();
    return recording ? recording->calls() : std::vector<eng::SoundCall>{};
}

std::optional<bool> GameHarness::flushedBool(const std::string& key) const {
    eng::UserDefault file(m_writable + eng::UserDefault::fileName());
    // Two different defaults tell a stored value from none.
    const bool a = file.getBool(key, false);
    const bool b = file.getBool(key, true);
    // A missing key hands back each default, false and true, so the reads differ; a stored true
    // reads true both times.
    if (a != b) return std::nullopt;
    return a;
}

bool GameHarness::saveFrame(const std::string& path) const {
    const eng::Size win = eng::Director::shared().winSize();
    eng::Canvas canvas(static_cast<int>(win.width), static_cast<int>(win.height));
    eng::Director::shared().renderFrame(canvas);
    return canvas.toImage().save(path, false);
}
