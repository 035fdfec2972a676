// The hair oil: the sparkle follows the finger and the strands under it show again and grow.
// Not built yet: each step does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"
#include "salon/grooming/tools/Tool_Steps.h"

namespace tools {

void hairOilMoved(PlayArea&) {}

}  // namespace tools
