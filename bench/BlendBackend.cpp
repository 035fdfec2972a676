// Blend2D on the calling thread: each texture (and tint) a premultiplied image blitted through the quad's
// matrix with bilinear sampling, source over, the opacity as the context's global alpha.
#include <blend2d/blend2d.h>

#include <map>

#include "bench/Backend.h"

namespace rbench {

namespace {

// One placement, ready to blit. The image pointer is borrowed from the backend's image map.
struct Draw {
    const BLImage* image;
    BLMatrix2D matrix;  // texel space -> frame
    double alpha;
};

class BlendBackend final : public Backend {
public:
    // Tinting and matrices are worked out once here, which leaves drawFrame with only the clear
    // and the blits. Command k is paired with placement k, so the scene's two lists must run in
    // the same order.
    explicit BlendBackend(const rscene::Scene& scene)
        : m_pixels(static_cast<std::size_t>(rscene::kWidth) * rscene::kHeight) {
        // The target draws straight into m_pixels without a copy, so that vector must not be
        // resized while the target exists.
        m_target.create_from_data(rscene::kWidth, rscene::kHeight, BL_FORMAT_PRGB32, m_pixels.data(),
                                  rscene::kWidth * 4);
        // No thread count: synchronous rendering on this thread.
        m_context.begin(m_target);
        m_context.set_comp_op(BL_COMP_OP_SRC_OVER);
        m_context.set_pattern_quality(BL_PATTERN_QUALITY_BILINEAR);
        for (std::size_t k = 0; k < scene.list.size(); ++k) {
            const eng::DrawCommand& cmd = scene.list[k];
            double m[6];
            texelToCanvas(cmd, m);
            // Blend2D takes the matrix as the x axis pair, the y axis pair, then the translation,
            // hence the interleaved order of m.
            m_draws.push_back({imageFor(*cmd.texture, scene.placements[k].texture, cmd.color),
                               BLMatrix2D(m[0], m[3], m[1], m[4], m[2], m[5]), cmd.color.a / 255.0});
        }
    }
    // Ending the context first detaches it from the target and the held images before any member
    // is destroyed.
    ~BlendBackend() override { m_context.end(); }
    BlendBackend(const BlendBackend&) = delete;
    BlendBackend& operator=(const BlendBackend&) = delete;

    void drawFrame() override {
        clearOpaqueBlack(m_pixels.data(), m_pixels.size());
        // The context keeps its alpha from the previous frame, so it is reset to match this local,
        // which then spares a call when neighbouring draws share an opacity.
        double alpha = 1.0;
        m_context.set_global_alpha(alpha);
        for (const Draw& d : m_draws) {
            if (d.alpha != alpha) m_context.set_global_alpha(alpha = d.alpha);
            m_context.set_transform(d.matrix);
            m_context.blit_image(BLPoint(0, 0), *d.image);
        }
        // Waits until the drawing is finished, so the pixels are complete for frameRgba and the
        // work counts in this frame's time.
        m_context.flush(BL_CONTEXT_FLUSH_SYNC);
    }
    std::vector<std::uint8_t> frameRgba() const override { return argbToRgba(m_pixels, false); }

private:
    // The image borrows the texels, so the two are kept together. Map nodes do not move on
    // insertion, which keeps earlier image pointers valid.
    struct Held {
        std::vector<std::uint32_t> texels;
        BLImage image;
    };

    const BLImage* imageFor(const eng::Texture& t, int index, eng::Color4B tint) {
        // The texture index takes the top 8 bits and must fit in them: index 2 with tint 255, 128,
        // 0 gives 0x02FF8000. Tint alpha is left out because it is applied per draw, so placements
        // differing only in opacity share an image.
        const std::uint32_t key = static_cast<std::uint32_t>(index) << 24 | tint.r << 16 | tint.g << 8 | tint.b;
        auto it = m_images.find(key);
        if (it != m_images.end()) return &it->second.image;
        Held& h = m_images[key];
        h.texels = tintedTexels(t, tint, true);
        h.image.create_from_data(t.width(), t.height(), BL_FORMAT_PRGB32, h.texels.data(), t.width() * 4,
                                 BL_DATA_ACCESS_READ);
        return &h.image;
    }

    std::vector<std::uint32_t> m_pixels;
    BLImage m_target;
    BLContext m_context;
    std::map<std::uint32_t, Held> m_images;
    std::vector<Draw> m_draws;
};

}  // namespace

std::unique_ptr<Backend> makeBlend2d(const rscene::Scene& scene) {
    return std::make_unique<BlendBackend>(scene);
}

}  // namespace rbench
