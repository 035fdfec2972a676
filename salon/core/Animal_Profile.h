// The per-animal data of a salon: strand count and layout, picture stems and face words, design points,
// the analytics screen name and the background-effect cycle. Constant, fixed at build time.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "common/Navigation.h"
#include "engine/base/Geometry.h"

// The eight animals in selection order (kAnimalCount of them); the value is the profile's Animal_Index.
enum class Animal : int { Cat, Donkey, Frog, Mouse, Panda, Pig, Sheep, Tiger };
static_assert(static_cast<int>(Animal::Tiger) + 1 == kAnimalCount);

// The background effects one press of the effects button can show.
enum class Clipart_Effect : int { None, Heart, Blow, Leaf, RandomCircle, RandomFlow, Snow };

// The face loops whose pictures the profile names.
enum class Face_Kind : int { Normal, Happy, Sad, Blow, Weird };

struct Animal_Profile {
    const char* Animal_Name;      // "Cat": the class is Cat_PlayArea, the way back's log lines name it
    int Animal_Index;             // 0..7: selection page - 1 and the hair's starting colour index
    int Hair_Count;               // strands, and the length of every per-strand array of the salon
    const char* Face_Stem;        // first part of every face picture name
    const char* Body_Stem;        // first part of the neck and head-area pictures
    const char* Blow_Face_Word;   // exact case as in the picture names
    const char* Weird_Face_Word;  // exact case as in the picture names
    eng::Vec2 Face_Point;         // design point of Face_Sprite
    eng::Vec2 Head_Crop_Point;    // design point of the invisible head area Head_Crop
    const char* Screen_Name;      // screen name of the salon's analytics hit
    std::span<const Clipart_Effect> Cliparts_Cycle;  // effect shown per Cliparts_Index
    std::span<const eng::Vec2> Hair_Points;          // strand roots in strand order (design points)
    std::optional<int> Hair_Flip_From;               // long strands from this index on are mirrored in x
    std::optional<int> Stub_Drop_From;               // stubs from this index on stand 5 screen points lower
};

// Hair_Count by Animal_Index, known at compile time: it sizes each animal's strand storage.
inline constexpr int kHairCounts[kAnimalCount] = {97, 73, 11, 128, 89, 87, 46, 97};

// The eight rows, indexed by Animal_Index.
extern const Animal_Profile kAnimalProfiles[kAnimalCount];

// The row of animal.
[[nodiscard]] const Animal_Profile& animalProfile(Animal animal);

// The face picture of kind and frame (1 or 2): "cat_normal_face1.png", "frog_Blow_face2.png".
[[nodiscard]] std::string facePicture(const Animal_Profile& profile, Face_Kind kind, int frame);
// "cat_neck.png"; the donkey's is "donkey_neck.png".
[[nodiscard]] std::string neckPicture(const Animal_Profile& profile);
// "cat_head_crop.png".
[[nodiscard]] std::string headCropPicture(const Animal_Profile& profile);
