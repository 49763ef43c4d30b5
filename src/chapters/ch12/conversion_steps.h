// The change of an x-score into its z-score and back, shown as formula rows in the problem box at
// the column and row the caller set. Neither makes a step of its own: the caller explains. Both
// read MU and SIGMA and take their value as text in `v`.
#pragma once

#include <string>

namespace vovevez {

// x in `v`: the formula, the substitution, the difference, z to four places trimmed (left in Q),
// and z to hundredths when it has decimals.
void XtoZ();
// z in `v`: the formula, the substitution, the product, x trimmed; when x to hundredths differs
// in value it is printed too and left in Q (p holds the hundredths text either way).
void ZtoX();

namespace ch12 {

// The four-place text of x without trailing zeros or a bare point; zero as 0 (2.5, 110, .6667).
std::string trimmed(double x);

}  // namespace ch12

}  // namespace vovevez
