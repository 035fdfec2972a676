/*
 * Turns PNG bytes into RGBA pixels and back by wrapping libpng, whose errors arrive as long jumps.
 * loadPng checks a short head of the file, reads the whole of it and hands the bytes to decodePng,
 * which owns the buffers that decodeInto fills. save does the same for encodeInto, then finishes
 * the temporary file and moves it into place. The callbacks reach their data through a plain state
 * struct, and its error text is logged by the caller once libpng has been torn down. The one piece
 * of global state is the fault armed for the next save.
 */
#include "engine/render/Image.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/storage/SafeFile.h"

namespace eng {

namespace {

// Armed by failNextSave and used up by the next save, whatever that save's result.
Image::SaveFault g_nextFault = Image::SaveFault::None;

// State shared with libpng's callbacks. Everything with a destructor lives outside the setjmp frame,
// so a longjmp out of libpng never skips a destructor.
struct PngReadState {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    // Never passes size, so size - pos cannot wrap.
    std::size_t pos = 0;
    std::vector<std::uint8_t>* pixels = nullptr;
    std::vector<png_bytep>* rows = nullptr;
    std::size_t imageDataBytes = 0;  // the compressed picture data the file holds (its IDAT chunks)
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    // pngError writes here with a literal limit of 256, so this array and the one in PngWriteState
    // must stay at least that long.
    char error[256] = {};
};

// The signature and the header chunk: the first 33 bytes of every PNG file.
constexpr std::size_t kHeadBytes = 33;
// Deflate turns one byte into at most 1032 (a 258-byte match in two bits), so a header whose pixels
// need more than this many times the data the file holds is cut short, whatever follows.
constexpr std::size_t kMaxInflation = 1032;

// The high bytes are widened before shifting, so a top byte of 0x80 or more does not land in the
// sign bit of an int. Bytes 00 00 01 00 give 256.
std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Compared unsigned, so a stored side of 0xFFFFFFFF is too large rather than -1.
bool sideUsable(std::uint32_t side) {
    return side >= 1 && side <= static_cast<std::uint32_t>(Image::kMaxSide);
}

// The bytes of the IDAT chunks present in data, however many are cut off or missing.
std::size_t imageDataBytes(const std::uint8_t* data, std::size_t size) {
    std::size_t total = 0;
    // Starts after the 8-byte signature and needs size >= 8, or size - pos would wrap; decodePng
    // checks that first. Each turn needs 8 bytes for a chunk's length and type.
    for (std::size_t pos = 8; size - pos >= 8;) {
        const std::size_t length = bigEndian32(data + pos);
        const bool idat = std::memcmp(data + pos + 4, "IDAT", 4) == 0;
        if (std::memcmp(data + pos + 4, "IEND", 4) == 0) break;
        const std::size_t available = size - pos - 8;
        // A cut-off chunk counts only for what is there: a stated length of 1000 with 300 bytes
        // left adds 300.
        if (idat) total += length < available ? length : available;
        // Stops unless the chunk's data and its 4 CRC bytes are all present, which keeps pos
        // within size. The first test guards the subtraction in the second from wrapping.
        if (length >= available || available - length < 4) break;
        // Length, type and CRC take 12 bytes: a 13-byte header chunk at 8 leads to 33.
        pos += 12 + length;
    }
    return total;
}

// Serves reading and writing alike. It must not return to libpng, so it keeps the message, cut to
// fit, and jumps to the setjmp in decodeInto or encodeInto.
void pngError(png_structp png, png_const_charp message) {
    auto* msg = static_cast<char*>(png_get_error_ptr(png));
    std::snprintf(msg, 256, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

// Warnings are dropped and the work goes on; only errors stop it.
void pngWarning(png_structp, png_const_charp) {}

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* st = static_cast<PngReadState*>(png_get_io_ptr(png));
    // Compared with what is left instead of adding to pos, which could overflow. png_error does
    // not return, so the copy below runs only when the bytes exist.
    if (count > st->size - st->pos) png_error(png, "file is truncated");
    std::memcpy(out, st->data + st->pos, count);
    st->pos += count;
}

// Runs libpng; returns false with st.error set on any failure. Only plain data is touched after setjmp.
bool decodeInto(PngReadState* st) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, st->error, pngError, pngWarning);
    if (!png) {
        std::snprintf(st->error, sizeof st->error, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(st->error, sizeof st->error, "out of memory");
        return false;
    }
    // Errors in the libpng calls below come back here. png and info are set before this point and
    // not changed until they are destroyed, so their values are still defined after the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, st, readFromMemory);
#ifdef PNG_IGNORE_ADLER32
    // Every chunk's CRC already guards the compressed bytes; the stream's own checksum would only cost time.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    // Limits above ours so that our own check below gives the clearer message.
    png_set_user_limits(png, 0x7fffffffu, 0x7fffffffu);
    png_read_info(png, info);

    png_uint_32 w = 0, h = 0;
    int depth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colorType, &interlace, nullptr, nullptr);
    // loadPng tests the sides too, but bytes given straight to decodePng are first measured here.
    if (w == 0 || h == 0 || w > static_cast<png_uint_32>(Image::kMaxSide) ||
        h > static_cast<png_uint_32>(Image::kMaxSide)) {
        std::snprintf(st->error, sizeof st->error, "size %ux%u is outside 1..%d per side", static_cast<unsigned>(w),
                      static_cast<unsigned>(h), Image::kMaxSide);
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }

