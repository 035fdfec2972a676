/*
 * Builds repeatable drawing scenes from six pictures computed in code, and reduces a byte buffer
 * to a checksum. makeScene paints the pictures, turns them into textures, and lets a seeded
 * Builder append placements for the chosen scene. Each placement then becomes one draw command
 * through commandFor, in the same order, and the pixels its quad covers are added to a total. The
 * pictures, the order of random draws and the order of placements all shape the result, so
 * changing any of them changes what a given seed produces.
 */
#include "raster_scenes/RasterScene.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/render/raster/RasterSpan.h"

namespace rscene {

namespace {

// These values index scene.textures, so their order must match the image list in makeScene.
enum TextureId { kBackground, kFrame, kButton, kSprite, kStrand, kDot };

// Rounds to nearest and then clamps, so -3 gives 0, 99.6 gives 100 and 300 gives 255.
std::uint8_t toByte(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// Does no bounds check: x and y must lie inside img, whose pixels are stored row by row, four
// bytes each.
void put(eng::Image& img, int x, int y, double r, double g, double b, double a) {
    std::uint8_t* p =
        img.rgba.data() +
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x)) * 4u;
    p[0] = toByte(r);
    p[1] = toByte(g);
    p[2] = toByte(b);
    p[3] = toByte(a);
}

// Alpha of a disc of radius r centred at (cx, cy), with a one-pixel soft rim.
double disc(double x, double y, double cx, double cy, double r) {
    // The distance left to the rim is the coverage. With r = 24, a point 22 from the centre gives
    // 255, one at 23.5 gives 127.5, and one at 24 or beyond gives 0.
    return std::clamp(r - std::hypot(x - cx, y - cy), 0.0, 1.0) * 255.0;
}

// Opaque salon wall: a vertical gradient with a pattern of soft circles.
eng::Image background() {
    eng::Image img = eng::Image::filled(kWidth, kHeight, 0, 0, 0, 255);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double t = y / double(kHeight);
            // fmod repeats one 96-pixel tile, with a disc of radius 20 at its centre.
            const double spot = disc(std::fmod(x, 96.0), std::fmod(y, 96.0), 48, 48, 20) / 255.0;
            put(img, x, y, 250 - 60 * t - 30 * spot, 220 - 40 * t, 200 + 40 * t * spot, 255);
        }
    return img;
}

// The salon's frame: opaque borders and tool shelf, a soft shadow inside them, a clear middle.
eng::Image frame() {
    eng::Image img = eng::Image::filled(kWidth, kHeight, 0, 0, 0, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Distance to the nearest side of the area above the 200-row shelf; it is negative in
            // most of the shelf, which is why y is tested separately below.
            const double edge = std::min({double(x), double(kWidth - 1 - x), double(y), double(kHeight - 200 - y)});
            if (y >= kHeight - 200 || edge < 40) {
                put(img, x, y, 120 + (x % 7) * 3, 80 + (y % 5) * 4, 50, 255);
            } else if (edge < 72) {
                // The shadow fades inwards: alpha is 160 at edge 40, 80 at edge 56, and would
                // reach 0 at 72.
                put(img, x, y, 30, 20, 10, 160 * (72 - edge) / 32.0);
            }
        }
    return img;
}

eng::Image button() {
    eng::Image img = eng::Image::filled(64, 64, 0, 0, 0, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const double a = disc(x + .5, y + .5, 32, 32, 29.5);
            // Full colour inside radius 24, and 0.6 of it in the rim from there out to 29.5.
            // Adding .5 measures from pixel centres, which keeps the disc symmetric in the
            // 64-pixel image.
            const double ring = disc(x + .5, y + .5, 32, 32, 24) > 0 ? 1.0 : 0.6;
            put(img, x, y, 60 * ring, 160 * ring, 230 * ring, a);
        }
    return img;
}

// An accessory: a bow of two discs and a knot, translucent in places.
eng::Image sprite() {
    eng::Image img = eng::Image::filled(96, 96, 0, 0, 0, 0);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const double px = x + .5, py = y + .5;
            // Taking the maximum rather than the sum keeps overlaps from growing more opaque than
            // their strongest part. The right disc peaks at 0.7 of full alpha, and the knot stays
            // opaque where it crosses it.
            const double a =
                std::max({disc(px, py, 28, 48, 24), disc(px, py, 68, 48, 24) * 0.7, disc(px, py, 48, 48, 10)});
            put(img, x, y, 230, 60 + x, 120 + y, a);
        }
    return img;
}

// A hair strand: light grey, tapering from root (top) to tip, soft sides, clear border texels.
eng::Image strand() {
    eng::Image img = eng::Image::filled(20, 240, 0, 0, 0, 0);
    // Rows 0 and 239 are skipped and stay clear. The outer columns come out clear by themselves,
    // since half stays below 8 and their centres lie 9.5 from the axis.
    for (int y = 1; y < 239; ++y) {
        // Half the strand's width, from about 7.97 in row 1 down to about 2.03 in row 238.
        const double half = 8.0 - 6.0 * y / 239.0;
        for (int x = 0; x < 20; ++x) {
            const double a = std::clamp(half - std::fabs(x + .5 - 10.0), 0.0, 1.0) * 255.0;
            const double shade = 225 + 25 * std::sin(y * 0.21 + x * 0.7);
            put(img, x, y, shade, shade, shade, a);
        }
    }
    return img;
}

