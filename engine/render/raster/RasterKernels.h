// The fast rasterizer's kernels, one source file per instruction set: what each draws, the target
// attributes that let one x86 build carry them all, and the quad properties they share. Internal.
#pragma once

#include <cstdint>

#include "engine/render/Canvas.h"
#include "engine/render/raster/RasterRows.h"
#include "engine/render/raster/RasterSpan.h"

#if defined(__x86_64__) || defined(__i386__)
// GCC 12's AVX-512 headers trip the uninitialized warnings on their own placeholder vectors (GCC bug 105593).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#define FURNELLE_RASTER_X86 1
#elif defined(__aarch64__)
// Every arm64 processor has NEON: no run-time check.
#include <arm_neon.h>
#define FURNELLE_RASTER_NEON 1
#endif

namespace eng::raster {

// Which of tint and opacity change the samples of a quad.
struct Modulation {
    bool tint = false, fade = false;
};
[[nodiscard]] inline Modulation modulationOf(const QuadSetup& q) {
    return {q.tintR != 255 || q.tintG != 255 || q.tintB != 255, q.opacity != 255};
}

// True when every covered sample lies inside the texture, so kernels may skip that test: texels are
// stepped one per quad unit from an edge of the texture (u = x or texW - x, likewise v), and the quad
// is no larger than the texture.
[[nodiscard]] inline bool samplesInside(const QuadSetup& q) {
    const bool u = (q.uScale == 1.0 && q.uOff == 0.0) || (q.uScale == -1.0 && q.uOff == q.texW);
    const bool v = (q.vScale == 1.0 && q.vOff == 0.0) || (q.vScale == -1.0 && q.vOff == q.texH);
    return u && v && q.w <= q.texW && q.h <= q.texH;
}

}  // namespace eng::raster

#ifdef FURNELLE_RASTER_X86

// Functions built for a wider instruction set than the build's; called only once the processor has it.
#define FURNELLE_AVX2 __attribute__((target("avx2")))
#define FURNELLE_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl,avx512dq")))

namespace eng::raster {

// Draws one prepared quad into canvas, byte for byte as the reference: SSE2 two pixels a step
// (RasterSse2.cpp), AVX2 four (RasterAvx2.cpp), AVX-512 F/BW/VL/DQ eight (RasterAvx512.cpp).
void drawQuadSse2(const QuadSetup& q, Canvas& canvas);
FURNELLE_AVX2 void drawQuadAvx2(const QuadSetup& q, Canvas& canvas);
FURNELLE_AVX512 void drawQuadAvx512(const QuadSetup& q, Canvas& canvas);

// Pixel-aligned rows: any tint, opacity and blend four texels at a time (SSE2), or eight at a time
// for unmodulated source over and SSE2 for the rest (AVX2).
void blitSse2(const QuadSetup& q, const BlitRow& b);
FURNELLE_AVX2 void blitAvx2(const QuadSetup& q, const BlitRow& b);
// Any tint, opacity and blend sixteen texels at a time, the row's end under a mask (AVX-512).
FURNELLE_AVX512 void blitAvx512(const QuadSetup& q, const BlitRow& b);
// Unmodulated source over of n texels from src onto dst: clear runs skipped, opaque runs copied.
void blitOverSse2(const QuadSetup& q, const std::uint8_t* src, std::uint8_t* dst, int n);

}  // namespace eng::raster

#endif  // FURNELLE_RASTER_X86

#ifdef FURNELLE_RASTER_NEON

namespace eng::raster {

// Draws one prepared quad into canvas, byte for byte as the reference: NEON four pixels a step
// (RasterNeon.cpp), pixel-aligned rows sixteen bytes a step.
void drawQuadNeon(const QuadSetup& q, Canvas& canvas);

}  // namespace eng::raster

#endif  // FURNELLE_RASTER_NEON
