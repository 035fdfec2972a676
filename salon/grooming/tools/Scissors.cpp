// The scissors: strands under the finger cut in bands of 30 points, falling hair, the weird face.
// Not built yet: each step does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"
#include "salon/grooming/tools/Tool_Steps.h"

namespace tools {

void scissorsMoved(PlayArea&) {}

}  // namespace tools
