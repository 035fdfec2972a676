// The animal's face loops (normal, happy, sad, blow, weird), the reaction once per touch and the oil sparkle.
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/Repeat.h"
#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"

namespace {

// Seconds per frame of the face loops; the blow face alternates ten times faster.
constexpr float kFaceDelay = 1.0f;
constexpr float kBlowFaceDelay = 0.1f;
constexpr float kStarDelay = 0.1f;

// Replaces the face's loop by the two-frame loop of kind, kept in the salon's three face fields. The
// loop running before is stopped first, so exactly one face loop ever runs.
void runFaceLoop(PlayArea& salon, Face_Kind kind, float delay) {
    salon.Face_Animation = eng::Animation::create();
    salon.Face_Animation->setDelayPerUnit(delay);
    salon.Face_Animation->addSpriteFrameWithFileName(facePicture(salon.profile(), kind, 1));
    salon.Face_Animation->addSpriteFrameWithFileName(facePicture(salon.profile(), kind, 2));
    salon.Face_Animate = eng::Animate::create(salon.Face_Animation);
    salon.Face_Forever = eng::RepeatForever::create(salon.Face_Animate);
    salon.Face_Sprite->stopAllActions();
    salon.Face_Sprite->runAction(salon.Face_Forever);
}

}  // namespace

void PlayArea::NormalAnimation() {
    runFaceLoop(*this, Face_Kind::Normal, kFaceDelay);
}

void PlayArea::HappyAnimation() {
    runFaceLoop(*this, Face_Kind::Happy, kFaceDelay);
}

void PlayArea::SadAnimation() {
    runFaceLoop(*this, Face_Kind::Sad, kFaceDelay);
}

void PlayArea::BlowAnimation() {
    runFaceLoop(*this, Face_Kind::Blow, kBlowFaceDelay);
}

void PlayArea::WeardAnimation() {
    runFaceLoop(*this, Face_Kind::Weird, kFaceDelay);
}

void PlayArea::reactOnce(bool& pending, void (PlayArea::*face)()) {
    if (!pending) return;
    pending = false;
    Face_Sprite->stopAllActions();
    (this->*face)();
}

void PlayArea::Set_StarAnimation() {
    Star_Sprite = eng::Sprite::create("star_animation1.png");
    Star_Sprite->setPosition(Hidden_Position);
    Star_Sprite->setScale(Scale_X, Scale_Y);
    Star_Animation = eng::Animation::create();
    Star_Animation->setDelayPerUnit(kStarDelay);
    Star_Animation->addSpriteFrameWithFileName("star_animation1.png");
    Star_Animation->addSpriteFrameWithFileName("star_animation2.png");
    Star_Animate = eng::Animate::create(Star_Animation);
    Star_Sprite->runAction(eng::RepeatForever::create(Star_Animate));
    addChild(Star_Sprite, 100);
}

void PlayArea::Run_StarAnimation(float x, float y) {
    Star_Sprite->setPosition(x, y);
}

void PlayArea::Star_Hide() {
    Star_Sprite->setPosition(Hidden_Position);
}
