// The AVX-512 (F, BW, VL, DQ) kernel of the fast rasterizer: the AVX2 kernel's general span on eight
// pixels a step, with masked loads and stores, and the blit of pixel-aligned rows sixteen texels a step.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/render/raster/RasterKernels.h"

#ifdef FURNELLE_RASTER_X86

namespace eng::raster {

namespace {

// The byte mask of each set of drawn pixels: four bits for each bit.
constexpr auto kPixelBytes = [] {
    std::array<std::uint32_t, 256> bytes{};
    for (unsigned m = 0; m < 256; ++m)
        for (unsigned p = 0; p < 8; ++p)
            if (m >> p & 1u) bytes[m] |= 15u << (4 * p);
    return bytes;
}();

// The kernel's vector constants, made opaque once per row so the compiler keeps them in registers
// instead of rebuilding them after every early exit of a group.
struct Avx512Constants {
    __m512i bias, lowBits, full, k256w, one, half, k257, k255, wxIndex, wyIndex, leftBytes, rightBytes, alpha;
};

// (t + (t >> 8)) >> 8 == (t * 257) >> 16 for t = x y + 128 < 65536: one high multiply for two shifts.
FURNELLE_AVX512 inline __m512i mul255x32(const Avx512Constants& k, __m512i x, __m512i y) {
    return _mm512_mulhi_epu16(_mm512_add_epi16(_mm512_mullo_epi16(x, y), k.half), k.k257);
}

// The alpha broadcast is one byte shuffle.
FURNELLE_AVX512 inline __m512i composite32(const Avx512Constants& k, __m512i s, __m512i d, bool additive) {
    if (additive) return _mm512_add_epi16(s, d);
    const __m512i a = _mm512_shuffle_epi8(s, k.alpha);
    return _mm512_add_epi16(s, mul255x32(k, d, _mm512_sub_epi16(k.k255, a)));
}

// The general kernel eight pixels at a time, as Avx2Span, with the quad's modes fixed at compile time.
class Avx512Span {
public:
    static constexpr bool kMasked = true;  // tests coverage per pixel

    FURNELLE_AVX512 explicit Avx512Span(const QuadSetup& q)
        : m_q(q),
          m_mod(modulationOf(q)),
          m_additive(q.blend == BlendMode::Additive),
          m_inside(samplesInside(q)),
          m_ia(_mm512_set1_pd(q.ia)),
          m_ib(_mm512_set1_pd(q.ib)),
          m_uOff(_mm512_set1_pd(q.uOff * 256.0)),
          m_uScale(_mm512_set1_pd(q.uScale * 256.0)),
          m_vOff(_mm512_set1_pd(q.vOff * 256.0)),
          m_vScale(_mm512_set1_pd(q.vScale * 256.0)),
          m_texW(_mm512_set1_pd(q.texW * 256.0)),
          m_texH(_mm512_set1_pd(q.texH * 256.0)),
          m_w(_mm512_set1_pd(q.w)),
          m_h(_mm512_set1_pd(q.h)),
          m_limits(_mm512_inserti64x4(_mm512_set1_epi32(q.texW - 2), _mm256_set1_epi32(q.texH - 2), 1)),
          m_tint(_mm512_set1_epi64(static_cast<long long>(static_cast<std::uint64_t>(q.tintR) |
                                                          static_cast<std::uint64_t>(q.tintG) << 16 |
                                                          static_cast<std::uint64_t>(q.tintB) << 32 | 255ull << 48))),
          m_fade(_mm512_set1_epi16(q.opacity)),
          m_width(_mm256_set1_epi32(q.texW)),
          m_mode((m_mod.tint ? 1 : 0) | (m_mod.fade ? 2 : 0) | (m_additive ? 4 : 0) | (m_inside ? 8 : 0)) {}

    // run() for each of the modes m_mode numbers.
    using RunFn = void (Avx512Span::*)(RowStart, int, int, std::uint8_t*, int) const;
    template <std::size_t... N>
    static constexpr std::array<RunFn, sizeof...(N)> runTable(std::index_sequence<N...>) {
        return {&Avx512Span::run<(N & 1) != 0, (N & 2) != 0, (N & 4) != 0, (N & 8) != 0>...};
    }

