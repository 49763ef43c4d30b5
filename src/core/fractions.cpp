/*
 * Works by plain trial: factor searches count down from the largest magnitude, so the first hit is
 * the greatest, and multiple searches count up, so the first hit is the least. Callers load the
 * shared registers, call a routine and read the results before another call reuses them. That
 * matters most for v, which carries a result or flag but is also the scratch text of the clean-up.
 */
#include "core/fractions.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "core/filter.h"
#include "core/text_edit.h"
#include "platform/runtime.h"

namespace vovevez {

using platform::CLng;
using platform::CStr;
using platform::Str;

namespace {

std::int64_t magnitude(std::int64_t x) { return x < 0 ? -x : x; }

// A whole-number result that must fit in 32 bits; anything larger is an overflow, as it is for
// every 32-bit variable.
std::int32_t fit32(std::int64_t x) { return CLng(static_cast<double>(x)); }

// The greatest common factor of `values` found by trying every candidate from `from` down to 2;
// 0 when no candidate divides them all. Zero is divided by every candidate.
std::int64_t commonFactorFrom(std::int64_t from, std::initializer_list<std::int64_t> values)
{
    // The remainder of a negative multiple is 0 too, so signs do not matter here. For 12 and 18,
    // starting at 18, every candidate down to 7 fails and 6 is returned.
    for (std::int64_t candidate = from; candidate >= 2; --candidate) {
        bool dividesAll = true;
        for (std::int64_t value : values)
            if (value % candidate != 0) {
                dividesAll = false;
                break;
            }
        if (dividesAll) return candidate;
    }
    return 0;
}

std::int64_t largestMagnitude(std::initializer_list<std::int64_t> values)
{
    std::int64_t largest = 0;
    for (std::int64_t value : values) largest = std::max(largest, magnitude(value));
    return largest;
}

// `text` passed through the clean-up.
std::string filtered(const std::string& text)
{
    v = text;
    FILTER();
    return v;
}

}  // namespace

void findLCD()
{
    if (d1 == d2) {
        LEAST = d1;
        LCD = CStr(LEAST);
        return;
    }
    MAX = fit32(std::max(magnitude(d1), magnitude(d2)));
    MIN = fit32(std::min(magnitude(d1), magnitude(d2)));
    // n = MIN succeeds at the latest. For 4 and 6, the multiple 6 leaves 2 and 12 leaves 0, so
    // LEAST is 12. If one value is 0, MIN is 0 and the loop is skipped, so no remainder by zero is
    // taken.
    for (std::int64_t n = 1; n <= MIN; ++n) {
        if ((static_cast<std::int64_t>(MAX) * n) % MIN == 0) {
            LEAST = fit32(static_cast<std::int64_t>(MAX) * n);
            LCD = CStr(LEAST);
            return;
        }
    }
}

void FindLCD3()
{
    if (d1 == d2 && d2 == d3) {
        LEAST = d1;
    } else {
        if (d2 < d1) SWAP(d2, d1);
        if (d3 < d2) SWAP(d3, d2);
        if (d2 < d1) SWAP(d2, d1);
        // The product is itself a common multiple, so for positive values the search ends by then:
        // 4, 6 and 10 give the bound 240 and stop at 60. The bound must fit in 32 bits even when
        // the answer is far smaller.
        const std::int32_t product = fit32(static_cast<std::int64_t>(d1) * d2 * d3);
        for (std::int32_t n = 1; n <= product; ++n) {
            if (n % d1 == 0 && n % d2 == 0 && n % d3 == 0) {
                LEAST = n;
                break;
            }
        }
    }
    v = CStr(LEAST);
    LCD = v;
}

void findGCD2()
{
    v.clear();
    gcf.clear();
    const std::int64_t factor = commonFactorFrom(largestMagnitude({i1, i2}), {i1, i2});
    // Without a factor above 1, GCD keeps its earlier value, so a caller tests v or gcf before
    // using it.
    if (factor != 0) {
        GCD = fit32(factor);
        v = "yes";
        gcf = "yes";
    }
}

void findGCD3()
{
    v.clear();
    gcf.clear();
    const std::int64_t factor = commonFactorFrom(largestMagnitude({i1, i2, i3}), {i1, i2, i3});
    if (factor != 0) {
        GCD = fit32(factor);
        v = "yes";
        gcf = "yes";
    }
}

void nocf()
{
    // The numerator and denominator are 16-bit values here; a larger one is an overflow.
    const std::int16_t numerator = platform::CInt(N0);
    const std::int16_t denominator = platform::CInt(D0);
    N0 = numerator;
    D0 = denominator;
    GCD = 1;
    v.clear();
    const std::int64_t factor = commonFactorFrom(largestMagnitude({N0, D0}), {N0, D0});
    if (factor != 0) {
        N0 = fit32(N0 / factor);
        D0 = fit32(D0 / factor);
        GCD = fit32(factor);
        v = "yes";
    }
}

void nocfs()
{
    GCD = 1;
    // Candidates start at the largest magnitude, so that three negative coefficients are
    // reduced like three positive ones.
    const std::int64_t factor = commonFactorFrom(largestMagnitude({AMT1, AMT2, amt3}), {AMT1, AMT2, amt3});
    if (factor != 0) {
        AMT1 = fit32(AMT1 / factor);
        AMT2 = fit32(AMT2 / factor);
        amt3 = fit32(amt3 / factor);
        GCD = fit32(factor);
        v = "yes";
    }
}

void noxcfs3terms()
{
    if (AMT1 == AMT2) {
        if (platform::Rnd() < 0.5)
            AMT1 = fit32(static_cast<std::int64_t>(AMT1) + 1);
        else
            AMT2 = fit32(static_cast<std::int64_t>(AMT2) + 1);
    }
    while (amt3 == AMT1 || amt3 == AMT2) amt3 = fit32(static_cast<std::int64_t>(amt3) + 1);
    // Lowering all three together keeps their differences: 3, 3, 3 may become 4, 3, 5 above and
    // then 1, 0, 2.
    while (AMT1 >= 1 && AMT2 >= 1 && amt3 >= 1) {
        --AMT1;
        --AMT2;
        --amt3;
    }
}

void REDUCEit()
{
    if (D0 == 0) return;

    if (N0 < 0 && D0 < 0) {
        N0 = fit32(-static_cast<std::int64_t>(N0));
        D0 = fit32(-static_cast<std::int64_t>(D0));
    }
    const bool negative = (N0 < 0) != (D0 < 0) && N0 != 0;
    if (negative) {
        N0 = fit32(-magnitude(N0));
        D0 = fit32(magnitude(D0));
    }

    REDUCE.clear();
    if (N0 != 0) {
        // D0 is positive by now, because N0 is not 0 and both sign cases are settled above. 6/-8
        // arrives here as -6/8 and leaves as -3/4.
        const std::int64_t factor = commonFactorFrom(std::max(magnitude(N0), static_cast<std::int64_t>(D0)), {N0, D0});
        if (factor != 0) {
            N0 = fit32(N0 / factor);
            D0 = fit32(D0 / factor);
            REDUCE = "YES";
            GCD = fit32(factor);
        }
    }

    if (N0 == 0) {
        nd = CPTv = ANSv = "0";
    } else if (D0 == 1) {
        nd = CPTv = ANSv = Str(N0);
    } else {
        nd = Str(N0) + "/" + Str(D0);
        CPTv = "\\" + Str(N0) + "\\/\\" + Str(D0) + "\\";
        ANSv = Str(N0) + "\\" + Str(D0);
        // The alternative spelling moves the minus to the denominator, so -3/4 is also given as
        // 3/-4.
        if (negative) {
            const std::int32_t oppositeN = fit32(-static_cast<std::int64_t>(N0));
            const std::int32_t oppositeD = fit32(-static_cast<std::int64_t>(D0));
            altCPTv = "\\" + Str(oppositeN) + "\\/\\" + Str(oppositeD) + "\\";
            altANS = Str(oppositeN) + "\\" + Str(oppositeD);
        }
    }

    // Each filtered call overwrites v, so ANSv is loaded into it only for its own step, and v ends
    // up holding the cleaned nd.
    v1 = filtered(Str(N0));
    v2 = filtered(Str(D0));
    CPTv = filtered(CPTv);
    v = ANSv;
    delBLANKS();
    ANSv = v;
    altANS = filtered(altANS);
    altCPTv = filtered(altCPTv);
    nd = filtered(nd);
}

void getMAX(double first, double second)
{
    // first is converted even when second then replaces it, so it must fit in 32 bits either way.
    // The comparison uses the unrounded values.
    MAX = CLng(first);
    if (second > first) MAX = CLng(second);
    v = CStr(MAX);
}

void getMIN(double first, double second)
{
    MIN = CLng(first);
    if (second < first) MIN = CLng(second);
    v = CStr(MIN);
}

}  // namespace vovevez
