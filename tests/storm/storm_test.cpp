// Short seeded storms over the whole game, one starting at each animal: the salons, every control,
// life-cycle events and host notices, with the invariants checked after every frame.
#include "tests/storm/Storm.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/storm/HarnessHost.h"

namespace {

class ShortStorm : public ::testing::TestWithParam<int> {};

TEST_P(ShortStorm, KeepsEveryInvariant) {
    storm::HarnessHost host;
    storm::Options options;
    options.seed = 1000 + static_cast<std::uint64_t>(GetParam());
    options.firstAnimal = GetParam();
    options.events = 700;
    options.leaving = 0.02;
    storm::Storm storm(host, options);
    const storm::Figures f = storm.run();
    EXPECT_EQ(storm.failure(), "");
    EXPECT_GE(f.salonVisits, 1);
    std::printf("storm seed %llu: %ld events, %ld frames, %d animals, peak %zu children, %d live objects, %.1f s\n",
                static_cast<unsigned long long>(options.seed), f.events, f.frames, f.animals, f.peakChildren,
                f.peakLiveObjects, f.seconds);
}

INSTANTIATE_TEST_SUITE_P(FromEachAnimal, ShortStorm, ::testing::Range(0, 8));

}  // namespace
