// The 768 x 1024 portrait design grid every screen is laid out on: the window's scale pair and the
// conversion of a design point to a window point.
#pragma once

#include "engine/base/Geometry.h"

inline constexpr float kDesignWidth = 768.0f;
inline constexpr float kDesignHeight = 1024.0f;
inline constexpr eng::Size kDesignGrid{kDesignWidth, kDesignHeight};

// The scale pair of a window laid out on grid: (width / grid width, height / grid height); on the
// design grid, every sprite's and button's normal scale.
[[nodiscard]] constexpr eng::Vec2 designScale(eng::Size window, eng::Size grid = kDesignGrid) {
    return {window.width / grid.width, window.height / grid.height};
}

// Design point (x, y) placed on a window whose scale pair is (scaleX, scaleY).
[[nodiscard]] constexpr eng::Vec2 designPoint(float scaleX, float scaleY, float x, float y) {
    return {scaleX * x, scaleY * y};
}
