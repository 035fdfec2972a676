// The straightener: the strands under the finger play their straight loop and are marked straight; the
// face turns happy once a touch. The loops are rebuilt in the strands' colours at the first move after the pick.
#include "salon/core/PlayArea.h"
#include "salon/grooming/Tool_Shared.h"
#include "salon/grooming/Tool_Steps.h"

namespace tools {

void straightenerMoved(PlayArea& salon) {
    curlOrStraightenMoved(salon, salon.Stright_Forever, 0);
}

}  // namespace tools
