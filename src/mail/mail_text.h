// The texts of a mail: the checks that keep a typed entry from changing the mail's envelope or
// headers, and the forms in which the header lines and the body travel.
#pragma once

#include <string>

#include "platform/runtime.h"

namespace vovevez {

// True when the text holds a control character (below 32, or 127). With `lineBreaksAllowed`,
// carriage return, line feed and tab are let through (the message itself).
bool hasControlCharacters(const std::string& text, bool lineBreaksAllowed = false);

// A host name: labels of letters, digits and hyphens, 1 to 63 characters, no hyphen at either
// end, joined by dots, 253 characters at most; one final dot is allowed.
bool isHostName(const std::string& name);

// A mail address: a local part of the characters an unquoted address may hold (letters, digits
// and !#$%&'*+-/=?^_`{|}~, dots only between them), "@", a host name with at least one dot;
// 254 characters at most.
bool isMailAddress(const std::string& address);

// The date of the "Date:" header: "Mon, 05 Jul 2004 14:03:22 -0500", English names, the local
// time of `when` and the offset from UTC that the computer's time zone has at that time.
std::string mailDate(const platform::DateTime& when);

// A header text as it may travel: unchanged when it is plain ASCII; otherwise its characters as
// UTF-8 in encoded words ("=?UTF-8?B?...?="), folded onto continuation lines.
std::string encodedHeaderText(const std::string& text);

// The body as it travels after "data": every line end CR LF (a lone CR or LF becomes one), and a
// line that begins with "." gets a second ".", so that no line of the body ends the message.
std::string transmittedBody(const std::string& body);

}  // namespace vovevez
