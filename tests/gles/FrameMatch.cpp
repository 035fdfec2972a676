/*
 * Compares two frames channel by channel and turns the result into a test message. matchFrames()
 * flags the pixels that are off, counts them and looks for a solid 3 x 3 block; frameMismatch()
 * applies the limits and, on a failure, saves both pictures.
 */
#include "tests/gles/FrameMatch.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace gltest {

FrameMatch matchFrames(const eng::Canvas& drawn, const eng::Canvas& reference, int tolerance) {
    FrameMatch m;
    // Frames of different sizes cannot be compared pixel by pixel, so they are reported as wholly
    // off, with offSquare set to make frameMismatch() fail.
    if (drawn.width != reference.width || drawn.height != reference.height) {
        m.offPixels = m.pixels = 1;
        m.worst = 255;
        m.offSquare = true;
        return m;
    }
    const int w = drawn.width, h = drawn.height;
    m.pixels = static_cast<long>(w) * h;
    std::vector<unsigned char> off(static_cast<std::size_t>(m.pixels), 0);
    for (std::size_t p = 0; p < off.size(); ++p)
        for (std::size_t k = 0; k < 4; ++k) {
            const int d = std::abs(int{drawn.rgba[p * 4 + k]} - int{reference.rgba[p * 4 + k]});
            if (d > m.worst) m.worst = d;
            if (d > tolerance) off[p] = 1;
        }
    for (unsigned char o : off) m.offPixels += o;
    const auto at = [&](int x, int y) { return off[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x]; };
    // Stops at the first square in row order. A frame under 3 pixels wide or high has none and is
    // judged by its count alone.
    for (int y = 0; y + 2 < h && !m.offSquare; ++y)
        for (int x = 0; x + 2 < w; ++x) {
            bool all = true;
            for (int dy = 0; dy < 3 && all; ++dy)
                for (int dx = 0; dx < 3 && all; ++dx) all = at(x + dx, y + dy) != 0;
            if (all) {
                m.offSquare = true;
                m.squareX = x;
                m.squareY = y;
                break;
            }
        }
    return m;
}

std::string frameMismatch(const std::string& name, const eng::Canvas& drawn, const eng::Canvas& reference,
                          int tolerance) {
    const FrameMatch m = matchFrames(drawn, reference, tolerance);
    // For 768 x 1024 = 786432 pixels, 3932 off pixels still pass and 3933 fail. In a 1 x 1 frame a
    // single off pixel fails.
    if (!m.offSquare && m.offPixels * 200 <= m.pixels) return {};
    std::string file = name;
    for (char& c : file)
        if (c == '/' || c == ' ') c = '_';
    // The error code keeps a failed directory creation from throwing, so the mismatch text is
    // still returned.
    std::error_code ec;
    std::filesystem::create_directories("screenshots", ec);
    (void)drawn.toImage().save("screenshots/" + file + "_gles.png", true);
    (void)reference.toImage().save("screenshots/" + file + "_reference.png", true);
    std::string text = name + ": " + std::to_string(m.offPixels) + " of " + std::to_string(m.pixels) +
                       " pixels off by more than " + std::to_string(tolerance) + " (worst " + std::to_string(m.worst) +
                       ")";
    if (m.offSquare)
        text += ", a 3 x 3 square off at (" + std::to_string(m.squareX) + ", " + std::to_string(m.squareY) + ")";
    return text + "; frames in screenshots/" + file + "_*.png";
}

}  // namespace gltest
