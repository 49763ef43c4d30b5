// The figure window through the real windows: its place over the problem box, its set-up and
// unloading, and the labels Fboxprint draws into it, read from its drawing record.
#include <cmath>

#include "boxes/figure_box.h"
#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/screenshot.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

using platform::DrawKind;
using platform::DrawOp;

class FigureBoxTest : public LessonTest {
protected:
    // The text runs and the other operations drawn by one label.
    static std::vector<DrawOp> runs()
    {
        std::vector<DrawOp> texts;
        for (const DrawOp& op : FigureBox->drawRecord())
            if (op.kind == DrawKind::Text) texts.push_back(op);
        return texts;
    }
    static std::vector<DrawOp> shapes(DrawKind kind)
    {
        std::vector<DrawOp> found;
        for (const DrawOp& op : FigureBox->drawRecord())
            if (op.kind == kind) found.push_back(op);
        return found;
    }
    static std::string joined()
    {
        std::string text;
        for (const DrawOp& op : runs()) text += op.text + "|";
        return text;
    }
    static const DrawOp* run(const std::string& text)
    {
        for (const DrawOp& op : FigureBox->drawRecord())
            if (op.kind == DrawKind::Text && op.text == text) return &op;
        return nullptr;
    }
    // A label printed from (x, y) in a fresh figure window.
    static void label(const std::string& text, double x = 300, double y = 300)
    {
        auto& box = *FigureBox;
        box.CurrentX = x;
        box.CurrentY = y;
        v = text;
        Fboxprint();
    }
};

// Wherever the lesson window stands, the figure window is a square half as high as the problem
// box, its lower right corner on the problem box's, above the lesson window, which stays active.
TEST_F(FigureBoxTest, ShowFigureBoxDocksASquareAtTheProblemBoxsLowerRightCorner)
{
    openLesson();
    LF->move(1500, 900, LF->width(), LF->height());
    LF->pbox.setHeight(6000);
    ShowFigureBox();
    auto& box = *FigureBox;
    EXPECT_TRUE(box.isVisible());
    EXPECT_DOUBLE_EQ(box.width(), 3000);
    EXPECT_DOUBLE_EQ(box.height(), 3000);
    EXPECT_DOUBLE_EQ(box.left() + box.width(), 1500 + LF->pbox.left() + LF->pbox.width());
    EXPECT_DOUBLE_EQ(box.top() + box.height(), 900 + LF->pbox.top() + 6000);
    EXPECT_TRUE(box.frameless());
    EXPECT_TRUE(box.stayOnTop());
    EXPECT_TRUE(LF->isActive());
    EXPECT_EQ(FigureBoxVisible, "yes");
    FigureBox.unload();
    EXPECT_EQ(FigureBoxVisible, "no");
}

// The yellow is see-through, except on a system of the 98 family, where the window is an opaque
// yellow box.
TEST_F(FigureBoxTest, TheYellowIsSeeThroughExceptOnThe98Family)
{
    struct Case {
        const char* os;
        bool seeThrough;
    };
    for (const Case c : {Case{"Windows 98", false}, Case{"Windows 98 SE", false}, Case{"Windows XP", true},
                         Case{"", true}}) {
        SCOPED_TRACE(c.os);
        OSversion = c.os;
        auto& box = *FigureBox;
        EXPECT_EQ(box.transparentColor().has_value(), c.seeThrough);
        if (c.seeThrough) {
            EXPECT_EQ(*box.transparentColor(), 65535);
        }
        FigureBox.unload();
    }
}

// Every way out of a problem closes a shown figure window; a window that is not shown is left
// alone.
TEST_F(FigureBoxTest, NewProblemAndLeavingCloseTheFigureWindow)
{
    openLesson();
    ShowFigureBox();
    ASSERT_TRUE(nextProblem());
    EXPECT_FALSE(FigureBox.isLoaded());
    EXPECT_EQ(FigureBoxVisible, "no");

    ShowFigureBox();
    CLEAR();
    EXPECT_FALSE(FigureBox.isLoaded());
    ShowFigureBox();
    LF->clearLFform();
    EXPECT_FALSE(FigureBox.isLoaded());
}

