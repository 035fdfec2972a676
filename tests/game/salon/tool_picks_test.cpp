// The nine tool buttons and the tool reset: each pick clicks, clears every other pick, pulses its own
// button at exactly (Scale + k) and back, and marks its tool; the reset keeps what is not a pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/PropertyActions.h"
#include "engine/ui/MenuItemImage.h"
#include "tests/game/salon/salon_fixture.h"

namespace {

// Any animal: picks and the reset are the same in all eight salons. 720 x 1280 gives the two axes
// different scales (0.9375, 1.25) and an exact k of 0.109375.
struct Picks : OpenSalon<Pig_PlayArea> {
    Picks() : OpenSalon(720.0f, 1280.0f) {}
};
// The peaks come to 1.046875 and 1.359375. Both are exact in binary floating point, which is what
// lets the tests compare scales with equality instead of a tolerance.
constexpr float kGrownX = 0.9375f + 0.109375f;
constexpr float kGrownY = 1.25f + 0.109375f;

// Every button the reset returns to its base scale, in its order.
std::vector<eng::MenuItemImage*> pulsingButtons(PlayArea* s) {
    // The 13 buttons named here plus one per colour swatch make up the 73. A button left out of
    // this list would escape both the running-action check and the base-scale check.
    std::vector<eng::MenuItemImage*> all = {s->Towel_Button,   s->Shampoo_Button,     s->Comb_Button,
                                            s->Hairoil_Button, s->Curly_Button,       s->HairDryer_Button,
                                            s->Trimmer_Button, s->Straightner_Button, s->Sciccers_Button};
    for (eng::MenuItemImage* swatch : s->Color_Thumb_Button) all.push_back(swatch);
    for (eng::MenuItemImage* b : {s->Cap_Button, s->Shirt_Button, s->Glass_Button, s->Cliparts_Button})
        all.push_back(b);
    return all;
}

// Returns addresses inside the salon, so a test can set every flag in one loop and later tell one
// flag from the others by comparing pointers. They are valid only while that salon lives.
std::vector<bool*> flagsOf(PlayArea* s) {
    return {&s->Shower_Flag, &s->Towel_Flag,       &s->Shampoo_Flag,   &s->Comb_Flag,      &s->Hairoil_Flag,
            &s->Curly_Flag,  &s->Straightner_Flag, &s->Trimmer_Flag,   &s->HairDryer_Flag, &s->Sciccers_Flag,
            &s->Spray_Flag,  &s->Cliparts_Flag,    &s->Camera_Disabled};
}
// Tool_Selected sits among the modes because the reset zeroes it too, but a pick sets it by its
// own rule, so the pick test has to treat it apart.
std::vector<int*> modesOf(PlayArea* s) {
    return {&s->Comb_Mode,        &s->HairDryer_Mode, &s->Sciccers_Mode, &s->Hairoil_Mode, &s->Curly_Mode,
            &s->Straightner_Mode, &s->Trimmer_Mode,   &s->Color_Mode,    &s->Tool_Selected};
}

// Buttons (of the 73) that run an action now.
std::vector<const eng::MenuItemImage*> running(PlayArea* s) {
    std::vector<const eng::MenuItemImage*> out;
    for (eng::MenuItemImage* b : pulsingButtons(s))
        if (b->numberOfRunningActions() > 0) out.push_back(b);
    return out;
}

// Compares exactly, so it holds only on frames where a pulse is at its base or its peak, not
// partway between.
void expectScale(const eng::Node* n, float x, float y) {
    EXPECT_EQ(n->getScaleX(), x);
    EXPECT_EQ(n->getScaleY(), y);
}

// One expected outcome per tool. The button, flag and mode are member pointers, so the same row
// can be applied to whichever salon the test has just opened.
struct PickRow {
    const char* name;
    eng::MenuItemImage* PlayArea::*button;
    int page;
    float x, y;  // the button's design point on its page
    bool PlayArea::*flag;
    int PlayArea::*mode;  // null: the pick sets no mode
    bool selects;         // sets Tool_Selected
    bool dirty;           // sets Hair_Animation_Dirty
};

// Shampoo and towel only raise a flag: their mode is null and Tool_Selected must end at 0. The
// straightener and the curler are the two picks that must leave Hair_Animation_Dirty set.
const PickRow kPicks[] = {
    {"scissors", &PlayArea::Sciccers_Button, 3, 600, 100, &PlayArea::Sciccers_Flag, &PlayArea::Sciccers_Mode, true,
     false},
    {"dryer", &PlayArea::HairDryer_Button, 2, 650, 110, &PlayArea::HairDryer_Flag, &PlayArea::HairDryer_Mode, true,
     false},
    {"trimmer", &PlayArea::Trimmer_Button, 2, 275, 66, &PlayArea::Trimmer_Flag, &PlayArea::Trimmer_Mode, true, false},
    {"straightener", &PlayArea::Straightner_Button, 2, 440, 150, &PlayArea::Straightner_Flag,
     &PlayArea::Straightner_Mode, true, true},
    {"curler", &PlayArea::Curly_Button, 2, 115, 170, &PlayArea::Curly_Flag, &PlayArea::Curly_Mode, true, true},
    {"hair oil", &PlayArea::Hairoil_Button, 1, 265, 170, &PlayArea::Hairoil_Flag, &PlayArea::Hairoil_Mode, true, false},
    {"comb", &PlayArea::Comb_Button, 1, 457, 70, &PlayArea::Comb_Flag, &PlayArea::Comb_Mode, true, false},
    {"shampoo", &PlayArea::Shampoo_Button, 1, 90, 135, &PlayArea::Shampoo_Flag, nullptr, false, false},
    {"towel", &PlayArea::Towel_Button, 1, 650, 120, &PlayArea::Towel_Flag, nullptr, false, false},
};

}  // namespace

