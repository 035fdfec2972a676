// The hair strands, in the exact palette colour of their index k: the long lock (straight, curly and
// blow-dried, each in its frames) and the stub a cut leaves.
#pragma once

#include "tools/artgen/canvas.h"

namespace artgen {

void strandStraight(Canvas& c, int k, int frame);
void strandCurly(Canvas& c, int k, int frame);
void strandBlow(Canvas& c, int k, int frame);
void strandStub(Canvas& c, int k);

}  // namespace artgen
