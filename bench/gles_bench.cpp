// The GLES renderer's cost per frame in every salon with every background effect running: draw calls,
// texture binds and uploads, bytes sent, and our own CPU time to build the frame's vertex data and issue
// its calls, the calls counted rather than executed (the driver's work left out), beside the software
// rasterizer's time for the same frame. Writes the busiest salon's figures beside their goals as CSV.
// Arguments: the CSV's path, frames a salon (default 300).
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/CountingGl.h"
#include "bench/GameRun.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"
#include "engine/render/gles/GlesRenderer.h"
#include "salon/PlayAreas.h"

namespace {

constexpr int kW = 768, kH = 1024;

// CPU time of the calling thread alone, in seconds, so time spent waiting or running other threads
// doesn't count. A single reading means nothing; measure uses the difference of two.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Takes its own copy, so sorting leaves the caller's samples in frame order. With an even count
// the upper of the two middle values is returned: 1, 2, 3, 4 gives index 2, which is 3. No samples
// give 0.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// One salon's results. The doubles are medians over the measured frames, the Ms ones in
// milliseconds; the steady and newPicture members are totals over those frames, not per-frame
// values.
struct SalonFigures {
    std::string name;
    double commands = 0;  // median draw commands
    int drawCallsMax = 0;
    double drawCalls = 0, binds = 0, vertexBytes = 0;
    int steadyTextureUploads = 0;  // over the measured frames that show no picture for the first time
    std::size_t steadyTextureBytes = 0;
    int steadyFrames = 0;
    int newPictureUploads = 0;  // in frames that show a picture for the first time (a face's next loop)
    double glesMs = 0, softwareMs = 0, collectMs = 0;
    int firstFrameUploads = 0;
    std::size_t firstFrameBytes = 0;
};

// Shows the salon with its effects on, draws one frame to get the first uploads out of the way,
// then steps and measures the given number of frames. Each list is drawn by both renderers, so
// their times compare the same work. Salon must supply scene() and the six effect members.
template <class Salon>
SalonFigures measure(gbench::GameRun& game, const char* name, int frames) {
    game.show(Salon::scene());
    Salon* s = game.template screen<Salon>();
    // An effect pointer that is null is passed over.
    for (eng::ParticleSystem* e : {s->Blow_Effect, s->Heart_Effect, s->Leaf_Effect, s->RandomCircle_Effect,
                                   s->RandomFlow_Effect, s->Snow_Effect})
        if (e) e->setVisible(true);
    game.step(180);  // the effects fill up

    // A renderer of its own for each salon, so the first-frame uploads below are this salon's and
    // not reduced by pictures an earlier salon had already sent.
    eng::GlesRenderer renderer(gbench::countingGl());
    renderer.setSurface(kW, kH);
    renderer.setProjection2D({kW, kH});
    eng::DrawList list;
    eng::Canvas canvas(kW, kH);
    SalonFigures f;
    f.name = name;
    eng::Director::shared().collectFrame(kW, kH, list);
    renderer.drawFrame(list);  // the salon's first frame on this renderer uploads its pictures
    f.firstFrameUploads = renderer.lastFrame().textureUploads;
    // bytesUploaded counts vertices and texels together, so taking off vertexBytes leaves the
    // texels: 1,000,000 bytes in all with 20,000 of vertices is 980,000 bytes of pictures.
    f.firstFrameBytes = renderer.lastFrame().bytesUploaded - renderer.lastFrame().vertexBytes;

    // Seeded from the frame just drawn, whose pictures are already uploaded; otherwise the first
    // measured frame would count as showing new ones. Serials are kept rather than pointers
    // because a freed texture's address can be given to another.
    std::unordered_set<std::uint64_t> shown;  // serials of the textures drawn so far
    for (const eng::DrawCommand& c : list)
        if (c.texture) shown.insert(c.texture->serial());
    std::vector<double> gles, software, collect, commands, calls, binds, vertexBytes;
    for (int i = 0; i < frames; ++i) {
        // Stepped before the first clock reading, so the game's own logic is in none of the three
        // times.
        game.step();
        const double t0 = cpuSeconds();
        eng::Director::shared().collectFrame(kW, kH, list);
        const double t1 = cpuSeconds();
        bool steady = true;
        // There is no early exit once a new picture is found: every serial must be recorded now,
        // or a second new picture in this frame would make the next frame look unsteady too.
        for (const eng::DrawCommand& c : list)
            if (c.texture && shown.insert(c.texture->serial()).second) steady = false;
        renderer.drawFrame(list);
        const double t2 = cpuSeconds();
        // The clear falls between t2 and t3 and so belongs to the software time.
        canvas.clear({0, 0, 0, 255});
        eng::rasterize(list, canvas);
        const double t3 = cpuSeconds();
        collect.push_back(t1 - t0);
        gles.push_back(t2 - t1);
        software.push_back(t3 - t2);
        const eng::GlesFrameStats& st = renderer.lastFrame();
        commands.push_back(static_cast<double>(list.size()));
        calls.push_back(st.drawCalls);
        binds.push_back(st.textureBinds);
        vertexBytes.push_back(static_cast<double>(st.vertexBytes));
        f.drawCallsMax = std::max(f.drawCallsMax, st.drawCalls);
        // An upload is expected when a picture appears for the first time, so those frames are
        // tallied apart. What remains under steady shows whether pictures already on the renderer
        // are being sent again.
        if (steady) {
            ++f.steadyFrames;
            f.steadyTextureUploads += st.textureUploads;
            f.steadyTextureBytes += st.bytesUploaded - st.vertexBytes;
        } else {
            f.newPictureUploads += st.textureUploads;
        }
    }
    f.commands = median(commands);
    f.drawCalls = median(calls);
    f.binds = median(binds);
    f.vertexBytes = median(vertexBytes);
    // The samples are in seconds; the factor turns them into milliseconds.
    f.glesMs = median(gles) * 1e3;
    f.softwareMs = median(software) * 1e3;
    f.collectMs = median(collect) * 1e3;
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string csv = argc > 1 ? argv[1] : "gles.csv";
    // Text that isn't a number reads as 0 and is raised to 1, so each median has at least one
    // sample.
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
    gbench::GameRun game(kW, kH);
    // All salons share one game, and a braced list is evaluated left to right, so they are visited
    // one after another in the order written.
    std::vector<SalonFigures> all = {
        measure<Cat_PlayArea>(game, "cat", frames),     measure<Donkey_PlayArea>(game, "donkey", frames),
        measure<Frog_PlayArea>(game, "frog", frames),   measure<Mouse_PlayArea>(game, "mouse", frames),
        measure<Panda_PlayArea>(game, "panda", frames), measure<Pig_PlayArea>(game, "pig", frames),
        measure<Sheep_PlayArea>(game, "sheep", frames), measure<Tiger_PlayArea>(game, "tiger", frames),
    };
    // Busiest means the highest median of draw commands, not of draw calls, and the first listed
    // wins a tie. The reference points into all, which must stay unchanged while b is in use.
    const SalonFigures& b = *std::max_element(
        all.begin(), all.end(), [](const SalonFigures& x, const SalonFigures& y) { return x.commands < y.commands; });

    // Mode "w" replaces the results of an earlier run at the same path.
    std::FILE* out = std::fopen(csv.c_str(), "w");
    if (!out) {
        std::fprintf(stderr, "gles_bench: cannot write %s\n", csv.c_str());
        return 1;
    }
    // This text contains commas, which is why the figure column is quoted in each row that uses
    // it.
    const std::string where = b.name + " salon, every effect, " + std::to_string(kW) + " x " + std::to_string(kH);
    // Software time of 0 gives a ratio of 0 rather than a division by zero. For example, 0.5 ms
    // against 8 ms is 0.0625, which meets the 0.1 goal.
    const double ratio = b.softwareMs > 0 ? b.glesMs / b.softwareMs : 0.0;
    std::fprintf(out, "figure,value,unit,goal,met,notes\n");
    // The goal is held against the worst frame, not the median: a single frame of 101 calls writes
    // "no" even if the rest need 20.
    std::fprintf(
        out,
        "\"draw calls a frame, %s\",%d,calls,<= 100,%s,\"the most over %d frames; median %.0f for %.0f commands\"\n",
        where.c_str(), b.drawCallsMax, b.drawCallsMax <= 100 ? "yes" : "no", frames, b.drawCalls, b.commands);
    // No goal is set for binds; the empty fields keep the row at six columns.
    std::fprintf(out, "\"texture binds a frame, %s\",%.0f,binds,,,median\n", where.c_str(), b.binds);
    std::fprintf(out,
                 "\"texture uploads in steady frames, %s\",%d,uploads,0,%s,\"%zu texel bytes over the %d frames of %d "
                 "that show no picture for the first time; %d uploads in the others; the salon's first frame "
                 "uploaded %d pictures, %zu bytes\"\n",
                 where.c_str(), b.steadyTextureUploads, b.steadyTextureUploads == 0 ? "yes" : "no",
                 b.steadyTextureBytes, b.steadyFrames, frames, b.newPictureUploads, b.firstFrameUploads,
                 b.firstFrameBytes);
    std::fprintf(out, "\"bytes uploaded a frame, %s\",%.0f,bytes,,,\"median; vertices only in a steady frame\"\n",
                 where.c_str(), b.vertexBytes);
    std::fprintf(out,
                 "\"our CPU time a frame, GLES (calls counted), %s\",%.4f,ms,,,\"median thread CPU time of the vertex "
                 "data and the calls\"\n",
                 where.c_str(), b.glesMs);
    std::fprintf(out, "\"CPU time a frame, software rasterizer, %s\",%.4f,ms,,,\"median; clear and the fast path\"\n",
                 where.c_str(), b.softwareMs);
    std::fprintf(out,
                 "\"GLES CPU time over the software rasterizer's, %s\",%.4f,ratio,<= 0.1,%s,\"the draw list itself "
                 "(%.4f ms) is made for both and left out\"\n",
                 where.c_str(), ratio, ratio <= 0.1 ? "yes" : "no", b.collectMs);
    // The value column holds the median commands; the other four figures share the notes field, in
    // the order the row's label names them.
    for (const SalonFigures& f : all)
        std::fprintf(
            out,
            "\"%s salon: commands, draw calls (most), binds, GLES ms, software ms\",%.0f,,,,\"%d; %.0f; %.4f; %.4f\"\n",
            f.name.c_str(), f.commands, f.drawCallsMax, f.binds, f.glesMs, f.softwareMs);
    std::fclose(out);
    std::printf(
        "%s: %d draw calls at most, %d texture uploads in steady frames, GLES %.4f ms vs software %.4f ms "
        "(ratio %.4f)\n",
        where.c_str(), b.drawCallsMax, b.steadyTextureUploads, b.glesMs, b.softwareMs, ratio);
    // A missed goal doesn't change the exit code; it shows only in the met column. Failing to open
    // the CSV is what returns 1.
    return 0;
}
