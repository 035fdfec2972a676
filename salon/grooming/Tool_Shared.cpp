/*
 * Gives the hair tools one contact test, one picture lookup and one move step, all working on the
 * salon's per-strand arrays, where index j means the same strand throughout.
 */
#include "salon/grooming/Tool_Shared.h"

#include "engine/actions/Repeat.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "salon/core/Strand_Pictures.h"

namespace tools {

bool probeMeetsStrand(const PlayArea& salon, int j) {
    return salon.Tool_Dot->boundingBox().intersectsRect(salon.Hair_Long[j]->boundingBox());
}

eng::Texture* restingStrandTexture(int colour, bool curly) {
    return eng::TextureCache::shared().load(strandPicture(curly ? Strand_Look::Curly : Strand_Look::Straight, colour));
}

void curlOrStraightenMoved(PlayArea& salon, const Strand_Array<eng::RefPtr<eng::RepeatForever>>& loops, int curl) {
    // Must precede the strand loop, which reads the rebuilt entries through the loops reference.
    if (salon.Hair_Animation_Dirty) {
        salon.Curly_Stright_Blow_Animation();
        salon.Hair_Animation_Dirty = false;
    }
    // Comes before any contact test, so the face changes even when the probe meets no strand.
    salon.reactOnce(salon.Happy_Pending, &PlayArea::HappyAnimation);
    for (int j = 0; j < salon.hairCount(); ++j) {
        eng::Sprite* strand = salon.Hair_Long[j];
        if (!probeMeetsStrand(salon, j)) {
            strand->stopAllActions();
            continue;
        }
        const int colour = salon.Hair_Color_Index[j];
        if (colour >= 0 && colour < kColorCount) {
            strand->stopAllActions();
            // Prepared at the first move after the tool's pick; a strand without a loop only stops.
            if (eng::RepeatForever* loop = loops[j].get()) strand->runAction(loop);
        }
        // Set even when the colour is out of range and no loop starts; takeCutTexture later picks
        // the falling hair's picture by it.
        salon.Hair_Is_Curly[j] = curl;
    }
}

}  // namespace tools
