// Draws a frame's draw list with OpenGL ES 2 on the surface current on the calling thread: one program
// for tinted, faded textured quads, premultiplied source-over or additive, as the software rasterizer
// means them. Pictures become GL textures on first use and are let go when their texture dies.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/SurfaceRenderer.h"
#include "engine/render/gles/GlApi.h"

namespace eng {

class Texture;

// What one frame cost in GL work.
struct GlesFrameStats {
    int drawCalls = 0;
    int textureBinds = 0;
    int textureUploads = 0;
    std::size_t bytesUploaded = 0;  // texels and vertices sent to GL
    std::size_t vertexBytes = 0;    // of which vertices
    int quads = 0;
};

class GlesRenderer final : public SurfaceRenderer {
public:
    // A renderer making its calls through gl (non-owning, lives as long as the renderer). It holds no GL
    // object until a frame is drawn.
    explicit GlesRenderer(const GlApi& gl = linkedGl());
    // Deletes nothing: its GL objects go with their context (release() deletes them while it lives).
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    // The surface now current on this thread: width x height pixels, drawn whole by every frame. False,
    // with one log line, when no GL context is current: frames then draw nothing until the next call.
    bool setSurface(int width, int height);
    [[nodiscard]] bool hasSurface() const { return m_live; }

    void setProjection2D(Size winSize) override;
    void drawFrame(const DrawList& list) override;
    void invalidateStateCache() override;
    void reloadDefaultShaders() override;
    void reinitPrimitives() override;
    void setDefaultValues() override;

    // Deletes every GL object it made; its context must be current. The renderer can draw again after.
    void release();

    // The last frame's figures.
    [[nodiscard]] const GlesFrameStats& lastFrame() const { return m_stats; }
    // GL textures held now.
    [[nodiscard]] std::size_t textureCount() const { return m_textures.size(); }
    // Tests: textures wider or taller than side are drawn from a copy that fits, as above the context's
    // largest texture side; 0 lifts the limit.
    void limitTextureSide(int side);

private:
    struct Vertex {
        float x, y;            // projection pixels, y down
        float u, v;            // texture coordinates, 0..1 across the whole texture
        std::uint8_t rgba[4];  // tint (rgb) and opacity (a), straight; the shader applies both
    };
    struct Batch {
        const Texture* texture;
        BlendMode blend;
        std::size_t firstQuad, quads;
    };
    struct GlTexture {
        GLuint name = 0;
    };

    // Makes whatever is missing: program, buffers, defaults.
    bool ensureObjects();
    // The GL texture of t, uploaded (or a copy that fits) when it has none yet.
    GLuint textureFor(const Texture& t);
    void bindTexture(GLuint name);
    void setBlend(BlendMode blend);
    // Lets go of the GL textures of textures destroyed since the last frame.
    void dropReleased();
    // Appends cmd's quad to the frame's vertices; false when it draws nothing.
    bool appendQuad(const DrawCommand& cmd);
    GLuint buildProgram();
    void makeBuffers();
    void applyDefaults();
    // The texture listener: queues serial with every renderer, for its next frame.
    static void textureReleased(std::uint64_t serial);

    const GlApi& m_gl;
    std::atomic<bool> m_live{false};  // a context was current at the last setSurface
    int m_surfaceW = 0, m_surfaceH = 0;
    Size m_projection{0, 0};
    int m_maxSide = 0;    // the context's largest texture side
    int m_sideLimit = 0;  // tests' limit, 0 for none
    GLuint m_program = 0;
    GLint m_projectionUniform = -1;
    GLuint m_vertexBuffer = 0, m_indexBuffer = 0;
    bool m_defaultsSet = false;
    // The state cache: what is bound now (0 / invalid: unknown).
    GLuint m_boundTexture = 0;
    int m_blend = -1;
    std::unordered_map<std::uint64_t, GlTexture> m_textures;  // by texture serial
    std::unordered_set<std::string> m_shrunkLogged;           // pictures logged as drawn from a smaller copy
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
    GlesFrameStats m_stats;
    std::vector<std::uint64_t> m_released;  // serials of textures destroyed; guarded by the renderers' lock
};

}  // namespace eng
