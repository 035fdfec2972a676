/*
 * Paints a cartoon animal head onto a canvas from back to front, so the order of the drawing calls
 * decides what stays visible. face() takes the raw conversion values, settles the expression and
 * the eye row, and hands them to drawHead(). That function lays down ears, skull, coat markings
 * and gloss, then eyes, muzzle and mouth, branching on the animal's name and the expression word.
 * Its sizes are mostly fractions of the given rectangle, so one head serves several sizes, but the
 * eye row must come from the caller.
 */
#include "tools/artgen/faces.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <map>
#include <utility>

#include "tools/artgen/shapes.h"

namespace artgen {

// The table is built on the first call and lives until the program ends, so the returned reference
// may be kept. Names are matched exactly: "Pig" with a capital misses the table and yields the
// cat.
const Animal& animalOf(const std::string& name) {
    // The third value of an entry may be negative, which puts the eyes below the picture's centre:
    // 83 lifts the pig's eyes, -19 lowers the panda's.
    static const std::map<std::string, Animal> animals = {
        {"cat", {"cat", hex(0xF5A830), 47, 380}},      {"donkey", {"donkey", hex(0x9A8672), 14, 300}},
        {"frog", {"frog", hex(0x6CC24A), 47, 376}},    {"mouse", {"mouse", hex(0xC9C9CF), -15, 324}},
        {"panda", {"panda", hex(0xFAFAFA), -19, 402}}, {"pig", {"pig", hex(0xF7A8B8), 83, 414}},
        {"sheep", {"sheep", hex(0xFFF3D6), -2, 460}},  {"tiger", {"tiger", hex(0xF28C28), -13, 412}}};
    auto it = animals.find(name);
    // at() throws if the cat's row is ever removed, so that row has to stay.
    return it != animals.end() ? it->second : animals.at("cat");
}

std::string lower(std::string s) {
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the step through unsigned char.
    for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

namespace {

// look runs from -1 (left) to 1 (right) and moves the pupil by at most 0.3 r. With its radius of
// 0.55 r the pupil then reaches 0.85 r, still within the white. The highlight sits up and left of
// the pupil wherever it looks.
void eyeOpen(Canvas& c, float x, float y, float r, float look, float ow) {
    ellipse(c, x, y, r, r * 1.1f, kWhite, ow);
    disc(c, x + look * r * 0.3f, y + r * 0.1f, r * 0.55f, kBlack);
    disc(c, x + look * r * 0.3f - r * 0.2f, y - r * 0.15f, r * 0.18f, kWhite);
}
// curve does not bend the lid; it lifts the centre of the arc by half a radius per unit.
void eyeClosed(Canvas& c, float x, float y, float r, float curve, Rgb ink) {
    stroke(c, arc(x, y - curve * r * 0.5f, r, r * 0.6f, 0.15f * kPi, 0.85f * kPi, 10), r * 0.16f, ink);
}
void eyeHappy(Canvas& c, float x, float y, float r, Rgb ink) {
    stroke(c, arc(x, y + r * 0.4f, r, r * 0.8f, 1.15f * kPi, 1.85f * kPi, 10), r * 0.17f, ink);
}
// Three points joined into an angle: side 1 gives the shape of >, side -1 that of <. Passing the
// eye's own side makes both tips point away from the nose.
void eyeSquint(Canvas& c, float x, float y, float r, float side, Rgb ink) {
    stroke(c, {x - side * r, y - r * 0.6f, x + side * r * 0.8f, y, x - side * r, y + r * 0.6f}, r * 0.16f, ink);
}

// Signed distance to the head's outline: a plain ellipse below the centre line and, above it, a fuller
// superellipse, so the crown where the strands take root reaches out toward the picture's upper corners.
constexpr float kCrownPower = 2.5f;
// Negative inside, zero on the outline, positive outside. In the upper half f is 1 on the outline,
// and dividing f - 1 by the length of its gradient turns it into pixels. On the diagonal u = v the
// outline lies at 0.758 of each radius, against 0.707 for a plain ellipse. Both halves meet the
// centre line at cx - rx and cx + rx, so the outline has no step there.
float headDistance(float x, float y, float cx, float cy, float rx, float ry) {
    if (y >= cy) return sdf::ellipse(x, y, cx, cy, rx, ry);
    float u = std::abs(x - cx) / rx, v = (cy - y) / ry;
    float a = std::pow(u, kCrownPower), b = std::pow(v, kCrownPower);
    // At the very centre the negative exponent below would divide by zero, so a plain depth is
    // returned instead.
    if (a + b < 1e-9f) return -std::min(rx, ry);
    float f = std::pow(a + b, 1.0f / kCrownPower);
    float g = std::pow(a + b, 1.0f / kCrownPower - 1.0f);
    float gx = g * std::pow(u, kCrownPower - 1.0f) / rx, gy = g * std::pow(v, kCrownPower - 1.0f) / ry;
    return (f - 1.0f) / std::hypot(gx, gy);  // first-order distance: exact enough for a one-pixel edge
}
// The point of the head's outline at angle t (radians, y downward), shrunk by inset pixels toward the centre.
std::pair<float, float> headRim(float cx, float cy, float rx, float ry, float t, float inset) {
    float c = std::cos(t), s = std::sin(t);
    if (s < 0) {  // the crown: the superellipse's point at this angle
        // With exponent e = 0.8, raising the results to kCrownPower gives cos² + sin² = 1, so the
        // point satisfies the same equation as headDistance(). The power is taken of absolute
        // values because a negative base with a fractional exponent gives NaN; copysign then
        // restores left or right.
        float e = 2.0f / kCrownPower;
        c = std::copysign(std::pow(std::abs(c), e), c), s = -std::pow(-s, e);
    }
    return {cx + (rx - inset) * c, cy + (ry - inset) * s};
}

}  // namespace

// The animal's head in rectangle (x0, y0, w, h), eyes on row eyeY, with an expression word:
// normal, blink, happy, sad, blow, weird, wink, sleep; frame 2 varies it.
void drawHead(Canvas& c, float x0, float y0, float w, float h, const Animal& an, const std::string& expr, int frame,
              float eyeY) {
    // The radii give up one pixel, which keeps the curve off the rectangle's border.
    float cx = x0 + w / 2, cy = y0 + h / 2, rx = w / 2 - 1, ry = h / 2 - 1;
    // The outline follows the head's size within limits: a shorter side of 200 gives 3.6 pixels,
    // 300 would give 5.4 and is held at 5, and 50 is raised to 1.5.
    float ow = std::clamp(std::min(w, h) * 0.018f, 1.5f, 5.0f);
    float m = std::min(w, h);
    Rgb fur = an.fur, pink = hex(0xF48FB1), innerPink = hex(0xF8BBD0);
    const std::string& n = an.name;
    // Ears behind the head, in the upper corners (the sheep's at the sides).
    if (n == "cat") {
        // s mirrors the shape: -1 is the left ear, 1 the right. The other paired features below
        // use the same device.
        for (float s : {-1.0f, 1.0f}) {
            float ex = cx + s * rx;
            Pts ear = {ex - s * w * 0.02f, y0 + 1,        cx + s * w * 0.12f, y0 + h * 0.18f,
                       ex - s * w * 0.02f, y0 + h * 0.42f};
            poly(c, ear, fur, ow);
            Pts inner = {ex - s * w * 0.05f, y0 + h * 0.08f,     cx + s * w * 0.2f,
                         y0 + h * 0.2f,      ex - s * w * 0.05f, y0 + h * 0.33f};
            poly(c, inner, innerPink);
        }
    } else if (n == "donkey") {
        for (float s : {-1.0f, 1.0f}) {
            float ex = cx + s * (rx - w * 0.1f);
            Pts ear = {ex - w * 0.085f, y0 + h * 0.32f, ex, y0 + 1, ex + w * 0.085f, y0 + h * 0.32f, ex, y0 + h * 0.5f};
            poly(c, ear, fur, ow);
            capsule(c, ex, y0 + h * 0.1f, ex, y0 + h * 0.34f, w * 0.025f, innerPink);
        }
    } else if (n == "mouse") {
        for (float s : {-1.0f, 1.0f}) {
            float r = h * 0.3f, ex = cx + s * (rx - r * 0.8f), ey = y0 + r;
            disc(c, ex, ey, r, fur, ow);
            disc(c, ex, ey, r * 0.65f, innerPink);
        }
    } else if (n == "panda" || n == "tiger") {
        for (float s : {-1.0f, 1.0f}) {
            float r = h * 0.16f, ex = cx + s * rx * 0.72f, ey = y0 + r + 1;
            disc(c, ex, ey, r, n == "panda" ? kBlack : fur, ow);
            if (n == "tiger") disc(c, ex, ey, r * 0.55f, kBlack);
        }
    } else if (n == "pig") {
        for (float s : {-1.0f, 1.0f}) {
            Pts ear = {cx + s * w * 0.12f, y0 + h * 0.12f, cx + s * (rx - 2), y0 + 2,
                       cx + s * w * 0.4f,  y0 + h * 0.32f};
            poly(c, ear, dark(fur, 0.92f), ow);
        }
    }
    // The skull covers the inner parts of the ears drawn so far, so ears that must lie behind it
    // have to come before this call.
    c.shape(
        around(cx, cy, rx, ry), [=](float x, float y) { return headDistance(x, y, cx, cy, rx, ry); }, fur, ow);
    if (n == "sheep")  // ears at the sides, inside the head's outline
        for (float s : {-1.0f, 1.0f})
            ellipse(c, cx + s * (rx - w * 0.1f), eyeY, w * 0.08f, h * 0.05f, hex(0xD9C7A8), ow);
    if (n == "sheep") {  // woolly rim just inside the crown's edge, the tufts evenly spaced along it
        // rim samples the crown from left over the top to right, and along holds the length walked
        // up to each sample. Equal steps of angle are not equal steps of length on this curve, so
        // the tufts are placed by length.
        std::vector<std::pair<float, float>> rim;
        std::vector<float> along{0.0f};
        for (int i = 0; i <= 400; ++i) {
            rim.push_back(headRim(cx, cy, rx, ry, kPi + kPi * static_cast<float>(i) / 400.0f, m * 0.07f));
            if (i > 0)
                along.push_back(along.back() +
                                std::hypot(rim[i].first - rim[i - 1].first, rim[i].second - rim[i - 1].second));
        }
        // Targets run from 0 to the full length in 21 steps and only grow, so j never has to go
        // back. The limit of 400 keeps j on the last sample.
        for (int i = 0, j = 0; i < 22; ++i) {
            float target = along.back() * static_cast<float>(i) / 21.0f;
            while (j < 400 && along[static_cast<std::size_t>(j)] < target) ++j;
            disc(c, rim[static_cast<std::size_t>(j)].first, rim[static_cast<std::size_t>(j)].second, m * 0.065f, kWhite,
                 ow * 0.6f);
        }
    }
    if (n == "tiger") {
        Rgb black = kBlack;
        for (float s : {-1.0f, 1.0f}) {
            // Each stripe has its base on the head's widest line and its tip pointing inward, one
            // tenth of the height below the previous one.
            for (int i = 0; i < 3; ++i) {
                float yy = cy - ry * 0.15f + static_cast<float>(i) * h * 0.1f;
                poly(c, {cx + s * rx, yy - h * 0.03f, cx + s * (rx - w * 0.14f), yy, cx + s * rx, yy + h * 0.03f},
                     black);
            }
        }
        for (int i = -1; i <= 1; ++i)
            poly(c,
                 {cx + static_cast<float>(i) * w * 0.06f - w * 0.02f, y0 + h * 0.03f,
                  cx + static_cast<float>(i) * w * 0.06f + w * 0.02f, y0 + h * 0.03f,
                  cx + static_cast<float>(i) * w * 0.06f, y0 + h * 0.2f},
                 black);
    }
    // Comes after the coat markings and before the eyes, so the sheen lies over the stripes but
    // not over the face.
    gloss(c, cx, cy - ry * 0.3f, std::min(rx, ry) * 0.9f, fur);

    // Eyes on the eye line.
    float er = m * (n == "frog" ? 0.11f : 0.07f);
    float ex = w * (n == "frog" ? 0.2f : 0.17f);
    if (n == "panda")
        for (float s : {-1.0f, 1.0f}) ellipse(c, cx + s * ex, eyeY + er * 0.2f, er * 1.7f, er * 1.4f, kBlack);
    // Discs of fur, larger than the eyes by a quarter, give the frog its bulging sockets; the eyes
    // are drawn on top.
    if (n == "frog")
        for (float s : {-1.0f, 1.0f}) disc(c, cx + s * ex, eyeY, er * 1.25f, fur, ow);
    // Read by the normal expression alone. A direct caller of drawHead() gets a glance to the
    // right in frame 2, whereas face() turns that frame into a blink.
    float look = frame == 2 ? 0.5f : -0.2f;
    Rgb ink = n == "panda" ? kWhite : kBlack;  // closed eyes must show on the panda's black patches
    // Expression words are compared exactly and in lower case; a word that matches none of the
    // branches is drawn as weird, here and at the mouth.
    for (float s : {-1.0f, 1.0f}) {
        float x = cx + s * ex;
        if (expr == "normal") {
            eyeOpen(c, x, eyeY, er, look, ow);
        } else if (expr == "blink" || expr == "sleep" || (expr == "wink" && s > 0)) {
            eyeClosed(c, x, eyeY, er, 1, ink);
        } else if (expr == "wink") {
            eyeOpen(c, x, eyeY, er, 0.2f, ow);
        } else if (expr == "happy") {
            eyeHappy(c, x, eyeY, er, ink);
        } else if (expr == "sad") {
            eyeOpen(c, x, eyeY + er * 0.2f, er * 0.85f, 0, ow);
            capsule(c, x - s * er, eyeY - er * 1.6f, x + s * er * 0.9f, eyeY - er * 2.2f, er * 0.14f,
                    n == "panda" ? hex(0x555555) : kBlack);
        } else if (expr == "blow") {
            eyeSquint(c, x, eyeY, er, s, ink);
        } else {  // weird: one big and one small eye, swapping sides with the frame
            // In frame 1 the left eye is big (1.3 er) and the right one small (0.6 er); in frame 2
            // both comparisons flip and the right one is big.
            bool big = (s < 0) == (frame == 1);
            eyeOpen(c, x, eyeY, big ? er * 1.3f : er * 0.6f, s * 0.5f, ow);
        }
    }
    if (expr == "sad" && frame == 2) ellipse(c, cx - ex, eyeY + er * 1.9f, er * 0.3f, er * 0.5f, hex(0x64B5F6));

    // Muzzle, nose and whiskers below the eyes.
    float below = std::min(cy + ry * 0.9f, y0 + h) - eyeY;  // room under the eye line
    float my = eyeY + below * 0.45f;
    if (n == "cat" || n == "tiger" || n == "mouse") {
        if (n != "mouse") {
            ellipse(c, cx - w * 0.07f, my, w * 0.09f, below * 0.2f, kWhite, ow);
            ellipse(c, cx + w * 0.07f, my, w * 0.09f, below * 0.2f, kWhite, ow);
        }
        poly(c, {cx - w * 0.035f, my - below * 0.2f, cx + w * 0.035f, my - below * 0.2f, cx, my - below * 0.1f}, pink,
             ow * 0.7f);
        for (float s : {-1.0f, 1.0f})
            for (int i = -1; i <= 1; ++i)
                capsule(c, cx + s * w * 0.12f, my + static_cast<float>(i) * below * 0.06f, cx + s * w * 0.3f,
                        my + static_cast<float>(i) * below * 0.12f, std::max(1.0f, m * 0.005f), dark(fur, 0.5f));
    } else if (n == "donkey") {
        ellipse(c, cx, my + below * 0.1f, w * 0.24f, below * 0.36f, hex(0xE8DCCB), ow);
        for (float s : {-1.0f, 1.0f}) ellipse(c, cx + s * w * 0.09f, my, w * 0.035f, below * 0.07f, dark(fur, 0.45f));
    } else if (n == "pig") {
        ellipse(c, cx, my, w * 0.16f, below * 0.2f, hex(0xF48CA6), ow);
        for (float s : {-1.0f, 1.0f}) ellipse(c, cx + s * w * 0.06f, my, w * 0.025f, below * 0.07f, dark(fur, 0.5f));
    } else if (n == "sheep") {
        ellipse(c, cx, my + below * 0.05f, w * 0.2f, below * 0.3f, hex(0xB8B2AA), ow);
        poly(c, {cx - w * 0.04f, my - below * 0.12f, cx + w * 0.04f, my - below * 0.12f, cx, my - below * 0.03f},
             hex(0x6D5D55));
    } else if (n == "panda") {
        ellipse(c, cx, my - below * 0.12f, w * 0.05f, below * 0.06f, kBlack);
    }
    if (n == "frog")
        for (float s : {-1.0f, 1.0f})
            ellipse(c, cx + s * w * 0.3f, eyeY + below * 0.35f, w * 0.06f, below * 0.1f, pink, 0, 0.8f);

    // The mouth.
    float mouthY = eyeY + below * 0.68f;
    float mw = w * (n == "frog" ? 0.26f : 0.1f);
    float lw = std::max(1.5f, m * 0.012f);
    Rgb mouth = hex(0x8E2430);
    if (expr == "normal" || expr == "blink" || expr == "wink" || expr == "sleep") {
        // The deeper smile belongs to frame 2 of blink, wink and sleep. Since face() passes frame
        // 2 along with its substituted blink, that picture gets it too.
        float lift = frame == 2 && expr != "normal" ? 1.2f : 1.0f;
        stroke(c, arc(cx, mouthY - mw * 0.5f, mw, mw * 0.6f * lift, 0.15f * kPi, 0.85f * kPi, 14), lw, kBlack);
    } else if (expr == "happy") {
        float grow = frame == 2 ? 1.2f : 1.0f;
        float hw = mw * grow, hh = below * 0.16f * grow;
        c.shape(
            around(cx, mouthY, hw, hh),
            [=](float x, float y) {
                // The maximum of two distances is their intersection: the second term is positive
                // above the ellipse's centre line, so just the lower half remains, with a flat
                // upper lip.
                return std::max(sdf::ellipse(x, y, cx, mouthY - hh * 0.3f, hw, hh), mouthY - hh * 0.3f - y);
            },
            mouth, lw);
        // The tongue ends at 0.45 + 0.25 = 0.7 hh below mouthY, exactly where the mouth's own
        // ellipse ends.
        ellipse(c, cx, mouthY + hh * 0.45f, hw * 0.45f, hh * 0.25f, pink);
        if (frame == 2)
            for (float s : {-1.0f, 1.0f})
                ellipse(c, cx + s * ex * 1.2f, eyeY + er * 1.8f, er * 0.8f, er * 0.4f, pink, 0, 0.7f);
    } else if (expr == "sad") {
        stroke(c, arc(cx, mouthY + mw * 0.6f, mw, mw * 0.6f, 1.2f * kPi, 1.8f * kPi, 14), lw, kBlack);
    } else if (expr == "blow") {
        float r = frame == 2 ? mw * 0.55f : mw * 0.4f;
        ellipse(c, cx, mouthY, r * 0.8f, r, mouth, lw);
        if (frame == 2)
            for (int i = 0; i < 3; ++i) {
                float yy = mouthY - r + static_cast<float>(i) * r;
                capsule(c, cx + r * 1.5f, yy, cx + r * 1.5f + w * 0.08f, yy, lw, hex(0x81D4FA));
            }
    } else {  // weird: a wavy mouth with the tongue out
        // p is a flat list of x, y pairs. The sine makes two full waves across the mouth, and
        // adding pi in frame 2 turns crests into troughs.
        Pts p;
        for (int i = 0; i <= 16; ++i) {
            float t = static_cast<float>(i) / 16.0f;
            p.push_back(cx - mw + 2 * mw * t);
            p.push_back(mouthY + std::sin(t * 4 * kPi + (frame == 2 ? kPi : 0)) * below * 0.04f);
        }
        // The tongue changes sides with the frame and is drawn before the mouth line, which then
        // crosses over it.
        float tx = cx + (frame == 2 ? -mw * 0.4f : mw * 0.4f);
        ellipse(c, tx, mouthY + below * 0.07f, mw * 0.3f, below * 0.09f, pink, lw);
        stroke(c, p, lw, kBlack);
    }
}

// v needs at least two entries, the second starting with a number: at() and stoi() throw
// otherwise.
void face(Canvas& c, const std::string& animal, const std::vector<std::string>& v) {
    const Animal& an = animalOf(animal);
    std::string expr = lower(v.at(0));
    int frame = std::stoi(v.at(1));
    if (expr == "normal" && frame == 2) expr = "blink";
    // eyeAbove is in unscaled pixels, so it fits this full-size picture: 47 in a height of 400
    // gives row 153. Code that draws the head at another size has to scale the offset itself.
    float eyeY = fh(c) / 2 - an.eyeAbove;
    drawHead(c, 0, 0, fw(c), fh(c), an, expr, frame, eyeY);
}

}  // namespace artgen
