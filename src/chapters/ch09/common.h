// Helpers shared by the chapter 9 generators and worked solutions: the built texts and solution
// steps of the content (under short names) and the pieces of exponential texts.
#pragma once

#include <cstdint>
#include <string>

#include "core/built_text.h"
#include "lesson/solution_steps.h"

namespace vovevez::ch09 {

using texts::bare;
using texts::cleaned;
using texts::num;
using texts::plusSigned;
using texts::signedClean;
using texts::sup;
using texts::withoutBlanks;
using steps::endSolution;
using steps::explain;
using steps::printLine;
using steps::setLevels;

// The hard blank of the display notation.
inline constexpr char kHardBlank = '`';

// The number text of a value with its sign place (" 8", "-.5", " 7.38905609893065").
std::string numberText(double value);

// The base of the problem, BASE, as number text with its sign place (" 3").
std::string baseText();

// BASE raised to a whole power, taken through its number text and back, as the shown values are.
double basePower(std::int32_t exponent);

// A whole number from `lowest` to `highest`, negated when a further random fraction is below
// one half.
std::int32_t randomSigned(std::int32_t lowest, std::int32_t highest);

// "log" with the problem's base, BASE, as its subscript (the display notation's logarithm).
std::string logOfBase();

// The common logarithm, taken as a quotient of natural logarithms.
double log10Of(double value);

// The number text of `value` through one of the rounding routines of the toolkit (tenTH,
// TENthousandth, ...), with trailing zeros dropped (TRIMit) when `trim` is set.
std::string rounded(double value, void (*routine)(), bool trim = false);

// `text` printed in the problem box at the column `column` (CENTER).
void printAt(const std::string& column, const std::string& text);

}  // namespace vovevez::ch09
