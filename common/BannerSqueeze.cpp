#include "common/BannerSqueeze.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "common/Settings.h"
#include "engine/actions/PropertyActions.h"
#include "engine/scene/Node.h"

float bannerSqueezeScale(float pixels) {
    // Truncate toward zero, saturating at the int range, so no float is out of range for the cast.
    long long n = 0;
    if (std::isnan(pixels)) {
        n = 0;
    } else if (pixels >= static_cast<float>(INT_MAX)) {
        n = INT_MAX;
    } else if (pixels <= static_cast<float>(INT_MIN)) {
        n = INT_MIN;
    } else {
        n = static_cast<int>(pixels);
    }
    return static_cast<float>(std::llabs(n)) / 100.0f;
}

void applyBannerSqueeze(eng::Node* layer) {
    float pixels = 0.0f;
    if (!takeBannerSqueeze(pixels)) return;
    layer->setAnchorPoint(eng::Vec2{0.5f, 0.0f});
    layer->runAction(eng::ScaleTo::create(0.5f, 1.0f, bannerSqueezeScale(pixels)));
}
