// The washing tools on the cat's salon, driven by touches: the shampoo's swell, the shower's press on
// either side of its 450 line, its drag and its hop home, the towel, and the drips of wet fur.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/Settings.h"
#include "engine/actions/PositionActions.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "tests/game/salon/salon_fixture.h"

namespace {

// A tall window, so the x and y scales differ: 0.9375 and 1.25.
constexpr float kW = 720.0f;
constexpr float kH = 1280.0f;

std::string shown(const eng::Sprite* sprite) {
    return sprite->getTexture() ? sprite->getTexture()->key() : std::string();
}

bool meets(const eng::Node* a, const eng::Node* b) {
    return a->boundingBox().intersectsRect(b->boundingBox());
}

int particleSystemsOn(const PlayArea& s) {
    int n = 0;
    for (const eng::Node* child : s.getChildren()) n += dynamic_cast<const eng::ParticleSystem*>(child) ? 1 : 0;
    return n;
}

int plays(const OpenSalon<Cat_PlayArea>& t, const std::string& file) {
    int n = 0;
    for (const std::string& f : t.effectsPlayed()) n += f == file ? 1 : 0;
    return n;
}

// A bubble under the finger grows from nothing to 0.1 over the salon's scale in 0.7 s and settles back
// in 0.2 s; a later move over it swells it again from where it is. Touch began and end leave it alone.
TEST(Shampoo, ABubbleUnderTheFingerSwellsAndSettles) {
    OpenSalon<Cat_PlayArea> t(kW, kH);
    PlayArea& s = *t.salon;
    s.ShampooAction();
    eng::Sprite* bubble = s.Shampoo_Bubbles[0];
    const float peakX = static_cast<float>(static_cast<double>(s.Scale_X) + 0.1);
    const float peakY = static_cast<float>(static_cast<double>(s.Scale_Y) + 0.1);

    t.downAt(bubble->getPosition());
    EXPECT_FALSE(bubble->isVisible()) << "the shampoo acts only on moves";
    t.moveTo(bubble->getPosition());  // the frame of the move is the swell's first
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_GT(bubble->getScaleX(), 0.0f);
    EXPECT_LT(bubble->getScaleX(), 0.1f) << "a hidden bubble grows from nothing";
    for (int k = 1; k < static_cast<int>(std::size(s.Shampoo_Bubbles)); ++k)
        EXPECT_EQ(s.Shampoo_Bubbles[k]->isVisible(), meets(s.Shampoo_Bubbles[k], s.Tool_Dot)) << k;
    t.h.step(40);
    EXPECT_LT(bubble->getScaleX(), peakX);
    t.h.step();  // 0.7 s
    EXPECT_EQ(bubble->getScaleX(), peakX);
    EXPECT_EQ(bubble->getScaleY(), peakY);
    t.h.step(12);  // 0.9 s
    EXPECT_EQ(bubble->getScaleX(), s.Scale_X);
    EXPECT_EQ(bubble->getScaleY(), s.Scale_Y);

    t.moveTo(bubble->getPosition());
    EXPECT_GT(bubble->getScaleX(), s.Scale_X) << "a shown bubble swells from its current scale";
    t.h.step(41);
    EXPECT_EQ(bubble->getScaleX(), peakX);
    t.upAt(bubble->getPosition());
    t.h.step(30);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->getScaleX(), s.Scale_X);
}

