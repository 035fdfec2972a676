// The SSE2 kernels of the fast rasterizer: the general span two pixels a step in 16-bit lanes, and the
// blits of pixel-aligned rows four texels a step. SSE2 is part of every x86-64 build.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/raster/RasterKernels.h"

#ifdef FURNELLE_RASTER_X86

namespace eng::raster {

namespace {

// Bilinear exactly as the reference: T = t00 (256 - wx) + t10 wx fits 16 bits; the vertical step
// S = T (256 - wy) + B wy is split as 256 H + L over the high and low bytes of T and B, and
// (S + 32768) >> 16 == (H + (L >> 8) + 128) >> 8, which also fits 16 bits because the result is <= 255.

// round(x y / 255) in each 16-bit lane.
inline __m128i mul255x8(__m128i x, __m128i y) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Tint and opacity of premultiplied samples in 16-bit lanes (r, g, b, a per pixel).
inline __m128i modulate(__m128i s, Modulation m, __m128i tint, __m128i fade) {
    if (m.tint) s = mul255x8(s, tint);
    if (m.fade) s = mul255x8(s, fade);
    return s;
}

// Composites samples s (16-bit lanes, two pixels) onto d (16-bit lanes); returns 16-bit lanes.
inline __m128i composite(__m128i s, __m128i d, bool additive) {
    if (additive) return _mm_add_epi16(s, d);
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    return _mm_add_epi16(s, mul255x8(d, _mm_sub_epi16(_mm_set1_epi16(255), a)));
}

}  // namespace

// Source over of texels whose tint and opacity change nothing: clear runs are skipped, opaque runs
// copied whole, the rest blended four at a time.
void blitOverSse2(const QuadSetup& q, const std::uint8_t* src, std::uint8_t* dst, int n) {
    const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi8(-1);
    const auto load = [](const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    const auto clear = [&](__m128i s) { return _mm_movemask_epi8(_mm_cmpeq_epi8(s, zero)) == 0xFFFF; };
    const auto opaque = [&](__m128i s) { return (_mm_movemask_epi8(_mm_cmpeq_epi8(s, ones)) & 0x8888) == 0x8888; };
    int k = 0;
    while (k + 4 <= n) {
        const __m128i s = load(src + k * 4);
        if (clear(s)) {
            for (k += 4; k + 4 <= n && clear(load(src + k * 4));) k += 4;
        } else if (opaque(s)) {
            int end = k + 4;
            while (end + 4 <= n && opaque(load(src + end * 4))) end += 4;
            std::memcpy(dst + k * 4, src + k * 4, static_cast<std::size_t>(end - k) * 4u);
            k = end;
        } else {
            const __m128i d = load(dst + k * 4);
            const __m128i lo = composite(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), false);
            const __m128i hi = composite(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), false);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k * 4), _mm_packus_epi16(lo, hi));
            k += 4;
        }
    }
    for (; k < n; ++k) {
        const std::uint8_t* t = src + k * 4;
        if (t[0] | t[1] | t[2] | t[3]) blendSample(q, t, dst + k * 4);
    }
}

// The same with tint, opacity or additive blending: four texels at a time, clear ones skipped.
void blitSse2(const QuadSetup& q, const BlitRow& b) {
    const Modulation m = modulationOf(q);
    const bool additive = q.blend == BlendMode::Additive;
    if (!m.tint && !m.fade && !additive) {
        blitOverSse2(q, b.src, b.dst, b.count);
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint = _mm_setr_epi16(q.tintR, q.tintG, q.tintB, 255, q.tintR, q.tintG, q.tintB, 255);
    const __m128i fade = _mm_set1_epi16(q.opacity);
    const std::uint8_t* src = b.src;
    std::uint8_t* dst = b.dst;
    int n = b.count;
    for (; n >= 4; n -= 4, src += 16, dst += 16) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(s, zero)) == 0xFFFF) continue;  // clear texels change nothing
        const __m128i lo = modulate(_mm_unpacklo_epi8(s, zero), m, tint, fade);
        const __m128i hi = modulate(_mm_unpackhi_epi8(s, zero), m, tint, fade);
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        __m128i out;
        if (additive) {
            out = _mm_adds_epu8(d, _mm_packus_epi16(lo, hi));
        } else {
            out = _mm_packus_epi16(composite(lo, _mm_unpacklo_epi8(d, zero), false),
                                   composite(hi, _mm_unpackhi_epi8(d, zero), false));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
    }
    for (; n > 0; --n, src += 4, dst += 4)
        if (src[0] | src[1] | src[2] | src[3]) blendSample(q, src, dst);
}

