// Section 3.3, systems of two linear equations: what the generator hands to its worked solution,
// and the parts of the worked solution that its files share.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime.h"

namespace vovevez::ch03 {

// The system c(1)x + c(2)y = c(3), c(4)x + c(5)y = c(6) of the problem just built, kept apart from
// the shared work variables that the renderers, the boxes and the clean-up write. Valid for that
// problem only; every attempt starts from an empty record.
struct LinearSystem {
    platform::List<std::int32_t, 0, 6> c{};  // the coefficients as shown
    std::int32_t cptX1 = 0, cptY1 = 0;       // the chosen solution point (level 4: two draws unused)
    std::string Poly2, Poly4;                // the two equations as shown
    std::int32_t X1 = 0, Y1 = 0;             // level 1: the point asked about when it is not the solution
    std::int32_t n1 = 0, d1 = 0, n2 = 0, d2 = 0;  // level 4: x = n1/d1 and y = n2/d2 in lowest terms
    std::string P1, P2;                      // level 4: the two fractions as shown ("3\5")
};

// Section 3.3's hand-over record.
inline LinearSystem linearSystem;

// The indent in front of each equation of a system (five hard blanks).
inline const std::string systemIndent = "`````";

// The worked solution's coefficients: a copy of the record's, which the multiplications change.
using Coefficients = platform::List<std::int32_t, 0, 6>;

// Both lines of the system drawn in the small graph (the first green, the second red), each
// followed by its explanation.
void graphBothLines(const Coefficients& c);
// A black dot at (x, y) in the small graph.
void graphPoint(double x, double y);

// The scripts of levels 1 to 4 (one file) and of levels 5 to 7, by substitution (the other).
void checkPoint();
void solveByAddition();
void classifySystem();
void solveSystemWithFractions();
void solveBySubstitution();

}  // namespace vovevez::ch03
