// The camera on the built salon: the saved photo file read back with libpng, its replacement by the next
// photo and its survival of failed saves, the flash and the photo's flight, and the camera's disabling.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/core/MenuPanel.h"
#include "tests/engine/render_fixtures.h"
#include "tests/game/salon/styling_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr eng::Vec2 kCamera{125, 135};  // both camera pictures, shelf page 5
constexpr eng::Vec2 kClear{600, 400};   // above the shelf, on no accessory, control or button

struct Rgb {
    int r, g, b;
};
int distance(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A salon on shelf page 5 whose writable folder is a fresh temporary one (or the given folder).
template <class T = Cat_PlayArea>
struct PhotoSalon : StylingSalon<T> {
    explicit PhotoSalon(float w = 768, float h = 1024, std::string into = {}, int page = 5) : StylingSalon<T>(w, h) {
        folder = into.empty() ? own.path : into;
        eng::FileUtils::shared().setWritablePath(folder);
        this->goToPage(page);
        this->sounds().clearCalls();
    }
    ~PhotoSalon() { eng::FileUtils::shared().setWritablePath({}); }

    using StylingSalon<T>::tap;
    void tap(eng::Vec2 p) { StylingSalon<T>::tap(p.x, p.y); }
    [[nodiscard]] std::string photoFile() const { return folder + "Image_Save.png"; }
    // The file's pixel under design point p (scene y up, file rows down).
    [[nodiscard]] Rgb filePixel(const rt::RawPng& png, eng::Vec2 p) const {
        const eng::Vec2 at = this->salon->design(p.x, p.y);
        const auto& row = png.rows.at(static_cast<std::size_t>(this->height - at.y));
        const auto x = static_cast<std::size_t>(at.x) * 3u;
        return {row.at(x), row.at(x + 1), row.at(x + 2)};
    }
    // The screen's pixel under design point p, drawn now.
    [[nodiscard]] Rgb screenPixel(const eng::Canvas& c, eng::Vec2 p) const {
        const eng::Vec2 at = this->salon->design(p.x, p.y);
        const eng::Color4B px = c.pixel(static_cast<int>(at.x), static_cast<int>(this->height - at.y));
        return {px.r, px.g, px.b};
    }
    // The shown photo's pixel under design point p of the picture it was taken from.
    [[nodiscard]] Rgb photoPixel(eng::Vec2 p) const {
        const eng::Texture* tex = this->salon->Photo_Sprite->getTexture();
        const eng::Vec2 at = this->salon->design(p.x, p.y);
        const std::uint8_t* px =
            tex->pixels() + (static_cast<std::size_t>(this->height - at.y) * static_cast<std::size_t>(tex->width()) +
                             static_cast<std::size_t>(at.x)) *
                                4u;
        return {px[0], px[1], px[2]};
    }
    // Photo sprites on the salon layer.
    [[nodiscard]] int photosShown() const {
        int n = 0;
        for (const eng::Node* child : this->salon->getChildren())
            if (const auto* sprite = dynamic_cast<const eng::Sprite*>(child))
                n += sprite->getTexture() && sprite->getTexture()->key() == "Image_Key" ? 1 : 0;
        return n;
    }

    rt::TempDir own;
    std::string folder;
};

// On the animal: the cat's cheek and its chair's red back, both left of the clothes.
constexpr eng::Vec2 kCheek{250, 480};
constexpr eng::Vec2 kChair{200, 264};
constexpr Rgb kFrameBorder{0xFF, 0xC1, 0x07};  // the photo frame's yellow border, 40 points wide
// On each of the salon's controls shown on page 5, drawn on screen but left out of the photo.
constexpr eng::Vec2 kControls[] = {
    {520, 839} /* sound */,  {650, 839} /* back */,     {65, 311} /* show/hide */, {65, 234} /* its pipe */,
    {125, 134} /* camera */, {608, 250} /* previous */, {430, 119} /* effects */,  {600, 124} /* shelf */,
};

TEST(SalonPhoto, TheFileIsTheWindowInRgbUprightWithTheAnimalAndWithoutTheControls) {
    PhotoSalon<> t;
    const eng::Canvas screen = t.harness.render();
    t.tap(kCamera);
    const rt::RawPng png = rt::readRawPng(t.photoFile());
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.width, 768u);
    EXPECT_EQ(png.height, 1024u);
    EXPECT_EQ(png.depth, 8);
    EXPECT_EQ(png.colorType, PNG_COLOR_TYPE_RGB);

    // The same rows as on screen (upright): the animal is in the photo where it is on screen.
    EXPECT_LE(distance(t.filePixel(png, kCheek), t.screenPixel(screen, kCheek)), 6);
    EXPECT_LE(distance(t.filePixel(png, kChair), t.screenPixel(screen, kChair)), 6);
    EXPECT_GT(distance(t.filePixel(png, kChair), t.screenPixel(screen, {kChair.x, 1024 - kChair.y})), 60);
    for (eng::Vec2 p : kControls) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        EXPECT_GT(distance(t.filePixel(png, p), t.screenPixel(screen, p)), 60);
    }
    EXPECT_LE(distance(t.filePixel(png, {10, 300}), kFrameBorder), 6);
    EXPECT_LE(distance(t.filePixel(png, {758, 900}), kFrameBorder), 6);

    // The screen never shows the frame and never lacks a control.
    const PlayArea& s = *t.salon;
    EXPECT_FALSE(s.Photo_Frame->isVisible());
    for (const eng::Node* n :
         {static_cast<const eng::Node*>(s.Shower_Button), static_cast<const eng::Node*>(s.Sound_Button),
          static_cast<const eng::Node*>(s.Back_Menu), static_cast<const eng::Node*>(s.Cliparts_Button),
          static_cast<const eng::Node*>(s.Camera_Bottom_Button), static_cast<const eng::Node*>(s.Camera_Top_Panel),
          static_cast<const eng::Node*>(s.Show_Hide_Panel), static_cast<const eng::Node*>(s.Show_Hide_Pipe),
          static_cast<const eng::Node*>(s.Next_Button), static_cast<const eng::Node*>(s.Previous_Button),
          static_cast<const eng::Node*>(s.Play_Shelf)})
        EXPECT_TRUE(n->isVisible());
}

