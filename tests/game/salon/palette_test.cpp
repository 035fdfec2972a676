// The colour palette: its two pages laid out on the grid and tinted from the table, modal by switching
// the salon's controls off (the back key still leaves), a choice of colour, and closing without one.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/Level_Screen.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/core/Color_Palette.h"
#include "salon/core/MenuPanel.h"
#include "tests/game/salon/styling_fixture.h"

namespace {

constexpr float kColumnX[5] = {117, 248, 388, 524, 655};
constexpr float kRowY[6] = {810, 678, 548, 420, 292, 165};

// The point of grid place j (0..29), row by row from the top, raised by the tall-phone offset.
eng::Vec2 gridPlace(const PlayArea& s, int j) {
    return s.design(kColumnX[j % 5], kRowY[j / 5]) + eng::Vec2{0, I5_Height};
}

// Where every palette holder stands on page (1 or 2), or parked for page 0. Every point but Close's
// carries the tall-phone offset.
void expectLayout(const PlayArea& s, int page) {
    const eng::Vec2 up{0, I5_Height};
    const eng::Vec2 centre{s.Win_Size.width * 0.5f, s.Win_Size.height * 0.5f + I5_Height};
    EXPECT_EQ(s.Color_Bg_Panel->getPosition(), page ? centre : Hidden_Position);
    EXPECT_EQ(s.Color_Close_Panel->getPosition(), page ? s.design(692, 49) : Hidden_Position);
    EXPECT_EQ(s.Color_Next_Panel->getPosition(), page == 1 ? s.design(692, 878) + up : Hidden_Position);
    EXPECT_EQ(s.Color_Previous_Panel->getPosition(), page == 2 ? s.design(76, 877) + up : Hidden_Position);
    for (int k = 0; k < kColorCount; ++k) {
        const bool shown = page != 0 && (k / 30 == page - 1);
        EXPECT_EQ(s.Color_Thumb_Panel[k]->getPosition(), shown ? gridPlace(s, k % 30) : Hidden_Position)
            << "swatch " << k << " on page " << page;
    }
}

// The controls the open palette switches off, and whether they are on.
void expectControlsOn(const PlayArea& s, bool on) {
    const eng::Menu* menus[] = {
        s.Show_Hide_Panel,      s.Towel_Panel,      s.Comb_Panel,  s.Hairoil_Panel,     s.Shampoo_Panel,
        s.Sciccers_Panel,       s.Trimmer_Panel,    s.Curly_Panel, s.Straightner_Panel, s.HairDryer_Panel,
        s.Color_Selection_Menu, s.Cap_Panel,        s.Shirt_Panel, s.Glass_Panel,       s.Cliparts_Panel,
        s.Camera_Bottom_Panel,  s.Camera_Top_Panel, s.Sound_Menu,  s.Back_Menu,         s.Next_Panel,
        s.Previous_Panel};
    for (const eng::Menu* m : menus) EXPECT_EQ(m->isEnabled(), on);
    for (const eng::Layer* l :
         std::array<const eng::Layer*, 5>{&s, s.Sound_Menu, s.Back_Menu, s.Next_Panel, s.Previous_Panel}) {
        EXPECT_EQ(l->isTouchEnabled(), on);
        EXPECT_EQ(eng::TouchDispatcher::shared().isRegistered(l), on);
    }
    EXPECT_EQ(s.Back_Button->isEnabled(), on);
    EXPECT_EQ(s.Color_Selection_Button->isEnabled(), on);
}

using Palette = StylingSalon<Cat_PlayArea>;

TEST(PaletteLayout, EachPageShowsItsSwatchesOnTheGridAndParksTheRest) {
    struct Case {
        float w, h, offset;
    };
    for (const Case& c : {Case{768, 1024, 0}, Case{720, 1280, 0}, Case{768, 1024, 24}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.w)) + "x" + std::to_string(static_cast<int>(c.h)) + " offset " +
                     std::to_string(static_cast<int>(c.offset)));
        StylingSalon<Cat_PlayArea> t(c.w, c.h);
        PlayArea& s = *t.salon;
        I5_Height = c.offset;  // the fixture's next reset puts it back
        expectLayout(s, 0);
        for (int k = 0; k < kColorCount; ++k) EXPECT_EQ(s.Color_Thumb_Button[k]->getColor(), eng::Color3B::white());

