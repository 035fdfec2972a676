// The NEON kernels of the fast rasterizer (arm64): the general span four pixels a step, its sample
// positions stepped in fixed point and settled exactly where that could round otherwise; bilinear, tint,
// opacity and compositing in 16-bit lanes; and the blits of pixel-aligned rows.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/raster/RasterKernels.h"

#ifdef FURNELLE_RASTER_NEON

namespace eng::raster {

namespace {

// Pixels are handled as the even bytes (red, blue) and the odd bytes (green, alpha) of their 16-bit
// halves, so that no lane ever needs widening or narrowing.
struct Pixels {
    uint16x8_t even, odd;
};

inline Pixels split(uint32x4_t p) {
    const uint16x8_t h = vreinterpretq_u16_u32(p);
    return {vandq_u16(h, vdupq_n_u16(255)), vshrq_n_u16(h, 8)};
}

inline uint32x4_t join(Pixels p) {
    return vreinterpretq_u32_u16(vorrq_u16(p.even, vshlq_n_u16(p.odd, 8)));
}

// round(x y / 255) in each 16-bit lane (x, y <= 255): t = x y + 128, then (t + (t >> 8)) >> 8.
inline uint16x8_t mul255x8(uint16x8_t x, uint16x8_t y) {
    const uint16x8_t t = vmlaq_u16(vdupq_n_u16(128), x, y);
    return vshrq_n_u16(vsraq_n_u16(t, t, 8), 8);
}

// Each pixel's value in the low half of its 32-bit lane copied into the high half too.
inline uint16x8_t both(uint32x4_t v) {
    return vreinterpretq_u16_u32(vorrq_u32(v, vshlq_n_u32(v, 16)));
}

// Tint and opacity of four samples and their compositing onto the canvas, as a quad asks for them.
class Blend {
public:
    explicit Blend(const QuadSetup& q)
        : m_mod(modulationOf(q)),
          m_additive(q.blend == BlendMode::Additive),
          m_tintEven(vreinterpretq_u16_u32(vdupq_n_u32(q.tintR | static_cast<std::uint32_t>(q.tintB) << 16))),
          m_tintOdd(vreinterpretq_u16_u32(vdupq_n_u32(q.tintG | 255u << 16))),
          m_fade(vdupq_n_u16(q.opacity)) {}

    [[nodiscard]] bool plainOver() const { return !m_mod.tint && !m_mod.fade && !m_additive; }

    // The pixels d with the premultiplied samples s drawn on them: min(255, s + d (255 - alpha) / 255)
    // or min(255, s + d), rounded as the reference does. A clear sample leaves its pixel as it was.
    [[nodiscard]] uint32x4_t apply(Pixels s, uint32x4_t dst) const {
        if (m_mod.tint) s = {mul255x8(s.even, m_tintEven), mul255x8(s.odd, m_tintOdd)};
        if (m_mod.fade) s = {mul255x8(s.even, m_fade), mul255x8(s.odd, m_fade)};
        const Pixels d = split(dst);
        const uint16x8_t top = vdupq_n_u16(255);
        if (m_additive)
            return join({vminq_u16(vaddq_u16(s.even, d.even), top), vminq_u16(vaddq_u16(s.odd, d.odd), top)});
        return over(s, d);
    }

