/*
 * Draws a list of textured quads through a table of GLES 2 calls. Each frame first deletes the GL
 * textures whose Texture has died, then makes whatever program, buffers or state are absent, turns
 * the commands into vertices and batches, uploads the vertices at once and issues one draw call a
 * batch. setSurface has to find a current context before anything is built or drawn. Texture
 * deaths may come from other threads, so they are only queued under a shared mutex. The bound
 * texture, the blend mode and m_defaultsSet mirror GL state to save calls, and must be reset
 * whenever that state is lost.
 */
#include "engine/render/gles/GlesRenderer.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

// The most quads one call draws: their vertices stay within 16-bit indices.
constexpr std::size_t kMaxBatchQuads = 8192;
// Attribute slots are fixed by the program before linking, so the pointer set-up in drawFrame can
// use these constants without asking GL for locations.
constexpr GLuint kPositionAttrib = 0, kTexCoordAttrib = 1, kColorAttrib = 2;

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// Premultiplied texels tinted (rgb) and faded (all four); a sample point outside the texture is clear.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec2 inside = step(vec2(0.0), v_texCoord) * step(v_texCoord, vec2(1.0));
    vec4 t = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(t.rgb * v_color.rgb, t.a) * (v_color.a * inside.x * inside.y);
}
)";

// Every renderer alive, for the texture listener; leaked so that textures dying at exit find it.
struct Renderers {
    // Guards the list and also every renderer's m_released queue.
    std::mutex mutex;
    std::vector<GlesRenderer*> all;
};
Renderers& renderers() {
    static Renderers* r = new Renderers();
    return *r;
}

bool finite(float v) {
    return std::isfinite(v);
}

// A copy of t's premultiplied texels at most side texels wide and high, each texel the mean of the
// texels it covers.
std::vector<std::uint8_t> shrunkCopy(const Texture& t, int side, int& w, int& h) {
    // The longer side sets the scale, so proportions hold: 4096 x 1024 with side 2048 gives 0.5
    // and a copy of 2048 x 512. The clamp to 1 keeps a very thin picture from losing a dimension:
    // 5000 x 1 would otherwise floor to height 0.
    const double scale = static_cast<double>(side) / std::max(t.width(), t.height());
    w = std::clamp(static_cast<int>(std::floor(t.width() * scale)), 1, side);
    h = std::clamp(static_cast<int>(std::floor(t.height() * scale)), 1, side);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
    const std::uint8_t* src = t.pixels();
    // Gives the half-open span of source texels under output texel i. Spans meet without gaps or
    // overlap: 5 texels into 2 give 0..2 and 2..5. At least one texel is covered, so the division
    // by n below has no zero divisor.
    const auto range = [](int i, int n, int from, int& lo, int& hi) {
        lo = static_cast<int>(static_cast<long>(i) * from / n);
        hi = std::max(lo + 1, static_cast<int>((static_cast<long>(i) + 1) * from / n));
    };
    for (int y = 0; y < h; ++y) {
        int y0 = 0, y1 = 0;
        range(y, h, t.height(), y0, y1);
        for (int x = 0; x < w; ++x) {
            int x0 = 0, x1 = 0;
            range(x, w, t.width(), x0, x1);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint8_t* p = src + (static_cast<std::size_t>(sy) * static_cast<std::size_t>(t.width()) +
                                                   static_cast<std::size_t>(sx)) *
                                                      4u;
                    for (int k = 0; k < 4; ++k) sum[k] += p[k];
                }
            const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            std::uint8_t* q =
                out.data() +
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4u;
            // Adding n / 2 rounds to nearest: a sum of 10 over 4 texels gives 12 / 4 = 3.
            // Averaging premultiplied values weights colour by alpha, so clear texels do not tint
            // the edges.
            for (int k = 0; k < 4; ++k) q[k] = static_cast<std::uint8_t>((sum[k] + n / 2) / n);
        }
    }
    return out;
}

}  // namespace

