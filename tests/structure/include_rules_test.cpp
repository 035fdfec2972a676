// Reads every #include of the project's sources and checks it against the folder order: the engine
// knows nothing of the game or the hosts, the game nothing of the hosts, what every screen shares
// (common/) no screen, the front end and the salon not each other, the salon's folders only those below
// them, and no grooming tool includes another tool's file; the rasterizer's internals are included only
// by engine/render and by the code that checks and measures it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = FURNELLE_SOURCE_DIR;

// The engine's areas and the areas each may include besides itself.
const std::map<std::string, std::set<std::string>> kEngineBelow = {
    {"base", {}},
    {"storage", {"base"}},
    {"host", {"base"}},
    {"net", {"base"}},
    {"input", {"base"}},
    {"audio", {"base"}},
    {"render", {"base", "storage"}},
    {"scene", {"base", "storage", "host", "input", "render"}},
    {"actions", {"base", "storage", "host", "input", "render", "scene"}},
    {"particles", {"base", "storage", "host", "input", "render", "scene"}},
    {"ui", {"base", "storage", "host", "input", "render", "scene"}},
};

// The salon's folders (the top folder is "") and the salon folders each may include besides itself.
const std::map<std::string, std::set<std::string>> kSalonBelow = {
    {"core", {}},
    {"controls", {"core"}},
    {"hair", {"core"}},
    {"grooming", {"core", "controls", "hair"}},
    {"styling", {"core", "controls", "hair", "grooming"}},
    {"", {"core", "controls", "hair", "grooming", "styling"}},
};

const char* const kToolsFolder = "salon/grooming/tools/";

// The rasterizer's internals (kernels, row walk, spans, texel bounds): for engine/render alone, and for the
// code that checks and measures it.
const char* const kRasterFolder = "engine/render/raster/";

// Where a source path stands: its top folder and, for the engine and the salon, its area.
struct Place {
    std::string top;   // engine, common, app, salon, platform, tests, bench, tools, resources, or "" (unknown)
    std::string area;  // engine area, salon folder ("" for salon/ itself), host name
};

Place placeOf(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return {};
    Place p{path.substr(0, slash), ""};
    const std::string rest = path.substr(slash + 1);
    const auto next = rest.find('/');
    if (p.top == "engine" || p.top == "platform") {
        p.area = next == std::string::npos ? "" : rest.substr(0, next);
    } else if (p.top == "salon") {
        p.area = next == std::string::npos ? "" : rest.substr(0, next);
    }
    return p;
}

bool isToolFile(const std::string& path) {
    return path.rfind(kToolsFolder, 0) == 0 && path.find('/', std::string(kToolsFolder).size()) == std::string::npos;
}

// tools/ holds one file per tool and nothing else, so any other file there is another tool's.
bool isAnotherToolsFile(const std::string& from, const std::string& to) {
    return isToolFile(from) && isToolFile(to) && from != to;
}

