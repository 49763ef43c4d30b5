// The small pieces that generators and worked solutions build math text from: a whole number's
// text with or without its sign place, an exponent in either notation, and a built text run
// through the clean-ups of the toolkit. Each clean-up works through the work string `v`.
#pragma once

#include <cstdint>
#include <string>

namespace vovevez::texts {

// The text of a whole number with its sign place: a leading blank when it is not negative
// (" 7", "-7"); and the same without the blank ("7").
std::string num(std::int64_t value);
std::string bare(std::int64_t value);

// `t` raised: the display notation's superscript switches around it.
std::string sup(const std::string& t);
// `t` as an exponent of the comparison notation.
std::string expo(const std::string& t);

// `text` after FILTER; after blank2PLUS alone; after blank2PLUS and then FILTER; after delBLANKS.
std::string cleaned(const std::string& text);
std::string plusSigned(const std::string& text);
std::string signedClean(const std::string& text);
// The same with KEEPparen set for its FILTER call, so that a group after a sign keeps its
// parentheses: "+1(x-2)" gives "+(x-2)", not "+x-2".
std::string signedCleanKeepingParentheses(const std::string& text);
std::string withoutBlanks(const std::string& text);

}  // namespace vovevez::texts
