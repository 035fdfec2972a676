// The eight salon classes through their life: create, run, draw, touch, replace and destroy (under ASan),
// strand arrays of the animal's length, start values, kept loops released once, a failed init.
#include <gtest/gtest.h>

#include <string>

#include "common/AnalyticsSettings.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/Repeat.h"
#include "engine/base/Object.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "salon/PlayAreas.h"
#include "tests/support/Harness.h"

namespace {

template <class T>
struct Expect;
#define EXPECT_ROW(Class, Name, Strands)          \
    template <>                                   \
    struct Expect<Class> {                        \
        static constexpr const char* name = Name; \
        static constexpr int strands = Strands;   \
    }
EXPECT_ROW(Cat_PlayArea, "Cat", 97);
EXPECT_ROW(Donkey_PlayArea, "Donkey", 73);
EXPECT_ROW(Frog_PlayArea, "Frog", 11);
EXPECT_ROW(Mouse_PlayArea, "Mouse", 128);
EXPECT_ROW(Panda_PlayArea, "Panda", 89);
EXPECT_ROW(Pig_PlayArea, "Pig", 87);
EXPECT_ROW(Sheep_PlayArea, "Sheep", 46);
EXPECT_ROW(Tiger_PlayArea, "Tiger", 97);
#undef EXPECT_ROW

template <class T>
class Salon : public ::testing::Test {
protected:
    Salon() {
        AnalyticsSettings::set({});  // no endpoint: the hit is only logged
        h.runScene(eng::Scene::create());
        h.step();
        m_nodes = eng::Node::live();
        m_actions = eng::liveCount<eng::Action>();
        m_animations = eng::liveCount<eng::Animation>();
    }

    // Replaces the salon by an empty scene and lets the switch and the drain happen.
    void leave() {
        h.runScene(eng::Scene::create());
        h.step(2);
    }
    void expectNothingLeft() const {
        EXPECT_EQ(eng::Node::live(), m_nodes);
        EXPECT_EQ(eng::liveCount<eng::Action>(), m_actions);
        EXPECT_EQ(eng::liveCount<eng::Animation>(), m_animations);
    }

