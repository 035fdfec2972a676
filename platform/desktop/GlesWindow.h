// The desktop window drawn as a phone draws it: a GLES 2 context on the window, every frame drawn whole
// by the engine's GLES renderer in the director's draw phase, and the buffers swapped here by the host.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/gles/GlesRenderer.h"

class GlesWindow {
public:
    // A hidden window of width x height with a current GLES 2 context, its renderer handed to the director;
    // null (and the reason in SDL_GetError) when SDL gives no such window or context.
    static std::unique_ptr<GlesWindow> open(const char* title, int width, int height);
    // Takes the renderer from the director, then deletes the context and the window.
    ~GlesWindow();
    GlesWindow(const GlesWindow&) = delete;
    GlesWindow& operator=(const GlesWindow&) = delete;

    [[nodiscard]] SDL_Window* window() const { return m_window; }
    // Shows the frame the director drew.
    void present();
    // Draws the running scene again and shows it (the window was uncovered while no frame ran).
    void redraw();
    // The running scene drawn again and read back, top row first.
    [[nodiscard]] eng::Canvas readBack();

private:
    GlesWindow() = default;
    SDL_Window* m_window = nullptr;     // owned
    SDL_GLContext m_context = nullptr;  // owned
    std::unique_ptr<eng::GlesRenderer> m_renderer;
    eng::DrawList m_list;
    int m_width = 0, m_height = 0;     // the window's points
    int m_pixelsW = 0, m_pixelsH = 0;  // its drawable's pixels
};
