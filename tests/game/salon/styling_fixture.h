// The fixture of the palette and accessory tests: one animal's salon opened on a window of a given size
// with the generated pictures, the sound log cleared, and presses at design points the way a child does.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/AnalyticsSettings.h"
#include "common/DesignGrid.h"
#include "common/Settings.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SoundEngine.h"
#include "engine/scene/Scene.h"
#include "salon/PlayAreas.h"
#include "tests/support/Harness.h"

// A salon of class T running on a window w x h.
template <class T = Cat_PlayArea>
struct StylingSalon {
    explicit StylingSalon(float w = 768, float h = 1024) : harness(w, h), width(w), height(h) {
        resetSettings();
        AnalyticsSettings::set({});
        eng::SoundEngine::shared().reset();
        harness.runScene(T::scene());
        salon = harness.template runningLayer<T>();
        sounds().clearCalls();
    }
    ~StylingSalon() { resetSettings(); }

    // A tap at design point (x, y) of this window: down and up, one frame each (also once the salon left).
    void tap(float x, float y) {
        const eng::Vec2 p = designPoint(width / 768.0f, height / 1024.0f, x, y);
        harness.tap(p.x, height - p.y);
    }
    // A finger held on design point (x, y) for frames frames, the press's own frame included, then lifted.
    void hold(float x, float y, int frames) {
        const eng::Vec2 p = designPoint(width / 768.0f, height / 1024.0f, x, y);
        harness.touchDown(p.x, height - p.y);
        harness.step(frames - 1);
        harness.touchUp(p.x, height - p.y);
    }
    // The shelf's Next arrow until page is shown; each slide is let finish.
    void goToPage(int page) {
        while (salon->Current_Page < page) {
            const int before = salon->Current_Page;
            tap(730, 250);
            harness.step(61);
            if (salon->Current_Page == before) break;  // the arrow did not turn the page: the test fails on it
        }
    }
    static eng::RecordingAudioBackend& sounds() { return *eng::SoundEngine::shared().recording(); }
    // How often file was played since the last clear.
    static int plays(const std::string& file) {
        const auto& c = sounds().calls();
        return static_cast<int>(std::count_if(c.begin(), c.end(), [&](const eng::SoundCall& call) {
            return call.call == "playEffect" && call.file == file;
        }));
    }

    eng::test::Harness harness;
    float width;
    float height;
    T* salon = nullptr;
};
