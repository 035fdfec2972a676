// The once-per-touch reactions across touches: a touch that begins in the shelf band arms nothing, but a
// flag an earlier touch left set (it fired no reaction) still lets this touch's first cut react once.
#include <gtest/gtest.h>

#include "tests/game/salon/hair_tools_fixture.h"

namespace {

TEST(ReactionFlags, ATouchBegunInTheShelfBandReactsOnlyOnAFlagLeftByAnEarlierTouch) {
    HairTools<Cat_PlayArea> t;
    PlayArea& s = *t.salon;
    s.SciccersAction();
    t.keepOnly({0});
    eng::Sprite* strand = s.Hair_Long[0];
    strand->setPosition(196.0f, 558.0f);
    const eng::Vec2 inBand = s.design(360, 195);  // under the 205 line, on no button and out of the ignore zone
    const eng::Vec2 onStrand = t.above(0, 40);    // cuts a strand of 0.5 to 0.2: the weird face
    ASSERT_LT(inBand.y, 205.0f * s.Scale_Y);

    // An earlier touch above the band that cut nothing leaves its flag set.
    t.stroke(s.design(600, 700));
    ASSERT_EQ(strand->getScaleY(), 0.5f);
    EXPECT_TRUE(s.Cut_Reaction_Pending);
    EXPECT_EQ(t.faceLoop(), "cat_normal_face1.png");

    // Begun in the band, the touch cuts once it leaves it, and reacts on the flag left over.
    t.downAt(inBand);
    t.moveTo(onStrand);
    EXPECT_EQ(strand->getScaleY(), 0.2f);
    EXPECT_EQ(t.faceLoop(), "cat_Weird_face1.png");
    EXPECT_FALSE(s.Cut_Reaction_Pending);
    t.upAt(onStrand);

    // With the flag spent, the next touch begun in the band cuts but does not react.
    s.NormalAnimation();
    strand->setScaleY(0.5f);
    t.downAt(inBand);
    t.moveTo(onStrand);
    EXPECT_EQ(strand->getScaleY(), 0.2f);
    EXPECT_EQ(t.faceLoop(), "cat_normal_face1.png");
    t.upAt(onStrand);
}

}  // namespace
