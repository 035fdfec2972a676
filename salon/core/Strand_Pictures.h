// The hair's picture names, made in one place: a strand's stub and the frames of its long strand's
// straight, curly and blow looks, each numbered by the hair colour (0..59).
#pragma once

#include <string>

// The looks of a long strand; frame 1 of the straight and the curly look is the strand's resting picture.
enum class Strand_Look : int { Straight, Curly, Blow };

// "hair_shorthair<colour>.png".
[[nodiscard]] std::string stubPicture(int colour);
// Frame (from 1) of look in colour: "hair_stright<colour>_<frame>.png", "hair_curly<colour>_<frame>.png",
// "hair_blow_animation<colour>_<frame>.png".
[[nodiscard]] std::string strandPicture(Strand_Look look, int colour, int frame = 1);
