// The camera: flash, the saved photo and its flight to the centre.
// Not built yet: each operation does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"

void PlayArea::CameraAction(eng::Object*) {}
