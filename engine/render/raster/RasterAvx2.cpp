// The AVX2 kernels of the fast rasterizer: the general span four pixels a step, two in each 128-bit
// half, testing coverage per pixel, and the blit of unmodulated pixel-aligned rows eight texels a step.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/raster/RasterKernels.h"

#ifdef FURNELLE_RASTER_X86

namespace eng::raster {

namespace {

// round(x y / 255) in each 16-bit lane.
FURNELLE_AVX2 inline __m256i mul255x16(__m256i x, __m256i y) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, y), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Composites samples s onto d (16-bit lanes, four pixels); returns 16-bit lanes.
FURNELLE_AVX2 inline __m256i composite16(__m256i s, __m256i d, bool additive) {
    if (additive) return _mm256_add_epi16(s, d);
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    return _mm256_add_epi16(s, mul255x16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a)));
}

// The general kernel four pixels at a time, constants set up once per quad. A row's last one to three
// pixels run as a group too, with the spare lanes masked off.
class Avx2Span {
public:
    static constexpr bool kMasked = true;  // tests coverage per pixel
    FURNELLE_AVX2 explicit Avx2Span(const QuadSetup& q)
        : m_q(q),
          m_mod(modulationOf(q)),
          m_additive(q.blend == BlendMode::Additive),
          m_inside(samplesInside(q)),
          m_ia(_mm256_set1_pd(q.ia)),
          m_ib(_mm256_set1_pd(q.ib)),
          m_uOff(_mm256_set1_pd(q.uOff)),
          m_uScale(_mm256_set1_pd(q.uScale)),
          m_vOff(_mm256_set1_pd(q.vOff)),
          m_vScale(_mm256_set1_pd(q.vScale)),
          m_texW(_mm256_set1_pd(q.texW)),
          m_texH(_mm256_set1_pd(q.texH)),
          m_w(_mm256_set1_pd(q.w)),
          m_h(_mm256_set1_pd(q.h)),
          m_limits(_mm256_setr_epi32(q.texW - 2, q.texW - 2, q.texW - 2, q.texW - 2, q.texH - 2, q.texH - 2, q.texH - 2,
                                     q.texH - 2)),
          m_tint(_mm256_setr_epi16(q.tintR, q.tintG, q.tintB, 255, q.tintR, q.tintG, q.tintB, 255, q.tintR, q.tintG,
                                   q.tintB, 255, q.tintR, q.tintG, q.tintB, 255)),
          m_fade(_mm256_set1_epi16(q.opacity)),
          m_width(_mm_set1_epi32(q.texW)) {}

