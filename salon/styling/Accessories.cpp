// The ribbons, glasses and clothes buttons and the background-effects button.
// Not built yet: each operation does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"

void PlayArea::CapAction(eng::Object*) {}
void PlayArea::ApronAction(eng::Object*) {}
void PlayArea::GlassAction(eng::Object*) {}
void PlayArea::ClipartsAction(eng::Object*) {}
