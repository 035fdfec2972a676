// The same frames on every machine: the reference rasterizer's frames of the shared raster scenes and of
// each animal's salon (page 1 of the shelf, right after opening) against the committed checksums, so a
// build for another processor (arm64) or with other floating-point code shows any byte it draws otherwise.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "common/AnalyticsSettings.h"
#include "engine/base/Random.h"
#include "engine/render/Canvas.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/Director.h"
#include "raster_scenes/RasterScene.h"
#include "salon/PlayAreas.h"
#include "tests/support/Harness.h"

namespace {

// The committed checksums by frame name ("name hex" lines, # comments); empty when the file is unreadable.
std::map<std::string, std::uint64_t> committedChecksums() {
    std::map<std::string, std::uint64_t> sums;
    std::ifstream in(FURNELLE_FRAME_CHECKSUMS);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, hex;
        if (line.empty() || line[0] == '#' || !(fields >> name >> hex)) continue;
        sums[name] = std::stoull(hex, nullptr, 16);
    }
    return sums;
}

std::string hex(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, v);
    return text;
}

// Checks frame against its committed checksum; a frame that differs is saved under screenshots/ to be
// looked at, and the message gives the line that would hold its bytes.
void expectCommitted(const std::string& name, const eng::Canvas& frame) {
    static const std::map<std::string, std::uint64_t> sums = committedChecksums();
    const std::uint64_t got = rscene::checksum(frame.rgba);
    const auto it = sums.find(name);
    if (it != sums.end() && it->second == got) return;
    std::string file = "frame_" + name + ".png";
    for (char& c : file)
        if (c == '/') c = '_';
    std::error_code ec;
    std::filesystem::create_directories("screenshots", ec);
    const bool saved = frame.toImage().save("screenshots/" + file, true);
    ADD_FAILURE() << name << ": "
                  << (it == sums.end() ? "no checksum committed"
                                       : "committed " + hex(it->second) + ", drawn " + hex(got))
                  << (saved ? "; the frame is screenshots/" + file : "") << "; if the new look is meant, the line in "
                  << FURNELLE_FRAME_CHECKSUMS << " is: " << name << " " << hex(got);
}

TEST(FrameChecksums, RasterScenesDrawTheCommittedBytes) {
    for (rscene::SubScene s : rscene::kAllSubScenes) {
        const rscene::Scene scene = rscene::makeScene(s);
        eng::Canvas canvas(rscene::kWidth, rscene::kHeight);
        canvas.clear({0, 0, 0, 255});
        eng::rasterizeReference(scene.list, canvas);
        expectCommitted(std::string("raster/") + rscene::subSceneName(s), canvas);
        eng::AutoreleasePool::shared().drain();
    }
}

template <class Salon>
struct Animal;
#define ANIMAL(Class, Name)                       \
    template <>                                   \
    struct Animal<Class> {                        \
        static constexpr const char* name = Name; \
    }
ANIMAL(Cat_PlayArea, "Cat");
ANIMAL(Donkey_PlayArea, "Donkey");
ANIMAL(Frog_PlayArea, "Frog");
ANIMAL(Mouse_PlayArea, "Mouse");
ANIMAL(Panda_PlayArea, "Panda");
ANIMAL(Pig_PlayArea, "Pig");
ANIMAL(Sheep_PlayArea, "Sheep");
ANIMAL(Tiger_PlayArea, "Tiger");
#undef ANIMAL

template <class Salon>
class SalonFrame : public ::testing::Test {};
using Salons = ::testing::Types<Cat_PlayArea, Donkey_PlayArea, Frog_PlayArea, Mouse_PlayArea, Panda_PlayArea,
                                Pig_PlayArea, Sheep_PlayArea, Tiger_PlayArea>;
TYPED_TEST_SUITE(SalonFrame, Salons);

// The frame right after the salon opens, drawn by the reference; the fast path draws the same bytes.
TYPED_TEST(SalonFrame, DrawsTheCommittedBytes) {
    AnalyticsSettings::set({});  // no endpoint: the hit is only logged
    eng::gameRandom().setState(eng::Rand48::kDefaultState);
    eng::particleRandom().setState(eng::Rand48::kDefaultState);
    eng::test::Harness h(768, 1024);
    h.runScene(TypeParam::scene());
    ASSERT_NE(h.runningLayer<TypeParam>(), nullptr);
    const eng::DrawList list = eng::Director::shared().collectFrame(768, 1024);
    eng::Canvas reference(768, 1024), fast(768, 1024);
    eng::rasterizeReference(list, reference);
    eng::rasterize(list, fast);
    EXPECT_TRUE(reference.rgba == fast.rgba) << "the fast path differs from the reference";
    expectCommitted(std::string("salon/") + Animal<TypeParam>::name, reference);
}

}  // namespace
