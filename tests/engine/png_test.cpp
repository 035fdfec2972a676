// PNG decoding of every stored format, broken files, round trips, RGB saves and failed saves.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>

#include "engine/render/Image.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/FileSizeLimit.h"

namespace {

// Writes a PNG exactly as described, for inputs our own saver never produces.
struct PngLayout {
    // Size in pixels; rows must hold h entries, and each must be long enough for w pixels at the
    // given type and depth, because libpng reads that many bytes from the row without knowing its
    // length.
    png_uint_32 w, h;
    int colorType, depth, interlace;
    // Packed bytes as PNG stores them: several pixels to a byte below 8 bits, high byte first at
    // 16 bits. Three 16-bit gray+alpha pixels take 3 * 2 * 2 = 12 bytes.
    std::vector<std::vector<std::uint8_t>> rows;
    std::vector<png_color> palette;
    // Alpha values for the first palette entries; entries beyond the end of the list are opaque.
    std::vector<std::uint8_t> trns;
};

// Returns void because ASSERT_NE needs that. A failed assertion leaves this function but not the
// calling test.
void writePng(const std::string& path, const PngLayout& s) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // No error handlers are given and no jump target is set, so a layout that libpng rejects ends
    // the process. Layouts must be valid; broken files are made from bytes further down.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, s.w, s.h, s.depth, s.colorType, s.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The palette has to be set before its transparency, and both before png_write_info, which
    // writes the chunks that precede the image data.
    if (!s.palette.empty()) png_set_PLTE(png, info, s.palette.data(), static_cast<int>(s.palette.size()));
    if (!s.trns.empty()) png_set_tRNS(png, info, s.trns.data(), static_cast<int>(s.trns.size()), nullptr);
    png_write_info(png, info);
    std::vector<png_bytep> ptrs;
    // libpng wants non-const row pointers but just reads through them here. They point into
    // s.rows, which outlives the write.
    for (auto& r : s.rows) ptrs.push_back(const_cast<png_bytep>(r.data()));
    png_write_image(png, ptrs.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the file, so it is complete when the test loads it.
    std::fclose(f);
}

// Reads one pixel, rows counted from the top, with no bounds check; callers first make sure the
// picture is not empty. For a width of 5, pixel (2, 1) starts at (1 * 5 + 2) * 4 = 28.
std::vector<std::uint8_t> px(const eng::Image& img, int x, int y) {
    const auto i = static_cast<std::size_t>((y * img.width + x) * 4);
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2], img.rgba[i + 3]};
}

// Red and blue change with x, green and alpha with y, so swapped channels, a flipped picture or a
// lost alpha show up. Pixel (2, 1) is 80, 50, 180, 195.
eng::Image gradient(int w, int h) {
    eng::Image img = eng::Image::filled(w, h, 0, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = &img.rgba[static_cast<std::size_t>((y * w + x) * 4)];
            p[0] = static_cast<std::uint8_t>(x * 40);
            p[1] = static_cast<std::uint8_t>(y * 50);
            p[2] = static_cast<std::uint8_t>(200 - x * 10);
            // For the 6x6 picture the last row gives 255 - 300 = -45, which the cast wraps to 211.
            // That does no harm, as the tests need varied bytes and not a smooth ramp.
            p[3] = static_cast<std::uint8_t>(255 - y * 60);
        }
    return img;
}

}  // namespace

