// The polynomial tables of the worked-solution grid: entries drawn in the scratch picture and
// handed to their cells, border lines over the grid, and the column fitter of the text cells.
#include "boxes/solution_grid.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "platform/handlers.h"
#include "platform/runtime.h"
#include "render/shown_text.h"
#include "render/statement_area.h"

namespace vovevez {

namespace {

constexpr double entrySize = 16.8;   // an entry's text, and the "A" that sets its height
constexpr double raisedSize = 8;     // after character 30, until character 31
constexpr double widthFactor = 1.1;  // each character widens the entry picture by this much
constexpr double newColumnWidth = 10;
constexpr double lineThickness = 50;
constexpr platform::Color black = 0;

// The sides in the order they are created and put back.
const std::array<std::string, 4> sides = {"right", "left", "top", "bottom"};

const std::string linePrefix = "CELLline";

// A border line by its cell and side (the index into `sides`), ordered as the lines are put
// back: cell by cell, row by row, each cell's sides in their order.
struct CellLine {
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::size_t side = 0;
    auto operator<=>(const CellLine&) const = default;
};

// Every border line placeLine has put on the window, and perhaps some that have gone since with
// their window (a line's name then finds nothing). Lines come only from placeLine and go with
// ClearALLgridLINES or their window, so the lines are found here without walking the window's
// controls.
std::set<CellLine>& placedLines()
{
    static std::set<CellLine> lines;
    return lines;
}

// A cell's rectangle inside the grid.
struct CellRect {
    double left, top, width, height;
};

CellRect currentCell(const platform::FlexGrid& grid)
{
    return {grid.cellLeft(), grid.cellTop(), grid.cellWidth(), grid.cellHeight()};
}

// A black bar 50 twips thick along one side of a cell, over the grid. The right bar runs 50 past
// the cell's bottom, so it also fills the corner under a bottom bar; top and bottom bars are as
// long as the cell is wide plus the grid-line width value. A bar that is already there is moved
// and brought to the front, as a new one would be: put back where it stands, it costs no
// repaint, where a new bar would repaint itself and what lay under the old one.
void placeLine(std::size_t sideIndex, std::int32_t row, std::int32_t column, const CellRect& cell,
               platform::PictureBox* line = nullptr)
{
    LessonFace& form = *LFface;
    const std::string& side = sides[sideIndex];
    const double gridLeft = form.pixgrid.left();
    const double gridTop = form.pixgrid.top();
    const double lineWidth = form.pixgrid.gridLineWidth();
    double left = gridLeft + cell.left, top = gridTop + cell.top, width = lineThickness, height = lineThickness;
    if (side == "right") {
        left += cell.width;
        height = cell.height + lineThickness;
    } else if (side == "left") {
        height = cell.height;
    } else if (side == "top") {
        width = cell.width + lineWidth;
    } else {
        top += cell.height;
        width = cell.width + lineWidth;
    }
    if (!line) {
        const std::string name = gridLineName(side, row, column);
        line = dynamic_cast<platform::PictureBox*>(form.window.findControl(name));
        if (!line) {
            line = &form.window.addPictureBox(name);
            line->setBorderStyle(platform::BorderStyle::None);
        }
        placedLines().insert(CellLine{row, column, sideIndex});
    }
    line->setZOrder(0);
    line->BackColor = black;
    line->setVisible(true);
    line->move(left, top, width, height);
}

// Steps shared by an entry and a synthetic-division cell: draws the text at 16.8 points in the
// scratch picture's pen, grows the grid until the cell exists, widens the column, resizes the
// grid and hands a copy of the picture to the cell, aligned to its top right corner. Leaves the
// cell current.
void placeEntry(std::int32_t row, std::int32_t column, const std::string& text)
{
    LessonFace& form = *LFface;
    auto& scratch = form.pixBOX;
    auto& grid = form.pixgrid;

    // The picture widens by each character's share as it goes, so its final size is known before
    // anything is drawn: it takes that size at once (the cleared picture stays blank, whatever
    // size it had), and the characters are drawn into it, each one well inside its share.
    scratch.CurrentX = 0;
    scratch.FontSize = entrySize;
    const double height = scratch.TextHeight("A");
    double width = 0;
    for (char ch : text) {
        if (ch == '\x1E') scratch.FontSize = raisedSize;
        if (ch == '\x1F') scratch.FontSize = entrySize;
        width += widthFactor * scratch.TextWidth(std::string(1, ch));
    }
    scratch.move(scratch.left(), scratch.top(), width, height);
    scratch.FontSize = entrySize;
    for (char ch : text) {
        const std::string character(1, ch);
        const bool sizeCode = ch == '\x1E' || ch == '\x1F';
        if (ch == '\x1E') scratch.FontSize = raisedSize;
        if (ch == '\x1F') scratch.FontSize = entrySize;
        // The size codes take their room on the row like any character, but leave no mark.
        if (sizeCode) scratch.CurrentX = scratch.CurrentX + scratch.TextWidth(character);
        else scratch.Print(character, platform::PrintEnd::Stay);
    }

    if (grid.rows() <= row) {
        grid.setRows(row + 1);
        grid.setRowHeight(row, grid.rowHeight(row - 1));
    }
    while (grid.cols() <= column) {
        grid.setCols(grid.cols() + 1);
        grid.setColWidth(grid.cols() - 1, newColumnWidth);
    }
    grid.setRow(row);
    grid.setCol(column);
    if (width > grid.colWidth(column)) grid.setColWidth(column, platform::CLng(width));

    double gridWidth = 0, gridHeight = 0;
    for (int c = 0; c < grid.cols(); ++c) gridWidth += grid.colWidth(c);
    for (int r = 0; r < grid.rows(); ++r) gridHeight += grid.rowHeight(r);
    grid.setWidth(gridWidth);
    grid.setHeight(gridHeight);

    grid.setCellPictureAlignment(platform::flexAlignRightTop);
    grid.setCellPicture(scratch.image().copy(), scratch.drawRecord());
}

// The place the lesson window last gave the grid; a grid found elsewhere was placed by a solution.
struct OwnPlace {
    bool set = false;
    double left = 0, top = 0;
};

OwnPlace& ownPlace()
{
    static OwnPlace place;
    return place;
}

// The room kept between the grid and what the problem box shows.
constexpr double clearance = 45;

// The problem box's drawings in the window's twips, each widened by the clearance.
std::vector<render::Area> drawingsInTheBox(const platform::PictureBox& box)
{
    std::vector<render::Area> drawn;
    for (const platform::DrawOp& op : box.drawRecord()) {
        const auto area = render::areaOf(op);
        if (!area) continue;
        drawn.push_back({box.left() + area->left - clearance, box.top() + area->top - clearance,
                         box.left() + area->right + clearance, box.top() + area->bottom + clearance});
    }
    return drawn;
}

// Puts the border lines back onto their cells after the grid moved; the current cell and the
// pending line stay as the solution left them.
void moveBorderLinesWithTheGrid()
{
    if (placedLines().empty()) return;
    auto& grid = LFface->pixgrid;
    const std::int32_t row = grid.row(), column = grid.col();
    const std::string pending = LOKATEline;
    adjustLINES();
    grid.setRow(row);
    grid.setCol(column);
    LOKATEline = pending;
}

// `pixboxFCOLOR` colours an entry when it holds a value: any number, or a text that is not empty.
bool entryColourSet()
{
    return !pixboxFCOLOR.isEmpty() && !(pixboxFCOLOR.isText() && pixboxFCOLOR.str().empty());
}

}  // namespace

std::string gridLineName(const std::string& side, std::int32_t row, std::int32_t column)
{
    // The separator keeps row 1, column 12 apart from row 11, column 2.
    return linePrefix + side + std::to_string(row) + "_" + std::to_string(column);
}

void setupGRIDpixENTRY()
{
    platform::FailureScope scope("setupGRIDpixENTRY");
    LessonFace& form = *LFface;
    auto& grid = form.pixgrid;
    grid.setVisible(true);
    for (int c = 0; c < grid.cols(); ++c) grid.setColWidth(c, newColumnWidth);
    form.pixBOX.setHeight(form.pixBOX.TextHeight("A"));
    double gridHeight = 0;
    for (int r = 0; r < grid.rows(); ++r) {
        grid.setRowHeight(r, platform::CLng(form.pixBOX.height()));
        gridHeight += grid.rowHeight(r);
    }
    grid.setHeight(gridHeight);
}

void GRIDpixENTRY(std::int32_t row, std::int32_t column, const std::string& text)
{
    platform::FailureScope scope("GRIDpixENTRY", {{"row", row}, {"column", column}, {"text", text},
                                                  {"LOKATEline", LOKATEline}});
    const render::ShownTextScope shown(render::ShownIn::grid, text, false, row, column);
    LessonFace& form = *LFface;
    auto& scratch = form.pixBOX;
    scratch.Cls();
    if (entryColourSet()) scratch.ForeColor = platform::CLng(pixboxFCOLOR.num());
    placeEntry(row, column, text);
    scratch.Cls();

    const CellRect cell = currentCell(form.pixgrid);
    const std::int32_t cellRow = form.pixgrid.row();
    const std::int32_t cellColumn = form.pixgrid.col();
    for (std::size_t side = 0; side < sides.size(); ++side) {
        if (LOKATEline == "box" || LOKATEline == sides[side]) placeLine(side, cellRow, cellColumn, cell);
    }
    if (!LOKATEline.empty()) adjustLINES();
    scratch.ForeColor = black;
}

void adjustLINES()
{
    platform::FailureScope scope("adjustLINES");
    LessonFace& form = *LFface;
    auto& grid = form.pixgrid;
    // The lines on the grid's cells are put back in their order, so that they stand in front of
    // each other as they always do; a line that has gone with its window is forgotten.
    const int rows = grid.rows();
    const int columns = grid.cols();
    auto& lines = placedLines();
    for (auto it = lines.begin(); it != lines.end();) {
        const CellLine line = *it;
        auto* box = dynamic_cast<platform::PictureBox*>(
            form.window.findControl(gridLineName(sides[line.side], line.row, line.column)));
        if (!box) {
            it = lines.erase(it);
            continue;
        }
        ++it;
        if (line.row >= rows || line.column >= columns) continue;
        grid.setRow(line.row);
        grid.setCol(line.column);
        placeLine(line.side, line.row, line.column, currentCell(grid), box);
    }
    // The current cell ends on the grid's last cell, as after a walk over every cell.
    if (rows > 0 && columns > 0) {
        grid.setRow(rows - 1);
        grid.setCol(columns - 1);
    }
    LOKATEline = "";
}

void ClearALLgridLINES()
{
    if (placedLines().empty()) return;
    // Only the window's own border lines carry the prefix; each is removed once.
    LessonFace& form = *LFface;
    for (const std::string& name : form.window.controlNames()) {
        if (name.rfind(linePrefix, 0) == 0) form.window.removeControl(name);
    }
    placedLines().clear();
}

void AutoSizePixGrid()
{
    platform::FailureScope scope("AutoSizePixGrid");
    LessonFace& form = *LFface;
    auto& grid = form.pixgrid;
    // The table is its first four rows and columns and any further one that holds text. Rows and
    // columns beyond, and rows made higher, are what a table of pictures (a polynomial table) left
    // in the grid: those rows are one line of text again, and the grid shows the table alone, so
    // that a text table never stands larger than its text.
    constexpr int tableCells = 4;
    int usedRows = std::min(tableCells, grid.rows()), usedCols = std::min(tableCells, grid.cols());
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            if (grid.textMatrix(r, c).empty()) continue;
            usedRows = std::max(usedRows, r + 1);
            usedCols = std::max(usedCols, c + 1);
        }
    }
    bool leftByAnotherTable = grid.rows() > usedRows;
    for (int r = 0; r < grid.rows(); ++r) {
        if (!grid.rowHeightSet(r)) continue;
        grid.resetRowHeight(r);
        leftByAnotherTable = true;
    }
    if (leftByAnotherTable) {
        const double line = grid.gridLines() ? grid.gridLineWidth() * platform::twipsPerPixel : 0;
        double gridHeight = line;
        for (int r = 0; r < usedRows; ++r) gridHeight += grid.rowHeight(r) + line;
        grid.setHeight(gridHeight);
    }
    double gridWidth = 100;
    for (nCol = 0; nCol < grid.cols(); ++nCol) {
        nMaxWidth = 0;
        for (nRow = 0; nRow < grid.rows(); ++nRow) {
            nWidth = platform::CLng(form.pixBOX.TextWidth(grid.textMatrix(nRow, nCol)));
            if (nWidth + 100 > nMaxWidth) nMaxWidth = nWidth + 200;
        }
        // A width the column has already asks for no new picture of the grid.
        if (grid.colWidth(nCol) != nMaxWidth) grid.setColWidth(nCol, nMaxWidth);
        if (nCol < usedCols) gridWidth += nMaxWidth;
    }
    grid.setWidth(gridWidth);
}

