// What the x-score generator and its worked solution share: the regions and sketch code of an
// area type, and the level-5 script (missing cut-off x-scores).
#pragma once

namespace vovevez::ch12 {

// z1 .. z4 and ShowNormal for the area type TIPE (levels 2 to 4) from n6 and n8.
void xRegionSketch();

// The worked solution of level 5: the cut-off z of the sketched area, turned into its x-score.
void xCutoffSteps();

}  // namespace vovevez::ch12
