// The eight animal rows as the salon reads them: counts, stems, face words, design points, screen
// names, effect cycles and the picture names formed from them.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "salon/core/Animal_Profile.h"

namespace {

// One animal's expected values, written out as literals so that a changed entry in the profile
// table shows up as a mismatch. index does double duty: it is both the position in kAnimalProfiles
// and kHairCounts and the Animal_Index stored in the profile.
struct Row {
    Animal animal;
    const char* name;
    int index;
    int hairCount;
    const char* faceStem;
    const char* bodyStem;
    const char* blowWord;
    const char* weirdWord;
    eng::Vec2 face;
    eng::Vec2 headCrop;
    const char* screenName;
};

// The spellings are deliberately uneven and must stay as they are, because they end up in picture
// names: the donkey's face stem drops the y, the frog alone has a lower-case weird, and Blow is
// capitalised for the frog, panda, sheep and tiger only.
const Row kRows[] = {
    {Animal::Cat, "Cat", 0, 97, "cat_", "cat", "blow", "Weird", {386, 498}, {389, 602}, "CatPlayArea"},
    {Animal::Donkey, "Donkey", 1, 73, "donke_", "donkey", "blow", "Weird", {376, 531}, {373, 596}, "DonkeyPlayArea"},
    {Animal::Frog, "Frog", 2, 11, "frog_", "frog", "Blow", "weird", {388, 498}, {386, 645}, "FrogPlayArea"},
    {Animal::Mouse, "Mouse", 3, 128, "mouse_", "mouse", "blow", "Weird", {375, 560}, {380, 620}, "MousePlayArea"},
    {Animal::Panda, "Panda", 4, 89, "panda_", "panda", "Blow", "Weird", {393, 564}, {388, 675}, "PandaPlayArea"},
    {Animal::Pig, "Pig", 5, 87, "pig_", "pig", "blow", "Weird", {387, 462}, {386, 580}, "PigPlayArea"},
    {Animal::Sheep, "Sheep", 6, 46, "sheep_", "sheep", "Blow", "Weird", {384, 547}, {378, 722}, "SheepPlayArea"},
    {Animal::Tiger, "Tiger", 7, 97, "tiger_", "tiger", "Blow", "Weird", {377, 558}, {380, 680}, "TigerPlayArea"},
};

// Looks up each row's profile by its enum value and compares it field by field, adding up the
// strand counts on the way for a final check on the total.
TEST(AnimalProfile, EveryRowHoldsItsAnimalsValues) {
    int strands = 0;
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        const Animal_Profile& p = animalProfile(r.animal);
        // Compares addresses, not contents: the lookup must return the table entry itself, so a
        // copy or a table in another order than the rows' indices fails here.
        EXPECT_EQ(&p, &kAnimalProfiles[r.index]);
        EXPECT_STREQ(p.Animal_Name, r.name);
        EXPECT_EQ(p.Animal_Index, r.index);
        EXPECT_EQ(p.Hair_Count, r.hairCount);
        EXPECT_EQ(kHairCounts[r.index], r.hairCount);
        EXPECT_STREQ(p.Face_Stem, r.faceStem);
        EXPECT_STREQ(p.Body_Stem, r.bodyStem);
        EXPECT_STREQ(p.Blow_Face_Word, r.blowWord);
        EXPECT_STREQ(p.Weird_Face_Word, r.weirdWord);
        EXPECT_EQ(p.Face_Point, r.face);
        EXPECT_EQ(p.Head_Crop_Point, r.headCrop);
        EXPECT_STREQ(p.Screen_Name, r.screenName);
        EXPECT_EQ(std::string(p.Screen_Name), std::string(p.Animal_Name) + "PlayArea");
        // The strand table has one root per strand.
        EXPECT_EQ(static_cast<int>(p.Hair_Points.size()), p.Hair_Count);
        // Only the mouse mirrors long strands and drops stubs.
        EXPECT_EQ(p.Hair_Flip_From, r.animal == Animal::Mouse ? std::optional<int>(117) : std::nullopt);
        // An empty optional means that the animal has no such threshold, which differs from a
        // threshold of 0.
        EXPECT_EQ(p.Stub_Drop_From, r.animal == Animal::Mouse ? std::optional<int>(100) : std::nullopt);
        strands += p.Hair_Count;
    }
    // 97 + 73 + 11 + 128 + 89 + 87 + 46 + 97 = 628.
    EXPECT_EQ(strands, 628);
}

