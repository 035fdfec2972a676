// The scissors and the trimmer: lengths by the finger's distance in bands of 30 points (float against
// double limits at the edges), one falling hair per qualifying strand and move, the cut reactions once per
// touch, the trimmer's cleared strands, and nothing left behind once the pieces have fallen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "tests/game/salon/hair_tools_fixture.h"

namespace {

enum class Cutter { Scissors, Trimmer };

const char* nameOf(Cutter c) {
    return c == Cutter::Scissors ? "scissors" : "trimmer";
}

// The cat on 768 x 1024 (scale 1: a strand of length l is 300 l points tall) with a cutting tool picked.
struct Cutting : HairTools<Cat_PlayArea> {
    explicit Cutting(Cutter tool) {
        if (tool == Cutter::Scissors)
            salon->SciccersAction();
        else
            salon->TrimmerAction();
    }
};

TEST(Cutting, OneMoveCutsByTheFingersDistanceInBandsOfThirtyPoints) {
    struct Row {
        Cutter tool;
        float start;  // strand 0's length before the move
        float d;      // finger straight above the root by d points
        float want;
    };
    const Row rows[] = {
        {Cutter::Scissors, 0.5f, 0.0f, 0.5f},    // on the root
        {Cutter::Scissors, 0.5f, 100.0f, 0.4f},  // 91..119
        {Cutter::Scissors, 0.5f, 130.0f, 0.5f},  // 121..149 wants 0.6: never lengthens
        {Cutter::Scissors, 0.7f, 160.0f, 0.7f},  // the float 0.7 is below the minimum 0.7
        {Cutter::Scissors, 0.7f, 130.0f, 0.5f},
        {Cutter::Scissors, 0.9f, 215.0f, 0.9f},  // the float 0.9 is below the minimum 0.9
        {Cutter::Scissors, 1.0f, 241.0f, 0.9f},  // 1.0 reaches its minimum exactly
        {Cutter::Scissors, 0.3f, 31.0f, 0.2f},   // the float 0.3 reaches 0.3
        {Cutter::Scissors, 0.2f, 15.0f, 0.1f},   // the float 0.2 is above 0.2
        {Cutter::Scissors, 0.2f, 45.0f, 0.2f},
        {Cutter::Scissors, 0.1f, 15.0f, 0.1f},  // not above 0.2: no band applies
        {Cutter::Scissors, 1.0f, 29.9f, 0.1f},  // truncated to 29
        {Cutter::Scissors, 1.0f, 30.9f, 1.0f},  // truncated to 30, between bands
        {Cutter::Scissors, 1.0f, 60.0f, 1.0f},
        {Cutter::Scissors, 1.0f, 270.0f, 1.0f},
        {Cutter::Scissors, 1.4f, 365.0f, 1.4f},  // the float 1.4 is below the minimum 1.4
        {Cutter::Scissors, 1.4f, 390.0f, 1.4f},
        {Cutter::Scissors, 1.5f, 391.0f, 1.4f},  // the short band 391..409
        {Cutter::Scissors, 1.5f, 409.0f, 1.4f},
        {Cutter::Scissors, 1.5f, 410.0f, 1.5f},
        {Cutter::Scissors, 1.5f, 420.0f, 1.5f},  // 411..429 wants 1.6
        {Cutter::Scissors, 1.6f, 411.0f, 1.4f},
        {Cutter::Scissors, 1.6f, 430.0f, 1.6f},
        {Cutter::Scissors, 1.7f, 431.0f, 1.4f},  // the float 1.7 is above 1.7
        {Cutter::Scissors, 1.69f, 440.0f, 1.69f},
        {Cutter::Trimmer, 0.5f, 100.0f, 0.4f},
        {Cutter::Trimmer, 0.7f, 160.0f, 0.7f},
        {Cutter::Trimmer, 0.3f, 10.0f, 0.1f},
        {Cutter::Trimmer, 0.5f, 60.0f, 0.5f},
    };
    for (const Cutter tool : {Cutter::Scissors, Cutter::Trimmer}) {
        Cutting s(tool);
        for (const Row& r : rows) {
            if (r.tool != tool) continue;
            SCOPED_TRACE(std::string(nameOf(tool)) + " from " + std::to_string(r.start) + " at " + std::to_string(r.d));
            s.salon->Hair_Long[0]->setScaleY(r.start);
            s.stroke(s.above(0, r.d));
            EXPECT_EQ(s.salon->Hair_Long[0]->getScaleY(), r.want);
        }
    }
}

TEST(Cutting, TouchBeganAloneCutsNothing) {
    Cutting s(Cutter::Scissors);
    s.downAt(s.above(0, 10.0f));
    s.upAt(s.above(0, 10.0f));
    EXPECT_EQ(s.salon->Hair_Long[0]->getScaleY(), 0.5f);
    EXPECT_TRUE(s.pieces().empty());
}

TEST(Cutting, AFallingHairDropsFromTheFingerInTheStrandsPictureAwayFromItsSide) {
    struct Row {
        Cutter tool;
        float start, d;
        bool visible;
        int curly, colour;
        float rootX;  // strand 0 moved to (rootX, 558)
        // The outcome.
        float length;
        int pieces;
        float scale;
        const char* picture;
        bool visibleAfter;
        std::uint8_t stubOpacity;
    };
    const Row rows[] = {
        {Cutter::Scissors, 0.5f, 100, true, 0, 0, 196, 0.4f, 1, 2.0f, "hair_stright0_1.png", true, 255},
        {Cutter::Scissors, 0.5f, 40, true, 0, 0, 196, 0.2f, 1, 1.0f, "hair_stright0_1.png", true, 255},
        {Cutter::Scissors, 0.5f, 10, true, 0, 0, 196, 0.1f, 0, 0, "hair_stright0_1.png", true, 255},
        {Cutter::Scissors, 0.5f, 100, false, 0, 0, 196, 0.4f, 0, 0, "hair_stright0_1.png", false, 255},
        {Cutter::Scissors, 0.3f, 0, true, 0, 0, 196, 0.3f, 1, 2.0f, "hair_stright0_1.png", true, 255},
        {Cutter::Scissors, 0.6f, 0, true, 0, 0, 462, 0.6f, 1, 3.0f, "hair_stright0_1.png", true, 255},
        {Cutter::Scissors, 1.2f, 0, true, 1, 42, 500, 1.2f, 1, 5.0f, "hair_curly42_1.png", true, 255},
        {Cutter::Scissors, 1.6f, 0, true, 0, 42, 400, 1.6f, 1, 7.0f, "hair_stright42_1.png", true, 255},
        // Exactly on a size limit the smaller piece: every limit is strict.
        {Cutter::Scissors, 0.5f, 0, true, 0, 0, 196, 0.5f, 1, 2.0f, "hair_stright0_1.png", true, 255},
        {Cutter::Scissors, 1.0f, 0, true, 0, 0, 196, 1.0f, 1, 3.0f, "hair_stright0_1.png", true, 255},
        {Cutter::Scissors, 1.5f, 0, true, 0, 0, 196, 1.5f, 1, 5.0f, "hair_stright0_1.png", true, 255},
        {Cutter::Trimmer, 0.5f, 10, true, 0, 0, 196, 0.1f, 1, 1.0f, "hair_stright0_1.png", false, 200},
        {Cutter::Trimmer, 0.5f, 40, true, 0, 0, 196, 0.2f, 1, 1.0f, "hair_stright0_1.png", true, 255},
        {Cutter::Trimmer, 0.5f, 100, true, 1, 7, 500, 0.4f, 1, 2.0f, "hair_curly7_1.png", true, 255},
        {Cutter::Trimmer, 0.1f, 0, false, 0, 42, 196, 0.1f, 0, 0, "hair_stright42_1.png", false, 200},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(nameOf(r.tool)) + " from " + std::to_string(r.start) + " at " + std::to_string(r.d) +
                     " x " + std::to_string(r.rootX));
        Cutting s(r.tool);
        s.keepOnly({0});
        eng::Sprite* strand = s.salon->Hair_Long[0];
        strand->setPosition(r.rootX, 558.0f);
        strand->setScaleY(r.start);
        strand->setVisible(r.visible);
        s.salon->Hair_Is_Curly[0] = r.curly;
        s.salon->Hair_Color_Index[0] = r.colour;
        const eng::Vec2 finger = s.above(0, r.d);
        s.downAt(finger);
        s.moveTo(finger);

        EXPECT_EQ(strand->getScaleY(), r.length);
        EXPECT_EQ(strand->isVisible(), r.visibleAfter);
        EXPECT_EQ(s.salon->Hair_Short[0]->getOpacity(), r.stubOpacity);
        ASSERT_NE(s.salon->Cut_Hair_Texture, nullptr);
        EXPECT_EQ(s.salon->Cut_Hair_Texture->key(), r.picture) << "looked up for every hit strand";
        const auto pieces = s.pieces();
        ASSERT_EQ(static_cast<int>(pieces.size()), r.pieces);
        if (r.pieces == 0) continue;
        const eng::ParticleSystem* piece = pieces.front();
        EXPECT_EQ(s.salon->Cut_Hair_Particle, piece);
        ASSERT_NE(piece->getTexture(), nullptr);
        EXPECT_EQ(piece->getTexture()->key(), r.picture);
        EXPECT_EQ(piece->getPosition(), finger) << "drops from the finger";
        EXPECT_EQ(piece->getGravity(), (eng::Vec2{r.rootX < 462 ? -r.rootX : r.rootX, -558.0f}));
        EXPECT_EQ(piece->getScaleX(), r.scale);
        EXPECT_EQ(piece->getScaleY(), r.scale);
        EXPECT_EQ(piece->getDuration(), 2.0f);
        EXPECT_EQ(piece->totalParticles(), 1);
    }
}

