// The problem statement as the problem box shows it, and the rule that keeps later lines clear of
// it. The statement stands at the top of the box with a bar across the box under it, and a worked
// solution's lines start on the row below the bar. A line that a solution places higher (a row up
// from there, or at a row counted from the top of the box while the statement runs to more lines
// than that row allows) would be drawn through the statement's text or the bar, where the student
// cannot read it: such a line goes down to the row where the solution's lines start, and the lines
// after it follow on from there. A line that only stands beside a short statement, clear of its
// text and above the bar, keeps its place; so does every line below the bar.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/draw_record.h"
#include "platform/surface.h"

namespace vovevez::render {

// A rectangle of a surface in its own units.
struct Area {
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct StatementArea {
    std::vector<Area> drawn;            // the statement's texts and its own fraction and radical bars
    double barTop = 0, barBottom = 0;   // the bar under the statement, across the whole box
    double firstRow = 0;                // the row under the statement where a solution's lines start
    std::size_t end = 0;                // the drawing record's index after the statement's drawing
};

// Tells that `box` has just drawn the problem statement: its drawing is the box's record from
// `first` on, the bar under it the record's entry `bar`, and `firstRow` the row that follows it.
void rememberStatement(const platform::DrawingSurface& box, std::size_t first, std::size_t bar, double firstRow);

// The statement's area while `box` still shows the statement as it was drawn (not cleared since);
// nothing otherwise.
std::optional<StatementArea> statementArea(const platform::DrawingSurface& box);

// The area that a record entry covers: a text that shows something, a line, a box or a circle;
// nothing for a text of blanks only.
std::optional<Area> areaOf(const platform::DrawOp& op);

// The areas of the record's entries from `first` on (texts of blanks only left out).
std::vector<Area> areasOf(const platform::DrawRecord& record, std::size_t first);

// Whether the area overlaps the statement: its texts, its bars or the bar under it.
bool overlapsStatement(const StatementArea& statement, const Area& area);

// The row at which a line laid out from `row` (its drawing covers `line`) is to be drawn: `row`
// itself while the line keeps clear of the statement; otherwise the first row, from the
// solution's first row down a step of `rowHeight` at a time, on which it covers nothing of what
// the box shows after the statement (`shown`) and still ends above `bottom`, so that it lands
// neither through the statement nor on a line drawn before it. When no such row is left, the
// solution's first row.
double rowClearOfStatement(const StatementArea& statement, const std::vector<Area>& line, double row,
                           const std::vector<Area>& shown, double rowHeight, double bottom);

}  // namespace vovevez::render
