// The worn accessory's edit controls: turn, resize, delete and reset.
// Not built yet: each operation does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"

void PlayArea::RightRotateAction(float) {}
void PlayArea::LeftRotateAction(float) {}
void PlayArea::ScaleInAction(float) {}
void PlayArea::ScaleOutAction(float) {}
void PlayArea::DeleteAction() {}
void PlayArea::ResetAction() {}
void PlayArea::showEditControls() {}
void PlayArea::hideEditControls() {}
