// Textures: premultiplied copies; the cache: loading by name, sharing, keys, missing and corrupt
// pictures, the purge that drops only what nothing else holds and the pixels it keeps of dropped pictures.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/base/RefPtr.h"
#include "engine/render/PixelMath.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "tests/engine/render_fixtures.h"

namespace {

struct CacheTest : ::testing::Test {
    eng::TextureCache& cache = eng::TextureCache::shared();
    void SetUp() override {
        cache.clear();
        cache.clearPictures();
    }
    void TearDown() override {
        cache.clear();
        cache.clearPictures();
        eng::AutoreleasePool::shared().drain();
    }
};

}  // namespace

TEST(Texture, HoldsAPremultipliedCopy) {
    eng::Image img = eng::Image::filled(2, 1, 200, 100, 50, 128);
    img.rgba[4 + 3] = 0;  // second pixel fully transparent
    eng::RefPtr<eng::Texture> t = eng::Texture::createWithImage(img, "k");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->key(), "k");
    const std::uint8_t* p = t->pixels();
    EXPECT_EQ(std::vector<int>(p, p + 8), (std::vector<int>{100, 50, 25, 128, 0, 0, 0, 0}));

    rt::LogCapture logs;
    EXPECT_EQ(eng::Texture::createWithImage(eng::Image{}, "none"), nullptr);
    eng::Image inconsistent = img;
    inconsistent.rgba.resize(3);
    EXPECT_EQ(eng::Texture::createWithImage(inconsistent, "short"), nullptr);
    EXPECT_EQ(logs.lines.size(), 2u);
    t.reset();
    eng::AutoreleasePool::shared().drain();
}

// Every colour byte against every alpha, rounded as mul255, across whole groups of pixels and a tail.
TEST(Texture, PremultipliesEveryByteAgainstEveryAlpha) {
    constexpr int kW = 257, kH = 256;
    eng::Image img = eng::Image::filled(kW, kH, 0, 0, 0, 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            std::uint8_t* p = img.rgba.data() + (static_cast<std::size_t>(y) * kW + static_cast<std::size_t>(x)) * 4;
            p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(255 - x);
            p[2] = static_cast<std::uint8_t>(x * 7), p[3] = static_cast<std::uint8_t>(y);
        }
    eng::RefPtr<eng::Texture> t = eng::Texture::createWithImage(img, "bytes");
    ASSERT_TRUE(t);
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
        const unsigned a = img.rgba[i + 3];
        for (std::size_t k = 0; k < 3; ++k)
            ASSERT_EQ(t->pixels()[i + k], eng::mul255(img.rgba[i + k], a)) << "pixel " << i / 4 << " channel " << k;
        ASSERT_EQ(t->pixels()[i + 3], a);
    }
    t.reset();
    eng::AutoreleasePool::shared().drain();
}

