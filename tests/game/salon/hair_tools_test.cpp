// The comb, the hair oil, the curler, the straightener and the colour painting on the cat's strands:
// catches and the carried counter, turns by the finger's angle, regrowth, frame loops frozen at touch
// end with their curl marks, and the chosen colour's pictures by curl mark, hidden strands included.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/actions/PropertyActions.h"
#include "engine/ui/MenuItemImage.h"
#include "tests/game/salon/hair_tools_fixture.h"

namespace {

using Cat = HairTools<Cat_PlayArea>;

std::vector<int> caught(const PlayArea* s) {
    std::vector<int> out;
    for (int j = 0; j < s->hairCount(); ++j)
        if (s->Hair_Comb_Grab[j]) out.push_back(j);
    return out;
}

TEST(Comb, CatchesAtMostFourAndTheCounterCarriesAcrossTouches) {
    Cat s;
    s.salon->CombAction();
    std::vector<eng::Vec2> roots;
    for (int j = 0; j < s.salon->hairCount(); ++j) roots.push_back(s.root(j));
    const auto bring = [&](std::initializer_list<int> strands) {
        for (int j : strands) s.salon->Hair_Long[j]->setPosition(roots[static_cast<std::size_t>(j)]);
    };
    // Six strands stand under the finger, in index order 0, 1, 2, 23, 24, 25.
    s.keepOnly({0, 1, 2, 23, 24, 25});
    const eng::Vec2 finger{205.0f, 600.0f};

    s.downAt(finger);
    EXPECT_EQ(caught(s.salon), (std::vector<int>{0, 1, 2, 23})) << "the first four in index order";
    EXPECT_EQ(s.salon->Comb_Grab_Count, 0) << "the fourth catch sets the counter back";
    s.upAt(finger);
    EXPECT_TRUE(caught(s.salon).empty()) << "the lift lets them go";

    s.keepOnly({0, 1});
    s.stroke(finger);
    EXPECT_EQ(s.salon->Comb_Grab_Count, 2);

    // A touch over no strand catches nothing and keeps the count.
    s.downAt({100.0f, 400.0f});
    EXPECT_TRUE(caught(s.salon).empty());
    EXPECT_EQ(s.salon->Comb_Grab_Count, 2);
    s.upAt({100.0f, 400.0f});

    bring({2, 23, 24, 25});
    s.downAt(finger);
    EXPECT_EQ(caught(s.salon), (std::vector<int>{0, 1})) << "with 2 counted, two more";
    EXPECT_EQ(s.salon->Comb_Grab_Count, 0);
    s.upAt(finger);

    // A tool reset keeps the count.
    s.keepOnly({0});
    s.stroke(finger);
    s.salon->Stop_Button_Action();
    s.salon->CombAction();
    EXPECT_EQ(s.salon->Comb_Grab_Count, 1);
}

TEST(Comb, CaughtStrandsPointTheWayTheFingerMovedFromWhereItWentDown) {
    struct Row {
        float dx, dy;  // the move from the point the finger went down, layer points (y up)
        float angle;   // degrees clockwise from straight up
    };
    const Row rows[] = {{0, 50, 0},   {50, 0, 90},      {-50, 0, -90}, {0, -50, 180},
                        {30, 30, 45}, {-30, -30, -135}, {0, 0, 0}};
    Cat s;
    s.salon->CombAction();
    s.keepOnly({0, 1});
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.dx) + ", " + std::to_string(r.dy));
        // Down on strand 0's root, which its box holds whatever its turn; strand 1 is not caught.
        const eng::Vec2 down = s.root(0);
        s.downAt(down);
        s.moveTo(down + eng::Vec2{r.dx, r.dy});
        eng::Sprite* strand = s.salon->Hair_Long[0];
        EXPECT_NEAR(strand->getRotation(), r.angle, 1e-4);
        EXPECT_EQ(s.salon->Hair_Angle[0], strand->getRotation());
        EXPECT_NEAR(s.salon->Hair_Target_Angle[0], r.angle, 1e-4);
        EXPECT_EQ(s.salon->Hair_Short[0]->getRotation(), 0.0f) << "the stub does not turn";
        EXPECT_EQ(s.salon->Hair_Long[1]->getRotation(), 0.0f);
        s.upAt(down + eng::Vec2{r.dx, r.dy});
        EXPECT_NEAR(strand->getRotation(), r.angle, 1e-4) << "the lift keeps the turn";
    }

    // A strand turned by something else keeps its offset for one move, then follows the finger.
    s.salon->Hair_Long[0]->setRotation(30.0f);
    s.salon->Hair_Angle[0] = 10.0f;
    const eng::Vec2 down = s.root(0);
    s.downAt(down);
    s.moveTo(down + eng::Vec2{50, 0});
    EXPECT_NEAR(s.salon->Hair_Long[0]->getRotation(), 110.0f, 1e-4);
    s.moveTo(down + eng::Vec2{50, 0});
    EXPECT_NEAR(s.salon->Hair_Long[0]->getRotation(), 90.0f, 1e-4);
}

