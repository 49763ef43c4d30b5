/*
 * Wraps core routines that take their input and leave their result in shared variables, so a call
 * here overwrites those variables.
 */
#include "chapters/ch05/common.h"

#include "core/fractions.h"
#include "core/polynomials.h"
#include "core/redraw.h"
#include "platform/runtime.h"
#include "core/shared_state.h"

namespace vovevez::ch05 {

bool shareAFactor(std::int32_t first, std::int32_t second)
{
    // The answer comes back in v, replacing any text held there.
    N0 = first;
    D0 = second;
    nocf();
    return v == "yes";
}

std::string& factorText(std::int32_t n)
{
    // Unchecked index: n must be 1 to 8.
    std::string* const texts[] = {&FACTOR1, &FACTOR2, &FACTOR3, &FACTOR4, &FACTOR5, &FACTOR6, &FACTOR7, &FACTOR8};
    return *texts[n - 1];
}

void drawPair(decltype(X)& pair, std::int32_t n)
{
    pair(n) = randomWhole(1, 5);
    pair(n + 1) = randomWhole(1, 5);
    if (platform::Rnd() < 0.5) pair(n + 1) = -pair(n + 1);
    N0 = pair(n);
    D0 = pair(n + 1);
    nocf();
    pair(n) = N0;
    pair(n + 1) = D0;
}

std::string binomial(std::int32_t a, std::int32_t b)
{
    // Overwrites c(0) and c(1), which may hold a problem's own numbers.
    c(1) = a;
    c(0) = b;
    makebino();
    return v;
}

std::string polynomial()
{
    B = "x";
    makepoly();
    return POLY;
}

std::string quadratic(std::int32_t second, std::int32_t first, std::int32_t constant)
{
    // Powers left from an earlier polynomial would otherwise show up in the text.
    for (std::int32_t n = 3; n <= 9; ++n) k(n) = 0;
    k(2) = second;
    k(1) = first;
    k(0) = constant;
    return polynomial();
}

std::string product(std::int32_t a, std::int32_t b, std::int32_t cc, std::int32_t d)
{
    // (2x+3)(x-4) gives 2, -8+3=-5 and -12.
    return quadratic(a * cc, a * d + b * cc, b * d);
}

}  // namespace vovevez::ch05
