// Checks one region of a saved window frame against a picture the screen draws there unscaled: nine in
// ten points of a grid over the region must match it. Arguments: frame, picture, x, y, width, height
// (view coordinates, y down, the same in both).
#include <cstdio>
#include <cstdlib>

#include "engine/render/Image.h"

namespace {
bool near(const eng::Image& a, const eng::Image& b, int x, int y) {
    const std::size_t ia =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + static_cast<std::size_t>(x)) * 4;
    const std::size_t ib =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width) + static_cast<std::size_t>(x)) * 4;
    for (int c = 0; c < 3; ++c) {
        if (std::abs(int(a.rgba[ia + static_cast<std::size_t>(c)]) - int(b.rgba[ib + static_cast<std::size_t>(c)])) > 3)
            return false;
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: frame_check FRAME PICTURE X Y WIDTH HEIGHT\n");
        return 2;
    }
    const eng::Image frame = eng::Image::loadPng(argv[1]);
    const eng::Image picture = eng::Image::loadPng(argv[2]);
    const int x0 = std::atoi(argv[3]), y0 = std::atoi(argv[4]), w = std::atoi(argv[5]), h = std::atoi(argv[6]);
    if (frame.empty() || picture.empty() || frame.width != 768 || frame.height != 1024 || w <= 0 || h <= 0 || x0 < 0 ||
        y0 < 0 || x0 + w > frame.width || y0 + h > frame.height || x0 + w > picture.width || y0 + h > picture.height) {
        std::fprintf(stderr, "frame_check: missing or mis-sized pictures, or a region outside them\n");
        return 1;
    }
    int matches = 0;
    int total = 0;
    for (int y = y0; y < y0 + h; y += 10)
        for (int x = x0; x < x0 + w; x += 10) {
            ++total;
            if (near(frame, picture, x, y)) ++matches;
        }
    std::printf("frame_check: %d of %d sampled points show %s\n", matches, total, argv[2]);
    return matches * 10 >= total * 9 ? 0 : 1;
}