// Pixel for pixel, the photo is the scene as it stood at the release, drawn with the frame and without
// the eleven controls, so any one left in shows, even the dimmed Next arrow or the camera's lower half.
TEST(SalonPhoto, TheFileIsTheSceneDrawnWithTheFrameAndWithoutTheElevenControls) {
    PhotoSalon<> t;
    PlayArea& s = *t.salon;
    const eng::Vec2 camera = s.design(kCamera.x, kCamera.y);
    t.harness.touchDown(camera.x, t.height - camera.y);
    eng::Node* const leftOut[] = {s.Shower_Button,        s.Sound_Button,     s.Back_Menu,       s.Cliparts_Button,
                                  s.Camera_Bottom_Button, s.Camera_Top_Panel, s.Show_Hide_Panel, s.Show_Hide_Pipe,
                                  s.Next_Button,          s.Previous_Button,  s.Play_Shelf};
    const auto drawnAsPhoto = [&](bool photo) {
        for (eng::Node* n : leftOut) n->setVisible(!photo);
        s.Photo_Frame->setVisible(photo);
    };
    drawnAsPhoto(true);
    const eng::Canvas want = t.harness.render();
    drawnAsPhoto(false);
    t.harness.touchUp(camera.x, t.height - camera.y);

    const rt::RawPng png = rt::readRawPng(t.photoFile());
    ASSERT_TRUE(png.ok);
    int differing = 0;
    for (int y = 0; y < want.height; ++y)
        for (int x = 0; x < want.width; ++x) {
            const eng::Color4B w = want.pixel(x, y);
            const auto& row = png.rows.at(static_cast<std::size_t>(y));
            const auto i = static_cast<std::size_t>(x) * 3u;
            differing += distance({row.at(i), row.at(i + 1), row.at(i + 2)}, {w.r, w.g, w.b}) > 0 ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
}

TEST(SalonPhoto, ThereIsAPictureOfTheWindowForEverySize) {
    struct Size_Case {
        float w, h;
        png_uint_32 pw, ph;
    };
    for (const Size_Case& c :
         {Size_Case{1, 1, 1, 1}, Size_Case{1, 700, 1, 700}, Size_Case{3, 2, 3, 2}, Size_Case{200.7f, 300.4f, 200, 300},
          Size_Case{720, 1280, 720, 1280}, Size_Case{1024, 768, 1024, 768}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        PhotoSalon<Frog_PlayArea> t(c.w, c.h);
        t.tap(kCamera);
        const rt::RawPng png = rt::readRawPng(t.photoFile());
        ASSERT_TRUE(png.ok);
        EXPECT_EQ(png.width, c.pw);
        EXPECT_EQ(png.height, c.ph);
        EXPECT_EQ(png.colorType, PNG_COLOR_TYPE_RGB);
        ASSERT_NE(t.salon->Photo_Sprite, nullptr);
        EXPECT_EQ(t.salon->Photo_Sprite->getTexture()->width(), static_cast<int>(c.pw));
        EXPECT_FALSE(t.harness.logged("RenderTexture"));
        // The flight's points are on the design grid; its scales are of the picture, not of the grid.
        const eng::Sprite& photo = *t.salon->Photo_Sprite;
        const eng::Vec2 from = t.salon->design(125, 140), to = t.salon->design(384, 512);
        EXPECT_EQ(photo.getPosition(), from);
        EXPECT_EQ(photo.getScaleX(), 0.13f);
        EXPECT_EQ(photo.getScaleY(), 0.13f);
        t.harness.step(130);
        EXPECT_NEAR(photo.getPosition().x, to.x, 1e-2);
        EXPECT_NEAR(photo.getPosition().y, to.y, 1e-2);
        EXPECT_FLOAT_EQ(photo.getScaleX(), 0.5f);
        EXPECT_FLOAT_EQ(photo.getScaleY(), 0.5f);
    }
}

// Each of the eleven controls left out of the photo gets back the visibility it had: a control hidden
// before the photo stays hidden, the others are shown again.
TEST(SalonPhoto, EachLeftOutControlGetsBackTheVisibilityItHad) {
    PhotoSalon<> t;
    PlayArea& s = *t.salon;
    eng::Node* const leftOut[] = {s.Shower_Button,        s.Sound_Button,     s.Back_Menu,       s.Cliparts_Button,
                                  s.Camera_Bottom_Button, s.Camera_Top_Panel, s.Show_Hide_Panel, s.Show_Hide_Pipe,
                                  s.Next_Button,          s.Previous_Button,  s.Play_Shelf};
    for (eng::Node* n : leftOut) ASSERT_TRUE(n->isVisible());
    for (const std::size_t hidden : {0u, 1u, 3u, 8u, 10u}) {  // the camera's own pictures must show to be tapped
        SCOPED_TRACE(testing::Message() << "control " << hidden << " hidden before");
        t.tap(kClear);  // a touch began away from the camera gives it back after the last photo
        leftOut[hidden]->setVisible(false);
        t.tap(kCamera);
        ASSERT_NE(s.Photo_Sprite, nullptr) << "a photo was taken";
        for (std::size_t i = 0; i < std::size(leftOut); ++i) EXPECT_EQ(leftOut[i]->isVisible(), i != hidden) << i;
        leftOut[hidden]->setVisible(true);
        t.harness.step(120);
    }
}

// A window side of 2^31 points or more has no int value: the picture is as large as a picture can be on
// that side, with the render texture's one line, on every processor.
TEST(SalonPhoto, AWindowSideBeyondIntRangeGivesTheLargestPicture) {
    struct Size_Case {
        float w, h;
        png_uint_32 pw, ph;
    };
    for (const Size_Case& c : {Size_Case{2147483648.0f, 600, 8192, 600}, Size_Case{500, 4294967296.0f, 500, 8192}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        PhotoSalon<Frog_PlayArea> t(c.w, c.h);
        t.harness.clearLog();
        t.tap(kCamera);
        const rt::RawPng png = rt::readRawPng(t.photoFile());
        ASSERT_TRUE(png.ok);
        EXPECT_EQ(png.width, c.pw);
        EXPECT_EQ(png.height, c.ph);
        int lines = 0;
        for (const std::string& line : t.harness.logLines()) lines += line.rfind("RenderTexture: size", 0) == 0;
        EXPECT_EQ(lines, 1);
    }
}

TEST(SalonPhoto, ASecondPhotoReplacesTheFirstInTheFileAndOnScreen) {
    PhotoSalon<> t;
    t.tap(kCamera);
    const rt::RawPng first = rt::readRawPng(t.photoFile());
    t.salon->Face_Sprite->setVisible(false);  // so the two pictures differ where the face was
    // The plate between the page arrows enables the camera and keeps the first photo and its texture
    // until the camera's own touch removes them.
    t.tap({678, 250});
    t.tap(kCamera);
    const rt::RawPng second = rt::readRawPng(t.photoFile());
    ASSERT_TRUE(first.ok && second.ok);
    EXPECT_GT(distance(t.filePixel(first, kCheek), t.filePixel(second, kCheek)), 60);
    EXPECT_EQ(distance(t.photoPixel(kCheek), t.filePixel(second, kCheek)), 0);  // the new picture is shown
    EXPECT_EQ(t.photosShown(), 1);
    EXPECT_FALSE(fs::exists(t.photoFile() + ".tmp"));
}

// Takes a photo into folder, makes the next save fail by fail(), takes a second one with the face
// hidden: the file keeps the first photo's bytes, the second is shown, and the failure is one log line.
template <class Fail>
void expectTheLastPhotoKept(const std::string& folder, Fail fail) {
    PhotoSalon<> t(192, 256, folder);
    t.tap(kCamera);
    const std::vector<std::uint8_t> before = rt::readBytes(t.photoFile());
    ASSERT_FALSE(before.empty());
    t.salon->Face_Sprite->setVisible(false);
    t.tap(kClear);
    fail();
    t.harness.clearLog();
    t.tap(kCamera);
    EXPECT_EQ(rt::readBytes(t.photoFile()), before);
    EXPECT_FALSE(fs::exists(t.photoFile() + ".tmp"));
    ASSERT_NE(t.salon->Photo_Sprite, nullptr);
    const rt::RawPng kept = rt::readRawPng(t.photoFile());
    EXPECT_GT(distance(t.photoPixel(kCheek), t.filePixel(kept, kCheek)), 60);  // shown all the same
    std::vector<std::string> saveLines;
    for (const std::string& line : t.harness.logLines())
        if (line.rfind("PNG", 0) == 0 || line.rfind("FileUtils", 0) == 0) saveLines.push_back(line);
    ASSERT_EQ(saveLines.size(), 1u);
    EXPECT_NE(saveLines[0].find("cannot save"), std::string::npos) << saveLines[0];
}

TEST(SalonPhoto, AnInjectedSaveFailureKeepsTheLastPhoto) {
    using Fault = eng::Image::SaveFault;
    for (Fault f : {Fault::Open, Fault::Write, Fault::Close, Fault::Rename}) {
        SCOPED_TRACE(static_cast<int>(f));
        rt::TempDir dir;
        expectTheLastPhotoKept(dir.path, [f] { eng::Image::failNextSave(f); });
    }
}

// A tmpfs of its own, mounted for the test's lifetime; needs the right to mount (root).
struct SmallDisk {
    rt::TempDir dir;
    bool mounted = false;
    explicit SmallDisk(const char* options) { mounted = ::mount("tmpfs", dir.path.c_str(), "tmpfs", 0, options) == 0; }
    ~SmallDisk() {
        if (mounted) ::umount2(dir.path.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
};

TEST(SalonPhoto, AFullDiskOrAReadOnlyFolderKeepsTheLastPhoto) {
    SmallDisk full("size=256k");
    SmallDisk readOnly("size=256k");
    if (!full.mounted || !readOnly.mounted) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    {
        SCOPED_TRACE("full disk");
        expectTheLastPhotoKept(full.dir.path, [&] {
            // Whatever room is left goes to a filler file, so the next photo finds the disk full.
            std::FILE* filler = std::fopen((full.dir.path + "filler").c_str(), "wb");
            ASSERT_NE(filler, nullptr);
            const std::vector<char> block(4096, 'x');
            while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
            }
            std::fclose(filler);
        });
    }
    {
        SCOPED_TRACE("read-only folder");
        expectTheLastPhotoKept(readOnly.dir.path, [&] {
            ASSERT_EQ(::mount(nullptr, readOnly.dir.path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        });
    }
}

// Where the photo is at a time after the camera's action, in design units of the window 768 x 1024.
struct Flight_Sample {
    double seconds;
    int white;  // the white flash's opacity; -1: not checked
    eng::Vec2 at;
    float scale;
    int z;
    float turn;  // the drawn width's factor: negative while the back is seen mirrored
};
const Flight_Sample kFlight[] = {
    {1 / 60.0, -1, {125, 140}, 0.13f, 9, 1},
    {0.2, 255, {125, 140}, 0.13f, 9, 1},
    {0.5, 0, {125, 140}, 0.13f, 9, 1},
    {0.6, 0, {125, 140}, 0.13f, 9, 1},
    {0.85, 0, {125, 110}, 0.13f, 9, 1},
    {1.1, 0, {125, 80}, 0.13f, 40, -1},
    {1.35, 0, {125, 80}, 0.2225f, 40, -0.7071f},
    {1.6, 0, {125, 80}, 0.315f, 40, 0},
    {1.85, 0, {254.5f, 296}, 0.4075f, 40, 0.7071f},
    {2.1, 0, {384, 512}, 0.5f, 40, 1},
    {4.0, 0, {384, 512}, 0.5f, 40, 1},
};

TEST(SalonPhoto, TheFlashAndTheFlightAtSampledFrames) {
    PhotoSalon<> t;
    PlayArea& s = *t.salon;
    const eng::Canvas before = t.harness.render();
    t.sounds().clearCalls();
    t.tap(kCamera);  // the lift's frame is the first frame of the flash and the flight
    EXPECT_EQ(t.plays("BtnpressSound.mp3"), 1);
    ASSERT_NE(s.Photo_Sprite, nullptr);
    const eng::Rect start = s.Photo_Sprite->boundingBox();
    EXPECT_NEAR(start.size.width, 99.84, 1e-3);
    EXPECT_NEAR(start.size.height, 133.12, 1e-3);
    int frames = 1;
    for (const Flight_Sample& f : kFlight) {
        SCOPED_TRACE(f.seconds);
        const int due = static_cast<int>(f.seconds * 60 + 0.5);
        t.harness.step(due - frames);
        frames = due;
        EXPECT_EQ(s.Flash_Black->getOpacity(), 255);
        if (f.white >= 0) {
            EXPECT_EQ(s.Flash_White->getOpacity(), f.white);
        }
        EXPECT_NEAR(s.Photo_Sprite->getPosition().x, f.at.x, 1e-2);
        EXPECT_NEAR(s.Photo_Sprite->getPosition().y, f.at.y, 1e-2);
        EXPECT_NEAR(s.Photo_Sprite->getScaleX(), f.scale, 1e-4);
        EXPECT_NEAR(s.Photo_Sprite->getScaleY(), f.scale, 1e-4);
        EXPECT_EQ(s.Photo_Sprite->getZOrder(), f.z);
        EXPECT_NEAR(s.Photo_Sprite->getOrbitFactor(), f.turn, 1e-3);
        if (f.z == 9 && f.white == 0) {
            // Coming out of the camera: the photo's frame is seen over the shelf, beside the camera, not
            // hidden by the backdrop.
            const eng::Vec2 border{f.at.x - f.scale * (768 / 2 - 20), f.at.y - 30};
            EXPECT_LE(distance(t.screenPixel(t.harness.render(), border), kFrameBorder), 12);
        }
    }
    EXPECT_NEAR(s.Photo_Sprite->boundingBox().size.width, 384, 1e-3);

    // At rest: the photo at the centre over the black backdrop, the shelf below it still in sight.
    const eng::Canvas rest = t.harness.render();
    EXPECT_EQ(distance(t.screenPixel(rest, {700, 300}), {0, 0, 0}), 0);
    EXPECT_LE(distance(t.screenPixel(rest, {700, 100}), t.screenPixel(before, {700, 100})), 6);
    const eng::Vec2 cheekShown{384 + (kCheek.x - 384) / 2, 512 + (kCheek.y - 512) / 2};  // at half size
    EXPECT_LE(distance(t.screenPixel(rest, cheekShown), t.photoPixel(kCheek)), 6);
}

TEST(SalonPhoto, TheCameraWaitsForTheNextTouchBegan) {
    PhotoSalon<> t;
    PlayArea& s = *t.salon;
    t.tap(415, 100);  // the effects button pulses until the photo's tool reset
    ASSERT_GT(s.Cliparts_Button->numberOfRunningActions(), 0u);
    t.sounds().clearCalls();
    t.tap(kCamera);  // one lift over both camera pictures takes one photo
    EXPECT_EQ(s.Cliparts_Button->numberOfRunningActions(), 0u);
    EXPECT_EQ(t.plays("BtnpressSound.mp3"), 1);
    EXPECT_EQ(t.photosShown(), 1);
    EXPECT_TRUE(s.Camera_Disabled);
    EXPECT_FALSE(s.Camera_Bottom_Button->isEnabled());
    EXPECT_FALSE(s.Camera_Top_Button->isEnabled());
    const auto firstWrite = fs::last_write_time(t.photoFile());

    // The first touch on the camera after a photo only clears it and enables the camera.
    t.sounds().clearCalls();
    t.tap(kCamera);
    EXPECT_EQ(s.Photo_Sprite, nullptr);
    EXPECT_EQ(t.photosShown(), 0);
    EXPECT_EQ(s.Flash_Black->getOpacity(), 0);
    EXPECT_TRUE(s.Camera_Bottom_Button->isEnabled());
    EXPECT_TRUE(s.Camera_Top_Button->isEnabled());
    EXPECT_EQ(t.plays("BtnpressSound.mp3"), 0);
    EXPECT_EQ(fs::last_write_time(t.photoFile()), firstWrite);

    // A touch during the flight removes the photo at once; it never reaches z 40.
    t.tap(kCamera);
    ASSERT_NE(s.Photo_Sprite, nullptr);
    t.harness.step(20);
    t.tap(kClear);
    EXPECT_EQ(t.photosShown(), 0);
    EXPECT_EQ(s.Flash_Black->getOpacity(), 0);
    t.harness.step(120);
    EXPECT_EQ(t.photosShown(), 0);

    // The ignore zone enables the camera but keeps the photo and its backdrop.
    t.tap(kCamera);
    t.tap({678, 250});
    EXPECT_TRUE(s.Camera_Top_Button->isEnabled());
    EXPECT_EQ(t.photosShown(), 1);
    EXPECT_EQ(s.Flash_Black->getOpacity(), 255);
    EXPECT_TRUE(s.Camera_Disabled);  // only the next tool reset clears it
}

// A finger drawn from design point a to b in steps of 10 design units, one move a frame.
template <class T>
void drag(PhotoSalon<T>& t, eng::Vec2 a, eng::Vec2 b) {
    const auto view = [&](eng::Vec2 p) {
        return eng::Vec2{t.salon->design(p.x, p.y).x, t.height - t.salon->design(p.x, p.y).y};
    };
    const int steps = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 10) + 1;
    t.harness.touchDown(view(a).x, view(a).y);
    for (int i = 1; i <= steps; ++i) {
        const eng::Vec2 p = view(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)));
        t.harness.touchMove(p.x, p.y);
    }
    t.harness.touchUp(view(b).x, view(b).y);
}

TEST(SalonPhoto, AGroomedCatPhotoIsKeptUnderTheBuildTree) {
    PhotoSalon<> t(768, 1024, {}, 3);
    PlayArea& s = *t.salon;
    t.tap(235, 120);                                                 // the palette; a colour; the hair painted
    const eng::Vec2 swatch = s.Color_Thumb_Panel[9]->getPosition();  // design = points on this window
    t.tap(swatch.x, swatch.y);
    for (float y = 600; y <= 860; y += 40) drag(t, {180, y}, {600, y});
    t.tap(600, 100);  // the scissors through the right half
    drag(t, {390, 690}, {620, 690});
    t.goToPage(4);
    for (int i = 0; i < 3; ++i) t.tap(140, 125);  // ribbons 3
    for (int i = 0; i < 2; ++i) t.tap(384, 125);  // glasses 2
    for (int i = 0; i < 4; ++i) t.tap(645, 100);  // cloth 5
    t.tap(384, 680);
    t.hold(705, 725, 8);   // the ribbons turned 16 degrees to the left
    t.hold(705, 475, 20);  // and grown
    t.tap(kClear);
    t.goToPage(5);
    t.tap(415, 100);  // the next background effect
    t.harness.step(90);
    t.tap(kCamera);
    std::error_code ec;
    fs::create_directories("screenshots", ec);
    fs::copy_file(t.photoFile(), "screenshots/photo_groomed_cat.png", fs::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << ec.message();
    t.harness.step(130);
    EXPECT_FALSE(t.harness.saveScreenshot("photo_groomed_cat_shown.png").empty());
}

}  // namespace