    // Source over of unmodulated samples.
    [[nodiscard]] static uint32x4_t over(Pixels s, Pixels d) {
        const uint16x8_t top = vdupq_n_u16(255);
        const uint16x8_t inv = vsubq_u16(top, both(vshrq_n_u32(vreinterpretq_u32_u16(s.odd), 16)));
        return join({vminq_u16(vaddq_u16(s.even, mul255x8(d.even, inv)), top),
                     vminq_u16(vaddq_u16(s.odd, mul255x8(d.odd, inv)), top)});
    }

private:
    Modulation m_mod;
    bool m_additive;
    uint16x8_t m_tintEven, m_tintOdd, m_fade;
};

inline bool clear(uint32x4_t s) {
    return (vgetq_lane_u64(vreinterpretq_u64_u32(s), 0) | vgetq_lane_u64(vreinterpretq_u64_u32(s), 1)) == 0;
}
// Every alpha is 255: the alpha is the top byte of each little-endian pixel word.
inline bool opaque(uint32x4_t s) {
    return vminvq_u32(s) >= 0xFF000000u;
}

inline uint32x4_t load4(const std::uint8_t* p) {
    return vreinterpretq_u32_u8(vld1q_u8(p));
}
inline void store4(std::uint8_t* p, uint32x4_t v) {
    vst1q_u8(p, vreinterpretq_u8_u32(v));
}

// Unmodulated source over of n texels: clear runs skipped, opaque runs copied, the rest blended four
// at a time.
void blitOver(const QuadSetup& q, const std::uint8_t* src, std::uint8_t* dst, int n) {
    int k = 0;
    while (k + 4 <= n) {
        const uint32x4_t s = load4(src + k * 4);
        if (clear(s)) {
            for (k += 4; k + 4 <= n && clear(load4(src + k * 4));) k += 4;
        } else if (opaque(s)) {
            int end = k + 4;
            while (end + 4 <= n && opaque(load4(src + end * 4))) end += 4;
            std::memcpy(dst + k * 4, src + k * 4, static_cast<std::size_t>(end - k) * 4u);
            k = end;
        } else {
            store4(dst + k * 4, Blend::over(split(s), split(load4(dst + k * 4))));
            k += 4;
        }
    }
    for (; k < n; ++k) {
        const std::uint8_t* t = src + k * 4;
        if (t[0] | t[1] | t[2] | t[3]) blendSample(q, t, dst + k * 4);
    }
}

// A pixel-aligned row with any tint, opacity and blend, four texels at a time, clear ones skipped.
void blitNeon(const QuadSetup& q, const BlitRow& b) {
    const Blend blend(q);
    if (blend.plainOver()) {
        blitOver(q, b.src, b.dst, b.count);
        return;
    }
    int k = 0;
    for (; k + 4 <= b.count; k += 4) {
        const uint32x4_t s = load4(b.src + k * 4);
        if (!clear(s)) store4(b.dst + k * 4, blend.apply(split(s), load4(b.dst + k * 4)));
    }
    for (; k < b.count; ++k) {
        const std::uint8_t* t = b.src + k * 4;
        if (t[0] | t[1] | t[2] | t[3]) blendSample(q, t, b.dst + k * 4);
    }
}

// One coordinate of a quad's samples in fixed point with 32 fraction bits: t(i, j) ~ (start + i dx +
// j dy) / 2^32 at pixel (i, j) for t = unit (off + (c (j + .5) + shift + a (i + .5)) scale), the quad-local
// x or y (unit 1) or a texel coordinate in sub-texel units (unit 256). The reference's value, from its
// double arithmetic, lies within margin of that; wherever a decision keeps that margin, fixed point
// makes the reference's decision, and elsewhere the kernel asks the double arithmetic.
struct FixedAxis {
    bool usable = false;  // the quad's values fit the fixed-point walk
    std::int64_t start = 0, dx = 0, dy = 0;
    std::int64_t margin = 0;  // in units of 2^-32

    FixedAxis(double unit, double a, double c, double shift, double off, double scale, int cols, int rows) {
        const double ax = unit * a * scale, ay = unit * c * scale;
        const double t00 = unit * (off + (c * 0.5 + shift + a * 0.5) * scale);
        // Every term the reference's value is made of, at its largest: each of its four roundings is within
        // 2^-53 of it, so 2^-44 bounds their sum many times over; t00 is as near.
        const double size =
            unit * (std::fabs(off) +
                    std::fabs(scale) * (std::fabs(c) * (rows + 1.0) + std::fabs(shift) + std::fabs(a) * (cols + 1.0)));
        // Then the steps' roundings to double and to fixed point, for every step, and those of the start.
        const double steps = cols + rows + 2.0;
        const double error =
            size * 0x1p-44 + steps * (std::max(std::fabs(ax), std::fabs(ay)) * 0x1p-48 + 0x1p-31) + 0x1p-30;
        if (!(size < 0x1p28) || !(error < 0x1p-6)) return;  // also false for values that are not finite
        // Truncated to fixed point: off by less than one unit each, which error holds several times over.
        start = static_cast<std::int64_t>(t00 * 0x1p32);
        dx = static_cast<std::int64_t>(ax * 0x1p32);
        dy = static_cast<std::int64_t>(ay * 0x1p32);
        margin = static_cast<std::int64_t>(error * 0x1p32) + 2;
        usable = true;
    }

