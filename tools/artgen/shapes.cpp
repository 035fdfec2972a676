/*
 * Describes each basic shape as a bounding box and a signed distance function, negative inside,
 * and passes both to Canvas::shape for painting. The point-list helpers build outlines for poly
 * and stroke, and the signs are put together from these pieces. Coordinates are pixels with y
 * downward, so growing angles turn clockwise on screen.
 */
#include "tools/artgen/shapes.h"

#include <cmath>
#include <cstddef>

namespace artgen {

// The box starts inside out, so the first point sets all four sides; an empty list leaves it
// inside out. Points (10, 20) and (30, 5) with pad 2 give 7, 2 to 33, 23.
Box boundsOf(const Pts& p, float pad) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
        b.x0 = std::min(b.x0, p[i]), b.x1 = std::max(b.x1, p[i]);
        b.y0 = std::min(b.y0, p[i + 1]), b.y1 = std::max(b.y1, p[i + 1]);
    }
    return {b.x0 - pad - 1, b.y0 - pad - 1, b.x1 + pad + 1, b.y1 + pad + 1};
}

void disc(Canvas& c, float cx, float cy, float r, Rgb col, float ow, float a) {
    c.shape(
        around(cx, cy, r, r), [=](float x, float y) { return sdf::circle(x, y, cx, cy, r); }, col, ow, a);
}
void ellipse(Canvas& c, float cx, float cy, float rx, float ry, Rgb col, float ow, float a) {
    c.shape(
        around(cx, cy, rx, ry), [=](float x, float y) { return sdf::ellipse(x, y, cx, cy, rx, ry); }, col, ow, a);
}
// hw and hh are half sizes: a box 40 wide takes hw = 20.
void rbox(Canvas& c, float cx, float cy, float hw, float hh, float rad, Rgb col, float ow, float a) {
    c.shape(
        around(cx, cy, hw, hh), [=](float x, float y) { return sdf::box(x, y, cx, cy, hw, hh, rad); }, col, ow, a);
}
void capsule(Canvas& c, float ax, float ay, float bx, float by, float r, Rgb col, float ow, float a) {
    // The minimum and maximum let the two ends come in either order.
    Box b{std::min(ax, bx) - r - 1, std::min(ay, by) - r - 1, std::max(ax, bx) + r + 1, std::max(ay, by) + r + 1};
    c.shape(
        b, [=](float x, float y) { return sdf::segment(x, y, ax, ay, bx, by, r); }, col, ow, a);
}
void poly(Canvas& c, const Pts& p, Rgb col, float ow, float a) {
    // p is captured by reference to avoid copying the points, so the function must not be used
    // after this call returns.
    c.shape(
        boundsOf(p), [&](float x, float y) { return sdf::polygon(x, y, p); }, col, ow, a);
}
// A stroked open polyline of half-width r.
void stroke(Canvas& c, const Pts& p, float r, Rgb col, float a) {
    c.shape(
        boundsOf(p, r),
        [&](float x, float y) {
            // Taking the nearest segment merges all of them into one shape, so joints are round
            // and a translucent stroke is not painted twice where segments meet. Six numbers give
            // two segments; a single point gives none, and the distance stays huge.
            float d = 1e9f;
            for (std::size_t i = 0; i + 3 < p.size(); i += 2)
                d = std::min(d, sdf::segment(x, y, p[i], p[i + 1], p[i + 2], p[i + 3], r));
            return d;
        },
        col, 0, a);
}
void ring(Canvas& c, float cx, float cy, float r, float t, Rgb col, float a) {
    // The distance to the circle's line, less t, is negative between r - t and r + t: r = 20 and t
    // = 3 cover radii 17 to 23.
    c.shape(
        around(cx, cy, r + t, r + t), [=](float x, float y) { return std::abs(sdf::circle(x, y, cx, cy, r)) - t; }, col,
        0, a);
}
// Points of an arc around (cx, cy) from angle a0 to a1 (radians, y downward).
Pts arc(float cx, float cy, float rx, float ry, float a0, float a1, int n) {
    Pts p;
    // Both ends are included, so n = 8 gives 9 points. n must be at least 1 because it divides the
    // sweep.
    for (int i = 0; i <= n; ++i) {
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
        // The quarter turn back puts the first outer point straight up when rot is 0. Outer and
        // inner points then alternate every pi / n, 45 degrees for n = 4.
        float t = rot - kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(n);
        float r = i % 2 ? r1 : r0;
        p.push_back(cx + r * std::cos(t));
        p.push_back(cy + r * std::sin(t));
    }
    return p;
}
Pts rotated(Pts p, float cx, float cy, float angle) {
    float s = std::sin(angle), co = std::cos(angle);
    for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
        // Both offsets are saved first, as the new y still needs the old x.
        float x = p[i] - cx, y = p[i + 1] - cy;
        p[i] = cx + x * co - y * s;
        p[i + 1] = cy + x * s + y * co;
    }
    return p;
}
// The corners go round the box in order; any other order would make the polygon's edges cross.
Pts rectPts(float cx, float cy, float hw, float hh) {
    return {cx - hw, cy - hh, cx + hw, cy - hh, cx + hw, cy + hh, cx - hw, cy + hh};
}

