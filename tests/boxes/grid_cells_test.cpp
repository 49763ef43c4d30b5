// Single cells of the solution grid: plain text cut of its trailing blanks and centred, and text
// in the cell notation drawn into the scratch picture and handed to the cell.
#include <algorithm>

#include "boxes/grid_fixture.h"
#include "platform/runtime.h"

namespace vovevez::testing {
namespace {

class GridCellsTest : public GridTest {
protected:
    // Draws a text into cell (1, 1) of a grid whose columns are 10 wide.
    static void pictureCell(std::string text, const std::string& color = "")
    {
        Color = color;
        grid().setColWidth(1, 10);
        wordGRIDpic(1, 1, text);
    }
    static double w8(const std::string& text) { return widthAt(text, 8); }
    static double line8() { return heightAt("A", 8); }
};

TEST_F(GridCellsTest, PlainTextLosesItsTrailingBlanksInTheCallersVariable)
{
    struct Case {
        std::string text;
        std::string cut;
    };
    const Case cases[] = {
        {" RATE  ", " RATE"},  // the leading blank of a number text stays
        {"", ""},              // empties the cell
        {"   ", ""},           // blanks only: an empty cell
        {"TIME", "TIME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.text + "]");
        grid().setTextMatrix(0, 1, "old");
        std::string text = c.text;
        wordGRIDp(0, 1, text);
        EXPECT_EQ(text, c.cut);
        EXPECT_EQ(grid().textMatrix(0, 1), c.cut);
        grid().setRow(0);
        grid().setCol(1);
        EXPECT_EQ(grid().cellAlignment(), platform::flexAlignCenterCenter);
        // Every column is fitted again in the scratch picture's font.
        const double fitted = c.cut.empty() ? 200 : platform::CLng(scratch().TextWidth(c.cut)) + 200;
        EXPECT_DOUBLE_EQ(grid().colWidth(1), fitted);
        EXPECT_DOUBLE_EQ(grid().colWidth(3), 200);
        EXPECT_DOUBLE_EQ(grid().width(), 100 + 3 * 200 + fitted);
    }
}

TEST_F(GridCellsTest, ACellOutsideTheGridIsARunTimeFailure)
{
    EXPECT_THROW(wordGRIDp(4, 0, std::string("x")), platform::RuntimeFailure);
    EXPECT_THROW(wordGRIDpic(0, 4, std::string("x")), platform::RuntimeFailure);
    EXPECT_EQ(grid().rows(), 4);
    EXPECT_EQ(grid().cols(), 4);
}

TEST_F(GridCellsTest, ARedRadicalIsOverlinedOverItsRadicandOnly)
{
    pictureCell("R[3]\\2D", "yes");
    EXPECT_EQ(printed(scratch()), std::string("\xD6" "3/2 "));
    const DrawOp sign = textRun("\xD6", scratch());
    EXPECT_EQ(sign.fontName, "symbol");
    EXPECT_TRUE(sign.bold);
    EXPECT_DOUBLE_EQ(sign.fontSize, 8);
    for (const char* part : {"\xD6", "3", "/", "2"}) EXPECT_EQ(textRun(part, scratch()).color, 255) << part;
    EXPECT_EQ(textRun(" ", scratch()).color, 0);  // "D" ended the red span before the appended blank

    // One line along the top of the 3, as wide as it, in red.
    const auto lines = ofKind(DrawKind::Line, scratch());
    ASSERT_EQ(lines.size(), 1u);
    const DrawOp three = textRun("3", scratch());
    EXPECT_DOUBLE_EQ(lines[0].x, platform::CLng(three.x));
    EXPECT_DOUBLE_EQ(lines[0].y, platform::CLng(three.y));
    EXPECT_DOUBLE_EQ(lines[0].x2, platform::CLng(three.x) + platform::CInt(three.width));
    EXPECT_DOUBLE_EQ(lines[0].y2, lines[0].y);
    EXPECT_EQ(lines[0].color, 255);

    // The column is as wide as "A" and every character but "R" and "D".
    std::int32_t total = 0;
    for (char ch : std::string("[3]\\2")) total = platform::CLng(total + w8(std::string(1, ch)));
    EXPECT_DOUBLE_EQ(grid().colWidth(1), platform::CLng(w8("A") + total));
    EXPECT_EQ(scratch().ForeColor, 0);
    EXPECT_DOUBLE_EQ(scratch().FontSize, 7);

    // Without colour codes the letters are drawn, and the width still leaves them out.
    pictureCell("R[3]\\2D", "no");
    EXPECT_EQ(printed(scratch()), std::string("R\xD6" "3/2D "));
    EXPECT_DOUBLE_EQ(grid().colWidth(1), platform::CLng(w8("A") + total));
}

TEST_F(GridCellsTest, AFractionIsStackedWithItsBarFromTheLeftEdge)
{
    struct Case {
        const char* text;
        const char* top;     // printed on the first row
        const char* bottom;  // printed on the second
    };
    const Case cases[] = {
        {"2/3", "2 ", "3 "},
        {"10/3", "10 ", "3 "},
        {"\\3/4\\", "/3 ", "4/ "},  // backslashes stay in a fraction and draw slashes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        pictureCell(c.text);
        std::string top, bottom;
        double topX = -1, bottomX = -1, topEnd = 0, bottomEnd = 0;
        for (const DrawOp& op : ofKind(DrawKind::Text, scratch())) {
            if (op.y == 0) {
                if (topX < 0) topX = op.x;
                top += op.text;
                topEnd = op.x2;
            } else {
                if (bottomX < 0) bottomX = op.x;
                bottom += op.text;
                bottomEnd = op.x2;
                EXPECT_DOUBLE_EQ(op.y, line8());
            }
        }
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(bottom, c.bottom);
        const std::string text = c.text;
        const double n = platform::CLng(w8(text.substr(0, text.find('/'))));
        const double d = platform::CLng(w8(text.substr(text.find('/') + 1)));
        EXPECT_DOUBLE_EQ(topX, n < d ? (d - n) / 2 : 0);
        EXPECT_DOUBLE_EQ(bottomX, n < d ? 0 : (n - d) / 2);
        const auto bars = ofKind(DrawKind::FilledBox, scratch());
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_DOUBLE_EQ(bars[0].x, 0);
        EXPECT_DOUBLE_EQ(bars[0].y, line8() - 20);
        EXPECT_DOUBLE_EQ(bars[0].y2, line8() + 20);
        EXPECT_DOUBLE_EQ(bars[0].x2, platform::CLng(std::max(topEnd, bottomEnd)));
    }
}

TEST_F(GridCellsTest, CharactersOfTheCellNotation)
{
    struct Case {
        const char* text;
        const char* printed;
    };
    const Case cases[] = {
        {"1\\2", "1/2 "},    // one line, no fraction
        {"\\abc\\", "abc "},  // a text wrapped in backslashes loses them
        {"x=5", "x= 5 "},
        {"q", " q  "},       // theta between blanks, then the appended blank
        {"qu", "qu "},
        {"30*`", "30*  "},   // the degree mark prints as itself; the hard blank as a blank
        {"R!bD", "R!bD "},   // no colour spans without Color
        {"\xA8", "D "},      // delta in the symbol font
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        pictureCell(c.text);
        EXPECT_EQ(printed(scratch()), c.printed);
    }
    pictureCell("q");
    EXPECT_EQ(textRun(" q ", scratch()).fontName, "symbol");
    pictureCell("qu");
    EXPECT_EQ(textRun("q", scratch()).fontName, "Arial");
}

TEST_F(GridCellsTest, SizesAndPlacesOfCodes)
{
    struct Case {
        const char* text;
        const char* probe;
        const char* font;
        double size;
        double y;  // heights of "A" at 8 points
    };
    const Case cases[] = {
        {"x\x1E" "2\x1F" "z", "2", "Arial", 12, 0},
        {"x\x1E" "2\x1F" "z", "z", "Arial", 7, 0},
        {"x\x14" "1\x15", "1", "Arial", 12, 0.5},
        {"2\xD5", "\xD5", "symbol", 7.2, 0},
        {"a\xB3" "b", "\xB3", "symbol", 18, 0},
        {"a<b", "b", "Arial", 8, 0},
        {"ab_cd", "c", "Arial", 8, 1},  // "_" ends the line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.probe);
        pictureCell(c.text);
        const DrawOp op = textRun(c.probe, scratch());
        EXPECT_EQ(op.fontName, c.font);
        EXPECT_NEAR(op.fontSize, c.size, 1e-9);
        EXPECT_NEAR(op.y, c.y * line8(), 1e-6);
    }
    pictureCell("ab_cd");
    EXPECT_EQ(textRun("_", scratch()).y, 0);
    EXPECT_DOUBLE_EQ(textRun("c", scratch()).x, 0);
    // A relation sign sits between 0.4 and 0.6 of a dot's width in the symbol font at 18 points.
    pictureCell("a<b");
    const double dot = widthAt(".", 18, "symbol");
    const DrawOp sign = textRun("<", scratch());
    EXPECT_NEAR(sign.x, textRun("a", scratch()).x2 + 0.4 * dot, 1e-6);
    EXPECT_NEAR(textRun("b", scratch()).x, sign.x2 + 0.6 * dot, 1e-6);
}

TEST_F(GridCellsTest, TheCellGetsTheWholeScratchPictureAndTheGridItsFirstFourRowsAndColumns)
{
    scratch().move(scratch().left(), scratch().top(), 1296, 495);
    pictureCell("R0.866D", "yes");
    EXPECT_EQ(grid().cellPicture(), scratch().image());
    EXPECT_EQ(scratch().width(), 1296);
    EXPECT_TRUE(hasInk(grid().cellPicture(), 255));
    grid().setCols(6);
    grid().setColWidth(5, 3000);
    pictureCell("1");
    double width = 10, height = 10;  // ten grid-line widths
    for (int n = 0; n < 4; ++n) {
        width += grid().colWidth(n);
        height += grid().rowHeight(n);
    }
    EXPECT_DOUBLE_EQ(grid().width(), width);
    EXPECT_DOUBLE_EQ(grid().height(), height);
}

}  // namespace
}  // namespace vovevez::testing
