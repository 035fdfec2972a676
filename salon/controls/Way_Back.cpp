// The salon's two ways back to the animal selection: the back button (log lines, the tool sounds one by
// one, every effect, then its click) and the device back key (every effect, no click). A second request in
// the frame that already asked for a new scene (another press of the key, or Back and the key together)
// builds no second selection and leaves the first one's click alone.
#include "common/Navigation.h"
#include "common/SoundToggle.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Log.h"
#include "salon/core/PlayArea.h"

void PlayArea::Back_LevelAction(eng::Object*) {
    if (sceneRequested()) return;
    const char* animal = profile().Animal_Name;
    eng::log("You Pressed Previous Button %s vontra 1", animal);
    eng::SoundEngine& sound = eng::SoundEngine::shared();
    for (unsigned id : Tool_Sound_Ids) sound.stopEffect(id);
    eng::log("You Pressed Previous Button %s vontra 2", animal);
    sound.stopAllEffects();
    sound.playEffect(kClickSound);
    eng::log("You Pressed Previous Button %s vontra 3", animal);
    goToSelection();
}

void PlayArea::keyBackClicked() {
    if (sceneRequested()) return;
    eng::SoundEngine::shared().stopAllEffects();
    goToSelection();
}
