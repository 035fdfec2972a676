// A button a menu can hold: a target and member called with the item when it is activated, an enabled
// switch, and the pressed look shown while a finger is on it. Picture items derive from it.
#pragma once

#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"

namespace eng {

class MenuItem : public Node {
public:
    // Centre anchor, enabled, not pressed.
    bool init() override;
    // The member called on activation; target is not retained (null: no action).
    void setTarget(Object* target, SEL_MenuHandler selector);
    // Calls the action with this item as sender, when enabled.
    virtual void activate();
    // Shows the pressed look.
    virtual void selected() { m_selected = true; }
    // Shows the normal look.
    virtual void unselected() { m_selected = false; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    // Takes effect at once: a disabled item takes no touch and fires no action.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    // True when scenePoint lies in the item's own rectangle (0, 0, w, h), edges included; an item without
    // area or with a singular transform is never hit.
    [[nodiscard]] bool hitTest(Vec2 scenePoint) const;

protected:
    MenuItem() = default;

private:
    Object* m_callee = nullptr;  // non-owning
    SEL_MenuHandler m_selector = nullptr;
    bool m_enabled = true;
    bool m_selected = false;
};

}  // namespace eng
