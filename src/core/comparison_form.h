// The comparison form of an answer: the text against which the answer check compares the
// student's cleaned answer. `ansTOcpt` derives it from the shown answer, `ToCPT` from a display-form
// text in `v`, and `getAnsCpt` splits a stored problem entry into problem, shown answer and
// comparison answer.
#pragma once

#include <cstdint>
#include <string>

#include "core/shared_state.h"

namespace vovevez {

void ansTOcpt();   // CPT (and v) = the comparison form of ANS
void ToCPT();      // v (display form) -> comparison form, in place
void getAnsCpt();  // v = "problem;shown answer[;comparison answer]" -> PROBLEM, ANS, CPT

// Mixed numbers in the comparison form. A mixed number keeps its whole part apart from its
// fraction: whole part, a hard blank (character 96), numerator, "/", denominator, as in 2`1/3.
// Without the separator 2 1/3 would read 21/3, the same text as the improper fraction 21/3
// (which is 7). FILTER makes the separator from a blank between a whole number and a fraction;
// ansTOcpt keeps the display form's hard blank there; both use the test below, so a mixed
// number typed as "2 1/3" and one shown as 2, hard blank, 1 "\" 3 agree.
inline constexpr char kMixedNumberSeparator = '`';

// True when position p (from 1) of `text` is the gap of a mixed number: the character before it
// ends a whole number (digits not preceded by a decimal point), and after it come, blanks
// allowed in between, the digits of a numerator, a fraction bar ("/" or the display form's
// "\") and a digit of the denominator. The character at p itself is not looked at.
bool isMixedNumberGap(const std::string& text, std::int32_t p);

}  // namespace vovevez
