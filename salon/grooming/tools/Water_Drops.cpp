// The drips of wet fur.
// Not built yet: each operation does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"
#include "salon/grooming/tools/Tool_Steps.h"

void PlayArea::WaterDropAnimation(eng::Sprite*) {}

namespace tools {

void waterDropsEnded(PlayArea&) {}

}  // namespace tools
