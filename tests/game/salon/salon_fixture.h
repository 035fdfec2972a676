// A salon opened in a window of a given size, with taps on design points and a view of the sound log,
// for the tests of the salon's controls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/AnalyticsSettings.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SoundEngine.h"
#include "engine/scene/Node.h"
#include "salon/PlayAreas.h"
#include "tests/support/Harness.h"

template <class Salon>
struct OpenSalon {
    eng::test::Harness h;
    Salon* salon = nullptr;

    explicit OpenSalon(float width = 768.0f, float height = 1024.0f) : h(width, height) {
        AnalyticsSettings::set({});  // no endpoint: the hit is only logged
        eng::SoundEngine::shared().reset();
        h.runScene(Salon::scene());
        salon = h.template runningLayer<Salon>();
        EXPECT_NE(salon, nullptr);
        clearSounds();
    }

    // Where design point (x, y) of this window is drawn, as a view point (origin top left, y down).
    [[nodiscard]] eng::Vec2 viewOf(float x, float y) const {
        const eng::Vec2 p = salon->design(x, y);
        return {p.x, salon->Win_Size.height - p.y};
    }
    // A finger down and up on design point (x, y), one frame each.
    void tapDesign(float x, float y) {
        const eng::Vec2 v = viewOf(x, y);
        h.tap(v.x, v.y);
    }

    // A finger down, moved or lifted at point p of the salon layer (scene points, y up), one frame each.
    void downAt(eng::Vec2 p) { h.touchDown(p.x, salon->Win_Size.height - p.y); }
    void moveTo(eng::Vec2 p) { h.touchMove(p.x, salon->Win_Size.height - p.y); }
    void upAt(eng::Vec2 p) { h.touchUp(p.x, salon->Win_Size.height - p.y); }

    void clearSounds() { eng::SoundEngine::shared().recording()->clearCalls(); }
    // Files of the effects played since the last clearSounds, in order.
    [[nodiscard]] std::vector<std::string> effectsPlayed() const {
        std::vector<std::string> files;
        for (const auto& c : eng::SoundEngine::shared().recording()->calls())
            if (c.call == "playEffect") files.push_back(c.file);
        return files;
    }
    // Button clicks played since the last clearSounds.
    [[nodiscard]] int clicks() const {
        int n = 0;
        for (const auto& file : effectsPlayed()) n += file == "BtnpressSound.mp3" ? 1 : 0;
        return n;
    }
    // Every sound call since the last clearSounds.
    [[nodiscard]] std::size_t soundCallCount() const { return eng::SoundEngine::shared().recording()->calls().size(); }
};

// True when node stands exactly at design point (x, y) of salon's window.
template <class Salon>
::testing::AssertionResult standsAt(const Salon* salon, const eng::Node* node, float x, float y) {
    const eng::Vec2 want = salon->design(x, y);
    const eng::Vec2 got = node->getPosition();
    if (got == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << got.x << ", " << got.y << "), expected (" << want.x << ", "
                                         << want.y << ")";
}
