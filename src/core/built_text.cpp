/*
 * Builds math text by plain concatenation, and cleans text by loading it into the shared `v`,
 * running the rules there and returning the result, so each clean-up call overwrites what `v`
 * held.
 */
#include "core/built_text.h"

#include "core/filter.h"
#include "core/shared_state.h"
#include "core/text_edit.h"

namespace vovevez::texts {

// Zero counts as not negative and gives " 0".
std::string num(std::int64_t value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

std::string bare(std::int64_t value) { return std::to_string(value); }

std::string sup(const std::string& t) { return "\x1E" + t + "\x1F"; }

std::string expo(const std::string& t) { return "^{" + t + "}"; }

std::string cleaned(const std::string& text)
{
    v = text;
    FILTER();
    return v;
}

std::string plusSigned(const std::string& text)
{
    v = text;
    blank2PLUS();
    return v;
}

std::string signedClean(const std::string& text)
{
    // blank2PLUS has to come first, since FILTER closes up the blanks it looks for.
    v = text;
    blank2PLUS();
    FILTER();
    return v;
}

// A non-empty KEEPparen makes the side pass skip groupsAfterPlus.
std::string signedCleanKeepingParentheses(const std::string& text)
{
    v = text;
    blank2PLUS();
    KEEPparen = "yes";
    FILTER();
    return v;
}

std::string withoutBlanks(const std::string& text)
{
    v = text;
    delBLANKS();
    return v;
}

}  // namespace vovevez::texts
