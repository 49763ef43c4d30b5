// How the sweep answers a problem that is given on the graph paper, as a student would: through
// the lesson window's real controls (the paper's mouse move and click, the shift keys, CHECK MY
// GRAPH), each of which ignores the action while it is hidden or disabled.
#pragma once

#include "sweep/answer_typing.h"

namespace vovevez::sweep {

// Gives the answer of the current problem by its entry mode STUans, from the record's own CPT,
// and reads the check's verdict. A record whose answer no clicks can give (a point off the
// window, an angle that is not a multiple of 15 degrees, a key that is not shown, an entry mode
// that is not clickable here) comes back not answerable, with the reason.
Verdict answerOnTheGraph();

}  // namespace vovevez::sweep
