// Particle systems: a description file loads and emits on schedule, hidden systems keep running,
// broken files give empty systems, every key of the format lands in its own field, and the one-particle
// snow shows at once, keeps its texture and removes itself when done.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <optional>
#include <string>

#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "tests/engine/render_fixtures.h"

namespace {

using eng::Director;

// A plist with every key a description carries; overrides replace single values.
std::string plist(const std::vector<std::pair<std::string, std::string>>& overrides = {}) {
    // The defaults fit each other so the tests can count in whole frames: 30 particles over a life
    // of 2 s give 15 a second, and a speed of 60 at angle 90 lifts a particle one point a frame.
    // With every variance at 0, two particles differ by nothing but their age.
    std::vector<std::pair<std::string, std::string>> keys = {
        {"maxParticles", "<integer>30</integer>"},
        {"duration", "<real>-1</real>"},
        {"emitterType", "<integer>0</integer>"},
        {"positionType", "<integer>0</integer>"},
        {"particleLifespan", "<real>2.0</real>"},
        {"particleLifespanVariance", "<real>0</real>"},
        {"angle", "<real>90</real>"},
        {"angleVariance", "<real>0</real>"},
        {"speed", "<real>60</real>"},
        {"speedVariance", "<real>0</real>"},
        {"gravityx", "<real>0</real>"},
        {"gravityy", "<real>0</real>"},
        {"sourcePositionx", "<real>384</real>"},
        {"sourcePositiony", "<real>170</real>"},
        {"sourcePositionVariancex", "<real>0</real>"},
        {"sourcePositionVariancey", "<real>0</real>"},
        {"startParticleSize", "<real>10</real>"},
        {"startParticleSizeVariance", "<real>0</real>"},
        {"finishParticleSize", "<real>10</real>"},
        {"finishParticleSizeVariance", "<real>0</real>"},
        {"startColorRed", "<real>1</real>"},
        {"startColorGreen", "<real>0.5</real>"},
        {"startColorBlue", "<real>0</real>"},
        {"startColorAlpha", "<real>1</real>"},
        {"finishColorRed", "<real>1</real>"},
        {"finishColorGreen", "<real>0.5</real>"},
        {"finishColorBlue", "<real>0</real>"},
        {"finishColorAlpha", "<real>1</real>"},
        {"blendFuncSource", "<integer>770</integer>"},
        {"blendFuncDestination", "<integer>771</integer>"},
        {"textureFileName", "<string>fx_test.png</string>"},
    };
    // An override whose key is already listed replaces that value in place; an unlisted one is
    // appended. That is how "emissionRate" and "someEditorKey", which have no default here, get
    // into a file.
    for (const auto& [k, v] : overrides) {
        bool found = false;
        for (auto& e : keys) {
            if (e.first == k) {
                e.second = v;
                found = true;
            }
        }
        if (!found) keys.emplace_back(k, v);
    }
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [k, v] : keys) {
        // An empty value drops the key and its element altogether, so {"gravityx", ""} tests a
        // missing key and not an empty element.
        if (!v.empty()) s += "<key>" + k + "</key>" + v + "\n";
    }
    return s + "</dict></plist>\n";
}

// Director, FileUtils, TextureCache and the particle random generator are shared by the whole
// process, so the fixture sets them up before each test and clears the first three afterwards.
// Without that, a search path or picture from one test would still be there in the next.
struct ParticleTest : ::testing::Test {
    rt::TempDir dir;
    // Created in SetUp and handed to the Director with runWithScene. The fixture never deletes it,
    // and after the reset in TearDown it must not be used.
    eng::Scene* scene = nullptr;

