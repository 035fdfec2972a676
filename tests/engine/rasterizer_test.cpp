// The reference rasterizer by pixel values: placement and orientation, tint and opacity, bilinear
// weights, flips, out-of-texture samples, centres on quad edges, exact coverage of rotated quads, and
// skipped commands.
#include "engine/render/Rasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/render/raster/RasterSpan.h"
#include "tests/engine/render_fixtures.h"

namespace {

using eng::Color4B;

// A texture whose pixels are given row by row, top first (straight colours).
eng::RefPtr<eng::Texture> textureOf(int w, int h, const std::vector<Color4B>& pixels) {
    eng::Image img = eng::Image::filled(w, h, 0, 0, 0, 0);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        img.rgba[i * 4] = pixels[i].r;
        img.rgba[i * 4 + 1] = pixels[i].g;
        img.rgba[i * 4 + 2] = pixels[i].b;
        img.rgba[i * 4 + 3] = pixels[i].a;
    }
    return eng::Texture::createWithImage(img, "test");
}

// A command drawing the whole texture as a w x h quad whose bottom-left corner sits at canvas
// point (x, yBottom), y up inside the quad.
eng::DrawCommand quad(const eng::Texture* t, float w, float h, float x, float yBottom) {
    eng::DrawCommand c;
    c.texture = t;
    c.source = eng::Rect(0, 0, static_cast<float>(t->width()), static_cast<float>(t->height()));
    c.size = {w, h};
    c.toCanvas = eng::Affine2{1, 0, 0, -1, x, yBottom};
    return c;
}

constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0}, kWhite{255, 255, 255, 255};

struct RasterTest : ::testing::Test {
    void TearDown() override { eng::AutoreleasePool::shared().drain(); }
};

}  // namespace

TEST_F(RasterTest, OpaqueSpriteLandsUprightWithCrispEdges) {
    // Top row red, bottom row blue: the top of the picture must be the top on the canvas.
    auto t = textureOf(4, 2, {kRed, kRed, kRed, kRed, kBlue, kBlue, kBlue, kBlue});
    eng::Canvas canvas(10, 10);
    canvas.clear({0, 255, 0, 255});
    eng::rasterizeReference({quad(t, 4, 2, 3, 7)}, canvas);  // covers columns 3..6, rows 5..6
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            Color4B want{0, 255, 0, 255};
            if (x >= 3 && x <= 6 && y == 5) want = kRed;
            if (x >= 3 && x <= 6 && y == 6) want = kBlue;
            EXPECT_EQ(canvas.pixel(x, y), want) << x << "," << y;
        }
}

TEST_F(RasterTest, TintAndOpacityModulateThenBlendOver) {
    auto t = textureOf(1, 1, {kWhite});
    eng::Canvas canvas(2, 1);
    canvas.clear(kBlue);
    eng::DrawCommand c = quad(t, 1, 1, 0, 1);
    c.color = {255, 0, 0, 128};  // red tint, half opacity
    eng::rasterizeReference({c}, canvas);
    EXPECT_EQ(canvas.pixel(0, 0), (Color4B{128, 0, 127, 255}));
    EXPECT_EQ(canvas.pixel(1, 0), kBlue);

    // Half-transparent texel, tinted, over transparent: premultiplied result, straight again in the image.
    auto half = textureOf(1, 1, {{200, 200, 200, 128}});
    eng::Canvas clear(1, 1);
    c = quad(half, 1, 1, 0, 1);
    c.color = {255, 128, 0, 255};
    eng::rasterizeReference({c}, clear);
    EXPECT_EQ(clear.pixel(0, 0), (Color4B{100, 50, 0, 128}));
    const eng::Image img = clear.toImage();
    EXPECT_EQ(std::vector<int>(img.rgba.begin(), img.rgba.end()), (std::vector<int>{199, 100, 0, 128}));

    // Additive adds and saturates.
    eng::Canvas glow(1, 1);
    glow.clear({200, 100, 0, 255});
    c = quad(t, 1, 1, 0, 1);
    c.color = {100, 100, 100, 255};
    c.blend = eng::BlendMode::Additive;
    eng::rasterizeReference({c}, glow);
    EXPECT_EQ(glow.pixel(0, 0), (Color4B{255, 200, 100, 255}));
}

