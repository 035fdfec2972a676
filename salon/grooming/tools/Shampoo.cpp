// The shampoo: foam bubbles swell wherever the finger goes.
// Not built yet: each step does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"
#include "salon/grooming/tools/Tool_Steps.h"

namespace tools {

void shampooMoved(PlayArea&) {}

}  // namespace tools
