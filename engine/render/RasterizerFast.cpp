#include "engine/render/RasterizerFast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/PixelMath.h"
#include "engine/render/RasterSpan.h"

#if defined(__x86_64__) || defined(__i386__)
// GCC 12's AVX-512 headers trip the uninitialized warnings on their own placeholder vectors (GCC bug 105593).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#define FURNELLE_RASTER_X86 1
#endif

namespace eng {

namespace {

// Quad-local position of a row's pixel centre at column 0, by the reference's own expressions.
struct Row {
    double x, y;
};

inline Row rowStart(const QuadSetup& q, int j) {
    const double py = static_cast<double>(j) + 0.5;
    return {q.ic * py + q.itx, q.id * py + q.ity};
}

inline bool coveredAt(const QuadSetup& q, Row r, int i) {
    const double px = static_cast<double>(i) + 0.5;
    const double x = r.x + q.ia * px;
    const double y = r.y + q.ib * px;
    return x >= 0.0 && x < q.w && y >= 0.0 && y < q.h;
}

inline bool isWhole(double v) { return v == std::floor(v) && std::fabs(v) < 1e9; }

// True when every covered sample lies inside the texture, so kernels may skip that test: texels are
// stepped one per quad unit from an edge of the texture (u = x or texW - x, likewise v), and the quad
// is no larger than the texture.
inline bool samplesInside(const QuadSetup& q) {
    const bool u = (q.uScale == 1.0 && q.uOff == 0.0) || (q.uScale == -1.0 && q.uOff == q.texW);
    const bool v = (q.vScale == 1.0 && q.vOff == 0.0) || (q.vScale == -1.0 && q.vOff == q.texH);
    return u && v && q.w <= q.texW && q.h <= q.texH;
}

// Covered runs row by row: the run's ends are estimated with multiplications and settled with the
// exact coverage test (the covered pixels of a row are contiguous, as x and y are monotonic in i).
// Whenever the estimate is not next to the run, the reference's rowSpan decides.
class SpanWalker {
public:
    explicit SpanWalker(const QuadSetup& q)
        : m_q(q), m_invA(q.ia != 0.0 ? 1.0 / q.ia : 0.0), m_invB(q.ib != 0.0 ? 1.0 / q.ib : 0.0) {}

    // Columns [a, b] that hold row j's whole covered run, for kernels that test coverage per pixel:
    // the estimate widened by a pixel each side, with both ends checked to lie outside the run.
    // False when that cannot be shown cheaply; span() then settles the run.
    bool candidates(Row r, int& a, int& b) const {
        const QuadSetup& q = m_q;
        double tLo = static_cast<double>(q.colBegin) + 0.5;
        double tHi = static_cast<double>(q.colEnd) - 0.5;
        if (!narrow(r.x, q.ia, m_invA, q.w, tLo, tHi) || !narrow(r.y, q.ib, m_invB, q.h, tLo, tHi)) return false;
        const double lo = std::max(std::ceil(tLo - 0.5) - 1.0, static_cast<double>(q.colBegin));
        const double hi = std::min(std::floor(tHi - 0.5) + 1.0, static_cast<double>(q.colEnd - 1));
        if (!(lo + 2.0 <= hi)) return false;
        a = static_cast<int>(lo);
        b = static_cast<int>(hi);
        return (a == q.colBegin || !coveredAt(q, r, a)) && (b == q.colEnd - 1 || !coveredAt(q, r, b));
    }

