// Section 3.2, literal equations and formulas: what the generator hands to its worked solution,
// and the worked solution's steps as a list, so that each line can be read before it is shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace vovevez::ch03 {

// The letters and numbers of the problem just built, kept apart from the shared work variables
// that the renderers, the boxes and the clean-up write. Valid for that problem only.
struct LiteralEquation {
    std::int32_t firstLetter = 0;     // where the four letters start in the letters table
    std::string p, Q, R, M;           // levels 1, 2 and 6: four consecutive letters of the table
    std::string letter;               // levels 3 to 5: the letter (or power of a letter) solved for
    platform::List<std::int32_t, 0, 4> X{};  // level 6: the numbers of the equation
};

// Section 3.2's hand-over record.
inline LiteralEquation literalEquation;

// One step of the worked solution: a line printed in the problem box and, unless the step only
// prints, an explanation in the message box that ends with the step pause.
struct LiteralStep {
    std::string line;
    std::string column;            // the column code CENTER takes first; empty: the one in force
    bool halfLineBefore = false;   // half a line of extra room above the line
    bool colour = false;           // the line's colour spans shown
    bool asProblem = false;        // the line is stored as the problem text and drawn in its style
    bool explained = true;         // false: the line alone, the next line follows at once
    std::string explanation;
};

// The steps of the worked solution of the problem just built, lines as they will be printed.
std::vector<LiteralStep> literalSolutionSteps();

}  // namespace vovevez::ch03
