// Whole-number arithmetic of fractions for the generators and worked solutions: least common
// multiples, greatest common factors, reduction of a fraction or of a set of coefficients, a
// fraction's reduced texts, and the larger or smaller of two numbers. Inputs and results are
// shared registers (d1..d3, i1..i3, N0/D0, AMT1/AMT2/amt3, LEAST, GCD, ...).
#pragma once

#include "core/shared_state.h"

namespace vovevez {

void findLCD();       // LEAST, LCD = least common multiple of d1, d2 (MAX, MIN when they differ)
void FindLCD3();      // LEAST, LCD, v = least common multiple of d1, d2, d3; sorts d1 <= d2 <= d3
void findGCD2();      // GCD = greatest common factor of i1, i2; v and gcf "yes" when above 1
void findGCD3();      // the same for i1, i2, i3
void nocf();          // divides N0 and D0 (16-bit values) by their common factor; GCD, v
void nocfs();         // divides AMT1, AMT2, amt3 by their common factor; GCD, v
void noxcfs3terms();  // makes the exponents AMT1, AMT2, amt3 distinct, the smallest 0
void REDUCEit();      // reduces N0/D0, sign to the numerator; nd, CPTv, ANSv, altCPTv, altANS, ...

// MAX (getMAX) or MIN (getMIN) = the larger or smaller of the two values as a whole number, and
// `v` = its digits.
void getMAX(double first, double second);
void getMIN(double first, double second);

}  // namespace vovevez