TEST(HairOil, RegrowsATrimmedStrandUpToOneAndAHalfScaleYAndShowsItAgain) {
    struct Window {
        float width, height;
        double limit;  // 1.5 x Scale_Y
    };
    for (const Window w : {Window{768, 1024, 1.5}, Window{720, 1280, 1.875}}) {
        SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
        Cat s(w.width, w.height);
        s.keepOnly({0});
        s.salon->TrimmerAction();
        const eng::Vec2 finger = s.above(0, 10.0f);
        s.stroke(finger);
        eng::Sprite* strand = s.salon->Hair_Long[0];
        ASSERT_FALSE(strand->isVisible());
        ASSERT_EQ(strand->getScaleY(), 0.1f);

        s.salon->HairoilAction();
        s.downAt(finger);
        float length = strand->getScaleY();
        int moves = 0;
        for (; moves < 40; ++moves) {
            s.moveTo(finger);
            EXPECT_EQ(s.salon->Star_Sprite->getPosition(), finger) << "the sparkle at the finger";
            const float grown = strand->getScaleY();
            if (static_cast<double>(length) >= w.limit) {
                EXPECT_EQ(grown, length) << "no growth from the limit on";
                break;
            }
            EXPECT_EQ(grown, static_cast<float>(static_cast<double>(length) + 0.1));
            length = grown;
        }
        EXPECT_LT(moves, 40);
        EXPECT_GE(static_cast<double>(length), w.limit);
        EXPECT_LT(static_cast<double>(length), w.limit + 0.1);
        EXPECT_TRUE(strand->isVisible());
        EXPECT_TRUE(s.salon->Hair_Short[0]->isVisible());
        EXPECT_EQ(s.salon->Hair_Short[0]->getOpacity(), 200) << "the stub keeps the trimmer's dimming";
        EXPECT_EQ(s.faceLoop(), "cat_happy_face1.png");
        s.upAt(finger);
        EXPECT_EQ(s.salon->Star_Sprite->getPosition(), Hidden_Position);

        // A hidden strand already at the limit is neither grown nor shown.
        strand->setVisible(false);
        strand->setScaleY(static_cast<float>(w.limit));
        s.stroke(finger);
        EXPECT_EQ(strand->getScaleY(), static_cast<float>(w.limit));
        EXPECT_FALSE(strand->isVisible());
    }
}

TEST(HairTools, ATouchWithoutMovesLeavesTheStrandsAndTheFaceAsTheyWere) {
    for (void (PlayArea::*pick)(eng::Object*) :
         {&PlayArea::HairoilAction, &PlayArea::CurlyAction, &PlayArea::StraightnerAction, &PlayArea::SciccersAction}) {
        Cat s;
        (s.salon->*pick)(nullptr);
        s.salon->Hair_Is_Curly[0] = 1;
        const eng::Vec2 finger = s.above(0, 10.0f);
        s.downAt(finger);
        s.upAt(finger);
        EXPECT_EQ(s.salon->Hair_Long[0]->getScaleY(), 0.5f);
        EXPECT_EQ(s.salon->Hair_Is_Curly[0], 1);
        EXPECT_EQ(s.faceLoop(), "cat_normal_face1.png");
    }
}

// The frame number (1..3) of the loop picture a strand shows, or 0 when it shows another picture.
int frameOf(const eng::Sprite* strand, const std::string& family) {
    const std::string picture = Cat::pictureOf(strand);
    for (int f = 1; f <= 3; ++f)
        if (picture == family + std::to_string(f) + ".png") return f;
    return 0;
}

