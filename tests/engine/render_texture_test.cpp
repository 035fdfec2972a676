// Render-to-texture: a small known scene drawn into a target, taken out upright and saved as RGB.
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render_fixtures.h"

namespace {

struct RenderTextureTest : ::testing::Test {
    void SetUp() override {
        auto& cache = eng::TextureCache::shared();
        cache.registerPicture("red2x2.png", eng::Image::filled(2, 2, 255, 0, 0, 255));
        cache.registerPicture("white1x1.png", eng::Image::filled(1, 1, 255, 255, 255, 255));
    }
    void TearDown() override {
        eng::AutoreleasePool::shared().drain();
        eng::TextureCache::shared().clear();
        eng::TextureCache::shared().clearPictures();
    }
};

}  // namespace

TEST_F(RenderTextureTest, KnownSceneSavesAsUprightRgb) {
    // An 8 x 6 scene: a red 2 x 2 sprite centred at (2, 5) (top-left corner region), and a half-opacity
    // white pixel scaled to 2 x 1 inside a parent at (6, 1) near the bottom right.
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    eng::Sprite* red = eng::Sprite::create("red2x2.png");
    red->setPosition(2, 5);
    scene->addChild(red);
    eng::Node* holder = eng::Node::create();
    holder->setPosition(6, 1);
    scene->addChild(holder);
    eng::Sprite* white = eng::Sprite::create("white1x1.png");
    white->setScaleX(2);
    white->setOpacity(128);
    holder->addChild(white);
    eng::Sprite* hidden = eng::Sprite::create("red2x2.png");
    hidden->setVisible(false);
    hidden->setPosition(6, 4);
    scene->addChild(hidden);

    eng::RefPtr<eng::RenderTexture> target = eng::RenderTexture::create(8, 6);
    target->begin();
    target->visit(scene);
    target->end();
    const eng::Image img = target->newImage();
    ASSERT_EQ(img.width, 8);
    ASSERT_EQ(img.height, 6);

    rt::TempDir dir;
    ASSERT_TRUE(img.save(dir.path + "shot.png", false));
    const rt::RawPng raw = rt::readRawPng(dir.path + "shot.png");
    ASSERT_TRUE(raw.ok);
    EXPECT_EQ(raw.colorType, PNG_COLOR_TYPE_RGB);
    EXPECT_EQ(raw.depth, 8);
    ASSERT_EQ(raw.width, 8u);
    ASSERT_EQ(raw.height, 6u);
    auto rgb = [&](int x, int y) {
        const auto* p = &raw.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x * 3)];
        return std::vector<int>{p[0], p[1], p[2]};
    };
    // Rows top first: scene y 4..6 is image rows 0..1.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            std::vector<int> want{0, 0, 0};
            if (x >= 1 && x <= 2 && y <= 1) want = {255, 0, 0};
            if (x >= 5 && x <= 6 && y == 5) want = {255, 255, 255};  // straight colour; its alpha was 128
            EXPECT_EQ(rgb(x, y), want) << x << "," << y;
        }
    EXPECT_EQ(img.rgba[(5 * 8 + 5) * 4 + 3], 128);
    EXPECT_EQ(img.rgba[3], 0);  // untouched pixels stay transparent black
}

TEST_F(RenderTextureTest, SizesAreClampedAndDrawingNeedsBegin) {
    rt::LogCapture logs;
    eng::RefPtr<eng::RenderTexture> tiny = eng::RenderTexture::create(0, -5);
    EXPECT_EQ(tiny->width(), 1);
    EXPECT_EQ(tiny->height(), 1);
    EXPECT_EQ(logs.lines.size(), 1u);
    EXPECT_FALSE(tiny->newImage().empty());

    eng::RefPtr<eng::RenderTexture> target = eng::RenderTexture::create(4, 4);
    eng::Sprite* s = eng::Sprite::create("red2x2.png");
    s->setPosition(2, 2);
    target->visit(s);  // not begun: nothing drawn
    EXPECT_EQ(logs.lines.size(), 2u);
    EXPECT_EQ(target->canvas().pixel(2, 2).a, 0);
    target->begin();
    target->visit(s);
    target->visit(nullptr);
    target->end();
    EXPECT_EQ(target->canvas().pixel(2, 2), (eng::Color4B{255, 0, 0, 255}));
    s->setPosition(0, 0);
    target->begin();  // keeps what the first drawing left
    target->visit(s);
    target->end();
    EXPECT_EQ(target->canvas().pixel(2, 2), (eng::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(target->canvas().pixel(0, 3), (eng::Color4B{255, 0, 0, 255}));
}

TEST_F(RenderTextureTest, VisitedNodeTakesItsAncestorsOpacityAndTint) {
    // A white pixel inside a half-transparent, blue-free parent draws in the target as it does on screen.
    eng::RefPtr<eng::Node> parent = eng::Node::create();
    parent->setOpacity(128);
    parent->setColor({255, 255, 0});
    eng::Sprite* white = eng::Sprite::create("white1x1.png");
    white->setPosition(0.5f, 0.5f);
    parent->addChild(white);
    eng::RefPtr<eng::RenderTexture> target = eng::RenderTexture::create(1, 1);
    target->begin();
    target->visit(white);
    target->end();
    EXPECT_EQ(target->canvas().pixel(0, 0), (eng::Color4B{128, 128, 0, 128}));
}
