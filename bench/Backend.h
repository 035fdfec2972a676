// One way of drawing a benchmark scene into a 768 x 1024 frame: ours, or a peer library fed the same
// draw list. Each frame starts from opaque black, as the window does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/RasterizerFast.h"
#include "raster_scenes/RasterScene.h"

namespace rbench {

class Backend {
public:
    virtual ~Backend() = default;
    // Clears to opaque black and draws every placement of the scene, finished when it returns.
    virtual void drawFrame() = 0;
    // The last frame as RGBA8 bytes, row 0 at the top (every pixel opaque).
    [[nodiscard]] virtual std::vector<std::uint8_t> frameRgba() const = 0;
};

struct BackendKind {
    std::string name;
    std::function<std::unique_ptr<Backend>(const rscene::Scene&)> make;
};

// The backend that only clears the frame: its time is every frame's floor, and it has no frame to compare.
inline constexpr const char* kClearOnly = "clear_only";

// Every backend this build can run: ours (fast, reference and each kernel this processor has), then the
// peers found at configure time.
[[nodiscard]] std::vector<BackendKind> availableBackends();

// Fills a frame of 32-bit pixels with opaque black (the same bytes in RGBA and BGRA order).
void clearOpaqueBlack(std::uint32_t* pixels, std::size_t count);

// RGBA bytes of native 32-bit ARGB pixels; opaque forces alpha 255 (a surface that keeps no alpha).
[[nodiscard]] std::vector<std::uint8_t> argbToRgba(const std::vector<std::uint32_t>& pixels, bool opaque);

// A texture's premultiplied texels with the tint's colour multiplied in, for peers that cannot tint.
[[nodiscard]] std::vector<std::uint32_t> tintedTexels(const eng::Texture& t, eng::Color4B tint, bool bgra);

// The texel -> canvas pixel mapping a draw command implies (texel coordinates, origin top-left):
// canvas = (m[0] u + m[1] v + m[2], m[3] u + m[4] v + m[5]).
void texelToCanvas(const eng::DrawCommand& cmd, double m[6]);

// Ours: the engine's rasterize(), the scalar reference, or the fast path with one kernel forced.
enum class OursPath { Engine, Reference, Kernel };
std::unique_ptr<Backend> makeOurs(const rscene::Scene& scene, OursPath path,
                                  eng::RasterKernel kernel = eng::RasterKernel::Auto);
// Each fast kernel's backend name ("ours_sse2", ..., "ours_neon"), whether or not this processor has it.
[[nodiscard]] const std::vector<std::pair<std::string, eng::RasterKernel>>& kernelBackends();
#ifdef FURNELLE_HAVE_PIXMAN
std::unique_ptr<Backend> makePixman(const rscene::Scene& scene);
#endif
#ifdef FURNELLE_HAVE_CAIRO
std::unique_ptr<Backend> makeCairo(const rscene::Scene& scene, bool bilinear);
#endif
#ifdef FURNELLE_HAVE_BLEND2D
std::unique_ptr<Backend> makeBlend2d(const rscene::Scene& scene);
#endif
#ifdef FURNELLE_HAVE_SDL2
std::unique_ptr<Backend> makeSdl(const rscene::Scene& scene);
#endif

}  // namespace rbench
