// Helpers shared by the chapter 5 generators and worked solutions: the built texts and solution
// steps of the content (under short names), and the common-factor test of two coefficients.
#pragma once

#include <cstdint>
#include <string>

#include "core/built_text.h"
#include "core/shared_state.h"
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

// Sections 5.5 and 5.6: the product of two fractions whose three common binomials cancel, shown
// as a product or (with `divide`) as a quotient by the inverted second fraction; and its worked
// solution, which for a quotient first inverts the divisor.
void buildRationalProduct(bool divide);
// The problem of the current level built from the numbers already drawn (X, Y, k1 to k4); false
// when the draw is rejected. Tests give it chosen numbers.
bool rationalProductFromDraws(bool divide);
void playRationalProduct(bool divide);

// FACTOR1 to FACTOR8 by number.
std::string& factorText(std::int32_t n);

// A binomial pair ax+b in entries n and n+1 of X or Y: drawn with the x coefficient from 1 to 5
// and the constant from 1 to 5 with a random sign, then divided by their common factor.
void drawPair(decltype(X)& pair, std::int32_t n);

// The binomial ax+b as text (x-4, 2x+3), through makebino.
std::string binomial(std::int32_t a, std::int32_t b);
// The polynomial in x with the coefficients set in k (by power) as text, through makepoly.
std::string polynomial();
// The polynomial second·x^2 + first·x + constant as text (the higher coefficients of k cleared).
std::string quadratic(std::int32_t second, std::int32_t first, std::int32_t constant);
// The product (ax+b)(cx+d) multiplied out, as text.
std::string product(std::int32_t a, std::int32_t b, std::int32_t cc, std::int32_t d);

}  // namespace vovevez::ch05
