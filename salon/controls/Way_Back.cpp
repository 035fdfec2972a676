// The salon's two ways back to the animal selection: the back button (log lines, the tool sounds one by
// one, every effect, then its click) and the device back key (every effect, no click).
#include "app/Level_Screen.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "salon/core/PlayArea.h"

namespace {

// True once a way back has asked for the selection in this frame: a second request (another press of the
// key, or Back and the key together) builds no second selection and leaves the first one's click alone.
bool leaving() {
    return eng::Director::shared().getPendingScene() != nullptr;
}

}  // namespace

void PlayArea::Back_LevelAction(eng::Object*) {
    if (leaving()) return;
    const char* animal = profile().Animal_Name;
    eng::log("You Pressed Previous Button %s vontra 1", animal);
    eng::SoundEngine& sound = eng::SoundEngine::shared();
    for (unsigned id : Tool_Sound_Ids) sound.stopEffect(id);
    eng::log("You Pressed Previous Button %s vontra 2", animal);
    sound.stopAllEffects();
    sound.playEffect("BtnpressSound.mp3");
    eng::log("You Pressed Previous Button %s vontra 3", animal);
    eng::Director::shared().replaceScene(Level_Screen::scene());
}

void PlayArea::keyBackClicked() {
    if (leaving()) return;
    eng::SoundEngine::shared().stopAllEffects();
    eng::Director::shared().replaceScene(Level_Screen::scene());
}
