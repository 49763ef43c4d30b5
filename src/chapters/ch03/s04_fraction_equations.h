// Section 3.4, fraction equations and proportions: what the generator hands to its worked
// solution.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime.h"

namespace vovevez::ch03 {

// The numbers and texts of the equation just built, kept apart from the shared work variables that
// the renderers, the boxes and the clean-up write. Valid for that problem only; every attempt
// starts from an empty record.
struct FractionEquation {
    platform::List<std::int32_t, 0, 8> X{}, Y{};  // the equation's numbers
    std::int32_t least = 0;                       // level 1: the least common multiple of the denominators
    std::string lcd;                              // levels 1, 3 and 4: the LCM as text
    std::int32_t amt1 = 0, amt2 = 0;              // level 5: the constant of the second denominator, and -d
    std::int32_t c1 = 0, c0 = 0;                  // level 3: the denominator c1·x + c0
    platform::List<std::string, 0, 3> NUM{}, den{};  // numerators (in parentheses) and denominators
    std::string factor1, factor2, factor3;        // level 1: what the LCM leaves of each denominator
};

// Section 3.4's hand-over record.
inline FractionEquation fractionEquation;

// The equation of the current level built from the numbers now in the record, as the generator
// builds it once the level's own draws are made (level 1 type 3 draws X(6), level 5 X(1), X(3)
// and two signs), and the problem record written; false when the generator rejects the numbers.
bool fractionEquationFromNumbers();

}  // namespace vovevez::ch03