TEST_F(CacheTest, LoadsFilesByNameAndSharesThem) {
    rt::TempDir dir;
    ASSERT_TRUE(eng::Image::filled(3, 2, 255, 0, 0, 255).save(dir.path + "red.png", true));
    rt::writeBytes(dir.path + "junk.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    eng::FileUtils::shared().addSearchPath(dir.path);

    eng::Texture* red = cache.load("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->width(), 3);
    EXPECT_EQ(red->key(), "red.png");
    EXPECT_EQ(cache.load("red.png"), red);
    EXPECT_EQ(cache.textureForKey("red.png"), red);
    EXPECT_EQ(red->refCount(), 1);  // the cache's own reference only, nothing autoreleased

    rt::LogCapture logs;
    EXPECT_EQ(cache.load("junk.png"), nullptr);
    EXPECT_EQ(cache.load("absent.png"), nullptr);
    EXPECT_EQ(cache.load(""), nullptr);
    EXPECT_EQ(logs.lines.size(), 3u);
    EXPECT_EQ(cache.count(), 1u);

    // Asked for again (every strand of a salon asks for its picture), a failed file is not said again,
    // until the cache is cleared.
    EXPECT_EQ(cache.load("junk.png"), nullptr);
    EXPECT_EQ(cache.load("absent.png"), nullptr);
    EXPECT_EQ(logs.lines.size(), 3u);
    cache.clear();
    EXPECT_EQ(cache.load("absent.png"), nullptr);
    EXPECT_EQ(logs.lines.size(), 4u);
    eng::FileUtils::shared().clearSearchPaths();
}

TEST_F(CacheTest, RegisteredPicturesServeBeforeTheFolder) {
    cache.registerPicture("a.png", eng::Image::filled(4, 4, 1, 2, 3, 255));
    cache.registerPicture("broken.png", eng::Image{});
    eng::Texture* a = cache.load("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->height(), 4);
    rt::LogCapture logs;
    EXPECT_EQ(cache.load("broken.png"), nullptr);
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST_F(CacheTest, AddImageKeepsAPresentKeyUnchanged) {
    eng::Texture* first = cache.addImage(eng::Image::filled(2, 2, 255, 255, 255, 255), "Image_Key");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.addImage(eng::Image::filled(5, 5, 0, 0, 0, 255), "Image_Key"), first);
    EXPECT_EQ(first->width(), 2);
    // Dropping the key first lets the new picture in.
    cache.removeTextureForKey("Image_Key");
    EXPECT_EQ(cache.textureForKey("Image_Key"), nullptr);
    eng::Texture* second = cache.addImage(eng::Image::filled(5, 5, 0, 0, 0, 255), "Image_Key");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->width(), 5);
    rt::LogCapture logs;
    EXPECT_EQ(cache.addImage(eng::Image{}, "empty"), nullptr);
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST_F(CacheTest, PurgeDropsOnlyWhatNothingElseHolds) {
    const int before = eng::liveCount<eng::Texture>();
    for (const char* name : {"a.png", "b.png", "c.png"})
        cache.registerPicture(name, eng::Image::filled(1, 1, 0, 0, 0, 255));
    eng::Texture* a = cache.load("a.png");
    cache.load("b.png");
    eng::RefPtr<eng::Texture> heldC = cache.load("c.png");
    cache.addImage(eng::Image::filled(1, 1, 0, 0, 0, 255), "loose key");
    eng::RefPtr<eng::Texture> heldKey = cache.addImage(eng::Image::filled(1, 1, 0, 0, 0, 255), "held key");
    EXPECT_EQ(eng::liveCount<eng::Texture>(), before + 5);

    cache.purgeUnused();
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_EQ(cache.textureForKey("a.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("loose key"), nullptr);
    EXPECT_EQ(cache.textureForKey("c.png"), heldC.get());
    EXPECT_EQ(cache.textureForKey("held key"), heldKey.get());
    EXPECT_EQ(eng::liveCount<eng::Texture>(), before + 2);
    EXPECT_NE(cache.load("a.png"), nullptr);  // loads again on demand
    (void)a;

    // A holder keeps its texture through a removal and a purge; letting go frees it at the next purge.
    cache.removeTextureForKey("held key");
    cache.purgeUnused();
    EXPECT_EQ(heldKey->refCount(), 1);
    EXPECT_EQ(heldKey->width(), 1);
    // A sprite is such a holder.
    cache.registerPicture("d.png", eng::Image::filled(2, 3, 0, 0, 0, 255));
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::create("d.png");
    eng::AutoreleasePool::shared().drain();
    cache.removeTextureForKey("d.png");
    cache.purgeUnused();
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->key(), "d.png");
    EXPECT_EQ(sprite->getTexture()->refCount(), 1);
    sprite.reset();
    heldC.reset();
    cache.purgeUnused();
    EXPECT_EQ(cache.count(), 0u);
    heldKey.reset();
    EXPECT_EQ(eng::liveCount<eng::Texture>(), before);
}

// A dropped picture's pixels come back with the next load of its unchanged file, as a new texture and
// without reading the file; a file written since is read again; the kept pixels stay within their bound.
TEST_F(CacheTest, DroppedPicturesComeBackWithoutReadingAnUnchangedFile) {
    rt::TempDir dir;
    const std::string path = dir.path + "pic.png";
    ASSERT_TRUE(eng::Image::filled(8, 8, 255, 0, 0, 200).save(path, true));
    eng::FileUtils::shared().addSearchPath(dir.path);
    const int before = eng::liveCount<eng::Texture>();

    const eng::Texture* first = cache.load("pic.png");
    ASSERT_NE(first, nullptr);
    const std::vector<std::uint8_t> pixels(first->pixels(), first->pixels() + 8 * 8 * 4);
    const std::uint64_t serial = first->serial();
    cache.purgeUnused();
    EXPECT_EQ(cache.textureForKey("pic.png"), nullptr);
    EXPECT_EQ(eng::liveCount<eng::Texture>(), before);  // the texture itself is gone
    EXPECT_EQ(cache.keptBytes(), 8u * 8u * 4u);

    // Other bytes of the same size under the same time: only a texture made without reading shows red.
    const auto written = std::filesystem::last_write_time(path);
    ASSERT_TRUE(eng::Image::filled(8, 8, 0, 0, 255, 200).save(path, true));
    std::filesystem::last_write_time(path, written);
    ASSERT_EQ(rt::readBytes(path).size(), std::filesystem::file_size(path));
    eng::Texture* again = cache.load("pic.png");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->serial(), serial);
    EXPECT_EQ(std::vector<std::uint8_t>(again->pixels(), again->pixels() + 8 * 8 * 4), pixels);
    EXPECT_EQ(cache.keptBytes(), 0u);

    // Written since it was read: the file counts again.
    cache.purgeUnused();
    std::filesystem::last_write_time(path, written + std::chrono::seconds(5));
    eng::Texture* fresh = cache.load("pic.png");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->pixels()[2], 200);  // blue, premultiplied by 200
    EXPECT_EQ(cache.keptBytes(), 0u);

    // Added images are never kept; a removed key forgets its kept pixels.
    cache.addImage(eng::Image::filled(4, 4, 0, 0, 0, 255), "added");
    cache.purgeUnused();
    EXPECT_EQ(cache.keptBytes(), 8u * 8u * 4u);
    cache.removeTextureForKey("pic.png");
    cache.load("pic.png");
    cache.removeTextureForKey("pic.png");
    EXPECT_EQ(cache.keptBytes(), 0u);
    eng::FileUtils::shared().clearSearchPaths();
}

// The kept pixels stay within their bound, the newest kept; a picture read from its file lets go of as
// many of the oldest kept bytes, so kept pixels never add to a screen coming in.
TEST_F(CacheTest, KeptPixelsStayWithinTheirBoundAndGiveWayToPicturesRead) {
    rt::TempDir dir;
    constexpr int kSide = 1024;  // 4 MiB a picture
    constexpr std::size_t kBytes = std::size_t{kSide} * kSide * 4u;
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(
            eng::Image::filled(kSide, kSide, 10, 20, 30, 255).save(dir.path + std::to_string(i) + ".png", true));
    eng::FileUtils::shared().addSearchPath(dir.path);
    for (int i = 0; i < 6; ++i) ASSERT_NE(cache.load(std::to_string(i) + ".png"), nullptr);
    cache.purgeUnused();
    ASSERT_LE(eng::TextureCache::kKeptBytes, 2 * kBytes);
    EXPECT_EQ(cache.keptBytes(), eng::TextureCache::kKeptBytes / kBytes * kBytes);
    // The newest come back without their files; the oldest were let go and are read again, which in turn
    // lets go of the oldest still kept.
    const std::size_t kept = cache.keptBytes();
    EXPECT_NE(cache.load("5.png"), nullptr);
    EXPECT_EQ(cache.keptBytes(), kept - kBytes);
    EXPECT_NE(cache.load("0.png"), nullptr);
    EXPECT_EQ(cache.keptBytes(), kept >= 2 * kBytes ? kept - 2 * kBytes : 0u);
    cache.clear();
    EXPECT_EQ(cache.keptBytes(), 0u);
    eng::FileUtils::shared().clearSearchPaths();
}
