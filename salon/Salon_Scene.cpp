// The salon's scene construction: the layer's initialisation builds the whole salon in code.
#include "app/GoogleAnalytics.h"
#include "engine/scene/Director.h"
#include "salon/core/PlayArea.h"

bool PlayArea::init() {
    if (!XTLayer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);

    Win_Size = eng::Director::shared().winSize();
    const eng::Vec2 scale = designScale(Win_Size);
    Scale_X = scale.x;
    Scale_Y = scale.y;
    Shelf_Offset_X = 1024.0f * Scale_X;
    Current_Page = 1;
    Cloth_Index = 1;
    Cliparts_Index = 3;
    for (int& colour : Hair_Color_Index) colour = profile().Animal_Index;

    if (GoogleAnalytics* hit = GoogleAnalytics::create()) {
        addChild(hit, 0);
        hit->call_google_analytics(profile().Screen_Name);
    }
    setCharacterShortHair();
    setCharacterHair();
    return true;
}
