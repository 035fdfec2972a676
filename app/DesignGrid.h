// The 768 x 1024 portrait design grid every screen is laid out on: the window's scale pair and the
// conversion of a design point to a window point.
#pragma once

#include "engine/base/Geometry.h"

inline constexpr float kDesignWidth = 768.0f;
inline constexpr float kDesignHeight = 1024.0f;

// The scale pair of a window: (width / 768, height / 1024); every sprite's and button's normal scale.
[[nodiscard]] constexpr eng::Vec2 designScale(eng::Size window) {
    return {window.width / kDesignWidth, window.height / kDesignHeight};
}

// Design point (x, y) placed on a window whose scale pair is (scaleX, scaleY).
[[nodiscard]] constexpr eng::Vec2 designPoint(float scaleX, float scaleY, float x, float y) {
    return {scaleX * x, scaleY * y};
}
