// The splash: layouts for the window's shape, the touch-end test in the layer's own coordinates,
// its log lines, and the back key.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>

#include "app/AndroidJNI.h"
#include "app/HelloWorld.h"
#include "app/SplashActivity.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "tests/game/app/AppFixture.h"

namespace {

// Boots the game in windows of several shapes and drives the splash through touches, host notices
// and the back key. Layout cases feed one parameterized test that compares sprite positions,
// scales and textures with exact numbers. The touch tests send points in view coordinates, with y
// down from the top, and read the log for the same point in layer coordinates, with y up from the
// bottom. A screen change stays pending until the next frame, so tests step the game before they
// ask for the new screen. The last test draws real frames and reads pixels back from the saved
// picture.
struct LayoutCase {
    int width;
    int height;
    const char* splash;  // null: no pictures
    // Centre of the play picture in scene units. In a 480 x 800 window the design point (398, 236)
    // becomes 398 * 0.625 = 248.75 and 236 * 0.78125 = 184.375.
    eng::Vec2 play;
    // Window size over design size, per axis: 480 / 768 = 0.625 and 800 / 1024 = 0.78125. The
    // landscape row divides by 1024 x 768 instead. A square window leaves both at 0.
    eng::Vec2 scale;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class SplashLayout : public AppTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SplashLayout, PlacesThePicturesForTheWindowShape) {
    const LayoutCase c = GetParam();
    game.boot(c.width, c.height);
    SplashActivity* splash = game.screen<SplashActivity>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->Win_Size, (eng::Size{static_cast<float>(c.width), static_cast<float>(c.height)}));
    // Exact comparison works here because the scales in the table are binary fractions, such as
    // 0.625 = 5/8.
    EXPECT_EQ(splash->Scale_X, c.scale.x);
    EXPECT_EQ(splash->Scale_Y, c.scale.y);
    // The square case ends here: without pictures there is no sprite to dereference below.
    if (!c.splash) {
        EXPECT_EQ(splash->Splash_Sprite, nullptr);
        EXPECT_EQ(splash->Play_Sprite, nullptr);
        EXPECT_EQ(splash->getChildrenCount(), 0u);
        return;
    }
    // Fatal on a mismatch, because the next checks index children 0 and 1.
    ASSERT_EQ(splash->getChildrenCount(), 2u);
    // The splash picture first, so the play picture draws over it.
    EXPECT_EQ(splash->getChildren()[0], splash->Splash_Sprite);
    EXPECT_EQ(splash->getChildren()[1], splash->Play_Sprite);
    ASSERT_NE(splash->Splash_Sprite->getTexture(), nullptr);
    EXPECT_EQ(splash->Splash_Sprite->getTexture()->key(), c.splash);
    EXPECT_EQ(splash->Splash_Sprite->getPosition(),
              (eng::Vec2{static_cast<float>(c.width) / 2, static_cast<float>(c.height) / 2}));
    EXPECT_EQ(splash->Play_Sprite->getTexture()->key(), "play_portrait.png");
    EXPECT_EQ(splash->Play_Sprite->getPosition(), c.play);
    // Both pictures share one scale and z order 0, so only the order of adding them decides which
    // is on top.
    for (eng::Sprite* sprite : {splash->Splash_Sprite, splash->Play_Sprite}) {
        EXPECT_EQ(sprite->getScaleX(), c.scale.x);
        EXPECT_EQ(sprite->getScaleY(), c.scale.y);
        EXPECT_EQ(sprite->getAnchorPoint(), (eng::Vec2{0.5f, 0.5f}));
        EXPECT_EQ(sprite->getZOrder(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SplashLayout,
    ::testing::Values(LayoutCase{480, 800, "splash_tovarine_portarit.png", {248.75f, 184.375f}, {0.625f, 0.78125f}},
                      LayoutCase{768, 1024, "splash_tovarine_portarit.png", {398.0f, 236.0f}, {1.0f, 1.0f}},
                      LayoutCase{800, 480, "splash_tovarine_landscape.png", {420.3125f, 126.875f}, {0.78125f, 0.625f}},
                      LayoutCase{600, 600, nullptr, {}, {0.0f, 0.0f}}));

using Splash = AppTest;

// The lines the splash itself writes (the home screen it opens logs its own).
std::vector<std::string> splashLines(const std::vector<std::string>& lines) {
    // The match with rfind at position 0 is a prefix test: a line counts when it starts with
    // "ccp(", whatever point follows.
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l == "method called" || l.rfind("ccp(", 0) == 0) out.push_back(l);
    return out;
}

// The play picture of a 768 x 1024 window is centred at scene (398, 236), view (398, 788).
constexpr float kPlayX = 398.0f;
// View y runs down from the top, so this is 1024 - 236.
constexpr float kPlayViewY = 788.0f;

TEST_F(Splash, TouchThatEndsOverPlayOpensHomeWhereverItBegan) {
    game.boot(768, 1024);
    game.touchDown(50.0f, 50.0f);
    game.touchMove(300.0f, 500.0f);
    // Cleared after the move, so the log checked below holds nothing from the start or the drag of
    // the touch.
    game.clearLog();
    // Off centre but still inside the picture: x = 398 + 90 = 488, view y = 788 - 50 = 738, which
    // is layer y 1024 - 738 = 286, as logged.
    game.touchUp(kPlayX + 90.0f, kPlayViewY - 50.0f);
    EXPECT_NE(eng::Director::shared().getPendingScene(), nullptr) << "replaced at the frame boundary";
    // The pending scene becomes the running one in this frame; before it the splash is still the
    // current screen.
    game.step();
    EXPECT_NE(game.screen<HelloWorld>(), nullptr);
    EXPECT_EQ(splashLines(game.logLines()), (std::vector<std::string>{"method called", "ccp(POSX*488,POSY*286)"}));
}

TEST_F(Splash, TouchThatBeganOverPlayAndEndsOutsideOnlyLogsItsEnd) {
    game.boot(768, 1024);
    game.touchDown(kPlayX, kPlayViewY);
    game.clearLog();
    // 101 to the right of the centre is just past the picture's edge, while the 90 used above is
    // still inside. The start over the picture must not count.
    game.touchUp(kPlayX + 101.0f, kPlayViewY);
    game.step();
    EXPECT_NE(game.screen<SplashActivity>(), nullptr);
    // The whole log is compared without a filter, since no home screen opens to add lines of its
    // own.
    EXPECT_EQ(game.logLines(), (std::vector<std::string>{"ccp(POSX*499,POSY*236)"}));
}

TEST_F(Splash, EveryTouchEndLogsItsPointInLayerCoordinates) {
    game.boot(480, 800);
    game.clearLog();
    game.tap(10.0f, 790.0f);
    game.tap(479.0f, 0.0f);
    // Only y is flipped, as 800 - 790 = 10 and 800 - 0 = 800. The points are not divided by the
    // layout scale of this smaller window.
    EXPECT_EQ(game.logLines(), (std::vector<std::string>{"ccp(POSX*10,POSY*10)", "ccp(POSX*479,POSY*800)"}));
    EXPECT_NE(game.screen<SplashActivity>(), nullptr);
}

TEST_F(Splash, SqueezedSplashOpensHomeWhereThePlayPictureIsDrawn) {
    game.boot(768, 1024);
    AndroidJNI::ScaleMyView("51");  // half height
    // Longer than the half second the squeeze takes, so the layer is at its final scale when
    // tapped.
    game.advance(0.6f);
    // The play picture is now drawn at y = 118, view 906; its old place (view 788) is layer y 472.
    game.tap(kPlayX, kPlayViewY);
    EXPECT_NE(game.screen<SplashActivity>(), nullptr);
    game.clearLog();
    game.tap(kPlayX, 1024.0f - 118.0f);
    game.step();
    // The tap lands at scene y 118, and the layer's own coordinates undo the squeeze: 118 / 0.5 =
    // 236, the unsqueezed centre.
    EXPECT_EQ(splashLines(game.logLines()), (std::vector<std::string>{"method called", "ccp(POSX*398,POSY*236)"}));
    // The notice squeezed the splash only: home opens at full height and stays so.
    game.advance(1.0f);
    HelloWorld* home = game.screen<HelloWorld>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getScaleX(), 1.0f);
    EXPECT_EQ(home->getScaleY(), 1.0f);
}

TEST_F(Splash, SplashSqueezedFlatHitsNothing) {
    game.boot(768, 1024);
    // The scale comes from the number less one, so "1" gives 0 and the layer has no height left.
    AndroidJNI::ScaleMyView("1");
    game.advance(0.6f);
    ASSERT_EQ(game.screen<SplashActivity>()->getScaleY(), 0.0f);
    // Scene heights 0, 24 and 236: the line the layer is flattened onto, a point just above it,
    // and the play picture's old centre. A zero scale has no inverse, so no layer point can be
    // worked out for them.
    for (float y : {1024.0f, 1000.0f, kPlayViewY}) game.tap(kPlayX, y);
    game.step();
    EXPECT_NE(game.screen<SplashActivity>(), nullptr);
}

TEST_F(Splash, SquareWindowOpensHomeOnAnyTouchEnd) {
    game.boot(600, 600);
    game.clearLog();
    game.tap(5.0f, 5.0f);
    game.step();
    EXPECT_NE(game.screen<HelloWorld>(), nullptr);
    // A one-digit number is padded to two places, hence the space before the 5. The y is 600 - 5 =
    // 595.
    EXPECT_EQ(splashLines(game.logLines()), (std::vector<std::string>{"method called", "ccp(POSX* 5,POSY*595)"}));
}

TEST_F(Splash, BackKeyCallsTheHostBetweenItsLogLinesAndStays) {
    game.boot(768, 1024);
    SplashActivity* splash = game.screen<SplashActivity>();
    // The second press shows that the first neither left the screen nor used up the key.
    for (int press = 0; press < 2; ++press) {
        game.clearLog();
        game.pressBack();
        game.step();
        const int open = game.findLine("Open Web View......");
        const int click = game.findLine("Back Key Click");
        ASSERT_GE(open, 0);
        EXPECT_GT(click, open);
        // Without a Java VM the lookup fails and says so between the two lines.
        EXPECT_EQ(click - open, 2);
        EXPECT_EQ(game.screen<SplashActivity>(), splash);
        EXPECT_EQ(eng::Director::shared().getPendingScene(), nullptr);
    }
}

TEST_F(Splash, FailedLayerInitGivesASceneWithoutALayer) {
    // The one failure is used up by the layer that scene() makes, so the create() call at the end
    // succeeds again.
    eng::Layer::failNextInits(1);
    eng::Scene* scene = SplashActivity::scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_NE(SplashActivity::create(), nullptr) << "only the failed init is refused";
}

}  // namespace

