// Helpers shared by the chapter 6 generators and worked solutions: the level range, number texts,
// the display and comparison forms of a square root, the clean-up chains of a built text, the
// base radicands 2, 3 and 5, the table of squares and the rows and steps of a worked solution.
#pragma once

#include <cstdint>
#include <string>

#include "core/built_text.h"
#include "lesson/solution_steps.h"

namespace vovevez::ch06 {

// The level range, number texts, exponents, clean-up chains and explanation steps every chapter
// shares.
using steps::endSolution;
using steps::explain;
using steps::setLevels;
using texts::cleaned;
using texts::expo;
using texts::num;
using texts::sup;
using texts::withoutBlanks;
// A text of several signed terms: blank2PLUS, then FILTER.
inline std::string signedTerms(const std::string& text) { return texts::signedClean(text); }

// A whole number from `lowest` to `highest`, negated when a fresh random fraction is below
// `chance`.
std::int32_t randomSigned(std::int32_t lowest, std::int32_t highest, double chance);

// A base radicand: k1 drawn from 1 to 3 and the digit at that place of "235".
std::int32_t randomBaseRadicand();

// The numbers that the sections combining radicals draw on every attempt, in this order: two
// different square factors X(0) and X(2) from 2 to 9, two different base radicands X(1) and X(3),
// and the amounts AMT1 (negative with chance 0.2), AMT2 (0.8) and amt3 (0.5), each 2 to 10.
void drawRadicalNumbers();

// The explanations that the worked solutions combining radicals share.
inline constexpr const char* radicandsAlike = " The radicands are alike. Just combine the coefficients.";
inline constexpr const char* factorEachRadicand = " Factor each radicand starting with a square.";
inline constexpr const char* simplifyEachRadical = " Simplify each radical with a square radicand.";
inline constexpr const char* middleRadicandDiffers = " The middle term's radicand is different from the other two.";
inline constexpr const char* combineAlikeRadicands =
    " Combine the radicands that are alike. Just combine the coefficients.\r The term with the different radicand "
    "cannot be combined.";

// The square root of `radicand` in the display notation ("[18]") and in the comparison notation
// ("sqr[18]").
std::string shownRoot(const std::string& radicand);
std::string comparedRoot(const std::string& radicand);

// One of the square-free radicands 2, 3, 5, 6, 7, 10, 11, 13, by an index from 1 to 8 drawn into
// `index`.
std::int32_t randomSquareFreeRadicand(std::int32_t& index);

// The term c times the root of `radicand`, ready to be joined into a signed text: the radical left
// out for a radicand 1, a coefficient 1 or -1 written as its sign alone before a radical (so that
// no 1 is left before a root behind a colour span).
std::string radicalTerm(std::int64_t c, std::int64_t radicand);

// The product c times the root of r squared, written with the square in parentheses ("4(3)",
// "-(7)", the coefficient 1 left out), or c alone for a radicand 1.
std::string squaredRootProduct(std::int64_t c, std::int64_t radicand);

// The eight numbers of two binomials (X(1)[X(2)] + X(3)[X(4)])(X(5)[X(6)] + X(7)[X(8)]), in this
// order: the radicands X(2), X(4), X(6), X(8) (each place left in `index`), the coefficients X(1),
// X(3), X(5), X(7) from 2 to 4, then X(3) and X(7) each negated on an even chance.
void drawBinomialNumbers(std::int32_t& index);

// The two binomials given the shape of problem type TIPE: 1 (root + b)(root + d), 2 (c root + b)
// (e root + d), 3 (c +- root)(e +- root) and 4 (c + b root)(e + d root), one radicand in both.
void shapeBinomials();

// The binomial X(first)[X(first+1)] + X(first+2)[X(first+3)] in parentheses, signed and cleaned;
// a radicand 1 is not written.
std::string binomialText(std::int32_t first);

// `text` with every display radical "[" turned into the comparison form "sqr[".
std::string comparedRoots(const std::string& text);

// A text of one term: delBLANKS, then FILTER.
std::string oneTerm(const std::string& text);

// One row of a worked solution: `text` printed in the problem box at the column `column` (the
// value CENTER takes), with the colour spans on when `colour` is set.
void printRow(const std::string& column, const std::string& text, bool colour = false);

// `text` with a "+" in front unless it starts with "-" (firstPLUS).
std::string withPlus(const std::string& text);

// A partial product printed in red where the running row of products ended (x9, y9), which then
// goes on after it.
void continueRunningRow(const std::string& product);

// The table of squares 1^2 = 1 to 20^2 = 400 in two columns at the right of the problem box, from
// the row `top` (the box's top unless given): 1 to 10 with the "=" at 5/8 of the width, 11 to 20
// at 13/16. The row of `marked` is drawn in red.
void squaresTable(std::int32_t marked, std::int32_t top = 0);

// The note on a radicand that is not a square but has a square factor: " 48 is NOT a square.
// However, it has a factor which is a square." and, on a new line, which factor is the largest.
std::string largestSquareFactorNote(std::int64_t radicand, std::int64_t square);

}  // namespace vovevez::ch06
