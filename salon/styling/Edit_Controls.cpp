// The worn accessory's edit controls: shown and parked together, turning and resizing the edit target a
// step a frame while a finger rests on them, deleting it, and resetting every accessory.
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"

namespace {

constexpr float kTurnStep = 2.0f;  // degrees a frame, clockwise positive

// The controls in the order they are shown and parked, with their design show points.
struct Edit_Control {
    eng::Sprite* PlayArea::*sprite;
    float x;
    float y;
};

constexpr Edit_Control kControls[] = {
    {&PlayArea::DressUp_Delete, 60, 600},       {&PlayArea::DressUp_Reset, 60, 725},
    {&PlayArea::DressUp_Rotate_Left, 705, 725}, {&PlayArea::DressUp_Rotate_Right, 705, 600},
    {&PlayArea::DressUp_Zoom_In, 705, 475},     {&PlayArea::DressUp_Zoom_Out, 705, 350},
};

// The accessory the controls act on, found by its tag among the layer's children; null while none is.
eng::Node* editTarget(const PlayArea& s) {
    return s.Edit_Target_Tag == 0 ? nullptr : s.getChildByTag(s.Edit_Target_Tag);
}

// The zoom limits and steps are multiples of the mean design scale, formed in single precision.
double meanScale(const PlayArea& s) {
    return static_cast<double>((s.Scale_X + s.Scale_Y) * 0.5f);
}

// One zoom step on both axes by step (a signed multiple of the mean scale), sums taken in double.
void zoomStep(eng::Node* target, double step) {
    target->setScaleX(static_cast<float>(static_cast<double>(target->getScaleX()) + step));
    target->setScaleY(static_cast<float>(static_cast<double>(target->getScaleY()) + step));
}

// Only the texture changes: the sprite keeps its place, scale and turn.
void showPicture(eng::Sprite* sprite, const char* name) {
    sprite->setTexture(eng::TextureCache::shared().load(name));
}

}  // namespace

void PlayArea::RightRotateAction(float) {
    if (eng::Node* target = editTarget(*this)) target->setRotation(target->getRotation() + kTurnStep);
}

void PlayArea::LeftRotateAction(float) {
    if (eng::Node* target = editTarget(*this)) target->setRotation(target->getRotation() - kTurnStep);
}

// The limit is tested before the step, so the last step may end up to one step past it.
void PlayArea::ScaleInAction(float) {
    eng::Node* target = editTarget(*this);
    if (!target) return;
    const double m = meanScale(*this);
    if (static_cast<double>(target->getScaleX()) < 1.5 * m && static_cast<double>(target->getScaleY()) < 1.5 * m)
        zoomStep(target, 0.01 * m);
}

void PlayArea::ScaleOutAction(float) {
    eng::Node* target = editTarget(*this);
    if (!target) return;
    const double m = meanScale(*this);
    if (static_cast<double>(target->getScaleX()) > 0.5 * m && static_cast<double>(target->getScaleY()) > 0.5 * m)
        zoomStep(target, -0.01 * m);
}

void PlayArea::DeleteAction() {
    if (Edit_Target_Tag == TAG_RIBBON) {
        showPicture(Ribbon_Sprite, "ribbons0.png");
        Ribbon_Index = 0;
    } else if (Edit_Target_Tag == TAG_GLASS) {
        showPicture(Glass_Sprite, "Glass0_ipad.png");
        Glass_Index = 0;
    }
}

void PlayArea::ResetAction() {
    showPicture(Ribbon_Sprite, "ribbons0.png");
    showPicture(Glass_Sprite, "Glass0_ipad.png");
    showPicture(Cloth_Sprite, "cloth1.png");
    Ribbon_Index = 0;
    Glass_Index = 0;
    Cloth_Index = 1;
}

void PlayArea::showEditControls() {
    for (const Edit_Control& c : kControls) (this->*c.sprite)->setPosition(design(c.x, c.y));
}

void PlayArea::hideEditControls() {
    for (const Edit_Control& c : kControls) (this->*c.sprite)->setPosition(Hidden_Position);
}
