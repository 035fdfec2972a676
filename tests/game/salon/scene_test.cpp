// The salon as its initialisation builds it: every child against the element table in drawing order at
// two window sizes, the tags, how the holders take touches, the sound sign's picture and the two swings.
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/AnalyticsSettings.h"
#include "common/Settings.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/PlayAreas.h"
#include "tests/support/Harness.h"

namespace {

// What one child of the salon shows. For a holder menu: its one item's picture, scale, anchor, rotation,
// opacity and tag, with the holder's position. Unset fields are not compared.
struct Look {
    // The defaults describe a plain, visible, untagged node with no picture. That is why the
    // analytics node's row in elementTable can be a Look left as it is.
    int z = 0;
    std::string picture;
    std::optional<eng::Vec2> at;
    std::optional<eng::Vec2> scale;
    bool visible = true;
    std::uint8_t opacity = 255;
    int tag = -1;
    std::optional<eng::Vec2> anchor;
    std::optional<float> rotation;
};

// A null sprite, or one without a texture, gives an empty key. A button that lost its picture then
// shows up as a difference in the text instead of crashing the test.
std::string keyOf(const eng::Sprite* sprite) {
    return sprite && sprite->getTexture() ? sprite->getTexture()->key() : std::string();
}

// Rows are compared as text, so a failure prints readable lines. Positions, scales and anchors are
// rounded to four decimals, which hides tiny float differences: 65 * 0.9375 prints as 60.9375 on
// both sides.
std::string text(const Look& l) {
    char line[256];
    std::snprintf(line, sizeof line, "z %d %s", l.z, l.picture.c_str());
    std::string out = line;
    const auto pair = [&](const char* name, const std::optional<eng::Vec2>& v) {
        // An unset field leaves no trace in the line. This works because lookOf fills an optional
        // field only where the wanted row has it, so both texts carry the same parts.
        if (!v) return;
        std::snprintf(line, sizeof line, " %s(%.4f, %.4f)", name, static_cast<double>(v->x), static_cast<double>(v->y));
        out += line;
    };
    pair("at", l.at);
    pair("scale", l.scale);
    pair("anchor", l.anchor);
    std::snprintf(line, sizeof line, " %s opacity %d tag %d", l.visible ? "shown" : "unseen", l.opacity, l.tag);
    out += line;
    if (l.rotation) {
        std::snprintf(line, sizeof line, " rotation %g", static_cast<double>(*l.rotation));
        out += line;
    }
    return out;
}

// The look of child, in the fields that want compares.
Look lookOf(const eng::Node* child, const Look& want) {
    Look l;
    l.z = child->getZOrder();
    // shown is the node whose scale, anchor, opacity, tag and rotation are read. For a holder menu
    // it becomes the item inside, while position and z still come from the child itself.
    const eng::Node* shown = child;
    if (const auto* menu = dynamic_cast<const eng::Menu*>(child)) {
        EXPECT_EQ(menu->getScaleX(), 1.0f) << "holders keep scale 1";
        EXPECT_EQ(menu->getScaleY(), 1.0f) << "holders keep scale 1";
        // A holder without exactly one item returns early with no picture, position or scale. Its
        // text then cannot match a row that names a picture, so the test fails without touching an
        // item that is not there.
        if (menu->getChildrenCount() != 1) return l;
        const auto* item = dynamic_cast<const eng::MenuItemImage*>(menu->getChildren().front());
        if (!item) return l;
        l.picture = keyOf(item->getNormalImage());
        EXPECT_EQ(keyOf(item->getSelectedImage()), l.picture) << "pressed picture is the normal one";
        shown = item;
        // A button is seen only if both its holder and its item are visible, so hiding either one
        // counts as unseen.
        l.visible = menu->isVisible() && item->isVisible();
    } else if (const auto* effect = dynamic_cast<const eng::ParticleSystem*>(child)) {
        // A particle effect is known by the texture file named in its configuration, not by the
        // key of a loaded texture as the sprites are.
        l.picture = effect->config().textureFileName;
        l.visible = effect->isVisible();
    } else {
        if (const auto* sprite = dynamic_cast<const eng::Sprite*>(child)) l.picture = keyOf(sprite);
        l.visible = child->isVisible();
    }
    if (want.at) l.at = child->getPosition();
    if (want.scale) l.scale = eng::Vec2{shown->getScaleX(), shown->getScaleY()};
    if (want.anchor) l.anchor = shown->getAnchorPoint();
    // Opacity and tag are compared for each row, with no way to leave them out. For a button they
    // are the item's, so a tag set on the holder itself would be noticed by collectTags, not here.
    l.opacity = shown->getOpacity();
    l.tag = shown->getTag();
    if (want.rotation) l.rotation = shown->getRotation();
    return l;
}

// The element table of salon, row by row in creation order, with page 1 laid out on the shelf.
std::vector<Look> elementTable(const PlayArea& salon) {
    // Design points are laid out for 768 x 1024 and each axis scales by itself. In the 720 x 1280
    // window sx is 0.9375 and sy is 1.25, so p(1024, 512) is (960, 640).
    const float sx = salon.Win_Size.width / 768.0f;
    const float sy = salon.Win_Size.height / 1024.0f;
    const eng::Vec2 base{sx, sy};
    // Elements that do not belong to page 1 wait at this point far outside the window. It is used
    // as it stands, not multiplied by the window's scale.
    const eng::Vec2 parked{10000, 10000};
    const eng::Vec2 centre{salon.Win_Size.width / 2, salon.Win_Size.height / 2};
    const auto p = [&](float x, float y) { return eng::Vec2{sx * x, sy * y}; };
    const Animal_Profile& a = salon.profile();
    const std::string stem = a.Body_Stem;
    std::vector<Look> rows;
    // add's row is changed right away, before the next add can move it.
    const auto add = [&](int z, std::string picture, std::optional<eng::Vec2> at) {
        // Each row starts with the common case: window scale, centred anchor, no rotation. Rows
        // that differ are changed through the returned pointer, which is good only until the next
        // add, since push_back may move the rows.
        Look l;
        l.z = z;
        l.picture = std::move(picture);
        l.at = at;
        l.scale = base;
        l.anchor = eng::Vec2{0.5f, 0.5f};
        l.rotation = 0.0f;
        rows.push_back(l);
        return &rows.back();
    };
    Look hit;  // the analytics node
    rows.push_back(hit);
    add(0, "Play_Bg.png", p(1024, 512));
    add(4, "Play_Chair.png", p(384, 225));
    add(4, stem + "_neck.png", p(384, 275));
    add(4, "cloth1.png", p(394, 40))->tag = 1001;
    Look* glass = add(30, "Glass0_ipad.png", p(384, 545));
    // The glasses keep their proportions by using the mean of both scales, times 0.8. At 720 x
    // 1280 that is (0.9375 + 1.25) / 2 * 0.8 = 0.875. The product is taken in double and narrowed
    // once.
    const float g = static_cast<float>(static_cast<double>((sx + sy) * 0.5f) * 0.8);
    glass->scale = eng::Vec2{g, g};
    glass->tag = 1004;
    add(30, "ribbons0.png", p(384, 680))->tag = 1003;
    add(5, std::string(a.Face_Stem) + "normal_face1.png", p(a.Face_Point.x, a.Face_Point.y));
    add(6, "Play_Shelf.png", p(1024, 94));
    // The signs hang from their top centre; their swing has its own test.
    const auto hangs = [](Look* sign) {
        sign->anchor = eng::Vec2{0.5f, 1};
        // The swing is already running when the children are read, so the angle depends on the
        // frame and is left out of the comparison.
        sign->rotation.reset();
    };
    // The expected picture follows the global setting at the time the table is built, so the
    // setting must not change between opening the salon and calling elementTable.
    hangs(add(8, sound_On_Off == 1 ? "Menu_SoundOn.png" : "Menu_SoundOff.png", p(550, 915)));
    hangs(add(8, "Menu_Back.png", p(680, 915)));
    add(5, "Button_Hide_Show_Pipe.png", p(65, 145));
    add(100, "Button_Hide.png", p(65, 310));
    add(8, "Btn_Towel.png", p(650, 120));
    add(105, "Towel_Move.png", parked);
    add(100, "Btn_Shower.png", p(110, 1200));
    add(8, "Btn_Comb.png", p(457, 70));
    add(8, "Btn_Hairoil.png", p(265, 170));
    add(8, "Btn_Shampoo.png", p(90, 135));
    for (const char* tool :
         {"Btn_Sciccer.png", "Btn_Trimmer.png", "Btn_Curly.png", "Btn_Strightner.png", "Btn_Dryer.png"})
        add(8, tool, parked);
    add(200, "Btn_Color_Bg.png", parked);
    add(8, "Btn_Color_Bottle_Selection.png", parked);
    add(200, "Btn_Color_Next.png", parked);
    add(200, "Btn_Color_Previous.png", parked);
    add(200, "Btn_Color_Close.png", parked)->rotation = 180.0f;
    // All sixty swatches share one picture and one parked place, so only the tags 10000 to 10059
    // show that they were added in the right order.
    for (int k = 0; k < 60; ++k) add(200, "Color_Thumb.png", parked)->tag = 10000 + k;
    for (const char* button :
         {"Btn_Cap.png", "Btn_Shirt.png", "Btn_Glass.png", "Btn_Cliparts.png", "Btn_Camera_Bottom.png"})
        add(8, button, parked);
    add(10, "Btn_Camera_Top.png", parked);
    add(35, "Main_Photo_Frame.png", centre)->visible = false;
    // The two flashes count as visible and are unseen only through opacity 0, unlike the photo
    // frame, which is hidden by its visible flag.
    add(50, "Flash_White.png", centre)->opacity = 0;
    add(30, "Flash_Black.png", centre)->opacity = 0;
    for (const char* control : {"DressUp_delete.png", "DressUp_reset.png", "DressUp_rotateleft.png",
                                "DressUp_rotateright.png", "DressUp_zoomin.png", "DressUp_zoomout.png"})
        add(30, control, parked);
    for (const char* effect :
         {"fx_bubble.png", "fx_heart.png", "fx_leaf.png", "fx_circle.png", "fx_flow.png", "fx_snow.png"}) {
        // Effects have no expected position or anchor, but their scale, rotation and visibility
        // are still compared. Only the leaf effect starts visible.
        Look* row = add(2, effect, std::nullopt);
        row->anchor.reset();
        row->visible = std::string(effect) == "fx_leaf.png";
    }
    const eng::Vec2 bubbles[30] = {{210, 558}, {257, 604}, {334, 622}, {402, 612}, {477, 619}, {539, 583},
                                   {587, 558}, {592, 624}, {559, 657}, {489, 685}, {426, 687}, {364, 690},
                                   {299, 689}, {254, 669}, {203, 630}, {214, 706}, {257, 742}, {299, 765},
                                   {358, 783}, {379, 750}, {429, 796}, {457, 746}, {489, 778}, {519, 737},
                                   {556, 718}, {421, 676}, {335, 657}, {319, 726}, {268, 612}, {188, 600}};
    for (eng::Vec2 b : bubbles) add(50, "Shampoo_Bubble.png", p(b.x, b.y))->visible = false;
    const eng::Vec2 drops[35] = {{218, 533}, {244, 565}, {308, 576}, {422, 589}, {550, 581}, {573, 519}, {534, 490},
                                 {412, 490}, {417, 536}, {350, 530}, {331, 450}, {261, 488}, {205, 472}, {243, 429},
                                 {288, 369}, {467, 357}, {341, 439}, {456, 438}, {377, 511}, {515, 492}, {557, 580},
                                 {452, 643}, {362, 652}, {278, 634}, {445, 502}, {347, 425}, {285, 351}, {440, 333},
                                 {562, 422}, {566, 485}, {505, 492}, {439, 486}, {375, 516}, {309, 464}, {240, 507}};
    for (eng::Vec2 d : drops) add(6, "Water_Drop1_animation.png", p(d.x, d.y))->visible = false;
    add(0, "hide_dot.png", parked)->visible = false;
    add(0, "hide_dot_large.png", parked)->visible = false;
    add(0, "Pipe_Intersect.png", parked)->visible = false;
    add(0, stem + "_head_crop.png", p(a.Head_Crop_Point.x, a.Head_Crop_Point.y))->visible = false;
    add(100, "star_animation1.png", parked);
    // The strands place and scale themselves; here only their pictures and their place in the order count.
    const std::string colour = std::to_string(a.Animal_Index);
    // All short strands are added before the first long one. Both have z 5, so the order of adding
    // alone puts the long hair in front of the short. Within one pass the rows are identical, so
    // swapped strands would not be noticed.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < a.Hair_Count; ++i) {
            Look* strand = add(5, pass == 0 ? "hair_shorthair" + colour + ".png" : "hair_stright" + colour + "_1.png",
                               std::nullopt);
            strand->scale.reset();
            strand->anchor.reset();
            strand->rotation.reset();
        }
    add(8, "Touch Off.png", p(678, 250));
    add(8, "Menu_Next.png", p(730, 250));
    // The salon opens on page 1, where there is nothing to go back to, so the Previous arrow is
    // dimmed to opacity 50.
    add(8, "Menu_Previous.png", p(630, 250))->opacity = 50;
    return rows;
}

