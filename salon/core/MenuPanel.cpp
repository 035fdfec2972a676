/*
 * Creates menu panels through one path: the variadic form opens the argument list, createWithItems
 * gathers it into an array and createWithArray builds the panel.
 */
#include "salon/core/MenuPanel.h"

#include "engine/base/Array.h"
#include "engine/input/TouchDispatcher.h"

MenuPanel* MenuPanel::create(eng::MenuItem* item, ...) {
    std::va_list args;
    va_start(args, item);
    MenuPanel* panel = createWithItems(item, args);
    va_end(args);
    return panel;
}

MenuPanel* MenuPanel::create() {
    return createWithArray(nullptr);
}

MenuPanel* MenuPanel::createWithItems(eng::MenuItem* item, std::va_list args) {
    eng::Array* items = item ? eng::Array::createWithList(item, args) : nullptr;
    return createWithArray(items);
}

MenuPanel* MenuPanel::createWithArray(const eng::Array* items) {
    auto* panel = new MenuPanel();
    if (!panel->initWithArray(items)) {
        // The reference from new is still held here: release drops it on failure, while
        // autorelease below hands it over, so a caller keeping the panel must retain it or give it
        // a parent.
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

void MenuPanel::registerWithTouchDispatcher() {
    eng::TouchDispatcher::shared().addTargetedDelegate(this, 0, false);
}
