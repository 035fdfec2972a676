// The salon layer: one class for all eight animals, holding every field of the salon's state in one
// object; its methods are defined by concern in salon/controls, hair, grooming, styling and salon/ itself.
#pragma once

#include "common/DesignGrid.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "salon/core/Animal_Profile.h"
#include "salon/core/Color_Palette.h"
#include "salon/core/Strand_Arrays.h"
#include "salon/core/XTLayer.h"

namespace eng {
class Animate;
class Animation;
class Menu;
class MenuItemImage;
class ParticleSystem;
class RepeatForever;
class Sprite;
class Texture;
}  // namespace eng

class MenuPanel;

// Node tags; no other child of the salon layer carries one.
inline constexpr int TAG_CLOTH = 1001;
inline constexpr int TAG_RIBBON = 1003;
inline constexpr int TAG_GLASS = 1004;
inline constexpr int TAG_COLOR_THUMB = 10000;  // swatch k carries 10000 + k

// Where a control that comes and goes is parked: a raw point, not scaled by the design grid.
inline constexpr eng::Vec2 Hidden_Position{10000.0f, 10000.0f};

inline constexpr int kWaterDropCount = 35;
inline constexpr int kShampooBubbleCount = 30;
inline constexpr int kToolSoundCount = 11;

// Fields are public: the salon's parts read and write them directly on the one layer. Node pointers
// are non-owning (the scene graph owns the nodes); eng::RefPtr fields hold one reference of their own.
class PlayArea : public XTLayer {
public:
    ~PlayArea() override;

    // Switches the back key and touches (all at once) on, sends the salon's analytics hit, sets the start
    // values, reads the window size once and builds every node of the salon in its fixed order, page 1
    // laid out, the face's loop and the per-frame squeeze check running. Fails only when the engine
    // layer's init fails, and then has done nothing.
    bool init() override;
    // The device back key: stops every sound effect and opens a new animal selection; nothing when a way
    // back has already asked for the selection in this frame.
    void keyBackClicked() override;

    // The salon's named operations, each defined in its concern's folder. Menu actions take the engine's
    // sender argument (never used); per-frame and interval steps take the timer's dt (never used).

    // salon/controls: the tool shelf.
    void HideMenu();
    void Button_Display(int page);
    void PreviousAction();
    void NextAction();
    void Previous_Button_View_Swipe(eng::Object* sender = nullptr);
    void Next_Button_View_Swipe(eng::Object* sender = nullptr);
    void Button_Show_Hide_Action(eng::Object* sender = nullptr);
    // True while the shelf is shown and a page lies step (-1 back, +1 on) from Current_Page: the page guard
    // the arrows and the shelf swipe share. Any other step is false.
    [[nodiscard]] bool canTurnShelfPage(int step) const;
    // When canTurnShelfPage(step): slides Play_Bg and Play_Shelf one page (320 design units over 1.0 s, on
    // top of any slide still running), sets Shelf_Offset_X to the new page's and runs PreviousAction or
    // NextAction. Otherwise nothing happens and no sound plays.
    void turnShelfPage(int step);
    // salon/controls: the tool reset.
    void Reset_Flag();
    void Stop_Button_Action();
    // salon/controls: sound toggle, way back, banner squeeze.
    // Flips sound_On_Off with its volumes and the sign's normal picture; no click.
    void SoundAction(eng::Object* sender = nullptr);
    // Stops the eleven tool sounds, then every effect, clicks and opens a new animal selection, with its
    // three log lines; nothing when a way back has already asked for the selection in this frame.
    void Back_LevelAction(eng::Object* sender = nullptr);
    // Every frame: a pending banner squeeze squeezes this salon.
    void ScaleMyView(float dt = 0.0f);

    // salon/hair: strand builders and strand frame loops.
    void setCharacterShortHair();
    void setCharacterHair();
    void Curly_Stright_Blow_Animation();

