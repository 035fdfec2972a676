/*
 * Starts the renderer and ties the frame loop and the sound volumes to the launch, background and
 * foreground events. startRenderer uses the view's attached state to tell a first start from a
 * re-created surface: attaching happens in applicationLaunched, so a later call leaves the running
 * scene alone.
 */
#include "app/AppDelegate.h"

#include "app/SplashActivity.h"
#include "common/Settings.h"
#include "common/SoundToggle.h"
#include "engine/audio/SoundEngine.h"
#include "engine/host/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawingView.h"

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationLaunched() {
    eng::Director& director = eng::Director::shared();
    director.setProjection2D();
    // Attached before the splash scene is built, since its init lays the pictures out from the
    // director's window size.
    eng::DrawingView::shared().attachToDirector();
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(SplashActivity::scene());
    return true;
}

void AppDelegate::applicationEnteredBackground() {
    eng::Director::shared().stopAnimation();
    setSoundVolumes(false);
}

void AppDelegate::applicationEnteringForeground() {
    eng::Director::shared().startAnimation();
    eng::SoundEngine::shared().resumeAllEffects();
    // Going to the background mutes whatever the setting is; only the value 1 undoes that here, so
    // a player who had sound off comes back to silence.
    if (sound_On_Off == 1) setSoundVolumes(true);
}

void startRenderer(int width, int height) {
    eng::DrawingView& view = eng::DrawingView::shared();
    if (!view.isAttached()) {
        view.setFrameSize(static_cast<float>(width), static_cast<float>(height));
        // The delegate registers itself as the shared application and lives as long as the process.
        if (!eng::Application::shared()) new AppDelegate();
        eng::Application::shared()->run();
        return;
    }
    // The host re-created its surface: restore drawing state only; the running screen goes on.
    eng::Director& director = eng::Director::shared();
    director.invalidateStateCache();
    director.reloadDefaultShaders();
    director.reinitPrimitives();
    eng::NotificationCenter::shared().post("event_come_to_foreground", nullptr);
    director.setDefaultValues();
}
