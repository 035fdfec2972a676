// Frame times of every backend on every sub-scene (least, median and p95 per frame, covered Mpx/s), and with
// --save-frames=DIR frame 0 of each as PNG with its largest channel difference against pixman's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/Backend.h"
#include "engine/render/Image.h"

namespace {

using rbench::Backend;
using rbench::BackendKind;

// Each scene is built on first request and kept until exit, so all backends and repeats draw the
// same one. Later map insertions don't move existing entries, so callers may hold the returned
// reference.
const rscene::Scene& sceneOf(rscene::SubScene s) {
    static std::map<rscene::SubScene, rscene::Scene> scenes;
    auto it = scenes.find(s);
    if (it == scenes.end()) it = scenes.emplace(s, rscene::makeScene(s)).first;
    return it->second;
}

// The benchmark library may call this several times with growing iteration counts. Each call makes
// a fresh backend and sets the counters again, and its figures come from its own per-frame
// samples, not the library's averages.
void runFrames(benchmark::State& state, const BackendKind& kind, rscene::SubScene sub) {
    const rscene::Scene& scene = sceneOf(sub);
    const std::unique_ptr<Backend> backend = kind.make(scene);
    backend->drawFrame();  // first touch of every buffer outside the timing
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        backend->drawFrame();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    // An odd count takes the middle sample, an even one the mean of the two middle ones: with 4
    // samples, indices 1 and 2.
    const double median = ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
    // Nearest-rank percentile: 30 samples give ceil(28.5) = 29, so index 28. A single sample gives
    // rank 1, index 0, so the index stays in range for any non-empty run.
    const double p95 = ms[static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(ms.size()))) - 1];
    state.counters["min_ms"] = ms.front();
    state.counters["median_ms"] = median;
    state.counters["p95_ms"] = p95;
    state.counters["covered_px"] = static_cast<double>(scene.coveredPixels);
    // Pixels per microsecond equal megapixels per second: 786432 pixels in a 2 ms median give
    // 786432 / 2000 = 393.2.
    state.counters["mpx_s"] = static_cast<double>(scene.coveredPixels) / (median * 1e3);
    state.counters["frames"] = static_cast<double>(ms.size());
}

struct Diff {
    int maxDiff = 0;
    // Held as a percentage, 0 to 100.
    double within3 = 0;  // share of pixels whose channels all differ by at most 3
};

// Expects RGBA bytes, with a not empty and b at least as long, since a alone sets the loop bounds
// and the divisor.
Diff compare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    Diff d;
    std::size_t ok = 0;
    for (std::size_t i = 0; i + 3 < a.size(); i += 4) {
        int m = 0;
        // The worst channel stands for the pixel: (10, 20, 30, 255) against (12, 20, 34, 255)
        // gives 4, which can raise maxDiff and keeps the pixel out of within3.
        for (std::size_t k = 0; k < 4; ++k) m = std::max(m, std::abs(int(a[i + k]) - int(b[i + k])));
        d.maxDiff = std::max(d.maxDiff, m);
        ok += m <= 3;
    }
    d.within3 = 100.0 * static_cast<double>(ok) / static_cast<double>(a.size() / 4);
    return d;
}

// Frame 0 of every backend as PNG, and how far each lies from pixman's; fails when ours and the
// reference disagree on any byte.
int saveFrames(const std::string& dir) {
    auto kinds = rbench::availableBackends();
    // Dropped only here; the timed runs in main still include it.
    std::erase_if(kinds, [](const BackendKind& k) { return k.name == rbench::kClearOnly; });
    const std::string csvPath = dir + "/frame_diff.csv";
    std::FILE* csv = std::fopen(csvPath.c_str(), "w");
    if (!csv) {
        std::fprintf(stderr, "cannot write %s\n", csvPath.c_str());
        return 1;
    }
    std::fprintf(csv, "subscene,backend,max_channel_diff_vs_pixman,pct_pixels_within_3,checksum\n");
    int status = 0;
    for (rscene::SubScene sub : rscene::kAllSubScenes) {
        const rscene::Scene& scene = sceneOf(sub);
        // All frames of a sub-scene are gathered before any comparison, so the order in which
        // backends are listed doesn't matter.
        std::map<std::string, std::vector<std::uint8_t>> frames;
        for (const BackendKind& kind : kinds) {
            auto backend = kind.make(scene);
            backend->drawFrame();
            frames[kind.name] = backend->frameRgba();
        }
        std::vector<std::string> fast = {"ours"};
        for (const auto& kernel : rbench::kernelBackends()) fast.push_back(kernel.first);
        // Kernels without a frame here are passed over. A mismatch only sets the exit status, so
        // the remaining PNGs and CSV rows are still written for inspection.
        for (const std::string& name : fast)
            if (frames.count(name) && frames[name] != frames["ours_reference"]) {
                std::fprintf(stderr, "%s: %s differs from the reference\n", rscene::subSceneName(sub), name.c_str());
                status = 1;
            }
        const auto pix = frames.find("pixman");
        for (const BackendKind& kind : kinds) {
            const auto& f = frames[kind.name];
            eng::Image img;
            img.width = rscene::kWidth;
            img.height = rscene::kHeight;
            img.rgba = f;
            const std::string png = dir + "/" + rscene::subSceneName(sub) + "_" + kind.name + ".png";
            if (!img.save(png, false)) status = 1;
            std::string maxd = "", within = "";
            // Without a pixman frame both difference columns stay empty, but the checksum is still
            // written.
            if (pix != frames.end()) {
                const Diff d = compare(f, pix->second);
                maxd = std::to_string(d.maxDiff);
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.3f", d.within3);
                within = buf;
            }
            std::fprintf(csv, "%s,%s,%s,%s,%016llx\n", rscene::subSceneName(sub), kind.name.c_str(), maxd.c_str(),
                         within.c_str(), static_cast<unsigned long long>(rscene::checksum(f)));
        }
    }
    std::fclose(csv);
    std::printf("frames and %s written\n", csvPath.c_str());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Handled before the library parses the arguments, which would otherwise report this flag as
    // unrecognized. The prefix is 14 characters long, so the directory starts at argv[i] + 14.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--save-frames=", 14) == 0) return saveFrames(argv[i] + 14);

    // The registered lambdas hold references to these elements and run later, so the vector must
    // outlive the registration loops and stay unchanged; sub is a loop variable and is copied
    // instead.
    static const auto kinds = rbench::availableBackends();
    for (rscene::SubScene sub : rscene::kAllSubScenes)
        for (const BackendKind& kind : kinds) {
            const std::string name = std::string("raster/") + rscene::subSceneName(sub) + "/" + kind.name;
            benchmark::RegisterBenchmark(name.c_str(), [&kind, sub](benchmark::State& s) { runFrames(s, kind, sub); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