    // salon/grooming: tool picks.
    void SciccersAction(eng::Object* sender = nullptr);
    void HairDryerAction(eng::Object* sender = nullptr);
    void TrimmerAction(eng::Object* sender = nullptr);
    void StraightnerAction(eng::Object* sender = nullptr);
    void CurlyAction(eng::Object* sender = nullptr);
    void HairoilAction(eng::Object* sender = nullptr);
    void CombAction(eng::Object* sender = nullptr);
    void ShampooAction(eng::Object* sender = nullptr);
    void TowelAction(eng::Object* sender = nullptr);
    // The pick pulse on button (non-owning, a shelf or swatch item): a 0.2 s scale-to (Scale_X + k,
    // Scale_Y + k), k a tenth of the mean scale, and a 0.2 s scale-to back, forever until Stop_Button_Action.
    void pulseButton(eng::MenuItemImage* button);
    // salon/grooming: faces, the oil sparkle and the drip loop.
    void Set_StarAnimation();
    void NormalAnimation();
    void HappyAnimation();
    void SadAnimation();
    void BlowAnimation();
    void WeardAnimation();
    // A face reaction that fires once per touch: when pending (one of the flags a touch began sets) is
    // still set, clears it, stops the face's loop and starts face (one of the five above); else nothing.
    void reactOnce(bool& pending, void (PlayArea::*face)());
    // The oil sparkle at (x, y), layer coordinates taken as they are (the touch point).
    void Run_StarAnimation(float x, float y);
    // The oil sparkle back to Hidden_Position; its loop keeps running there.
    void Star_Hide();
    // The endless drip loop on drop (the node that runs the drip's call-back, a drop sprite); the loop
    // built last stays in the three Water_Drop_ fields, its frame action retained.
    void WaterDropAnimation(eng::Node* drop);
    // The end of a bubble's wash: bubble (the node that runs the call-back) hidden, back at (Scale_X, Scale_Y).
    void Shampoo_Bubble_Hide_Scale(eng::Node* bubble);
    // The wash of a bubble by the shower or the towel: a 0.7 s scale-to (0, 0), then Shampoo_Bubble_Hide_Scale;
    // added on top of whatever the bubble runs.
    void washBubble(eng::Sprite* bubble);
    // salon/grooming: touch handling, the one place that calls the tools' steps, in their fixed order.
    // Each gets the point the gesture layer stored (the set's first touch in this layer's space), keeps it
    // in Touch_Location and first drops unused textures.
    // Began: ignore zone, photo clean-up, edit controls, shower head, shelf band, reactions, probes, the
    // comb and then the dryer or the painting, and the first flagged tool's sound (its id in Tool_Sound_Ids).
    void xtTouchesBegan(eng::Vec2 position) override;
    // Moved: above the shelf band, the probes to the finger, the washing steps, then the one hair tool.
    void xtTouchesMoved(eng::Vec2 position) override;
    // Ended, also for a cancelled touch: stops what the touch started (looping sounds, edit schedules,
    // shower, sparkle, strand loops, comb catches), starts the drips of wet fur, lays the shelf page out.
    void xtTouchesEnded(eng::Vec2 position) override;
    // Taps, double taps and long taps do nothing in the salon.
    void xtTapGesture(eng::Vec2 position) override;
    void xtDoubleTapGesture(eng::Vec2 position) override;
    void xtLongTapGesture(eng::Vec2 position) override;
    // A horizontal swipe whose last began or moved y lies in the shelf band turns the shelf page (right:
    // back, left: on) as the page arrows do; distance and speed are not used.
    void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override;
    // The set forms stay the gesture layer's empty ones.
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;

