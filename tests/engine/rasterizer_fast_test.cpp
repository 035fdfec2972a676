// The fast rasterizer against the scalar reference, byte for byte: the benchmark's scenes, and seeded
// random scenes of odd textures (some clear but for a patch), transforms, sources, tints, opacities and
// blend modes over a random canvas, with every kernel this processor runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RasterizerFast.h"
#include "engine/render/raster/TexelBounds.h"
#include "raster_scenes/RasterScene.h"

namespace {

using eng::RasterKernel;

// The fixture runs each TEST_P body once per kernel, with the kernel as its parameter. A skip
// raised in SetUp keeps the body from running, so a kernel the processor lacks is reported as
// skipped and never called. TearDown still runs after a skip or a fatal failure.
struct FastRasterTest : ::testing::TestWithParam<RasterKernel> {
    void SetUp() override {
        if (!eng::rasterKernelAvailable(GetParam())) GTEST_SKIP() << "kernel not available here";
    }
    void TearDown() override { eng::AutoreleasePool::shared().drain(); }
};

// Where two canvases first differ, for a readable failure.
std::string firstDifference(const eng::Canvas& a, const eng::Canvas& b) {
    // Only a's size bounds the scan, so b must have the same dimensions. A byte index splits into
    // pixel and channel: with width 97, byte 1170 is pixel 292, which is column 1 of row 3,
    // channel 2.
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        if (a.rgba[i] != b.rgba[i]) {
            const std::size_t px = i / 4;
            return "pixel (" + std::to_string(px % static_cast<std::size_t>(a.width)) + ", " +
                   std::to_string(px / static_cast<std::size_t>(a.width)) + ") channel " + std::to_string(i % 4) +
                   ": reference " + std::to_string(a.rgba[i]) + ", fast " + std::to_string(b.rgba[i]);
        }
    return "none";
}

void expectSame(const eng::DrawList& list, const eng::Canvas& start, RasterKernel kernel, const std::string& what) {
    // Both paths blend over their own copy of the same start, so differences can come only from
    // the drawing.
    eng::Canvas ref = start, fast = start;
    eng::rasterizeReference(list, ref);
    eng::rasterizeFast(list, fast, kernel);
    // The streamed message is evaluated only on failure, so the byte scan costs nothing on a
    // match. EXPECT rather than ASSERT lets the remaining scenes or seeds still run.
    EXPECT_EQ(rscene::checksum(ref.rgba), rscene::checksum(fast.rgba)) << what << ": " << firstDifference(ref, fast);
}

TEST_P(FastRasterTest, BenchmarkScenesMatchTheReference) {
    for (rscene::SubScene s : rscene::kAllSubScenes) {
        const rscene::Scene scene = rscene::makeScene(s);
        eng::Canvas canvas(rscene::kWidth, rscene::kHeight);
        canvas.clear({0, 0, 0, 255});
        expectSame(scene.list, canvas, GetParam(), rscene::subSceneName(s));
    }
}

// Random premultiplied texels, with clear and opaque patches so skipping and copying are exercised.
eng::RefPtr<eng::Texture> randomTexture(eng::Rand48& rng, int w, int h) {
    eng::Image img = eng::Image::filled(w, h, 0, 0, 0, 0);
    // Style 0 leaves about a quarter of the texels clear and makes a quarter opaque, style 1 makes
    // all of them opaque, and style 2 mixes opaque texels with random alpha. Colour bytes are
    // drawn independently of alpha and may exceed it.
    const int style = rng.next() % 3;
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
        const int pick = rng.next() % 4;
        const auto byte = [&] { return static_cast<std::uint8_t>(rng.next() & 255); };
        if (style == 0 && pick == 0) continue;  // clear
        if (style == 1 || pick == 1) {
            // The comma operator runs these assignments left to right, so the generator is read in
            // a fixed order and a seed gives the same texels again.
            img.rgba[i] = byte(), img.rgba[i + 1] = byte(), img.rgba[i + 2] = byte(), img.rgba[i + 3] = 255;
        } else {
            img.rgba[i] = byte(), img.rgba[i + 1] = byte(), img.rgba[i + 2] = byte(), img.rgba[i + 3] = byte();
        }
    }
    return eng::Texture::createWithImage(img, "random");
}

