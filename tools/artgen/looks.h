// The looks of the game's pictures: one drawing per look keyword of resources/pictures.tsv, flat shapes
// with outlines and highlights, no text; hair in the exact palette colour of its index.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

// The 60 hair and swatch colours, index k = 0..59.
[[nodiscard]] Rgb paletteColor(int k);

// Draws the look onto a transparent canvas of the picture's size. values are the printf values that
// formed the picture's name (colour index, expression, frame); a look "keyword:arg" adds arg after them
// (the animal of a face, the frame of a strand). False for an unknown look.
bool drawLook(Canvas& canvas, const std::string& look, const std::vector<std::string>& values);

}  // namespace artgen
