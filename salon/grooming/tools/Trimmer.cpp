// The trimmer: strands under the finger cut and cleared to their stubs, falling hair, the sad face.
// Not built yet: each step does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"
#include "salon/grooming/tools/Tool_Steps.h"

namespace tools {

void trimmerMoved(PlayArea&) {}

}  // namespace tools
