// The trigonometric graph paper of the lesson window, LFface->TRIGgraph, and the inverse paper drawn
// on the same picture.
//
// Trigonometric paper: x in degrees from -90 to 450 (one scale unit a degree), a function value y
// drawn at 24y, so y from -4 to 4. Its lattice has columns every 15 degrees (c = -6..30) and rows
// every half unit (r = -8..8); a clicked point's text "(c,r)" counts those lattice units, so 90
// degrees with the value 1 is (6,2).
//
// Inverse paper: the value across (12 scale units a unit, -4 to 4), the angle up (one scale unit
// a degree, -120 to 195).
//
// Every circle on either paper is filled with the paper's fill colour; radii count horizontal
// scale units.
#pragma once

namespace vovevez {

// Lays fresh trigonometric paper: the help text (when points are to be plotted), the shift keys
// (STUans "shift"; left, right, reflect and reset only for figures 11 to 13), the readout, the
// lattice and the axes. The paper takes clicks only when TOTALstuPOINTS is at least 1.
void showTRIGgraph();
// Axes, ticks, the value labels, and the quadrant captions above the paper; green lines at the
// multiples of 90 degrees. Leaves line width 1 and the pen black.
void drawtheTRIGAXES();

// The six curves, one dot a degree from -90 to 450. The pen word in v: "erase" (the paper's
// background), "red", "black" (sine and cosine only: the plain curve, without AMP, CYCLE,
// shifts or reflection), anything else blue; outside 0..360 the dots are red. Otherwise the
// value is REFLECT*(AMP*f((x + 15 hSHIFT)*CYCLE degrees) + vSHIFT), and for the reciprocal
// functions 1 over that (0 stays 0). Large dots mark x + 15 hSHIFT = 0 and 360. They leave the pen
// colour in KOLOR and v empty; only the sine redraws the axes over its curve.
void drawSIN();
void drawCOS();
void drawTAN();
void drawCSC();
void drawSEC();
void drawCOT();

// A green marker at (x9 degrees, value y9); the pen stays green.
void drawTRIGpoint();
// A red marker at the lattice point text p "(c,r)"; pen and fill end black.
void QUICKtrigPOINT();

// Lays fresh inverse paper: lattice, axes, grid lines every 30 degrees and the pi labels.
void showINVtrigGRAPH();
void drawtheINVtrigAXES();
// The inverse sine (angles -90..90), cosine (0..180) and tangent (-85..85) in blue, one dot a
// degree, the end dots red; the axes are redrawn over the curve and v is emptied.
void drawINVsin();
void drawINVcos();
void drawINVtan();

}  // namespace vovevez
