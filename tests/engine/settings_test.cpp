// Stored settings: values survive a flush and a new instance; corrupt files are read safely and kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/FileSizeLimit.h"

namespace fs = std::filesystem;

namespace {

// Runs stored settings against real files: what a flush writes, what a new instance reads back,
// how damaged lines and failed writes are handled, and use from several threads. Each test gets
// its own folder, and log lines are collected so that tests can count the reports. The last test
// instead goes through the shared settings and the writable folder, and has to put that global
// state back.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes running side by side out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("furnelle-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "UserDefault.txt").string();
        previousSink = eng::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        // The collecting sink points into this fixture, so it is replaced before the fixture is
        // destroyed.
        eng::setLogSink(previousSink);
        fs::remove_all(dir);
    }
    // A file that cannot be opened reads as an empty string; binary mode keeps the bytes exact for
    // comparison.
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path dir;
    std::string path;
    std::vector<std::string> lines;
    eng::LogSink previousSink;
};

}  // namespace

// The inner block ends the first instance before the second reads the file. A value set after the
// flush is lost with it, so destruction does not save. The odd key contains the separator, the
// escape sign and a line break, and must come back whole.
TEST_F(Settings, FlushedValuesReloadInANewInstanceAndUnflushedOnesDoNot) {
    {
        eng::UserDefault settings(path);
        EXPECT_FALSE(settings.getBool("isAdColonyAdAvailable"));
        EXPECT_TRUE(settings.getBool("isAdColonyAdAvailable", true));
        settings.setBool("isAdColonyAdAvailable", true);
        settings.setBool("odd key=with%signs\nand a newline", false);
        ASSERT_TRUE(settings.flush());
        settings.setBool("notFlushed", true);
    }
    eng::UserDefault reloaded(path);
    EXPECT_TRUE(reloaded.getBool("isAdColonyAdAvailable"));
    EXPECT_FALSE(reloaded.getBool("odd key=with%signs\nand a newline", true));
    EXPECT_FALSE(reloaded.getBool("notFlushed"));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_TRUE(lines.empty());
}

TEST_F(Settings, CorruptLinesAreIgnoredLoggedOnceAndTheFileIsKeptAside) {
    // Five bad lines between two good ones: no separator, an empty key, a value that is neither
    // true nor false, a broken escape, and raw bytes in a key. The last line is valid without a
    // newline.
    const std::string damaged = "good=true\ngarbage line\n=true\nbad=maybe\nbroken%G1=true\n\xff\x01=true\nlast=false";
    write(path, damaged);
    eng::UserDefault settings(path);
    EXPECT_TRUE(settings.getBool("good"));
    EXPECT_FALSE(settings.getBool("last", true));
    // The default of true comes back, which shows that the bad value was dropped and not read as
    // false.
    EXPECT_TRUE(settings.getBool("bad", true));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ignored 5 corrupt"), std::string::npos) << lines[0];

    ASSERT_TRUE(settings.flush());
    // The first flush after a damaged load keeps the original bytes beside the file, then writes
    // only the entries that were understood.
    EXPECT_EQ(read(path + ".corrupt"), damaged);
    EXPECT_EQ(read(path), "good=true\nlast=false\n");
}

TEST_F(Settings, AFailedFlushReportsFailureAndLeavesTheEarlierFile) {
    eng::UserDefault settings(path);
    settings.setBool("kept", true);
    ASSERT_TRUE(settings.flush());
    const std::string before = read(path);
    settings.setBool("kept", false);
    {
        // The new text, kept=false and a newline, is 11 bytes, well over the limit of 4; the block
        // lifts the limit before the checks.
        const test::FileSizeLimit limit(4);  // the new file cannot be written, even by root
        EXPECT_FALSE(settings.flush());
    }
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(read(path), before);
}

TEST_F(Settings, HostThreadsWriteWhileTheGameThreadReads) {
    eng::UserDefault settings(path);
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&settings, t] {
            // Each thread owns one key and ends at i = 199, an odd number, so the final value is
            // false. Its flushes at 0, 50, 100 and 150 overlap with those of the other threads.
            for (int i = 0; i < 200; ++i) {
                settings.setBool("k" + std::to_string(t), i % 2 == 0);
                if (i % 50 == 0) settings.flush();
            }
        });
    for (int i = 0; i < 200; ++i) (void)settings.getBool("k0");
    for (auto& w : writers) w.join();
    // The last flush inside a thread may predate its later values, so one more is needed after the
    // joins.
    ASSERT_TRUE(settings.flush());
    eng::UserDefault reloaded(path);
    // A default of true makes false prove that the key was really stored.
    for (int t = 0; t < 4; ++t) EXPECT_FALSE(reloaded.getBool("k" + std::to_string(t), true));
}

TEST_F(Settings, TheSharedSettingsFindTheWritableFolderFromAHostThreadWhileTheGameThreadAsksForIt) {
    // A fresh process: the folder is worked out at its first use, here by two threads at once (the host's
    // notice stores the ad flag while the first screen reads its analytics settings).
    ::setenv("FURNELLE_DATA_DIR", dir.c_str(), 1);
    // Both resets come before the thread starts, so that neither an earlier folder nor an earlier
    // settings instance is reused.
    eng::FileUtils::shared().setWritablePath({});
    eng::UserDefault::resetShared();
    std::string fromGame;
    std::thread host([] {
        eng::UserDefault::shared().setBool("isAdColonyAdAvailable", true);
        eng::UserDefault::shared().flush();
    });
    for (int i = 0; i < 100; ++i) fromGame = eng::FileUtils::shared().writablePath();
    // The file is complete only once the host thread has flushed and ended.
    host.join();
    EXPECT_EQ(fromGame, fs::absolute(dir).string() + "/");
    EXPECT_EQ(read(fromGame + eng::UserDefault::fileName()), "isAdColonyAdAvailable=true\n");
    // Leaves no shared state pointing at the folder that TearDown deletes.
    eng::UserDefault::resetShared();
    eng::FileUtils::shared().setWritablePath({});
    ::unsetenv("FURNELLE_DATA_DIR");
}
