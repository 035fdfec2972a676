// The strand frame loops: the set the tool modes choose, its frames in each strand's own colour at 0.03 s
// a frame, the loops the salon keeps, replaced at every preparation and released with the salon.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "common/AnalyticsSettings.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/Repeat.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "salon/PlayAreas.h"
#include "tests/support/Harness.h"

namespace {

// None stands only for the expectation that no set was prepared. It must not reach expectedFrames,
// whose last branch would answer it with the curly names.
enum class Set { None, Blow, Straight, Curly };

// The fixture counts live objects against a baseline taken while an empty scene runs, so whatever
// a salon creates shows up as a difference. The constructor must read both counts before open(),
// or the first salon's own objects would vanish into the baseline.
class StrandLoops : public ::testing::Test {
protected:
    StrandLoops() {
        AnalyticsSettings::set({});
        h.runScene(eng::Scene::create());
        h.step();
        m_actions = eng::liveCount<eng::Action>();
        m_animations = eng::liveCount<eng::Animation>();
        open();
    }
    // A new frog salon (11 strands, colour 2) in place of the running scene.
    void open() {
        h.runScene(Frog_PlayArea::scene());
        salon = h.runningLayer<Frog_PlayArea>();
        // A fatal assertion returns from its function, which gtest allows in a void function but
        // not in a constructor; this is one reason to keep open() separate.
        ASSERT_NE(salon, nullptr);
    }
    // Counts timed and repeat actions alike, including those the salon runs for other purposes, so
    // a test about strands has to subtract a second baseline of its own.
    int actions() const { return eng::liveCount<eng::Action>() - m_actions; }
    int animations() const { return eng::liveCount<eng::Animation>() - m_animations; }
    // Writes the mode fields directly, with no touch and no preparation. The loops change only at
    // the next call of Curly_Stright_Blow_Animation().
    void setModes(int dryer, int straightener, int curler) {
        salon->HairDryer_Mode = dryer;
        salon->Straightner_Mode = straightener;
        salon->Curly_Mode = curler;
    }

    eng::test::Harness h;
    // Refreshed only by open(). Once another scene replaces the salon, the pointer must not be
    // followed.
    Frog_PlayArea* salon = nullptr;
    int m_actions = 0;
    int m_animations = 0;
};

// The frames a loop shows, by picture name.
std::vector<std::string> framesOf(const eng::Animation* animation) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < animation->frameCount(); ++i)
        names.push_back(animation->frameAt(i) ? animation->frameAt(i)->key() : "(missing)");
    return names;
}
// The colour comes before the frame number, and frames count from 1: Blow with colour 12 gives
// hair_blow_animation12_1.png to hair_blow_animation12_4.png, while the other two sets stop at 3.
std::vector<std::string> expectedFrames(Set set, int colour) {
    const char* pattern = set == Set::Blow       ? "hair_blow_animation%d_%d.png"
                          : set == Set::Straight ? "hair_stright%d_%d.png"
                                                 : "hair_curly%d_%d.png";
    std::vector<std::string> names;
    for (int frame = 1; frame <= (set == Set::Blow ? 4 : 3); ++frame) {
        char name[48];
        std::snprintf(name, sizeof name, pattern, colour, frame);
        names.emplace_back(name);
    }
    return names;
}
std::string shown(const eng::Sprite* strand) {
    return strand->getTexture() ? strand->getTexture()->key() : "(none)";
}

