/*
 * Makes an off-screen GLES 2 target for a test and reads its pixels back. The process-wide display
 * is found first, then create() picks a configuration, makes a context and a pbuffer, and binds
 * both to the calling thread. readBack() and errors() make plain GL calls, so they act on
 * whichever context is current on that thread, not on a stored handle. The destructor gives up the
 * context and surface but leaves the display initialised for the next one.
 */
#include "tests/gles/EglSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>

namespace gltest {

namespace {

// Matches whole names in a space-separated list: a hit counts only with a space or an end of the
// list on both sides, so a name that merely begins a longer one is passed over and the search goes
// on behind it. A null list has no extensions.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + n, name))
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

// An initialised display able to make GLES 2 pbuffers, tried in this order: Mesa's surfaceless platform,
// the first EGL device, the default display. Initialised once and kept for the process.
EGLDisplay display(std::string& error) {
    // Only a success is remembered; after a failed search the next call tries every platform
    // again.
    static EGLDisplay found = EGL_NO_DISPLAY;
    if (found != EGL_NO_DISPLAY) return found;
    // Asked without a display, EGL lists its client extensions, or gives null where it cannot;
    // then both platform attempts are skipped and the default display is left.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    std::string tried;
    const auto tryDisplay = [&](EGLDisplay d, const char* what) {
        EGLint major = 0, minor = 0;
        if (d != EGL_NO_DISPLAY && eglInitialize(d, &major, &minor)) {
            found = d;
            return true;
        }
        char text[96];
        // eglGetError also resets the code, so each attempt reports its own.
        std::snprintf(text, sizeof text, "%s%s (EGL error 0x%x)", tried.empty() ? "" : ", ", what, eglGetError());
        tried += text;
        return false;
    };
    if (getPlatformDisplay && hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless") &&
        tryDisplay(getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr), "surfaceless"))
        return found;
    const auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    EGLDeviceEXT device = nullptr;
    EGLint devices = 0;
    if (getPlatformDisplay && queryDevices && hasExtension(clientExtensions, "EGL_EXT_platform_device") &&
        queryDevices(1, &device, &devices) && devices > 0 &&
        tryDisplay(getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, device, nullptr), "device"))
        return found;
    if (tryDisplay(eglGetDisplay(EGL_DEFAULT_DISPLAY), "default display")) return found;
    error = "no EGL display: tried " + tried;
    return EGL_NO_DISPLAY;
}

}  // namespace

std::unique_ptr<EglSurface> EglSurface::create(int width, int height, std::string& error) {
    const EGLDisplay d = display(error);
    if (d == EGL_NO_DISPLAY) return nullptr;
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT,
                                    EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_ES2_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_ALPHA_SIZE,
                                    8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // The call can succeed with no match, hence the separate count check. The channel sizes asked
    // for are minimums.
    if (!eglChooseConfig(d, configAttribs, &config, 1, &configs) || configs < 1) {
        error = "no EGL configuration for an RGBA8 GLES 2 pbuffer";
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = "EGL cannot bind the GLES API";
        return nullptr;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    const EGLContext context = eglCreateContext(d, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        error = "no GLES 2 context (EGL error " + std::to_string(eglGetError()) + ")";
        return nullptr;
    }
    const EGLint surfaceAttribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLSurface surface = eglCreatePbufferSurface(d, config, surfaceAttribs);
    // The message is built before the cleanup, because eglGetError tells only of the latest EGL
    // call.
    if (surface == EGL_NO_SURFACE || !eglMakeCurrent(d, surface, surface, context)) {
        error = "no current pbuffer of " + std::to_string(width) + " x " + std::to_string(height) + " (EGL error " +
                std::to_string(eglGetError()) + ")";
        if (surface != EGL_NO_SURFACE) eglDestroySurface(d, surface);
        eglDestroyContext(d, context);
        return nullptr;
    }
    // The object exists only once every step has succeeded, so the destructor can rely on all
    // three handles. The private constructor rules out make_unique.
    std::unique_ptr<EglSurface> s(new EglSurface());
    s->m_display = d;
    s->m_context = context;
    s->m_surface = surface;
    s->m_width = width;
    s->m_height = height;
    return s;
}

EglSurface::~EglSurface() {
    // Unbound first, since EGL puts off destroying a context or surface for as long as it is
    // current.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(m_display, m_surface);
    eglDestroyContext(m_display, m_context);
    eglReleaseThread();
}

eng::Canvas EglSurface::readBack() const {
    eng::Canvas out(m_width, m_height);
    std::vector<std::uint8_t> rows(out.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's rows start at the bottom.
    const std::size_t stride = static_cast<std::size_t>(m_width) * 4u;
    // Row y comes from row height - 1 - y: with a height of 1024, row 0 is copied from row 1023.
    for (int y = 0; y < m_height; ++y)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * stride,
                    rows.data() + static_cast<std::size_t>(m_height - 1 - y) * stride, stride);
    return out;
}

std::string EglSurface::errors() {
    std::string text;
    // GL may hold several error flags and each call clears one, so it is asked until none is left.
    // The limit of 16 ends the loop if the errors never stop, as can happen without a working
    // context.
    for (GLenum e = glGetError(), n = 0; e != GL_NO_ERROR && n < 16; e = glGetError(), ++n) {
        char one[16];
        std::snprintf(one, sizeof one, "%s0x%04x", text.empty() ? "" : " ", e);
        text += one;
    }
    return text;
}

}  // namespace gltest
