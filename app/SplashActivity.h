// The first screen of every launch: the studio's splash picture and a play picture laid out for the
// window's shape; a touch that ends over the play picture opens home.
#pragma once

#include "engine/base/ZeroedCreate.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Sprite.h"

// create() and scene() come from eng::Screen.
class SplashActivity : public eng::Screen<SplashActivity> {
public:
    ~SplashActivity() override;

    bool init() override;
    void ccTouchesBegan(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesMoved(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesEnded(eng::TouchSet* touches, eng::Event* event) override;
    void keyBackClicked() override;

    // The banner squeeze, scheduled every frame.
    void ScaleMyViewTopAds(float dt);

    eng::Size Win_Size;
    eng::Sprite* Splash_Sprite;  // child of the layer, not owned
    eng::Sprite* Play_Sprite;    // child of the layer, not owned; null on a square window
    eng::Vec2 Touch_Location;    // the latest touch, in the layer's own coordinates
    float Scale_X;               // of the layout in use; 0 on a square window
    float Scale_Y;

protected:
    SplashActivity();
    template <class T, class... Args>
    friend T* eng::createZeroed(Args&&... args);

private:
    // Stores the first touch of the set in layer coordinates; false when the layer is squeezed flat.
    bool readTouch(eng::TouchSet* touches);
};