    // As Avx2Span::draw, eight pixels at a time, with the quad's modes fixed at compile time.
    FURNELLE_AVX512 void draw(int, RowStart r, int i0, int i1, std::uint8_t* row, int rowPixels) const {
        static constexpr auto runs = runTable(std::make_index_sequence<16>{});
        (this->*runs[m_mode])(r, i0, i1, row, rowPixels);
    }

private:
    template <bool Tint, bool Fade, bool Additive, bool Inside>
    FURNELLE_AVX512 void run(RowStart r, int i0, int i1, std::uint8_t* row, int rowPixels) const {
        const __m512d rx = _mm512_set1_pd(r.x), ry = _mm512_set1_pd(r.y);
        const __m512d steps = _mm512_setr_pd(0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5);
        const __m512d end = _mm512_set1_pd(static_cast<double>(std::min(i1, rowPixels)));  // no pixel past the row
        Avx512Constants k{
            _mm512_set1_epi32(128), _mm512_set1_epi32(255), _mm512_set1_epi32(256), _mm512_set1_epi16(256),
            _mm512_set1_epi16(1), _mm512_set1_epi16(128), _mm512_set1_epi16(257), _mm512_set1_epi16(255),
            // Pixel p's 16-bit lanes are words 4p..4p+3; its weights are the low words of w's lanes p and 8 + p.
            _mm512_set_epi16(14, 14, 14, 14, 12, 12, 12, 12, 10, 10, 10, 10, 8, 8, 8, 8, 6, 6, 6, 6, 4, 4, 4, 4, 2, 2,
                             2, 2, 0, 0, 0, 0),
            _mm512_set_epi16(30, 30, 30, 30, 28, 28, 28, 28, 26, 26, 26, 26, 24, 24, 24, 24, 22, 22, 22, 22, 20, 20, 20,
                             20, 18, 18, 18, 18, 16, 16, 16, 16),
            // Per 128-bit lane [t00 t10 t00' t10']: the left texels of both pixels widened, or the right.
            _mm512_broadcast_i32x4(_mm_setr_epi8(0, -1, 1, -1, 2, -1, 3, -1, 8, -1, 9, -1, 10, -1, 11, -1)),
            _mm512_broadcast_i32x4(_mm_setr_epi8(4, -1, 5, -1, 6, -1, 7, -1, 12, -1, 13, -1, 14, -1, 15, -1)),
            // Each pixel's alpha word (bytes 6-7 of its 8) in all four of its words.
            _mm512_broadcast_i32x4(_mm_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15))};
        asm("" : "+v"(k.bias), "+v"(k.lowBits), "+v"(k.full), "+v"(k.k256w), "+v"(k.one), "+v"(k.half));
        asm(""
            : "+v"(k.k257), "+v"(k.k255), "+v"(k.wxIndex), "+v"(k.wyIndex), "+v"(k.leftBytes), "+v"(k.rightBytes),
              "+v"(k.alpha));
        for (int i = i0; i < i1; i += 8) {
            const __m512d px = _mm512_add_pd(_mm512_set1_pd(static_cast<double>(i)), steps);  // i + .5 exactly
            group<Tint, Fade, Additive, Inside>(k, rx, ry, px, _mm512_cmp_pd_mask(px, end, _CMP_LT_OQ),
                                                row + static_cast<std::size_t>(i) * 4u);
        }
    }