// "adj=[5]": the letters, "=" and a blank, the radical sign in the symbol font, then the 5 with
// a line along the top of its row; the closing blank has none.
TEST_F(FigureBoxTest, ARadicandIsOverlinedCharacterByCharacter)
{
    label("adj=[5]");
    EXPECT_EQ(joined(), "a|d|j|= |\xD6|5| |");
    const DrawOp* sign = run("\xD6");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->fontName, "symbol");
    EXPECT_TRUE(sign->bold);
    const DrawOp* five = run("5");
    ASSERT_NE(five, nullptr);
    const auto lines = shapes(DrawKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].x, five->x);
    EXPECT_DOUBLE_EQ(lines[0].x2, five->x + five->width);
    EXPECT_DOUBLE_EQ(lines[0].y, five->y);
    EXPECT_DOUBLE_EQ(lines[0].y2, five->y);
    EXPECT_EQ(lines[0].color, 255);
}

// The first label prints in the window's font; afterwards the size is 7 points and the position
// at the start of the line below, so a second label prints at 7 points where it is put.
TEST_F(FigureBoxTest, ASecondLabelPrintsAtSevenPoints)
{
    label("hyp=");
    EXPECT_DOUBLE_EQ(runs().front().fontSize, 9.6);
    EXPECT_DOUBLE_EQ(FigureBox->FontSize, 7);
    EXPECT_DOUBLE_EQ(FigureBox->CurrentX, 0);
    EXPECT_GT(FigureBox->CurrentY, 300);
    FigureBox->Cls();
    label("adj=", 900, 1200);
    EXPECT_DOUBLE_EQ(runs().front().fontSize, 7);
    EXPECT_DOUBLE_EQ(runs().front().x, 900);
    EXPECT_DOUBLE_EQ(runs().front().y, 1200);
}

