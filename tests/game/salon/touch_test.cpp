// The salon's touch handling end to end: the ignore zone, the shelf band, the looping tool sound, the
// hair-tool chain, the shelf swipe, and what every touch end or cancel leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/AnalyticsSettings.h"
#include "common/Settings.h"
#include "engine/actions/PropertyActions.h"
#include "engine/actions/Repeat.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/RefPtr.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/PlayAreas.h"
#include "salon/core/MenuPanel.h"
#include "salon/grooming/Tool_Steps.h"
#include "salon/grooming/Touch_Shared.h"
#include "tests/game/salon/salon_fixture.h"
#include "tests/support/Harness.h"

namespace {

// A salon on a window of its own; touches are given in the salon's scene points.
template <class Salon = Cat_PlayArea>
struct TouchSalon : OpenSalon<Salon> {
    explicit TouchSalon(float width = 768, float height = 1024) : OpenSalon<Salon>(width, height) {
        this->h.clearLog();
    }

    // A design point of this window, in scene points.
    [[nodiscard]] eng::Vec2 at(float x, float y) const { return this->salon->design(x, y); }

    void down(eng::Vec2 p, int id = 0) { this->h.touchDown(p.x, viewY(p), id); }
    void move(eng::Vec2 p, int id = 0) { this->h.touchMove(p.x, viewY(p), id); }
    void up(eng::Vec2 p, int id = 0) { this->h.touchUp(p.x, viewY(p), id); }
    void cancel(eng::Vec2 p, int id = 0) { this->h.touchCancel(p.x, viewY(p), id); }

