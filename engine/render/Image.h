// A picture in memory: 8-bit RGBA with straight alpha, row 0 at the top.
// Loading and saving go through libpng; failures log one line and return an empty image / false.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0 || rgba.empty(); }

    // Reads a PNG file (any colour type and depth); a missing or corrupt file logs and gives an empty image.
    [[nodiscard]] static Image loadPng(const std::string& path);
    // Decodes PNG bytes held in memory.
    [[nodiscard]] static Image decodePng(const std::uint8_t* data, std::size_t size, const std::string& nameForLog);
    // Writes an 8-bit PNG (RGBA, or RGB with the alpha dropped) through a temporary file renamed over
    // path; on any failure the earlier file is left as it was and false is returned.
    [[nodiscard]] bool save(const std::string& path, bool withAlpha) const;
};

}  // namespace eng
