// The problem statement as the problem box shows it, and the rules that keep later lines clear of
// it and in reading order. The statement stands at the top of the box with a bar across the box
// under it, and a worked solution's lines start on the row below the bar. A line that a solution
// places higher (a row up from there, or at a row counted from the top of the box while the
// statement runs to more lines than that row allows) would be drawn through the statement's text
// or the bar, where the student cannot read it: such a line goes down to the row where the
// solution's lines start, and the lines after it follow on from there. A line that only stands
// beside a short statement, clear of its text and above the bar, keeps its place while no line of
// the solution stands below the bar yet; so does every line below the bar. Once a line stands
// below the bar, the solution reads on below it: a later line placed above the bar goes down too,
// as far as the lines before it went, so that the solution's lines keep their order and their
// places relative to each other. A block of rows that would not fit beside the statement (a
// table, a column of "=" rows) starts that reading on before its first row, so that it stands
// wholly below the bar. And no line lands on another: a line that would be drawn over a text of
// the solution, or whose bars would run through one, takes the next free row below, and the
// lines laid out with it follow it down. The statement drawn again inside the working may be one
// factor of a row: its bar waits until the box shows what comes next, and where the next line
// stands beside it on its row, where the bar would run through it, the row stays whole and the
// bar is left out.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/draw_record.h"
#include "platform/surface.h"