TEST(Cutting, EachMoveDropsOnePiecePerQualifyingStrandAndAllAreGoneAfterTheirTime) {
    Cutting s(Cutter::Scissors);
    // Strands 0 and 1 stand under the finger; 2 is under it too but hidden, so it drops nothing.
    s.keepOnly({0, 1, 2});
    s.salon->Hair_Long[2]->setVisible(false);
    // 122 and 100 points from the roots of 0 and 1: both stay longer than 0.2 at every move.
    const eng::Vec2 finger{205.0f, 680.0f};
    s.downAt(finger);
    for (int move = 1; move <= 3; ++move) {
        s.moveTo(finger);
        EXPECT_EQ(s.pieces().size(), static_cast<std::size_t>(2 * move)) << "move " << move;
    }
    s.upAt(finger);
    s.h.advance(1.5);
    EXPECT_EQ(s.pieces().size(), 6u) << "still falling";
    s.h.advance(0.7);
    EXPECT_TRUE(s.pieces().empty()) << "each piece leaves the salon 2 s after it started";
}

TEST(Cutting, TheCutReactionFiresOnlyForItsLengthsAndOncePerTouch) {
    struct Row {
        Cutter tool;
        float start, d;
        bool visible;
        const char* face;  // the loop afterwards ("" = still the normal one)
    };
    const Row rows[] = {
        {Cutter::Scissors, 0.5f, 100, true, ""},                    // to 0.4: the float 0.4 is above 0.4
        {Cutter::Scissors, 0.5f, 70, true, "cat_Weird_face1.png"},  // to 0.3
        {Cutter::Scissors, 0.5f, 40, true, "cat_Weird_face1.png"},  // to 0.2, the float above 0.2
        {Cutter::Scissors, 0.35f, 0, true, "cat_Weird_face1.png"},  // already short, not cut
        {Cutter::Scissors, 0.5f, 10, true, ""},                     // to 0.1
        {Cutter::Trimmer, 0.5f, 40, true, ""},                      // to 0.2: not below 0.2
        {Cutter::Trimmer, 0.5f, 10, true, "cat_sad_face1.png"},
        {Cutter::Trimmer, 0.1f, 0, false, "cat_sad_face1.png"},  // a strand it cleared before
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(nameOf(r.tool)) + " from " + std::to_string(r.start) + " at " + std::to_string(r.d));
        Cutting s(r.tool);
        s.keepOnly({0});
        s.salon->Hair_Long[0]->setScaleY(r.start);
        s.salon->Hair_Long[0]->setVisible(r.visible);
        s.stroke(s.above(0, r.d));
        EXPECT_EQ(s.faceLoop(), *r.face ? r.face : "cat_normal_face1.png");
        EXPECT_EQ(s.salon->Cut_Reaction_Pending, !*r.face);
        EXPECT_EQ(s.salon->Face_Sprite->numberOfRunningActions(), 1u) << "one face loop";
    }
}

