// Points and line equations: the texts of the line through two whole-number points (standard
// form, slope-intercept form, slope and y-intercept), reading and writing a point "(x,y)", and
// substituting two points for x1, y1, x2, y2 in an expression.
#pragma once

#include "core/shared_state.h"

namespace vovevez {

void getEQaxby();      // EQaxby = v = ax+by=c through (x1, y1) and (X0, Y0); a0, b0, c0, i1..i3
void getEQmxb();       // EQmxb = v = y=mx+b (or x=c) through the same points
void findSLOPEyint();  // SLOPE, CPTslope, deltaY, deltaX, Yint, CPTyint of (X(1),Y(1)), (X(2),Y(2))
void GETxy();          // ABSCISSA, ORDINATE from the point text "(x,y)" in v; where, Length
void makepoint();      // v = p = "(X0,Y0)"
void replaceXY();      // puts (X(1),Y(1)) and (X(2),Y(2)) for the subscripted x1, y1, x2, y2 in v

}  // namespace vovevez
