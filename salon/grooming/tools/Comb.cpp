// The comb: catches up to four strands when the finger goes down and turns them with the finger.
// Catching and turning are not built yet: those steps do nothing until their behaviour lands.
#include "salon/core/PlayArea.h"
#include "salon/grooming/tools/Tool_Steps.h"

namespace tools {

void combBegan(PlayArea&) {}

void combMoved(PlayArea&) {}

void combEnded(PlayArea& salon) {
    for (int& caught : salon.Hair_Comb_Grab) caught = 0;
}

}  // namespace tools
