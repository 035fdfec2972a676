// The analytics screen hit: its URL, its configuration, and what its answer logs, against a loopback
// HTTP server the test starts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "common/AnalyticsSettings.h"
#include "common/GoogleAnalytics.h"
#include "engine/base/TaskQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "tests/game/app/log_capture.h"
#include "tests/support/LoopbackHttpServer.h"

using namespace std::chrono_literals;

namespace {

// Joins the values as given, without escaping, so a caller passes them as they should appear on
// the wire. tid goes in twice: UA-1234-5 gives both tid=UA-1234-5 and cid=FurnelleUA-1234-5.
std::string expectedQuery(const std::string& sr, const std::string& tid, const std::string& cd) {
    return "/collect?v=1&ul=en-us&t=appview&sr=" + sr + "&an=Furnelle&a=448166238&tid=" + tid +
           "&aid=com.quorvane.furnelle_new&cid=Furnelle" + tid + "&_u=.sB&av=6.1.1&_v=ma1b3&cd=" + cd +
           "&qt=2500&z=185";
}

// The client, director, task queue, settings and frame size are shared by the whole process, so
// each test starts from a reset client and director and TearDown undoes what it changed.
class Analytics : public ::testing::Test {
protected:
    void SetUp() override {
        eng::HttpClient::shared().setTransport(nullptr);
        eng::Director::shared().reset();
    }
    void TearDown() override {
        eng::Director::shared().reset();
        eng::HttpClient::shared().setTransport(nullptr);
        eng::TaskQueue::gameThread().clear();
        // Drained after the scenes and queued tasks are gone, so that objects they leave in the
        // pool are let go as well.
        eng::AutoreleasePool::shared().drain();
        AnalyticsSettings::set({});
        eng::Director::shared().setFrameSize(768, 1024);
    }

    // Call this before sending. The port differs from server to server, so it is asked for each
    // time.
    static void pointAt(const test::LoopbackHttpServer& server, const std::string& property = "UA-1234-5") {
        AnalyticsSettings::set({"127.0.0.1:" + std::to_string(server.port()), property});
    }

    // Sends one hit from a fresh node, which nothing but the request keeps.
    static void sendHit(const char* screen) {
        GoogleAnalytics* node = GoogleAnalytics::create();
        // A failed ASSERT leaves only this helper; the calling test goes on and then fails on its
        // own checks.
        ASSERT_NE(node, nullptr);
        node->call_google_analytics(screen);
        // Drops the reference that create() left to the pool, so from here on the node lives only
        // through its pending request.
        eng::AutoreleasePool::shared().drain();
    }

