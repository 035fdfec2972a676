// Game-logic costs a child feels, headless on one core: the busiest touch moved of every tool in the
// mouse's salon (128 strands), the dryer's touch began, the texture purge with every picture cached,
// the selection to a salon shown (its pictures loaded from their files), and a whole salon frame (logic
// and draw) with every background effect running. Times are per event or frame, in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Level_Screen.h"
#include "bench/AllocationCount.h"
#include "bench/GameRun.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/PlayAreas.h"

namespace {

using eng::TouchPhase;
using gbench::GameRun;

constexpr int kW = 768, kH = 1024;

GameRun& game() {
    static GameRun run(kW, kH);
    return run;
}

// Per-event times of repeated runs, as counters in milliseconds: the busiest event by its least time
// (the machine's noise only adds) and by its median time, and the mean of the events' least times.
struct EventTimes {
    std::vector<std::vector<double>> seconds;  // by event index, one per run

    void add(std::size_t i, double s) {
        if (seconds.size() <= i) seconds.resize(i + 1);
        seconds[i].push_back(s);
    }
    void report(benchmark::State& state) {
        if (seconds.empty()) return;
        double sum = 0, most = 0, mostMedian = 0;
        for (std::size_t i = 0; i < seconds.size(); ++i) {
            std::vector<double>& v = seconds[i];
            std::sort(v.begin(), v.end());
            sum += v.front();
            most = std::max(most, v.front());
            mostMedian = std::max(mostMedian, v[v.size() / 2]);
            if (std::getenv("GBENCH_EVENTS") && v.front() > 0.05e-3)  // which events were the busy ones
                std::fprintf(stderr, "  event %zu: least %.3f ms, median %.3f ms\n", i, v.front() * 1e3,
                             v[v.size() / 2] * 1e3);
        }
        state.counters["busiest_ms"] = most * 1e3;
        state.counters["busiest_median_ms"] = mostMedian * 1e3;
        state.counters["mean_ms"] = sum / static_cast<double>(seconds.size()) * 1e3;
        state.counters["events"] = static_cast<double>(seconds.size());
    }
};

// Least and median of samples in seconds, as counters in milliseconds.
void reportSpread(benchmark::State& state, std::vector<double> s) {
    if (s.empty()) return;
    std::sort(s.begin(), s.end());
    state.counters["min_ms"] = s.front() * 1e3;
    state.counters["median_ms"] = s[s.size() / 2] * 1e3;
    state.counters["p95_ms"] = s[s.size() * 95 / 100] * 1e3;
}

// A fresh mouse salon, running, as on a first visit: every picture read from its file.
Mouse_PlayArea* freshMouse() {
    eng::TextureCache::shared().clear();
    game().show(Mouse_PlayArea::scene());
    return game().screen<Mouse_PlayArea>();
}

struct Tool {
    const char* name;
    // Picks the tool (and readies what it works on); returns where the stroke starts, or nothing to use
    // the hair box's stroke.
    std::function<void(PlayArea&)> pick;
    bool fromShowerHead = false;  // the stroke starts by pressing the shower head
};

// Lathers the hair first: the washing tools after the shampoo have bubbles and wet fur to work on.
void lather(PlayArea& salon) {
    salon.ShampooAction();
    const std::vector<eng::Vec2> path = gbench::strokeOver(gbench::hairBox(salon), 5, kH);
    game().touchAndStep(TouchPhase::Began, path.front().x, path.front().y);
    for (const eng::Vec2& p : path) game().touchAndStep(TouchPhase::Moved, p.x, p.y);
    game().touchAndStep(TouchPhase::Ended, path.back().x, path.back().y);
    game().step(30);
}

const std::vector<Tool>& tools() {
    static const std::vector<Tool> all = {
        {"comb", [](PlayArea& s) { s.CombAction(); }},
        {"dryer", [](PlayArea& s) { s.HairDryerAction(); }},
        {"scissors", [](PlayArea& s) { s.SciccersAction(); }},
        {"trimmer", [](PlayArea& s) { s.TrimmerAction(); }},
        {"oil", [](PlayArea& s) { s.HairoilAction(); }},
        {"curler", [](PlayArea& s) { s.CurlyAction(); }},
        {"straightener", [](PlayArea& s) { s.StraightnerAction(); }},
        {"painting",
         [](PlayArea& s) {
             s.ColorSelectionAction();
             s.ColorBottleAction(s.Color_Thumb_Button[42]);
         }},
        {"shampoo", [](PlayArea& s) { s.ShampooAction(); }},
        {"shower", [](PlayArea& s) { lather(s); }, true},
        {"towel",
         [](PlayArea& s) {
             lather(s);
             s.TowelAction();
         }},
    };
    return all;
}

// Every touch moved of a stroke over the hair with one tool, on fresh hair each time.
void BM_ToolMoved(benchmark::State& state) {
    const Tool& tool = tools()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(tool.name);
    EventTimes times;
    for (auto _ : state) {
        Mouse_PlayArea* salon = freshMouse();
        tool.pick(*salon);
        std::vector<eng::Vec2> path = gbench::strokeOver(gbench::hairBox(*salon), 5, kH);
        if (tool.fromShowerHead) {
            const eng::Vec2 head = salon->Shower_Button->getPosition();
            path.insert(path.begin(), {head.x, static_cast<float>(kH) - head.y});
        }
        game().touchAndStep(TouchPhase::Began, path.front().x, path.front().y);
        double total = 0;
        for (std::size_t i = 0; i < path.size(); ++i) {
            const double s = game().touch(TouchPhase::Moved, path[i].x, path[i].y);
            game().step();
            times.add(i, s);
            total += s;
        }
        game().touchAndStep(TouchPhase::Ended, path.back().x, path.back().y);
        state.SetIterationTime(total / static_cast<double>(path.size()));
    }
    times.report(state);
}

// The dryer's touch began on the hair: three actions for every strand and the blow face.
void BM_DryerBegan(benchmark::State& state) {
    EventTimes times;
    for (auto _ : state) {
        Mouse_PlayArea* salon = freshMouse();
        salon->HairDryerAction();
        const eng::Rect box = gbench::hairBox(*salon);
        const float x = box.midX(), y = static_cast<float>(kH) - box.midY();
        const double s = game().touch(TouchPhase::Began, x, y);
        game().step();
        game().touchAndStep(TouchPhase::Ended, x, y);
        times.add(0, s);
        state.SetIterationTime(s);
    }
    times.report(state);
}

// Every picture of the content list, one per line of the generated folder's names.
std::vector<std::string> allPictures() {
    std::vector<std::string> names;
    std::ifstream list(std::string(FURNELLE_SOURCE_DIR) + "/resources/pictures.tsv");
    std::string line;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, range;
        fields >> name >> range;
        if (range == "-") {
            names.push_back(name);
            continue;
        }
        // A family: name is a printf pattern (%d, %s) over ';'-separated ranges a..b or lists a,b,c.
        std::vector<std::vector<std::string>> axes;
        std::istringstream items(range);
        std::string item;
        while (std::getline(items, item, ';')) {
            std::vector<std::string> values;
            if (const auto dots = item.find(".."); dots != std::string::npos) {
                for (int v = std::stoi(item.substr(0, dots)); v <= std::stoi(item.substr(dots + 2)); ++v)
                    values.push_back(std::to_string(v));
            } else {
                std::istringstream vs(item);
                std::string v;
                while (std::getline(vs, v, ',')) values.push_back(v);
            }
            axes.push_back(values);
        }
        // Every combination, the conversions replaced in order by the axes' values.
        std::vector<std::size_t> at(axes.size(), 0);
        while (true) {
            std::string out;
            std::size_t axis = 0;
            for (std::size_t c = 0; c < name.size(); ++c) {
                if (name[c] == '%' && c + 1 < name.size() && axis < axes.size()) {
                    out += axes[axis][at[axis]];
                    ++axis;
                    ++c;
                } else {
                    out += name[c];
                }
            }
            names.push_back(out);
            std::size_t k = axes.size();
            while (k > 0 && ++at[k - 1] == axes[k - 1].size()) at[--k] = 0;
            if (k == 0) break;
        }
    }
    return names;
}

