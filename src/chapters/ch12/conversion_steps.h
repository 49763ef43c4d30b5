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

// The scale of a worked solution's rows: 1 as they stand, less while a script squeezes rows that
// would otherwise run past the bottom of the problem box. The conversions print at this size.
double rowScale();
// The scale at which `rows` rows of the normal size (a row at size 1.5 counts 1.5) fit between
// pbY and the bottom of the problem box; 1 when they fit as they stand. PBOXTH must hold the
// height of a normal row (the last print was at size 1).
double scaleToFit(double rows);
// The rows of the conversion of x by XtoZ (5, or 6 when its z has decimals).
double conversionRows(double x);

// Sets the row scale for the life of the object, then puts it back to 1.
class ScaledRows {
public:
    explicit ScaledRows(double scale);
    ~ScaledRows();
    ScaledRows(const ScaledRows&) = delete;
    ScaledRows& operator=(const ScaledRows&) = delete;
};

}  // namespace ch12

}  // namespace vovevez
