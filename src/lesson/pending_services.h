// Operations of other subsystems that the problem cycle calls: the radical key, the graph papers
// and figures, and the normal curve.
#pragma once

namespace vovevez {

void SquareRootOff();

// Graph papers and the figures drawn on them.
void showgraph();
void showTRIGgraph();
void showINVtrigGRAPH();
void quickPOINT();
void CPTline();
void CPTlineSEG();
void cptANGLE();
void drawELLIPSE();
void drawxHYPERBOLA();
void drawyHYPERBOLA();
void drawVparabola();
void drawEXP();
void drawNEGEXP();
void drawSIN();
void drawCOS();
void drawTAN();
void drawCSC();
void drawSEC();
void drawCOT();
void drawINVsin();
void drawINVcos();
void drawINVtan();
void drawCONSTANT();
void drawIDENTITY();
void drawSTDABSVAL();
void drawSTDSQROOT();
void drawSTDSQUARING();
void drawSTDCUBING();

// The normal curve of the chapter-12 lessons.
void drawNORMAL();
void sketchNORMAL();

}  // namespace vovevez