// Every tag in the subtree under node.
void collectTags(const eng::Node* node, std::vector<int>& tags) {
    // Walks the tree depth first and leaves out node itself. The descent is needed because a
    // swatch's tag sits on the item inside its holder, not on a direct child of the salon. A tag
    // of -1 means untagged.
    for (const eng::Node* child : node->getChildren()) {
        if (child->getTag() != -1) tags.push_back(child->getTag());
        collectTags(child, tags);
    }
}

// The tests here assign the global sound_On_Off, so the settings are reset both before and after
// each one, and no test depends on what ran before it.
class SalonScene : public ::testing::Test {
protected:
    SalonScene() {
        AnalyticsSettings::set({});
        resetSettings();
    }
    ~SalonScene() override { resetSettings(); }
};

// A window size with the values the salon must derive from it. They are written out as numbers,
// not computed, so they also check the formulas in elementTable.
struct Window {
    float width, height, scaleX, scaleY, bgX, glass;
};
constexpr Window kDesignWindow{768, 1024, 1.0f, 1.0f, 1024.0f, 0.8f};
// Stretches the two axes differently, so a swapped or shared scale shows: 720 / 768 = 0.9375, 1280
// / 1024 = 1.25, and the background stands at 1024 * 0.9375 = 960.
constexpr Window kTallWindow{720, 1280, 0.9375f, 1.25f, 960.0f, 0.875f};

