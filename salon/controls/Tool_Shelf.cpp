// The tool shelf: five pages of holders, the page arrows with the sliding background, show and hide.
#include <cstdint>
#include <initializer_list>

#include "common/DesignGrid.h"
#include "common/Settings.h"
#include "common/SoundToggle.h"
#include "engine/actions/PositionActions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/core/MenuPanel.h"
#include "salon/core/PlayArea.h"

namespace {

constexpr int kFirstPage = 1;
constexpr int kLastPage = 5;
constexpr float kPageWidth = 320.0f;         // design units the pictures slide per page
constexpr float kFirstPageOffset = 1024.0f;  // design x of the pictures on page 1
constexpr float kSlideSeconds = 1.0f;
constexpr std::uint8_t kDimmed = 50;
constexpr std::uint8_t kLit = 255;

// A design-x multiple on this window, W / 768 x units, taken from the window size at each use.
float windowX(const PlayArea& salon, float units) {
    return salon.Win_Size.width / kDesignWidth * units;
}

// The x that page gives Play_Bg and Play_Shelf, computed from the page itself so that it never drifts.
float shelfOffsetOf(const PlayArea& salon, int page) {
    return windowX(salon, kFirstPageOffset - kPageWidth * static_cast<float>(page - 1));
}

void setArrow(eng::MenuItemImage* arrow, bool enabled) {
    arrow->setEnabled(enabled);
    arrow->setOpacity(enabled ? kLit : kDimmed);
}

void showPicture(eng::MenuItemImage* button, const char* picture) {
    button->setNormalImage(eng::Sprite::create(picture));
    button->setSelectedImage(eng::Sprite::create(picture));
}

}  // namespace

void PlayArea::HideMenu() {
    // A return hop still running would bring the head back onto a page where it must stay parked.
    Shower_Button->stopAllActions();
    for (eng::Node* node : std::initializer_list<eng::Node*>{
             Shower_Button, Towel_Panel, Shampoo_Panel, Comb_Panel, Hairoil_Panel, Curly_Panel, HairDryer_Panel,
             Trimmer_Panel, Straightner_Panel, Sciccers_Panel, Color_Selection_Menu, Cap_Panel, Shirt_Panel,
             Glass_Panel, Cliparts_Panel, Camera_Bottom_Panel, Camera_Top_Panel})
        node->setPosition(Hidden_Position);
}

void PlayArea::Button_Display(int page) {
    Towel_Cursor->setPosition(Hidden_Position);
    setArrow(Previous_Button, true);
    setArrow(Next_Button, true);

    const auto put = [this](eng::Node* node, float x, float y) { node->setPosition(design(x, y)); };
    switch (page) {
        case 1:
            put(Shampoo_Panel, 90, 135);
            put(Comb_Panel, 457, 70);
            put(Hairoil_Panel, 265, 170);
            put(Towel_Panel, 650, 120);
            break;
        case 2:
            put(Curly_Panel, 115, 170);
            put(HairDryer_Panel, 650, 110);
            put(Trimmer_Panel, 275, 66);
            put(Straightner_Panel, 440, 150);
            break;
        case 3:
            put(Color_Selection_Menu, 235, 120);
            put(Sciccers_Panel, 600, 100);
            break;
        case 4:
            put(Cap_Panel, 140, 125);
            put(Shirt_Panel, 645, 100);
            put(Glass_Panel, 384, 125);
            break;
        case 5:
            put(Cliparts_Panel, 415, 100);
            put(Camera_Bottom_Panel, 125, 135);
            put(Camera_Top_Panel, 125, 135);
            break;
        default:
            return;
    }

    if (page == kFirstPage) {
        // The shower head rests above the top edge; the offset is added in points, after the grid.
        eng::Vec2 rest = design(110, 1200);
        rest.y += I5_Height;
        // A return hop still under way would add the rest of its moves on top of the rest point.
        Shower_Button->stopAllActions();
        Shower_Button->setPosition(rest);
        setArrow(Previous_Button, false);
    }
    if (page == kLastPage) setArrow(Next_Button, false);
}

void PlayArea::PreviousAction() {
    Stop_Button_Action();
    eng::SoundEngine::shared().playEffect(kClickSound);
    if (Current_Page <= kFirstPage) return;
    --Current_Page;
    HideMenu();
    Button_Display(Current_Page);
}

void PlayArea::NextAction() {
    Stop_Button_Action();
    eng::SoundEngine::shared().playEffect(kClickSound);
    if (Current_Page >= kLastPage) return;
    ++Current_Page;
    HideMenu();
    Button_Display(Current_Page);
}

bool PlayArea::canTurnShelfPage(int step) const {
    if (!Play_Shelf->isVisible()) return false;
    // The page, not the summed float offset: on windows whose scale is not exact the sum drifts off
    // 1024 x Scale_X and would let page 1 slide the pictures a page out of step with the buttons.
    if (step == -1) return Current_Page > kFirstPage;
    if (step == 1) return Current_Page < kLastPage;
    return false;
}

void PlayArea::turnShelfPage(int step) {
    if (!canTurnShelfPage(step)) return;
    const float dx = windowX(*this, kPageWidth) * static_cast<float>(-step);
    for (eng::Sprite* picture : {Play_Bg, Play_Shelf}) {
        const eng::Vec2 from = picture->getPosition();
        picture->runAction(eng::MoveTo::create(kSlideSeconds, eng::Vec2{from.x + dx, from.y}));
    }
    Shelf_Offset_X = shelfOffsetOf(*this, Current_Page + step);
    if (step < 0)
        PreviousAction();
    else
        NextAction();
}

void PlayArea::Previous_Button_View_Swipe(eng::Object*) {
    turnShelfPage(-1);
}

void PlayArea::Next_Button_View_Swipe(eng::Object*) {
    turnShelfPage(1);
}

void PlayArea::Button_Show_Hide_Action(eng::Object*) {
    eng::SoundEngine::shared().playEffect(kClickSound);
    const bool hide = Play_Shelf->isVisible();
    showPicture(Show_Hide_Button, hide ? "Button_Show.png" : "Button_Hide.png");
    Play_Shelf->setVisible(!hide);
    Next_Button->setVisible(!hide);
    Previous_Button->setVisible(!hide);
    if (hide)
        HideMenu();
    else
        Button_Display(Current_Page);
}
