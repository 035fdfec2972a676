/*
 * Pages through eight animals by moving menus rather than rebuilding them: init creates all eight
 * buttons, parks them and places the first. Animal_Page runs from 1 to 8 and the array index is
 * the page minus 1; the same index picks the picture name, the handler and the salon. The arrows
 * change the page, park all animal menus and place one, in that order. Timers swap the animals'
 * pictures each second and apply the squeeze each frame. Opening a salon or going back is limited
 * to one scene request per frame.
 */
#include "app/Level_Screen.h"

#include <cstdint>
#include <cstdio>
#include <string>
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
#include "engine/audio/SoundEngine.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

namespace {

// The order is shared with animalActions in init and the indices in the animal handlers; a name
// moved here alone would open another animal's salon.
constexpr const char* kAnimals[kAnimalCount] = {"Cat", "Donkey", "Frog", "Mouse", "Panda", "Pig", "Sheep", "Tiger"};
// In window points, not scaled by the design grid. Parked menus stay in the scene and keep being
// animated.
constexpr eng::Vec2 kHiddenPosition{10000.0f, 10000.0f};
constexpr std::uint8_t kDimmed = 200;
constexpr std::uint8_t kFull = 255;

// "Level_<Animal><n>.png"
std::string animalPicture(int index, int n) {
    // index must be 0..7; it is not checked here. The longest name used, "Level_Donkey1.png",
    // takes 18 bytes with its terminator.
    char name[48];
    std::snprintf(name, sizeof name, "Level_%s%d.png", kAnimals[index], n);
    return name;
}

}  // namespace

eng::Scene* selectionScene() {
    return Level_Screen::scene();
}

Level_Screen::Level_Screen() = default;
Level_Screen::~Level_Screen() = default;

bool Level_Screen::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);

    if (GoogleAnalytics* analytics = GoogleAnalytics::create()) {
        addChild(analytics, 0);
        analytics->call_google_analytics("LevelScreen");
    }

    demoClass::ShowFullScreenAd();
    demoClass::QUBPromotion_ShowMoreButton();
    demoClass::QUBPromotion_ShowHomeScreenPopup(false);

    setTouchEnabled(true);
    Animal_Page = 1;

    Win_Size = eng::Director::shared().winSize();
    const eng::Vec2 scale = designScale(Win_Size);
    Scale_X = scale.x;
    Scale_Y = scale.y;
    I5_Height = 0.0f;  // no tall-phone picture set on this platform

    Bg_Sprite = eng::Sprite::create("Level_Bg.png");
    Bg_Sprite->setPosition(Win_Size.width / 2.0f, Win_Size.height / 2.0f);
    Bg_Sprite->setScale(Scale_X, Scale_Y);
    addChild(Bg_Sprite, 0);

    Title_Sprite = eng::Sprite::create("Level_chooseanimal.png");
    Title_Sprite->setPosition(designPoint(Scale_X, Scale_Y, 384, 935));
    Title_Sprite->setScale(Scale_X, Scale_Y);
    addChild(Title_Sprite, 0);

    const eng::SEL_MenuHandler animalActions[kAnimalCount] = {
        menu_selector(Level_Screen::CatAction),   menu_selector(Level_Screen::DonkeyAction),
        menu_selector(Level_Screen::FrogAction),  menu_selector(Level_Screen::MouseAction),
        menu_selector(Level_Screen::PandaAction), menu_selector(Level_Screen::PigAction),
        menu_selector(Level_Screen::SheepAction), menu_selector(Level_Screen::TigerAction)};
    for (int i = 0; i < kAnimalCount; ++i) {
        const std::string picture = animalPicture(i, 1);
        std::tie(Animal_Button[i], Animal_Menu[i]) = addPictureButton(this, picture, this, animalActions[i], Scale_X,
                                                                      Scale_Y, designPoint(Scale_X, Scale_Y, 384, 565));
    }
    // All eight were just created on the same spot, so they are parked first and then page 1's
    // menu alone is brought back.
    HideMenu();
    Animal_Menu[0]->setPosition(designPoint(Scale_X, Scale_Y, 384, 565));

    Part_Sprite = eng::Sprite::create("Level_part.png");
    Part_Sprite->setPosition(designPoint(Scale_X, Scale_Y, 384, 382));
    Part_Sprite->setScale(Scale_X, Scale_Y);
    addChild(Part_Sprite, 0);

    std::tie(Next_Button, Next_Menu) =
        addPictureButton(this, "Level_next.png", this, menu_selector(Level_Screen::NextAction), Scale_X, Scale_Y,
                         designPoint(Scale_X, Scale_Y, 640, 285));

    std::tie(Previous_Button, Previous_Menu) =
        addPictureButton(this, "Level_pre.png", this, menu_selector(Level_Screen::PreviousAction), Scale_X, Scale_Y,
                         designPoint(Scale_X, Scale_Y, 130, 275));
    // Page 1 has no page before it. Dimming is only a look: the button still takes presses, and
    // PreviousAction does not page on them.
    Previous_Menu->setOpacity(kDimmed);

    std::tie(Back_Button, Back_Menu) =
        addPictureButton(this, "Level_Back.png", this, menu_selector(Level_Screen::BackAction), Scale_X, Scale_Y,
                         designPoint(Scale_X, Scale_Y, 70, 60));

    const char* picture = soundPicture(kFrontSoundPictures);
    std::tie(Sound_Button, Sound_Menu) = addPictureButton(this, picture, this, menu_selector(Level_Screen::SoundAction),
                                                          Scale_X, Scale_Y, designPoint(Scale_X, Scale_Y, 190, 60));

    // Called once directly so the first change does not wait a second: the flag starts false, so
    // the "2" pictures replace the "1" pictures right away, and the timer then goes on with 1, 2,
    // 1.
    Character_Animation();
    schedule(schedule_selector(Level_Screen::Character_Animation), 1.0f);
    schedule(schedule_selector(Level_Screen::ScaleMyView));
    return true;
}