namespace vovevez::render {

// A rectangle of a surface in its own units, and whether a text covers it (otherwise a line, a
// box, a circle or a point).
struct Area {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool text = false;
};

// Whether two areas share more than an edge.
bool overlap(const Area& a, const Area& b);

struct StatementArea {
    std::vector<Area> drawn;            // the statement's texts and its own fraction and radical bars
    double barTop = 0, barBottom = 0;   // the bar under the statement, across the whole box
    double firstRow = 0;                // the row under the statement where a solution's lines start
    std::size_t first = 0;              // the drawing record's index where the statement's drawing begins
    std::size_t end = 0;                // the drawing record's index after the statement's drawing
    // The statement was drawn again by a worked solution, over a box that still showed it: the
    // solution lays out its lines around its own copy, and only the rule that keeps lines clear of
    // it holds.
    bool drawnAgain = false;
    // The drawing record's index of the first text drawn below the bar since the statement, once
    // there is one.
    std::optional<std::size_t> firstBelow;
    // How far down the last line that was moved went, and the row it was drawn on, once a line
    // went down.
    std::optional<double> shift;
    std::optional<double> movedTo;
    // The solution's lines laid out above the bar go below it even while none of them stands
    // below the bar yet: the solution is about to draw a block of rows that would not fit beside
    // the statement.
    bool workBelow = false;
};

// Tells that `box` has just drawn the problem statement: its drawing is the box's record from
// `first` on, the bar under it the record's entry `bar`, and `firstRow` the row that follows it;
// `drawnAgain` when the box still showed the statement before.
void rememberStatement(const platform::DrawingSurface& box, std::size_t first, std::size_t bar, double firstRow,
                       bool drawnAgain = false);

// Tells that `box` has just drawn the problem statement again inside the working, below the
// statement that it still shows, and holds back the bar under it (`bar`, drawn `drawWidth` wide):
// the statement drawn again is remembered as the statement while its bar is drawn later
// (drawHeldStatementBar), and the statement shown before it again once the bar is left out
// (leaveOutHeldStatementBar).
void rememberStatementHoldingItsBar(platform::DrawingSurface& box, std::size_t first, const Area& bar, int drawWidth,
                                    double firstRow);

// The bar held back under the statement that `box` shows drawn again; nothing when none is held.
std::optional<Area> heldStatementBar(const platform::DrawingSurface& box);

// Draws the bar held back under the statement drawn again, where the statement's bar goes, while
// the box still shows that statement. Every renderer call does this before it shows anything, and
// the step pause before it waits, so the bar stands under its statement before the student reads on.
void drawHeldStatementBar();

// The statement drawn again on `box` keeps no bar: it is a line of the working among the others,
// and the statement shown before it is the statement again (with the move of the line drawn
// again, if it went down).
void leaveOutHeldStatementBar(const platform::DrawingSurface& box);

// Whether the line laid out at its row (its drawing covers `line`) stands on the row of the
// statement drawn again with its bar held back (`bar`): the bar would run through it there, while
// it lands on nothing that the box shows (`shown`, the statement drawn again among it). The row
// then stays whole.
bool standsOnTheRowOfTheHeldBar(const Area& bar, const std::vector<Area>& line, const std::vector<Area>& shown);

// Tells that the line just drawn on `box` was laid out on another row and went `shift` further
// down, to the row `to`.
void rememberMove(const platform::DrawingSurface& box, double shift, double to);

// Tells that from now on the solution's lines laid out above the bar under the statement that
// `box` shows go below it, as once a line of the solution stands below the bar.
void rememberWorkBelow(const platform::DrawingSurface& box);

// Whether a line laid out from a row above the solution's first row goes below the bar whether or
// not it crosses the statement: once a line of the solution stands below the bar of a statement
// drawn on a fresh box, or once the solution asked for it.
bool readsOnBelowTheBar(const StatementArea& statement);

// The statement's area while `box` still shows the statement as it was drawn (not cleared since);
// nothing otherwise.
std::optional<StatementArea> statementArea(const platform::DrawingSurface& box);

// The area that a record entry covers: a text that shows something, a line, a box or a circle;
// nothing for a text of blanks only.
std::optional<Area> areaOf(const platform::DrawOp& op);

// The areas of the record's entries from `first` on (texts of blanks only left out).
std::vector<Area> areasOf(const platform::DrawRecord& record, std::size_t first);

// The areas of the record's entries from `first` on that show ink on a surface whose background
// is `background`: texts of blanks only and texts drawn in the background colour (hidden) left out,
// a text of underscores only taken for the rule that it draws along the bottom of its cell, and
// only the bars and straight rules of the drawings (a figure's circles, points and slanted lines
// cover little of the rectangle around them).
std::vector<Area> inkOf(const platform::DrawRecord& record, std::size_t first, platform::Color background);

// Whether one drawing would be read as drawn over the other: two texts that stand on one another
// (overlapping by more than a third of the taller one's height: rows printed one under the other
// touch, and a subscript or a radical reaches a little into the next row; and by more than a third
// of the narrower one's width: characters side by side touch); a bar, a line or a
// circle through the part of a text's cell where its characters have ink (a fraction bar lies on
// the edge between its numerator and its denominator, and the tall cell of a radical sign reaches
// far below its ink). Bars and rules that meet read as one (an overline drawn in pieces, tall
// brackets on rows one under the other). A drawing done again in its own place (a line coloured
// over itself) is none of these.
bool inkOnInk(const Area& a, const Area& b);

// Whether the area overlaps the statement: its texts, its bars or the bar under it.
bool overlapsStatement(const StatementArea& statement, const Area& area);

// The row at which a line laid out from `row` (its drawing covers `line`) is to be drawn: `row`
// itself while the line keeps clear of the statement and lands on nothing of what the box shows
// after the statement (`shown`). A line that only lands on something shown takes the first row
// from there down, half a `rowHeight` at a time, on which it keeps clear of both (its texts touch
// no text shown). A line through
// the statement takes the first row, from the solution's first row down a step of `rowHeight` at
// a time, on which it covers nothing of `shown` and still ends above `bottom`, so that it lands
// neither through the statement nor on a line drawn before it. When no such row is left, the
// solution's first row.
double rowClearOfStatement(const StatementArea& statement, const std::vector<Area>& line, double row,
                           const std::vector<Area>& shown, double rowHeight, double bottom);

// The row at which a line laid out from `row`, above the solution's first row, is to be drawn
// once a line of the solution stands below the bar: `row` itself while the line stands wholly
// below the bar there, clear of what the box shows after the statement (`shown`); otherwise as
// far down as the last line placed above the bar went, so that it keeps its row and column
// relative to the lines before it, and at least as far as it takes to stand wholly below the bar,
// on or under the solution's first row. Where it would land on something of `shown` or end below
// `bottom` there, the first row from there down, a step of `rowHeight` at a time, on which it
// covers nothing and ends above `bottom`; failing that, the first such row from the solution's
// first row down; failing that, the lowest row below the bar at which it ends above `bottom`, or
// the highest below the bar.
double rowBelowTheBar(const StatementArea& statement, const std::vector<Area>& line, double row,
                      const std::vector<Area>& shown, double rowHeight, double bottom);

// The row at which a line laid out from `row`, on or below the solution's first row, is to be
// drawn so that it lands on nothing of what the box shows after the statement (`shown`): `row`
// for a line drawn again just where it stands (to colour it, or to give it an overline); a line
// laid out higher than the row that the last moved line went to was laid out with it, and goes
// down as far as it went, keeping its row relative to it; from there (or from `row`), when it
// lands on something there, the first row, down half a `rowHeight` at a time, on which it stands
// clear of `shown` (its texts touch no text of it) and ends above `bottom`. When no row is free,
// the row it started from.
double rowClearOfTheWorking(const StatementArea& statement, const std::vector<Area>& line, double row,
                            const std::vector<Area>& shown, double rowHeight, double bottom);

}  // namespace vovevez::render
