// The number texts of the chapter-12 lessons, each built through the rounding routines as the
// problems and their worked solutions write them.
#pragma once

#include <string>

namespace vovevez::ch12 {

// A number joined to a text: no leading blank, a zero before a bare point, zero as 0 (never -0).
std::string plain(double x);
// The place texts of x to tenths, hundredths, thousandths and four places (1.20, -.70, .3413).
std::string tenths(double x);
std::string hundredths(double x);
std::string thousandths(double x);
std::string fourPlaces(double x);
// The hundredths text with a zero before a bare point (0.70, -0.70, 1.20).
std::string hundredthsLeadingZero(double x);
// `text` after the answer clean-up.
std::string filtered(const std::string& text);

// A worded condition on the variable `letter` (x or z) for problem type TIPE (1 to 12): the words
// in P5, the problem (words and the bound, or both bounds for types 10 to 12) in PROBLEM and the
// condition in symbols in ANS and CPT.
void writeCondition(char letter, const std::string& lower, const std::string& upper);

}  // namespace vovevez::ch12
