// The animal selection: what every opening does, the layout, paging, the picture swap, the animal
// buttons, Back, the back key, the sound toggle and the touch handling.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/Settings.h"
#include "engine/render/TextureCache.h"
#include "salon/PlayAreas.h"
#include "tests/game/app/screens_fixture.h"

namespace {

using Trace = std::vector<std::string>;
// Where the menu of the shown animal stands, in scene coordinates. It is the same spot as the view
// point kAnimal, whose y is 1024 - 565 = 459.
constexpr eng::Vec2 kShown{384, 565};
// Far outside the window. The other seven menus are parked here instead of being made invisible,
// which is why a tap at kAnimal cannot reach them.
constexpr eng::Vec2 kHidden{10000, 10000};

// Helpers shared by the selection tests. pageTo needs a page from 1 to 8: the arrows stop at both
// ends, so any other number would keep it tapping for ever. Its taps also log clicks, so tests
// clear the trace after it.
class Selection : public ScreensTest {
protected:
    // Null while another screen runs, which the tests use to tell that a salon has opened. Ask
    // again after each change of screen, as every opening builds a new object.
    Level_Screen* selection() { return game.screen<Level_Screen>(); }
    // Presses Next or Previous until page is shown.
    void pageTo(int page) {
        while (selection()->Animal_Page < page) tap(kNext);
        while (selection()->Animal_Page > page) tap(kPrevious);
    }
    // Pages count from 1 and menus from 0, so page 3 means Animal_Menu[2] at kShown and the other
    // seven at kHidden.
    void expectOnlyShown(int page) {
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(selection()->Animal_Menu[i]->getPosition(), i + 1 == page ? kShown : kHidden) << "menu " << i;
    }
};

// The trace is never cleared here, so it also holds the opening made by openSelection. Two
// openings come from home and two from the cat's salon.
TEST_F(Selection, EveryOpeningSendsItsHitThenAsksForAnInterstitial) {
    openSelection();
    game.pressBack();  // to home
    game.step();
    tap(kStart);
    game.step();
    tap(kAnimal);  // the cat's salon
    game.step();
    leaveSalon();
    tap(kAnimal);
    game.step();
    leaveSalon();
    ASSERT_NE(selection(), nullptr);
    const Trace t = trace();
    int openings = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != "hit: LevelScreen") continue;
        ++openings;
        // Keeps the range below inside the trace. A hit at index 5 needs indexes 6, 7 and 8, so at
        // least nine lines.
        ASSERT_LT(i + 3, t.size());
        EXPECT_EQ(Trace(t.begin() + static_cast<long>(i) + 1, t.begin() + static_cast<long>(i) + 4),
                  (Trace{"host: showInterstitialAd", "host: showMore", "host: mainScreenFalse"}));
    }
    EXPECT_EQ(openings, 4);  // Start twice, back from the salon twice
    EXPECT_EQ(selection()->Animal_Page, 1);
    expectOnlyShown(1);
}

TEST_F(Selection, InitBuildsPageOneInItsDrawingOrder) {
    openSelection();
    Level_Screen* s = selection();
    const auto& c = s->getChildren();
    // One hit node, two sprites, eight animal menus, the part picture and four control menus make
    // 16. Later children are drawn over earlier ones, so a changed order would change what covers
    // what.
    ASSERT_EQ(c.size(), 16u);
    EXPECT_NE(dynamic_cast<GoogleAnalytics*>(c[0]), nullptr);
    EXPECT_EQ(c[1], s->Bg_Sprite);
    EXPECT_EQ(c[2], s->Title_Sprite);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(c[3 + static_cast<std::size_t>(i)], s->Animal_Menu[i]);
    EXPECT_EQ(c[11], s->Part_Sprite);
    EXPECT_EQ(c[12], s->Next_Menu);
    EXPECT_EQ(c[13], s->Previous_Menu);
    EXPECT_EQ(c[14], s->Back_Menu);
    EXPECT_EQ(c[15], s->Sound_Menu);
    // Page 1 has nothing before it, so Previous starts dimmed at 200 while Next is at the full
    // 255.
    EXPECT_EQ(s->Previous_Menu->getOpacity(), 200);
    EXPECT_EQ(s->Next_Menu->getOpacity(), 255);
    expectOnlyShown(1);
    EXPECT_EQ(pictureOf(s->Sound_Button->getNormalImage()), "Home_soundon.png");
}

