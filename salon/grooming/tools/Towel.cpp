// The towel: follows the finger, wipes drops and bubbles away and leaves the fur dry.
#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"
#include "salon/grooming/Tool_Steps.h"

namespace tools {

void towelMoved(PlayArea& salon) {
    salon.Towel_Cursor->setPosition(salon.Touch_Location);
    const eng::Rect towel = salon.Towel_Cursor->boundingBox();
    for (eng::Sprite* drop : salon.Water_Drops) {
        if (!drop->boundingBox().intersectsRect(towel)) continue;
        drop->stopAllActions();
        drop->setVisible(false);
    }
    // Every towel move dries the fur, whether it met a drop or not; drops it missed drip on.
    salon.Fur_Wet = false;
    for (eng::Sprite* bubble : salon.Shampoo_Bubbles)
        if (bubble->isVisible() && bubble->boundingBox().intersectsRect(towel)) salon.washBubble(bubble);
}

}  // namespace tools
