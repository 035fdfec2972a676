// The salon's scene construction: the layer's initialisation builds the whole salon of one animal in
// code, node by node in a fixed order (nodes of equal z draw in the order they are added).
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "common/DesignGrid.h"
#include "common/GoogleAnalytics.h"
#include "common/PictureButton.h"
#include "common/Settings.h"
#include "engine/actions/PropertyActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/controls/Sound_Toggle.h"
#include "salon/core/MenuPanel.h"
#include "salon/core/PlayArea.h"
#include "salon/hair/Strand_Loops.h"

namespace {

// Where the 30 foam bubbles stand, in design units, bubble 0 first.
constexpr eng::Vec2 kBubblePoints[kShampooBubbleCount] = {
    {210, 558}, {257, 604}, {334, 622}, {402, 612}, {477, 619}, {539, 583}, {587, 558}, {592, 624},
    {559, 657}, {489, 685}, {426, 687}, {364, 690}, {299, 689}, {254, 669}, {203, 630}, {214, 706},
    {257, 742}, {299, 765}, {358, 783}, {379, 750}, {429, 796}, {457, 746}, {489, 778}, {519, 737},
    {556, 718}, {421, 676}, {335, 657}, {319, 726}, {268, 612}, {188, 600}};

// Where the 35 water drops stand, in design units, drop 0 first.
constexpr eng::Vec2 kDropPoints[kWaterDropCount] = {
    {218, 533}, {244, 565}, {308, 576}, {422, 589}, {550, 581}, {573, 519}, {534, 490}, {412, 490}, {417, 536},
    {350, 530}, {331, 450}, {261, 488}, {205, 472}, {243, 429}, {288, 369}, {467, 357}, {341, 439}, {456, 438},
    {377, 511}, {515, 492}, {557, 580}, {452, 643}, {362, 652}, {278, 634}, {445, 502}, {347, 425}, {285, 351},
    {440, 333}, {562, 422}, {566, 485}, {505, 492}, {439, 486}, {375, 516}, {309, 464}, {240, 507}};

// The hanging sign's swing: rotate to first, then to second, each in seconds, forever.
eng::Action* swing(float first, float second, float seconds) {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(seconds, first), eng::RotateTo::create(seconds, second), nullptr));
}

// A sprite of picture at point (already on the window) with the salon's scale, added at z.
eng::Sprite* addSprite(PlayArea& salon, const std::string& picture, eng::Vec2 point, int z) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setPosition(point);
    sprite->setScale(salon.Scale_X, salon.Scale_Y);
    salon.addChild(sprite, z);
    return sprite;
}

// A picture button alone in a MenuPanel: the item has the salon's scale and calls action (none: a button
// that does nothing); the panel stands at point and is added at z.
std::pair<eng::MenuItemImage*, MenuPanel*> addPanelButton(PlayArea& salon, const std::string& picture,
                                                          eng::SEL_MenuHandler action, eng::Vec2 point, int z) {
    eng::MenuItemImage* item = action ? eng::MenuItemImage::create(picture, picture, &salon, action)
                                      : eng::MenuItemImage::create(picture, picture);
    item->setScale(salon.Scale_X, salon.Scale_Y);
    MenuPanel* panel = MenuPanel::create(item, nullptr);
    panel->setPosition(point);
    salon.addChild(panel, z);
    return {item, panel};
}

// The pictures touches switch to, read while the salon opens rather than in the middle of a stroke: the
// faces besides the normal one, and the frames of the strands' loops in each colour they start with.
// Nothing holds them: the texture cache keeps their pixels when a touch drops them unused, and a face
// or loop started later takes them from there without reading a file.
void readAheadPictures(const PlayArea& salon) {
    for (Face_Kind kind : {Face_Kind::Happy, Face_Kind::Sad, Face_Kind::Blow, Face_Kind::Weird})
        for (int frame = 1; frame <= 2; ++frame)
            eng::TextureCache::shared().load(facePicture(salon.profile(), kind, frame));
    std::vector<int> colours;
    for (int i = 0; i < salon.hairCount(); ++i)
        if (std::find(colours.begin(), colours.end(), salon.Hair_Color_Index[i]) == colours.end())
            colours.push_back(salon.Hair_Color_Index[i]);
    for (int colour : colours) readAheadLoopPictures(colour);
}

