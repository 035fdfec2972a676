/*
 * Builds the button from the inside out: the item carries the scale and the menu the position, so
 * point is never multiplied by the scale.
 */
#include "common/PictureButton.h"

PictureButton addPictureButton(eng::Node* screen, const std::string& picture, eng::Object* target,
                               eng::SEL_MenuHandler action, float scaleX, float scaleY, eng::Vec2 point, int z) {
    eng::MenuItemImage* item = eng::MenuItemImage::create(picture, picture, target, action);
    item->setScale(scaleX, scaleY);
    eng::Menu* menu = eng::Menu::create(item, nullptr);
    menu->setPosition(point);
    screen->addChild(menu, z);
    return {item, menu};
}
