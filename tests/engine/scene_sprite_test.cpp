// Sprites through the texture cache: sizes, missing pictures, texture swaps, the pictures a screen switch
// drops, and a drawn frame.
#include <gtest/gtest.h>

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "render_fixtures.h"
#include "scene_fixture.h"

using namespace eng;

namespace {

// Checks how sprites take their size, rectangle and texture from the shared texture cache, and
// what reaches the canvas. SetUp registers two plain pictures, red at 20 by 10 and blue at 4 by 4,
// whose different sizes and colours show which one a sprite uses. The cache and the director are
// shared by the whole process, so both are emptied around each test.
class SpriteTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        scenetest::SceneTest::SetUp();
        TextureCache::shared().clear();
        TextureCache::shared().registerPicture("red.png", Image::filled(20, 10, 255, 0, 0, 255));
        TextureCache::shared().registerPicture("blue.png", Image::filled(4, 4, 0, 0, 255, 255));
    }
    void TearDown() override {
        // The director is reset first, so that the running scene and its sprites are gone before
        // the cache they draw from is emptied.
        scenetest::SceneTest::TearDown();
        TextureCache::shared().clear();
        TextureCache::shared().clearPictures();
    }
};

TEST_F(SpriteTest, PictureGivesSizeAndSurvivesAPurgeWhileHeld) {
    Sprite* s = Sprite::create("red.png");
    EXPECT_EQ(s->getContentSize(), (Size{20, 10}));
    EXPECT_EQ(s->getTextureRect(), (Rect{0, 0, 20, 10}));
    TextureCache::shared().purgeUnused();
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_EQ(s->getTexture()->key(), "red.png");
}

// A replaced screen's pictures leave the cache as soon as it is freed at the switch; the new screen's
// stay, and so does a picture both show.
TEST_F(SpriteTest, TheSwitchDropsThePicturesOnlyTheReplacedScreenShowed) {
    Scene* first = runScene();
    first->addChild(Sprite::create("red.png"));
    first->addChild(Sprite::create("blue.png"));
    steps(1);  // the new sprites' autorelease is over: only their screen holds them
    Scene* second = Scene::create();
    second->addChild(Sprite::create("blue.png"));
    Director::shared().replaceScene(second);
    steps(1);
    // red.png is still registered at this point, so a null result also shows that textureForKey
    // only looks up and does not load.
    EXPECT_EQ(TextureCache::shared().textureForKey("red.png"), nullptr);
    EXPECT_NE(TextureCache::shared().textureForKey("blue.png"), nullptr);
}

TEST_F(SpriteTest, MissingPictureLogsAndGivesAnEmptySpriteThatDrawsNothing) {
    rt::LogCapture logs;
    Sprite* s = Sprite::create("nowhere.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_EQ(s->getContentSize(), (Size{0, 0}));
    EXPECT_EQ(logs.lines.size(), 1u);
    DrawList list;
    s->collectDraws(list, Affine2::identity(), 255, Color3B::white());
    EXPECT_TRUE(list.empty());
}

// A 20 by 10 sprite given the 4 by 4 texture, or none, stays 20 by 10. Only setDisplayFrame
// resizes it to 4 by 4.
TEST_F(SpriteTest, SetTextureKeepsTheRectangleAndDisplayFrameTakesTheNewOne) {
    Sprite* s = Sprite::create("red.png");
    Texture* blue = TextureCache::shared().load("blue.png");
    s->setTexture(blue);
    EXPECT_EQ(s->getContentSize(), (Size{20, 10}));
    EXPECT_EQ(s->getTextureRect(), (Rect{0, 0, 20, 10}));
    s->setTexture(nullptr);
    EXPECT_EQ(s->getContentSize(), (Size{20, 10}));
    s->setDisplayFrame(blue);
    EXPECT_EQ(s->getContentSize(), (Size{4, 4}));
    s->setFlipX(true);
    DrawList list;
    s->collectDraws(list, Affine2::identity(), 255, Color3B::white());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].flipX);
    EXPECT_EQ(list[0].texture, blue);
}

TEST_F(SpriteTest, FrameDrawsScenePointsYUpWithHigherZOnTop) {
    Scene* scene = runScene();
    Sprite* red = Sprite::create("red.png");
    red->setPosition(100, 100);
    Sprite* blue = Sprite::create("blue.png");
    blue->setPosition(100, 100);
    scene->addChild(blue, 1);
    scene->addChild(red, 0);
    // The canvas has the fixture's frame size, so one scene point is one pixel and scene y 100 is
    // row 924. Centred on x 100, red covers 90 to 110 and blue 98 to 102, so column 92 shows red
    // alone.
    Canvas canvas(768, 1024);
    Director::shared().renderFrame(canvas);
    EXPECT_EQ(canvas.pixel(100, 1024 - 100), (Color4B{0, 0, 255, 255})) << "blue, drawn later, on top";
    EXPECT_EQ(canvas.pixel(92, 1024 - 100), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(canvas.pixel(100, 100), (Color4B{0, 0, 0, 255})) << "y flips: nothing near the top";
}

}  // namespace
