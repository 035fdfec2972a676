/*
 * Opens a hidden SDL window with a GLES 2 context, hands its renderer to the shared director, and
 * can draw the running scene again for the screen or for a saved picture. Scenes are collected in
 * the window's points, while the renderer's surface and the read-back use the drawable's pixels.
 * The context must outlive the renderer's GL objects, so the destructor releases those first.
 */
#include "platform/desktop/GlesWindow.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <vector>

#include "engine/scene/Director.h"

std::unique_ptr<GlesWindow> GlesWindow::open(const char* title, int width, int height) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // From here on each early return destroys w, and the destructor frees whatever had been made
    // by then.
    std::unique_ptr<GlesWindow> w(new GlesWindow());
    w->m_window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!w->m_window) return nullptr;
    w->m_context = SDL_GL_CreateContext(w->m_window);
    if (!w->m_context || SDL_GL_MakeCurrent(w->m_window, w->m_context) != 0) return nullptr;
    SDL_GL_SetSwapInterval(0);  // the host's loop keeps 60 frames a second
    SDL_GL_GetDrawableSize(w->m_window, &w->m_pixelsW, &w->m_pixelsH);
    w->m_width = width;
    w->m_height = height;
    w->m_renderer = std::make_unique<eng::GlesRenderer>();
    if (!w->m_renderer->setSurface(w->m_pixelsW, w->m_pixelsH)) {
        SDL_SetError("no GL context is current on the window");
        return nullptr;
    }
    eng::Director::shared().setSurfaceRenderer(w->m_renderer.get());
    return w;
}

GlesWindow::~GlesWindow() {
    // Another renderer may have been set since open(); only this window's own is taken away.
    if (eng::Director::shared().surfaceRenderer() == m_renderer.get())
        eng::Director::shared().setSurfaceRenderer(nullptr);
    if (m_renderer && m_context) m_renderer->release();
    m_renderer.reset();
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
}

void GlesWindow::present() {
    SDL_GL_SwapWindow(m_window);
}

void GlesWindow::redraw() {
    eng::Director::shared().collectFrame(m_width, m_height, m_list);
    m_renderer->drawFrame(m_list);
    present();
}

eng::Canvas GlesWindow::readBack() {
    // After a swap the back buffer's contents are undefined, so the frame is drawn again and read
    // before any swap.
    eng::Director::shared().collectFrame(m_width, m_height, m_list);
    m_renderer->drawFrame(m_list);
    eng::Canvas out(m_pixelsW, m_pixelsH);
    std::vector<std::uint8_t> rows(out.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, m_pixelsW, m_pixelsH, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's rows start at the bottom.
    const std::size_t stride = static_cast<std::size_t>(m_pixelsW) * 4u;
    // With 1024 rows, canvas row 0 takes GL row 1023.
    for (int y = 0; y < m_pixelsH; ++y)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * stride,
                    rows.data() + static_cast<std::size_t>(m_pixelsH - 1 - y) * stride, stride);
    return out;
}
