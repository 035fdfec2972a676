// A full-window node that receives touches and the back key. Its position places its origin; the
// anchor is only the pivot of scale and rotation. Screens derive from it.
#pragma once

#include "engine/input/InputDelegate.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace eng {

class Layer : public Node, public InputDelegate {
public:
    // An empty layer of window size (autoreleased), or null when init fails.
    static Layer* create();
    // Window size, centre anchor, anchor ignored for placement. Fails while failNextInits is counting.
    bool init() override;
    // Test hook: the next n calls of Layer::init fail.
    static void failNextInits(int n);

    // All-at-once touch handling; while running, (un)registers with the dispatcher (deferred in a delivery).
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return m_touchEnabled; }
    // Back key delivery, whatever the touch switch.
    void setKeypadEnabled(bool enabled);
    [[nodiscard]] bool isKeypadEnabled() const { return m_keypadEnabled; }
    // Called when touch goes on while running or the layer starts running with touch on.
    // Default: all-at-once handler at priority 0. Menus register as single-touch handlers instead.
    virtual void registerWithTouchDispatcher();

    // The layer itself.
    [[nodiscard]] Object* delegateObject() override { return this; }

    // Single-touch callbacks (for layers registered as single-touch handlers): true claims the touch.
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

    // All-at-once callbacks; the set is never empty. A cancel is not an end: by default it does nothing,
    // and a layer that wants its end clean-up for a cancel overrides ccTouchesCancelled.
    void ccTouchesBegan(TouchSet* touches, Event* event) override;
    void ccTouchesMoved(TouchSet* touches, Event* event) override;
    void ccTouchesEnded(TouchSet* touches, Event* event) override;
    void ccTouchesCancelled(TouchSet* touches, Event* event) override;

    // The back key, when the keypad switch is on.
    void keyBackClicked() override;

    void onEnter() override;
    void onExit() override;

protected:
    Layer();

private:
    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
};

}  // namespace eng
