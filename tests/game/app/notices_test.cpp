// The host's video-ad notices: a message box each, and the stored flag written and flushed at once.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/AndroidJNI.h"
#include "tests/game/app/AppFixture.h"

namespace {

using Notices = AppTest;
using Box = std::pair<std::string, std::string>;

TEST_F(Notices, VideoAdNoticesShowTheirBoxAndFlushTheStoredFlag) {
    game.boot(768, 1024);
    const Box available{"AdColony ad Available", "AdColony ad Available"};
    const Box shown{"AdColony Video Compelte", "AdColony Video Compelte"};
    // nullopt means that nothing was flushed yet, which differs from a flushed false.
    EXPECT_EQ(game.flushedBool("isAdColonyAdAvailable"), std::nullopt);

    AndroidJNI::isAdColonyAdAvailable();
    EXPECT_EQ(game.flushedBool("isAdColonyAdAvailable"), true);
    // A repeated notice leaves the flag true but still adds a second box, as the final list shows.
    AndroidJNI::isAdColonyAdAvailable();
    EXPECT_EQ(game.flushedBool("isAdColonyAdAvailable"), true);
    AndroidJNI::AdColonyVideoShown();
    EXPECT_EQ(game.flushedBool("isAdColonyAdAvailable"), false);
    // Boxes are compared in call order: two for the available notices, then one for the shown
    // video, which also turned the flag to false.
    EXPECT_EQ(game.messageBoxes(), (std::vector<Box>{available, available, shown}));
}

}  // namespace
