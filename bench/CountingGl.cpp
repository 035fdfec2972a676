/*
 * Stands in for a GLES driver with a table of functions that raise one shared call counter and
 * return just enough for a caller to carry on. Object names come from a second shared counter, and
 * status queries report success, so setup code takes its normal path. A benchmark reads the call
 * total before and after the work it measures. Both counters are plain globals, so calls through
 * the table must not run on several threads at once.
 */
#include "bench/CountingGl.h"

namespace gbench {

namespace {

std::uint64_t g_calls = 0;
// The last name given out, shared by buffers, textures, shaders and programs. It is raised before
// use, so the first name is 1; GL keeps 0 for no object.
GLuint g_names = 0;

// Counts as one call however many names are asked for: with g_names at 4, n = 3 writes 5, 6 and 7.
// An n of 0 writes nothing but still counts.
void names(GLsizei n, GLuint* out) {
    ++g_calls;
    for (GLsizei i = 0; i < n; ++i) out[i] = ++g_names;
}

}  // namespace

const eng::GlApi& countingGl() {
    // Designated initialisers must follow the order in which GlApi declares its fields, so a new
    // entry goes in at its declared place.
    static const eng::GlApi api{
        .activeTexture = [](GLenum) { ++g_calls; },
        .attachShader = [](GLuint, GLuint) { ++g_calls; },
        .bindAttribLocation = [](GLuint, GLuint, const GLchar*) { ++g_calls; },
        .bindBuffer = [](GLenum, GLuint) { ++g_calls; },
        .bindTexture = [](GLenum, GLuint) { ++g_calls; },
        .blendFunc = [](GLenum, GLenum) { ++g_calls; },
        .bufferData = [](GLenum, GLsizeiptr, const void*, GLenum) { ++g_calls; },
        .clear = [](GLbitfield) { ++g_calls; },
        .clearColor = [](GLfloat, GLfloat, GLfloat, GLfloat) { ++g_calls; },
        .compileShader = [](GLuint) { ++g_calls; },
        .createProgram = []() -> GLuint {
            ++g_calls;
            return ++g_names;
        },
        .createShader = [](GLenum) -> GLuint {
            ++g_calls;
            return ++g_names;
        },
        .deleteBuffers = [](GLsizei, const GLuint*) { ++g_calls; },
        .deleteProgram = [](GLuint) { ++g_calls; },
        .deleteShader = [](GLuint) { ++g_calls; },
        .deleteTextures = [](GLsizei, const GLuint*) { ++g_calls; },
        .disable = [](GLenum) { ++g_calls; },
        .drawElements = [](GLenum, GLsizei, GLenum, const void*) { ++g_calls; },
        .enable = [](GLenum) { ++g_calls; },
        .enableVertexAttribArray = [](GLuint) { ++g_calls; },
        .genBuffers = [](GLsizei n, GLuint* out) { names(n, out); },
        .genTextures = [](GLsizei n, GLuint* out) { names(n, out); },
        .getIntegerv =
            [](GLenum, GLint* out) {
                // The answer is the same for every parameter, and one integer is written even if
                // the query has several.
                ++g_calls;
                *out = 4096;  // a common phone's largest texture side
            },
        .getProgramInfoLog = [](GLuint, GLsizei, GLsizei*, GLchar*) { ++g_calls; },
        .getProgramiv =
            [](GLuint, GLenum, GLint* out) {
                ++g_calls;
                *out = GL_TRUE;
            },
        .getShaderInfoLog = [](GLuint, GLsizei, GLsizei*, GLchar*) { ++g_calls; },
        .getShaderiv =
            [](GLuint, GLenum, GLint* out) {
                ++g_calls;
                *out = GL_TRUE;
            },
        .getString = [](GLenum) -> const GLubyte* {
            ++g_calls;
            // A string literal lives as long as the program, so the caller may keep the pointer.
            return reinterpret_cast<const GLubyte*>("OpenGL ES 2.0 (calls counted)");
        },
        .getUniformLocation = [](GLuint, const GLchar*) -> GLint {
            // GL reports a missing uniform as -1, so 0 reads as found. Sharing one location does
            // no harm, since the uniform calls store nothing.
            ++g_calls;
            return 0;
        },
        .linkProgram = [](GLuint) { ++g_calls; },
        .pixelStorei = [](GLenum, GLint) { ++g_calls; },
        .shaderSource = [](GLuint, GLsizei, const GLchar* const*, const GLint*) { ++g_calls; },
        .texImage2D = [](GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) { ++g_calls; },
        .texParameteri = [](GLenum, GLenum, GLint) { ++g_calls; },
        .uniform1i = [](GLint, GLint) { ++g_calls; },
        .uniform4f = [](GLint, GLfloat, GLfloat, GLfloat, GLfloat) { ++g_calls; },
        .useProgram = [](GLuint) { ++g_calls; },
        .vertexAttribPointer = [](GLuint, GLint, GLenum, GLboolean, GLsizei, const void*) { ++g_calls; },
        .viewport = [](GLint, GLint, GLsizei, GLsizei) { ++g_calls; },
    };
    return api;
}

// The total is never reset, so take a difference: 1200 before a frame and 1450 after it means 250
// calls.
std::uint64_t countedGlCalls() {
    return g_calls;
}

}  // namespace gbench
