/*
 * Turns raw touch events into points and gestures for a derived layer. No handler runs a hook
 * unless eventPoint yields a point; began, moved and ended store it first, so hooks see current
 * state. A touch end goes through decideGesture, which reports a swipe or long tap at once but
 * only counts a tap; tapHandler delivers the count later from a timer.
 */
#include "salon/core/XTLayer.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

XTLayer::XTLayer()
    : xtSwipeMinDistance(30.0f), xtSwipeMaxTime(500.0f), xtLongTapTime(2000.0f), xtDoubleTapTime(250.0f) {}

XTLayer::~XTLayer() = default;

std::int32_t XTLayer::millisecondNow() {
    return eng::ms32(eng::clock().now());
}

// A null set gives an empty array rather than null, so callers can iterate without a check.
eng::Array* XTLayer::xtAllTouchextromSet(eng::TouchSet* touches) {
    return touches ? touches->toArray() : eng::Array::create();
}

bool XTLayer::eventPoint(eng::TouchSet* touches, const char* phase, eng::Vec2& point) {
    // The event's touch is the set's first, element 0 of xtAllTouchextromSet.
    const std::optional<eng::Vec2> scene = eng::firstTouchLocation(touches);
    if (!scene) {
        eng::log("XTLayer: touches %s without a touch, ignored", phase);
        return false;
    }
    // The layer's space, which a banner squeeze scales: the one the salon's boxes and probes live in.
    point = convertToNodeSpace(*scene);
    return true;
}

void XTLayer::ccTouchesBegan(eng::TouchSet* touches, eng::Event* event) {
    eng::Vec2 p;
    if (!eventPoint(touches, "began", p)) return;
    xtTouchMoved = false;
    xtTouchBeganTime = millisecondNow();
    xtTouchStart = p;
    xtTouchesBegan(p);
    xtTouchesBegan(touches, event);
}

void XTLayer::ccTouchesMoved(eng::TouchSet* touches, eng::Event* event) {
    eng::Vec2 p;
    if (!eventPoint(touches, "moved", p)) return;
    xtTouchMoved = true;
    xtTouchCurrent = p;
    xtTouchesMoved(p);
    xtTouchesMoved(touches, event);
}

void XTLayer::ccTouchesEnded(eng::TouchSet* touches, eng::Event* event) {
    // A cancel can also arrive through this handler; it is diverted before xtTouchEnd or the tap
    // count changes.
    if (event && event->phase() == eng::TouchPhase::Cancelled) {
        ccTouchesCancelled(touches, event);
        return;
    }
    // Taken before decideGesture, which may overwrite xtTouchBeganTime when it starts a tap run.
    const std::int32_t dt = eng::msDiff(millisecondNow(), xtTouchBeganTime);
    eng::Vec2 p;
    if (!eventPoint(touches, "ended", p)) return;
    xtTouchEnd = p;
    decideGesture(dt);
    xtTouchesEnded(p);
    xtTouchesEnded(touches, event);
}

// xtTouchEnd keeps the last real end, the point a waiting tapHandler reports.
void XTLayer::ccTouchesCancelled(eng::TouchSet* touches, eng::Event* event) {
    eng::Vec2 p;
    if (!eventPoint(touches, "cancelled", p)) return;
    xtTouchesEnded(p);
    xtTouchesEnded(touches, event);
}

void XTLayer::decideGesture(std::int32_t dt) {
    // All in single precision, as the thresholds are floats: a move of exactly 10 % is not a swipe.
    const float dx = xtTouchStart.x - xtTouchEnd.x;
    const float dy = xtTouchStart.y - xtTouchEnd.y;
    const eng::Size win = eng::Director::shared().winSize();
    const float duration = static_cast<float>(dt);
    const float adx = std::fabs(dx);
    const float ady = std::fabs(dy);
    // Points per millisecond; a swipe of 0 ms is infinitely fast.
    const auto speed = [dt](float distance) {
        if (dt == 0) return std::numeric_limits<float>::infinity();
        return static_cast<float>(static_cast<double>(distance) / static_cast<double>(dt));
    };

    // On a window 1000 wide, 110 points sideways scale to 33 and pass the default 30. Equal travel
    // on both axes matches neither swipe test and falls through to the tap tests.
    if (adx > ady && std::fabs(dx / win.width * 300.0f) > xtSwipeMinDistance && duration < xtSwipeMaxTime) {
        xtDirection = dx < 0.0f ? XTTouchDirectionRight : XTTouchDirectionLeft;
        xtSwipeGesture(xtDirection, adx, speed(adx));
        return;
    }
    if (adx < ady && std::fabs(dy / win.height * 300.0f) > xtSwipeMinDistance && duration < xtSwipeMaxTime) {
        xtDirection = dy < 0.0f ? XTTouchDirectionUp : XTTouchDirectionDown;
        xtSwipeGesture(xtDirection, ady, speed(ady));
        return;
    }
    if (duration >= xtLongTapTime) {
        xtLongTapGesture(xtTouchEnd);
        return;
    }
    // Only the first tap starts the timer, so later taps don't extend the wait. With the defaults,
    // unmoved taps ending at 0 and 200 ms make one double tap; at 0 and 300 ms, two single taps.
    if (xtTapCount == 0) {
        xtTouchBeganTime = millisecondNow();
        schedule(schedule_selector(XTLayer::tapHandler), xtDoubleTapTime / 1000.0f, 1, 0.0f);
    }
    ++xtTapCount;
}

void XTLayer::tapHandler(float) {
    unschedule(schedule_selector(XTLayer::tapHandler));
    const std::int32_t taps = xtTapCount;
    // Cleared before the hooks run, so the next tap starts a new run with its own timer.
    xtTapCount = 0;
    if (taps == 1) {
        // A slow or short drag is counted as a tap too; the moved flag drops it here. Runs of
        // three or more taps call no hook.
        if (!xtTouchMoved) xtTapGesture(xtTouchEnd);
    } else if (taps == 2) {
        xtDoubleTapGesture(xtTouchEnd);
    }
}

void XTLayer::xtTouchesBegan(eng::TouchSet*, eng::Event*) {}
void XTLayer::xtTouchesMoved(eng::TouchSet*, eng::Event*) {}
void XTLayer::xtTouchesEnded(eng::TouchSet*, eng::Event*) {}
void XTLayer::xtTouchesBegan(eng::Vec2) {}
void XTLayer::xtTouchesMoved(eng::Vec2) {}
void XTLayer::xtTouchesEnded(eng::Vec2) {}
void XTLayer::xtTapGesture(eng::Vec2) {}
void XTLayer::xtDoubleTapGesture(eng::Vec2) {}
void XTLayer::xtLongTapGesture(eng::Vec2) {}
void XTLayer::xtSwipeGesture(XTTouchDirection, float, float) {}
