// A shown grid paints again only the cells that changed, and keeps the pixels of its text cells
// between paintings: step by step it must show what a grid given the same cells and painted
// whole at once shows.
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/flex_grid.h"
#include "platform/form.h"
#include "support/fixture.h"

namespace vovevez::platform {
namespace {

class GridWindow : public Form {
public:
    GridWindow() : Form("GridWindow") { setClientSize(6000, 3000); }
    // The grid takes the window as its container, and as a member it is destroyed before the base
    // Form.
    FlexGrid grid{*this, "pixgrid"};
};

using FlexGridPaint = testing::SharedStateTest;

TEST_F(FlexGridPaint, AGridPaintedCellByCellShowsWhatAGridPaintedWholeShows)
{
    using Change = std::function<void(FlexGrid&)>;
    // The steps build on each other: each change finds the grid as the steps before it left it, so
    // their order matters.
    const struct {
        const char* what;
        Change change;
    } steps[] = {
        {"layout",
         [](FlexGrid& g) {
             g.move(100, 100, 4500, 1500);
             g.setRows(5);
             g.setCols(4);
             g.setColWidth(0, 600);
             g.setTextMatrix(0, 1, "Amount");
             g.setTextMatrix(0, 2, "a heading far wider than its column");
             g.setTextMatrix(1, 0, "first");
         }},
        {"one cell's text", [](FlexGrid& g) { g.setTextMatrix(1, 1, "x + 5"); }},
        {"cells in several rows",
         [](FlexGrid& g) {
             g.setTextMatrix(2, 1, "1.96");
             g.setTextMatrix(3, 2, ".4750");
             g.setTextMatrix(4, 3, "a text far wider than its cell");
         }},
        {"a text replaced and another emptied",
         [](FlexGrid& g) {
             g.setTextMatrix(1, 1, "2x - 7");
             g.setTextMatrix(2, 1, "");
         }},
        {"the current cell's look",
         [](FlexGrid& g) {
             // The look setters act on the current cell, so the row and column are chosen first;
             // here that is cell (3, 2), which holds ".4750".
             g.setRow(3);
             g.setCol(2);
             g.setCellAlignment(flexAlignCenterCenter);
             g.setCellBackColor(65535);
             g.setCellForeColor(255);
             g.setCellFontBold(true);
         }},
        {"a cell given the text it has", [](FlexGrid& g) { g.setTextMatrix(3, 2, ".4750"); }},
        {"a column widened under its texts", [](FlexGrid& g) { g.setColWidth(1, 1500); }},
        {"a cell changed after the widening", [](FlexGrid& g) { g.setTextMatrix(2, 3, "12"); }},
        {"a row highlighted", [](FlexGrid& g) { g.setHighlightedRow(2); }},
        {"a text back to an earlier one", [](FlexGrid& g) { g.setTextMatrix(1, 1, "x + 5"); }},
        {"emptied and written again",
         [](FlexGrid& g) {
             // Clearing keeps the number of rows and columns, so cell (1, 2) can be written at
             // once.
             g.clear();
             g.setTextMatrix(1, 2, "40%");
         }},
    };
    // One window lives through all steps, so whatever its grid keeps between paintings is carried
    // from step to step.
    GridWindow stepped;
    stepped.Show();
    QApplication::processEvents();
    std::vector<Change> applied;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(stepped.grid);
        // Lets this step be painted before the next one; otherwise several changes could merge
        // into a single painting.
        QApplication::processEvents();
        // Recorded before the second window is built, so that window gets this step too: at the
        // third step it replays three changes.
        applied.push_back(step.change);

        GridWindow whole;
        // All changes come before Show, so the new grid's first painting already has every cell in
        // its final state.
        for (const Change& change : applied) change(whole.grid);
        whole.Show();
        QApplication::processEvents();
        EXPECT_EQ(stepped.grid.widget()->grab().toImage(), whole.grid.widget()->grab().toImage());
    }
}

}  // namespace
}  // namespace vovevez::platform
