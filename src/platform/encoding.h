// Text crosses into the window system here and only here: the tutor's text is bytes in the
// Windows-1252 code page, the window system's is Unicode.
#pragma once

#include <QString>
#include <string>

namespace vovevez::platform {

// The Unicode character of one Windows-1252 code (the five codes the code page leaves free map
// to the control characters of the same number).
char32_t unicodeFromCp1252(unsigned char code);

QString fromCp1252(const std::string& bytes);
// Characters outside the code page become "?".
std::string toCp1252(const QString& text);

}  // namespace vovevez::platform
