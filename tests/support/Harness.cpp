#include "tests/support/Harness.h"

#include <filesystem>
#include <utility>

#include "engine/audio/SoundEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

namespace eng::test {

Harness::Harness(float width, float height) : m_width(width), m_height(height) {
    resetEngine();
    Director::shared().setFrameSize(width, height);
    setClock(&Director::shared().frameClock());
    SoundEngine::shared().setFrameSource([] { return Director::shared().frameCount(); });
    setLogSink([this](std::string_view line) {
        std::lock_guard lock(m_logMutex);
        m_log.emplace_back(line);
    });
}

Harness::~Harness() {
    resetEngine();
    setClock(nullptr);
    SoundEngine::shared().setFrameSource({});
    setLogSink({});
}

void Harness::resetEngine() {
    Director::shared().reset();
    TextureCache::shared().clear();
    TextureCache::shared().clearPictures();
    // Drained last, so that objects autoreleased while the director and the caches let go are
    // released too.
    AutoreleasePool::shared().drain();
}

void Harness::runScene(Scene* s) {
    Director& d = Director::shared();
    // The first scene after a reset has no predecessor to replace, so it enters through
    // runWithScene.
    if (d.getRunningScene()) {
        d.replaceScene(s);
    } else {
        d.runWithScene(s);
    }
    d.step();
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) Director::shared().step();
}

void Harness::queueTouches(TouchPhase phase, std::vector<TouchPoint> touches) {
    Director::shared().queueTouches(phase, std::move(touches));
}

// Carries a single finger; for several fingers in the same event, call queueTouches with all of
// them and then step().
void Harness::touchAndStep(TouchPhase phase, float x, float y, int id) {
    queueTouches(phase, {TouchPoint{id, x, y}});
    step();
}

// Takes two frames, so the press has been delivered before the release is queued.
void Harness::tap(float x, float y, int id) {
    touchDown(x, y, id);
    touchUp(x, y, id);
}

void Harness::pressBack() {
    Director::shared().queueBackKey();
    step();
}

void Harness::setPauseHooks(std::function<void()> onPause, std::function<void()> onResume) {
    m_onPause = std::move(onPause);
    m_onResume = std::move(onResume);
}

void Harness::pause() {
    if (m_onPause) m_onPause();
}

void Harness::resume() {
    if (m_onResume) m_onResume();
}

// Returns a copy, so the caller can walk it while workers go on logging.
std::vector<std::string> Harness::logLines() const {
    std::lock_guard lock(m_logMutex);
    return m_log;
}

bool Harness::logged(const std::string& text) const {
    std::lock_guard lock(m_logMutex);
    for (const auto& line : m_log)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void Harness::clearLog() {
    std::lock_guard lock(m_logMutex);
    m_log.clear();
}

std::vector<std::string> Harness::takeLog() {
    std::lock_guard lock(m_logMutex);
    // Copying and emptying happen under one lock; logLines() followed by clearLog() would drop a
    // line written between the two calls.
    return std::exchange(m_log, {});
}

void Harness::registerPicture(const std::string& name, int width, int height, Color4B color) {
    Image img;
    img.width = width;
    img.height = height;
    // Four bytes per pixel: a 2 x 3 picture takes 24 bytes and the loop below runs six times.
    // Widening before multiplying keeps the product out of int range limits.
    img.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = color.r;
        img.rgba[i + 1] = color.g;
        img.rgba[i + 2] = color.b;
        img.rgba[i + 3] = color.a;
    }
    TextureCache::shared().registerPicture(name, std::move(img));
}

// Uses the size given to the constructor, whereas GameHarness::saveFrame asks the director for its
// current window size.
Canvas Harness::render() const {
    Canvas canvas(static_cast<int>(m_width), static_cast<int>(m_height));
    Director::shared().renderFrame(canvas);
    return canvas;
}

std::string Harness::saveScreenshot(const std::string& name) const {
    namespace fs = std::filesystem;
    // Folder errors are not reported here; they show up as a failed save, and so as an empty path.
    std::error_code ec;
    const fs::path dir = fs::current_path(ec) / "screenshots";
    fs::create_directories(dir, ec);
    const std::string path = (dir / name).string();
    if (!render().toImage().save(path, true)) return {};
    return path;
}

}  // namespace eng::test