// Why from may not include to, or "" when it may.
std::string forbidden(const std::string& from, const std::string& to) {
    const Place f = placeOf(from);
    const Place t = placeOf(to);
    if (t.top.empty() || f.top == "tests" || f.top == "tools") return "";
    if (to.rfind(kRasterFolder, 0) == 0 && from.rfind("engine/render/", 0) != 0 && f.top != "raster_scenes" &&
        f.top != "bench")
        return "only engine/render includes the rasterizer's internals";
    if (f.top == "engine") {
        if (t.top != "engine") return "the engine includes no game, host or test code";
        if (t.area == f.area) return "";
        const auto row = kEngineBelow.find(f.area);
        if (row == kEngineBelow.end()) return "engine area " + f.area + " has no place in the engine's order";
        if (!row->second.contains(t.area)) return "engine/" + f.area + " may not include engine/" + t.area;
        return "";
    }
    if (t.top == "tests") return "only tests include test code";
    if (f.top == "raster_scenes")
        return t.top == "engine" || t.top == "raster_scenes" ? "" : "the shared raster scenes include only the engine";
    if (f.top == "bench") return "";
    if (f.top == "common") {
        if (t.top == "engine" || t.top == "common") return "";
        return "what every screen shares includes only the engine and itself, no screen";
    }
    if (f.top == "app") {
        if (t.top == "engine" || t.top == "common" || t.top == "app") return "";
        return "the front end includes only the engine, common/ and itself (the salons through common/Navigation.h)";
    }
    if (f.top == "salon") {
        if (t.top == "engine" || t.top == "common") return "";
        if (t.top == "app") return "the salon includes no front-end header (the selection through common/Navigation.h)";
        if (t.top != "salon") return "the game includes no host code";
        if (isAnotherToolsFile(from, to)) return "a tool includes another tool's file";
        if (t.area == f.area) return "";
        const auto row = kSalonBelow.find(f.area);
        if (row == kSalonBelow.end()) return "salon folder " + f.area + " has no place in the salon's order";
        if (!row->second.contains(t.area)) {
            return "salon/" + (f.area.empty() ? std::string() : f.area + "/") + " may not include salon/" + t.area;
        }
        return "";
    }
    if (f.top == "platform") {
        if (t.top == "platform" && t.area != f.area) return "one host includes no other host's code";
        return "";
    }
    return "";
}

struct Include {
    std::string file;
    int line;
    std::string target;
};

// The quoted name of an #include "..." line, or "" for any other line.
std::string quotedInclude(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos || text[i] != '#') return "";
    i = text.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || text.compare(i, 7, "include") != 0) return "";
    i = text.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || text[i] != '"') return "";
    const std::size_t end = text.find('"', i + 1);
    return end == std::string::npos ? "" : text.substr(i + 1, end - i - 1);
}

// Quoted includes of every source file under the project's code folders, resolved to root paths.
std::vector<Include> projectIncludes() {
    std::vector<Include> out;
    for (const char* top :
         {"engine", "common", "app", "salon", "platform", "bench", "raster_scenes", "tests", "tools"}) {
        if (!fs::exists(kRoot / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".hpp" && ext != ".cc")) continue;
            const std::string file = fs::relative(entry.path(), kRoot).generic_string();
            std::ifstream in(entry.path());
            std::string text;
            for (int line = 1; std::getline(in, text); ++line) {
                std::string target = quotedInclude(text);
                if (target.empty()) continue;
                const fs::path beside = (entry.path().parent_path() / target).lexically_normal();
                if (!fs::exists(kRoot / target) && fs::exists(beside)) {
                    target = fs::relative(beside, kRoot).generic_string();
                }
                out.push_back({file, line, target});
            }
        }
    }
    return out;
}

TEST(IncludeRules, EveryIncludeFollowsTheFolderOrder) {
    const std::vector<Include> includes = projectIncludes();
    ASSERT_GT(includes.size(), 500u) << "the scan found too few includes under " << kRoot;
    for (const Include& inc : includes) {
        const std::string why = forbidden(inc.file, inc.target);
        if (!why.empty())
            ADD_FAILURE() << inc.file << ":" << inc.line << ": includes \"" << inc.target << "\": " << why;
    }
}

// What the tool rule stands on: the tools folder holds one source file per tool and nothing else; code
// shared by tools lives in salon/grooming/.
TEST(IncludeRules, TheToolsFolderHoldsOnlyOneSourceFilePerTool) {
    int tools = 0;
    for (const auto& entry : fs::directory_iterator(kRoot / kToolsFolder)) {
        ++tools;
        EXPECT_TRUE(entry.is_regular_file() && entry.path().extension() == ".cpp")
            << kToolsFolder << entry.path().filename().string() << " is no tool's source file";
    }
    EXPECT_GT(tools, 0) << "no tools under " << kToolsFolder;
}

