// The strand builders: a stub and a long strand at every root of the animal's layout.
// Not built yet: each operation does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"

void PlayArea::setCharacterShortHair() {}
void PlayArea::setCharacterHair() {}
