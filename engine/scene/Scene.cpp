/*
 * Builds window-sized root nodes that pivot about their centre; createWithLayer goes through
 * create, so when init fails it returns null and the layer is not added.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace eng {

Scene::Scene() = default;

Scene* Scene::create() {
    Scene* s = new Scene();
    if (!s->init()) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

Scene* Scene::createWithLayer(Node* layer) {
    Scene* s = create();
    if (s && layer) s->addChild(layer, 0);
    return s;
}

bool Scene::init() {
    if (!Node::init()) return false;
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().winSize());
    return true;
}

}  // namespace eng
