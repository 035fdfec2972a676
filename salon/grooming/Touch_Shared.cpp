#include "salon/grooming/Touch_Shared.h"

#include <cassert>
#include <optional>

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace grooming {

eng::Vec2 touchPoint(const PlayArea& salon, const eng::TouchSet& touches) {
    const std::optional<eng::Vec2> scene = eng::Director::shared().firstTouchInScene(&touches);
    assert(scene && "touchPoint of an empty touch set");
    // A banner squeeze scales the layer: the point is taken into the space the boxes and probes live in.
    return salon.convertToNodeSpace(scene.value_or(eng::Vec2{}));
}

void dropUnusedTextures() {
    eng::TextureCache::shared().purgeUnused();
}

}  // namespace grooming
