// cairo on an image surface: each texture a surface pattern drawn through the quad's matrix, with the
// bilinear filter or cairo's default one.
#include <cairo.h>

#include <map>

#include "bench/Backend.h"

namespace rbench {

namespace {

// A placement made ready once, so that a frame only replays it; the pattern is borrowed from
// m_patterns, which destroys it.
struct Draw {
    cairo_pattern_t* pattern;
    cairo_matrix_t matrix;  // texel space -> frame
    double w, h;            // texture size
    double alpha;
};

class CairoBackend final : public Backend {
public:
    CairoBackend(const rscene::Scene& scene, bool bilinear)
        : m_pixels(static_cast<std::size_t>(rscene::kWidth) * rscene::kHeight), m_bilinear(bilinear) {
        // The surface draws straight into m_pixels without a copy, so that vector must keep its
        // size and storage while the surface lives. The stride is in bytes: 768 * 4 = 3072.
        m_surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(m_pixels.data()), CAIRO_FORMAT_ARGB32,
                                                rscene::kWidth, rscene::kHeight, rscene::kWidth * 4);
        m_cr = cairo_create(m_surface);
        for (std::size_t k = 0; k < scene.list.size(); ++k) {
            const eng::DrawCommand& cmd = scene.list[k];
            Draw d{};
            d.pattern = patternFor(*cmd.texture, scene.placements[k].texture, cmd.color);
            double m[6];
            texelToCanvas(cmd, m);
            // cairo takes the matrix column by column (xx, yx, xy, yy, x0, y0), while m holds it
            // row by row, hence the order 0, 3, 1, 4, 2, 5.
            cairo_matrix_init(&d.matrix, m[0], m[3], m[1], m[4], m[2], m[5]);
            d.w = cmd.texture->width();
            d.h = cmd.texture->height();
            // Only the tint's alpha is left for drawing, as its colour is already in the texels:
            // 128 becomes about 0.502.
            d.alpha = cmd.color.a / 255.0;
            m_draws.push_back(d);
        }
    }
    ~CairoBackend() override {
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
        for (auto& [key, h] : m_patterns) {
            cairo_pattern_destroy(h.pattern);
            cairo_surface_destroy(h.surface);
        }
    }
    CairoBackend(const CairoBackend&) = delete;
    CairoBackend& operator=(const CairoBackend&) = delete;

    void drawFrame() override {
        // The clear writes the pixels behind cairo's back: the flush ends cairo's pending work on
        // them first, and the dirty mark afterwards makes it drop whatever it had cached.
        cairo_surface_flush(m_surface);
        clearOpaqueBlack(m_pixels.data(), m_pixels.size());
        cairo_surface_mark_dirty(m_surface);
        for (const Draw& d : m_draws) {
            // The matrix has to come before the source, because cairo fixes a pattern to the user
            // space in force when the source is set.
            cairo_set_matrix(m_cr, &d.matrix);
            cairo_set_source(m_cr, d.pattern);
            cairo_rectangle(m_cr, 0, 0, d.w, d.h);
            if (d.alpha >= 1.0) {
                cairo_fill(m_cr);
            } else {
                // A fill takes no opacity, so the quad becomes the clip and the paint covers it.
                // Without the reset, the next draws would be cut to this quad as well.
                cairo_clip(m_cr);
                cairo_paint_with_alpha(m_cr, d.alpha);
                cairo_reset_clip(m_cr);
            }
        }
        cairo_surface_flush(m_surface);
    }
    std::vector<std::uint8_t> frameRgba() const override { return argbToRgba(m_pixels, false); }

private:
    struct Held {
        std::vector<std::uint32_t> texels;
        cairo_surface_t* surface;
        cairo_pattern_t* pattern;
    };

    cairo_pattern_t* patternFor(const eng::Texture& t, int index, eng::Color4B tint) {
        // The texture index sits in the top byte with the tint below: index 2 with tint (255, 128,
        // 0) gives 0x02FF8000. Alpha is left out, so placements differing only in opacity share a
        // pattern. Indices must stay below 256 to keep keys distinct.
        const std::uint32_t key = static_cast<std::uint32_t>(index) << 24 | tint.r << 16 | tint.g << 8 | tint.b;
        auto it = m_patterns.find(key);
        if (it != m_patterns.end()) return it->second.pattern;
        // The surface will point into this entry's texels; a std::map never moves its entries, so
        // the pointer holds as more are added.
        Held& h = m_patterns[key];
        h.texels = tintedTexels(t, tint, true);
        h.surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(h.texels.data()),
                                                        CAIRO_FORMAT_ARGB32, t.width(), t.height(), t.width() * 4);
        h.pattern = cairo_pattern_create_for_surface(h.surface);
        cairo_pattern_set_extend(h.pattern, CAIRO_EXTEND_NONE);
        if (m_bilinear) cairo_pattern_set_filter(h.pattern, CAIRO_FILTER_BILINEAR);
        return h.pattern;
    }

    std::vector<std::uint32_t> m_pixels;
    bool m_bilinear;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
    std::map<std::uint32_t, Held> m_patterns;
    std::vector<Draw> m_draws;
};

}  // namespace

std::unique_ptr<Backend> makeCairo(const rscene::Scene& scene, bool bilinear) {
    return std::make_unique<CairoBackend>(scene, bilinear);
}

}  // namespace rbench
