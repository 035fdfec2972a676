/*
 * Holds the shared settings and hands a banner size between threads through a value and a flag.
 */
#include "common/Settings.h"

int sound_On_Off = 1;
std::atomic<bool> IsScaleWithAnimation{false};
std::atomic<float> ScalePixels{100.0f};
float I5_Height = 0.0f;

void postBannerSqueeze(float pixels) {
    ScalePixels.store(pixels, std::memory_order_relaxed);
    IsScaleWithAnimation.store(true, std::memory_order_release);
}

bool takeBannerSqueeze(float& pixels) {
    // The common case, nothing pending, is one load of one byte.
    if (!IsScaleWithAnimation.load(std::memory_order_relaxed)) return false;
    // Acquire pairs with the release in postBannerSqueeze. If 60 is posted just after this
    // exchange, the load below may already give 60, and the next call gives 60 again: repeated,
    // never lost.
    if (!IsScaleWithAnimation.exchange(false, std::memory_order_acq_rel)) return false;
    pixels = ScalePixels.load(std::memory_order_relaxed);
    return true;
}

void resetSettings() {
    sound_On_Off = 1;
    IsScaleWithAnimation.store(false);
    ScalePixels.store(100.0f);
    I5_Height = 0.0f;
}
