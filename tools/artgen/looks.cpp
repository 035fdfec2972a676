// Drawings of every look keyword. Coordinates are pixels of the picture, y downward; sizes are taken
// as fractions of the canvas so each drawing fills the size the list gives it.
#include "tools/artgen/looks.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "salon/core/Color_Palette.h"

namespace artgen {

namespace {

constexpr float kPi = 3.14159265358979f;

using Pts = std::vector<float>;

// A tiny deterministic random source (splitmix), so every build draws the same pictures. The order in
// which one call's arguments are evaluated is the compiler's (x86-64 and arm64 differ), so the numbers
// of one shape are drawn into named values first, last argument first (the order the pictures have).
struct Random {
    std::uint64_t state;
    float next() {
        // Each call advances the state by a fixed step and then scrambles a copy of it, so the
        // n-th number depends only on the seed and n. Adding or removing a draw shifts the numbers
        // of whatever is drawn after it from the same source.
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        // The shift by 40 keeps the top 24 bits, which a float holds exactly; dividing by 2^24
        // therefore gives a value from 0 up to but not including 1, without rounding up to 1.
        return static_cast<float>((z ^ (z >> 31)) >> 40) / static_cast<float>(1ull << 24);
    }
    float range(float a, float b) { return a + (b - a) * next(); }
};

float fw(const Canvas& c) { return static_cast<float>(c.width()); }
float fh(const Canvas& c) { return static_cast<float>(c.height()); }
// Four percent of the shorter side, held between 1.5 and 6 pixels: a 100-pixel side gives 4, a
// 20-pixel side would give 0.8 and is raised to 1.5, a 512-pixel side is cut to 6.
float outlineFor(const Canvas& c) { return std::clamp(std::min(fw(c), fh(c)) * 0.04f, 1.5f, 6.0f); }

// The extra pixel on each side leaves room for the anti-aliased edge, which reaches half a pixel
// past the shape.
Box around(float cx, float cy, float rx, float ry) { return {cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1}; }
// An empty list leaves the box inverted, from 1e9 to -1e9, so the loops in shapeTwoTone run zero
// times and nothing is drawn. The pad is for shapes thicker than their points, such as a stroke.
Box boundsOf(const Pts& p, float pad = 0) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
        b.x0 = std::min(b.x0, p[i]), b.x1 = std::max(b.x1, p[i]);
        b.y0 = std::min(b.y0, p[i + 1]), b.y1 = std::max(b.y1, p[i + 1]);
    }
    return {b.x0 - pad - 1, b.y0 - pad - 1, b.x1 + pad + 1, b.y1 + pad + 1};
}

// The outline width ow is measured inward from the edge, so an outline never makes the shape
// larger; 0 means none. The helpers below share this parameter order: geometry, colour, then
// outline and alpha where they have them.
void disc(Canvas& c, float cx, float cy, float r, Rgb col, float ow = 0, float a = 1) {
    c.shape(around(cx, cy, r, r), [=](float x, float y) { return sdf::circle(x, y, cx, cy, r); }, col, ow, a);
}
void ellipse(Canvas& c, float cx, float cy, float rx, float ry, Rgb col, float ow = 0, float a = 1) {
    c.shape(around(cx, cy, rx, ry), [=](float x, float y) { return sdf::ellipse(x, y, cx, cy, rx, ry); }, col, ow, a);
}
// The half sizes hw and hh are the outer ones; rad only rounds the corners within them. With rad
// equal to hh the short ends become half circles, which is how the pill shapes are made.
void rbox(Canvas& c, float cx, float cy, float hw, float hh, float rad, Rgb col, float ow = 0, float a = 1) {
    c.shape(around(cx, cy, hw, hh), [=](float x, float y) { return sdf::box(x, y, cx, cy, hw, hh, rad); }, col, ow, a);
}
void capsule(Canvas& c, float ax, float ay, float bx, float by, float r, Rgb col, float ow = 0, float a = 1) {
    // The round caps reach r beyond both end points, so the box grows by r as well as by the pixel
    // for the edge.
    Box b{std::min(ax, bx) - r - 1, std::min(ay, by) - r - 1, std::max(ax, bx) + r + 1, std::max(ay, by) + r + 1};
    c.shape(b, [=](float x, float y) { return sdf::segment(x, y, ax, ay, bx, by, r); }, col, ow, a);
}
// The points are captured by reference, which holds because shape calls the distance function only
// before it returns; a braced list passed by the caller lives that long. The cost is pixels in the
// bounding box times edges.
void poly(Canvas& c, const Pts& p, Rgb col, float ow = 0, float a = 1) {
    c.shape(boundsOf(p), [&](float x, float y) { return sdf::polygon(x, y, p); }, col, ow, a);
}
// A stroked open polyline of half-width r.
void stroke(Canvas& c, const Pts& p, float r, Rgb col, float a = 1) {
    // The nearest segment wins, so the whole line is one shape and is blended once per pixel;
    // drawing separate capsules would darken the joints of a translucent stroke. Fewer than two
    // points leave d at 1e9 and draw nothing.
    c.shape(boundsOf(p, r), [&](float x, float y) {
        float d = 1e9f;
        for (std::size_t i = 0; i + 3 < p.size(); i += 2) d = std::min(d, sdf::segment(x, y, p[i], p[i + 1], p[i + 2], p[i + 3], r));
        return d;
    }, col, 0, a);
}
// The value t is half the band's thickness: the absolute value folds the disc's inside and outside
// together, so radius 48 with t = 7 covers 41 to 55 from the centre.
void ring(Canvas& c, float cx, float cy, float r, float t, Rgb col, float a = 1) {
    c.shape(around(cx, cy, r + t, r + t), [=](float x, float y) { return std::abs(sdf::circle(x, y, cx, cy, r)) - t; }, col, 0, a);
}
// Points of an arc around (cx, cy) from angle a0 to a1 (radians, y downward).
Pts arc(float cx, float cy, float rx, float ry, float a0, float a1, int n = 16) {
    Pts p;
    for (int i = 0; i <= n; ++i) {
        // There are n + 1 points, both ends included. As y points down, growing angles run
        // clockwise on screen: 0.15 to 0.85 pi is the lower part of the ellipse, a smile, and 1.15
        // to 1.85 pi the upper part, an arch.
        float t = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
        p.push_back(cx + rx * std::cos(t));
        p.push_back(cy + ry * std::sin(t));
    }
    return p;
}
// A star polygon with n points between radii r0 (outer) and r1 (inner), turned by rot.
Pts star(float cx, float cy, float r0, float r1, int n, float rot) {
    Pts p;
    for (int i = 0; i < 2 * n; ++i) {
        // Subtracting a quarter turn puts the first outer point straight up when rot is 0. The 2n
        // vertices alternate between the radii, so n = 4 places one every 45 degrees.
        float t = rot - kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(n);
        float r = i % 2 ? r1 : r0;
        p.push_back(cx + r * std::cos(t));
        p.push_back(cy + r * std::sin(t));
    }
    return p;
}
// The list is taken by value, so the caller's points stay as they were. As y points down, a
// positive angle turns clockwise on screen: the point one to the right of the centre moves to one
// below it after a quarter turn.
Pts rotated(Pts p, float cx, float cy, float angle) {
    float s = std::sin(angle), co = std::cos(angle);
    for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
        float x = p[i] - cx, y = p[i + 1] - cy;
        p[i] = cx + x * co - y * s;
        p[i + 1] = cy + x * s + y * co;
    }
    return p;
}
// Four corners as a polygon, for rectangles that have to be turned with rotated; rbox can only
// draw upright ones.
Pts rectPts(float cx, float cy, float hw, float hh) { return {cx - hw, cy - hh, cx + hw, cy - hh, cx + hw, cy + hh, cx - hw, cy + hh}; }

// A glossy highlight in the upper left of a round shape.
void gloss(Canvas& c, float cx, float cy, float r, Rgb base) {
    ellipse(c, cx - r * 0.35f, cy - r * 0.45f, r * 0.32f, r * 0.16f, light(base), 0, 0.9f);
}
// The common round button: a disc filling the canvas with a darker rim and a highlight.
float roundButton(Canvas& c, Rgb col) {
    // The missing pixel keeps the anti-aliased rim within the canvas. The radius is returned so
    // that the caller can size the symbol in proportion to the button and paint it on top.
    float cx = fw(c) / 2, cy = fh(c) / 2, r = std::min(cx, cy) - 1;
    disc(c, cx, cy, r, col, std::max(2.0f, r * 0.09f));
    gloss(c, cx, cy, r, col);
    return r;
}
// One pad and four toes, about 1.14 s wide and 1.19 s high around the centre. The five shapes
// touch at most, they don't overlap, so a translucent paw has an even tone.
void paw(Canvas& c, float cx, float cy, float s, Rgb col, float a = 1) {
    ellipse(c, cx, cy + s * 0.25f, s * 0.42f, s * 0.34f, col, 0, a);
    disc(c, cx - s * 0.42f, cy - s * 0.22f, s * 0.15f, col, 0, a);
    disc(c, cx - s * 0.15f, cy - s * 0.45f, s * 0.15f, col, 0, a);
    disc(c, cx + s * 0.15f, cy - s * 0.45f, s * 0.15f, col, 0, a);
    disc(c, cx + s * 0.42f, cy - s * 0.22f, s * 0.15f, col, 0, a);
}
void playTriangle(Canvas& c, float cx, float cy, float s, Rgb col) {
    // The tip lies further from the centre than the base does, at 0.55 s against 0.4 s, which
    // leaves the triangle's centre of mass about 0.08 s to the left. Callers shift cx to the right
    // to balance it.
    poly(c, {cx - s * 0.4f, cy - s * 0.5f, cx + s * 0.55f, cy, cx - s * 0.4f, cy + s * 0.5f}, col);
}
// An arrow pointing right (dir 1) or left (dir -1).
void arrow(Canvas& c, float cx, float cy, float s, float dir, Rgb col) {
    Pts p = {-0.5f, -0.14f, 0.05f, -0.14f, 0.05f, -0.4f, 0.55f, 0, 0.05f, 0.4f, 0.05f, 0.14f, -0.5f, 0.14f};
    // The outline is given in units of s with the tip at 0.55. Multiplying x by dir mirrors it for
    // the left arrow; this also reverses the winding, which sdf::polygon accepts.
    for (std::size_t i = 0; i < p.size(); i += 2) p[i] = cx + dir * p[i] * s, p[i + 1] = cy + p[i + 1] * s;
    poly(c, p, col);
}
void chevron(Canvas& c, float cx, float cy, float s, float dir, Rgb col) {
    // The middle point is moved by dir and the two ends against it, so 1 points down and -1 points
    // up on screen.
    stroke(c, {cx - s * 0.4f, cy - dir * s * 0.2f, cx, cy + dir * s * 0.2f, cx + s * 0.4f, cy - dir * s * 0.2f}, s * 0.11f, col);
}
void speaker(Canvas& c, float cx, float cy, float s, bool waves, Rgb col) {
    poly(c, {cx - s * 0.5f, cy - s * 0.17f, cx - s * 0.25f, cy - s * 0.17f, cx + s * 0.05f, cy - s * 0.45f, cx + s * 0.05f,
             cy + s * 0.45f, cx - s * 0.25f, cy + s * 0.17f, cx - s * 0.5f, cy + s * 0.17f},
         col);
    // The cone is the same in both states; only the right-hand side differs. The waves are arcs
    // around the cone's wide end, 0.8 radians to either side, and the muted state puts a red cross
    // in the same place.
    if (waves) {
        stroke(c, arc(cx + s * 0.05f, cy, s * 0.22f, s * 0.22f, -0.8f, 0.8f, 8), s * 0.05f, col);
        stroke(c, arc(cx + s * 0.05f, cy, s * 0.4f, s * 0.4f, -0.8f, 0.8f, 10), s * 0.05f, col);
    } else {
        Rgb red = hex(0xE53935);
        capsule(c, cx + s * 0.15f, cy - s * 0.22f, cx + s * 0.55f, cy + s * 0.22f, s * 0.07f, red);
        capsule(c, cx + s * 0.15f, cy + s * 0.22f, cx + s * 0.55f, cy - s * 0.22f, s * 0.07f, red);
    }
}
void cross(Canvas& c, float cx, float cy, float s, float t, Rgb col) {
    capsule(c, cx - s, cy - s, cx + s, cy + s, t, col);
    capsule(c, cx - s, cy + s, cx + s, cy - s, t, col);
}
// A circular arrow: an open ring with a head, counter-clockwise on screen when dir is -1.
void circularArrow(Canvas& c, float cx, float cy, float r, float dir, Rgb col) {
    // The ring starts at -63 degrees, in the upper right, and covers three quarters of a turn,
    // leaving a quarter open. With dir = 1 it runs clockwise on screen since y points down.
    float a0 = -kPi * 0.35f, a1 = a0 + dir * kPi * 1.5f;
    stroke(c, arc(cx, cy, r, r, a0, a1, 24), r * 0.17f, col);
    float hx = cx + r * std::cos(a1), hy = cy + r * std::sin(a1);
    // The derivative of the circle at the end angle, turned by dir, so the head continues the
    // stroke whichever way it runs.
    float tx = -std::sin(a1) * dir, ty = std::cos(a1) * dir; // travel direction
    float nx = std::cos(a1), ny = std::sin(a1);
    float s = r * 0.45f;
    // The tip lies 0.45 r ahead along the travel direction and the base stands across the stroke,
    // 0.36 r to either side, about twice the stroke's half-width of 0.17 r.
    poly(c, {hx + tx * s, hy + ty * s, hx + nx * s * 0.8f, hy + ny * s * 0.8f, hx - nx * s * 0.8f, hy - ny * s * 0.8f}, col);
}
void sparkle(Canvas& c, float cx, float cy, float s, Rgb col, float a = 1) {
    poly(c, star(cx, cy, s, s * 0.28f, 4, 0), col, 0, a);
}

