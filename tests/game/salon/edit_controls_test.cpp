// The accessory edit controls on the built salon: shown by a touch on a worn accessory and parked by any
// other touch, turning and zooming the last touched accessory while held, deleting it, resetting all.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "tests/game/salon/styling_fixture.h"

namespace {

// Design points of the controls when shown, and of the shelf page 4 buttons.
constexpr eng::Vec2 kDelete{60, 600};
constexpr eng::Vec2 kReset{60, 725};
constexpr eng::Vec2 kRotateLeft{705, 725};
constexpr eng::Vec2 kRotateRight{705, 600};
constexpr eng::Vec2 kZoomIn{705, 475};
constexpr eng::Vec2 kZoomOut{705, 350};
constexpr eng::Vec2 kRibbons{384, 680};
constexpr eng::Vec2 kGlasses{384, 545};
constexpr eng::Vec2 kCapButton{140, 125};
constexpr eng::Vec2 kGlassButton{384, 125};
constexpr eng::Vec2 kShirtButton{645, 100};
constexpr eng::Vec2 kClear{600, 400};  // above the shelf, on no accessory, control or button

template <class T = Cat_PlayArea>
struct EditSalon : StylingSalon<T> {
    explicit EditSalon(float w = 768, float h = 1024) : StylingSalon<T>(w, h) { this->goToPage(4); }
    void tap(eng::Vec2 p) { StylingSalon<T>::tap(p.x, p.y); }
    void hold(eng::Vec2 p, int frames) { StylingSalon<T>::hold(p.x, p.y, frames); }
    // The six controls at their show points (true) or all parked (false); anything else fails.
    [[nodiscard]] ::testing::AssertionResult controlsShown(bool shown) const {
        const PlayArea& s = *this->salon;
        const std::pair<eng::Sprite*, eng::Vec2> controls[] = {
            {s.DressUp_Delete, kDelete},          {s.DressUp_Reset, kReset},
            {s.DressUp_Rotate_Left, kRotateLeft}, {s.DressUp_Rotate_Right, kRotateRight},
            {s.DressUp_Zoom_In, kZoomIn},         {s.DressUp_Zoom_Out, kZoomOut},
        };
        for (const auto& [sprite, point] : controls) {
            const eng::Vec2 want = shown ? s.design(point.x, point.y) : Hidden_Position;
            if (sprite->getPosition() != want)
                return ::testing::AssertionFailure()
                       << "a control stands at (" << sprite->getPosition().x << ", " << sprite->getPosition().y << ")";
        }
        return ::testing::AssertionSuccess();
    }
};

std::string picture(const eng::Sprite* s) {
    return s->getTexture() ? s->getTexture()->key() : "(none)";
}

TEST(SalonEditControls, AWornAccessoryShowsThemAndAnyOtherTouchParksThem) {
    EditSalon<> t;
    PlayArea& s = *t.salon;
    t.tap(kRibbons);  // not worn: the ribbons become the target, the controls stay parked
    EXPECT_EQ(s.Edit_Target_Tag, TAG_RIBBON);
    EXPECT_TRUE(t.controlsShown(false));

    t.tap(kGlassButton);
    t.tap(kGlasses);
    EXPECT_EQ(s.Edit_Target_Tag, TAG_GLASS);
    EXPECT_TRUE(t.controlsShown(true));
    t.tap(kRibbons);  // ribbons not worn: now the target, the controls stay shown for them
    EXPECT_EQ(s.Edit_Target_Tag, TAG_RIBBON);
    EXPECT_TRUE(t.controlsShown(true));
    t.tap({678, 250});  // the plate between the page arrows is no touch on the salon
    EXPECT_TRUE(t.controlsShown(true));

    t.harness.clearLog();
    t.tap(kClear);
    EXPECT_TRUE(t.controlsShown(false));
    EXPECT_EQ(s.Edit_Target_Tag, TAG_RIBBON);  // never cleared
    EXPECT_TRUE(t.harness.logged("Edit Hide"));
    t.tap(kGlasses);
    t.tap(kCapButton);  // a shelf button's own touch parks them before its action
    EXPECT_TRUE(t.controlsShown(false));

    EditSalon<Pig_PlayArea> pig;
    pig.tap(kGlassButton);
    pig.tap(kGlasses);
    EXPECT_TRUE(pig.controlsShown(true));
    pig.harness.clearLog();
    pig.tap(kClear);
    EXPECT_TRUE(pig.controlsShown(false));
    EXPECT_FALSE(pig.harness.logged("Edit Hide"));  // only the cat's salon says so
}

TEST(SalonEditControls, RotateTurnsTheTargetTwoDegreesAFrameWhileHeld) {
    EditSalon<> t;
    PlayArea& s = *t.salon;
    t.tap(kCapButton);
    t.tap(kRibbons);
    t.hold(kRotateRight, 200);
    EXPECT_FLOAT_EQ(s.Ribbon_Sprite->getRotation(), 400.0f);  // not wrapped
    t.harness.step(30);                                       // lifted: no further turn
    EXPECT_FLOAT_EQ(s.Ribbon_Sprite->getRotation(), 400.0f);
    t.hold(kRotateLeft, 100);
    EXPECT_FLOAT_EQ(s.Ribbon_Sprite->getRotation(), 200.0f);
    EXPECT_FLOAT_EQ(s.Glass_Sprite->getRotation(), 0.0f);
    EXPECT_TRUE(t.controlsShown(true));  // the controls never park themselves

    t.tap(kGlassButton);
    t.tap(kGlasses);
    t.hold(kRotateLeft, 15);
    EXPECT_FLOAT_EQ(s.Glass_Sprite->getRotation(), -30.0f);
    EXPECT_FLOAT_EQ(s.Ribbon_Sprite->getRotation(), 200.0f);
}

// Frames in which a held zoom control changed the target, and where it stopped, as multiples of the
// mean scale m; the limits 1.5 m and 0.5 m are tested before each step of 0.01 m.
struct Zoom_Run {
    float w, h;
    bool glasses;
    bool zoomIn;
    int frames;
    double scaleX;  // the final x scale / m
    double scaleY;
};
const Zoom_Run kZoomRuns[] = {
    {768, 1024, false, true, 51, 1.51, 1.51},   {768, 1024, false, false, 51, 0.49, 0.49},
    {768, 1024, true, true, 71, 1.51, 1.51},    {768, 1024, true, false, 31, 0.49, 0.49},
    {720, 1280, false, true, 36, 1.217, 1.503}, {720, 1280, false, false, 36, 0.497, 0.783},
};

TEST(SalonEditControls, ZoomStepsUntilTheLimitAndNoFurther) {
    for (const Zoom_Run& run : kZoomRuns) {
        SCOPED_TRACE(std::to_string(static_cast<int>(run.w)) + (run.glasses ? " glasses" : " ribbons") +
                     (run.zoomIn ? " in" : " out"));
        EditSalon<> t(run.w, run.h);
        PlayArea& s = *t.salon;
        t.tap(run.glasses ? kGlassButton : kCapButton);
        t.tap(run.glasses ? kGlasses : kRibbons);
        eng::Sprite* target = run.glasses ? s.Glass_Sprite : s.Ribbon_Sprite;
        const double m = static_cast<double>((s.Scale_X + s.Scale_Y) * 0.5f);
        const eng::Vec2 p = s.design(run.zoomIn ? kZoomIn.x : kZoomOut.x, run.zoomIn ? kZoomIn.y : kZoomOut.y);
        int changed = 0;
        float last = target->getScaleY();
        t.harness.touchDown(p.x, run.h - p.y);
        for (int f = 0; f < 150; ++f) {
            if (target->getScaleY() != last) ++changed;
            last = target->getScaleY();
            t.harness.step();
        }
        t.harness.touchUp(p.x, run.h - p.y);
        EXPECT_EQ(changed, run.frames);
        EXPECT_NEAR(target->getScaleX() / m, run.scaleX, 1e-3);
        EXPECT_NEAR(target->getScaleY() / m, run.scaleY, 1e-3);

        const float stopped = target->getScaleX();
        t.hold(run.zoomIn ? kZoomIn : kZoomOut, 20);  // a touch that starts past the limit changes nothing
        EXPECT_EQ(target->getScaleX(), stopped);

        const float before = target->getScaleY();  // the other way: its steps end with the touch
        t.hold(run.zoomIn ? kZoomOut : kZoomIn, 5);
        t.harness.step(10);
        EXPECT_NEAR((target->getScaleY() - before) / m, run.zoomIn ? -0.05 : 0.05, 1e-4);
    }
}

TEST(SalonEditControls, DeleteTakesOffTheTargetAndResetEveryAccessory) {
    EditSalon<> t;
    PlayArea& s = *t.salon;
    t.tap(kCapButton);
    t.tap(kCapButton);
    t.tap(kGlassButton);
    t.tap(kShirtButton);
    t.tap(kShirtButton);
    t.tap(kRibbons);
    t.hold(kRotateRight, 10);
    t.hold(kZoomIn, 10);
    const float turned = s.Ribbon_Sprite->getRotation();
    const float grown = s.Ribbon_Sprite->getScaleX();

    t.tap(kDelete);
    EXPECT_EQ(s.Ribbon_Index, 0);
    EXPECT_EQ(picture(s.Ribbon_Sprite), "ribbons0.png");
    EXPECT_EQ(s.Glass_Index, 1);  // the other accessory stays on
    EXPECT_EQ(picture(s.Glass_Sprite), "Glass1_ipad.png");
    EXPECT_EQ(s.Edit_Target_Tag, TAG_RIBBON);
    EXPECT_TRUE(t.controlsShown(true));
    EXPECT_FLOAT_EQ(s.Ribbon_Sprite->getRotation(), turned);  // turn and size are kept
    EXPECT_FLOAT_EQ(s.Ribbon_Sprite->getScaleX(), grown);
    t.hold(kRotateRight, 5);  // still acting on the ribbons
    EXPECT_FLOAT_EQ(s.Ribbon_Sprite->getRotation(), turned + 10.0f);

    t.tap(kReset);
    EXPECT_EQ(s.Ribbon_Index, 0);
    EXPECT_EQ(s.Glass_Index, 0);
    EXPECT_EQ(s.Cloth_Index, 1);
    EXPECT_EQ(picture(s.Glass_Sprite), "Glass0_ipad.png");
    EXPECT_EQ(picture(s.Cloth_Sprite), "cloth1.png");
    EXPECT_EQ(s.Edit_Target_Tag, TAG_RIBBON);
    EXPECT_FLOAT_EQ(s.Ribbon_Sprite->getScaleX(), grown);
    EXPECT_TRUE(t.controlsShown(true));

    t.tap(kCapButton);
    t.tap(kShirtButton);
    EXPECT_EQ(picture(s.Ribbon_Sprite), "ribbons1.png");
    EXPECT_EQ(picture(s.Cloth_Sprite), "cloth2.png");
    t.tap(kRibbons);  // worn ribbons come off at a reset too
    t.tap(kReset);
    EXPECT_EQ(s.Ribbon_Index, 0);
    EXPECT_EQ(picture(s.Ribbon_Sprite), "ribbons0.png");
    EXPECT_EQ(picture(s.Cloth_Sprite), "cloth1.png");

    t.tap(kCapButton);
    t.tap(kGlassButton);
    t.tap(kGlasses);  // the glasses as the target: delete takes them off, the ribbons stay
    t.tap(kDelete);
    EXPECT_EQ(s.Glass_Index, 0);
    EXPECT_EQ(picture(s.Glass_Sprite), "Glass0_ipad.png");
    EXPECT_EQ(s.Ribbon_Index, 1);
    EXPECT_EQ(picture(s.Ribbon_Sprite), "ribbons1.png");
}

TEST(SalonEditControls, TheHitBoxFollowsTurnAndSize) {
    EditSalon<> t;
    PlayArea& s = *t.salon;
    t.tap(kCapButton);
    // Above the ribbons' upright box (180 x 120 about (384, 680)), inside it once turned a quarter.
    const eng::Vec2 belowRibbons{384, 765};
    t.tap(kRibbons);
    t.tap(belowRibbons);
    EXPECT_TRUE(t.controlsShown(false));
    t.tap(kRibbons);
    t.hold(kRotateRight, 45);
    ASSERT_FLOAT_EQ(s.Ribbon_Sprite->getRotation(), 90.0f);
    t.tap(belowRibbons);
    EXPECT_TRUE(t.controlsShown(true));

    // Where the grown glasses overlap the ribbons, the ribbons win.
    t.tap(kGlassButton);
    t.tap(kGlasses);
    t.hold(kZoomIn, 71);
    const eng::Rect glasses = s.Glass_Sprite->boundingBox();
    const eng::Vec2 overlap{384, glasses.origin.y + glasses.size.height - 2.0f};  // design = points here
    ASSERT_TRUE(s.Ribbon_Sprite->boundingBox().containsPoint(overlap));
    t.tap(overlap);
    EXPECT_EQ(s.Edit_Target_Tag, TAG_RIBBON);
}

}  // namespace