void placeGridAt(double left, double top)
{
    LFface->pixgrid.move(left, top);
    ownPlace() = {true, left, top};
}

bool gridAtTheLessonWindowsPlace()
{
    const auto& grid = LFface->pixgrid;
    const OwnPlace& own = ownPlace();
    return own.set && grid.left() == own.left && grid.top() == own.top;
}

void keepGridClearOfTheWorking()
{
    LessonFace& form = *LFface;
    auto& grid = form.pixgrid;
    if (!grid.isVisible() || !gridAtTheLessonWindowsPlace()) return;
    const auto& box = form.pbox;
    const double width = grid.width(), height = grid.height();
    const render::Area inside{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
    const double lastLeft = inside.right - width, lastTop = inside.bottom - height;
    const auto intoTheBoxX = [&](double x) { return std::max(inside.left, std::min(x, lastLeft)); };
    const auto intoTheBoxY = [&](double y) { return std::max(inside.top, std::min(y, lastTop)); };
    const std::vector<render::Area> drawn = drawingsInTheBox(box);
    const auto covered = [&](double x, double y) {
        const render::Area table{x, y, x + width, y + height};
        return static_cast<int>(
            std::count_if(drawn.begin(), drawn.end(), [&](const render::Area& d) { return render::overlap(table, d); }));
    };

    const double x0 = intoTheBoxX(grid.left()), y0 = intoTheBoxY(grid.top());
    double bestX = x0, bestY = y0;
    if (covered(x0, y0) > 0) {
        // The places where an edge of the grid meets an edge of a drawing or of the box, tried
        // nearest first: the first that covers nothing, or else the one that covers least.
        std::vector<double> xs{x0, inside.left, lastLeft}, ys{y0, inside.top, lastTop};
        for (const render::Area& d : drawn) {
            xs.push_back(d.right);
            xs.push_back(d.left - width);
            ys.push_back(d.bottom);
            ys.push_back(d.top - height);
        }
        const auto keepInside = [](std::vector<double>& values, double first, double last) {
            std::erase_if(values, [&](double value) { return value < first || value > std::max(first, last); });
            std::sort(values.begin(), values.end());
            values.erase(std::unique(values.begin(), values.end()), values.end());
        };
        keepInside(xs, inside.left, lastLeft);
        keepInside(ys, inside.top, lastTop);
        struct Candidate {
            double distance, x, y;
        };
        std::vector<Candidate> candidates;
        candidates.reserve(xs.size() * ys.size());
        for (double x : xs)
            for (double y : ys) candidates.push_back({std::fabs(x - x0) + std::fabs(y - y0), x, y});
        std::sort(candidates.begin(), candidates.end(),
                  [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
        int fewest = std::numeric_limits<int>::max();
        for (const Candidate& c : candidates) {
            const int count = covered(c.x, c.y);
            if (count < fewest) {
                fewest = count;
                bestX = c.x;
                bestY = c.y;
            }
            if (count == 0) break;
        }
    }
    if (bestX != grid.left() || bestY != grid.top()) {
        grid.move(bestX, bestY);
        moveBorderLinesWithTheGrid();
    }
    ownPlace() = {true, grid.left(), grid.top()};
}

void polygridCELLp()
{
    platform::FailureScope scope("polygridCELLp", {{"x1", x1}, {"y1", y1}, {"v", v}});
    const render::ShownTextScope shown(render::ShownIn::grid, v, false, x1, y1);
    LessonFace& form = *LFface;
    auto& scratch = form.pixBOX;
    if (!form.pixgrid.isVisible()) {
        scratch.FontSize = entrySize;
        setupGRIDpixENTRY();
    }
    form.pixgrid.setZOrder(0);
    scratch.Cls();
    placeEntry(x1, y1, v);
    scratch.Cls();
    scratch.ForeColor = black;
}

}  // namespace vovevez
