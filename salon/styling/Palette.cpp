// The 60-colour palette on two pages and the choice of a hair colour.
// Not built yet: each operation does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"

void PlayArea::ColorSelectionAction(eng::Object*) {}
void PlayArea::colorPrevAction(eng::Object*) {}
void PlayArea::colorNextAction(eng::Object*) {}
void PlayArea::colorCloseAction(eng::Object*) {}
void PlayArea::ColorBottleAction(eng::Object*) {}
