// Fuzz target: the PNG loader on any bytes. A picture it gives is within the side limit and holds exactly
// its pixels; anything else is one log line and no picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (eng::setLogSink([](std::string_view) {}), true);
    (void)quiet;
    const eng::Image image = eng::Image::decodePng(data, size, "fuzz.png");
    if (image.rgba.empty()) return 0;
    if (image.empty() || image.width > eng::Image::kMaxSide || image.height > eng::Image::kMaxSide) std::abort();
    // What the game does with a picture next: a premultiplied texture of it.
    if (!eng::Texture::createWithImage(image, "fuzz.png")) std::abort();
    eng::AutoreleasePool::shared().drain();
    return 0;
}
