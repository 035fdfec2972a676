// What the hair tools share: the probe's contact with a strand, a strand's resting picture and the loop step of the
// curler and the straightener.
#pragma once

#include "engine/base/RefPtr.h"
#include "salon/core/PlayArea.h"

namespace eng {
class RepeatForever;
class Texture;
}  // namespace eng

namespace tools {

// True when the box of Tool_Dot meets the box of long strand j (touching edges count); visibility and the
// stub play no part, so a hidden strand is hit like a shown one.
[[nodiscard]] bool probeMeetsStrand(const PlayArea& salon, int j);

// The resting picture of a long strand of colour (0..59): the first curly frame when curly, else the first
// straight one, through the texture cache (null, with the cache's log line, when the picture is missing).
[[nodiscard]] eng::Texture* restingStrandTexture(int colour, bool curly);

// The curler's and the straightener's move: the loops prepared in the strands' colours at the first move
// after the pick, the happy face once a touch, then every strand under the probe whose colour is 0..59
// restarts its loop from the first frame (loops: the strand's prepared repeat-forever), and every strand
// under the probe gets curl (1 curly, 0 straight); every other strand stops on the frame it shows.
void curlOrStraightenMoved(PlayArea& salon, const Strand_Array<eng::RefPtr<eng::RepeatForever>>& loops, int curl);

}  // namespace tools
