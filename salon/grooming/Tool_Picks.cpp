// The nine tool buttons: each resets the tools, pulses and marks its own tool as the only active one.
// Not built yet: each operation does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"

void PlayArea::SciccersAction(eng::Object*) {}
void PlayArea::HairDryerAction(eng::Object*) {}
void PlayArea::TrimmerAction(eng::Object*) {}
void PlayArea::StraightnerAction(eng::Object*) {}
void PlayArea::CurlyAction(eng::Object*) {}
void PlayArea::HairoilAction(eng::Object*) {}
void PlayArea::CombAction(eng::Object*) {}
void PlayArea::ShampooAction(eng::Object*) {}
void PlayArea::TowelAction(eng::Object*) {}
