/*
 * Supplies the renderers that the benchmark compares, together with pixel helpers they can share.
 * availableBackends returns named factories; a factory called with a scene builds a backend whose
 * drawFrame fills its frame and whose frameRgba returns that frame as bytes. Setup cost such as
 * allocating the frame falls in the factory call, outside drawFrame. tintedTexels and
 * texelToCanvas restate engine textures and draw commands in forms that a peer library can take.
 */
#include "bench/Backend.h"

#include <algorithm>
#include <cstdlib>

#include "engine/render/Canvas.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RasterizerFast.h"

namespace rbench {

void clearOpaqueBlack(std::uint32_t* pixels, std::size_t count) {
    std::fill(pixels, pixels + count, 0xFF000000u);
}

// Shifts work on the pixel's value, so the result does not depend on the machine's byte order:
// 0x80402010 becomes the bytes 40 20 10 80, or 40 20 10 FF when opaque. Colour is copied as
// stored, with no division by alpha.
std::vector<std::uint8_t> argbToRgba(const std::vector<std::uint32_t>& pixels, bool opaque) {
    std::vector<std::uint8_t> out(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t p = pixels[i];
        out[i * 4] = static_cast<std::uint8_t>(p >> 16);
        out[i * 4 + 1] = static_cast<std::uint8_t>(p >> 8);
        out[i * 4 + 2] = static_cast<std::uint8_t>(p);
        out[i * 4 + 3] = opaque ? std::uint8_t{255} : static_cast<std::uint8_t>(p >> 24);
    }
    return out;
}

// The tint's alpha is not applied, so the caller has to bring in opacity itself. A tinted result
// of r 1, g 2, b 3, a 4 packs to 0x04010203 with bgra and to 0x04030201 without.
std::vector<std::uint32_t> tintedTexels(const eng::Texture& t, eng::Color4B tint, bool bgra) {
    const std::size_t n = static_cast<std::size_t>(t.width()) * static_cast<std::size_t>(t.height());
    std::vector<std::uint32_t> out(n);
    const std::uint8_t* p = t.pixels();
    for (std::size_t i = 0; i < n; ++i, p += 4) {
        const std::uint32_t r = eng::mul255(p[0], tint.r), g = eng::mul255(p[1], tint.g), b = eng::mul255(p[2], tint.b);
        const std::uint32_t a = p[3];
        out[i] = bgra ? (a << 24 | r << 16 | g << 8 | b) : (a << 24 | b << 16 | g << 8 | r);
    }
    return out;
}

// The quad's size and the source's size must both be nonzero, because each ends up as a divisor.
void texelToCanvas(const eng::DrawCommand& cmd, double m[6]) {
    // Quad point (x, y) samples texel (u0 + x su, v0 + y sv); invert that and follow toCanvas.
    const eng::Rect& s = cmd.source;
    const double w = cmd.size.width, h = cmd.size.height;
    // For a quad 100 wide over source x 10, width 50, u0 is 10 and su is 0.5, so x = 100 samples
    // texel 60. With flipX, u0 is 60 and su is -0.5, and the same x samples texel 10.
    const double u0 = cmd.flipX ? s.origin.x + s.size.width : s.origin.x;
    const double su = (cmd.flipX ? -s.size.width : s.size.width) / w;
    // The vertical default is the reverse of the horizontal one: without flipY, y = 0 samples the
    // source's bottom edge and v falls as y grows.
    const double v0 = cmd.flipY ? s.origin.y : s.origin.y + s.size.height;
    const double sv = (cmd.flipY ? s.size.height : -s.size.height) / h;
    const eng::Affine2& t = cmd.toCanvas;
    // x = (u - u0) / su, y = (v - v0) / sv
    m[0] = t.a / su;
    m[1] = t.c / sv;
    // The constant terms are toCanvas applied to the quad point of texel (0, 0), which is (-u0 /
    // su, -v0 / sv); with u0 10 and su 0.5 its x is -20.
    m[2] = t.tx - t.a * u0 / su - t.c * v0 / sv;
    m[3] = t.b / su;
    m[4] = t.d / sv;
    m[5] = t.ty - t.b * u0 / su - t.d * v0 / sv;
}

namespace {

// Ours through the engine's entry point, the reference, or one fast kernel forced.
class OursBackend final : public Backend {
public:
    // The canvas is allocated once and reused by every frame. The kernel matters only on the
    // Kernel path; the other two ignore it.
    OursBackend(const rscene::Scene& scene, OursPath path, eng::RasterKernel kernel)
        : m_list(scene.list), m_canvas(rscene::kWidth, rscene::kHeight), m_path(path), m_kernel(kernel) {}
    void drawFrame() override {
        // The canvas holds bytes, four to a pixel, hence the division by 4 for the pixel count.
        clearOpaqueBlack(reinterpret_cast<std::uint32_t*>(m_canvas.rgba.data()), m_canvas.rgba.size() / 4);
        switch (m_path) {
            case OursPath::Engine:
                eng::rasterize(m_list, m_canvas);
                break;
            case OursPath::Reference:
                eng::rasterizeReference(m_list, m_canvas);
                break;
            case OursPath::Kernel:
                eng::rasterizeFast(m_list, m_canvas, m_kernel);
                break;
        }
    }
    std::vector<std::uint8_t> frameRgba() const override { return m_canvas.rgba; }

private:
    // A reference, not a copy: the scene given to the constructor must outlive this backend.
    const eng::DrawList& m_list;
    eng::Canvas m_canvas;
    OursPath m_path;
    eng::RasterKernel m_kernel;
};

// Only the clear every backend starts its frame with, into a frame of the same size: what a frame
// costs before anything is drawn, to be taken off the others' times.
class ClearOnlyBackend final : public Backend {
public:
    ClearOnlyBackend() : m_pixels(static_cast<std::size_t>(rscene::kWidth) * rscene::kHeight) {}
    void drawFrame() override { clearOpaqueBlack(m_pixels.data(), m_pixels.size()); }
    std::vector<std::uint8_t> frameRgba() const override { return argbToRgba(m_pixels, true); }

private:
    std::vector<std::uint32_t> m_pixels;
};

}  // namespace

std::unique_ptr<Backend> makeOurs(const rscene::Scene& scene, OursPath path, eng::RasterKernel kernel) {
    return std::make_unique<OursBackend>(scene, path, kernel);
}

// The table is built on the first call and kept, so the returned reference stays valid for later
// callers.
const std::vector<std::pair<std::string, eng::RasterKernel>>& kernelBackends() {
    static const std::vector<std::pair<std::string, eng::RasterKernel>> kernels = {
        {"ours_sse2", eng::RasterKernel::Sse2},
        {"ours_avx2", eng::RasterKernel::Avx2},
        {"ours_avx512", eng::RasterKernel::Avx512},
        {"ours_neon", eng::RasterKernel::Neon}};
    return kernels;
}

// The environment variable counts by its presence, whatever its value. When it is set, the result
// holds the pixman entry alone, or nothing in a build without pixman.
std::vector<BackendKind> availableBackends() {
    std::vector<BackendKind> out;
    // With pixman's SIMD switched off through its environment only its own rows are worth a run.
    const bool pixmanPlain = std::getenv("PIXMAN_DISABLE") != nullptr;
    if (!pixmanPlain) {
        out.push_back({"ours", [](const rscene::Scene& s) { return makeOurs(s, OursPath::Engine); }});
        out.push_back({kClearOnly, [](const rscene::Scene&) { return std::make_unique<ClearOnlyBackend>(); }});
        out.push_back({"ours_reference", [](const rscene::Scene& s) { return makeOurs(s, OursPath::Reference); }});
        // The init-capture copies the kernel into the factory, which is called after this loop has
        // ended; a structured binding cannot be captured by plain name before C++20.
        for (const auto& [name, kernel] : kernelBackends())
            if (eng::rasterKernelAvailable(kernel))
                out.push_back(
                    {name, [k = kernel](const rscene::Scene& s) { return makeOurs(s, OursPath::Kernel, k); }});
    }
#ifdef FURNELLE_HAVE_PIXMAN
    // Both kinds of run use the same factory, so only the name tells their results apart.
    out.push_back({pixmanPlain ? "pixman_nosimd" : "pixman", [](const rscene::Scene& s) { return makePixman(s); }});
#endif
    if (pixmanPlain) return out;
#ifdef FURNELLE_HAVE_CAIRO
    out.push_back({"cairo_bilinear", [](const rscene::Scene& s) { return makeCairo(s, true); }});
    out.push_back({"cairo_default", [](const rscene::Scene& s) { return makeCairo(s, false); }});
#endif
#ifdef FURNELLE_HAVE_BLEND2D
    out.push_back({"blend2d", [](const rscene::Scene& s) { return makeBlend2d(s); }});
#endif
#ifdef FURNELLE_HAVE_SDL2
    out.push_back({"sdl2_software", [](const rscene::Scene& s) { return makeSdl(s); }});
#endif
    return out;
}

}  // namespace rbench
