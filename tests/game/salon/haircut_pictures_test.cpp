// A scripted haircut on the cat, saved as pictures under the build tree for a person to look at: the
// scissors' stroke with the pieces falling, the comb's turn, the curls and a new colour.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/MenuItemImage.h"
#include "tests/game/salon/hair_tools_fixture.h"

namespace {

TEST(HaircutPictures, TheCatAfterCutCombCurlAndPaint) {
    HairTools<Cat_PlayArea> s;
    const auto drag = [&](eng::Vec2 from, eng::Vec2 to, int moves) {
        s.downAt(from);
        for (int m = 1; m <= moves; ++m) {
            const float t = static_cast<float>(m) / static_cast<float>(moves);
            s.moveTo(from + (to - from) * t);
        }
    };

    // Scissors across the left side of the crown, the finger low over the roots: short there, long elsewhere.
    s.salon->SciccersAction();
    drag({180.0f, 600.0f}, {330.0f, 700.0f}, 30);
    s.h.step(20);
    EXPECT_FALSE(s.pieces().empty());
    EXPECT_FALSE(s.h.saveScreenshot("haircut_1_cut_falling.png").empty());
    s.upAt({330.0f, 700.0f});
    s.h.advance(2.5);
    EXPECT_TRUE(s.pieces().empty());
    EXPECT_FALSE(s.h.saveScreenshot("haircut_2_cut.png").empty());

    // The comb catches a few strands on the right and sweeps them outwards.
    s.salon->CombAction();
    drag({560.0f, 620.0f}, {700.0f, 640.0f}, 10);
    s.upAt({700.0f, 640.0f});
    EXPECT_FALSE(s.h.saveScreenshot("haircut_3_comb.png").empty());

    // Curls over the middle of the crown, frozen where the finger lifts.
    s.salon->CurlyAction();
    drag({340.0f, 650.0f}, {480.0f, 650.0f}, 20);
    s.upAt({480.0f, 650.0f});
    EXPECT_FALSE(s.h.saveScreenshot("haircut_4_curl.png").empty());

    // Colour 12 chosen in the palette, painted over the middle and the right.
    s.salon->ColorBottleAction(s.salon->Color_Thumb_Button[12]);
    drag({360.0f, 700.0f}, {560.0f, 620.0f}, 20);
    s.upAt({560.0f, 620.0f});
    EXPECT_FALSE(s.h.saveScreenshot("haircut_5_paint.png").empty());
}

}  // namespace
