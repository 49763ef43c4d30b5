// Angles in standard position on the coordinate graph paper.
#pragma once

namespace vovevez {

// Draws the terminal side of ANGLE (radians, counter-clockwise from the positive x axis), 8 units
// long from the origin, in the pen named by v ("erase": the paper's back colour, "red", anything
// else blue), with the axes and the initial side, red, from (0,0) to (8,0). A side drawn shows
// over the axes and the initial side (an angle on an axis stays in sight), under the axes' labels;
// a side erased is wiped first and the axes and the initial side drawn again over it. Leaves the end
// of the terminal side in x9, y9 (graph units), v empty, CENTER "tab3" (a worked solution's next
// lines print beside the paper), pen width 3, pen red, fill solid. A rotation is a call with
// "erase" at the old angle, then one at the new angle.
void drawANGLE();

}  // namespace vovevez