// Opens Salon in window with the sound setting and compares its children with the element table.
template <class Salon>
void expectElementTable(const Window w, int sound) {
    SCOPED_TRACE(std::to_string(static_cast<int>(w.width)) + "x" + std::to_string(static_cast<int>(w.height)) +
                 " sound " + std::to_string(sound));
    eng::test::Harness h(w.width, w.height);
    // Must come before the scene is created, because the sign takes its picture from the setting
    // while the salon is being built.
    sound_On_Off = sound;
    h.runScene(Salon::scene());
    auto* salon = h.runningLayer<Salon>();
    ASSERT_NE(salon, nullptr);
    EXPECT_EQ(salon->Scale_X, w.scaleX);
    EXPECT_EQ(salon->Scale_Y, w.scaleY);
    EXPECT_EQ(salon->Play_Bg->getPosition().x, w.bgX);
    EXPECT_EQ(salon->Shelf_Offset_X, w.bgX);
    // The glass factor 0.8 has no exact binary form, so this check allows a few units of rounding.
    // The values above, such as 0.9375 and 960, are exact and compared as such.
    EXPECT_FLOAT_EQ(salon->Glass_Sprite->getScaleX(), w.glass);

    // Children draw by z, then in the order added: the table's rows sorted by z, stably.
    std::vector<Look> want = elementTable(*salon);
    // Rows added late with a low z move forward, behind their equals: hide_dot.png, z 0, lands
    // right after the analytics node and Play_Bg.png. An unstable sort could mix up rows of equal
    // z.
    std::stable_sort(want.begin(), want.end(), [](const Look& x, const Look& y) { return x.z < y.z; });
    const auto& children = salon->getChildren();
    // Must stop here on a difference, since the loop below indexes children by the table's length.
    ASSERT_EQ(children.size(), want.size());
    std::vector<std::string> got, expected;
    for (std::size_t i = 0; i < want.size(); ++i) {
        expected.push_back(text(want[i]));
        got.push_back(text(lookOf(children[i], want[i])));
    }
    EXPECT_EQ(got, expected);

    EXPECT_EQ(salon->Current_Page, 1);
    EXPECT_EQ(salon->Cliparts_Index, 3);
    EXPECT_FALSE(salon->Previous_Button->isEnabled());
    EXPECT_TRUE(salon->Next_Button->isEnabled());
}

