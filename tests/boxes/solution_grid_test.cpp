// The polynomial tables of the solution grid: entry pictures, growing the grid, border lines and
// their geometry, the column fitter, the synthetic-division cells and the per-problem reset.
#include <QDir>
#include <QFile>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "boxes/grid_fixture.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"

namespace vovevez::testing {
namespace {

using SolutionGridTest = GridTest;

TEST_F(SolutionGridTest, SetUpShowsTheGridWithNarrowColumnsAndRowsOneLineHigh)
{
    grid().setVisible(false);
    setupGRIDpixENTRY();
    const double line = heightAt("A", 16.8);
    EXPECT_TRUE(grid().isVisible());
    EXPECT_EQ(grid().rows(), 4);
    EXPECT_EQ(grid().cols(), 4);
    for (int n = 0; n < 4; ++n) {
        EXPECT_DOUBLE_EQ(grid().colWidth(n), 10);
        EXPECT_DOUBLE_EQ(grid().rowHeight(n), platform::CLng(line));
    }
    EXPECT_DOUBLE_EQ(scratch().height(), line);
    EXPECT_DOUBLE_EQ(grid().height(), 4 * platform::CLng(line));
}

TEST_F(SolutionGridTest, AnExponentEntryIsOneLineAsWideAsItsCharactersAtTheCellsTopRight)
{
    setupGRIDpixENTRY();
    entry(0, 1, "x\x1E" "2\x1F");
    const double wide = 1.1 * (widthAt("x", 16.8) + widthAt("\x1E", 8) + widthAt("2", 8) + widthAt("\x1F", 16.8));
    EXPECT_NEAR(scratch().width(), wide, 1e-6);
    EXPECT_DOUBLE_EQ(scratch().height(), heightAt("A", 16.8));
    EXPECT_DOUBLE_EQ(grid().colWidth(1), platform::CLng(wide));
    EXPECT_EQ(grid().cellPictureAlignment(), platform::flexAlignRightTop);

    // The picture is the "x" at 16.8 points with a small "2" hanging from the row's top after
    // it; the codes themselves leave no mark.
    platform::PictureBox expected(*LF, "expected");
    expected.setBorderStyle(platform::BorderStyle::None);
    expected.BackColor = scratch().BackColor;
    expected.move(0, 0, scratch().width(), scratch().height());
    expected.FontName = scratch().FontName;
    expected.FontBold = scratch().FontBold;
    expected.Cls();
    expected.FontSize = 16.8;
    expected.Print("x", platform::PrintEnd::Stay);
    expected.CurrentX += widthAt("\x1E", 8);
    expected.FontSize = 8;
    expected.Print("2", platform::PrintEnd::Stay);
    EXPECT_EQ(cellPicture(0, 1), expected.image());

    // The scratch picture is cleared, with the size of the last character and a black pen.
    EXPECT_TRUE(scratch().drawRecord().empty());
    EXPECT_DOUBLE_EQ(scratch().FontSize, 16.8);
    EXPECT_EQ(scratch().ForeColor, 0);
}

TEST_F(SolutionGridTest, AnEntryOutsideTheGridGrowsItToTheCell)
{
    struct Case {
        int row, column;
        int rows, cols;
    };
    for (const Case& c : {Case{5, 0, 6, 4}, Case{4, 0, 5, 4}, Case{0, 6, 4, 7}}) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        grid().setRows(4);
        grid().setCols(4);
        setupGRIDpixENTRY();
        const double setUpHeight = grid().rowHeight(3);
        entry(c.row, c.column, "7");
        EXPECT_EQ(grid().rows(), c.rows);
        EXPECT_EQ(grid().cols(), c.cols);
        if (c.row == 5) {
            // Row 4 comes with the grid's own height, and row 5 copies it.
            EXPECT_NE(grid().rowHeight(4), setUpHeight);
            EXPECT_DOUBLE_EQ(grid().rowHeight(5), grid().rowHeight(4));
        } else if (c.row == 4) {
            EXPECT_DOUBLE_EQ(grid().rowHeight(4), setUpHeight);
        } else {
            EXPECT_DOUBLE_EQ(grid().colWidth(4), 10);
            EXPECT_DOUBLE_EQ(grid().colWidth(5), 10);
            EXPECT_DOUBLE_EQ(grid().colWidth(6), platform::CLng(1.1 * widthAt("7", 16.8)));
        }
        double width = 0, height = 0;
        for (int n = 0; n < grid().cols(); ++n) width += grid().colWidth(n);
        for (int n = 0; n < grid().rows(); ++n) height += grid().rowHeight(n);
        EXPECT_DOUBLE_EQ(grid().width(), width);
        EXPECT_DOUBLE_EQ(grid().height(), height);
    }
}

TEST_F(SolutionGridTest, AColumnIsNeverNarrowedByAnEntry)
{
    setupGRIDpixENTRY();
    entry(0, 2, "x\x1E" "3\x1F" "+5x");
    const double wide = grid().colWidth(2);
    entry(1, 2, "1");
    EXPECT_DOUBLE_EQ(grid().colWidth(2), wide);
}

TEST_F(SolutionGridTest, EachSideWordDrawsItsBlackLineAlongTheCell)
{
    ASSERT_EQ(grid().gridLineWidth(), 1);  // the grid-line width value, added as twips
    // Offsets from the cell's rectangle: left and top from its corner; width and height, 0 for
    // the cell's own plus what is given.
    struct Case {
        const char* side;
        bool atRight, atBottom;  // the line starts at the cell's right or bottom edge
        double width, height;    // -1: the cell's width or height, plus the extra
        double extraWidth, extraHeight;
    };
    const Case cases[] = {
        {"right", true, false, 50, -1, 0, 50},  // runs 50 past the bottom, into the corner
        {"left", false, false, 50, -1, 0, 0},   // exactly as high as the cell
        {"top", false, false, -1, 50, 1, 0},
        {"bottom", false, true, -1, 50, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        ClearALLgridLINES();
        setupGRIDpixENTRY();
        entry(1, 2, "4x", c.side);
        ASSERT_EQ(lineNames().size(), 1u);
        platform::PictureBox* bar = line(c.side, 1, 2);
        ASSERT_NE(bar, nullptr);
        const Rect cell = cellOnWindow(1, 2);
        EXPECT_DOUBLE_EQ(bar->left(), cell.left + (c.atRight ? cell.width : 0));
        EXPECT_DOUBLE_EQ(bar->top(), cell.top + (c.atBottom ? cell.height : 0));
        EXPECT_DOUBLE_EQ(bar->width(), (c.width < 0 ? cell.width : c.width) + c.extraWidth);
        EXPECT_DOUBLE_EQ(bar->height(), (c.height < 0 ? cell.height : c.height) + c.extraHeight);
        EXPECT_EQ(bar->BackColor, 0);
        EXPECT_EQ(bar->borderStyle(), platform::BorderStyle::None);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(&bar->form(), &LF.get());
        EXPECT_EQ(LOKATEline, "");
    }
}

TEST_F(SolutionGridTest, BoxDrawsFourLinesAndOtherWordsNoneButAllLinesFollowTheirCells)
{
    setupGRIDpixENTRY();
    entry(0, 0, "x", "box");
    EXPECT_EQ(lineNames().size(), 4u);
    EXPECT_EQ(LOKATEline, "");

    // An entry without a side word widens column 0 and leaves the lines where they were.
    const double rightEdge = line("right", 0, 0)->left();
    const double topWidth = line("top", 0, 0)->width();
    entry(0, 0, "x\x1E" "2\x1F" "+3x-12");
    EXPECT_DOUBLE_EQ(line("right", 0, 0)->left(), rightEdge);
    EXPECT_DOUBLE_EQ(line("top", 0, 0)->width(), topWidth);

    // Any side word puts them back on their cells; a word that names no side draws nothing.
    for (const char* word : {"Top", "middle"}) {
        SCOPED_TRACE(word);
        entry(2, 3, "y", word);
        EXPECT_EQ(lineNames().size(), 4u);
        EXPECT_EQ(LOKATEline, "");
        const Rect cell = cellOnWindow(0, 0);
        EXPECT_DOUBLE_EQ(line("right", 0, 0)->left(), cell.left + cell.width);
        EXPECT_DOUBLE_EQ(line("top", 0, 0)->width(), cell.width + 1);
        EXPECT_DOUBLE_EQ(line("bottom", 0, 0)->top(), cell.top + cell.height);
    }
}

TEST_F(SolutionGridTest, ALineIsOnePerCellAndSideWhateverTheNumbers)
{
    setupGRIDpixENTRY();
    entry(1, 2, "a", "right");
    entry(1, 2, "b", "right");  // the same side again replaces the line
    entry(1, 12, "c", "right");
    entry(11, 2, "d", "right");  // would share a name with (1, 12) if the numbers ran together
    entry(0, 0, "e", "box");
    entry(0, 0, "f", "box");
    EXPECT_EQ(lineNames().size(), 7u);
    for (auto [row, column] : {std::pair{1, 2}, std::pair{1, 12}, std::pair{11, 2}}) {
        const Rect cell = cellOnWindow(row, column);
        platform::PictureBox* bar = line("right", row, column);
        ASSERT_NE(bar, nullptr);
        EXPECT_DOUBLE_EQ(bar->left(), cell.left + cell.width);
        EXPECT_DOUBLE_EQ(bar->top(), cell.top);
    }
}

TEST_F(SolutionGridTest, LinesPutBackOnTheirCellsStandInFrontOfTheGridInTheirOrder)
{
    setupGRIDpixENTRY();
    entry(0, 0, "a", "box");
    entry(1, 2, "b", "right");
    // A synthetic-division cell brings the grid in front of the lines.
    x1 = 2;
    y1 = 0;
    v = "7";
    polygridCELLp();
    entry(2, 1, "c", "bottom");

    // The window's children in stacking order, back to front.
    const QWidget* gridWidget = grid().widget();
    std::vector<const QWidget*> order;
    for (const QObject* child : gridWidget->parentWidget()->children()) {
        if (child->isWidgetType()) order.push_back(static_cast<const QWidget*>(child));
    }
    const auto place = [&](const QWidget* w) { return std::find(order.begin(), order.end(), w) - order.begin(); };
    // Every line again in front of the grid, put back row by row, column by column, in the
    // order right, left, top, bottom.
    std::vector<std::pair<std::string, std::pair<int, int>>> expected = {
        {"right", {0, 0}}, {"left", {0, 0}}, {"top", {0, 0}}, {"bottom", {0, 0}}, {"right", {1, 2}}, {"bottom", {2, 1}}};
    auto previous = place(gridWidget);
    for (const auto& [side, cell] : expected) {
        SCOPED_TRACE(side + " " + std::to_string(cell.first) + "," + std::to_string(cell.second));
        platform::PictureBox* bar = line(side, cell.first, cell.second);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->widget()->isVisibleTo(bar->widget()->parentWidget()));
        const auto here = place(bar->widget());
        EXPECT_GT(here, previous);
        previous = here;
    }
}

TEST_F(SolutionGridTest, ClearingTheLinesLeavesNoneAndIsQuietWithoutLines)
{
    ClearALLgridLINES();
    EXPECT_TRUE(lineNames().empty());
    setupGRIDpixENTRY();
    entry(0, 0, "a", "box");
    entry(3, 5, "b", "bottom");
    ASSERT_EQ(lineNames().size(), 5u);
    ClearALLgridLINES();
    EXPECT_TRUE(lineNames().empty());
    EXPECT_EQ(grid().cols(), 6);  // the grid keeps its size
}

TEST_F(SolutionGridTest, LinesThatWentWithTheirWindowAreNeitherPutBackNorMadeAgain)
{
    setupGRIDpixENTRY();
    entry(0, 0, "a", "box");
    entry(1, 1, "b", "right");
    ASSERT_EQ(lineNames().size(), 5u);
    LF.unload();

    // A new window has only the line its own entry asks for, however the lines are put back.
    setupGRIDpixENTRY();
    entry(2, 2, "c", "left");
    EXPECT_EQ(lineNames(), std::vector<std::string>{gridLineName("left", 2, 2)});
    entry(0, 0, "d");
    entry(3, 3, "e", "top");
    EXPECT_EQ(lineNames().size(), 2u);
    ClearALLgridLINES();
    EXPECT_TRUE(lineNames().empty());
}

TEST_F(SolutionGridTest, TheEntryColourComesFromPixboxFColorWhenItHoldsAValue)
{
    struct Case {
        platform::Variant colour;
        platform::Color ink;
    };
    const platform::Color red = 255, blue = 16711680;
    const Case cases[] = {
        {platform::Variant(), red},                     // never set: the pen the caller left
        {platform::Variant(""), red},                   // empty text: the same
        {platform::Variant(0), 0},                      // a number, black included
        {platform::Variant(16711680), blue},
        {platform::Variant("255"), red},
    };
    setupGRIDpixENTRY();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour.str());
        pixboxFCOLOR = c.colour;
        scratch().ForeColor = red;
        entry(0, 0, "8");
        EXPECT_TRUE(hasInk(cellPicture(0, 0), c.ink));
        EXPECT_EQ(scratch().ForeColor, 0);
    }
}

