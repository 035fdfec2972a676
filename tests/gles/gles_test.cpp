// The GLES 2 renderer against the software reference, read back from EGL pbuffers: the shared raster
// scenes, each animal's salon and frames of play at two window sizes, the start calls of a re-created
// surface through the Android host's GL side, and pictures above the largest texture side, textures that
// die and come back, and a window of one pixel. Every frame is followed by a check for GL errors.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/AnalyticsSettings.h"
#include "engine/base/Random.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gles/GlesRenderer.h"
#include "engine/scene/Director.h"
#include "platform/android/GlSurface.h"
#include "raster_scenes/RasterScene.h"
#include "salon/PlayAreas.h"
#include "tests/game/salon/styling_fixture.h"
#include "tests/gles/EglSurface.h"
#include "tests/gles/FrameMatch.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Harness.h"

namespace {

using gltest::EglSurface;

struct WindowSize {
    int w, h;
};
constexpr WindowSize kSizes[] = {{768, 1024}, {720, 1280}};

std::string sizeName(WindowSize s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

// A pbuffer of the window's size with a renderer on it; a machine without EGL fails here, loudly.
struct GlesTarget {
    GlesTarget(int w, int h) {
        surface = EglSurface::create(w, h, error);
        if (surface) {
            renderer.setSurface(w, h);
            renderer.setProjection2D({static_cast<float>(w), static_cast<float>(h)});
        }
    }
    // list drawn by GLES and read back; a GL error fails the test.
    eng::Canvas draw(const eng::DrawList& list) {
        renderer.drawFrame(list);
        const std::string errors = EglSurface::errors();
        EXPECT_EQ(errors, "") << "GL errors after a frame";
        return surface->readBack();
    }

    std::string error;
    std::unique_ptr<EglSurface> surface;
    eng::GlesRenderer renderer;
};

eng::Canvas reference(const eng::DrawList& list, int w, int h) {
    eng::Canvas c(w, h);
    c.clear({0, 0, 0, 255});
    eng::rasterizeReference(list, c);
    return c;
}

#define ASSERT_GLES(target) ASSERT_TRUE((target).surface) << "no GLES 2 context: " << (target).error

TEST(GlesFrames, TheRasterScenesMatchTheReference) {
    for (const WindowSize size : kSizes) {
        GlesTarget gl(size.w, size.h);
        ASSERT_GLES(gl);
        for (const rscene::SubScene s : rscene::kAllSubScenes) {
            const rscene::Scene scene = rscene::makeScene(s);
            const std::string name = std::string("raster_") + rscene::subSceneName(s) + "_" + sizeName(size);
            EXPECT_EQ(gltest::frameMismatch(name, gl.draw(scene.list), reference(scene.list, size.w, size.h)), "");
            eng::AutoreleasePool::shared().drain();
        }
    }
}

template <class Salon>
class GlesSalon : public ::testing::Test {};
using Salons = ::testing::Types<Cat_PlayArea, Donkey_PlayArea, Frog_PlayArea, Mouse_PlayArea, Panda_PlayArea,
                                Pig_PlayArea, Sheep_PlayArea, Tiger_PlayArea>;
TYPED_TEST_SUITE(GlesSalon, Salons);

// Each salon right after it opens, shelf page 1.
TYPED_TEST(GlesSalon, PageOneMatchesTheReference) {
    for (const WindowSize size : kSizes) {
        SCOPED_TRACE(sizeName(size));
        AnalyticsSettings::set({});
        eng::gameRandom().setState(eng::Rand48::kDefaultState);
        eng::particleRandom().setState(eng::Rand48::kDefaultState);
        eng::test::Harness h(static_cast<float>(size.w), static_cast<float>(size.h));
        h.runScene(TypeParam::scene());
        ASSERT_NE(h.runningLayer<TypeParam>(), nullptr);
        GlesTarget gl(size.w, size.h);
        ASSERT_GLES(gl);
        const eng::DrawList list = eng::Director::shared().collectFrame(size.w, size.h);
        const std::string name = std::string("salon_") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->type_param() + "_" +
                                 sizeName(size);
        EXPECT_EQ(gltest::frameMismatch(name, gl.draw(list), reference(list, size.w, size.h)), "");
    }
}

// Frames of play: a comb stroke, the open palette, an accessory put on, the photo in flight.
TEST(GlesFrames, FramesOfPlayMatchTheReference) {
    for (const WindowSize size : kSizes) {
        SCOPED_TRACE(sizeName(size));
        StylingSalon<Cat_PlayArea> t(static_cast<float>(size.w), static_cast<float>(size.h));
        ASSERT_NE(t.salon, nullptr);
        GlesTarget gl(size.w, size.h);
        ASSERT_GLES(gl);
        const auto expectMatch = [&](const std::string& what) {
            const eng::DrawList list = eng::Director::shared().collectFrame(size.w, size.h);
            EXPECT_EQ(gltest::frameMismatch("play_" + what + "_" + sizeName(size), gl.draw(list),
                                            reference(list, size.w, size.h)),
                      "");
        };
        t.tap(457, 70);  // the comb
        const float sy = static_cast<float>(size.h) / 1024.0f, sx = static_cast<float>(size.w) / 768.0f;
        t.harness.touchDown(250 * sx, static_cast<float>(size.h) - 560 * sy);
        for (float x = 250; x <= 520; x += 30) t.harness.touchMove(x * sx, static_cast<float>(size.h) - 600 * sy);
        expectMatch("stroke");
        t.harness.touchUp(520 * sx, static_cast<float>(size.h) - 600 * sy);
        t.goToPage(3);
        t.tap(235, 120);  // the colour button
        t.harness.step(30);
        expectMatch("palette");
        t.tap(692, 49);  // Close
        t.harness.step(30);
        t.goToPage(4);
        t.tap(140, 125);  // a ribbon
        t.harness.step(10);
        expectMatch("accessory");
        t.goToPage(5);
        t.tap(125, 135);  // the camera
        t.harness.step(50);
        expectMatch("photo");
    }
}

// The comparison itself: a sprite left out or drawn in another tint is caught, though the frame is
// mostly right.
TEST(GlesFrames, TheComparisonCatchesAMissingOrMistintedSprite) {
    const rscene::Scene scene = rscene::makeScene(rscene::SubScene::Buttons);
    const eng::Canvas drawn = reference(scene.list, rscene::kWidth, rscene::kHeight);
    const auto middle = static_cast<std::ptrdiff_t>(scene.list.size() / 2);
    eng::DrawList missing = scene.list;
    missing.erase(missing.begin() + middle);
    eng::DrawList mistinted = scene.list;
    mistinted[static_cast<std::size_t>(middle)].color = {255, 0, 0, 255};
    EXPECT_NE(gltest::frameMismatch("check_missing", drawn, reference(missing, rscene::kWidth, rscene::kHeight)), "");
    EXPECT_NE(gltest::frameMismatch("check_mistinted", drawn, reference(mistinted, rscene::kWidth, rscene::kHeight)),
              "");
    eng::AutoreleasePool::shared().drain();
}

// The Android order: the first start call draws through the host's GL side; the surface is then
// destroyed with its context and a new one made, and the later start call's four steps make the program,
// buffers and textures again: the next frame looks as the one before, and no frame raises a GL error.
TEST(GlesSurface, ARecreatedSurfaceDrawsTheSameFrameAgain) {
    for (const WindowSize size : kSizes) {
        SCOPED_TRACE(sizeName(size));
        AnalyticsSettings::set({});
        GameHarness game;
        std::string error;
        std::unique_ptr<EglSurface> surface = EglSurface::create(size.w, size.h, error);
        ASSERT_TRUE(surface) << "no GLES 2 context: " << error;
        glSurfaceCreated(size.w, size.h);
        game.boot(size.w, size.h);
        EXPECT_EQ(EglSurface::errors(), "");
        game.runScene(Cat_PlayArea::scene());
        Cat_PlayArea* salon = game.screen<Cat_PlayArea>();
        ASSERT_NE(salon, nullptr);
        game.step(2);
        const eng::Canvas before = surface->readBack();
        EXPECT_EQ(EglSurface::errors(), "");
        const eng::DrawList list = eng::Director::shared().collectFrame(size.w, size.h);
        EXPECT_EQ(gltest::frameMismatch("surface_first_" + sizeName(size), before, reference(list, size.w, size.h)),
                  "");
        ASSERT_GT(glSurfaceRenderer()->textureCount(), 0u);

        surface.reset();  // the context and every GL object in it die
        surface = EglSurface::create(size.w, size.h, error);
        ASSERT_TRUE(surface) << "no second GLES 2 context: " << error;
        glSurfaceCreated(size.w, size.h);
        game.restartRenderer(size.w, size.h);
        EXPECT_EQ(glSurfaceRenderer()->textureCount(), 0u) << "the old context's textures are forgotten";
        game.step();
        EXPECT_EQ(EglSurface::errors(), "");
        EXPECT_EQ(game.screen<Cat_PlayArea>(), salon) << "the running screen goes on";
        EXPECT_GT(glSurfaceRenderer()->lastFrame().textureUploads, 0);
        const eng::Canvas again = surface->readBack();
        EXPECT_EQ(gltest::frameMismatch("surface_again_" + sizeName(size), again, before), "");
        const eng::DrawList next = eng::Director::shared().collectFrame(size.w, size.h);
        EXPECT_EQ(gltest::frameMismatch("surface_next_" + sizeName(size), again, reference(next, size.w, size.h)), "");
        game.step();
        EXPECT_EQ(glSurfaceRenderer()->lastFrame().textureUploads, 0) << "a steady frame uploads no texture";
        EXPECT_EQ(EglSurface::errors(), "");
        surface.reset();
    }
}

// While the game is paused a step advances nothing, yet the surface shows the still frame, not whatever
// the host's back buffer held.
TEST(GlesSurface, AStepWhilePausedDrawsTheStillFrame) {
    AnalyticsSettings::set({});
    GameHarness game;
    std::string error;
    std::unique_ptr<EglSurface> surface = EglSurface::create(768, 1024, error);
    ASSERT_TRUE(surface) << "no GLES 2 context: " << error;
    glSurfaceCreated(768, 1024);
    game.boot(768, 1024);
    game.runScene(Cat_PlayArea::scene());
    game.step(2);
    const eng::Canvas before = surface->readBack();
    game.pause();
    const std::uint64_t frames = eng::Director::shared().frameCount();
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    game.step();
    EXPECT_EQ(eng::Director::shared().frameCount(), frames) << "a paused step runs no frame";
    EXPECT_EQ(EglSurface::errors(), "");
    EXPECT_EQ(gltest::frameMismatch("surface_paused", surface->readBack(), before), "");
    game.resume();
    surface.reset();
}

// A gradient picture, smooth enough that a smaller copy drawn at full size stays within the tolerance.
eng::Image gradient(int w, int h) {
    eng::Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p =
                img.rgba.data() +
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4u;
            p[0] = static_cast<std::uint8_t>(x * 255 / (w - 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / (h - 1));
            p[2] = 128;
            p[3] = 255;
        }
    return img;
}

eng::DrawCommand wholePicture(const eng::Texture* t, float x, float y) {
    eng::DrawCommand c;
    c.texture = t;
    c.source = {{0, 0}, {static_cast<float>(t->width()), static_cast<float>(t->height())}};
    c.size = {static_cast<float>(t->width()), static_cast<float>(t->height())};
    c.toCanvas = {1, 0, 0, -1, x, y + static_cast<float>(t->height())};
    c.color = {255, 255, 255, 255};
    return c;
}

TEST(GlesTextures, APictureAboveTheLargestSideIsDrawnFromACopyThatFits) {
    eng::test::Harness h;
    GlesTarget gl(768, 1024);
    ASSERT_GLES(gl);
    gl.renderer.limitTextureSide(256);
    eng::Texture* big = eng::TextureCache::shared().addImage(gradient(600, 400), "gl_big_gradient");
    ASSERT_NE(big, nullptr);
    const eng::DrawList list = {wholePicture(big, 50, 100)};
    h.clearLog();
    EXPECT_EQ(gltest::frameMismatch("texture_big", gl.draw(list), reference(list, 768, 1024), 6), "");
    EXPECT_EQ(gltest::frameMismatch("texture_big_again", gl.draw(list), reference(list, 768, 1024), 6), "");
    int lines = 0;
    for (const std::string& line : h.logLines())
        lines += line.find("gl_big_gradient is 600 x 400, above the largest texture side 256") != std::string::npos;
    EXPECT_EQ(lines, 1) << "logged once";
}

// A texture that dies lets its GL texture go; loaded again, or replaced under its key, it is drawn from
// its new pixels.
TEST(GlesTextures, ADroppedTextureIsLetGoAndAReloadedOrReplacedOneUploadedAgain) {
    eng::test::Harness h;
    GlesTarget gl(768, 1024);
    ASSERT_GLES(gl);
    eng::TextureCache& cache = eng::TextureCache::shared();
    cache.registerPicture("gl_drop.png", gradient(64, 32));
    eng::Texture* t = cache.load("gl_drop.png");
    ASSERT_NE(t, nullptr);
    eng::DrawList list = {wholePicture(t, 10, 10)};
    (void)gl.draw(list);
    EXPECT_EQ(gl.renderer.textureCount(), 1u);
    list.clear();
    cache.purgeUnused();  // only the cache held it: the texture dies
    (void)gl.draw(list);
    EXPECT_EQ(gl.renderer.textureCount(), 0u);

    t = cache.load("gl_drop.png");
    ASSERT_NE(t, nullptr);
    list = {wholePicture(t, 10, 10)};
    EXPECT_EQ(gltest::frameMismatch("texture_reloaded", gl.draw(list), reference(list, 768, 1024)), "");
    EXPECT_EQ(gl.renderer.lastFrame().textureUploads, 1);

    eng::Image red = gradient(64, 32);
    for (std::size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = 255, red.rgba[i + 1] = 0;
    cache.addImage(gradient(64, 32), "gl_replaced");
    list = {wholePicture(cache.textureForKey("gl_replaced"), 10, 10)};
    (void)gl.draw(list);
    cache.removeTextureForKey("gl_replaced");
    list = {wholePicture(cache.addImage(red, "gl_replaced"), 10, 10)};
    EXPECT_EQ(gltest::frameMismatch("texture_replaced", gl.draw(list), reference(list, 768, 1024)), "");
    EXPECT_EQ(gl.renderer.textureCount(), 2u) << "the drop file's and the replacement's";
}

TEST(GlesFrames, AWindowOfOnePixel) {
    AnalyticsSettings::set({});
    eng::test::Harness h(1, 1);
    h.runScene(Cat_PlayArea::scene());
    GlesTarget gl(1, 1);
    ASSERT_GLES(gl);
    const eng::DrawList list = eng::Director::shared().collectFrame(1, 1);
    EXPECT_EQ(gltest::frameMismatch("one_pixel", gl.draw(list), reference(list, 1, 1)), "");
}

}  // namespace
