// The drips of wet fur: at every touch end each drop shows and, after 1 to 4 whole seconds, drips in an
// endless 30-frame loop until the towel wipes it or the next touch end restarts it.
#include <cstdio>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/PropertyActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"
#include "salon/grooming/Tool_Steps.h"

namespace {

constexpr int kDripFrames = 30;
constexpr float kDripFrameSeconds = 0.1f;
constexpr int kLongestWaitSeconds = 4;

}  // namespace

void PlayArea::WaterDropAnimation(eng::Node* drop) {
    Water_Drop_Animation = eng::Animation::createWithDelay(kDripFrameSeconds);
    for (int frame = 1; frame <= kDripFrames; ++frame) {
        char picture[40];
        std::snprintf(picture, sizeof picture, "Water_Drop%d_animation.png", frame);
        Water_Drop_Animation->addSpriteFrameWithFileName(picture);
    }
    Water_Drop_Animate = eng::Animate::create(Water_Drop_Animation);  // the one kept before is released
    Water_Drop_Forever = eng::RepeatForever::create(Water_Drop_Animate.get());
    drop->runAction(Water_Drop_Forever);
}

namespace tools {

void waterDropsEnded(PlayArea& salon) {
    for (eng::Sprite* drop : salon.Water_Drops) {
        const int wait = eng::gameRandom().next() % kLongestWaitSeconds + 1;
        drop->setVisible(true);
        drop->stopAllActions();
        drop->runAction(eng::Sequence::create(
            eng::DelayTime::create(static_cast<float>(wait)),
            eng::CallFuncN::create(&salon, callfuncN_selector(PlayArea::WaterDropAnimation)), nullptr));
    }
}

}  // namespace tools