    void SetUp() override {
        Director::shared().reset();
        // The frame has the same 768x1024 size that draws() and the test canvas use, so one scene
        // point is one canvas pixel. Scene y counts upwards and canvas rows downwards: row = 1024
        // - y.
        Director::shared().setFrameSize(768, 1024);
        eng::FileUtils::shared().addSearchPath(dir.path);
        // Pictures are registered under the names the descriptions use, so no image files are
        // needed on disk. White is chosen because tinting leaves the particle colour as it is.
        eng::TextureCache::shared().registerPicture("fx_test.png", eng::Image::filled(4, 4, 255, 255, 255, 255));
        eng::TextureCache::shared().registerPicture("strand.png", eng::Image::filled(24, 300, 200, 100, 0, 255));
        // A fixed generator state makes the random draws the same in every run and independent of
        // the order of the tests.
        eng::particleRandom().setState(eng::Rand48::kDefaultState);
        scene = eng::Scene::create();
        Director::shared().runWithScene(scene);
        // One frame runs before a test adds anything, so the frame counts in the tests start at 0
        // when their system joins the scene.
        Director::shared().step();
    }
    void TearDown() override {
        // The Director goes first, so the scene and its particle systems are let go before the
        // cache and the pictures behind their textures are cleared.
        Director::shared().reset();
        eng::FileUtils::shared().clearSearchPaths();
        eng::TextureCache::shared().clear();
        eng::TextureCache::shared().clearPictures();
    }
    // Returns the bare name, not the path, so createFromFile has to find the file through the
    // search path added in SetUp. dir.path is joined without a separator and therefore has to end
    // in one.
    std::string write(const std::string& name, const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before anyone reads it. An existing file of that name is replaced, and zero
        // bytes inside the string are written too.
        std::ofstream(dir.path + name) << text;
        return name;
    }
    // Runs n frames. The expected counts rest on 60 frames making one second.
    static void steps(int n) {
        for (int i = 0; i < n; ++i) Director::shared().step();
    }
    // Collects the draw commands of the current state without advancing time, so a test can
    // compare them with particleCount() of the same frame.
    eng::DrawList draws() const { return Director::shared().collectFrame(768, 1024); }
};

}  // namespace

TEST_F(ParticleTest, DescriptionFileLoadsAndEmitsOnSchedule) {
    eng::ParticleSystem* ps = eng::ParticleSystem::createFromFile(write("test.plist", plist()));
    EXPECT_EQ(ps->getPosition(), (eng::Vec2{384, 170}));
    EXPECT_EQ(ps->totalParticles(), 30);
    EXPECT_FLOAT_EQ(ps->emissionRate(), 15.0f);  // maxParticles / particleLifespan
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_EQ(ps->getTexture()->key(), "fx_test.png");
    scene->addChild(ps);

    steps(60);  // 15 a second, a quarter per frame
    EXPECT_EQ(ps->particleCount(), 15u);
    // Frame 120 is the first at which 120 * 0.25 reaches the cap of 30. The first particle came at
    // frame 4 and lives 120 frames, so none has died yet.
    steps(60);
    EXPECT_EQ(ps->particleCount(), 30u);
    // At the cap the oldest die as new ones come; the count never passes maxParticles.
    std::size_t least = 30, most = 0;
    for (int f = 0; f < 60; ++f) {
        steps(1);
        least = std::min(least, ps->particleCount());
        most = std::max(most, ps->particleCount());
    }
    EXPECT_EQ(most, 30u);
    // A dip to 29 is allowed: a particle may die a frame before its replacement comes.
    EXPECT_GE(least, 29u);

    // A file that gives its emission rate is taken at its word: 6 a second, a tenth per frame.
    eng::ParticleSystem* rated =
        eng::ParticleSystem::createFromFile(write("rated.plist", plist({{"emissionRate", "<real>6</real>"}})));
    // Without the key the rate would be 30 / 2 = 15, so 6 shows that the value from the file wins
    // over the derived one.
    EXPECT_FLOAT_EQ(rated->emissionRate(), 6.0f);
    scene->addChild(rated);
    steps(60);
    EXPECT_EQ(rated->particleCount(), 6u);
    // Taken out again so that the frame collected next holds the commands of the first system
    // alone.
    rated->removeFromParent();

    const eng::DrawList list = draws();
    ASSERT_EQ(list.size(), ps->particleCount());
    // Draws squares of the particle size in the particle colour; the newest sits just above the emitter
    // (rising at 60 points a second), scene y 170 = canvas row 854.
    const eng::DrawCommand& newest = list.back();
    // Start and finish size are both 10, so the age of a particle does not matter here; the same
    // goes for its colour.
    EXPECT_EQ(newest.size, (eng::Size{10, 10}));
    // The green part 0.5 becomes 0.5 * 255 = 127.5, rounded up to 128.
    EXPECT_EQ(newest.color, (eng::Color4B{255, 128, 0, 255}));
    // The pair 770 and 771 from the file reads as Over; the next test changes the second number to
    // 1 and expects Additive.
    EXPECT_EQ(newest.blend, eng::BlendMode::Over);
    // Commands are in local coordinates from (0, 0) to the size, so (5, 5) is the middle of a
    // 10x10 square.
    const eng::Vec2 centre = newest.toCanvas.apply({5, 5});
    EXPECT_NEAR(centre.x, 384, 0.01);
    EXPECT_LT(centre.y, 854);
    // A new particle comes about every fourth frame and climbs one point a frame, so the newest
    // can be some four points up, which the bound of 5 leaves room for.
    EXPECT_GT(centre.y, 854 - 5);
    // The file-made system never removes itself, even after its emission ends.
    EXPECT_EQ(ps->getParent(), scene);
}

