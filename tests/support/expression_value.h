// A small evaluator of math text for the tests: the value of an expression in the display
// notation or in the comparison notation, with given values for its letters. It is written apart
// from the tutor's own toolkit, so that an answer key can be checked against an independent
// computation.
//
// Both notations: numbers, letters (one character each; a letter with a lowered digit, as x with
// a subscript 1, is the name "x1"), "+", "-", implicit products, the multiplication dot,
// parentheses, powers, square roots, and "/" for division.
// - Display notation: a segment between "\" marks that holds "/" is a fraction of everything
//   before the "/" over everything after it, and so is a text without "\" marks that holds "/"
//   (a fraction written on one line); raised text (characters 30 and 31, the raise closing at the
//   end when it is left open) is a power; "[" ... "]" is a square root; "{" and "}" are brackets;
//   a fraction segment that opens with "()" stands in tall parentheses, raised to the power of the
//   segment after it (a raised text over nothing); the hard blank "`", the blank "#" and blanks
//   are ignored.
// - Comparison notation: "^{" ... "}" is a power, "sqr[" ... "]" a square root and "/" divides
//   the factors next to it, as in ordinary arithmetic; "\" numerator "\/\" denominator "\" is a
//   two-line fraction.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vovevez::testing {

using LetterValues = std::map<std::string, double>;

// The value, or nothing when the text is not an expression of this grammar or uses a letter that
// has no value. A division by zero gives an infinite or undefined value (check with std::isfinite).
std::optional<double> displayValue(const std::string& text, const LetterValues& letters);
std::optional<double> comparisonValue(const std::string& text, const LetterValues& letters);

// The values that a text such as "a= 3,b=-2,c=-4" or "x1= 3, y1=-2" states (blanks ignored;
// the names before each "=").
LetterValues statedValues(const std::string& text);

// The two sides of an equation "left=right"; nothing when the text holds no single "=".
std::optional<std::pair<std::string, std::string>> sidesOf(const std::string& equation);

}  // namespace vovevez::testing
