// The grooming tools' steps: each tool's file in tools/ defines its own, and only the salon's touch handlers
// call them, each at its place in the handler's order and only under the condition noted here.
#pragma once

class PlayArea;

namespace tools {

// Scissors.cpp. Touch moved, Sciccers_Mode the first mode at 1: cut the strands under Tool_Dot by the
// finger's distance from their roots (Touch_Current), falling hair, the weird face once per touch.
void scissorsMoved(PlayArea& salon);

// Trimmer.cpp. Touch moved, Trimmer_Mode the first mode at 1: cut and clear the strands under Tool_Dot,
// falling hair, the sad face once per touch.
void trimmerMoved(PlayArea& salon);

// Comb.cpp. Touch began, Comb_Mode 1, after the probes moved: catch the strands under Tool_Dot.
void combBegan(PlayArea& salon);
// Comb.cpp. Touch moved, Comb_Mode the first mode at 1: turn the caught strands with the finger.
void combMoved(PlayArea& salon);
// Comb.cpp. Every touch end, whatever the tool (a reset mid-touch must not leave strands caught): every
// Hair_Comb_Grab entry back to 0.
void combEnded(PlayArea& salon);

// Hair_Oil.cpp. Touch moved, Hairoil_Mode the first mode at 1: the sparkle at the finger, the happy face
// once per touch, the strands under Tool_Dot shown and grown.
void hairOilMoved(PlayArea& salon);

// Curler.cpp. Touch moved, Curly_Mode the first mode at 1: the curl loops on the strands under Tool_Dot.
void curlerMoved(PlayArea& salon);

// Straightener.cpp. Touch moved, Straightner_Mode the first mode at 1: the straight loops on the strands
// under Tool_Dot.
void straightenerMoved(PlayArea& salon);

// Painting.cpp. Touch began, Color_Mode 1 and HairDryer_Mode not 1, after the comb step: the happy face
// once per touch and the chosen colour on the strands under Tool_Dot.
void paintingBegan(PlayArea& salon);
// Painting.cpp. Touch moved, Color_Mode the first mode at 1: the same painting step.
void paintingMoved(PlayArea& salon);

// Hair_Dryer.cpp. Touch began, HairDryer_Mode 1, after the comb step: blow loops rebuilt and started,
// the blow face once per touch, the strands aimed by Tool_Dot_Large.
void hairDryerBegan(PlayArea& salon);
// Hair_Dryer.cpp. Touch moved, HairDryer_Mode the first mode at 1: the strands aimed again.
void hairDryerMoved(PlayArea& salon);
// Hair_Dryer.cpp. Touch end, HairDryer_Mode 1, after every strand's actions stopped: the happy face (no
// pending flag) and every Hair_Is_Curly entry 0.
void hairDryerEnded(PlayArea& salon);

// Shampoo.cpp. Touch moved, Shampoo_Flag set, after the probes moved: the bubbles under Tool_Dot swell.
void shampooMoved(PlayArea& salon);

// Shower.cpp. Touch began inside the box of Shower_Button (in or out of the shelf band): the click, a
// fresh hidden spray in place of the last one, the head's actions stopped, then Stop_Button_Action.
void showerPressed(PlayArea& salon);
// Shower.cpp. Right after showerPressed when Last_Touch_Y is at or above the shower's 450 line: head and
// spray to the finger, the spray shown, Shower_Flag set.
void showerGrabbed(PlayArea& salon);
// Shower.cpp. Touch moved, Shower_Flag set and Last_Touch_Y at or above the 450 line (the handler ends
// below it): the fur wet, head, spray and wash area follow the finger, bubbles washed, strands turned.
void showerMoved(PlayArea& salon);
// Shower.cpp. Touch end while Shower_Flag is set or the spray is shown (a reset during the touch may have
// cleared the flag): wash area parked, the head hops home, the spray hidden, Shower_Flag 0.
void showerReleased(PlayArea& salon);
// Shower.cpp. The same touch end while the shelf does not show page 1: wash area parked, the spray hidden,
// Shower_Flag 0, and the head left parked where the shelf put it.
void showerPutAway(PlayArea& salon);

// Towel.cpp. Touch moved, Towel_Flag set, after the shower step: the towel at the finger, drops and
// bubbles under it wiped, the fur dry.
void towelMoved(PlayArea& salon);

// Water_Drops.cpp. Touch end with Fur_Wet set, after the shower release: all 35 drops shown, each
// starting its drip after 1 to 4 whole seconds.
void waterDropsEnded(PlayArea& salon);

}  // namespace tools
