// The fast rasterizer against the scalar reference, byte for byte: the benchmark's scenes, and seeded
// random scenes of odd textures, transforms, sources, tints, opacities and blend modes over a
// random canvas, with every kernel this processor runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RasterizerFast.h"
#include "scenes/RasterScene.h"

namespace {

using eng::RasterKernel;

struct FastRasterTest : ::testing::TestWithParam<RasterKernel> {
    void SetUp() override {
        if (!eng::rasterKernelAvailable(GetParam())) GTEST_SKIP() << "kernel not available here";
    }
    void TearDown() override { eng::AutoreleasePool::shared().drain(); }
};

// Where two canvases first differ, for a readable failure.
std::string firstDifference(const eng::Canvas& a, const eng::Canvas& b) {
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
    eng::Canvas ref = start, fast = start;
    eng::rasterizeReference(list, ref);
    eng::rasterizeFast(list, fast, kernel);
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
    const int style = rng.next() % 3;
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
        const int pick = rng.next() % 4;
        const auto byte = [&] { return static_cast<std::uint8_t>(rng.next() & 255); };
        if (style == 0 && pick == 0) continue;  // clear
        if (style == 1 || pick == 1) {
            img.rgba[i] = byte(), img.rgba[i + 1] = byte(), img.rgba[i + 2] = byte(), img.rgba[i + 3] = 255;
        } else {
            img.rgba[i] = byte(), img.rgba[i + 1] = byte(), img.rgba[i + 2] = byte(), img.rgba[i + 3] = byte();
        }
    }
    return eng::Texture::createWithImage(img, "random");
}

eng::DrawCommand randomCommand(eng::Rand48& rng, const std::vector<eng::RefPtr<eng::Texture>>& textures, int cw, int ch) {
    const auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * rng.nextUnit(); };
    const eng::Texture* t = textures[static_cast<std::size_t>(rng.next()) % textures.size()];
    const float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
    eng::DrawCommand c;
    c.texture = t;
    c.source = eng::Rect(0, 0, tw, th);
    c.size = {tw, th};
    const int kind = rng.next() % 7;
    if (kind == 0) {  // unscaled on whole pixels, partly off the canvas at times
        c.toCanvas = eng::Affine2{1, 0, 0, -1, std::floor(float(uniform(-20, cw))), std::floor(float(uniform(-20, ch + 20)))};
    } else if (kind == 1) {  // unscaled on half and odd offsets
        c.toCanvas = eng::Affine2{1, 0, 0, -1, float(std::floor(uniform(-10, cw)) + 0.5 * (rng.next() % 3)),
                                  float(std::floor(uniform(0, ch + 10)) + 0.25 * (rng.next() % 3))};
    } else if (kind == 2) {  // axis-aligned scaling, mirrored at times
        const float sx = float(uniform(0.2, 4.0)) * (rng.next() % 4 == 0 ? -1.f : 1.f);
        const float sy = float(uniform(0.2, 4.0)) * (rng.next() % 4 == 0 ? 1.f : -1.f);
        c.toCanvas = eng::Affine2{sx, 0, 0, sy, float(uniform(-20, cw + 20)), float(uniform(-20, ch + 20))};
    } else if (kind == 6) {  // a quarter turn or a shear on whole or half pixels: centres land exactly on edges
        const float half = 0.5f * static_cast<float>(rng.next() % 2);
        const float s = rng.next() % 2 ? 1.f : -1.f;
        const float x = std::floor(float(uniform(-10, cw + 10))) + half, y = std::floor(float(uniform(-10, ch + 10))) + half;
        c.toCanvas = rng.next() % 2 ? eng::Affine2{0, -s, -s, 0, x, y} : eng::Affine2{1, s, 0, -1, x, y};
    } else {  // rotated, scaled, sometimes skewed
        const eng::Affine2 rot = eng::Affine2::rotationClockwise(float(uniform(0, 360)));
        eng::Affine2 m = eng::Affine2{1, 0, 0, -1, float(uniform(-10, cw + 10)), float(uniform(-10, ch + 10))} * rot *
                         eng::Affine2::scaling(float(uniform(0.1, 3.0)), float(uniform(0.1, 3.0)));
        if (kind == 5) m = m * eng::Affine2{1, 0, float(uniform(-1, 1)), 1, 0, 0};
        c.toCanvas = m * eng::Affine2::translation(-tw / 2, -th / 2);
    }
    if (rng.next() % 4 == 0) {  // a source rectangle inside, across or beyond the texture
        const float x = float(uniform(-2, tw)), y = float(uniform(-2, th));
        c.source = eng::Rect(x, y, float(uniform(0.5, tw + 2)), float(uniform(0.5, th + 2)));
        c.size = {float(uniform(0.5, 2 * tw)), float(uniform(0.5, 2 * th))};
    }
    c.flipX = rng.next() % 4 == 0;
    c.flipY = rng.next() % 6 == 0;
    if (rng.next() % 2) c.color = {std::uint8_t(rng.next() & 255), std::uint8_t(rng.next() & 255), std::uint8_t(rng.next() & 255), 255};
    if (rng.next() % 3 == 0) c.color.a = std::uint8_t(rng.next() & 255);
    if (rng.next() % 5 == 0) c.blend = eng::BlendMode::Additive;
    return c;
}

TEST_P(FastRasterTest, SeededRandomScenesMatchTheReference) {
    constexpr int kW = 97, kH = 83;
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 7}, {9, 1}, {2, 2}, {3, 5}, {16, 16}, {37, 23}, {64, 9}};
    for (std::int64_t seed = 1; seed <= 150; ++seed) {
        eng::Rand48 rng;
        rng.seed(seed);
        std::vector<eng::RefPtr<eng::Texture>> textures;
        for (auto [w, h] : sizes) textures.emplace_back(randomTexture(rng, w, h));
        eng::Canvas canvas(kW, kH);
        for (std::size_t i = 0; i < canvas.rgba.size(); i += 4) {  // any premultiplied start
            const auto a = static_cast<std::uint8_t>(rng.next() & 255);
            canvas.rgba[i + 3] = a;
            for (std::size_t k = 0; k < 3; ++k) canvas.rgba[i + k] = static_cast<std::uint8_t>(a ? rng.next() % (a + 1) : 0);
        }
        eng::DrawList list;
        for (int k = 0; k < 40; ++k) list.push_back(randomCommand(rng, textures, kW, kH));
        expectSame(list, canvas, GetParam(), "seed " + std::to_string(seed));
        eng::AutoreleasePool::shared().drain();
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, FastRasterTest,
                         ::testing::Values(RasterKernel::Auto, RasterKernel::Sse2, RasterKernel::Avx2, RasterKernel::Avx512,
                                           RasterKernel::Neon),
                         [](const auto& param) {
                             switch (param.param) {
                                 case RasterKernel::Sse2: return std::string("Sse2");
                                 case RasterKernel::Avx2: return std::string("Avx2");
                                 case RasterKernel::Avx512: return std::string("Avx512");
                                 case RasterKernel::Neon: return std::string("Neon");
                                 default: return std::string("Auto");
                             }
                         });

}  // namespace