namespace {

// The general kernel: any transform, bilinear, modulation and compositing in one pass.
class Sse2Span {
public:
    static constexpr bool kMasked = false;  // draws exactly the run it is given
    explicit Sse2Span(const QuadSetup& q)
        : m_q(q),
          m_mod(modulationOf(q)),
          m_additive(q.blend == BlendMode::Additive),
          m_stride(static_cast<std::size_t>(q.texW) * 4u),
          m_ia(_mm_set1_pd(q.ia)),
          m_ib(_mm_set1_pd(q.ib)),
          m_uOff(_mm_set1_pd(q.uOff)),
          m_uScale(_mm_set1_pd(q.uScale)),
          m_vOff(_mm_set1_pd(q.vOff)),
          m_vScale(_mm_set1_pd(q.vScale)),
          m_texW(_mm_set1_pd(q.texW)),
          m_texH(_mm_set1_pd(q.texH)),
          m_limits(_mm_setr_epi32(q.texW - 2, q.texW - 2, q.texH - 2, q.texH - 2)),
          m_tint(_mm_setr_epi16(q.tintR, q.tintG, q.tintB, 255, q.tintR, q.tintG, q.tintB, 255)),
          m_fade(_mm_set1_epi16(q.opacity)) {}

    void draw(int j, RowStart r, int i0, int i1, std::uint8_t* row, int) const {
        const __m128d rx = _mm_set1_pd(r.x), ry = _mm_set1_pd(r.y);
        int i = i0;
        for (; i + 2 <= i1; i += 2)
            pair(j, rx, ry, i, _mm_setr_pd(static_cast<double>(i) + 0.5, static_cast<double>(i + 1) + 0.5), 2, row);
        if (i < i1) pair(j, rx, ry, i, _mm_set1_pd(static_cast<double>(i) + 0.5), 1, row);
    }

private:
    void pair(int j, __m128d rx, __m128d ry, int i, __m128d px, int n, std::uint8_t* row) const {
        const QuadSetup& q = m_q;
        const __m128d x = _mm_add_pd(rx, _mm_mul_pd(m_ia, px));
        const __m128d y = _mm_add_pd(ry, _mm_mul_pd(m_ib, px));
        const __m128d u = _mm_add_pd(m_uOff, _mm_mul_pd(x, m_uScale));
        const __m128d v = _mm_add_pd(m_vOff, _mm_mul_pd(y, m_vScale));
        const __m128d zero = _mm_setzero_pd();
        const __m128d inside = _mm_and_pd(_mm_and_pd(_mm_cmpge_pd(u, zero), _mm_cmple_pd(u, m_texW)),
                                          _mm_and_pd(_mm_cmpge_pd(v, zero), _mm_cmple_pd(v, m_texH)));
        if (_mm_movemask_pd(inside) != 3) {  // a sample outside the texture: settle these two one by one
            drawSpanReference(q, j, i, i + n, row);
            return;
        }
        // Inside the texture u, v >= 0, so truncation is the reference's floor.
        const __m128d k256 = _mm_set1_pd(256.0);
        __m128i f = _mm_unpacklo_epi64(_mm_cvttpd_epi32(_mm_mul_pd(u, k256)), _mm_cvttpd_epi32(_mm_mul_pd(v, k256)));
        f = _mm_sub_epi32(f, _mm_set1_epi32(128));
        // [x0, x0', y0, y0'] and their weights; a neighbour past the edge repeats the edge texel, which is
        // the pair starting one texel in with the weight moved wholly onto the edge texel.
        __m128i c = _mm_srai_epi32(f, 8);
        __m128i w = _mm_and_si128(f, _mm_set1_epi32(255));
        const __m128i before = _mm_cmplt_epi32(c, _mm_setzero_si128());
        const __m128i after = _mm_cmpgt_epi32(c, m_limits);
        c = _mm_andnot_si128(before, c);
        c = _mm_or_si128(_mm_and_si128(after, m_limits), _mm_andnot_si128(after, c));
        w = _mm_andnot_si128(before, w);
        w = _mm_or_si128(_mm_and_si128(after, _mm_set1_epi32(256)), _mm_andnot_si128(after, w));

        const int x0 = _mm_cvtsi128_si32(c), x1 = _mm_cvtsi128_si32(_mm_shuffle_epi32(c, 1));
        const int y0 = _mm_cvtsi128_si32(_mm_shuffle_epi32(c, 2)), y1 = _mm_cvtsi128_si32(_mm_shuffle_epi32(c, 3));
        const std::uint8_t* p0 = q.texels + static_cast<std::size_t>(y0) * m_stride + static_cast<std::size_t>(x0) * 4u;
        const std::uint8_t* p1 = q.texels + static_cast<std::size_t>(y1) * m_stride + static_cast<std::size_t>(x1) * 4u;
        // Texel pairs [t00 t10] of both pixels, upper row and lower row.
        const __m128i top = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p0)),
                                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p1)));
        const __m128i bottom = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p0 + m_stride)),
                                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p1 + m_stride)));
        const __m128i z = _mm_setzero_si128();
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(top, bottom), z)) == 0xFFFF) return;  // all clear

        // Weights as [w w w w w' w' w' w'] for x (b) and y (b), and 256 minus them (a).
        const __m128i w16 = _mm_packs_epi32(w, w);
        const __m128i w2 = _mm_unpacklo_epi16(w16, w16);
        const __m128i wxb = _mm_unpacklo_epi32(w2, w2), wyb = _mm_unpackhi_epi32(w2, w2);
        const __m128i k256i = _mm_set1_epi16(256);
        const __m128i wxa = _mm_sub_epi16(k256i, wxb), wya = _mm_sub_epi16(k256i, wyb);

        const __m128i topS = _mm_shuffle_epi32(top, 0xD8), botS = _mm_shuffle_epi32(bottom, 0xD8);
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(topS, z), wxa),
                                        _mm_mullo_epi16(_mm_unpackhi_epi8(topS, z), wxb));
        const __m128i b = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(botS, z), wxa),
                                        _mm_mullo_epi16(_mm_unpackhi_epi8(botS, z), wxb));
        const __m128i lowByte = _mm_set1_epi16(255);
        const __m128i hiSum =
            _mm_add_epi16(_mm_mullo_epi16(_mm_srli_epi16(t, 8), wya), _mm_mullo_epi16(_mm_srli_epi16(b, 8), wyb));
        const __m128i loSum = _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(t, lowByte), wya),
                                            _mm_mullo_epi16(_mm_and_si128(b, lowByte), wyb));
        __m128i s =
            _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hiSum, _mm_srli_epi16(loSum, 8)), _mm_set1_epi16(128)), 8);
        s = modulate(s, m_mod, m_tint, m_fade);

        std::uint8_t* dst = row + static_cast<std::size_t>(i) * 4u;
        if (n == 2) {
            const __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(dst)), z);
            const __m128i out = _mm_packus_epi16(composite(s, d, m_additive), z);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), out);
        } else {
            std::uint32_t d32;
            std::memcpy(&d32, dst, 4);
            const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d32)), z);
            const __m128i out = _mm_packus_epi16(composite(s, d, m_additive), z);
            d32 = static_cast<std::uint32_t>(_mm_cvtsi128_si32(out));
            std::memcpy(dst, &d32, 4);
        }
    }

    const QuadSetup& m_q;
    Modulation m_mod;
    bool m_additive;
    std::size_t m_stride;
    __m128d m_ia, m_ib, m_uOff, m_uScale, m_vOff, m_vScale, m_texW, m_texH;
    __m128i m_limits, m_tint, m_fade;
};

}  // namespace

void drawQuadSse2(const QuadSetup& q, Canvas& canvas) {
    if (drawUnitQuad(q, canvas, [&q](const std::uint8_t* src, std::uint8_t* dst, int n) {
            blitSse2(q, BlitRow{src, dst, n});
        }))
        return;
    drawRows(q, canvas, Sse2Span(q), [](const QuadSetup& quad, const BlitRow& b) { blitSse2(quad, b); });
}

}  // namespace eng::raster

#endif  // FURNELLE_RASTER_X86