// Makes no GL call, so no context is needed yet. The listener is one for the whole process; each
// further renderer sets the same function again.
GlesRenderer::GlesRenderer(const GlApi& gl) : m_gl(gl) {
    Renderers& r = renderers();
    const std::lock_guard<std::mutex> lock(r.mutex);
    r.all.push_back(this);
    Texture::setReleaseListener(&GlesRenderer::textureReleased);
}

// Leaving the list under the lock means textureReleased cannot reach a renderer that is gone. GL
// objects are not deleted here; that takes a call to release() while the context is current.
GlesRenderer::~GlesRenderer() {
    Renderers& r = renderers();
    const std::lock_guard<std::mutex> lock(r.mutex);
    std::erase(r.all, this);
    if (r.all.empty()) Texture::setReleaseListener(nullptr);
}

// Runs on whichever thread drops the texture, where the GL context may not be current, so it only
// queues the serial. dropReleased does the deleting later, on the drawing side.
void GlesRenderer::textureReleased(std::uint64_t serial) {
    Renderers& r = renderers();
    const std::lock_guard<std::mutex> lock(r.mutex);
    for (GlesRenderer* renderer : r.all)
        if (renderer->m_live) renderer->m_released.push_back(serial);
}

bool GlesRenderer::setSurface(int width, int height) {
    // glGetString returns null when no context is current, which makes it a cheap probe. m_live
    // then gates every later step that would call GL.
    m_live = m_gl.getString(GL_VERSION) != nullptr;
    if (!m_live) {
        log("GLES: no GL context is current for a surface of %d x %d; frames are not drawn", width, height);
        return false;
    }
    // At least 1 each way, because applyDefaults may divide by the surface size.
    m_surfaceW = std::max(width, 1);
    m_surfaceH = std::max(height, 1);
    GLint side = 0;
    m_gl.getIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    m_maxSide = side > 0 ? side : 64;  // GLES 2 promises at least 64
    // Viewport and projection depend on the surface, so the next frame must set them again.
    m_defaultsSet = false;
    return true;
}

// Only stores the size; the uniform is written by the next applyDefaults. A size that is not
// positive both ways falls back to the surface's.
void GlesRenderer::setProjection2D(Size winSize) {
    m_projection = winSize;
    m_defaultsSet = false;
}

// Zero or less means no limit beyond GL's own. Textures already uploaded keep their size; only
// later uploads see the new limit.
void GlesRenderer::limitTextureSide(int side) {
    m_sideLimit = std::max(side, 0);
}

void GlesRenderer::invalidateStateCache() {
    // The old context took its objects with it: names are forgotten, never deleted.
    m_boundTexture = 0;
    // -1 marks the blend mode as unknown, so the next setBlend reaches GL. Program and buffer
    // names are not touched here: after a lost context reloadDefaultShaders and reinitPrimitives
    // must replace them too.
    m_blend = -1;
    m_textures.clear();
    m_defaultsSet = false;
    Renderers& r = renderers();
    const std::lock_guard<std::mutex> lock(r.mutex);
    m_released.clear();
}

// Forgets the old program without deleting it, as its name means nothing in a new context. If
// building fails or no context is live, m_program stays 0 and ensureObjects tries again at the
// next drawn frame.
void GlesRenderer::reloadDefaultShaders() {
    m_program = 0;
    m_projectionUniform = -1;
    m_defaultsSet = false;
    if (m_live) m_program = buildProgram();
}

// As with the program, the old buffer names are dropped, not deleted. To free them in a context
// that still lives, call release() instead.
void GlesRenderer::reinitPrimitives() {
    m_vertexBuffer = 0;
    m_indexBuffer = 0;
    m_defaultsSet = false;
    if (m_live) makeBuffers();
}

// Applies the state at once only when program and buffers exist; otherwise ensureObjects does it
// before drawing.
void GlesRenderer::setDefaultValues() {
    if (m_live && m_program && m_vertexBuffer) applyDefaults();
}

