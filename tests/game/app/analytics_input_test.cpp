// Analytics settings from outside text: a refused endpoint is quoted safely in its one log line, and a
// settings file that starts with a byte-order mark keeps its first line.
#include <gtest/gtest.h>

#include <string>

#include "common/AnalyticsSettings.h"
#include "tests/game/app/log_capture.h"

namespace {

TEST(AnalyticsInput, ARefusedEndpointIsQuotedWithoutControlBytesAndTheReasonAlwaysFits) {
    struct Case {
        const char* name;
        std::string endpoint;
        std::string quoted;
    };
    const Case cases[] = {
        {"carriage return", "evil\rGoogleAnalytics: forged", "evil\\x0DGoogleAnalytics: forged"},
        {"line feed and escape", "a\nb\x1b[2J", "a\\x0Ab\\x1B[2J"},
        {"backslash", "a\\x0D", "a\\\\x0D"},
        {"5000 bytes", std::string(5000, 'h') + "/", std::string(120, 'h') + "... (5001 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        AnalyticsSettings::set({c.endpoint, "UA-1"});
        EXPECT_TRUE(AnalyticsSettings::current().endpoint.empty());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0],
                  "GoogleAnalytics: endpoint \"" + c.quoted + "\" is not a plain host[:port]; analytics is off");
    }
    AnalyticsSettings::set({});
}

TEST(AnalyticsInput, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const AnalyticsSettings s = AnalyticsSettings::parse(
        "\xEF\xBB\xBF"
        "endpoint = bom.example\nproperty_id=UA-9\n");
    EXPECT_EQ(s.endpoint, "bom.example");
    EXPECT_EQ(s.propertyId, "UA-9");
    // Only at the very start: elsewhere the bytes are part of the line.
    EXPECT_EQ(AnalyticsSettings::parse("\n\xEF\xBB\xBF"
                                       "endpoint = x.example\n")
                  .endpoint,
              "");
}

}  // namespace
