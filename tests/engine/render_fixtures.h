// Small helpers shared by the render, render-target and particle tests: a log capture, a private
// temporary folder, whole-file reads, and a raw libpng reader that reports the stored format.
#pragma once

#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace rt {

// Collects log lines while alive.
struct LogCapture {
    std::vector<std::string> lines;
    eng::LogSink previous;
    LogCapture() {
        previous = eng::setLogSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    ~LogCapture() { eng::setLogSink(std::move(previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
};

// A fresh folder under the system temp folder, removed with everything in it at the end.
struct TempDir {
    std::string path;  // ends with '/'
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "render_test_XXXXXX").string();
        if (::mkdtemp(tmpl.data())) path = tmpl + "/";
    }
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

inline std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A PNG file as stored, without conversions: its header fields and raw rows (top first).
struct RawPng {
    bool ok = false;
    png_uint_32 width = 0, height = 0;
    int depth = 0, colorType = 0;
    std::vector<std::vector<std::uint8_t>> rows;
};

inline RawPng readRawPng(const std::string& path) {
    RawPng out;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        out.ok = false;
        return out;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    png_get_IHDR(png, info, &out.width, &out.height, &out.depth, &out.colorType, nullptr, nullptr, nullptr);
    out.rows.assign(out.height, std::vector<std::uint8_t>(png_get_rowbytes(png, info)));
    for (auto& r : out.rows) png_read_row(png, r.data(), nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    out.ok = true;
    return out;
}

}  // namespace rt
