/*
 * Boots the game without a window and drives it frame by frame, with helpers that find the hair,
 * lay strokes over it and read time and memory. The constructor sets up process-wide objects (file
 * paths, log, audio, clock) before it starts the renderer, and the destructor undoes part of that
 * after resetting the director. Because that state is shared, only one GameRun should be alive at
 * a time. Touches are queued on the director and handled either alone, for timing, or as part of a
 * whole frame.
 */
#include "bench/GameRun.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/AppDelegate.h"
#include "common/AnalyticsSettings.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "salon/core/PlayArea.h"

namespace gbench {

namespace {

// Plays nothing and keeps nothing, so long runs hold no growing record of calls.
class SilentAudio final : public eng::AudioBackend {
public:
    void playMusic(const std::string&, bool) override { m_music = true; }
    [[nodiscard]] bool isMusicPlaying() const override { return m_music; }
    void setMusicVolume(float) override {}
    void playEffect(std::uint32_t, const std::string&, bool, float) override {}
    void stopEffect(std::uint32_t) override {}
    void stopAllEffects() override {}
    void resumeAllEffects() override {}
    void setEffectsVolume(float) override {}

private:
    bool m_music = false;
};

// A value of /proc/self/status ("VmRSS", "VmHWM") in bytes.
long statusBytes(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    // The colon is part of the match, so a key cannot match a longer name. stol skips the padding
    // and stops at the unit: "VmRSS:   1234 kB" gives 1234 * 1024 = 1263616. An unreadable file or
    // absent key falls through to 0.
    while (std::getline(in, line))
        if (line.compare(0, key.size() + 1, key + ":") == 0) return std::stol(line.substr(key.size() + 1)) * 1024;
    return 0;
}

}  // namespace

eng::Rect hairBox(const PlayArea& salon) {
    // The box starts inside out, so the first visible strand replaces all four limits; with none,
    // the width and height stay negative.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < salon.hairCount(); ++i) {
        const eng::Sprite* s = salon.Hair_Long[i];
        if (!s || !s->isVisible()) continue;
        const eng::Rect b = s->boundingBox();
        x0 = std::min(x0, b.minX()), y0 = std::min(y0, b.minY());
        x1 = std::max(x1, b.maxX()), y1 = std::max(y1, b.maxY());
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A box of negative width yields an empty path, so check before using front() or back().
std::vector<eng::Vec2> strokeOver(const eng::Rect& box, int passes, float viewHeight) {
    std::vector<eng::Vec2> path;
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass runs through the middle of its band: five passes over a box from y 300 to 400
        // go at 310, 330, 350, 370 and 390.
        const float y = box.minY() + box.size.height * (static_cast<float>(pass) + 0.5f) / static_cast<float>(passes);
        for (float t = 0; t <= box.size.width; t += 10.0f) {
            // Odd passes run right to left, so the stroke turns at the edge instead of jumping
            // back across the box.
            const float x = pass % 2 ? box.maxX() - t : box.minX() + t;
            path.push_back({x, viewHeight - y});
        }
    }
    return path;
}

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

long residentBytes() {
    return statusBytes("VmRSS");
}
long peakResidentBytes() {
    return statusBytes("VmHWM");
}

GameRun::GameRun(int width, int height) : m_width(width), m_height(height) {
    // The process id keeps benchmarks running side by side out of each other's folder.
    m_writable =
        (std::filesystem::temp_directory_path() / ("furnelle-bench-" + std::to_string(::getpid()))).string() + "/";
    std::error_code ec;
    std::filesystem::remove_all(m_writable, ec);
    eng::FileUtils::shared().setWritablePath(m_writable);
    eng::setLogSink([](std::string_view) {});
    AnalyticsSettings::set({});
    eng::SoundEngine::shared().setBackend(std::make_unique<SilentAudio>());
    eng::setClock(&eng::Director::shared().frameClock());
    startRenderer(width, height);
    step();
}

GameRun::~GameRun() {
    // The director is reset first, while the clock and the writable folder it may still use are in
    // place.
    eng::Director::shared().reset();
    eng::setClock(nullptr);
    eng::setLogSink({});
    std::error_code ec;
    std::filesystem::remove_all(m_writable, ec);
}

void GameRun::step(int n) {
    for (int i = 0; i < n; ++i) eng::Director::shared().step();
}

double GameRun::touch(eng::TouchPhase phase, float x, float y) {
    eng::Director::shared().queueTouches(phase, {eng::TouchPoint{0, x, y}});
    // The clock starts once the touch is queued, so queueing is not timed; anything else waiting
    // on the game thread's queue would be.
    const double t0 = now();
    eng::TaskQueue::gameThread().runPending();
    return now() - t0;
}

void GameRun::touchAndStep(eng::TouchPhase phase, float x, float y) {
    eng::Director::shared().queueTouches(phase, {eng::TouchPoint{0, x, y}});
    step();
}

void GameRun::tap(float x, float y) {
    touchAndStep(eng::TouchPhase::Began, x, y);
    touchAndStep(eng::TouchPhase::Ended, x, y);
}

void GameRun::show(eng::Scene* s) {
    eng::Director::shared().replaceScene(s);
    step();
}

void GameRun::draw(eng::Canvas& canvas) const {
    // A canvas of the right size is kept, so repeated draws do not pay for a new one.
    if (canvas.width != m_width || canvas.height != m_height) canvas = eng::Canvas(m_width, m_height);
    eng::Director::shared().renderFrame(canvas);
}

}  // namespace gbench
