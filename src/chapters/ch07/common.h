// Helpers shared by the chapter 7 generators and worked solutions: the built texts and solution
// steps of the content (under short names), point texts, and reading a point text.
#pragma once

#include <cstdint>
#include <string>

#include "core/built_text.h"
#include "lesson/solution_steps.h"

namespace vovevez::ch07 {

using texts::bare;
using texts::cleaned;
using texts::num;
using texts::plusSigned;
using texts::signedClean;
using texts::withoutBlanks;
using steps::endSolution;
using steps::explain;
using steps::printLine;
using steps::setLevels;

// The point (x, y) with both numbers in their sign places, cleaned: "(3,-4)".
std::string pointText(std::int32_t x, std::int32_t y);
// The point (x, y) written bare: "(3,-4)".
std::string barePoint(std::int32_t x, std::int32_t y);

// The coordinates of a point text "(x,y)" (through GETxy: ABSCISSA and ORDINATE are set too).
void readPoint(const std::string& point, std::int32_t& x, std::int32_t& y);

// A whole number from `lowest` to `highest`, negated when a further random fraction is below
// `chance`.
std::int32_t randomSigned(std::int32_t lowest, std::int32_t highest, double chance = 0.5);

// Whether the lattice point (x, y) stands where a student sees and clicks it on the line paper.
// That paper runs from -8 to 8 on both axes, but its outermost rows and columns are the strips
// of the tick labels (left and bottom) or are cut by its edges (top and right), so a point the
// problem asks for lies within -7..7.
bool onThePaperShown(std::int32_t x, std::int32_t y);

// The two lattice points of a line problem: P1 (x1, y1) within -7..7 by -4..4, each coordinate
// negative seven times in ten; P2 (X0, Y0) with X0 from 0 to 7 and Y0 within -4..4, negative one
// time in two; neither point with x = y or x = -y (y is changed then). Drawn again while
// `rejected` holds.
void drawTwoLinePoints(bool (*rejected)());

// The answer's two points kept for the solution and the graph: P1 (x1, y1) into cptX1, cptY1 and
// CPTxy(1), P2 (X0, Y0) into cptX0, cptY0 and CPTxy(2).
void keepTwoPoints();

// The start of the line solutions: CPTxy(1), CPTxy(2) again from Q and R, P1 into X0, Y0 and P2
// into x1, y1, and the line through them by getEQaxby.
void restoreTheLine();

// The two legs of the move from the higher point (xHigh, yHigh) down to (xLow, yLow) on the
// graph paper, in black, each a box one scale unit to either side: the vertical leg at xHigh,
// then the horizontal leg at yLow. X and Y entries 1 and 2 hold the corners of the last leg.
void drawMoveLegs(std::int32_t xHigh, std::int32_t yHigh, std::int32_t xLow, std::int32_t yLow);

// `text` printed in the problem box at the column `column` (CENTER).
void printAt(const std::string& column, const std::string& text);

// `text` with every displayed square (SQUARE) written as the comparison exponent "^{2}".
std::string comparisonSquares(const std::string& text);

}  // namespace vovevez::ch07
