#include "roster/name_checks.h"

#include "platform/runtime.h"

namespace vovevez {

std::string illegalCharacterIn(const std::string& text)
{
    static const std::string refused = std::string("~!@#$%^&*()_+-`{}|:<>[]?\\;',./") + '"';
    for (char c : refused) {
        if (text.find(c) != std::string::npos) return std::string(1, c);
    }
    return {};
}

std::string capitalised(const std::string& text)
{
    if (text.empty()) return text;
    return platform::UCase(text.substr(0, 1)) + text.substr(1);
}

}  // namespace vovevez
