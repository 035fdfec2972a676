// The salon's pictures during touches: every touch event first drops the textures nothing uses, the
// faces and strand loop frames read ahead at opening make the reactions read no picture file, and the
// strands of one colour share their loop frames through one look-up each.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include "engine/actions/Animation.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "tests/game/salon/hair_tools_fixture.h"
#include "tests/support/BytesRead.h"

namespace {

constexpr const char* kUnused = "unused test picture";

// Touch began, moved and end each drop an unused texture before anything else: also a touch began in
// the ignore zone and a move in the shelf band, which end their handlers early.
TEST(SalonTextures, EveryTouchEventFirstDropsTheTexturesNothingUses) {
    OpenSalon<Cat_PlayArea> t;
    PlayArea& s = *t.salon;
    eng::TextureCache& cache = eng::TextureCache::shared();
    const auto plant = [&] { ASSERT_NE(cache.addImage(eng::Image::filled(2, 2, 1, 2, 3, 255), kUnused), nullptr); };
    struct Step {
        const char* name;
        std::function<void()> event;
    };
    const Step steps[] = {
        {"began", [&] { t.downAt(s.design(200, 400)); }},
        {"moved", [&] { t.moveTo(s.design(220, 420)); }},
        {"moved in the shelf band", [&] { t.moveTo(s.design(400, 100)); }},
        {"ended", [&] { t.upAt(s.design(400, 100)); }},
        {"began in the ignore zone", [&] { t.downAt(s.design(678, 250)); }},
        {"ended in the ignore zone", [&] { t.upAt(s.design(678, 250)); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        plant();
        t.h.step();
        ASSERT_NE(cache.textureForKey(kUnused), nullptr) << "frames alone drop nothing";
        step.event();
        EXPECT_EQ(cache.textureForKey(kUnused), nullptr);
    }
}

// A touch with each tool that fires a reaction or starts strand loops (blow and happy faces with the
// dryer, weird with the scissors, sad with the trimmer, the curl and straight loops) reads no picture.
TEST(SalonTextures, ReactionsAndLoopsReadNoPictureFile) {
    HairTools<Cat_PlayArea> t;
    PlayArea& s = *t.salon;
    t.keepOnly({0});
    s.Hair_Long[0]->setPosition(196.0f, 558.0f);
    struct Tool {
        const char* name;
        std::function<void()> pick;
        const char* face;  // the loop the touch leaves the face in, if it reacts
        float d;           // the finger's height over the strand's root: 40 cuts 0.5 to 0.2, 10 to 0.1
    };
    const Tool tools[] = {
        {"dryer", [&] { s.HairDryerAction(); }, "cat_happy_face1.png", 40},
        {"scissors", [&] { s.SciccersAction(); }, "cat_Weird_face1.png", 40},
        {"trimmer", [&] { s.TrimmerAction(); }, "cat_sad_face1.png", 10},
        {"curler", [&] { s.CurlyAction(); }, nullptr, 40},
        {"straightener", [&] { s.StraightnerAction(); }, nullptr, 40},
    };
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.name);
        s.Hair_Long[0]->setScaleY(0.5f);
        s.Hair_Long[0]->setRotation(0.0f);  // the dryer turns it
        tool.pick();
        t.h.step();
        const eng::Vec2 onStrand = t.above(0, tool.d);
        const std::uint64_t before = test::bytesRead();
        t.downAt(onStrand);
        t.moveTo(onStrand);
        t.upAt(onStrand);
        if (tool.face) {
            EXPECT_EQ(t.faceLoop(), tool.face);
        }
        EXPECT_LT(test::bytesRead() - before, 4096u) << "no picture file read";
    }
}

// Eleven strands of one colour build their loops with one look-up per frame, and all take the same
// frame textures.
TEST(SalonTextures, StrandLoopsOfOneColourShareTheirFramesThroughOneLookUpEach) {
    OpenSalon<Frog_PlayArea> t;
    PlayArea& s = *t.salon;
    for (int i = 0; i < s.hairCount(); ++i) ASSERT_EQ(s.Hair_Color_Index[i], s.Hair_Color_Index[0]);
    struct Set {
        const char* name;
        int PlayArea::*mode;
        Strand_Array<eng::Animation*> PlayArea::*animations;
    };
    const Set sets[] = {
        {"blow", &PlayArea::HairDryer_Mode, &PlayArea::Blow_Animation},
        {"straight", &PlayArea::Straightner_Mode, &PlayArea::Stright_Animation},
        {"curly", &PlayArea::Curly_Mode, &PlayArea::Curly_Animation},
    };
    for (const Set& set : sets) {
        SCOPED_TRACE(set.name);
        s.HairDryer_Mode = s.Straightner_Mode = s.Curly_Mode = 0;
        s.*set.mode = 1;
        const std::uint64_t before = eng::TextureCache::shared().loadCalls();
        s.Curly_Stright_Blow_Animation();
        const Strand_Array<eng::Animation*>& animations = s.*set.animations;
        const eng::Animation* first = animations[0];
        ASSERT_NE(first, nullptr);
        ASSERT_GT(first->frameCount(), 0u);
        EXPECT_EQ(eng::TextureCache::shared().loadCalls() - before, first->frameCount());
        for (int i = 1; i < s.hairCount(); ++i)
            for (std::size_t f = 0; f < first->frameCount(); ++f)
                EXPECT_EQ(animations[i]->frameAt(f), first->frameAt(f)) << "strand " << i << " frame " << f;
    }
}

}  // namespace
