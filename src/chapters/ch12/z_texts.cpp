/*
 * Turns numbers into the texts that problems and solutions show, and builds worded inequality
 * conditions. The rounding helpers and the clean-up work through the shared global v: they load
 * it, call a routine that takes no arguments, then read the result back. Whatever v held before
 * such a call is lost.
 */
#include "chapters/ch12/z_texts.h"

#include "core/filter.h"
#include "core/number_format.h"
#include "core/shared_state.h"
#include "platform/runtime.h"

namespace vovevez::ch12 {

std::string plain(double x)
{
    // Negative zero compares equal to 0, so it leaves here without its sign.
    if (x == 0) return "0";
    std::string text = platform::CStr(x);
    if (text.rfind(".", 0) == 0) return "0" + text;
    // Dropping the minus and putting "-0" in front turns "-.7" into "-0.7".
    if (text.rfind("-.", 0) == 0) return "-0" + text.substr(1);
    return text;
}

namespace {

std::string rounded(double x, void (*routine)())
{
    v = platform::Str(x);
    routine();
    return v;
}

}  // namespace

std::string tenths(double x) { return rounded(x, tenTH); }
std::string hundredths(double x) { return rounded(x, hundredTH); }
std::string thousandths(double x) { return rounded(x, thousandTH); }
std::string fourPlaces(double x) { return rounded(x, TENthousandth); }

std::string hundredthsLeadingZero(double x)
{
    v = platform::Str(x);
    hundredTH();
    // The result is taken from v1, not v, so this depends on hundredTH having set v1 as well.
    return v1;
}

std::string filtered(const std::string& text)
{
    v = text;
    FILTER();
    return v;
}

void writeCondition(char letter, const std::string& lower, const std::string& upper)
{
    static const char* const phrases[] = {"",
                                          "# is less than ",
                                          "to the left of # ",
                                          "# is at most ",
                                          "below # ",
                                          "# is at least  ",
                                          "# is at least ",
                                          "above # ",
                                          "# is at most ",
                                          "to the right of # ",
                                          "# is between ",
                                          "# is between ",
                                          "# is between "};
    const std::string variable(1, letter);
    P5 = phrases[TIPE];
    // TIPE must be 1 to 12: entry 0 holds no #, so find would give npos and replace would throw
    // out_of_range.
    P5.replace(P5.find('#'), 1, variable);
    std::string head;
    switch (TIPE) {
    case 1: case 2: case 4: head = variable + "<"; break;
    case 3: case 8: head = variable + LTE; break;
    case 5: case 6: head = variable + GTE; break;
    case 7: case 9: head = variable + ">"; break;
    default: head = lower + "<" + variable + "<"; break;
    }
    // Types 1 to 9 ignore `lower`: type 2 with upper 1.20 and letter z gives "z<1.20", while type
    // 10 with lower -.50 gives "-.50<z<1.20".
    ANS = head + upper;
    CPT = ANS;
    PROBLEM = TIPE >= 10 ? P5 + lower + "`and`" + upper : P5 + upper;
}

}  // namespace vovevez::ch12