void Level_Screen::Character_Animation(float) {
    const int n = Character_Frame_Flag ? 1 : 2;
    // Parked animals are swapped too, so a page turn finds the current frame already in place.
    for (int i = 0; i < kAnimalCount; ++i) {
        const std::string picture = animalPicture(i, n);
        Animal_Button[i]->setNormalImage(eng::Sprite::create(picture));
        // A separate sprite of the same picture, so a press does not change the look.
        Animal_Button[i]->setSelectedImage(eng::Sprite::create(picture));
    }
    Character_Frame_Flag = !Character_Frame_Flag;
}

void Level_Screen::HideMenu() {
    for (eng::Menu* menu : Animal_Menu) menu->setPosition(kHiddenPosition);
}

// Only places a menu; the one shown before stays unless HideMenu ran first. Page 5, for example,
// places index 4, Panda. Pages 1 and 8 leave the arrows' opacity to the callers.
void Level_Screen::Menu_Display(int page) {
    if (page == 1) {
        Animal_Menu[0]->setPosition(designPoint(Scale_X, Scale_Y, 384, 565));
    } else if (page >= 2 && page <= 7) {
        Next_Menu->setOpacity(kFull);
        Previous_Menu->setOpacity(kFull);
        Animal_Menu[page - 1]->setPosition(designPoint(Scale_X, Scale_Y, 384, 565));
    } else if (page == 8) {
        Animal_Menu[7]->setPosition(designPoint(Scale_X, Scale_Y, 384, 565));
    }
}

void Level_Screen::NextAction(eng::Object*) {
    // From page 7 this moves to 8, sets both arrows full and then dims Next below; on page 8 it
    // plays no click and only dims Next again.
    if (Animal_Page <= 7) {
        eng::SoundEngine::shared().playEffect(kClickSound);
        ++Animal_Page;
        HideMenu();
        Menu_Display(Animal_Page);
        Next_Menu->setOpacity(kFull);
        Previous_Menu->setOpacity(kFull);
    }
    if (Animal_Page == 8) Next_Menu->setOpacity(kDimmed);
}

void Level_Screen::PreviousAction(eng::Object*) {
    // Mirror of NextAction: page 2 goes to 1 and dims Previous; on page 1 nothing moves and no
    // click plays.
    if (Animal_Page >= 2) {
        eng::SoundEngine::shared().playEffect(kClickSound);
        --Animal_Page;
        HideMenu();
        Menu_Display(Animal_Page);
        Next_Menu->setOpacity(kFull);
        Previous_Menu->setOpacity(kFull);
    }
    if (Animal_Page == 1) Previous_Menu->setOpacity(kDimmed);
}

void Level_Screen::openSalon(int animalIndex) {
    // One request a frame: a second tap, or a tap after Back or the back key, opens nothing more.
    if (sceneRequested()) return;
    hideMore();
    eng::SoundEngine::shared().playEffect(kClickSound);
    goToSalon(animalIndex);
}

// The menu handler gets no index, so each animal has its own, passing its place in kAnimals.
void Level_Screen::CatAction(eng::Object*) {
    openSalon(0);
}
void Level_Screen::DonkeyAction(eng::Object*) {
    openSalon(1);
}
void Level_Screen::FrogAction(eng::Object*) {
    openSalon(2);
}
void Level_Screen::MouseAction(eng::Object*) {
    openSalon(3);
}
void Level_Screen::PandaAction(eng::Object*) {
    openSalon(4);
}
void Level_Screen::PigAction(eng::Object*) {
    openSalon(5);
}
void Level_Screen::SheepAction(eng::Object*) {
    openSalon(6);
}
void Level_Screen::TigerAction(eng::Object*) {
    openSalon(7);
}

void Level_Screen::BackAction(eng::Object*) {
    // goHome refuses a second request itself; checking here as well keeps a refused press from
    // clicking and disabling Back.
    if (sceneRequested()) return;
    eng::SoundEngine::shared().playEffect(kClickSound);
    Back_Button->setEnabled(false);
    goHome();
}

void Level_Screen::keyBackClicked() {
    goHome();
}

void Level_Screen::SoundAction(eng::Object*) {
    toggleSound(Sound_Button, kFrontSoundPictures);
}

void Level_Screen::hideMore() {
    demoClass::QUBPromotion_HideMoreButton();
}

void Level_Screen::ScaleMyView(float) {
    applyBannerSqueeze(this);
}

bool Level_Screen::storeTouch(eng::TouchSet* touches) {
    if (!storeSceneTouch(touches, Touch_Location)) return false;
    // Runs for each event that carries a touch, moves included; an empty set leaves both the
    // stored point and the cache as they were.
    eng::TextureCache::shared().purgeUnused();
    return true;
}

void Level_Screen::ccTouchesBegan(eng::TouchSet* touches, eng::Event*) {
    storeTouch(touches);
}

void Level_Screen::ccTouchesMoved(eng::TouchSet* touches, eng::Event*) {
    storeTouch(touches);
}

void Level_Screen::ccTouchesEnded(eng::TouchSet* touches, eng::Event*) {
    if (storeTouch(touches)) logTouchEnd(Touch_Location);
}
