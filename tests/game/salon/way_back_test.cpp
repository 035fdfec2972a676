// The salon's sound sign, its two ways back to the animal selection and its banner squeeze, played
// through the front end as a child reaches a salon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AndroidJNI.h"
#include "common/Settings.h"
#include "engine/audio/SoundEngine.h"
#include "salon/PlayAreas.h"
#include "tests/game/app/screens_fixture.h"

namespace {

using Trace = std::vector<std::string>;

// The signs hang from (550, 915) and (680, 915): pressed 40 points below their top.
constexpr ViewPoint kSoundSign{550, kWinH - 875};
// The sign's y counts up from the bottom and the view's y counts down from the top, so 915 - 40 =
// 875 becomes kWinH - 875.
constexpr ViewPoint kBackSign{680, kWinH - 875};

class SalonWayBack : public ScreensTest {
protected:
    // The settings are globals shared by the whole process. They are reset before and after each
    // test, so a mute made in one cannot reach the next.
    SalonWayBack() { resetSettings(); }
    ~SalonWayBack() override { resetSettings(); }

    // Home, selection, then the cat's salon, running from the frame after.
    Cat_PlayArea* openCat() {
        // The tap on the animal replaces the scene, but the salon runs only from the following
        // frame, hence the step before it is asked for. Each test checks the result for null
        // before going on.
        openSelection();
        tap(kAnimal);
        game.step();
        return game.screen<Cat_PlayArea>();
    }
    [[nodiscard]] TracingAudioBackend& audio() {
        // The cast is to a reference, so a backend of another type throws std::bad_cast here
        // instead of handing back a null.
        return dynamic_cast<TracingAudioBackend&>(eng::SoundEngine::shared().backend());
    }
    // Sound calls, hits and the way back's own lines, in order.
    [[nodiscard]] Trace soundsAndLines() const {
        Trace out;
        // rfind with position 0 can match only at the start of the line, so this keeps lines by
        // prefix. Others, such as the "host: " lines, are dropped and cannot upset an exact
        // comparison.
        for (const std::string& line : game.logLines())
            if (line.rfind("sound: ", 0) == 0 || line.rfind("You Pressed", 0) == 0 || line.rfind("hit: ", 0) == 0)
                out.push_back(line);
        return out;
    }
    [[nodiscard]] long count(const std::string& line) const {
        // Lines are compared whole, so an effect id or other text after the same beginning makes a
        // different line.
        const Trace t = trace();
        return std::count(t.begin(), t.end(), line);
    }
};

// Presses the sign twice from the reset state: the first mutes, the second brings music back to
// 0.3 and effects to 1.0. The selected image stays Menu_SoundOn.png in both states; only the
// normal image follows the setting.
TEST_F(SalonWayBack, TheSoundSignMutesAndUnmutesWithoutAClickKeepingItsPressedPicture) {
    struct Press {
        Trace calls;
        const char* picture;
        int setting;
    };
    Cat_PlayArea* salon = openCat();
    ASSERT_NE(salon, nullptr);
    for (const Press& p :
         {Press{{"sound: setMusicVolume 0.0", "sound: setEffectsVolume 0.0"}, "Menu_SoundOff.png", 0},
          Press{{"sound: setMusicVolume 0.3", "sound: setEffectsVolume 1.0"}, "Menu_SoundOn.png", 1}}) {
        SCOPED_TRACE(p.picture);
        // Cleared just before the tap, so the comparison with the two volume calls also proves
        // that no click was played.
        clearTrace();
        tap(kSoundSign);
        EXPECT_EQ(trace(), p.calls);
        EXPECT_EQ(sound_On_Off, p.setting);
        EXPECT_EQ(pictureOf(salon->Sound_Button->getNormalImage()), p.picture);
        EXPECT_EQ(pictureOf(salon->Sound_Button->getSelectedImage()), "Menu_SoundOn.png");
        EXPECT_EQ(salon->Sound_Button->numberOfRunningActions(), 1u) << "the swing goes on";
    }

    // Muted here, the selection reached by Back shows its sound-off picture and the music stays as set.
    tap(kSoundSign);
    // The third press has just muted again and logged its own volume calls. Clearing after it
    // leaves only what the way back logs, which must hold no volume call of either kind.
    clearTrace();
    tap(kBackSign);
    game.step();
    Level_Screen* selection = game.screen<Level_Screen>();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(pictureOf(selection->Sound_Button->getNormalImage()), "Home_soundoff.png");
    for (const std::string& line : trace()) EXPECT_EQ(line.find("Volume"), std::string::npos) << line;
}

// The stops must follow the order of the slots in Tool_Sound_Ids, and the click must come after
// stopAllEffects, or it would be cut off with the loops.
TEST_F(SalonWayBack, BackStopsTheToolSoundsInOrderThenEveryEffectAndItsClickPlaysOnOverTheSelection) {
    Cat_PlayArea* salon = openCat();
    ASSERT_NE(salon, nullptr);
    eng::SoundEngine& sound = eng::SoundEngine::shared();
    const unsigned scissors = sound.playEffect("Scissor.m4a", true);
    const unsigned shower = sound.playEffect("Shower.m4a", true);
    // The loop started first goes into the later slot, so an order by start time would give a
    // different trace from the order by slot.
    salon->Tool_Sound_Ids[9] = scissors;
    salon->Tool_Sound_Ids[0] = shower;
    salon->Tool_Sound_Ids[4] = 12345;  // a sound that ended long ago
    clearTrace();
    tap(kBackSign);

    Trace want = {"You Pressed Previous Button Cat vontra 1"};
    // Each slot gets its stop call, whether its sound still plays, ended long ago or was not set
    // by this test.
    for (unsigned id : salon->Tool_Sound_Ids) want.push_back("sound: stopEffect " + std::to_string(id));
    want.insert(want.end(), {"You Pressed Previous Button Cat vontra 2", "sound: stopAllEffects",
                             "sound: playEffect BtnpressSound.mp3", "You Pressed Previous Button Cat vontra 3",
                             "hit: LevelScreen"});  // the new selection is built as the scene is replaced
    EXPECT_EQ(soundsAndLines(), want);
    EXPECT_EQ(game.screen<Cat_PlayArea>(), salon) << "the selection runs from the next frame";

    game.step(10);
    ASSERT_NE(game.screen<Level_Screen>(), nullptr);
    EXPECT_EQ(count("hit: LevelScreen"), 1);
    // The loops are gone; the one effect still heard over the selection is the click.
    ASSERT_EQ(audio().playingEffects().size(), 1u);
    // Effect ids grow as sounds start, so an id above the shower's belongs to a later sound and
    // rules out both loops.
    EXPECT_GT(*audio().playingEffects().begin(), shower);
}

// The trace would show stopEffect lines too, so its equality proves that the key does not stop the
// slots one by one. The looping trimmer in slot 7 is silenced by stopAllEffects alone.
TEST_F(SalonWayBack, TheBackKeyStopsEveryEffectWithoutAClickOrALine) {
    Cat_PlayArea* salon = openCat();
    ASSERT_NE(salon, nullptr);
    salon->Tool_Sound_Ids[7] = eng::SoundEngine::shared().playEffect("Trimmer.mp3", true);
    clearTrace();
    game.pressBack();
    EXPECT_EQ(soundsAndLines(), (Trace{"sound: stopAllEffects", "hit: LevelScreen"}));
    game.step();
    EXPECT_NE(game.screen<Level_Screen>(), nullptr);
    EXPECT_TRUE(audio().playingEffects().empty());
}

TEST_F(SalonWayBack, TwoBackKeyPressesInOneFrameBuildOneSelection) {
    ASSERT_NE(openCat(), nullptr);
    // This press waits in the queue until pressBack adds the second and runs the frame, so the
    // salon gets both before the selection takes over.
    eng::Director::shared().queueBackKey();
    clearTrace();
    game.pressBack();
    game.step(3);
    ASSERT_NE(game.screen<Level_Screen>(), nullptr);
    EXPECT_EQ(count("sound: stopAllEffects"), 1);
    EXPECT_EQ(count("hit: LevelScreen"), 1);
    EXPECT_EQ(count("host: showInterstitialAd"), 1);
}

TEST_F(SalonWayBack, BackAndTheBackKeyInOneFrameBuildOneSelectionAndTheClickPlaysOn) {
    ASSERT_NE(openCat(), nullptr);
    game.touchDown(kBackSign.x, kBackSign.y);
    // The lift is queued instead of tapped, because a tap would run a frame of its own and the key
    // would arrive in a later one.
    game.queueTouches(eng::TouchPhase::Ended, {{0, kBackSign.x, kBackSign.y}});
    clearTrace();
    game.pressBack();  // delivered after the lift, in the same frame
    game.step(3);
    ASSERT_NE(game.screen<Level_Screen>(), nullptr);
    Trace sounds;
    // Leaves out the stops of the single slots. "sound: stopAllEffects" does not start with
    // "sound: stopEffect", so it stays in; a second one, sent by the key after the click, would
    // silence the click and break the comparison.
    for (const std::string& line : trace())
        if (line.rfind("sound: ", 0) == 0 && line.rfind("sound: stopEffect", 0) != 0) sounds.push_back(line);
    EXPECT_EQ(sounds, (Trace{"sound: stopAllEffects", "sound: playEffect BtnpressSound.mp3"}));
    EXPECT_EQ(audio().playingEffects().size(), 1u) << "the click";
    EXPECT_EQ(count("hit: LevelScreen"), 1);
    EXPECT_EQ(count("host: showInterstitialAd"), 1);
}

// A second finger that comes down on the fur in the frame of either way back, after it stopped every
// effect: its tool's loop would have no touch end in the salon to stop it, so it starts none.
TEST_F(SalonWayBack, ATouchBegunInTheFrameOfAWayBackStartsNoToolLoop) {
    constexpr ViewPoint kTowel{650, kWinH - 120};
    constexpr ViewPoint kFur{384, kWinH - 700};
    openSelection();
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "the back key" : "Back");
        tap(kAnimal);
        game.step();
        Cat_PlayArea* salon = game.screen<Cat_PlayArea>();
        ASSERT_NE(salon, nullptr);
        tap(kTowel);
        ASSERT_TRUE(salon->Towel_Flag);
        if (byKey) {
            eng::Director::shared().queueBackKey();
        } else {
            game.touchDown(kBackSign.x, kBackSign.y);
            game.queueTouches(eng::TouchPhase::Ended, {{0, kBackSign.x, kBackSign.y}});
        }
        clearTrace();
        game.queueTouches(eng::TouchPhase::Began, {{1, kFur.x, kFur.y}});
        game.step();
        game.queueTouches(eng::TouchPhase::Ended, {{1, kFur.x, kFur.y}});  // lifted over the selection
        game.step(2);
        ASSERT_NE(game.screen<Level_Screen>(), nullptr);
        EXPECT_EQ(count("sound: playEffect masksound.mp3"), 0);
        EXPECT_EQ(audio().playingEffects().size(), byKey ? 0u : 1u) << "at most Back's click plays on";
    }
}

TEST_F(SalonWayBack, ASqueezeNoticeSqueezesTheSalonAndNotTheSelectionAfterIt) {
    Cat_PlayArea* salon = openCat();
    ASSERT_NE(salon, nullptr);
    AndroidJNI::ScaleMyView("90");
    game.advance(0.6);
    // With the anchor at the middle of the bottom edge, the shorter salon keeps its foot in place
    // and frees room at the top.
    EXPECT_EQ(salon->getAnchorPoint(), (eng::Vec2{0.5f, 0.0f}));
    EXPECT_FLOAT_EQ(salon->getScaleY(), 0.89f);
    EXPECT_FLOAT_EQ(salon->getScaleX(), 1.0f);
    game.pressBack();
    // Forty frames at 60 a second are about 0.67 s, longer than the 0.6 s the salon was given, so
    // a squeeze carried over to the selection would have shown by now.
    game.step(40);
    Level_Screen* selection = game.screen<Level_Screen>();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->getScaleY(), 1.0f);
}

}  // namespace