// Foam put back on a bubble the water is shrinking away restarts its swell cleanly: the wash stops, one
// action runs, and the bubble stands shown at the peak 0.7 s later and at the salon's scale after that.
TEST(Shampoo, ReFoamingABubbleDuringItsWashRestartsTheSwellAlone) {
    OpenSalon<Cat_PlayArea> t(kW, kH);
    PlayArea& s = *t.salon;
    eng::Sprite* bubble = s.Shampoo_Bubbles[0];
    bubble->setVisible(true);
    s.washBubble(bubble);
    t.h.step(18);  // 0.3 s into the 0.7 s wash
    ASSERT_TRUE(bubble->isVisible());
    ASSERT_LT(bubble->getScaleX(), s.Scale_X);

    s.ShampooAction();
    t.downAt(bubble->getPosition());
    t.moveTo(bubble->getPosition());
    EXPECT_EQ(bubble->numberOfRunningActions(), 1u);
    t.upAt(bubble->getPosition());
    t.h.step(40);  // 0.7 s after the move
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->getScaleX(), static_cast<float>(static_cast<double>(s.Scale_X) + 0.1));
    EXPECT_EQ(bubble->getScaleY(), static_cast<float>(static_cast<double>(s.Scale_Y) + 0.1));
    t.h.step(60);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->getScaleX(), s.Scale_X);
    EXPECT_EQ(bubble->getScaleY(), s.Scale_Y);
    EXPECT_EQ(bubble->numberOfRunningActions(), 0u);
}

