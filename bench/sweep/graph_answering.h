// How the sweep answers a problem that is given on the graph paper, as a student would: with the
// window system's own pointer events on the lesson window (a move without a button over the
// paper, then a press and a release there; clicks on the shift keys, the bracket keys and CHECK
// MY GRAPH), so that a hidden, disabled or covered control takes nothing.
#pragma once

#include "sweep/answer_typing.h"

namespace vovevez::sweep {

// Gives the answer of the current problem by its entry mode STUans, from the record's own CPT,
// and reads the check's verdict. A record whose answer no clicks can give (a point off the
// window, an angle that is not a multiple of 15 degrees, a key that is not shown, an entry mode
// that is not clickable here) comes back not answerable, with the reason.
Verdict answerOnTheGraph();

}  // namespace vovevez::sweep
