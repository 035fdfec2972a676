// What the window shows: the canvas copied into the window's own pixels with only the changed
// rectangles sent to the screen, or, where SDL offers no such pixels, a texture presented whole.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/Canvas.h"

class WindowFrame {
public:
    // The frame of window, whose canvas is width x height; null (and the reason in SDL_GetError) when
    // neither way of showing pixels works.
    static std::unique_ptr<WindowFrame> open(SDL_Window* window, int width, int height);
    ~WindowFrame();
    WindowFrame(const WindowFrame&) = delete;
    WindowFrame& operator=(const WindowFrame&) = delete;

    // Shows the regions of canvas that changed; nothing when there are none.
    void show(const eng::Canvas& canvas, const std::vector<eng::PixelRect>& regions);
    // Shows all of canvas again (the window was uncovered or its pixels were lost).
    void showAll(const eng::Canvas& canvas);

private:
    WindowFrame() = default;
    bool copyToSurface(const eng::Canvas& canvas, const std::vector<eng::PixelRect>& regions);

    SDL_Window* m_window = nullptr;      // non-owning
    SDL_Renderer* m_renderer = nullptr;  // owned; only without window pixels
    SDL_Texture* m_texture = nullptr;    // owned, likewise
    std::vector<SDL_Rect> m_rects;
};