// With scales 0.9375 and 1.25 the design point of Next, (640, 285), becomes (600, 356.25). These
// values are exact in floats, so they can be compared with plain equality.
TEST_F(Selection, TheLayoutFollowsTheWindowSize) {
    game.boot(720, 1280);
    eng::Director::shared().replaceScene(Level_Screen::scene());
    game.step();
    Level_Screen* s = selection();
    ASSERT_NE(s, nullptr);
    const float sx = 720.0f / 768.0f, sy = 1280.0f / 1024.0f;
    EXPECT_EQ(s->Scale_X, sx);
    EXPECT_EQ(s->Scale_Y, sy);
    const eng::Vec2 shownAt{sx * 384, sy * 565};
    // A button's position is held by its menu and its scale by the item inside, so each row names
    // two nodes. For a sprite both are the same node.
    struct Control {
        const char* what;
        eng::Node* placed;  // the sprite, or the one-item menu of a button
        eng::Node* scaled;  // the sprite, or the button
        float x, y;         // design point
    };
    const Control controls[] = {
        {"background", s->Bg_Sprite, s->Bg_Sprite, 384, 512},  // the window's middle
        {"title", s->Title_Sprite, s->Title_Sprite, 384, 935},
        {"cat", s->Animal_Menu[0], s->Animal_Button[0], 384, 565},
        {"part picture", s->Part_Sprite, s->Part_Sprite, 384, 382},
        {"Next", s->Next_Menu, s->Next_Button, 640, 285},
        {"Previous", s->Previous_Menu, s->Previous_Button, 130, 275},
        {"Back", s->Back_Menu, s->Back_Button, 70, 60},
        {"sound toggle", s->Sound_Menu, s->Sound_Button, 190, 60},
    };
    for (const Control& c : controls) {
        EXPECT_EQ(c.placed->getPosition(), (eng::Vec2{sx * c.x, sy * c.y})) << c.what;
        EXPECT_EQ(c.scaled->getScaleX(), sx) << c.what;
        EXPECT_EQ(c.scaled->getScaleY(), sy) << c.what;
    }
    // Every page shows its animal at the same scaled point: pages 2 to 8 going on, then page 1 again.
    for (int page = 2; page <= 8; ++page) {
        // The action is called directly, because kNext is a view point of the 768 x 1024 window
        // and this one is 720 x 1280.
        s->NextAction(nullptr);
        EXPECT_EQ(s->Animal_Menu[page - 1]->getPosition(), shownAt) << "page " << page;
        EXPECT_EQ(s->Animal_Button[page - 1]->getScaleY(), sy) << "page " << page;
    }
    while (s->Animal_Page > 1) s->PreviousAction(nullptr);
    // Going back must place the first menu at the scaled point again, not at the design point.
    EXPECT_EQ(s->Animal_Menu[0]->getPosition(), shownAt);
}

// One press of an arrow: the page before and after, whether a click is heard, and the opacity of
// both arrows afterwards, 200 for dimmed and 255 for full.
struct PageCase {
    int from;
    bool next;  // Next, else Previous
    int to;
    bool click;
    int nextOpacity, previousOpacity;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PageCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << (c.next ? "Next" : "Previous") << " from page " << c.from;
}

class Paging : public Selection, public ::testing::WithParamInterface<PageCase> {};

// The trace is cleared after pageTo, whose own taps click. A press that moves must leave exactly
// one line, and a press at the limit none.
TEST_P(Paging, ArrowsMoveOnePageWithinOneToEight) {
    const PageCase c = GetParam();
    openSelection();
    pageTo(c.from);
    clearTrace();
    tap(c.next ? kNext : kPrevious);
    EXPECT_EQ(selection()->Animal_Page, c.to);
    EXPECT_EQ(trace().empty(), !c.click);
    if (c.click) {
        EXPECT_EQ(trace(), Trace{"sound: playEffect BtnpressSound.mp3"});
    }
    EXPECT_EQ(selection()->Next_Menu->getOpacity(), c.nextOpacity);
    EXPECT_EQ(selection()->Previous_Menu->getOpacity(), c.previousOpacity);
    expectOnlyShown(c.to);
    // A dimmed arrow stays enabled: at the limit its press still reaches the action, which does nothing.
    for (eng::Menu* menu : {selection()->Next_Menu, selection()->Previous_Menu}) EXPECT_TRUE(menu->isEnabled());
    for (eng::MenuItemImage* item : {selection()->Next_Button, selection()->Previous_Button})
        EXPECT_TRUE(item->isEnabled());
}