TEST_F(ParticleTest, FreeParticlesStayWhereEmittedAndAdditiveBlendIsRead) {
    eng::ParticleSystem* ps = eng::ParticleSystem::createFromFile(
        write("glow.plist", plist({{"speed", "<real>0</real>"}, {"blendFuncDestination", "<integer>1</integer>"}})));
    scene->addChild(ps);
    // 4 frames * 0.25 = 1 particle. At speed 0 and without gravity it has no motion of its own, so
    // a later change of place could come from nothing but the emitter.
    steps(4);  // the first particle
    ASSERT_EQ(ps->particleCount(), 1u);
    // Moves the emitter after the particle is out. With positionType 0 the particle has to stay at
    // (384, 170) and not follow to (100, 100).
    ps->setPosition(100, 100);
    const eng::DrawList list = draws();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].blend, eng::BlendMode::Additive);
    const eng::Vec2 centre = list[0].toCanvas.apply({5, 5});
    EXPECT_NEAR(centre.x, 384, 0.01);
    EXPECT_NEAR(centre.y, 1024 - 170, 0.01);
    // Through the rasterizer: the tinted glow is added onto the black window.
    eng::Canvas window(768, 1024);
    Director::shared().renderFrame(window);
    // The square covers rows 849 to 859 around its centre at 854. Adding its colour to black gives
    // the colour itself, with the window still opaque.
    EXPECT_EQ(window.pixel(384, 854), (eng::Color4B{255, 128, 0, 255}));
    // Row 840 lies 14 rows above the centre, outside the square, and must still be the black
    // background.
    EXPECT_EQ(window.pixel(384, 840), (eng::Color4B{0, 0, 0, 255}));
}

TEST_F(ParticleTest, HiddenSystemKeepsEmittingButDrawsNothing) {
    const std::string file = write("test.plist", plist());
    eng::ParticleSystem* shown = eng::ParticleSystem::createFromFile(file);
    eng::ParticleSystem* hidden = eng::ParticleSystem::createFromFile(file);
    hidden->setVisible(false);
    hidden->setPosition(100, 100);
    scene->addChild(shown);
    scene->addChild(hidden);
    steps(90);
    // Both systems come from the same file and join the scene in the same frame, so equal counts
    // mean that hiding did not hold up the schedule.
    EXPECT_EQ(hidden->particleCount(), shown->particleCount());
    // Equal counts would also hold if neither system emitted; this rules that out.
    EXPECT_GT(hidden->particleCount(), 0u);
    EXPECT_EQ(draws().size(), shown->particleCount());
    hidden->setVisible(true);
    // No frame runs between the two collections, so the extra commands are particles that were
    // emitted and kept up to date while the system was hidden.
    EXPECT_EQ(draws().size(), 2 * shown->particleCount());
}

