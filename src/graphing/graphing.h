// The coordinate graphs, in one include: the paper and its window (graph_paper.h), the function
// plotters (plotters.h), answer lines, points, quick graphs and the slope animation
// (answer_lines.h), inequality shading (shading.h), angles in standard position (angles.h), the
// inverse trigonometric values (inverse_trig.h), the number line (number_line.h) and the
// trigonometric and inverse papers (trig_paper.h) and the figure window's sketches (figures.h). The graph answer entry is the lesson window's
// (LessonForm::graph_Click, CheckMYgraph_Click, the shift keys shiftUP_Click ...,
// TRIGgraph_Click, numberline_Click and the bracket keys).
//
// The figure codes CPTplot with which a generator asks the lesson window to draw the problem's
// figure on fresh paper: -1 paper only (typed answer); 1 the point CPTxy(1); 2 the line CPTline;
// 3 the segment CPTlineSEG; 4 the points CPTxy(1), CPTxy(2) in red and their line; 5 the circle
// of RADIUS about (X(0), Y(0)); 6 drawELLIPSE; 7 drawxHYPERBOLA (type 1) or drawyHYPERBOLA;
// 8 drawVparabola; 9 drawEXP or drawNEGEXP by CPTgraph with CPTxy(1..3) in red; 10 cptANGLE;
// 11 to 16 the trigonometric curves; 17 to 19 the inverse ones; 20 drawCONSTANT; 21 drawIDENTITY;
// 22 drawSTDABSVAL; 23 drawSTDSQROOT; 24 drawSTDSQUARING; 25 drawSTDCUBING.
#pragma once

#include "graphing/angles.h"
#include "graphing/answer_lines.h"
#include "graphing/figures.h"
#include "graphing/graph_paper.h"
#include "graphing/inverse_trig.h"
#include "graphing/number_line.h"
#include "graphing/plotters.h"
#include "graphing/shading.h"
#include "graphing/trig_paper.h"
