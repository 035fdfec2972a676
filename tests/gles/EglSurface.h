// A headless GLES 2 context for tests: an EGL pbuffer of width x height on Mesa's surfaceless or device
// platform (else the default display), current on the thread that made it; its pixels read back.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Canvas.h"

namespace gltest {

class EglSurface {
public:
    // A new context and pbuffer, made current on this thread; null with the reason in error when EGL
    // gives no display, configuration, context or surface.
    static std::unique_ptr<EglSurface> create(int width, int height, std::string& error);
    // Releases and destroys the context and its surface: every GL object made in it dies.
    ~EglSurface();
    EglSurface(const EglSurface&) = delete;
    EglSurface& operator=(const EglSurface&) = delete;

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    // The surface's pixels as drawn, top row first.
    [[nodiscard]] eng::Canvas readBack() const;
    // Every GL error raised since the last call, as text ("" for none).
    [[nodiscard]] static std::string errors();

private:
    EglSurface() = default;
    void* m_display = nullptr;
    void* m_context = nullptr;
    void* m_surface = nullptr;
    int m_width = 0, m_height = 0;
};

}  // namespace gltest
