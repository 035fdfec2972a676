// Hostile files in the writable folder and among the pictures: planted links and special files where the
// game writes its own files, pipes, endless devices and huge sparse files where it reads, and picture
// headers that promise more than the file holds. Each is one log line; nothing outside is touched, no
// earlier file is lost and nothing blocks or reads more than a real file would need.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/AnalyticsSettings.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/BytesRead.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}
// A file of size bytes that takes no room on the disk, starting with head.
void writeSparse(const std::string& path, const std::string& head, off_t size) {
    writeFile(path, head);
    ASSERT_EQ(::truncate(path.c_str(), size), 0);
}
bool isLink(const std::string& path) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(path, ec));
}
// Files in folder whose names start with prefix.
std::vector<std::string> namesStarting(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
}

// Runs work on a thread of its own and waits at most 20 s: a read that blocks on a pipe or reads an
// endless device never comes back, and is reported instead of hanging the test.
bool finishes(std::function<void()> work) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([work = std::move(work), done] {
        work();
        done->set_value();
    }).detach();
    return finished.wait_for(20s) == std::future_status::ready;
}

class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder = (fs::temp_directory_path() / ("furnelle-hostile-" + std::to_string(::getpid()))).string() + "/";
        outside = folder + "outside/";
        writable = folder + "writable/";
        fs::create_directories(outside);
        fs::create_directories(writable);
        victim = outside + "victim.txt";
        writeFile(victim, "not the game's\n");
        eng::FileUtils::shared().setWritablePath(writable);
        previousSink = eng::setLogSink([this](std::string_view line) {
            std::lock_guard lock(mutex);
            lines.emplace_back(line);
        });
    }
    void TearDown() override {
        eng::setLogSink(previousSink);
        eng::FileUtils::shared().setWritablePath({});
        eng::UserDefault::resetShared();
        AnalyticsSettings::set({});
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    [[nodiscard]] std::vector<std::string> logLines() {
        std::lock_guard lock(mutex);
        return lines;
    }
    void clearLog() {
        std::lock_guard lock(mutex);
        lines.clear();
    }

    std::string folder, outside, writable, victim;
    std::mutex mutex;
    std::vector<std::string> lines;
    eng::LogSink previousSink;
};

// A link planted under the old temporary or copy name of the photo or the settings is never opened:
// the file outside keeps its bytes, the game's file is a regular file of its own, the link stays.
TEST_F(HostileFiles, LinksPlantedUnderTheTemporaryAndCopyNamesAreNeverFollowed) {
    const std::string photo = writable + "Image_Save.png";
    const std::string settings = writable + eng::UserDefault::fileName();
    struct Case {
        const char* name;
        std::string link;
        std::function<void()> write;
        std::string file;
    };
    const Case cases[] = {
        {"photo", photo + ".tmp", [&] { ASSERT_TRUE(eng::Image::filled(4, 4, 1, 2, 3, 255).save(photo, false)); },
         photo},
        {"settings", settings + ".tmp",
         [&] {
             eng::UserDefault s(settings);
             s.setBool("kept", true);
             ASSERT_TRUE(s.flush());
         },
         settings},
        {"settings copy", settings + ".corrupt",
         [&] {
             writeFile(settings, "damaged\nkept=true\n");
             eng::UserDefault s(settings);
             EXPECT_TRUE(s.getBool("kept"));
         },
         settings},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_symlink(victim, c.link);
        c.write();
        EXPECT_EQ(readFile(victim), "not the game's\n");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.file)));
        EXPECT_TRUE(isLink(c.link)) << "the planted link is left alone";
        fs::remove(c.link);
        EXPECT_EQ(namesStarting(writable, fs::path(c.file).filename().string() + ".tmp").size(), 0u)
            << "no temporary file left behind";
    }
}

// A link, a pipe or a folder under the photo's or the settings' own name is refused with one line and
// kept as it is; what it points to is not written.
TEST_F(HostileFiles, ALinkOrSpecialFileUnderTheFileNameIsRefusedAndKept) {
    const std::string photo = writable + "Image_Save.png";
    const std::string settings = writable + eng::UserDefault::fileName();
    const auto save = [&] { return eng::Image::filled(4, 4, 1, 2, 3, 255).save(photo, false); };
    const auto flush = [&] {
        eng::UserDefault s(settings);
        s.setBool("kept", true);
        return s.flush();
    };
    struct Case {
        const char* name;
        const std::string& path;
        std::function<void(const std::string&)> plant;
        std::function<bool()> write;
    };
    const auto link = [&](const std::string& p) { fs::create_symlink(victim, p); };
    const auto fifo = [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); };
    const auto dir = [](const std::string& p) { fs::create_directory(p); };
    const Case cases[] = {
        {"photo over a link", photo, link, save},        {"photo over a pipe", photo, fifo, save},
        {"photo over a folder", photo, dir, save},       {"settings over a link", settings, link, flush},
        {"settings over a pipe", settings, fifo, flush},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant(c.path);
        const auto before = fs::symlink_status(c.path).type();
        clearLog();
        bool written = true;
        ASSERT_TRUE(finishes([&] { written = c.write(); }));
        EXPECT_FALSE(written);
        EXPECT_EQ(fs::symlink_status(c.path).type(), before);
        EXPECT_EQ(readFile(victim), "not the game's\n");
        EXPECT_EQ(logLines().size(), c.path == settings ? 2u : 1u) << "the settings' refused read and save";
        fs::remove(c.path);
    }
}

