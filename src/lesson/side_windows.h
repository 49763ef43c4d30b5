// Keeping a window above the others (the figure window, the calculator and the grade sheet), and
// where the lesson's side windows open.
#pragma once

#include <vector>

#include "platform/form.h"
#include "platform/window_placement.h"

namespace vovevez {

// With `style` true the window stays above all other windows, even when another window is
// active; with false it goes back to the normal stacking. It neither moves nor resizes the
// window, and a failure inside it leaves the stacking as it was.
void Ontop(platform::Form& frm, bool style);

// Moves a side window that takes the lesson's input while it is open (the calculator) to a place
// on the screen that leaves the lesson's problem box in sight, then its message box, then the
// rest of the lesson window, as far as the screen allows.
void placeClearOfTheProblem(platform::Form& side);

// The places of the lesson window that a side window beside a running lesson leaves in sight,
// most important first: the problem box, the message box and the column of buttons.
std::vector<platform::ScreenRect> lessonPartsInUse();

}  // namespace vovevez
