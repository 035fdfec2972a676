// The banner squeeze every screen checks each frame: when the host asked for room for its banner,
// the screen's layer scales vertically about the middle of its bottom edge, leaving a band at the top.
#pragma once

namespace eng {
class Node;
}

// Share of the window height a squeeze to pixels keeps: |pixels truncated to an int| / 100, computed
// without overflow for any float (NaN counts as 0, huge values saturate).
[[nodiscard]] float bannerSqueezeScale(float pixels);

// One frame's check: does nothing unless a squeeze is pending; otherwise sets layer's anchor to
// (0.5, 0), runs a 0.5 s scale-to towards (1, s) on it and clears the pending flag. layer is not owned.
void applyBannerSqueeze(eng::Node* layer);
