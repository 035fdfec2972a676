// The salon's button holder: the engine's menu registered as a single-touch handler at priority 0 that
// does not swallow, so the salon layer under a button receives every touch on it as well.
#pragma once

#include <cstdarg>

#include "engine/ui/Menu.h"

namespace eng {
class Array;
class MenuItem;
}  // namespace eng

class MenuPanel : public eng::Menu {
public:
    // The items of a null-terminated list (the salon passes one item and the null), autoreleased; null
    // when the menu's initialisation fails.
    static MenuPanel* create(eng::MenuItem* item, ...);
    // An empty panel: valid, claims no touch.
    static MenuPanel* create();
    // item and then the items of args up to the first null; a null item makes no item list.
    static MenuPanel* createWithItems(eng::MenuItem* item, std::va_list args);
    // The items of items in order (null: none), autoreleased; null when initialisation fails.
    static MenuPanel* createWithArray(const eng::Array* items);

    // Always priority 0 without swallowing; the menu's stored touch priority (-128) is not used.
    void registerWithTouchDispatcher() override;

protected:
    MenuPanel() = default;
};