TEST(SalonToolPicks, EachButtonClicksClearsTheRestPulsesAndMarksItsTool) {
    for (const PickRow& row : kPicks) {
        SCOPED_TRACE(row.name);
        Picks s;
        PlayArea* salon = s.salon;
        // A new salon opens on page 1, so a page 3 row such as the scissors turns twice and a page
        // 1 row not at all. The frames stepped next let the slide finish, since the design points
        // in the table are for a page at rest.
        for (int page = 1; page < row.page; ++page) salon->Next_Button_View_Swipe();
        s.h.step(60);
        // A stale mess of picks that the press must clear, except for its own.
        for (bool* f : flagsOf(salon)) *f = true;
        for (int* m : modesOf(salon)) *m = 1;
        salon->Color_Selected[12] = 1;
        // Starts false so that a true after the press can only come from the pick itself.
        salon->Hair_Animation_Dirty = false;
        s.clearSounds();

        s.tapDesign(row.x, row.y);
        // Every row's y is 170 or less, inside the shelf band that ends at 205, where a touch
        // starts no tool sound. So even with all the flags set, the click must be the only effect.
        EXPECT_EQ(s.effectsPlayed(), std::vector<std::string>{"BtnpressSound.mp3"});
        // The salon's own end of the pressing touch stops looping sounds only: the click plays on.
        const auto& calls = eng::SoundEngine::shared().recording()->calls();
        // Guards the front() below. That first call is the click only because the log was cleared
        // just before the tap.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(eng::SoundEngine::shared().recording()->playingEffects().count(calls.front().id), 1u);
        // The flags are matched by address: the row's own must be true and the other twelve false.
        for (bool* f : flagsOf(salon)) EXPECT_EQ(*f, f == &(salon->*row.flag));
        for (int* m : modesOf(salon)) {
            if (m == &salon->Tool_Selected)
                EXPECT_EQ(*m, row.selects ? 1 : 0);
            else
                EXPECT_EQ(*m, row.mode && m == &(salon->*row.mode) ? 1 : 0);
        }
        EXPECT_EQ(salon->Color_Selected[12], 0);
        EXPECT_EQ(salon->Hair_Animation_Dirty, row.dirty);

        // The pulse: 0.2 s up to (Scale + k), 0.2 s back, again; the tap's frame is its first.
        eng::MenuItemImage* button = salon->*row.button;
        EXPECT_EQ(running(salon), std::vector<const eng::MenuItemImage*>{button});
        // A 0.2 s leg is 12 frames. The tap has already run one, so 11 more reach the first peak
        // at frame 12; the next steps land on the base at 24 and the second peak at 36.
        s.h.step(11);
        expectScale(button, kGrownX, kGrownY);
        s.h.step(12);
        expectScale(button, 0.9375f, 1.25f);
        s.h.step(12);
        expectScale(button, kGrownX, kGrownY);
    }
}