// A glossy highlight in the upper left of a round shape.
void gloss(Canvas& c, float cx, float cy, float r, Rgb base) {
    ellipse(c, cx - r * 0.35f, cy - r * 0.45f, r * 0.32f, r * 0.16f, light(base), 0, 0.9f);
}
// The common round button: a disc filling the canvas with a darker rim and a highlight.
float roundButton(Canvas& c, Rgb col) {
    // One pixel stays free at the nearest edges. A canvas 102 pixels square gives r = 50 and a rim
    // of 4.5; for small buttons the rim is held at 2.
    float cx = fw(c) / 2, cy = fh(c) / 2, r = std::min(cx, cy) - 1;
    disc(c, cx, cy, r, col, std::max(2.0f, r * 0.09f));
    gloss(c, cx, cy, r, col);
    return r;
}
// The print reaches about 0.6 s above and below the centre, so s = 26 makes it some 31 pixels
// high.
void paw(Canvas& c, float cx, float cy, float s, Rgb col, float a) {
    ellipse(c, cx, cy + s * 0.25f, s * 0.42f, s * 0.34f, col, 0, a);
    disc(c, cx - s * 0.42f, cy - s * 0.22f, s * 0.15f, col, 0, a);
    disc(c, cx - s * 0.15f, cy - s * 0.45f, s * 0.15f, col, 0, a);
    disc(c, cx + s * 0.15f, cy - s * 0.45f, s * 0.15f, col, 0, a);
    disc(c, cx + s * 0.42f, cy - s * 0.22f, s * 0.15f, col, 0, a);
}
void playTriangle(Canvas& c, float cx, float cy, float s, Rgb col) {
    poly(c, {cx - s * 0.4f, cy - s * 0.5f, cx + s * 0.55f, cy, cx - s * 0.4f, cy + s * 0.5f}, col);
}
// An arrow pointing right (dir 1) or left (dir -1).
void arrow(Canvas& c, float cx, float cy, float s, float dir, Rgb col) {
    Pts p = {-0.5f, -0.14f, 0.05f, -0.14f, 0.05f, -0.4f, 0.55f, 0, 0.05f, 0.4f, 0.05f, 0.14f, -0.5f, 0.14f};
    // dir scales only x, so -1 mirrors the arrow without turning it upside down.
    for (std::size_t i = 0; i < p.size(); i += 2) p[i] = cx + dir * p[i] * s, p[i + 1] = cy + p[i + 1] * s;
    poly(c, p, col);
}
void chevron(Canvas& c, float cx, float cy, float s, float dir, Rgb col) {
    // dir moves the middle point below the ends for 1 and above them for -1.
    stroke(c, {cx - s * 0.4f, cy - dir * s * 0.2f, cx, cy + dir * s * 0.2f, cx + s * 0.4f, cy - dir * s * 0.2f},
           s * 0.11f, col);
}
void speaker(Canvas& c, float cx, float cy, float s, bool waves, Rgb col) {
    poly(c,
         {cx - s * 0.5f, cy - s * 0.17f, cx - s * 0.25f, cy - s * 0.17f, cx + s * 0.05f, cy - s * 0.45f, cx + s * 0.05f,
          cy + s * 0.45f, cx - s * 0.25f, cy + s * 0.17f, cx - s * 0.5f, cy + s * 0.17f},
         col);
    if (waves) {
        // Both waves are centred on the cone's mouth and open about 46 degrees above and below the
        // horizontal.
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
    // The ring sweeps 270 degrees from about one o'clock, leaving a quarter open; dir only chooses
    // which way it runs.
    float a0 = -kPi * 0.35f, a1 = a0 + dir * kPi * 1.5f;
    stroke(c, arc(cx, cy, r, r, a0, a1, 24), r * 0.17f, col);
    float hx = cx + r * std::cos(a1), hy = cy + r * std::sin(a1);
    float tx = -std::sin(a1) * dir, ty = std::cos(a1) * dir;  // travel direction
    // The outward radius at the ring's end is perpendicular to the travel direction, so it carries
    // the head's base.
    float nx = std::cos(a1), ny = std::sin(a1);
    float s = r * 0.45f;
    // For r = 100 the tip lies 45 ahead of the ring's end and the base is 72 wide, against a
    // stroke 34 wide.
    poly(c, {hx + tx * s, hy + ty * s, hx + nx * s * 0.8f, hy + ny * s * 0.8f, hx - nx * s * 0.8f, hy - ny * s * 0.8f},
         col);
}
void sparkle(Canvas& c, float cx, float cy, float s, Rgb col, float a) {
    // The small inner radius pulls the sides in, leaving four thin rays: up, right, down and left.
    poly(c, star(cx, cy, s, s * 0.28f, 4, 0), col, 0, a);
}

}  // namespace artgen
