#include "engine/render/Texture.h"

#include <atomic>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/base/Log.h"
#include "engine/render/PixelMath.h"

namespace eng {

namespace {

// Each colour channel multiplied by its pixel's alpha in place, rounded as mul255; alpha kept. Four
// pixels a step where SSE2 is there (every x86-64), the same arithmetic in 16-bit lanes.
void premultiply(std::uint8_t* rgba, std::size_t pixels) {
    const std::uint8_t* src = rgba;
    std::uint8_t* dst = rgba;
    std::size_t i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const auto channels = [&](__m128i s16) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(s16, a), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; i + 4 <= pixels; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i * 4));
        const __m128i p = _mm_packus_epi16(channels(_mm_unpacklo_epi8(s, zero)), channels(_mm_unpackhi_epi8(s, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i * 4),
                         _mm_or_si128(_mm_andnot_si128(alphaBytes, p), _mm_and_si128(alphaBytes, s)));
    }
#endif
    for (; i < pixels; ++i) {
        const std::uint8_t* p = src + i * 4;
        std::uint8_t* q = dst + i * 4;
        const unsigned a = p[3];
        q[0] = mul255(p[0], a);
        q[1] = mul255(p[1], a);
        q[2] = mul255(p[2], a);
        q[3] = static_cast<std::uint8_t>(a);
    }
}

// True when every one of the pixels' alpha bytes is 255.
bool allOpaque(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return !rgba.empty();
}

// Serials in the order textures are made, from 1.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> made{0};
    return ++made;
}

std::atomic<Texture::ReleaseListener> releaseListener{nullptr};

}  // namespace

Texture* Texture::make(Image image, std::string key) {
#ifdef __GLIBC__
    // Pixel buffers are large and come and go with screens: each gets a mapping of its own, handed back
    // to the system when freed, so that memory stays flat over a long session instead of fragmenting
    // the heap. Set once, before the first picture's pixels.
    static const bool mapped = mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1;
    (void)mapped;
#endif
    if (image.empty()) {
        log("Texture: no pixels for %s", key.c_str());
        return nullptr;
    }
    auto* t = new Texture();
    t->m_width = image.width;
    t->m_height = image.height;
    t->m_key = std::move(key);
    premultiply(image.rgba.data(), image.rgba.size() / 4u);
    t->m_pixels = std::move(image.rgba);
    t->m_bounds = TexelBounds(t->m_pixels.data(), t->m_width, t->m_height);
    t->m_opaque = allOpaque(t->m_pixels);
    t->m_serial = nextSerial();
    return t;
}

Texture* Texture::make(int width, int height, std::vector<std::uint8_t> pixels, TexelBounds bounds, bool opaque,
                       std::string key) {
    auto* t = new Texture();
    t->m_width = width;
    t->m_height = height;
    t->m_key = std::move(key);
    t->m_pixels = std::move(pixels);
    t->m_bounds = std::move(bounds);
    t->m_opaque = opaque;
    t->m_serial = nextSerial();
    return t;
}

Texture::~Texture() {
    if (const ReleaseListener listener = releaseListener.load(std::memory_order_acquire)) listener(m_serial);
}

void Texture::setReleaseListener(ReleaseListener listener) {
    releaseListener.store(listener, std::memory_order_release);
}

Texture* Texture::createWithImage(const Image& image, std::string key) {
    Texture* t = make(image, std::move(key));
    if (t) t->autorelease();
    return t;
}

}  // namespace eng
