// The instruction box: the problem's instruction text drawn into the lesson window's message box,
// with word wrap, "_" line breaks, exponents, radicals and a few symbols.
#pragma once

namespace vovevez {

// Draws INSTRUCTIONS into LF.Mbox from its print position; leaves the position at (0, 0).
void iboxprint();

}  // namespace vovevez