// Needs the context that owns the objects to be current. m_live stays set, so a later drawFrame
// builds everything anew.
void GlesRenderer::release() {
    if (!m_live) return;
    dropReleased();
    for (const auto& [serial, tex] : m_textures) m_gl.deleteTextures(1, &tex.name);
    if (m_program) m_gl.deleteProgram(m_program);
    const GLuint buffers[2] = {m_vertexBuffer, m_indexBuffer};
    // makeBuffers creates both buffers together, so the vertex buffer's name answers for the pair.
    if (m_vertexBuffer) m_gl.deleteBuffers(2, buffers);
    // Must follow the deletions above, since it empties m_textures and with it the names to
    // delete.
    invalidateStateCache();
    m_program = 0;
    m_projectionUniform = -1;
    m_vertexBuffer = m_indexBuffer = 0;
}

// Returns 0 after logging when a shader fails to compile or the program fails to link; no shader
// or program is left behind then.
GLuint GlesRenderer::buildProgram() {
    const auto compile = [this](GLenum kind, const char* source) -> GLuint {
        const GLuint shader = m_gl.createShader(kind);
        m_gl.shaderSource(shader, 1, &source, nullptr);
        m_gl.compileShader(shader);
        GLint ok = GL_FALSE;
        m_gl.getShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (ok != GL_TRUE) {
            // Zero-filled, so the text is a valid empty string even if GL writes no log.
            char text[512] = {};
            m_gl.getShaderInfoLog(shader, sizeof text, nullptr, text);
            log("GLES: the %s shader does not compile: %s", kind == GL_VERTEX_SHADER ? "vertex" : "fragment", text);
            m_gl.deleteShader(shader);
            return 0;
        }
        return shader;
    };
    // Both are compiled before either is checked, so one run logs the errors of both.
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    GLuint program = 0;
    if (vs && fs) {
        program = m_gl.createProgram();
        m_gl.attachShader(program, vs);
        m_gl.attachShader(program, fs);
        // Bindings take effect only at the next link, so they must come before linkProgram.
        m_gl.bindAttribLocation(program, kPositionAttrib, "a_position");
        m_gl.bindAttribLocation(program, kTexCoordAttrib, "a_texCoord");
        m_gl.bindAttribLocation(program, kColorAttrib, "a_color");
        m_gl.linkProgram(program);
        GLint ok = GL_FALSE;
        m_gl.getProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            char text[512] = {};
            m_gl.getProgramInfoLog(program, sizeof text, nullptr, text);
            log("GLES: the quad program does not link: %s", text);
            m_gl.deleteProgram(program);
            program = 0;
        }
    }
    // Attached shaders live on in the program; deleting them here frees them with it.
    if (vs) m_gl.deleteShader(vs);
    if (fs) m_gl.deleteShader(fs);
    if (!program) return 0;
    m_projectionUniform = m_gl.getUniformLocation(program, "u_projection");
    // glUniform calls act on the program in use, so this comes first. Sampler value 0 matches the
    // unit applyDefaults activates, and the program remembers it.
    m_gl.useProgram(program);
    m_gl.uniform1i(m_gl.getUniformLocation(program, "u_texture"), 0);
    return program;
}

