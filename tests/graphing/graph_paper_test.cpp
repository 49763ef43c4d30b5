/*
 * Checks the graph paper from its window down to the marks on it. Each test puts shared variables
 * such as CPTgraph, xunit or v in place, then either calls a drawing routine directly or opens the
 * lesson window on a problem. It then reads back the window limits, the state of the controls and
 * the paper's drawing record. The shared variables outlive a call, so tests that repeat a drawing
 * set their starting state again first. Positions are in scale units, 12 to a graph unit, with y
 * growing upward.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/filter.h"
#include "graph_fixture.h"
#include "graphing/answer_lines.h"
#include "graphing/graph_paper.h"

namespace vovevez {
namespace {

using platform::DrawKind;

class GraphPaperTest : public testing::GraphTest {};

// One row of the window table: the shared values showgraph reads, then the window it must leave.
// An empty vertex stands for a graph kind that takes none.
struct WindowCase {
    const char* kind;
    const char* vertex;
    int vShift, hShift, reflect;
    double minX, maxX, minY, maxY;
};

TEST_F(GraphPaperTest, TheWindowFollowsTheGraphKindAndTheScaleFollowsTheWindow)
{
    // With "exp" the floor lies 2 below the vertical shift: a shift of 3 gives 1, and -1 gives -3.
    // With "log" the near edge lies 2 beyond the horizontal shift, on the left normally (-3 gives
    // -5) and on the right when reflected (2 gives 4). A parabola's window is centred on its
    // vertex along one axis only: x runs 3-8 to 3+8 for "vparabola", y runs -2-8 to -2+8 for
    // "hparabola". The row without a kind shows that shifts and reflection alone move nothing.
    const WindowCase cases[] = {
        {"point", "", 0, 0, 1, -8, 8, -8, 8},
        {"", "", 5, 5, -1, -8, 8, -8, 8},
        {"exp", "", 3, 0, 1, -8, 8, 1, 18},
        {"negexp", "", -1, 4, 1, -8, 8, -3, 18},
        {"log", "", 0, 0, 1, -2, 18, -8, 8},
        {"log", "", 0, 2, -1, -16, 4, -8, 8},
        {"neglog", "", 0, -2, -1, -16, 4, -8, 8},
        {"log", "", 0, -3, 1, -5, 18, -8, 8},
        {"vparabola", "(3,-2)", 0, 0, 1, -5, 11, -8, 8},
        {"hparabola", "(3,-2)", 0, 0, 1, -8, 8, -10, 6},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.vertex);
        // A window left from before is replaced.
        minx = -3;
        maxx = 30;
        miny = 2;
        maxy = 4;
        CPTgraph = c.kind;
        VERTEX = c.vertex;
        // The shared shifts are 16-bit, so the table's plain ints are narrowed explicitly.
        vSHIFT = static_cast<std::int16_t>(c.vShift);
        hSHIFT = static_cast<std::int16_t>(c.hShift);
        REFLECT = static_cast<std::int16_t>(c.reflect);
        showgraph();
        EXPECT_EQ(minx, c.minX);
        EXPECT_EQ(maxx, c.maxX);
        EXPECT_EQ(miny, c.minY);
        EXPECT_EQ(maxy, c.maxY);
        const auto& g = LF->graph;
        EXPECT_DOUBLE_EQ(g.ScaleLeft(), 12 * c.minX);
        // The scale's top is the largest y and its height is negative, which makes y grow upward:
        // the default window gives a top of 96 and a height of -192.
        EXPECT_DOUBLE_EQ(g.ScaleTop(), 12 * c.maxY);
        EXPECT_DOUBLE_EQ(g.ScaleWidth(), 12 * (c.maxX - c.minX));
        EXPECT_DOUBLE_EQ(g.ScaleHeight(), 12 * (c.minY - c.maxY));
        // One lattice dot per lattice point.
        const auto dots = drawnOnPaper(DrawKind::Circle);
        // Both edges carry dots, hence the +1 on each side: the default window has 17 * 17 = 289,
        // the first "exp" window 17 * 18 = 306.
        EXPECT_EQ(dots.size(), static_cast<std::size_t>((c.maxX - c.minX + 1) * (c.maxY - c.minY + 1)));
        EXPECT_EQ(g.DrawWidth, 3);
        EXPECT_EQ(g.ForeColor, 0);
        EXPECT_EQ(g.FillColor, 255);
        EXPECT_EQ(g.FillStyle, platform::fillSolid);
    }
}

TEST_F(GraphPaperTest, TheDefaultPaperIsLabelledAlongTheBottomRowAndTheLeftEdge)
{
    showgraph();
    std::vector<std::string> bottomBlack, bottomRed, leftBlack, leftRed;
    for (const platform::DrawOp& run : drawnOnPaper(DrawKind::Text)) {
        const bool red = run.color == 255;
        // Bottom labels all sit at y = -84, one unit above the lower edge. A left label sits at 12
        // * value + 9, which is -75 for -7 and is never -84 for a whole number, so y alone tells
        // the two groups apart.
        if (run.y == 12 * (-8 + 1)) {
            EXPECT_DOUBLE_EQ(run.x, 12 * platform::Val(run.text) - 6) << run.text;
            (red ? bottomRed : bottomBlack).push_back(run.text);
        } else {
            EXPECT_DOUBLE_EQ(run.x, -96) << run.text;
            EXPECT_DOUBLE_EQ(run.y, 12 * platform::Val(run.text) + 9) << run.text;
            (red ? leftRed : leftBlack).push_back(run.text);
        }
    }
    // The order matters as well: the bottom labels are drawn outward from zero in both directions,
    // the left ones from the bottom up.
    EXPECT_EQ(bottomBlack, (std::vector<std::string>{" 0 ", " 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 ", " 8 "}));
    EXPECT_EQ(bottomRed, (std::vector<std::string>{"-1 ", "-2 ", "-3 ", "-4 ", "-5 ", "-6 ", "-7 ", "-8 "}));
    // The bottom row has no label of its own.
    EXPECT_EQ(leftRed, (std::vector<std::string>{"-7", "-6", "-5", "-4", "-3", "-2", "-1"}));
    EXPECT_EQ(leftBlack, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
}

// The row labels pass through FILTER, which leaves shared variables behind; labelling the same
// paper again, from any state, leaves them just as cleaning the labels one by one does, and the
// same label texts.
TEST_F(GraphPaperTest, LabellingAgainLeavesWhatCleaningEachLabelLeaves)
{
    // A snapshot of the shared variables that labelling may touch; the defaulted comparison covers
    // every field.
    struct State {
        std::int32_t where;
        std::string TEMPO, v9, leftSIDE, rightSIDE, KEEPparen, v;
        bool operator==(const State&) const = default;
    };
    const auto now = [] { return State{where, TEMPO, v9, leftSIDE, rightSIDE, KEEPparen, v}; };
    const auto set = [](const State& s) {
        where = s.where;
        TEMPO = s.TEMPO;
        v9 = s.v9;
        leftSIDE = s.leftSIDE;
        rightSIDE = s.rightSIDE;
        KEEPparen = s.KEEPparen;
        v = s.v;
    };
    // One start has a distinct value in each field and the other is blank, so a variable that
    // should be left alone, or should be overwritten, shows up in at least one of them.
    const State starts[] = {{7, "t", "nine", "left", "right", "yes", "red"}, {0, "", "", "", "", "", ""}};
    for (const int top : {8, 18}) {
        for (const State& start : starts) {
            SCOPED_TRACE(top);
            // What cleaning each label of the left edge, bottom to top, leaves.
            set(start);
            std::vector<std::string> cleaned;
            for (int y = -7; y <= top; ++y) {
                // Negative rows are skipped because their labels must leave no trace in the shared
                // variables.
                if (y < 0) continue;
                v = "+" + platform::Str(static_cast<double>(y));
                FILTER();
                cleaned.push_back(v);
            }
            // The loop used v as its work variable. Restoring it before the snapshot means
            // drawtheAXES is expected to hand v back as it found it.
            v = start.v;
            const State expected = now();
            // The later passes label a paper of the same size again, so any shortcut for repeated
            // labelling must still leave the same variables and texts.
            for (int pass = 0; pass < 3; ++pass) {
                SCOPED_TRACE(pass);
                set(start);
                minx = -8;
                maxx = 8;
                miny = -8;
                maxy = top;
                // Without clearing, the labels of earlier passes would be counted again below.
                LF->graph.Cls();
                drawtheAXES();
                EXPECT_TRUE(now() == expected);
                std::vector<std::string> labels;
                for (const platform::DrawOp& run : drawnOnPaper(DrawKind::Text))
                    if (run.x == -96 && run.color == 0) labels.push_back(run.text);
                EXPECT_EQ(labels, cleaned);
            }
        }
    }
}

TEST_F(GraphPaperTest, WiderCellsSpreadTheLatticeAndTheLabels)
{
    xunit = 2;
    showgraph();
    EXPECT_DOUBLE_EQ(LF->graph.ScaleLeft(), -192);
    EXPECT_DOUBLE_EQ(LF->graph.ScaleWidth(), 384);
    std::vector<double> columns;
    // The dots on the row y = 0 give exactly one per column.
    for (const platform::DrawOp& dot : drawnOnPaper(DrawKind::Circle))
        if (dot.y == 0) columns.push_back(dot.x);
    ASSERT_EQ(columns.size(), 17u);
    // Still 17 columns, but 24 apart instead of 12, from -192 to 192.
    for (std::size_t n = 0; n < columns.size(); ++n) EXPECT_DOUBLE_EQ(columns[n], -192 + 24.0 * n);
    std::vector<std::string> labels;
    for (const platform::DrawOp& run : drawnOnPaper(DrawKind::Text))
        if (run.y == -84 && run.color == 0) labels.push_back(run.text);
    // Labels show graph values, not column numbers: the eighth column right of zero reads 16.
    EXPECT_EQ(labels.front(), " 0 ");
    EXPECT_EQ(labels[1], " 2 ");
    EXPECT_EQ(labels.back(), " 16 ");

    // Marking the record's length here keeps the lattice dots out of the check on the new point.
    const std::size_t before = LF->graph.drawRecord().size();
    p = "(4,3)";
    quickPOINT();
    const auto dot = drawnSince(before, DrawKind::Circle);
    ASSERT_EQ(dot.size(), 1u);
    // The value 4 lies two columns right of zero, 2 * 24 = 48, which is the same as 12 * 4; a
    // wider cell changes the lattice, not the scale per value.
    EXPECT_DOUBLE_EQ(dot[0].x, 48);
    EXPECT_DOUBLE_EQ(dot[0].y, 36);
}

TEST_F(GraphPaperTest, PlottedAnswersOpenThePaperToTheMouseAndPutTheAnswerBoxAway)
{
    openWith([] {
        CPTgraph = "point";
        STUans = "point";
        STUplot = 1;
        TOTALstuPOINTS = 1;
        CPT = "(2,3)";
    });
    auto& lf = *LF;
    EXPECT_TRUE(lf.graph.isVisible());
    EXPECT_TRUE(lf.graph.isEnabled());
    EXPECT_FALSE(lf.SBOX.isEnabled());
    EXPECT_FALSE(lf.SboxFrame.isVisible());
    EXPECT_FALSE(lf.ReDo.isVisible());
    EXPECT_TRUE(lf.SHOWpoint.isVisible());
    EXPECT_EQ(MESSAGE, "Use the MOUSE to graph. Click to graph a point. To erase a RED point click on it. "
                       "Click on the CHECK MY GRAPH Button when done.");
}

TEST_F(GraphPaperTest, APaperForATypedAnswerTakesNoClicks)
{
    // Here the problem draws a figure but asks for no plotted answer, so the paper is visible yet
    // disabled and the answer box stays in use.
    openWith([] {
        CPTplot = -1;
        CPT = "5";
        ANS = "5";
    });
    auto& lf = *LF;
    EXPECT_TRUE(lf.graph.isVisible());
    EXPECT_FALSE(lf.graph.isEnabled());
    EXPECT_TRUE(lf.SBOX.isEnabled());
    EXPECT_TRUE(lf.SboxFrame.isVisible());
    EXPECT_FALSE(lf.SHOWpoint.isVisible());
    EXPECT_EQ(MESSAGE.find("MOUSE"), std::string::npos);
}

TEST_F(GraphPaperTest, ShiftProblemsShowTheShiftKeysAndAnAngleOnlyUpAndDown)
{
    // allKeys tells whether the sideways, reflect and reset keys and the unit captions are shown
    // besides up and down.
    struct Case {
        const char* kind;
        int figure;
        bool allKeys;
    };
    for (const Case& c : {Case{"exp", 9, true}, Case{"angle", 3, false}}) {
        SCOPED_TRACE(c.kind);
        // The problem holds a reference to c, so it may run only while this loop's list exists.
        openWith([&c] {
            CPTgraph = c.kind;
            STUans = "shift";
            CPTplot = c.figure;
            CPTxy(1) = "(0,0)";
            CPTxy(2) = "(8,0)";
            BASE = 2;
            Hunit = 1;
            Vunit = 15;
            CPT = "0,0,1";
        });
        auto& lf = *LF;
        EXPECT_TRUE(lf.ShiftFrame.isVisible());
        EXPECT_TRUE(lf.ShiftUp.isVisible());
        EXPECT_TRUE(lf.ShiftDown.isVisible());
        for (platform::CommandButton* key : {&lf.ShiftLeft, &lf.ShiftRight, &lf.ReflectXaxis, &lf.Reset, &lf.HorizCap, &lf.VertCap})
            EXPECT_EQ(key->isVisible(), c.allKeys) << key->name();
        // The captions are filled in for the angle too, although both are hidden there.
        EXPECT_EQ(lf.HorizCap.caption(), "Horizontal Unit = 1");
        EXPECT_EQ(lf.VertCap.caption(), "Vertical Unit = 15");
        EXPECT_FALSE(lf.SBOX.isEnabled());
        EXPECT_FALSE(lf.SboxFrame.isVisible());
        // Unloading makes the next case start from a newly loaded window, so key visibility cannot
        // carry over.
        LF.unload();
    }
}

TEST_F(GraphPaperTest, GraphPrintLabelsTheFirstPointWithThetaInTheSymbolFont)
{
    showgraph();
    X(1) = 2;
    Y(1) = 1;
    v = "q =3";
    const std::size_t before = LF->graph.drawRecord().size();
    GRAPHprint();
    const auto runs = drawnSince(before, DrawKind::Text);
    // The four characters of "q =3" give four runs; the q in the symbol font appears as theta.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_DOUBLE_EQ(runs[0].x, 24);
    EXPECT_DOUBLE_EQ(runs[0].y, 12);
    EXPECT_EQ(runs[0].fontName, "symbol");
    std::string rest;
    for (std::size_t n = 1; n < runs.size(); ++n) {
        EXPECT_EQ(runs[n].fontName, "Arial Narrow");
        EXPECT_DOUBLE_EQ(runs[n].y, 12);
        // Strictly growing x shows that each run starts to the right of the one before instead of
        // overprinting it.
        EXPECT_GT(runs[n].x, runs[n - 1].x);
        rest += runs[n].text;
    }
    EXPECT_EQ(rest, " =3");
    for (const auto& run : runs) EXPECT_EQ(run.fontSize, 20);
    // The larger size and the symbol font must not leak into later drawing on the paper.
    EXPECT_EQ(LF->graph.FontName, "Arial Narrow");
    EXPECT_EQ(LF->graph.FontSize, 12);
}

}  // namespace
}  // namespace vovevez
