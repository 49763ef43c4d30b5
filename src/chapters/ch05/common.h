// Helpers shared by the chapter 5 generators and worked solutions: the built texts and solution
// steps of the content (under short names), and the common-factor test of two coefficients.
#pragma once

#include <cstdint>

#include "core/built_text.h"
#include "lesson/solution_steps.h"

namespace vovevez::ch05 {

using texts::bare;
using texts::cleaned;
using texts::expo;
using texts::num;
using texts::plusSigned;
using texts::signedClean;
using texts::sup;
using steps::endSolution;
using steps::explain;
using steps::printBeside;
using steps::printLine;
using steps::setLevels;

// True when the two whole numbers share a factor above 1 (through nocf, which also leaves them
// divided by it in N0 and D0).
bool shareAFactor(std::int32_t first, std::int32_t second);

}  // namespace vovevez::ch05
