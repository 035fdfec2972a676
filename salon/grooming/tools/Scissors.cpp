// The scissors: strands under the finger cut in bands of 30 points by the finger's distance from their
// roots, a falling hair from every shown strand still longer than the shortest, the weird face once a touch.
#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"
#include "salon/grooming/Hair_Cut.h"
#include "salon/grooming/Tool_Shared.h"
#include "salon/grooming/Tool_Steps.h"

namespace tools {

void scissorsMoved(PlayArea& salon) {
    for (int i = 0; i < salon.hairCount(); ++i) {
        if (!probeMeetsStrand(salon, i)) continue;
        const float length = cut::cutStrand(salon, i);
        const double l = length;
        // A strand left short (also one that was short before this stroke) pulls the weird face.
        if (l < 0.4 && l > cut::kShortest) salon.reactOnce(salon.Cut_Reaction_Pending, &PlayArea::WeardAnimation);
        cut::takeCutTexture(salon, i);
        if (salon.Hair_Long[i]->isVisible() && l > cut::kShortest) cut::dropFallingHair(salon, i, length);
    }
}

}  // namespace tools