TEST_F(RasterTest, BilinearWeightsCrispEdgesAndTransparentOutsideTheTexture) {
    // Two texels stretched over four pixels: centres sample at u = .25, .75, 1.25, 1.75.
    auto t = textureOf(2, 1, {{0, 0, 0, 255}, kWhite});
    eng::Canvas canvas(4, 1);
    eng::rasterizeReference({quad(t, 4, 1, 0, 1)}, canvas);
    EXPECT_EQ(canvas.pixel(0, 0), (Color4B{0, 0, 0, 255}));  // edge texels repeat: no fringe
    EXPECT_EQ(canvas.pixel(1, 0), (Color4B{64, 64, 64, 255}));
    EXPECT_EQ(canvas.pixel(2, 0), (Color4B{191, 191, 191, 255}));
    EXPECT_EQ(canvas.pixel(3, 0), kWhite);

    // A source rectangle twice the texture: only the part over real texels is drawn.
    auto small = textureOf(2, 2, {kRed, kRed, kRed, kRed});
    eng::Canvas big(4, 4);
    eng::DrawCommand c = quad(small, 4, 4, 0, 4);
    c.source = eng::Rect(0, 0, 4, 4);
    eng::rasterizeReference({c}, big);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(big.pixel(x, y), (x < 2 && y < 2) ? kRed : kClear) << x << "," << y;
}

TEST_F(RasterTest, FlipsMirrorInsideTheQuad) {
    auto row = textureOf(2, 1, {kRed, kBlue});
    auto column = textureOf(1, 2, {kRed, kBlue});
    struct Case {
        const eng::Texture* tex;
        bool flipX, flipY;
        Color4B first, second;  // left then right, or top then bottom
    };
    for (const Case& k : {Case{row, false, false, kRed, kBlue}, Case{row, true, false, kBlue, kRed},
                          Case{column, false, false, kRed, kBlue}, Case{column, false, true, kBlue, kRed}}) {
        eng::Canvas canvas(2, 2);
        eng::DrawCommand c = quad(k.tex, static_cast<float>(k.tex->width()), static_cast<float>(k.tex->height()), 0,
                                  static_cast<float>(k.tex->height()));
        c.flipX = k.flipX;
        c.flipY = k.flipY;
        eng::rasterizeReference({c}, canvas);
        const bool horizontal = k.tex == row.get();
        EXPECT_EQ(canvas.pixel(0, 0), k.first);
        EXPECT_EQ(horizontal ? canvas.pixel(1, 0) : canvas.pixel(0, 1), k.second);
    }
}

TEST_F(RasterTest, PixelCentresOnTheEdgesFollowTheHalfOpenRule) {
    // A 2 x 2 quad whose edges run through pixel centres. Covered means 0 <= x < w and 0 <= y < h in the
    // quad's own space: centres on its x = 0 and y = 0 edges are drawn, those on x = w and y = h are not,
    // wherever the transform puts those edges on the canvas. Both paths must draw exactly this.
    auto t = textureOf(1, 1, {kWhite});
    struct Case {
        const char* what;
        eng::Affine2 toCanvas;
        const char* rows[4];  // '#' drawn
    };
    const Case cases[] = {
        {"upright: x = w on the right, y = h at the top",
         eng::Affine2{1, 0, 0, -1, 0.5f, 2.5f},
         {"....", "##..", "##..", "...."}},
        {"transposed: x = w at the bottom, y = h on the right",
         eng::Affine2{0, 1, 1, 0, 0.5f, 0.5f},
         {"##..", "##..", "....", "...."}},
        {"mirrored: x = w on the left, y = h at the bottom",
         eng::Affine2{-1, 0, 0, 1, 2.5f, 0.5f},
         {".##.", ".##.", "....", "...."}},
    };
    for (const Case& c : cases) {
        for (const bool reference : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (reference ? ", reference" : ", fast"));
            eng::DrawCommand cmd = quad(t, 2, 2, 0, 0);
            cmd.toCanvas = c.toCanvas;
            eng::Canvas canvas(4, 4);
            if (reference)
                eng::rasterizeReference({cmd}, canvas);
            else
                eng::rasterize({cmd}, canvas);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    EXPECT_EQ(canvas.pixel(x, y), c.rows[y][x] == '#' ? kWhite : kClear) << x << "," << y;
        }
    }
}