    // Pixels of [i0, i1) that are covered; the others are left as they are, so any range holding the
    // covered run may be passed. rowPixels is the canvas width.
    FURNELLE_AVX2 void draw(int, RowStart r, int i0, int i1, std::uint8_t* row, int rowPixels) const {
        const __m256d rx = _mm256_set1_pd(r.x), ry = _mm256_set1_pd(r.y);
        const __m256d steps = _mm256_setr_pd(0.5, 1.5, 2.5, 3.5);
        const __m256d end = _mm256_set1_pd(static_cast<double>(i1));
        for (int i = i0; i < i1; i += 4) {
            const __m256d px = _mm256_add_pd(_mm256_set1_pd(static_cast<double>(i)), steps);  // i + .5 exactly
            group(rx, ry, px, _mm256_cmp_pd(px, end, _CMP_LT_OQ), row + static_cast<std::size_t>(i) * 4u,
                  i + 4 <= rowPixels ? 4 : rowPixels - i);
        }
    }

private:
    // Four pixels at px; lanes outside live, the quad or the texture draw nothing. room is how many
    // pixels the row has from here (at most 4 are touched).
    FURNELLE_AVX2 void group(__m256d rx, __m256d ry, __m256d px, __m256d live, std::uint8_t* dst, int room) const {
        const QuadSetup& q = m_q;
        const __m256d x = _mm256_add_pd(rx, _mm256_mul_pd(m_ia, px));
        const __m256d y = _mm256_add_pd(ry, _mm256_mul_pd(m_ib, px));
        const __m256d u = _mm256_add_pd(m_uOff, _mm256_mul_pd(x, m_uScale));
        const __m256d v = _mm256_add_pd(m_vOff, _mm256_mul_pd(y, m_vScale));
        const __m256d zeroD = _mm256_setzero_pd(), k256 = _mm256_set1_pd(256.0);
        const __m256d covered =
            _mm256_and_pd(_mm256_and_pd(_mm256_cmp_pd(x, zeroD, _CMP_GE_OQ), _mm256_cmp_pd(x, m_w, _CMP_LT_OQ)),
                          _mm256_and_pd(_mm256_cmp_pd(y, zeroD, _CMP_GE_OQ), _mm256_cmp_pd(y, m_h, _CMP_LT_OQ)));
        __m256d inside = live;
        if (!m_inside)
            inside = _mm256_and_pd(
                inside, _mm256_and_pd(
                            _mm256_and_pd(_mm256_cmp_pd(u, zeroD, _CMP_GE_OQ), _mm256_cmp_pd(u, m_texW, _CMP_LE_OQ)),
                            _mm256_and_pd(_mm256_cmp_pd(v, zeroD, _CMP_GE_OQ), _mm256_cmp_pd(v, m_texH, _CMP_LE_OQ))));
        const __m256i drawn = _mm256_castpd_si256(_mm256_and_pd(covered, inside));
        if (_mm256_testz_si256(drawn, drawn)) return;
        // Truncation is the reference's floor for the samples drawn (u, v >= 0); the others are clamped
        // into the texture so their loads stay in bounds, and then masked off.
        __m256i f =
            _mm256_set_m128i(_mm256_cvttpd_epi32(_mm256_mul_pd(v, k256)), _mm256_cvttpd_epi32(_mm256_mul_pd(u, k256)));
        f = _mm256_sub_epi32(f, _mm256_set1_epi32(128));
        __m256i c = _mm256_srai_epi32(f, 8);
        __m256i w = _mm256_and_si256(f, _mm256_set1_epi32(255));
        const __m256i before = _mm256_cmpgt_epi32(_mm256_setzero_si256(), c);
        const __m256i after = _mm256_cmpgt_epi32(c, m_limits);
        c = _mm256_min_epi32(_mm256_max_epi32(c, _mm256_setzero_si256()), m_limits);
        w = _mm256_andnot_si256(before, w);
        w = _mm256_or_si256(_mm256_and_si256(after, _mm256_set1_epi32(256)), _mm256_andnot_si256(after, w));

        // Texel pairs [t00 t10] of the four pixels, upper and lower row, one 64-bit lane per pixel.
        const __m128i index =
            _mm_add_epi32(_mm_mullo_epi32(_mm256_extracti128_si256(c, 1), m_width), _mm256_castsi256_si128(c));
        const std::size_t rowBytes = static_cast<std::size_t>(q.texW) * 4u;
        const auto at = [&](int k) { return q.texels + static_cast<std::size_t>(static_cast<unsigned>(k)) * 4u; };
        const std::uint8_t* a0 = at(_mm_cvtsi128_si32(index));
        const std::uint8_t* a1 = at(_mm_extract_epi32(index, 1));
        const std::uint8_t* a2 = at(_mm_extract_epi32(index, 2));
        const std::uint8_t* a3 = at(_mm_extract_epi32(index, 3));
        const auto pair = [](const std::uint8_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); };
        const __m256i top = _mm256_and_si256(
            drawn, _mm256_set_m128i(_mm_unpacklo_epi64(pair(a2), pair(a3)), _mm_unpacklo_epi64(pair(a0), pair(a1))));
        const __m256i bottom =
            _mm256_and_si256(drawn, _mm256_set_m128i(_mm_unpacklo_epi64(pair(a2 + rowBytes), pair(a3 + rowBytes)),
                                                     _mm_unpacklo_epi64(pair(a0 + rowBytes), pair(a1 + rowBytes))));
        const __m256i any = _mm256_or_si256(top, bottom);
        if (_mm256_testz_si256(any, any)) return;  // every texel clear: nothing changes