namespace {

// A headless run with the generated art: the frame is saved for a person to look at.
TEST(SplashFrame, HeadlessRunDrawsTheSplashAndSavesTheFrame) {
    for (const auto& [width, height] : {std::pair{768, 1024}, std::pair{1024, 768}}) {
        // A new harness for each shape, so the second window starts from a fresh launch.
        GameHarness game;
        game.boot(width, height);
        SplashActivity* splash = game.screen<SplashActivity>();
        ASSERT_NE(splash, nullptr);
        ASSERT_NE(splash->Play_Sprite->getTexture(), nullptr) << "the generated play picture is missing";
        std::filesystem::create_directories("screenshots");
        const std::string path = "screenshots/splash_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
        ASSERT_TRUE(game.saveFrame(path));
        const eng::Image saved = eng::Image::loadPng(path);
        ASSERT_EQ(saved.width, width);
        ASSERT_EQ(saved.height, height);
        // The play picture's centre is drawn over the splash, and the splash covers the corner.
        const eng::Vec2 play = splash->Play_Sprite->getPosition();
        // Reads one pixel by scene point. Picture rows run from the top, so scene y 236 in a 768 x
        // 1024 frame is row 1023 - 236 = 787, and x 398 gives byte (787 * 768 + 398) * 4.
        const auto at = [&](float x, float sceneY) {
            const std::size_t i =
                (static_cast<std::size_t>(height - 1 - static_cast<int>(sceneY)) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)) *
                4;
            return eng::Color4B{saved.rgba[i], saved.rgba[i + 1], saved.rgba[i + 2], saved.rgba[i + 3]};
        };
        const eng::Color4B centre = at(play.x, play.y);
        const eng::Color4B corner = at(2, 2);
        // A sum of 0 means black, that is, nothing visible was drawn at that point.
        EXPECT_NE(centre.r + centre.g + centre.b, 0) << path;
        EXPECT_NE(corner.r + corner.g + corner.b, 0) << path;
        std::printf("splash frame saved: %s\n", path.c_str());
    }
}

}  // namespace
