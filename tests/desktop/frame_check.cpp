// Checks a saved window frame against the home background: the sampled points away from the buttons
// must show Home_Bg1 or Home_Bg2. Arguments: frame, background 1, background 2.
#include <cstdio>
#include <cstdlib>

#include "engine/render/Image.h"

namespace {
bool near(const eng::Image& a, const eng::Image& b, int x, int y) {
    const std::size_t ia = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + static_cast<std::size_t>(x)) * 4;
    const std::size_t ib = (static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width) + static_cast<std::size_t>(x)) * 4;
    for (int c = 0; c < 3; ++c) {
        if (std::abs(int(a.rgba[ia + static_cast<std::size_t>(c)]) - int(b.rgba[ib + static_cast<std::size_t>(c)])) > 3) return false;
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: frame_check FRAME BG1 BG2\n");
        return 2;
    }
    const eng::Image frame = eng::Image::loadPng(argv[1]);
    const eng::Image bg1 = eng::Image::loadPng(argv[2]);
    const eng::Image bg2 = eng::Image::loadPng(argv[3]);
    if (frame.empty() || bg1.empty() || bg2.empty() || frame.width != 768 || frame.height != 1024 ||
        bg1.width != 768 || bg1.height != 1024 || bg2.width != 768 || bg2.height != 1024) {
        std::fprintf(stderr, "frame_check: missing or mis-sized pictures\n");
        return 1;
    }
    // View points (y down) clear of the Start button (y 474..614) and the sound toggle (y 914..1014).
    const int points[][2] = {{40, 40},   {384, 60},  {720, 40},  {60, 300},  {700, 300}, {384, 400},
                             {100, 700}, {650, 700}, {384, 800}, {600, 950}, {740, 1000}, {30, 980}};
    int matches = 0;
    int total = 0;
    for (const auto& p : points) {
        ++total;
        if (near(frame, bg1, p[0], p[1]) || near(frame, bg2, p[0], p[1])) ++matches;
    }
    std::printf("frame_check: %d of %d sampled points show the home background\n", matches, total);
    return matches * 10 >= total * 9 ? 0 : 1;
}
