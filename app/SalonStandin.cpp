/*
 * Supplies a scene whose single layer reports a screen hit when it is made and goes back to the
 * animal selection on the back key; when the layer's init fails, the scene is returned without it.
 */
#include "app/SalonScenes.h"

#include "app/GoogleAnalytics.h"
#include "app/Level_Screen.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace salon_standin {
namespace {

// An empty salon: its hit, and the back key back to the selection.
class StandinLayer : public eng::Layer {
public:
    static StandinLayer* create(const char* screenName) {
        auto* layer = new StandinLayer();
        if (!layer->init()) {
            layer->release();
            return nullptr;
        }
        layer->setKeypadEnabled(true);
        if (GoogleAnalytics* analytics = GoogleAnalytics::create()) {
            layer->addChild(analytics, 0);
            analytics->call_google_analytics(screenName);
        }
        // Autorelease comes last: until here the layer holds its creation reference, which the
        // failed-init path has to drop by hand.
        layer->autorelease();
        return layer;
    }
    void keyBackClicked() override { eng::Director::shared().replaceScene(Level_Screen::scene()); }
};

}  // namespace

eng::Scene* playAreaScene(const char* screenName) {
    eng::Scene* s = eng::Scene::create();
    if (StandinLayer* layer = StandinLayer::create(screenName)) s->addChild(layer, 0);
    return s;
}

}  // namespace salon_standin
