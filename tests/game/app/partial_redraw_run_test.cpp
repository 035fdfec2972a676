// The window's partial redraw over a scripted run: home with its flashing background, the selection with
// its animal changing picture, the cat's salon with its swinging sign and tools, its face and a background
// effect's particles. Every frame the partial canvas must equal a whole redraw of the same frame.
#include <gtest/gtest.h>

#include <string>

#include "app/HelloWorld.h"
#include "app/Level_Screen.h"
#include "common/AnalyticsSettings.h"
#include "engine/render/PartialRedraw.h"
#include "engine/scene/Director.h"
#include "salon/PlayAreas.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr int kW = 384, kH = 512;  // half the usual window: the same screens at a quarter of the pixels

struct Redraws {
    eng::PartialRedraw partial;
    eng::Canvas shown{kW, kH};
    int frames = 0, unchanged = 0, partialFrames = 0;

    // Steps n frames, each followed by a partial redraw checked against a whole one.
    void run(GameHarness& game, int n, const std::string& where) {
        for (int i = 0; i < n; ++i) {
            game.step();
            const auto& regions = partial.draw(eng::Director::shared().collectFrame(kW, kH), shown);
            eng::Canvas whole(kW, kH);
            eng::Director::shared().renderFrame(whole);
            ASSERT_EQ(shown.rgba, whole.rgba) << where << ", frame " << i;
            ++frames;
            unchanged += regions.empty();
            partialFrames += !regions.empty() && regions.front() != shown.bounds();
        }
    }
};

TEST(PartialRedrawRun, HomeSelectionAndASalonEqualWholeRedrawsFrameByFrame) {
    GameHarness game;
    AnalyticsSettings::set({});
    game.boot(kW, kH);
    Redraws r;
    r.run(game, 5, "splash");
    game.tap(398.0f / 2, (1024.0f - 236.0f) / 2);  // the play picture
    r.run(game, 200, "home");                      // two flashes of the background
    ASSERT_NE(game.screen<HelloWorld>(), nullptr);
    game.tap(370.0f / 2, (1024.0f - 480.0f) / 2);  // Start
    r.run(game, 80, "selection");                  // the animal's picture changes after a second
    ASSERT_NE(game.screen<Level_Screen>(), nullptr);
    game.tap(384.0f / 2, (1024.0f - 565.0f) / 2);  // the cat
    r.run(game, 60, "salon");
    auto* salon = game.screen<Cat_PlayArea>();
    ASSERT_NE(salon, nullptr);
    salon->ClipartsAction();  // the first background effect of the cycle
    r.run(game, 90, "salon with an effect");
    // Most frames redraw part of the window or nothing at all.
    EXPECT_GT(r.unchanged + r.partialFrames, r.frames * 3 / 4);
    EXPECT_GT(r.unchanged, 100);
}

}  // namespace