TEST(Cutting, ManyShortStrandsInOneTouchChangeTheFaceOnceAndTheNextTouchAgain) {
    for (const Cutter tool : {Cutter::Scissors, Cutter::Trimmer}) {
        SCOPED_TRACE(nameOf(tool));
        Cutting s(tool);
        for (int i = 0; i < s.salon->hairCount(); ++i) s.salon->Hair_Long[i]->setScaleY(0.3f);
        const eng::Vec2 finger{205.0f, 600.0f};
        for (int touch = 0; touch < 2; ++touch) {
            s.downAt(finger);
            const eng::Animation* before = s.salon->Face_Animation;
            std::vector<const eng::Animation*> loops;
            for (int move = 0; move < 4; ++move) {
                // Every strand is short enough for the weird face; the trimmer takes the near ones to 0.1.
                s.moveTo(finger + eng::Vec2{static_cast<float>(move), 0.0f});
                loops.push_back(s.salon->Face_Animation);
            }
            s.upAt(finger);
            EXPECT_NE(loops[0], before) << "the first move fires";
            for (const eng::Animation* loop : loops) EXPECT_EQ(loop, loops[0]) << "and no later one";
            EXPECT_EQ(s.faceLoop(), tool == Cutter::Scissors ? "cat_Weird_face1.png" : "cat_sad_face1.png");
            for (int i = 0; i < s.salon->hairCount(); ++i) s.salon->Hair_Long[i]->setScaleY(0.3f);
        }
    }
}

