// The hair oil: the sparkle follows the finger, the face turns happy once a touch, and the strands under
// the finger show again with their stubs and grow by 0.1 a move up to 1.5 x Scale_Y.
#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"
#include "salon/grooming/Tool_Shared.h"
#include "salon/grooming/Tool_Steps.h"

namespace {

constexpr double kGrowthLimit = 1.5;  // times Scale_Y
constexpr double kGrowthStep = 0.1;

}  // namespace

namespace tools {

void hairOilMoved(PlayArea& salon) {
    salon.Run_StarAnimation(salon.Touch_Location.x, salon.Touch_Location.y);
    salon.reactOnce(salon.Happy_Pending, &PlayArea::HappyAnimation);
    const double limit = kGrowthLimit * static_cast<double>(salon.Scale_Y);
    for (int j = 0; j < salon.hairCount(); ++j) {
        if (!probeMeetsStrand(salon, j)) continue;
        eng::Sprite* strand = salon.Hair_Long[j];
        const double length = strand->getScaleY();
        if (!(length < limit)) continue;
        // Opacity, turn and width stay: a stub the trimmer dimmed keeps its opacity.
        strand->setVisible(true);
        salon.Hair_Short[j]->setVisible(true);
        strand->setScaleY(static_cast<float>(length + kGrowthStep));
    }
}

}  // namespace tools
