/*
 * Draws one garment per call, chosen by its index, in layers from back to front on the given
 * canvas. cloth() paints a common body in the index's colours, adds a pattern and finishes with
 * the collar, while ribbon() and glasses() build a separate design in each case. Compound outlines
 * are made by combining signed distances: a minimum joins shapes and a maximum with a negated
 * distance cuts one out. Some measures are fractions of the picture and others fixed pixels, so a
 * change of picture size does not scale a design evenly.
 */
#include "tools/artgen/garments.h"

#include <cmath>
#include <cstdint>

#include "tools/artgen/shapes.h"

namespace artgen {

// index counts from 1, as it is used less one to pick the colours. The colours repeat after ten
// but the patterns do not: 11 would take the first style's colours with the pocket of the default
// case.
void cloth(Canvas& c, int index) {
    float W = fw(c), H = fh(c), ow = outlineFor(c);
    struct Style {
        std::uint32_t base;
        std::uint32_t extra;
    };
    const Style styles[] = {{0x81D4FA, 0xFFFFFF}, {0xE53935, 0xFFFFFF}, {0xFFFFFF, 0x1E3A8A}, {0x43A047, 0x1565C0},
                            {0xFDD835, 0xF9A825}, {0x8E24AA, 0xFFFFFF}, {0xFB8C00, 0xEF6C00}, {0xF48FB1, 0xFFFFFF},
                            {0x263238, 0xD32F2F}, {0xE53935, 0x1E88E5}};
    Style st = styles[(index - 1) % 10];
    Rgb base = hex(st.base), extra = hex(st.extra);
    float cx = W / 2;
    // Shoulders slope from the collar down to the sides within the top 112 rows, then the body fills the width.
    Pts body = {cx - W * 0.2f, 6, cx + W * 0.2f, 6, W - 2, 100, W - 2, H + 8, 2, H + 8, 2, 100};
    c.shape(
        boundsOf(body),
        [&](float x, float y) { return std::max(sdf::polygon(x, y, body), -sdf::ellipse(x, y, cx, 0, W * 0.13f, 48)); },
        base, ow);
    Rgb trim = extra;
    switch (index) {
        case 1:  // cape with white dots
            // Odd rows hold 7 dots instead of 8 and shift by 30 pixels, half a step. Even rows run
            // from 30 to 450 and odd ones from 60 to 420, both centred on 240, so the pattern is
            // symmetric in a picture 480 wide.
            for (int yy = 0; yy < 6; ++yy)
                for (int xx = 0; xx < 8 - yy % 2; ++xx)
                    disc(c, 30 + static_cast<float>(xx) * 60 + static_cast<float>(yy % 2) * 30,
                         140 + static_cast<float>(yy) * 60, 9, trim);
            break;
        case 3:  // sailor stripes
            // Stripes are 20 pixels high and 48 apart, leaving 28 of the base colour between them.
            // They end 4 pixels from the picture's sides, just within the body.
            for (int yy = 0; yy < 8; ++yy) rbox(c, cx, 130 + static_cast<float>(yy) * 48, W / 2 - 4, 10, 0, trim);
            poly(c, {cx - W * 0.16f, 20, cx + W * 0.16f, 20, cx, 110}, hex(0x1E3A8A), ow);
            break;
        case 4:  // dungarees: bib and straps
            // The bib spans rows 100 to 400, and the straps start on its top row, so moving one
            // means moving the other.
            rbox(c, cx, 250, W * 0.25f, 150, 20, trim, ow);
            capsule(c, cx - W * 0.2f, 100, cx - W * 0.24f, 30, 10, trim);
            capsule(c, cx + W * 0.2f, 100, cx + W * 0.24f, 30, 10, trim);
            disc(c, cx - W * 0.18f, 120, 9, hex(0xFDD835), 2);
            disc(c, cx + W * 0.18f, 120, 9, hex(0xFDD835), 2);
            break;
        case 5:  // raincoat buttons
            for (int i = 0; i < 4; ++i) disc(c, cx, 110 + static_cast<float>(i) * 70, 11, trim, 2);
            rbox(c, cx, 70, 4, 40, 2, trim);
            break;
        case 6:  // dress with a white collar
            for (float s : {-1.0f, 1.0f}) ellipse(c, cx + s * W * 0.1f, 56, W * 0.1f, 34, trim, ow);
            break;
        case 7:  // hoodie pocket and strings
            rbox(c, cx, 300, W * 0.25f, 60, 24, trim, ow);
            capsule(c, cx - 30, 45, cx - 34, 140, 4, kWhite);
            capsule(c, cx + 30, 45, cx + 34, 140, 4, kWhite);
            break;
        case 8:  // frills
            // Ten discs per row, from 24 to 456 in steps of 48, are centred on 240 like the cape's
            // dots.
            for (int r = 0; r < 3; ++r)
                for (int i = 0; i < 10; ++i)
                    disc(c, 24 + static_cast<float>(i) * 48, 130 + static_cast<float>(r) * 90, 22, trim, 2, 0.9f);
            break;
        case 9: {  // tuxedo: white shirt front and a red bow tie
            // The shirt front goes down first because the bow tie lies on top of it.
            poly(c, {cx - W * 0.12f, 40, cx + W * 0.12f, 40, cx, 330}, kWhite, ow);
            Rgb bow = extra;
            poly(c, {cx, 62, cx - 46, 38, cx - 46, 86}, bow, ow);
            poly(c, {cx, 62, cx + 46, 38, cx + 46, 86}, bow, ow);
            disc(c, cx, 62, 11, bow, ow);
            break;
        }
        case 10: {  // rainbow jumper
            const std::uint32_t rainbow[] = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x1E88E5, 0x8E24AA};
            // The half-height of 18 is half the step of 36, so the bands touch without gaps: 102
            // to 138, then 138 to 174, down to 318. The first starts just below row 100, where the
            // shoulders reach full width; higher up, a band this wide would stick out past their
            // slope.
            for (int i = 0; i < 6; ++i)
                rbox(c, cx, 120 + static_cast<float>(i) * 36, W / 2 - 4, 18, 0, hex(rainbow[i]));
            break;
        }
        default:  // T-shirt: a white pocket
            rbox(c, cx + W * 0.18f, 180, 34, 30, 6, trim, ow);
            break;
    }
    // Collar band along the neck opening.
    stroke(c, arc(cx, 0, W * 0.13f + 3, 51, 0.05f * kPi, 0.95f * kPi, 20), 5, dark(base, 0.8f));
}

