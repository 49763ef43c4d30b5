// What the x-score generator and its worked solution share: the regions and sketch code of an
// area type, and the level-5 script (missing cut-off x-scores).
#pragma once

#include <string>

namespace vovevez::ch12 {

// A z from 0.500 to 3.000 in steps of .001.
double drawnZ();
// Five hard blanks, mu and sigma with their values (the mean-and-deviation line).
std::string meanAndDeviation();

// Problem bodies shared with the word-problem lesson; each reads MU, SIGMA, n7, n9 and TIPE
// (chosen by the caller) and returns false when the draw must be made again.
// A worded condition on x written in symbols (TIPE 1 .. 12).
bool xTranslation();
// The shaded area between x-values (TIPE 1 .. 15); with `curveHoldsSecond` a type-13 XX2 beyond
// three deviations is drawn again.
bool xShadedArea(bool curveHoldsSecond);
// The missing cut-off x-score of a sketched area (TIPE 1 .. 7).
bool xExactCutoff();

// The worked-solution scripts of the same problems.
void xTranslationSteps();
void xShadedAreaSteps();

// z1 .. z4 and ShowNormal for the area type TIPE (levels 2 to 4) from n6 and n8.
void xRegionSketch();

// The worked solution of level 5: the cut-off z of the sketched area, turned into its x-score.
void xCutoffSteps();

}  // namespace vovevez::ch12