        t.goToPage(3);
        t.sounds().clearCalls();
        t.tap(235, 120);  // the colour button
        expectLayout(s, 1);
        // Page 1 tints swatches 0..30, the first of page 2 included; the rest are still untinted.
        for (int k = 0; k < kColorCount; ++k)
            EXPECT_EQ(s.Color_Thumb_Button[k]->getColor(), k <= 30 ? Color_Palette[k] : eng::Color3B::white()) << k;

        t.tap(692, 878 + c.offset);  // Next (the offset is in points; these windows with one have scale 1)
        expectLayout(s, 2);
        for (int k = 0; k < kColorCount; ++k) EXPECT_EQ(s.Color_Thumb_Button[k]->getColor(), Color_Palette[k]) << k;
        t.tap(76, 877 + c.offset);  // Previous
        expectLayout(s, 1);
        t.tap(692, 878 + c.offset);
        t.tap(692, 49);  // Close, on page 2
        expectLayout(s, 0);
        EXPECT_TRUE(t.sounds().calls().empty()) << "opening, page turns and closing play nothing";

        t.tap(235, 120);  // opens on page 1 again
        expectLayout(s, 1);
    }
}

TEST(PaletteLayout, ARenderedFrameShowsSwatchKInItsColour) {
    Palette t;
    t.goToPage(3);
    t.tap(235, 120);
    for (int page = 1; page <= 2; ++page) {
        if (page == 2) t.tap(692, 878);
        t.harness.step();
        const std::string shot = t.harness.saveScreenshot("palette_page" + std::to_string(page) + ".png");
        EXPECT_FALSE(shot.empty());
        const eng::Canvas frame = t.harness.render();
        for (int k = (page - 1) * 30; k < page * 30; ++k) {
            const eng::Vec2 p = gridPlace(*t.salon, k % 30);
            const eng::Color4B px = frame.pixel(static_cast<int>(p.x), static_cast<int>(1024 - p.y));
            const eng::Color3B want = Color_Palette[k];
            EXPECT_NEAR(px.r, want.r, 1) << "swatch " << k;
            EXPECT_NEAR(px.g, want.g, 1) << "swatch " << k;
            EXPECT_NEAR(px.b, want.b, 1) << "swatch " << k;
        }
    }
}

TEST(PaletteModality, WhileOpenOnlyThePaletteAndTheBackKeyReact) {
    Palette t;
    PlayArea& s = *t.salon;
    t.goToPage(3);
    t.tap(600, 100);  // scissors, the active tool while the palette is open
    ASSERT_EQ(s.Sciccers_Mode, 1);
    expectControlsOn(s, true);
    t.tap(235, 120);
    expectControlsOn(s, false);

    // Presses on the controls beside the palette's own (shelf arrows, sound, back, show/hide, scissors,
    // the colour button) and on its backdrop, a scissors drag over the hair and a swipe over the shelf
    // change nothing and sound nothing.
    std::vector<float> lengths;
    for (const eng::Sprite* strand : s.Hair_Long) lengths.push_back(strand->getScaleY());
    t.sounds().clearCalls();
    const int sound = sound_On_Off;
    for (const auto& [x, y] : {std::pair{730.0f, 250.0f},
                               {630.0f, 250.0f},
                               {550.0f, 880.0f},
                               {715.0f, 910.0f},
                               {65.0f, 310.0f},
                               {600.0f, 100.0f},
                               {235.0f, 120.0f},
                               {384.0f, 620.0f}})
        t.tap(x, y);
    t.harness.touchDown(200, 1024 - 650);
    for (int x = 220; x <= 560; x += 20) t.harness.touchMove(static_cast<float>(x), 1024 - 650);
    t.harness.touchUp(560, 1024 - 650);
    t.harness.touchDown(600, 1024 - 100);
    t.harness.touchMove(300, 1024 - 100);
    t.harness.touchUp(100, 1024 - 100);
    t.harness.step(61);
    EXPECT_EQ(s.Current_Page, 3);
    for (int i = 0; i < s.hairCount(); ++i) EXPECT_EQ(s.Hair_Long[i]->getScaleY(), lengths[i]) << "strand " << i;
    EXPECT_EQ(sound_On_Off, sound);
    EXPECT_EQ(s.Sciccers_Mode, 1);
    EXPECT_TRUE(s.Play_Shelf->isVisible());
    EXPECT_EQ(t.harness.runningLayer<Cat_PlayArea>(), &s);
    EXPECT_TRUE(t.sounds().calls().empty());
    expectLayout(s, 1);

    // The back key still leaves.
    t.harness.pressBack();
    t.harness.step();
    EXPECT_NE(t.harness.runningLayer<Level_Screen>(), nullptr);
}

