// A headless run with the generated art: splash, home, the selection, a salon and back, with the hits
// going to a loopback server. Saves a frame of home and of the selection under the build tree, and
// checks that nothing of the run is left alive afterwards.
#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/HelloWorld.h"
#include "app/Level_Screen.h"
#include "app/SplashActivity.h"
#include "common/AnalyticsSettings.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Node.h"
#include "salon/PlayAreas.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LoopbackHttpServer.h"

using namespace std::chrono_literals;

namespace {

// Width and height of a PNG file read back with libpng, or (0, 0).
std::pair<png_uint_32, png_uint_32> pngSize(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {0, 0};
    png_image_free(&image);
    return {image.width, image.height};
}

std::string cdOf(const std::string& requestLine) {
    const auto at = requestLine.find("&cd=");
    return requestLine.substr(at + 4, requestLine.find('&', at + 4) - at - 4);
}

TEST(HeadlessRun, SplashToHomeToTheSelectionToASalonAndBack) {
    test::LoopbackHttpServer server(200, "ok");
    const std::string folder = "screenshots/";
    std::filesystem::create_directories(folder);
    const int objectsBefore = eng::Object::liveObjects();
    {
        GameHarness game;
        eng::HttpClient::shared().setTransport(nullptr);
        AnalyticsSettings::set({"127.0.0.1:" + std::to_string(server.port()), "UA-RUN-1"});
        game.boot(768, 1024);
        ASSERT_NE(game.screen<SplashActivity>(), nullptr);

        game.tap(398, 1024 - 236);  // the play picture
        game.step();
        ASSERT_NE(game.screen<HelloWorld>(), nullptr);
        game.advance(2.5f);  // into the background's first flash
        ASSERT_TRUE(game.saveFrame(folder + "home.png"));

        game.tap(370, 1024 - 480);  // Start
        game.step();
        ASSERT_NE(game.screen<Level_Screen>(), nullptr);
        game.tap(640, 1024 - 285);  // Next: the donkey
        game.advance(1.0f);
        ASSERT_TRUE(game.saveFrame(folder + "selection.png"));

        game.tap(384, 1024 - 565);  // the donkey's salon
        game.step(30);
        EXPECT_NE(game.screen<Donkey_PlayArea>(), nullptr);
        game.pressBack();  // the salon's way back to a new selection
        game.step();
        ASSERT_NE(game.screen<Level_Screen>(), nullptr);
        game.tap(70, 1024 - 60);  // Back
        game.step();
        ASSERT_NE(game.screen<HelloWorld>(), nullptr);

        ASSERT_TRUE(server.waitForRequests(5, 10s));
        std::vector<std::string> screens;
        for (const std::string& line : server.requestLines()) screens.push_back(cdOf(line));
        EXPECT_EQ(screens, (std::vector<std::string>{"HelloWorld", "LevelScreen", "DonkeyPlayArea", "LevelScreen",
                                                     "HelloWorld"}));
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (eng::HttpClient::shared().pendingCount() > 0 && std::chrono::steady_clock::now() < until) game.step();
        EXPECT_EQ(eng::HttpClient::shared().pendingCount(), 0u);
        AnalyticsSettings::set({});
    }
    EXPECT_EQ(eng::Node::live(), 0);
    EXPECT_EQ(eng::Object::liveObjects(), objectsBefore);
    EXPECT_EQ(pngSize(folder + "home.png"), (std::pair<png_uint_32, png_uint_32>{768, 1024}));
    EXPECT_EQ(pngSize(folder + "selection.png"), (std::pair<png_uint_32, png_uint_32>{768, 1024}));
}

}  // namespace
