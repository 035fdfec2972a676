// The drawing vocabulary every look is made of: round and boxy shapes, strokes, arcs and stars as
// point lists, and the small signs (paws, arrows, speakers, sparkles) that recur on buttons and scenes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

inline constexpr float kPi = 3.14159265358979f;

// A point list: x0, y0, x1, y1, ...
using Pts = std::vector<float>;

// A tiny deterministic random source (splitmix), so every build draws the same pictures. The order in
// which one call's arguments are evaluated is the compiler's (x86-64 and arm64 differ), so the numbers
// of one shape are drawn into named values first, last argument first (the order the pictures have).
struct Random {
    std::uint64_t state;
    float next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<float>((z ^ (z >> 31)) >> 40) / static_cast<float>(1ull << 24);
    }
    float range(float a, float b) { return a + (b - a) * next(); }
};

inline float fw(const Canvas& c) {
    return static_cast<float>(c.width());
}
inline float fh(const Canvas& c) {
    return static_cast<float>(c.height());
}
// The outline width that suits a picture of the canvas's size.
inline float outlineFor(const Canvas& c) {
    return std::clamp(std::min(fw(c), fh(c)) * 0.04f, 1.5f, 6.0f);
}

// The box around an ellipse of radii rx, ry, one pixel wider on each side.
inline Box around(float cx, float cy, float rx, float ry) {
    return {cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1};
}
// The box around a point list, pad + 1 pixels wider on each side.
Box boundsOf(const Pts& p, float pad = 0);

// Filled shapes: colour col, an outline of width ow (none when 0), alpha a.
void disc(Canvas& c, float cx, float cy, float r, Rgb col, float ow = 0, float a = 1);
void ellipse(Canvas& c, float cx, float cy, float rx, float ry, Rgb col, float ow = 0, float a = 1);
void rbox(Canvas& c, float cx, float cy, float hw, float hh, float rad, Rgb col, float ow = 0, float a = 1);
void capsule(Canvas& c, float ax, float ay, float bx, float by, float r, Rgb col, float ow = 0, float a = 1);
void poly(Canvas& c, const Pts& p, Rgb col, float ow = 0, float a = 1);
// A stroked open polyline of half-width r.
void stroke(Canvas& c, const Pts& p, float r, Rgb col, float a = 1);
// A ring of radius r and half-thickness t.
void ring(Canvas& c, float cx, float cy, float r, float t, Rgb col, float a = 1);
// Points of an arc around (cx, cy) from angle a0 to a1 (radians, y downward).
Pts arc(float cx, float cy, float rx, float ry, float a0, float a1, int n = 16);
// A star polygon with n points between radii r0 (outer) and r1 (inner), turned by rot.
Pts star(float cx, float cy, float r0, float r1, int n, float rot);
// The points turned by angle (radians) around (cx, cy).
Pts rotated(Pts p, float cx, float cy, float angle);
// The corners of a box of half-sizes hw, hh.
Pts rectPts(float cx, float cy, float hw, float hh);

// A glossy highlight in the upper left of a round shape.
void gloss(Canvas& c, float cx, float cy, float r, Rgb base);
// The common round button: a disc filling the canvas with a darker rim and a highlight; returns its radius.
float roundButton(Canvas& c, Rgb col);
void paw(Canvas& c, float cx, float cy, float s, Rgb col, float a = 1);
void playTriangle(Canvas& c, float cx, float cy, float s, Rgb col);
// An arrow pointing right (dir 1) or left (dir -1).
void arrow(Canvas& c, float cx, float cy, float s, float dir, Rgb col);
// A chevron pointing down (dir 1) or up (dir -1).
void chevron(Canvas& c, float cx, float cy, float s, float dir, Rgb col);
// A loudspeaker with sound waves, or crossed out in red without them.
void speaker(Canvas& c, float cx, float cy, float s, bool waves, Rgb col);
void cross(Canvas& c, float cx, float cy, float s, float t, Rgb col);
// A circular arrow: an open ring with a head, counter-clockwise on screen when dir is -1.
void circularArrow(Canvas& c, float cx, float cy, float r, float dir, Rgb col);
void sparkle(Canvas& c, float cx, float cy, float s, Rgb col, float a = 1);

}  // namespace artgen