TEST_F(SolutionGridTest, TheColumnFitterMeasuresTextsWithAnUnevenMargin)
{
    // Every column at least 200 wide, the grid 100 wider than its columns.
    AutoSizePixGrid();
    for (int n = 0; n < 4; ++n) EXPECT_DOUBLE_EQ(grid().colWidth(n), 200);
    EXPECT_DOUBLE_EQ(grid().width(), 900);

    // A text at most 100 wider than one met before it keeps that one's margin.
    const std::string shorter = "WWWW", longer = "WWWW.", much = "WWWWWW";
    const std::int32_t s = platform::CLng(scratch().TextWidth(shorter));
    const std::int32_t l = platform::CLng(scratch().TextWidth(longer));
    const std::int32_t m = platform::CLng(scratch().TextWidth(much));
    ASSERT_GT(l, s);
    ASSERT_LE(l - s, 100);
    ASSERT_GT(m - s, 100);
    struct Case {
        std::string first, second;
        double width;
    };
    const Case cases[] = {
        {shorter, longer, s + 200.0},
        {longer, shorter, l + 200.0},
        {shorter, much, m + 200.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + " then " + c.second);
        grid().setTextMatrix(1, 2, c.first);
        grid().setTextMatrix(3, 2, c.second);
        AutoSizePixGrid();
        EXPECT_DOUBLE_EQ(grid().colWidth(2), c.width);
        EXPECT_DOUBLE_EQ(grid().width(), 100 + 3 * 200 + c.width);
    }
}

