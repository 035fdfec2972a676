// The salon's touch began: the ignore zone, the photo clean-up, the edit controls, the shower head, the
// shelf band, the once-per-touch reactions, the probes, the tools' began steps and the looping tool sound.
#include <iterator>

#include "common/Navigation.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/core/MenuPanel.h"
#include "salon/core/PlayArea.h"
#include "salon/grooming/Tool_Steps.h"
#include "salon/grooming/Touch_Shared.h"

namespace {

// The looping sound of each tool, in the order its flag is tested; the first set flag's sound starts
// and its id goes to the tool's slot of Tool_Sound_Ids.
struct Tool_Sound {
    bool PlayArea::*flag;
    const char* file;
    bool loop;
    int slot;
};

constexpr Tool_Sound kToolSounds[] = {
    {&PlayArea::Shower_Flag, "Shower.m4a", true, 0},
    {&PlayArea::Towel_Flag, "masksound.mp3", true, 1},
    {&PlayArea::Shampoo_Flag, "shampoo.mp3", true, 2},
    {&PlayArea::Comb_Flag, "", false, 3},  // the comb is silent: an empty name, played once
    {&PlayArea::Hairoil_Flag, "HairGrowth.m4a", true, 4},
    {&PlayArea::Curly_Flag, "hair_curly.mp3", true, 5},
    {&PlayArea::Straightner_Flag, "hair_curly.mp3", true, 6},
    {&PlayArea::Trimmer_Flag, "Trimmer.mp3", true, 7},
    {&PlayArea::HairDryer_Flag, "HairDryer.m4a", true, 8},
    {&PlayArea::Sciccers_Flag, "Scissor.m4a", true, 9},
    {&PlayArea::Spray_Flag, "spray.mp3", true, 10},
};
static_assert(std::size(kToolSounds) == kToolSoundCount);

bool inBox(const eng::Node* node, eng::Vec2 p) {
    return node->boundingBox().containsPoint(p);
}

// A page arrow's box where it is drawn: the item's box within its panel, moved by the panel's position.
bool inArrow(const eng::MenuItemImage* arrow, const MenuPanel* panel, eng::Vec2 p) {
    eng::Rect box = arrow->boundingBox();
    box.origin += panel->getPosition();
    return box.containsPoint(p);
}

// The plate between the page arrows and the two arrows: a touch there only updates the point.
bool inIgnoreZone(const PlayArea& salon, eng::Vec2 p) {
    return inBox(salon.Touch_Off_Sprite, p) || inArrow(salon.Next_Button, salon.Next_Panel, p) ||
           inArrow(salon.Previous_Button, salon.Previous_Panel, p);
}

// A new touch on the salon ends the last photo and its black backdrop and makes both page arrows usable.
void clearPhoto(PlayArea& salon) {
    if (salon.Photo_Sprite) {
        salon.removeChild(salon.Photo_Sprite, true);
        salon.Photo_Sprite = nullptr;
    }
    salon.Flash_Black->setOpacity(0);
    salon.Next_Panel->setEnabled(true);
    salon.Previous_Panel->setEnabled(true);
}

// The accessories and their edit controls; the first box holding the point decides.
void touchEditControls(PlayArea& salon, eng::Vec2 p) {
    if (inBox(salon.Ribbon_Sprite, p)) {
        salon.Edit_Target_Tag = salon.Ribbon_Sprite->getTag();
        if (salon.Ribbon_Index > 0) salon.showEditControls();
    } else if (inBox(salon.Glass_Sprite, p)) {
        salon.Edit_Target_Tag = salon.Glass_Sprite->getTag();
        if (salon.Glass_Index > 0) salon.showEditControls();
    } else if (inBox(salon.DressUp_Reset, p)) {
        salon.ResetAction();
    } else if (inBox(salon.DressUp_Delete, p)) {
        salon.DeleteAction();
    } else if (inBox(salon.DressUp_Rotate_Right, p)) {
        salon.schedule(schedule_selector(PlayArea::RightRotateAction));
    } else if (inBox(salon.DressUp_Rotate_Left, p)) {
        salon.schedule(schedule_selector(PlayArea::LeftRotateAction));
    } else if (inBox(salon.DressUp_Zoom_In, p)) {
        salon.schedule(schedule_selector(PlayArea::ScaleInAction));
    } else if (inBox(salon.DressUp_Zoom_Out, p)) {
        salon.schedule(schedule_selector(PlayArea::ScaleOutAction));
    } else {
        if (static_cast<Animal>(salon.profile().Animal_Index) == Animal::Cat) eng::log("Edit Hide");
        salon.hideEditControls();
    }
}

void startToolSound(PlayArea& salon) {
    // After a way back in this frame the touch's end reaches the selection, not this salon: a loop started
    // now would never be stopped.
    if (sceneRequested()) return;
    for (const Tool_Sound& sound : kToolSounds) {
        if (!(salon.*sound.flag)) continue;
        salon.Tool_Sound_Ids[sound.slot] = eng::SoundEngine::shared().playEffect(sound.file, sound.loop);
        return;
    }
}

}  // namespace

void PlayArea::xtTouchesBegan(eng::Vec2 position) {
    Touch_Location = position;
    const eng::Vec2 p = Touch_Location;
    grooming::dropUnusedTextures();
    if (Camera_Disabled) {
        Camera_Top_Button->setEnabled(true);
        Camera_Bottom_Button->setEnabled(true);
    }
    Last_Touch_Y = p.y;
    if (inIgnoreZone(*this, p)) return;

    clearPhoto(*this);
    touchEditControls(*this, p);

    if (inBox(Shower_Button, p)) {
        tools::showerPressed(*this);
        if (Last_Touch_Y < grooming::showerFloor(*this)) return;
        tools::showerGrabbed(*this);
    }

    if (Last_Touch_Y < grooming::shelfBandTop(*this)) return;

    Happy_Pending = true;
    Cut_Reaction_Pending = true;
    Blow_Pending = true;
    Touch_Began = p;
    Tool_Dot->setPosition(p);
    Tool_Dot_Large->setPosition(p);

    if (Comb_Mode == 1) tools::combBegan(*this);
    if (HairDryer_Mode == 1)
        tools::hairDryerBegan(*this);
    else if (Color_Mode == 1)
        tools::paintingBegan(*this);

    startToolSound(*this);
}
