// Helpers shared by the chapter 4 generators and worked solutions: the built texts and solution
// steps of the content (under short names), the powers added of two unequal exponents, and whole
// powers.
#pragma once

#include <cstdint>
#include <string>

#include "core/built_text.h"
#include "lesson/solution_steps.h"

namespace vovevez::ch04 {

using texts::bare;
using texts::cleaned;
using texts::expo;
using texts::num;
using texts::plusSigned;
using texts::sup;
using texts::withoutBlanks;
using steps::endSolution;
using steps::explain;
using steps::printLine;
using steps::setLevels;

// A whole number from `lowest` to `highest`, negated when a fresh random fraction is below
// `chance`.
std::int32_t randomSigned(std::int32_t lowest, std::int32_t highest, double chance);

// The powers added: X(1) and X(2) drawn again from 2 to 5 while they are equal, so that the two
// powers of the same base differ.
void unequalAddedExponents();

// `base` to the whole power `exponent` (0 or more), in whole numbers.
std::int64_t power(std::int64_t base, std::int32_t exponent);

}  // namespace vovevez::ch04
