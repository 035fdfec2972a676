// The curler: the strands under the finger play their curl loop and are marked curly.
// Not built yet: each step does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"
#include "salon/grooming/tools/Tool_Steps.h"

namespace tools {

void curlerMoved(PlayArea&) {}

}  // namespace tools