    // The effects started since the sound log was last cleared.
    [[nodiscard]] static std::vector<eng::SoundCall> plays() {
        std::vector<eng::SoundCall> out;
        for (const eng::SoundCall& c : sound().calls())
            if (c.call == "playEffect") out.push_back(c);
        return out;
    }
    // Looping effects still playing, whenever they started.
    [[nodiscard]] static int loopingPlaying() {
        std::set<std::uint32_t> looping;
        for (const eng::SoundCall& c : sound().calls())
            if (c.call == "playEffect" && c.loop) looping.insert(c.id);
        const std::set<std::uint32_t>& playing = sound().playingEffects();
        return static_cast<int>(
            std::count_if(playing.begin(), playing.end(), [&](std::uint32_t id) { return looping.count(id) > 0; }));
    }
    [[nodiscard]] int linesStartingWith(const std::string& text) const {
        int n = 0;
        for (const std::string& line : this->h.logLines()) n += line.rfind(text, 0) == 0 ? 1 : 0;
        return n;
    }

private:
    static eng::RecordingAudioBackend& sound() { return *eng::SoundEngine::shared().recording(); }
    [[nodiscard]] float viewY(eng::Vec2 p) const { return this->salon->Win_Size.height - p.y; }
};
using SalonTouch = TouchSalon<>;

// A point above the shelf band that meets no control, accessory or button.
constexpr float kClearX = 600;
constexpr float kClearY = 400;

TEST(SalonTouchBegan, TheIgnoreZoneStoresThePointAndEnablesTheCameraOnly) {
    SalonTouch t;
    PlayArea& s = *t.salon;
    const auto arrowMid = [](const eng::MenuItemImage* item, const MenuPanel* panel) {
        const eng::Rect box = item->boundingBox();
        return eng::Vec2{box.midX(), box.midY()} + panel->getPosition();
    };
    const eng::Rect plate = s.Touch_Off_Sprite->boundingBox();
    const eng::Rect previous = s.Previous_Button->boundingBox();
    struct Case {
        const char* where;
        eng::Vec2 point;
        bool ignored;
    };
    const Case cases[] = {
        {"plate", {plate.midX(), plate.midY()}, true},
        {"plate's corner", {plate.maxX(), plate.minY()}, true},
        {"Next arrow", arrowMid(s.Next_Button, s.Next_Panel), true},
        {"Previous arrow (dimmed on page 1)", arrowMid(s.Previous_Button, s.Previous_Panel), true},
        {"left of the Previous arrow",
         eng::Vec2{previous.minX() - 1.0f, previous.midY()} + s.Previous_Panel->getPosition(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        s.Camera_Disabled = true;
        s.Camera_Top_Button->setEnabled(false);
        s.Camera_Bottom_Button->setEnabled(false);
        const eng::RefPtr<eng::Sprite> photo = eng::Sprite::create("Flash_White.png");  // outlives its removal
        s.addChild(photo.get(), 40);
        s.Photo_Sprite = photo.get();
        s.Flash_Black->setOpacity(255);
        s.Next_Panel->setEnabled(false);
        s.Sciccers_Flag = true;
        s.Happy_Pending = s.Cut_Reaction_Pending = s.Blow_Pending = false;
        t.clearSounds();

        t.down(c.point);
        EXPECT_EQ(s.Touch_Location, c.point);
        EXPECT_EQ(s.Last_Touch_Y, c.point.y);
        EXPECT_TRUE(s.Camera_Top_Button->isEnabled());
        EXPECT_TRUE(s.Camera_Bottom_Button->isEnabled());
        EXPECT_EQ(s.Photo_Sprite == nullptr, !c.ignored);
        EXPECT_EQ(photo->getParent() == &s, c.ignored);
        EXPECT_EQ(s.Flash_Black->getOpacity(), c.ignored ? 255 : 0);
        EXPECT_EQ(s.Next_Panel->isEnabled(), !c.ignored);
        EXPECT_EQ(s.Happy_Pending && s.Cut_Reaction_Pending && s.Blow_Pending, !c.ignored);
        EXPECT_EQ(s.Tool_Dot->getPosition(), c.ignored ? Hidden_Position : c.point);
        EXPECT_EQ(SalonTouch::plays().size(), c.ignored ? 0u : 1u);
        t.cancel(c.point);  // a lift on an arrow would turn the page
        if (s.Photo_Sprite) s.removeChild(s.Photo_Sprite, true);
        s.Photo_Sprite = nullptr;
        s.Tool_Dot->setPosition(Hidden_Position);
    }
}

// Exactly 205 x Scale_Y is above the band and reaches the tools; a quarter point lower is in it.
TEST(SalonTouchBands, TheShelfBandEndsBeganAndMovedStrictlyBelowItsLine) {
    for (const eng::Size window : {eng::Size{768, 1024}, eng::Size{720, 1280}}) {
        SalonTouch t(window.width, window.height);
        PlayArea& s = *t.salon;
        const float line = 205.0f * s.Scale_Y;
        const float x = t.at(384, 0).x;
        for (const float y : {line, line - 0.25f}) {
            const bool acts = y >= line;
            SCOPED_TRACE(testing::Message() << window.width << "x" << window.height << " y " << y);
            const eng::Vec2 p{x, y};

            s.Sciccers_Flag = true;
            s.Happy_Pending = s.Cut_Reaction_Pending = s.Blow_Pending = false;
            // The band stops only what comes after the shower head: the photo clean-up runs in it too.
            const eng::RefPtr<eng::Sprite> photo = eng::Sprite::create("Flash_White.png");
            s.addChild(photo.get(), 40);
            s.Photo_Sprite = photo.get();
            s.Flash_Black->setOpacity(255);
            s.Previous_Panel->setEnabled(false);
            t.clearSounds();
            t.down(p);
            EXPECT_EQ(s.Touch_Location, p);
            EXPECT_EQ(s.Last_Touch_Y, y);
            EXPECT_EQ(s.Photo_Sprite, nullptr);
            EXPECT_EQ(photo->getParent(), nullptr);
            EXPECT_EQ(s.Flash_Black->getOpacity(), 0);
            EXPECT_TRUE(s.Previous_Panel->isEnabled());
            EXPECT_EQ(s.Happy_Pending && s.Cut_Reaction_Pending && s.Blow_Pending, acts);
            EXPECT_EQ(s.Touch_Began == p, acts);
            EXPECT_EQ(s.Tool_Dot->getPosition() == p, acts);
            EXPECT_EQ(s.Tool_Dot_Large->getPosition() == p, acts);
            EXPECT_EQ(SalonTouch::plays().size(), acts ? 1u : 0u);
            t.cancel(p);
            // The end leaves the armed reactions armed; only a reaction or the next began changes them.
            EXPECT_EQ(s.Happy_Pending && s.Cut_Reaction_Pending && s.Blow_Pending, acts);

            const eng::Vec2 start = t.at(kClearX, kClearY);
            t.down(start);
            t.move(p);
            EXPECT_EQ(s.Touch_Location, p);
            EXPECT_EQ(s.Last_Touch_Y, y);
            EXPECT_EQ(s.Tool_Dot->getPosition(), acts ? p : start);
            EXPECT_EQ(s.Tool_Dot_Large->getPosition(), acts ? p : start);
            EXPECT_EQ(s.Touch_Current == p, acts);
            t.cancel(p);
        }
    }
}

// With the shower in use, a move below its 450 line still moves the probes but reaches nothing after the
// shower step; exactly on the line it goes on to the hair tools.
TEST(SalonTouchBands, AShowerMoveBelowItsLineStopsBeforeTheTools) {
    SalonTouch t;
    PlayArea& s = *t.salon;
    const eng::Vec2 start = t.at(kClearX, 600);
    t.down(start);
    s.Shower_Flag = true;
    s.Touch_Current = {};
    for (const float y : {449.0f, 450.0f}) {
        SCOPED_TRACE(y);
        const eng::Vec2 p = t.at(kClearX, y);
        t.move(p);
        EXPECT_EQ(s.Tool_Dot->getPosition(), p);
        EXPECT_EQ(s.Touch_Current == p, y >= 450.0f);
    }
    t.cancel(start);
}

TEST(SalonTouchBegan, TheFirstSetFlagStartsItsToolSoundIntoItsSlot) {
    SalonTouch t;
    PlayArea& s = *t.salon;
    struct Row {
        bool PlayArea::*flag;
        const char* file;
        bool loop;
        int slot;
    };
    const Row rows[] = {
        {&PlayArea::Shower_Flag, "Shower.m4a", true, 0},          {&PlayArea::Towel_Flag, "masksound.mp3", true, 1},
        {&PlayArea::Shampoo_Flag, "shampoo.mp3", true, 2},        {&PlayArea::Comb_Flag, "", false, 3},
        {&PlayArea::Hairoil_Flag, "HairGrowth.m4a", true, 4},     {&PlayArea::Curly_Flag, "hair_curly.mp3", true, 5},
        {&PlayArea::Straightner_Flag, "hair_curly.mp3", true, 6}, {&PlayArea::Trimmer_Flag, "Trimmer.mp3", true, 7},
        {&PlayArea::HairDryer_Flag, "HairDryer.m4a", true, 8},    {&PlayArea::Sciccers_Flag, "Scissor.m4a", true, 9},
        {&PlayArea::Spray_Flag, "spray.mp3", true, 10},
    };
    const eng::Vec2 p = t.at(kClearX, kClearY);
    // Row k alone, then with every flag after it set too: the earliest one wins either way.
    for (const bool later : {false, true}) {
        for (std::size_t k = 0; k < std::size(rows); ++k) {
            const Row& row = rows[k];
            SCOPED_TRACE(testing::Message() << "slot " << row.slot << (later ? " with the later flags" : ""));
            s.Reset_Flag();
            s.*row.flag = true;
            if (later)
                for (std::size_t j = k + 1; j < std::size(rows); ++j) s.*rows[j].flag = true;
            unsigned before[kToolSoundCount];
            std::copy(std::begin(s.Tool_Sound_Ids), std::end(s.Tool_Sound_Ids), before);
            t.clearSounds();

            t.down(p);
            const std::vector<eng::SoundCall> started = SalonTouch::plays();
            ASSERT_EQ(started.size(), 1u);
            EXPECT_EQ(started[0].file, row.file);
            EXPECT_EQ(started[0].loop, row.loop);
            for (int slot = 0; slot < kToolSoundCount; ++slot)
                EXPECT_EQ(s.Tool_Sound_Ids[slot], slot == row.slot ? started[0].id : before[slot]) << slot;
            EXPECT_EQ(SalonTouch::loopingPlaying(), row.loop ? 1 : 0);

            // The lift stops it; the slot keeps the id.
            t.up(p);
            EXPECT_EQ(SalonTouch::loopingPlaying(), 0);
            EXPECT_EQ(s.Tool_Sound_Ids[row.slot], started[0].id);
        }
    }

    // No flag: nothing starts and no slot changes.
    s.Reset_Flag();
    unsigned before[kToolSoundCount];
    std::copy(std::begin(s.Tool_Sound_Ids), std::end(s.Tool_Sound_Ids), before);
    t.clearSounds();
    t.down(p);
    EXPECT_TRUE(SalonTouch::plays().empty());
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(s.Tool_Sound_Ids)));
    t.up(p);
}

// A press on a sign above the shelf band is a whole touch on the salon: the picked tool's sound loops
// while the finger rests, and on the lift the sign's action runs before the touch end stops the loop.
TEST(SalonTouchBegan, APressOnTheSoundSignRunsEveryStepAndItsActionPrecedesTheEnd) {
    resetSettings();
    SalonTouch t;
    PlayArea& s = *t.salon;
    s.Sciccers_Flag = true;
    const eng::Vec2 sign = t.at(550, 875);  // the sign hangs from (550, 915)
    t.down(sign);
    EXPECT_EQ(s.Touch_Began, sign);
    EXPECT_EQ(s.Tool_Dot->getPosition(), sign);
    ASSERT_EQ(SalonTouch::plays().size(), 1u);
    EXPECT_EQ(SalonTouch::plays()[0].file, "Scissor.m4a");
    EXPECT_EQ(SalonTouch::loopingPlaying(), 1);
    EXPECT_EQ(sound_On_Off, 1);

    t.clearSounds();
    t.up(sign);
    EXPECT_EQ(sound_On_Off, 0);
    EXPECT_EQ(SalonTouch::loopingPlaying(), 0);
    std::vector<std::string> calls;
    for (const eng::SoundCall& c : eng::SoundEngine::shared().recording()->calls()) calls.push_back(c.call);
    EXPECT_EQ(calls, (std::vector<std::string>{"setMusicVolume", "setEffectsVolume", "stopEffect"}));
    resetSettings();
}

TEST(SalonTouchMoved, OnlyTheFirstModeAtOneDrivesAMove) {
    SalonTouch t;
    PlayArea& s = *t.salon;
    struct Row {
        const char* name;
        std::vector<std::pair<int PlayArea::*, int>> modes;
        grooming::Tool_Step step;
    };
    const Row rows[] = {
        {"none", {}, nullptr},
        {"comb", {{&PlayArea::Comb_Mode, 1}}, tools::combMoved},
        {"dryer", {{&PlayArea::HairDryer_Mode, 1}}, tools::hairDryerMoved},
        {"scissors", {{&PlayArea::Sciccers_Mode, 1}}, tools::scissorsMoved},
        {"trimmer", {{&PlayArea::Trimmer_Mode, 1}}, tools::trimmerMoved},
        {"hair oil", {{&PlayArea::Hairoil_Mode, 1}}, tools::hairOilMoved},
        {"curler", {{&PlayArea::Curly_Mode, 1}}, tools::curlerMoved},
        {"straightener", {{&PlayArea::Straightner_Mode, 1}}, tools::straightenerMoved},
        {"colour", {{&PlayArea::Color_Mode, 1}}, tools::paintingMoved},
        {"comb wins over scissors", {{&PlayArea::Sciccers_Mode, 1}, {&PlayArea::Comb_Mode, 1}}, tools::combMoved},
        {"mode 2 is off", {{&PlayArea::Sciccers_Mode, 2}, {&PlayArea::Trimmer_Mode, 1}}, tools::trimmerMoved},
        {"only 2s", {{&PlayArea::Comb_Mode, 2}, {&PlayArea::Color_Mode, 2}}, nullptr},
        {"straightener before colour",
         {{&PlayArea::Color_Mode, 1}, {&PlayArea::Straightner_Mode, 1}},
         tools::straightenerMoved},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        s.Reset_Flag();
        for (const auto& [mode, value] : row.modes) s.*mode = value;
        EXPECT_EQ(grooming::movedHairTool(s), row.step);
    }
}

TEST(SalonSwipe, AHorizontalSwipeInTheShelfBandTurnsOnePage) {
    struct Case {
        const char* name;
        int page;
        bool hidden;
        std::vector<eng::Vec2> path;  // design points: began, moves, end
        int turned;                   // pages the swipe turns: -1, 0, 1
    };
    const Case cases[] = {
        {"-x on page 1", 1, false, {{520, 150}, {420, 150}, {320, 150}}, 1},
        {"+x on page 2", 2, false, {{320, 150}, {420, 150}, {520, 150}}, -1},
        {"+x on page 1", 1, false, {{320, 150}, {420, 150}, {520, 150}}, 0},
        {"-x on page 5", 5, false, {{520, 150}, {420, 150}, {320, 150}}, 0},
        {"-x with the shelf hidden", 1, true, {{520, 150}, {420, 150}, {320, 150}}, 0},
        {"vertical", 1, false, {{560, 60}, {560, 130}, {560, 200}}, 0},
        {"last move above the band", 1, false, {{520, 150}, {420, 150}, {320, 260}, {320, 150}}, 0},
        {"last move on the band's line", 1, false, {{520, 150}, {420, 150}, {320, 205}, {320, 150}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SalonTouch t;
        PlayArea& s = *t.salon;
        for (int page = 1; page < c.page; ++page) s.Next_Button_View_Swipe();
        if (c.hidden) s.Button_Show_Hide_Action();
        t.h.step(61);  // every slide over
        ASSERT_EQ(s.Current_Page, c.page);
        s.Sciccers_Flag = true;
        s.Sciccers_Mode = 1;
        const float bgX = s.Play_Bg->getPosition().x;
        const float shelfX = s.Play_Shelf->getPosition().x;
        t.clearSounds();

        t.down(t.at(c.path.front().x, c.path.front().y));
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) t.move(t.at(c.path[i].x, c.path[i].y));
        t.up(t.at(c.path.back().x, c.path.back().y));
        t.h.step(61);

        EXPECT_EQ(s.Current_Page, c.page + c.turned);
        const float slide = -320.0f * s.Scale_X * static_cast<float>(c.turned);
        EXPECT_FLOAT_EQ(s.Play_Bg->getPosition().x, bgX + slide);
        EXPECT_FLOAT_EQ(s.Play_Shelf->getPosition().x, shelfX + slide);
        EXPECT_FLOAT_EQ(s.Shelf_Offset_X, (1024.0f - 320.0f * static_cast<float>(c.page + c.turned - 1)) * s.Scale_X);
        EXPECT_EQ(t.clicks(), c.turned != 0 ? 1 : 0);
        EXPECT_EQ(s.Sciccers_Mode == 1, c.turned == 0);  // a page turn resets the tools, nothing else does
    }
}

// Whatever the touch started ends with its lift or its cancel: also a sound orphaned by a second finger,
// a catch the comb did not get to release (a reset mid-touch) and the shower's spray.
TEST(SalonTouchEnd, NothingTheTouchStartedOutlivesItsEndOrCancel) {
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancel" : "lift");
        SalonTouch t;
        PlayArea& s = *t.salon;
        s.Sciccers_Flag = true;
        s.Sciccers_Mode = 1;
        for (eng::Sprite* strand : s.Hair_Long)
            strand->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 90.0f)));
        for (int& caught : s.Hair_Comb_Grab) caught = 1;
        s.DressUp_Rotate_Right->setPosition(t.at(705, 600));

        // Finger 0 rests on the rotate control, finger 1 starts a second scissors sound over the first.
        const eng::Vec2 control = t.at(705, 600);
        const eng::Vec2 clear = t.at(kClearX, kClearY);
        t.down(control, 0);
        t.down(clear, 1);
        const eng::SEL_SCHEDULE rotate = schedule_selector(PlayArea::RightRotateAction);
        EXPECT_TRUE(eng::Scheduler::shared().isScheduled(rotate, &s));
        EXPECT_EQ(SalonTouch::loopingPlaying(), 2);
        s.Run_StarAnimation(clear.x, clear.y);  // where a hair-oil move would have put it

        if (cancelled)
            t.cancel(clear, 1);
        else
            t.up(clear, 1);
        EXPECT_EQ(SalonTouch::loopingPlaying(), 0);
        EXPECT_FALSE(eng::Scheduler::shared().isScheduled(rotate, &s));
        for (int i = 0; i < s.hairCount(); ++i) {
            EXPECT_EQ(s.Hair_Long[i]->numberOfRunningActions(), 0u) << i;
            EXPECT_EQ(s.Hair_Comb_Grab[i], 0) << i;
        }
        EXPECT_EQ(s.Star_Sprite->getPosition(), Hidden_Position);
        t.cancel(control, 0);

        // The shower head pressed above its line, a second finger picks the comb (the reset clears
        // Shower_Flag), then the first lifts: the spray does not stay.
        const eng::Vec2 head = t.at(110, 900);
        const eng::MenuItemImage* comb = s.Comb_Button;
        const eng::Vec2 combPoint =
            eng::Vec2{comb->boundingBox().midX(), comb->boundingBox().midY()} + s.Comb_Panel->getPosition();
        t.down(head, 0);
        t.down(combPoint, 1);
        t.up(combPoint, 1);
        EXPECT_EQ(s.Comb_Mode, 1);
        if (cancelled)
            t.cancel(head, 0);
        else
            t.up(head, 0);
        EXPECT_TRUE(s.Shower_Particle == nullptr || !s.Shower_Particle->isVisible());
        EXPECT_FALSE(s.Shower_Flag);
        EXPECT_EQ(SalonTouch::loopingPlaying(), 0);
    }
}

