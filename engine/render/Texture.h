// A picture ready for drawing: premultiplied RGBA8 pixels, row 0 at the top, and the name or key it
// was loaded under. Textures are shared by everything that draws them; each holder retains it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Image.h"
#include "engine/render/raster/TexelBounds.h"

namespace eng {

class Texture : public Object, private LiveCounter<Texture> {
public:
    // A texture holding a premultiplied copy of image (autoreleased); null and one log line for an
    // empty or inconsistent image.
    static Texture* createWithImage(const Image& image, std::string key);
    ~Texture() override;

    // Called with each texture's serial as it is destroyed, on the thread that drops it (null: nobody),
    // so that a copy of its pixels kept elsewhere (a GL texture) can be let go.
    using ReleaseListener = void (*)(std::uint64_t serial);
    static void setReleaseListener(ReleaseListener listener);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    // The file name it was loaded from, or the key it was added under.
    [[nodiscard]] const std::string& key() const { return m_key; }
    // width * height premultiplied RGBA pixels.
    [[nodiscard]] const std::uint8_t* pixels() const { return m_pixels.data(); }
    // Where the non-clear texels lie, for drawing.
    [[nodiscard]] const TexelBounds& bounds() const { return m_bounds; }
    // True when every texel's alpha is 255: drawn over anything, the picture shows alone.
    [[nodiscard]] bool opaque() const { return m_opaque; }
    // A number no other texture of this process has had or will have: a texture made where a released
    // one was keeps no identity with it.
    [[nodiscard]] std::uint64_t serial() const { return m_serial; }

private:
    friend class TextureCache;
    Texture() = default;
    // Same as createWithImage but not autoreleased: the caller owns the one reference. The pixels are
    // premultiplied in place and kept, so a caller done with its image moves it in.
    static Texture* make(Image image, std::string key);
    // A texture of width x height premultiplied pixels, their bounds and opacity, as make() left them.
    static Texture* make(int width, int height, std::vector<std::uint8_t> pixels, TexelBounds bounds, bool opaque,
                         std::string key);

    int m_width = 0;
    int m_height = 0;
    std::string m_key;
    std::vector<std::uint8_t> m_pixels;
    TexelBounds m_bounds;
    bool m_opaque = false;
    std::uint64_t m_serial = 0;
};

}  // namespace eng
