// Section 2.1, comparing and combining signed numbers: what its generator leaves for its worked
// solution. The numbers stay in the shared hand-over lists as well, but the solution reads them
// from this record, which no renderer, box or check writes, so a step cannot change them while
// the solution waits.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vovevez::ch02 {

struct SignedNumbersRecord {
    std::array<std::int32_t, 21> x{};  // X: the numbers (level 7: numerators, then denominators)
    std::array<std::int32_t, 21> y{};  // Y: level 6 type 5, the numbers inside the parentheses
    std::array<std::int32_t, 3> sign{};  // k(1), k(2): level 7, the fractions' signs
    std::array<std::string, 7> term{};   // G(1..6): level 8, the terms' texts
    std::int32_t amt1 = 0, amt2 = 0, amt3 = 0;  // AMT1, AMT2, amt3
    std::int64_t sum = 0, sum1 = 0, sum2 = 0;   // SUM, SUM1, SUM2 (level 8 in thousandths)
    std::string q;                               // Q: level 6 type 5, the signs outside
    std::array<std::int64_t, 7> thousandths{};   // level 8: the six terms in thousandths
    std::string negativeSum, positiveSum, total;  // s(7), s(8), s(9) of level 8
};

// The problem just built by a201.
inline SignedNumbersRecord signedNumbers;

// Level 8: six signed decimals held as whole thousandths; false when the draw is rejected.
bool decimalSumsProblem();
// Its worked solution: the terms in two columns with their decimal points lined up, the
// placeholder zeros, the column sums and (mixed signs) the sum of the two sums.
void playDecimalSums();

// The text of a number of thousandths as the tutor writes a number: a leading blank when it is
// not negative, no zero before the point, no trailing zeros (" 13.7", "-.71", " 5", " 0").
std::string thousandthsText(std::int64_t thousandths);

}  // namespace vovevez::ch02
