// The coordinate graph paper of the lesson window, LFface->graph. A point of graph value (x, y) is
// drawn at the paper's scale position (12x, 12y); y grows upward. The window is held in grid cells
// by minx, maxx, miny, maxy, and xunit, yunit give the graph value of one cell, so the paper shows
// x from xunit*minx to xunit*maxx and y from yunit*miny to yunit*maxy.
//
// The window by graph kind CPTgraph (showgraph starts from -8..8 on every call):
//   "exp", "negexp"   x -8..8, y from vSHIFT - 2 to 18
//   "log", "neglog"   y -8..8, x -2..18 (REFLECT 1) or -14..4 (REFLECT -1), then minx lowered
//                     by |hSHIFT|
//   "vparabola"       both x edges moved by the x of VERTEX "(h,k)"
//   "hparabola"       both y edges moved by the y of VERTEX
//   any other kind    -8..8 on both axes
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vovevez {

// Whether a graph kind is drawn on this paper: every kind but the number line's "xinequality" and
// the trigonometric ("sin" ... "cot") and inverse trigonometric ("invsin", "invcos", "invtan")
// kinds, which have pictures of their own.
bool onCoordinatePaper(const std::string& kind);

// Lays fresh paper for the current problem: window by kind, scale, lattice dots, grid, axes and
// tick labels; switches the lesson window between typed answers, clicked points (TOTALstuPOINTS
// above 0: the paper takes clicks, MESSAGE holds the mouse instructions) and the shift keys
// (STUans "shift"; for CPTgraph "angle" only Up and Down). Leaves pen width 3, pen black, fill
// red and solid.
void showgraph();

// Floors the window variables and draws the axes and their tick labels over what the paper
// holds, in the current scale. The work string v is left as it was.
void drawtheAXES();
// The same, with `drawing` done over the axes' lines and under their tick labels, so that what it
// draws along an axis shows over the axis while every label still reads.
void drawtheAXES(const std::function<void()>& drawing);
// The areas of the tick labels drawtheAXES prints for the current window and scale, in scale
// units: left, top, right, bottom (top above bottom, y growing upward).
struct LabelArea {
    double left, top, right, bottom;
};
std::vector<LabelArea> tickLabelAreas();

// Prints the text in v at the first answer point (X(1), Y(1)) in 20-point type, each "q" in the
// symbol font (theta); the paper's font is left as it was.
void GRAPHprint();

// Shows the frame of shift keys with all six keys and the unit captions "Horizontal Unit = "
// Hunit and "Vertical Unit = " Vunit.
void ShowShiftFrame();

}  // namespace vovevez
