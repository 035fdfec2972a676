// Resources and the writable folder from the host: pictures and particle descriptions read through the
// host's reader (missing, failed and empty answers, kept pixels that need no second read), and the host's
// folder accepted once or refused with one line for the fallbacks.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/ResourceSource.h"
#include "tests/engine/render_fixtures.h"

namespace {

namespace fs = std::filesystem;
using Status = eng::ResourceRead::Status;

// Encodes an opaque w x h picture of one colour by saving it to a temporary file and reading that
// back. The bytes are read before dir goes out of scope, so callers hold data that needs no file.
std::vector<std::uint8_t> pngBytes(int w, int h) {
    rt::TempDir dir;
    const std::string path = dir.path + "p.png";
    EXPECT_TRUE(eng::Image::filled(w, h, 10, 200, 30, 255).save(path, true));
    return rt::readBytes(path);
}

// A host that serves its table of resources and counts every read; names listed as failing fail.
struct HostResources : ::testing::Test {
    std::map<std::string, eng::ResourceRead> served;
    std::map<std::string, int> reads;
    // The cache is shared by the whole process, so pictures from one test would still be there in
    // the next; SetUp and TearDown both clear it.
    eng::TextureCache& cache = eng::TextureCache::shared();

    void SetUp() override {
        cache.clear();
        eng::setResourceReader([this](const std::string& name) {
            ++reads[name];
            auto it = served.find(name);
            return it == served.end() ? eng::ResourceRead{} : it->second;
        });
    }
    // The reader captures the fixture, so it is taken out first; draining the pool then lets go of
    // autoreleased objects the test left behind.
    void TearDown() override {
        eng::setResourceReader({});
        cache.clear();
        eng::AutoreleasePool::shared().drain();
    }
    // Marks the entry as Found even when bytes is empty, so an empty resource stays a different
    // answer from a name that is not in the table.
    void serve(const std::string& name, std::vector<std::uint8_t> bytes) { served[name] = {Status::Found, bytes}; }
};

}  // namespace

