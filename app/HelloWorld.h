// The home screen: animated background, looping music when sound is on, the Start button (to the
// animal selection) and the sound toggle; sends the "HelloWorld" hit and asks the host for its extras.
#pragma once

#include "engine/base/ZeroedCreate.h"
#include "engine/input/Touch.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Sprite.h"

namespace eng {
class Menu;
class MenuItemImage;
}  // namespace eng

// create() and scene() come from eng::Screen.
class HelloWorld : public eng::Screen<HelloWorld> {
public:
    ~HelloWorld() override;

    // Builds the screen; false only when the engine layer's own init fails.
    bool init() override;
    void ccTouchesBegan(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesMoved(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesEnded(eng::TouchSet* touches, eng::Event* event) override;
    // Asks the host bridge for its back-key call; the home screen stays.
    void keyBackClicked() override;

    // Start: the click, then a new animal selection replaces this screen.
    void StartAction(eng::Object* sender);
    // Sound toggle: the click, then mute or unmute and swap the toggle's normal picture.
    void SoundAction(eng::Object* sender);
    // Every frame: the banner squeeze.
    void ScaleMyView(float dt);

    // The screen's state; the node pointers point into the scene graph (non-owning).
    eng::Vec2 Touch_Location{};
    eng::Size Win_Size{};
    float Scale_X{};
    float Scale_Y{};
    eng::Sprite* Bg_Sprite{};
    eng::MenuItemImage* Sound_Button{};
    eng::MenuItemImage* Start_Button{};
    eng::Menu* Sound_Menu{};
    eng::Menu* Start_Menu{};

protected:
    HelloWorld();
    template <class T, class... Args>
    friend T* eng::createZeroed(Args&&... args);
};
