// What an off-screen target draws: anything that appends its draws to a draw list placed, faded and
// tinted as it shows on screen. Nodes are draw sources.
#pragma once

#include "engine/base/Affine2.h"
#include "engine/render/DrawList.h"

namespace eng {

class DrawSource {
public:
    virtual ~DrawSource() = default;
    // Appends this source and everything it carries as on screen: placed by its world transform followed
    // by worldToTarget (scene point -> target pixel), with the opacity and tint it inherits.
    virtual void collectWorldDraws(DrawList& out, const Affine2& worldToTarget) const = 0;
};

}  // namespace eng
