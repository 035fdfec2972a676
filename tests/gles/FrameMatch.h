// How closely a GLES frame read back matches the software reference: pixels off by more than a
// tolerance in any channel, and whether some 3 x 3 square is off throughout (a missing, misplaced or
// untinted sprite shows as one; edges drawn a pixel apart never do).
#pragma once

#include <string>

#include "engine/render/Canvas.h"

namespace gltest {

struct FrameMatch {
    long offPixels = 0;  // pixels with a channel off by more than the tolerance
    long pixels = 0;
    int worst = 0;                 // the largest channel difference anywhere
    bool offSquare = false;        // a 3 x 3 square of off pixels exists
    int squareX = 0, squareY = 0;  // its top-left pixel
};

[[nodiscard]] FrameMatch matchFrames(const eng::Canvas& drawn, const eng::Canvas& reference, int tolerance);

// Empty when drawn matches reference: every channel within tolerance on all but a 1/200 of the pixels
// and no off square; otherwise what differs, with both frames saved under screenshots/ as name_*.png.
[[nodiscard]] std::string frameMismatch(const std::string& name, const eng::Canvas& drawn, const eng::Canvas& reference,
                                        int tolerance = 4);

}  // namespace gltest
