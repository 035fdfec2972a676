// The shampoo: foam bubbles swell wherever the finger goes; the foam's wash, which the shower and the
// towel share, shrinks a bubble away and hides it.
#include "engine/actions/CallFunc.h"
#include "engine/actions/PropertyActions.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"
#include "salon/grooming/Tool_Steps.h"

namespace {

constexpr float kSwellSeconds = 0.7f;
constexpr float kSettleSeconds = 0.2f;
constexpr double kSwellExtra = 0.1;  // added to the salon's scale at the swell's peak
constexpr float kWashSeconds = 0.7f;

}  // namespace

void PlayArea::Shampoo_Bubble_Hide_Scale(eng::Node* bubble) {
    bubble->setVisible(false);
    bubble->setScaleX(Scale_X);
    bubble->setScaleY(Scale_Y);
}

void PlayArea::washBubble(eng::Sprite* bubble) {
    bubble->runAction(eng::Sequence::create(
        eng::ScaleTo::create(kWashSeconds, 0.0f, 0.0f),
        eng::CallFuncN::create(this, callfuncN_selector(PlayArea::Shampoo_Bubble_Hide_Scale)), nullptr));
}

namespace tools {

void shampooMoved(PlayArea& salon) {
    const eng::Rect probe = salon.Tool_Dot->boundingBox();
    const float peakX = static_cast<float>(static_cast<double>(salon.Scale_X) + kSwellExtra);
    const float peakY = static_cast<float>(static_cast<double>(salon.Scale_Y) + kSwellExtra);
    for (eng::Sprite* bubble : salon.Shampoo_Bubbles) {
        if (!bubble->boundingBox().intersectsRect(probe)) continue;
        // A hidden bubble keeps the salon's scale, so it is found where it stands and grows from nothing.
        if (!bubble->isVisible()) {
            bubble->setScale(0.0f);
            bubble->setVisible(true);
        }
        bubble->stopAllActions();
        bubble->runAction(eng::Sequence::create(eng::ScaleTo::create(kSwellSeconds, peakX, peakY),
                                                eng::ScaleTo::create(kSettleSeconds, salon.Scale_X, salon.Scale_Y),
                                                nullptr));
    }
}

}  // namespace tools
