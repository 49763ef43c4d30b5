// The function plotters of the coordinate graph paper (see graph_paper.h for its coordinates).
// Each takes its inputs from shared variables that the caller sets just before the call:
// coefficients in X and Y, single values in KONSTANT, MM, BB, BASE, tempX0, tempY0, the shifts
// hSHIFT, vSHIFT and REFLECT, and for the exponentials and logarithms a colour word in v
// ("erase", "red", "black" for the parent curve, anything else blue).
//
// Pen: "caller's" plotters draw with the paper's pen as they find it; the others set width 4 and
// blue themselves. "Lays paper" plotters call showgraph first. A sampled curve runs its variable
// from the window's lower to its upper edge in steps of 0.01; a sample too far off the paper to
// draw is left out.
#pragma once

namespace vovevez {

// Lines and points.
void drawCONSTANT();     // y = KONSTANT across the window; caller's pen
void drawIDENTITY();     // y = x from corner to corner; caller's pen
void drawLINE();         // line through (X(1),Y(1)) and (X(2),Y(2)) as a blue band clipped to the
                         // paper; leaves the slope text in M and the intercept (scale units) in
                         // yINTt for a slanted line
void drawmxPLUSb();      // y = MM*x + BB
void drawHORIZONTAL();   // y = KONSTANT, sampled
void drawVERTICAL();     // x = KONSTANT, sampled
void drawLINEsegment();  // segment (X(1),Y(1))-(X(2),Y(2)); afterwards pen width 3, black
void drawPOINT();        // circle of radius 4*xunit at (tempX0, tempY0), blue outline

// Conics.
void drawELLIPSE();      // x = X(0) cos t, y = Y(0) sin t, t = 0..360 radians; caller's pen; marked points over it
void drawHparabola();    // x = Y(2)y^2 + Y(1)y + Y(0); lays paper
void drawVparabola();    // y = X(2)x^2 + X(1)x + X(0) over the unit-scaled window; lays paper
void drawxHYPERBOLA();   // x^2/a^2 - y^2/b^2 = 1, a = X(0), b = Y(0); caller's pen; marked points over it
void drawyHYPERBOLA();   // y^2/b^2 - x^2/a^2 = 1, a = X(0) (not 0), b = Y(0); caller's pen; marked
                         // points over it

// Functions.
void drawABSVAL();       // y = |X(1)x + X(0)|; lays paper
void drawPOLYNOMIAL();   // y = X(4)x^4 + ... + X(0); lays paper
void drawRATIONAL();     // y = (Y(1)x+Y(2))(Y(3)x+Y(4)) / ((Y(5)x+Y(6))(Y(7)x+Y(8))); leaves
                         // the numerator in k(0..2) and the denominator in c(0..2)
void drawSQROOT();       // y = sqrt(X(1)x + X(0)); lays paper

// Standard graphs moved by the shifts: y = REFLECT*f(x + hSHIFT) + vSHIFT.
void drawSTDABSVAL();    // f = |x|; does not lay paper
void drawSTDSQROOT();    // f = sqrt, where x + hSHIFT > 0; lays paper
void drawSTDSQUARING();  // f = x^2; lays paper
void drawSTDCUBING();    // f = x^3; lays paper

// Exponentials and logarithms of base BASE, in the colour word of v; they leave v empty and
// redraw the axes. The logarithms take no vertical shift.
void drawEXP();          // y = b^(x+h) + k, samples with |y| < maxy
void drawNEGEXP();       // y = b^-(x+h) + k, every sample
void drawLOG();          // x = REFLECT*(b^y - h), samples with |x| < maxx
void drawNEGlog();       // x = REFLECT*(b^-y - h), every sample

// The student's graph of the problem's kind CPTgraph with the current shifts, on fresh paper
// (the trigonometric paper for "sin", "cos", "tan", "csc", "sec", "cot"), in the colour word of v.
void drawshiftedGRAPH();

}  // namespace vovevez
