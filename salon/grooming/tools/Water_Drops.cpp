// The drips of wet fur.
// Not built yet: each operation does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"

void PlayArea::WaterDropAnimation(eng::Sprite*) {}