    bool span(int j, Row r, int& i0, int& i1) const {
        const QuadSetup& q = m_q;
        double tLo = static_cast<double>(q.colBegin) + 0.5;
        double tHi = static_cast<double>(q.colEnd) - 0.5;
        if (!narrow(r.x, q.ia, m_invA, q.w, tLo, tHi) || !narrow(r.y, q.ib, m_invB, q.h, tLo, tHi)) return false;
        const double lo = std::max(std::ceil(tLo - 0.5), static_cast<double>(q.colBegin));
        const double hi = std::min(std::floor(tHi - 0.5), static_cast<double>(q.colEnd - 1));
        if (!(lo <= hi)) return rowSpan(q, j, i0, i1);
        int first = static_cast<int>(lo);
        int last = static_cast<int>(hi);
        if (coveredAt(q, r, first)) {
            while (first > q.colBegin && coveredAt(q, r, first - 1)) --first;
        } else if (first < last && coveredAt(q, r, first + 1)) {
            ++first;
        } else {
            return rowSpan(q, j, i0, i1);
        }
        if (coveredAt(q, r, last)) {
            while (last + 1 < q.colEnd && coveredAt(q, r, last + 1)) ++last;
        } else if (last > first && coveredAt(q, r, last - 1)) {
            --last;
        } else {
            return rowSpan(q, j, i0, i1);
        }
        i0 = first;
        i1 = last + 1;
        return true;
    }

private:
    // Narrows [tLo, tHi] to where 0 <= base + k t < limit, approximately; false only by the exact
    // test the reference makes when k is 0.
    static bool narrow(double base, double k, double invK, double limit, double& tLo, double& tHi) {
        if (k == 0.0) return base >= 0.0 && base < limit;
        double t1 = -base * invK;
        double t2 = (limit - base) * invK;
        if (k < 0.0) std::swap(t1, t2);
        tLo = std::max(tLo, t1);
        tHi = std::min(tHi, t2);
        return true;
    }

    const QuadSetup& m_q;
    double m_invA, m_invB;
};

// One texel modulated and composited, exactly as the reference does it.
inline void blendTexel(const QuadSetup& q, const std::uint8_t* t, std::uint8_t* dst) {
    const std::uint8_t s[4] = {mul255(mul255(t[0], q.tintR), q.opacity), mul255(mul255(t[1], q.tintG), q.opacity),
                               mul255(mul255(t[2], q.tintB), q.opacity), mul255(t[3], q.opacity)};
    if (q.blend == BlendMode::Additive) {
        for (int k = 0; k < 4; ++k) dst[k] = static_cast<std::uint8_t>(std::min(255u, unsigned{dst[k]} + s[k]));
    } else {
        const unsigned inv = 255u - s[3];
        for (int k = 0; k < 4; ++k) dst[k] = static_cast<std::uint8_t>(std::min(255u, s[k] + unsigned{mul255(dst[k], inv)}));
    }
}

// Rows of an unscaled quad whose every sample lands on a texel centre (ia = 1, ib = 0, unit u scale,
// whole-numbered offsets): the bilinear weights are all zero, so the sample is the texel itself.
// Returns false when the row's samples fall between texel rows, for the general kernel to draw.
struct BlitRow {
    const std::uint8_t* src = nullptr;  // first texel of the run
    std::uint8_t* dst = nullptr;
    int count = 0;
};

inline bool blitRow(const QuadSetup& q, Row r, int i0, int i1, std::uint8_t* row, BlitRow& out) {
    out.count = 0;
    const double px = static_cast<double>(i0) + 0.5;
    const double y = r.y + q.ib * px;  // ib is 0: the same for every pixel of the row
    const double v = q.vOff + y * q.vScale;
    if (!(v >= 0.0 && v <= q.texH)) return true;  // the row samples outside the texture: transparent
    const int fv = static_cast<int>(std::floor(v * 256.0)) - 128;
    if (fv & 255) return false;
    const int y0 = fv >> 8;
    // u = base + i + .5 exactly, inside the texture for base + i in [0, texW).
    const long base = static_cast<long>(q.uOff + r.x);
    const int a = static_cast<int>(std::max<long>(i0, -base));
    const int b = static_cast<int>(std::min<long>(i1, static_cast<long>(q.texW) - base));
    if (a >= b) return true;
    out.src = q.texels + (static_cast<std::size_t>(y0) * static_cast<std::size_t>(q.texW) +
                          static_cast<std::size_t>(base + a)) * 4u;
    out.dst = row + static_cast<std::size_t>(a) * 4u;
    out.count = b - a;
    return true;
}

#ifdef FURNELLE_RASTER_X86

// ---- SSE2: two pixels per step in 16-bit lanes ----
//
// Bilinear exactly as the reference: T = t00 (256 - wx) + t10 wx fits 16 bits; the vertical step
// S = T (256 - wy) + B wy is split as 256 H + L over the high and low bytes of T and B, and
// (S + 32768) >> 16 == (H + (L >> 8) + 128) >> 8, which also fits 16 bits because the result is <= 255.

inline __m128i mul255x8(__m128i x, __m128i y) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

struct Modulation {
    bool tint = false, fade = false;
};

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
        if (t[0] | t[1] | t[2] | t[3]) blendTexel(q, t, dst + k * 4);
    }
}