TEST(PaletteChoice, ASwatchChoosesItsColourAndClosesThePalette) {
    Palette t;
    PlayArea& s = *t.salon;
    t.goToPage(3);
    t.tap(600, 100);  // scissors first: the choice ends them
    t.tap(235, 120);
    t.tap(692, 878);
    t.sounds().clearCalls();
    const eng::Vec2 at37 = gridPlace(s, 7);
    t.tap(at37.x, at37.y);

    EXPECT_EQ(Palette::plays("BtnpressSound.mp3"), 1);
    for (int k = 0; k < kColorCount; ++k) EXPECT_EQ(s.Color_Selected[k], k == 37 ? 1 : 0) << k;
    EXPECT_EQ(s.Color_Mode, 1);
    EXPECT_TRUE(s.Spray_Flag);
    EXPECT_EQ(s.Tool_Selected, 1);
    EXPECT_EQ(s.Sciccers_Mode, 0);
    EXPECT_FALSE(s.Sciccers_Flag);
    EXPECT_EQ(s.Sciccers_Button->numberOfRunningActions(), 0u);
    EXPECT_EQ(s.Sciccers_Button->getScaleX(), s.Scale_X);
    expectLayout(s, 0);
    expectControlsOn(s, true);
    EXPECT_EQ(s.Current_Page, 3);

    // Swatch 37 pulses to base + a tenth of the mean scale in 0.2 s.
    EXPECT_EQ(s.Color_Thumb_Button[37]->numberOfRunningActions(), 1u);
    t.harness.step(11);
    EXPECT_FLOAT_EQ(s.Color_Thumb_Button[37]->getScaleX(), s.Scale_X + 0.1f);

    // Reopened, the palette shows page 1 with swatch 37 still pulsing on page 2; a second choice moves
    // the pulse and the selection to the new colour.
    t.tap(235, 120);
    expectLayout(s, 1);
    EXPECT_EQ(s.Color_Thumb_Button[37]->numberOfRunningActions(), 1u);
    const eng::Vec2 at5 = gridPlace(s, 5);
    t.tap(at5.x, at5.y);
    EXPECT_EQ(s.Color_Thumb_Button[37]->numberOfRunningActions(), 0u);
    EXPECT_EQ(s.Color_Thumb_Button[37]->getScaleX(), s.Scale_X);
    EXPECT_EQ(s.Color_Thumb_Button[5]->numberOfRunningActions(), 1u);
    for (int k = 0; k < kColorCount; ++k) EXPECT_EQ(s.Color_Selected[k], k == 5 ? 1 : 0) << k;

    // The next touch on the hair loops the spray while the finger is down.
    t.sounds().clearCalls();
    t.harness.touchDown(384, 1024 - 620);
    const auto& calls = t.sounds().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, "spray.mp3");
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(s.Tool_Sound_Ids[10], calls[0].id);
    EXPECT_EQ(t.sounds().playingEffects().count(calls[0].id), 1u);
    t.harness.touchUp(384, 1024 - 620);
    EXPECT_EQ(t.sounds().playingEffects().count(s.Tool_Sound_Ids[10]), 0u);
}

TEST(PaletteChoice, ClosingWithoutAChoiceKeepsTheTool) {
    Palette t;
    PlayArea& s = *t.salon;
    t.goToPage(3);
    t.tap(600, 100);
    t.harness.step(5);
    t.tap(235, 120);
    t.tap(692, 878);
    t.tap(692, 49);
    EXPECT_EQ(s.Sciccers_Mode, 1);
    EXPECT_TRUE(s.Sciccers_Flag);
    EXPECT_EQ(s.Tool_Selected, 1);
    EXPECT_EQ(s.Color_Mode, 0);
    EXPECT_FALSE(s.Spray_Flag);
    EXPECT_EQ(s.Sciccers_Button->numberOfRunningActions(), 1u);
    EXPECT_EQ(s.Current_Page, 3);
    EXPECT_TRUE(s.Play_Shelf->isVisible());
    expectLayout(s, 0);
    expectControlsOn(s, true);
}

}  // namespace
