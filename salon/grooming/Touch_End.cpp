// The salon's touch end, also run for a cancelled touch: it ends everything the touch started, starts
// the drips of wet fur, lets the comb and the dryer finish and lays the current shelf page out again.
#include "common/ScreenTouch.h"
#include "engine/audio/SoundEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"
#include "salon/grooming/Tool_Steps.h"
#include "salon/grooming/Touch_Shared.h"

void PlayArea::xtTouchesEnded(eng::Vec2 position) {
    Touch_Location = position;
    grooming::dropUnusedTextures();
    if (static_cast<Animal>(profile().Animal_Index) != Animal::Mouse) logTouchEnd(Touch_Location);
    // Looping effects only: the tool sounds (a second finger's too) end, a button's click plays out.
    eng::SoundEngine::shared().stopAllLoopingEffects();
    Last_Touch_Y = Touch_Location.y;
    if (Play_Shelf->isVisible()) Button_Display(Current_Page);

    unschedule(schedule_selector(PlayArea::RightRotateAction));
    unschedule(schedule_selector(PlayArea::LeftRotateAction));
    unschedule(schedule_selector(PlayArea::ScaleInAction));
    unschedule(schedule_selector(PlayArea::ScaleOutAction));

    // A reset during the touch (a second finger on a button) clears Shower_Flag but leaves the spray up.
    if (Shower_Flag || (Shower_Particle && Shower_Particle->isVisible())) {
        // The head hops home only onto page 1 of a shown shelf; a page turn or a hidden shelf parked it.
        if (Play_Shelf->isVisible() && Current_Page == 1)
            tools::showerReleased(*this);
        else
            tools::showerPutAway(*this);
    }
    if (Fur_Wet) tools::waterDropsEnded(*this);
    Star_Hide();
    for (eng::Sprite* strand : Hair_Long) strand->stopAllActions();
    tools::combEnded(*this);
    if (HairDryer_Mode == 1) tools::hairDryerEnded(*this);
}
