// The colour painting: the strands under the finger take the pictures of the chosen colour.
// Not built yet: each step does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"
#include "salon/grooming/tools/Tool_Steps.h"

namespace tools {

void paintingBegan(PlayArea&) {}
void paintingMoved(PlayArea&) {}

}  // namespace tools