TEST_F(ParticleTest, BrokenFilesLogOnceAndGiveEmptySystems) {
    // Each case fails at a different depth: no content, XML that is never closed, bytes that are
    // no text, a wrong root and a wrong element inside the right root. The binary case passes its
    // length of 10 because its zero bytes would otherwise end the string early.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"not XML", "<plist><dict><key>maxParticles</key><integer>5</integer>"},
        {"binary junk", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
        {"no property list", "<dict><key>maxParticles</key><integer>5</integer></dict>"},
        {"no dictionary", "<plist version=\"1.0\"><array/></plist>"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // A new capture for each case, so the count below covers this file alone.
        rt::LogCapture logs;
        eng::ParticleSystem* ps = eng::ParticleSystem::createFromFile(write("broken.plist", text));
        ASSERT_NE(ps, nullptr);
        EXPECT_EQ(logs.lines.size(), 1u);
        scene->addChild(ps);
        // Half a second would give 7 particles at the usual 15 a second, so a count of 0 shows
        // that the empty system really emits nothing.
        steps(30);
        EXPECT_EQ(ps->particleCount(), 0u);
        EXPECT_EQ(ps->getPosition(), (eng::Vec2{0, 0}));
        ps->setVisible(false);  // still a usable node
        ps->removeFromParent();
    }
    rt::LogCapture logs;
    eng::ParticleSystem* missing = eng::ParticleSystem::createFromFile("no_such.plist");
    ASSERT_NE(missing, nullptr);
    // The caller gets a node even for a file that does not exist, and can add or hide it without a
    // null check.
    EXPECT_EQ(missing->totalParticles(), 0);
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST_F(ParticleTest, OddValuesAreReadSafely) {
    rt::LogCapture logs;
    eng::ParticleSystem* ps = eng::ParticleSystem::createFromFile(
        write("odd.plist", plist({{"maxParticles", "<integer>999999999</integer>"},
                                  {"particleLifespan", "<real>nan</real>"},
                                  {"speed", "<real>fast</real>"},
                                  {"angle", "<real>1e400</real>"},
                                  {"gravityx", ""},  // missing: 0
                                  {"gravityy", "<integer>-12</integer>"},
                                  {"someEditorKey", "<string>ignored</string>"},
                                  {"textureFileName", "<string>not_there.png</string>"}})));
    // The count is cut down to the limit and not reset to 0, unlike the unreadable numbers below.
    EXPECT_EQ(ps->totalParticles(), eng::ParticleConfig::kMaxParticlesLimit);
    EXPECT_EQ(ps->config().life, 0.0f);
    // The derived rate is maxParticles / particleLifespan. The lifespan was read as 0, so this
    // guards the division: the rate has to be 0, not infinite.
    EXPECT_EQ(ps->emissionRate(), 0.0f);
    EXPECT_EQ(ps->config().speed, 0.0f);
    // 1e400 is too large even for a double and is read as 0, just like "nan" and "fast".
    EXPECT_EQ(ps->config().angle, 0.0f);
    // The y value comes from an integer element although the field is a real number, so both
    // element types are accepted there.
    EXPECT_EQ(ps->getGravity(), (eng::Vec2{0, -12}));
    // One line for the unreadable numbers, one from the cache for the missing picture.
    EXPECT_EQ(logs.lines.size(), 2u);
    ASSERT_NE(ps->getTexture(), nullptr);  // a missing picture draws as 1x1 white
    EXPECT_EQ(ps->getTexture()->width(), 1);

    eng::ParticleSystem* noTexture =
        eng::ParticleSystem::createFromFile(write("plain.plist", plist({{"textureFileName", ""}})));
    ASSERT_NE(noTexture->getTexture(), nullptr);
    EXPECT_EQ(noTexture->getTexture()->height(), 1);
}

TEST_F(ParticleTest, EveryKeyLandsInItsOwnField) {
    // A distinct value under every key of the format (100.5, 101.5, ... for the reals; counts within
    // their ranges), read back field by field.
#define FIELD(f) [](const eng::ParticleConfig& c) { return static_cast<double>(c.f); }
    struct Key {
        const char* name;
        const char* element;
        // 0 marks a real key, whose value is then made from its row number. An integer key
        // therefore has to use a value other than 0.
        double count;  // the value of an integer key
        // A plain function pointer, which the FIELD lambdas can convert to because they capture
        // nothing. Each one widens its member to double, so integer and real fields are compared
        // by the same code.
        double (*field)(const eng::ParticleConfig&);
    };
    // To cover a new key, add a row; its position sets its value. Row 0 gets 100.5 and row 26,
    // startColorRed, gets 126.5, so the parser must also pass on colours outside 0 to 1 unchanged.
    const Key keys[] = {
        {"duration", "real", 0, FIELD(duration)},
        {"particleLifespan", "real", 0, FIELD(life)},
        {"particleLifespanVariance", "real", 0, FIELD(lifeVar)},
        {"emissionRate", "real", 0, FIELD(rate)},
        {"angle", "real", 0, FIELD(angle)},
        {"angleVariance", "real", 0, FIELD(angleVar)},
        {"speed", "real", 0, FIELD(speed)},
        {"speedVariance", "real", 0, FIELD(speedVar)},
        {"gravityx", "real", 0, FIELD(gravity.x)},
        {"gravityy", "real", 0, FIELD(gravity.y)},
        {"radialAcceleration", "real", 0, FIELD(radialAccel)},
        {"radialAccelVariance", "real", 0, FIELD(radialAccelVar)},
        {"tangentialAcceleration", "real", 0, FIELD(tangentialAccel)},
        {"tangentialAccelVariance", "real", 0, FIELD(tangentialAccelVar)},
        {"sourcePositionx", "real", 0, FIELD(sourcePosition.x)},
        {"sourcePositiony", "real", 0, FIELD(sourcePosition.y)},
        {"sourcePositionVariancex", "real", 0, FIELD(sourcePositionVar.x)},
        {"sourcePositionVariancey", "real", 0, FIELD(sourcePositionVar.y)},
        {"startParticleSize", "real", 0, FIELD(startSize)},
        {"startParticleSizeVariance", "real", 0, FIELD(startSizeVar)},
        {"finishParticleSize", "real", 0, FIELD(finishSize)},
        {"finishParticleSizeVariance", "real", 0, FIELD(finishSizeVar)},
        {"rotationStart", "real", 0, FIELD(rotationStart)},
        {"rotationStartVariance", "real", 0, FIELD(rotationStartVar)},
        {"rotationEnd", "real", 0, FIELD(rotationEnd)},
        {"rotationEndVariance", "real", 0, FIELD(rotationEndVar)},
        {"startColorRed", "real", 0, FIELD(startColor.r)},
        {"startColorGreen", "real", 0, FIELD(startColor.g)},
        {"startColorBlue", "real", 0, FIELD(startColor.b)},
        {"startColorAlpha", "real", 0, FIELD(startColor.a)},
        {"startColorVarianceRed", "real", 0, FIELD(startColorVar.r)},
        {"startColorVarianceGreen", "real", 0, FIELD(startColorVar.g)},
        {"startColorVarianceBlue", "real", 0, FIELD(startColorVar.b)},
        {"startColorVarianceAlpha", "real", 0, FIELD(startColorVar.a)},
        {"finishColorRed", "real", 0, FIELD(finishColor.r)},
        {"finishColorGreen", "real", 0, FIELD(finishColor.g)},
        {"finishColorBlue", "real", 0, FIELD(finishColor.b)},
        {"finishColorAlpha", "real", 0, FIELD(finishColor.a)},
        {"finishColorVarianceRed", "real", 0, FIELD(finishColorVar.r)},
        {"finishColorVarianceGreen", "real", 0, FIELD(finishColorVar.g)},
        {"finishColorVarianceBlue", "real", 0, FIELD(finishColorVar.b)},
        {"finishColorVarianceAlpha", "real", 0, FIELD(finishColorVar.a)},
        {"maxRadius", "real", 0, FIELD(maxRadius)},
        {"maxRadiusVariance", "real", 0, FIELD(maxRadiusVar)},
        {"minRadius", "real", 0, FIELD(minRadius)},
        {"minRadiusVariance", "real", 0, FIELD(minRadiusVar)},
        {"rotatePerSecond", "real", 0, FIELD(rotatePerSecond)},
        {"rotatePerSecondVariance", "real", 0, FIELD(rotatePerSecondVar)},
        {"maxParticles", "integer", 42, FIELD(maxParticles)},
        {"emitterType", "integer", 1, FIELD(emitterType)},
        {"positionType", "integer", 2, FIELD(positionType)},
        {"blendFuncSource", "integer", 774, FIELD(blendSource)},
        {"blendFuncDestination", "integer", 772, FIELD(blendDestination)},
    };
#undef FIELD
    // Both the file text and the expected value come from here, so they can't drift apart. Halves
    // such as 100.5 are exact in float and double, which allows the exact comparison below.
    auto valueOf = [&](std::size_t i) { return keys[i].count != 0 ? keys[i].count : 100.5 + static_cast<double>(i); };
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        const std::string element = keys[i].element;
        // Integer keys are written without a decimal part ("42"), real ones with the six decimals
        // of std::to_string ("100.500000").
        const std::string value =
            keys[i].count != 0 ? std::to_string(static_cast<int>(keys[i].count)) : std::to_string(valueOf(i));
        text += std::string("<key>") + keys[i].name + "</key><" + element + ">" + value + "</" + element + ">\n";
    }
    text += "<key>textureFileName</key><string>fx_distinct.png</string>\n</dict></plist>\n";
    rt::LogCapture logs;
    const std::optional<eng::ParticleConfig> config = eng::ParticleConfig::parse(text, "every key");
    // Has to stop the test on failure, because the lines below dereference the optional.
    ASSERT_TRUE(config.has_value());
    EXPECT_TRUE(logs.lines.empty());
    // Two swapped keys would show up as two failures, each naming its key, since no two rows share
    // a value.
    for (std::size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(keys[i].field(*config), valueOf(i)) << keys[i].name;
    EXPECT_EQ(config->textureFileName, "fx_distinct.png");
}

TEST_F(ParticleTest, OneParticleSnowShowsAtOnceSurvivesAPurgeAndRemovesItself) {
    // Taken before the system exists, so the last check compares with this and does not depend on
    // systems left alive elsewhere.
    const int before = eng::liveCount<eng::ParticleSystem>();
    eng::ParticleSystem* snow = eng::ParticleSystem::createSnow(1);
    snow->setTexture(eng::TextureCache::shared().load("strand.png"));
    snow->setPosition(300, 600);
    snow->setGravity({-300, -600});
    // 2 s are 120 frames of emission time, twice as long as the single particle lives. The gap
    // lets the test tell "no particles" from "finished".
    snow->setDuration(2.0f);
    snow->setScale(2.0f);
    scene->addChild(snow, 4);
    // Runs before the first frame, when the reference held by the system is what keeps the picture
    // in use.
    eng::TextureCache::shared().purgeUnused();  // the system holds its texture
    ASSERT_NE(snow->getTexture(), nullptr);
    EXPECT_EQ(snow->getTexture()->key(), "strand.png");

    steps(1);
    ASSERT_EQ(snow->particleCount(), 1u);
    eng::DrawList list = draws();
    ASSERT_EQ(list.size(), 1u);
    // Drawn with the picture's aspect ratio, 8 points tall, at the emitter, opaque white.
    EXPECT_FLOAT_EQ(list[0].size.height, 8.0f);
    // The picture is 24x300, so a height of 8 gives a width of 8 * 24 / 300 = 0.64.
    EXPECT_FLOAT_EQ(list[0].size.width, 8.0f * 24.0f / 300.0f);
    EXPECT_EQ(list[0].color, (eng::Color4B{255, 255, 255, 255}));
    const eng::Vec2 centre = list[0].toCanvas.apply({list[0].size.width / 2, 4});
    // The tolerance of 0.01 requires the new particle to be drawn exactly at the emitter, before
    // gravity has moved it.
    EXPECT_NEAR(centre.x, 300, 0.01);
    EXPECT_NEAR(centre.y, 1024 - 600, 0.01);
    // Scaled by the node: 16 canvas pixels tall.
    EXPECT_NEAR(list[0].toCanvas.apply({0, 8}).distance(list[0].toCanvas.apply({0, 0})), 16.0f, 0.01f);

    steps(1);
    list = draws();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_LT(list[0].toCanvas.apply({0, 0}).x, 300 - 0.3f);  // gravity pulls it left and down

    steps(58);  // frame 60: the particle's last frame
    EXPECT_EQ(snow->particleCount(), 1u);
    // Frame 61: the particle has had its 60 frames and is gone, while the system stays.
    steps(1);
    EXPECT_EQ(snow->particleCount(), 0u);
    steps(58);  // frame 119: emission time not over, no second particle
    // Being empty is not enough for removal; the emission time has to be over as well.
    EXPECT_EQ(snow->getParent(), scene);
    EXPECT_EQ(snow->particleCount(), 0u);
    steps(1);  // frame 120: over and empty
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // The count is back at its start, so the system was destroyed and not just detached. From here
    // on the snow pointer must not be used.
    EXPECT_EQ(eng::liveCount<eng::ParticleSystem>(), before);
}