// Two presses against the limits, two that arrive at an end and dim the arrow there, and two that
// leave an end and bring its arrow back to 255.
INSTANTIATE_TEST_SUITE_P(Pages, Paging,
                         ::testing::Values(PageCase{1, false, 1, false, 255, 200},  // Previous on page 1
                                           PageCase{8, true, 8, false, 200, 255},   // Next on page 8
                                           PageCase{7, true, 8, true, 200, 255},    // to the tiger
                                           PageCase{2, false, 1, true, 255, 200},   // back to the cat
                                           PageCase{1, true, 2, true, 255, 255},
                                           PageCase{8, false, 7, true, 255, 255}));

// All eight animals use the same point when shown, so a tap there on page 3 must open the frog's
// salon and no other. The size is checked before the range of three lines is taken.
TEST_F(Selection, OnlyTheShownAnimalCanBeTapped) {
    openSelection();
    pageTo(3);
    clearTrace();
    tap(kAnimal);
    game.step();
    EXPECT_EQ(selection(), nullptr);
    const Trace t = trace();
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(Trace(t.begin(), t.begin() + 3),
              (Trace{"host: hideMore", "sound: playEffect BtnpressSound.mp3", "hit: FrogPlayArea"}));
}

// Turns the screen type into a plain function, so that a page number known at run time can choose
// which type to look for.
template <class Salon>
bool runs(const GameHarness& game) {
    return game.screen<Salon>() != nullptr;
}
// Indexed by page - 1. The order must match kAnimalNames, or a page would be checked against the
// wrong salon.
constexpr bool (*kSalonRuns[8])(const GameHarness&) = {
    &runs<Cat_PlayArea>,   &runs<Donkey_PlayArea>, &runs<Frog_PlayArea>,  &runs<Mouse_PlayArea>,
    &runs<Panda_PlayArea>, &runs<Pig_PlayArea>,    &runs<Sheep_PlayArea>, &runs<Tiger_PlayArea>};

class AnimalButton : public Selection, public ::testing::WithParamInterface<int> {};

// The whole trace is compared: the host is told to hide first, then comes the click, then the
// salon's hit. For page 8 that hit is TigerPlayArea, and the selection reached by leaving opens on
// page 1, not 8.
TEST_P(AnimalButton, OpensThatAnimalsSalonAndBackReopensAtPageOne) {
    const int page = GetParam();
    openSelection();
    pageTo(page);
    clearTrace();
    tap(kAnimal);
    game.step();
    ASSERT_EQ(selection(), nullptr);
    EXPECT_TRUE(kSalonRuns[page - 1](game));
    EXPECT_EQ(trace(), (Trace{"host: hideMore", "sound: playEffect BtnpressSound.mp3",
                              std::string("hit: ") + kAnimalNames[page - 1] + "PlayArea"}));
    leaveSalon();
    ASSERT_NE(selection(), nullptr);
    EXPECT_EQ(selection()->Animal_Page, 1);
    expectOnlyShown(1);
}

// Range leaves out its end, so this gives 1 to 8. The names come from index param - 1, Cat for 1
// and Tiger for 8.
INSTANTIATE_TEST_SUITE_P(Animals, AnimalButton, ::testing::Range(1, 9),
                         [](const auto& p) { return std::string(kAnimalNames[p.param - 1]); });

