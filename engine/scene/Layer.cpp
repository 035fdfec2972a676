/*
 * Keeps a window-sized node's touch and back-key registrations in step with two switches and the
 * running state. While the layer is not running, the setters only record the switch; onEnter
 * registers what is on and onExit takes it out again. Both paths go through the virtual
 * registerWithTouchDispatcher, so a subclass changes its kind of touch handler in one place.
 */
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {
int g_failInits = 0;
}

Layer::Layer() = default;

Layer* Layer::create() {
    Layer* l = new Layer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

void Layer::failNextInits(int n) {
    g_failInits = n < 0 ? 0 : n;
}

bool Layer::init() {
    // Each failing call uses up one count: after failNextInits(2) two inits fail and the third
    // goes on to the normal set-up.
    if (g_failInits > 0) {
        --g_failInits;
        return false;
    }
    if (!Node::init()) return false;
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().winSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    // An unchanged value stops here, so a repeated call never registers the layer twice.
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    // Not running yet: the stored flag is enough, since onEnter reads it.
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        TouchDispatcher::shared().removeDelegate(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    if (!isRunning()) return;
    if (enabled)
        KeypadDispatcher::shared().addDelegate(this);
    else
        KeypadDispatcher::shared().removeDelegate(this);
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher::shared().addStandardDelegate(this, 0);
}

bool Layer::ccTouchBegan(Touch*, Event*) {
    return false;
}
void Layer::ccTouchMoved(Touch*, Event*) {}
void Layer::ccTouchEnded(Touch*, Event*) {}
void Layer::ccTouchCancelled(Touch*, Event*) {}

void Layer::ccTouchesBegan(TouchSet*, Event*) {}
void Layer::ccTouchesMoved(TouchSet*, Event*) {}
void Layer::ccTouchesEnded(TouchSet*, Event*) {}
void Layer::ccTouchesCancelled(TouchSet*, Event*) {}

void Layer::keyBackClicked() {}

void Layer::onEnter() {
    // Handlers register before the children enter, so registration follows the tree in pre-order.
    if (m_touchEnabled) registerWithTouchDispatcher();
    if (m_keypadEnabled) KeypadDispatcher::shared().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (m_touchEnabled) TouchDispatcher::shared().removeDelegate(this);
    if (m_keypadEnabled) KeypadDispatcher::shared().removeDelegate(this);
    Node::onExit();
}

}  // namespace eng