    // True when the value f keeps its margin from whole numbers; its whole part, f >> 32, is then the
    // reference's floor(t), and t is no whole number.
    [[nodiscard]] bool settled(std::int64_t f) const {
        const std::uint64_t fraction = static_cast<std::uint64_t>(f) & 0xFFFFFFFFu;
        const std::uint64_t m = static_cast<std::uint64_t>(margin);
        return fraction - (m + 1u) < 0x100000000u - 2u * m - 1u;  // wraps when fraction <= margin
    }
    // True when the reference's 0 <= t < limit surely holds, or surely fails, at the value f; limit is
    // in fixed point (its rounding is inside the margin).
    [[nodiscard]] bool surelyIn(std::int64_t f, std::int64_t limit) const { return f >= margin && f < limit - margin; }
    [[nodiscard]] bool surelyOut(std::int64_t f, std::int64_t limit) const {
        return f < -margin || f >= limit + margin;
    }

    // About the columns [lo, hi] where 0 <= t < limit on the row whose column 0 has the value row (the
    // ends are checked after); every column when t does not change along the row.
    void columns(std::int64_t row, std::int64_t limit, std::int64_t& lo, std::int64_t& hi) const {
        const auto floorDiv = [](std::int64_t n, std::int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); };
        lo = -(std::int64_t{1} << 61);
        hi = std::int64_t{1} << 61;
        if (dx > 0) {
            lo = -floorDiv(row, dx);  // ceil(-row / dx)
            hi = -floorDiv(row - limit, dx) - 1;
        } else if (dx < 0) {
            hi = floorDiv(row, -dx);
            lo = floorDiv(row - limit, -dx) + 1;
        }
    }
    // True when 0 <= t < limit surely fails at the column whose value is f and at every column before
    // it (failsBefore) or after it (failsAfter): the reference's t moves monotonically along a row.
    [[nodiscard]] bool failsBefore(std::int64_t f, std::int64_t limit) const {
        return dx > 0 ? f < -margin : dx < 0 ? f >= limit + margin : surelyOut(f, limit);
    }
    [[nodiscard]] bool failsAfter(std::int64_t f, std::int64_t limit) const {
        return dx > 0 ? f >= limit + margin : dx < 0 ? f < -margin : surelyOut(f, limit);
    }
};

// The general kernel: any transform, four pixels a step, the last one to three of a run with the spare
// lanes empty. Rows' runs and samples come from fixed point where it settles them.
class NeonSpan {
public:
    static constexpr bool kMasked = false;  // draws exactly the run it is given

    explicit NeonSpan(const QuadSetup& q)
        : m_q(q),
          m_blend(q),
          m_u(256.0, q.ia, q.ic, q.itx, q.uOff, q.uScale, q.colEnd, q.rowEnd),
          m_v(256.0, q.ib, q.id, q.ity, q.vOff, q.vScale, q.colEnd, q.rowEnd),
          m_x(1.0, q.ia, q.ic, q.itx, 0.0, 1.0, q.colEnd, q.rowEnd),
          m_y(1.0, q.ib, q.id, q.ity, 0.0, 1.0, q.colEnd, q.rowEnd),
          m_fixed(m_u.usable && m_v.usable),
          m_cover(m_x.usable && m_y.usable && q.w < 0x1p28 && q.h < 0x1p28),
          m_w(m_cover ? static_cast<std::int64_t>(q.w * 0x1p32) : 0),
          m_h(m_cover ? static_cast<std::int64_t>(q.h * 0x1p32) : 0) {
        const std::int64_t u[4] = {0, m_u.dx, 2 * m_u.dx, 3 * m_u.dx}, v[4] = {0, m_v.dx, 2 * m_v.dx, 3 * m_v.dx};
        m_uSteps[0] = vld1q_s64(u);
        m_uSteps[1] = vld1q_s64(u + 2);
        m_vSteps[0] = vld1q_s64(v);
        m_vSteps[1] = vld1q_s64(v + 2);
    }

