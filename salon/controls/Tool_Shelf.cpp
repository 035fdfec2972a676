// The tool shelf: five pages of holders, the page arrows with the sliding background, show and hide.
// Not built yet: each operation does nothing until its behaviour lands.
#include "salon/core/PlayArea.h"

void PlayArea::HideMenu() {}
void PlayArea::Button_Display(int) {}
void PlayArea::PreviousAction() {}
void PlayArea::NextAction() {}
void PlayArea::Previous_Button_View_Swipe(eng::Object*) {}
void PlayArea::Next_Button_View_Swipe(eng::Object*) {}
void PlayArea::Button_Show_Hide_Action(eng::Object*) {}
