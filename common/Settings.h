// The process-wide settings every screen shares: sound on or off, the pending banner squeeze and its
// size, and the tall-phone offset. None of them is stored between runs.
#pragma once

#include <atomic>

// 1: sound on, 0: sound off. Game thread only; 1 at every launch.
extern int sound_On_Off;

// A banner squeeze is pending. Written by the host's notice on any thread, cleared by the squeeze of
// the screen that runs next. Post and take it through postBannerSqueeze / takeBannerSqueeze.
extern std::atomic<bool> IsScaleWithAnimation;

// Height a squeezed screen keeps, in percent of the window height (100 at launch).
extern std::atomic<float> ScalePixels;

// Vertical offset in points that salon code adds after placing on the design grid; 0 on this platform.
extern float I5_Height;

// Any thread: stores pixels, then raises the pending flag, so a reader that sees the flag sees this
// value or a newer one.
void postBannerSqueeze(float pixels);

// Game thread: when a squeeze is pending, clears the flag and gives the latest ScalePixels in pixels.
// The flag is cleared before the value is read, so a notice that arrives meanwhile stays pending.
[[nodiscard]] bool takeBannerSqueeze(float& pixels);

// Puts the settings back to their launch values (a test harness starting a fresh game).
void resetSettings();
