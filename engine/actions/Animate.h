// Plays a frame animation once on a sprite: frame k = min(n - 1, floor((e + 0.001) / delay ticks)) at
// elapsed ticks e, set only when k changes. Stopping leaves the frame shown unless the animation restores.
#pragma once

#include "engine/actions/Animation.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"

namespace eng {

class Animate : public FiniteTimeAction {
public:
    // Plays animation (retained) once (autoreleased). Null is logged and plays as an empty animation.
    static Animate* create(Animation* animation);
    // The animation's frames x delay, as it is now.
    [[nodiscard]] float getDuration() const override;
    // Notes the sprite's picture (for restoring) and forgets the frame shown; a target that is not a
    // sprite is logged and left alone.
    void startWithTarget(Node* target) override;
    void step(double ticks) override;
    // Puts the original picture back when the animation asks for it; otherwise the frame stays.
    void stop() override;
    [[nodiscard]] Animation* getAnimation() const { return m_animation; }

private:
    explicit Animate(Animation* animation);
    void showFrameFor(double elapsedTicks);

    RefPtr<Animation> m_animation;
    RefPtr<Texture> m_original;
    Rect m_originalRect;
    bool m_isSprite = false;
    long m_shown = -1;  // frame index shown by this run, -1 before the first
};

}  // namespace eng
