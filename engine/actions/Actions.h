// Every action kind in one include, for game code that builds sequences of several kinds.
#pragma once

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/actions/PositionActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
