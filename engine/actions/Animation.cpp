/*
 * Collects textures and one common delay, from which the duration follows; both creators pass
 * their delay through the checking setter.
 */
#include "engine/actions/Animation.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

namespace eng {

Animation* Animation::create() {
    return createWithDelay(0.0f);
}

Animation* Animation::createWithDelay(float delaySeconds) {
    auto* a = new Animation();
    a->setDelayPerUnit(delaySeconds);
    a->autorelease();
    return a;
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    addFrame(TextureCache::shared().load(file));
}

void Animation::addFrame(Texture* texture) {
    // A null texture is stored too, so a missing picture keeps its time slot and later frames stay
    // on schedule.
    m_frames.emplace_back(texture);
}

void Animation::setDelayPerUnit(float seconds) {
    // The isfinite test is needed for NaN, which would pass the comparison with 0.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        log("Animation: delay %g is not a finite value >= 0; using 0", static_cast<double>(seconds));
        seconds = 0.0f;
    }
    m_delay = seconds;
}

}  // namespace eng
