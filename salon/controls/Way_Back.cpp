// The salon's way back by the device back key: every effect stops, then a new animal selection opens.
#include "app/Level_Screen.h"
#include "engine/audio/SoundEngine.h"
#include "engine/scene/Director.h"
#include "salon/core/PlayArea.h"

void PlayArea::keyBackClicked() {
    eng::SoundEngine::shared().stopAllEffects();
    eng::Director::shared().replaceScene(Level_Screen::scene());
}

void PlayArea::Back_LevelAction(eng::Object*) {}