TEST_F(SalonScene, EveryChildStandsAsTheElementTableSaysInDrawingOrder) {
    for (const Window w : {kDesignWindow, kTallWindow})
        for (const int sound : {1, 0}) expectElementTable<Sheep_PlayArea>(w, sound);
    // The fewest and the most strands: the same rows, only the hair differs.
    expectElementTable<Frog_PlayArea>(kDesignWindow, 1);
    expectElementTable<Mouse_PlayArea>(kTallWindow, 1);
}

TEST_F(SalonScene, OnlyTheAccessoriesAndTheSwatchesCarryTags) {
    eng::test::Harness h;
    h.runScene(Frog_PlayArea::scene());
    auto* salon = h.runningLayer<Frog_PlayArea>();
    ASSERT_NE(salon, nullptr);
    std::vector<int> tags;
    collectTags(salon, tags);
    // Cloth, glass and ribbon, in the order they are added. Both lists are sorted before
    // comparing, so only the set of tags and their number count: 63 in all.
    std::vector<int> want = {1001, 1004, 1003};
    for (int k = 0; k < 60; ++k) want.push_back(10000 + k);
    std::sort(tags.begin(), tags.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(tags, want);
    for (int k = 0; k < 60; ++k) EXPECT_EQ(salon->Color_Thumb_Button[k]->getTag(), 10000 + k);
    EXPECT_EQ(salon->getChildByTag(TAG_RIBBON), salon->Ribbon_Sprite);
    EXPECT_EQ(salon->getChildByTag(TAG_GLASS), salon->Glass_Sprite);
    EXPECT_EQ(salon->getChildByTag(TAG_CLOTH), salon->Cloth_Sprite);
}

TEST_F(SalonScene, EveryHolderTakesSingleTouchesAtPriorityZeroWithoutSwallowing) {
    eng::test::Harness h;
    h.runScene(Cat_PlayArea::scene());
    auto* salon = h.runningLayer<Cat_PlayArea>();
    ASSERT_NE(salon, nullptr);
    int holders = 0;
    for (const eng::Node* child : salon->getChildren()) {
        const auto* menu = dynamic_cast<const eng::Menu*>(child);
        if (!menu) continue;
        ++holders;
        const auto reg = eng::TouchDispatcher::shared().registration(menu);
        ASSERT_TRUE(reg.has_value());
        EXPECT_TRUE(reg->targeted);
        EXPECT_EQ(reg->priority, 0);
        // A holder that swallowed its touch would keep it from the salon layer, which listens at
        // the same priority but receives touches as untargeted sets.
        EXPECT_FALSE(reg->swallows);
        EXPECT_EQ(menu->getChildrenCount(), 1u) << "each button alone in its holder";
    }
    // The sum is 85 holders, 60 of them for the colour swatches.
    EXPECT_EQ(holders, 2 + 1 + 9 + 5 + 60 + 4 + 2 + 2);
    const auto layer = eng::TouchDispatcher::shared().registration(salon);
    ASSERT_TRUE(layer.has_value());
    EXPECT_FALSE(layer->targeted);
    EXPECT_EQ(layer->priority, 0);

    // So a press on the back sign reaches both its holder and the salon under it.
    const eng::Vec2 sign = salon->Back_Menu->getPosition();
    // The sign hangs from its top centre, so the press goes 40 points below its position. Touches
    // take y downwards: with the sign at 915, y is 1024 - 875 = 149.
    h.touchDown(sign.x, 1024.0f - (sign.y - 40.0f));
    EXPECT_TRUE(salon->Back_Button->isSelected());
    EXPECT_TRUE(eng::TouchDispatcher::shared().hasClaim(salon->Back_Menu, 0));
}

TEST_F(SalonScene, TheSoundSignShowsTheSettingItOpensWithAndStillToggles) {
    for (const int sound : {0, 1}) {
        SCOPED_TRACE(sound);
        // A new harness and salon for each setting, because the sign reads the setting when it is
        // built.
        eng::test::Harness h;
        sound_On_Off = sound;
        h.runScene(Pig_PlayArea::scene());
        auto* salon = h.runningLayer<Pig_PlayArea>();
        ASSERT_NE(salon, nullptr);
        const char* picture = sound == 1 ? "Menu_SoundOn.png" : "Menu_SoundOff.png";
        EXPECT_EQ(keyOf(salon->Sound_Button->getNormalImage()), picture);
        EXPECT_EQ(keyOf(salon->Sound_Button->getSelectedImage()), picture);
        // The sign hangs from its top: press it a little below its point.
        const eng::Vec2 sign = salon->Sound_Menu->getPosition();
        h.tap(sign.x, 1024.0f - (sign.y - 40.0f));
        EXPECT_EQ(sound_On_Off, 1 - sound);
        // Only the normal picture follows the setting; pressed, the sign shows the one it was built with.
        EXPECT_EQ(keyOf(salon->Sound_Button->getNormalImage()), sound == 1 ? "Menu_SoundOff.png" : "Menu_SoundOn.png");
        EXPECT_EQ(keyOf(salon->Sound_Button->getSelectedImage()), picture);
    }
}

TEST_F(SalonScene, TheSignsSwingLikeHangingSigns) {
    // Sound: to 5 in 2 s, to -5 in 2 s; back: to -5 in 1.5 s, to 5 in 1.5 s; forever, from the first frame.
    struct Case {
        int frames;
        float sound, back;
    };
    eng::test::Harness h;
    h.runScene(Mouse_PlayArea::scene());
    auto* salon = h.runningLayer<Mouse_PlayArea>();
    ASSERT_NE(salon, nullptr);
    // Opening the scene counts as the first frame, so the first round steps 119 frames to reach
    // frame 120, and the second steps another 120.
    int done = 1;
    // At 60 frames a second these are 2 s and 4 s. The back sign reaches -5 at 1.5 s and has a
    // third of its way back done at 2 s: -5 + 10/3. It is at 5 at 3 s and two thirds down again at
    // 4 s: 5 - 20/3.
    for (const Case c : {Case{120, 5.0f, -5.0f + 10.0f / 3.0f}, Case{240, -5.0f, 5.0f - 20.0f / 3.0f}}) {
        SCOPED_TRACE(c.frames);
        h.step(c.frames - done);
        done = c.frames;
        EXPECT_NEAR(salon->Sound_Button->getRotation(), c.sound, 1e-4);
        EXPECT_NEAR(salon->Back_Button->getRotation(), c.back, 1e-4);
    }
    // Each swing is a single endless action; a second one running on the same sign would fight
    // over its rotation.
    EXPECT_EQ(salon->Sound_Button->numberOfRunningActions(), 1u);
    EXPECT_EQ(salon->Back_Button->numberOfRunningActions(), 1u);
}

TEST_F(SalonScene, PageThreeOfTheShelfDraws) {
    eng::test::Harness h;
    h.runScene(Cat_PlayArea::scene());
    auto* salon = h.runningLayer<Cat_PlayArea>();
    ASSERT_NE(salon, nullptr);
    for (int turn = 0; turn < 2; ++turn) {
        h.tap(730, 1024 - 250);  // the Next arrow
        // Gives the page turn 70 frames, a little over a second, before the next tap or the
        // checks.
        h.step(70);
    }
    EXPECT_EQ(salon->Current_Page, 3);
    // The background started at 1024, so two page turns have moved it 640 points to the left, to
    // the middle of the 768 wide window.
    EXPECT_EQ(salon->Play_Bg->getPosition().x, 384.0f);
    // The picture is not compared with anything; the test only asks that a screenshot was made.
    EXPECT_FALSE(h.saveScreenshot("salon_Cat_page3.png").empty());
}

}  // namespace