    // salon/styling: palette, accessories, background effects, photo, edit controls.
    void ColorSelectionAction(eng::Object* sender = nullptr);
    void colorPrevAction(eng::Object* sender = nullptr);
    void colorNextAction(eng::Object* sender = nullptr);
    void colorCloseAction(eng::Object* sender = nullptr);
    void ColorBottleAction(eng::Object* sender);
    void CapAction(eng::Object* sender = nullptr);
    void ApronAction(eng::Object* sender = nullptr);
    void GlassAction(eng::Object* sender = nullptr);
    void ClipartsAction(eng::Object* sender = nullptr);
    // Both camera buttons: click, tool reset, camera disabled, white flash, the photo saved as Image_Save.png
    // in the writable folder (a failed save keeps the last file) and shown on its way to the centre.
    void CameraAction(eng::Object* sender = nullptr);
    // The photo's call-back on its way to the centre: Photo_Sprite goes to z 40, over the black backdrop.
    void ReorderPhoto();
    void RightRotateAction(float dt = 0.0f);
    void LeftRotateAction(float dt = 0.0f);
    void ScaleInAction(float dt = 0.0f);
    void ScaleOutAction(float dt = 0.0f);
    void DeleteAction();
    void ResetAction();
    // The six edit controls at their show points (a touch on a worn accessory).
    void showEditControls();
    // The six edit controls parked at Hidden_Position (a touch off the accessories and controls); the
    // caller writes any log line.
    void hideEditControls();

    // The animal this salon is for.
    [[nodiscard]] const Animal_Profile& profile() const { return *m_profile; }
    // Strands of this animal: the length of every per-strand array.
    [[nodiscard]] int hairCount() const { return m_profile->Hair_Count; }
    // Design point (x, y) placed on this salon's window (Scale_X, Scale_Y set by init).
    [[nodiscard]] eng::Vec2 design(float x, float y) const { return designPoint(Scale_X, Scale_Y, x, y); }

    eng::Vec2 Touch_Location;  // latest touch point, scene coordinates
    eng::Size Win_Size;        // window width W and height H in points
    float Scale_X{};           // W / 768
    float Scale_Y{};           // H / 1024
    eng::Sprite* Play_Bg{};
    float Shelf_Offset_X{};  // x of Play_Bg and Play_Shelf
    eng::MenuItemImage* Sound_Button{};
    eng::Menu* Sound_Menu{};
    eng::MenuItemImage* Back_Button{};
    eng::Menu* Back_Menu{};
    eng::Sprite* Play_Shelf{};  // visible = the shelf is shown
    int Current_Page{};         // 1..5
    float Last_Touch_Y{};
    eng::Sprite* Show_Hide_Pipe{};
    eng::MenuItemImage* Show_Hide_Button{};
    MenuPanel* Show_Hide_Panel{};
    eng::Sprite* Shower_Button{};  // the shower head, a sprite the finger drags
    bool Shower_Flag{};
    eng::Sprite* Shower_Pipe_Probe{};
    eng::ParticleSystem* Shower_Particle{};
    eng::Sprite* Water_Drops[kWaterDropCount]{};
    bool Fur_Wet{};
    eng::Animation* Water_Drop_Animation{};
    eng::RefPtr<eng::Animate> Water_Drop_Animate;  // retained: the last drip loop's frame action
    eng::RepeatForever* Water_Drop_Forever{};
    eng::MenuItemImage* Towel_Button{};
    MenuPanel* Towel_Panel{};
    eng::Sprite* Towel_Cursor{};
    bool Towel_Flag{};
    eng::MenuItemImage* Shampoo_Button{};
    MenuPanel* Shampoo_Panel{};
    bool Shampoo_Flag{};
    eng::Sprite* Shampoo_Bubbles[kShampooBubbleCount]{};
    eng::MenuItemImage* Comb_Button{};
    MenuPanel* Comb_Panel{};
    bool Comb_Flag{};
    eng::MenuItemImage* Hairoil_Button{};
    MenuPanel* Hairoil_Panel{};
    bool Hairoil_Flag{};
    eng::MenuItemImage* Curly_Button{};
    MenuPanel* Curly_Panel{};
    bool Curly_Flag{};
    eng::MenuItemImage* Straightner_Button{};
    MenuPanel* Straightner_Panel{};
    bool Straightner_Flag{};
    eng::MenuItemImage* Trimmer_Button{};
    MenuPanel* Trimmer_Panel{};
    bool Trimmer_Flag{};
    eng::MenuItemImage* HairDryer_Button{};
    MenuPanel* HairDryer_Panel{};
    bool HairDryer_Flag{};
    eng::MenuItemImage* Sciccers_Button{};
    MenuPanel* Sciccers_Panel{};
    bool Sciccers_Flag{};
    eng::MenuItemImage* Color_Thumb_Button[kColorCount]{};  // swatch k: tag TAG_COLOR_THUMB + k
    MenuPanel* Color_Thumb_Panel[kColorCount]{};
    eng::MenuItemImage* Color_Bg_Button{};
    eng::MenuItemImage* Color_Selection_Button{};
    eng::MenuItemImage* Color_Next_Button{};
    eng::MenuItemImage* Color_Previous_Button{};
    eng::MenuItemImage* Color_Close_Button{};
    MenuPanel* Color_Bg_Panel{};
    eng::Menu* Color_Selection_Menu{};
    MenuPanel* Color_Next_Panel{};
    MenuPanel* Color_Previous_Panel{};
    MenuPanel* Color_Close_Panel{};
    bool Spray_Flag{};
    eng::Animation* Face_Animation{};
    eng::Animate* Face_Animate{};
    eng::RepeatForever* Face_Forever{};
    bool Happy_Pending{};
    bool Cut_Reaction_Pending{};
    bool Blow_Pending{};
    int Color_Mode{};
    int Color_Selected[kColorCount]{};  // one-hot over the 60 colours
    int Comb_Mode{};
    int HairDryer_Mode{};
    int Sciccers_Mode{};
    int Hairoil_Mode{};
    int Curly_Mode{};
    int Straightner_Mode{};
    int Trimmer_Mode{};
    int Tool_Selected{};

