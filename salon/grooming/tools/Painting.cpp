// The colour painting: the strands under the finger, hidden ones too, take the chosen colour's pictures
// (the first curly or straight frame by their curl mark, and the stub); the face turns happy once a touch.
#include <string>

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"
#include "salon/core/Strand_Pictures.h"
#include "salon/grooming/Tool_Shared.h"
#include "salon/grooming/Tool_Steps.h"

namespace {

// Every strand under the probe in colour: only pictures and the colour index change; visibility,
// length, turn, opacity and any running loop stay.
void paintUnderProbe(PlayArea& salon, int colour) {
    const std::string stub = stubPicture(colour);
    for (int j = 0; j < salon.hairCount(); ++j) {
        if (!tools::probeMeetsStrand(salon, j)) continue;
        salon.Hair_Color_Index[j] = colour;
        salon.Hair_Long[j]->setTexture(tools::restingStrandTexture(colour, salon.Hair_Is_Curly[j] != 0));
        salon.Hair_Short[j]->setTexture(eng::TextureCache::shared().load(stub));
    }
}

// The painting step of touch began and touch moved alike, for the chosen colour (one after a choice).
void paint(PlayArea& salon) {
    for (int colour = 0; colour < kColorCount; ++colour) {
        if (salon.Color_Selected[colour] != 1) continue;
        salon.reactOnce(salon.Happy_Pending, &PlayArea::HappyAnimation);
        paintUnderProbe(salon, colour);
    }
}

}  // namespace

namespace tools {

void paintingBegan(PlayArea& salon) {
    paint(salon);
}

void paintingMoved(PlayArea& salon) {
    paint(salon);
}

}  // namespace tools
