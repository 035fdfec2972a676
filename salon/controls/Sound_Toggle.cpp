// The salon's sound button: mutes and restores music and effects.
// Not built yet: each operation does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"

void PlayArea::SoundAction(eng::Object*) {}