    template <bool Tint, bool Fade, bool Additive, bool Inside>
    FURNELLE_AVX512 __attribute__((always_inline)) void group(const Avx512Constants& k, __m512d rx, __m512d ry,
                                                              __m512d px, __mmask8 live, std::uint8_t* dst) const {
        const QuadSetup& q = m_q;
        const __m512d x = _mm512_add_pd(rx, _mm512_mul_pd(m_ia, px));
        const __m512d y = _mm512_add_pd(ry, _mm512_mul_pd(m_ib, px));
        // u and v times 256, exactly: scaling by a power of two commutes with every rounding here.
        const __m512d u = _mm512_add_pd(m_uOff, _mm512_mul_pd(x, m_uScale));
        const __m512d v = _mm512_add_pd(m_vOff, _mm512_mul_pd(y, m_vScale));
        const __m512d zeroD = _mm512_setzero_pd();
        // Each compare runs only on the lanes still drawn.
        __mmask8 drawn = _mm512_mask_cmp_pd_mask(live, x, zeroD, _CMP_GE_OQ);
        drawn = _mm512_mask_cmp_pd_mask(drawn, x, m_w, _CMP_LT_OQ);
        drawn = _mm512_mask_cmp_pd_mask(drawn, y, zeroD, _CMP_GE_OQ);
        drawn = _mm512_mask_cmp_pd_mask(drawn, y, m_h, _CMP_LT_OQ);
        if constexpr (!Inside) {
            drawn = _mm512_mask_cmp_pd_mask(drawn, u, zeroD, _CMP_GE_OQ);
            drawn = _mm512_mask_cmp_pd_mask(drawn, u, m_texW, _CMP_LE_OQ);
            drawn = _mm512_mask_cmp_pd_mask(drawn, v, zeroD, _CMP_GE_OQ);
            drawn = _mm512_mask_cmp_pd_mask(drawn, v, m_texH, _CMP_LE_OQ);
        }
        if (!drawn) return;
        __m512i f = _mm512_inserti64x4(_mm512_zextsi256_si512(_mm512_maskz_cvttpd_epi32(0xFF, u)),
                                       _mm512_maskz_cvttpd_epi32(0xFF, v), 1);
        f = _mm512_sub_epi32(f, k.bias);
        __m512i c = _mm512_srai_epi32(f, 8);
        __m512i w = _mm512_and_si512(f, k.lowBits);
        const __mmask16 before = _mm512_cmplt_epi32_mask(c, _mm512_setzero_si512());
        const __mmask16 after = _mm512_cmpgt_epi32_mask(c, m_limits);
        c = _mm512_min_epi32(_mm512_max_epi32(c, _mm512_setzero_si512()), m_limits);
        w = _mm512_maskz_mov_epi32(static_cast<__mmask16>(~before), w);
        w = _mm512_mask_mov_epi32(w, after, k.full);

        const __m256i index =
            _mm256_add_epi32(_mm256_mullo_epi32(_mm512_extracti64x4_epi64(c, 1), m_width), _mm512_castsi512_si256(c));
        // Sixteen 8-byte loads beat two masked gathers here; lanes not drawn are never stored.
        alignas(32) std::uint32_t at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
        const std::uint8_t* tex = q.texels;
        const std::uint8_t* texBelow = tex + static_cast<std::size_t>(q.texW) * 4u;
        __m128i up[4], down[4];
        for (int n = 0; n < 4; ++n) {
            const std::size_t o0 = static_cast<std::size_t>(at[2 * n]) * 4u,
                              o1 = static_cast<std::size_t>(at[2 * n + 1]) * 4u;
            up[n] = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(tex + o0)),
                                       _mm_loadl_epi64(reinterpret_cast<const __m128i*>(tex + o1)));
            down[n] = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(texBelow + o0)),
                                         _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texBelow + o1)));
        }
        const __m512i top =
            _mm512_inserti64x4(_mm512_zextsi256_si512(_mm256_inserti128_si256(_mm256_castsi128_si256(up[0]), up[1], 1)),
                               _mm256_inserti128_si256(_mm256_castsi128_si256(up[2]), up[3], 1), 1);
        const __m512i bottom = _mm512_inserti64x4(
            _mm512_zextsi256_si512(_mm256_inserti128_si256(_mm256_castsi128_si256(down[0]), down[1], 1)),
            _mm256_inserti128_si256(_mm256_castsi128_si256(down[2]), down[3], 1), 1);
        const __m512i any = _mm512_or_si512(top, bottom);
        if (_mm512_mask_test_epi64_mask(drawn, any, any) == 0) return;

        const __m512i wxb = _mm512_permutexvar_epi16(k.wxIndex, w), wyb = _mm512_permutexvar_epi16(k.wyIndex, w);
        const __m512i wxa = _mm512_sub_epi16(k.k256w, wxb), wya = _mm512_sub_epi16(k.k256w, wyb);

        const __m512i t = _mm512_add_epi16(_mm512_mullo_epi16(_mm512_shuffle_epi8(top, k.leftBytes), wxa),
                                           _mm512_mullo_epi16(_mm512_shuffle_epi8(top, k.rightBytes), wxb));
        const __m512i b = _mm512_add_epi16(_mm512_mullo_epi16(_mm512_shuffle_epi8(bottom, k.leftBytes), wxa),
                                           _mm512_mullo_epi16(_mm512_shuffle_epi8(bottom, k.rightBytes), wxb));
        // (t wya + b wyb + 32768) >> 16 from the halves of both products: the high words, the carry out of
        // the low words' sum, and that sum's top bit for the rounding.
        const __m512i lowT = _mm512_mullo_epi16(t, wya), lowSum = _mm512_add_epi16(lowT, _mm512_mullo_epi16(b, wyb));
        __m512i s = _mm512_add_epi16(_mm512_add_epi16(_mm512_mulhi_epu16(t, wya), _mm512_mulhi_epu16(b, wyb)),
                                     _mm512_srli_epi16(lowSum, 15));
        s = _mm512_mask_add_epi16(s, _mm512_cmplt_epu16_mask(lowSum, lowT), s, k.one);
        if constexpr (Tint) s = mul255x32(k, s, m_tint);
        if constexpr (Fade) s = mul255x32(k, s, m_fade);

        // Only drawn pixels are read and written; clear samples among them leave them as they were.
        const __mmask32 bytes = kPixelBytes[drawn];
        const __m512i d = _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi8(bytes, dst));
        // Narrowed in a register first: the narrowing store to memory is far slower on some processors.
        __m256i out = _mm512_cvtusepi16_epi8(composite32(k, s, d, Additive));
        asm("" : "+v"(out));
        _mm256_mask_storeu_epi8(dst, bytes, out);
    }

    const QuadSetup& m_q;
    Modulation m_mod;
    bool m_additive;
    bool m_inside;  // covered samples never leave the texture
    __m512d m_ia, m_ib;
    __m512d m_uOff, m_uScale, m_vOff, m_vScale, m_texW, m_texH;  // all times 256
    __m512d m_w, m_h;
    __m512i m_limits, m_tint, m_fade;
    __m256i m_width;
    int m_mode;  // tint 1, fade 2, additive 4, inside 8: picks run's instantiation
};