// The purge run at every touch event, with every picture of the game cached and held: it walks all of
// them and drops none. Counts the allocations it makes.
void BM_PurgeFullCache(benchmark::State& state) {
    freshMouse();
    std::vector<eng::RefPtr<eng::Texture>> held;
    for (const std::string& name : allPictures())
        if (eng::Texture* t = eng::TextureCache::shared().load(name)) held.emplace_back(t);
    eng::TextureCache& cache = eng::TextureCache::shared();
    cache.purgeUnused();
    gbench::countAllocations(true);
    for (auto _ : state) cache.purgeUnused();
    const long allocations = gbench::countAllocations(false);
    state.counters["textures"] = static_cast<double>(cache.count());
    state.counters["allocations_per_purge"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    held.clear();
    cache.purgeUnused();
}

// From the tap on the cat in the selection to the cat's salon drawn: the salon built, its pictures and
// effects read from their files (the cache holds only what the selection shows), its first frame drawn.
void BM_SelectionToSalon(benchmark::State& state) {
    eng::Canvas canvas(kW, kH);
    std::vector<double> runs;
    for (auto _ : state) {
        game().show(Level_Screen::scene());
        game().step(2);
        eng::TextureCache::shared().purgeUnused();
        const double t0 = gbench::now();
        game().touchAndStep(TouchPhase::Began, 384, 459);
        game().touchAndStep(TouchPhase::Ended, 384, 459);
        while (!game().screen<Cat_PlayArea>()) game().step();
        game().draw(canvas);
        runs.push_back(gbench::now() - t0);
        state.SetIterationTime(runs.back());
    }
    reportSpread(state, runs);
}

template <class Salon>
Salon* salonWithEveryEffect() {
    game().show(Salon::scene());
    Salon* s = game().template screen<Salon>();
    for (eng::ParticleSystem* e : {s->Blow_Effect, s->Heart_Effect, s->Leaf_Effect, s->RandomCircle_Effect,
                                   s->RandomFlow_Effect, s->Snow_Effect})
        if (e) e->setVisible(true);
    game().step(180);  // the effects fill up
    return s;
}

// One whole frame of a salon with every background effect running: the frame's logic and its draw.
template <class Salon>
void BM_SalonFrame(benchmark::State& state) {
    salonWithEveryEffect<Salon>();
    eng::Canvas canvas(kW, kH);
    std::vector<double> frames, logic;
    for (auto _ : state) {
        const double t0 = gbench::now();
        game().step();
        const double t1 = gbench::now();
        game().draw(canvas);
        const double t2 = gbench::now();
        frames.push_back(t2 - t0);
        logic.push_back(t1 - t0);
        state.SetIterationTime(t2 - t0);
    }
    std::sort(logic.begin(), logic.end());
    state.counters["logic_median_ms"] = logic[logic.size() / 2] * 1e3;
    reportSpread(state, frames);
}

}  // namespace

BENCHMARK(BM_ToolMoved)->DenseRange(0, 10)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_DryerBegan)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_PurgeFullCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectionToSalon)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_TEMPLATE(BM_SalonFrame, Cat_PlayArea)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SalonFrame, Mouse_PlayArea)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SalonFrame, Tiger_PlayArea)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