// Random texels inside an ellipse or a slanted band and clear elsewhere, so that whole rows, columns and
// stretches of a quad sample only clear texels.
eng::RefPtr<eng::Texture> patchTexture(eng::Rand48& rng, int w, int h) {
    eng::Image img = eng::Image::filled(w, h, 0, 0, 0, 0);
    const double cx = w * rng.nextUnit(), cy = h * rng.nextUnit();
    // The half-texel minimum keeps the shape from shrinking to nothing when the random factor is
    // near zero.
    const double rx = 0.5 + w * 0.5 * rng.nextUnit(), ry = 0.5 + h * 0.5 * rng.nextUnit();
    const bool band = rng.next() % 2 == 0;
    const double slope = 4.0 * rng.nextUnit() - 2.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            // The band test measures the horizontal distance from a slanted line through (cx, cy).
            // With cx 10, cy 30, slope 1 and rx 3, row 34 has its middle at 14.5, so columns 12 to
            // 16 are filled. The ellipse test compares the squared distance, scaled by the radii,
            // with 1.
            const bool in = band ? std::fabs(x + 0.5 - cx - slope * (y + 0.5 - cy)) < rx : dx * dx + dy * dy < 1.0;
            if (!in) continue;
            std::uint8_t* p =
                img.rgba.data() +
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4u;
            p[0] = static_cast<std::uint8_t>(rng.next() & 255), p[1] = static_cast<std::uint8_t>(rng.next() & 255);
            p[2] = static_cast<std::uint8_t>(rng.next() & 255),
            p[3] = rng.next() % 2 ? 255 : static_cast<std::uint8_t>(rng.next() & 255);
        }
    return eng::Texture::createWithImage(img, "patch");
}

// Builds one command from the generator: a texture, a transform of one of seven kinds, then
// optional changes to source, flips, tint and blend. The canvas size only steers where the quad
// lands. The textures vector must outlive the drawing of the command.
eng::DrawCommand randomCommand(eng::Rand48& rng, const std::vector<eng::RefPtr<eng::Texture>>& textures, int cw,
                               int ch) {
    const auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * rng.nextUnit(); };
    const eng::Texture* t = textures[static_cast<std::size_t>(rng.next()) % textures.size()];
    const float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
    eng::DrawCommand c;
    c.texture = t;
    c.source = eng::Rect(0, 0, tw, th);
    c.size = {tw, th};
    // Kinds 3, 4 and 5 share the last branch, so rotated quads come up about three times in seven.
    const int kind = rng.next() % 7;
    if (kind == 0) {  // unscaled on whole pixels, partly off the canvas at times
        // The -1 turns the quad's upward y into the canvas's downward y, so the quad extends
        // upwards from its origin. A 16-high quad placed at y = 10 spans rows -6 to 9, which is
        // why the y range reaches below the canvas.
        c.toCanvas =
            eng::Affine2{1, 0, 0, -1, std::floor(float(uniform(-20, cw))), std::floor(float(uniform(-20, ch + 20)))};
    } else if (kind == 1) {  // unscaled on half and odd offsets
        // The x fraction is 0, 0.5 or 1 and the y fraction 0, 0.25 or 0.5, so an unscaled quad can
        // still need blending between neighbouring texels.
        c.toCanvas = eng::Affine2{1,
                                  0,
                                  0,
                                  -1,
                                  float(std::floor(uniform(-10, cw)) + 0.5 * (rng.next() % 3)),
                                  float(std::floor(uniform(0, ch + 10)) + 0.25 * (rng.next() % 3))};
    } else if (kind == 2) {  // axis-aligned scaling, mirrored at times
        const float sx = float(uniform(0.2, 4.0)) * (rng.next() % 4 == 0 ? -1.f : 1.f);
        // Negative is the upright case for y, so the sign odds are the reverse of those for sx.
        const float sy = float(uniform(0.2, 4.0)) * (rng.next() % 4 == 0 ? 1.f : -1.f);
        c.toCanvas = eng::Affine2{sx, 0, 0, sy, float(uniform(-20, cw + 20)), float(uniform(-20, ch + 20))};
    } else if (kind == 6) {  // a quarter turn or a shear on whole or half pixels: centres land exactly on edges
        // With the half offset, the quarter turn's edges run through pixel centres. The shear's
        // slanted edges do so even at whole offsets, because their slope is 1 or -1. Both paths
        // must then settle ties by the same half-open rule.
        const float half = 0.5f * static_cast<float>(rng.next() % 2);
        const float s = rng.next() % 2 ? 1.f : -1.f;
        const float x = std::floor(float(uniform(-10, cw + 10))) + half,
                    y = std::floor(float(uniform(-10, ch + 10))) + half;
        c.toCanvas = rng.next() % 2 ? eng::Affine2{0, -s, -s, 0, x, y} : eng::Affine2{1, s, 0, -1, x, y};
    } else {  // rotated, scaled, sometimes skewed
        const eng::Affine2 rot = eng::Affine2::rotationClockwise(float(uniform(0, 360)));
        // The product applies from right to left: the texture's middle moves to the origin, then
        // comes the shear for kind 5, scaling, rotation, and last the y flip and placement.
        eng::Affine2 m = eng::Affine2{1, 0, 0, -1, float(uniform(-10, cw + 10)), float(uniform(-10, ch + 10))} * rot *
                         eng::Affine2::scaling(float(uniform(0.1, 3.0)), float(uniform(0.1, 3.0)));
        if (kind == 5) m = m * eng::Affine2{1, 0, float(uniform(-1, 1)), 1, 0, 0};
        c.toCanvas = m * eng::Affine2::translation(-tw / 2, -th / 2);
    }
    if (rng.next() % 4 == 0) {  // a source rectangle inside, across or beyond the texture
        // The quad size is drawn separately from the source, so this also adds stretching to the
        // unscaled kinds. For a texture 16 wide, x runs from -2 to 16 and the width from 0.5 to
        // 18.
        const float x = float(uniform(-2, tw)), y = float(uniform(-2, th));
        c.source = eng::Rect(x, y, float(uniform(0.5, tw + 2)), float(uniform(0.5, th + 2)));
        c.size = {float(uniform(0.5, 2 * tw)), float(uniform(0.5, 2 * th))};
    }
    c.flipX = rng.next() % 4 == 0;
    c.flipY = rng.next() % 6 == 0;
    if (rng.next() % 2)
        c.color = {std::uint8_t(rng.next() & 255), std::uint8_t(rng.next() & 255), std::uint8_t(rng.next() & 255), 255};
    // This must follow the tint, which sets alpha to 255. A draw of 0 is allowed and gives a
    // command that should change nothing.
    if (rng.next() % 3 == 0) c.color.a = std::uint8_t(rng.next() & 255);
    if (rng.next() % 5 == 0) c.blend = eng::BlendMode::Additive;
    return c;
}

