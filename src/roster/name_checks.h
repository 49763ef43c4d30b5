// Checks and touches of the names typed into the sign-in window's name boxes.
#pragma once

#include <string>

namespace vovevez {

// The longest names the class database keeps: a class name (which also names the class's member
// table), a first and a last name. The name boxes take no more characters than these.
inline constexpr int kClassNameMax = 50;
inline constexpr int kFirstNameMax = 25;
inline constexpr int kLastNameMax = 25;

// The first character of the refused list "~!@#$%^&*()_+-`{}|:<>[]?\;',./" and the double quote,
// in that order, that occurs anywhere in `text`; "" when none does.
std::string illegalCharacterIn(const std::string& text);
// True when the text holds a character that shows nothing or looks like a blank: a control
// character (a tab, a line break), a non-breaking space, a soft hyphen, or a code that the code
// page leaves undefined.
bool holdsInvisibleCharacter(const std::string& text);
// True when the text is empty or only blanks.
bool isBlankName(const std::string& text);
// True when the text has the shape of a member ID: two letters and five digits. A class of such a
// name would take the name of a member's grade table.
bool hasMemberIdShape(const std::string& text);

// What the name checks refuse in a name that is not blank, as the message shown; "" when the name
// may be written. In this order: a character the list refuses, an invisible character, more
// characters than the column holds; a class name also must not have a member ID's shape.
enum class NameKind { ClassName, FirstName, LastName };
std::string refusedName(const std::string& text, NameKind kind);

// The text with its first character in upper case; the rest unchanged.
std::string capitalised(const std::string& text);

}  // namespace vovevez
