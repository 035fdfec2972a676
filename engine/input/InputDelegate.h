// What the touch and back-key dispatchers deliver to: single-touch, all-at-once and back-key callbacks,
// and the reference-counted object behind them, which a dispatcher keeps alive while it needs it.
#pragma once

#include "engine/base/Object.h"
#include "engine/input/Touch.h"

namespace eng {

class InputDelegate {
public:
    virtual ~InputDelegate() = default;

    // The object that owns this delegate; retained by a dispatcher for a delivery or a waiting change.
    [[nodiscard]] virtual Object* delegateObject() = 0;

    // Single-touch callbacks (for single-touch handlers): true from began claims the touch.
    virtual bool ccTouchBegan(Touch* touch, Event* event) = 0;
    virtual void ccTouchMoved(Touch* touch, Event* event) = 0;
    virtual void ccTouchEnded(Touch* touch, Event* event) = 0;
    virtual void ccTouchCancelled(Touch* touch, Event* event) = 0;

    // All-at-once callbacks; the set is never empty.
    virtual void ccTouchesBegan(TouchSet* touches, Event* event) = 0;
    virtual void ccTouchesMoved(TouchSet* touches, Event* event) = 0;
    virtual void ccTouchesEnded(TouchSet* touches, Event* event) = 0;
    virtual void ccTouchesCancelled(TouchSet* touches, Event* event) = 0;

    // The back key.
    virtual void keyBackClicked() = 0;
};

}  // namespace eng
