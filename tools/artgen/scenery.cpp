/*
 * Paints whole scenes and scene parts back to front, so the order of the calls is the layering.
 * The four backgrounds clear the canvas first; the shelf covers it with a full-size box, while the
 * chair and the neck are drawn straight onto what is there. Many positions are fractions of the
 * canvas's width and height, but some sizes and the salon wall's columns are fixed pixels.
 * Scattered details come from a Random with a fixed seed in each scene, so adding, removing or
 * reordering its draws moves everything drawn from it afterwards.
 */
#include "tools/artgen/scenery.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "tools/artgen/faces.h"
#include "tools/artgen/shapes.h"

namespace artgen {

void splash(Canvas& c) {
    float W = fw(c), H = fh(c);
    c.clear(hex(0x8FD3F4), 255);
    Random rnd{7};
    disc(c, W * 0.8f, H * 0.18f, std::min(W, H) * 0.09f, hex(0xFFD54F), 4);
    // Ten rays, 36 degrees apart. They run from 0.12 to 0.16 of the shorter side, which leaves a
    // gap around the sun's radius of 0.09.
    for (int i = 0; i < 10; ++i) {
        float a = static_cast<float>(i) * kPi / 5, r0 = std::min(W, H) * 0.12f, r1 = std::min(W, H) * 0.16f;
        capsule(c, W * 0.8f + r0 * std::cos(a), H * 0.18f + r0 * std::sin(a), W * 0.8f + r1 * std::cos(a),
                H * 0.18f + r1 * std::sin(a), 5, hex(0xFFD54F));
    }
    // Both hills are centred below the canvas, so only their caps show: the first peaks at 1.05 -
    // 0.35 = 0.70 of the height, the second at 0.72.
    ellipse(c, W * 0.2f, H * 1.05f, W * 0.7f, H * 0.35f, hex(0x7CB342), 5);
    ellipse(c, W * 0.85f, H * 1.1f, W * 0.6f, H * 0.38f, hex(0x9CCC65), 5);
    for (int i = 0; i < 14; ++i) {
        float y = rnd.range(0.45f, 0.95f) * H, x = rnd.range(0.05f, 0.95f) * W;
        paw(c, x, y, 26, hex(0xFFFFFF), 0.55f);
    }
    // A big comb and a pair of scissors, crossed.
    float cx = W * 0.5f, cy = H * 0.62f, s = std::min(W, H) * 0.5f;
    // The comb is built level and then turned by -0.5 radians, about 29 degrees, which lifts its
    // right end because y grows downward.
    Pts comb = rectPts(cx, cy, s * 0.5f, s * 0.07f);
    comb = rotated(comb, cx, cy, -0.5f);
    poly(c, comb, hex(0xAB47BC), 5);
    for (int i = 0; i < 12; ++i) {
        // The teeth run from -0.45 s to about +0.45 s, inside the spine's half-length of 0.5 s.
        // Each starts 0.05 s below the centre line and so overlaps the spine, which ends at 0.07
        // s. They turn around the comb's centre, not their own, to stay attached.
        float x = cx - s * 0.45f + static_cast<float>(i) * s * 0.082f;
        Pts tooth = rotated(rectPts(x, cy + s * 0.13f, s * 0.018f, s * 0.08f), cx, cy, -0.5f);
        poly(c, tooth, hex(0xAB47BC), 3);
    }
    Rgb blade = hex(0xCFD8DC), handle = hex(0xFF7043);
    // Scissors drawn upright around the pivot, then turned to cross the comb.
    const float turn = 0.55f;
    for (float sgn : {-1.0f, 1.0f}) {
        float spread = sgn * 0.18f;
        Pts b = rotated(Pts{cx - s * 0.035f, cy, cx + s * 0.035f, cy, cx, cy - s * 0.48f}, cx, cy, spread + turn);
        poly(c, b, blade, 4);
        // Half a turn more puts the handle in line with its blade on the far side of the pivot.
        // (sin a, -cos a) is the upward direction turned by a, matching what rotated does to the
        // blade's tip.
        float a = spread + turn + kPi;
        float hx = cx + std::sin(a) * s * 0.24f, hy = cy - std::cos(a) * s * 0.24f;
        capsule(c, cx, cy, hx, hy, s * 0.025f, handle);
        ring(c, hx, hy, s * 0.07f, s * 0.025f, handle);
    }
    disc(c, cx, cy, s * 0.025f, hex(0x607D8B));
}

void homeBg(Canvas& c, int frame) {
    float W = fw(c), H = fh(c);
    c.clear(hex(0xF8BBD0), 255);
    for (int i = 0; i < 12; ++i)
        rbox(c, W / 24 + static_cast<float>(i) * W / 12, H * 0.5f, W / 60, H * 0.5f, 0, hex(0xF48FB1), 0, 0.35f);
    // Striped awning with a scalloped edge.
    for (int i = 0; i < 8; ++i) {
        Rgb col = i % 2 ? kWhite : hex(0xEC407A);
        rbox(c, W / 16 + static_cast<float>(i) * W / 8, H * 0.07f, W / 16, H * 0.07f, 0, col);
        // The disc's radius is half a strip's width, so neighbouring scallops just meet along the
        // awning's lower edge.
        disc(c, W / 16 + static_cast<float>(i) * W / 8, H * 0.14f, W / 16, col, 3);
    }
    // A window with the eight animals.
    rbox(c, W * 0.5f, H * 0.3f, W * 0.44f, H * 0.12f, 20, hex(0xB3E5FC), 8);
    const char* names[] = {"cat", "donkey", "frog", "mouse", "panda", "pig", "sheep", "tiger"};
    float hw = W * 0.1f, hh = H * 0.085f;
    for (int i = 0; i < 8; ++i) {
        // The last head starts at 0.815 W and, with hw added, reaches 0.915 W, short of the
        // window's right edge at 0.94 W.
        float x0 = W * 0.08f + static_cast<float>(i) * W * 0.105f, y0 = H * 0.3f - hh / 2;
        drawHead(c, x0, y0, hw, hh, animalOf(names[i]), frame == 2 ? "normal" : "sleep", 1, y0 + hh * 0.42f);
    }
    // Drawn after the heads, so the bar stands in front of them.
    rbox(c, W * 0.5f, H * 0.3f, 6, H * 0.12f, 0, hex(0xFFFFFF));
    // Door and flower boxes.
    rbox(c, W * 0.5f, H * 0.85f, W * 0.14f, H * 0.16f, 30, hex(0x8D6E63), 6);
    disc(c, W * 0.6f, H * 0.85f, 10, hex(0xFFD54F), 3);
    for (float x : {W * 0.17f, W * 0.83f}) {
        rbox(c, x, H * 0.75f, W * 0.12f, H * 0.03f, 8, hex(0xA1887F), 4);
        // i % 2 is -1 for i = -1, which still counts as true, so the colours are symmetric: pink,
        // yellow, pink, yellow, pink.
        for (int i = -2; i <= 2; ++i)
            disc(c, x + static_cast<float>(i) * W * 0.045f, H * 0.71f, W * 0.025f,
                 i % 2 ? hex(0xFFEB3B) : hex(0xE91E63), 3);
    }
    if (frame == 2) {
        Random rnd{11};
        for (int i = 0; i < 16; ++i) {
            // The heights keep the sparkles' centres between the window's bottom at 0.42 H and the
            // door's top at 0.69 H.
            float r = rnd.range(10, 22), y = rnd.range(0.45f, 0.65f) * H, x = rnd.range(0.05f, 0.95f) * W;
            sparkle(c, x, y, r, kWhite);
        }
    }
}

void levelBg(Canvas& c) {
    float W = fw(c), H = fh(c);
    c.clear(hex(0xD1C4E9), 255);
    Random rnd{21};
    // The stars use four numbers each, so 96 are gone before the first confetti disc; changing the
    // star count moves all the confetti.
    for (int i = 0; i < 24; ++i) {
        float turn = rnd.range(0, 1), r = rnd.range(14, 30), y = rnd.range(0, H), x = rnd.range(0, W);
        poly(c, star(x, y, r, 8, 5, turn), hex(0xEDE7F6), 0, 0.8f);
    }
    const std::uint32_t conf[] = {0xF06292, 0xFFD54F, 0x4FC3F7, 0x81C784, 0xFFB74D};
    for (int i = 0; i < 90; ++i) {
        float r = rnd.range(4, 9), y = rnd.range(0, H), x = rnd.range(0, W);
        disc(c, x, y, r, hex(conf[i % 5]), 0, 0.7f);
    }
}

void salonWall(Canvas& c) {
    float W = fw(c), H = fh(c);
    c.clear(hex(0xFFF1E6), 255);
    // Steps of two leave every other column in the cleared colour; 2048 pixels give 32 stripes of
    // 32 pixels.
    for (int i = 0; i < 64; i += 2)
        rbox(c, (static_cast<float>(i) + 0.5f) * W / 64, H / 2, W / 128, H / 2, 0, hex(0xFFE0D0));
    rbox(c, W / 2, H * 0.93f, W / 2, H * 0.07f, 0, hex(0xE8C4A8));
    // These columns, like those of the shelves and plants below, are symmetric about pixel 1024,
    // so they are centred only on a canvas 2048 wide.
    for (float mx : {384.0f, 1024.0f, 1664.0f}) {
        ellipse(c, mx, H * 0.48f, 190, 250, hex(0xF5C16C), 8);
        ellipse(c, mx, H * 0.48f, 165, 225, hex(0xCFE8F3), 4);
        ellipse(c, mx - 60, H * 0.4f, 30, 90, kWhite, 0, 0.5f);
    }
    Random rnd{5};
    for (float sx : {704.0f, 1344.0f}) {  // shelves with bottles between the mirrors
        for (float sy : {H * 0.35f, H * 0.6f}) {
            rbox(c, sx, sy, 100, 8, 3, hex(0xA1887F), 3);
            for (int i = 0; i < 4; ++i) {
                // bh is half the bottle's height: centred at sy - 8 - bh, the bottle stands
                // exactly on the shelf's top edge. The cap reaches 6 pixels down into the bottle,
                // so no gap shows.
                float bx = sx - 70 + static_cast<float>(i) * 46, bh = rnd.range(26, 44);
                const std::uint32_t cols[] = {0x4FC3F7, 0xF06292, 0xAED581, 0xFFB74D};
                rbox(c, bx, sy - 8 - bh, 15, bh, 6, hex(cols[i]), 3);
                rbox(c, bx, sy - 10 - 2 * bh, 6, 8, 2, hex(0x90A4AE), 2);
            }
        }
    }
    for (float px : {80.0f, 1968.0f}) {
        // The two minus signs cancel, so the leaves drop by 14 pixels per step from the middle
        // one, 28 at the outside.
        for (int i = 0; i < 5; ++i)
            ellipse(c, px + static_cast<float>(i - 2) * 18, H * 0.72f - static_cast<float>(std::abs(i - 2)) * -14, 16,
                    48, hex(0x66BB6A), 3);
        rbox(c, px, H * 0.8f, 44, 40, 8, hex(0xD84315), 4);
    }
}

void shelf(Canvas& c) {
    float W = fw(c), H = fh(c);
    rbox(c, W / 2, H / 2, W / 2, H / 2, 0, hex(0xC68B59));
    rbox(c, W / 2, H * 0.9f, W / 2, H * 0.1f, 0, hex(0x8D5A33));
    for (int i = 0; i < 8; ++i)
        rbox(c, W / 2, H * (0.12f + 0.09f * static_cast<float>(i)), W / 2, 1.5f, 0, hex(0xB07A4C));
    Random rnd{3};
    for (int i = 0; i < 14; ++i) {
        // Here x is drawn before y, unlike the paws and sparkles; swapping them would move every
        // knot. The ranges keep the knots above the dark front edge, which starts at 0.8 H.
        float x = rnd.range(20, W - 20), y = rnd.range(H * 0.15f, H * 0.7f);
        ellipse(c, x, y, 16, 7, hex(0x9C6B43), 0);
        ellipse(c, x, y, 7, 3, hex(0x7A4E2D), 0);
    }
}

void chair(Canvas& c) {
    float W = fw(c), H = fh(c), ow = outlineFor(c);
    Rgb chrome = hex(0xB0BEC5), red = hex(0xD32F2F);
    capsule(c, W * 0.1f, H * 0.2f, W * 0.1f, H - 8, 10, chrome, 3);
    capsule(c, W * 0.9f, H * 0.2f, W * 0.9f, H - 8, 10, chrome, 3);
    rbox(c, W / 2, H * 0.6f, W * 0.38f, H * 0.38f, 60, red, ow);
    rbox(c, W / 2, H * 0.13f, W * 0.22f, H * 0.1f, 30, red, ow);
    // The strut spans 0.22 H to 0.32 H and is drawn last of the three, so it covers the seam where
    // the headrest meets the backrest.
    rbox(c, W / 2, H * 0.27f, W * 0.08f, H * 0.05f, 4, chrome, 3);
    for (int i = -1; i <= 1; ++i)
        capsule(c, W / 2 + static_cast<float>(i) * W * 0.2f, H * 0.35f, W / 2 + static_cast<float>(i) * W * 0.2f,
                H * 0.85f, 6, dark(red, 0.85f));
    ellipse(c, W * 0.3f, H * 0.35f, W * 0.08f, H * 0.05f, light(red));
}

void neck(Canvas& c, const std::string& animal) {
    const Animal& an = animalOf(animal);
    float W = fw(c), H = fh(c), ow = outlineFor(c), cx = W / 2;
    Rgb shoulders = animal == "panda" ? kBlack : an.fur;
    // The ellipse peaks at 0.5 H and runs off the bottom of the canvas, leaving only the
    // shoulders' curve.
    c.shape(
        c.full(), [=](float x, float y) { return sdf::ellipse(x, y, cx, H * 0.95f, W / 2 - 1, H * 0.45f); }, shoulders,
        ow);
    // Reaches from just above the canvas to 0.71 H, so it overlaps the shoulders.
    rbox(c, cx, H * 0.35f, W * 0.22f, H * 0.36f, 30, an.fur, ow);
    if (animal == "tiger")
        for (int i = 0; i < 4; ++i) {
            float y = H * (0.12f + 0.13f * static_cast<float>(i));
            // s mirrors each wedge, which narrows from the neck's edge to a point 0.1 W from the
            // middle.
            for (float s : {-1.0f, 1.0f})
                poly(c, {cx + s * W * 0.22f, y - 8, cx + s * W * 0.1f, y, cx + s * W * 0.22f, y + 8}, kBlack);
        }
    ellipse(c, cx - W * 0.1f, H * 0.3f, W * 0.04f, H * 0.12f, light(an.fur), 0, 0.8f);
}

}  // namespace artgen
