// The pictures of the salon's hanging sound sign: the salon's build shows the one of the current setting,
// the sign's action swaps them.
#pragma once

#include "common/SoundToggle.h"

inline constexpr SoundPictures kSalonSoundPictures{"Menu_SoundOn.png", "Menu_SoundOff.png"};
