// Helpers shared by the chapter 2 generators and worked solutions: the level range, number texts
// with their sign, the clean-up of a built text, and the lines and steps of a solution.
#pragma once

#include <cstdint>
#include <string>

#include "core/shared_state.h"

namespace vovevez::ch02 {

// Sets TOPlevel to `top` and lowers a `level` above it to `top`.
void setLevels(std::int32_t top);

// `value` negated when a fresh random fraction is below `chance`.
std::int32_t negatedWithChance(std::int32_t value, double chance);

// The text of a number: a leading blank when it is not negative, a minus sign when it is.
std::string numText(double value);

// The text after blank2PLUS alone: number texts joined with their blanks become a signed sum.
std::string withPlusSigns(const std::string& text);
// The text after blank2PLUS and FILTER (a blank before a digit becomes "+", then the clean-up).
std::string cleaned(const std::string& text);
// The text after FILTER alone.
std::string filtered(const std::string& text);

// One formula line of a worked solution, printed in the problem box at the current row and
// column; the colour spans show when `colour` is set.
void printLine(const std::string& text, bool colour = false);

// One explanation of a worked solution: `text` in the message box, then the step pause.
void explain(const std::string& text);

}  // namespace vovevez::ch02
