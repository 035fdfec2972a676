// The hair dryer on the cat's salon: the compass zones and the lines between them, the head sweep's
// quarter circles over many strands, and a whole dryer touch from the press to the lift.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "salon/grooming/Tool_Steps.h"
#include "tests/game/salon/salon_fixture.h"

namespace {

constexpr float kUntouched = 7.0f;  // a rotation and angle no dryer step gives

std::string shown(const eng::Sprite* sprite) {
    return sprite->getTexture() ? sprite->getTexture()->key() : std::string();
}

bool startsWith(const std::string& s, const std::string& head) {
    return s.rfind(head, 0) == 0;
}

// Every strand back to the untouched rotation and stored angles.
void resetStrands(PlayArea& s) {
    for (int i = 0; i < s.hairCount(); ++i) {
        s.Hair_Long[i]->setRotation(kUntouched);
        s.Hair_Angle[i] = s.Hair_Target_Angle[i] = kUntouched;
    }
}

bool meetsHead(const PlayArea& s) {
    return s.Tool_Dot_Large->boundingBox().intersectsRect(s.Head_Crop->boundingBox());
}

// Off the head area, the probe's design point picks one zone's angle for every strand; on a line between
// zones nothing turns. Zones 8 and 9 lie above the window's top edge, out of a finger's reach.
TEST(HairDryer, TheCompassGivesEachZoneItsAngleAndTheLinesNone) {
    OpenSalon<Cat_PlayArea> t;
    PlayArea& s = *t.salon;
    s.HairDryerAction();
    struct Case {
        float x, y;
        std::optional<float> angle;
    };
    const Case cases[] = {
        {400, 300, 0.0f},
        {400, 800, 180.0f},
        {100, 700, 90.0f},
        {700, 700, 270.0f},
        {200, 300, 22.5f},
        {100, 500, 67.5f},
        {100, 950, 112.5f},
        {200, 1100, 157.5f},
        {560, 1100, 202.5f},
        {700, 950, 247.5f},
        {700, 500, 292.5f},
        {560, 300, 337.5f},
        {100, 300, 45.0f},
        {200, 950, 135.0f},
        {560, 950, 225.0f},
        {700, 300, 315.0f},
        // On the middle column's line y 777: zone 3 left of the centre, zone 4 right of it, none on it.
        {300, 777, 90.0f},
        {450, 777, 270.0f},
        {384, 777, {}},
        // On the lines x 288 and 480 below y 649: none; on x 144 zone 5 fails and zone 13 takes the point.
        {288, 300, {}},
        {480, 300, {}},
        {144, 300, 45.0f},
        // Left of the x 144 line between the y 585 and 649 lines: zone 5 ends at 585, zone 13 takes it.
        {100, 620, 45.0f},
        // Above y 905: 112.5, 135, none, 180, none, 225, 247.5 from left to right.
        {143, 950, 112.5f},
        {144, 950, 135.0f},
        {288, 950, {}},
        {400, 950, 180.0f},
        {480, 950, {}},
        {624, 950, 225.0f},
        {625, 950, 247.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        resetStrands(s);
        s.Tool_Dot_Large->setPosition(s.design(c.x, c.y));
        s.Touch_Location = s.Tool_Dot_Large->getPosition();
        ASSERT_FALSE(meetsHead(s));
        tools::hairDryerMoved(s);
        const float want = c.angle.value_or(kUntouched);
        for (int i = 0; i < s.hairCount(); ++i) {
            ASSERT_EQ(s.Hair_Long[i]->getRotation(), want) << "strand " << i;
            ASSERT_EQ(s.Hair_Angle[i], want) << "strand " << i;
            ASSERT_EQ(s.Hair_Target_Angle[i], want) << "strand " << i;
            ASSERT_EQ(s.Hair_Long[i]->numberOfRunningActions(), 0u) << "a move starts no loop";
        }
    }
}

// A press on a line between zones turns nothing and starts no loop, yet the blow face and the dryer's
// sound start; on a 720 x 1280 window the line x 288 lies at 270 points.
TEST(HairDryer, APressOnAZoneLineTurnsNothingButTheFaceAndSoundStart) {
    OpenSalon<Cat_PlayArea> t(720, 1280);
    PlayArea& s = *t.salon;
    s.HairDryerAction();
    t.clearSounds();
    t.downAt({270.0f, 375.0f});
    ASSERT_FALSE(meetsHead(s));
    for (int i = 0; i < s.hairCount(); ++i) {
        EXPECT_EQ(s.Hair_Long[i]->getRotation(), 0.0f) << i;
        EXPECT_EQ(s.Hair_Angle[i], 0.0f) << i;
        EXPECT_EQ(s.Hair_Long[i]->numberOfRunningActions(), 0u) << i;
    }
    EXPECT_FALSE(s.Blow_Pending);
    t.h.step();
    EXPECT_EQ(shown(s.Face_Sprite), "cat_blow_face1.png");
    EXPECT_EQ(t.effectsPlayed(), std::vector<std::string>{"HairDryer.m4a"});
    t.upAt({270.0f, 375.0f});
}

// Over the head, strands are sorted into the four quadrants around the finger by position alone; in
// index order within one event a quadrant's strands take its quarter in steps of 11.25 and every tenth
// is skipped while the counter starts over. A strand level with or straight above the finger is left,
// and every strand, turned or not, starts its blow loop at the press; a move over the head starts none.
TEST(HairDryer, TheHeadSweepFansEachQuadrantThroughItsQuarterInCyclesOfTen) {
    OpenSalon<Cat_PlayArea> t;
    PlayArea& s = *t.salon;
    s.HairDryerAction();
    const eng::Vec2 finger = s.design(389, 602);
    // Quadrants 1 to 4 (right above, right below, left below, left above), '-' level, '|' straight above.
    const std::string pattern = "12131|4121-3214";
    std::vector<char> quadrantOf;
    for (int i = 0; i < s.hairCount(); ++i) {
        const char q = pattern[static_cast<std::size_t>(i) % pattern.size()];
        const float d = 3.0f + static_cast<float>(i % 40) * 6.0f;  // near and far alike
        eng::Vec2 p = finger;
        switch (q) {
            case '1':
                p += {d, d};
                break;
            case '2':
                p += {d, -d};
                break;
            case '3':
                p += {-d, -d};
                break;
            case '4':
                p += {-d, d};
                break;
            case '-':
                p.x += d;
                break;
            case '|':
                p.y += d;
                break;
        }
        s.Hair_Long[i]->setPosition(p);
        quadrantOf.push_back(q);
    }
    resetStrands(s);

    t.downAt(finger);
    ASSERT_TRUE(meetsHead(s));
    int uses[4] = {};
    int skipped = 0;
    for (int i = 0; i < s.hairCount(); ++i) {
        SCOPED_TRACE(testing::Message() << "strand " << i << " quadrant " << quadrantOf[i]);
        const float rotation = s.Hair_Long[i]->getRotation();
        EXPECT_EQ(s.Hair_Long[i]->numberOfRunningActions(), 1u);
        if (quadrantOf[i] < '1' || quadrantOf[i] > '4') {
            EXPECT_EQ(rotation, kUntouched);
            EXPECT_EQ(s.Hair_Angle[i], kUntouched);
            continue;
        }
        const int q = quadrantOf[i] - '1';
        const int k = uses[q]++ % 10;
        if (k == 9) {
            ++skipped;
            EXPECT_EQ(rotation, kUntouched);
            EXPECT_EQ(s.Hair_Angle[i], kUntouched);
            EXPECT_EQ(s.Hair_Target_Angle[i], kUntouched);
        } else {
            const float want = 90.0f * static_cast<float>(q) + 11.25f * static_cast<float>(k);
            EXPECT_EQ(rotation, want);
            EXPECT_EQ(s.Hair_Angle[i], want + 11.25f) << "the stored angle is the grown counter";
            EXPECT_EQ(s.Hair_Target_Angle[i], want + 11.25f);
        }
    }
    for (int q = 0; q < 4; ++q) EXPECT_GT(uses[q], 10) << "quadrant " << q + 1;
    EXPECT_GE(skipped, 4);

    // A move over the head sweeps again but starts no loop.
    for (int i = 0; i < s.hairCount(); ++i) s.Hair_Long[i]->stopAllActions();
    t.moveTo(finger);
    ASSERT_TRUE(meetsHead(s));
    for (int i = 0; i < s.hairCount(); ++i) EXPECT_EQ(s.Hair_Long[i]->numberOfRunningActions(), 0u) << i;
    t.upAt(finger);
}

// Press on the head, move off it twice, lift: the loops are built and started once, moves re-aim the
// strands under the running loops, and the lift leaves the happy face, no curl marks, no running loop
// and the last rotations.
TEST(HairDryer, AWholeTouchBlowsReaimsAndEndsHappy) {
    OpenSalon<Cat_PlayArea> t;
    PlayArea& s = *t.salon;
    s.HairDryerAction();
    for (int i = 0; i < s.hairCount(); i += 3) s.Hair_Is_Curly[i] = 1;
    t.clearSounds();

    t.downAt(s.design(389, 602));
    ASSERT_TRUE(meetsHead(s));
    EXPECT_FALSE(s.Blow_Pending);
    const std::vector<eng::SoundCall> calls = eng::SoundEngine::shared().recording()->calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().file, "HairDryer.m4a");
    EXPECT_TRUE(calls.back().loop);
    EXPECT_EQ(s.Tool_Sound_Ids[8], calls.back().id);
    std::vector<const eng::Animate*> loops;
    for (int i = 0; i < s.hairCount(); ++i) {
        EXPECT_EQ(s.Hair_Long[i]->numberOfRunningActions(), 1u) << i;
        loops.push_back(s.Blow_Animate[i].get());
    }
    t.h.step(2);
    EXPECT_EQ(shown(s.Face_Sprite), "cat_blow_face1.png");
    EXPECT_TRUE(startsWith(shown(s.Hair_Long[0]), "hair_blow_animation0_")) << shown(s.Hair_Long[0]);

    for (const auto& [x, y, angle] : {std::tuple{400.0f, 300.0f, 0.0f}, std::tuple{700.0f, 700.0f, 270.0f}}) {
        SCOPED_TRACE(angle);
        t.moveTo(s.design(x, y));
        ASSERT_FALSE(meetsHead(s));
        for (int i = 0; i < s.hairCount(); ++i) {
            EXPECT_EQ(s.Hair_Long[i]->getRotation(), angle) << i;
            EXPECT_EQ(s.Hair_Angle[i], angle) << i;
            EXPECT_EQ(s.Hair_Long[i]->numberOfRunningActions(), 1u) << i;
            EXPECT_EQ(s.Blow_Animate[i].get(), loops[static_cast<std::size_t>(i)]) << "no loop is rebuilt";
        }
    }

    t.upAt(s.design(700, 700));
    t.h.step();
    EXPECT_EQ(shown(s.Face_Sprite), "cat_happy_face1.png");
    for (int i = 0; i < s.hairCount(); ++i) {
        EXPECT_EQ(s.Hair_Is_Curly[i], 0) << i;
        EXPECT_EQ(s.Hair_Long[i]->numberOfRunningActions(), 0u) << i;
        EXPECT_EQ(s.Hair_Long[i]->getRotation(), 270.0f) << i;
    }
    EXPECT_TRUE(startsWith(shown(s.Hair_Long[0]), "hair_blow_animation0_")) << "a stopped loop keeps its frame";
    EXPECT_EQ(eng::SoundEngine::shared().recording()->playingEffects().count(s.Tool_Sound_Ids[8]), 0u);
}

// The salon mid-dryer, saved for a person to look at: strands fanned over the head, the blow face.
TEST(HairDryer, PictureMidTouch) {
    OpenSalon<Cat_PlayArea> t;
    PlayArea& s = *t.salon;
    s.HairDryerAction();
    t.downAt(s.design(389, 610));
    t.h.step(5);
    EXPECT_FALSE(t.h.saveScreenshot("dryer_mid_touch_cat.png").empty());
    t.upAt(s.design(389, 610));
}

}  // namespace
