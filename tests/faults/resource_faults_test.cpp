// A resources folder with one picture, sound or particle description missing or cut short: the game boots,
// opens a salon and is played on, and the log names the file once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/AnalyticsSettings.h"
#include "common/Navigation.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "salon/core/PlayArea.h"
#include "tests/support/GameHarness.h"
#ifdef FAULTS_WITH_SDL_SOUND
#include "platform/desktop/SdlAudioBackend.h"
#endif

namespace {

namespace fs = std::filesystem;

// One damaged resource and the log text expected for it. The start of says also decides how the
// case runs: "Sound:" marks it as needing the desktop sound backend.
struct Case {
    const char* file;
    bool truncated;    // else missing
    const char* says;  // what the one log line about it starts with
};

// A copy of the resources folder (links to its files) without one file, or with a cut-short copy of it.
struct DamagedResources {
    std::string path;
    // Links every other entry, so only the chosen file differs from the real folder, then points
    // the shared resource root at the result. It has to run before the game boots, because what is
    // loaded earlier would come from the undamaged folder.
    explicit DamagedResources(const Case& c) {
        const fs::path from = eng::FileUtils::shared().resourceRoot();
        path = (fs::temp_directory_path() / ("furnelle-resources-" + std::to_string(::getpid()))).string();
        // Cases run in one process share this pid-based name, and create_symlink throws if a
        // leftover entry is in the way.
        fs::remove_all(path);
        fs::create_directories(path);
        for (const auto& entry : fs::directory_iterator(from)) {
            const std::string name = entry.path().filename().string();
            if (name != c.file) {
                fs::create_symlink(entry.path(), fs::path(path) / name);
            } else if (c.truncated) {
                std::ifstream in(entry.path(), std::ios::binary);
                const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                std::ofstream out(fs::path(path) / name, std::ios::binary);
                // Keeps a third of the file but at most 40 bytes: 90 bytes become 30, 3000 become
                // 40. A PNG cut at 40 still has its 8-byte signature and 25-byte IHDR chunk, so
                // the damage shows only after the header.
                out.write(bytes.data(), static_cast<std::streamsize>(std::min<std::size_t>(bytes.size() / 3, 40)));
            }
        }
        original = eng::FileUtils::shared().resourceRoot();
        eng::FileUtils::shared().setResourceRoot(path);
        // Pictures cached by an earlier test would hide the damaged file.
        eng::TextureCache::shared().clear();
    }
    ~DamagedResources() {
        eng::FileUtils::shared().setResourceRoot(original);
        // Drops what was loaded from the damaged folder, so that later tests read the restored
        // one.
        eng::TextureCache::shared().clear();
        std::error_code ec;
        // Removes the links, not the files they point to; the error_code overload reports failure
        // without throwing from the destructor.
        fs::remove_all(path, ec);
    }
    // A copy would restore the root and delete the folder a second time.
    DamagedResources(const DamagedResources&) = delete;
    DamagedResources& operator=(const DamagedResources&) = delete;
    std::string original;
};

class DamagedFile : public ::testing::TestWithParam<Case> {};

TEST_P(DamagedFile, TheGameRunsOnAndSaysWhichOnce) {
    const Case c = GetParam();
    const bool sound = std::string(c.says).rfind("Sound:", 0) == 0;
#ifdef FAULTS_WITH_SDL_SOUND
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
#else
    if (sound) GTEST_SKIP() << "no desktop sound backend in this build";
#endif
    AnalyticsSettings::set({});
    // Declared before game, so it is destroyed after it: the folder and root stay in place for the
    // harness's whole life.
    DamagedResources resources(c);
    GameHarness game;
#ifdef FAULTS_WITH_SDL_SOUND
    if (sound) eng::SoundEngine::shared().setBackend(std::make_unique<SdlAudioBackend>());
#endif
    game.boot(768, 1024);
    game.step(10);
    // The cat's salon, played: every tool page, the scissors over the hair, the shower pressed and dragged.
    game.runScene(salonScene(0));
    auto* salon = game.screen<PlayArea>();
    ASSERT_NE(salon, nullptr);
    // Four steps, page 1 to page 5; the loop further down takes four back.
    for (int page = 2; page <= 5; ++page) salon->NextAction();
    salon->SciccersAction();
    const eng::Vec2 root = salon->Hair_Long[10]->getPosition();
    const auto H = salon->Win_Size.height;
    // Node positions count y from the bottom and touches from the top, hence H minus y. The stroke
    // starts 40 above the hair's root: with H 1024 and root.y 600, at 384.
    game.touchDown(root.x, H - root.y - 40);
    for (int i = 1; i <= 10; ++i)
        game.touchMove(root.x + static_cast<float>(i), H - root.y - 40 - static_cast<float>(i));
    game.touchUp(root.x + 10, H - root.y - 50);
    for (int page = 4; page >= 1; --page) salon->PreviousAction();
    const eng::Vec2 head = salon->Shower_Button->getPosition();
    game.touchDown(head.x, 5);
    game.touchMove(head.x, 400);
    game.touchUp(head.x, 400);
    game.step(120);
    EXPECT_EQ(game.screen<PlayArea>(), salon);
    // The engine is shared and outlives this test, so the backend is taken out again.
    if (sound) eng::SoundEngine::shared().setBackend(nullptr);

    int naming = 0;
    for (const std::string& line : game.logLines())
        if (line.find(c.file) != std::string::npos) {
            // Counts every line that names the file, whatever its prefix, so a second report from
            // another part of the engine fails the test too.
            ++naming;
            EXPECT_EQ(line.rfind(c.says, 0), 0u) << line;
        }
    EXPECT_EQ(naming, 1) << c.file;
}

INSTANTIATE_TEST_SUITE_P(
    Resources, DamagedFile,
    ::testing::Values(Case{"Play_Shelf.png", false, "TextureCache: picture Play_Shelf.png not found"},
                      Case{"hair_stright0_1.png", false, "TextureCache: picture hair_stright0_1.png not found"},
                      Case{"hair_stright0_1.png", true, "PNG: "}, Case{"Btn_Sciccer.png", true, "PNG: "},
                      Case{"LeafParticals.plist", false, "Particles: cannot open"},
                      Case{"Shower_Particals.plist", true, "Particles: "},
                      Case{"Scissor.m4a", false, "Sound: effect file Scissor.m4a not found"},
                      Case{"BtnpressSound.mp3", true, "Sound: cannot decode effect BtnpressSound.mp3"}),
    [](const auto& p) {
        // Test names may hold only letters, digits and underscores, so the dot goes. The suffix
        // keeps the two hair_stright0_1.png cases apart: hair_stright0_1_png_Missing and
        // hair_stright0_1_png_CutShort.
        std::string name = p.param.file;
        for (char& ch : name)
            if (ch == '.') ch = '_';
        return name + (p.param.truncated ? "_CutShort" : "_Missing");
    });

}  // namespace
