// The fixture of the home and selection tests: a fresh game with small pictures of known sizes, hits
// going to a recording transport, and one ordered trace of sound calls, hits and host calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/HelloWorld.h"
#include "app/Level_Screen.h"
#include "common/AnalyticsSettings.h"
#include "common/GoogleAnalytics.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/RecordingHttpTransport.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "tests/game/app/AppFixture.h"

// Sound calls go to the log as "sound: ..." lines, then to a recording backend.
class TracingAudioBackend final : public eng::AudioBackend {
public:
    void playMusic(const std::string& file, bool loop) override {
        eng::log("sound: playMusic %s%s", file.c_str(), loop ? " loop" : "");
        m_inner.playMusic(file, loop);
    }
    [[nodiscard]] bool isMusicPlaying() const override { return m_inner.isMusicPlaying(); }
    void setMusicVolume(float v) override {
        eng::log("sound: setMusicVolume %.1f", static_cast<double>(v));
        m_inner.setMusicVolume(v);
    }
    void playEffect(std::uint32_t id, const std::string& file, bool loop, float volume) override {
        eng::log("sound: playEffect %s", file.c_str());
        m_inner.playEffect(id, file, loop, volume);
    }
    void stopEffect(std::uint32_t id) override {
        eng::log("sound: stopEffect %u", id);
        m_inner.stopEffect(id);
    }
    void stopAllEffects() override {
        eng::log("sound: stopAllEffects");
        m_inner.stopAllEffects();
    }
    void resumeAllEffects() override { m_inner.resumeAllEffects(); }
    void setEffectsVolume(float v) override {
        eng::log("sound: setEffectsVolume %.1f", static_cast<double>(v));
        m_inner.setEffectsVolume(v);
    }
    // Ids of the effects played and not stopped since.
    [[nodiscard]] const std::set<std::uint32_t>& playingEffects() const { return m_inner.playingEffects(); }

private:
    eng::RecordingAudioBackend m_inner;
};

// Hits are logged as "hit: <screen name>" and recorded; none is ever answered.
class TracingHttpTransport final : public eng::HttpTransport {
public:
    void submit(eng::HttpJob job, eng::HttpResultSink sink) override {
        const auto cd = job.url.find("&cd=");
        const auto end = job.url.find('&', cd + 1);
        eng::log("hit: %s", cd == std::string::npos ? job.url.c_str() : job.url.substr(cd + 4, end - cd - 4).c_str());
        m_inner.submit(std::move(job), std::move(sink));
    }
    void shutdown() override { m_inner.shutdown(); }
    [[nodiscard]] std::vector<eng::RecordedHttpRequest> requests() const { return m_inner.requests(); }

private:
    eng::RecordingHttpTransport m_inner;
};

// View points (768 x 1024 window, y down) of the controls.
inline constexpr float kWinW = 768, kWinH = 1024;
struct ViewPoint {
    float x, y;
};
inline constexpr ViewPoint kPlay{398, kWinH - 236};
inline constexpr ViewPoint kStart{370, kWinH - 480};
inline constexpr ViewPoint kSound{190, kWinH - 60};
inline constexpr ViewPoint kAnimal{384, kWinH - 565};
inline constexpr ViewPoint kNext{640, kWinH - 285};
inline constexpr ViewPoint kPrevious{130, kWinH - 275};
inline constexpr ViewPoint kBack{70, kWinH - 60};

inline const char* const kAnimalNames[8] = {"Cat", "Donkey", "Frog", "Mouse", "Panda", "Pig", "Sheep", "Tiger"};

// The file a sprite shows, or "" without one.
inline std::string pictureOf(const eng::Sprite* sprite) {
    return sprite && sprite->getTexture() ? sprite->getTexture()->key() : std::string();
}

class ScreensTest : public AppTest {
protected:
    ScreensTest() {
        GameHarness::registerPicture("Home_Bg1.png", 768, 1024, {90, 170, 220, 255});
        GameHarness::registerPicture("Home_Bg2.png", 768, 1024, {250, 210, 90, 255});
        GameHarness::registerPicture("Home_start.png", 220, 100, {240, 120, 40, 255});
        GameHarness::registerPicture("Home_soundon.png", 80, 80, {40, 200, 60, 255});
        GameHarness::registerPicture("Home_soundoff.png", 80, 80, {200, 40, 40, 255});
        GameHarness::registerPicture("Level_Bg.png", 768, 1024, {120, 200, 140, 255});
        GameHarness::registerPicture("Level_chooseanimal.png", 500, 90, {250, 250, 250, 255});
        GameHarness::registerPicture("Level_part.png", 400, 60, {140, 90, 50, 255});
        GameHarness::registerPicture("Level_next.png", 90, 90, {60, 60, 220, 255});
        GameHarness::registerPicture("Level_pre.png", 90, 90, {60, 60, 220, 255});
        GameHarness::registerPicture("Level_Back.png", 90, 70, {220, 220, 60, 255});
        for (int i = 0; i < 8; ++i) {
            const auto shade = static_cast<std::uint8_t>(30 * i);
            GameHarness::registerPicture(std::string("Level_") + kAnimalNames[i] + "1.png", 300, 300,
                                         {shade, 100, 200, 255});
            GameHarness::registerPicture(std::string("Level_") + kAnimalNames[i] + "2.png", 300, 300,
                                         {shade, 200, 100, 255});
        }
        eng::SoundEngine::shared().setBackend(std::make_unique<TracingAudioBackend>());
        m_http = std::make_shared<TracingHttpTransport>();
        eng::HttpClient::shared().setTransport(m_http);
        AnalyticsSettings::set({"analytics.test", "UA-TEST-1"});
    }
    ~ScreensTest() override {
        // Unanswered hits hold their nodes; drop them before the harness ends the game.
        eng::HttpClient::shared().setTransport(nullptr);
        AnalyticsSettings::set({});
    }

    // Boots on the splash and taps its play picture; home runs from the frame after.
    void openHome() {
        game.boot(static_cast<int>(kWinW), static_cast<int>(kWinH));
        tap(kPlay);
        game.step();
        ASSERT_NE(game.screen<HelloWorld>(), nullptr);
    }
    // Home, then Start; the selection runs from the frame after.
    void openSelection() {
        openHome();
        tap(kStart);
        game.step();
        ASSERT_NE(game.screen<Level_Screen>(), nullptr);
    }
    void tap(ViewPoint p) { game.tap(p.x, p.y); }
    // Leaves the running salon by the device back key; the new selection runs from the frame after.
    void leaveSalon() {
        game.pressBack();
        game.step();
    }

    // Sound calls, hits, host calls and the back-key lines, in the order they happened.
    [[nodiscard]] std::vector<std::string> trace() const {
        static const std::string jni = "JNI: static method ";
        std::vector<std::string> out;
        for (const std::string& line : game.logLines()) {
            if (line.rfind("sound: ", 0) == 0 || line.rfind("hit: ", 0) == 0 || line == "Open Web View......" ||
                line == "Back Key Click") {
                out.push_back(line);
            } else if (line.rfind(jni, 0) == 0) {
                const auto dot = line.rfind('.', line.find('('));
                out.push_back("host: " + line.substr(dot + 1, line.find('(') - dot - 1));
            }
        }
        return out;
    }
    void clearTrace() { game.clearLog(); }

    std::shared_ptr<TracingHttpTransport> m_http;
};
