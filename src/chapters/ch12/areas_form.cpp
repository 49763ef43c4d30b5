#include "chapters/ch12/areas_form.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "chapters/ch12/normal_curve.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/side_windows.h"
#include "platform/runtime.h"
#include "platform/units.h"
#include "platform/window_placement.h"
#include "tools/calculator.h"

namespace vovevez {

namespace {

constexpr platform::Color green = 10092441;  // light green: even rows
constexpr platform::Color pink = 16764159;   // light pink: odd rows
constexpr platform::Color yellow = 65535;    // the row and column that lead to the cell
constexpr platform::Color red = 255;         // the cell looked up

// A number as it is joined into text: a zero before a bare point (0.1).
std::string plainText(double x)
{
    std::string t = platform::CStr(x);
    if (t.rfind(".", 0) == 0) t = "0" + t;
    return t;
}

}  // namespace

// The table's design size, in points; a screen too small for it beside the lesson gets it smaller.
constexpr double designPoints = 9.6;
constexpr double tablePoints[] = {designPoints, 9.0, 8.4, 7.8, 7.2};
// The window's margin round the grid and the Close button, in twips.
constexpr double edge = 120;

AreasTableForm::AreasTableForm() : Form("AreasForm")
{
    setCaption("Areas Under The Noraml Curve Between Z=0 and Another Z");
    FontName = "MS Sans Serif";
    FontBold = true;
    AreasGrid.setRows(32);
    AreasGrid.setCols(11);
    AreasGrid.setFixedRows(1);
    AreasGrid.setFixedCols(1);
    // A student closes the table with the button under it, not only with the window manager's
    // frame.
    CloseTable.setCaption("&Close");
    CloseTable.onClick("CloseTable_Click", [] { AreasForm.unload(); });
}

void AreasTableForm::Form_Load()
{
    fillTable();
    layOut(designPoints);
}

// The table is built column by column; the marking stops at the cell looked up, so the yellow
// cells are the part of its row to its left and the part of its column above it. The label
// column takes the mark only in the last pass (hundredths digit 9).
void AreasTableForm::fillTable()
{
    auto& grid = AreasGrid;
    grid.setTextMatrix(0, 0, "z");
    for (int c = 1; c <= 10; ++c) grid.setTextMatrix(0, c, ".0" + std::to_string(c - 1));
    for (int i = 0; i <= 9; ++i) {
        for (int j = 0; j <= 30; ++j) {
            const bool marking = R == "on";
            const platform::Color plain = j % 2 == 0 ? green : pink;
            grid.setRow(j + 1);
            grid.setCol(0);
            grid.setCellBackColor(marking && (j == X0 || i == Y0) ? yellow : plain);
            grid.setText(plainText(j / 10.0));

            v = platform::Str(centralArea(j / 10.0 + i / 100.0));
            FILTER();
            TENthousandth();
            grid.setRow(j + 1);
            grid.setCol(i + 1);
            grid.setText(v);
            grid.setCellBackColor(plain);
            if (marking && (j == X0 || i == Y0)) grid.setCellBackColor(yellow);
            if (marking && j == X0 && i == Y0) {
                grid.setCellBackColor(red);
                R = "";
            }
        }
    }
    w = "";
}

// The label column as wide as "(3.9)", each area column as wide as "(.0000)", and the grid as
// wide as "(3.9999)" and the area columns: the text of every cell shows whole. The rows keep the
// design's height for the design's size.
void AreasTableForm::layOut(double points)
{
    auto& grid = AreasGrid;
    FontSize = points;
    grid.setFont({"MS Sans Serif", points, true});
    const double rowHeight = std::round(255 * points / designPoints);
    for (int r = 0; r < grid.rows(); ++r) grid.setRowHeight(r, rowHeight);
    grid.setColWidth(0, TextWidth("(3.9)"));
    double gridWidth = TextWidth("(3.9999)");
    for (int c = 1; c <= 10; ++c) {
        grid.setColWidth(c, TextWidth("(.0000)"));
        gridWidth += grid.colWidth(c);
    }
    // Each row and the grid's edge take a line of one pixel.
    const double gridHeight = grid.rows() * (rowHeight + platform::twipsPerPixel) + 2 * platform::twipsPerPixel;
    grid.move(edge, edge, gridWidth, gridHeight);
    CloseTable.move(edge, 2 * edge + gridHeight, 1500, 420);
    setClientSize(2 * edge + gridWidth, 3 * edge + gridHeight + CloseTable.height());
}

void AreasTableForm::Form_Activate() { areasOFF = ""; }

void AreasTableForm::Form_Unload(int&)
{
    LFface->ShowAreaTable.setVisible(true);
    // A calculator opened beside the table (a worked solution's table leaves the lesson usable)
    // keeps the lesson's input until its own OFF gives it back.
    if (!(Calculator.isLoaded() && Calculator->isVisible())) LFface->window.setEnabled(true);
    areasOFF = "off";
}

// The table opens where it leaves in sight what the student reads and presses while a worked
// solution goes on beside it: the problem box, the message box and the lesson's buttons, and the
// rest of the lesson window as far as the screen allows. On a screen with no such room for it at
// its design size it is drawn smaller, down to the smallest size that stays easy to read; where
// even that has no room, it covers as little of them as it can at that size.
double placeBesideTheLesson(AreasTableForm& table, const platform::ScreenRect& screen)
{
    const std::vector<platform::ScreenRect> inUse = lessonPartsInUse();
    std::vector<platform::ScreenRect> keepClear = inUse;
    keepClear.push_back(platform::screenRectOf(LFface->window));
    const auto clearOfTheLesson = [&](const platform::ScreenRect& place) {
        return std::all_of(inUse.begin(), inUse.end(),
                           [&](const platform::ScreenRect& part) { return platform::overlapArea(place, part) == 0; });
    };
    for (std::size_t n = 0; n < std::size(tablePoints); ++n) {
        table.layOut(tablePoints[n]);
        const platform::ScreenRect place = platform::placeClearOf(table.width(), table.height(), screen, keepClear);
        if (clearOfTheLesson(place) || n + 1 == std::size(tablePoints)) {
            table.move(place.left, place.top, table.width(), table.height());
            return tablePoints[n];
        }
    }
    return designPoints;
}

bool closeNormalAreaTable()
{
    if (!AreasForm.isLoaded()) return false;
    AreasForm.unload();
    return true;
}

// A table already open stays where it is (the student may have moved it); a worked solution that
// looks a further z up meanwhile marks the new cell in it.
void showNormalAreaTable()
{
    const bool loaded = AreasForm.isLoaded();
    AreasTableForm& table = *AreasForm;
    if (loaded && R == "on") table.fillTable();
    if (!table.isVisible()) placeBesideTheLesson(table, platform::availableScreenArea());
    table.Show();
}

}  // namespace vovevez