// ---------------------------------------------------------------------------------------------------
// Faces

struct Animal {
    std::string name;
    Rgb fur;
    float eyeAbove; // eye line above the picture's centre, in pixels at the face picture's own size
    // Used only for proportions: the badge divides it by 460, so the sheep's head is drawn as high
    // as it is wide and the donkey's, at 300, about 0.65 times as high.
    float faceHeight;
};

// Keys are lower case, so callers with a capitalised name must pass it through lower first; a name
// not in the table gets the cat. The reference points into a static map and stays valid for the
// whole run.
const Animal& animalOf(const std::string& name) {
    static const std::map<std::string, Animal> animals = {
        {"cat", {"cat", hex(0xF5A830), 47, 380}},      {"donkey", {"donkey", hex(0x9A8672), 14, 300}},
        {"frog", {"frog", hex(0x6CC24A), 47, 376}},    {"mouse", {"mouse", hex(0xC9C9CF), -15, 324}},
        {"panda", {"panda", hex(0xFAFAFA), -19, 402}}, {"pig", {"pig", hex(0xF7A8B8), 83, 414}},
        {"sheep", {"sheep", hex(0xFFF3D6), -2, 460}},  {"tiger", {"tiger", hex(0xF28C28), -13, 412}}};
    auto it = animals.find(name);
    return it != animals.end() ? it->second : animals.at("cat");
}

std::string lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

void eyeOpen(Canvas& c, float x, float y, float r, float look, float ow) {
    ellipse(c, x, y, r, r * 1.1f, kWhite, ow);
    // A look from -1 to 1 moves the pupil by up to 0.3 r sideways. With its radius of 0.55 r it
    // reaches 0.85 r at most, so it stays within the white of the eye.
    disc(c, x + look * r * 0.3f, y + r * 0.1f, r * 0.55f, kBlack);
    disc(c, x + look * r * 0.3f - r * 0.2f, y - r * 0.15f, r * 0.18f, kWhite);
}
void eyeClosed(Canvas& c, float x, float y, float r, float curve, Rgb ink) {
    // The lower part of an ellipse whose centre is raised by half a radius when curve is 1, so the
    // lid line bulges downward and stays near the eye row.
    stroke(c, arc(x, y - curve * r * 0.5f, r, r * 0.6f, 0.15f * kPi, 0.85f * kPi, 10), r * 0.16f, ink);
}
void eyeHappy(Canvas& c, float x, float y, float r, Rgb ink) {
    // The upper part of an ellipse centred 0.4 r below the eye row, which gives an arch with its
    // top 0.4 r above that row.
    stroke(c, arc(x, y + r * 0.4f, r, r * 0.8f, 1.15f * kPi, 1.85f * kPi, 10), r * 0.17f, ink);
}
void eyeSquint(Canvas& c, float x, float y, float r, float side, Rgb ink) {
    // With side -1 for the left eye and 1 for the right, the two ends lie toward the nose and the
    // bend points outward, so the pair are mirror images.
    stroke(c, {x - side * r, y - r * 0.6f, x + side * r * 0.8f, y, x - side * r, y + r * 0.6f}, r * 0.16f, ink);
}

// Signed distance to the head's outline: a plain ellipse below the centre line and, above it, a fuller
// superellipse, so the crown where the strands take root reaches out toward the picture's upper corners.
constexpr float kCrownPower = 2.5f;
float headDistance(float x, float y, float cx, float cy, float rx, float ry) {
    if (y >= cy) return sdf::ellipse(x, y, cx, cy, rx, ry);
    // Both halves have the same half-width rx on the centre row, so the outline joins there
    // without a step.
    float u = std::abs(x - cx) / rx, v = (cy - y) / ry;
    float a = std::pow(u, kCrownPower), b = std::pow(v, kCrownPower);
    // Close to the centre the negative power below would blow up and the gradient would lose its
    // meaning; a depth well inside the head is returned instead.
    if (a + b < 1e-9f) return -std::min(rx, ry);
    // The value f is 1 on the outline and grows evenly outward. Dividing f - 1 by the length of
    // its gradient turns it into pixels: on the horizontal axis with rx = 100, a point 10 pixels
    // outside has f = 1.1 and a gradient of 1/100, giving 10.
    float f = std::pow(a + b, 1.0f / kCrownPower);
    float g = std::pow(a + b, 1.0f / kCrownPower - 1.0f);
    float gx = g * std::pow(u, kCrownPower - 1.0f) / rx, gy = g * std::pow(v, kCrownPower - 1.0f) / ry;
    return (f - 1.0f) / std::hypot(gx, gy); // first-order distance: exact enough for a one-pixel edge
}
// The point of the head's outline at angle t (radians, y downward), shrunk by inset pixels toward the centre.
std::pair<float, float> headRim(float cx, float cy, float rx, float ry, float t, float inset) {
    float c = std::cos(t), s = std::sin(t);
    if (s < 0) { // the crown: the superellipse's point at this angle
        // With the exponent 2 / 2.5 = 0.8, the point raised to the crown's power adds up to cos² +
        // sin² = 1, so it lies on the same curve that headDistance measures. At 45 degrees the
        // factor is about 0.76 instead of 0.71, the fuller corner. copysign keeps the side that
        // the absolute value drops.
        float e = 2.0f / kCrownPower;
        c = std::copysign(std::pow(std::abs(c), e), c), s = -std::pow(-s, e);
    }
    return {cx + (rx - inset) * c, cy + (ry - inset) * s};
}

// The animal's head in rectangle (x0, y0, w, h), eyes on row eyeY, with an expression word:
// normal, blink, happy, sad, blow, weird, wink, sleep; frame 2 varies it.
void drawHead(Canvas& c, float x0, float y0, float w, float h, const Animal& an, const std::string& expr, int frame,
              float eyeY) {
    // The parts are painted back to front: ears, skull, markings, eyes, muzzle, mouth. A later
    // part covers an earlier one, so moving a block changes what shows. The eye row is an absolute
    // canvas row, not relative to the rectangle.
    float cx = x0 + w / 2, cy = y0 + h / 2, rx = w / 2 - 1, ry = h / 2 - 1;
    float ow = std::clamp(std::min(w, h) * 0.018f, 1.5f, 5.0f);
    float m = std::min(w, h);
    Rgb fur = an.fur, pink = hex(0xF48FB1), innerPink = hex(0xF8BBD0);
    const std::string& n = an.name;
    // Ears behind the head, in the upper corners (the sheep's at the sides).
    if (n == "cat") {
        for (float s : {-1.0f, 1.0f}) {
            float ex = cx + s * rx;
            // The factor s mirrors the ear for the two sides. Its inner part lies where the skull
            // is painted afterwards, so only what sticks out past the head stays visible.
            Pts ear = {ex - s * w * 0.02f, y0 + 1, cx + s * w * 0.12f, y0 + h * 0.18f, ex - s * w * 0.02f, y0 + h * 0.42f};
            poly(c, ear, fur, ow);
            Pts inner = {ex - s * w * 0.05f, y0 + h * 0.08f, cx + s * w * 0.2f, y0 + h * 0.2f, ex - s * w * 0.05f, y0 + h * 0.33f};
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
            // The ear's radius is 0.3 of the head's height and its centre sits one radius below
            // the top, so the ear touches the rectangle's upper edge and the skull hides its lower
            // inner part.
            float r = h * 0.3f, ex = cx + s * (rx - r * 0.8f), ey = y0 + r;
            disc(c, ex, ey, r, fur, ow);
            disc(c, ex, ey, r * 0.65f, innerPink);
        }
    } else if (n == "panda" || n == "tiger") {
        for (float s : {-1.0f, 1.0f}) {
            float r = h * 0.16f, ex = cx + s * rx * 0.72f, ey = y0 + r + 1;
            // Panda and tiger share position and size; the panda's ear is plain black, while the
            // tiger's has the fur colour with a smaller black disc in it.
            disc(c, ex, ey, r, n == "panda" ? kBlack : fur, ow);
            if (n == "tiger") disc(c, ex, ey, r * 0.55f, kBlack);
        }
    } else if (n == "pig") {
        for (float s : {-1.0f, 1.0f}) {
            Pts ear = {cx + s * w * 0.12f, y0 + h * 0.12f, cx + s * (rx - 2), y0 + 2, cx + s * w * 0.4f, y0 + h * 0.32f};
            poly(c, ear, dark(fur, 0.92f), ow);
        }
    }
    // Painted after the ears, so its outline runs unbroken over their roots. The markings and
    // features from here on lie on top of it.
    c.shape(around(cx, cy, rx, ry), [=](float x, float y) { return headDistance(x, y, cx, cy, rx, ry); }, fur, ow);
    // Unlike the other ears these lie within the skull's outline, so they have to be painted after
    // it or they would be covered.
    if (n == "sheep") // ears at the sides, inside the head's outline
        for (float s : {-1.0f, 1.0f}) ellipse(c, cx + s * (rx - w * 0.1f), eyeY, w * 0.08f, h * 0.05f, hex(0xD9C7A8), ow);
    if (n == "sheep") { // woolly rim just inside the crown's edge, the tufts evenly spaced along it
        // Equal steps of angle give unequal steps along the crown, so the curve is sampled at 401
        // points and the running length kept beside each: along[i] is the distance from the first
        // point to rim[i]. The two vectors must stay the same length.
        std::vector<std::pair<float, float>> rim;
        std::vector<float> along{0.0f};
        for (int i = 0; i <= 400; ++i) {
            rim.push_back(headRim(cx, cy, rx, ry, kPi + kPi * static_cast<float>(i) / 400.0f, m * 0.07f));
            if (i > 0) along.push_back(along.back() + std::hypot(rim[i].first - rim[i - 1].first, rim[i].second - rim[i - 1].second));
        }
        for (int i = 0, j = 0; i < 22; ++i) {
            // The 22 tufts stand at 0/21 to 21/21 of the total length. As the targets only grow, j
            // moves on from where it was; the bound of 400 keeps it at the last sample should
            // rounding put the final target past the end.
            float target = along.back() * static_cast<float>(i) / 21.0f;
            while (j < 400 && along[static_cast<std::size_t>(j)] < target) ++j;
            disc(c, rim[static_cast<std::size_t>(j)].first, rim[static_cast<std::size_t>(j)].second, m * 0.065f, kWhite, ow * 0.6f);
        }
    }
    if (n == "tiger") {
        Rgb black = kBlack;
        for (float s : {-1.0f, 1.0f}) {
            for (int i = 0; i < 3; ++i) {
                // Three stripes per side, a tenth of the head's height apart, each a triangle with
                // its base at the head's side and its tip toward the middle.
                float yy = cy - ry * 0.15f + static_cast<float>(i) * h * 0.1f;
                poly(c, {cx + s * rx, yy - h * 0.03f, cx + s * (rx - w * 0.14f), yy, cx + s * rx, yy + h * 0.03f}, black);
            }
        }
        for (int i = -1; i <= 1; ++i)
            poly(c, {cx + static_cast<float>(i) * w * 0.06f - w * 0.02f, y0 + h * 0.03f, cx + static_cast<float>(i) * w * 0.06f + w * 0.02f,
                     y0 + h * 0.03f, cx + static_cast<float>(i) * w * 0.06f, y0 + h * 0.2f},
                 black);
    }
    gloss(c, cx, cy - ry * 0.3f, std::min(rx, ry) * 0.9f, fur);

    // Eyes on the eye line.
    float er = m * (n == "frog" ? 0.11f : 0.07f);
    // The frog's eyes are larger and further apart than the others'. This offset also places the
    // panda's patches, the frog's eye bulges, the tear and the cheeks, so they move along with the
    // eyes.
    float ex = w * (n == "frog" ? 0.2f : 0.17f);
    // The patches are wider than the eyes and are painted before them, which is why they remain
    // visible as a dark surround.
    if (n == "panda")
        for (float s : {-1.0f, 1.0f}) ellipse(c, cx + s * ex, eyeY + er * 0.2f, er * 1.7f, er * 1.4f, kBlack);
    // Discs in the fur colour, a quarter larger than the eye radius and outlined, give the frog
    // raised lids around whatever eye is drawn next.
    if (n == "frog")
        for (float s : {-1.0f, 1.0f}) disc(c, cx + s * ex, eyeY, er * 1.25f, fur, ow);
    float look = frame == 2 ? 0.5f : -0.2f;
    Rgb ink = n == "panda" ? kWhite : kBlack; // closed eyes must show on the panda's black patches
    for (float s : {-1.0f, 1.0f}) {
        float x = cx + s * ex;
        if (expr == "normal") {
            eyeOpen(c, x, eyeY, er, look, ow);
        } else if (expr == "blink" || expr == "sleep" || (expr == "wink" && s > 0)) {
            // For a wink only the eye with s > 0, the right one on screen, closes here; the other
            // falls through to the next branch and stays open.
            eyeClosed(c, x, eyeY, er, 1, ink);
        } else if (expr == "wink") {
            eyeOpen(c, x, eyeY, er, 0.2f, ow);
        } else if (expr == "happy") {
            eyeHappy(c, x, eyeY, er, ink);
        } else if (expr == "sad") {
            eyeOpen(c, x, eyeY + er * 0.2f, er * 0.85f, 0, ow);
            capsule(c, x - s * er, eyeY - er * 1.6f, x + s * er * 0.9f, eyeY - er * 2.2f, er * 0.14f, n == "panda" ? hex(0x555555) : kBlack);
        } else if (expr == "blow") {
            eyeSquint(c, x, eyeY, er, s, ink);
        } else { // weird: one big and one small eye, swapping sides with the frame
            // The left eye is the big one in frame 1 and the right one otherwise. As the last
            // branch this also takes an expression word that none of the tests above knows; the
            // mouth below falls back in the same way.
            bool big = (s < 0) == (frame == 1);
            eyeOpen(c, x, eyeY, big ? er * 1.3f : er * 0.6f, s * 0.5f, ow);
        }
    }
    // A single tear below the left eye, only in the second frame, so that switching frames makes
    // it come and go.
    if (expr == "sad" && frame == 2) ellipse(c, cx - ex, eyeY + er * 1.9f, er * 0.3f, er * 0.5f, hex(0x64B5F6));

    // Muzzle, nose and whiskers below the eyes.
    float below = std::min(cy + ry * 0.9f, y0 + h) - eyeY; // room under the eye line
    // Muzzle and mouth are placed as shares of the room under the eyes, not of the head, so they
    // fit whether the eyes sit high or low. For a panda 402 high the eye row is 220 and the room
    // about 161, which puts the muzzle near row 292 and the mouth near 329.
    float my = eyeY + below * 0.45f;
    if (n == "cat" || n == "tiger" || n == "mouse") {
        // Cat and tiger get two white lobes side by side; the mouse shares only the nose and
        // whiskers that follow.
        if (n != "mouse") {
            ellipse(c, cx - w * 0.07f, my, w * 0.09f, below * 0.2f, kWhite, ow);
            ellipse(c, cx + w * 0.07f, my, w * 0.09f, below * 0.2f, kWhite, ow);
        }
        // Painted after the white lobes, since the nose overlaps their upper part.
        poly(c, {cx - w * 0.035f, my - below * 0.2f, cx + w * 0.035f, my - below * 0.2f, cx, my - below * 0.1f}, pink, ow * 0.7f);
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
        poly(c, {cx - w * 0.04f, my - below * 0.12f, cx + w * 0.04f, my - below * 0.12f, cx, my - below * 0.03f}, hex(0x6D5D55));
    } else if (n == "panda") {
        ellipse(c, cx, my - below * 0.12f, w * 0.05f, below * 0.06f, kBlack);
    }
    if (n == "frog")
        for (float s : {-1.0f, 1.0f}) ellipse(c, cx + s * w * 0.3f, eyeY + below * 0.35f, w * 0.06f, below * 0.1f, pink, 0, 0.8f);

    // The mouth.
    float mouthY = eyeY + below * 0.68f;
    // Half the mouth's width; the frog's is more than twice as wide as the others'.
    float mw = w * (n == "frog" ? 0.26f : 0.1f);
    float lw = std::max(1.5f, m * 0.012f);
    Rgb mouth = hex(0x8E2430);
    if (expr == "normal" || expr == "blink" || expr == "wink" || expr == "sleep") {
        // In the second frame the curve deepens by a fifth, except for the normal face, which
        // keeps its mouth still.
        float lift = frame == 2 && expr != "normal" ? 1.2f : 1.0f;
        stroke(c, arc(cx, mouthY - mw * 0.5f, mw, mw * 0.6f * lift, 0.15f * kPi, 0.85f * kPi, 14), lw, kBlack);
    } else if (expr == "happy") {
        float grow = frame == 2 ? 1.2f : 1.0f;
        float hw = mw * grow, hh = below * 0.16f * grow;
        c.shape(around(cx, mouthY, hw, hh), [=](float x, float y) {
            // The larger of two distances is their intersection: an ellipse cut by the row 0.3 hh
            // above mouthY, keeping what lies below. That row is also the ellipse's centre, so the
            // result is a half ellipse with a flat top and its lowest point at mouthY + 0.7 hh.
            return std::max(sdf::ellipse(x, y, cx, mouthY - hh * 0.3f, hw, hh), mouthY - hh * 0.3f - y);
        }, mouth, lw);
        // The tongue's lower end, 0.45 hh + 0.25 hh, meets the lowest point of the mouth, so it
        // rests on the lower lip and grows with it.
        ellipse(c, cx, mouthY + hh * 0.45f, hw * 0.45f, hh * 0.25f, pink);
        if (frame == 2)
            for (float s : {-1.0f, 1.0f}) ellipse(c, cx + s * ex * 1.2f, eyeY + er * 1.8f, er * 0.8f, er * 0.4f, pink, 0, 0.7f);
    } else if (expr == "sad") {
        // The upper part of an ellipse centred below the mouth row, so the line bends downward at
        // its ends.
        stroke(c, arc(cx, mouthY + mw * 0.6f, mw, mw * 0.6f, 1.2f * kPi, 1.8f * kPi, 14), lw, kBlack);
    } else if (expr == "blow") {
        // The rounded mouth opens wider in the second frame, and the three lines of breath at its
        // upper edge, middle and lower edge appear only then.
        float r = frame == 2 ? mw * 0.55f : mw * 0.4f;
        ellipse(c, cx, mouthY, r * 0.8f, r, mouth, lw);
        if (frame == 2)
            for (int i = 0; i < 3; ++i) {
                float yy = mouthY - r + static_cast<float>(i) * r;
                capsule(c, cx + r * 1.5f, yy, cx + r * 1.5f + w * 0.08f, yy, lw, hex(0x81D4FA));
            }
    } else { // weird: a wavy mouth with the tongue out
        Pts p;
        for (int i = 0; i <= 16; ++i) {
            float t = static_cast<float>(i) / 16.0f;
            p.push_back(cx - mw + 2 * mw * t);
            // The sine passes through two full waves over the mouth's width. Adding pi in the
            // second frame turns crests into troughs, so alternating the frames makes the line
            // wriggle.
            p.push_back(mouthY + std::sin(t * 4 * kPi + (frame == 2 ? kPi : 0)) * below * 0.04f);
        }
        float tx = cx + (frame == 2 ? -mw * 0.4f : mw * 0.4f);
        ellipse(c, tx, mouthY + below * 0.07f, mw * 0.3f, below * 0.09f, pink, lw);
        // Drawn after the tongue, so the mouth line crosses over its upper part and the tongue
        // seems to hang from it.
        stroke(c, p, lw, kBlack);
    }
}

