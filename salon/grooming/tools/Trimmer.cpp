// The trimmer: strands under the finger cut in bands of 30 points, a falling hair from every shown strand,
// the sad face once a touch, and strands cut to the shortest cleared, leaving their stubs dimmed.
#include <cstdint>

#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"
#include "salon/grooming/Hair_Cut.h"
#include "salon/grooming/Tool_Shared.h"
#include "salon/grooming/Tool_Steps.h"

namespace {

// The opacity of a stub whose long strand the trimmer has cleared.
constexpr std::uint8_t kClearedStubOpacity = 200;

}  // namespace

namespace tools {

void trimmerMoved(PlayArea& salon) {
    for (int i = 0; i < salon.hairCount(); ++i) {
        if (!probeMeetsStrand(salon, i)) continue;
        const float length = cut::cutStrand(salon, i);
        const double l = length;
        if (l < cut::kShortest) salon.reactOnce(salon.Cut_Reaction_Pending, &PlayArea::SadAnimation);
        cut::takeCutTexture(salon, i);
        eng::Sprite* strand = salon.Hair_Long[i];
        if (strand->isVisible()) cut::dropFallingHair(salon, i, length);
        if (l <= cut::kShortest) {
            strand->setVisible(false);
            salon.Hair_Short[i]->setOpacity(kClearedStubOpacity);
        }
    }
}

}  // namespace tools
