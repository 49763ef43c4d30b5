/*
 * Builds number and logarithm texts, draws signed numbers and prints lines, passing values through
 * shared variables such as BASE, v and CENTER.
 */
#include "chapters/ch09/common.h"

#include <cmath>

#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "platform/runtime.h"

namespace vovevez::ch09 {

std::string numberText(double value) { return platform::Str(value); }

std::string baseText() { return numberText(BASE); }

std::string logOfBase() { return "log\x14" + baseText() + "\x15"; }

double basePower(std::int32_t exponent) { return platform::Val(numberText(std::pow(BASE, exponent))); }

std::int32_t randomSigned(std::int32_t lowest, std::int32_t highest)
{
    const std::int32_t value = randomWhole(lowest, highest);
    return platform::Rnd() < 0.5 ? -value : value;
}

double log10Of(double value) { return std::log(value) / std::log(10.0); }

std::string rounded(double value, void (*routine)(), bool trim)
{
    // The routine takes no argument and works on the shared v, so its earlier text is overwritten.
    v = numberText(value);
    routine();
    if (trim) TRIMit();
    return v;
}

void printAt(const std::string& column, const std::string& text)
{
    // CENTER is not put back afterwards, so the column outlasts this call.
    CENTER = column;
    printLine(text);
}

}  // namespace vovevez::ch09