TEST_P(FastRasterTest, SeededRandomScenesMatchTheReference) {
    // A row of 97 pixels is not a multiple of 4, 8 or 16, so full-width work in groups of those
    // sizes leaves a remainder.
    constexpr int kW = 97, kH = 83;
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 7}, {9, 1}, {2, 2}, {3, 5}, {16, 16}, {37, 23}, {64, 9}};
    for (std::int64_t seed = 1; seed <= 150; ++seed) {
        // A fresh generator per seed makes each scene depend on its seed alone, so a failing one
        // can be rerun by itself.
        eng::Rand48 rng;
        rng.seed(seed);
        std::vector<eng::RefPtr<eng::Texture>> textures;
        for (auto [w, h] : sizes) textures.emplace_back(randomTexture(rng, w, h));
        for (auto [w, h] : {std::pair{20, 60}, std::pair{48, 40}, std::pair{3, 30}})
            textures.emplace_back(patchTexture(rng, w, h));
        eng::Canvas canvas(kW, kH);
        for (std::size_t i = 0; i < canvas.rgba.size(); i += 4) {  // any premultiplied start
            // Alpha comes first because it limits the colours: with a = 200 the remainder by 201
            // gives 0 to 200, and a = 0 forces black.
            const auto a = static_cast<std::uint8_t>(rng.next() & 255);
            canvas.rgba[i + 3] = a;
            for (std::size_t k = 0; k < 3; ++k)
                canvas.rgba[i + k] = static_cast<std::uint8_t>(a ? rng.next() % (a + 1) : 0);
        }
        eng::DrawList list;
        for (int k = 0; k < 40; ++k) list.push_back(randomCommand(rng, textures, kW, kH));
        expectSame(list, canvas, GetParam(), "seed " + std::to_string(seed));
        // Draining per seed keeps autoreleased objects from piling up over the whole loop.
        eng::AutoreleasePool::shared().drain();
    }
}

