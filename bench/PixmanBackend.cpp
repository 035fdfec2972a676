// pixman driven directly: one image per texture (and tint), the inverse transform in 16.16, bilinear, OVER.
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "bench/Backend.h"

namespace rbench {

namespace {

// One composite, worked out ahead: the images are borrowed from the backend's maps, and the
// rectangle is the part of the frame it touches.
struct Draw {
    pixman_image_t* source;
    pixman_image_t* mask;  // solid opacity, or null when opaque
    pixman_transform_t transform;
    int x, y, w, h;
};

class PixmanBackend final : public Backend {
public:
    explicit PixmanBackend(const rscene::Scene& scene)
        : m_pixels(static_cast<std::size_t>(rscene::kWidth) * rscene::kHeight) {
        m_target = pixman_image_create_bits(PIXMAN_a8b8g8r8, rscene::kWidth, rscene::kHeight, m_pixels.data(),
                                            rscene::kWidth * 4);
        for (std::size_t k = 0; k < scene.list.size(); ++k) {
            const eng::DrawCommand& cmd = scene.list[k];
            const auto& p = scene.placements[k];
            Draw d{};
            d.source = imageFor(*cmd.texture, p.texture, cmd.color);
            d.mask = cmd.color.a == 255 ? nullptr : opacity(cmd.color.a);
            double m[6];
            texelToCanvas(cmd, m);
            // pixman wants the map from frame to texel, so the 2 x 2 part is inverted through its
            // determinant, which must not be zero: a quad needs some area.
            const double det = m[0] * m[4] - m[1] * m[3];
            const double i0 = m[4] / det, i1 = -m[1] / det, i3 = -m[3] / det, i4 = m[0] / det;
            // The inverse shift takes the quad's origin back to texel (0, 0). At scale 2 and
            // origin (100, 50), i0 and i4 are 0.5, i2 is -50 and i5 is -25, so frame pixel (100,
            // 50) lands on texel 0.
            const double i2 = -(i0 * m[2] + i1 * m[5]), i5 = -(i3 * m[2] + i4 * m[5]);
            const double rows[3][3] = {{i0, i1, i2}, {i3, i4, i5}, {0, 0, 1}};
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) d.transform.matrix[r][c] = pixman_double_to_fixed(rows[r][c]);
            // Composite over the quad's bounding box, clipped to the frame.
            const double w = cmd.texture->width(), h = cmd.texture->height();
            // The four corners through the forward map; rotation or a flip can make any of them
            // the extreme. A 64 x 32 texture at scale 2 and origin (100, 50) spans x 100 to 228
            // and y 50 to 114.
            const double xs[4] = {m[2], m[0] * w + m[2], m[1] * h + m[2], m[0] * w + m[1] * h + m[2]};
            const double ys[4] = {m[5], m[3] * w + m[5], m[4] * h + m[5], m[3] * w + m[4] * h + m[5]};
            // Rounding outwards, floor here and ceil for the far edges, keeps partly covered
            // border pixels.
            const int x0 = std::max(0, static_cast<int>(std::floor(*std::min_element(xs, xs + 4))));
            const int y0 = std::max(0, static_cast<int>(std::floor(*std::min_element(ys, ys + 4))));
            const int x1 = std::min(rscene::kWidth, static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))));
            const int y1 = std::min(rscene::kHeight, static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))));
            // Nothing of the quad is inside the frame, so it gets no draw; those kept have a
            // positive width and height.
            if (x1 <= x0 || y1 <= y0) continue;
            d.x = x0;
            d.y = y0;
            d.w = x1 - x0;
            d.h = y1 - y0;
            m_draws.push_back(d);
        }
    }
    // pixman does not own the bits it was handed; the vectors holding them are freed after this
    // body, once the images are released.
    ~PixmanBackend() override {
        pixman_image_unref(m_target);
        for (auto& [key, img] : m_images) pixman_image_unref(img.image);
        for (auto& [a, img] : m_masks) pixman_image_unref(img);
    }
    PixmanBackend(const PixmanBackend&) = delete;
    PixmanBackend& operator=(const PixmanBackend&) = delete;

    void drawFrame() override {
        clearOpaqueBlack(m_pixels.data(), m_pixels.size());
        for (const Draw& d : m_draws) {
            // The transform belongs to the image, which several placements may share, so it is set
            // again before each composite.
            pixman_image_set_transform(d.source, &d.transform);
            // The source position equals the target position because the transform takes frame
            // pixels. Box pixels outside the quad sample transparent, and OVER leaves those as
            // they were.
            pixman_image_composite32(PIXMAN_OP_OVER, d.source, d.mask, m_target, d.x, d.y, 0, 0, d.x, d.y, d.w, d.h);
        }
    }
    std::vector<std::uint8_t> frameRgba() const override {
        // On a little-endian machine a8b8g8r8 lies in memory as R, G, B, A, so the bytes go out
        // without reordering.
        const auto* b = reinterpret_cast<const std::uint8_t*>(m_pixels.data());
        return {b, b + m_pixels.size() * 4};
    }

private:
    struct Held {
        std::vector<std::uint32_t> texels;
        pixman_image_t* image;
    };

    pixman_image_t* imageFor(const eng::Texture& t, int index, eng::Color4B tint) {
        // Texture index on top, tint colour below: index 3 with tint (16, 32, 48) gives
        // 0x03102030. Opacity is absent because the mask carries it.
        const std::uint32_t key = static_cast<std::uint32_t>(index) << 24 | tint.r << 16 | tint.g << 8 | tint.b;
        auto it = m_images.find(key);
        if (it != m_images.end()) return it->second.image;
        // The image reads this entry's texels in place; map entries do not move, so the pointer
        // stays good as others join.
        Held& h = m_images[key];
        h.texels = tintedTexels(t, tint, false);
        h.image = pixman_image_create_bits(PIXMAN_a8b8g8r8, t.width(), t.height(), h.texels.data(), t.width() * 4);
        pixman_image_set_filter(h.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(h.image, PIXMAN_REPEAT_NONE);
        return h.image;
    }

    pixman_image_t* opacity(std::uint8_t a) {
        auto it = m_masks.find(a);
        if (it != m_masks.end()) return it->second;
        // Multiplying by 257 spreads 8 bits over 16 exactly: 255 becomes 65535 and 128 becomes
        // 32896. Only the alpha matters in this mask, so the colour is zero.
        const pixman_color_t c{0, 0, 0, static_cast<std::uint16_t>(a * 257)};
        return m_masks[a] = pixman_image_create_solid_fill(&c);
    }

    std::vector<std::uint32_t> m_pixels;
    pixman_image_t* m_target = nullptr;
    std::map<std::uint32_t, Held> m_images;
    std::map<std::uint8_t, pixman_image_t*> m_masks;
    std::vector<Draw> m_draws;
};

}  // namespace

std::unique_ptr<Backend> makePixman(const rscene::Scene& scene) {
    return std::make_unique<PixmanBackend>(scene);
}

}  // namespace rbench
