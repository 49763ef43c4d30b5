#include "chapters/ch12/areas_form.h"

#include "chapters/ch12/normal_curve.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/side_windows.h"
#include "platform/runtime.h"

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

AreasTableForm::AreasTableForm() : Form("AreasForm")
{
    setCaption("Areas Under The Noraml Curve Between Z=0 and Another Z");
    // The design's size, and a strip under the grid for the Close button: a student closes the
    // table inside it, not only with the window manager's frame.
    setClientSize(12936, 9288 + 540);
    FontName = "MS Sans Serif";
    FontSize = 9.6;
    FontBold = true;
    AreasGrid.move(360, 240, 12492, 9012);
    AreasGrid.setRows(32);
    AreasGrid.setCols(11);
    AreasGrid.setFixedRows(1);
    AreasGrid.setFixedCols(1);
    AreasGrid.setFont({"MS Sans Serif", 9.6, true});
    // Every row shows within the grid's height.
    for (int r = 0; r < AreasGrid.rows(); ++r) AreasGrid.setRowHeight(r, 255);
    CloseTable.move(360, 9288 + 60, 1500, 420);
    CloseTable.setCaption("&Close");
    CloseTable.onClick("CloseTable_Click", [this] { queryUnload(); });
}

// The table is built column by column; the marking stops at the cell looked up, so the yellow
// cells are the part of its row to its left and the part of its column above it. The label
// column takes the mark only in the last pass (hundredths digit 9).
void AreasTableForm::Form_Load()
{
    auto& grid = AreasGrid;
    grid.setTextMatrix(0, 0, "z");
    grid.setColWidth(0, TextWidth("(3.9)"));
    double gridWidth = TextWidth("(3.9999)");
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
    for (int c = 1; c <= 10; ++c) gridWidth += grid.colWidth(c);
    grid.setWidth(gridWidth);
}

void AreasTableForm::Form_Activate() { areasOFF = ""; }

void AreasTableForm::Form_Unload(int&)
{
    LFface->ShowAreaTable.setVisible(true);
    LFface->window.setEnabled(true);
    areasOFF = "off";
}

void showNormalAreaTable()
{
    placeClearOfTheProblem(*AreasForm);
    AreasForm->Show();
}

}  // namespace vovevez
