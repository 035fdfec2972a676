// Touches that are no plain lift on the front-end screens: a cancelled touch does nothing on the splash,
// home and the selection, two lifts over play in one frame open one screen, not two, and the selection
// takes one request a frame from its buttons and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/SplashActivity.h"
#include "engine/scene/Director.h"
#include "salon/PlayAreas.h"
#include "tests/game/app/screens_fixture.h"

namespace {

using Trace = std::vector<std::string>;

class FrontTouch : public ScreensTest {
protected:
    // How many times line occurs in the trace.
    [[nodiscard]] long count(const std::string& line) const {
        const Trace t = trace();
        return std::count(t.begin(), t.end(), line);
    }
    // Two fingers down on p, then both lifted in one frame.
    void twoLiftsInOneFrame(ViewPoint p) {
        game.queueTouches(eng::TouchPhase::Began, {{0, p.x, p.y}, {1, p.x, p.y}});
        game.step();
        game.queueTouches(eng::TouchPhase::Ended, {{0, p.x, p.y}});
        game.queueTouches(eng::TouchPhase::Ended, {{1, p.x, p.y}});
        game.step(2);
    }
    // Down and up twice at p, all four events in one frame.
    void twoTapsInOneFrame(ViewPoint p) {
        for (int id : {0, 1}) {
            game.queueTouches(eng::TouchPhase::Began, {{id, p.x, p.y}});
            game.queueTouches(eng::TouchPhase::Ended, {{id, p.x, p.y}});
        }
        game.step(2);
    }
};

TEST_F(FrontTouch, ACancelledTouchDoesNothingOnTheFrontScreens) {
    // The splash's play picture: a cancel is no lift, so home does not open.
    game.boot(static_cast<int>(kWinW), static_cast<int>(kWinH));
    game.touchDown(kPlay.x, kPlay.y);
    game.clearLog();
    game.touchCancel(kPlay.x, kPlay.y);
    game.step(2);
    EXPECT_NE(game.screen<SplashActivity>(), nullptr);
    EXPECT_TRUE(game.logLines().empty());

    // Home's start button and the selection's animal: neither the button nor the screen acts.
    struct Case {
        const char* screen;
        ViewPoint on;
    };
    for (const Case c : {Case{"home", kStart}, Case{"selection", kAnimal}}) {
        SCOPED_TRACE(c.screen);
        if (std::string(c.screen) == "home") {
            tap(kPlay);
        } else {
            tap(kStart);
        }
        game.step();
        eng::Layer* before = game.screen<eng::Layer>();
        game.touchDown(c.on.x, c.on.y);
        game.clearLog();
        game.touchCancel(c.on.x, c.on.y);
        game.step(2);
        EXPECT_EQ(game.screen<eng::Layer>(), before);
        EXPECT_TRUE(game.logLines().empty()) << "no touch-end line, no click, no hit";
    }
}

TEST_F(FrontTouch, TwoLiftsOverPlayInOneFrameOpenOneScreen) {
    game.boot(static_cast<int>(kWinW), static_cast<int>(kWinH));
    twoLiftsInOneFrame(kPlay);
    ASSERT_NE(game.screen<HelloWorld>(), nullptr);
    EXPECT_EQ(count("hit: HelloWorld"), 1);

    clearTrace();
    twoTapsInOneFrame(kStart);
    ASSERT_NE(game.screen<Level_Screen>(), nullptr);
    EXPECT_EQ(count("hit: LevelScreen"), 1);
    EXPECT_EQ(count("host: showInterstitialAd"), 1);
    EXPECT_EQ(count("sound: playEffect BtnpressSound.mp3"), 1);
}

// Requests the selection gets within one frame, in arrival order: a tap on the shown animal (the cat), a
// tap on Back, the device back key.
enum class Ask { Cat, Back, BackKey };

struct OneFrameCase {
    const char* name;
    std::vector<Ask> asks;
    bool salon;  // the first request opens the cat's salon, else home
    long clicks;
};

void PrintTo(const OneFrameCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectionInOneFrame : public FrontTouch, public ::testing::WithParamInterface<OneFrameCase> {};

// The first request opens its screen; the later ones build nothing and bring nothing of theirs (no click,
// no host call, no hit), so no home popup is switched on under a salon.
TEST_P(SelectionInOneFrame, TheFirstRequestOpensItsScreenAndTheOthersNothing) {
    const OneFrameCase& c = GetParam();
    openSelection();
    clearTrace();
    int id = 0;
    for (Ask ask : c.asks) {
        if (ask == Ask::BackKey) {
            eng::Director::shared().queueBackKey();
            continue;
        }
        const ViewPoint p = ask == Ask::Cat ? kAnimal : kBack;
        game.queueTouches(eng::TouchPhase::Began, {{id, p.x, p.y}});
        game.queueTouches(eng::TouchPhase::Ended, {{id, p.x, p.y}});
        ++id;
    }
    game.step();
    EXPECT_EQ(count("hit: CatPlayArea"), c.salon ? 1 : 0);
    EXPECT_EQ(count("host: hideMore"), c.salon ? 1 : 0);
    EXPECT_EQ(count("hit: HelloWorld"), c.salon ? 0 : 1);
    EXPECT_EQ(count("host: mainScreenTrue"), c.salon ? 0 : 1);
    EXPECT_EQ(count("sound: playEffect BtnpressSound.mp3"), c.clicks);
    game.step();
    EXPECT_EQ(game.screen<Cat_PlayArea>() != nullptr, c.salon);
    EXPECT_EQ(game.screen<HelloWorld>() != nullptr, !c.salon);
}

INSTANTIATE_TEST_SUITE_P(Requests, SelectionInOneFrame,
                         ::testing::Values(OneFrameCase{"TwoTapsOnTheCat", {Ask::Cat, Ask::Cat}, true, 1},
                                           OneFrameCase{"BackThenTheBackKey", {Ask::Back, Ask::BackKey}, false, 1},
                                           OneFrameCase{"TheBackKeyThenBack", {Ask::BackKey, Ask::Back}, false, 0},
                                           OneFrameCase{"TheBackKeyThenTheCat", {Ask::BackKey, Ask::Cat}, false, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