        const __m256i z = _mm256_setzero_si256();
        const __m256i k256i = _mm256_set1_epi16(256), lowByte = _mm256_set1_epi16(255);
        const __m256i wl =
            _mm256_permutevar8x32_epi32(w, _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));  // [wx wx' wy wy']
        const __m256i w16 = _mm256_packs_epi32(wl, wl);
        const __m256i w2 = _mm256_unpacklo_epi16(w16, w16);
        const __m256i wxb = _mm256_unpacklo_epi32(w2, w2), wyb = _mm256_unpackhi_epi32(w2, w2);
        const __m256i wxa = _mm256_sub_epi16(k256i, wxb), wya = _mm256_sub_epi16(k256i, wyb);

        const __m256i topS = _mm256_shuffle_epi32(top, 0xD8), botS = _mm256_shuffle_epi32(bottom, 0xD8);
        const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(topS, z), wxa),
                                           _mm256_mullo_epi16(_mm256_unpackhi_epi8(topS, z), wxb));
        const __m256i b = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(botS, z), wxa),
                                           _mm256_mullo_epi16(_mm256_unpackhi_epi8(botS, z), wxb));
        const __m256i hiSum = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(t, 8), wya),
                                               _mm256_mullo_epi16(_mm256_srli_epi16(b, 8), wyb));
        const __m256i loSum = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(t, lowByte), wya),
                                               _mm256_mullo_epi16(_mm256_and_si256(b, lowByte), wyb));
        __m256i s = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_add_epi16(hiSum, _mm256_srli_epi16(loSum, 8)), _mm256_set1_epi16(128)), 8);
        if (m_mod.tint) s = mul255x16(s, m_tint);
        if (m_mod.fade) s = mul255x16(s, m_fade);

        // A clear sample leaves its pixel as it was, so the masked lanes can be stored back unchanged.
        if (room == 4) {
            const __m256i d = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(dst)));
            const __m256i packed = _mm256_packus_epi16(composite16(s, d, m_additive), z);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                             _mm256_castsi256_si128(_mm256_permute4x64_epi64(packed, 0x08)));
        } else {
            alignas(16) std::uint8_t tmp[16] = {};
            std::memcpy(tmp, dst, static_cast<std::size_t>(room) * 4u);
            const __m256i d = _mm256_cvtepu8_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(tmp)));
            const __m256i packed = _mm256_packus_epi16(composite16(s, d, m_additive), z);
            _mm_store_si128(reinterpret_cast<__m128i*>(tmp),
                            _mm256_castsi256_si128(_mm256_permute4x64_epi64(packed, 0x08)));
            std::memcpy(dst, tmp, static_cast<std::size_t>(room) * 4u);
        }
    }

    const QuadSetup& m_q;
    Modulation m_mod;
    bool m_additive;
    bool m_inside;  // covered samples never leave the texture
    __m256d m_ia, m_ib, m_uOff, m_uScale, m_vOff, m_vScale, m_texW, m_texH, m_w, m_h;
    __m256i m_limits, m_tint, m_fade;
    __m128i m_width;
};

// Source over of unmodulated texels eight at a time: clear blocks skipped, opaque ones stored as they are.
FURNELLE_AVX2 void blitOverAvx2(const QuadSetup& q, const std::uint8_t* src, std::uint8_t* dst, int n) {
    const __m256i z = _mm256_setzero_si256(), ones = _mm256_set1_epi8(-1);
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + k * 4));
        if (_mm256_testz_si256(s, s)) continue;
        auto* out = reinterpret_cast<__m256i*>(dst + k * 4);
        if ((static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(s, ones))) & 0x88888888u) == 0x88888888u) {
            _mm256_storeu_si256(out, s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(out);
        const __m256i lo = composite16(_mm256_unpacklo_epi8(s, z), _mm256_unpacklo_epi8(d, z), false);
        const __m256i hi = composite16(_mm256_unpackhi_epi8(s, z), _mm256_unpackhi_epi8(d, z), false);
        _mm256_storeu_si256(out, _mm256_packus_epi16(lo, hi));
    }
    if (k < n) blitOverSse2(q, src + k * 4, dst + k * 4, n - k);
}

}  // namespace

FURNELLE_AVX2 void blitAvx2(const QuadSetup& q, const BlitRow& b) {
    const Modulation m = modulationOf(q);
    if (!m.tint && !m.fade && q.blend == BlendMode::Over)
        blitOverAvx2(q, b.src, b.dst, b.count);
    else
        blitSse2(q, b);
}

FURNELLE_AVX2 void drawQuadAvx2(const QuadSetup& q, Canvas& canvas) {
    if (drawUnitQuad(q, canvas, [&q](const std::uint8_t* src, std::uint8_t* dst, int n) FURNELLE_AVX2 {
            blitAvx2(q, BlitRow{src, dst, n});
        }))
        return;
    drawRows(q, canvas, Avx2Span(q), [](const QuadSetup& quad, const BlitRow& b) { blitAvx2(quad, b); });
}

}  // namespace eng::raster

#endif  // FURNELLE_RASTER_X86