// The index pattern is the same for any batch, so it is uploaded once and shared by all draws.
void GlesRenderer::makeBuffers() {
    GLuint buffers[2] = {0, 0};
    m_gl.genBuffers(2, buffers);
    m_vertexBuffer = buffers[0];
    m_indexBuffer = buffers[1];
    // Two triangles a quad, corners 0 1 2 3 = bottom-left, bottom-right, top-left, top-right.
    std::vector<GLushort> indices(kMaxBatchQuads * 6u);
    for (std::size_t q = 0; q < kMaxBatchQuads; ++q) {
        // Quad 1 has base 4 and indices 4 5 6, 6 5 7. The last quad, 8191, has base 32764 and
        // highest index 32767, which fits a GLushort.
        const auto base = static_cast<GLushort>(q * 4u);
        const GLushort quad[6] = {base,
                                  static_cast<GLushort>(base + 1),
                                  static_cast<GLushort>(base + 2),
                                  static_cast<GLushort>(base + 2),
                                  static_cast<GLushort>(base + 1),
                                  static_cast<GLushort>(base + 3)};
        std::copy(std::begin(quad), std::end(quad), indices.begin() + static_cast<std::ptrdiff_t>(q * 6u));
    }
    m_gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    const auto bytes = static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort));
    m_gl.bufferData(GL_ELEMENT_ARRAY_BUFFER, bytes, indices.data(), GL_STATIC_DRAW);
    m_stats.bytesUploaded += static_cast<std::size_t>(bytes);
    m_gl.bindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
}

// Sets all the state drawFrame takes for granted. The program and buffers must exist, as they are
// put in use here.
void GlesRenderer::applyDefaults() {
    m_gl.viewport(0, 0, m_surfaceW, m_surfaceH);
    m_gl.clearColor(0.0f, 0.0f, 0.0f, 1.0f);
    for (const GLenum cap : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DITHER})
        m_gl.disable(cap);
    m_gl.enable(GL_BLEND);
    // Forgetting the cached mode forces setBlend to issue the call even if the mode looks
    // unchanged.
    m_blend = -1;
    setBlend(BlendMode::Over);
    m_gl.activeTexture(GL_TEXTURE0);
    m_gl.pixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_gl.useProgram(m_program);
    // Canvas pixels (y down) of the launch's window onto the whole surface.
    const Size win = m_projection.width > 0 && m_projection.height > 0
                         ? m_projection
                         : Size{static_cast<float>(m_surfaceW), static_cast<float>(m_surfaceH)};
    // Scale in the first two values, offset in the last two. For a window of 800 x 480, canvas (0,
    // 0) maps to (-1, 1), the top-left in GL, and (800, 480) to (1, -1); the negative y scale does
    // the flip.
    m_gl.uniform4f(m_projectionUniform, 2.0f / win.width, -2.0f / win.height, -1.0f, 1.0f);
    // drawFrame does not bind buffers itself: its upload, attribute pointers and draws all act on
    // these two bindings.
    m_gl.bindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    m_gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    for (const GLuint attrib : {kPositionAttrib, kTexCoordAttrib, kColorAttrib}) m_gl.enableVertexAttribArray(attrib);
    m_defaultsSet = true;
}

// The order matters, since applyDefaults uses the program and both buffers. False means there is
// no program and the frame cannot be drawn.
bool GlesRenderer::ensureObjects() {
    if (!m_program) m_program = buildProgram();
    if (!m_program) return false;
    if (!m_vertexBuffer) makeBuffers();
    if (!m_defaultsSet) applyDefaults();
    return true;
}

// m_boundTexture must match GL's real binding. Code elsewhere that binds a texture in this context
// has to be followed by invalidateStateCache, or a needed bind would be skipped here.
void GlesRenderer::bindTexture(GLuint name) {
    if (name == m_boundTexture) return;
    m_gl.bindTexture(GL_TEXTURE_2D, name);
    m_boundTexture = name;
    ++m_stats.textureBinds;
}

