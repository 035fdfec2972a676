// Compositing and PNG output of a canvas.
#include "tools/artgen/canvas.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace artgen {

// Takes the smallest squared distance to the edges and a single square root at the end, then sets
// the sign by counting how many edges a ray to the right of the point crosses: an odd count is
// inside. An empty list skips the loop and gives a huge positive distance, so nothing is drawn.
float sdf::polygon(float px, float py, const std::vector<float>& pts) {
    std::size_t n = pts.size() / 2;
    float best = 1e30f;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        float xi = pts[2 * i], yi = pts[2 * i + 1], xj = pts[2 * j], yj = pts[2 * j + 1];
        float ex = xj - xi, ey = yj - yi, wx = px - xi, wy = py - yi;
        float len2 = ex * ex + ey * ey;
        float h = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
        float dx = wx - ex * h, dy = wy - ey * h;
        best = std::min(best, dx * dx + dy * dy);
        // The first test holds only for an edge that spans the point's row, so a horizontal edge
        // never reaches the division by yj - yi.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
    }
    float dist = std::sqrt(best);
    return inside ? -dist : dist;
}

void Canvas::blend(int x, int y, Rgb c, float a) {
    if (a <= 0) return;
    std::uint8_t* p = pixel(x, y);
    auto to8 = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    if (a >= 1.0f) {
        p[0] = to8(c.r), p[1] = to8(c.g), p[2] = to8(c.b), p[3] = 255;
        return;
    }
    float da = p[3] / 255.0f;
    float oa = a + da * (1 - a);
    if (oa <= 0) return;
    // Straight alpha: both weights are divided by the resulting alpha. With da = 1 and a = 0.25
    // they are 0.75 and 0.25; over an empty pixel wd is 0, so the colour goes in undarkened by the
    // zeroed background.
    float wd = da * (1 - a) / oa, ws = a / oa;
    p[0] = to8(c.r * ws + p[0] * wd);
    p[1] = to8(c.g * ws + p[1] * wd);
    p[2] = to8(c.b * ws + p[2] * wd);
    p[3] = to8(oa * 255.0f);
}

void Canvas::clear(Rgb c, std::uint8_t alpha) {
    for (std::size_t i = 0; i < m_px.size(); i += 4) {
        m_px[i] = static_cast<std::uint8_t>(c.r), m_px[i + 1] = static_cast<std::uint8_t>(c.g);
        m_px[i + 2] = static_cast<std::uint8_t>(c.b), m_px[i + 3] = alpha;
    }
}

namespace {
struct PngFailure {
    std::string message;
};
// libpng requires its error handler not to return, so the message is stored first and the jump
// comes last.
void onPngError(png_structp png, png_const_charp message) {
    static_cast<PngFailure*>(png_get_error_ptr(png))->message = message;
    png_longjmp(png, 1);
}
void onPngWarning(png_structp, png_const_charp) {}

// The libpng calls; a libpng error jumps back here and makes the write fail.
bool writeRows(png_structp png, png_infop info, std::FILE* file, int w, int h, png_const_bytep* rows) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Flat art: deflate level 1 alone shrinks it many times over. No filter, so that reading needs no
    // unfiltering: the system libpng undoes each filter a byte at a time, Sub in a serial chain.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    png_write_rows(png, const_cast<png_bytepp>(rows), static_cast<png_uint_32>(h));
    png_write_end(png, nullptr);
    return true;
}
}  // namespace

bool Canvas::writePng(const std::string& path, std::string& error) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    PngFailure failure;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_const_bytep> rows(static_cast<std::size_t>(m_h));
    for (int y = 0; y < m_h; ++y) rows[static_cast<std::size_t>(y)] = pixel(0, y);
    bool ok = png && info && writeRows(png, info, file, m_w, m_h, rows.data());
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // Closing flushes buffered bytes, so a full disk may show only here; hence the result can
    // still turn false after the rows were written.
    if (std::fclose(file) != 0) ok = false;
    if (!ok) error = path + ": " + (failure.message.empty() ? std::string("PNG write failed") : failure.message);
    return ok;
}

}  // namespace artgen
