// The tool reset: every tool, colour, shower and camera flag cleared, every pulsing button back at its base scale.
// Not built yet: each operation does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"

void PlayArea::Reset_Flag() {}
void PlayArea::Stop_Button_Action() {}