TEST(Png, EveryStoredFormatBecomesStraightRgba8) {
    rt::TempDir dir;
    struct Case {
        const char* name;
        PngLayout layout;
        std::vector<std::uint8_t> topLeft, bottomRight;
    };
    // The 1-bit rows 0x80 and 0x40 set the first and the second pixel, the two corners checked. In
    // the palette case, entry 0 is fully transparent yet keeps its colour 10, 20, 30, so colours
    // are not multiplied by alpha. At 16 bits, 0xCCFF becomes 0xCC and 0x8000 becomes 0x80.
    const std::vector<Case> cases = {
        {"gray 1-bit",
         {2, 2, PNG_COLOR_TYPE_GRAY, 1, PNG_INTERLACE_NONE, {{0x80}, {0x40}}, {}, {}},
         {255, 255, 255, 255},
         {255, 255, 255, 255}},
        {"palette with transparency",
         {2, 1, PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE, {{0, 1}}, {{10, 20, 30}, {200, 100, 50}}, {0}},
         {10, 20, 30, 0},
         {200, 100, 50, 255}},
        {"16-bit gray+alpha, interlaced",
         {3,
          3,
          PNG_COLOR_TYPE_GRAY_ALPHA,
          16,
          PNG_INTERLACE_ADAM7,
          {std::vector<std::uint8_t>(12, 0x11),
           std::vector<std::uint8_t>(12, 0x22),
           {0x33, 0, 0x33, 0, 0x33, 0, 0x33, 0, 0xCC, 0xFF, 0x80, 0x00}},
          {},
          {}},
         {0x11, 0x11, 0x11, 0x11},
         {0xCC, 0xCC, 0xCC, 0x80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.path + "in.png";
        writePng(path, c.layout);
        const eng::Image img = eng::Image::loadPng(path);
        // Has to stop here on failure, since px would read outside an empty picture.
        ASSERT_FALSE(img.empty());
        EXPECT_EQ(img.width, static_cast<int>(c.layout.w));
        EXPECT_EQ(img.height, static_cast<int>(c.layout.h));
        EXPECT_EQ(px(img, 0, 0), c.topLeft);
        EXPECT_EQ(px(img, img.width - 1, img.height - 1), c.bottomRight);
    }
}

TEST(Png, BrokenInputsLogOneLineAndGiveNoPicture) {
    rt::TempDir dir;
    ASSERT_TRUE(gradient(5, 4).save(dir.path + "good.png", true));
    const std::vector<std::uint8_t> good = rt::readBytes(dir.path + "good.png");
    // The cases below cut or change bytes as far as 30 from the end and 33 from the start, which
    // needs a file longer than this.
    ASSERT_GT(good.size(), 60u);

    // The same file with its size fields (bytes 16..23 of IHDR) replaced, CRC fixed so only the size is wrong.
    auto withSize = [&](std::uint32_t w, std::uint32_t h) {
        std::vector<std::uint8_t> b = good;
        for (int k = 0; k < 4; ++k) {
            // PNG stores sizes high byte first: 8193 becomes 00 00 20 01.
            b[static_cast<std::size_t>(16 + k)] = static_cast<std::uint8_t>(w >> (24 - 8 * k));
            b[static_cast<std::size_t>(20 + k)] = static_cast<std::uint8_t>(h >> (24 - 8 * k));
        }
        // The checksum covers the 4-byte chunk type at offset 12 and the 13 header bytes after it,
        // 17 in all, and is stored right behind them at 29. Left stale, it would make the file
        // fail for the wrong reason.
        const uLong crc = crc32(0, b.data() + 12, 17);
        for (int k = 0; k < 4; ++k)
            b[static_cast<std::size_t>(29 + k)] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
        return b;
    };
    std::vector<std::uint8_t> badSignature = good;
    badSignature[1] = 'Q';
    std::vector<std::uint8_t> damagedData = good;
    damagedData[good.size() - 20] ^= 0xFF;  // inside the image data: its CRC no longer matches

    // The size cases reach the size check with a valid header. For the huge one, width * height *
    // 4 is far beyond an int, so it has to be refused before such a product sizes a buffer.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"signature only", std::vector<std::uint8_t>(good.begin(), good.begin() + 8)},
        {"wrong signature", badSignature},
        {"truncated in the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 20)},
        {"truncated in the data", std::vector<std::uint8_t>(good.begin(), good.end() - 30)},
        {"damaged data", damagedData},
        {"too wide", withSize(8193, 4)},
        {"too tall", withSize(5, 100000)},
        {"huge both ways", withSize(0x7FFFFFFF, 0x7FFFFFFF)},
        {"zero width", withSize(0, 4)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        rt::LogCapture logs;
        // For the empty case the length is 0 and data() may be null, so the decoder must cope with
        // both.
        const eng::Image fromMemory = eng::Image::decodePng(bytes.data(), bytes.size(), name);
        EXPECT_TRUE(fromMemory.empty());
        ASSERT_EQ(logs.lines.size(), 1u);
        // The name passed to the decoder has to appear in the message, so a log reader can tell
        // which picture failed.
        EXPECT_NE(logs.lines[0].find(name), std::string::npos) << logs.lines[0];

        rt::writeBytes(dir.path + "bad.png", bytes);
        EXPECT_TRUE(eng::Image::loadPng(dir.path + "bad.png").empty());
        // One line more than before: loading from a file must not log a second time on top of the
        // decoder.
        EXPECT_EQ(logs.lines.size(), 2u);
    }
    rt::LogCapture logs;
    EXPECT_TRUE(eng::Image::loadPng(dir.path + "missing.png").empty());
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST(Png, LargestAllowedSideLoads) {
    rt::TempDir dir;
    // One row keeps the largest width cheap to test. The low alpha of 4 would ruin the colours if
    // they were multiplied by it on the way.
    const eng::Image wide = eng::Image::filled(eng::Image::kMaxSide, 1, 1, 2, 3, 4);
    ASSERT_TRUE(wide.save(dir.path + "wide.png", true));
    const eng::Image back = eng::Image::loadPng(dir.path + "wide.png");
    EXPECT_EQ(back.width, eng::Image::kMaxSide);
    EXPECT_EQ(back.rgba, wide.rgba);
}

TEST(Png, RoundTripKeepsEveryByte) {
    rt::TempDir dir;
    const eng::Image img = gradient(5, 4);
    ASSERT_TRUE(img.save(dir.path + "rt.png", true));
    const eng::Image back = eng::Image::loadPng(dir.path + "rt.png");
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 4);
    EXPECT_EQ(back.rgba, img.rgba);
    // A save goes through a temporary file beside the target; after a success none may be left.
    EXPECT_FALSE(std::filesystem::exists(dir.path + "rt.png.tmp"));
}

TEST(Png, RgbSaveStoresEightBitRgbRowsTopFirst) {
    rt::TempDir dir;
    const eng::Image img = gradient(5, 4);
    ASSERT_TRUE(img.save(dir.path + "rgb.png", false));
    const rt::RawPng raw = rt::readRawPng(dir.path + "rgb.png");
    ASSERT_TRUE(raw.ok);
    EXPECT_EQ(raw.colorType, PNG_COLOR_TYPE_RGB);
    EXPECT_EQ(raw.depth, 8);
    // Width and height have to match before the loops index the raw rows.
    ASSERT_EQ(raw.width, 5u);
    ASSERT_EQ(raw.height, 4u);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            const std::vector<std::uint8_t> rgba = px(img, x, y);
            const auto* p = &raw.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x * 3)];
            EXPECT_EQ(std::vector<std::uint8_t>(p, p + 3), std::vector<std::uint8_t>(rgba.begin(), rgba.begin() + 3))
                << x << "," << y;  // colour kept, alpha dropped, not blended
        }
}

