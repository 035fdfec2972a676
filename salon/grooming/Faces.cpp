// The animal's face loops (normal, happy, sad, blow, weird) and the oil sparkle.
// Not built yet: each operation does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"

void PlayArea::Set_StarAnimation() {}
void PlayArea::NormalAnimation() {}
void PlayArea::HappyAnimation() {}
void PlayArea::SadAnimation() {}
void PlayArea::BlowAnimation() {}
void PlayArea::WeardAnimation() {}
