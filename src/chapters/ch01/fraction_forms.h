// The forms of a fraction that the chapter's fraction sections share: a fraction in lowest terms
// or not, a mixed number as the display notation shows it, and the answer of a fraction result
// in its shown and compared forms.
#pragma once

#include <cstdint>
#include <string>

namespace vovevez::ch01 {

// True when numerator / denominator is in lowest terms (through REDUCEit, which leaves the
// reduced terms in N0 and D0 and its other results as it always does).
bool inLowestTerms(std::int32_t numerator, std::int32_t denominator);

// A mixed number as the display notation shows it: the whole part, the hard blank, the
// remainder, "\" and the denominator, all plain digits ("3`2\5" for seventeen fifths), with "-"
// in front of a negative value. The value must not be whole.
std::string shownMixedNumber(std::int32_t numerator, std::int32_t denominator);

// The answer of the fraction N0 / D0, reduced and with its sign on N0 (as REDUCEit leaves it):
// WholeNum, Fraction and Mixed are emptied and the one that fits is written (Mixed with a plain
// blank, as in "3 2\5"); ANS is the whole number, the fraction ("-3\4") or the mixed number shown
// with the hard blank, and CPT its comparison form made by ansTOcpt. `Fraction` stays set only for
// a proper fraction.
void setANSWER();

// Reduces numerator/denominator in place through N0/D0 and REDUCEit (REDUCE = "YES" when it
// divided; N0, D0 and the reduced texts keep the result).
void reduceInPlace(std::int32_t& numerator, std::int32_t& denominator);

// The red mark that a fraction with `denominator` gets when it is raised to the common
// denominator `least`: "R(", the raising factor, ")D"; empty when the denominator already is
// `least`. Written after the numerator and after the denominator of the raised fraction.
std::string raisingMark(std::int32_t denominator, std::int32_t least);

}  // namespace vovevez::ch01
