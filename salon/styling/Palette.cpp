// The 60-colour palette on two pages and the choice of a hair colour. While it is open the salon's own
// touch handling and its buttons are switched off, not covered; closing switches exactly those back on.
#include <array>
#include <cassert>

#include "common/Settings.h"
#include "common/SoundToggle.h"
#include "engine/audio/SoundEngine.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/core/Color_Palette.h"
#include "salon/core/MenuPanel.h"
#include "salon/core/PlayArea.h"

namespace {

constexpr int kPageSize = 30;
constexpr int kColumns = 5;
constexpr float kColumnX[kColumns] = {117, 248, 388, 524, 655};
constexpr float kRowY[kPageSize / kColumns] = {810, 678, 548, 420, 292, 165};  // top row first

// The shelf's menus and the opener's, which the open palette disables, in the order it does so.
std::array<eng::Menu*, 17> shelfMenus(const PlayArea& s) {
    return {s.Show_Hide_Panel,      s.Towel_Panel,     s.Comb_Panel,  s.Hairoil_Panel,     s.Shampoo_Panel,
            s.Sciccers_Panel,       s.Trimmer_Panel,   s.Curly_Panel, s.Straightner_Panel, s.HairDryer_Panel,
            s.Color_Selection_Menu, s.Cap_Panel,       s.Shirt_Panel, s.Glass_Panel,       s.Cliparts_Panel,
            s.Camera_Bottom_Panel,  s.Camera_Top_Panel};
}

// Swatch holders first .. first + 29 to the grid places 0..29, row by row from the top.
void showPage(PlayArea& s, int first) {
    for (int j = 0; j < kPageSize; ++j)
        s.Color_Thumb_Panel[first + j]->setPosition(s.design(kColumnX[j % kColumns], kRowY[j / kColumns]) +
                                                    eng::Vec2{0, I5_Height});
}

// Swatch items from..to take their palette colours.
void tint(PlayArea& s, int from, int to) {
    for (int k = from; k <= to; ++k) s.Color_Thumb_Button[k]->setColor(Color_Palette[k]);
}

// Swatch holders from..to to the hiding point.
void park(PlayArea& s, int from, int to) {
    for (int k = from; k <= to; ++k) s.Color_Thumb_Panel[k]->setPosition(Hidden_Position);
}

}  // namespace

void PlayArea::ColorSelectionAction(eng::Object*) {
    // No click and no tool reset: the active tool stays active and its button keeps pulsing.
    setTouchEnabled(false);
    Back_Button->setEnabled(false);
    Color_Selection_Button->setEnabled(false);
    for (eng::Menu* menu : shelfMenus(*this)) menu->setEnabled(false);
    Sound_Menu->setEnabled(false);
    Back_Menu->setEnabled(false);
    for (eng::Menu* menu : std::array<eng::Menu*, 4>{Sound_Menu, Back_Menu, Next_Panel, Previous_Panel})
        menu->setTouchEnabled(false);
    Next_Panel->setEnabled(false);
    Previous_Panel->setEnabled(false);

    Color_Bg_Panel->setPosition(Win_Size.width * 0.5f, Win_Size.height * 0.5f + I5_Height);
    Color_Next_Panel->setPosition(design(692, 878) + eng::Vec2{0, I5_Height});
    Color_Close_Panel->setPosition(design(692, 49));  // the one palette point without the tall-phone offset
    colorPrevAction();
}

void PlayArea::colorPrevAction(eng::Object*) {
    Color_Next_Panel->setPosition(design(692, 878) + eng::Vec2{0, I5_Height});
    Color_Previous_Panel->setPosition(Hidden_Position);
    showPage(*this, 0);
    tint(*this, 0, kPageSize);  // swatch 30 too
    park(*this, kPageSize, kColorCount - 1);
}

void PlayArea::colorNextAction(eng::Object*) {
    Color_Previous_Panel->setPosition(design(76, 877) + eng::Vec2{0, I5_Height});
    Color_Next_Panel->setPosition(Hidden_Position);
    showPage(*this, kPageSize);
    tint(*this, kPageSize + 1, kColorCount - 1);
    park(*this, 0, kPageSize - 1);
}

void PlayArea::colorCloseAction(eng::Object*) {
    park(*this, 0, kColorCount - 1);
    for (eng::Menu* holder :
         std::array<eng::Menu*, 4>{Color_Bg_Panel, Color_Next_Panel, Color_Previous_Panel, Color_Close_Panel})
        holder->setPosition(Hidden_Position);
    Back_Button->setEnabled(true);
    Color_Selection_Button->setEnabled(true);
    setTouchEnabled(true);
    for (eng::Menu* menu : shelfMenus(*this)) menu->setEnabled(true);
    Next_Panel->setTouchEnabled(true);
    Previous_Panel->setTouchEnabled(true);
    Next_Panel->setEnabled(true);
    Previous_Panel->setEnabled(true);
    Sound_Menu->setEnabled(true);
    Back_Menu->setEnabled(true);
    Sound_Menu->setTouchEnabled(true);
    Back_Menu->setTouchEnabled(true);
}

void PlayArea::ColorBottleAction(eng::Object* sender) {
    eng::SoundEngine::shared().playEffect(kClickSound);
    Stop_Button_Action();
    const auto* swatch = dynamic_cast<eng::Node*>(sender);
    const int k = swatch ? swatch->getTag() - TAG_COLOR_THUMB : -1;
    assert(k >= 0 && k < kColorCount && "ColorBottleAction is the action of the 60 swatches only");
    if (k < 0 || k >= kColorCount) return;
    pulseButton(Color_Thumb_Button[k]);
    Tool_Selected = 1;
    Color_Selected[k] = 1;
    Color_Mode = 1;
    Spray_Flag = true;
    colorCloseAction();
}
