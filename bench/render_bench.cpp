// Rendering costs that the game leans on: the texture purge run at every touch event, and quads
// whose cost should follow their covered area (thin rotated strands) rather than their bounding box.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TextureCache.h"

namespace {

// A cache of n textures, all still held, as during a salon visit: the purge walks and drops nothing.
void BM_PurgeUnusedAllHeld(benchmark::State& state) {
    auto& cache = eng::TextureCache::shared();
    cache.clear();
    std::vector<eng::RefPtr<eng::Texture>> held;
    const eng::Image pixel = eng::Image::filled(1, 1, 255, 255, 255, 255);
    for (int i = 0; i < state.range(0); ++i) held.emplace_back(cache.addImage(pixel, std::to_string(i)));
    for (auto _ : state) cache.purgeUnused();
    state.SetComplexityN(state.range(0));
    held.clear();
    cache.clear();
}
BENCHMARK(BM_PurgeUnusedAllHeld)->Range(64, 4096)->Complexity(benchmark::oN);

// One 24 x 300 strand picture drawn 150 tall, turned by the given angle: the 45-degree case covers
// about as many pixels as the upright one, so it should cost about the same.
void BM_RasterizeStrand(benchmark::State& state) {
    eng::RefPtr<eng::Texture> strand =
        eng::Texture::createWithImage(eng::Image::filled(24, 300, 200, 120, 40, 255), "strand");
    eng::DrawCommand c;
    c.texture = strand;
    c.source = eng::Rect(0, 0, 24, 300);
    c.size = {24, 300};
    c.toCanvas = eng::Affine2{1, 0, 0, -1, 384, 700} *
                 eng::Affine2::rotationClockwise(static_cast<float>(state.range(0))) *
                 eng::Affine2::scaling(1.0f, 0.5f) * eng::Affine2::translation(-12, 0);
    const eng::DrawList list(1, c);
    eng::Canvas canvas(768, 1024);
    for (auto _ : state) {
        eng::rasterizeReference(list, canvas);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RasterizeStrand)->Arg(0)->Arg(45)->Arg(90);

// A full-window opaque picture: the per-pixel cost of the reference path.
void BM_RasterizeFullWindow(benchmark::State& state) {
    eng::RefPtr<eng::Texture> bg =
        eng::Texture::createWithImage(eng::Image::filled(768, 1024, 90, 160, 220, 255), "bg");
    eng::DrawCommand c;
    c.texture = bg;
    c.source = eng::Rect(0, 0, 768, 1024);
    c.size = {768, 1024};
    c.toCanvas = eng::Affine2{1, 0, 0, -1, 0, 1024};
    const eng::DrawList list(1, c);
    eng::Canvas canvas(768, 1024);
    for (auto _ : state) {
        eng::rasterizeReference(list, canvas);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 768 * 1024);
}
BENCHMARK(BM_RasterizeFullWindow);

}  // namespace
