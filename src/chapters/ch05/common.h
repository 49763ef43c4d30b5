// Helpers shared by the chapter 5 generators and worked solutions: the level range, number texts,
// the two ways of writing an exponent, the clean-up of a built text, and the lines and steps of a
// worked solution.
#pragma once

#include <cstdint>
#include <string>

namespace vovevez::ch05 {

// Sets TOPlevel to `top` and holds `level` within 1..TOPlevel.
void setLevels(std::int32_t top);

// The text of a whole number with its sign place: a leading blank when it is not negative
// (" 7", "-7"); and the same without the blank ("7").
std::string num(std::int64_t value);
std::string bare(std::int64_t value);

// `t` raised: the display notation's superscript switches around it.
std::string sup(const std::string& t);
// `t` as an exponent of the comparison notation.
std::string expo(const std::string& t);

// `text` after FILTER; after blank2PLUS alone; after blank2PLUS and then FILTER.
std::string cleaned(const std::string& text);
std::string plusSigned(const std::string& text);
std::string signedClean(const std::string& text);

// One formula line of a worked solution: `text` printed in the problem box at the current row
// and column, at `size` times the normal size, with the colour spans on when `colour` is set.
void printLine(const std::string& text, double size, bool colour = false);
// The same continuing the row of the last line, one letter width after its end.
void printBeside(const std::string& text, double size, bool colour = false);

// One explanation of a worked solution: `text` in the message box, then the step pause; with
// `colour` the colour spans are shown.
void explain(const std::string& text, bool colour = false);

// The last act of every worked solution: the solution button goes away.
void endSolution();

}  // namespace vovevez::ch05
