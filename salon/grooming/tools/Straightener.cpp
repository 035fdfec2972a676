// The straightener: the strands under the finger play their straight loop and are marked straight.
// Not built yet: each step does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"
#include "salon/grooming/tools/Tool_Steps.h"

namespace tools {

void straightenerMoved(PlayArea&) {}

}  // namespace tools