TEST_F(RasterTest, RotatedThinStrandCoversItsAreaExactly) {
    auto t = textureOf(1, 1, {kWhite});
    eng::Canvas canvas(64, 64);
    // A 2 x 40 strand rooted at (10, 54), rotated 45 degrees clockwise (towards the upper right).
    eng::DrawCommand c = quad(t, 2, 40, 0, 0);
    c.source = eng::Rect(0, 0, 1, 1);
    c.toCanvas =
        eng::Affine2{1, 0, 0, -1, 10, 54} * eng::Affine2::rotationClockwise(45) * eng::Affine2::translation(-1, 0);
    eng::rasterizeReference({c}, canvas);

    // Every pixel is drawn exactly when its centre maps inside the quad.
    const eng::Affine2 inv = c.toCanvas.inverse();
    int drawn = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const eng::Vec2 p = inv.apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            const bool inside = p.x > 1e-3f && p.x < 2 - 1e-3f && p.y > 1e-3f && p.y < 40 - 1e-3f;
            const bool outside = p.x < -1e-3f || p.x > 2 + 1e-3f || p.y < -1e-3f || p.y > 40 + 1e-3f;
            const bool isDrawn = canvas.pixel(x, y).a != 0;
            if (inside) {
                EXPECT_TRUE(isDrawn) << x << "," << y;
            }
            if (outside) {
                EXPECT_FALSE(isDrawn) << x << "," << y;
            }
            drawn += isDrawn;
        }
    EXPECT_NEAR(drawn, 80, 8);
    EXPECT_NE(canvas.pixel(24, 40).a, 0);  // on the diagonal, 20 units along
    EXPECT_EQ(canvas.pixel(30, 50).a, 0);

    // Saved for a person to look at, with the other screenshots of the test run.
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(canvas.toImage().save("screenshots/rasterizer_strand.png", true));
    EXPECT_EQ(eng::Image::loadPng("screenshots/rasterizer_strand.png").rgba, canvas.toImage().rgba);
}

TEST_F(RasterTest, RowSpansMatchPixelByPixelCoverage) {
    auto t = textureOf(1, 1, {kWhite});
    for (float angle : {0.0f, 7.0f, 30.0f, 45.0f, 89.9f, 90.0f, 135.0f, 200.0f, 300.0f}) {
        for (float sy : {0.02f, 0.5f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << angle << " " << sy);
            eng::DrawCommand c = quad(t, 24, 300, 0, 0);
            c.toCanvas = eng::Affine2{1, 0, 0, -1, 40.3f, 41.7f} * eng::Affine2::rotationClockwise(angle) *
                         eng::Affine2::scaling(0.7f, sy) * eng::Affine2::translation(-12, 0);
            eng::QuadSetup q;
            if (!eng::prepareQuad(c, 80, 80, q)) continue;
            for (int j = 0; j < 80; ++j) {
                const double py = j + 0.5, rx = q.ic * py + q.itx, ry = q.id * py + q.ity;
                int i0 = 0, i1 = 0;
                const bool any = j >= q.rowBegin && j < q.rowEnd && eng::rowSpan(q, j, i0, i1);
                for (int i = 0; i < 80; ++i) {
                    const double x = rx + q.ia * (i + 0.5), y = ry + q.ib * (i + 0.5);
                    const bool cov = x >= 0 && x < q.w && y >= 0 && y < q.h;
                    ASSERT_EQ(cov, any && i >= i0 && i < i1) << i << "," << j;
                }
            }
        }
    }
}

TEST_F(RasterTest, CommandsThatCannotDrawAreSkipped) {
    auto t = textureOf(1, 1, {kWhite});
    const float nan = std::nanf("");
    std::vector<eng::DrawCommand> cases;
    eng::DrawCommand c = quad(t, 4, 4, 0, 4);
    c.toCanvas.a = 0;  // zero-width: an orbit camera edge-on
    cases.push_back(c);
    c = quad(t, 4, 4, 0, 4);
    c.toCanvas.d = 0;
    c.toCanvas.b = 0;
    cases.push_back(c);
    c = quad(t, 4, 4, nan, 4);
    cases.push_back(c);
    c = quad(t, nan, 4, 0, 4);
    cases.push_back(c);
    c = quad(t, 4, 4, 0, 4);
    c.source.size.width = INFINITY;
    cases.push_back(c);
    c = quad(t, 4, 4, 0, 4);
    c.texture = nullptr;
    cases.push_back(c);
    c = quad(t, 4, 4, 0, 4);
    c.color.a = 0;
    cases.push_back(c);
    c = quad(t, 4, 4, -3000, 4);  // parked far off screen
    cases.push_back(c);
    c = quad(t, 4, 4, 1e30f, 1e30f);
    cases.push_back(c);
    eng::Canvas canvas(4, 4);
    canvas.clear({1, 2, 3, 255});
    const std::vector<std::uint8_t> before = canvas.rgba;
    eng::rasterizeReference(cases, canvas);
    eng::rasterize(cases, canvas);
    EXPECT_EQ(canvas.rgba, before);

    // A huge quad still draws, limited to the canvas.
    eng::rasterizeReference({quad(t, 1e7f, 1e7f, -5e6f, 5e6f)}, canvas);
    EXPECT_EQ(canvas.pixel(3, 3), kWhite);
}
