// The math-text renderers: text in the display notation drawn into the lesson window's problem
// box (PBOXprint) or, enlarged, into the big-problem window (BIGpboxprint), and the small
// operations with which worked solutions place their lines and mark colour spans.
//
// A call follows one pattern: set the per-call options (CENTER, FSF, Color, chrALIGN, RJustify,
// DoOverLine, DoUnderLine) and the print position (pbX, pbY, or BIGpbx, BIGpby), put the text into
// `v`, call, and read where the text ended in pbX0, pbY0 (or BIGpbx, BIGpby). Every call resets its
// per-call options before it returns.
#pragma once

#include <string>

namespace vovevez {

void PBOXprint();
void BIGpboxprint();
// The big window's print with the colour codes left off, so that "R" and "D" stay letters (the
// instruction text: "Divide." keeps its "D").
void BIGpboxprintPlain();

// The width from its start to its right end that PBOXprint would give the text in `v` at the font
// scale FSF (with the colour codes on when Color is "yes"), as one line without wrapping. Draws
// nothing and leaves every shared variable as it was.
double PBOXtextWidth();

// How far down PBOXprint would move the print row for the text in `v` at the font scale FSF (the
// distance from the row it starts on to the row it leaves for the next call), the text drawn as one
// line. Draws nothing and leaves every shared variable as it was.
double PBOXrowAdvance();

// Print position between calls.
void NEXTO();
void prevLINE();
void skipHALFline();
void skip1line();
void skip2lines();
void SKIP3lines();
void BACK1line();
void BACK2lines();
void BACKSKIP(double AMT1);

// The highest row of the problem box at which a worked solution's next line is drawn where it is
// laid out: the top of the box while no line of the solution stands below the bar under the
// problem statement, and the row under the bar where the solution's lines start once one does
// (a line laid out higher then goes below the bar, so that the solution reads from top to bottom).
// Layouts that fit their rows to the box start their columns here.
double problemBoxTopRow();

// The lines printed next form one block of rows, from the print row pbY down to `height` below it
// (a table, a column of "=" rows), which stands wholly on one side of the bar under the problem
// statement. When the block, laid out beside the statement, would reach the bar, every line of
// the solution laid out above the bar goes below it from now on, as once a line of the solution
// stands below the bar: the block starts below the bar, and the solution's lines keep their rows
// and columns relative to one another.
void keepBlockOffTheBar(double height);

// The row on which the problem statement that the problem box shows starts (the top of its
// texts); 0 when the box shows none.
double problemBoxStatementRow();

// The x at which a row printed at the named column code ("tab.5" to "tab4.5" and "5") begins in
// the problem box; -1 for any other code. Layouts use it to keep their rows inside the box.
double problemBoxColumnX(const std::string& code);

// Colour markers around part of `v`.
void insertRD();
void removeRD();

}  // namespace vovevez
