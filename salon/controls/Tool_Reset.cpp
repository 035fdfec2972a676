// The tool reset: every tool, colour, shower and camera flag cleared, every pulsing button back at its base scale.
#include <algorithm>
#include <iterator>

#include "engine/ui/MenuItemImage.h"
#include "salon/core/PlayArea.h"

void PlayArea::Reset_Flag() {
    for (bool* flag :
         {&Shower_Flag, &Towel_Flag, &Shampoo_Flag, &Comb_Flag, &Hairoil_Flag, &Curly_Flag, &Straightner_Flag,
          &Trimmer_Flag, &HairDryer_Flag, &Sciccers_Flag, &Spray_Flag, &Cliparts_Flag, &Camera_Disabled})
        *flag = false;
    for (int* mode : {&Comb_Mode, &HairDryer_Mode, &Sciccers_Mode, &Hairoil_Mode, &Curly_Mode, &Straightner_Mode,
                      &Trimmer_Mode, &Tool_Selected, &Color_Mode})
        *mode = 0;
    std::fill(std::begin(Color_Selected), std::end(Color_Selected), 0);
}

void PlayArea::Stop_Button_Action() {
    Reset_Flag();
    // Scale first, then stop: a pulse the caller starts next begins from the base scale.
    const auto settle = [this](eng::MenuItemImage* button) {
        button->setScaleX(Scale_X);
        button->setScaleY(Scale_Y);
        button->stopAllActions();
    };
    for (eng::MenuItemImage* button : {Towel_Button, Shampoo_Button, Comb_Button, Hairoil_Button, Curly_Button,
                                       HairDryer_Button, Trimmer_Button, Straightner_Button, Sciccers_Button})
        settle(button);
    for (eng::MenuItemImage* swatch : Color_Thumb_Button) settle(swatch);
    for (eng::MenuItemImage* button : {Cap_Button, Shirt_Button, Glass_Button, Cliparts_Button}) settle(button);
}
