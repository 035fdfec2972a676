// Launch, later start calls of the renderer, and the background / foreground volumes.
#include <gtest/gtest.h>

#include <ostream>

#include "app/SplashActivity.h"
#include "common/Settings.h"
#include "engine/audio/SoundEngine.h"
#include "engine/host/NotificationCenter.h"
#include "engine/scene/Application.h"
#include "tests/game/app/AppFixture.h"

namespace {

// Checks what the first renderer start builds, what later starts leave alone, and how going to the
// background and back affects frames and volumes. The fixture's boot launches the application and
// its splash screen; restartRenderer, pause and resume then act on that running game. Results are
// read from the shared director, sound engine and application, and this listener counts the
// foreground notices that later starts post. The order matters: pause and resume have an effect
// only after a launch.
class ForegroundListener : public eng::Object {
public:
    ForegroundListener() {
        eng::NotificationCenter::shared().addObserver(this, callfuncO_selector(ForegroundListener::heard),
                                                      "event_come_to_foreground");
    }
    // The notification centre is shared and outlives a listener local to one test, so it must not
    // keep a pointer to it.
    ~ForegroundListener() override { eng::NotificationCenter::shared().removeAllObservers(this); }
    // The notice carries no object, so the argument has to be null.
    void heard(eng::Object* object) {
        ++count;
        EXPECT_EQ(object, nullptr);
    }
    int count = 0;
};

using Startup = AppTest;

TEST_F(Startup, LaunchSelectsTheDrawingSettingsAndRunsTheSplash) {
    eng::Director& director = eng::Director::shared();
    // Both settings start at values the launch must change; otherwise the checks below could pass
    // on defaults.
    director.setDisplayStats(true);
    director.setAnimationInterval(0.5);
    game.boot(768, 1024);

    EXPECT_EQ(director.projectionCalls(), 1);
    EXPECT_FALSE(director.isDisplayStats());
    // An exact comparison with 1/60 as a double; a value that had passed through a float would
    // differ.
    EXPECT_EQ(director.animationInterval(), 0.016666666666666666);
    EXPECT_EQ(director.winSize(), (eng::Size{768.0f, 1024.0f}));
    EXPECT_NE(game.screen<SplashActivity>(), nullptr);
    EXPECT_NE(eng::Application::shared(), nullptr);
}

TEST_F(Startup, LaterStartCallsOnlyRestoreDrawingStateAndPostTheNotice) {
    // Registered before the launch, so a notice posted by the first start would be counted and
    // fail the zero check below.
    ForegroundListener listener;
    game.boot(768, 1024);
    SplashActivity* splash = game.screen<SplashActivity>();
    ASSERT_NE(splash, nullptr);
    // Kept to compare by address later: a rebuilt layout would have a different sprite.
    eng::Sprite* play = splash->Play_Sprite;
    const eng::Application* app = eng::Application::shared();
    EXPECT_EQ(listener.count, 0);

    for (int call = 1; call <= 2; ++call) {
        // The size is passed with its sides swapped to show that a later start does not lay the
        // game out again; the window size stays 768 x 1024.
        game.restartRenderer(1024, 768);
        // Frames run after the restart so that a scene change it had queued would take effect and
        // be noticed.
        game.step(3);
        EXPECT_EQ(listener.count, call);
        const eng::DrawingStateCounts& counts = eng::Director::shared().drawingStateCounts();
        // Each restart adds exactly one to these counters, so they match the call number.
        EXPECT_EQ(counts.invalidateStateCache, call);
        EXPECT_EQ(counts.reloadDefaultShaders, call);
        EXPECT_EQ(counts.reinitPrimitives, call);
        EXPECT_EQ(counts.setDefaultValues, call);
    }
    // Same application, same screen with the same pictures and layout; nothing launched again.
    EXPECT_EQ(eng::Application::shared(), app);
    EXPECT_EQ(game.screen<SplashActivity>(), splash);
    EXPECT_EQ(splash->Play_Sprite, play);
    EXPECT_EQ(splash->getChildrenCount(), 2u);
    EXPECT_EQ(splash->Win_Size, (eng::Size{768.0f, 1024.0f}));
    EXPECT_EQ(eng::Director::shared().winSize(), (eng::Size{768.0f, 1024.0f}));
    EXPECT_EQ(eng::Director::shared().projectionCalls(), 1);
    EXPECT_EQ(eng::Director::shared().getPendingScene(), nullptr);
}

struct LifeCycleCase {
    int sound;
    float musicAfterResume;
    float effectsAfterResume;
};

void PrintTo(const LifeCycleCase& c, std::ostream* os) {
    *os << (c.sound ? "on" : "off");
}

class LifeCycle : public AppTest, public ::testing::WithParamInterface<LifeCycleCase> {};

// Going to the background mutes both volumes whatever the setting. Coming back gives music 0.3 and
// effects 1.0 with sound on, and leaves both at 0 with it off.
TEST_P(LifeCycle, BackgroundMutesAndForegroundRestoresOnlyWhenSoundIsOn) {
    const LifeCycleCase c = GetParam();
    game.boot(768, 1024);
    sound_On_Off = c.sound;
    eng::SoundEngine& sound = eng::SoundEngine::shared();
    eng::Director& director = eng::Director::shared();

    game.pause();
    EXPECT_FALSE(director.isAnimating());
    EXPECT_EQ(sound.backgroundMusicVolume(), 0.0f);
    EXPECT_EQ(sound.effectsVolume(), 0.0f);
    // Taken after the pause: five steps must leave the count unchanged, and one step after the
    // resume must add exactly one.
    const auto frames = director.frameCount();
    game.step(5);
    EXPECT_EQ(director.frameCount(), frames) << "no frame runs in the background";

    game.resume();
    EXPECT_TRUE(director.isAnimating());
    EXPECT_EQ(sound.backgroundMusicVolume(), c.musicAfterResume);
    EXPECT_EQ(sound.effectsVolume(), c.effectsAfterResume);
    game.step();
    EXPECT_EQ(director.frameCount(), frames + 1);

    // Effects are resumed on every return, and nothing was ever paused or stopped.
    int resumes = 0;
    for (const eng::SoundCall& call : game.soundCalls()) {
        // The comparison adds 1 or 0, so the sum is the number of resume calls; one is expected
        // with sound off as well.
        resumes += call.call == "resumeAllEffects";
        EXPECT_NE(call.call, "stopAllEffects");
    }
    EXPECT_EQ(resumes, 1);
}

INSTANTIATE_TEST_SUITE_P(Sound, LifeCycle,
                         ::testing::Values(LifeCycleCase{1, 0.3f, 1.0f}, LifeCycleCase{0, 0.0f, 0.0f}));

// With no application yet, both calls are ignored: the director still reports animating, which a
// pause after launch would have ended, and no sound call is recorded.
TEST_F(Startup, PauseAndResumeBeforeLaunchDoNothing) {
    game.pause();
    game.resume();
    EXPECT_EQ(eng::Application::shared(), nullptr);
    EXPECT_TRUE(eng::Director::shared().isAnimating());
    EXPECT_TRUE(game.soundCalls().empty());
}

}  // namespace
