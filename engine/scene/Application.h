// The application a game derives from: its launch, background and foreground handlers, registered
// as the one shared application of the process when it is constructed.
#pragma once

namespace eng {

class Application {
public:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // The registered application, or null before one is made. Not owned by the caller.
    [[nodiscard]] static Application* shared();

    // Calls the launch handler the first time; later calls do nothing and return true.
    bool run();

    // Called once by run(); the game selects its projection and runs its first scene here.
    virtual bool applicationLaunched() = 0;
    // Called when the host pauses the app.
    virtual void applicationEnteredBackground() = 0;
    // Called when the host resumes the app and a drawing view exists.
    virtual void applicationEnteringForeground() = 0;

    // Host pause and resume, on the game thread: they do nothing before an application exists, and
    // resume reaches the foreground handler only once the director has a drawing view.
    static void hostPaused();
    static void hostResumed();

    // Asks the host for an interstitial: the static void "showInterstitialAd" "()V" of the engine's
    // Java activity class; the local class reference is deleted right after the call.
    void ShowFullScreenAd();

    // Test hook: destroys the shared application, so a test process can boot the game again.
    static void destroyShared();

protected:
    // Registers this object as the shared application (there is one per process).
    Application();

private:
    bool m_launched = false;
};

}  // namespace eng
