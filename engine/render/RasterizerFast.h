// The fast rasterizer: the same pixels as the scalar reference, byte for byte, drawn with SIMD
// kernels, a straight blit for unscaled pixel-aligned rows and transparent texels skipped.
#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"

namespace eng {

// Which kernels the fast path uses: SSE2, AVX2 or AVX-512 on x86, NEON on arm64; Auto picks the widest
// the processor runs (a scalar row walk on other processors). A kernel the processor lacks falls back
// to Auto's choice.
enum class RasterKernel { Auto, Sse2, Avx2, Avx512, Neon };

// Draws every command of list, in order, into canvas; identical in every byte to rasterizeReference.
void rasterizeFast(const DrawList& list, Canvas& canvas, RasterKernel kernel = RasterKernel::Auto);
// The same for the pixels inside clip only (see rasterize with a clip).
void rasterizeFast(const DrawList& list, Canvas& canvas, const PixelRect& clip,
                   RasterKernel kernel = RasterKernel::Auto);

// True when this processor and build can run the given kernel.
[[nodiscard]] bool rasterKernelAvailable(RasterKernel kernel);

}  // namespace eng
