// A layer of menu items that takes one touch at a time as a single-touch handler: it claims a touch
// that begins on one of its items, shows the item pressed while the finger stays on it, fires at the end.
#pragma once

#include <cstdarg>
#include <optional>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace eng {

class Array;

class Menu : public Layer {
public:
    // The items of a null-terminated list as children (autoreleased); null when initialisation fails.
    static Menu* create(MenuItem* first, ...);
    // An empty menu: valid, claims nothing.
    static Menu* create();
    // From a null-terminated va_list that follows first (first null: no items).
    static Menu* createWithItems(MenuItem* first, std::va_list rest);
    // From the items of items, in order (null: no items); other objects are logged and skipped.
    static Menu* createWithArray(const Array* items);
    // One item.
    static Menu* createWithItem(MenuItem* item);

    // Window size, position (0, 0) with the anchor ignored, touch on, nothing pressed; adds the items.
    virtual bool initWithArray(const Array* items);
    // Single-touch handler at priority 0 that does not swallow (the stored touch priority is not used).
    void registerWithTouchDispatcher() override;
    // Takes effect at once: a disabled menu claims nothing and fires nothing.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    // The touch priority attribute set by initialisation (-128); kept for subclasses, unused by registration.
    [[nodiscard]] int getTouchPriority() const { return m_touchPriority; }
    // The item pressed by the touch held now (non-owning), or null.
    [[nodiscard]] MenuItem* getSelectedItem() const { return m_selected; }

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    // Leaving the scene drops the touch held and unpresses its item.
    void onExit() override;

protected:
    Menu() = default;
    // The topmost drawn item that would claim a touch at scenePoint now, or null.
    [[nodiscard]] MenuItem* itemForTouch(Vec2 scenePoint) const;
    // Running, enabled, and visible with every ancestor.
    [[nodiscard]] bool acceptsTouches() const;

private:
    void releaseTouch();

    RefPtr<MenuItem> m_selected;   // kept while pressed: an action may remove it
    std::optional<int> m_touchId;  // the id of the touch held
    int m_touchPriority = 0;
    bool m_enabled = true;
};

}  // namespace eng