// The codes of the label, each with what it draws.
TEST_F(FigureBoxTest, CodesDrawAsTheFigureWindowDrawsThem)
{
    struct Case {
        const char* what;
        const char* colour;
        std::string text;
        std::string expected;  // the runs, "|" after each
    };
    const Case cases[] = {
        {"theta between blanks", "", "q=3", " q |= |3| |"},
        {"qu stays letters", "", "qu", "q|u| |"},
        {"R and D are letters without colour", "", "RxD", "R|x|D| |"},
        {"R and D switch colours", "yes", "RxDy", "x|y| |"},
        {"a backslash is a slash", "", "a\\b", "a|/|b| |"},
        {"backslashes around a text go", "", "\\35\\", "3|5| |"},
        {"the hard blank and the degree sign", "", "`9*", " |9|\xBA| |"},
        {"pi and Delta", "", "\xD5\xA8", "\xD5|D| |"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FigureBox->Cls();
        FigureBox->ForeColor = 255;
        FigureBox->FontSize = 9.6;
        Color = c.colour;
        label(c.text);
        EXPECT_EQ(joined(), c.expected);
    }
    // With colour, x is red and y black; theta is in the symbol font.
    FigureBox->Cls();
    Color = "yes";
    label("RxDy");
    EXPECT_EQ(run("x")->color, 255);
    EXPECT_EQ(run("y")->color, 0);
    Color = "";
    FigureBox->Cls();
    label("q");
    EXPECT_EQ(run(" q ")->fontName, "symbol");
    FigureBox->Cls();
    FigureBox->FontSize = 9.6;
    label("\xD5");
    EXPECT_EQ(run("\xD5")->fontName, "symbol");
    EXPECT_DOUBLE_EQ(run("\xD5")->fontSize, 0.9 * 9.6);
}

// Exponents at 12 points and what follows at 7; a relation sign at 18 points in the symbol font
// between gaps; a subscript lower at 12 x FSF points; "_" ends the line.
TEST_F(FigureBoxTest, SizesAndPlacesOfExponentsSubscriptsSignsAndLineEnds)
{
    FSF = 1;
    label("x\x1E" "2\x1Fy");
    EXPECT_DOUBLE_EQ(run("2")->fontSize, 12);
    EXPECT_DOUBLE_EQ(run("y")->fontSize, 7);

    FigureBox->Cls();
    FigureBox->FontSize = 9.6;
    label("a<b");
    const DrawOp* sign = run("<");
    EXPECT_EQ(sign->fontName, "symbol");
    EXPECT_DOUBLE_EQ(sign->fontSize, 18);
    EXPECT_GT(sign->x, run("a")->x2);
    EXPECT_GT(run("b")->x, sign->x2);
    EXPECT_DOUBLE_EQ(run("b")->fontSize, 10);

    FigureBox->Cls();
    label("v\x14" "1\x15w");
    EXPECT_DOUBLE_EQ(run("1")->fontSize, 12);
    EXPECT_GT(run("1")->y, run("v")->y);
    EXPECT_DOUBLE_EQ(run("w")->fontSize, 16);

    FigureBox->Cls();
    label("ab_cd", 500, 300);
    EXPECT_DOUBLE_EQ(run("c")->x, 0);
    EXPECT_GT(run("c")->y, run("b")->y);
    EXPECT_DOUBLE_EQ(run("_")->y, run("b")->y);
}

// A fraction: the numerator from the entry position plus its offset, the denominator one line
// lower, and a bar 40 twips high from the entry x to the farther end, in the window's scale.
TEST_F(FigureBoxTest, AFractionHasItsFortyTwipBar)
{
    for (const bool userScale : {false, true}) {
        SCOPED_TRACE(userScale ? "the right triangle's scale" : "twips");
        FigureBox.unload();
        auto& box = *FigureBox;
        box.move(0, 0, 3000, 3000);
        if (userScale) box.Scale(-2, 9, 9, -2);
        const double x0 = userScale ? 1 : 600;
        const double y0 = userScale ? 5 : 600;
        label("1/20", x0, y0);
        const DrawOp* one = run("1");
        const DrawOp* two = run("2");
        ASSERT_NE(one, nullptr);
        ASSERT_NE(two, nullptr);
        EXPECT_GT(one->x, x0);
        EXPECT_DOUBLE_EQ(one->y, y0);
        EXPECT_DOUBLE_EQ(two->x, x0);
        const auto bars = shapes(DrawKind::FilledBox);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_DOUBLE_EQ(bars[0].x, x0);
        EXPECT_NEAR(std::fabs(bars[0].y2 - bars[0].y) * box.twipsFromScaleY(1), 40, 1e-9);
        EXPECT_NEAR((bars[0].y + bars[0].y2) / 2, two->y, 1e-9);
        // The bar reaches the end of the longer row, its appended blank included.
        double end = 0;
        for (const DrawOp& op : runs()) end = std::max(end, op.x2);
        EXPECT_NEAR(bars[0].x2, end, 1e-9);
        EXPECT_EQ(bars[0].color, 255);
    }
}

TEST_F(FigureBoxTest, Screenshot)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    openLesson();
    ShowFigureBox();
    auto& box = *FigureBox;
    box.Scale(-2, 9, 9, -2);
    box.Line(0, 0, 6, 0);
    box.Line(6, 0, 6, 6);
    box.Line(0, 0, 6, 6);
    box.FontSize = 12;
    label("adj=[5]", 1.5, -0.5);
    label("hyp=[2]", 0.5, 4.5);
    box.FontSize = 12;
    label("q", 0.6, 1.2);
    platform::windowAsShown(*LF).save(QString(folder) + "/figure_window.png");
}

}  // namespace
}  // namespace vovevez::testing