TEST_F(HostResources, PicturesComeThroughTheHostAndDroppedOnesComeBackWithoutASecondRead) {
    // The folder has a picture of the same name: it must not be the one read.
    rt::TempDir folder;
    ASSERT_TRUE(eng::Image::filled(3, 3, 0, 0, 0, 255).save(folder.path + "host.png", true));
    eng::FileUtils::shared().addSearchPath(folder.path);
    serve("host.png", pngBytes(5, 4));

    rt::LogCapture logs;
    eng::Texture* t = cache.load("host.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 5);
    EXPECT_EQ(t->height(), 4);
    EXPECT_EQ(cache.load("host.png"), t);
    // Nothing holds the texture, so the purge drops it, but its pixels stay: 5 x 4 at 4 bytes each
    // is 80. The next load builds a texture from them. The pointer t is not used past this point.
    cache.purgeUnused();
    EXPECT_EQ(cache.keptBytes(), 5u * 4u * 4u);
    ASSERT_NE(cache.load("host.png"), nullptr);
    EXPECT_EQ(reads["host.png"], 1) << "cached, then kept pixels: one read in all";
    EXPECT_TRUE(logs.lines.empty());

    // Without the reader the folder serves again.
    eng::setResourceReader({});
    // Without this clear the 5 x 4 picture would still be found under the same key, and the 3 x 3
    // one in the folder would not be read.
    cache.clear();
    ASSERT_NE(cache.load("host.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("host.png")->width(), 3);
    eng::FileUtils::shared().clearSearchPaths();
}

TEST_F(HostResources, BadAnswersGiveNoPictureAndOneLineOnce) {
    served["failed.png"] = {Status::Failed, {}};  // the reader has said why
    serve("empty.png", {});
    serve("junk.png", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    struct Case {
        const char* name;
        std::size_t lines;
        const char* line;
    };
    // Each case states how many lines two loads may log together. A failed read adds none here,
    // while a missing name and bytes that are not a PNG give one each.
    for (const Case c : {Case{"absent.png", 1, "TextureCache: picture absent.png not found"}, Case{"failed.png", 0, ""},
                         Case{"empty.png", 1, "PNG: empty.png is not a PNG picture"},
                         Case{"junk.png", 1, "PNG: junk.png is not a PNG picture"}}) {
        SCOPED_TRACE(c.name);
        rt::LogCapture logs;
        EXPECT_EQ(cache.load(c.name), nullptr);
        // The second load must be answered from the remembered failure: no picture, no new line
        // and no new read.
        EXPECT_EQ(cache.load(c.name), nullptr);
        ASSERT_EQ(logs.lines.size(), c.lines);
        if (c.lines) {
            EXPECT_EQ(logs.lines[0], c.line);
        }
        EXPECT_EQ(reads[c.name], 1) << "a name that failed is not asked for again";
    }
}

TEST_F(HostResources, ParticleDescriptionsAndTheirPicturesComeThroughTheHost) {
    const std::string plist =
        "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>7</integer>"
        "<key>textureFileName</key><string>spark.png</string></dict></plist>";
    serve("Sparks.plist", std::vector<std::uint8_t>(plist.begin(), plist.end()));
    serve("spark.png", pngBytes(2, 2));
    rt::LogCapture logs;
    // The description names spark.png, which must be fetched through the same reader; the single
    // read counted below shows that it was.
    eng::RefPtr<eng::ParticleSystem> ps = eng::ParticleSystem::createFromFile("Sparks.plist");
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->totalParticles(), 7);
    EXPECT_EQ(reads["spark.png"], 1);
    EXPECT_TRUE(logs.lines.empty());

    eng::RefPtr<eng::ParticleSystem> missing = eng::ParticleSystem::createFromFile("None.plist");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->totalParticles(), 0);
    EXPECT_EQ(logs.lines, (std::vector<std::string>{"Particles: cannot open None.plist"}));
}

namespace {

// The writable folder decided afresh with a host query and FURNELLE_DATA_DIR set to a fallback.
struct HostFolder : ::testing::Test {
    rt::TempDir root;
    std::string fallback;
    // Empty when the variable was not set at all, which TearDown must tell apart from a variable
    // set to an empty string.
    std::optional<std::string> previousEnv;
    int asked = 0;

    void SetUp() override {
        if (const char* env = std::getenv("FURNELLE_DATA_DIR")) previousEnv = env;
        fallback = root.path + "fallback/";
        ::setenv("FURNELLE_DATA_DIR", fallback.c_str(), 1);
        // An empty path drops the folder decided earlier; the next writablePath() call decides
        // again, with the query set by then.
        eng::FileUtils::shared().setWritablePath({});
    }
    void TearDown() override {
        // The query holds a pointer to this fixture, so it must not stay behind in the shared
        // FileUtils.
        eng::FileUtils::shared().setHostFolderQuery({});
        eng::FileUtils::shared().setWritablePath({});
        if (previousEnv)
            ::setenv("FURNELLE_DATA_DIR", previousEnv->c_str(), 1);
        else
            ::unsetenv("FURNELLE_DATA_DIR");
    }
    void answer(std::optional<std::string> folder) {
        eng::FileUtils::shared().setHostFolderQuery([this, folder] {
            ++asked;
            return folder;
        });
    }
};

}  // namespace

TEST_F(HostFolder, AnAbsoluteFolderIsCreatedAndAskedForOnce) {
    answer(root.path + "app/files");
    rt::LogCapture logs;
    // The host's answer has no slash at its end and the result has one. The second call returns
    // the kept result, so asked stays at 1.
    EXPECT_EQ(eng::FileUtils::shared().writablePath(), root.path + "app/files/");
    EXPECT_EQ(eng::FileUtils::shared().writablePath(), root.path + "app/files/");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(fs::is_directory(root.path + "app/files"));
    EXPECT_FALSE(fs::exists(fallback));
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(HostFolder, ABadAnswerIsRefusedWithOneLineAndTheFallbackDecides) {
    std::ofstream(root.path + "a-file") << "x";
    struct Case {
        const char* what;
        std::optional<std::string> folder;
        std::string line;  // "" for none
    };
    // A relative answer is quoted in its line, an absolute one that cannot be created is not. Of
    // the 5000-byte answer 1024 bytes are shown, followed by its full length.
    const Case cases[] = {
        {"relative", "files", "FileUtils: refusing the host's writable folder \"files\": not an absolute path"},
        {"empty", "", "FileUtils: refusing the host's writable folder \"\": not an absolute path"},
        {"below a file", root.path + "a-file/files",
         "FileUtils: refusing the host's writable folder " + root.path + "a-file/files: cannot create it"},
        {"no answer (the host said why)", std::nullopt, ""},
        // The host's text is escaped, and shortened so that the reason is never cut off the line.
        {"a line end in it", "files\rFileUtils: forged",
         "FileUtils: refusing the host's writable folder \"files\\x0DFileUtils: forged\": not an absolute path"},
        {"longer than a log line", std::string(5000, 'f'),
         "FileUtils: refusing the host's writable folder \"" + std::string(1024, 'f') +
             "... (5000 bytes)\": not an absolute path"},
        {"a line end below a file", root.path + "a-file/\n",
         "FileUtils: refusing the host's writable folder " + root.path + "a-file/\\x0A: cannot create it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset the fallback chosen in the previous case would be returned again and
        // the new answer would not be asked for.
        eng::FileUtils::shared().setWritablePath({});
        answer(c.folder);
        rt::LogCapture logs;
        EXPECT_EQ(eng::FileUtils::shared().writablePath(), fallback);
        EXPECT_EQ(eng::FileUtils::shared().writablePath(), fallback);
        EXPECT_EQ(logs.lines, c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    }
    EXPECT_FALSE(fs::exists("files")) << "nothing is created relative to the working folder";
}

TEST_F(HostFolder, AFolderOnAReadOnlyDiskIsRefused) {
    const std::string disk = root.path + "disk";
    fs::create_directories(disk + "/files");
    if (::mount("tmpfs", disk.c_str(), "tmpfs", MS_RDONLY, "size=16k") != 0)
        GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    // The folder already exists, so creating it is no obstacle; the refusal has to come from
    // finding that it cannot be written to.
    answer(disk);
    rt::LogCapture logs;
    // A failed EXPECT does not leave the test, so the unmount below still runs. The ASSERT, which
    // can return early, comes after it.
    EXPECT_EQ(eng::FileUtils::shared().writablePath(), fallback);
    ::umount2(disk.c_str(), MNT_DETACH);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_EQ(logs.lines[0], "FileUtils: refusing the host's writable folder " + disk + ": Read-only file system");
}

// With no host folder, no variable naming one and no usable temporary folder, the writable folder is the
// one below the name the temporary folder would have; that it cannot be made is one line, never a throw.
TEST_F(HostFolder, NoTemporaryFolderIsOneLineNotAThrow) {
    std::ofstream(root.path + "a-file") << "x";
    // SetUp has just set the first of these, so it must be removed again for the decision to get
    // as far as TMPDIR.
    for (const char* name : {"FURNELLE_DATA_DIR", "XDG_DATA_HOME", "HOME"}) ::unsetenv(name);
    ::setenv("TMPDIR", (root.path + "a-file").c_str(), 1);
    rt::LogCapture logs;
    EXPECT_EQ(eng::FileUtils::shared().writablePath(), root.path + "a-file/furnelle/");
    ASSERT_EQ(logs.lines.size(), 1u);
    // rfind from position 0 tests for a prefix; what follows the path in the line is left open and
    // printed on a mismatch.
    EXPECT_EQ(logs.lines[0].rfind("FileUtils: cannot create writable folder " + root.path + "a-file/furnelle/", 0), 0u)
        << logs.lines[0];
}