void face(Canvas& c, const std::string& animal, const std::vector<std::string>& v) {
    // The values arrive as expression, frame, animal: the first two come from the file name and
    // the third is the part of the look after the colon, appended by drawLook. A missing one makes
    // at throw.
    const Animal& an = animalOf(animal);
    std::string expr = lower(v.at(0));
    int frame = std::stoi(v.at(1));
    // The second frame of the normal face is a blink, so drawHead gets a different expression
    // word, not just another frame number.
    if (expr == "normal" && frame == 2) expr = "blink";
    // The offset is in pixels at the face's own picture size and is not scaled; a cat face 380
    // high has its eyes on row 190 - 47 = 143. Callers that draw a head at another size pass a
    // share of its height instead.
    float eyeY = fh(c) / 2 - an.eyeAbove;
    drawHead(c, 0, 0, fw(c), fh(c), an, expr, frame, eyeY);
}

// ---------------------------------------------------------------------------------------------------
// Hair: colour k exactly, outline 0.6 x k, the root the bottom-middle pixel.

// Half-width of a long lock at height t (0 at the root, 1 at the tip): 14 px at the root, 4 px at the tip.
float lockHalfWidth(float t) { return 7.0f - 5.0f * t; }

// A long strand whose centre line is x = centre(t); the lock runs past the bottom edge so the root row is fill.
// The distance is taken across each row, scaled by the slope of the centre line: cheap and close enough.
void longStrand(Canvas& c, int k, const std::function<float(float)>& centre, float halfWidthScale, float sheenAt) {
    Rgb col = paletteColor(k);
    const int rows = c.height();
    float H = fh(c), top = 3.0f, len = H - top;
    // Turns a row into the position along the lock, 0 at the bottom edge and 1 three pixels below
    // the top. The clamp lets the neighbouring rows used for the slope lie outside the lock.
    auto tAt = [=](float y) { return std::clamp((H - y) / len, 0.0f, 1.0f); };
    // Centre, half-width and slope depend only on the row, so they are worked out once per row;
    // otherwise the centre function would run for each pixel.
    std::vector<float> cx(static_cast<std::size_t>(rows)), hw(cx.size()), slope(cx.size());
    for (int y = 0; y < rows; ++y) {
        float py = static_cast<float>(y) + 0.5f, t = tAt(py);
        auto i = static_cast<std::size_t>(y);
        cx[i] = centre(t);
        hw[i] = lockHalfWidth(t) * halfWidthScale;
        // The centre's shift over two rows, hence the division of its square by 4. If the line
        // moves one pixel per row, dx is 2 in size and the factor is 1 / sqrt(2): ten pixels along
        // the row are then only about seven across the lock. Without it slanted parts would come
        // out too thin.
        float dx = centre(tAt(py - 1)) - centre(tAt(py + 1));
        slope[i] = 1.0f / std::sqrt(1.0f + dx * dx / 4.0f);
    }
    float tipX = centre(1.0f), tipR = 2.0f * halfWidthScale, tipY = top + tipR;
    c.shape(c.full(), [&](float x, float y) {
        auto i = static_cast<std::size_t>(std::clamp(static_cast<int>(y), 0, rows - 1));
        // Above the tip's centre the rows count as far outside, leaving the disc alone to close
        // the lock with a round end. The disc's radius equals the half-width at t = 1, so the two
        // meet smoothly. No distance is measured downward, so no outline closes the root.
        float across = y < tipY ? 1e9f : (std::abs(x - cx[i]) - hw[i]) * slope[i];
        return std::min(across, sdf::circle(x, y, tipX, tipY, tipR));
    }, col, 2.0f);
    // A 3-px highlight stripe left of the centre line over part of the lock: the sheen.
    Pts sheen;
    for (int i = 0; i <= 12; ++i) {
        float t = sheenAt + 0.25f * static_cast<float>(i) / 12.0f;
        if (t > 0.9f) break;
        float y = H - len * t;
        // The stripe follows the centre line at 0.45 of the local half-width to its left, so it
        // narrows toward the edge of the lock along with it.
        sheen.push_back(centre(t) - lockHalfWidth(t) * halfWidthScale * 0.45f), sheen.push_back(y);
    }
    // A stroke needs at least two points, that is four numbers.
    if (sheen.size() >= 4) stroke(c, sheen, 1.0f, light(col));
}

void strandStraight(Canvas& c, int k, int frame) {
    float cx = fw(c) / 2;
    float sheen[] = {0.35f, 0.55f, 0.15f};
    // Only the sheen moves between frames: 0.35, 0.55 and 0.15 for frames 1, 2 and 3, then over
    // again. Frames count from 1, since 0 would give a negative index.
    longStrand(c, k, [=](float) { return cx; }, 1.0f, sheen[(frame - 1) % 3]);
}
void strandCurly(Canvas& c, int k, int frame) {
    float cx = fw(c) / 2, len = fh(c);
    // Each frame shifts the zigzag by 10 pixels, a third of its 30-pixel period, so after three
    // frames it is back where it began and the animation loops without a jump.
    float phase = 10.0f * static_cast<float>(frame - 1);
    // Zigzag within +-8 px, period 30 px; the amplitude grows over the first 15 px so the root stays put.
    auto centre = [=](float t) {
        float d = t * len;
        float u = std::fmod(d + phase, 30.0f) / 30.0f;
        // A triangle wave over one period: 0 at the start, 1 at a quarter, 0 at the half, -1 at
        // three quarters and 0 again at the end, with the pieces meeting at those values.
        float tri = u < 0.25f ? 4 * u : (u < 0.75f ? 2 - 4 * u : 4 * u - 4);
        // The amplitude factor is 0 at the root, so the lock leaves the scalp at cx in each frame
        // whatever the phase.
        return cx + 8.0f * tri * std::min(1.0f, d / 15.0f);
    };
    longStrand(c, k, centre, 0.55f, 0.3f);
}
void strandBlow(Canvas& c, int k, int frame) {
    float cx = fw(c) / 2;
    float sweep[] = {8, 3, -3, -8};
    float s = sweep[(frame - 1) % 4];
    // The sideways shift grows with the square of t: for s = 8 it is 2 pixels halfway up and 8 at
    // the tip. The root stays at cx and the lock starts upright, so the four frames swing only its
    // upper part.
    longStrand(c, k, [=](float t) { return cx + s * t * t; }, 0.85f, 0.4f);
}
void strandStub(Canvas& c, int k) {
    Rgb col = paletteColor(k);
    float W = fw(c), H = fh(c);
    c.shape(c.full(), [=](float x, float y) {
        float d = sdf::box(x, y, W / 2, H * 0.68f, W / 2 - 1.5f, H * 0.3f, 4);
        // Three discs are merged with the box through the minimum, giving the stub a bumpy top. As
        // it is one shape, the outline runs around the whole and not between the parts.
        for (int i = -1; i <= 1; ++i) d = std::min(d, sdf::circle(x, y, W / 2 + static_cast<float>(i) * W * 0.28f, H * 0.36f, W * 0.19f));
        return d;
    }, col, 1.5f);
    ellipse(c, W * 0.38f, H * 0.55f, W * 0.1f, H * 0.12f, light(col));
}

// ---------------------------------------------------------------------------------------------------
// Garments and accessories