TEST(SalonToolReset, ScissorsThenCombLeavesOnlyTheCombPulsing) {
    Picks s;
    PlayArea* salon = s.salon;
    salon->SciccersAction();
    s.h.step(5);
    // Proves the scissors are caught partway through growing. Without this, finding them at the
    // base scale after the comb pick would show nothing.
    ASSERT_GT(salon->Sciccers_Button->getScaleX(), salon->Scale_X);

    salon->CombAction();
    // No frame has run since the comb was picked, so the base scale must be restored within the
    // call itself and not by an animation.
    expectScale(salon->Sciccers_Button, salon->Scale_X, salon->Scale_Y);
    EXPECT_FALSE(salon->Sciccers_Flag);
    EXPECT_EQ(salon->Sciccers_Mode, 0);
    EXPECT_TRUE(salon->Comb_Flag);
    EXPECT_EQ(salon->Comb_Mode, 1);
    EXPECT_EQ(running(salon), std::vector<const eng::MenuItemImage*>{salon->Comb_Button});
    // The action was called directly, with no tap frame, so the peak takes the full 12 steps here
    // and not 11.
    s.h.step(12);
    expectScale(salon->Comb_Button, kGrownX, kGrownY);
    expectScale(salon->Sciccers_Button, salon->Scale_X, salon->Scale_Y);
}

TEST(SalonToolReset, TheSameToolTwiceRestartsFromTheBaseAndNeverGrowsPastIt) {
    Picks s;
    PlayArea* salon = s.salon;
    salon->TrimmerAction();
    s.h.step(8);
    salon->TrimmerAction();
    // The trimmer was 8 frames into its growth. Starting again from that enlarged scale would
    // carry the pulse past its peak.
    expectScale(salon->Trimmer_Button, salon->Scale_X, salon->Scale_Y);
    float highestX = 0, highestY = 0;
    // 48 frames cover two full pulses, with peaks at 12 and 36. Sampling each one catches an
    // overshoot that a check at the end, back at the base, would miss.
    for (int frame = 1; frame <= 48; ++frame) {
        s.h.step();
        highestX = std::max(highestX, salon->Trimmer_Button->getScaleX());
        highestY = std::max(highestY, salon->Trimmer_Button->getScaleY());
        if (frame == 12) expectScale(salon->Trimmer_Button, kGrownX, kGrownY);
    }
    EXPECT_EQ(highestX, kGrownX);
    EXPECT_EQ(highestY, kGrownY);
    // A count of 2 would mean the second pick had stacked its pulse on the first instead of
    // replacing it.
    EXPECT_EQ(salon->Trimmer_Button->numberOfRunningActions(), 1u);
}

