// Inequalities in two variables on the coordinate graph paper: the answer is the boundary line
// text (as the line answer, a*x + b*y = c reduced with a > 0, or a = 0 and b > 0) followed by
// "GTE" when a*x + b*y >= c is shaded or "LTE" when a*x + b*y <= c is.
#pragma once

namespace vovevez {

// The student's inequality from the clicked slots: boundary through STUxy(1) and STUxy(2) (drawn
// with stuLINE), side from the test point STUxy(3). STU becomes the line text and the side,
// SYMBOL1 the side, and the half-plane is shaded, with the boundary and the clicked points drawn
// again over the dots. A test point on the boundary chooses no side: STU is the line text alone,
// SYMBOL1 is empty and nothing is shaded. With slot 3 empty only the boundary is drawn.
void stuSHADE();
// The correct half-plane: the problem's line cptA0, cptB0, cptC0 and the side in the last three
// characters of CPT. The caller sets SLOPE for the same line. The correct line through CPTxy(1)
// and CPTxy(2) (an empty one replaced by Q, respectively R) and the points CPTxy(1) to CPTxy(3)
// that the worked solution plotted (blue) are drawn again over the dots. Leaves pen width 2, pen
// black.
void cptSHADE();
// Dots (radius 2 scale units, the caller's pen colour) on the half-unit lattice over -8..8 where
// the side SYMBOL1 of the line a1*x + b1*y = c1 lies, but none on the paper's tick labels and
// none on the boundary line (SLOPE "0": horizontal, "undefined": vertical). Leaves pen width 2,
// pen black.
void SHADE();

}  // namespace vovevez