// The same with tint, opacity or additive blending: four texels at a time, clear ones skipped.
void blitSse2(const QuadSetup& q, const BlitRow& b) {
    const Modulation m{q.tintR != 255 || q.tintG != 255 || q.tintB != 255, q.opacity != 255};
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
        if (src[0] | src[1] | src[2] | src[3]) blendTexel(q, src, dst);
}

// The general kernel: any transform, bilinear, modulation and compositing in one pass.
class Sse2Span {
public:
    static constexpr bool kMasked = false;  // draws exactly the run it is given
    explicit Sse2Span(const QuadSetup& q)
        : m_q(q),
          m_mod{q.tintR != 255 || q.tintG != 255 || q.tintB != 255, q.opacity != 255},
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

    void draw(int j, Row r, int i0, int i1, std::uint8_t* row, int) const {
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
        const __m128i hiSum = _mm_add_epi16(_mm_mullo_epi16(_mm_srli_epi16(t, 8), wya),
                                            _mm_mullo_epi16(_mm_srli_epi16(b, 8), wyb));
        const __m128i loSum = _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(t, lowByte), wya),
                                            _mm_mullo_epi16(_mm_and_si128(b, lowByte), wyb));
        __m128i s = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(hiSum, _mm_srli_epi16(loSum, 8)), _mm_set1_epi16(128)), 8);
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


// ---- AVX2: the same arithmetic on four pixels per step, two in each 128-bit half ----

#define FURNELLE_AVX2 __attribute__((target("avx2")))

