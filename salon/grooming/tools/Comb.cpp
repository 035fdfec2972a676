// The comb: catches up to four strands when the finger goes down, turns them to point the way the finger
// has moved from there, and lets them go when the finger lifts. It never changes the face.
#include <cmath>

#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"
#include "salon/grooming/Tool_Shared.h"
#include "salon/grooming/Tool_Steps.h"

namespace {

// The comb's catch counter goes back to 0 when it passes this; it is never reset per touch.
constexpr int kMostCaught = 3;
// Degrees per radian, the single-precision constant, applied in double.
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

namespace tools {

void combBegan(PlayArea& salon) {
    for (int j = 0; j < salon.hairCount(); ++j) {
        if (!probeMeetsStrand(salon, j)) {
            salon.Hair_Comb_Grab[j] = 0;
            continue;
        }
        salon.Hair_Comb_Grab[j] = 1;
        if (++salon.Comb_Grab_Count > kMostCaught) {
            // The fourth catch of the count: this strand stays caught, the later ones are not looked at.
            salon.Comb_Grab_Count = 0;
            return;
        }
    }
}

void combMoved(PlayArea& salon) {
    // Clockwise from straight up, from the point the finger went down: 0 up, 90 right, -90 left.
    const float dx = salon.Touch_Current.x - salon.Touch_Began.x;
    const float dy = salon.Touch_Current.y - salon.Touch_Began.y;
    const auto a = static_cast<float>(std::atan2(static_cast<double>(dx), static_cast<double>(dy)) *
                                      static_cast<double>(kDegreesPerRadian));
    for (int j = 0; j < salon.hairCount(); ++j) {
        if (salon.Hair_Comb_Grab[j] != 1) continue;
        eng::Sprite* strand = salon.Hair_Long[j];
        salon.Hair_Target_Angle[j] = a;
        const float d = a - salon.Hair_Angle[j];
        strand->setRotation(strand->getRotation() + d);
        salon.Hair_Angle[j] = strand->getRotation();
    }
}

void combEnded(PlayArea& salon) {
    for (int& caught : salon.Hair_Comb_Grab) caught = 0;
}

}  // namespace tools