// A particle: a soft round dot.
eng::Image dot() {
    eng::Image img = eng::Image::filled(8, 8, 0, 0, 0, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // No texel centre coincides with the dot's centre: the four middle ones lie 0.71 away
            // and get alpha 203, the highest here. Border texels lie beyond 3.5 and stay clear.
            const double d = std::hypot(x + .5 - 4.0, y + .5 - 4.0);
            put(img, x, y, 255, 255, 255, std::clamp(1.0 - d / 3.5, 0.0, 1.0) * 255.0);
        }
    return img;
}

// strands() picks with below(8) and the sprite builders pick from the next table with below(4), so
// a change in either table's length needs the same change there.
constexpr eng::Color4B kHairColours[] = {{255, 255, 255, 255}, {250, 200, 60, 255},  {190, 90, 40, 255},
                                         {90, 50, 30, 255},    {240, 120, 180, 255}, {120, 200, 250, 255},
                                         {150, 230, 120, 255}, {60, 60, 60, 255}};
constexpr eng::Color4B kParticleColours[] = {
    {255, 255, 255, 255}, {255, 240, 150, 255}, {180, 220, 255, 255}, {255, 180, 220, 255}};

// Appends placements to a scene it does not own, drawing all randomness from one generator. An
// extra or missing draw shifts every value after it.
struct Builder {
    Scene& scene;
    eng::Rand48 rng;

    double uniform(double lo, double hi) { return lo + (hi - lo) * rng.nextUnit(); }
    // n must be positive, since the remainder by zero is undefined.
    int below(int n) { return static_cast<int>(rng.next() % n); }

    void add(const Placement& p) { scene.placements.push_back(p); }

    void fullWindow() {
        add({kBackground, kWidth / 2.0f, kHeight / 2.0f, 1, 1, 0, false, {255, 255, 255, 255}});
        add({kFrame, kWidth / 2.0f, kHeight / 2.0f, 1, 1, 0, false, {255, 255, 255, 255}});
    }
    // Kept apart from framePicture() so that the salon can put strands between the two layers.
    void background() { add({kBackground, kWidth / 2.0f, kHeight / 2.0f, 1, 1, 0, false, {255, 255, 255, 255}}); }
    void framePicture() { add({kFrame, kWidth / 2.0f, kHeight / 2.0f, 1, 1, 0, false, {255, 255, 255, 255}}); }

    // Forty buttons on whole pixels: two rows on the shelf, and columns down both sides.
    void buttons() {
        // For k = 13 the shelf branch gives column 3 of the second row: left 236, top kHeight -
        // 110. For k = 25, m is 5, which is odd and so on the right side, with top 40 + 2 * 76 =
        // 192.
        for (int k = 0; k < 40; ++k) {
            int left, top;
            if (k < 20) {
                left = 8 + (k % 10) * 76;
                top = kHeight - 190 + (k / 10) * 80;
            } else {
                const int m = k - 20;
                left = (m % 2) ? kWidth - 8 - 64 : 8;
                top = 40 + (m / 2) * 76;
            }
            // Placements hold centres, so half of the 64-pixel button is added to its corner.
            add({kButton, float(left + 32), float(top + 32), 1, 1, 0, false, {255, 255, 255, 255}});
        }
    }

    void scaledSprites() {
        for (int k = 0; k < 256; ++k) {
            const eng::Color4B tint = kParticleColours[below(4)];
            // About one sprite in four is translucent, with alpha 96 to 223. The second draw
            // happens only for those, so the number of draws per sprite varies.
            const std::uint8_t alpha = below(4) == 0 ? static_cast<std::uint8_t>(96 + below(128)) : 255;
            // A braced list is evaluated left to right, which fixes the order of these random
            // draws; ordinary function arguments would not.
            add({kSprite,
                 float(uniform(0, kWidth)),
                 float(uniform(0, kHeight)),
                 float(uniform(0.5, 1.5)),
                 float(uniform(0.5, 1.5)),
                 0,
                 below(2) == 0,
                 {tint.r, tint.g, tint.b, alpha}});
        }
    }

    // Strands fan out from the head of an animal in the middle of the salon, in a few hair colours.
    void strands() {
        for (int k = 0; k < 256; ++k) {
            // Splits the 200-degree fan into 256 equal slots and puts one strand at a random spot
            // in each, so there are no large gaps. Slot 128 starts at 0 degrees.
            const double fan = -100.0 + 200.0 * (k + rng.nextUnit()) / 256.0;
            const double rad = fan * 3.14159265358979323846 / 180.0;
            const double reach = uniform(60, 160);
            const float s = float(uniform(0.8, 1.1));
            // An angle of 0 lies straight above the head at (384, 440) and 90 lies to its right; y
            // grows downwards, hence the minus.
            const float cx = float(384 + std::sin(rad) * reach), cy = float(440 - std::cos(rad) * reach);
            // The strand's root (texture top) points at the head: turn it so its length runs outwards.
            add({kStrand, cx, cy, s, s, float(fan + 180.0), below(2) == 0, kHairColours[below(8)]});
        }
    }

