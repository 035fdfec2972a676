// The per-strand blow, straighten and curl frame loops, prepared in each strand's colour.
// Not built yet: each operation does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"

void PlayArea::Curly_Stright_Blow_Animation() {}