TEST_F(StrandLoops, TheModesChooseOneSetAndOnlyTheValueOneCounts) {
    struct Case {
        int dryer, straightener, curler;
        Set chosen;
    };
    // The dryer goes before the straightener and the straightener before the curler, but a tool
    // takes part only at exactly 1. So 2,1,1 falls through to Straight and 0,2,1 to Curly.
    const Case cases[] = {{1, 0, 0, Set::Blow},     {1, 1, 1, Set::Blow},  {0, 1, 0, Set::Straight},
                          {2, 1, 1, Set::Straight}, {0, 0, 1, Set::Curly}, {0, 2, 1, Set::Curly},
                          {0, 0, 0, Set::None},     {2, 2, 2, Set::None},  {-1, 0, 0, Set::None}};
    for (const Case& c : cases) {
        // A preparation leaves the other sets as they were, so a salon reused from the previous
        // case would still hold that case's loops and fail the null checks below.
        open();
        SCOPED_TRACE(std::to_string(c.dryer) + "," + std::to_string(c.straightener) + "," + std::to_string(c.curler));
        setModes(c.dryer, c.straightener, c.curler);
        salon->Curly_Stright_Blow_Animation();
        for (int i = 0; i < salon->hairCount(); ++i) {
            struct Prepared {
                Set set;
                eng::Animation* animation;
                eng::Animate* once;
                eng::RepeatForever* forever;
            };
            const Prepared sets[] = {
                {Set::Blow, salon->Blow_Animation[i], salon->Blow_Animate[i], salon->Blow_Forever[i]},
                {Set::Straight, salon->Stright_Animation[i], salon->Stright_Animate[i], salon->Stright_Forever[i]},
                {Set::Curly, salon->Curly_Animation[i], salon->Curly_Animate[i], salon->Curly_Forever[i]}};
            for (const Prepared& s : sets) {
                if (s.set != c.chosen) {
                    EXPECT_TRUE(!s.animation && !s.once && !s.forever) << "strand " << i;
                    continue;
                }
                // Fatal, because the checks after it dereference all three pointers.
                ASSERT_TRUE(s.animation && s.once && s.forever) << "strand " << i;
                EXPECT_EQ(framesOf(s.animation), expectedFrames(s.set, 2));
                EXPECT_FLOAT_EQ(s.animation->getDelayPerUnit(), 0.03f);
                EXPECT_FALSE(s.animation->getRestoreOriginalFrame());
                // The three objects form a chain: the repeat wraps the timed action, which plays
                // the animation.
                EXPECT_EQ(s.once->getAnimation(), s.animation);
                EXPECT_EQ(s.forever->getInnerAction(), s.once);
            }
            // Preparing changes no strand and runs nothing.
            EXPECT_EQ(shown(salon->Hair_Long[i]), "hair_stright2_1.png");
            EXPECT_EQ(salon->Hair_Long[i]->numberOfRunningActions(), 0u);
        }
    }
}

TEST_F(StrandLoops, EachStrandLoopsInItsOwnColourAtItsPreparation) {
    setModes(0, 0, 1);
    salon->Curly_Stright_Blow_Animation();
    salon->Hair_Color_Index[3] = 12;  // painted after the curls were prepared
    setModes(1, 0, 0);
    salon->Curly_Stright_Blow_Animation();
    EXPECT_EQ(framesOf(salon->Blow_Animation[3]), expectedFrames(Set::Blow, 12));
    // The neighbours on both sides stay in colour 2, which would expose an index off by one.
    EXPECT_EQ(framesOf(salon->Blow_Animation[2]), expectedFrames(Set::Blow, 2));
    EXPECT_EQ(framesOf(salon->Blow_Animation[4]), expectedFrames(Set::Blow, 2));
    // A prepared set keeps the colour it was made in.
    EXPECT_EQ(framesOf(salon->Curly_Animation[3]), expectedFrames(Set::Curly, 2));
}

TEST_F(StrandLoops, ARunningLoopCyclesItsFramesAndAStoppedOneKeepsItsFrame) {
    setModes(0, 0, 1);
    salon->Curly_Stright_Blow_Animation();
    eng::Sprite* strand = salon->Hair_Long[0];
    strand->runAction(salon->Curly_Forever[0]);
    std::set<std::string> seen;
    // With steps of 1/60 s, twelve steps last 0.2 s, a little over two rounds of three 0.03 s
    // frames, so each picture gets its turn.
    for (int i = 0; i < 12; ++i) {
        h.step();
        seen.insert(shown(strand));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"hair_curly2_1.png", "hair_curly2_2.png", "hair_curly2_3.png"}));
    // Stops on the middle picture, so that a jump back to the first frame would be noticed. The
    // limit of twelve steps keeps a stuck loop from hanging the test.
    for (int i = 0; i < 12 && shown(strand) != "hair_curly2_2.png"; ++i) h.step();
    ASSERT_EQ(shown(strand), "hair_curly2_2.png");
    strand->stopAllActions();
    h.step(10);
    EXPECT_EQ(shown(strand), "hair_curly2_2.png");
    // The stopped loop can run again from its start.
    strand->runAction(salon->Curly_Forever[0]);
    h.step();
    EXPECT_EQ(shown(strand), "hair_curly2_1.png");
}

