// The shower head's way home on the cat's salon: whatever interrupts its return hop it ends exactly at
// its rest point, and a second finger that turns the shelf page or hides the shelf leaves it parked.
#include <gtest/gtest.h>

#include <functional>

#include "common/Settings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "tests/game/salon/salon_fixture.h"

namespace {

// A tall window, so a rest point off by the hop's dip shows at 1.25 times its design size.
constexpr float kW = 720.0f;
constexpr float kH = 1280.0f;
constexpr float kNext[] = {730, 250};
constexpr float kShowHide[] = {65, 310};

using Salon = OpenSalon<Cat_PlayArea>;

// Finger 0 presses the resting head and drags it over the animal.
void dragShower(Salon& t) {
    PlayArea& s = *t.salon;
    t.downAt({110.0f * s.Scale_X, 1150.0f});
    ASSERT_TRUE(s.Shower_Flag);
    t.moveTo(s.design(384, 700));
}

// A second finger's tap on design point (x, y), while finger 0 stays down.
void secondFingerTap(Salon& t, float x, float y) {
    const eng::Vec2 v = t.viewOf(x, y);
    t.h.touchDown(v.x, v.y, 1);
    t.h.touchUp(v.x, v.y, 1);
}

// A tap away from every control at any moment of the 2.5 s hop (the last half second is the settle's
// move-to) leaves the head standing at its rest point and still there once the hop's time is over.
TEST(ShowerHop, ATouchEndDuringTheHopLeavesTheHeadExactlyAtRest) {
    for (const int frames : {30, 123, 135, 147}) {
        SCOPED_TRACE(testing::Message() << frames << " frames after the lift");
        Salon t(kW, kH);
        PlayArea& s = *t.salon;
        dragShower(t);
        t.upAt(s.design(384, 700));
        ASSERT_EQ(s.Shower_Button->numberOfRunningActions(), 1u);
        t.h.step(frames);
        t.tapDesign(200, 400);
        EXPECT_TRUE(standsAt(&s, s.Shower_Button, 110, 1200)) << "at the touch end";
        t.h.step(180);
        EXPECT_TRUE(standsAt(&s, s.Shower_Button, 110, 1200)) << "after the hop's time";
    }
}

// Hiding the shelf during the hop parks the head for good; showing it again stands it at rest.
TEST(ShowerHop, HidingTheShelfDuringTheHopKeepsTheHeadParked) {
    Salon t(kW, kH);
    PlayArea& s = *t.salon;
    dragShower(t);
    t.upAt(s.design(384, 700));
    t.h.step(30);
    t.tapDesign(kShowHide[0], kShowHide[1]);
    ASSERT_FALSE(s.Play_Shelf->isVisible());
    EXPECT_EQ(s.Shower_Button->getPosition(), Hidden_Position);
    t.h.step(180);
    EXPECT_EQ(s.Shower_Button->getPosition(), Hidden_Position);
    t.tapDesign(kShowHide[0], kShowHide[1]);
    EXPECT_TRUE(standsAt(&s, s.Shower_Button, 110, 1200));
}

// Finger 0 drags the shower while finger 1 turns the page (the Next arrow, or a swipe's turn) or hides
// the shelf: the second finger's lift puts the shower away without a hop, so the head stays parked
// where it cannot be used, and the first finger's moves and lift move nothing.
TEST(ShowerHop, ASecondFingerThatTurnsThePageOrHidesTheShelfLeavesTheHeadParked) {
    struct Case {
        const char* name;
        std::function<void(Salon&)> act;
        int page;
    };
    const Case cases[] = {
        {"Next arrow", [](Salon& t) { secondFingerTap(t, kNext[0], kNext[1]); }, 2},
        {"swipe's turn",
         [](Salon& t) {
             const eng::Vec2 v = t.viewOf(400, 150);
             t.h.touchDown(v.x, v.y, 1);
             t.salon->Next_Button_View_Swipe();
             t.h.touchUp(v.x, v.y, 1);
         },
         2},
        {"shelf hidden", [](Salon& t) { secondFingerTap(t, kShowHide[0], kShowHide[1]); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Salon t(kW, kH);
        PlayArea& s = *t.salon;
        dragShower(t);
        c.act(t);
        ASSERT_EQ(s.Current_Page, c.page);
        EXPECT_FALSE(s.Shower_Flag);
        EXPECT_FALSE(s.Shower_Particle->isVisible());
        EXPECT_EQ(s.Shower_Pipe_Probe->getPosition(), Hidden_Position);
        EXPECT_EQ(s.Shower_Button->getPosition(), Hidden_Position);
        EXPECT_EQ(s.Shower_Button->numberOfRunningActions(), 0u) << "no hop home";

        t.moveTo(s.design(300, 650));
        t.upAt(s.design(300, 650));
        t.h.step(180);
        EXPECT_EQ(s.Shower_Button->getPosition(), Hidden_Position);
        EXPECT_FALSE(s.Shower_Particle->isVisible());
    }
}

}  // namespace