    // The hair block: Hair_Count entries per array, entry i for strand i.
    Strand_Array<int> Hair_Is_Curly;
    Strand_Array<int> Hair_Color_Index;  // 0..59, the number in the strand's picture names
    eng::Texture* Cut_Hair_Texture{};
    eng::Sprite* Head_Crop{};
    eng::Sprite* Tool_Dot_Large{};
    eng::Sprite* Tool_Dot{};
    Strand_Array<eng::Sprite*> Hair_Long;
    Strand_Array<eng::Sprite*> Hair_Short;
    Strand_Array<int> Hair_Comb_Grab;
    int Comb_Grab_Count{};
    Strand_Array<float> Hair_Angle;         // degrees
    Strand_Array<float> Hair_Target_Angle;  // degrees
    Strand_Array<eng::Animation*> Blow_Animation;
    Strand_Array<eng::RefPtr<eng::Animate>> Blow_Animate;  // retained
    Strand_Array<eng::RepeatForever*> Blow_Forever;
    Strand_Array<eng::Animation*> Stright_Animation;
    Strand_Array<eng::RefPtr<eng::Animate>> Stright_Animate;        // retained
    Strand_Array<eng::RefPtr<eng::RepeatForever>> Stright_Forever;  // retained
    Strand_Array<eng::Animation*> Curly_Animation;
    Strand_Array<eng::RefPtr<eng::Animate>> Curly_Animate;        // retained
    Strand_Array<eng::RefPtr<eng::RepeatForever>> Curly_Forever;  // retained
    bool Hair_Animation_Dirty{};

