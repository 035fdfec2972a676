// The sound toggle every screen shares: the volumes of sound on and off, and the switch that flips the
// process-wide setting, sets both volumes and shows the button's picture of the new state.
#pragma once

namespace eng {
class MenuItemImage;
}

inline constexpr float kMusicVolumeOn = 0.3f;
inline constexpr float kEffectsVolumeOn = 1.0f;
inline constexpr float kVolumeOff = 0.0f;
// The click every button press plays.
inline constexpr const char* kClickSound = "BtnpressSound.mp3";

// The button pictures of one screen's toggle.
struct SoundPictures {
    const char* on;
    const char* off;
};
// The toggle's pictures on home and the animal selection.
inline constexpr SoundPictures kFrontSoundPictures{"Home_soundon.png", "Home_soundoff.png"};

// The picture that shows the current setting.
[[nodiscard]] const char* soundPicture(const SoundPictures& pictures);
// Sets music and effects to the volumes of sound on (true) or off; plays and stops nothing.
void setSoundVolumes(bool on);
// Flips sound_On_Off, sets the volumes of the new state and gives button (non-owning; may be null) a new
// normal picture of it; its pressed picture stays. Plays no click: the caller does where it has one.
void toggleSound(eng::MenuItemImage* button, const SoundPictures& pictures);
