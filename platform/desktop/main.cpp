// The desktop host: a window of the size the game sees, 60 frames a second with only what changed drawn
// and shown (or, with --renderer gles, every frame drawn whole by the GLES renderer), the left mouse
// button as the finger, Escape/Backspace as the back key, focus loss as pause.
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Log.h"
#include "engine/host/MessageBox.h"
#include "engine/render/Canvas.h"
#include "engine/render/PartialRedraw.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/GlesWindow.h"
#include "platform/desktop/SdlAudioBackend.h"
#include "platform/desktop/SdlMessageBox.h"
#include "platform/desktop/WindowFrame.h"

namespace {

constexpr int kFingerId = 0;

void chooseSize(DesktopOptions& o) {
    if (o.width > 0) return;
    SDL_Rect usable{0, 0, 768, 1024};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 768, 1024};
    fitPortrait(usable.w, usable.h - 40, o.width, o.height);  // leave room for a title bar
}

void queueFinger(eng::TouchPhase phase, int x, int y) {
    eng::Director::shared().queueTouches(phase,
                                         {eng::TouchPoint{kFingerId, static_cast<float>(x), static_cast<float>(y)}});
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<DesktopOptions> parsed = parseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::fprintf(stderr, "furnelle: %s\n", error.c_str());
        return 2;
    }
    DesktopOptions options = *parsed;
    if (options.help) {
        std::fputs(desktopHelpText(), stdout);
        return 0;
    }

    // The mouse is the finger: a press that also focuses the window is a touch like any other, never dropped.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "furnelle: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    chooseSize(options);
    // With --renderer gles the window has a GLES 2 context and the director draws each frame on it.
    std::unique_ptr<GlesWindow> gles =
        options.gles ? GlesWindow::open("Furnelle", options.width, options.height) : nullptr;
    SDL_Window* window = gles ? gles->window() : nullptr;
    if (!options.gles)
        window = SDL_CreateWindow("Furnelle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_HIDDEN);
    std::unique_ptr<WindowFrame> frame =
        window && !gles ? WindowFrame::open(window, options.width, options.height) : nullptr;
    if (!frame && !gles) {
        std::fprintf(stderr, "furnelle: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    // Shown only now: a renderer may replace the window it is made for, and only the final one is ever mapped.
    SDL_ShowWindow(window);

    eng::SoundEngine::shared().setBackend(std::make_unique<SdlAudioBackend>());
    eng::setMessageBoxBackend(std::make_shared<SdlMessageBoxBackend>());

    eng::Director& director = eng::Director::shared();
    eng::Canvas canvas(options.width, options.height);
    eng::PartialRedraw redraw;  // an unchanged frame is neither drawn nor shown again
    eng::DrawList drawList;     // this frame's commands, its storage kept from frame to frame
    startRenderer(options.width, options.height);

    const Uint64 ticksPerFrame = SDL_GetPerformanceFrequency() / 60;
    Uint64 nextFrame = SDL_GetPerformanceCounter();
    const std::uint64_t frameLimit = options.quitAfterFrames;
    std::uint64_t framesShown = 0;
    bool running = true;
    bool fingerDown = false;
    bool uncovered = false;  // the window needs all of its pixels shown again
    bool inBackground = false;
    int fingerX = 0;
    int fingerY = 0;

    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    running = false;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT && !fingerDown) {
                        fingerDown = true;
                        fingerX = e.button.x;
                        fingerY = e.button.y;
                        queueFinger(eng::TouchPhase::Began, e.button.x, e.button.y);
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (fingerDown) {
                        fingerX = e.motion.x;
                        fingerY = e.motion.y;
                        queueFinger(eng::TouchPhase::Moved, fingerX, fingerY);
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && fingerDown) {
                        fingerDown = false;
                        queueFinger(eng::TouchPhase::Ended, e.button.x, e.button.y);
                    }
                    break;
                case SDL_KEYDOWN:
                    if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE)) {
                        director.queueBackKey();
                    }
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        uncovered = true;
                    if ((e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) &&
                        !inBackground) {
                        inBackground = true;
                        if (fingerDown) {  // the finger cannot be lifted while away: cancel it
                            fingerDown = false;
                            queueFinger(eng::TouchPhase::Cancelled, fingerX, fingerY);
                        }
                        eng::Application::hostPaused();
                    } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED ||
                                e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) &&
                               inBackground) {
                        inBackground = false;
                        eng::Application::hostResumed();
                    }
                    break;
                default:
                    break;
            }
        }

        if (director.isAnimating() && gles) {
            director.step();  // draws the whole frame on the window's GL surface
            gles->present();
            ++framesShown;
            uncovered = false;
        } else if (director.isAnimating()) {
            director.step();
            director.collectFrame(canvas.width, canvas.height, drawList);
            frame->show(canvas, redraw.draw(drawList, canvas));
            ++framesShown;
        }
        if (uncovered) {
            if (gles)
                gles->redraw();
            else
                frame->showAll(canvas);
            uncovered = false;
        }

        if (frameLimit > 0 && framesShown >= frameLimit) running = false;
        nextFrame += ticksPerFrame;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < nextFrame) {
            SDL_Delay(static_cast<Uint32>((nextFrame - now) * 1000 / SDL_GetPerformanceFrequency()));
        } else if (now - nextFrame > ticksPerFrame * 10) {
            nextFrame = now;  // far behind (a debugger, a slow machine): drop the backlog
        }
    }

    int status = 0;
    if (gles && !options.dumpPath.empty()) canvas = gles->readBack();
    if (!options.dumpPath.empty() && !canvas.toImage().save(options.dumpPath, false)) {
        std::fprintf(stderr, "furnelle: cannot save the frame to %s\n", options.dumpPath.c_str());
        status = 1;
    }
    eng::SoundEngine::shared().setBackend(nullptr);
    eng::setMessageBoxBackend(nullptr);
    frame.reset();
    if (gles)
        gles.reset();  // the window goes with its context
    else
        SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