TEST_F(StrandLoops, AColourOutsideThePaletteGivesALoopWithoutFramesThatNeverSpins) {
    salon->Hair_Color_Index[0] = 60;
    salon->Hair_Color_Index[1] = -1;
    setModes(0, 1, 0);
    salon->Curly_Stright_Blow_Animation();
    EXPECT_EQ(salon->Stright_Animation[0]->frameCount(), 0u);
    EXPECT_EQ(salon->Stright_Animation[1]->frameCount(), 0u);
    EXPECT_EQ(framesOf(salon->Stright_Animation[2]), expectedFrames(Set::Straight, 2));
    // Zero frames make a loop of zero length, and a repeat that tried to use up a step's time with
    // it would never finish. The thirty steps must return, with a normal loop running on strand 2
    // beside it.
    salon->Hair_Long[0]->runAction(salon->Stright_Forever[0]);
    salon->Hair_Long[2]->runAction(salon->Stright_Forever[2]);
    h.step(30);
    EXPECT_EQ(shown(salon->Hair_Long[0]), "hair_stright2_1.png");
    // The strand keeps its drawn area as well as its picture.
    EXPECT_EQ(salon->Hair_Long[0]->getTextureRect().size, (eng::Size{24, 300}));
}

TEST_F(StrandLoops, TenPreparationsLeaveOnlyTheLastSetAndNothingOutlivesTheSalon) {
    const int n = salon->hairCount();
    h.step();
    // What the rest of the salon runs (the face's loop, the swinging buttons) stays as it is.
    const int others = actions(), otherAnimations = animations();

    // Ten dryer touches: the salon keeps one timed action per strand, each holding its animation; the
    // repeat actions nobody ran are gone with the frame.
    setModes(1, 0, 0);
    for (int touch = 0; touch < 10; ++touch) {
        salon->Curly_Stright_Blow_Animation();
        // The step lets go of the repeats nobody ran, so a Blow_Forever pointer is good only until
        // the end of the frame that prepared it.
        h.step();
    }
    EXPECT_EQ(actions() - others, n);
    EXPECT_EQ(animations() - otherAnimations, n);
    // One reference means the salon alone holds the timed action; a surviving repeat would add
    // another.
    for (int i = 0; i < n; ++i) EXPECT_EQ(salon->Blow_Animate[i]->refCount(), 1) << "strand " << i;

    // A strand holds the loop it runs, through the next preparation, until it stops.
    salon->Curly_Stright_Blow_Animation();
    // Runs in the same frame as the preparation above, while the repeat still exists.
    salon->Hair_Long[0]->runAction(salon->Blow_Forever[0]);
    salon->Curly_Stright_Blow_Animation();
    h.step();
    // The two extra actions are the running repeat and the older timed action inside it, which
    // also keeps the one extra animation: 13 and 12 for 11 strands.
    EXPECT_EQ(actions() - others, n + 2);
    EXPECT_EQ(animations() - otherAnimations, n + 1);
    salon->Hair_Long[0]->stopAllActions();
    h.step();
    EXPECT_EQ(actions() - others, n);

    // The straightener's loops are kept whole: timed and repeat actions.
    setModes(0, 1, 0);
    for (int pick = 0; pick < 10; ++pick) salon->Curly_Stright_Blow_Animation();
    h.step();
    // The dryer's timed actions stay beside the new set: 11 plus 22 makes 33 actions, with 22
    // animations.
    EXPECT_EQ(actions() - others, n + 2 * n);
    EXPECT_EQ(animations() - otherAnimations, 2 * n);
    for (int i = 0; i < n; ++i) EXPECT_EQ(salon->Stright_Forever[i]->refCount(), 1) << "strand " << i;

    h.runScene(eng::Scene::create());
    h.step(2);
    // Measured against the fixture's baseline, not against others, so the salon's remaining
    // actions must be gone too.
    EXPECT_EQ(actions(), 0);
    EXPECT_EQ(animations(), 0);
}

}  // namespace
