// The salon's sound button: mutes and restores music and effects.
#include "salon/controls/Sound_Toggle.h"

#include "salon/core/PlayArea.h"

void PlayArea::SoundAction(eng::Object*) {
    toggleSound(Sound_Button, kSalonSoundPictures);
}