    // Row j's covered run as fixed point settles it: 1 with the run [i0, i1), its ends surely covered
    // and the pixels beside them surely not (a row's covered pixels are contiguous); 0 when the row
    // surely has none; -1 when fixed point cannot tell, for the walker to settle.
    int run(int j, int& i0, int& i1) const {
        if (!m_cover) return -1;
        const std::int64_t x = m_x.start + m_x.dy * j, y = m_y.start + m_y.dy * j;
        const std::int64_t first = m_q.colBegin, last = m_q.colEnd - 1;
        std::int64_t xLo, xHi, yLo, yHi;
        m_x.columns(x, m_w, xLo, xHi);
        m_y.columns(y, m_h, yLo, yHi);
        const std::int64_t lo = std::max({first, xLo, yLo}), hi = std::min({last, xHi, yHi});
        if (lo > hi) {
            // No column meets every bound: those before lo fail the one that sets lo, those after hi the
            // one that sets hi.
            const bool before = lo == first || (lo == xLo ? m_x.failsBefore(x + m_x.dx * (lo - 1), m_w)
                                                          : m_y.failsBefore(y + m_y.dx * (lo - 1), m_h));
            const bool after = hi == last || (hi == xHi ? m_x.failsAfter(x + m_x.dx * (hi + 1), m_w)
                                                        : m_y.failsAfter(y + m_y.dx * (hi + 1), m_h));
            return before && after ? 0 : -1;
        }
        const auto in = [&](std::int64_t i) {
            return m_x.surelyIn(x + m_x.dx * i, m_w) && m_y.surelyIn(y + m_y.dx * i, m_h);
        };
        const auto out = [&](std::int64_t i) {
            return m_x.surelyOut(x + m_x.dx * i, m_w) || m_y.surelyOut(y + m_y.dx * i, m_h);
        };
        if (!in(lo) || !in(hi) || (lo > first && !out(lo - 1)) || (hi < last && !out(hi + 1))) {
            // A bound that does not change along the row and surely fails rules out the whole row.
            return (m_x.dx == 0 && m_x.surelyOut(x, m_w)) || (m_y.dx == 0 && m_y.surelyOut(y, m_h)) ? 0 : -1;
        }
        i0 = static_cast<int>(lo);
        i1 = static_cast<int>(hi) + 1;
        return 1;
    }

    void draw(int j, RowStart r, int i0, int i1, std::uint8_t* row, int) const {
        Walk w{r, 0, 0};
        if (m_fixed) {
            w.u = m_u.start + m_u.dy * j + m_u.dx * i0;
            w.v = m_v.start + m_v.dy * j + m_v.dx * i0;
        }
        for (int i = i0; i < i1; i += 4) group(w, i, std::min(4, i1 - i), row + static_cast<std::size_t>(i) * 4u);
    }

private:
    // Where a row's samples are: the row start for the exact path, the fixed-point values of the next pixel.
    struct Walk {
        RowStart r;
        std::int64_t u, v;
    };

    // The texel pairs and weights (of the second texel, 0..256) of four pixels; an empty lane is clear.
    struct Lanes {
        uint32x4_t tl, tr, bl, br, wx, wy;
    };

    // The first texel of the pair each sub-texel position f falls between, and the weight of the second;
    // a neighbour past the edge repeats the edge texel: the pair one texel in, all weight on the edge.
    static void cells(int32x4_t f, int last, int32x4_t& cell, uint32x4_t& weight) {
        const int32x4_t c = vshrq_n_s32(f, 8), lastV = vdupq_n_s32(last);
        const uint32x4_t w = vreinterpretq_u32_s32(vandq_s32(f, vdupq_n_s32(255)));
        weight = vbslq_u32(vcgtq_s32(c, lastV), vdupq_n_u32(256), vbicq_u32(w, vcltzq_s32(c)));
        cell = vminq_s32(vmaxq_s32(c, vdupq_n_s32(0)), lastV);
    }

