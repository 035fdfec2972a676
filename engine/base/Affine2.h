// A 2x3 affine transform: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
// Composition reads right to left: (A * B).apply(p) == A.apply(B.apply(p)).
#pragma once

#include <cmath>

#include "engine/base/Geometry.h"

namespace eng {

struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static constexpr Affine2 identity() { return {}; }
    static constexpr Affine2 translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine2 scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise rotation by degrees (y up): a vector pointing up turns towards +x.
    static Affine2 rotationClockwise(float degrees) {
        const double r = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
        const float cs = static_cast<float>(std::cos(r));
        const float sn = static_cast<float>(std::sin(r));
        return {cs, -sn, sn, cs, 0, 0};
    }

    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    [[nodiscard]] constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    [[nodiscard]] constexpr float determinant() const { return a * d - b * c; }
    // True when the transform can be inverted safely (|det| >= 1e-12 and every value finite).
    [[nodiscard]] bool invertible() const {
        const double det = static_cast<double>(a) * d - static_cast<double>(b) * c;
        return std::isfinite(det) && std::fabs(det) >= 1e-12 && std::isfinite(tx) && std::isfinite(ty);
    }
    // Inverse; only valid when invertible().
    [[nodiscard]] Affine2 inverse() const {
        const double det = static_cast<double>(a) * d - static_cast<double>(b) * c;
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {static_cast<float>(ia),
                static_cast<float>(ib),
                static_cast<float>(ic),
                static_cast<float>(id),
                static_cast<float>(-(ia * tx + ic * ty)),
                static_cast<float>(-(ib * tx + id * ty))};
    }
};

}  // namespace eng