    // Refused before anything of its size is allocated: pixels the file cannot hold, even at the best
    // compression there is.
    const std::size_t bitsPerRow =
        static_cast<std::size_t>(w) * png_get_channels(png, info) * static_cast<std::size_t>(depth);
    // Rows round up to whole bytes: 9 pixels of 1 bit take 2. Filter bytes are left out, so this
    // stays a lower bound.
    const std::size_t leastRaw = (bitsPerRow + 7) / 8 * h;
    // At 8192x8192 in 8-bit RGBA, leastRaw is 268435456 and the quotient 260111, so fewer than
    // 260047 bytes of picture data are refused. The 64 is slack in the file's favour.
    if (leastRaw / kMaxInflation > st->imageDataBytes + 64) {
        std::snprintf(st->error, sizeof st->error, "%ux%u pixels need more data than its %zu bytes",
                      static_cast<unsigned>(w), static_cast<unsigned>(h), st->imageDataBytes);
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }

    // Every colour type and depth becomes 8-bit RGBA.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    // Transparency stored beside the pixels becomes a real alpha channel, so the filler below does
    // not make those pixels opaque.
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Adds an opaque alpha byte only to rows that have no alpha channel by now.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Must follow all the transformations: the row size read next then describes the converted
    // pixels, not the stored ones.
    png_read_update_info(png, info);

