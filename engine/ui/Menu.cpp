/*
 * Builds a menu from its items and carries one touch from press to action. The factories all end
 * in createWithArray, which runs initWithArray and returns an autoreleased menu. ccTouchBegan
 * claims a touch by setting m_touchId and m_selected together, and the later touch handlers act
 * only on a touch with that id. Ending, cancelling and leaving the scene go through releaseTouch,
 * which clears both fields.
 */
#include "engine/ui/Menu.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"

namespace eng {

Menu* Menu::create(MenuItem* first, ...) {
    std::va_list rest;
    va_start(rest, first);
    Menu* m = createWithItems(first, rest);
    va_end(rest);
    return m;
}

Menu* Menu::create() {
    return createWithArray(nullptr);
}

Menu* Menu::createWithItems(MenuItem* first, std::va_list rest) {
    Array* items = first ? Array::createWithList(first, rest) : nullptr;
    return createWithArray(items);
}

Menu* Menu::createWithItem(MenuItem* item) {
    // A null item ends the list at once, so the result is an empty menu.
    return create(item, nullptr);
}

Menu* Menu::createWithArray(const Array* items) {
    auto* m = new Menu();
    if (!m->initWithArray(items)) {
        m->release();
        return nullptr;
    }
    m->autorelease();
    return m;
}

bool Menu::initWithArray(const Array* items) {
    if (!Layer::init()) return false;
    ignoreAnchorPointForPosition(true);
    setPosition(0.0f, 0.0f);
    m_touchPriority = -128;
    m_enabled = true;
    m_touchId.reset();
    setTouchEnabled(true);
    if (items) {
        for (Object* o : *items) {
            if (auto* item = dynamic_cast<MenuItem*>(o)) {
                addChild(item);
            } else {
                log("Menu: skipping an element that is not a menu item");
            }
        }
    }
    return true;
}

void Menu::registerWithTouchDispatcher() {
    TouchDispatcher::shared().addTargetedDelegate(this, 0, false);
}

bool Menu::acceptsTouches() const {
    if (!m_enabled || !isRunning()) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(Vec2 scenePoint) const {
    const auto& children = getChildren();
    // Walks from the last child to the first, so where two items overlap, the later one gets the
    // touch.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(scenePoint)) return item;
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch, Event*) {
    // A claim the dispatcher dropped (touch switched off and on while held) ends and never comes back.
    if (m_touchId && !TouchDispatcher::shared().hasClaim(this, *m_touchId)) releaseTouch();
    if (m_touchId || !acceptsTouches()) return false;
    MenuItem* item = itemForTouch(touch->getLocation());
    if (!item) return false;
    m_touchId = touch->getID();
    m_selected = item;
    item->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event*) {
    // An empty m_touchId differs from every id, so this also turns away moves while no touch is
    // held.
    if (m_touchId != touch->getID() || !m_selected) return;
    const bool on = m_selected->isVisible() && m_selected->isEnabled() && m_selected->hitTest(touch->getLocation());
    if (on && !m_selected->isSelected()) m_selected->selected();
    if (!on && m_selected->isSelected()) m_selected->unselected();
}

void Menu::ccTouchEnded(Touch* touch, Event*) {
    if (m_touchId != touch->getID()) return;
    // This reference keeps the item alive once releaseTouch clears m_selected, even if the action
    // removes the item from the menu.
    RefPtr<MenuItem> item = m_selected;
    // Released before the action runs, so the action finds the item unpressed and the menu free to
    // claim another touch.
    releaseTouch();
    // Fire only when the claim would succeed again now, for the same item.
    if (item && acceptsTouches() && item->getParent() == this && itemForTouch(touch->getLocation()) == item.get())
        item->activate();
}

void Menu::ccTouchCancelled(Touch* touch, Event*) {
    if (m_touchId == touch->getID()) releaseTouch();
}

void Menu::onExit() {
    releaseTouch();
    Layer::onExit();
}

void Menu::releaseTouch() {
    if (m_selected) m_selected->unselected();
    m_selected.reset();
    m_touchId.reset();
}

}  // namespace eng
