// Polynomial builders: generators describe a polynomial by its whole-number coefficients and
// these routines write it, in display notation (exponents raised between characters 30 and 31)
// and in comparison notation (exponents as "^{n}"), term by term and in reverse order, and
// shuffle the terms of a polynomial text.
#pragma once

#include "core/shared_state.h"

namespace vovevez {

void makebino();      // v = c(1)x + c(0), cleaned; "0" when both are 0
void makepoly();      // POLY, CPTpoly, REVpoly, Term, s, v1..v5 from k(0..9) in the letter B;
                      // N0 = value at xval, DEGREE and x1 = degree, SUM = leading coefficient;
                      // consumes k(0..9) (all 0 afterwards, i left at 10)
void makeTRINOMIAL(); // v = (c(1)G(1) + c(2)G(2))(c(3)G(1) + c(4)G(2)) * gcfk1 multiplied out;
                      // Term(1..3), a0, b0, c0
void makeXYpoly();    // POLY, CPTpoly = k(1)B^2 + k(2)BD + k(3)D^2, uncleaned; consumes k(0..9)
void mixupPOLY();     // v = the terms of the polynomial text in v in random order; s(1..y1)

}  // namespace vovevez
