/*
 * Holds one constant row per animal and builds picture file names from it. A caller gets a row
 * from animalProfile and passes it to the name functions, which join one of its stems with fixed
 * text and, for faces, a word and a frame number. The functions keep no state and only make the
 * name; they neither load the picture nor check that it exists.
 */
#include "salon/core/Animal_Profile.h"

#include <cassert>

#include "salon/core/Strand_Layouts.h"

namespace {

using E = Clipart_Effect;

// The cat cycles through the leaf effect too; for the others it is not in the cycle and stays shown.
constexpr Clipart_Effect kCatCycle[] = {E::None, E::Heart, E::Blow, E::Leaf, E::RandomCircle, E::RandomFlow, E::Snow};
constexpr Clipart_Effect kOtherCycle[] = {E::None, E::Heart, E::Blow, E::RandomCircle, E::RandomFlow, E::Snow};

}  // namespace

// Rows stand in the order of the Animal enum because animalProfile indexes by its value, so a
// row's position, its second entry and its kHairCounts index must agree. Face stems end in an
// underscore and body stems do not, since the neck and head suffixes bring their own. Only the
// mouse sets the last two entries: of its 128 strands, long ones 117..127 are mirrored and stubs
// 100..127 stand lower.
const Animal_Profile kAnimalProfiles[kAnimalCount] = {
    {"Cat",
     0,
     kHairCounts[0],
     "cat_",
     "cat",
     "blow",
     "Weird",
     {386, 498},
     {389, 602},
     "CatPlayArea",
     kCatCycle,
     kCatHairPoints,
     std::nullopt,
     std::nullopt},
    {"Donkey",
     1,
     kHairCounts[1],
     "donke_",
     "donkey",
     "blow",
     "Weird",
     {376, 531},
     {373, 596},
     "DonkeyPlayArea",
     kOtherCycle,
     kDonkeyHairPoints,
     std::nullopt,
     std::nullopt},
    {"Frog",
     2,
     kHairCounts[2],
     "frog_",
     "frog",
     "Blow",
     "weird",
     {388, 498},
     {386, 645},
     "FrogPlayArea",
     kOtherCycle,
     kFrogHairPoints,
     std::nullopt,
     std::nullopt},
    {"Mouse",
     3,
     kHairCounts[3],
     "mouse_",
     "mouse",
     "blow",
     "Weird",
     {375, 560},
     {380, 620},
     "MousePlayArea",
     kOtherCycle,
     kMouseHairPoints,
     117,
     100},
    {"Panda",
     4,
     kHairCounts[4],
     "panda_",
     "panda",
     "Blow",
     "Weird",
     {393, 564},
     {388, 675},
     "PandaPlayArea",
     kOtherCycle,
     kPandaHairPoints,
     std::nullopt,
     std::nullopt},
    {"Pig",
     5,
     kHairCounts[5],
     "pig_",
     "pig",
     "blow",
     "Weird",
     {387, 462},
     {386, 580},
     "PigPlayArea",
     kOtherCycle,
     kPigHairPoints,
     std::nullopt,
     std::nullopt},
    {"Sheep",
     6,
     kHairCounts[6],
     "sheep_",
     "sheep",
     "Blow",
     "Weird",
     {384, 547},
     {378, 722},
     "SheepPlayArea",
     kOtherCycle,
     kSheepHairPoints,
     std::nullopt,
     std::nullopt},
    {"Tiger",
     7,
     kHairCounts[7],
     "tiger_",
     "tiger",
     "Blow",
     "Weird",
     {377, 558},
     {380, 680},
     "TigerPlayArea",
     kOtherCycle,
     kTigerHairPoints,
     std::nullopt,
     std::nullopt},
};

const Animal_Profile& animalProfile(Animal animal) {
    const int i = static_cast<int>(animal);
    // The assert is compiled out under NDEBUG, so the caller must pass a named enumerator.
    assert(i >= 0 && i < kAnimalCount && "animalProfile: not one of the eight animals");
    return kAnimalProfiles[i];
}

std::string facePicture(const Animal_Profile& profile, Face_Kind kind, int frame) {
    assert((frame == 1 || frame == 2) && "facePicture: faces have frames 1 and 2");
    std::string word;
    switch (kind) {
        case Face_Kind::Normal:
            word = "normal";
            break;
        case Face_Kind::Happy:
            word = "happy";
            break;
        case Face_Kind::Sad:
            word = "sad";
            break;
        case Face_Kind::Blow:
            // Taken from the row because its case varies: the cat gives "cat_blow_face1.png", the
            // panda "panda_Blow_face1.png".
            word = profile.Blow_Face_Word;
            break;
        case Face_Kind::Weird:
            word = profile.Weird_Face_Word;
            break;
    }
    return std::string(profile.Face_Stem) + word + "_face" + std::to_string(frame) + ".png";
}

std::string neckPicture(const Animal_Profile& profile) {
    // The std::string is needed here, as + cannot join two C strings.
    return std::string(profile.Body_Stem) + "_neck.png";
}

std::string headCropPicture(const Animal_Profile& profile) {
    return std::string(profile.Body_Stem) + "_head_crop.png";
}
