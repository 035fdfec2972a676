// What the animals wear: the cloths, the ribbons and the glasses, each by its index in the dress-up
// (index 0 of ribbons and glasses is the empty look).
#pragma once

#include "tools/artgen/canvas.h"

namespace artgen {

void cloth(Canvas& c, int index);
void ribbon(Canvas& c, int index);
void glasses(Canvas& c, int index);

}  // namespace artgen