// round(x y / 255) in each 16-bit lane, as mul255x32 with its constants at hand.
FURNELLE_AVX512 inline __m512i mul255x16(__m512i x, __m512i y) {
    return _mm512_mulhi_epu16(_mm512_add_epi16(_mm512_mullo_epi16(x, y), _mm512_set1_epi16(128)),
                              _mm512_set1_epi16(257));
}

// Source over of sixteen premultiplied pixels s onto d, as bytes: each pixel's alpha spread over its
// four 16-bit lanes, then s + d (255 - a) / 255, rounded and saturated as the reference does.
FURNELLE_AVX512 inline __m512i over16(__m512i s, __m512i d) {
    const __m512i z = _mm512_setzero_si512(), k255 = _mm512_set1_epi16(255);
    const __m512i alpha = _mm512_broadcast_i32x4(_mm_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15));
    const __m512i sLo = _mm512_unpacklo_epi8(s, z), sHi = _mm512_unpackhi_epi8(s, z);
    const __m512i lo = _mm512_add_epi16(
        sLo, mul255x16(_mm512_unpacklo_epi8(d, z), _mm512_sub_epi16(k255, _mm512_shuffle_epi8(sLo, alpha))));
    const __m512i hi = _mm512_add_epi16(
        sHi, mul255x16(_mm512_unpackhi_epi8(d, z), _mm512_sub_epi16(k255, _mm512_shuffle_epi8(sHi, alpha))));
    return _mm512_packus_epi16(lo, hi);
}

