#include "engine/render/Texture.h"

#include <atomic>

#include "engine/base/Log.h"
#include "engine/render/PixelMath.h"

namespace eng {

Texture* Texture::make(const Image& image, std::string key) {
    if (image.empty()) {
        log("Texture: no pixels for %s", key.c_str());
        return nullptr;
    }
    auto* t = new Texture();
    t->m_width = image.width;
    t->m_height = image.height;
    t->m_key = std::move(key);
    t->m_pixels.resize(image.rgba.size());
    const std::uint8_t* src = image.rgba.data();
    std::uint8_t* dst = t->m_pixels.data();
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        const unsigned a = src[i + 3];
        dst[i] = mul255(src[i], a);
        dst[i + 1] = mul255(src[i + 1], a);
        dst[i + 2] = mul255(src[i + 2], a);
        dst[i + 3] = static_cast<std::uint8_t>(a);
    }
    t->m_bounds = TexelBounds(dst, t->m_width, t->m_height);
    static std::atomic<std::uint64_t> made{0};
    t->m_serial = ++made;
    return t;
}

Texture* Texture::createWithImage(const Image& image, std::string key) {
    Texture* t = make(image, std::move(key));
    if (t) t->autorelease();
    return t;
}

}  // namespace eng
