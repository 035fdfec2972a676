// The root of a screen's tree: window size, placed by its origin, at identity while running.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class Scene : public Node {
public:
    // An empty scene (autoreleased).
    static Scene* create();
    // A new scene holding layer as its child at z 0; an empty scene when layer is null (its create failed).
    static Scene* createWithLayer(Node* layer);
    bool init() override;

protected:
    Scene();
};

}  // namespace eng
