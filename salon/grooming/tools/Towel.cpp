// The towel: follows the finger, wipes drops and bubbles away and leaves the fur dry.
// Not built yet: each step does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"
#include "salon/grooming/tools/Tool_Steps.h"

namespace tools {

void towelMoved(PlayArea&) {}

}  // namespace tools
