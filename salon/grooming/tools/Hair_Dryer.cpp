// The hair dryer: blow loops, the blow face, strands fanned over the head or aimed by compass zone.
// Not built yet: each step does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"
#include "salon/grooming/tools/Tool_Steps.h"

namespace tools {

void hairDryerBegan(PlayArea&) {}
void hairDryerMoved(PlayArea&) {}
void hairDryerEnded(PlayArea&) {}

}  // namespace tools