    // The texel pairs at the four texel indices, upper and lower row, kept where keep is set.
    Lanes gather(int32x4_t index, uint32x4_t keep) const {
        const std::size_t stride = static_cast<std::size_t>(m_q.texW) * 4u;
        alignas(16) std::uint32_t top[8], bottom[8];
        const auto pair = [&](int k, std::int32_t at) {
            const std::uint8_t* p = m_q.texels + static_cast<std::size_t>(at) * 4u;
            std::memcpy(top + 2 * k, p, 8);
            std::memcpy(bottom + 2 * k, p + stride, 8);
        };
        pair(0, vgetq_lane_s32(index, 0));
        pair(1, vgetq_lane_s32(index, 1));
        pair(2, vgetq_lane_s32(index, 2));
        pair(3, vgetq_lane_s32(index, 3));
        const uint32x4x2_t t = vld2q_u32(top), b = vld2q_u32(bottom);
        const uint32x4_t none = vdupq_n_u32(0);
        return {vandq_u32(t.val[0], keep),
                vandq_u32(t.val[1], keep),
                vandq_u32(b.val[0], keep),
                vandq_u32(b.val[1], keep),
                none,
                none};
    }

    // The lanes of sub-texel positions (fu, fv) where drawn is set.
    Lanes place(int32x4_t fu, int32x4_t fv, uint32x4_t drawn) const {
        int32x4_t cx, cy;
        uint32x4_t wx, wy;
        cells(fu, m_q.texW - 2, cx, wx);
        cells(fv, m_q.texH - 2, cy, wy);
        Lanes l = gather(vmlaq_s32(cx, cy, vdupq_n_s32(m_q.texW)), drawn);
        l.wx = wx;
        l.wy = wy;
        return l;
    }

    // The lanes of pixels i .. i + n - 1 from fixed point; false when a value there does not settle.
    bool placeFixed(const Walk& w, int n, Lanes& l) const {
        const int64x2_t u01 = vaddq_s64(vdupq_n_s64(w.u), m_uSteps[0]), u23 = vaddq_s64(vdupq_n_s64(w.u), m_uSteps[1]);
        const int64x2_t v01 = vaddq_s64(vdupq_n_s64(w.v), m_vSteps[0]), v23 = vaddq_s64(vdupq_n_s64(w.v), m_vSteps[1]);
        const auto settled = [](const FixedAxis& a, int64x2_t f) {
            const std::uint64_t m = static_cast<std::uint64_t>(a.margin);
            const uint64x2_t fraction = vandq_u64(vreinterpretq_u64_s64(f), vdupq_n_u64(0xFFFFFFFFu));
            return vcltq_u64(vsubq_u64(fraction, vdupq_n_u64(m + 1u)), vdupq_n_u64(0x100000000u - 2u * m - 1u));
        };
        const uint64x2_t s01 = vandq_u64(settled(m_u, u01), settled(m_v, v01));
        const uint64x2_t s23 = vandq_u64(settled(m_u, u23), settled(m_v, v23));
        static constexpr std::uint32_t kLanes[4] = {0, 1, 2, 3};
        const uint32x4_t live = vcltq_u32(vld1q_u32(kLanes), vdupq_n_u32(static_cast<std::uint32_t>(n)));
        const uint32x4_t ok = vuzp1q_u32(vreinterpretq_u32_u64(s01), vreinterpretq_u32_u64(s23));
        if (vminvq_u32(vornq_u32(ok, live)) == 0) return false;
        // The whole parts, f >> 32, are the high halves; no value is a whole number, so 0 <= t <= n
        // exactly when 0 <= floor(t) < n.
        const int32x4_t ku = vuzp2q_s32(vreinterpretq_s32_s64(u01), vreinterpretq_s32_s64(u23));
        const int32x4_t kv = vuzp2q_s32(vreinterpretq_s32_s64(v01), vreinterpretq_s32_s64(v23));
        const uint32x4_t inside =
            vandq_u32(vcltq_u32(vreinterpretq_u32_s32(ku), vdupq_n_u32(static_cast<std::uint32_t>(m_q.texW) * 256u)),
                      vcltq_u32(vreinterpretq_u32_s32(kv), vdupq_n_u32(static_cast<std::uint32_t>(m_q.texH) * 256u)));
        const int32x4_t half = vdupq_n_s32(128);
        l = place(vsubq_s32(ku, half), vsubq_s32(kv, half), vandq_u32(inside, live));
        return true;
    }