    eng::Vec2 Touch_Current;
    eng::Vec2 Touch_Began;
    eng::ParticleSystem* Cut_Hair_Particle{};
    eng::Sprite* Star_Sprite{};
    eng::Animation* Star_Animation{};
    eng::Animate* Star_Animate{};
    eng::MenuItemImage* Cap_Button{};
    MenuPanel* Cap_Panel{};
    eng::Sprite* Ribbon_Sprite{};
    int Ribbon_Index{};  // 0 (none) .. 10
    eng::MenuItemImage* Glass_Button{};
    MenuPanel* Glass_Panel{};
    eng::Sprite* Glass_Sprite{};
    int Glass_Index{};  // 0 (none) .. 5
    eng::MenuItemImage* Shirt_Button{};
    MenuPanel* Shirt_Panel{};
    int Cloth_Index{};  // 1..10
    eng::MenuItemImage* Cliparts_Button{};
    MenuPanel* Cliparts_Panel{};
    bool Cliparts_Flag{};
    eng::MenuItemImage* Camera_Top_Button{};
    MenuPanel* Camera_Top_Panel{};
    eng::MenuItemImage* Camera_Bottom_Button{};
    MenuPanel* Camera_Bottom_Panel{};
    bool Camera_Disabled{};
    eng::Sprite* Photo_Frame{};
    eng::Sprite* Flash_White{};
    eng::Sprite* Flash_Black{};
    eng::Sprite* Photo_Sprite{};
    eng::Sprite* DressUp_Reset{};
    eng::Sprite* DressUp_Delete{};
    eng::Sprite* DressUp_Rotate_Right{};
    eng::Sprite* DressUp_Rotate_Left{};
    eng::Sprite* DressUp_Zoom_In{};
    eng::Sprite* DressUp_Zoom_Out{};
    int Edit_Target_Tag{};  // 0: no accessory
    eng::Sprite* Play_Chair{};
    eng::Sprite* Face_Sprite{};
    eng::Sprite* Neck_Sprite{};
    eng::Sprite* Cloth_Sprite{};
    eng::ParticleSystem* Blow_Effect{};
    eng::ParticleSystem* Heart_Effect{};
    eng::ParticleSystem* Leaf_Effect{};
    eng::ParticleSystem* RandomCircle_Effect{};
    eng::ParticleSystem* RandomFlow_Effect{};
    eng::ParticleSystem* Snow_Effect{};
    int Cliparts_Index{};  // position in the profile's Cliparts_Cycle
    eng::Sprite* Touch_Off_Sprite{};
    eng::MenuItemImage* Next_Button{};
    MenuPanel* Next_Panel{};
    eng::MenuItemImage* Previous_Button{};
    MenuPanel* Previous_Panel{};
    unsigned Tool_Sound_Ids[kToolSoundCount]{};  // 0 shower .. 10 spray; 0 = never started

protected:
    // Binds the animal; the animal's class then binds the strand views to its own storage.
    explicit PlayArea(const Animal_Profile& profile);

    // Points every per-strand view at storage, N being the animal's Hair_Count.
    template <int N>
    void bindStrands(Strand_Storage<N>& s) {
        assert(N == m_profile->Hair_Count && "strand storage of another animal");
        Hair_Is_Curly = {s.Hair_Is_Curly, N};
        Hair_Color_Index = {s.Hair_Color_Index, N};
        Hair_Long = {s.Hair_Long, N};
        Hair_Short = {s.Hair_Short, N};
        Hair_Comb_Grab = {s.Hair_Comb_Grab, N};
        Hair_Angle = {s.Hair_Angle, N};
        Hair_Target_Angle = {s.Hair_Target_Angle, N};
        Blow_Animation = {s.Blow_Animation, N};
        Blow_Animate = {s.Blow_Animate, N};
        Blow_Forever = {s.Blow_Forever, N};
        Stright_Animation = {s.Stright_Animation, N};
        Stright_Animate = {s.Stright_Animate, N};
        Stright_Forever = {s.Stright_Forever, N};
        Curly_Animation = {s.Curly_Animation, N};
        Curly_Animate = {s.Curly_Animate, N};
        Curly_Forever = {s.Curly_Forever, N};
    }

private:
    const Animal_Profile* m_profile;
};
