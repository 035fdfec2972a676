#include "tests/support/GameHarness.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "app/AppDelegate.h"
#include "app/Settings.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/scene/Application.h"
#include "engine/scene/DrawingView.h"

namespace {

// Everything a fresh process starts without: no application, no view, no scene, launch settings.
void resetGame() {
    eng::Director::shared().reset();
    eng::Application::destroyShared();
    eng::DrawingView::shared().reset();
    resetSettings();
    eng::SoundEngine::shared().reset();
    eng::UserDefault::resetShared();
}

std::atomic<int> g_harnessCount{0};

std::mutex g_logMutex;

}  // namespace

GameHarness::GameHarness() {
    m_writable = (std::filesystem::temp_directory_path() /
                  ("furnelle-game-" + std::to_string(::getpid()) + "-" + std::to_string(++g_harnessCount)))
                     .string() +
                 "/";
    std::filesystem::remove_all(m_writable);
    eng::FileUtils::shared().setWritablePath(m_writable);
    resetGame();
    eng::TextureCache::shared().clear();
    m_boxes = std::make_shared<eng::RecordingMessageBoxBackend>();
    m_previousBoxes = eng::setMessageBoxBackend(m_boxes);
    // Host notices may log from another thread.
    m_previousSink = eng::setLogSink([this](std::string_view line) {
        std::lock_guard<std::mutex> lock(g_logMutex);
        m_log.emplace_back(line);
    });
}

GameHarness::~GameHarness() {
    resetGame();
    eng::TextureCache::shared().clear();
    eng::TextureCache::shared().clearPictures();
    eng::setMessageBoxBackend(m_previousBoxes);
    eng::setLogSink(m_previousSink);
    std::error_code ec;
    std::filesystem::remove_all(m_writable, ec);
}

void GameHarness::boot(int width, int height) {
    startRenderer(width, height);
    step();
}

void GameHarness::restartRenderer(int width, int height) { startRenderer(width, height); }

void GameHarness::step(int frames) {
    for (int i = 0; i < frames; ++i) eng::Director::shared().step();
}

void GameHarness::advance(float seconds) { step(static_cast<int>(std::lround(seconds * 60.0f))); }

void GameHarness::queue(eng::TouchPhase phase, float x, float y, int id) {
    eng::Director::shared().queueTouches(phase, {eng::TouchPoint{id, x, y}});
    step();
}

void GameHarness::touchDown(float x, float y, int id) { queue(eng::TouchPhase::Began, x, y, id); }
void GameHarness::touchMove(float x, float y, int id) { queue(eng::TouchPhase::Moved, x, y, id); }
void GameHarness::touchUp(float x, float y, int id) { queue(eng::TouchPhase::Ended, x, y, id); }
void GameHarness::touchCancel(float x, float y, int id) { queue(eng::TouchPhase::Cancelled, x, y, id); }

void GameHarness::tap(float x, float y, int id) {
    touchDown(x, y, id);
    touchUp(x, y, id);
}

void GameHarness::backKey() {
    eng::Director::shared().queueBackKey();
    step();
}

void GameHarness::pause() { eng::Application::hostPaused(); }
void GameHarness::resume() { eng::Application::hostResumed(); }

int GameHarness::findLine(const std::string& text, int from) const {
    for (std::size_t i = static_cast<std::size_t>(from < 0 ? 0 : from); i < m_log.size(); ++i) {
        if (m_log[i] == text) return static_cast<int>(i);
    }
    return -1;
}

eng::Canvas GameHarness::renderFrame() const {
    const eng::Size win = eng::Director::shared().winSize();
    eng::Canvas canvas(static_cast<int>(win.width), static_cast<int>(win.height));
    eng::Director::shared().renderFrame(canvas);
    return canvas;
}

bool GameHarness::saveFrame(const std::string& path) const { return renderFrame().toImage().save(path, false); }

std::vector<std::pair<std::string, std::string>> GameHarness::messageBoxes() const { return m_boxes->shown(); }

const std::vector<eng::SoundCall>& GameHarness::soundCalls() const {
    static const std::vector<eng::SoundCall> none;
    eng::RecordingAudioBackend* recording = eng::SoundEngine::shared().recording();
    return recording ? recording->calls() : none;
}

std::optional<bool> GameHarness::flushedBool(const std::string& key) const {
    eng::UserDefault file(m_writable + eng::UserDefault::fileName());
    // Two different defaults tell "stored" from "absent".
    const bool a = file.getBool(key, false);
    const bool b = file.getBool(key, true);
    if (a != b) return std::nullopt;
    return a;
}