TEST_F(SolutionGridTest, ASyntheticDivisionCellShowsItsNumberInThePenColour)
{
    grid().setVisible(false);
    scratch().FontSize = 7;  // as an answer picture leaves it
    pixboxFCOLOR = 0;        // a colour left by another solution does not override the pen
    scratch().ForeColor = 255;
    x1 = 0;
    y1 = 1;
    v = " 3";
    polygridCELLp();
    EXPECT_TRUE(grid().isVisible());
    EXPECT_DOUBLE_EQ(grid().rowHeight(0), platform::CLng(heightAt("A", 16.8)));
    const QImage& picture = cellPicture(0, 1);
    EXPECT_TRUE(hasInk(picture, 255));
    EXPECT_FALSE(hasInk(picture, 0));
    EXPECT_EQ(grid().cellPictureAlignment(), platform::flexAlignRightTop);
    EXPECT_EQ(scratch().ForeColor, 0);
    EXPECT_TRUE(scratch().drawRecord().empty());
    EXPECT_TRUE(lineNames().empty());

    // The next cell, in a grid already shown, keeps the earlier ones and grows the grid.
    scratch().ForeColor = 16711680;
    x1 = 2;
    y1 = 4;
    v = "-12";
    polygridCELLp();
    EXPECT_EQ(grid().cols(), 5);
    EXPECT_TRUE(hasInk(cellPicture(2, 4), 16711680));
    EXPECT_TRUE(hasInk(cellPicture(0, 1), 255));
}

