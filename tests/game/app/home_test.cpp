// The home screen: what opening it does, the background's timeline, the sound toggle, Start, the back
// key and the touch log line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Settings.h"
#include "tests/game/app/screens_fixture.h"

namespace {

using Trace = std::vector<std::string>;

// Carries the tests that need no parameter. TEST_P needs a fixture that also derives from
// WithParamInterface, so the opening and toggle cases have classes of their own.
class Home : public ScreensTest {};

// One value of the sound flag with the full trace it must give, effect lines left out, and the one
// picture that both states of the toggle must show.
struct OpeningCase {
    int sound;
    Trace expected;
    const char* toggle;
};

class HomeOpening : public ScreensTest, public ::testing::WithParamInterface<OpeningCase> {};

// The flag is set after the boot and before the tap, so home is built with it. The trace is
// cleared at the same point, and the list compared holds nothing from the splash's own start.
TEST_P(HomeOpening, SendsOneHitAfterTheMusicAndBeforeTheHostCalls) {
    const OpeningCase& c = GetParam();
    game.boot(static_cast<int>(kWinW), static_cast<int>(kWinH));
    sound_On_Off = c.sound;
    EXPECT_TRUE(m_http->requests().empty());  // the splash sends nothing
    clearTrace();
    tap(kPlay);
    game.step();
    HelloWorld* home = game.screen<HelloWorld>();
    ASSERT_NE(home, nullptr);
    Trace t = trace();
    // Effect lines go first because the expected lists name none. Music, hit and host lines keep
    // their order, which is what the comparison is about.
    std::erase_if(t, [](const std::string& l) { return l.find("sound: playEffect") == 0; });
    EXPECT_EQ(t, c.expected);
    EXPECT_EQ(pictureOf(home->Sound_Button->getNormalImage()), c.toggle);
    EXPECT_EQ(pictureOf(home->Sound_Button->getSelectedImage()), c.toggle);

    // Drawn in the order added: hit node, background, Start, toggle.
    const auto& children = home->getChildren();
    // An ASSERT, since the lines below index children 0 to 3 and a shorter list would be read past
    // its end.
    ASSERT_EQ(children.size(), 4u);
    EXPECT_NE(dynamic_cast<GoogleAnalytics*>(children[0]), nullptr);
    EXPECT_EQ(children[1], home->Bg_Sprite);
    EXPECT_EQ(children[2], home->Start_Menu);
    EXPECT_EQ(children[3], home->Sound_Menu);
    // Scene coordinates with y going up, at scale 1 in this window. The view point kStart has y
    // 1024 - 480 = 544 for the same spot.
    EXPECT_EQ(home->Start_Menu->getPosition(), (eng::Vec2{370, 480}));
    EXPECT_EQ(home->Sound_Menu->getPosition(), (eng::Vec2{190, 60}));
}

INSTANTIATE_TEST_SUITE_P(
    Sound, HomeOpening,
    ::testing::Values(OpeningCase{1,
                                  {"sound: playMusic Jungle_River.mp3 loop", "sound: setMusicVolume 0.3",
                                   "hit: HelloWorld", "host: showMore", "host: mainScreenTrue"},
                                  "Home_soundon.png"},
                      OpeningCase{
                          0, {"hit: HelloWorld", "host: showMore", "host: mainScreenTrue"}, "Home_soundoff.png"}),
    [](const auto& p) { return p.param.sound ? "on" : "off"; });

// The scales are 720 / 768 = 0.9375 and 1280 / 1024 = 1.25, which floats hold exactly, so plain
// equality works. The background's middle lands at (360, 640) and the sound menu at (178.125, 75).
TEST_F(Home, TheLayoutFollowsTheWindowSize) {
    game.boot(720, 1280);
    eng::Director::shared().replaceScene(HelloWorld::scene());
    game.step();
    HelloWorld* home = game.screen<HelloWorld>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Scale_X, 720.0f / 768.0f);
    EXPECT_EQ(home->Scale_Y, 1280.0f / 1024.0f);
    EXPECT_EQ(home->Bg_Sprite->getPosition(), (eng::Vec2{720.0f / 768.0f * 384, 1280.0f / 1024.0f * 512}));
    EXPECT_EQ(home->Start_Button->getScaleX(), home->Scale_X);
    EXPECT_EQ(home->Start_Button->getScaleY(), home->Scale_Y);
    EXPECT_EQ(home->Sound_Menu->getPosition(), (eng::Vec2{720.0f / 768.0f * 190, 1280.0f / 1024.0f * 60}));
}

// The samples sit on both sides of the switches. The second picture comes at tick 120, the first
// again at 138 and the second at 156. The next round is 174 ticks later: 138 + 174 = 312 and 156 +
// 174 = 330. The second picture still shows at 293 and 311, because the first round ended on it.
TEST_F(Home, TheBackgroundWaitsTwoSecondsThenFlashesEveryCycle) {
    openHome();  // this frame is tick 1 of the background loop
    HelloWorld* home = game.screen<HelloWorld>();
    struct Sample {
        int tick;
        const char* picture;
    };
    const Sample samples[] = {{1, "Home_Bg1.png"},   {119, "Home_Bg1.png"}, {120, "Home_Bg2.png"},
                              {137, "Home_Bg2.png"}, {138, "Home_Bg1.png"}, {155, "Home_Bg1.png"},
                              {156, "Home_Bg2.png"}, {293, "Home_Bg2.png"}, {311, "Home_Bg2.png"},
                              {312, "Home_Bg1.png"}, {330, "Home_Bg2.png"}};
    // Ticks in the table are absolute, while step takes a difference. The first sample steps 1 - 1
    // = 0 frames, the next 119 - 1 = 118.
    int tick = 1;
    for (const Sample s : samples) {
        game.step(s.tick - tick);
        tick = s.tick;
        EXPECT_EQ(pictureOf(home->Bg_Sprite), s.picture) << "tick " << s.tick;
    }
}

