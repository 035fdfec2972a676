// The scene the splash opens: the home screen.
#pragma once

#include "engine/scene/Scene.h"

// A new home scene, ready for the director's replace.
[[nodiscard]] eng::Scene* homeScene();
