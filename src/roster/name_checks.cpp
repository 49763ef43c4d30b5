/*
 * Tests typed names and words the refusal for the first rule a name breaks. refusedName runs the
 * other checks in a fixed order, and an empty result means the name passed. It accepts blank text,
 * so a caller must ask isBlankName separately.
 */
#include "roster/name_checks.h"

#include <cctype>

#include "platform/runtime.h"

namespace vovevez {

std::string illegalCharacterIn(const std::string& text)
{
    static const std::string refused = std::string("~!@#$%^&*()_+-`{}|:<>[]?\\;',./") + '"';
    // The outer loop runs over the refused list, so list order decides: "a?b!" reports "!", not
    // "?".
    for (char c : refused) {
        if (text.find(c) != std::string::npos) return std::string(1, c);
    }
    return {};
}

bool holdsInvisibleCharacter(const std::string& text)
{
    for (const char c : text) {
        // Where char is signed, codes above 0x7F are negative and would all pass the < 0x20 test,
        // refusing accented letters too.
        const auto byte = static_cast<unsigned char>(c);
        // Controls, DEL, the code page's undefined codes, the non-breaking space, the soft hyphen.
        if (byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
            byte == 0x9D || byte == 0xA0 || byte == 0xAD)
            return true;
    }
    return false;
}

bool isBlankName(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

bool hasMemberIdShape(const std::string& text)
{
    // Checked first so that text[i] stays in range; "AB12345" fits, "ABC1234" fails at its third
    // character.
    if (text.size() != 7) return false;
    for (std::size_t i = 0; i < 7; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (i < 2 ? !std::isalpha(c) : !std::isdigit(c)) return false;
    }
    return true;
}

std::string refusedName(const std::string& text, NameKind kind)
{
    const std::string refused = illegalCharacterIn(text);
    if (!refused.empty()) return "You typed an illegal character: " + refused;
    if (holdsInvisibleCharacter(text))
        return "You typed a character that cannot be seen (such as a tab or a non-breaking space).";
    const char* what = kind == NameKind::ClassName ? "a class name" : kind == NameKind::FirstName ? "a first name" : "a last name";
    const int most = kind == NameKind::ClassName ? kClassNameMax : kind == NameKind::FirstName ? kFirstNameMax : kLastNameMax;
    if (static_cast<int>(text.size()) > most)
        return text + " is too long: " + what + " can have at most " + std::to_string(most) + " characters.";
    if (kind == NameKind::ClassName && hasMemberIdShape(text))
        return text + " is not valid.  A class name can NOT look like a password (two letters and five digits) !";
    return {};
}

std::string capitalised(const std::string& text)
{
    // substr(1) throws std::out_of_range on an empty string.
    if (text.empty()) return text;
    return platform::UCase(text.substr(0, 1)) + text.substr(1);
}

}  // namespace vovevez
