// The game's application: the launch, background and foreground handlers, and the renderer's start
// entry a host calls each time its drawing surface is created.
#pragma once

#include "engine/scene/Application.h"

class AppDelegate : private eng::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    // 2D projection, no frame statistics, a 1/60 s frame interval, then the splash scene. Always true.
    bool applicationLaunched() override;
    // Stops the frame loop and mutes music and effects (nothing is paused).
    void applicationEnteredBackground() override;
    // Restarts the frame loop, resumes the effects and, when sound is on, restores the volumes.
    void applicationEnteringForeground() override;
};

// The renderer's start entry (game thread, surface size in pixels). The first call sets the window
// size, creates the application and launches it; later calls only restore drawing state and post
// "event_come_to_foreground".
void startRenderer(int width, int height);
