#include "salon/PlayArea.h"

#include "app/GoogleAnalytics.h"
#include "engine/actions/Animate.h"
#include "engine/scene/Director.h"

PlayArea::PlayArea(const Animal_Profile& profile) : m_profile(&profile) {}

// The retained strand loops go with the animal's strand storage and Water_Drop_Animate with its field,
// each exactly once; the nodes belong to the scene graph and are only dropped.
PlayArea::~PlayArea() = default;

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
    for (int& colour : Hair_Color_Index) colour = m_profile->Animal_Index;

    if (GoogleAnalytics* hit = GoogleAnalytics::create()) {
        addChild(hit, 0);
        hit->call_google_analytics(m_profile->Screen_Name);
    }
    return true;
}
