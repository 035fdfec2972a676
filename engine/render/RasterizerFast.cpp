// The fast rasterizer's entry points: which kernels this processor runs, the choice of one, and the
// scalar row walk that stands in for them on other processors. The kernels have a file each.
#include "engine/render/RasterizerFast.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/render/raster/RasterKernels.h"
#include "engine/render/raster/RasterRows.h"
#include "engine/render/raster/RasterSpan.h"

namespace eng {

namespace {

#if !defined(FURNELLE_RASTER_X86) && !defined(FURNELLE_RASTER_NEON)

// The reference's span function behind the fast row walk.
struct ReferenceSpan {
    const QuadSetup& q;
    static constexpr bool kMasked = false;
    void draw(int j, RowStart, int i0, int i1, std::uint8_t* row, int) const { drawSpanReference(q, j, i0, i1, row); }
};

#endif

// The kernel Auto stands for: the widest this processor runs.
RasterKernel widestKernel() {
#if defined(FURNELLE_RASTER_X86)
    for (RasterKernel k : {RasterKernel::Avx512, RasterKernel::Avx2})
        if (rasterKernelAvailable(k)) return k;
    return RasterKernel::Sse2;
#elif defined(FURNELLE_RASTER_NEON)
    return RasterKernel::Neon;
#else
    return RasterKernel::Auto;
#endif
}

void drawQuad(const QuadSetup& q, Canvas& canvas, RasterKernel kernel) {
#if defined(FURNELLE_RASTER_X86)
    if (kernel == RasterKernel::Avx512)
        raster::drawQuadAvx512(q, canvas);
    else if (kernel == RasterKernel::Avx2)
        raster::drawQuadAvx2(q, canvas);
    else
        raster::drawQuadSse2(q, canvas);
#elif defined(FURNELLE_RASTER_NEON)
    (void)kernel;
    raster::drawQuadNeon(q, canvas);
#else
    (void)kernel;
    raster::drawRows(q, canvas, ReferenceSpan{q}, [](const QuadSetup& quad, const raster::BlitRow& b) {
        for (int k = 0; k < b.count; ++k) blendSample(quad, b.src + k * 4, b.dst + k * 4);
    });
#endif
}

}  // namespace

bool rasterKernelAvailable(RasterKernel kernel) {
#if defined(FURNELLE_RASTER_X86)
    switch (kernel) {
        case RasterKernel::Avx2:
            return __builtin_cpu_supports("avx2");
        case RasterKernel::Avx512:
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                   __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq");
        case RasterKernel::Neon:
            return false;
        default:
            return true;
    }
#elif defined(FURNELLE_RASTER_NEON)
    return kernel == RasterKernel::Auto || kernel == RasterKernel::Neon;
#else
    return kernel == RasterKernel::Auto;
#endif
}

void rasterizeFast(const DrawList& list, Canvas& canvas, RasterKernel kernel) {
    rasterizeFast(list, canvas, canvas.bounds(), kernel);
}

void rasterizeFast(const DrawList& list, Canvas& canvas, const PixelRect& clip, RasterKernel kernel) {
    if (canvas.rgba.size() != static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height) * 4u)
        return;
    if (kernel == RasterKernel::Auto || !rasterKernelAvailable(kernel)) kernel = widestKernel();
    for (const DrawCommand& cmd : list) {
        QuadSetup q;
        if (!prepareQuad(cmd, canvas.width, canvas.height, q)) continue;
        // Every kernel keeps to the quad's rows and columns, and a pixel's value does not depend on them.
        q.colBegin = std::max(q.colBegin, clip.x0);
        q.colEnd = std::min(q.colEnd, clip.x1);
        q.rowBegin = std::max(q.rowBegin, clip.y0);
        q.rowEnd = std::min(q.rowEnd, clip.y1);
        if (q.colBegin >= q.colEnd || q.rowBegin >= q.rowEnd) continue;
        drawQuad(q, canvas, kernel);
    }
}

}  // namespace eng
