// The screen convention in one place: a screen is a layer class with static create() and scene(), made
// through the zero-filling create. A screen class Self derives from Screen<Self> (or Screen<Self, Base>).
#pragma once

#include "engine/base/ZeroedCreate.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace eng {

// Base is the layer class the screen extends; its constructors are inherited. Self's constructor may be
// non-public when Self befriends createZeroed.
template <class Self, class Base = Layer>
class Screen : public Base {
public:
    // A new Self (autoreleased, zero-filled before construction, then init()), or null when init fails.
    static Self* create() { return createZeroed<Self>(); }
    // A new scene holding a new Self at z 0; an empty scene when create fails.
    static Scene* scene() { return Scene::createWithLayer(create()); }

protected:
    using Base::Base;
};

}  // namespace eng
