// The animals' faces: each animal's fur and face proportions, and its head drawn with an expression, for
// the salon's face pictures, the selection's badges and the home screen's window.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

struct Animal {
    std::string name;
    Rgb fur;
    float eyeAbove;  // eye line above the picture's centre, in pixels at the face picture's own size
    float faceHeight;
};

// The animal of that name (lower case); the cat for an unknown name.
const Animal& animalOf(const std::string& name);
// s in lower case (ASCII).
std::string lower(std::string s);

// The animal's head in rectangle (x0, y0, w, h), eyes on row eyeY, with an expression word:
// normal, blink, happy, sad, blow, weird, wink, sleep; frame 2 varies it.
void drawHead(Canvas& c, float x0, float y0, float w, float h, const Animal& an, const std::string& expr, int frame,
              float eyeY);
// The face picture of an animal: v holds the expression word and the frame (1 or 2).
void face(Canvas& c, const std::string& animal, const std::vector<std::string>& v);

}  // namespace artgen