void cloth(Canvas& c, int index) {
    // The index counts from 1. The style table supplies the colours, the switch further down the
    // decoration; a number without a case of its own, such as 2, gets the default pocket. Many
    // positions there are fixed pixels, so the drawing suits one picture size.
    float W = fw(c), H = fh(c), ow = outlineFor(c);
    struct Style { std::uint32_t base; std::uint32_t extra; };
    const Style styles[] = {{0x81D4FA, 0xFFFFFF}, {0xE53935, 0xFFFFFF}, {0xFFFFFF, 0x1E3A8A}, {0x43A047, 0x1565C0},
                            {0xFDD835, 0xF9A825}, {0x8E24AA, 0xFFFFFF}, {0xFB8C00, 0xEF6C00}, {0xF48FB1, 0xFFFFFF},
                            {0x263238, 0xD32F2F}, {0xE53935, 0x1E88E5}};
    Style st = styles[(index - 1) % 10];
    Rgb base = hex(st.base), extra = hex(st.extra);
    float cx = W / 2;
    // Shoulders slope from the collar down to the sides within the top 112 rows, then the body fills the width.
    Pts body = {cx - W * 0.2f, 6, cx + W * 0.2f, 6, W - 2, 100, W - 2, H + 8, 2, H + 8, 2, 100};
    c.shape(boundsOf(body), [&](float x, float y) {
        // The maximum with a negated distance cuts a shape away: here an ellipse centred on the
        // top edge, 0.13 W to each side and 48 deep, becomes the neck opening. The body runs 8
        // pixels past the bottom, so no outline shows along that edge.
        return std::max(sdf::polygon(x, y, body), -sdf::ellipse(x, y, cx, 0, W * 0.13f, 48));
    }, base, ow);
    Rgb trim = extra;
    switch (index) {
    case 1: // cape with white dots
        // The dots are staggered: odd rows move by half the 60-pixel spacing and hold one dot
        // fewer, which keeps them between the dots of the rows above and below.
        for (int yy = 0; yy < 6; ++yy)
            for (int xx = 0; xx < 8 - yy % 2; ++xx) disc(c, 30 + static_cast<float>(xx) * 60 + static_cast<float>(yy % 2) * 30, 140 + static_cast<float>(yy) * 60, 9, trim);
        break;
    case 3: // sailor stripes
        for (int yy = 0; yy < 8; ++yy) rbox(c, cx, 130 + static_cast<float>(yy) * 48, W / 2 - 4, 10, 0, trim);
        poly(c, {cx - W * 0.16f, 20, cx + W * 0.16f, 20, cx, 110}, hex(0x1E3A8A), ow);
        break;
    case 4: // dungarees: bib and straps
        rbox(c, cx, 250, W * 0.25f, 150, 20, trim, ow);
        capsule(c, cx - W * 0.2f, 100, cx - W * 0.24f, 30, 10, trim);
        capsule(c, cx + W * 0.2f, 100, cx + W * 0.24f, 30, 10, trim);
        disc(c, cx - W * 0.18f, 120, 9, hex(0xFDD835), 2);
        disc(c, cx + W * 0.18f, 120, 9, hex(0xFDD835), 2);
        break;
    case 5: // raincoat buttons
        for (int i = 0; i < 4; ++i) disc(c, cx, 110 + static_cast<float>(i) * 70, 11, trim, 2);
        rbox(c, cx, 70, 4, 40, 2, trim);
        break;
    case 6: // dress with a white collar
        for (float s : {-1.0f, 1.0f}) ellipse(c, cx + s * W * 0.1f, 56, W * 0.1f, 34, trim, ow);
        break;
    case 7: // hoodie pocket and strings
        rbox(c, cx, 300, W * 0.25f, 60, 24, trim, ow);
        capsule(c, cx - 30, 45, cx - 34, 140, 4, kWhite);
        capsule(c, cx + 30, 45, cx + 34, 140, 4, kWhite);
        break;
    case 8: // frills
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 10; ++i) disc(c, 24 + static_cast<float>(i) * 48, 130 + static_cast<float>(r) * 90, 22, trim, 2, 0.9f);
        break;
    case 9: { // tuxedo: white shirt front and a red bow tie
        // The shirt front is a triangle narrowing downward; the bow is painted over its upper end,
        // with the knot last to cover the point where the wings meet.
        poly(c, {cx - W * 0.12f, 40, cx + W * 0.12f, 40, cx, 330}, kWhite, ow);
        Rgb bow = extra;
        poly(c, {cx, 62, cx - 46, 38, cx - 46, 86}, bow, ow);
        poly(c, {cx, 62, cx + 46, 38, cx + 46, 86}, bow, ow);
        disc(c, cx, 62, 11, bow, ow);
        break;
    }
    case 10: { // rainbow jumper
        const std::uint32_t rainbow[] = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x1E88E5, 0x8E24AA};
        // Bands 36 apart with a half-height of 18 touch without a gap.
        for (int i = 0; i < 6; ++i) rbox(c, cx, 120 + static_cast<float>(i) * 36, W / 2 - 4, 18, 0, hex(rainbow[i]));
        break;
    }
    default: // T-shirt: a white pocket
        rbox(c, cx + W * 0.18f, 180, 34, 30, 6, trim, ow);
        break;
    }
    // Collar band along the neck opening.
    stroke(c, arc(cx, 0, W * 0.13f + 3, 51, 0.05f * kPi, 0.95f * kPi, 20), 5, dark(base, 0.8f));
}

void ribbon(Canvas& c, int index) {
    if (index == 0) return; // the look without ribbons: fully transparent
    float W = fw(c), H = fh(c), ow = outlineFor(c), cx = W / 2, cy = H / 2;
    // Shared by the plain, dotted and striped bows: two mirrored triangular wings that meet at the
    // centre, then the knot over their tips. It draws on the canvas and sizes captured by
    // reference, so it is usable only inside this function.
    auto bow = [&](Rgb col, bool dots, bool stripes) {
        for (float s : {-1.0f, 1.0f}) {
            Pts wing = {cx, cy, cx + s * W * 0.45f, cy - H * 0.4f, cx + s * W * 0.45f, cy + H * 0.4f};
            poly(c, wing, col, ow);
            if (dots)
                for (int i = 0; i < 3; ++i) disc(c, cx + s * W * (0.22f + 0.08f * static_cast<float>(i)), cy + H * (static_cast<float>(i) - 1) * 0.15f, 6, kWhite);
            if (stripes) capsule(c, cx + s * W * 0.15f, cy, cx + s * W * 0.4f, cy, 5, kWhite);
            ellipse(c, cx + s * W * 0.3f, cy - H * 0.18f, W * 0.06f, H * 0.06f, light(col));
        }
        disc(c, cx, cy, H * 0.16f, dark(col, 0.85f), ow);
    };
    switch (index) {
    case 1: bow(hex(0xF06292), false, false); break;
    case 2: bow(hex(0xE53935), false, false); break;
    case 3: bow(hex(0x1E88E5), true, false); break;
    case 4: {
        for (int i = 0; i < 6; ++i) {
            // Six petals, 60 degrees apart. Their positions use H for both directions, so the
            // flower stays round on a picture that is wider than high.
            float t = static_cast<float>(i) * kPi / 3;
            ellipse(c, cx + std::cos(t) * H * 0.25f, cy + std::sin(t) * H * 0.25f, H * 0.17f, H * 0.17f, hex(0xFDD835), ow);
        }
        disc(c, cx, cy, H * 0.15f, hex(0xFB8C00), ow);
        break;
    }
    case 5: bow(hex(0x43A047), false, false); break;
    case 6: bow(hex(0x8E24AA), false, false); break;
    case 7: {
        Rgb gold = hex(0xFFC107);
        poly(c, {cx - W * 0.25f, cy + H * 0.3f, cx - W * 0.28f, cy - H * 0.3f, cx - W * 0.12f, cy - H * 0.05f, cx, cy - H * 0.38f,
                 cx + W * 0.12f, cy - H * 0.05f, cx + W * 0.28f, cy - H * 0.3f, cx + W * 0.25f, cy + H * 0.3f},
             gold, ow);
        for (int i = -1; i <= 1; ++i) disc(c, cx + static_cast<float>(i) * W * 0.12f, cy + H * 0.12f, H * 0.06f, hex(0xE53935));
        break;
    }
    case 8: bow(hex(0x26A69A), false, true); break;
    case 9: {
        Rgb red = hex(0xE91E63);
        c.shape(c.full(), [=](float x, float y) {
            // A heart made of two discs and a triangle joined by the minimum; outlined as one
            // shape, it shows no seams inside.
            float d = std::min(sdf::circle(x, y, cx - H * 0.18f, cy - H * 0.08f, H * 0.2f), sdf::circle(x, y, cx + H * 0.18f, cy - H * 0.08f, H * 0.2f));
            Pts tri = {cx - H * 0.37f, cy, cx + H * 0.37f, cy, cx, cy + H * 0.4f};
            return std::min(d, sdf::polygon(x, y, tri));
        }, red, ow);
        ellipse(c, cx - H * 0.2f, cy - H * 0.14f, H * 0.07f, H * 0.04f, light(red));
        break;
    }
    default: {
        const std::uint32_t rainbow[] = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x1E88E5, 0x8E24AA};
        for (float s : {-1.0f, 1.0f}) {
            poly(c, {cx, cy, cx + s * W * 0.45f, cy - H * 0.4f, cx + s * W * 0.45f, cy + H * 0.4f}, hex(rainbow[0]), ow);
            for (int i = 1; i < 6; ++i) {
                // Each further colour is a smaller wing over the last one, 0.85, 0.70, 0.55, 0.40
                // and 0.25 of the full size. They must go from large to small, so that a strip of
                // each stays visible.
                float f = 1.0f - static_cast<float>(i) * 0.15f;
                poly(c, {cx, cy, cx + s * W * 0.45f * f, cy - H * 0.4f * f, cx + s * W * 0.45f * f, cy + H * 0.4f * f}, hex(rainbow[i]));
            }
        }
        disc(c, cx, cy, H * 0.16f, hex(0xFFFFFF), ow);
        break;
    }
    }
}