TEST(Png, FailedSaveLeavesTheEarlierFileByteIdentical) {
    rt::TempDir dir;
    const std::string target = dir.path + "photo.png";
    // The earlier picture differs from the next one in size and colour, so even a partial
    // overwrite changes the bytes.
    ASSERT_TRUE(eng::Image::filled(3, 3, 9, 9, 9, 255).save(target, false));
    const std::vector<std::uint8_t> earlier = rt::readBytes(target);
    const eng::Image next = gradient(6, 6);

    using F = eng::Image::SaveFault;
    // One fault for each stage of a save. Whichever stage fails, the save returns false, logs one
    // line, removes its temporary file and leaves the target alone.
    for (F fault : {F::Open, F::Write, F::Close, F::Rename}) {
        SCOPED_TRACE(static_cast<int>(fault));
        rt::LogCapture logs;
        eng::Image::failNextSave(fault);
        EXPECT_FALSE(next.save(target, false));
        EXPECT_EQ(rt::readBytes(target), earlier);
        EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
        EXPECT_EQ(logs.lines.size(), 1u);
    }

    // A temporary file that cannot be written whole (a file size limit binds root too).
    {
        rt::LogCapture logs;
        // Lives to the end of this block, so the saves further down are not bound by the limit.
        const test::FileSizeLimit limit(16);
        EXPECT_FALSE(next.save(target, true));
        EXPECT_EQ(rt::readBytes(target), earlier);
        EXPECT_EQ(logs.lines.size(), 1u);
    }
    if (::geteuid() != 0) {  // permissions bind only other users
        // Without write permission on the folder no temporary file can be created in it. The
        // target itself stays writable, so a save that wrote straight into it would succeed and be
        // noticed.
        std::filesystem::permissions(dir.path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_FALSE(next.save(target, true));
        // Restored before the other checks, because the last save needs the folder writable again.
        std::filesystem::permissions(dir.path, std::filesystem::perms::owner_all);
        EXPECT_EQ(rt::readBytes(target), earlier);
    }
    // A save does not create missing folders, and an empty picture is refused even when the path
    // is good.
    EXPECT_FALSE(next.save(dir.path + "no/such/folder/x.png", true));
    EXPECT_FALSE(eng::Image().save(target, true));
    EXPECT_EQ(rt::readBytes(target), earlier);

    // The fault hook is one-shot: the next save works.
    ASSERT_TRUE(next.save(target, true));
    EXPECT_EQ(eng::Image::loadPng(target).rgba, next.rgba);
}
