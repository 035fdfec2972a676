/*
 * Builds a button from two sprite children and shows at most one of them at a time. Both setters
 * swap a child through replaceImage and finish with updateLook, which picks the visible picture
 * from the pressed state that MenuItem keeps. selected and unselected change that state first,
 * because updateLook reads it.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace eng {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile) {
    return create(normalFile, selectedFile, nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile, Object* target,
                                     SEL_MenuHandler selector) {
    auto* item = new MenuItemImage();
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    item->setTarget(target, selector);
    item->setNormalImage(Sprite::create(normalFile));
    item->setSelectedImage(Sprite::create(selectedFile));
    item->autorelease();
    return item;
}

void MenuItemImage::replaceImage(Sprite*& slot, Sprite* image) {
    if (slot == image) return;
    // Checked before the old picture is removed, so a refused image leaves the slot unchanged.
    // This also refuses the sprite in the item's other slot.
    if (image && image->getParent()) {
        log("MenuItemImage: the new picture already has a parent; the old picture stays");
        return;
    }
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2{0.0f, 0.0f});
        image->setPosition(0.0f, 0.0f);
        addChild(image);
    }
}

void MenuItemImage::setNormalImage(Sprite* image) {
    replaceImage(m_normal, image);
    // Reads m_normal, not image: after a refusal the old picture is still there and the size must
    // stay its own.
    setContentSize(m_normal ? m_normal->getContentSize() : Size{});
    updateLook();
}

void MenuItemImage::setSelectedImage(Sprite* image) {
    replaceImage(m_pressed, image);
    updateLook();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    updateLook();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateLook();
}

void MenuItemImage::updateLook() {
    const bool pressed = isSelected() && m_pressed;
    if (m_normal) m_normal->setVisible(!pressed);
    if (m_pressed) m_pressed->setVisible(pressed);
}

}  // namespace eng