// A clipped draw leaves every pixel inside the clip as the whole draw does and every other one untouched,
// whatever the clip cuts through: quads, runs, blits and groups of pixels.
TEST_P(FastRasterTest, AClippedDrawMatchesTheWholeDrawInsideAndLeavesTheRest) {
    constexpr int kW = 97, kH = 83;
    for (std::int64_t seed = 1; seed <= 60; ++seed) {
        eng::Rand48 rng;
        // The multiplier keeps these seeds apart from the 1 to 150 used by the test above.
        rng.seed(seed * 7919);
        std::vector<eng::RefPtr<eng::Texture>> textures;
        for (auto [w, h] : {std::pair{1, 1}, std::pair{16, 16}, std::pair{37, 23}, std::pair{64, 9}})
            textures.emplace_back(randomTexture(rng, w, h));
        textures.emplace_back(patchTexture(rng, 20, 60));
        eng::Canvas start(kW, kH);
        for (std::size_t i = 0; i < start.rgba.size(); ++i) start.rgba[i] = static_cast<std::uint8_t>(rng.next() & 255);
        // Full alpha makes any random colour a valid premultiplied pixel.
        for (std::size_t i = 0; i < start.rgba.size(); i += 4) start.rgba[i + 3] = 255;
        eng::DrawList list;
        for (int k = 0; k < 30; ++k) list.push_back(randomCommand(rng, textures, kW, kH));
        eng::Canvas whole = start;
        eng::rasterizeFast(list, whole, GetParam());
        // The corner falls between -5 and 101 across and -5 and 87 down, and each side is 1 to 50
        // long. The clip is never empty but may lie wholly off the canvas, as with x0 = 98, and
        // then nothing may change.
        const int x0 = static_cast<int>(rng.next() % (kW + 10)) - 5, y0 = static_cast<int>(rng.next() % (kH + 10)) - 5;
        const eng::PixelRect clip{x0, y0, x0 + 1 + static_cast<int>(rng.next() % 50),
                                  y0 + 1 + static_cast<int>(rng.next() % 50)};
        eng::Canvas clipped = start;
        eng::rasterizeFast(list, clipped, clip, GetParam());
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool inside = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
                const eng::Canvas& want = inside ? whole : start;
                ASSERT_EQ(clipped.pixel(x, y), want.pixel(x, y))
                    << "seed " << seed << " pixel (" << x << ", " << y << ")" << (inside ? " inside" : " outside");
            }
        eng::AutoreleasePool::shared().drain();
    }
}

// The non-clear columns of a span of rows, across the summary blocks, and of one row.
TEST(TexelBoundsTest, SpansOfRowsFindTheirNonClearColumns) {
    constexpr int kW = 5, kH = 40;
    std::vector<std::uint8_t> texels(kW * kH * 4, 0);
    const auto set = [&](int x, int y, int channel) {
        texels[(static_cast<std::size_t>(y) * kW + x) * 4 + channel] = 1;
    };
    set(3, 2, 0);  // only a colour byte: not clear
    set(1, 17, 3);
    set(4, 17, 1);
    set(0, 39, 2);
    const eng::TexelBounds b(texels.data(), kW, kH);
    // Both row bounds are inclusive, as are lo and hi: rows 0 to 2 find the texel in row 2, while
    // 0 to 1 find none. Rows outside the texture are ignored, so -5 to 100 covers everything. The
    // result is an outer range: row 17 gives 1 to 4 though columns 2 and 3 are clear.
    struct Case {
        int from, to;
        bool any;
        int lo, hi;
    };
    for (const Case c :
         {Case{0, 1, false, 0, 0}, Case{0, 2, true, 3, 3}, Case{-5, 100, true, 0, 4}, Case{3, 16, false, 0, 0},
          Case{3, 33, true, 1, 4}, Case{18, 38, false, 0, 0}, Case{18, 39, true, 0, 0}, Case{40, 50, false, 0, 0}}) {
        int lo = -1, hi = -1;
        ASSERT_EQ(b.columnsInRows(c.from, c.to, lo, hi), c.any) << c.from << ".." << c.to;
        // The columns are checked only when something was found, so their values after a false
        // result are left open.
        if (c.any) {
            EXPECT_EQ(std::pair(lo, hi), std::pair(c.lo, c.hi)) << c.from << ".." << c.to;
        }
    }
    int lo = -1, hi = -1;
    ASSERT_TRUE(b.columnsInRow(17, lo, hi));
    EXPECT_EQ(std::pair(lo, hi), std::pair(1, 4));
    EXPECT_FALSE(b.columnsInRow(16, lo, hi));
}

INSTANTIATE_TEST_SUITE_P(Kernels, FastRasterTest,
                         ::testing::Values(RasterKernel::Auto, RasterKernel::Sse2, RasterKernel::Avx2,
                                           RasterKernel::Avx512, RasterKernel::Neon),
                         [](const auto& param) {
                             // The returned name becomes the test's suffix and must be unique. A
                             // kernel added to the list above needs its own case, or it would
                             // share the name Auto.
                             switch (param.param) {
                                 case RasterKernel::Sse2:
                                     return std::string("Sse2");
                                 case RasterKernel::Avx2:
                                     return std::string("Avx2");
                                 case RasterKernel::Avx512:
                                     return std::string("Avx512");
                                 case RasterKernel::Neon:
                                     return std::string("Neon");
                                 default:
                                     return std::string("Auto");
                             }
                         });

}  // namespace
