// The stored setting the video-ad notices flush, on a disk that fills up and on a folder that turns
// read-only: the earlier file stays as it was, the failure is one log line and the game goes on.
// (The photo's file under the same faults is covered with the camera's tests.)
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/AndroidJNI.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/GameHarness.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A small tmpfs mounted for the test's lifetime (needs the right to mount, as root here).
struct SmallDisk {
    std::string path;
    bool mounted = false;
    SmallDisk() {
        path = (fs::temp_directory_path() / ("furnelle-disk-" + std::to_string(::getpid()))).string() + "/";
        fs::create_directories(path);
        mounted = ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk() {
        if (mounted) ::umount2(path.c_str(), MNT_DETACH);
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Whatever room is left goes to a filler file.
    void fill() const {
        std::FILE* filler = std::fopen((path + "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        const std::vector<char> block(1024, 'x');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    void makeReadOnly() const {
        ASSERT_EQ(::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    }
};

class DiskFault : public ::testing::TestWithParam<bool> {};

TEST_P(DiskFault, AFailedFlushOfTheAdNoticeKeepsTheStoredFileAndSaysSoOnce) {
    const bool readOnly = GetParam();
    SmallDisk disk;
    if (!disk.mounted) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    GameHarness game;
    eng::FileUtils::shared().setWritablePath(disk.path);
    eng::UserDefault::resetShared();
    game.boot(768, 1024);
    const std::string file = disk.path + eng::UserDefault::fileName();

    AndroidJNI::isAdColonyAdAvailable();
    ASSERT_EQ(readFile(file), "isAdColonyAdAvailable=true\n");
    if (readOnly)
        disk.makeReadOnly();
    else
        disk.fill();
    game.clearLog();
    AndroidJNI::AdColonyVideoShown();

    EXPECT_EQ(readFile(file), "isAdColonyAdAvailable=true\n");
    EXPECT_FALSE(fs::exists(file + ".tmp"));
    std::vector<std::string> lines;
    for (const std::string& line : game.logLines())
        if (line.rfind("UserDefault:", 0) == 0) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(readOnly ? "Read-only" : "No space"), std::string::npos) << lines[0];
    EXPECT_EQ(game.messageBoxes().size(), 2u);  // the notice itself still happened
    const std::uint64_t before = game.frame();
    game.step(30);
    EXPECT_EQ(game.frame(), before + 30);

    // The value in memory is the new one; a later flush with room to write stores it.
    EXPECT_FALSE(eng::UserDefault::shared().getBool("isAdColonyAdAvailable", true));
    eng::FileUtils::shared().setWritablePath({});
    eng::UserDefault::resetShared();
}

INSTANTIATE_TEST_SUITE_P(FullOrReadOnly, DiskFault, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? std::string("ReadOnly") : std::string("Full"); });

}  // namespace
