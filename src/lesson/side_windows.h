// Keeping a window above the others: the figure window, the calculator and the grade sheet.
#pragma once

#include "platform/form.h"

namespace vovevez {

// With `style` true the window stays above all other windows, even when another window is
// active; with false it goes back to the normal stacking. It neither moves nor resizes the
// window, and a failure inside it leaves the stacking as it was.
void Ontop(platform::Form& frm, bool style);

}  // namespace vovevez
