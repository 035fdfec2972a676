/*
 * Builds the home screen in init and from then on only reacts: to menu presses, touches, the back
 * key and a per-frame squeeze callback. Positions and scales come from designScale and
 * designPoint, so the same design numbers fit other window sizes. Start leaves through
 * goToSelection, guarded by sceneRequested. The touch handlers only keep the latest scene point
 * and log it at the end, while the buttons work through menu selectors.
 */
#include "app/HelloWorld.h"

#include <tuple>

#include "app/demoClass.h"
#include "common/BannerSqueeze.h"
#include "common/DesignGrid.h"
#include "common/GoogleAnalytics.h"
#include "common/Navigation.h"
#include "common/PictureButton.h"
#include "common/ScreenTouch.h"
#include "common/Settings.h"
#include "common/SoundToggle.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animation.h"
#include "engine/audio/SoundEngine.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

HelloWorld::HelloWorld() = default;
HelloWorld::~HelloWorld() = default;

bool HelloWorld::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);

    if (sound_On_Off == 1) {
        eng::SoundEngine::shared().playBackgroundMusic("Jungle_River.mp3", true);
        eng::SoundEngine::shared().setBackgroundMusicVolume(kMusicVolumeOn);
    }

    GoogleAnalytics* analytics = GoogleAnalytics::create();
    if (analytics) {
        addChild(analytics, 0);
        analytics->call_google_analytics("HelloWorld");
    }

    demoClass::QUBPromotion_ShowMoreButton();
    demoClass::QUBPromotion_ShowHomeScreenPopup(true);

    setTouchEnabled(true);

    Win_Size = eng::Director::shared().winSize();
    // On a 1536 x 2048 window the pair is (2, 2), so the Start button's design point (370, 480)
    // lands at (740, 960).
    const eng::Vec2 scale = designScale(Win_Size);
    Scale_X = scale.x;
    Scale_Y = scale.y;
    I5_Height = 0.0f;  // no tall-phone picture set on this platform

    Bg_Sprite = eng::Sprite::create("Home_Bg1.png");
    Bg_Sprite->setPosition(designPoint(Scale_X, Scale_Y, 384, 512));
    Bg_Sprite->setScale(Scale_X, Scale_Y);
    addChild(Bg_Sprite, 0);

    // Bg1 for 2.0 s, then Bg2, Bg1, Bg2 at 0.3 s each, the last one left showing; forever.
    eng::Animation* flash = eng::Animation::create();
    flash->addSpriteFrameWithFileName("Home_Bg2.png");
    flash->addSpriteFrameWithFileName("Home_Bg1.png");
    flash->addSpriteFrameWithFileName("Home_Bg2.png");
    flash->setDelayPerUnit(0.3f);
    // Without the restore, Home_Bg2.png stays up during the 2.0 s delay from the second round on;
    // a round lasts 2.0 + 3 x 0.3 = 2.9 s.
    flash->setRestoreOriginalFrame(false);
    Bg_Sprite->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(2.0f), eng::Animate::create(flash), nullptr)));

    std::tie(Start_Button, Start_Menu) =
        addPictureButton(this, "Home_start.png", this, menu_selector(HelloWorld::StartAction), Scale_X, Scale_Y,
                         designPoint(Scale_X, Scale_Y, 370, 480));

    // Picked from the sound state at opening; later presses swap it in SoundAction.
    const char* picture = soundPicture(kFrontSoundPictures);
    std::tie(Sound_Button, Sound_Menu) = addPictureButton(this, picture, this, menu_selector(HelloWorld::SoundAction),
                                                          Scale_X, Scale_Y, designPoint(Scale_X, Scale_Y, 190, 60));

    schedule(schedule_selector(HelloWorld::ScaleMyView));
    return true;
}

eng::Scene* homeScene() {
    return HelloWorld::scene();
}

void HelloWorld::StartAction(eng::Object*) {
    // A second press in the frame that already asked for the selection builds no second one.
    if (sceneRequested()) return;
    // Reached only by an accepted press, so a refused one makes no sound either.
    eng::SoundEngine::shared().playEffect(kClickSound);
    goToSelection();
}

void HelloWorld::SoundAction(eng::Object*) {
    eng::SoundEngine::shared().playEffect(kClickSound);
    toggleSound(Sound_Button, kFrontSoundPictures);
}

void HelloWorld::ScaleMyView(float) {
    applyBannerSqueeze(this);
}

void HelloWorld::ccTouchesBegan(eng::TouchSet* touches, eng::Event*) {
    storeSceneTouch(touches, Touch_Location);
}

void HelloWorld::ccTouchesMoved(eng::TouchSet* touches, eng::Event*) {
    storeSceneTouch(touches, Touch_Location);
}

void HelloWorld::ccTouchesEnded(eng::TouchSet* touches, eng::Event*) {
    // With a null or empty set nothing is logged, because Touch_Location would still hold an
    // earlier value.
    if (storeSceneTouch(touches, Touch_Location)) logTouchEnd(Touch_Location);
}

void HelloWorld::keyBackClicked() {
    // This getInstance is no accessor: it calls the host activity's static method and drops the
    // object returned.
    demoClass::getInstance();
}
