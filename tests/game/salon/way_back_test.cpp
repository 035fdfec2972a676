// The back key leaves a salon for a new animal selection, with every effect stopped first and no click.
#include <gtest/gtest.h>

#include "app/AnalyticsSettings.h"
#include "app/Level_Screen.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SoundEngine.h"
#include "salon/PlayAreas.h"
#include "tests/support/Harness.h"

TEST(SalonWayBack, BackKeyStopsTheEffectsAndOpensTheSelection) {
    eng::test::Harness h;
    AnalyticsSettings::set({});
    eng::SoundEngine::shared().reset();
    h.runScene(Pig_PlayArea::scene());
    ASSERT_NE(h.runningLayer<Pig_PlayArea>(), nullptr);
    const unsigned looping = eng::SoundEngine::shared().playEffect("Trimmer.mp3", true);
    eng::SoundEngine::shared().recording()->clearCalls();

    h.pressBack();
    const auto& calls = eng::SoundEngine::shared().recording()->calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().call, "stopAllEffects");
    EXPECT_EQ(eng::SoundEngine::shared().recording()->playingEffects().count(looping), 0u);
    for (const auto& c : calls) EXPECT_NE(c.file, "BtnpressSound.mp3");  // the back key never clicks

    h.step();
    EXPECT_NE(h.runningLayer<Level_Screen>(), nullptr);
    EXPECT_EQ(h.runningLayer<Pig_PlayArea>(), nullptr);
}
