// The fixture of the start-up tests: a fresh game per test, with small pictures of known sizes under
// the splash's names so hit areas do not depend on the generated art.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "tests/support/GameHarness.h"

// The play picture's size in these tests: a touch within 100 x 60 of its centre hits it.
inline constexpr int kPlayWidth = 200;
inline constexpr int kPlayHeight = 120;

inline eng::Image flatImage(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    eng::Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = r;
        image.rgba[i + 1] = g;
        image.rgba[i + 2] = b;
        image.rgba[i + 3] = 255;
    }
    return image;
}

class AppTest : public ::testing::Test {
protected:
    AppTest() {
        eng::TextureCache& cache = eng::TextureCache::shared();
        cache.registerPicture("splash_tovarine_portarit.png", flatImage(768, 1024, 30, 90, 160));
        cache.registerPicture("splash_tovarine_landscape.png", flatImage(1024, 768, 30, 160, 90));
        cache.registerPicture("play_portrait.png", flatImage(kPlayWidth, kPlayHeight, 240, 200, 20));
    }

    GameHarness game;
};