// The frame run by openSelection counts as tick 1, so 58 more reach 59, the last with picture 2,
// and the next one swaps. The tap on Next takes two frames, to 62, and 58 more reach the second
// swap at 120.
TEST_F(Selection, ButtonsShowTheirTwoPictureFirstAndSwapEverySecondAllTogether) {
    openSelection();  // this frame is the first the screen runs
    Level_Screen* s = selection();
    // Checks all eight buttons, hidden ones too, and both states of each. n is the picture number,
    // while tick merely labels a failure.
    auto expectAll = [&](int n, int tick) {
        for (int i = 0; i < 8; ++i) {
            const std::string picture = std::string("Level_") + kAnimalNames[i] + std::to_string(n) + ".png";
            EXPECT_EQ(pictureOf(s->Animal_Button[i]->getNormalImage()), picture) << "tick " << tick;
            EXPECT_EQ(pictureOf(s->Animal_Button[i]->getSelectedImage()), picture) << "tick " << tick;
        }
    };
    expectAll(2, 1);
    // The flag goes with the pictures: true while number 2 shows, false once number 1 does.
    EXPECT_TRUE(s->Character_Frame_Flag);
    game.step(58);
    expectAll(2, 59);
    game.step();
    expectAll(1, 60);
    EXPECT_FALSE(s->Character_Frame_Flag);
    tap(kNext);  // ticks 61, 62: the donkey shows the same number
    expectAll(1, 62);
    game.step(58);
    expectAll(2, 120);
}

// Has two halves, first the Back button and then the device key from a selection opened anew. Each
// clears the trace just before its press, so clicks from earlier taps don't count.
TEST_F(Selection, BackClicksDisablesItselfAndGoesHomeTheBackKeyGoesHomeSilently) {
    openSelection();
    Level_Screen* s = selection();
    clearTrace();
    tap(kBack);
    EXPECT_FALSE(s->Back_Button->isEnabled());
    // The click, then the new home is built (the playing music is kept, its volume set again); it runs
    // from the next frame.
    const Trace afterTap = trace();
    // Three lines are needed for the range below. The new home's host calls follow them and are
    // not compared here.
    ASSERT_GE(afterTap.size(), 3u);
    EXPECT_EQ(Trace(afterTap.begin(), afterTap.begin() + 3),
              (Trace{"sound: playEffect BtnpressSound.mp3", "sound: setMusicVolume 0.3", "hit: HelloWorld"}));
    // The old screen is still the running one and its object still valid, so a second press could
    // arrive. The disabled button is what stops that.
    EXPECT_EQ(selection(), s);
    game.step();
    ASSERT_NE(game.screen<HelloWorld>(), nullptr);

    tap(kStart);
    game.step();
    clearTrace();
    game.pressBack();
    game.step();
    ASSERT_NE(game.screen<HelloWorld>(), nullptr);
    const Trace t = trace();
    ASSERT_FALSE(t.empty());
    // A click would be the first line, as it was after the tap above, so looking at that line is
    // enough.
    EXPECT_EQ(t[0].find("sound: playEffect"), std::string::npos);
}

// The trace must hold the two volume lines and nothing else, unlike home's toggle, which clicks
// first. The selected picture stays the one the button was made with.
TEST_F(Selection, TheSoundTogglePlaysNoClick) {
    openSelection();
    Level_Screen* s = selection();
    clearTrace();
    tap(kSound);
    EXPECT_EQ(trace(), (Trace{"sound: setMusicVolume 0.0", "sound: setEffectsVolume 0.0"}));
    EXPECT_EQ(sound_On_Off, 0);
    EXPECT_EQ(pictureOf(s->Sound_Button->getNormalImage()), "Home_soundoff.png");
    EXPECT_EQ(pictureOf(s->Sound_Button->getSelectedImage()), "Home_soundon.png");
    clearTrace();
    tap(kSound);
    EXPECT_EQ(trace(), (Trace{"sound: setMusicVolume 0.3", "sound: setEffectsVolume 1.0"}));
    EXPECT_EQ(sound_On_Off, 1);
}

