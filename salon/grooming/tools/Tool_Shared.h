// What the hair tools share: the probe's contact with a strand, the happy face once per touch, a strand's
// resting picture and the loop step of the curler and the straightener. Internal to tools/; header only.
#pragma once

#include <cstdio>

#include "engine/actions/Repeat.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"

namespace tools {

// True when the box of Tool_Dot meets the box of long strand j (touching edges count); visibility and the
// stub play no part, so a hidden strand is hit like a shown one.
[[nodiscard]] inline bool probeMeetsStrand(const PlayArea& salon, int j) {
    return salon.Tool_Dot->boundingBox().intersectsRect(salon.Hair_Long[j]->boundingBox());
}

// Fires the happy face if this touch has not fired it yet: the flag cleared, the face's loop stopped, the
// happy loop started. Otherwise nothing.
inline void fireHappyFace(PlayArea& salon) {
    if (!salon.Happy_Pending) return;
    salon.Happy_Pending = false;
    salon.Face_Sprite->stopAllActions();
    salon.HappyAnimation();
}

// The resting picture of a long strand of colour (0..59): the first curly frame when curly, else the first
// straight one, through the texture cache (null, with the cache's log line, when the picture is missing).
[[nodiscard]] inline eng::Texture* restingStrandTexture(int colour, bool curly) {
    char picture[32];
    std::snprintf(picture, sizeof picture, curly ? "hair_curly%d_1.png" : "hair_stright%d_1.png", colour);
    return eng::TextureCache::shared().load(picture);
}

// The curler's and the straightener's move: the loops prepared in the strands' colours at the first move
// after the pick, the happy face once a touch, then every strand under the probe whose colour is 0..59
// restarts its loop from the first frame (loops: the strand's prepared repeat-forever), and every strand
// under the probe gets curl (1 curly, 0 straight); every other strand stops on the frame it shows.
inline void curlOrStraightenMoved(PlayArea& salon, const Strand_Array<eng::RefPtr<eng::RepeatForever>>& loops,
                                  int curl) {
    if (salon.Hair_Animation_Dirty) {
        salon.Curly_Stright_Blow_Animation();
        salon.Hair_Animation_Dirty = false;
    }
    fireHappyFace(salon);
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
        salon.Hair_Is_Curly[j] = curl;
    }
}

}  // namespace tools
