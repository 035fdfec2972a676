// The shower: the head dragged by the finger, the spray under it, bubbles washed, strands turned down,
// wet fur, and the head's hop back to its resting place when the finger lifts.
#include "common/Settings.h"
#include "common/SoundToggle.h"
#include "engine/actions/PositionActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/audio/SoundEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"
#include "salon/grooming/Tool_Steps.h"

namespace {

constexpr float kStrandDown = 180.0f;  // a washed strand hangs straight down
constexpr float kHopSeconds = 2.0f;
constexpr float kHopHeight = 50.0f;  // points, on every window size
constexpr unsigned kHops = 3;
constexpr float kReturnSeconds = 0.5f;

// Head above, spray below the finger (the tall-phone offset raises the head, not the spray).
void followFinger(PlayArea& salon) {
    const eng::Vec2 p = salon.Touch_Location;
    salon.Shower_Button->setPosition(p.x, 150.0f * salon.Scale_Y + I5_Height + p.y);
    if (salon.Shower_Particle) {
        salon.Shower_Particle->setPosition(p.x, p.y - 200.0f * salon.Scale_Y);
        salon.Shower_Particle->setVisible(true);
    }
}

}  // namespace

namespace tools {

void showerPressed(PlayArea& salon) {
    eng::SoundEngine::shared().playEffect(kClickSound);
    // One spray on the layer at a time: the last one goes before its successor comes.
    if (salon.Shower_Particle) salon.removeChild(salon.Shower_Particle, true);
    salon.Shower_Particle = eng::ParticleSystem::createFromFile("Shower_Particals.plist");
    salon.Shower_Particle->setPosition(115.0f * salon.Scale_X, 880.0f * salon.Scale_Y - I5_Height);
    salon.Shower_Particle->setScale(salon.Scale_X, salon.Scale_Y);
    salon.addChild(salon.Shower_Particle, 200);
    salon.Shower_Particle->setVisible(false);
    // A return hop still under way ends where the head is.
    salon.Shower_Button->stopAllActions();
    salon.Stop_Button_Action();
}

void showerGrabbed(PlayArea& salon) {
    followFinger(salon);
    salon.Shower_Flag = true;
}

void showerMoved(PlayArea& salon) {
    salon.Fur_Wet = true;
    followFinger(salon);
    const eng::Vec2 p = salon.Touch_Location;
    salon.Shower_Pipe_Probe->setPosition(p.x, p.y - (220.0f * salon.Scale_Y - I5_Height));

    const eng::Rect wash = salon.Shower_Pipe_Probe->boundingBox();
    for (eng::Sprite* bubble : salon.Shampoo_Bubbles)
        if (bubble->isVisible() && bubble->boundingBox().intersectsRect(wash)) salon.washBubble(bubble);
    for (int i = 0; i < salon.hairCount(); ++i) {
        eng::Sprite* strand = salon.Hair_Long[i];
        if (!strand->boundingBox().intersectsRect(wash)) continue;
        strand->setRotation(kStrandDown);
        salon.Hair_Angle[i] = kStrandDown;
        salon.Hair_Target_Angle[i] = kStrandDown;
    }
}

void showerPutAway(PlayArea& salon) {
    salon.Shower_Pipe_Probe->setPosition(Hidden_Position);
    if (salon.Shower_Particle) salon.Shower_Particle->setVisible(false);
    salon.Shower_Flag = false;
}

void showerReleased(PlayArea& salon) {
    salon.Shower_Pipe_Probe->setPosition(Hidden_Position);
    // Hops in place while dipping towards the rest point, then settles on it.
    eng::Sprite* head = salon.Shower_Button;
    eng::FiniteTimeAction* hop = eng::JumpTo::create(kHopSeconds, head->getPosition(), kHopHeight, kHops);
    eng::FiniteTimeAction* dip =
        eng::MoveTo::create(kReturnSeconds, {110.0f * salon.Scale_X, 1100.0f * salon.Scale_Y + I5_Height});
    eng::FiniteTimeAction* settle =
        eng::MoveTo::create(kReturnSeconds, {110.0f * salon.Scale_X, 1200.0f * salon.Scale_Y + I5_Height});
    head->stopAllActions();
    head->runAction(eng::Sequence::create(eng::Spawn::create(hop, dip, nullptr), settle, nullptr));
    if (salon.Shower_Particle) salon.Shower_Particle->setVisible(false);
    salon.Shower_Flag = false;
}

}  // namespace tools
