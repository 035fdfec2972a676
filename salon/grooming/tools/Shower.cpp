// The shower: the head dragged by the finger, the spray, washed bubbles, strands turned down, wet fur.
// Not built yet: each step does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"
#include "salon/grooming/tools/Tool_Steps.h"

namespace tools {

void showerPressed(PlayArea&) {}
void showerGrabbed(PlayArea&) {}
void showerMoved(PlayArea&) {}
void showerReleased(PlayArea&) {}

}  // namespace tools