// A face picture is the face stem, the word for the kind, "_face", the frame number and ".png", so
// the cat's Weird frame 2 gives "cat_" + "Weird" + "_face2.png". Neck and head crop pictures start
// from the body stem, which has no trailing underscore.
TEST(AnimalProfile, PictureNamesKeepEachAnimalsStemsAndCase) {
    struct Case {
        Animal animal;
        Face_Kind kind;
        int frame;
        const char* picture;
    };
    const Case cases[] = {
        {Animal::Cat, Face_Kind::Normal, 1, "cat_normal_face1.png"},
        {Animal::Cat, Face_Kind::Blow, 1, "cat_blow_face1.png"},
        {Animal::Cat, Face_Kind::Weird, 2, "cat_Weird_face2.png"},
        {Animal::Frog, Face_Kind::Blow, 1, "frog_Blow_face1.png"},
        {Animal::Frog, Face_Kind::Weird, 1, "frog_weird_face1.png"},
        {Animal::Donkey, Face_Kind::Normal, 2, "donke_normal_face2.png"},
        {Animal::Donkey, Face_Kind::Happy, 1, "donke_happy_face1.png"},
        {Animal::Panda, Face_Kind::Sad, 2, "panda_sad_face2.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(facePicture(animalProfile(c.animal), c.kind, c.frame), c.picture);

    // The donkey's face stem is not its body stem.
    EXPECT_EQ(neckPicture(animalProfile(Animal::Donkey)), "donkey_neck.png");
    EXPECT_EQ(headCropPicture(animalProfile(Animal::Donkey)), "donkey_head_crop.png");
    EXPECT_EQ(neckPicture(animalProfile(Animal::Cat)), "cat_neck.png");
    EXPECT_EQ(headCropPicture(animalProfile(Animal::Cat)), "cat_head_crop.png");
}

TEST(AnimalProfile, TheFrogCarriesItsWholeStrandLayout) {
    const eng::Vec2 roots[] = {{331, 670}, {345, 653}, {365, 659}, {385, 658}, {406, 656}, {427, 654},
                               {446, 667}, {364, 638}, {383, 639}, {406, 637}, {384, 622}};
    const Animal_Profile& frog = animalProfile(Animal::Frog);
    // Must be an ASSERT: it ends the test on a size mismatch, before the loop could index past the
    // end of a shorter list.
    ASSERT_EQ(frog.Hair_Points.size(), std::size(roots));
    for (std::size_t i = 0; i < std::size(roots); ++i) EXPECT_EQ(frog.Hair_Points[i], roots[i]) << "strand " << i;
}

// Presses of the effects button from the start index 3, one state further each, wrapping to 0.
std::vector<Clipart_Effect> presses(const Animal_Profile& p, int count) {
    std::vector<Clipart_Effect> shown;
    int index = 3;
    for (int i = 0; i < count; ++i) {
        // Steps before reading, so the start state itself is not the first entry: with seven
        // states the indices run 4, 5, 6, 0, 1, 2, 3. The cycle must not be empty, as the
        // remainder would then divide by zero; the callers assert its size first.
        index = (index + 1) % static_cast<int>(p.Cliparts_Cycle.size());
        shown.push_back(p.Cliparts_Cycle[static_cast<std::size_t>(index)]);
    }
    return shown;
}

// Pressing as many times as the cycle has states visits each state once and ends on index 3 again,
// so the expected lists pin the whole order, not just a few steps.
TEST(AnimalProfile, EffectCyclesStepFromStateThree) {
    using E = Clipart_Effect;
    // The cat starts on the leaf and comes back to it after seven presses.
    const Animal_Profile& cat = animalProfile(Animal::Cat);
    ASSERT_EQ(cat.Cliparts_Cycle.size(), 7u);
    EXPECT_EQ(cat.Cliparts_Cycle[3], E::Leaf);
    EXPECT_EQ(presses(cat, 7),
              (std::vector<E>{E::RandomCircle, E::RandomFlow, E::Snow, E::None, E::Heart, E::Blow, E::Leaf}));
    // The others have no leaf state: six presses end on random circle.
    for (int i = 1; i < kAnimalCount; ++i) {
        // Index 0 is the cat, checked above, so the loop starts at 1.
        const Animal_Profile& p = kAnimalProfiles[i];
        SCOPED_TRACE(p.Animal_Name);
        ASSERT_EQ(p.Cliparts_Cycle.size(), 6u);
        for (E e : p.Cliparts_Cycle) EXPECT_NE(e, E::Leaf);
        // Indices 4, 5, 0, 1, 2, 3: the cat's order with the leaf at index 3 taken out, which
        // moves random circle down into the start position.
        EXPECT_EQ(presses(p, 6), (std::vector<E>{E::RandomFlow, E::Snow, E::None, E::Heart, E::Blow, E::RandomCircle}));
    }
}

}  // namespace
