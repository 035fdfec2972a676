// The nine tool buttons: each resets the tools, pulses and marks its own tool as the only active one.
#include "common/SoundToggle.h"
#include "engine/actions/PropertyActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SoundEngine.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/core/PlayArea.h"

namespace {

constexpr float kPulseHalfSeconds = 0.2f;

// The first steps of every pick: the click, the reset of every tool, colour and pulse, then its own pulse.
void startPick(PlayArea& salon, eng::MenuItemImage* button) {
    eng::SoundEngine::shared().playEffect(kClickSound);
    salon.Stop_Button_Action();
    salon.pulseButton(button);
}

}  // namespace

void PlayArea::pulseButton(eng::MenuItemImage* button) {
    // The mean scale in single precision, its tenth and the two targets in double, stored as floats.
    const double k = 0.1 * static_cast<double>((Scale_X + Scale_Y) * 0.5f);
    const auto grownX = static_cast<float>(static_cast<double>(Scale_X) + k);
    const auto grownY = static_cast<float>(static_cast<double>(Scale_Y) + k);
    button->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(kPulseHalfSeconds, grownX, grownY),
                              eng::ScaleTo::create(kPulseHalfSeconds, Scale_X, Scale_Y), nullptr)));
}

void PlayArea::SciccersAction(eng::Object*) {
    startPick(*this, Sciccers_Button);
    Tool_Selected = 1;
    Sciccers_Flag = true;
    Sciccers_Mode = 1;
}

void PlayArea::HairDryerAction(eng::Object*) {
    startPick(*this, HairDryer_Button);
    Tool_Selected = 1;
    HairDryer_Flag = true;
    HairDryer_Mode = 1;
}

void PlayArea::TrimmerAction(eng::Object*) {
    startPick(*this, Trimmer_Button);
    Tool_Selected = 1;
    Trimmer_Flag = true;
    Trimmer_Mode = 1;
}

void PlayArea::StraightnerAction(eng::Object*) {
    startPick(*this, Straightner_Button);
    Tool_Selected = 1;
    Straightner_Flag = true;
    Hair_Animation_Dirty = true;  // the next straightener move rebuilds the straight loops
    Straightner_Mode = 1;
}

void PlayArea::CurlyAction(eng::Object*) {
    startPick(*this, Curly_Button);
    Tool_Selected = 1;
    Curly_Flag = true;
    Hair_Animation_Dirty = true;  // the next curler move rebuilds the curl loops
    Curly_Mode = 1;
}

void PlayArea::HairoilAction(eng::Object*) {
    startPick(*this, Hairoil_Button);
    Tool_Selected = 1;
    Hairoil_Flag = true;
    Hairoil_Mode = 1;
}

void PlayArea::CombAction(eng::Object*) {
    startPick(*this, Comb_Button);
    Tool_Selected = 1;
    Comb_Flag = true;
    Comb_Mode = 1;
}

void PlayArea::ShampooAction(eng::Object*) {
    startPick(*this, Shampoo_Button);
    Shampoo_Flag = true;
}

void PlayArea::TowelAction(eng::Object*) {
    startPick(*this, Towel_Button);
    Towel_Flag = true;
}