TEST_F(SolutionGridTest, EntriesReachTheirCellsWithoutAFileEvenInAReadOnlyFolder)
{
    const QString folder = QDir::currentPath();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    setupGRIDpixENTRY();
    entry(0, 0, "x\x1E" "2\x1F", "bottom");
    std::string value = "[3]\\2";
    wordGRIDpic(1, 1, value);
    scratch().ForeColor = 255;
    x1 = 2;
    y1 = 2;
    v = "5";
    polygridCELLp();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (auto [row, column] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}}) {
        EXPECT_FALSE(cellPicture(row, column).isNull());
    }
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(SolutionGridTest, ThePerProblemResetRemovesEveryLineAndEmptiesEveryCell)
{
    setupGRIDpixENTRY();
    entry(0, 0, "x", "box");
    entry(5, 6, "y", "right");
    wordGRIDp(1, 1, std::string(" RATE"));
    const int rows = grid().rows(), cols = grid().cols();
    const double width = grid().colWidth(6);
    CLEAR();
    EXPECT_TRUE(lineNames().empty());
    EXPECT_FALSE(grid().isVisible());
    EXPECT_FALSE(scratch().isVisible());
    EXPECT_EQ(grid().rows(), rows);
    EXPECT_EQ(grid().cols(), cols);
    EXPECT_DOUBLE_EQ(grid().colWidth(6), width);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            EXPECT_EQ(grid().textMatrix(r, c), "");
            EXPECT_TRUE(cellPicture(r, c).isNull());
        }
    }
}

}  // namespace
}  // namespace vovevez::testing
