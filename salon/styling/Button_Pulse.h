// The pick pulse of the styling buttons: the button grows by a tenth of the mean scale and back, forever.
// Stand-in until the tool picks' own pulse is shared.
#pragma once

#include "engine/actions/PropertyActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "salon/core/PlayArea.h"

// Runs the pulse on button (non-owning): to (Scale_X + k, Scale_Y + k) in 0.2 s and back in 0.2 s.
inline void startButtonPulse(const PlayArea& s, eng::Node* button) {
    const double k = 0.1 * static_cast<double>((s.Scale_X + s.Scale_Y) * 0.5f);
    const auto tx = static_cast<float>(static_cast<double>(s.Scale_X) + k);
    const auto ty = static_cast<float>(static_cast<double>(s.Scale_Y) + k);
    button->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.2f, tx, ty), eng::ScaleTo::create(0.2f, s.Scale_X, s.Scale_Y), nullptr)));
}
