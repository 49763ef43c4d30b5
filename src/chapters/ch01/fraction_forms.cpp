/*
 * Reduces fractions and turns them into text, largely through the shared N0 and D0, which
 * setANSWER expects already reduced and which inLowestTerms and reduceInPlace overwrite, so a pair
 * still needed there must be used first.
 */
#include "chapters/ch01/fraction_forms.h"

#include <cstdlib>

#include "core/comparison_form.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "platform/runtime.h"

namespace vovevez::ch01 {

using platform::CStr;
using platform::Str;

bool inLowestTerms(std::int32_t numerator, std::int32_t denominator)
{
    N0 = numerator;
    D0 = denominator;
    REDUCEit();
    return REDUCE != "YES";
}

namespace {

// The whole part, the remainder and the denominator of a mixed number, joined by `gap`.
std::string mixedNumber(std::int32_t numerator, std::int32_t denominator, const char* gap)
{
    // The sign comes off first because / and % would both carry it: -17 over 5 gives 3 and 2, then
    // "-3`2\5" instead of "-3`-2\5".
    const std::int32_t size = std::abs(numerator);
    const std::string text = CStr(size / denominator) + gap + CStr(size % denominator) + "\\" + CStr(denominator);
    return numerator < 0 ? "-" + text : text;
}

}  // namespace

std::string shownMixedNumber(std::int32_t numerator, std::int32_t denominator)
{
    return mixedNumber(numerator, denominator, "`");
}

void setANSWER()
{
    WholeNum.clear();
    Fraction.clear();
    Mixed.clear();
    if (D0 != 1) {
        v = Str(N0) + "\\" + Str(D0);
        blank2PLUS();
        FILTER();
        Fraction = v;
    }
    // Zero counts as whole whatever its denominator, so 0 over 5 becomes "0" and its fraction text
    // is dropped.
    if (D0 == 1 || N0 == 0) {
        WholeNum = CStr(N0);
        Fraction.clear();
    }
    if (WholeNum.empty() && std::abs(N0) > D0) Mixed = mixedNumber(N0, D0, " ");
    v = Fraction.empty() ? WholeNum : Fraction;
    delBLANKS();
    ANS = v;
    if (!Mixed.empty()) {
        Fraction.clear();
        ANS = shownMixedNumber(N0, D0);
    }
    ansTOcpt();
}

void reduceInPlace(std::int32_t& numerator, std::int32_t& denominator)
{
    N0 = numerator;
    D0 = denominator;
    REDUCEit();
    numerator = N0;
    denominator = D0;
}

std::string raisingMark(std::int32_t denominator, std::int32_t least)
{
    if (denominator == least) return "";
    // The division drops any remainder, so `least` must be a multiple of `denominator`: 4 raised
    // to 12 gives "R(3)D".
    return "R(" + CStr(least / denominator) + ")D";
}

}  // namespace vovevez::ch01