// The rules themselves, on edges that must and must not pass.
TEST(IncludeRules, TheRulesTellAllowedFromForbiddenEdges) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"engine/scene/Node.cpp", "engine/base/Log.h", true},
        {"engine/base/Log.cpp", "engine/scene/Node.h", false},
        {"engine/scene/Node.cpp", "common/Settings.h", false},
        {"engine/audio/SoundEngine.cpp", "platform/desktop/SdlAudioBackend.h", false},
        {"engine/audio/SoundEngine.cpp", "engine/base/Log.h", true},
        {"engine/audio/SoundEngine.cpp", "engine/scene/Director.h", false},
        {"app/Level_Screen.cpp", "common/Navigation.h", true},
        {"app/Level_Screen.cpp", "salon/PlayAreas.h", false},
        {"app/AppDelegate.cpp", "platform/android/Jni.h", false},
        {"common/Navigation.cpp", "engine/scene/Director.h", true},
        {"common/SoundToggle.cpp", "common/Settings.h", true},
        {"common/Navigation.cpp", "app/HelloWorld.h", false},
        {"common/Navigation.cpp", "salon/PlayAreas.h", false},
        {"common/Settings.cpp", "platform/desktop/main.cpp", false},
        {"salon/core/PlayArea.h", "common/DesignGrid.h", true},
        {"salon/controls/Way_Back.cpp", "common/Navigation.h", true},
        {"salon/controls/Way_Back.cpp", "app/Level_Screen.h", false},
        {"salon/core/PlayArea.h", "app/AppDelegate.h", false},
        {"salon/core/PlayArea.h", "salon/hair/Strand_Loops.h", false},
        {"salon/controls/Tool_Shelf.cpp", "salon/core/PlayArea.h", true},
        {"salon/controls/Tool_Shelf.cpp", "salon/hair/Strand_Loops.h", false},
        {"salon/hair/Strand_Builders.cpp", "salon/controls/Tool_Shelf.h", false},
        {"salon/grooming/Touch_Began.cpp", "salon/hair/Strand_Loops.h", true},
        {"salon/grooming/Touch_Began.cpp", "salon/styling/Palette.h", false},
        {"salon/styling/Palette.cpp", "salon/grooming/Faces.h", true},
        {"salon/Salon_Scene.cpp", "salon/styling/Palette.h", true},
        {"salon/grooming/tools/Shower.cpp", "salon/grooming/Tool_Steps.h", true},
        {"salon/grooming/tools/Scissors.cpp", "salon/grooming/Hair_Cut.h", true},
        {"salon/grooming/tools/Shower.cpp", "salon/grooming/tools/Water_Drops.h", false},
        {"salon/grooming/tools/Shower.cpp", "salon/grooming/tools/Water_Drops.cpp", false},
        {"salon/grooming/tools/Scissors.cpp", "salon/grooming/tools/Hair_Cut.h", false},
        {"salon/Salon_Scene.cpp", "platform/desktop/main.cpp", false},
        {"salon/Salon_Scene.cpp", "tests/support/Harness.h", false},
        {"platform/desktop/main.cpp", "salon/PlayAreas.h", true},
        {"platform/desktop/main.cpp", "platform/android/Jni.h", false},
        {"tests/game/salon/salon_life_test.cpp", "salon/PlayAreas.h", true},
        {"bench/raster_bench.cpp", "tests/support/Harness.h", false},
        {"bench/raster_bench.cpp", "raster_scenes/RasterScene.h", true},
        {"raster_scenes/RasterScene.cpp", "common/Settings.h", false},
        {"engine/render/Rasterizer.cpp", "engine/scene/Node.h", false},
        {"engine/render/Rasterizer.cpp", "engine/render/raster/RasterSpan.h", true},
        {"engine/render/raster/RasterSse2.cpp", "engine/render/raster/RasterKernels.h", true},
        {"raster_scenes/RasterScene.cpp", "engine/render/raster/RasterSpan.h", true},
        {"engine/scene/DirectorRender.cpp", "engine/render/raster/RasterSpan.h", false},
        {"salon/styling/Photo.cpp", "engine/render/raster/TexelBounds.h", false},
        {"engine/input/Touch.cpp", "engine/scene/Director.h", false},
        {"engine/ui/Menu.cpp", "engine/actions/Sequence.h", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(forbidden(c.from, c.to).empty(), c.allowed) << c.from << " -> " << c.to;
    }
}

}  // namespace
