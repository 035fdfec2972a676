// What the scissors and the trimmer share: the length bands of 30 points, the picture of a cut strand and
// the falling hair, so that neither tool includes the other.
#pragma once

#include "salon/core/PlayArea.h"

namespace tools::cut {

// A strand no longer than this is not cut at all; the trimmer clears it.
inline constexpr double kShortest = 0.2;

// Cuts strand i by the finger's distance from its root (Touch_Current, scene points, truncated to a
// whole number) and returns its length afterwards; only the y scale changes. A whole distance d in a band
// of 30 points (1..29, 31..59, ...; the multiples of 30 up to 390, and 410 and 430, fall between bands)
// sets the band's length when the strand is longer than kShortest and reaches the band's minimum.
float cutStrand(PlayArea& salon, int i);

// Cut_Hair_Texture becomes the resting picture of strand i in its colour (curly or straight). The cache
// owns it and may drop it at the next purge once no falling hair holds it: it is only read right after.
void takeCutTexture(PlayArea& salon, int i);

// One falling hair from the finger (Tool_Dot) in Cut_Hair_Texture, away from strand i's side and down,
// sized by the strand's length (the longer, the larger); kept in Cut_Hair_Particle. It removes itself
// from the salon once over.
void dropFallingHair(PlayArea& salon, int i, float length);

}  // namespace tools::cut