    // The lanes of pixels i .. i + n - 1 from the reference's double arithmetic.
    Lanes placeExact(const Walk& w, int i, int n) const {
        const QuadSetup& q = m_q;
        alignas(16) std::int32_t fu[4] = {}, fv[4] = {};
        alignas(16) std::uint32_t drawn[4] = {};
        for (int k = 0; k < n; ++k) {
            const double px = static_cast<double>(i + k) + 0.5;
            const double x = w.r.x + q.ia * px;
            const double y = w.r.y + q.ib * px;
            const double u = q.uOff + x * q.uScale;
            const double v = q.vOff + y * q.vScale;
            if (!(u >= 0.0 && u <= q.texW && v >= 0.0 && v <= q.texH)) continue;
            fu[k] = subTexel(u);
            fv[k] = subTexel(v);
            drawn[k] = ~0u;
        }
        return place(vld1q_s32(fu), vld1q_s32(fv), vld1q_u32(drawn));
    }

    // Pixels i .. i + n - 1 (n is 1 to 4); dst is pixel i. The walk moves on by n pixels.
    void group(Walk& w, int i, int n, std::uint8_t* dst) const {
        Lanes l;
        if (!(m_fixed && placeFixed(w, n, l))) l = placeExact(w, i, n);
        w.u += m_u.dx * n;
        w.v += m_v.dx * n;
        if (clear(vorrq_u32(vorrq_u32(l.tl, l.tr), vorrq_u32(l.bl, l.br)))) return;  // nothing changes

        // t00 (256 - wx) + t10 wx, at most 255 * 256; then (T (256 - wy) + B wy + 32768) >> 16, split as
        // T = 256 H + L so that every product fits 16 bits: (H' + (L' >> 8) + 128) >> 8.
        const uint16x8_t wxb = both(l.wx), wyb = both(l.wy);
        const uint16x8_t k256 = vdupq_n_u16(256), low = vdupq_n_u16(255);
        const uint16x8_t wxa = vsubq_u16(k256, wxb), wya = vsubq_u16(k256, wyb);
        const auto across = [&](uint16x8_t left, uint16x8_t right) {
            return vmlaq_u16(vmulq_u16(left, wxa), right, wxb);
        };
        const auto down = [&](uint16x8_t t, uint16x8_t b) {
            const uint16x8_t hi = vmlaq_u16(vmulq_u16(vshrq_n_u16(t, 8), wya), vshrq_n_u16(b, 8), wyb);
            const uint16x8_t lo = vmlaq_u16(vmulq_u16(vandq_u16(t, low), wya), vandq_u16(b, low), wyb);
            return vshrq_n_u16(vaddq_u16(vsraq_n_u16(hi, lo, 8), vdupq_n_u16(128)), 8);
        };
        const Pixels t0 = split(l.tl), t1 = split(l.tr), b0 = split(l.bl), b1 = split(l.br);
        const Pixels s = {down(across(t0.even, t1.even), across(b0.even, b1.even)),
                          down(across(t0.odd, t1.odd), across(b0.odd, b1.odd))};

        if (n == 4) {
            store4(dst, m_blend.apply(s, load4(dst)));
        } else {
            alignas(16) std::uint8_t tmp[16] = {};
            std::memcpy(tmp, dst, static_cast<std::size_t>(n) * 4u);
            store4(tmp, m_blend.apply(s, load4(tmp)));
            std::memcpy(dst, tmp, static_cast<std::size_t>(n) * 4u);
        }
    }

    const QuadSetup& m_q;
    Blend m_blend;
    FixedAxis m_u, m_v;                  // texel coordinates, in sub-texel units
    FixedAxis m_x, m_y;                  // quad-local coordinates, for the rows' runs
    bool m_fixed;                        // samples are stepped in fixed point
    bool m_cover;                        // runs are settled in fixed point
    std::int64_t m_w, m_h;               // the quad's size in fixed point
    int64x2_t m_uSteps[2], m_vSteps[2];  // 0, 1, 2, 3 steps of a column
};

}  // namespace

void drawQuadNeon(const QuadSetup& q, Canvas& canvas) {
    drawRows(q, canvas, NeonSpan(q), [](const QuadSetup& quad, const BlitRow& b) { blitNeon(quad, b); });
}

}  // namespace eng::raster

#endif  // FURNELLE_RASTER_NEON
