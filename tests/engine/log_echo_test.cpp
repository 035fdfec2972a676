// Outside text quoted in the log: cut at a character boundary, never inside a UTF-8 sequence.
#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace {

TEST(LogEcho, ALongTextIsCutAtACharacterBoundaryAndMarkedWithItsLength) {
    EXPECT_EQ(eng::logEcho("short", 10), "short");
    EXPECT_EQ(eng::logEcho("exactly10!", 10), "exactly10!");
    // "é" is two bytes; a cut after its first byte steps back before it.
    EXPECT_EQ(eng::logEcho("abc\xC3\xA9"
                           "def",
                           4),
              "abc... (8 bytes)");
    EXPECT_EQ(eng::logEcho("abc\xC3\xA9"
                           "def",
                           5),
              "abc\xC3\xA9... (8 bytes)");
    EXPECT_EQ(eng::logEcho(std::string_view("\0\x7f", 2)), "\\x00\\x7F");
}

}  // namespace