FURNELLE_AVX2 inline __m256i mul255x16(__m256i x, __m256i y) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, y), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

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
    static constexpr bool kPrefetch = false;
    FURNELLE_AVX2 explicit Avx2Span(const QuadSetup& q)
        : m_q(q),
          m_mod{q.tintR != 255 || q.tintG != 255 || q.tintB != 255, q.opacity != 255},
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
          m_limits(_mm256_setr_epi32(q.texW - 2, q.texW - 2, q.texW - 2, q.texW - 2, q.texH - 2, q.texH - 2,
                                     q.texH - 2, q.texH - 2)),
          m_tint(_mm256_setr_epi16(q.tintR, q.tintG, q.tintB, 255, q.tintR, q.tintG, q.tintB, 255, q.tintR, q.tintG,
                                   q.tintB, 255, q.tintR, q.tintG, q.tintB, 255)),
          m_fade(_mm256_set1_epi16(q.opacity)),
          m_width(_mm_set1_epi32(q.texW)) {}

    // Pixels of [i0, i1) that are covered; the others are left as they are, so any range holding the
    // covered run may be passed. rowPixels is the canvas width.
    FURNELLE_AVX2 void draw(int, Row r, int i0, int i1, std::uint8_t* row, int rowPixels) const {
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
                inside, _mm256_and_pd(_mm256_and_pd(_mm256_cmp_pd(u, zeroD, _CMP_GE_OQ), _mm256_cmp_pd(u, m_texW, _CMP_LE_OQ)),
                                      _mm256_and_pd(_mm256_cmp_pd(v, zeroD, _CMP_GE_OQ), _mm256_cmp_pd(v, m_texH, _CMP_LE_OQ))));
        const __m256i drawn = _mm256_castpd_si256(_mm256_and_pd(covered, inside));
        if (_mm256_testz_si256(drawn, drawn)) return;
        // Truncation is the reference's floor for the samples drawn (u, v >= 0); the others are clamped
        // into the texture so their loads stay in bounds, and then masked off.
        __m256i f = _mm256_set_m128i(_mm256_cvttpd_epi32(_mm256_mul_pd(v, k256)), _mm256_cvttpd_epi32(_mm256_mul_pd(u, k256)));
        f = _mm256_sub_epi32(f, _mm256_set1_epi32(128));
        __m256i c = _mm256_srai_epi32(f, 8);
        __m256i w = _mm256_and_si256(f, _mm256_set1_epi32(255));
        const __m256i before = _mm256_cmpgt_epi32(_mm256_setzero_si256(), c);
        const __m256i after = _mm256_cmpgt_epi32(c, m_limits);
        c = _mm256_min_epi32(_mm256_max_epi32(c, _mm256_setzero_si256()), m_limits);
        w = _mm256_andnot_si256(before, w);
        w = _mm256_or_si256(_mm256_and_si256(after, _mm256_set1_epi32(256)), _mm256_andnot_si256(after, w));

        // Texel pairs [t00 t10] of the four pixels, upper and lower row, one 64-bit lane per pixel.
        const __m128i index = _mm_add_epi32(_mm_mullo_epi32(_mm256_extracti128_si256(c, 1), m_width), _mm256_castsi256_si128(c));
        const std::size_t rowBytes = static_cast<std::size_t>(q.texW) * 4u;
        const auto at = [&](int k) { return q.texels + static_cast<std::size_t>(static_cast<unsigned>(k)) * 4u; };
        const std::uint8_t* a0 = at(_mm_cvtsi128_si32(index));
        const std::uint8_t* a1 = at(_mm_extract_epi32(index, 1));
        const std::uint8_t* a2 = at(_mm_extract_epi32(index, 2));
        const std::uint8_t* a3 = at(_mm_extract_epi32(index, 3));
        const auto pair = [](const std::uint8_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); };
        const __m256i top = _mm256_and_si256(
            drawn, _mm256_set_m128i(_mm_unpacklo_epi64(pair(a2), pair(a3)), _mm_unpacklo_epi64(pair(a0), pair(a1))));
        const __m256i bottom = _mm256_and_si256(
            drawn, _mm256_set_m128i(_mm_unpacklo_epi64(pair(a2 + rowBytes), pair(a3 + rowBytes)),
                                    _mm_unpacklo_epi64(pair(a0 + rowBytes), pair(a1 + rowBytes))));
        const __m256i any = _mm256_or_si256(top, bottom);
        if (_mm256_testz_si256(any, any)) return;  // every texel clear: nothing changes

        const __m256i z = _mm256_setzero_si256();
        const __m256i k256i = _mm256_set1_epi16(256), lowByte = _mm256_set1_epi16(255);
        const __m256i wl = _mm256_permutevar8x32_epi32(w, _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));  // [wx wx' wy wy']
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
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm256_castsi256_si128(_mm256_permute4x64_epi64(packed, 0x08)));
        } else {
            alignas(16) std::uint8_t tmp[16] = {};
            std::memcpy(tmp, dst, static_cast<std::size_t>(room) * 4u);
            const __m256i d = _mm256_cvtepu8_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(tmp)));
            const __m256i packed = _mm256_packus_epi16(composite16(s, d, m_additive), z);
            _mm_store_si128(reinterpret_cast<__m128i*>(tmp), _mm256_castsi256_si128(_mm256_permute4x64_epi64(packed, 0x08)));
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


// ---- AVX-512 (F, BW, VL): the AVX2 kernel on eight pixels per step ----

