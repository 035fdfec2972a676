// The screens' scenery: the splash, the home and selection backgrounds, the salon's wall, shelf and chair,
// and each animal's neck and shoulders under its head.
#pragma once

#include <string>

#include "tools/artgen/canvas.h"

namespace artgen {

void splash(Canvas& c);
// The home background; frame 2 wakes the animals in the window and adds sparkles.
void homeBg(Canvas& c, int frame);
void levelBg(Canvas& c);
void salonWall(Canvas& c);
void shelf(Canvas& c);
void chair(Canvas& c);
void neck(Canvas& c, const std::string& animal);

}  // namespace artgen