// The flag before the tap, the complete trace of the tap, and the normal picture after it. The
// selected picture is not listed, as it must stay what it was.
struct ToggleCase {
    int soundBefore;
    Trace expected;
    const char* normal;
};

class HomeToggle : public ScreensTest, public ::testing::WithParamInterface<ToggleCase> {};

// The whole trace is compared, so a playMusic line in the three frames after the tap would fail
// the test. The click is requested in both directions, before either volume changes.
TEST_P(HomeToggle, ClicksThenSetsTheVolumesWithoutTouchingTheMusic) {
    const ToggleCase& c = GetParam();
    game.boot(static_cast<int>(kWinW), static_cast<int>(kWinH));
    sound_On_Off = c.soundBefore;
    tap(kPlay);
    game.step();
    HelloWorld* home = game.screen<HelloWorld>();
    ASSERT_NE(home, nullptr);
    // Taken before the tap: afterwards the normal picture changes and this one must not. Going
    // from on to off, the normal picture becomes Home_soundoff.png while the selected one stays
    // Home_soundon.png.
    const std::string madeWith = pictureOf(home->Sound_Button->getSelectedImage());
    clearTrace();
    tap(kSound);
    game.step(3);
    EXPECT_EQ(trace(), c.expected);
    EXPECT_EQ(sound_On_Off, 1 - c.soundBefore);
    EXPECT_EQ(pictureOf(home->Sound_Button->getNormalImage()), c.normal);
    EXPECT_EQ(pictureOf(home->Sound_Button->getSelectedImage()), madeWith);

    // A finger held on the toggle shows the picture it was made with.
    game.touchDown(kSound.x, kSound.y);
    EXPECT_TRUE(home->Sound_Button->isSelected());
    EXPECT_EQ(pictureOf(home->Sound_Button->getSelectedImage()), madeWith);
    // Cancelling ends the touch without a press, so the toggle is not switched a second time.
    game.touchCancel(kSound.x, kSound.y);
    EXPECT_EQ(game.screen<HelloWorld>(), home);
}

INSTANTIATE_TEST_SUITE_P(Sound, HomeToggle,
                         ::testing::Values(ToggleCase{1,
                                                      {"sound: playEffect BtnpressSound.mp3",
                                                       "sound: setMusicVolume 0.0", "sound: setEffectsVolume 0.0"},
                                                      "Home_soundoff.png"},
                                           ToggleCase{0,
                                                      {"sound: playEffect BtnpressSound.mp3",
                                                       "sound: setMusicVolume 0.3", "sound: setEffectsVolume 1.0"},
                                                      "Home_soundon.png"}),
                         [](const auto& p) { return p.param.soundBefore ? "on_to_off" : "off_to_on"; });

// Just the first two lines are fixed, because the new selection makes host calls after its hit.
// The loop then checks the entire trace for music being started again.
TEST_F(Home, StartClicksThenOpensANewSelectionWhichSendsItsOwnHit) {
    openHome();
    HelloWorld* home = game.screen<HelloWorld>();
    clearTrace();
    tap(kStart);
    EXPECT_EQ(game.screen<HelloWorld>(), home);  // replaced at the next frame boundary
    game.step();
    ASSERT_NE(game.screen<Level_Screen>(), nullptr);
    const Trace t = trace();
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0], "sound: playEffect BtnpressSound.mp3");
    EXPECT_EQ(t[1], "hit: LevelScreen");
    for (const std::string& line : t) EXPECT_EQ(line.find("playMusic"), std::string::npos);
}

// The trace must match in full, so a hit or a click would fail. Two frames are run because a
// replaced screen would show up at the next frame boundary, not at once.
TEST_F(Home, TheBackKeyMakesTheHostCallBetweenItsTwoLinesAndHomeStays) {
    openHome();
    HelloWorld* home = game.screen<HelloWorld>();
    clearTrace();
    game.pressBack();
    game.step(2);
    EXPECT_EQ(trace(), (Trace{"Open Web View......", "host: getInstance", "Back Key Click"}));
    EXPECT_EQ(game.screen<HelloWorld>(), home);
}

TEST_F(Home, EveryTouchEndLogsItsPointInSceneCoordinates) {
    openHome();
    HelloWorld* home = game.screen<HelloWorld>();
    game.clearLog();
    game.touchDown(100, 200);
    game.touchMove(10.4f, 1000.6f);
    EXPECT_TRUE(game.logLines().empty());
    // The move updates the stored point without logging it. View y is turned over against the
    // window height: 1024 - 1000.6 gives about 23.4.
    EXPECT_EQ(home->Touch_Location, (eng::Vec2{10.4f, kWinH - 1000.6f}));
    game.touchUp(700, 1);
    ASSERT_EQ(game.logLines().size(), 1u);
    EXPECT_EQ(game.logLines()[0], "--->  X : 700  Y : 1023");
    tap(kStart);  // a touch on a button reaches the screen too
    // The last line is read, since the tap on Start may log other lines first. The view point
    // (370, 544) comes out as (370, 480).
    EXPECT_EQ(game.logLines().back(), "--->  X : 370  Y : 480");
}

}  // namespace