#define FURNELLE_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl,avx512dq")))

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

class Avx512Span {
public:
    static constexpr bool kMasked = true;  // tests coverage per pixel
    static constexpr bool kPrefetch = true;  // drawRows fetches the rows ahead

    FURNELLE_AVX512 explicit Avx512Span(const QuadSetup& q)
        : m_q(q),
          m_mod{q.tintR != 255 || q.tintG != 255 || q.tintB != 255, q.opacity != 255},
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
    using RunFn = void (Avx512Span::*)(Row, int, int, std::uint8_t*, int) const;
    template <std::size_t... N>
    static constexpr std::array<RunFn, sizeof...(N)> runTable(std::index_sequence<N...>) {
        return {&Avx512Span::run<(N & 1) != 0, (N & 2) != 0, (N & 4) != 0, (N & 8) != 0>...};
    }

    // As Avx2Span::draw, eight pixels at a time, with the quad's modes fixed at compile time.
    FURNELLE_AVX512 void draw(int, Row r, int i0, int i1, std::uint8_t* row, int rowPixels) const {
        static constexpr auto runs = runTable(std::make_index_sequence<16>{});
        (this->*runs[m_mode])(r, i0, i1, row, rowPixels);
    }

private:
    template <bool Tint, bool Fade, bool Additive, bool Inside>
    FURNELLE_AVX512 void run(Row r, int i0, int i1, std::uint8_t* row, int rowPixels) const {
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

        const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(_mm512_extracti64x4_epi64(c, 1), m_width),
                                               _mm512_castsi512_si256(c));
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

#undef FURNELLE_AVX512

#endif  // FURNELLE_RASTER_X86

// How many rows ahead slanted rows fetch their pixels.
constexpr int kPrefetchRows = 2;

// The rows of one quad: the covered run of each row, then the blit for pixel-aligned rows or the
// general span kernel for the rest. Textures narrower or shorter than two texels use the reference.
template <class Span, class Blit>
void drawRows(const QuadSetup& q, Canvas& canvas, const Span& general, Blit blit) {
    const std::size_t stride = static_cast<std::size_t>(canvas.width) * 4u;
    const SpanWalker walker(q);
    const bool small = q.texW < 2 || q.texH < 2;
    const bool blitColumns = q.ia == 1.0 && q.ib == 0.0 && q.uScale == 1.0 && isWhole(q.uOff);
    // Unrotated quads cover the same columns on every row they touch; only the row's y decides.
    const bool axisAligned = q.ib == 0.0 && q.ic == 0.0;
    bool haveRun = false;
    int runBegin = 0, runEnd = 0;
    for (int j = q.rowBegin; j < q.rowEnd; ++j) {
        const Row r = rowStart(q, j);
        int i0 = 0, i1 = 0;
        if constexpr (Span::kMasked) {
            if (!axisAligned && !small && walker.candidates(r, i0, i1)) {
                std::uint8_t* row = canvas.rgba.data() + static_cast<std::size_t>(j) * stride;
                // A slanted quad's rows are short and far apart: fetch the pixels a few rows down early.
                if (Span::kPrefetch && j + kPrefetchRows < q.rowEnd) {
                    const std::uint8_t* ahead = row + kPrefetchRows * stride;
                    for (int c = i0 & ~15; c <= i1; c += 16)
                        __builtin_prefetch(ahead + static_cast<std::size_t>(c) * 4u, 1);
                }
                general.draw(j, r, i0, i1 + 1, row, canvas.width);
                continue;
            }
        }
        if (haveRun) {
            if (!(r.y >= 0.0 && r.y < q.h)) continue;
            i0 = runBegin;
            i1 = runEnd;
        } else {
            if (!walker.span(j, r, i0, i1)) continue;
            haveRun = axisAligned;
            runBegin = i0;
            runEnd = i1;
        }
        std::uint8_t* row = canvas.rgba.data() + static_cast<std::size_t>(j) * stride;
        if (small) {
            drawSpanReference(q, j, i0, i1, row);
            continue;
        }
        BlitRow b;
        if (blitColumns && isWhole(r.x) && blitRow(q, r, i0, i1, row, b)) {
            if (b.count > 0) blit(q, b);
            continue;
        }
        general.draw(j, r, i0, i1, row, canvas.width);
    }
}

#ifdef FURNELLE_RASTER_X86

void drawQuadSse2(const QuadSetup& q, Canvas& canvas) {
    drawRows(q, canvas, Sse2Span(q), [](const QuadSetup& quad, const BlitRow& b) { blitSse2(quad, b); });
}

FURNELLE_AVX2 void drawQuadAvx2(const QuadSetup& q, Canvas& canvas) {
    const bool plainOver = q.tintR == 255 && q.tintG == 255 && q.tintB == 255 && q.opacity == 255 &&
                           q.blend == BlendMode::Over;
    drawRows(q, canvas, Avx2Span(q), [plainOver](const QuadSetup& quad, const BlitRow& b) {
        if (plainOver)
            blitOverAvx2(quad, b.src, b.dst, b.count);
        else
            blitSse2(quad, b);
    });
}

__attribute__((target("avx512f,avx512bw,avx512vl,avx512dq"))) void drawQuadAvx512(const QuadSetup& q, Canvas& canvas) {
    const bool plainOver = q.tintR == 255 && q.tintG == 255 && q.tintB == 255 && q.opacity == 255 &&
                           q.blend == BlendMode::Over;
    drawRows(q, canvas, Avx512Span(q), [plainOver](const QuadSetup& quad, const BlitRow& b) {
        if (plainOver)
            blitOverAvx2(quad, b.src, b.dst, b.count);
        else
            blitSse2(quad, b);
    });
}

#undef FURNELLE_AVX2

#else

struct ReferenceSpan {
    const QuadSetup& q;
    static constexpr bool kMasked = false;
    void draw(int j, Row, int i0, int i1, std::uint8_t* row, int) const { drawSpanReference(q, j, i0, i1, row); }
};

#endif  // FURNELLE_RASTER_X86

void drawQuad(const QuadSetup& q, Canvas& canvas, RasterKernel kernel) {
#ifdef FURNELLE_RASTER_X86
    if (kernel == RasterKernel::Avx512)
        drawQuadAvx512(q, canvas);
    else if (kernel == RasterKernel::Avx2)
        drawQuadAvx2(q, canvas);
    else
        drawQuadSse2(q, canvas);
#else
    (void)kernel;
    drawRows(q, canvas, ReferenceSpan{q}, [](const QuadSetup& quad, const BlitRow& b) {
        for (int k = 0; k < b.count; ++k) blendTexel(quad, b.src + k * 4, b.dst + k * 4);
    });
#endif
}

}  // namespace

bool rasterKernelAvailable(RasterKernel kernel) {
#ifdef FURNELLE_RASTER_X86
    switch (kernel) {
        case RasterKernel::Avx2: return __builtin_cpu_supports("avx2");
        case RasterKernel::Avx512:
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                   __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq");
        default: return true;
    }
#else
    return kernel == RasterKernel::Auto;
#endif
}

void rasterizeFast(const DrawList& list, Canvas& canvas, RasterKernel kernel) {
    if (canvas.rgba.size() != static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height) * 4u) return;
    if (kernel == RasterKernel::Auto || !rasterKernelAvailable(kernel)) {
        kernel = RasterKernel::Sse2;
        for (RasterKernel k : {RasterKernel::Avx512, RasterKernel::Avx2})
            if (rasterKernelAvailable(k)) {
                kernel = k;
                break;
            }
    }
    for (const DrawCommand& cmd : list) {
        QuadSetup q;
        if (!prepareQuad(cmd, canvas.width, canvas.height, q)) continue;
        drawQuad(q, canvas, kernel);
    }
}

}  // namespace eng
