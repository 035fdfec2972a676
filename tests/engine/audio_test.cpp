// The sound facade through the recording backend: ids, empty names, stop semantics, volumes, music.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SoundEngine.h"

namespace {

// The sound engine is one shared object that outlives each test, so the fixture resets it at the
// start and takes its own frame source out at the end.
class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        sound.setFrameSource([this] { return frame; });
        sound.reset();
    }
    // The source captures this fixture, so leaving it in place would let the shared engine call
    // into a destroyed object.
    void TearDown() override { sound.setFrameSource({}); }
    // Asks for the backend on each call, because a test can put another one in place and a kept
    // reference would then go stale.
    const std::vector<eng::SoundCall>& calls() { return sound.recording()->calls(); }

    eng::SoundEngine& sound = eng::SoundEngine::shared();
    std::uint64_t frame = 7;
};

}  // namespace

// Ids are compared with the first one handed out and not with fixed numbers, as the shared engine
// keeps counting from test to test.
TEST_F(Sound, IdsAreFreshAndNonZeroAlsoForEmptyOrMissingNames) {
    const std::uint32_t a = sound.playEffect("BtnpressSound.mp3");
    const std::uint32_t b = sound.playEffect("");
    const std::uint32_t c = sound.playEffect("no-such-file.mp3", true);
    EXPECT_NE(a, 0u);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, a + 2);
    sound.reset();  // ids are never reused, even across a backend reset
    EXPECT_EQ(sound.playEffect("x.mp3"), a + 3);

    // The empty name is recorded but does not count as playing.
    sound.reset();
    const std::uint32_t empty = sound.playEffect("");
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].call, "playEffect");
    EXPECT_EQ(calls()[0].id, empty);
    EXPECT_TRUE(sound.recording()->playingEffects().empty());
}

TEST_F(Sound, StopOfZeroUnknownOrStoppedIdsDoesNothing) {
    const std::uint32_t loop = sound.playEffect("loop.mp3", true);
    const std::uint32_t once = sound.playEffect("once.mp3");
    // Zero and an id 100 beyond the last one handed out match no effect, so only the third stop
    // takes something away, and the loop stays.
    for (std::uint32_t id : {0u, once + 100, once}) sound.stopEffect(id);
    sound.stopEffect(once);  // already stopped
    EXPECT_EQ(sound.recording()->playingEffects(), std::set<std::uint32_t>{loop});

    // stopAll takes effects started in the same frame too; the music keeps playing.
    sound.playBackgroundMusic("Jungle_River.mp3", true);
    sound.playEffect("click.mp3");
    sound.stopAllEffects();
    EXPECT_TRUE(sound.recording()->playingEffects().empty());
    EXPECT_TRUE(sound.recording()->isMusicPlaying());
}

// Values are held between 0 and 1, and NaN becomes 0. NaN fails every ordered comparison, so a
// clamp has to treat it with care.
TEST_F(Sound, VolumesAreClampedAndNewEffectsUseTheVolumeInForce) {
    const struct {
        float in, out;
    } cases[] = {{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {7.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        sound.setEffectsVolume(c.in);
        sound.setBackgroundMusicVolume(c.in);
        EXPECT_FLOAT_EQ(sound.effectsVolume(), c.out) << c.in;
        EXPECT_FLOAT_EQ(sound.backgroundMusicVolume(), c.out) << c.in;
        // The music volume is set last, so the newest recorded call is that one and carries the
        // clamped value.
        EXPECT_FLOAT_EQ(calls().back().volume, c.out) << c.in;
    }
    sound.setEffectsVolume(0.0f);
    sound.playEffect("muted.mp3");
    EXPECT_FLOAT_EQ(calls().back().volume, 0.0f);
}

TEST_F(Sound, MusicAskedAgainIsKeptAndEveryCallIsRecordedInOrder) {
    sound.playBackgroundMusic("Jungle_River.mp3", true);
    frame = 8;
    sound.playBackgroundMusic("Jungle_River.mp3", true);  // kept: no restart reaches the backend
    sound.setBackgroundMusicVolume(0.3f);
    const std::uint32_t id = sound.playEffect("BtnpressSound.mp3");
    sound.stopEffect(id);
    sound.resumeAllEffects();

    // One playMusic stands for two requests. The frame number moved from 7 to 8 between them, so
    // the stamps on the first and third entries show when each call was made.
    const std::vector<std::string> expected = {"playMusic", "setMusicVolume", "playEffect", "stopEffect",
                                               "resumeAllEffects"};
    ASSERT_EQ(calls().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(calls()[i].call, expected[i]);
    EXPECT_EQ(calls()[0].frame, 7u);
    EXPECT_EQ(calls()[0].file, "Jungle_River.mp3");
    EXPECT_TRUE(calls()[0].loop);
    EXPECT_EQ(calls()[2].frame, 8u);
    EXPECT_EQ(calls()[3].id, id);

    sound.playBackgroundMusic("Other.mp3", true);  // a different file does switch
    EXPECT_EQ(calls().back().file, "Other.mp3");

    // Every fresh recording backend takes its frame numbers from the same source.
    frame = 9;
    // A null backend leaves a fresh recording one in place, and it already holds a call, stamped
    // with frame 9.
    sound.setBackend(nullptr);
    EXPECT_EQ(calls().back().frame, 9u);
}

// Scissor.m4a plays both as a loop and as a one-shot, so stopping has to go by id and not by file
// name.
TEST_F(Sound, StoppingTheLoopsStopsEveryLoopOnceAndLetsOneShotsPlayOut) {
    const std::uint32_t click = sound.playEffect("BtnpressSound.mp3");
    const std::uint32_t scissors = sound.playEffect("Scissor.m4a", true);
    const std::uint32_t stopped = sound.playEffect("Trimmer.mp3", true);
    const std::uint32_t orphan = sound.playEffect("Shower.m4a", true);  // a second finger's, its id lost
    const std::uint32_t snip = sound.playEffect("Scissor.m4a");
    sound.stopEffect(stopped);
    // Empties the list of calls but not the set of playing effects, so the two stops counted next
    // come from stopAllLoopingEffects alone. The loop stopped by hand gets no second stop.
    sound.recording()->clearCalls();

    sound.stopAllLoopingEffects();
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0].call, "stopEffect");
    EXPECT_EQ(calls()[0].id, scissors);
    EXPECT_EQ(calls()[1].id, orphan);
    EXPECT_EQ(sound.recording()->playingEffects(), (std::set<std::uint32_t>{click, snip}));

    // Nothing is left to stop: after this stop, after stopAllEffects and after a backend reset.
    sound.recording()->clearCalls();
    sound.stopAllLoopingEffects();
    EXPECT_TRUE(calls().empty());
    sound.playEffect("spray.mp3", true);
    sound.stopAllEffects();
    sound.recording()->clearCalls();
    sound.stopAllLoopingEffects();
    EXPECT_TRUE(calls().empty());
    sound.playEffect("hair_curly.mp3", true);
    sound.reset();
    sound.stopAllLoopingEffects();
    EXPECT_TRUE(calls().empty());
}
