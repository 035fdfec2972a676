// The salon's per-frame banner squeeze check.
#include "common/BannerSqueeze.h"
#include "salon/core/PlayArea.h"

void PlayArea::ScaleMyView(float) {
    applyBannerSqueeze(this);
}
