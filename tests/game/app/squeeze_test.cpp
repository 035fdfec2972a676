// The host's banner squeeze: parsing the notice, the scale each screen runs on its next frame, and
// the handoff of the value and the pending flag from another thread.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <climits>
#include <ostream>
#include <string>
#include <thread>

#include "app/AndroidJNI.h"
#include "app/SplashActivity.h"
#include "common/BannerSqueeze.h"
#include "common/Settings.h"
#include "tests/game/app/AppFixture.h"

namespace {

// Drives a host notice through parsing, posting and the frame that consumes it.
// AndroidJNI::ScaleMyView parses the text, stores the number less one in ScalePixels and raises
// IsScaleWithAnimation; the running screen's next frame clears the flag and starts a half-second y
// squeeze. The parameterised test follows that path for one text at a time, while the later tests
// check the parser, the scale function, repeated notices and a screen change separately. The last
// two post from a second thread, with the value and the flag as the only state shared between the
// sides.
struct SqueezeCase {
    const char* text;  // null: the host passed no string
    int logged;        // the number in "%d View Scale"
    float pixels;      // ScalePixels
    float scale;       // the layer's y scale 0.5 s later
};

// GoogleTest calls this for failure messages. Null needs its own text because streaming a null
// char pointer is undefined.
void PrintTo(const SqueezeCase& c, std::ostream* os) {
    *os << '"' << (c.text ? c.text : "(null)") << '"';
}

class Squeeze : public AppTest, public ::testing::WithParamInterface<SqueezeCase> {};

TEST_P(Squeeze, NoticeSetsPixelsAndTheNextFrameScalesAboutTheBottomMiddle) {
    const SqueezeCase c = GetParam();
    game.boot(768, 1024);
    SplashActivity* splash = game.screen<SplashActivity>();
    ASSERT_NE(splash, nullptr);

    AndroidJNI::ScaleMyView(c.text);
    // The pixels are one less than the number, so "90" gives 89. At the int limits the float
    // rounds: 2147483646 is held as 2147483648.
    EXPECT_EQ(ScalePixels.load(), c.pixels);
    EXPECT_TRUE(IsScaleWithAnimation.load());
    // The log shows the parsed number before one is taken off: "90 View Scale" goes with 89
    // pixels.
    EXPECT_EQ(game.logLines().back(), std::to_string(c.logged) + " View Scale");

    // A single frame has to consume the flag and move the anchor; the half second that follows
    // only lets the action finish.
    game.step();
    EXPECT_FALSE(IsScaleWithAnimation.load());
    EXPECT_EQ(splash->getAnchorPoint(), (eng::Vec2{0.5f, 0.0f}));
    game.advance(0.5f);
    EXPECT_EQ(splash->getScaleX(), 1.0f);
    // The tolerance grows with the scale because neighbouring floats near 21474836 are 2 apart, so
    // a fixed 1e-6 could not hold there.
    EXPECT_NEAR(splash->getScaleY(), c.scale, 1e-6f * (1.0f + c.scale));
    EXPECT_EQ(splash->numberOfRunningActions(), 0u);
    // Pressed toward the bottom edge: (x, y) is drawn at (x, s * y).
    const eng::Vec2 drawn = splash->convertToWorldSpace({100.0f, 1000.0f});
    // With the anchor at the bottom edge only the height changes: at scale 0.89 the point (100,
    // 1000) is drawn at (100, 890).
    EXPECT_FLOAT_EQ(drawn.x, 100.0f);
    EXPECT_NEAR(drawn.y, c.scale * 1000.0f, 1e-3f * (1.0f + c.scale * 1000.0f));

    // A flattened or tiny layer keeps running; touches on it never crash.
    game.tap(398.0f, 788.0f);
    // The text "1" gives scale 0, where the layer's transform has no inverse, so touch handling
    // has to cope with that too.
    game.tap(398.0f, 1023.0f);
    game.step(2);
}

// GoogleTest accepts only letters, digits and underscores here and needs unique names. The index
// keeps texts apart that look alike after replacement; "-50" at index 7 becomes n7__50.
std::string caseName(const ::testing::TestParamInfo<SqueezeCase>& info) {
    std::string name = "n" + std::to_string(info.index) + "_";
    for (const char* p = info.param.text ? info.param.text : "null"; *p; ++p) name += std::isalnum(*p) ? *p : '_';
    return name;
}

// The scale is the size of the pixels over 100 with the sign dropped: "-50" gives -51 and 0.51.
// Text without a number counts as 0, so it gives -1 and 0.01, and only "1" flattens the layer
// completely.
INSTANTIATE_TEST_SUITE_P(Notices, Squeeze,
                         ::testing::Values(SqueezeCase{"90", 90, 89.0f, 0.89f}, SqueezeCase{"75", 75, 74.0f, 0.74f},
                                           SqueezeCase{"1", 1, 0.0f, 0.0f}, SqueezeCase{"0", 0, -1.0f, 0.01f},
                                           SqueezeCase{"abc", 0, -1.0f, 0.01f}, SqueezeCase{nullptr, 0, -1.0f, 0.01f},
                                           SqueezeCase{"201", 201, 200.0f, 2.0f},
                                           SqueezeCase{"-50", -50, -51.0f, 0.51f}, SqueezeCase{"  7x", 7, 6.0f, 0.06f},
                                           SqueezeCase{"99999999999", INT_MAX, 2147483646.0f, 21474836.48f},
                                           SqueezeCase{"-99999999999", INT_MIN, -2147483649.0f, 21474836.48f},
                                           // Beyond 64 bits: still saturated, never overflowing on the way.
                                           SqueezeCase{"99999999999999999999", INT_MAX, 2147483646.0f, 21474836.48f},
                                           SqueezeCase{"-123456789012345678901234567890", INT_MIN, -2147483649.0f,
                                                       21474836.48f}),
                         caseName);

// Leading white space and one sign are accepted, and reading stops at the first character that is
// not a digit, so "- 5" gives 0. Saturation depends on the value and not on the digit count: the
// long run of zeros before 42 still gives 42.
TEST(SqueezeParse, ReadsLikeAtoiAndSaturates) {
    const struct {
        const char* text;
        int n;
    } cases[] = {{"90", 90},
                 {"-50", -50},
                 {"abc", 0},
                 {"  7x", 7},
                 {"\t\n+12", 12},
                 {"- 5", 0},
                 {"", 0},
                 {nullptr, 0},
                 {"2147483647", INT_MAX},
                 {"2147483648", INT_MAX},
                 {"-2147483648", INT_MIN},
                 {"-2147483649", INT_MIN},
                 {"000000000000000000000042", 42}};
    for (const auto& c : cases) EXPECT_EQ(AndroidJNI::parseNumber(c.text), c.n) << (c.text ? c.text : "(null)");
}

// Fractions are cut toward zero before the division, so 89.9 gives 0.89 and -0.5 gives 0. NaN
// gives 0, and huge values of either sign are held to the int range first.
TEST(SqueezeScale, IsFiniteForAnyPixels) {
    EXPECT_EQ(bannerSqueezeScale(89.9f), 0.89f);
    EXPECT_EQ(bannerSqueezeScale(-0.5f), 0.0f);
    EXPECT_EQ(bannerSqueezeScale(__builtin_nanf("")), 0.0f);
    EXPECT_EQ(bannerSqueezeScale(1e30f), bannerSqueezeScale(static_cast<float>(INT_MAX)));
    EXPECT_EQ(bannerSqueezeScale(-1e30f), 21474836.48f);
}

using SqueezeOnce = AppTest;

// The second notice overwrites the value while the flag is already up, so one squeeze runs to 49 /
// 100.
TEST_F(SqueezeOnce, TwoNoticesBeforeAFrameCollapseIntoOneWithTheLastValue) {
    game.boot(768, 1024);
    SplashActivity* splash = game.screen<SplashActivity>();
    AndroidJNI::ScaleMyView("90");
    AndroidJNI::ScaleMyView("50");
    game.step();
    EXPECT_EQ(splash->numberOfRunningActions(), 1u);
    game.step();
    EXPECT_EQ(splash->numberOfRunningActions(), 1u) << "no second squeeze";
    game.advance(0.5f);
    EXPECT_FLOAT_EQ(splash->getScaleY(), 0.49f);
}

TEST_F(SqueezeOnce, OneNoticeSqueezesOnlyTheRunningScreen) {
    game.boot(768, 1024);
    AndroidJNI::ScaleMyView("90");
    game.advance(0.6f);
    ASSERT_FLOAT_EQ(game.screen<SplashActivity>()->getScaleY(), 0.89f);

    eng::Director::shared().replaceScene(SplashActivity::scene());
    // A full second is long enough for a flag left pending to show up as a squeeze on the new
    // screen.
    game.advance(1.0f);
    SplashActivity* fresh = game.screen<SplashActivity>();
    EXPECT_EQ(fresh->getScaleX(), 1.0f);
    EXPECT_EQ(fresh->getScaleY(), 1.0f);
    EXPECT_EQ(fresh->numberOfRunningActions(), 0u);
}

TEST_F(SqueezeOnce, NoticesFromAnotherThreadAreNeverLostNorOlderThanTheirFlag) {
    // The writer posts increasing values; the reader must never see one go back, and must end on the
    // last one: a notice arriving between the reader's test and its clearing stays pending.
    constexpr int kNotices = 20000;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 1; i <= kNotices; ++i) postBannerSqueeze(static_cast<float>(i));
        done = true;
    });
    float last = 0.0f;
    int taken = 0;
    // Equal values are allowed: a take may already see the next value before its flag is raised,
    // and then get it again. The ASSERT leaves only this lambda, not the test.
    auto drain = [&] {
        float pixels = 0.0f;
        if (!takeBannerSqueeze(pixels)) return;
        ASSERT_GE(pixels, last);
        last = pixels;
        ++taken;
    };
    while (!done) drain();
    writer.join();
    // The writer can post its last value after the loop's final drain and before done is seen, so
    // one more take is needed after the join.
    drain();
    EXPECT_EQ(last, static_cast<float>(kNotices));
    EXPECT_GT(taken, 0);
    float pixels = 0.0f;
    EXPECT_FALSE(takeBannerSqueeze(pixels));
}

TEST_F(SqueezeOnce, NoticesFromAnotherThreadWhileFramesRun) {
    game.boot(768, 1024);
    SplashActivity* splash = game.screen<SplashActivity>();
    std::atomic<bool> done{false};
    std::thread host([&] {
        for (int i = 0; i < 5000; ++i) AndroidJNI::ScaleMyView(i % 2 ? "90" : "60");
        done = true;
    });
    int frames = 0;
    // At least ten frames run even if the host thread finishes first.
    while (!done || frames < 10) {
        game.step();
        ++frames;
    }
    host.join();
    // Posted after the join, this is certainly the last notice, so its 0.74 has to win over any
    // squeeze still under way.
    AndroidJNI::ScaleMyView("75");
    game.advance(0.5f);
    EXPECT_FLOAT_EQ(splash->getScaleY(), 0.74f);
    EXPECT_FALSE(IsScaleWithAnimation.load());
}

}  // namespace
