// Keeps the game tests off the network: whatever the developer's shell configures, analytics hits in
// this test program go nowhere unless a test points them at a server of its own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/AnalyticsSettings.h"

namespace {

class NoAnalyticsEndpoint : public ::testing::Environment {
public:
    void SetUp() override {
        unsetenv("FURNELLE_ANALYTICS_ENDPOINT");
        unsetenv("FURNELLE_ANALYTICS_PROPERTY_ID");
        AnalyticsSettings::set({});
    }
};

[[maybe_unused]] const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new NoAnalyticsEndpoint);

}  // namespace