void glasses(Canvas& c, int index) {
    if (index == 0) return; // the look without glasses: fully transparent
    float W = fw(c), H = fh(c), cx = W / 2, cy = H / 2;
    // The lenses are centred 70 pixels to either side of the middle, a fixed distance like the
    // other sizes here, which therefore do not scale with the picture.
    float lx[] = {cx - 70, cx + 70};
    Rgb frame = kBlack;
    float t = 7;
    switch (index) {
    case 1:
        // The frame covers radii 41 to 55, and the tinted pane has radius 41, so it fills the
        // opening exactly. At alpha 0.35 the eyes behind it remain visible.
        for (float x : lx) { ring(c, x, cy, 48, t, frame); disc(c, x, cy, 41, hex(0xE3F2FD), 0, 0.35f); }
        stroke(c, arc(cx, cy + 6, 22, 14, 1.1f * kPi, 1.9f * kPi, 8), 5, frame);
        break;
    case 2: {
        Rgb red = hex(0xE53935);
        for (float x : lx) {
            c.shape(around(x, cy, 60, 60), [=](float px, float py) {
                // A heart again, two discs and a triangle, this time around each lens centre. The
                // bridge is painted after both so that it lies over their edges.
                float d = std::min(sdf::circle(px, py, x - 24, cy - 14, 30), sdf::circle(px, py, x + 24, cy - 14, 30));
                return std::min(d, sdf::polygon(px, py, Pts{x - 52, cy, x + 52, cy, x, cy + 52}));
            }, red, 6);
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
        for (float x : lx) { ellipse(c, x, cy, 60, 44, hex(0x212121), 5); ellipse(c, x - 22, cy - 16, 14, 7, hex(0x616161)); }
        capsule(c, cx - 16, cy - 12, cx + 16, cy - 12, 5, hex(0x212121));
        capsule(c, 6, cy - 14, 18, cy - 12, 5, hex(0x212121));
        capsule(c, W - 6, cy - 14, W - 18, cy - 12, 5, hex(0x212121));
        break;
    default: {
        Rgb blue = hex(0x1E88E5);
        for (float x : lx) {
            // The absolute value turns the filled rounded box into a band of 7 pixels either side
            // of its edge. The inner opening is thus 51 by 43 in half sizes, and the pane of 50 by
            // 42 just fits into it.
            c.shape(around(x, cy, 66, 56), [=](float px, float py) { return std::abs(sdf::box(px, py, x, cy, 58, 50, 12)) - 7; }, blue);
            rbox(c, x, cy, 50, 42, 6, hex(0xE3F2FD), 0, 0.35f);
        }
        capsule(c, cx - 14, cy - 12, cx + 14, cy - 12, 6, blue);
        break;
    }
    }
}

// ---------------------------------------------------------------------------------------------------
// Scenes

void splash(Canvas& c) {
    float W = fw(c), H = fh(c);
    // Filled first and opaque; the shapes that follow are blended onto it, so the picture has no
    // transparent pixels.
    c.clear(hex(0x8FD3F4), 255);
    // A fixed seed gives the same paw prints on each run. The draws belong to the loop below in
    // the order y, then x; changing that order moves the prints.
    Random rnd{7};
    disc(c, W * 0.8f, H * 0.18f, std::min(W, H) * 0.09f, hex(0xFFD54F), 4);
    for (int i = 0; i < 10; ++i) {
        float a = static_cast<float>(i) * kPi / 5, r0 = std::min(W, H) * 0.12f, r1 = std::min(W, H) * 0.16f;
        capsule(c, W * 0.8f + r0 * std::cos(a), H * 0.18f + r0 * std::sin(a), W * 0.8f + r1 * std::cos(a), H * 0.18f + r1 * std::sin(a), 5, hex(0xFFD54F));
    }
    ellipse(c, W * 0.2f, H * 1.05f, W * 0.7f, H * 0.35f, hex(0x7CB342), 5);
    ellipse(c, W * 0.85f, H * 1.1f, W * 0.6f, H * 0.38f, hex(0x9CCC65), 5);
    for (int i = 0; i < 14; ++i) {
        float y = rnd.range(0.45f, 0.95f) * H, x = rnd.range(0.05f, 0.95f) * W;
        paw(c, x, y, 26, hex(0xFFFFFF), 0.55f);
    }
    // A big comb and a pair of scissors, crossed.
    float cx = W * 0.5f, cy = H * 0.62f, s = std::min(W, H) * 0.5f;
    // Comb and teeth are laid out level and then turned by the same angle around the same centre,
    // so the teeth stay attached. The angle is negative, which lifts the right end. Each tooth
    // begins 0.05 s below the centre, inside the body's half-height of 0.07 s.
    Pts comb = rectPts(cx, cy, s * 0.5f, s * 0.07f);
    comb = rotated(comb, cx, cy, -0.5f);
    poly(c, comb, hex(0xAB47BC), 5);
    for (int i = 0; i < 12; ++i) {
        float x = cx - s * 0.45f + static_cast<float>(i) * s * 0.082f;
        Pts tooth = rotated(rectPts(x, cy + s * 0.13f, s * 0.018f, s * 0.08f), cx, cy, -0.5f);
        poly(c, tooth, hex(0xAB47BC), 3);
    }
    Rgb blade = hex(0xCFD8DC), handle = hex(0xFF7043);
    // Scissors drawn upright around the pivot, then turned to cross the comb.
    const float turn = 0.55f;
    for (float sgn : {-1.0f, 1.0f}) {
        // The two halves open 0.18 radians to either side of the common turn. Both are built
        // pointing up from the pivot and turned around it, so they cross there.
        float spread = sgn * 0.18f;
        Pts b = rotated(Pts{cx - s * 0.035f, cy, cx + s * 0.035f, cy, cx, cy - s * 0.48f}, cx, cy, spread + turn);
        poly(c, b, blade, 4);
        // Adding half a turn gives the opposite direction, so each handle lies on the far side of
        // the pivot from its blade. Angles here count clockwise from straight up, hence the sine
        // for x and the negated cosine for y.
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
    // Twelve translucent stripes, each a fifth of its column's width... a W / 60 half-width within
    // a column of W / 12.
    for (int i = 0; i < 12; ++i) rbox(c, W / 24 + static_cast<float>(i) * W / 12, H * 0.5f, W / 60, H * 0.5f, 0, hex(0xF48FB1), 0, 0.35f);
    // Striped awning with a scalloped edge.
    for (int i = 0; i < 8; ++i) {
        Rgb col = i % 2 ? kWhite : hex(0xEC407A);
        rbox(c, W / 16 + static_cast<float>(i) * W / 8, H * 0.07f, W / 16, H * 0.07f, 0, col);
        // The discs have the stripe's half-width as radius and sit on the awning's lower edge, so
        // each stripe ends in a scallop of its own colour.
        disc(c, W / 16 + static_cast<float>(i) * W / 8, H * 0.14f, W / 16, col, 3);
    }
    // A window with the eight animals.
    rbox(c, W * 0.5f, H * 0.3f, W * 0.44f, H * 0.12f, 20, hex(0xB3E5FC), 8);
    const char* names[] = {"cat", "donkey", "frog", "mouse", "panda", "pig", "sheep", "tiger"};
    float hw = W * 0.1f, hh = H * 0.085f;
    for (int i = 0; i < 8; ++i) {
        float x0 = W * 0.08f + static_cast<float>(i) * W * 0.105f, y0 = H * 0.3f - hh / 2;
        // The heads sleep unless this is frame 2. The eye row is 42 percent down the small head,
        // because eyeAbove holds only at the size of the face pictures.
        drawHead(c, x0, y0, hw, hh, animalOf(names[i]), frame == 2 ? "normal" : "sleep", 1, y0 + hh * 0.42f);
    }
    rbox(c, W * 0.5f, H * 0.3f, 6, H * 0.12f, 0, hex(0xFFFFFF));
    // Door and flower boxes.
    rbox(c, W * 0.5f, H * 0.85f, W * 0.14f, H * 0.16f, 30, hex(0x8D6E63), 6);
    disc(c, W * 0.6f, H * 0.85f, 10, hex(0xFFD54F), 3);
    for (float x : {W * 0.17f, W * 0.83f}) {
        rbox(c, x, H * 0.75f, W * 0.12f, H * 0.03f, 8, hex(0xA1887F), 4);
        // For negative odd numbers the remainder is -1, which still counts as true, so the flowers
        // alternate evenly: pink at -2, 0 and 2, yellow at -1 and 1.
        for (int i = -2; i <= 2; ++i) disc(c, x + static_cast<float>(i) * W * 0.045f, H * 0.71f, W * 0.025f, i % 2 ? hex(0xFFEB3B) : hex(0xE91E63), 3);
    }
    if (frame == 2) {
        // The sparkles exist only in the second frame and have their own seed, so the rest of the
        // scene is the same in both.
        Random rnd{11};
        for (int i = 0; i < 16; ++i) {
            float r = rnd.range(10, 22), y = rnd.range(0.45f, 0.65f) * H, x = rnd.range(0.05f, 0.95f) * W;
            sparkle(c, x, y, r, kWhite);
        }
    }
}

void levelBg(Canvas& c) {
    float W = fw(c), H = fh(c);
    c.clear(hex(0xD1C4E9), 255);
    Random rnd{21};
    for (int i = 0; i < 24; ++i) {
        // The stars have a fixed inner radius of 8 and an outer one of at least 14, so the points
        // never fold inward. Stars and confetti share one random source: changing the number of
        // stars moves the confetti as well.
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
    // Only the even ones of 64 columns are painted, which leaves the background showing as the
    // other stripe.
    for (int i = 0; i < 64; i += 2) rbox(c, (static_cast<float>(i) + 0.5f) * W / 64, H / 2, W / 128, H / 2, 0, hex(0xFFE0D0));
    rbox(c, W / 2, H * 0.93f, W / 2, H * 0.07f, 0, hex(0xE8C4A8));
    // The mirrors stand at fixed places, symmetric about x = 1024, so this scene assumes a picture
    // 2048 wide although the stripes scale. The shelves at 704 and 1344 are the midpoints between
    // neighbouring mirrors and have to move with them.
    for (float mx : {384.0f, 1024.0f, 1664.0f}) {
        ellipse(c, mx, H * 0.48f, 190, 250, hex(0xF5C16C), 8);
        ellipse(c, mx, H * 0.48f, 165, 225, hex(0xCFE8F3), 4);
        ellipse(c, mx - 60, H * 0.4f, 30, 90, kWhite, 0, 0.5f);
    }
    Random rnd{5};
    for (float sx : {704.0f, 1344.0f}) { // shelves with bottles between the mirrors
        for (float sy : {H * 0.35f, H * 0.6f}) {
            rbox(c, sx, sy, 100, 8, 3, hex(0xA1887F), 3);
            for (int i = 0; i < 4; ++i) {
                // The random value is half the bottle's height. Its centre is placed that far
                // above the shelf's upper side, sy - 8, so bottles of different heights all stand
                // on the board, and the cap is placed from the same number.
                float bx = sx - 70 + static_cast<float>(i) * 46, bh = rnd.range(26, 44);
                const std::uint32_t cols[] = {0x4FC3F7, 0xF06292, 0xAED581, 0xFFB74D};
                rbox(c, bx, sy - 8 - bh, 15, bh, 6, hex(cols[i]), 3);
                rbox(c, bx, sy - 10 - 2 * bh, 6, 8, 2, hex(0x90A4AE), 2);
            }
        }
    }
    for (float px : {80.0f, 1968.0f}) {
        // The two minus signs cancel: the centre leaf is highest and each step outward lies 14
        // pixels lower, 28 for the outermost. The pot is painted afterwards and covers the lower
        // ends.
        for (int i = 0; i < 5; ++i) ellipse(c, px + static_cast<float>(i - 2) * 18, H * 0.72f - static_cast<float>(std::abs(i - 2)) * -14, 16, 48, hex(0x66BB6A), 3);
        rbox(c, px, H * 0.8f, 44, 40, 8, hex(0xD84315), 4);
    }
}

void shelf(Canvas& c) {
    float W = fw(c), H = fh(c);
    // The half sizes equal half the canvas. The outermost pixel centres then lie half a pixel
    // inside the edge, which gives full coverage, so the picture is opaque right up to its border.
    rbox(c, W / 2, H / 2, W / 2, H / 2, 0, hex(0xC68B59));
    rbox(c, W / 2, H * 0.9f, W / 2, H * 0.1f, 0, hex(0x8D5A33));
    for (int i = 0; i < 8; ++i) rbox(c, W / 2, H * (0.12f + 0.09f * static_cast<float>(i)), W / 2, 1.5f, 0, hex(0xB07A4C));
    Random rnd{3};
    for (int i = 0; i < 14; ++i) {
        // The limits keep the knots in the wood between 0.15 and 0.7 of the height, clear of the
        // darker front edge that begins at 0.8.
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
    // Painted after the chrome posts, and the headrest and its connector follow, so each part
    // covers the one it is fixed to.
    rbox(c, W / 2, H * 0.6f, W * 0.38f, H * 0.38f, 60, red, ow);
    rbox(c, W / 2, H * 0.13f, W * 0.22f, H * 0.1f, 30, red, ow);
    rbox(c, W / 2, H * 0.27f, W * 0.08f, H * 0.05f, 4, chrome, 3);
    for (int i = -1; i <= 1; ++i) capsule(c, W / 2 + static_cast<float>(i) * W * 0.2f, H * 0.35f, W / 2 + static_cast<float>(i) * W * 0.2f, H * 0.85f, 6, dark(red, 0.85f));
    ellipse(c, W * 0.3f, H * 0.35f, W * 0.08f, H * 0.05f, light(red));
}

void neck(Canvas& c, const std::string& animal) {
    const Animal& an = animalOf(animal);
    float W = fw(c), H = fh(c), ow = outlineFor(c), cx = W / 2;
    // The panda is the one animal whose shoulders differ from its fur; the neck itself keeps the
    // fur colour and is painted over them.
    Rgb shoulders = animal == "panda" ? kBlack : an.fur;
    c.shape(c.full(), [=](float x, float y) { return sdf::ellipse(x, y, cx, H * 0.95f, W / 2 - 1, H * 0.45f); }, shoulders, ow);
    rbox(c, cx, H * 0.35f, W * 0.22f, H * 0.36f, 30, an.fur, ow);
    if (animal == "tiger")
        for (int i = 0; i < 4; ++i) {
            float y = H * (0.12f + 0.13f * static_cast<float>(i));
            // The stripes start on the sides of the neck, whose half-width is the same 0.22 W, and
            // point inward; changing one number means changing the other.
            for (float s : {-1.0f, 1.0f}) poly(c, {cx + s * W * 0.22f, y - 8, cx + s * W * 0.1f, y, cx + s * W * 0.22f, y + 8}, kBlack);
        }
    ellipse(c, cx - W * 0.1f, H * 0.3f, W * 0.04f, H * 0.12f, light(an.fur), 0, 0.8f);
}

// ---------------------------------------------------------------------------------------------------

using LookFn = std::function<void(Canvas&, const std::vector<std::string>&)>;

// A look without this value gets 1, the first frame or index. Text that is no number makes stoi
// throw, and that passes through drawLook to its caller.
int intValue(const std::vector<std::string>& v, std::size_t i) { return i < v.size() ? std::stoi(v[i]) : 1; }

const std::map<std::string, LookFn>& looks() {
    // Built once, on the first call. Each entry takes the canvas and the values of the file name,
    // followed by the look's own argument when it has one; the entry fixes what each position
    // means.
    static const std::map<std::string, LookFn> table = {
        {"splash", [](Canvas& c, auto&) { splash(c); }},
        {"play_button", [](Canvas& c, auto&) { float r = roundButton(c, hex(0xFF9800)); playTriangle(c, fw(c) / 2 + r * 0.08f, fh(c) / 2, r, kWhite); }},
        {"home_bg", [](Canvas& c, auto& v) { homeBg(c, intValue(v, 0)); }},
        {"start_button", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             // The corner radius equals the half-height, so the button is a pill.
             rbox(c, W / 2, H / 2, W / 2 - 1, H / 2 - 1, H / 2 - 1, hex(0x43A047), 6);
             ellipse(c, W * 0.35f, H * 0.25f, W * 0.22f, H * 0.08f, light(hex(0x43A047)));
             playTriangle(c, W / 2 + 6, H / 2, H * 0.5f, kWhite);
             paw(c, W * 0.2f, H * 0.55f, H * 0.28f, kWhite, 0.9f);
             paw(c, W * 0.8f, H * 0.55f, H * 0.28f, kWhite, 0.9f);
         }},
        {"sound_on", [](Canvas& c, auto&) { float r = roundButton(c, hex(0x1E88E5)); speaker(c, fw(c) / 2 - r * 0.1f, fh(c) / 2, r * 1.1f, true, kWhite); }},
        {"sound_off", [](Canvas& c, auto&) { float r = roundButton(c, hex(0x1E88E5)); speaker(c, fw(c) / 2 - r * 0.1f, fh(c) / 2, r * 1.1f, false, kWhite); }},
        {"level_bg", [](Canvas& c, auto&) { levelBg(c); }},
        {"banner", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Pts p;
             // The upper edge goes from left to right and the next loop follows the lower edge
             // back, so the polygon closes without crossing itself. The sine makes two full waves
             // over the 24 steps; the upper edge moves between 0.12 H and 0.32 H.
             for (int i = 0; i <= 24; ++i) p.push_back(W * static_cast<float>(i) / 24), p.push_back(H * 0.12f + std::sin(static_cast<float>(i) * kPi / 6) * H * 0.1f + H * 0.1f);
             for (int i = 24; i >= 0; --i) p.push_back(W * static_cast<float>(i) / 24), p.push_back(H * 0.78f + std::sin(static_cast<float>(i) * kPi / 6) * H * 0.1f);
             // Holding the points 2 pixels inside the canvas keeps the outline from being cut off
             // at the left and right ends.
             for (std::size_t i = 0; i < p.size(); i += 2) p[i] = std::clamp(p[i], 2.0f, W - 2), p[i + 1] = std::clamp(p[i + 1], 2.0f, H - 2);
             poly(c, p, hex(0xF06292), 4);
             for (int i = 0; i < 3; ++i) paw(c, W * (0.3f + 0.2f * static_cast<float>(i)), H * 0.5f, H * 0.4f, kWhite);
         }},
        {"badge", [](Canvas& c, auto& v) {
             const std::map<std::string, std::uint32_t> rims = {{"Cat", 0xFF9800}, {"Donkey", 0x8D6E63}, {"Frog", 0x43A047}, {"Mouse", 0x9E9E9E},
                                                                {"Panda", 0x424242}, {"Pig", 0xEC407A}, {"Sheep", 0xFFCA28}, {"Tiger", 0xF4511E}};
             std::string animal = v.at(0);
             int frame = intValue(v, 1);
             float W = fw(c), H = fh(c), r = std::min(W, H) / 2 - 1;
             // An animal without an entry gets the orange rim, the same colour as the cat's, which
             // matches the fallback in animalOf.
             Rgb rim = hex(rims.count(animal) ? rims.at(animal) : 0xFF9800);
             disc(c, W / 2, H / 2, r, rim, 6);
             ellipse(c, W / 2 - r * 0.5f, H / 2 - r * 0.72f, r * 0.2f, r * 0.07f, light(rim));
             disc(c, W / 2, H / 2, r * 0.84f, hex(0xFFF8E1), 4);
             const Animal& an = animalOf(lower(animal));
             // The width is fixed and the height follows the animal's own proportions: the donkey
             // gets 300 / 460, about 0.65 of the width.
             float hw = W * 0.6f, hh = hw * (an.faceHeight / 460.0f);
             float x0 = W / 2 - hw / 2, y0 = H * 0.52f - hh / 2;
             // In the second frame the expression changes to a wink, while the frame passed on
             // stays 1; the raised paw is added separately below.
             drawHead(c, x0, y0, hw, hh, an, frame == 2 ? "wink" : "normal", 1, y0 + hh * 0.45f);
             if (frame == 2) {
                 disc(c, W * 0.78f, H * 0.7f, W * 0.09f, an.fur, 4);
                 for (int i = -1; i <= 1; ++i) disc(c, W * 0.78f + static_cast<float>(i) * W * 0.04f, H * 0.65f, W * 0.018f, hex(0xF48FB1));
             }
         }},
        {"podium", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             rbox(c, W / 2, H / 2, W / 2 - 1, H / 2 - 1, 10, hex(0xB9804F), 5);
             rbox(c, W / 2, H * 0.22f, W / 2 - 6, H * 0.08f, 3, hex(0xFFC107), 2);
             for (int i = 1; i < 6; ++i) rbox(c, W * static_cast<float>(i) / 6, H * 0.62f, 2, H * 0.26f, 0, hex(0x8D5A33));
         }},
        {"arrow_right", [](Canvas& c, auto&) { float r = roundButton(c, hex(0xFF9800)); arrow(c, fw(c) / 2, fh(c) / 2, r * 1.1f, 1, kWhite); }},
        {"arrow_left", [](Canvas& c, auto&) { float r = roundButton(c, hex(0xFF9800)); arrow(c, fw(c) / 2, fh(c) / 2, r * 1.1f, -1, kWhite); }},
        {"back_button", [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0xE53935)), cx = fw(c) / 2, cy = fh(c) / 2;
             stroke(c, arc(cx + r * 0.05f, cy + r * 0.05f, r * 0.42f, r * 0.38f, -0.5f * kPi, 0.6f * kPi, 16), r * 0.1f, kWhite);
             poly(c, {cx - r * 0.45f, cy - r * 0.33f, cx + r * 0.1f, cy - r * 0.65f, cx + r * 0.1f, cy - 0.0f * r}, kWhite);
         }},
        {"salon_wall", [](Canvas& c, auto&) { salonWall(c); }},
        {"shelf", [](Canvas& c, auto&) { shelf(c); }},
        {"chair", [](Canvas& c, auto&) { chair(c); }},
        {"sign_sound_on", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             // The cord goes from the top edge to 0.3 H, behind the board that begins at 0.27 H.
             // The muted sign repeats these numbers, so they must change together if only the
             // speaker is to differ between the two.
             capsule(c, W / 2, 0, W / 2, H * 0.3f, 2.5f, hex(0x8D6E63));
             rbox(c, W / 2, H * 0.63f, W / 2 - 2, H * 0.36f, 12, hex(0xC68B59), 4);
             speaker(c, W / 2 - 4, H * 0.63f, W * 0.55f, true, kWhite);
         }},
        {"sign_sound_off", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             capsule(c, W / 2, 0, W / 2, H * 0.3f, 2.5f, hex(0x8D6E63));
             rbox(c, W / 2, H * 0.63f, W / 2 - 2, H * 0.36f, 12, hex(0xC68B59), 4);
             speaker(c, W / 2 - 4, H * 0.63f, W * 0.55f, false, kWhite);
         }},
        {"sign_back", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), cy = H * 0.63f;
             capsule(c, W / 2, 0, W / 2, H * 0.3f, 2.5f, hex(0x8D6E63));
             rbox(c, W / 2, cy, W / 2 - 2, H * 0.36f, 12, hex(0x43A047), 4);
             poly(c, {W * 0.5f, cy - H * 0.2f, W * 0.78f, cy - H * 0.02f, W * 0.7f, cy - H * 0.02f, W * 0.7f, cy + H * 0.18f, W * 0.3f,
                      cy + H * 0.18f, W * 0.3f, cy - H * 0.02f, W * 0.22f, cy - H * 0.02f},
                  kWhite);
             // The arrow has the board's green, so it looks cut out of the white house.
             arrow(c, W * 0.5f, cy + H * 0.08f, W * 0.28f, -1, hex(0x43A047));
         }},
        {"pipe", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb chrome = hex(0xB0BEC5);
             rbox(c, W / 2, H / 2, W * 0.3f, H / 2, 0, chrome, 2);
             rbox(c, W * 0.42f, H / 2, 1.5f, H / 2 - 2, 0, light(chrome, 0.6f));
             for (float y : {H * 0.3f, H * 0.7f}) rbox(c, W / 2, y, W / 2 - 1, 6, 3, dark(chrome, 0.8f), 2);
         }},
        {"chevron_down", [](Canvas& c, auto&) { float r = roundButton(c, hex(0x26A69A)); chevron(c, fw(c) / 2, fh(c) / 2, r * 1.1f, 1, kWhite); }},
        {"chevron_up", [](Canvas& c, auto&) { float r = roundButton(c, hex(0x26A69A)); chevron(c, fw(c) / 2, fh(c) / 2, r * 1.1f, -1, kWhite); }},
        {"triangle_right", [](Canvas& c, auto&) { float r = roundButton(c, hex(0x66BB6A)); playTriangle(c, fw(c) / 2 + r * 0.1f, fh(c) / 2, r * 0.9f, kWhite); }},
        {"triangle_left", [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0x66BB6A)), cx = fw(c) / 2 - r * 0.1f, cy = fh(c) / 2, s = r * 0.9f;
             // The points of playTriangle with x negated, as that helper has no direction; the
             // centre is shifted to the left for the same balance.
             poly(c, {cx + s * 0.4f, cy - s * 0.5f, cx - s * 0.55f, cy, cx + s * 0.4f, cy + s * 0.5f}, kWhite);
         }},
        {"plate", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             rbox(c, W / 2, H / 2, W / 2 - 1, H / 2 - 1, 7, hex(0x5C6B8A), 2);
             for (int i = -1; i <= 1; ++i) disc(c, W / 2, H / 2 + static_cast<float>(i) * H * 0.22f, 3, kWhite);
         }},
        {"shampoo", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), ow = outlineFor(c);
             Rgb pink = hex(0xF06292);
             rbox(c, W / 2, H * 0.64f, W * 0.4f, H * 0.34f, 14, pink, ow);
             rbox(c, W / 2, H * 0.24f, W * 0.18f, H * 0.08f, 4, hex(0xAB47BC), ow);
             ellipse(c, W * 0.36f, H * 0.55f, W * 0.08f, H * 0.12f, light(pink));
             for (int i = -1; i <= 1; ++i) disc(c, W / 2 + static_cast<float>(i) * W * 0.16f, H * 0.12f, W * 0.11f, kWhite, 2);
         }},
        {"comb", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb purple = hex(0x8E24AA);
             c.shape(c.full(), [=](float x, float y) {
                 float d = sdf::box(x, y, W / 2, H * 0.25f, W / 2 - 2, H * 0.2f, 8);
                 // Ten teeth are joined with the spine into one shape, so the outline follows the
                 // whole comb and no line separates a tooth from the spine.
                 for (int i = 0; i < 10; ++i) d = std::min(d, sdf::box(x, y, W * 0.1f + static_cast<float>(i) * W * 0.089f, H * 0.6f, W * 0.025f, H * 0.36f, 3));
                 return d;
             }, purple, 2.5f);
             rbox(c, W * 0.4f, H * 0.17f, W * 0.3f, H * 0.04f, 3, light(purple));
         }},
        {"oil", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb gold = hex(0xFFB300);
             disc(c, W * 0.4f, H * 0.62f, H * 0.34f, gold, 2.5f);
             rbox(c, W * 0.4f, H * 0.2f, W * 0.07f, H * 0.12f, 3, hex(0xECEFF1), 2);
             ellipse(c, W * 0.4f, H * 0.08f, W * 0.1f, H * 0.07f, hex(0x5D4037), 2);
             ellipse(c, W * 0.3f, H * 0.52f, W * 0.06f, H * 0.08f, light(gold));
             c.shape(c.full(), [=](float x, float y) {
                 return std::min(sdf::circle(x, y, W * 0.82f, H * 0.7f, W * 0.09f), sdf::polygon(x, y, Pts{W * 0.74f, H * 0.66f, W * 0.9f, H * 0.66f, W * 0.82f, H * 0.42f}));
             }, gold, 2);
         }},
        {"towel", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), ow = outlineFor(c);
             Rgb pink = hex(0xF48FB1);
             rbox(c, W / 2, H / 2, W / 2 - 2, H / 2 - 2, 10, pink, ow);
             for (float y : {H * 0.3f, H * 0.7f}) rbox(c, W / 2, y, W / 2 - 5, H * 0.06f, 0, kWhite);
             rbox(c, W / 2, H * 0.5f, W / 2 - 5, 1.5f, 0, dark(pink, 0.8f));
         }},
        {"towel_cursor", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), ow = outlineFor(c);
             Rgb pink = hex(0xF48FB1);
             // The shadow is painted first, black at a fifth of full strength, and lies 7 pixels
             // lower and further right than the towel that covers most of it.
             rbox(c, W / 2 + 5, H / 2 + 5, W / 2 - 8, H / 2 - 8, 12, hex(0x000000), 0, 0.2f);
             rbox(c, W / 2 - 2, H / 2 - 2, W / 2 - 8, H / 2 - 8, 12, pink, ow);
             for (float y : {H * 0.32f, H * 0.62f}) rbox(c, W / 2 - 2, y, W / 2 - 11, H * 0.05f, 0, kWhite);
         }},
        {"shower", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb chrome = hex(0xB0BEC5);
             // The pipe ends 100 pixels above the lower edge, where the shower head begins; its
             // length depends on the height while the head keeps its size in pixels.
             rbox(c, W / 2, (H - 100) / 2, 12, (H - 100) / 2, 4, chrome, 2);
             rbox(c, W / 2 - 5, (H - 100) / 2, 2, (H - 100) / 2 - 4, 0, light(chrome, 0.6f));
             c.shape({0, H - 112, W, H}, [=](float x, float y) {
                 // The maximum cuts the ellipse at row H - 1. Its centre is at H - 12 and its
                 // height 100, so the dome starts at H - 112, which is why the box begins there.
                 return std::max(sdf::ellipse(x, y, W / 2, H - 12, W / 2 - 1, 100), y - (H - 1));
             }, chrome, 3);
             for (int i = 0; i < 7; ++i) disc(c, W * 0.14f + static_cast<float>(i) * W * 0.12f, H - 12, 4, hex(0x1E88E5));
             ellipse(c, W * 0.35f, H - 75, 18, 8, light(chrome));
         }},
        {"curler", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb pink = hex(0xEC407A);
             rbox(c, W * 0.22f, H / 2, W * 0.2f, H * 0.17f, 8, pink, 2.5f);
             rbox(c, W * 0.66f, H / 2, W * 0.32f, H * 0.26f, H * 0.25f, hex(0xCFD8DC), 2.5f);
             for (int i = 0; i < 5; ++i) capsule(c, W * 0.42f + static_cast<float>(i) * W * 0.1f, H * 0.27f, W * 0.48f + static_cast<float>(i) * W * 0.1f, H * 0.73f, 2.5f, pink);
         }},
        {"dryer", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), ow = outlineFor(c);
             Rgb tq = hex(0x26C6DA);
             // The handle comes first, then the nozzle and the round body, so the body covers
             // where both join it.
             capsule(c, W * 0.42f, H * 0.55f, W * 0.36f, H * 0.95f, W * 0.08f, tq, ow);
             rbox(c, W * 0.68f, H * 0.34f, W * 0.2f, H * 0.13f, 6, tq, ow);
             disc(c, W * 0.38f, H * 0.34f, H * 0.3f, tq, ow);
             disc(c, W * 0.38f, H * 0.34f, H * 0.13f, dark(tq, 0.8f), 2);
             for (int i = -1; i <= 1; ++i) capsule(c, W * 0.9f, H * 0.34f + static_cast<float>(i) * H * 0.1f, W - 3, H * 0.34f + static_cast<float>(i) * H * 0.14f, 2, hex(0x90CAF9));
             gloss(c, W * 0.38f, H * 0.34f, H * 0.3f, tq);
         }},
        {"trimmer", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb blue = hex(0x1E88E5);
             rbox(c, W * 0.44f, H / 2, W * 0.4f, H * 0.3f, H * 0.28f, blue, 3);
             rbox(c, W * 0.9f, H / 2, W * 0.08f, H * 0.34f, 3, hex(0xB0BEC5), 2);
             for (int i = 0; i < 5; ++i) rbox(c, W - 3, H * 0.25f + static_cast<float>(i) * H * 0.125f, 2, H * 0.04f, 0, hex(0x607D8B));
             disc(c, W * 0.45f, H / 2, H * 0.1f, hex(0xFFFFFF), 2);
             rbox(c, W * 0.35f, H * 0.33f, W * 0.2f, H * 0.05f, 3, light(blue));
         }},
        {"straightener", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb purple = hex(0x7E57C2);
             for (float a : {-0.22f, 0.22f}) {
                 // Both arms are the same level bar, turned by 0.22 radians either way around the
                 // hinge at the left. The disc drawn last covers the place where they overlap.
                 Pts arm = rotated(rectPts(W * 0.5f, H * 0.5f, W * 0.4f, H * 0.1f), W * 0.1f, H * 0.5f, a);
                 poly(c, arm, purple, 2.5f);
                 // The plate sits on the side facing the other arm: the negative angle lifts its
                 // arm, so that plate goes below the bar, and the other goes above. It is turned
                 // around the same hinge to stay parallel to its arm.
                 Pts plate = rotated(rectPts(W * 0.7f, H * 0.5f + (a < 0 ? H * 0.1f : -H * 0.1f), W * 0.18f, H * 0.04f), W * 0.1f, H * 0.5f, a);
                 poly(c, plate, hex(0xCFD8DC));
             }
             disc(c, W * 0.1f, H * 0.5f, H * 0.12f, dark(purple, 0.8f), 2);
         }},
        {"spray_bottle", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             const std::uint32_t rainbow[] = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x1E88E5, 0x8E24AA};
             rbox(c, W * 0.45f, H * 0.65f, W * 0.32f, H * 0.33f, 12, kWhite, 3);
             for (int i = 0; i < 6; ++i) rbox(c, W * 0.45f, H * 0.42f + static_cast<float>(i) * H * 0.09f, W * 0.3f, H * 0.04f, 0, hex(rainbow[i]));
             rbox(c, W * 0.45f, H * 0.22f, W * 0.14f, H * 0.08f, 3, hex(0x90A4AE), 2);
             poly(c, {W * 0.3f, H * 0.05f, W * 0.95f, H * 0.08f, W * 0.95f, H * 0.16f, W * 0.3f, H * 0.16f}, hex(0x607D8B), 2);
         }},
        {"scissors", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), cx = W * 0.55f, cy = H * 0.5f;
             Rgb steel = hex(0xCFD8DC), orange = hex(0xFF7043);
             poly(c, {cx, cy - 4, W - 2, H * 0.1f, W - 8, H * 0.02f, cx - 6, cy - 10}, steel, 2);
             poly(c, {cx, cy + 4, W - 2, H * 0.9f, W - 8, H * 0.98f, cx - 6, cy + 10}, steel, 2);
             ring(c, W * 0.2f, H * 0.28f, H * 0.16f, H * 0.06f, orange);
             ring(c, W * 0.2f, H * 0.72f, H * 0.16f, H * 0.06f, orange);
             capsule(c, W * 0.3f, H * 0.34f, cx, cy, H * 0.06f, orange);
             capsule(c, W * 0.3f, H * 0.66f, cx, cy, H * 0.06f, orange);
             disc(c, cx, cy, 5, hex(0x607D8B));
         }},
        {"bow_badge", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), cx = W / 2, cy = H / 2, r = std::min(W, H) / 2 - 1;
             disc(c, cx, cy, r, kWhite, 3);
             Rgb pink = hex(0xEC407A);
             for (float s : {-1.0f, 1.0f}) poly(c, {cx, cy, cx + s * r * 0.85f, cy - r * 0.5f, cx + s * r * 0.85f, cy + r * 0.5f}, pink, 2.5f);
             disc(c, cx, cy, r * 0.2f, dark(pink, 0.85f), 2);
         }},
        {"glasses_button", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb red = hex(0xE53935);
             // The ring's inner radius, 0.3 H - 0.08 H, equals the pane's 0.22 H, so the glass
             // fills the frame without a gap.
             for (float x : {W * 0.27f, W * 0.73f}) { ring(c, x, H / 2, H * 0.3f, H * 0.08f, red); disc(c, x, H / 2, H * 0.22f, hex(0xE3F2FD), 0, 0.6f); }
             stroke(c, arc(W / 2, H * 0.52f, W * 0.1f, H * 0.12f, 1.1f * kPi, 1.9f * kPi, 8), H * 0.05f, red);
             capsule(c, 3, H * 0.4f, W * 0.08f, H * 0.42f, 3, red);
             capsule(c, W - 3, H * 0.4f, W * 0.92f, H * 0.42f, 3, red);
         }},
        {"tshirt", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb yellow = hex(0xFDD835);
             Pts p = {W * 0.36f, 4, W * 0.64f, 4, W - 3, H * 0.25f, W * 0.84f, H * 0.45f, W * 0.76f, H * 0.38f, W * 0.76f, H - 3,
                      W * 0.24f, H - 3, W * 0.24f, H * 0.38f, W * 0.16f, H * 0.45f, 3, H * 0.25f};
             // The neckline is cut out with the negated ellipse. Because the cut is part of the
             // shape, the outline follows it and the opening stays transparent.
             c.shape(boundsOf(p), [&](float x, float y) { return std::max(sdf::polygon(x, y, p), -sdf::ellipse(x, y, W / 2, 4, W * 0.13f, H * 0.1f)); }, yellow, 3);
             ellipse(c, W * 0.38f, H * 0.5f, W * 0.06f, H * 0.15f, light(yellow));
         }},
        {"wand", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             capsule(c, W * 0.12f, H * 0.88f, W * 0.55f, H * 0.45f, W * 0.05f, hex(0x7E57C2), 2.5f);
             poly(c, star(W * 0.64f, H * 0.36f, W * 0.3f, W * 0.13f, 5, 0.2f), hex(0xFFD54F), 3);
             sparkle(c, W * 0.2f, H * 0.2f, W * 0.1f, hex(0xFFD54F));
             sparkle(c, W * 0.88f, H * 0.75f, W * 0.08f, hex(0xFFD54F));
         }},
        {"camera_bottom", [](Canvas& c, auto&) {
             // Rows 36..79 only: the upper 36 rows stay transparent.
             float W = fw(c), H = fh(c);
             Rgb blue = hex(0x42A5F5);
             // With a height of 80 the body spans rows 37 to 79, so one pixel remains on its edges
             // for the anti-aliasing.
             rbox(c, W / 2, (36 + H) / 2, W / 2 - 1, (H - 36) / 2 - 1, 6, blue, 2.5f);
             rbox(c, W / 2, 41, W * 0.36f, 2.5f, 1, hex(0x263238));
             rbox(c, W * 0.3f, H * 0.78f, W * 0.18f, 3, 1, light(blue));
         }},
        {"camera_top", [](Canvas& c, auto&) {
             // Rows 0..43 only: the lower 36 rows stay transparent.
             float W = fw(c);
             Rgb blue = hex(0x1E88E5);
             // Centre 24 and half-height 19 give rows 5 to 43; the positions are in pixels and do
             // not follow the picture's height.
             rbox(c, W / 2, 24, W / 2 - 1, 19, 6, blue, 2.5f);
             disc(c, W / 2, 25, 13, hex(0x263238), 2);
             disc(c, W / 2, 25, 8, hex(0x4FC3F7), 1.5f);
             disc(c, W / 2 - 3, 22, 2.5f, kWhite);
             rbox(c, W * 0.18f, 14, 6, 4, 1, hex(0xFFF59D), 1.5f);
             disc(c, W * 0.82f, 12, 5, hex(0xE53935), 1.5f);
         }},
        {"bubble", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), r = std::min(W, H) / 2 - 1;
             // The edge colour is given explicitly, since shape would outline white in a mid grey.
             // The alpha of 0.75 applies to fill and rim alike.
             c.shapeTwoTone(c.full(), [=](float x, float y) { return sdf::circle(x, y, W / 2, H / 2, r); }, kWhite, hex(0xB3E5FC), 3, 0.75f);
             ellipse(c, W * 0.36f, H * 0.32f, r * 0.22f, r * 0.14f, kWhite);
         }},
        {"drop", [](Canvas& c, auto& v) {
             int f = intValue(v, 0);
             float W = fw(c), H = fh(c), cx = W / 2;
             Rgb blue = hex(0x81D4FA);
             auto dropAt = [&](float cy, float r, float a) {
                 c.shape(c.full(), [=](float x, float y) {
                     // The drop is a disc with a triangle on top, its point 2.2 r above the
                     // centre, merged into one outline. The lambda copies cy and r, so each call
                     // draws its own drop.
                     return std::min(sdf::circle(x, y, cx, cy, r), sdf::polygon(x, y, Pts{cx - r * 0.9f, cy - r * 0.3f, cx + r * 0.9f, cy - r * 0.3f, cx, cy - r * 2.2f}));
                 }, blue, 1.5f, a);
             };
             if (f <= 8) {
                 // The frame number picks a stage. Up to 8 the drop swells at the top, its radius
                 // going from 4.3 in frame 1 to 9.9 in frame 8, and its centre moves down as it
                 // grows.
                 float r = 3.5f + 0.8f * static_cast<float>(f);
                 dropAt(4 + r * 1.2f, r, 0.8f);
             } else if (f <= 22) {
                 // Frames 9 to 22 map to 0 to 1 in 13 equal steps, moving the centre from row 15
                 // to H - 11 at a constant radius of 9.
                 float t = static_cast<float>(f - 9) / 13.0f;
                 dropAt(15 + t * (H - 26), 9, 0.8f);
             } else if (f <= 27) {
                 // Frames 23 to 27 show the splash: a ring growing from radius 3 to 11 while its
                 // alpha falls from 0.8 to 0.4.
                 float t = static_cast<float>(f - 23) / 4.0f;
                 ring(c, cx, H - 7, 3 + t * 8, 1.5f, blue, 0.8f - 0.4f * t);
             } else {
                 // From frame 28 a small spot fades by 0.05 per frame, from 0.25. At frame 33 the
                 // alpha is down to 0 and blend ignores it, so later frames are simply empty.
                 disc(c, cx, H - 6, 2.5f, blue, 0, 0.25f - 0.05f * static_cast<float>(f - 28));
             }
         }},
        {"probe_dot", [](Canvas& c, auto&) { c.clear(hex(0xFF00FF), 255); }},
        {"probe_ring", [](Canvas& c, auto&) { ring(c, fw(c) / 2, fh(c) / 2, fw(c) / 2 - 4, 3, hex(0xFF00FF)); }},
        {"probe_rect", [](Canvas& c, auto&) { c.clear(hex(0x00E5FF), 90); }},
        {"star", [](Canvas& c, auto& v) {
             float W = fw(c), H = fh(c), cx = W / 2, cy = H / 2;
             Rgb gold = hex(0xFFC107);
             if (intValue(v, 0) == 1) {
                 poly(c, star(cx, cy, W / 2 - 2, W * 0.14f, 4, 0), gold, 2);
                 disc(c, cx, cy, W * 0.1f, kWhite);
             } else {
                 poly(c, star(cx, cy, W * 0.38f, W * 0.11f, 4, kPi / 4), gold, 2);
                 disc(c, cx, cy, W * 0.08f, kWhite);
                 // Steps of 2.1 radians are close to a third of a turn, so the three sparkles
                 // stand almost evenly around the star.
                 for (int i = 0; i < 3; ++i) sparkle(c, cx + W * 0.38f * std::cos(static_cast<float>(i) * 2.1f), cy + H * 0.38f * std::sin(static_cast<float>(i) * 2.1f), W * 0.08f, kWhite);
             }
         }},
        {"palette_card", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             const std::uint32_t rainbow[] = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x1E88E5, 0x8E24AA};
             c.clear(hex(0xFFF8E7), 255); // opaque to the corners: the open palette covers the whole salon
             for (int i = 0; i < 6; ++i) {
                 float inset = static_cast<float>(i) * 7;
                 // Each filled box is 7 pixels smaller on each side than the one before, so a
                 // 7-pixel band of each colour remains. The cream box after the loop, at 42,
                 // covers the middle and leaves the sixth band equally wide.
                 rbox(c, W / 2, H / 2, W / 2 - inset, H / 2 - inset, 40 - inset * 0.5f, hex(rainbow[i]));
             }
             rbox(c, W / 2, H / 2, W / 2 - 42, H / 2 - 42, 24, hex(0xFFF8E7));
             Random rnd{9};
             for (float cx : {80.0f, W - 80}) {
                 for (float cy : {80.0f, H - 80}) {
                     // Cutting a number between 0 and 5.99 to an integer gives 0 to 5, the valid
                     // indices of the six colours.
                     Rgb col = hex(rainbow[static_cast<int>(rnd.range(0, 5.99f))]);
                     for (int i = 0; i < 5; ++i) {
                         float r = rnd.range(6, 16), dy = rnd.range(-25, 25), dx = rnd.range(-25, 25);
                         disc(c, cx + dx, cy + dy, r, col, 0, 0.6f);
                     }
                 }
             }
         }},
        {"pill_right", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             c.shapeTwoTone(c.full(), [=](float x, float y) { return sdf::box(x, y, W / 2, H / 2, W / 2 - 1, H / 2 - 1, H / 2 - 1); }, hex(0xFF9800), kWhite, 3, 1);
             arrow(c, W / 2, H / 2, H * 0.75f, 1, kWhite);
         }},
        {"pill_left", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             c.shapeTwoTone(c.full(), [=](float x, float y) { return sdf::box(x, y, W / 2, H / 2, W / 2 - 1, H / 2 - 1, H / 2 - 1); }, hex(0xFF9800), kWhite, 3, 1);
             arrow(c, W / 2, H / 2, H * 0.75f, -1, kWhite);
         }},
        {"close_button", [](Canvas& c, auto&) { float r = roundButton(c, hex(0xE53935)); cross(c, fw(c) / 2, fh(c) / 2, r * 0.38f, r * 0.12f, kWhite); }},
        {"swatch", [](Canvas& c, auto&) {
             // White with a light-grey rim only, so a tint shows exactly the palette colour.
             float W = fw(c), H = fh(c), cx = W / 2, cy = H / 2, r = std::min(W, H) / 2 - 4;
             c.shapeTwoTone(c.full(), [=](float x, float y) {
                 // The radius varies by 2.5 pixels in seven waves around the centre, giving a blob
                 // with a soft, wavy rim. The base radius leaves 4 pixels free, so the bulges
                 // still stay 1.5 pixels inside the shorter side.
                 float a = std::atan2(y - cy, x - cx);
                 return sdf::circle(x, y, cx, cy, r + 2.5f * std::sin(7 * a));
             }, kWhite, hex(0xC8C8C8), 4, 1);
             ellipse(c, cx - r * 0.35f, cy - r * 0.4f, r * 0.25f, r * 0.14f, kWhite);
         }},
        {"ribbon", [](Canvas& c, auto& v) { ribbon(c, intValue(v, 0)); }},
        {"glasses", [](Canvas& c, auto& v) { glasses(c, intValue(v, 0)); }},
        {"cloth", [](Canvas& c, auto& v) { cloth(c, intValue(v, 0)); }},
        {"dressup_trash", [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0xE53935)), cx = fw(c) / 2, cy = fh(c) / 2;
             rbox(c, cx, cy + r * 0.12f, r * 0.3f, r * 0.38f, 3, kWhite);
             rbox(c, cx, cy - r * 0.38f, r * 0.42f, r * 0.07f, 2, kWhite);
             rbox(c, cx, cy - r * 0.5f, r * 0.12f, r * 0.07f, 2, kWhite);
             // The slots repeat the button's red and so look like openings in the white can; they
             // need to change with the button colour.
             for (int i = -1; i <= 1; ++i) rbox(c, cx + static_cast<float>(i) * r * 0.15f, cy + r * 0.12f, r * 0.035f, r * 0.26f, 1, hex(0xE53935));
         }},
        {"dressup_reset", [](Canvas& c, auto&) { float r = roundButton(c, hex(0x1E88E5)); circularArrow(c, fw(c) / 2, fh(c) / 2, r * 0.5f, 1, kWhite); }},
        {"dressup_rotate_left", [](Canvas& c, auto&) { float r = roundButton(c, hex(0xFB8C00)); circularArrow(c, fw(c) / 2, fh(c) / 2, r * 0.5f, -1, kWhite); }},
        {"dressup_rotate_right", [](Canvas& c, auto&) { float r = roundButton(c, hex(0xFB8C00)); circularArrow(c, fw(c) / 2, fh(c) / 2, r * 0.5f, 1, kWhite); }},
        {"dressup_zoom_in", [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0x43A047)), cx = fw(c) / 2 - r * 0.1f, cy = fh(c) / 2 - r * 0.1f;
             // The lens is moved up and to the left by a tenth of the radius to balance the
             // handle, which runs down to the right. The zoom-out picture uses the same numbers
             // without the upright bar.
             ring(c, cx, cy, r * 0.35f, r * 0.08f, kWhite);
             capsule(c, cx + r * 0.3f, cy + r * 0.3f, cx + r * 0.6f, cy + r * 0.6f, r * 0.1f, kWhite);
             capsule(c, cx - r * 0.18f, cy, cx + r * 0.18f, cy, r * 0.06f, kWhite);
             capsule(c, cx, cy - r * 0.18f, cx, cy + r * 0.18f, r * 0.06f, kWhite);
         }},
        {"dressup_zoom_out", [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0x43A047)), cx = fw(c) / 2 - r * 0.1f, cy = fh(c) / 2 - r * 0.1f;
             ring(c, cx, cy, r * 0.35f, r * 0.08f, kWhite);
             capsule(c, cx + r * 0.3f, cy + r * 0.3f, cx + r * 0.6f, cy + r * 0.6f, r * 0.1f, kWhite);
             capsule(c, cx - r * 0.18f, cy, cx + r * 0.18f, cy, r * 0.06f, kWhite);
         }},
        {"photo_frame", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             // The window is cut out of the full canvas with the negated inner box, which leaves a
             // 40-pixel border and a transparent middle for the photo.
             c.shape(c.full(), [=](float x, float y) { return std::max(sdf::box(x, y, W / 2, H / 2, W / 2, H / 2), -sdf::box(x, y, W / 2, H / 2, W / 2 - 40, H / 2 - 40)); }, hex(0xFFC107));
             c.shape(c.full(), [=](float x, float y) { return std::abs(sdf::box(x, y, W / 2, H / 2, W / 2 - 32, H / 2 - 32)) - 3; }, hex(0xF06292));
             for (float x : {20.0f, W - 20})
                 for (float y : {20.0f, H - 20}) poly(c, star(x, y, 19, 8, 5, 0), hex(0xF06292), 2);
         }},
        {"solid_white", [](Canvas& c, auto&) { c.clear(kWhite, 255); }},
        {"photo_backdrop", [](Canvas& c, auto&) {
             // Black over the room, clear over the shelf picture (the lowest 188 of 1024 rows), so the camera
             // on the shelf stays in sight while the photo slides out of it.
             c.clear(hex(0x000000), 255);
             // Integer arithmetic: for a height of 1024 the band starts at row 836, and other
             // heights keep the same share.
             const int band = c.height() - c.height() * 188 / 1024;
             // The pixels are overwritten directly, because blend can only add coverage and never
             // take it away.
             for (int y = band; y < c.height(); ++y)
                 for (int x = 0; x < c.width(); ++x) std::fill_n(c.pixel(x, y), 4, std::uint8_t{0});
         }},
        {"neck", [](Canvas& c, auto& v) { neck(c, v.at(0)); }},
        {"face", [](Canvas& c, auto& v) { face(c, v.at(2), v); }},
        {"head_area", [](Canvas& c, auto&) { ellipse(c, fw(c) / 2, fh(c) / 2, fw(c) / 2, fh(c) / 2, hex(0xFFEB3B), 0, 0.4f); }},
        {"strand_straight", [](Canvas& c, auto& v) { strandStraight(c, intValue(v, 0), intValue(v, 1)); }},
        {"strand_curly", [](Canvas& c, auto& v) { strandCurly(c, intValue(v, 0), intValue(v, 1)); }},
        {"strand_blow", [](Canvas& c, auto& v) { strandBlow(c, intValue(v, 0), intValue(v, 1)); }},
        {"strand_stub", [](Canvas& c, auto& v) { strandStub(c, intValue(v, 0)); }},
        // Particle textures: white and grey only, so the particle colours tint them.
        {"fx_heart", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             c.shapeTwoTone(c.full(), [=](float x, float y) {
                 float d = std::min(sdf::circle(x, y, W * 0.32f, H * 0.36f, W * 0.2f), sdf::circle(x, y, W * 0.68f, H * 0.36f, W * 0.2f));
                 // Discs and triangle form one heart before the grey edge is applied, so the edge
                 // follows only its outside.
                 return std::min(d, sdf::polygon(x, y, Pts{W * 0.13f, H * 0.42f, W * 0.87f, H * 0.42f, W * 0.5f, H * 0.9f}));
             }, kWhite, hex(0xDDDDDD), 3, 1);
         }},
        {"fx_bubble", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             disc(c, W / 2, H / 2, W / 2 - 2, kWhite, 0, 0.3f);
             ring(c, W / 2, H / 2, W / 2 - 4, 2.5f, kWhite);
             ellipse(c, W * 0.36f, H * 0.32f, W * 0.1f, H * 0.06f, kWhite);
         }},
        {"fx_leaf", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             c.shape(c.full(), [=](float x, float y) {
                 // The maximum keeps only what lies in both circles, a lens shape with two pointed
                 // ends.
                 return std::max(sdf::circle(x, y, W * 0.2f, H * 0.8f, W * 0.62f), sdf::circle(x, y, W * 0.8f, H * 0.2f, W * 0.62f));
             }, kWhite);
             capsule(c, W * 0.18f, H * 0.82f, W * 0.8f, H * 0.2f, 1.2f, hex(0xD0D0D0));
             capsule(c, W * 0.05f, H * 0.95f, W * 0.2f, H * 0.8f, 1.5f, hex(0xD0D0D0));
         }},
        {"fx_circle", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             // Halving the distance spreads the edge over two pixels where it would otherwise take
             // one, which gives a softer rim; the ring just inside it stays crisp.
             c.shape(c.full(), [=](float x, float y) { return (sdf::circle(x, y, W / 2, H / 2, W / 2 - 3)) * 0.5f; }, hex(0xF2F2F2));
             ring(c, W / 2, H / 2, W / 2 - 5, 1.5f, kWhite);
         }},
        {"fx_flow", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             for (int y = 0; y < c.height(); ++y)
                 for (int x = 0; x < c.width(); ++x) {
                     float d = std::hypot(static_cast<float>(x) + 0.5f - W / 2, static_cast<float>(y) + 0.5f - H / 2) / (W / 2);
                     // Full at the centre and 0 from a distance of half the width onward. Squaring
                     // makes it fall off faster near the centre: halfway out the alpha is 0.25,
                     // not 0.5. The pixels are blended one by one because shape draws only solid
                     // fills.
                     float a = std::clamp(1 - d, 0.0f, 1.0f);
                     c.blend(x, y, kWhite, a * a);
                 }
         }},
        {"fx_snow", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), cx = W / 2, cy = H / 2;
             for (int i = 0; i < 3; ++i) {
                 float a = static_cast<float>(i) * kPi / 3;
                 // Each stroke passes through the centre from side to side, so three of them, 60
                 // degrees apart, make six arms.
                 capsule(c, cx - std::cos(a) * W * 0.45f, cy - std::sin(a) * H * 0.45f, cx + std::cos(a) * W * 0.45f, cy + std::sin(a) * H * 0.45f, 1.3f, kWhite);
             }
             disc(c, cx, cy, W * 0.14f, kWhite, 0, 0.9f);
         }},
        {"fx_water", [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             // Scaling the distance by 0.6 widens the soft edge to about 1.7 pixels.
             c.shape(c.full(), [=](float x, float y) { return sdf::circle(x, y, W / 2, H / 2, W / 2 - 2) * 0.6f; }, kWhite);
         }},
    };
    return table;
}

} // namespace

