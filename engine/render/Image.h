// A picture in memory: 8-bit RGBA with straight alpha, row 0 at the top.
// Loading and saving go through libpng; failures log one line and return an empty image / false.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct Image {
    // Pictures wider or taller than this are refused as corrupt.
    static constexpr int kMaxSide = 8192;
    // Picture files larger than this are refused unread; no picture the game uses comes near it.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    // A width x height picture filled with one straight colour (sizes < 1 give an empty image).
    [[nodiscard]] static Image filled(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

    // True when there is nothing to draw, or the pixel buffer does not match the size.
    [[nodiscard]] bool empty() const {
        return width <= 0 || height <= 0 ||
               rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    }

    // Reads a PNG file (any colour type and depth); a missing or corrupt file logs and gives an empty image.
    // Only a regular file is read, its signature and header checked before the rest is read.
    [[nodiscard]] static Image loadPng(const std::string& path);
    // Decodes PNG bytes held in memory; corrupt bytes log one line naming nameForLog and give an empty image.
    // A header whose pixels need more data than the bytes hold is refused before its size is allocated.
    [[nodiscard]] static Image decodePng(const std::uint8_t* data, std::size_t size, const std::string& nameForLog);
    // Writes an 8-bit PNG (RGBA, or RGB with the alpha dropped) through a new temporary file renamed over
    // path; on any failure, or a link or special file under path, the earlier file is left as it was and
    // false is returned.
    [[nodiscard]] bool save(const std::string& path, bool withAlpha) const;

    // Test hook: the next save fails at the given step, as a full disk or a vanished folder would.
    enum class SaveFault { None, Open, Write, Close, Rename };
    static void failNextSave(SaveFault fault);
};

}  // namespace eng
