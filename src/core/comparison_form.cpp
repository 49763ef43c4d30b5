#include "core/comparison_form.h"

#include "core/filter.h"
#include "platform/runtime.h"

namespace vovevez {

using platform::InStr;
using platform::Left;
using platform::Len;
using platform::Mid;

namespace {

constexpr char kSuperscriptOn = '\x1E';
constexpr char kSuperscriptOff = '\x1F';

bool digitAt(const std::string& text, std::int32_t p)
{
    return p >= 1 && p <= Len(text) && text[static_cast<std::size_t>(p - 1)] >= '0' &&
           text[static_cast<std::size_t>(p - 1)] <= '9';
}

char charAt(const std::string& text, std::int32_t p)
{
    return (p >= 1 && p <= Len(text)) ? text[static_cast<std::size_t>(p - 1)] : '\0';
}

// The displayed exponents 2, 3 and 4 (character 30, the digit, character 31) become "^{" digit
// "}"; other displayed exponents stay in display form.
void convertSmallExponents()
{
    for (const char digit : {'2', '3', '4'}) {
        const std::string mark = {kSuperscriptOn, digit, kSuperscriptOff};
        const std::string power = std::string("^{") + digit + "}";
        while ((where = InStr(v, mark)) > 0) v = Left(v, where - 1) + power + Mid(v, where + 3);
    }
}

}  // namespace

bool isMixedNumberGap(const std::string& text, std::int32_t p)
{
    // The whole part: digits right before the gap, not the decimals of a number.
    std::int32_t start = p - 1;
    if (!digitAt(text, start)) return false;
    while (digitAt(text, start - 1)) --start;
    if (charAt(text, start - 1) == '.') return false;

    // The fraction: numerator digits, the bar, a denominator digit, blanks allowed around them.
    std::int32_t q = p + 1;
    while (charAt(text, q) == ' ') ++q;
    if (!digitAt(text, q)) return false;
    while (digitAt(text, q)) ++q;
    while (charAt(text, q) == ' ') ++q;
    if (charAt(text, q) != '/' && charAt(text, q) != '\\') return false;
    ++q;
    while (charAt(text, q) == ' ') ++q;
    return digitAt(text, q);
}

void ansTOcpt()
{
    v = ANS;

    // Hard blanks are spacing of the display and mean nothing to the comparison, so they are cut;
    // the one hard blank that carries meaning is the gap of a mixed number, which stays as the
    // comparison form's separator of the whole part (2`1\3 stays 2`1/3, never 21/3).
    std::string kept;
    for (std::int32_t p = 1; p <= Len(v); ++p) {
        const char ch = v[static_cast<std::size_t>(p - 1)];
        if (ch == kMixedNumberSeparator && !isMixedNumberGap(v, p)) continue;
        kept += ch;
    }
    v = kept;

    // The display notation's printed slash is the comparison form's fraction bar.
    for (char& ch : v)
        if (ch == '\\') ch = '/';

    convertSmallExponents();

    // A radical "[" ... "]" is written "sqr[" ... "]"; a root index mark after the "[" stays.
    where = InStr(v, "[");
    while (where > 0) {
        v = Left(v, where - 1) + "sqr" + Mid(v, where);
        where = InStr(where + 4, v, "[");
    }

    FILTER();
    CPT = v;
}

void ToCPT()
{
    convertSmallExponents();
    FILTER();
}

void getAnsCpt()
{
    // Every entry holds at least one ";"; a text without one is a caller error and stops the
    // program through the failure report, as an invalid argument.
    where = InStr(v, ";");
    if (where == 0) platform::raiseError(platform::errInvalidCall);
    PROBLEM = Left(v, where - 1);
    ANS = Mid(v, where + 1);
    where = InStr(ANS, ";");
    if (where > 0) {
        v = ANS;
        ANS = Left(v, where - 1);
        CPT = Mid(v, where + 1);
    } else {
        CPT = ANS;
    }
}

}  // namespace vovevez
