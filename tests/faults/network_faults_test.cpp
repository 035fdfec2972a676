// The analytics hit against a server that is down, one that answers only after the time-out, and ones that
// answer garbage: frames go on while the hit is out, the failure is logged once, nothing is retried and the
// salon keeps working.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "common/AnalyticsSettings.h"
#include "common/Navigation.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "salon/core/PlayArea.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using namespace std::chrono_literals;

struct Case {
    const char* name;
    int port;         // 0: the server's own port
    const char* raw;  // answer bytes as they are; null: a proper HTTP answer after the delay
    std::chrono::milliseconds delay;
    const char* error;  // part of libcurl's error text
};

class ServerFault : public ::testing::TestWithParam<Case> {
protected:
    ServerFault() {
        // Short time-outs, so that a server slower than them is a fast test; the total one outlasts building
        // the salon on a loaded or emulated machine, so the frames that follow still see the hit out.
        eng::HttpClient::shared().setTransport(
            std::make_shared<eng::CurlHttpTransport>(eng::HttpTimeouts{300ms, 2000ms}));
    }
    ~ServerFault() override {
        eng::HttpClient::shared().setTransport(nullptr);
        AnalyticsSettings::set({});
    }
};

TEST_P(ServerFault, TheSalonRunsOnAndTheFailureIsLoggedOnce) {
    const Case c = GetParam();
    test::LoopbackHttpServer server(200, "ok");
    if (c.raw) server.setRawAnswer(c.raw);
    server.setDelay(c.delay);
    const int port = c.port ? test::LoopbackHttpServer::unusedPort() : server.port();
    GameHarness game;
    game.boot(768, 1024);
    AnalyticsSettings::set({"127.0.0.1:" + std::to_string(port), "UA-1-1"});
    game.clearLog();
    game.runScene(salonScene(0));
    auto* salon = game.screen<PlayArea>();
    ASSERT_NE(salon, nullptr);

    // Frames run while the hit is out (a refused or garbled answer may be back within the first frame);
    // none of them waits for it.
    int framesWhileOut = 0;
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (eng::HttpClient::shared().pendingCount() > 0 && std::chrono::steady_clock::now() < until) {
        game.step();
        ++framesWhileOut;
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(eng::HttpClient::shared().pendingCount(), 0u);
    if (c.delay > 0ms) {
        EXPECT_GT(framesWhileOut, 5);
    }

    int failed = 0, errors = 0;
    for (const std::string& line : game.logLines()) {
        failed += line == "response failed";
        if (line.rfind("error buffer: ", 0) == 0) {
            ++errors;
            EXPECT_NE(line.find(c.error), std::string::npos) << line;
        }
    }
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(game.logged("Success. Thank You"));

    // Nothing is sent again, and the salon still takes a tool and a stroke.
    game.step(120);
    EXPECT_EQ(eng::HttpClient::shared().pendingCount(), 0u);
    EXPECT_LE(server.requestLines().size(), 1u);
    salon->SciccersAction();
    EXPECT_EQ(salon->Sciccers_Mode, 1);
    EXPECT_EQ(game.screen<PlayArea>(), salon);
}

INSTANTIATE_TEST_SUITE_P(Analytics, ServerFault,
                         ::testing::Values(Case{"Down", 1, nullptr, 0ms, "onnect"},
                                           Case{"SlowPastTheTimeOut", 0, nullptr, 3000ms, "imed out"},
                                           Case{"NotHttp", 0, "\x01\x02 garbage \xff\xfe\r\n\r\n", 0ms, ""},
                                           Case{"CutShort", 0, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nabc",
                                                0ms, ""},
                                           Case{"BrokenStatusLine", 0, "HTTP/1.1 OK\r\n\r\n", 0ms, ""}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
