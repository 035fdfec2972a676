/*
 * Formats each picture name in a local buffer and returns it as a string copy, without checking
 * colour or frame.
 */
#include "salon/core/Strand_Pictures.h"

#include <cstdio>

std::string stubPicture(int colour) {
    char picture[32];
    std::snprintf(picture, sizeof picture, "hair_shorthair%d.png", colour);
    return picture;
}

std::string strandPicture(Strand_Look look, int colour, int frame) {
    const char* pattern = look == Strand_Look::Curly  ? "hair_curly%d_%d.png"
                          : look == Strand_Look::Blow ? "hair_blow_animation%d_%d.png"
                                                      : "hair_stright%d_%d.png";
    // Holds even the blow pattern with two 11-character ints: 19 + 11 + 1 + 11 + 4, plus the null,
    // is 47.
    char picture[48];
    std::snprintf(picture, sizeof picture, pattern, colour, frame);
    return picture;
}
