// The salon's touch moved: above the shelf band the probes follow the finger, the washing steps whose
// flags are set run, and then the first hair tool whose mode is 1, alone.
#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"
#include "salon/grooming/Tool_Steps.h"
#include "salon/grooming/Touch_Shared.h"

namespace {

// The hair tools in the order their modes are tested; only the first mode equal to 1 acts (2 is off).
struct Hair_Tool {
    int PlayArea::*mode;
    grooming::Tool_Step moved;
};

constexpr Hair_Tool kHairTools[] = {
    {&PlayArea::Comb_Mode, tools::combMoved},
    {&PlayArea::HairDryer_Mode, tools::hairDryerMoved},
    {&PlayArea::Sciccers_Mode, tools::scissorsMoved},
    {&PlayArea::Trimmer_Mode, tools::trimmerMoved},
    {&PlayArea::Hairoil_Mode, tools::hairOilMoved},
    {&PlayArea::Curly_Mode, tools::curlerMoved},
    {&PlayArea::Straightner_Mode, tools::straightenerMoved},
    {&PlayArea::Color_Mode, tools::paintingMoved},
};

}  // namespace

grooming::Tool_Step grooming::movedHairTool(const PlayArea& salon) {
    for (const Hair_Tool& tool : kHairTools)
        if (salon.*tool.mode == 1) return tool.moved;
    return nullptr;
}

void PlayArea::xtTouchesMoved(eng::Vec2 position) {
    Touch_Location = position;
    grooming::dropUnusedTextures();
    Last_Touch_Y = Touch_Location.y;
    if (Last_Touch_Y < grooming::shelfBandTop(*this)) return;

    Tool_Dot->setPosition(Touch_Location);
    Tool_Dot_Large->setPosition(Touch_Location);

    if (Shampoo_Flag) tools::shampooMoved(*this);
    if (Shower_Flag) {
        // Below its line the shower stops driving everything after it, the towel and hair tools too.
        if (Last_Touch_Y < grooming::showerFloor(*this)) return;
        tools::showerMoved(*this);
    }
    if (Towel_Flag) tools::towelMoved(*this);

    Touch_Current = Touch_Location;
    if (const grooming::Tool_Step tool = grooming::movedHairTool(*this)) tool(*this);
}
