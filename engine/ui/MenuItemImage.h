// A picture button: a normal and a pressed picture (sprites placed at the item's origin), the item's
// size being the normal picture's. Opacity and tint of the item reach both pictures through the cascade.
#pragma once

#include <string>

#include "engine/ui/MenuItem.h"

namespace eng {

class Sprite;

class MenuItemImage : public MenuItem {
public:
    // Pictures from files (a missing one gives a sprite of size 0), no action (autoreleased).
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile);
    // The same, calling (target->*selector)(item) on activation.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, Object* target,
                                 SEL_MenuHandler selector);

    // Replaces the normal picture (the old one is removed and released); the size follows it. The item
    // keeps its scale, anchor, position, rotation, tag and actions. Null removes the picture.
    void setNormalImage(Sprite* image);
    // Replaces the pressed picture in the same way; the size stays the normal picture's.
    void setSelectedImage(Sprite* image);
    // The pictures (non-owning children), or null.
    [[nodiscard]] Sprite* getNormalImage() const { return m_normal; }
    [[nodiscard]] Sprite* getSelectedImage() const { return m_pressed; }

    // The pressed picture while one exists, else the normal one stays.
    void selected() override;
    void unselected() override;

private:
    MenuItemImage() = default;
    void replaceImage(Sprite*& slot, Sprite* image);
    void updateLook();

    Sprite* m_normal = nullptr;   // child, owned by the node tree
    Sprite* m_pressed = nullptr;  // child, owned by the node tree
};

}  // namespace eng