// Every press on the shower head plays the click, puts one hidden spray on the layer in place of the
// last, stops the head and resets the tools. At or above 450 x Scale_Y the head and the shown spray go
// to the finger and the shower's sound loops; below it the touch ends there and its lift moves nothing.
TEST(Shower, APressWorksFromThe450LineUpAndLeavesOneSpray) {
    OpenSalon<Cat_PlayArea> t(kW, kH);
    PlayArea& s = *t.salon;
    const float line = 450.0f * s.Scale_Y;
    struct Case {
        const char* name;
        bool atRest;  // the head where page 1 shows it; else put under the finger first
        float y;
        bool works;
    };
    const Case cases[] = {
        {"resting head", true, 1150.0f, true},
        {"on the line", false, line, true},
        {"a quarter point below", false, line - 0.25f, false},
        {"resting head again", true, 1150.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::Vec2 finger{110.0f * s.Scale_X, c.y};
        if (!c.atRest) {
            s.Shower_Button->setPosition(finger);
            s.Shower_Button->runAction(eng::MoveTo::create(2.0f, s.design(110, 1200)));  // a hop under way
        }
        ASSERT_TRUE(s.Shower_Button->boundingBox().containsPoint(finger));
        const eng::Vec2 headBefore = s.Shower_Button->getPosition();
        s.Shampoo_Flag = true;
        s.Comb_Flag = true;
        s.Comb_Mode = 1;
        s.Color_Mode = 1;
        t.clearSounds();

        t.downAt(finger);
        EXPECT_EQ(t.clicks(), 1);
        EXPECT_FALSE(s.Shampoo_Flag || s.Comb_Flag || s.Comb_Mode || s.Color_Mode) << "every tool reset";
        EXPECT_EQ(particleSystemsOn(s), 7) << "six effects and one spray";
        ASSERT_NE(s.Shower_Particle, nullptr);
        EXPECT_EQ(s.Shower_Particle->getParent(), &s);
        EXPECT_EQ(s.Shower_Particle->getZOrder(), 200);
        EXPECT_EQ(s.Shower_Particle->getScaleX(), s.Scale_X);
        EXPECT_EQ(s.Shower_Particle->getScaleY(), s.Scale_Y);
        EXPECT_EQ(s.Shower_Flag, c.works);
        EXPECT_EQ(s.Shower_Particle->isVisible(), c.works);
        EXPECT_EQ(plays(t, "Shower.m4a"), c.works ? 1 : 0);
        if (c.works) {
            EXPECT_EQ(s.Shower_Button->getPosition(), (eng::Vec2{finger.x, 150.0f * s.Scale_Y + I5_Height + c.y}));
            EXPECT_EQ(s.Shower_Particle->getPosition(), (eng::Vec2{finger.x, c.y - 200.0f * s.Scale_Y}));
        } else {
            EXPECT_EQ(s.Shower_Particle->getPosition(),
                      (eng::Vec2{115.0f * s.Scale_X, 880.0f * s.Scale_Y - I5_Height}));
            t.h.step(10);
            EXPECT_EQ(s.Shower_Button->getPosition(), headBefore) << "the head stopped where it was";
        }

        t.upAt(finger);
        EXPECT_FALSE(s.Shower_Flag);
        EXPECT_FALSE(s.Shower_Particle->isVisible());
        EXPECT_EQ(s.Shower_Button->numberOfRunningActions(), c.works ? 1u : 0u) << "only a working shower hops home";
        EXPECT_FALSE(s.Fur_Wet) << "a shower that never moved wets nothing";
        t.h.step(150);
        EXPECT_TRUE(standsAt(&s, s.Shower_Button, 110, 1200));
    }
}

// Dragged above its line, the shower wets the fur and keeps head, spray and wash area at their offsets
// from the finger; the water turns every strand it meets down and washes the bubbles it meets away.
// Below the line nothing follows. The lift hops the head home in 2.5 s, 50 points high on any window,
// and starts the drops.
TEST(Shower, ADragWashesTurnsWetsAndTheLiftHopsHome) {
    OpenSalon<Cat_PlayArea> t(kW, kH);
    PlayArea& s = *t.salon;
    // Shown bubbles: 3 where the wash area will be, 17 away from it; 4 stays hidden beside 3.
    for (const int k : {3, 17}) s.Shampoo_Bubbles[k]->setVisible(true);
    const eng::Vec2 finger = s.Shampoo_Bubbles[3]->getPosition() + eng::Vec2{0, 220.0f * s.Scale_Y};
    for (int i = 0; i < s.hairCount(); ++i) s.Hair_Long[i]->setRotation(30.0f);

    // Which strands the wash area will meet, taken before the water turns them.
    const eng::Vec2 washPoint{finger.x, finger.y - 220.0f * s.Scale_Y};
    s.Shower_Pipe_Probe->setPosition(washPoint);
    std::vector<bool> wet;
    for (int i = 0; i < s.hairCount(); ++i) wet.push_back(meets(s.Hair_Long[i], s.Shower_Pipe_Probe));
    s.Shower_Pipe_Probe->setPosition(Hidden_Position);

    t.downAt({110.0f * s.Scale_X, 1150.0f});
    ASSERT_TRUE(s.Shower_Flag);
    t.moveTo(finger);
    EXPECT_TRUE(s.Fur_Wet);
    EXPECT_EQ(s.Shower_Button->getPosition(), (eng::Vec2{finger.x, 150.0f * s.Scale_Y + I5_Height + finger.y}));
    EXPECT_EQ(s.Shower_Particle->getPosition(), (eng::Vec2{finger.x, finger.y - 200.0f * s.Scale_Y}));
    EXPECT_TRUE(s.Shower_Particle->isVisible());
    EXPECT_EQ(s.Shower_Pipe_Probe->getPosition(), washPoint);

    ASSERT_TRUE(meets(s.Shampoo_Bubbles[3], s.Shower_Pipe_Probe));
    ASSERT_TRUE(meets(s.Shampoo_Bubbles[4], s.Shower_Pipe_Probe));
    ASSERT_FALSE(meets(s.Shampoo_Bubbles[17], s.Shower_Pipe_Probe));
    int turned = 0;
    for (int i = 0; i < s.hairCount(); ++i) {
        const bool down = wet[static_cast<std::size_t>(i)];
        turned += down ? 1 : 0;
        EXPECT_EQ(s.Hair_Long[i]->getRotation(), down ? 180.0f : 30.0f) << i;
        EXPECT_EQ(s.Hair_Angle[i], down ? 180.0f : 0.0f) << i;
        EXPECT_EQ(s.Hair_Target_Angle[i], down ? 180.0f : 0.0f) << i;
    }
    EXPECT_GT(turned, 0);
    EXPECT_LT(turned, s.hairCount());

    // Below the line: head, spray and wash area stay.
    const eng::Vec2 head = s.Shower_Button->getPosition();
    const eng::Vec2 spray = s.Shower_Particle->getPosition();
    const eng::Vec2 wash = s.Shower_Pipe_Probe->getPosition();
    t.moveTo({finger.x + 40.0f, 450.0f * s.Scale_Y - 1.0f});
    EXPECT_EQ(s.Shower_Button->getPosition(), head);
    EXPECT_EQ(s.Shower_Particle->getPosition(), spray);
    EXPECT_EQ(s.Shower_Pipe_Probe->getPosition(), wash);

    t.h.step(41);  // 0.7 s after the washing move
    EXPECT_FALSE(s.Shampoo_Bubbles[3]->isVisible()) << "washed";
    EXPECT_EQ(s.Shampoo_Bubbles[3]->getScaleX(), s.Scale_X);
    EXPECT_EQ(s.Shampoo_Bubbles[3]->getScaleY(), s.Scale_Y);
    EXPECT_TRUE(s.Shampoo_Bubbles[17]->isVisible());
    EXPECT_FALSE(s.Shampoo_Bubbles[4]->isVisible());
    EXPECT_EQ(s.Shampoo_Bubbles[4]->numberOfRunningActions(), 0u) << "a hidden bubble is not washed";

    t.upAt(finger);
    EXPECT_EQ(s.Shower_Pipe_Probe->getPosition(), Hidden_Position);
    EXPECT_FALSE(s.Shower_Particle->isVisible());
    EXPECT_FALSE(s.Shower_Flag);
    for (const eng::Sprite* drop : s.Water_Drops) EXPECT_TRUE(drop->isVisible());
    // The lift's frame is the hop's first: the middle hop peaks at 1.0 s over the dipped point.
    t.h.step(59);
    EXPECT_FLOAT_EQ(s.Shower_Button->getPosition().x, 110.0f * s.Scale_X);
    EXPECT_NEAR(s.Shower_Button->getPosition().y, 1100.0f * s.Scale_Y + 50.0f, 1e-3);
    t.h.step(60);
    EXPECT_NEAR(s.Shower_Button->getPosition().y, 1100.0f * s.Scale_Y, 1e-3) << "landed at the dipped point";
    t.h.step(30);
    EXPECT_TRUE(standsAt(&s, s.Shower_Button, 110, 1200));
    EXPECT_EQ(s.Shower_Button->numberOfRunningActions(), 0u);
}

// Each towel move dries the fur, hides and stops the drops under the towel and washes the bubbles under
// it; drops it misses drip on. A dry lift starts no drops. (The point clear of everything lies below the
// hanging signs.)
TEST(Towel, EveryMoveDriesTheFurAndWipesTheDropsItMeets) {
    OpenSalon<Cat_PlayArea> t(kW, kH);
    PlayArea& s = *t.salon;
    s.TowelAction();
    for (eng::Sprite* drop : s.Water_Drops) {
        drop->setVisible(true);
        s.WaterDropAnimation(drop);
    }
    const eng::Vec2 onDrops = s.Water_Drops[12]->getPosition();
    const eng::Vec2 nothing = s.design(700, 760);

    t.downAt(nothing);
    for (const eng::Vec2 p : {nothing, onDrops, nothing}) {
        SCOPED_TRACE(testing::Message() << "towel at " << p.x << ", " << p.y);
        s.Fur_Wet = true;
        std::vector<bool> visibleBefore;
        for (const eng::Sprite* drop : s.Water_Drops) visibleBefore.push_back(drop->isVisible());
        t.moveTo(p);
        EXPECT_EQ(s.Towel_Cursor->getPosition(), p);
        EXPECT_FALSE(s.Fur_Wet);
        int wiped = 0;
        for (int k = 0; k < kWaterDropCount; ++k) {
            const eng::Sprite* drop = s.Water_Drops[k];
            const bool under = meets(drop, s.Towel_Cursor);
            wiped += under ? 1 : 0;
            EXPECT_EQ(drop->isVisible(), visibleBefore[static_cast<std::size_t>(k)] && !under) << k;
            EXPECT_EQ(drop->numberOfRunningActions(), drop->isVisible() ? 1u : 0u) << k;
        }
        EXPECT_EQ(wiped > 0, p == onDrops);
    }

    std::vector<bool> visibleBefore;
    for (const eng::Sprite* drop : s.Water_Drops) visibleBefore.push_back(drop->isVisible());
    t.upAt(nothing);
    for (int k = 0; k < kWaterDropCount; ++k)
        EXPECT_EQ(s.Water_Drops[k]->isVisible(), visibleBefore[static_cast<std::size_t>(k)]) << k;
}

// The towel washes a shown bubble it covers, as the shower does.
TEST(Towel, ABubbleUnderTheTowelIsWashedAway) {
    OpenSalon<Cat_PlayArea> t(kW, kH);
    PlayArea& s = *t.salon;
    s.TowelAction();
    eng::Sprite* bubble = s.Shampoo_Bubbles[5];
    bubble->setVisible(true);
    t.downAt(s.design(700, 760));
    t.moveTo(bubble->getPosition());
    EXPECT_EQ(bubble->numberOfRunningActions(), 1u);
    t.h.step(41);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_EQ(bubble->getScaleX(), s.Scale_X);
    t.upAt(bubble->getPosition());
}

// With wet fur a lift shows all 35 drops; drop k starts its 30-frame, 0.1 s drip after 1 + (the game
// stream's next number mod 4) seconds, drawn in drop order. The next lift restarts each one.
TEST(WaterDrops, EachDropDripsAfterOneToFourSecondsFromTheGameStream) {
    OpenSalon<Cat_PlayArea> t(kW, kH);
    PlayArea& s = *t.salon;
    s.Fur_Wet = true;
    const eng::Vec2 p = s.design(700, 760);
    t.downAt(p);
    eng::gameRandom().seed(20240611);
    eng::Rand48 expected;
    expected.seed(20240611);
    t.upAt(p);

    std::vector<int> delays;
    std::set<int> kinds;
    for (int k = 0; k < kWaterDropCount; ++k) {
        delays.push_back(expected.next() % 4 + 1);
        kinds.insert(delays.back());
        EXPECT_TRUE(s.Water_Drops[k]->isVisible()) << k;
        EXPECT_EQ(s.Water_Drops[k]->numberOfRunningActions(), 1u) << k;
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4}));
    EXPECT_TRUE(s.Fur_Wet);

    // 0.15 s after each whole second: a drop whose wait is over shows a later frame than its first.
    t.h.step(8);
    for (int second = 1; second <= 4; ++second) {
        t.h.step(60);
        SCOPED_TRACE(testing::Message() << second << ".15 s");
        for (int k = 0; k < kWaterDropCount; ++k) {
            const std::string picture = shown(s.Water_Drops[k]);
            if (delays[static_cast<std::size_t>(k)] > second)
                EXPECT_EQ(picture, "Water_Drop1_animation.png") << k;
            else if (delays[static_cast<std::size_t>(k)] == second)
                EXPECT_EQ(picture, "Water_Drop2_animation.png") << k;
            else
                EXPECT_NE(picture, "Water_Drop1_animation.png") << k;
        }
    }
    ASSERT_NE(s.Water_Drop_Animate.get(), nullptr);
    EXPECT_EQ(s.Water_Drop_Animation->frameCount(), 30u);
    EXPECT_FLOAT_EQ(s.Water_Drop_Animation->getDelayPerUnit(), 0.1f);

    t.downAt(p);
    t.upAt(p);
    for (const eng::Sprite* drop : s.Water_Drops) EXPECT_EQ(drop->numberOfRunningActions(), 1u);
}

// The salon mid-shower, saved for a person to look at: foam on the head, the head and its spray over it.
TEST(Shower, PictureMidTouch) {
    OpenSalon<Cat_PlayArea> t;
    PlayArea& s = *t.salon;
    for (eng::Sprite* bubble : s.Shampoo_Bubbles) bubble->setVisible(true);
    t.downAt(s.design(110, 1000));
    t.moveTo(s.design(300, 900));
    t.moveTo(s.design(384, 880));
    t.h.step(40);
    EXPECT_FALSE(t.h.saveScreenshot("shower_mid_touch_cat.png").empty());
    t.upAt(s.design(384, 880));
}

}  // namespace
