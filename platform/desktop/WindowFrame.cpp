/*
 * Brings canvas pixels to the window by one of two routes, chosen once when the frame is opened. A
 * null renderer marks the surface route, where changed rectangles are clipped, converted to the
 * window's pixel format and sent alone. Otherwise they update a streaming texture, which is then
 * drawn whole.
 */
#include "platform/desktop/WindowFrame.h"

#include <algorithm>

namespace {

// The canvas's bytes, R G B A in memory.
constexpr Uint32 kCanvasFormat = SDL_PIXELFORMAT_RGBA32;

}  // namespace

std::unique_ptr<WindowFrame> WindowFrame::open(SDL_Window* window, int width, int height) {
    std::unique_ptr<WindowFrame> frame(new WindowFrame());
    frame->m_window = window;
    // The window's own pixels (shared memory with the X server): no graphics driver is loaded, and
    // changed rectangles can be sent alone.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Success here leaves renderer and texture null, which show() tests to pick its route.
    if (SDL_GetWindowSurface(window)) return frame;
    frame->m_renderer = SDL_CreateRenderer(window, -1, 0);
    frame->m_texture = frame->m_renderer ? SDL_CreateTexture(frame->m_renderer, kCanvasFormat,
                                                             SDL_TEXTUREACCESS_STREAMING, width, height)
                                         : nullptr;
    if (!frame->m_texture) return nullptr;
    return frame;
}

WindowFrame::~WindowFrame() {
    // The texture goes first, because destroying a renderer also frees its textures.
    if (m_texture) SDL_DestroyTexture(m_texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
}

bool WindowFrame::copyToSurface(const eng::Canvas& canvas, const std::vector<eng::PixelRect>& regions) {
    // Fetched on every call, since SDL replaces the surface when the window is resized.
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (!surface) return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    m_rects.clear();
    const int bytes = surface->format->BytesPerPixel;
    for (const eng::PixelRect& r : regions) {
        // Clips to both canvas and surface, whose sizes can differ: x from -5 to 20 becomes 0 to
        // 20, and a region left empty is skipped.
        const int x0 = std::max(r.x0, 0), y0 = std::max(r.y0, 0);
        const int x1 = std::min({r.x1, canvas.width, surface->w}), y1 = std::min({r.y1, canvas.height, surface->h});
        if (x0 >= x1 || y0 >= y1) continue;
        // Four bytes per pixel, rows packed: with a 768 wide canvas, x 10 and y 2 start at byte (2
        // * 768 + 10) * 4 = 6184. The surface side uses its own pitch, as its rows may be padded.
        const std::uint8_t* src =
            canvas.rgba.data() +
            (static_cast<std::size_t>(y0) * static_cast<std::size_t>(canvas.width) + static_cast<std::size_t>(x0)) * 4u;
        auto* dst = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y0) * surface->pitch +
                    static_cast<std::ptrdiff_t>(x0) * bytes;
        SDL_ConvertPixels(x1 - x0, y1 - y0, kCanvasFormat, src, canvas.width * 4, surface->format->format, dst,
                          surface->pitch);
        m_rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // Sent after unlocking, all rectangles in one call.
    if (!m_rects.empty()) SDL_UpdateWindowSurfaceRects(m_window, m_rects.data(), static_cast<int>(m_rects.size()));
    return true;
}

void WindowFrame::show(const eng::Canvas& canvas, const std::vector<eng::PixelRect>& regions) {
    if (regions.empty()) return;
    if (!m_renderer) {
        copyToSurface(canvas, regions);
        return;
    }
    for (const eng::PixelRect& r : regions) {
        const SDL_Rect rect{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
        const std::uint8_t* src =
            canvas.rgba.data() +
            (static_cast<std::size_t>(r.y0) * static_cast<std::size_t>(canvas.width) + static_cast<std::size_t>(r.x0)) *
                4u;
        SDL_UpdateTexture(m_texture, &rect, src, canvas.width * 4);
    }
    // The back buffer's content is undefined after a present, so the full texture is redrawn even
    // for a small change; it still holds the regions from earlier calls.
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
}

void WindowFrame::showAll(const eng::Canvas& canvas) {
    show(canvas, {canvas.bounds()});
}
