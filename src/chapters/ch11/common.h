// Helpers shared by the chapter 11 generators and worked solutions: the built texts and solution
// steps of the content (under short names), the letter replacement of a function's text, and the
// polynomial built from the coefficients set in k.
#pragma once

#include <cstdint>
#include <string>

#include "core/built_text.h"
#include "lesson/solution_steps.h"

namespace vovevez::ch11 {

using texts::bare;
using texts::cleaned;
using texts::num;
using texts::plusSigned;
using texts::signedClean;
using steps::endSolution;
using steps::explain;
using steps::printLine;
using steps::setLevels;

// `text` with every `from` replaced by `to` (through changeCHR, never inside inserted text).
std::string replaced(const std::string& text, const std::string& from, const std::string& to);

// `text` with every x replaced by `to`.
std::string inX(const std::string& text, const std::string& to);

// The polynomial in x with the coefficients set in k (by power): POLY and CPTpoly are built, N0 is
// its value at xval and k is emptied again. Returns POLY.
std::string polynomialInX();

// A whole number drawn from 0 to 4 and negated by chance, as the chapter's coefficients are drawn.
std::int32_t smallSignedWhole();

// `value` negated when a fresh random fraction is below one half.
std::int32_t signFlippedByChance(std::int32_t value);

// `text` with "+" in front unless it starts with "-" (through firstPLUS).
std::string withSign(const std::string& text);

}  // namespace vovevez::ch11
