// The gesture layer driven through the engine's touch delivery with a clock the test sets: swipes with
// their direction, long taps, taps and double taps, the tap wait's frame, the 10 % threshold, a clock
// wrap, cancels.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/scene/Scene.h"
#include "tests/game/salon/recording_layer.h"
#include "tests/support/Harness.h"

namespace {

using Events = std::vector<std::string>;

// The design window, 768 x 1024.
class Gesture : public ::testing::Test {
protected:
    Gesture() {
        eng::setClock(&m_clock);
        eng::Scene* s = eng::Scene::create();
        layer = RecordingLayer::create();
        s->addChild(layer);
        h.runScene(s);
    }
    ~Gesture() override { eng::setClock(nullptr); }

    // Starts the clock at the millisecond reading ms (modulo 2^32).
    void startClockAt(std::uint32_t ms) {
        m_clock.setBase({static_cast<std::int64_t>(ms / 1000u), static_cast<std::int64_t>(ms % 1000u) * 1000});
        m_elapsedMs = 0;
        m_clock.setOffsetMicros(0);
    }
    void wait(int ms) {
        m_elapsedMs += ms;
        m_clock.setOffsetMicros(m_elapsedMs * 1000);
    }

    // One finger from view point a to b lasting ms; with moved, one move event at b on the way.
    void touch(eng::Vec2 a, eng::Vec2 b, int ms, bool moved = false) {
        h.touchDown(a.x, a.y);
        if (moved) h.touchMove(b.x, b.y);
        wait(ms);
        h.touchUp(b.x, b.y);
    }
    // Lets the 0.25 s tap wait run out.
    void settle() { h.step(20); }

