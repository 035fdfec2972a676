// The curler: the strands under the finger play their curl loop and are marked curly; the face turns
// happy once a touch. The curl loops are rebuilt in the strands' colours at the first move after the pick.
#include "salon/core/PlayArea.h"
#include "salon/grooming/Tool_Shared.h"
#include "salon/grooming/Tool_Steps.h"

namespace tools {

void curlerMoved(PlayArea& salon) {
    curlOrStraightenMoved(salon, salon.Curly_Forever, 1);
}

}  // namespace tools