TEST(Cutting, TheTrimmerClearsAStrandOnlyOnceItIsCutToTheShortest) {
    Cutting s(Cutter::Trimmer);
    s.keepOnly({0});
    s.stroke(s.above(0, 40.0f));  // 0.5 to 0.2: still shown
    EXPECT_TRUE(s.salon->Hair_Long[0]->isVisible());
    EXPECT_EQ(s.salon->Hair_Short[0]->getOpacity(), 255);
    s.stroke(s.above(0, 10.0f));  // 0.2 to 0.1: cleared down to the dimmed stub
    EXPECT_EQ(s.salon->Hair_Long[0]->getScaleY(), 0.1f);
    EXPECT_FALSE(s.salon->Hair_Long[0]->isVisible());
    EXPECT_TRUE(s.salon->Hair_Short[0]->isVisible());
    EXPECT_EQ(s.salon->Hair_Short[0]->getOpacity(), 200);
}

TEST(Cutting, ALongScissorsDragOverTheMouseLeavesNothingBehindOnceThePiecesHaveFallen) {
    HairTools<Mouse_PlayArea> s;
    s.salon->SciccersAction();
    s.h.step(2);
    const std::size_t children = s.salon->getChildrenCount();
    const std::size_t systems = eng::ParticleSystem::live();
    // Back and forth across the whole head, one move a frame.
    s.downAt({150.0f, 560.0f});
    for (int pass = 0; pass < 4; ++pass)
        for (int step = 0; step <= 60; ++step) {
            const float t = static_cast<float>(pass % 2 == 0 ? step : 60 - step) / 60.0f;
            s.moveTo({150.0f + 460.0f * t, 560.0f + 150.0f * t * (1.0f - t) * 4.0f});
        }
    s.upAt({150.0f, 560.0f});
    EXPECT_GT(s.salon->getChildrenCount(), children + 100) << "pieces were falling";
    s.h.advance(2.5);
    EXPECT_EQ(s.salon->getChildrenCount(), children);
    EXPECT_EQ(eng::ParticleSystem::live(), systems);
}

}  // namespace
