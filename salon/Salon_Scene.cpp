// The salon's scene construction: the layer's initialisation builds the whole salon in code.
#include "app/GoogleAnalytics.h"
#include "engine/scene/Director.h"
#include "salon/core/PlayArea.h"

bool PlayArea::init() {
    if (!XTLayer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);

    Win_Size = eng::Director::shared().winSize();
    Scale_X = Win_Size.width / 768.0f;
    Scale_Y = Win_Size.height / 1024.0f;
    Shelf_Offset_X = 1024.0f * Scale_X;
    Current_Page = 1;
    Cloth_Index = 1;
    Cliparts_Index = 3;
    for (int& colour : Hair_Color_Index) colour = profile().Animal_Index;

    if (GoogleAnalytics* hit = GoogleAnalytics::create()) {
        addChild(hit, 0);
        hit->call_google_analytics(profile().Screen_Name);
    }
    return true;
}
