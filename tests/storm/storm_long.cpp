// The long storm: storm_long [events [seed [width height]]] runs one seeded storm of that many host
// events over all animals and prints its figures; exits 1 at the first failed check.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/storm/HarnessHost.h"
#include "tests/storm/Storm.h"

int main(int argc, char** argv) {
    storm::Options options;
    options.events = argc > 1 ? std::atol(argv[1]) : 1000000;
    options.seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    if (argc > 4) {
        options.width = std::atoi(argv[3]);
        options.height = std::atoi(argv[4]);
    }
    storm::HarnessHost host;
    storm::Storm storm(host, options);
    const storm::Figures f = storm.run();
    std::printf("seed %llu, window %dx%d\n", static_cast<unsigned long long>(options.seed), options.width,
                options.height);
    std::printf("events %ld (touch points %ld), frames %ld, animals %d, salons opened %ld\n", f.events, f.touchPoints,
                f.frames, f.animals, f.salonVisits);
    std::printf("peak salon children %zu (falling hairs %zu), live objects %d, nodes %d, actions %d, looping %d\n",
                f.peakChildren, f.peakFallingHair, f.peakLiveObjects, f.peakNodes, f.peakActions, f.peakLooping);
    std::printf("wall time %.1f s\n", f.seconds);
    for (const auto& [what, count] : f.seen) std::printf("  seen %-24s %ld\n", what.c_str(), count);
    if (!storm.failure().empty()) {
        std::printf("FAILED: %s\n", storm.failure().c_str());
        return 1;
    }
    std::printf("PASSED\n");
    return 0;
}
