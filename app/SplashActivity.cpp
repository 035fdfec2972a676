#include "app/SplashActivity.h"

#include <optional>

#include "app/demoClass.h"
#include "common/BannerSqueeze.h"
#include "common/DesignGrid.h"
#include "common/Navigation.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {
// The landscape layout's grid: the design grid turned.
constexpr eng::Size kLandscapeGrid{kDesignHeight, kDesignWidth};
}  // namespace

SplashActivity::SplashActivity() = default;
SplashActivity::~SplashActivity() = default;

bool SplashActivity::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    Win_Size = eng::Director::shared().winSize();
    const float W = Win_Size.width;
    const float H = Win_Size.height;
    demoClass::QUBPromotion_HideMoreButton();

    // Portrait windows are laid out on the design grid, landscape ones on its 1024 x 768 turn; a square
    // one has no layout (scale 0, no pictures).
    const char* splashFile = nullptr;
    eng::Vec2 scale;
    eng::Vec2 play;  // the play picture's design point
    if (H > W) {
        splashFile = "splash_tovarine_portarit.png";
        scale = designScale(Win_Size);
        play = {398, 236};
    } else if (W > H) {
        splashFile = "splash_tovarine_landscape.png";
        scale = designScale(Win_Size, kLandscapeGrid);
        play = {538, 203};
    }
    Scale_X = scale.x;
    Scale_Y = scale.y;
    if (splashFile) {
        Splash_Sprite = eng::Sprite::create(splashFile);
        Splash_Sprite->setPosition(W / 2, H / 2);
        Splash_Sprite->setScale(Scale_X, Scale_Y);
        addChild(Splash_Sprite, 0);

        Play_Sprite = eng::Sprite::create("play_portrait.png");
        Play_Sprite->setPosition(designPoint(Scale_X, Scale_Y, play.x, play.y));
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
    const std::optional<eng::Vec2> scenePoint = eng::firstTouchLocation(touches);
    if (!scenePoint) return false;
    // A layer squeezed to height 0 has no inverse: its touches hit nothing.
    const std::optional<eng::Vec2> local = tryConvertToNodeSpace(*scenePoint);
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
    if (opensHome && goHome()) eng::log("method called");
    eng::log("ccp(POSX*%2.0f,POSY*%2.0f)", static_cast<double>(Touch_Location.x),
             static_cast<double>(Touch_Location.y));
}

void SplashActivity::keyBackClicked() {
    demoClass::getInstance();
}
