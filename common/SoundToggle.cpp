/*
 * Derives pictures and volumes from sound_On_Off, which toggleSound alone changes here.
 */
#include "common/SoundToggle.h"

#include "common/Settings.h"
#include "engine/audio/SoundEngine.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"

const char* soundPicture(const SoundPictures& pictures) {
    return sound_On_Off == 1 ? pictures.on : pictures.off;
}

void setSoundVolumes(bool on) {
    eng::SoundEngine& sound = eng::SoundEngine::shared();
    sound.setBackgroundMusicVolume(on ? kMusicVolumeOn : kVolumeOff);
    sound.setEffectsVolume(on ? kEffectsVolumeOn : kVolumeOff);
}

void toggleSound(eng::MenuItemImage* button, const SoundPictures& pictures) {
    // The new state, worked out before anything changes: from 1, on is false, so the button gets
    // the off picture, both volumes go to 0 and 0 is stored.
    const bool on = sound_On_Off == 0;
    if (button) button->setNormalImage(eng::Sprite::create(on ? pictures.on : pictures.off));
    setSoundVolumes(on);
    sound_On_Off = on ? 1 : 0;
}