// Both states of the button show the sound-off picture, because it is made while the flag is 0.
// Toggling on an open screen changes the normal one alone.
TEST_F(Selection, MutedInASalonTheSelectionOpensWithItsSoundOffPictureAndTheMusicStaysSilent) {
    openSelection();
    tap(kAnimal);
    game.step();
    ASSERT_EQ(selection(), nullptr);
    sound_On_Off = 0;  // as the salon's sound button leaves it
    clearTrace();
    leaveSalon();
    Level_Screen* s = selection();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(pictureOf(s->Sound_Button->getNormalImage()), "Home_soundoff.png");
    EXPECT_EQ(pictureOf(s->Sound_Button->getSelectedImage()), "Home_soundoff.png");
    for (const std::string& line : trace()) {
        EXPECT_EQ(line.find("playMusic"), std::string::npos) << line;
        // Matches setMusicVolume and setEffectsVolume alike, so the opening may set neither.
        EXPECT_EQ(line.find("Volume"), std::string::npos) << line;
    }
}

// The phases run in the order of one real touch. The picture is loaded again in every pass,
// because the event before has already dropped it from the cache.
TEST_F(Selection, EveryTouchEventDropsUnusedTexturesAndTheEndLogsItsPoint) {
    openSelection();
    eng::TextureCache& cache = eng::TextureCache::shared();
    GameHarness::registerPicture("unused.png", 4, 4, {0, 0, 0, 255});
    for (eng::TouchPhase phase : {eng::TouchPhase::Began, eng::TouchPhase::Moved, eng::TouchPhase::Ended}) {
        ASSERT_NE(cache.load("unused.png"), nullptr);
        // Cleared in every pass, so the check after the loop sees what the last event logged and
        // nothing from the first two.
        game.clearLog();
        if (phase == eng::TouchPhase::Began) game.touchDown(5, 6);
        if (phase == eng::TouchPhase::Moved) game.touchMove(7, 8);
        if (phase == eng::TouchPhase::Ended) game.touchUp(20.4f, 1000.6f);
        EXPECT_EQ(cache.textureForKey("unused.png"), nullptr);
    }
    // The y is 1024 - 1000.6, about 23.4. Both numbers lose their decimals and are padded to three
    // places, hence the extra space before 20 and 23.
    EXPECT_EQ(game.logLines(), Trace{"--->  X :  20  Y :  23"});
    EXPECT_NE(selection(), nullptr);
}

}  // namespace

namespace {

// What home and the selection share: a failed base init gives no screen and no side effect, and a
// banner squeeze reaches the running screen on the next frame.
struct ScreenCase {
    const char* name;
    // A function and not a finished scene, so each test can boot the game or arrange a failure
    // before the screen is built.
    eng::Scene* (*scene)();
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class BothScreens : public ScreensTest, public ::testing::WithParamInterface<ScreenCase> {};

// The factory still returns a scene when its layer fails, so callers get an empty scene and not
// null. No hit may have been sent and no sound or host call made.
TEST_P(BothScreens, AFailedLayerInitGivesASceneWithoutALayerAndDoesNothing) {
    game.boot(static_cast<int>(kWinW), static_cast<int>(kWinH));
    clearTrace();
    // Set after the boot and right before the factory call, so that nothing built earlier uses up
    // the one failure.
    eng::Layer::failNextInits(1);
    eng::Scene* s = GetParam().scene();
    EXPECT_EQ(s->getChildrenCount(), 0u);
    EXPECT_TRUE(trace().empty());
    EXPECT_TRUE(m_http->requests().empty());
}

// The value is a percentage of the height: 89 gives a vertical scale of 0.89 and leaves the width
// at 1. With the anchor on the bottom edge, a point 100 above it is drawn at 89 and the edge
// itself stays put.
TEST_P(BothScreens, ABannerSqueezeScalesTheRunningScreenAboutItsBottomMiddle) {
    game.boot(static_cast<int>(kWinW), static_cast<int>(kWinH));
    eng::Director::shared().replaceScene(GetParam().scene());
    game.step();
    // The screen's layer is the scene's first child. The squeeze changes this node, not the scene
    // around it.
    eng::Node* layer = eng::Director::shared().getRunningScene()->getChildren().front();
    postBannerSqueeze(89.0f);
    game.step(31);
    EXPECT_EQ(layer->getAnchorPoint(), (eng::Vec2{0.5f, 0.0f}));
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.89f);
    EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, BothScreens,
                         ::testing::Values(ScreenCase{"home", &HelloWorld::scene},
                                           ScreenCase{"selection", &Level_Screen::scene}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