    eng::test::Harness h{768.0f, 1024.0f};
    eng::FrameClock m_clock;
    std::int64_t m_elapsedMs = 0;
    RecordingLayer* layer = nullptr;
};

TEST_F(Gesture, OneTouchGivesOneDecision) {
    struct Case {
        const char* what;
        eng::Vec2 from, to;  // view points: y grows down the screen
        int ms;
        bool moved;
        Events gestures;  // layer points: y = 1024 - view y
    };
    const Case cases[] = {
        {"right", {100, 500}, {300, 500}, 100, true, {"swipe 0 200 2"}},
        {"left", {300, 500}, {100, 500}, 100, true, {"swipe 1 200 2"}},
        {"down the screen", {400, 300}, {400, 500}, 100, true, {"swipe 2 200 2"}},
        {"up the screen", {400, 500}, {400, 300}, 100, true, {"swipe 3 200 2"}},
        {"no move event needed", {100, 500}, {300, 500}, 100, false, {"swipe 0 200 2"}},
        {"a 0 ms swipe is infinitely fast", {100, 500}, {300, 500}, 0, false, {"swipe 0 200 inf"}},
        // 76.8 is 10 % of 768 as the single-precision numbers see it; in double precision it is more.
        {"exactly 10 % across is no swipe", {100, 500}, {176.8f, 500}, 100, false, {"tap 176.8,524"}},
        {"just over 10 % across", {100, 500}, {177, 500}, 100, false, {"swipe 0 77 0.77"}},
        // Vertical moves are measured against the height.
        {"just under 10 % up", {400, 500}, {400, 398}, 100, false, {"tap 400,626"}},
        {"just over 10 % up", {400, 500}, {400, 397}, 100, false, {"swipe 3 103 1.03"}},
        {"equal |dx| and |dy| is a tap", {100, 500}, {300, 300}, 100, false, {"tap 300,724"}},
        {"equal |dx| and |dy| held is a long tap", {100, 500}, {300, 300}, 2000, false, {"long 300,724"}},
        {"499 ms is still a swipe", {100, 500}, {300, 500}, 499, false, {"swipe 0 200 0.400802"}},
        {"500 ms is too slow for a swipe", {100, 500}, {300, 500}, 500, false, {"tap 300,524"}},
        {"a slow long move is a long tap", {100, 500}, {300, 500}, 2500, true, {"long 300,524"}},
        {"1999 ms is a tap", {400, 500}, {400, 500}, 1999, false, {"tap 400,524"}},
        {"2000 ms is a long tap", {400, 500}, {400, 500}, 2000, false, {"long 400,524"}},
        {"a moved tap calls nothing", {100, 500}, {160, 500}, 100, true, {}},
        {"a slow drag calls nothing", {100, 500}, {160, 500}, 1500, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer->events.clear();
        touch(c.from, c.to, c.ms, c.moved);
        settle();
        EXPECT_EQ(layer->gestures(), c.gestures);
    }
}

TEST_F(Gesture, TheGestureHookRunsBeforeBothEndedHooks) {
    touch({100, 500}, {300, 500}, 100, true);
    EXPECT_EQ(layer->events, (Events{"began 100,524", "began set", "moved 300,524", "moved set", "swipe 0 200 2",
                                     "ended 300,524", "ended set"}));
    layer->events.clear();
    touch({400, 500}, {400, 500}, 2000);
    EXPECT_EQ(layer->events, (Events{"began 400,524", "began set", "long 400,524", "ended 400,524", "ended set"}));
}

TEST_F(Gesture, TapsWithinTheWaitAreCountedOut) {
    struct Case {
        const char* what;
        int taps;
        Events gestures;
    };
    const Case cases[] = {
        {"one", 1, {"tap 100,524"}},
        {"two: a double tap at the second end point", 2, {"double 300,524"}},
        {"three: nothing", 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer->events.clear();
        for (int i = 0; i < c.taps; ++i) {
            const eng::Vec2 at{100.0f + 200.0f * static_cast<float>(i), 500};
            touch(at, at, 10);
        }
        settle();
        EXPECT_EQ(layer->gestures(), c.gestures);
    }
    // The double tap ignores movement; a second wait starts only after the first is over.
    layer->events.clear();
    touch({100, 500}, {120, 500}, 10, true);
    touch({200, 500}, {220, 500}, 10, true);
    settle();
    touch({300, 500}, {300, 500}, 10);
    settle();
    EXPECT_EQ(layer->gestures(), (Events{"double 220,524", "tap 300,524"}));

    // A swipe or a long tap inside the wait is not counted: the wait ends with one tap at the latest end.
    struct Between {
        const char* what;
        eng::Vec2 from, to;
        int ms;
        Events gestures;
    };
    const Between between[] = {
        {"a swipe", {100, 500}, {300, 500}, 100, {"swipe 0 200 2", "tap 300,524"}},
        {"a long tap", {300, 500}, {300, 500}, 2000, {"long 300,524", "tap 300,524"}},
    };
    for (const Between& b : between) {
        SCOPED_TRACE(b.what);
        layer->events.clear();
        touch({400, 500}, {400, 500}, 10);
        touch(b.from, b.to, b.ms);  // the clock runs on while only a few frames pass
        settle();
        EXPECT_EQ(layer->gestures(), b.gestures);
    }
}

TEST_F(Gesture, TheTapWaitEndsOnItsExactFrame) {
    // The wait counts the frame the tap ends in and is over 0.25 s later, on its 15th frame.
    touch({100, 500}, {100, 500}, 10);
    h.step(13);
    EXPECT_TRUE(layer->gestures().empty()) << "frame 14 of the wait";
    h.step();
    EXPECT_EQ(layer->gestures(), (Events{"tap 100,524"})) << "frame 15 of the wait";

    // A second tap ending on the wait's last frame is counted in; one frame later it starts a new wait.
    struct Case {
        int framesBetween;  // from the first tap's end to the second touch's down
        Events gestures;
    };
    for (const Case& c : {Case{12, {"double 300,524"}}, Case{13, {"tap 100,524", "tap 300,524"}}}) {
        SCOPED_TRACE(c.framesBetween);
        layer->events.clear();
        touch({100, 500}, {100, 500}, 10);
        h.step(c.framesBetween);
        touch({300, 500}, {300, 500}, 10);  // ends two frames later
        settle();
        EXPECT_EQ(layer->gestures(), c.gestures);
    }
}

TEST_F(Gesture, TheWaitEndingDuringANewTouchReadsThatTouchsMovedFlag) {
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved" : "still");
        layer->events.clear();
        touch({400, 500}, {400, 500}, 10);
        h.touchDown(100, 100);
        if (moved) h.touchMove(120, 100);
        settle();
        EXPECT_EQ(layer->gestures(), moved ? Events{} : Events{"tap 400,524"});
        h.touchUp(120, 100);
        settle();
    }
}

TEST_F(Gesture, DurationsSurviveAClockWrap) {
    struct Case {
        const char* what;
        std::uint32_t startMs;
        int ms;
        Events gestures;
    };
    const Case cases[] = {
        {"across the signed limit, swipe", 0x7fffffffu - 50u, 100, {"swipe 0 200 2"}},
        {"across the signed limit, long tap", 0x7fffffffu - 50u, 2100, {"long 300,524"}},
        {"across 2^32, swipe", 0xffffffffu - 50u, 100, {"swipe 0 200 2"}},
        {"across 2^32, long tap", 0xffffffffu - 50u, 2100, {"long 300,524"}},
        {"across 2^32, tap", 0xffffffffu - 5u, 10, {"tap 300,524"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer->events.clear();
        startClockAt(c.startMs);
        const bool still = c.ms == 10;
        touch(still ? eng::Vec2{300, 500} : eng::Vec2{100, 500}, {300, 500}, c.ms);
        settle();
        EXPECT_EQ(layer->gestures(), c.gestures);
    }
}

TEST_F(Gesture, ACancelRunsTheEndedHooksWithoutAGesture) {
    // A fast far move that would be a swipe, then a cancel: the clean-up runs, no gesture follows.
    h.touchDown(100, 500);
    h.touchMove(300, 500);
    wait(100);
    h.touchCancel(300, 500);
    settle();
    EXPECT_EQ(layer->events,
              (Events{"began 100,524", "began set", "moved 300,524", "moved set", "ended 300,524", "ended set"}));

    // A cancel within a tap wait neither counts as a tap nor stops the wait.
    layer->events.clear();
    touch({400, 500}, {400, 500}, 10);
    h.touchDown(400, 500);
    h.touchCancel(400, 500);
    settle();
    EXPECT_EQ(layer->gestures(), (Events{"tap 400,524"}));
}

TEST_F(Gesture, PointsAreInTheLayersOwnSpace) {
    layer->setPosition(50.0f, 20.0f);
    touch({100, 900}, {100, 900}, 10);
    EXPECT_EQ(layer->events.front(), "began 50,104");
}

TEST_F(Gesture, AnEmptyTouchSetIsLoggedAndNeverRead) {
    eng::TouchSet* empty = eng::TouchSet::create();
    eng::Event began(eng::TouchPhase::Began), moved(eng::TouchPhase::Moved), ended(eng::TouchPhase::Ended);
    h.clearLog();
    layer->ccTouchesBegan(empty, &began);
    layer->ccTouchesMoved(empty, &moved);
    layer->ccTouchesEnded(empty, &ended);
    layer->ccTouchesEnded(nullptr, &ended);
    settle();
    EXPECT_TRUE(layer->events.empty());
    EXPECT_EQ(h.logLines().size(), 4u);
    EXPECT_TRUE(h.logged("XTLayer: touches began without a touch, ignored"));
}

}  // namespace
