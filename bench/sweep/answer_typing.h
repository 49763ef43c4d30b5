// How the sweep answers a problem and plays its worked solution, as a student would.
#pragma once

#include <string>

namespace vovevez::sweep {

struct Verdict {
    bool right = false;
    std::string detail;  // what was typed and how the check judged it
};

// Types the shown answer ANS and runs the check.
Verdict typeShownAnswer();

// Runs the worked solution of the current problem to its end; the caller answers its pauses.
void playWorkedSolution();

}  // namespace vovevez::sweep
