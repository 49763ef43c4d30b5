// Section 1.8, multiplying and dividing fractions: the steps that the section's generator and its
// worked solution share between their files. The generator (a108) and the solution (howtoa108)
// themselves are declared with the chapter's other sections in ch01.h.
//
// The step blocks work on the shared registers as the rest of the section does: the factors of a
// product are a1/b1, a2/b2 and a3/b3, which the cancel steps divide in place; the answer is the
// reduced N0/D0 with its texts in ANS, CPT, WholeNum, Fraction and Mixed.
#pragma once

#include <string>
#include <vector>

namespace vovevez {

// Generator steps (the answer texts of the reduced N0/D0 are the chapter's ch01::setANSWER).
// Reduces X(1)/Y(1) and X(2)/Y(2) and their cross pairs, then draws the two expansion factors
// n1, n2: coprime, different and at least 2.
void crossREDUCE();

// Worked-solution step blocks. Every explanation they show is one step of the solution.
// Cancels the common factors of a1/b1 and a2/b2, inside each fraction and across, one pair a
// line; FLAG1 = "yes" when any pair cancelled. A non-empty G(3) is shown unchanged after the two.
void CANCELpairs();
// The same for the third factor a3/b3 against itself and the other two; leaves FLAG1 "yes" when
// it was.
void CANCELthird();
// a1/b1 times a2/b2 written across and multiplied. The final ending goes on to the answer (a
// whole or mixed number, 0 or "undefined"); the intermediate ending stops at the product.
void MULTacross(bool finalEnding = true);
// X(1)/Y(1) times X(2)/Y(2) times X(3)/Y(3) written across, multiplied and shown as ANS, beside
// the caller's last line.
void MULT3across();
// The three lines that MULT3across puts beside the caller's line.
std::vector<std::string> MULT3acrossLines();
// a1/b1 plus a2/b2 over the least common denominator LEAST (its text LCD), every line at the
// font scale `scale`; the sum is left in N0/D0, reduced when it could be.
void COMBINEfractions(double scale);

namespace fraction_products {

// The solution's lines go into columns. A column has a right edge that no line may pass (the
// box's edge, or the next column where the two share rows) and a scale at which all the rows it
// will print fit between its top and the bottom of the box; every line of the column is drawn
// at its own size times that scale, and smaller still when it would pass the right edge.
// Opens a column that needs `rows` text rows at the normal scale from the row `top` down, and
// whose `widest` lines (coloured, at the normal size, starting at `column` or, for none, at the
// pen) have to fit too. The lines printed at `column` start `shift` right of it.
void openColumn(double rightEdge, double rows, double top, const std::vector<std::string>& widest = {},
                const std::string& column = "", double shift = 0);
// How far right of the column `code` its lines have to start to keep clear of the last line
// that columnLine drew; 0 when they are clear of it at the column.
double clearOfLastLine(const std::string& code);
// The x of a named column ("tab2", "tab3", ...) less the room kept free before it.
double beforeColumn(const std::string& code);
double boxRightEdge();
// The right end of the text drawn in the box so far on the rows above `above` (and, when `from`
// is given, reaching below `from`).
double rightOfText(double above, double from = -1);
// Sets the column of the next line: `code`, moved right as far as needed to keep clear of
// whatever ends at `left`.
void placeColumnClearOf(const std::string& code, double left);
// A formula line at the print position (CENTER, pbY). `bracketed`: the line ends with a tall
// parenthesis, so the next line is put two rows below its top, as after a line of fractions.
void columnLine(const std::string& text, double size = 1, bool colour = false, bool bracketed = false);
// A line beside the one just printed (NEXTO), `drop` text rows lower.
void besideLine(const std::string& text, double size = 1, bool colour = false, double drop = 0);
// A row of lines side by side, the first at the print position and the others beside it, all at
// `size`: until endRow, the row's lines are drawn at one scale at which the whole row fits.
void fitRow(const std::vector<std::string>& texts, double size = 1);
void endRow();
// The lines that the cancel steps will show for the factors a1/b1, a2/b2 (and a3/b3 when
// `third`), worked out without drawing or changing them; `unchangedThird` is the third factor's
// text that CANCELpairs shows after the two.
std::vector<std::string> cancelLinesAhead(bool third, const std::string& unchangedThird = "");

// Levels 7 and 8 of the generator; false when the draw has to start over.
bool sumAndProductLevel();
bool complexFractionLevel();

// The worked solution's paths: levels 1 to 6, level 7 and level 8.
void productPath();
void sumAndProductPath();
void complexFractionPath();

}  // namespace fraction_products

}  // namespace vovevez
