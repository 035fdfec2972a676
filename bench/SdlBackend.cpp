// SDL2's software renderer: SDL_RenderCopyExF of straight-alpha textures into a software surface, with
// colour and alpha modulation and linear scaling asked for.
#include <SDL.h>

#include <cstdio>

#include "bench/Backend.h"

namespace rbench {

namespace {

// The arguments of one copy, kept between frames; the texture is borrowed from m_textures.
struct Draw {
    SDL_Texture* texture;
    SDL_FRect dst;
    double degrees;
    SDL_RendererFlip flip;
    eng::Color4B color;
};

class SdlBackend final : public Backend {
public:
    explicit SdlBackend(const rscene::Scene& scene)
        : m_pixels(static_cast<std::size_t>(rscene::kWidth) * rscene::kHeight) {
        // The hint is read when a texture is created, so it has to be set before the loop below.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        m_surface = SDL_CreateRGBSurfaceWithFormatFrom(m_pixels.data(), rscene::kWidth, rscene::kHeight, 32,
                                                       rscene::kWidth * 4, SDL_PIXELFORMAT_ARGB8888);
        m_renderer = m_surface ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
        // With no renderer the texture and draw lists stay empty, and each frame is then only the
        // black clear.
        if (!m_renderer) {
            std::fprintf(stderr, "sdl2: no software renderer: %s\n", SDL_GetError());
            return;
        }
        for (const eng::Image& img : scene.images) {
            // On a little-endian machine ABGR8888 lies in memory as R, G, B, A, which lets the
            // image's rgba bytes be uploaded as they are.
            SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                               img.width, img.height);
            SDL_UpdateTexture(t, nullptr, img.rgba.data(), img.width * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            // Textures are stored in the order of scene.images, so a placement's texture number
            // indexes both lists.
            m_textures.push_back(t);
        }
        for (const rscene::Placement& p : scene.placements) {
            const eng::Image& img = scene.images[static_cast<std::size_t>(p.texture)];
            const float w = static_cast<float>(img.width) * p.scaleX, h = static_cast<float>(img.height) * p.scaleY;
            // A placement gives its centre, SDL wants the top-left corner: a 100 x 60 image at
            // scale 0.5 centred on (200, 100) becomes {175, 85, 50, 30}.
            m_draws.push_back({m_textures[static_cast<std::size_t>(p.texture)],
                               {p.x - w / 2, p.y - h / 2, w, h},
                               p.degrees,
                               p.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                               p.color});
        }
    }
    // Textures go before the renderer that owns them, and the renderer before the surface it draws
    // on.
    ~SdlBackend() override {
        for (SDL_Texture* t : m_textures) SDL_DestroyTexture(t);
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_surface) SDL_FreeSurface(m_surface);
    }
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void drawFrame() override {
        clearOpaqueBlack(m_pixels.data(), m_pixels.size());
        if (!m_renderer) return;
        for (const Draw& d : m_draws) {
            // Colour and alpha modulation stay with the texture, so a placement that skipped them
            // would inherit the tint of the previous one sharing it.
            SDL_SetTextureColorMod(d.texture, d.color.r, d.color.g, d.color.b);
            SDL_SetTextureAlphaMod(d.texture, d.color.a);
            // The null source rectangle takes the whole texture, and the null centre turns it
            // about the middle of dst.
            SDL_RenderCopyExF(m_renderer, d.texture, nullptr, &d.dst, d.degrees, nullptr, d.flip);
        }
        // SDL may hold copies back in a batch; the flush carries them out, so m_pixels is complete
        // when the frame is timed or read.
        SDL_RenderFlush(m_renderer);
    }
    std::vector<std::uint8_t> frameRgba() const override { return argbToRgba(m_pixels, true); }

private:
    std::vector<std::uint32_t> m_pixels;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::vector<SDL_Texture*> m_textures;
    std::vector<Draw> m_draws;
};

}  // namespace

std::unique_ptr<Backend> makeSdl(const rscene::Scene& scene) {
    return std::make_unique<SdlBackend>(scene);
}

}  // namespace rbench
