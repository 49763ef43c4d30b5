// The normal-curve engine of the chapter-12 lessons: central areas under the standard normal
// curve and the table z of an area, the sketch of the curve in the lesson window's Normalpic
// (curve, cut-offs, shading), and the labels and arrows written into it. Everything passes
// through the normal-curve state of the shared state (z0 .. z9, Area0 .. Area9, P0 .. P9, XX1,
// XX2, X0, MU, ShowNormal, B) and the work string `v`.
#pragma once

namespace vovevez {

// The central area of z, from 0 to |z|: one half of erf(|z| / sqrt 2), rounded half up to four
// decimals; .5 from |z| = 4 on. The one computation behind computeAREA, computeZ, the area table
// and the calculator's Area key.
double centralArea(double z);

// Area0 = the central area of z0 (its sign ignored), P0 and `v` its four-place text (.3413);
// also J1 = |z0|, J2 = z0 squared, J9 = the area before rounding.
void computeAREA();
// The table z (0.00 .. 3.10) whose central area is nearest Area9: z1, z2 the table z-scores
// around it, Area1, Area2 their areas, P1, P2 their texts, P3, P4 the z texts (0.45), P5, P6 the
// differences Area1 - Area9 and Area2 - Area9, P7 the text of Area9; the nearer z in `v` (a tie
// takes the lower); LeftZ = RightZ = that z and w = "exact" when Area9 is a table area.
void computeZ();

// The sketch in LF.Normalpic, in z units: x from -4 to 4, y from -1 (bottom) to 4 (top); the
// axis is y = 0 and the curve 3e^(-x^2/2) + .5 stands on it.
void drawNORMAL();    // places the picture and its table button; axis, curve, centre line, labels
void sketchNORMAL();  // draws what the sketch code in ShowNormal describes
void drawZcutoff();   // the cut-off line at z0, from the axis to the curve
void shadeAREA();     // hatches from z1 to z2, then draws the curve again over it

// Labels under the cut-off at z0: its z, the x value X0, a question mark in the z or x row, and
// the answer in red over the question mark.
void drawZ();
void drawX();
void drawqZ();
void drawQX();
void drawREDz();
void drawREDx();

// The area text in `v` written into the region from z1 to z2 (centred across it, or turned
// upright beside the centre line when it does not fit), in the row each name says; the central
// ones first move an end at -4 or 4 to the centre.
void insertCentralAREAlow();
void insertCentralAREAmed();
void insertTAILarea();
void insertAREAlow();
void insertAREAMED();
void insertAREAhigh();

// An arrow from (x1, y1) to (x2, y2), its head at the second point. The work string `v` may set
// the height of the whole arrow ("l" .5, "m" 1.5, "h" 2.5); it is emptied either way.
void DrawArrowS(double& x1, double& y1, double& x2, double& y2);

}  // namespace vovevez