    // Runs game-thread task runs until no request is pending, for at most 10 s.
    static bool pumpUntilAnswered() {
        // Answers are handed over as tasks of the game thread, which is this thread, so waiting
        // without running the queue would never bring the count to zero. False means that time ran
        // out.
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (eng::HttpClient::shared().pendingCount() > 0 && std::chrono::steady_clock::now() < until) {
            eng::TaskQueue::gameThread().runPending();
            eng::AutoreleasePool::shared().drain();
            std::this_thread::sleep_for(1ms);
        }
        return eng::HttpClient::shared().pendingCount() == 0;
    }
};

TEST_F(Analytics, TheRequestLineCarriesTheFifteenPairsInOrderForTheWindowSize) {
    struct Case {
        float w, h;
        const char* sr;
        const char* screen;
    };
    // The last case shows that fractions are cut, not rounded: 720.9 by 1280.5 gives 720x1280,
    // where rounding would give 721x1281.
    for (const Case c : {Case{720, 1280, "720x1280", "HelloWorld"}, Case{1536, 2048, "1536x2048", "LevelScreen"},
                         Case{720.9f, 1280.5f, "720x1280", "CatPlayArea"}}) {
        test::LoopbackHttpServer server(200, "");
        pointAt(server);
        eng::Director::shared().setFrameSize(c.w, c.h);
        sendHit(c.screen);
        ASSERT_TRUE(server.waitForRequests(1, 10s));
        EXPECT_EQ(server.requestLines()[0], "GET " + expectedQuery(c.sr, "UA-1234-5", c.screen) + " HTTP/1.1");
        // The server having seen the request does not mean the answer was handled. This finishes
        // it before the server goes out of scope and the next case changes the settings.
        ASSERT_TRUE(pumpUntilAnswered());
    }
}

TEST_F(Analytics, TheAnswerIsLoggedByStatusAndTheBodyGoesToStandardOutput) {
    struct Case {
        int status;
        std::string body;
        bool success;      // "Success. Thank You"
        std::string dump;  // what reaches standard output
    };
    // The second body holds a zero byte, so both strings carry an explicit length: 22 characters
    // of prefix, 3 of body and the line feed make 26. A dump that stopped at the zero would fail
    // here.
    const Case cases[] = {
        {200, "GIF89a", true, "Http Test, dump data: GIF89a\n"},
        {200, std::string("a\0b", 3), true, std::string("Http Test, dump data: a\0b\n", 26)},
        {200, "", true, "Http Test, dump data: \n"},
        {404, "missing", false, ""},  // the client reports a non-2xx answer as failed: no dump
    };
    for (const Case& c : cases) {
        test::LoopbackHttpServer server(c.status, c.body);
        pointAt(server);
        LogCapture log;
        testing::internal::CaptureStdout();
        sendHit("HelloWorld");
        ASSERT_TRUE(pumpUntilAnswered());
        // Ends the capture before the checks, so that their failure messages are printed rather
        // than swallowed.
        const std::string out = testing::internal::GetCapturedStdout();
        const auto lines = log.lines();
        // These three lines come for every status; success or failure is logged after them. The
        // ASSERT guards the indexing below.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], "POST test1 completed");
        EXPECT_EQ(lines[1], "response code: " + std::to_string(c.status));
        EXPECT_EQ(lines[2], "response code: HTTP Status Code: " + std::to_string(c.status) + ", tag = POST test1");
        EXPECT_EQ(log.has("Success. Thank You"), c.success) << c.status;
        EXPECT_EQ(out, c.dump) << c.status;
        EXPECT_EQ(log.has("response failed"), !c.success);
    }
}

TEST_F(Analytics, ARefusedConnectionLogsTheFailureAndDumpsNothing) {
    // Nothing listens on this port, so the connection fails and there is no HTTP status; the code
    // is then logged as -1.
    AnalyticsSettings::set({"127.0.0.1:" + std::to_string(test::LoopbackHttpServer::unusedPort()), "UA-1"});
    LogCapture log;
    testing::internal::CaptureStdout();
    sendHit("HelloWorld");
    ASSERT_TRUE(pumpUntilAnswered());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(log.has("response code: -1"));
    EXPECT_FALSE(log.has("Success. Thank You"));
    const auto lines = log.lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "response failed");
    // The error text depends on the system, so only its prefix and the fact that something follows
    // it are checked.
    EXPECT_EQ(lines.back().rfind("error buffer: ", 0), 0u);
    EXPECT_GT(lines.back().size(), std::string("error buffer: ").size());
}