void ribbon(Canvas& c, int index) {
    if (index == 0) return;  // the look without ribbons: fully transparent
    float W = fw(c), H = fh(c), ow = outlineFor(c), cx = W / 2, cy = H / 2;
    // Shared by the plain, dotted and striped bows. Both wings start from the centre point, and
    // the knot is painted last to hide where they meet.
    auto bow = [&](Rgb col, bool dots, bool stripes) {
        for (float s : {-1.0f, 1.0f}) {
            Pts wing = {cx, cy, cx + s * W * 0.45f, cy - H * 0.4f, cx + s * W * 0.45f, cy + H * 0.4f};
            poly(c, wing, col, ow);
            if (dots)
                for (int i = 0; i < 3; ++i)
                    disc(c, cx + s * W * (0.22f + 0.08f * static_cast<float>(i)),
                         cy + H * (static_cast<float>(i) - 1) * 0.15f, 6, kWhite);
            if (stripes) capsule(c, cx + s * W * 0.15f, cy, cx + s * W * 0.4f, cy, 5, kWhite);
            ellipse(c, cx + s * W * 0.3f, cy - H * 0.18f, W * 0.06f, H * 0.06f, light(col));
        }
        disc(c, cx, cy, H * 0.16f, dark(col, 0.85f), ow);
    };
    switch (index) {
        case 1:
            bow(hex(0xF06292), false, false);
            break;
        case 2:
            bow(hex(0xE53935), false, false);
            break;
        case 3:
            bow(hex(0x1E88E5), true, false);
            break;
        case 4: {
            // Six petals sit 60 degrees apart. Both offsets use H, so the flower stays round in a
            // wide picture. Neighbouring centres are 0.25 H apart, less than two radii of 0.17 H,
            // so the petals overlap, and the middle disc covers the gap they leave.
            for (int i = 0; i < 6; ++i) {
                float t = static_cast<float>(i) * kPi / 3;
                ellipse(c, cx + std::cos(t) * H * 0.25f, cy + std::sin(t) * H * 0.25f, H * 0.17f, H * 0.17f,
                        hex(0xFDD835), ow);
            }
            disc(c, cx, cy, H * 0.15f, hex(0xFB8C00), ow);
            break;
        }
        case 5:
            bow(hex(0x43A047), false, false);
            break;
        case 6:
            bow(hex(0x8E24AA), false, false);
            break;
        case 7: {
            Rgb gold = hex(0xFFC107);
            // The outline goes from the lower left over three points to the lower right; the
            // middle point is the highest, at 0.38 H above the centre.
            poly(c,
                 {cx - W * 0.25f, cy + H * 0.3f, cx - W * 0.28f, cy - H * 0.3f, cx - W * 0.12f, cy - H * 0.05f, cx,
                  cy - H * 0.38f, cx + W * 0.12f, cy - H * 0.05f, cx + W * 0.28f, cy - H * 0.3f, cx + W * 0.25f,
                  cy + H * 0.3f},
                 gold, ow);
            for (int i = -1; i <= 1; ++i)
                disc(c, cx + static_cast<float>(i) * W * 0.12f, cy + H * 0.12f, H * 0.06f, hex(0xE53935));
            break;
        }
        case 8:
            bow(hex(0x26A69A), false, true);
            break;
        case 9: {
            Rgb red = hex(0xE91E63);
            c.shape(
                c.full(),
                [=](float x, float y) {
                    // Two circles and a triangle are joined into one distance, so the outline
                    // follows the whole heart and no seams show inside. The circles reach 0.38 H
                    // to each side and the triangle 0.37 H, which keeps the flanks nearly smooth.
                    float d = std::min(sdf::circle(x, y, cx - H * 0.18f, cy - H * 0.08f, H * 0.2f),
                                       sdf::circle(x, y, cx + H * 0.18f, cy - H * 0.08f, H * 0.2f));
                    Pts tri = {cx - H * 0.37f, cy, cx + H * 0.37f, cy, cx, cy + H * 0.4f};
                    return std::min(d, sdf::polygon(x, y, tri));
                },
                red, ow);
            ellipse(c, cx - H * 0.2f, cy - H * 0.14f, H * 0.07f, H * 0.04f, light(red));
            break;
        }
        default: {
            const std::uint32_t rainbow[] = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x1E88E5, 0x8E24AA};
            for (float s : {-1.0f, 1.0f}) {
                poly(c, {cx, cy, cx + s * W * 0.45f, cy - H * 0.4f, cx + s * W * 0.45f, cy + H * 0.4f}, hex(rainbow[0]),
                     ow);
                // Each smaller wing covers the inner part of the one before, from 0.85 of full
                // size down to 0.25, so a band of each colour stays visible. Drawing them from
                // small to large would leave just the last.
                for (int i = 1; i < 6; ++i) {
                    float f = 1.0f - static_cast<float>(i) * 0.15f;
                    poly(c,
                         {cx, cy, cx + s * W * 0.45f * f, cy - H * 0.4f * f, cx + s * W * 0.45f * f, cy + H * 0.4f * f},
                         hex(rainbow[i]));
                }
            }
            disc(c, cx, cy, H * 0.16f, hex(0xFFFFFF), ow);
            break;
        }
    }
}

