// The fixture of the start-up tests: a fresh game per test, with small pictures of known sizes under
// the splash's names so hit areas do not depend on the generated art.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/GameHarness.h"

// The play picture's size in these tests: a touch within 100 x 60 of its centre hits it.
inline constexpr int kPlayWidth = 200;
inline constexpr int kPlayHeight = 120;

class AppTest : public ::testing::Test {
protected:
    AppTest() {
        GameHarness::registerPicture("splash_tovarine_portarit.png", 768, 1024, {30, 90, 160, 255});
        GameHarness::registerPicture("splash_tovarine_landscape.png", 1024, 768, {30, 160, 90, 255});
        GameHarness::registerPicture("play_portrait.png", kPlayWidth, kPlayHeight, {240, 200, 20, 255});
    }

    GameHarness game;
};