void GlesRenderer::setBlend(BlendMode blend) {
    if (m_blend == static_cast<int>(blend)) return;
    // The source factor is GL_ONE because colours already carry their alpha. Half-transparent red
    // (128, 0, 0, 128) over white gives 128 + 127 = 255 red and 127 green and blue. Additive keeps
    // the whole destination and adds to it.
    m_gl.blendFunc(GL_ONE, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    m_blend = static_cast<int>(blend);
}

void GlesRenderer::dropReleased() {
    std::vector<std::uint64_t> released;
    {
        Renderers& r = renderers();
        const std::lock_guard<std::mutex> lock(r.mutex);
        // Swapping under the lock keeps it short: the GL calls below run without it, so other
        // threads can go on dropping textures.
        released.swap(m_released);
    }
    for (const std::uint64_t serial : released) {
        const auto it = m_textures.find(serial);
        // Every live renderer is told of every texture, including those it did not upload.
        if (it == m_textures.end()) continue;
        // GL unbinds a deleted texture and may hand its name out again. A stale cached name would
        // then make bindTexture skip the new texture's bind.
        if (m_boundTexture == it->second.name) m_boundTexture = 0;
        m_gl.deleteTextures(1, &it->second.name);
        m_textures.erase(it);
    }
}

GLuint GlesRenderer::textureFor(const Texture& t) {
    const auto it = m_textures.find(t.serial());
    if (it != m_textures.end()) return it->second.name;
    GLuint name = 0;
    m_gl.genTextures(1, &name);
    // texParameteri and texImage2D act on the bound texture, so the bind comes first.
    bindTexture(name);
    // No mipmaps are uploaded and GL's default minifying filter needs them, so linear must be set.
    // Clamping is also what GLES 2 requires for sizes that are not powers of two.
    m_gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    m_gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    m_gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const int side = m_sideLimit > 0 ? std::min(m_sideLimit, m_maxSide) : m_maxSide;
    int w = t.width(), h = t.height();
    if (w <= side && h <= side) {
        m_gl.texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels());
    } else {
        // Texture coordinates run 0..1 across the whole picture, so a smaller copy draws in its place.
        const std::vector<std::uint8_t> copy = shrunkCopy(t, side, w, h);
        // insert reports whether the key is new, so the line is logged once per key, even when the
        // picture is uploaded again.
        if (m_shrunkLogged.insert(t.key()).second)
            log("GLES: %s is %d x %d, above the largest texture side %d; drawn from a copy of %d x %d", t.key().c_str(),
                t.width(), t.height(), side, w, h);
        m_gl.texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, copy.data());
    }
    m_stats.bytesUploaded += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u;
    ++m_stats.textureUploads;
    m_textures.emplace(t.serial(), GlTexture{name});
    return name;
}

