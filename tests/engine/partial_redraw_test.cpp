// Partial redraws against whole ones: an unchanged list redraws nothing, a change redraws the regions it
// reaches (old place and new), and over a seeded run of moves, swaps, insertions, removals, faded and
// replaced textures the canvas always equals a whole redraw.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Random.h"
#include "engine/render/PartialRedraw.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"
#include "engine/render/raster/RasterSpan.h"
#include "raster_scenes/RasterScene.h"

namespace {

struct PartialRedrawTest : ::testing::Test {
    void TearDown() override { eng::AutoreleasePool::shared().drain(); }
};

eng::RefPtr<eng::Texture> solid(int w, int h, std::uint8_t r, std::uint8_t a = 255) {
    return eng::Texture::createWithImage(eng::Image::filled(w, h, r, 40, 200, a), "solid");
}

// A texture of w x h at (x, y) canvas pixels (top-left), unscaled.
eng::DrawCommand at(const eng::Texture* t, float x, float y, float degrees = 0) {
    rscene::Placement p;
    p.x = x + static_cast<float>(t->width()) / 2;
    p.y = y + static_cast<float>(t->height()) / 2;
    p.degrees = degrees;
    p.color = {255, 255, 255, 255};
    return rscene::commandFor(p, t);
}

eng::Canvas wholeRedraw(const eng::DrawList& list, int w, int h) {
    eng::Canvas c(w, h);
    c.clear({0, 0, 0, 255});
    eng::rasterize(list, c);
    return c;
}

bool covers(const std::vector<eng::PixelRect>& regions, int x, int y) {
    for (const auto& r : regions)
        if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) return true;
    return false;
}

TEST_F(PartialRedrawTest, FirstDrawIsWholeThenOnlyChangesAreRedrawn) {
    const auto a = solid(20, 20, 250), b = solid(30, 10, 90, 128);
    eng::PartialRedraw redraw;
    eng::Canvas canvas(200, 150);
    eng::DrawList list{at(a, 10, 10), at(b, 100, 100)};
    const auto& first = redraw.draw(list, canvas);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], canvas.bounds());
    EXPECT_EQ(canvas.rgba, wholeRedraw(list, 200, 150).rgba);

    EXPECT_TRUE(redraw.draw(list, canvas).empty()) << "the same list again";

    list[0] = at(a, 60, 12);  // moved: its old and new places change, b's does not
    const auto regions = redraw.draw(list, canvas);
    EXPECT_TRUE(covers(regions, 15, 15));
    EXPECT_TRUE(covers(regions, 70, 20));
    EXPECT_FALSE(covers(regions, 110, 105));
    EXPECT_EQ(canvas.rgba, wholeRedraw(list, 200, 150).rgba);

    redraw.forget();
    const auto& again = redraw.draw(list, canvas);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], canvas.bounds());
    eng::Canvas bigger(210, 150);
    EXPECT_EQ(redraw.draw(list, bigger).front(), bigger.bounds()) << "a new canvas size";
}

// A seeded run over a salon-like list: every frame changes a few commands in one of many ways, and the
// canvas must equal a whole redraw every time.
TEST_F(PartialRedrawTest, ASeededRunOfChangesAlwaysEqualsAWholeRedraw) {
    constexpr int kW = 160, kH = 200;
    eng::Rand48 rng;
    rng.seed(4242);
    const auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * rng.nextUnit(); };
    std::vector<eng::RefPtr<eng::Texture>> textures{solid(kW, kH, 30), solid(12, 40, 200, 180), solid(16, 16, 120),
                                                    solid(4, 4, 255, 90), solid(50, 20, 70)};
    const auto randomCommand = [&]() {
        eng::DrawCommand c = at(textures[1 + rng.next() % (textures.size() - 1)], float(uniform(-10, kW)),
                                float(uniform(-10, kH)), rng.next() % 2 ? float(uniform(0, 360)) : 0.0f);
        if (rng.next() % 3 == 0) c.color = {200, 100, 50, static_cast<std::uint8_t>(rng.next() & 255)};
        if (rng.next() % 5 == 0) c.blend = eng::BlendMode::Additive;
        return c;
    };
    eng::DrawList list{at(textures[0], 0, 0)};
    for (int k = 0; k < 25; ++k) list.push_back(randomCommand());
    eng::PartialRedraw redraw;
    eng::Canvas canvas(kW, kH);
    int partial = 0;  // frames that redrew less than the whole canvas
    for (int frame = 0; frame < 300; ++frame) {
        const int changes = frame % 17 == 0 ? 0 : 1 + static_cast<int>(rng.next() % 3);
        for (int c = 0; c < changes; ++c) {
            const std::size_t i = 1 + rng.next() % (list.size() - 1);
            switch (rng.next() % 7) {
                case 0:
                    list[i].toCanvas.tx += float(uniform(-3, 3));
                    break;  // a small move
                case 1:
                    list[i] = randomCommand();
                    break;  // anything else
                case 2:
                    list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), randomCommand());
                    break;
                case 3:
                    if (list.size() > 3) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                case 4:
                    std::swap(list[i], list[1 + rng.next() % (list.size() - 1)]);
                    break;  // z order
                case 5:
                    list[i].color.a = static_cast<std::uint8_t>(rng.next() & 255);
                    break;
                default: {  // a fresh texture under the same command
                    textures.push_back(solid(12, 40, static_cast<std::uint8_t>(rng.next() & 255), 200));
                    list[i].texture = textures.back();
                    list[i].source = eng::Rect(0, 0, 12, 40);
                    list[i].size = {12, 40};
                    break;
                }
            }
        }
        const auto& regions = redraw.draw(list, canvas);
        if (frame > 0 && changes == 0) {
            EXPECT_TRUE(regions.empty()) << "frame " << frame;
        }
        ASSERT_EQ(canvas.rgba, wholeRedraw(list, kW, kH).rgba) << "frame " << frame;
        partial += !regions.empty() && regions.front() != canvas.bounds();
    }
    EXPECT_GT(partial, 150);
}

