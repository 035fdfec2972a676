// The root of a screen's tree: window size, placed by its origin, at identity while running.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class Scene : public Node {
public:
    // An empty scene (autoreleased).
    static Scene* create();
    bool init() override;

protected:
    Scene();
};

}  // namespace eng
