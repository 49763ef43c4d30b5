// The tutor's text is bytes in the Windows-1252 code page; Qt widgets, files and the database
// hold Unicode. These two functions are the crossing, used wherever text leaves or enters the
// platform layer.
#pragma once

#include <QString>
#include <string>

namespace vovevez::platform {

QString toUnicode(const std::string& bytes);
// A character that the code page lacks becomes "?".
std::string fromUnicode(const QString& text);

}  // namespace vovevez::platform
