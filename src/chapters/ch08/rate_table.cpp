/*
 * Builds the numbers of a two-rate table: the amounts first, then percents that are redrawn until
 * the total comes out whole, then the two parts and the total. drawAmounts has to run before
 * drawRatesWithWholeTotal, which reads X(1) and X(2) and leaves them alone. The total is kept in
 * whole hundredths, amount times percent, and becomes a double at the end.
 */
#include "chapters/ch08/rate_table.h"

#include <cmath>

#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "platform/runtime.h"

namespace vovevez::ch08 {

namespace {

std::int64_t hundredths(double value) { return std::llround(value * 100); }

// The total in hundredths for the amounts and percents.
std::int64_t totalHundredths(std::int32_t first, std::int32_t second, bool subtracted)
{
    const std::int64_t a = static_cast<std::int64_t>(X(1)) * first;
    const std::int64_t b = static_cast<std::int64_t>(X(2)) * second;
    return subtracted ? a - b : a + b;
}

}  // namespace

void drawAmounts()
{
    X(1) = 10 * randomWhole(1, 30);
    X(2) = 10 * randomWhole(1, 30);
}

void drawRatesWithWholeTotal(const RateRule& rule)
{
    std::int32_t first = 0, second = 0;
    // With amounts 120 and 50 and percents 5 and 8 the hundredths are 600 + 400 = 1000, so the
    // total is 10. Two fixed rates must differ, since redrawing a fixed value cannot change it.
    retryUntil(RedrawRule::keepAnswerRight, [&] {
        first = rule.fixedFirst >= 0 ? rule.fixedFirst : randomWhole(5, 19);
        redrawWhile(
            RedrawRule::keepAnswerRight,
            [&] { second = rule.fixedSecond >= 0 ? rule.fixedSecond : randomWhole(5, 19); },
            [&] { return second == first; });
        return totalHundredths(first, second, rule.subtracted) % 100 == 0;
    });
    pct1 = first / 100.0;
    pct2 = second / 100.0;
    AMT8 = partOf(X(1), first);
    AMT9 = partOf(X(2), second);
    AMT0 = static_cast<double>(totalHundredths(first, second, rule.subtracted) / 100);
}

// Rounds, because a percent stored as a fraction may come back just short: 0.29 * 100 is slightly
// below 29 in doubles.
std::int32_t firstPercent() { return static_cast<std::int32_t>(hundredths(pct1)); }
std::int32_t secondPercent() { return static_cast<std::int32_t>(hundredths(pct2)); }

bool totalIsWholePercent() { return X(0) != 0 && std::llround(AMT0) * 100 % X(0) == 0; }
// Divides by X(0), so totalIsWholePercent has to be true first: a total of 10 in 200 gives 5.
std::int32_t totalPercent() { return static_cast<std::int32_t>(std::llround(AMT0) * 100 / X(0)); }

double partOf(std::int32_t amount, std::int32_t percent)
{
    return static_cast<double>(static_cast<std::int64_t>(amount) * percent) / 100.0;
}

std::string n(double value) { return platform::Str(value); }

void frame(std::string& percentText) { percentText = " " + percentText + " "; }

std::string moneyOf(double value)
{
    v = platform::Str(value);
    money();
    return v;
}

}  // namespace vovevez::ch08
