// Checks and touches of the names typed into the sign-in window's name boxes.
#pragma once

#include <string>

namespace vovevez {

// The first character of the refused list "~!@#$%^&*()_+-`{}|:<>[]?\;',./" and the double quote,
// in that order, that occurs anywhere in `text`; "" when none does.
std::string illegalCharacterIn(const std::string& text);
// The text with its first character in upper case; the rest unchanged.
std::string capitalised(const std::string& text);

}  // namespace vovevez
