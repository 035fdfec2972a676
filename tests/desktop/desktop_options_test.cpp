// The desktop host's command line: window sizes in plain digits within their range, and run limits that
// are honoured to the frame or refused, never taken for something else.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/DesktopOptions.h"

namespace {

// Each row goes through the parser as the value of --size. Both bounds are inclusive: 16 and 8192
// pass, while 15 and 8193 are refused, and either side being out of range refuses the whole value.
TEST(DesktopOptions, SizeIsTwoPlainNumbersWithinTheirRange) {
    struct Case {
        const char* text;
        bool ok;
        int w;
        int h;
    };
    // The blank and sign rows matter because strtol-style conversions skip leading spaces and take
    // a sign, so converting alone would let " 16x 16" and "+16x+16" through.
    const Case cases[] = {
        {"16x16", true, 16, 16},
        {"768x1024", true, 768, 1024},
        {"8192x8192", true, 8192, 8192},
        {"015x16", false, 0, 0},
        {"15x16", false, 0, 0},
        {"16x8193", false, 0, 0},
        {"4294967312x16", false, 0, 0},  // 2^32 + 16 wraps to 16 in 32 bits
        {"16x4294967312", false, 0, 0},
        {" 16x 16", false, 0, 0},
        {"+16x+16", false, 0, 0},
        {"-16x16", false, 0, 0},
        {"16x16 ", false, 0, 0},
        {"16X16", false, 0, 0},
        {"16x", false, 0, 0},
        {"x16", false, 0, 0},
        {"16x16x16", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto o = parseDesktopOptions({"--size", c.text}, error);
        // ASSERT rather than EXPECT: on a mismatch it leaves the test before o-> can touch an
        // empty optional, so later rows do not run.
        ASSERT_EQ(o.has_value(), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(o->width, c.w);
            EXPECT_EQ(o->height, c.h);
        } else {
            EXPECT_NE(error.find("--size"), std::string::npos) << error;
        }
    }
}

TEST(DesktopOptions, QuitAfterCountsWholeFramesOrIsRefused) {
    struct Case {
        const char* text;
        bool ok;
        std::uint64_t frames;
    };
    // Seconds become frames at 60 per second, rounded up: 0.02 gives 1.2 and so 2 frames. 1e308 is
    // finite, but times 60 it exceeds even a double.
    const Case cases[] = {
        {"100", true, 6000},
        {"1", true, 60},
        {"0.5", true, 30},
        {"0.001", true, 1},  // less than a frame: the first
                             // frame ends it
        {"1e-300", true, 1},
        {"0.02", true, 2},
        {"inf", false, 0},
        {"-inf", false, 0},
        {"nan", false, 0},
        {"1e308", false, 0},
        {"0", false, 0},
        {"-1", false, 0},
        {"5s", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto o = parseDesktopOptions({"--quit-after", c.text}, error);
        ASSERT_EQ(o.has_value(), c.ok) << error;
        if (c.ok)
            EXPECT_EQ(o->quitAfterFrames, c.frames);
        else
            EXPECT_NE(error.find("--quit-after"), std::string::npos) << error;
    }
    std::string error;
    // Zero frames stands for no limit, which is why a tiny positive time must round up to 1 and
    // never down to 0.
    EXPECT_EQ(parseDesktopOptions({}, error)->quitAfterFrames, 0u) << "no limit: run until closed";
}

}  // namespace
