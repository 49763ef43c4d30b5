// The papers answered as a student's mouse answers them: the window system's own events, a move
// with no button held over the paper, then a press and a release at the same place. No handler is
// called by hand, so a paper that does not follow the pointer puts its points in the wrong place.
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "graph_fixture.h"
#include "graphing/number_line.h"
#include "graphing/paper_tools.h"
#include "sweep/real_pointer.h"

namespace vovevez {
namespace {

using platform::DrawKind;
using sweep::PointerButton;
using sweep::pointerClick;
using sweep::pointerClickOn;
using sweep::pointerMoveTo;

class PlainClickTest : public testing::GraphTest {
protected:
    // The pointer moves over a control to (x, y) of its scale and clicks there.
    static void clickOver(platform::Control& control, double x, double y, PointerButton button = PointerButton::Left)
    {
        ASSERT_EQ(pointerMoveTo(control, x, y), "");
        pointerClick(button);
        platform::DoEvents();
    }

    static bool redMarkerAt(const platform::DrawingSurface& paper, double x, double y)
    {
        for (const platform::DrawOp& dot : drawn(paper, DrawKind::Circle))
            if (dot.x == x && dot.y == y && dot.color == graphing::red) return true;
        return false;
    }
};

// Points and lines on the graph paper: each click puts its point on the lattice point under the
// pointer, a second click there takes it back, and the answer is judged as the student gave it.
TEST_F(PlainClickTest, GraphPaperPointsLandUnderThePointer)
{
    struct Case {
        const char* mode;
        int points;
        int check;
        const char* key;
        std::vector<std::pair<int, int>> clicks;
        const char* verdict;
    };
    const Case cases[] = {
        {"2points", 2, 0, "(-1,3),(2,-6)", {{-1, 3}, {2, -6}}, "right"},
        {"2points", 2, 0, "(-1,3),(2,-6)", {{-1, 3}, {2, -5}}, "wrong"},
        {"point", 1, 1, "(4,-7)", {{4, -7}}, "right"},
        {"line", 2, 2, "2x-y=0", {{3, 6}, {-1, -2}}, "right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.key);
        // Shown again, the window builds the case's problem.
        if (LF.isLoaded()) LF->Hide();
        openWith([c] {
            CPTgraph = std::string(c.mode) == "2points" ? "point" : c.mode;
            STUans = c.mode;
            TOTALstuPOINTS = static_cast<std::int16_t>(c.points);
            STUplot = c.check;
            CPT = c.key;
        });
        ASSERT_TRUE(LF->graph.isVisible());
        const int checksBefore = LF->checksJudged();
        int slot = 0;
        for (const auto& [x, y] : c.clicks) {
            ASSERT_EQ(pointerMoveTo(LF->graph, 12 * x + 3, 12 * y - 4), "");
            // The hover alone shows the marker and the coordinates of the point under the pointer.
            const std::string name = "(" + platform::CStr(x) + "," + platform::CStr(y) + ")";
            EXPECT_EQ(tempX0, x);
            EXPECT_EQ(tempY0, y);
            const auto readout = drawn(LF->SHOWpoint, DrawKind::Text);
            ASSERT_FALSE(readout.empty());
            EXPECT_EQ(readout.back().text, name);
            pointerClick();
            platform::DoEvents();
            if (std::string(c.mode) != "line") {
                EXPECT_EQ(STUxy(++slot), name);
                EXPECT_TRUE(redMarkerAt(LF->graph, 12 * x, 12 * y));
            }
        }
        if (std::string(c.mode) != "line") { ASSERT_EQ(pointerClickOn(LF->CheckMYgraph), ""); }
        platform::DoEvents();
        ASSERT_GT(LF->checksJudged(), checksBefore);
        EXPECT_EQ(LF->verdictOfLastCheck(), c.verdict);
    }
}

// A wrong plotted answer is told where the student sees it: the answer frame stands clear of the
// paper, nothing covers its box, and the box holds the message about the blue answer drawn.
TEST_F(PlainClickTest, AWrongAnswerIsToldBesideThePaper)
{
    struct Case {
        const char* mode;
        int check;
        const char* key;
        std::vector<std::pair<int, int>> clicks;
        const char* told;
    };
    const Case cases[] = {
        {"point", 1, "(4,-7)", {{1, 1}}, "The blue point is the correct point."},
        {"line", 2, "2x-y=0", {{1, 1}, {3, 1}}, "The blue line is the correct line."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        if (LF.isLoaded()) LF->Hide();
        openWith([c] {
            CPTgraph = STUans = c.mode;
            TOTALstuPOINTS = static_cast<std::int16_t>(c.clicks.size());
            STUplot = c.check;
            CPT = c.key;
        });
        for (const auto& [x, y] : c.clicks) clickOver(LF->graph, 12 * x, 12 * y);
        if (std::string(c.mode) == "point") { ASSERT_EQ(pointerClickOn(LF->CheckMYgraph), ""); }
        platform::DoEvents();
        ASSERT_EQ(LF->verdictOfLastCheck(), "wrong");
        EXPECT_TRUE(LF->ANSBOXFrame.isVisible());
        EXPECT_EQ(pointerMoveTo(LF->ANSBOX, 100, 100), "");
        std::string told;
        for (const platform::DrawOp& run : drawn(LF->ANSBOX, DrawKind::Text)) told += run.text;
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
    }
}

// A click on a plotted point takes it back; the next click lands where the pointer is.
TEST_F(PlainClickTest, AClickOnAPlottedPointTakesItBack)
{
    openWith([] {
        CPTgraph = "point";
        STUans = "2points";
        TOTALstuPOINTS = 2;
        STUplot = 0;
        CPT = "(-1,3),(2,-6)";
    });
    clickOver(LF->graph, -12, 36);
    EXPECT_EQ(STUxy(1), "(-1,3)");
    clickOver(LF->graph, -12, 36);
    EXPECT_EQ(STUxy(1), "");
    clickOver(LF->graph, 24, -72);
    EXPECT_EQ(STUxy(1), "(2,-6)");
}

// The number line: a bracket key, then a click on the number puts the bracket there; a right
// click on it erases it; the answer with both ends is judged right.
TEST_F(PlainClickTest, NumberLineBracketsLandUnderThePointerAndARightClickErases)
{
    openWith([] {
        CPTgraph = STUans = "xinequality";
        TOTALstuPOINTS = 2;
        STUplot = 0;
        STU = emptyNumberLine;
        CPT = emptyNumberLine;
        CPT[static_cast<std::size_t>(-4 + 14)] = '1';
        CPT[static_cast<std::size_t>(9 + 14)] = '4';
        drawnumberline();
    });
    auto& lf = *LF;
    ASSERT_TRUE(lf.numberline.isVisible());
    const auto at = [](int number) { return static_cast<std::size_t>(number + 14); };

    ASSERT_EQ(pointerClickOn(lf.LeftParen), "");
    clickOver(lf.numberline, 8 * -4 + 2, 0);
    EXPECT_EQ(STU[at(-4)], '1');
    EXPECT_EQ(STU.find_first_not_of('x'), at(-4));

    clickOver(lf.numberline, 8 * -4, 0, PointerButton::Right);
    EXPECT_EQ(STU, emptyNumberLine);

    ASSERT_EQ(pointerClickOn(lf.LeftParen), "");
    clickOver(lf.numberline, 8 * -4, 0);
    ASSERT_EQ(pointerClickOn(lf.RightBrak), "");
    clickOver(lf.numberline, 8 * 9 - 3, 0);
    EXPECT_EQ(STU, CPT);
    const int checksBefore = lf.checksJudged();
    ASSERT_EQ(pointerClickOn(lf.CheckMYgraph), "");
    platform::DoEvents();
    ASSERT_GT(lf.checksJudged(), checksBefore);
    EXPECT_EQ(lf.verdictOfLastCheck(), "right");
}

// The trigonometric paper: each click puts its point on the lattice point under the pointer, in
// columns of 15 degrees and rows of half a unit, and the three points of the sine are right.
TEST_F(PlainClickTest, TrigPaperPointsLandUnderThePointer)
{
    openWith([] {
        CPTgraph = STUans = "sin";
        TOTALstuPOINTS = 3;
        STUplot = 11;
        CPT = "(0,0)(6,2)(12,0)";
        AMP = CYCLE = 1;
        REFLECT = 1;
    });
    ASSERT_TRUE(LF->TRIGgraph.isVisible());
    const std::pair<int, int> clicks[] = {{0, 0}, {6, 2}, {12, 0}};
    int slot = 0;
    for (const auto& [c, r] : clicks) {
        clickOver(LF->TRIGgraph, 15 * c + 4, 12 * r - 3);
        EXPECT_EQ(STUxy(++slot), "(" + platform::CStr(c) + "," + platform::CStr(r) + ")");
    }
    const int checksBefore = LF->checksJudged();
    ASSERT_EQ(pointerClickOn(LF->CheckMYgraph), "");
    platform::DoEvents();
    ASSERT_GT(LF->checksJudged(), checksBefore);
    EXPECT_EQ(LF->verdictOfLastCheck(), "right");
}

// The coordinate readout follows the pointer over either paper with the whole text of the point
// under it, inside its border, beside the paper's lower right corner, where nothing covers it.
TEST_F(PlainClickTest, TheReadoutShowsThePointUnderThePointerWhole)
{
    struct Case {
        const char* kind;
        int check;
        platform::PictureBox LessonForm::*paper;
        double x, y;
        const char* text;
    };
    const Case cases[] = {
        {"point", 1, &LessonForm::graph, 60, 60, "(5,5)"},
        {"point", 1, &LessonForm::graph, -84, -84, "(-7,-7)"},
        {"sin", 11, &LessonForm::TRIGgraph, 15 * 12, -12 * 1, "(180\xBA,-.5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (LF.isLoaded()) LF->Hide();
        openWith([c] {
            CPTgraph = STUans = c.kind;
            TOTALstuPOINTS = std::string(c.kind) == "sin" ? 3 : 1;
            STUplot = c.check;
            CPT = std::string(c.kind) == "sin" ? "(0,0)(6,2)(12,0)" : "(1,1)";
            AMP = CYCLE = 1;
            REFLECT = 1;
        });
        platform::PictureBox& paper = (*LF).*c.paper;
        ASSERT_TRUE(paper.isVisible());
        ASSERT_EQ(pointerMoveTo(paper, c.x, c.y), "");
        platform::DoEvents();
        platform::PictureBox& readout = LF->SHOWpoint;
        ASSERT_TRUE(readout.isVisible());
        const auto runs = drawn(readout, DrawKind::Text);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.back().text, c.text);
        EXPECT_LE(runs.back().x + readout.TextWidth(c.text), readout.surfaceWidthTwips());
        EXPECT_GE(readout.left(), paper.left() + paper.width());
        EXPECT_NEAR(readout.top() + readout.height(), paper.top() + paper.height(), 1);
        QWidget* window = LF->window();
        const QPoint middle = readout.widget()->mapTo(window, readout.widget()->rect().center());
        EXPECT_EQ(window->childAt(middle), readout.widget());
    }
}

}  // namespace
}  // namespace vovevez
