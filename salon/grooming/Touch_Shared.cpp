/*
 * Trims the shared texture cache on behalf of the touch handlers.
 */
#include "salon/grooming/Touch_Shared.h"

#include "engine/render/TextureCache.h"

namespace grooming {

void dropUnusedTextures() {
    // A raw texture pointer that holds no reference must not be kept across this.
    eng::TextureCache::shared().purgeUnused();
}

}  // namespace grooming
