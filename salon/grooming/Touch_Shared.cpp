#include "salon/grooming/Touch_Shared.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace grooming {

eng::Vec2 touchPoint(const PlayArea& salon, const eng::TouchSet& touches) {
    const eng::Touch* touch = touches.anyObject();
    const eng::Vec2 scene = eng::Director::shared().toScene(touch->getLocationInView());
    // A banner squeeze scales the layer: the point is taken into the space the boxes and probes live in.
    return salon.convertToNodeSpace(scene);
}

void dropUnusedTextures() {
    eng::TextureCache::shared().purgeUnused();
}

}  // namespace grooming