// The settings and analytics.cfg read only a regular file of a real size: a pipe, a link to an endless
// device or a huge sparse file is one line and counts as no file; a huge settings file goes aside whole.
TEST_F(HostileFiles, SettingsFilesAreReadOnlyWhenRegularAndOfARealSize) {
    const std::string settings = writable + eng::UserDefault::fileName();
    const std::string analytics = writable + "analytics.cfg";
    unsetenv("FURNELLE_ANALYTICS_ENDPOINT");
    unsetenv("FURNELLE_ANALYTICS_PROPERTY_ID");
    struct Case {
        const char* name;
        std::function<void(const std::string&)> plant;
        const char* reason;
    };
    const Case cases[] = {
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
        {"link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
        {"sparse 3 GB", [](const std::string& p) { writeSparse(p, "endpoint=big.example\nkept=true\n", 3LL << 30); },
         "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant(settings);
        c.plant(analytics);
        clearLog();
        bool kept = true;
        std::string endpoint = "unset";
        const std::uint64_t before = test::bytesRead();
        ASSERT_TRUE(finishes([&] {
            kept = eng::UserDefault(settings).getBool("kept", false);
            AnalyticsSettings::reload();
            endpoint = AnalyticsSettings::current().endpoint;
        }));
        EXPECT_LT(test::bytesRead() - before, 1u << 20);
        EXPECT_FALSE(kept);
        EXPECT_EQ(endpoint, "");
        const std::vector<std::string> got = logLines();
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].rfind("UserDefault: " + settings, 0), 0u) << got[0];
        EXPECT_NE(got[0].find(c.reason), std::string::npos) << got[0];
        EXPECT_EQ(got[1].rfind("GoogleAnalytics: " + analytics + " not read (", 0), 0u) << got[1];
        EXPECT_NE(got[1].find(c.reason), std::string::npos) << got[1];
        if (std::string(c.reason) == "larger than") {
            EXPECT_FALSE(fs::exists(settings));
            EXPECT_EQ(fs::file_size(settings + ".corrupt"), 3ull << 30) << "kept aside whole";
            fs::remove(settings + ".corrupt");
        } else {
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(settings))) << "left where it was";
            fs::remove(settings);
        }
        fs::remove(analytics);
    }
}

// Big-endian 32-bit number.
std::string be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
// One chunk: length, type, data and the CRC of type and data.
std::string chunk(const char* type, const std::string& data) {
    const std::string body = type + data;
    const auto crc = ::crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return be32(static_cast<std::uint32_t>(data.size())) + body + be32(static_cast<std::uint32_t>(crc));
}
// The signature and an 8-bit RGBA header of w x h.
std::string pngHead(std::uint32_t w, std::uint32_t h) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", be32(w) + be32(h) + std::string("\x08\x06\0\0\0", 5));
}

// A picture is checked by its signature and header before it is read whole: a huge sparse file, a pipe
// or a header too large is one line after a few bytes read.
TEST_F(HostileFiles, APictureFileIsCheckedBeforeItIsReadWhole) {
    const std::string path = writable + "picture.png";
    struct Case {
        const char* name;
        std::function<void()> plant;
        const char* line;
    };
    const Case cases[] = {
        {"sparse 3 GB of zeros", [&] { writeSparse(path, "", 3LL << 30); }, "is not a PNG picture"},
        {"sparse 3 GB after a usable header", [&] { writeSparse(path, pngHead(64, 64), 3LL << 30); }, "larger than"},
        {"header of 8193 x 8", [&] { writeSparse(path, pngHead(8193, 8), 4LL << 20); }, "outside 1..8192 per side"},
        {"pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant();
        clearLog();
        eng::Image img;
        const std::uint64_t before = test::bytesRead();
        ASSERT_TRUE(finishes([&] { img = eng::Image::loadPng(path); }));
        EXPECT_LT(test::bytesRead() - before, 1u << 20);
        EXPECT_TRUE(img.empty());
        const std::vector<std::string> got = logLines();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_NE(got[0].find(c.line), std::string::npos) << got[0];
        fs::remove(path);
    }
}

// A header of the largest size followed by a few bytes of data is refused before its pixels are made;
// a flat picture of that size, which deflate squeezes hardest, still loads.
TEST_F(HostileFiles, AHeaderThatPromisesMorePixelsThanTheFileHoldsIsRefusedAtOnce) {
    const std::string cut = pngHead(8192, 8192) +
                            chunk("IDAT", std::string("\x78\x9c\x63\x60\x00\x00\x00\x02\x00\x01", 10)) +
                            chunk("IEND", "");
    clearLog();
    const eng::Image img =
        eng::Image::decodePng(reinterpret_cast<const std::uint8_t*>(cut.data()), cut.size(), "cut.png");
    EXPECT_TRUE(img.empty());
    const std::vector<std::string> got = logLines();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], "PNG: cut.png is corrupt: 8192x8192 pixels need more data than its 10 bytes");

    const std::string flat = writable + "flat.png";
    ASSERT_TRUE(eng::Image::filled(8192, 512, 7, 7, 7, 255).save(flat, true));
    const eng::Image back = eng::Image::loadPng(flat);
    EXPECT_EQ(back.width, 8192);
    EXPECT_EQ(back.height, 512);
}

}  // namespace
