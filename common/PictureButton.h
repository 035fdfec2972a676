// The screens' picture button: one picture for both looks, the screen's scale, alone in a one-item
// menu whose position is the button's point; the menu is added to the screen.
#pragma once

#include <string>
#include <utility>

#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

// The item and its menu; both non-owning (children of the screen's tree).
using PictureButton = std::pair<eng::MenuItemImage*, eng::Menu*>;

// Makes the button calling target's action, scaled (scaleX, scaleY), its menu at point (already on the
// window grid) and added to screen at z.
PictureButton addPictureButton(eng::Node* screen, const std::string& picture, eng::Object* target,
                               eng::SEL_MenuHandler action, float scaleX, float scaleY, eng::Vec2 point, int z = 0);
