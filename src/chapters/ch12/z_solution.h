// The worked-solution scripts of the missing cut-off z-scores (chapter 12 part 1, levels 7 and
// 8, played by howtoa1201a; the percentage script is part 2's level 6 too) and the pieces the
// cut-off scripts share.
#pragma once

#include <initializer_list>
#include <string>
#include <tuple>

namespace vovevez::ch12 {

// The answer z at z0 = z marked in red over its question mark.
void redAt(double z);
// The solution grid shown and in front with its heading row (z, area, the sign +-), then the
// cells given as (row, column, text).
void gridCells(std::initializer_list<std::tuple<int, int, std::string>> cells);
// A central area text written low into the region a..b.
void centralLabel(double a, double b, const std::string& text);
// Types 3 to 6 of the cut-off problems (a tail-end, or a central area and a half): the central
// area worked out from the given one, labelled on the sketch and put in the grid's row 2 with
// `tableZ` as its z for types 3 and 5. Returns the cut-off z.
double centralAreaOfNonCentral(const std::string& tableZ);
// Type 7 of the cut-off problems up to the table look-up: the shaded area (P9) halved into two
// equal central areas (P8), labelled, the right-hand z (`rightZ`) found in the grid and the left
// cut-off marked in red.
void halvedCentralAreas(const std::string& rightZ);

// The area on one side of a z (levels 4 and 5: the side follows from the level and TIPE) and
// between two z-scores (n6/P6/P7 the lower, n8/P8/P9 the upper), handed over to the area steps.
void oneSideSteps();
void betweenSteps();

void exactCutoffSteps();    // an area the table holds
void percentCutoffSteps();  // a percentage, the nearest table z

}  // namespace vovevez::ch12