TEST_F(Analytics, TheAnswerStillReachesTheNodeAfterItsScreenWasReplaced) {
    test::LoopbackHttpServer server(200, "late");
    // Long enough for both steps below to replace the screen while the request is still waiting.
    server.setDelay(300ms);
    pointAt(server);
    LogCapture log;
    // Taken before anything is built. The test then adds a scene, a layer and the hit node; after
    // the change the first two are gone and the new scene has come, which makes two more than
    // this.
    const int nodesBefore = eng::Node::live();

    eng::Scene* first = eng::Scene::create();
    eng::Layer* screen = eng::Layer::create();
    first->addChild(screen);
    GoogleAnalytics* node = GoogleAnalytics::create();
    screen->addChild(node, 0);
    node->call_google_analytics("LevelScreen");
    eng::Director::shared().runWithScene(first);
    eng::Director::shared().step();
    eng::Director::shared().replaceScene(eng::Scene::create());
    eng::Director::shared().step();
    EXPECT_EQ(eng::HttpClient::shared().pendingCount(), 1u);
    EXPECT_EQ(eng::Node::live(), nodesBefore + 2);  // the new scene and the kept hit node

    testing::internal::CaptureStdout();
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (eng::HttpClient::shared().pendingCount() > 0 && std::chrono::steady_clock::now() < until) {
        // Whole director steps are used here instead of the fixture's pump, so the answer arrives
        // while the new scene is running, as it would in the game.
        eng::Director::shared().step();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Http Test, dump data: late\n");
    EXPECT_TRUE(log.has("Success. Thank You"));
    // Lets go of the second scene, so that the count below can return to its starting value.
    eng::Director::shared().reset();
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(eng::Node::live(), nodesBefore);  // the hit node went with its request
}

TEST_F(Analytics, ALongTagIsCutInTheStatusLineInsteadOfOverflowing) {
    // The response is built by hand and passed straight to the callback; no server is involved,
    // and the tag can be longer than the one a real hit carries.
    auto* request = new eng::HttpRequest();
    request->setTag(std::string(200, 't'));
    eng::HttpResult result;
    result.completed = true;
    result.status = 200;
    auto* response = new eng::HttpResponse(request, result);
    GoogleAnalytics* node = GoogleAnalytics::create();
    LogCapture log;
    testing::internal::CaptureStdout();
    node->onHttpRequestCompleted(node, response);
    node->onHttpRequestCompleted(node, nullptr);  // no response: nothing at all
    (void)testing::internal::GetCapturedStdout();
    const std::string line = log.lines().at(2);
    const std::string text = "HTTP Status Code: 200, tag = ";
    // The status text is cut at 63 characters. Its fixed part takes 29, so 34 of the 200 t's
    // remain.
    EXPECT_EQ(line, "response code: " + text + std::string(63 - text.size(), 't'));
    EXPECT_EQ(log.lines().size(), 4u);  // completed, two code lines, success; nothing from the null call
    // Both objects were made with new, so the test gives up its own references; the node came from
    // create() and goes with the pool.
    response->release();
    request->release();
    eng::AutoreleasePool::shared().drain();
}

TEST_F(Analytics, WithoutAnEndpointNothingIsSentAndOneLineSaysSo) {
    AnalyticsSettings::set({"", "UA-1"});
    LogCapture log;
    sendHit("HelloWorld");
    // No pumping is needed first: a hit that had been sent would still be pending here, as its
    // answer is only handled when the queue runs.
    EXPECT_EQ(eng::HttpClient::shared().pendingCount(), 0u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "GoogleAnalytics: no endpoint configured, screen hit \"HelloWorld\" not sent");
}

TEST_F(Analytics, ConfigurationTextCannotChangeTheUrlsStructure) {
    // Endpoints that would add a path, query, user or fragment are refused; plain hosts pass.
    struct Case {
        const char* endpoint;
        bool accepted;
    };
    // Among the refused ones, 99999 is above the highest port, 65535, and "host:" has a colon with
    // no port after it. Each refusal empties the endpoint and logs one line.
    for (const Case c : {Case{"collect.example.org", true}, Case{"127.0.0.1:8080", true}, Case{"[::1]:80", true},
                         Case{"evil.example/steal?x=", false}, Case{"user@host", false}, Case{"host#frag", false},
                         Case{"host:99999", false}, Case{"host:", false}, Case{"a..b", false}, Case{"host name", false},
                         Case{"-host", false}, Case{"host/", false}}) {
        LogCapture log;
        AnalyticsSettings::set({c.endpoint, "UA-1"});
        EXPECT_EQ(AnalyticsSettings::current().endpoint.empty(), !c.accepted) << c.endpoint;
        EXPECT_EQ(log.lines().size(), c.accepted ? 0u : 1u) << c.endpoint;
    }
    // The property id is escaped wherever it appears, so it cannot add pairs.
    const std::string url = analyticsHitUrl({"h", "UA-1&cd=Other#x y"}, 768, 1024, "HelloWorld");
    // In the id, & becomes %26, = becomes %3D, # becomes %23 and the space %20, in both tid and
    // cid. Unescaped, it would have added a second cd pair.
    EXPECT_EQ(url, "http://h" + expectedQuery("768x1024", "UA-1%26cd%3DOther%23x%20y", "HelloWorld"));
}

TEST_F(Analytics, SettingsComeFromTheEnvironmentElseFromTheWritableFolder) {
    const std::string folder = ::testing::TempDir() + "analytics_cfg/";
    std::filesystem::create_directories(folder);
    // The writable folder is shared with other tests, so it is put back at the end.
    const std::string oldFolder = eng::FileUtils::shared().writablePath();
    eng::FileUtils::shared().setWritablePath(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // reload reads it. The line without '=' must not spoil the two good ones, nor may the spaces
    // around the first '='.
    std::ofstream(folder + "analytics.cfg") << "# test\nendpoint = file.example:81\nproperty_id=UA-FILE\nbogus\n";

    // Variables set in the shell that runs the tests would otherwise hide the file's values.
    unsetenv("FURNELLE_ANALYTICS_ENDPOINT");
    unsetenv("FURNELLE_ANALYTICS_PROPERTY_ID");
    AnalyticsSettings::reload();
    EXPECT_EQ(AnalyticsSettings::current().endpoint, "file.example:81");
    EXPECT_EQ(AnalyticsSettings::current().propertyId, "UA-FILE");

    setenv("FURNELLE_ANALYTICS_ENDPOINT", "env.example", 1);
    EXPECT_EQ(AnalyticsSettings::current().endpoint, "file.example:81");  // read once, kept
    AnalyticsSettings::reload();
    EXPECT_EQ(AnalyticsSettings::current().endpoint, "env.example");
    EXPECT_EQ(AnalyticsSettings::current().propertyId, "UA-FILE");  // each key falls back on its own

    unsetenv("FURNELLE_ANALYTICS_ENDPOINT");
    // With the variable and the file both gone, a reload must not keep the earlier endpoint.
    std::filesystem::remove(folder + "analytics.cfg");
    AnalyticsSettings::reload();
    EXPECT_EQ(AnalyticsSettings::current().endpoint, "");
    eng::FileUtils::shared().setWritablePath(oldFolder);
}

}  // namespace