// A background effect from its description file (which sets its position), with the salon's scale.
eng::ParticleSystem* addEffect(PlayArea& salon, const char* file, bool visible) {
    eng::ParticleSystem* effect = eng::ParticleSystem::createFromFile(file);
    effect->setScale(salon.Scale_X, salon.Scale_Y);
    salon.addChild(effect, 2);
    effect->setVisible(visible);
    return effect;
}

}  // namespace

bool PlayArea::init() {
    if (!XTLayer::init()) return false;
    setKeypadEnabled(true);

    if (GoogleAnalytics* hit = GoogleAnalytics::create()) {
        addChild(hit, 0);
        hit->call_google_analytics(profile().Screen_Name);
    }

    Edit_Target_Tag = 0;
    Color_Mode = 0;
    Comb_Mode = HairDryer_Mode = Sciccers_Mode = Hairoil_Mode = Curly_Mode = Straightner_Mode = Trimmer_Mode = 0;
    Comb_Grab_Count = 0;

    setTouchEnabled(true);

    Win_Size = eng::Director::shared().winSize();
    const eng::Vec2 scale = designScale(Win_Size);
    Scale_X = scale.x;
    Scale_Y = scale.y;
    const eng::Vec2 centre{Win_Size.width / 2.0f, Win_Size.height / 2.0f};

    // Background and the animal with what it wears.
    Play_Bg = addSprite(*this, "Play_Bg.png", design(1024, 512), 0);
    Shelf_Offset_X = 1024.0f * Scale_X;
    Play_Chair = addSprite(*this, "Play_Chair.png", design(384, 225), 4);
    Neck_Sprite = addSprite(*this, neckPicture(profile()), design(384, 275), 4);
    Cloth_Sprite = addSprite(*this, "cloth1.png", design(394, 40), 4);
    Cloth_Sprite->setTag(TAG_CLOTH);
    Cloth_Index = 1;
    Glass_Sprite = addSprite(*this, "Glass0_ipad.png", design(384, 545), 30);
    const float glassScale = static_cast<float>(static_cast<double>((Scale_X + Scale_Y) * 0.5f) * 0.8);
    Glass_Sprite->setScale(glassScale, glassScale);
    Glass_Sprite->setTag(TAG_GLASS);
    Glass_Index = 0;
    Ribbon_Sprite = addSprite(*this, "ribbons0.png", design(384, 680), 30);
    Ribbon_Sprite->setTag(TAG_RIBBON);
    Ribbon_Index = 0;
    const eng::Vec2 face = profile().Face_Point;
    Face_Sprite = addSprite(*this, facePicture(profile(), Face_Kind::Normal, 1), design(face.x, face.y), 5);
    Play_Shelf = addSprite(*this, "Play_Shelf.png", design(1024, 94), 6);
    Play_Shelf->setVisible(true);

    // The hanging sound and back signs.
    eng::Vec2 signPoint = design(550, 915);
    signPoint.y += I5_Height;
    std::tie(Sound_Button, Sound_Menu) =
        addPictureButton(this, soundPicture(kSalonSoundPictures), this, menu_selector(PlayArea::SoundAction), Scale_X,
                         Scale_Y, signPoint, 8);
    Sound_Button->setAnchorPoint({0.5f, 1.0f});
    Sound_Button->runAction(swing(5.0f, -5.0f, 2.0f));
    signPoint = design(680, 915);
    signPoint.y += I5_Height;
    std::tie(Back_Button, Back_Menu) = addPictureButton(
        this, "Menu_Back.png", this, menu_selector(PlayArea::Back_LevelAction), Scale_X, Scale_Y, signPoint, 8);
    Back_Button->setAnchorPoint({0.5f, 1.0f});
    Back_Button->runAction(swing(-5.0f, 5.0f, 1.5f));

    // The shelf toggle, then the tool buttons and the two plain tools; the shelf lays them out at the end.
    Show_Hide_Pipe = addSprite(*this, "Button_Hide_Show_Pipe.png", design(65, 145), 5);
    std::tie(Show_Hide_Button, Show_Hide_Panel) = addPanelButton(
        *this, "Button_Hide.png", menu_selector(PlayArea::Button_Show_Hide_Action), design(65, 310), 100);
    std::tie(Towel_Button, Towel_Panel) =
        addPanelButton(*this, "Btn_Towel.png", menu_selector(PlayArea::TowelAction), Hidden_Position, 8);
    Towel_Cursor = addSprite(*this, "Towel_Move.png", Hidden_Position, 105);
    Shower_Button = addSprite(*this, "Btn_Shower.png", Hidden_Position, 100);
    std::tie(Comb_Button, Comb_Panel) =
        addPanelButton(*this, "Btn_Comb.png", menu_selector(PlayArea::CombAction), Hidden_Position, 8);
    std::tie(Hairoil_Button, Hairoil_Panel) =
        addPanelButton(*this, "Btn_Hairoil.png", menu_selector(PlayArea::HairoilAction), Hidden_Position, 8);
    std::tie(Shampoo_Button, Shampoo_Panel) =
        addPanelButton(*this, "Btn_Shampoo.png", menu_selector(PlayArea::ShampooAction), Hidden_Position, 8);
    std::tie(Sciccers_Button, Sciccers_Panel) =
        addPanelButton(*this, "Btn_Sciccer.png", menu_selector(PlayArea::SciccersAction), Hidden_Position, 8);
    std::tie(Trimmer_Button, Trimmer_Panel) =
        addPanelButton(*this, "Btn_Trimmer.png", menu_selector(PlayArea::TrimmerAction), Hidden_Position, 8);
    std::tie(Curly_Button, Curly_Panel) =
        addPanelButton(*this, "Btn_Curly.png", menu_selector(PlayArea::CurlyAction), Hidden_Position, 8);
    std::tie(Straightner_Button, Straightner_Panel) =
        addPanelButton(*this, "Btn_Strightner.png", menu_selector(PlayArea::StraightnerAction), Hidden_Position, 8);
    std::tie(HairDryer_Button, HairDryer_Panel) =
        addPanelButton(*this, "Btn_Dryer.png", menu_selector(PlayArea::HairDryerAction), Hidden_Position, 8);

    // The palette: backdrop (no action), opener, page arrows, close and the 60 swatches, all parked.
    std::tie(Color_Bg_Button, Color_Bg_Panel) =
        addPanelButton(*this, "Btn_Color_Bg.png", nullptr, Hidden_Position, 200);
    std::tie(Color_Selection_Button, Color_Selection_Menu) =
        addPictureButton(this, "Btn_Color_Bottle_Selection.png", this, menu_selector(PlayArea::ColorSelectionAction),
                         Scale_X, Scale_Y, Hidden_Position, 8);
    std::tie(Color_Next_Button, Color_Next_Panel) =
        addPanelButton(*this, "Btn_Color_Next.png", menu_selector(PlayArea::colorNextAction), Hidden_Position, 200);
    std::tie(Color_Previous_Button, Color_Previous_Panel) =
        addPanelButton(*this, "Btn_Color_Previous.png", menu_selector(PlayArea::colorPrevAction), Hidden_Position, 200);
    std::tie(Color_Close_Button, Color_Close_Panel) =
        addPanelButton(*this, "Btn_Color_Close.png", menu_selector(PlayArea::colorCloseAction), Hidden_Position, 200);
    Color_Close_Button->setRotation(180.0f);
    for (int k = 0; k < kColorCount; ++k) {
        eng::MenuItemImage* swatch = eng::MenuItemImage::create("Color_Thumb.png", "Color_Thumb.png", this,
                                                                menu_selector(PlayArea::ColorBottleAction));
        swatch->setScale(Scale_X, Scale_Y);
        swatch->setTag(TAG_COLOR_THUMB + k);
        Color_Thumb_Button[k] = swatch;
        Color_Thumb_Panel[k] = MenuPanel::create(swatch, nullptr);
        addChild(Color_Thumb_Panel[k], 200);
        Color_Thumb_Panel[k]->setPosition(Hidden_Position);
    }

    // Accessory, effect and camera buttons.
    std::tie(Cap_Button, Cap_Panel) =
        addPanelButton(*this, "Btn_Cap.png", menu_selector(PlayArea::CapAction), Hidden_Position, 8);
    std::tie(Shirt_Button, Shirt_Panel) =
        addPanelButton(*this, "Btn_Shirt.png", menu_selector(PlayArea::ApronAction), Hidden_Position, 8);
    std::tie(Glass_Button, Glass_Panel) =
        addPanelButton(*this, "Btn_Glass.png", menu_selector(PlayArea::GlassAction), Hidden_Position, 8);
    std::tie(Cliparts_Button, Cliparts_Panel) =
        addPanelButton(*this, "Btn_Cliparts.png", menu_selector(PlayArea::ClipartsAction), Hidden_Position, 8);
    std::tie(Camera_Bottom_Button, Camera_Bottom_Panel) =
        addPanelButton(*this, "Btn_Camera_Bottom.png", menu_selector(PlayArea::CameraAction), Hidden_Position, 8);
    std::tie(Camera_Top_Button, Camera_Top_Panel) =
        addPanelButton(*this, "Btn_Camera_Top.png", menu_selector(PlayArea::CameraAction), Hidden_Position, 10);

    // The photo's frame and flashes, present but not seen.
    Photo_Frame = addSprite(*this, "Main_Photo_Frame.png", centre, 35);
    Photo_Frame->setVisible(false);
    Flash_White = addSprite(*this, "Flash_White.png", centre, 50);
    Flash_White->setOpacity(0);
    Flash_Black = addSprite(*this, "Flash_Black.png", centre, 30);
    Flash_Black->setOpacity(0);

    // The accessory edit controls, parked.
    DressUp_Delete = addSprite(*this, "DressUp_delete.png", Hidden_Position, 30);
    DressUp_Reset = addSprite(*this, "DressUp_reset.png", Hidden_Position, 30);
    DressUp_Rotate_Left = addSprite(*this, "DressUp_rotateleft.png", Hidden_Position, 30);
    DressUp_Rotate_Right = addSprite(*this, "DressUp_rotateright.png", Hidden_Position, 30);
    DressUp_Zoom_In = addSprite(*this, "DressUp_zoomin.png", Hidden_Position, 30);
    DressUp_Zoom_Out = addSprite(*this, "DressUp_zoomout.png", Hidden_Position, 30);

    // The six background effects; only the leaf shows at the start.
    Blow_Effect = addEffect(*this, "BlowParticals.plist", false);
    Heart_Effect = addEffect(*this, "HeartParticals.plist", false);
    Leaf_Effect = addEffect(*this, "LeafParticals.plist", true);
    RandomCircle_Effect = addEffect(*this, "RandomCircle.plist", false);
    RandomFlow_Effect = addEffect(*this, "RandomFlow.plist", false);
    Snow_Effect = addEffect(*this, "SnowParticals.plist", false);
    Cliparts_Index = 3;

    // Foam bubbles and water drops: all of a kind are added first, then each goes to its point.
    for (eng::Sprite*& bubble : Shampoo_Bubbles) {
        bubble = addSprite(*this, "Shampoo_Bubble.png", {}, 50);
        bubble->setVisible(false);
    }
    for (int i = 0; i < kShampooBubbleCount; ++i)
        Shampoo_Bubbles[i]->setPosition(design(kBubblePoints[i].x, kBubblePoints[i].y));
    for (eng::Sprite*& drop : Water_Drops) {
        drop = addSprite(*this, "Water_Drop1_animation.png", {}, 6);
        drop->setVisible(false);
    }
    for (int i = 0; i < kWaterDropCount; ++i) Water_Drops[i]->setPosition(design(kDropPoints[i].x, kDropPoints[i].y));

    // The invisible contact probes and the head area.
    Tool_Dot = addSprite(*this, "hide_dot.png", Hidden_Position, 0);
    Tool_Dot->setVisible(false);
    Tool_Dot_Large = addSprite(*this, "hide_dot_large.png", Hidden_Position, 0);
    Tool_Dot_Large->setVisible(false);
    Shower_Pipe_Probe = addSprite(*this, "Pipe_Intersect.png", Hidden_Position, 0);
    Shower_Pipe_Probe->setVisible(false);
    const eng::Vec2 head = profile().Head_Crop_Point;
    Head_Crop = addSprite(*this, headCropPicture(profile()), design(head.x, head.y), 0);
    Head_Crop->setVisible(false);

    // The oil sparkle, then the hair: stubs first, long strands over them.
    Set_StarAnimation();
    setCharacterShortHair();
    setCharacterHair();

    // The plate and the page arrows.
    Touch_Off_Sprite = addSprite(*this, "Touch Off.png", design(678, 250), 8);
    std::tie(Next_Button, Next_Panel) =
        addPanelButton(*this, "Menu_Next.png", menu_selector(PlayArea::Next_Button_View_Swipe), design(730, 250), 8);
    std::tie(Previous_Button, Previous_Panel) = addPanelButton(
        *this, "Menu_Previous.png", menu_selector(PlayArea::Previous_Button_View_Swipe), design(630, 250), 8);

    HideMenu();
    Current_Page = 1;
    Button_Display(1);
    NormalAnimation();
    readAheadPictures(*this);
    schedule(schedule_selector(PlayArea::ScaleMyView));
    return true;
}