    eng::test::Harness h;
    int m_nodes = 0;
    int m_actions = 0;
    int m_animations = 0;
};

using Salons = ::testing::Types<Cat_PlayArea, Donkey_PlayArea, Frog_PlayArea, Mouse_PlayArea, Panda_PlayArea,
                                Pig_PlayArea, Sheep_PlayArea, Tiger_PlayArea>;
TYPED_TEST_SUITE(Salon, Salons);

TYPED_TEST(Salon, StartsNewAndLeavesNothingBehind) {
    this->h.runScene(TypeParam::scene());
    auto* salon = this->h.template runningLayer<TypeParam>();
    ASSERT_NE(salon, nullptr);
    EXPECT_STREQ(salon->profile().Animal_Name, Expect<TypeParam>::name);

    // Every per-strand array has the animal's length; the last entry of each is usable.
    const int n = Expect<TypeParam>::strands;
    EXPECT_EQ(salon->hairCount(), n);
    const int sizes[] = {
        salon->Hair_Is_Curly.size(),     salon->Hair_Color_Index.size(),  salon->Hair_Long.size(),
        salon->Hair_Short.size(),        salon->Hair_Comb_Grab.size(),    salon->Hair_Angle.size(),
        salon->Hair_Target_Angle.size(), salon->Blow_Animation.size(),    salon->Blow_Animate.size(),
        salon->Blow_Forever.size(),      salon->Stright_Animation.size(), salon->Stright_Animate.size(),
        salon->Stright_Forever.size(),   salon->Curly_Animation.size(),   salon->Curly_Animate.size(),
        salon->Curly_Forever.size()};
    for (int size : sizes) EXPECT_EQ(size, n);
    salon->Hair_Target_Angle[n - 1] = 45.0f;
    salon->Hair_Is_Curly[n - 1] = 1;

    // Start values.
    EXPECT_EQ(salon->Win_Size, (eng::Size{768, 1024}));
    EXPECT_EQ(salon->Scale_X, 1.0f);
    EXPECT_EQ(salon->Scale_Y, 1.0f);
    EXPECT_EQ(salon->Shelf_Offset_X, 1024.0f);
    EXPECT_EQ(salon->Current_Page, 1);
    EXPECT_EQ(salon->Cloth_Index, 1);
    EXPECT_EQ(salon->Cliparts_Index, 3);
    EXPECT_EQ(salon->Ribbon_Index, 0);
    EXPECT_EQ(salon->Glass_Index, 0);
    EXPECT_EQ(salon->Edit_Target_Tag, 0);
    EXPECT_EQ(salon->Touch_Location, (eng::Vec2{0, 0}));
    for (bool flag :
         {salon->Shower_Flag, salon->Towel_Flag, salon->Shampoo_Flag, salon->Comb_Flag, salon->Hairoil_Flag,
          salon->Curly_Flag, salon->Straightner_Flag, salon->Trimmer_Flag, salon->HairDryer_Flag, salon->Sciccers_Flag,
          salon->Spray_Flag, salon->Cliparts_Flag, salon->Camera_Disabled, salon->Fur_Wet, salon->Hair_Animation_Dirty})
        EXPECT_FALSE(flag);
    for (int mode :
         {salon->Comb_Mode, salon->HairDryer_Mode, salon->Sciccers_Mode, salon->Hairoil_Mode, salon->Curly_Mode,
          salon->Straightner_Mode, salon->Trimmer_Mode, salon->Color_Mode, salon->Tool_Selected})
        EXPECT_EQ(mode, 0);
    for (int i = 0; i < n - 1; ++i) {
        EXPECT_EQ(salon->Hair_Color_Index[i], salon->profile().Animal_Index);
        EXPECT_EQ(salon->Hair_Target_Angle[i], 0.0f);
        EXPECT_EQ(salon->Curly_Forever[i], nullptr);
    }
    EXPECT_EQ(salon->Water_Drop_Animate, nullptr);

    // Touches all at once and the back key are on; the hit names the salon's screen.
    EXPECT_TRUE(eng::TouchDispatcher::shared().isRegistered(salon));
    EXPECT_TRUE(eng::KeypadDispatcher::shared().isRegistered(salon));
    EXPECT_TRUE(this->h.logged(std::string("screen hit \"") + Expect<TypeParam>::name + "PlayArea\" not sent"));

    // It draws: page 1 of the shelf, the animal with its hair; the picture goes under the build tree.
    this->h.step(5);
    const std::string shot = std::string("salon_") + Expect<TypeParam>::name + "_page1.png";
    EXPECT_FALSE(this->h.saveScreenshot(shot).empty()) << shot;

    // Touches reach the salon harmlessly; then it goes with its scene.
    this->h.tap(300, 300);
    this->h.touchDown(300, 300);
    this->h.touchMove(320, 300);
    this->h.touchCancel(320, 300);
    this->h.step(20);
    this->leave();
    this->expectNothingLeft();
}

TYPED_TEST(Salon, KeptLoopsAreHeldOnceAndReleasedOnce) {
    this->h.runScene(TypeParam::scene());
    auto* salon = this->h.template runningLayer<TypeParam>();
    ASSERT_NE(salon, nullptr);
    // The salon's own loops (swings, face, sparkle) are there from the start.
    const int ownActions = eng::liveCount<eng::Action>() - this->m_actions;
    const int ownAnimations = eng::liveCount<eng::Animation>() - this->m_animations;
    const auto animate = [] { return eng::Animate::create(eng::Animation::create()); };
    const auto forever = [&] { return eng::RepeatForever::create(animate()); };
    const int n = salon->hairCount();
    for (int i = 0; i < n; ++i) {
        salon->Blow_Animate[i] = animate();
        salon->Stright_Animate[i] = animate();
        salon->Stright_Forever[i] = forever();
        salon->Curly_Animate[i] = animate();
        salon->Curly_Forever[i] = forever();
    }
    salon->Water_Drop_Animate = animate();
    this->h.step();  // the pool lets go: only the salon holds them now

    // Per strand: three animates and two loops, each loop with its own animate.
    EXPECT_EQ(eng::liveCount<eng::Action>() - this->m_actions, ownActions + 7 * n + 1);
    EXPECT_EQ(eng::liveCount<eng::Animation>() - this->m_animations, ownAnimations + 5 * n + 1);
    EXPECT_EQ(salon->Curly_Forever[n - 1]->refCount(), 1);
    EXPECT_EQ(salon->Water_Drop_Animate->refCount(), 1);

    // Storing a new one releases the one held before.
    salon->Water_Drop_Animate = animate();
    salon->Stright_Forever[0] = forever();
    this->h.step();
    EXPECT_EQ(eng::liveCount<eng::Action>() - this->m_actions, ownActions + 7 * n + 1);

    this->leave();
    this->expectNothingLeft();
}

TEST(SalonInit, AFailedBaseInitGivesNoLayerAndDoesNothing) {
    eng::test::Harness h;
    AnalyticsSettings::set({});
    h.runScene(eng::Scene::create());
    h.step();
    const int nodes = eng::Node::live();
    h.clearLog();

    eng::Layer::failNextInits(1);
    EXPECT_EQ(Frog_PlayArea::create(), nullptr);
    eng::Layer::failNextInits(1);
    eng::Scene* empty = Mouse_PlayArea::scene();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getChildren().empty());
    h.runScene(empty);
    h.step(2);
    EXPECT_EQ(h.runningLayer<Mouse_PlayArea>(), nullptr);
    EXPECT_EQ(eng::Node::live(), nodes);
    EXPECT_TRUE(h.logLines().empty());  // no hit was attempted

    // The next salon builds as usual.
    EXPECT_NE(Frog_PlayArea::create(), nullptr);
}

}  // namespace
