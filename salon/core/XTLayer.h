// The gesture layer under every salon: reduces each touch set to one point in layer coordinates, keeps
// the state of the touch in progress, decides swipes, long taps and runs of taps, and calls hooks.
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace eng {
class Array;
}

class XTLayer : public eng::Layer {
public:
    // Which way the finger travelled from the start point to the end point (layer space, y up).
    enum XTTouchDirection : std::int32_t {
        XTTouchDirectionRight = 0,
        XTTouchDirectionLeft = 1,
        XTTouchDirectionDown = 2,
        XTTouchDirectionUp = 3,
    };

    ~XTLayer() override;

    // Began: clears the moved flag, stores the time and the start point, then the point and set hooks.
    void ccTouchesBegan(eng::TouchSet* touches, eng::Event* event) override;
    // Moved: sets the moved flag, stores the point, then the point and set hooks.
    void ccTouchesMoved(eng::TouchSet* touches, eng::Event* event) override;
    // Ended: stores the end point, decides the gesture (its hook runs first), then the point and set hooks.
    void ccTouchesEnded(eng::TouchSet* touches, eng::Event* event) override;
    // Cancelled: the ended hooks run as for an end, so the salon's clean-up runs, but no gesture is decided
    // and the gesture state is left as it was.
    void ccTouchesCancelled(eng::TouchSet* touches, eng::Event* event) override;

    // Hooks for the salon, all empty here. The point forms run first, with the event point.
    virtual void xtTouchesBegan(eng::TouchSet* touches, eng::Event* event);
    virtual void xtTouchesMoved(eng::TouchSet* touches, eng::Event* event);
    virtual void xtTouchesEnded(eng::TouchSet* touches, eng::Event* event);
    virtual void xtTouchesBegan(eng::Vec2 position);
    virtual void xtTouchesMoved(eng::Vec2 position);
    virtual void xtTouchesEnded(eng::Vec2 position);
    // Tap hooks receive the end point of the latest touch when the tap wait is over.
    virtual void xtTapGesture(eng::Vec2 position);
    virtual void xtDoubleTapGesture(eng::Vec2 position);
    virtual void xtLongTapGesture(eng::Vec2 position);
    // distance: along the dominant axis in layer points (positive); speed: points per millisecond.
    virtual void xtSwipeGesture(XTTouchDirection direction, float distance, float speed);

    // The tap wait's timer callback (runs once): counts the taps out into a tap or a double tap.
    void tapHandler(float dt);
    // The clock in milliseconds, modulo 2^32 as a signed value; only differences of readings mean anything.
    [[nodiscard]] static std::int32_t millisecondNow();
    // Every touch of touches in set order, as an autoreleased array.
    [[nodiscard]] static eng::Array* xtAllTouchextromSet(eng::TouchSet* touches);

protected:
    // Gesture defaults: swipe beyond 30 on a 0..300 scale of the window side within 500 ms, long tap
    // from 2000 ms, taps counted out 250 ms after the first.
    XTLayer();

    XTTouchDirection xtDirection{};  // of the latest swipe, set just before its hook
    float xtSwipeMinDistance{};
    float xtSwipeMaxTime{};   // ms
    float xtLongTapTime{};    // ms
    float xtDoubleTapTime{};  // ms
    eng::Vec2 xtTouchStart;
    eng::Vec2 xtTouchCurrent;
    eng::Vec2 xtTouchEnd;
    bool xtTouchMoved{};
    std::int32_t xtTouchBeganTime{};  // millisecondNow() at began, and again at the end of a first tap
    std::int32_t xtTapCount{};

private:
    // The event's touch (the first of the set) in layer coordinates; false for an empty or missing set,
    // which is logged and must not be read.
    bool eventPoint(eng::TouchSet* touches, const char* phase, eng::Vec2& point);
    // What a touch end makes of the finger's travel from its start point, dt ms after its began time; the
    // first that holds wins: a horizontal swipe (mostly sideways, farther than the swipe distance on a 0..300
    // scale of the window width, quicker than the swipe time), a vertical one likewise (window height), a
    // long tap (held at least the long-tap time), else one more tap (the first of a run restarts the began
    // time and starts the tap wait).
    void decideGesture(std::int32_t dt);
};
