// Sketches in the figure window (FigureBox, shown with ShowFigureBox): right triangles, the four
// quadrants, a triangle from two sides and their angle, rectangles, arrows and their labels, and
// the law-of-cosines angle. A routine that starts a sketch shows and clears the window and sets
// its own scale; the others draw on the sketch just started.
#pragma once

namespace vovevez {

// The right triangle with vertices (X(i), Y(i)), i = 1..3, in the scale (-2, 9)-(9, -2); the
// angle label THETA (symbol font) and ANGEL at (1, 1); then the instruction in the message box.
void makeRIGHTtriangle();
// Side labels of the right triangle with legs x9 (along the x axis) and y9: "adj=" p, "hyp=" R,
// and "opp=" Q printed upward at (X0, Y0).
void LABEL3sides();
// Side labels "b=" p, "c=" R, "a=" Q and the vertex names A, B, C of the same triangle.
void labelTRIANGLE();
// The axes of the four quadrants with 0*, 90*, 180* and 270*, scale (-150, 150)-(150, -150).
void DrawFBOXQ1234();
// The triangle with AB = MAG3 along the x axis, AC = MAG2 at ANGLE1 degrees, its vertex names
// with angA, angB, angC and its side names with sideA, sideB, sideC.
void drawFBOXtriangle();
// The rectangle x1 wide and y1 high from the origin.
void drawFBOXrectangle();
// An arrow from (X0, Y0) to (X8, Y8) in Color ("red", "blue", "green", else black); the head's two
// strokes, 10 units long at 22.5 degrees to the shaft, stand at the rounded tip (x2, y2).
void makeVECTOR();
// ANGLE: the angle between Side1 and Side2 opposite side, in degrees (law of cosines).
void GetAngle();

}  // namespace vovevez
