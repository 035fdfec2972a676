// The engine's log through the Android log: each line reaches liblog whole under the tag "furnelle".
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/base/Log.h"
#include "platform/android/AndroidLog.h"

namespace {

// What the process writes to standard error while alive (Debian's liblog logs there).
struct StderrCapture {
    std::string path = "/tmp/android_log_test_" + std::to_string(::getpid());
    int saved = -1;
    StderrCapture() {
        std::fflush(stderr);
        saved = ::dup(2);
        std::FILE* f = std::fopen(path.c_str(), "w");
        if (f) {
            ::dup2(::fileno(f), 2);
            std::fclose(f);
        }
    }
    std::string stop() {
        std::fflush(stderr);
        if (saved >= 0) {
            ::dup2(saved, 2);
            ::close(saved);
            saved = -1;
        }
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    ~StderrCapture() {
        stop();
        std::remove(path.c_str());
    }
};

}  // namespace

TEST(AndroidLog, EngineLinesGoToTheAndroidLogUnderTheGamesTag) {
    StderrCapture capture;
    installAndroidLog();
    eng::log("ccp(POSX*%d,POSY*%d)", 398, 236);
    eng::log("%s", std::string(5000, 'x').c_str());  // cut to the engine's 4 KB
    eng::setLogSink({});
    const std::string text = capture.stop();
    EXPECT_NE(text.find("furnelle"), std::string::npos) << text;
    EXPECT_NE(text.find(" ccp(POSX*398,POSY*236)\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" " + std::string(4096, 'x') + "\n"), std::string::npos);
    EXPECT_EQ(text.find(std::string(4097, 'x')), std::string::npos);
}