    void tinySprites(int count) {
        for (int k = 0; k < count; ++k) {
            const eng::Color4B tint = kParticleColours[below(4)];
            const float s = float(uniform(0.75, 1.5));
            // Centres may fall up to 4 pixels outside the window, so some dots are cut by its
            // edges.
            add({kDot,
                 float(uniform(-4, kWidth + 4)),
                 float(uniform(-4, kHeight + 4)),
                 s,
                 s,
                 float(uniform(0, 360)),
                 false,
                 {tint.r, tint.g, tint.b, static_cast<std::uint8_t>(64 + below(192))}});
        }
    }
};

}  // namespace

const char* subSceneName(SubScene s) {
    switch (s) {
        case SubScene::FullWindow:
            return "fullwindow";
        case SubScene::Buttons:
            return "buttons";
        case SubScene::ScaledSprites:
            return "scaled";
        case SubScene::RotatedStrands:
            return "strands";
        case SubScene::TinySprites:
            return "tiny";
        case SubScene::Salon:
            return "salon";
    }
    // Reached only by a value that matches none of the enumerators.
    return "?";
}

// texture is dereferenced without a test, so it must not be null.
eng::DrawCommand commandFor(const Placement& p, const eng::Texture* texture) {
    const double w = texture->width(), h = texture->height();
    const double r = p.degrees * 3.14159265358979323846 / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    // Quad point q maps to centre + rotate(scale * (q - size / 2)) with y turned down; on screen a
    // positive angle turns clockwise.
    const double a = cs * p.scaleX, b = sn * p.scaleX, c = sn * p.scaleY, d = -cs * p.scaleY;
    eng::DrawCommand cmd;
    cmd.texture = texture;
    cmd.source = eng::Rect(0, 0, float(w), float(h));
    cmd.size = {float(w), float(h)};
    // The last two terms move the quad's middle onto the placement. An unturned 64 x 64 button at
    // (40, 40) has a = 1, d = -1 and offsets 8 and 72, so quad point (0, 0) lands at (8, 72) and
    // (0, 64) at (8, 8).
    cmd.toCanvas = eng::Affine2{
        float(a), float(b), float(c), float(d), float(p.x - a * w / 2 - c * h / 2), float(p.y - b * w / 2 - d * h / 2)};
    cmd.color = p.color;
    cmd.flipX = p.flipX;
    return cmd;
}

Scene makeScene(SubScene which, std::int64_t seed) {
    Scene scene;
    scene.kind = which;
    scene.images = {background(), frame(), button(), sprite(), strand(), dot()};
    for (const eng::Image& img : scene.images) scene.textures.emplace_back(eng::Texture::createWithImage(img, "bench"));

    Builder b{scene, {}};
    // Seeding has to come before the first placement, or the scene would not depend on the seed
    // alone.
    b.rng.seed(seed);
    switch (which) {
        case SubScene::FullWindow:
            b.fullWindow();
            break;
        case SubScene::Buttons:
            b.buttons();
            break;
        case SubScene::ScaledSprites:
            b.scaledSprites();
            break;
        case SubScene::RotatedStrands:
            b.strands();
            break;
        case SubScene::TinySprites:
            b.tinySprites(2000);
            break;
        case SubScene::Salon:
            // Back to front: the frame covers strands that reach under its borders, the buttons
            // sit on the frame, and the dots come last.
            b.background();
            b.strands();
            b.framePicture();
            b.buttons();
            b.tinySprites(40);
            break;
    }
    for (const Placement& p : scene.placements) {
        scene.list.push_back(commandFor(p, scene.textures[static_cast<std::size_t>(p.texture)]));
        eng::QuadSetup q;
        // A rejected quad stays in the list and merely adds nothing to the count.
        if (!eng::prepareQuad(scene.list.back(), kWidth, kHeight, q)) continue;
        for (int j = q.rowBegin; j < q.rowEnd; ++j) {
            int i0 = 0, i1 = 0;
            // i1 is one past the last pixel, so a span from 8 to 72 adds 64. Quads are counted
            // separately, so a pixel under three of them counts three times.
            if (eng::rowSpan(q, j, i0, i1)) scene.coveredPixels += static_cast<std::size_t>(i1 - i0);
        }
    }
    return scene;
}

// Each byte is mixed in before the multiplication, so the order of bytes matters as well as their
// values. The product wraps at 64 bits, which is well defined for unsigned numbers; an empty
// buffer returns the starting value.
std::uint64_t checksum(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t v : bytes) h = (h ^ v) * 1099511628211ull;
    return h;
}

}  // namespace rscene