void glasses(Canvas& c, int index) {
    if (index == 0) return;  // the look without glasses: fully transparent
    float W = fw(c), H = fh(c), cx = W / 2, cy = H / 2;
    // The lens centres lie 70 pixels either side of the middle, whatever the picture's width.
    float lx[] = {cx - 70, cx + 70};
    Rgb frame = kBlack;
    float t = 7;
    switch (index) {
        case 1:
            for (float x : lx) {
                ring(c, x, cy, 48, t, frame);
                disc(c, x, cy, 41, hex(0xE3F2FD), 0, 0.35f);
            }
            // The bridge is the upper part of an arc 22 pixels wide to each side, which matches
            // the gap from the middle to the rims: 70 - 48.
            stroke(c, arc(cx, cy + 6, 22, 14, 1.1f * kPi, 1.9f * kPi, 8), 5, frame);
            break;
        case 2: {
            Rgb red = hex(0xE53935);
            for (float x : lx) {
                c.shape(
                    around(x, cy, 60, 60),
                    [=](float px, float py) {
                        float d = std::min(sdf::circle(px, py, x - 24, cy - 14, 30),
                                           sdf::circle(px, py, x + 24, cy - 14, 30));
                        // The triangle spans 52 pixels to each side and the lobes 54, so the parts
                        // merge into one heart under a single outline.
                        return std::min(d, sdf::polygon(px, py, Pts{x - 52, cy, x + 52, cy, x, cy + 52}));
                    },
                    red, 6);
                ellipse(c, x - 28, cy - 22, 10, 6, light(red));
            }
            capsule(c, cx - 20, cy - 10, cx + 20, cy - 10, 5, red);
            break;
        }
        case 3: {
            Rgb yellow = hex(0xFDD835);
            for (float x : lx) poly(c, star(x, cy, 60, 28, 5, 0), yellow, 5);
            capsule(c, cx - 22, cy - 8, cx + 22, cy - 8, 5, yellow);
            break;
        }
        case 4:
            for (float x : lx) {
                ellipse(c, x, cy, 60, 44, hex(0x212121), 5);
                ellipse(c, x - 22, cy - 16, 14, 7, hex(0x616161));
            }
            capsule(c, cx - 16, cy - 12, cx + 16, cy - 12, 5, hex(0x212121));
            // These side pieces are tied to the picture's edges and the lenses to its middle, so a
            // different width would open a gap or an overlap between them.
            capsule(c, 6, cy - 14, 18, cy - 12, 5, hex(0x212121));
            capsule(c, W - 6, cy - 14, W - 18, cy - 12, 5, hex(0x212121));
            break;
        default: {
            Rgb blue = hex(0x1E88E5);
            for (float x : lx) {
                c.shape(
                    around(x, cy, 66, 56),
                    [=](float px, float py) { return std::abs(sdf::box(px, py, x, cy, 58, 50, 12)) - 7; }, blue);
                rbox(c, x, cy, 50, 42, 6, hex(0xE3F2FD), 0, 0.35f);
            }
            capsule(c, cx - 14, cy - 12, cx + 14, cy - 12, 6, blue);
            break;
        }
    }
}

}  // namespace artgen
