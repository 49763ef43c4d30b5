// The step-by-step explanations that the chapter-12 worked solutions share: the area to the left
// of a z, to its right, and between two z-scores, found with the table of central areas. Each
// writes formula rows in the problem box, explains in the message box (one step each) and marks
// the sketch; they read the normal-curve state their caller left (n6, n8, n9, P0, P5, P7, P9,
// Area1, Area2, TIPE, ANS).
#pragma once

#include <string>

namespace vovevez {

void zLESSthan();
void zMOREthan();
void zBETWEEN();

namespace ch12 {

// The look-up of the z text `zText` in the table: one step naming its row and column, then the
// table window opened with that cell marked (X0 the row, Y0 the column, R "on").
void lookUpInTable(const std::string& zText);

// The cut-off line at z with its z label.
void cutoffAt(double z);
// The region from a to b shaded.
void shade(double a, double b);
// A two-headed arrow over a..b at `height`.
void arrowsOver(double a, double b, double height);
// The area text `text` written into the region a..b by `label` (one of the sketch's routines).
void labelOver(double a, double b, const std::string& text, void (*label)());

}  // namespace ch12

}  // namespace vovevez
