/*
 * Turns elapsed ticks into a frame index and puts that frame on the target sprite when the index
 * changes. Starting saves the sprite's picture and resets the index, each step picks a frame, and
 * stopping may put the saved picture back. A target that is not a sprite still runs for the full
 * time but shows nothing.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Ticks.h"
#include "engine/scene/Sprite.h"

namespace eng {

Animate::Animate(Animation* animation)
    : FiniteTimeAction(animation ? animation->getDuration() : 0.0f), m_animation(animation) {}

Animate* Animate::create(Animation* animation) {
    if (!animation) log("Animate: no animation; it shows nothing");
    auto* a = new Animate(animation);
    a->autorelease();
    return a;
}

float Animate::getDuration() const {
    return m_animation ? m_animation->getDuration() : 0.0f;
}

void Animate::startWithTarget(Node* target) {
    setDuration(getDuration());  // frames may have been added since creation
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
    // No real index is -1, so the first step sets a frame even when the action is run again.
    m_shown = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    m_isSprite = sprite != nullptr;
    if (!sprite) {
        log("Animate: the target is not a sprite; nothing is shown");
        m_original.reset();
        return;
    }
    m_original = sprite->getTexture();
    m_originalRect = sprite->getTextureRect();
}

void Animate::step(double ticks) {
    FiniteTimeAction::step(ticks);
    showFrameFor(elapsedTicks());
}

void Animate::showFrameFor(double elapsed) {
    if (!m_isSprite || !m_target || !m_animation) return;
    const std::size_t n = m_animation->frameCount();
    // Must come before n - 1, which would wrap to a huge unsigned value for an empty animation.
    if (n == 0) return;
    const double frameTicks = secondsToTicks(m_animation->getDelayPerUnit());
    const double last = static_cast<double>(n - 1);
    // With 4 frames of 6 ticks, elapsed 5.9995 plus the 0.001 tolerance already gives frame 1, and
    // elapsed 30 gives 5, held at 3. A zero delay goes straight to the last frame.
    const double k = frameTicks > 0.0 ? std::min(last, std::floor((elapsed + kTickTolerance) / frameTicks)) : last;
    const long index = static_cast<long>(k);
    if (index == m_shown) return;
    m_shown = index;
    static_cast<Sprite*>(m_target)->setDisplayFrame(m_animation->frameAt(static_cast<std::size_t>(index)));
}

void Animate::stop() {
    // Runs ahead of the base stop because restoring still needs m_target.
    if (m_isSprite && m_target && m_animation && m_animation->getRestoreOriginalFrame()) {
        auto* sprite = static_cast<Sprite*>(m_target);
        sprite->setTexture(m_original);
        sprite->setTextureRect(m_originalRect);
    }
    m_original.reset();
    m_isSprite = false;
    FiniteTimeAction::stop();
}

}  // namespace eng
