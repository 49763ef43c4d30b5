// What the rate-table word problems share: two amounts, each at its own rate, whose total (of
// interest, or of an ingredient) is a whole number. Amounts are whole multiples of 10 up to 300 in
// X(1) and X(2); rates are whole percents held as fractions in pct1 and pct2; the parts of the
// total go to AMT8 and AMT9, the total to AMT0. Every wholeness test works in whole hundredths,
// so it is exact.
#pragma once

#include <cstdint>
#include <string>

namespace vovevez::ch08 {

// X(1) and X(2): each 10 times a whole number from 1 to 30.
void drawAmounts();

// How the two rates are drawn: each a whole percent from 5 to 19 unless fixed (100 for a pure
// ingredient, 0 for water); with `subtracted` the total is the first part less the second.
struct RateRule {
    std::int32_t fixedFirst = -1;
    std::int32_t fixedSecond = -1;
    bool subtracted = false;
};

// Draws pct1, then pct2 until it differs from pct1, and both again until the total is a whole
// number; sets AMT8, AMT9 and AMT0 for the amounts in X(1) and X(2). The amounts stay.
void drawRatesWithWholeTotal(const RateRule& rule = {});

// The rates as whole percents (pct1 x 100, pct2 x 100, pct3 x 100 when it is whole).
std::int32_t firstPercent();
std::int32_t secondPercent();

// True when AMT0 is a whole percent of X(0).
bool totalIsWholePercent();
std::int32_t totalPercent();

// `amount` times `percent` hundredths, as the nearest double to the exact value.
double partOf(std::int32_t amount, std::int32_t percent);

// The number text of the toolkit (a leading blank for zero and above, 15 significant digits).
std::string n(double value);

// A percent text from Percent framed by one more blank on each side.
void frame(std::string& percentText);

// The money text of a number (two decimals, no sign place): 9.80, 17.00.
std::string moneyOf(double value);

}  // namespace vovevez::ch08
