#include "app/HomeScene.h"

#include "engine/scene/Layer.h"

// Until the home screen is built, home is a plain full-window layer.
eng::Scene* homeScene() {
    eng::Scene* scene = eng::Scene::create();
    if (eng::Layer* layer = eng::Layer::create()) scene->addChild(layer, 0);
    return scene;
}
