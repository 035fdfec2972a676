// The salon's sound button: mutes and restores music and effects.
#include "common/SoundToggle.h"
#include "salon/core/PlayArea.h"

void PlayArea::SoundAction(eng::Object*) {
    toggleSound(Sound_Button, SoundPictures{"Menu_SoundOn.png", "Menu_SoundOff.png"});
}