// Unmodulated source over, sixteen texels a step and the last few under a mask: clear blocks are
// skipped and opaque ones stored as they are, which is what compositing them gives. Inlined into the
// row loops so its constants stay in registers across rows.
FURNELLE_AVX512 __attribute__((always_inline)) inline void blitOverAvx512(const std::uint8_t* src, std::uint8_t* dst,
                                                                          int n) {
    const __m512i alphaBits = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
    int k = 0;
    for (; k + 16 <= n; k += 16) {
        const __m512i s = _mm512_loadu_si512(src + k * 4);
        if (!_mm512_test_epi32_mask(s, s)) continue;
        std::uint8_t* out = dst + k * 4;
        if (_mm512_cmpeq_epi32_mask(_mm512_and_si512(s, alphaBits), alphaBits) == 0xFFFF) {
            _mm512_storeu_si512(out, s);
            continue;
        }
        _mm512_storeu_si512(out, over16(s, _mm512_loadu_si512(out)));
    }
    if (k < n) {
        const auto live = static_cast<__mmask16>((1u << (n - k)) - 1u);
        const __m512i s = _mm512_maskz_loadu_epi32(live, src + k * 4);
        if (!_mm512_test_epi32_mask(s, s)) return;
        std::uint8_t* out = dst + k * 4;
        _mm512_mask_storeu_epi32(out, live, over16(s, _mm512_maskz_loadu_epi32(live, out)));
    }
}

// Tint, opacity or additive blending of pixel-aligned texels, sixteen a step: clear blocks skipped.
FURNELLE_AVX512 void blitModulatedAvx512(const QuadSetup& q, const std::uint8_t* src, std::uint8_t* dst, int n) {
    const Modulation m = modulationOf(q);
    const bool additive = q.blend == BlendMode::Additive;
    const __m512i z = _mm512_setzero_si512();
    const __m512i tint = _mm512_set1_epi64(
        static_cast<long long>(static_cast<std::uint64_t>(q.tintR) | static_cast<std::uint64_t>(q.tintG) << 16 |
                               static_cast<std::uint64_t>(q.tintB) << 32 | 255ull << 48));
    const __m512i fade = _mm512_set1_epi16(q.opacity);
    const auto modulate = [&](__m512i s16) FURNELLE_AVX512 {
        if (m.tint) s16 = mul255x16(s16, tint);
        if (m.fade) s16 = mul255x16(s16, fade);
        return s16;
    };
    for (int k = 0; k < n; k += 16) {
        const auto live = static_cast<__mmask16>(n - k >= 16 ? 0xFFFFu : (1u << (n - k)) - 1u);
        const __m512i s = _mm512_maskz_loadu_epi32(live, src + k * 4);
        if (!_mm512_test_epi32_mask(s, s)) continue;
        const __m512i ms =
            _mm512_packus_epi16(modulate(_mm512_unpacklo_epi8(s, z)), modulate(_mm512_unpackhi_epi8(s, z)));
        std::uint8_t* out = dst + k * 4;
        const __m512i d = _mm512_maskz_loadu_epi32(live, out);
        _mm512_mask_storeu_epi32(out, live, additive ? _mm512_adds_epu8(d, ms) : over16(ms, d));
    }
}

}  // namespace

FURNELLE_AVX512 void blitAvx512(const QuadSetup& q, const BlitRow& b) {
    const Modulation m = modulationOf(q);
    if (!m.tint && !m.fade && q.blend == BlendMode::Over)
        blitOverAvx512(b.src, b.dst, b.count);
    else
        blitModulatedAvx512(q, b.src, b.dst, b.count);
}

// Quads on whole pixels and texels are texel runs; the rest take the row walk.
FURNELLE_AVX512 void drawQuadAvx512(const QuadSetup& q, Canvas& canvas) {
    const Modulation m = modulationOf(q);
    if (!m.tint && !m.fade && q.blend == BlendMode::Over) {
        if (drawUnitQuad(q, canvas, [](const std::uint8_t* src, std::uint8_t* dst, int n) FURNELLE_AVX512 {
                blitOverAvx512(src, dst, n);
            }))
            return;
    } else if (drawUnitQuad(q, canvas, [&q](const std::uint8_t* src, std::uint8_t* dst, int n) FURNELLE_AVX512 {
                   blitModulatedAvx512(q, src, dst, n);
               })) {
        return;
    }
    drawRows(q, canvas, Avx512Span(q), [](const QuadSetup& quad, const BlitRow& b) { blitAvx512(quad, b); });
}

}  // namespace eng::raster

#endif  // FURNELLE_RASTER_X86