// Adds four vertices, or returns false and leaves m_vertices as it was. m_projection must already
// be positive, as the culling below compares with it.
bool GlesRenderer::appendQuad(const DrawCommand& cmd) {
    const Texture* tex = cmd.texture;
    if (!tex || tex->width() <= 0 || tex->height() <= 0 || cmd.color.a == 0) return false;
    const float w = cmd.size.width, h = cmd.size.height;
    if (!finite(w) || !finite(h) || w <= 0.0f || h <= 0.0f) return false;
    const Affine2& m = cmd.toCanvas;
    if (!finite(m.a) || !finite(m.b) || !finite(m.c) || !finite(m.d) || !finite(m.tx) || !finite(m.ty)) return false;
    const double det = static_cast<double>(m.a) * m.d - static_cast<double>(m.b) * m.c;
    // A determinant near zero means the quad is squashed to a line or point and covers no area.
    if (std::fabs(det) < 1e-12) return false;
    const Rect& s = cmd.source;
    if (!finite(s.origin.x) || !finite(s.origin.y) || !finite(s.size.width) || !finite(s.size.height)) return false;
    // Corners in quad units (y up): bottom-left, bottom-right, top-left, top-right.
    const Vec2 corners[4] = {m.apply({0, 0}), m.apply({w, 0}), m.apply({0, h}), m.apply({w, h})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    // Finite inputs can still overflow to infinity in the transform.
    if (!finite(minX) || !finite(maxX) || !finite(minY) || !finite(maxY)) return false;
    // Tests the bounding box, so a rotated quad whose box overlaps the window is kept even if the
    // quad itself misses it.
    if (maxX < 0.0f || maxY < 0.0f || minX > m_projection.width || minY > m_projection.height) return false;
    // Quad y points up while texel rows go down: unflipped, the quad's bottom samples the source's bottom.
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    // Texels to 0..1: in a texture 256 wide, a source at x 64 of width 128 gives 0.25 and 0.75. A
    // source reaching past the picture gives values outside 0..1, which the fragment shader turns
    // clear.
    float u0 = s.origin.x / tw, u1 = (s.origin.x + s.size.width) / tw;
    float vBottom = (s.origin.y + s.size.height) / th, vTop = s.origin.y / th;
    if (cmd.flipX) std::swap(u0, u1);
    if (cmd.flipY) std::swap(vBottom, vTop);
    const Color4B c = cmd.color;
    const float us[4] = {u0, u1, u0, u1}, vs[4] = {vBottom, vBottom, vTop, vTop};
    // The corner order must match the index pattern in makeBuffers.
    for (int k = 0; k < 4; ++k) m_vertices.push_back({corners[k].x, corners[k].y, us[k], vs[k], {c.r, c.g, c.b, c.a}});
    return true;
}

void GlesRenderer::drawFrame(const DrawList& list) {
    // Reset before the early returns, so a frame that is not drawn reports zeros.
    m_stats = {};
    if (!m_live) return;
    dropReleased();
    if (!ensureObjects()) return;
    m_gl.clear(GL_COLOR_BUFFER_BIT);

    m_vertices.clear();
    m_batches.clear();
    // The same fallback applyDefaults uses, stored here because appendQuad culls against
    // m_projection.
    if (m_projection.width <= 0 || m_projection.height <= 0)
        m_projection = Size{static_cast<float>(m_surfaceW), static_cast<float>(m_surfaceH)};
    for (const DrawCommand& cmd : list) {
        if (!appendQuad(cmd)) continue;
        const std::size_t quad = m_vertices.size() / 4u - 1u;
        // Only neighbouring commands merge, which keeps the drawing order that blending depends
        // on: textures A A B A make three batches. 10000 equal quads split into 8192 and 1808.
        if (!m_batches.empty() && m_batches.back().texture == cmd.texture && m_batches.back().blend == cmd.blend &&
            m_batches.back().quads < kMaxBatchQuads)
            ++m_batches.back().quads;
        else
            m_batches.push_back({cmd.texture, cmd.blend, quad, 1});
    }
    m_stats.quads = static_cast<int>(m_vertices.size() / 4u);
    if (m_vertices.empty()) return;

    const auto bytes = static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex));
    m_gl.bufferData(GL_ARRAY_BUFFER, bytes, m_vertices.data(), GL_STREAM_DRAW);
    m_stats.vertexBytes = static_cast<std::size_t>(bytes);
    m_stats.bytesUploaded += m_stats.vertexBytes;
    for (const Batch& b : m_batches) {
        // A first use uploads and binds inside textureFor; the outer bind then finds the name
        // already bound and does nothing.
        bindTexture(textureFor(*b.texture));
        setBlend(b.blend);
        // GLES 2 has no base vertex: the attributes start at the batch's first vertex instead.
        const std::size_t first = b.firstQuad * 4u * sizeof(Vertex);
        // With firstQuad 3 the attributes start at vertex 12, so index 0 of the shared pattern
        // reads that vertex.
        const auto at = [first](std::size_t offset) {
            return reinterpret_cast<const void*>(first + offset);  // NOLINT: a buffer offset, as GL takes it
        };
        constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
        m_gl.vertexAttribPointer(kPositionAttrib, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, x)));
        m_gl.vertexAttribPointer(kTexCoordAttrib, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, u)));
        // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
        m_gl.vertexAttribPointer(kColorAttrib, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, rgba)));
        // Null is offset 0 in the bound index buffer. A batch holds at most kMaxBatchQuads quads,
        // so the count stays within the indices uploaded.
        m_gl.drawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quads * 6u), GL_UNSIGNED_SHORT, nullptr);
        ++m_stats.drawCalls;
    }
}

}  // namespace eng
