// artgen: draws every picture and synthesises every sound of resources/ into the build's resource
// folder and copies the particle descriptions, using all cores. Usage: artgen <resources> <output>;
// with ARTGEN_PROFILE set it prints each job's time.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "tools/artgen/canvas.h"
#include "tools/artgen/content_list.h"
#include "tools/artgen/looks.h"
#include "tools/artgen/sounds.h"

namespace fs = std::filesystem;

// Reads the two tables, expands the picture rows into single pictures and lets a pool of threads
// draw and synthesise them before the main thread copies the particle files. One atomic counter
// hands out job numbers: with 12 sounds and 300 pictures, 0 to 11 are sounds and 12 to 311 index
// the size-sorted picture order. The tables, pictures and order are only read while the threads
// run; the shared writes are the counter, the failure flag and the console output. A failed job is
// reported and the rest carry on, and the exit code is then 1; wrong usage gives 2.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen <resources folder> <output folder>\n");
        return 2;
    }
    auto started = std::chrono::steady_clock::now();
    const fs::path source = argv[1], output = argv[2];
    std::vector<artgen::PictureRow> rows;
    std::vector<artgen::SoundRow> sounds;
    std::string error;
    if (!artgen::readPictureRows((source / "pictures.tsv").string(), rows, error) ||
        !artgen::readSoundRows((source / "sounds.tsv").string(), sounds, error)) {
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
        return 1;
    }
    std::error_code ec;
    fs::create_directories(output, ec);
    if (ec) {
        std::fprintf(stderr, "artgen: cannot create %s: %s\n", output.c_str(), ec.message().c_str());
        return 1;
    }
    std::vector<artgen::Picture> pictures = artgen::expandPictures(rows);
    // Largest first, so the big backgrounds do not end up alone at the end.
    std::vector<std::size_t> order(pictures.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices, so the pictures themselves stay in place; equal areas keep their expanded
    // order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return pictures[a].row->width * pictures[a].row->height > pictures[b].row->width * pictures[b].row->height;
    });

    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex logLock;
    // Takes logLock itself, and std::mutex is not recursive, so it must not be called with the
    // lock already held.
    auto fail = [&](const std::string& message) {
        std::lock_guard<std::mutex> lock(logLock);
        std::fprintf(stderr, "artgen: %s\n", message.c_str());
        failed = true;
    };
    const std::size_t jobs = order.size() + sounds.size();
    const bool profile = std::getenv("ARTGEN_PROFILE") != nullptr;
    auto work = [&] {
        // fetch_add returns the old value, so no two threads get the same job. Each thread stops
        // at its first number past the end.
        for (std::size_t j; (j = next.fetch_add(1)) < jobs;) {
            std::string message;
            auto jobStart = std::chrono::steady_clock::now();
            // Sounds first: the music is the longest single job.
            if (j >= sounds.size()) {
                const artgen::Picture& p = pictures[order[j - sounds.size()]];
                artgen::Canvas canvas(p.row->width, p.row->height);
                if (!artgen::drawLook(canvas, p.row->look, p.values)) {
                    fail("unknown look '" + p.row->look + "' for " + p.name);
                } else if (!canvas.writePng((output / p.name).string(), message)) {
                    fail(message);
                }
            } else {
                const artgen::SoundRow& s = sounds[j];
                auto samples = artgen::synthesise(s.kind, s.seconds, s.loop);
                if (samples.empty()) {
                    fail("unknown sound kind '" + s.kind + "' for " + s.name);
                } else if (!artgen::writeWav((output / s.name).string(), samples, message)) {
                    fail(message);
                }
            }
            // The time is taken before the lock, so waiting for another thread's output does not
            // count towards the job.
            if (profile) {
                double jobMs =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - jobStart).count();
                std::lock_guard<std::mutex> lock(logLock);
                std::printf(
                    "%8.1f ms  %s\n", jobMs,
                    j >= sounds.size() ? pictures[order[j - sounds.size()]].name.c_str() : sounds[j].name.c_str());
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp still gives one
    // worker.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> pool;
    // Each thread gets its own copy of work, but the captures are references, so all copies share
    // one counter and flag.
    for (unsigned i = 0; i < threads; ++i) pool.emplace_back(work);
    for (auto& t : pool) t.join();

    std::size_t plists = 0;
    for (const auto& entry : fs::directory_iterator(source / "particles", ec)) {
        if (entry.path().extension() != ".plist") continue;
        // Without overwrite_existing a second run into the same folder would fail on the files
        // already there.
        fs::copy_file(entry.path(), output / entry.path().filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) fail("cannot copy " + entry.path().string() + ": " + ec.message());
        // Counting a failed copy too does not matter, as the total is printed only when nothing
        // failed.
        ++plists;
    }
    if (failed) return 1;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::printf("artgen: %zu pictures, %zu sounds, %zu particle files in %.0f ms on %u threads\n", pictures.size(),
                sounds.size(), plists, ms, threads);
    return 0;
}
