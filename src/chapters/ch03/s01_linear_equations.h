// Section 3.1, linear equations: what the generator hands to its worked solution, and the parts
// of the worked solution that its files share.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime.h"

namespace vovevez::ch03 {

// The numbers and texts of the problem just built, kept apart from the shared work variables
// that the renderers, the boxes and the clean-up write. Valid for that problem only; every new
// problem starts from an empty record.
struct LinearEquation {
    platform::List<std::int32_t, 0, 10> X{}, Y{};
    platform::List<float, 0, 10> Dec{};          // level 7: the decimals of the equation
    platform::List<std::string, 0, 10> G{};      // level 7: their places ("whole" ... "thousandth")
    std::int32_t k1 = 0, k2 = 0;                 // level 4 type 3: the multipliers
    std::int32_t passes = 0;                     // level 4 type 3: passes of the multipliers used
    std::int32_t least = 0;                      // levels 2, 3 and 6: the common denominator
    std::string lcd;                             // its text
    std::string p, Q, R;                         // levels 2, 3 and 6: sign texts of the fractions
    std::string w;                               // level 3, types 1 and 2: the added constant, signed
    std::int32_t N0 = 0, D0 = 0;                 // the reduced answer as a fraction
    std::string reduced;                         // "YES" when reducing the answer removed a factor
};

// Section 3.1's hand-over record.
inline LinearEquation linearEquation;

// Level 7: a decimal of the equation as whole thousandths.
std::int64_t thousandths(float decimal);
// Level 7: the answer of coefficient·x + constant = right rounded to tenths, halves away from
// zero, worked out in whole thousandths and written as the answer is (".5", "-.5", "4.0");
// empty when the coefficient is 0 or the answer rounds to 0.
std::string tenthsAnswer(float coefficient, float constant, float right);
// Level 7: numerator over denominator rounded half away from zero to whole units of 1/scale,
// counted in those units (scale 10: tenths).
std::int64_t roundedQuotient(std::int64_t numerator, std::int64_t denominator, std::int64_t scale);

// The two closings of the worked solution. On entry `p` is the coefficient of x and `Q` the
// constant, both as number text. The division finish divides both sides by the coefficient
// (left out when it is 1) and simplifies to the answer; the combine-and-divide finish first
// prints the combined equation.
void divisionFinish(const std::string& p, const std::string& Q);
void combineAndDivide(const std::string& p, const std::string& Q);

// The scripts of levels 1 to 3 (one file) and of levels 4 to 8 (the other).
void solveOneStep();
void solveWithFractions();
void solveTwoSteps();
void solveWithBrackets();
void solveThreeFractions();
void solveDecimals();
void classifyEquation();

}  // namespace vovevez::ch03
