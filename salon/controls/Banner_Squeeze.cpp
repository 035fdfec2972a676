// The salon's per-frame banner squeeze check.
// Not built yet: each operation does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"

void PlayArea::ScaleMyView(float) {}