    const png_size_t rowBytes = png_get_rowbytes(png, info);
    // The buffer below has exactly 4 bytes per pixel; longer rows would run past its end.
    if (rowBytes != static_cast<png_size_t>(w) * 4u) {
        std::snprintf(st->error, sizeof st->error, "unexpected row size %zu", static_cast<std::size_t>(rowBytes));
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    st->width = w;
    st->height = h;
    // Both vectors belong to decodePng, so a jump out of the reads below still leaves them to be
    // freed there.
    st->pixels->assign(static_cast<std::size_t>(w) * h * 4u, 0);
    st->rows->resize(h);
    // Taken after assign, which may move the buffer.
    for (png_uint_32 y = 0; y < h; ++y) (*st->rows)[y] = st->pixels->data() + static_cast<std::size_t>(y) * rowBytes;
    png_read_image(png, st->rows->data());
    // Reads on to the end chunk, so a file cut off after its last pixel fails as well.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// State of one save; the file handle and flags are plain data for the same reason as above.
struct PngWriteState {
    std::FILE* file = nullptr;
    bool failWrite = false;
    char error[256] = {};
};

void writeToFile(png_structp png, png_bytep data, png_size_t count) {
    auto* st = static_cast<PngWriteState*>(png_get_io_ptr(png));
    // An injected fault is tested first, so nothing is written and errno is not consulted.
    if (st->failWrite || std::fwrite(data, 1, count, st->file) != count) {
        png_error(png, st->failWrite ? "write failed (injected)" : std::strerror(errno));
    }
}

void flushFile(png_structp png) {
    auto* st = static_cast<PngWriteState*>(png_get_io_ptr(png));
    if (std::fflush(st->file) != 0) png_error(png, std::strerror(errno));
}

// scratch holds one RGB row and needs width * 3 bytes when withAlpha is false; the caller owns it
// so that a jump cannot leak it. img must not be empty.
bool encodeInto(PngWriteState* st, const Image* img, bool withAlpha, std::vector<std::uint8_t>* scratch) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, st->error, pngError, pngWarning);
    if (!png) {
        std::snprintf(st->error, sizeof st->error, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(st->error, sizeof st->error, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, st, writeToFile, flushFile);
    png_set_IHDR(png, info, static_cast<png_uint_32>(img->width), static_cast<png_uint_32>(img->height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t w = static_cast<std::size_t>(img->width);
    for (int y = 0; y < img->height; ++y) {
        const std::uint8_t* src = img->rgba.data() + static_cast<std::size_t>(y) * w * 4u;
        if (withAlpha) {
            png_write_row(png, src);
        } else {
            // Takes three bytes of every four: pixel 2 moves from byte 8 to byte 6. Colours are
            // copied unblended, so a transparent pixel shows its full colour.
            for (std::size_t x = 0; x < w; ++x) std::memcpy(scratch->data() + x * 3u, src + x * 4u, 3);
            png_write_row(png, scratch->data());
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

Image Image::filled(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    Image img;
    // Tested before the casts below, where a negative size would become huge.
    if (w < 1 || h < 1) return img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = r;
        img.rgba[i + 1] = g;
        img.rgba[i + 2] = b;
        img.rgba[i + 3] = a;
    }
    return img;
}

Image Image::loadPng(const std::string& path) {
    // The signature and the header first: a file that is no usable picture is never read whole.
    std::string bytes;
    std::string why;
    switch (readFileHead(path, kHeadBytes, bytes, why)) {
        case ReadStatus::Ok:
        // More bytes than the head is the normal case here, so this counts as success.
        case ReadStatus::TooLarge:
            break;
        case ReadStatus::Missing:
            log("PNG: cannot open %s", path.c_str());
            return {};
        case ReadStatus::Refused:
            log("PNG: cannot read %s: %s", path.c_str(), why.c_str());
            return {};
    }
    const auto* head = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // The length is tested first because the signature check reads 8 bytes.
    if (bytes.size() < 8 || png_sig_cmp(head, 0, 8) != 0) {
        log("PNG: %s is not a PNG picture", path.c_str());
        return {};
    }
    // After the signature come the chunk's length at 8, type at 12, width at 16 and height at 20.
    // A shorter head skips this test and is left to decodePng.
    if (bytes.size() == kHeadBytes && std::memcmp(head + 12, "IHDR", 4) == 0 &&
        (!sideUsable(bigEndian32(head + 16)) || !sideUsable(bigEndian32(head + 20)))) {
        log("PNG: %s is corrupt: size %ux%u is outside 1..%d per side", path.c_str(),
            static_cast<unsigned>(bigEndian32(head + 16)), static_cast<unsigned>(bigEndian32(head + 20)), kMaxSide);
        return {};
    }
    // Refills bytes from the start of the file, so head must not be used from here on.
    switch (readRegularFile(path, kMaxFileBytes, bytes, why)) {
        case ReadStatus::Ok:
            break;
        case ReadStatus::Missing:
            log("PNG: cannot open %s", path.c_str());
            return {};
        case ReadStatus::TooLarge:
        case ReadStatus::Refused:
            log("PNG: cannot read %s: %s", path.c_str(), why.c_str());
            return {};
    }
    return decodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), path);
}

Image Image::decodePng(const std::uint8_t* data, std::size_t size, const std::string& nameForLog) {
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        log("PNG: %s is not a PNG picture", nameForLog.c_str());
        return {};
    }
    std::vector<std::uint8_t> pixels;
    std::vector<png_bytep> rows;
    PngReadState st;
    st.data = data;
    st.size = size;
    st.pixels = &pixels;
    st.rows = &rows;
    st.imageDataBytes = imageDataBytes(data, size);
    // On failure the buffers die here, so a half-decoded picture is never returned.
    if (!decodeInto(&st)) {
        log("PNG: %s is corrupt: %s", nameForLog.c_str(), st.error);
        return {};
    }
    Image img;
    img.width = static_cast<int>(st.width);
    img.height = static_cast<int>(st.height);
    img.rgba = std::move(pixels);
    return img;
}

void Image::failNextSave(SaveFault fault) {
    g_nextFault = fault;
}

bool Image::save(const std::string& path, bool withAlpha) const {
    // Taken and cleared before anything can return, so even a save of an empty picture uses it up.
    const SaveFault fault = g_nextFault;
    g_nextFault = SaveFault::None;
    if (empty()) {
        log("PNG: nothing to save to %s (empty picture)", path.c_str());
        return false;
    }
    // A new temporary file beside the photo, renamed over it: a planted name or link is never opened.
    SafeWrite out(path);
    PngWriteState st;
    st.failWrite = fault == SaveFault::Write;
    st.file = fault == SaveFault::Open ? nullptr : out.file();
    if (!st.file) {
        log("PNG: cannot save %s: %s", path.c_str(), fault == SaveFault::Open ? "injected" : out.error().c_str());
        return false;
    }
    std::vector<std::uint8_t> scratch(static_cast<std::size_t>(width) * 3u);
    bool ok = encodeInto(&st, this, withAlpha, &scratch);
    // The order matters: encode, finish, then move, each only if the step before succeeded, so an
    // incomplete file never replaces the earlier one. The reason is copied into st.error for the
    // single log line at the end.
    if (ok && !out.finish()) {
        std::snprintf(st.error, sizeof st.error, "%s", out.error().c_str());
        ok = false;
    }
    if (ok && fault == SaveFault::Close) {
        std::snprintf(st.error, sizeof st.error, "closing failed");
        ok = false;
    }
    // An injected rename fault skips moveIntoPlace altogether, leaving the file at path untouched.
    if (ok && (fault == SaveFault::Rename || !out.moveIntoPlace())) {
        std::snprintf(st.error, sizeof st.error, "%s",
                      fault == SaveFault::Rename ? "rename failed: injected" : out.error().c_str());
        ok = false;
    }
    if (!ok) log("PNG: cannot save %s: %s", path.c_str(), st.error);
    return ok;
}

}  // namespace eng
