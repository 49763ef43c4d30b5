// Operations of other subsystems that the problem cycle calls: the radical key, the graph papers
// and figures, and the normal curve.
#pragma once

namespace vovevez {

void SquareRootOff();

// The trigonometric and inverse-trigonometric papers and their plotters.
void showTRIGgraph();
void showINVtrigGRAPH();
void drawSIN();
void drawCOS();
void drawTAN();
void drawCSC();
void drawSEC();
void drawCOT();
void drawINVsin();
void drawINVcos();
void drawINVtan();

// The normal curve of the chapter-12 lessons.
void drawNORMAL();
void sketchNORMAL();

}  // namespace vovevez