// A region is left uncleared only under an opaque, unturned picture drawn at full opacity over all of it.
TEST_F(PartialRedrawTest, OnlyAnOpaqueUnturnedPictureOverAWholeRegionHidesWhatIsBelow) {
    const auto opaque = solid(40, 40, 250);
    eng::Image nearly = eng::Image::filled(40, 40, 250, 40, 200, 255);
    nearly.rgba[(39 * 40 + 39) * 4 + 3] = 254;  // one texel not quite opaque
    const auto translucent = eng::Texture::createWithImage(nearly, "nearly");
    ASSERT_TRUE(opaque->opaque());
    ASSERT_FALSE(translucent->opaque());
    const eng::PixelRect under{10, 10, 50, 50};
    const auto with = [&](auto change) {
        eng::DrawCommand c = at(opaque, 10, 10);
        change(c);
        return c;
    };
    const struct {
        const char* name;
        eng::DrawCommand command;
        eng::PixelRect region;
        bool hides;
    } cases[] = {
        {"exactly its pixels", at(opaque, 10, 10), under, true},
        {"one column to its left", at(opaque, 10, 10), {9, 10, 50, 50}, false},
        {"one row below it", at(opaque, 10, 10), {10, 10, 50, 51}, false},
        {"a texel not opaque", at(translucent, 10, 10), under, false},
        {"faded", with([](eng::DrawCommand& c) { c.color.a = 254; }), under, false},
        {"tinted", with([](eng::DrawCommand& c) {
             c.color = {90, 200, 10, 255};
         }),
         under, true},
        {"additive", with([](eng::DrawCommand& c) { c.blend = eng::BlendMode::Additive; }), under, false},
        {"mirrored", with([](eng::DrawCommand& c) { c.flipX = true; }), under, true},
        {"turned", at(opaque, 10, 10, 30), {25, 25, 35, 35}, false},
        {"stretched twice as wide", with([](eng::DrawCommand& c) { c.size.width *= 2; }), {10, 10, 90, 50}, true},
        {"an empty region", at(opaque, 10, 10), {20, 20, 20, 30}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::hidesBelow(c.command, 200, 150, c.region), c.hides) << c.name;
}

// A region that reaches past an opaque background is cleared: what was on the canvas there must not show.
TEST_F(PartialRedrawTest, ARegionPastTheBackgroundsEdgeIsClearedAndOneInsideItIsCovered) {
    const auto background = solid(100, 100, 30), sprite = solid(20, 20, 250, 128);
    eng::PartialRedraw redraw;
    eng::Canvas canvas(200, 150);
    eng::DrawList list{at(background, 0, 0), at(sprite, 90, 10), at(sprite, 40, 40)};
    redraw.draw(list, canvas);
    list[1] = at(sprite, 95, 10);  // across the background's edge
    list[2] = at(sprite, 45, 40);  // well inside it
    // Stale pixels where both sprites were and go: a redraw must leave none of them.
    for (int y = 10; y < 60; ++y)
        for (int x = 40; x < 115; ++x) canvas.rgba[(static_cast<std::size_t>(y) * 200 + x) * 4 + 1] = 77;
    const auto regions = redraw.draw(list, canvas);
    ASSERT_FALSE(regions.empty());
    for (const auto& r : regions)
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                ASSERT_NE(canvas.rgba[(static_cast<std::size_t>(y) * 200 + x) * 4 + 1], 77) << x << "," << y;
    const eng::Canvas whole = wholeRedraw(list, 200, 150);
    for (const auto& r : regions)
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                for (int k = 0; k < 4; ++k) {
                    const std::size_t i = (static_cast<std::size_t>(y) * 200 + x) * 4 + k;
                    ASSERT_EQ(canvas.rgba[i], whole.rgba[i]) << x << "," << y;
                }
}

}  // namespace