TEST(SalonToolReset, AColourAndAToolEndEachOther) {
    Picks s;
    PlayArea* salon = s.salon;
    // What a colour choice leaves: its swatch pulsing and the colour marked, after a reset of its own.
    const auto chooseColour = [salon](int k) {
        // Must come first: the reset clears the colour marks, Color_Mode, Spray_Flag and
        // Tool_Selected, so it would wipe them if it ran after they were set.
        salon->Stop_Button_Action();
        salon->pulseButton(salon->Color_Thumb_Button[k]);
        salon->Color_Selected[k] = 1;
        salon->Color_Mode = 1;
        salon->Spray_Flag = true;
        salon->Tool_Selected = 1;
    };

    salon->HairDryerAction();
    chooseColour(17);
    EXPECT_EQ(salon->HairDryer_Mode, 0);
    EXPECT_FALSE(salon->HairDryer_Flag);
    expectScale(salon->HairDryer_Button, salon->Scale_X, salon->Scale_Y);
    EXPECT_EQ(running(salon), std::vector<const eng::MenuItemImage*>{salon->Color_Thumb_Button[17]});
    s.h.step(12);
    expectScale(salon->Color_Thumb_Button[17], kGrownX, kGrownY);

    salon->CurlyAction();
    for (int k = 0; k < kColorCount; ++k) EXPECT_EQ(salon->Color_Selected[k], 0) << k;
    EXPECT_EQ(salon->Color_Mode, 0);
    EXPECT_FALSE(salon->Spray_Flag);
    expectScale(salon->Color_Thumb_Button[17], salon->Scale_X, salon->Scale_Y);
    EXPECT_EQ(running(salon), std::vector<const eng::MenuItemImage*>{salon->Curly_Button});
    EXPECT_EQ(salon->Curly_Mode, 1);
    // The colour had left this at 1 as well, but the reset zeroes it, so the 1 seen here was set
    // again by the curler pick.
    EXPECT_EQ(salon->Tool_Selected, 1);
}

TEST(SalonToolReset, ClearsEveryPickAndKeepsEverythingElse) {
    Picks s;
    PlayArea* salon = s.salon;
    for (bool* f : flagsOf(salon)) *f = true;
    for (int* m : modesOf(salon)) *m = 1;
    for (int& c : salon->Color_Selected) c = 1;
    for (eng::MenuItemImage* b : pulsingButtons(salon)) salon->pulseButton(b);
    // From here to the sound ids, each kept field gets a value other than zero, so a reset that
    // cleared one of them would show.
    salon->Fur_Wet = true;
    salon->Hair_Animation_Dirty = true;
    salon->Ribbon_Index = 4;
    salon->Glass_Index = 2;
    salon->Cloth_Index = 7;
    salon->Cliparts_Index = 1;
    salon->Edit_Target_Tag = TAG_GLASS;
    salon->Comb_Grab_Count = 5;
    for (int i = 0; i < kToolSoundCount; ++i) salon->Tool_Sound_Ids[i] = 100u + static_cast<unsigned>(i);
    // Buttons outside the 73 keep what they run.
    salon->Camera_Top_Button->runAction(eng::ScaleTo::create(1.0f, 2.0f));
    // Six frames leave the pulses mid-growth, giving the reset scales to undo, while the camera
    // button's one-second action is still far from its end when it is counted below.
    s.h.step(6);
    s.clearSounds();

    salon->Stop_Button_Action();
    for (bool* f : flagsOf(salon)) EXPECT_FALSE(*f);
    for (int* m : modesOf(salon)) EXPECT_EQ(*m, 0);
    for (int c : salon->Color_Selected) EXPECT_EQ(c, 0);
    EXPECT_TRUE(running(salon).empty());
    for (eng::MenuItemImage* b : pulsingButtons(salon)) expectScale(b, salon->Scale_X, salon->Scale_Y);

    EXPECT_TRUE(salon->Fur_Wet);
    EXPECT_TRUE(salon->Hair_Animation_Dirty);
    EXPECT_EQ(salon->Ribbon_Index, 4);
    EXPECT_EQ(salon->Glass_Index, 2);
    EXPECT_EQ(salon->Cloth_Index, 7);
    EXPECT_EQ(salon->Cliparts_Index, 1);
    EXPECT_EQ(salon->Edit_Target_Tag, TAG_GLASS);
    EXPECT_EQ(salon->Comb_Grab_Count, 5);
    for (int i = 0; i < kToolSoundCount; ++i) EXPECT_EQ(salon->Tool_Sound_Ids[i], 100u + static_cast<unsigned>(i));
    EXPECT_EQ(salon->Camera_Top_Button->numberOfRunningActions(), 1u);
    EXPECT_EQ(s.soundCallCount(), 0u);  // the reset stops no sound and plays none
}