TEST(CurlerAndStraightener, StrandsUnderTheFingerCycleTheirFramesAndFreezeWhenTheFingerLifts) {
    struct Row {
        const char* tool;
        void (PlayArea::*pick)(eng::Object*);
        const char* family;  // the loop's pictures for colour 0, without the frame number
        int curl;
    };
    const Row rows[] = {{"curler", &PlayArea::CurlyAction, "hair_curly0_", 1},
                        {"straightener", &PlayArea::StraightnerAction, "hair_stright0_", 0}};
    Cat s;
    s.keepOnly({0, 40});
    eng::Sprite* strand = s.salon->Hair_Long[0];
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tool);
        (s.salon->*r.pick)(nullptr);
        ASSERT_TRUE(s.salon->Hair_Animation_Dirty);
        const eng::Vec2 finger = s.above(0, 10.0f);
        s.downAt(finger);
        s.moveTo(finger);
        EXPECT_FALSE(s.salon->Hair_Animation_Dirty) << "loops built at the first move";
        EXPECT_EQ(s.salon->Hair_Is_Curly[0], r.curl);
        EXPECT_EQ(s.salon->Hair_Long[40]->numberOfRunningActions(), 0u);
        EXPECT_EQ(s.faceLoop(), "cat_happy_face1.png");

        // 0.03 s a frame: over 12 frames the strand shows 1, 2, 3, 1, ... in that order.
        std::set<int> seen;
        int last = frameOf(strand, r.family);
        for (int f = 0; f < 12; ++f) {
            s.h.step();
            const int now = frameOf(strand, r.family);
            ASSERT_NE(now, 0) << Cat::pictureOf(strand);
            if (now != last) {
                EXPECT_EQ(now, last % 3 + 1) << "frames in order";
            }
            seen.insert(now);
            last = now;
        }
        EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));

        // Moving off the strand stops it at once, on the frame it shows.
        s.moveTo({100.0f, 400.0f});
        EXPECT_EQ(strand->numberOfRunningActions(), 0u);
        s.moveTo(finger);
        EXPECT_EQ(strand->numberOfRunningActions(), 1u) << "back under the finger, it loops again";
        s.h.step(2);
        const std::string shown = Cat::pictureOf(strand);
        s.upAt(finger);
        EXPECT_EQ(strand->numberOfRunningActions(), 0u);
        s.h.step(10);
        EXPECT_EQ(Cat::pictureOf(strand), shown) << "frozen on its frame";
        EXPECT_EQ(s.salon->Hair_Is_Curly[0], r.curl);
    }
}

TEST(Painting, StrandsUnderTheFingerTakeTheColoursPicturesByTheirCurlMarkHiddenOnesToo) {
    struct Row {
        int curly;
        bool visible;
        const char* picture;
    };
    const Row rows[] = {{0, true, "hair_stright42_1.png"},
                        {1, true, "hair_curly42_1.png"},
                        {0, false, "hair_stright42_1.png"},
                        {1, false, "hair_curly42_1.png"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.picture) + (r.visible ? " shown" : " hidden"));
        Cat s;
        s.keepOnly({0, 40, 60});
        s.salon->ColorBottleAction(s.salon->Color_Thumb_Button[42]);  // colour 42 chosen in the palette
        for (int j : {0, 40}) {
            s.salon->Hair_Is_Curly[j] = r.curly;
            s.salon->Hair_Long[j]->setVisible(r.visible);
            s.salon->Hair_Long[j]->setScaleY(0.7f);
        }
        s.salon->Hair_Long[0]->runAction(eng::DelayTime::create(10.0f));

        // Touch began paints under the finger at once, a move wherever the finger goes.
        s.downAt(s.above(0, 10.0f));
        s.moveTo(s.above(40, 10.0f));
        for (int j : {0, 40}) {
            SCOPED_TRACE(j);
            EXPECT_EQ(s.salon->Hair_Color_Index[j], 42);
            EXPECT_EQ(Cat::pictureOf(s.salon->Hair_Long[j]), r.picture);
            EXPECT_EQ(Cat::pictureOf(s.salon->Hair_Short[j]), "hair_shorthair42.png");
            EXPECT_EQ(s.salon->Hair_Long[j]->isVisible(), r.visible);
            EXPECT_EQ(s.salon->Hair_Long[j]->getScaleY(), 0.7f);
        }
        EXPECT_EQ(s.salon->Hair_Long[0]->numberOfRunningActions(), 1u) << "a running loop stays";
        EXPECT_EQ(s.salon->Hair_Color_Index[60], 0);
        EXPECT_EQ(Cat::pictureOf(s.salon->Hair_Long[60]), "hair_stright0_1.png");
        EXPECT_EQ(s.faceLoop(), "cat_happy_face1.png");
        s.upAt(s.above(40, 10.0f));
    }
}

}  // namespace
