#include "app/SplashActivity.h"

#include "app/BannerSqueeze.h"
#include "app/HomeScene.h"
#include "app/demoClass.h"
#include "engine/base/Log.h"
#include "engine/base/ZeroedCreate.h"
#include "engine/scene/Director.h"

SplashActivity::SplashActivity() = default;
SplashActivity::~SplashActivity() = default;

SplashActivity* SplashActivity::create() {
    return eng::createZeroed<SplashActivity>();
}

eng::Scene* SplashActivity::scene() {
    return eng::Scene::createWithLayer(create());
}

bool SplashActivity::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    Win_Size = eng::Director::shared().winSize();
    const float W = Win_Size.width;
    const float H = Win_Size.height;
    demoClass::QUBPromotion_HideMoreButton();

    const char* splashFile = nullptr;
    eng::Vec2 playPoint;
    if (H > W) {
        Scale_X = W / 768;
        Scale_Y = H / 1024;
        splashFile = "splash_tovarine_portarit.png";
        playPoint = eng::Vec2{398 * Scale_X, 236 * Scale_Y};
    } else if (W > H) {
        Scale_X = W / 1024;
        Scale_Y = H / 768;
        splashFile = "splash_tovarine_landscape.png";
        playPoint = eng::Vec2{538 * Scale_X, 203 * Scale_Y};
    }
    if (splashFile) {
        Splash_Sprite = eng::Sprite::create(splashFile);
        Splash_Sprite->setPosition(W / 2, H / 2);
        Splash_Sprite->setScale(Scale_X, Scale_Y);
        addChild(Splash_Sprite, 0);

        Play_Sprite = eng::Sprite::create("play_portrait.png");
        Play_Sprite->setPosition(playPoint);
        Play_Sprite->setScale(Scale_X, Scale_Y);
        addChild(Play_Sprite, 0);
    }

    schedule(schedule_selector(SplashActivity::ScaleMyViewTopAds));
    return true;
}

void SplashActivity::ScaleMyViewTopAds(float) {
    applyBannerSqueeze(this);
}

bool SplashActivity::readTouch(eng::TouchSet* touches) {
    eng::Touch* touch = touches->anyObject();
    if (!touch) return false;
    const eng::Vec2 scenePoint = eng::Director::shared().toScene(touch->getLocationInView());
    // A layer squeezed to height 0 has no inverse: its touches hit nothing.
    const std::optional<eng::Vec2> local = tryConvertToNodeSpace(scenePoint);
    if (!local) return false;
    Touch_Location = *local;
    return true;
}

void SplashActivity::ccTouchesBegan(eng::TouchSet* touches, eng::Event*) {
    readTouch(touches);
}

void SplashActivity::ccTouchesMoved(eng::TouchSet* touches, eng::Event*) {
    readTouch(touches);
}

void SplashActivity::ccTouchesEnded(eng::TouchSet* touches, eng::Event*) {
    const bool located = readTouch(touches);
    // A square window has no play picture; any touch end opens home there, so a child is never stuck.
    const bool opensHome = Play_Sprite ? located && Play_Sprite->boundingBox().containsPoint(Touch_Location) : true;
    // A second touch end in the frame that already asked for home builds no second home.
    if (opensHome && !eng::Director::shared().getPendingScene()) {
        eng::Director::shared().replaceScene(homeScene());
        eng::log("method called");
    }
    eng::log("ccp(POSX*%2.0f,POSY*%2.0f)", static_cast<double>(Touch_Location.x),
             static_cast<double>(Touch_Location.y));
}

void SplashActivity::keyBackClicked() {
    demoClass::getInstance();
}