// The dryer button's action runs before the same touch's end, which then sees the dryer picked: the face
// turns happy at once, from a touch in the shelf band that no tool step reached.
TEST(SalonTouchEnd, PickingTheDryerByItsButtonShowsTheHappyFaceAtOnce) {
    SalonTouch t;
    PlayArea& s = *t.salon;
    s.Next_Button_View_Swipe();
    t.h.step(61);
    const eng::Rect box = s.HairDryer_Button->boundingBox();
    const eng::Vec2 button = eng::Vec2{box.midX(), box.midY()} + s.HairDryer_Panel->getPosition();
    ASSERT_LT(button.y, 205.0f * s.Scale_Y);
    t.down(button);
    t.up(button);
    t.h.step();
    EXPECT_EQ(s.HairDryer_Mode, 1);
    const std::string face = s.Face_Sprite->getTexture() ? s.Face_Sprite->getTexture()->key() : "";
    EXPECT_EQ(face, "cat_happy_face1.png");
}

TEST(SalonTouchEnd, TheShelfIsLaidOutAgainOnlyWhileShown) {
    SalonTouch t;
    PlayArea& s = *t.salon;
    const eng::Vec2 p = t.at(kClearX, kClearY);
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        if (!shown) s.Button_Show_Hide_Action();
        s.Towel_Cursor->setPosition(p);  // laying a page out parks the towel first
        t.down(p);
        t.up(p);
        EXPECT_EQ(s.Towel_Cursor->getPosition(), shown ? Hidden_Position : p);
    }
}

template <class T>
class SalonTouchLog : public ::testing::Test {};
using Salons = ::testing::Types<Cat_PlayArea, Donkey_PlayArea, Frog_PlayArea, Mouse_PlayArea, Panda_PlayArea,
                                Pig_PlayArea, Sheep_PlayArea, Tiger_PlayArea>;
TYPED_TEST_SUITE(SalonTouchLog, Salons);

// One line per touch end (a cancel too) in every salon but the mouse's; "Edit Hide" only in the cat's.
TYPED_TEST(SalonTouchLog, TouchEndsWriteTheirLineInSevenSalons) {
    TouchSalon<TypeParam> t;
    PlayArea& s = *t.salon;
    const auto animal = static_cast<Animal>(s.profile().Animal_Index);
    const eng::Vec2 p = t.at(50, 700);
    t.down(p);
    t.up(p);
    t.down(p);
    t.cancel(p);
    const int ends = animal == Animal::Mouse ? 0 : 2;
    EXPECT_EQ(t.linesStartingWith("--->  X : "), ends);
    const auto lines = t.h.logLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "--->  X :  50  Y : 700"), ends);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Edit Hide"), animal == Animal::Cat ? 2 : 0);
}

}  // namespace