Rgb paletteColor(int k) {
    // The strand looks take this number from the file name, so a number beyond the palette raises
    // an exception here before the array is read. It passes through drawLook to the caller.
    if (k < 0 || k >= static_cast<int>(std::size(Color_Palette)))
        throw std::out_of_range("no hair colour " + std::to_string(k));
    const eng::Color3B c = Color_Palette[k];
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

// Returns false for an unknown keyword and leaves the canvas as it was. Values that are missing or
// unreadable are reported differently, by exceptions from the entry itself, and the canvas may
// then be partly drawn.
bool drawLook(Canvas& canvas, const std::string& look, const std::vector<std::string>& values) {
    // "keyword:arg" passes arg after the name's own values (the animal of a face, a fixed frame number).
    std::string keyword = look;
    std::vector<std::string> all = values;
    // Splits at the first colon; the rest is one argument even if it contains another. With the
    // values "Normal" and "2", the look "face:cat" becomes the keyword "face" and the list Normal,
    // 2, cat, which is why that entry reads the animal at position 2.
    if (auto colon = look.find(':'); colon != std::string::npos) {
        keyword = look.substr(0, colon);
        all.push_back(look.substr(colon + 1));
    }
    auto it = looks().find(keyword);
    if (it == looks().end()) return false;
    it->second(canvas, all);
    return true;
}

} // namespace artgen
