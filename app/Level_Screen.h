// The animal selection: eight pages, one animal each, paged with two arrows; the shown animal's button
// opens its salon, Back and the back key return home. Sends the "LevelScreen" hit and asks for an
// interstitial at every opening.
#pragma once

#include "common/Navigation.h"
#include "engine/base/ZeroedCreate.h"
#include "engine/input/Touch.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Sprite.h"

namespace eng {
class Menu;
class MenuItemImage;
}  // namespace eng

// create() and scene() come from eng::Screen.
class Level_Screen : public eng::Screen<Level_Screen> {
public:
    ~Level_Screen() override;

    // Builds the screen at page 1; false only when the engine layer's own init fails.
    bool init() override;
    void ccTouchesBegan(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesMoved(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesEnded(eng::TouchSet* touches, eng::Event* event) override;
    // Home, without a click; nothing when a new scene was asked for in this frame (sceneRequested).
    void keyBackClicked() override;

    // Swaps all eight buttons between their "1" and "2" pictures (normal and pressed).
    void Character_Animation(float dt = 0.0f);
    // Parks the eight animal menus at Hidden_Position.
    void HideMenu();
    // Shows the menu of page (1..8; other values do nothing).
    void Menu_Display(int page);
    void NextAction(eng::Object* sender);
    void PreviousAction(eng::Object* sender);
    void CatAction(eng::Object* sender);
    void DonkeyAction(eng::Object* sender);
    void FrogAction(eng::Object* sender);
    void MouseAction(eng::Object* sender);
    void PandaAction(eng::Object* sender);
    void PigAction(eng::Object* sender);
    void SheepAction(eng::Object* sender);
    void TigerAction(eng::Object* sender);
    // The click, Back disabled, then home; nothing when a new scene was asked for in this frame.
    void BackAction(eng::Object* sender);
    // Mute or unmute (no click) and swap the toggle's normal picture.
    void SoundAction(eng::Object* sender);
    // Asks the host to hide its cross-promotion button.
    void hideMore();
    // Every frame: the banner squeeze.
    void ScaleMyView(float dt);

    // The screen's state; the node pointers point into the scene graph (non-owning).
    eng::Vec2 Touch_Location{};
    eng::Size Win_Size{};
    float Scale_X{};
    float Scale_Y{};
    eng::Sprite* Bg_Sprite{};
    eng::Sprite* Title_Sprite{};
    eng::Sprite* Part_Sprite{};
    eng::MenuItemImage* Animal_Button[kAnimalCount]{};
    eng::Menu* Animal_Menu[kAnimalCount]{};
    bool Character_Frame_Flag{};
    eng::MenuItemImage* Back_Button{};
    eng::Menu* Back_Menu{};
    eng::MenuItemImage* Sound_Button{};
    eng::Menu* Sound_Menu{};
    eng::MenuItemImage* Next_Button{};
    eng::Menu* Next_Menu{};
    eng::MenuItemImage* Previous_Button{};
    eng::Menu* Previous_Menu{};
    int Animal_Page{};

protected:
    Level_Screen();
    template <class T, class... Args>
    friend T* eng::createZeroed(Args&&... args);

private:
    // Keeps the first touch's scene point and drops unused textures; false for an empty set.
    bool storeTouch(eng::TouchSet* touches);
    // hideMore, the click, then the salon of the animal at selection index animalIndex (0 cat .. 7 tiger);
    // nothing when a new scene was asked for in this frame.
    void openSalon(int animalIndex);
};
