/*
 * Checks the curve and line plotters by reading back what LF->graph recorded and testing the
 * recorded positions against equations. The plotters take no arguments: a test lays paper with
 * showgraph, writes coefficients, shifts, base and pen word into shared variables, notes the
 * length of the record, calls the plotter and looks at the entries after that mark. CPTgraph is
 * set before showgraph where a test wants a special window, as on the log paper that ends at maxx
 * 4. Positions in the record are 12 times the graph values, so most checks divide by 12 before
 * they apply an equation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "graph_fixture.h"
#include "graphing/answer_lines.h"
#include "graphing/graph_paper.h"
#include "graphing/plotters.h"
#include "platform/runtime.h"

namespace vovevez {
namespace {

using platform::DrawKind;
using platform::DrawOp;

class PlottersTest : public testing::GraphTest {
protected:
    // The curve samples a plotter drew after the record had `from` entries: points of the pen,
    // or dots (circles of radius 1).
    static std::vector<DrawOp> samplesSince(std::size_t from, DrawKind kind)
    {
        std::vector<DrawOp> samples;
        // The radius test applies to circles alone; it keeps circles of another size, which are
        // not curve samples, out of the counts.
        for (const DrawOp& op : drawnSince(from, kind))
            if (kind == DrawKind::Point || op.radius == 1) samples.push_back(op);
        return samples;
    }
};

// One row of the table below. setUp fills the shared variables that plot then reads, so the two
// must run in that order with nothing between them that resets the state.
struct CurveCase {
    const char* name;
    std::function<void()> setUp;
    void (*plot)();
    DrawKind kind;
    // How far the graph value (x, y) lies off the curve, computed here from the curve's
    // equation; the samples' positions are 12 times their graph values.
    std::function<double(double, double)> offCurve;
    int samples;  // expected count, or -1 for "some"
};

double squared(double x) { return x * x; }

TEST_F(PlottersTest, EverySampleLiesOnItsCurve)
{
    // X(n) is the coefficient of x^n, and Y(n) that of y^n in the horizontal parabola. The
    // rational case reads Y(1) to Y(8) in pairs: 1, -1 and 1, 2 give the numerator (x - 1)(x + 2).
    // The hyperbolas take X(0) and Y(0) as semi-axes, so 3 and 2 give x^2/9 - y^2/4 = 1. An hSHIFT
    // of 1 turns |x| into |x + 1|, a move to the left, and REFLECT negates before vSHIFT is added.
    // The count 1601 is -8 to 8 in steps of 0.01.
    const CurveCase cases[] = {
        {"mx+b", [] { MM = 0.5; BB = -2; }, drawmxPLUSb, DrawKind::Point,
         [](double x, double y) { return y - (0.5 * x - 2); }, 1601},
        {"horizontal", [] { KONSTANT = 3; }, drawHORIZONTAL, DrawKind::Point, [](double, double y) { return y - 3; }, 1601},
        {"vertical", [] { KONSTANT = -2; }, drawVERTICAL, DrawKind::Point, [](double x, double) { return x + 2; }, 1601},
        {"absval", [] { X(1) = 2; X(0) = -3; }, drawABSVAL, DrawKind::Point,
         [](double x, double y) { return y - std::fabs(2 * x - 3); }, 1601},
        {"polynomial", [] { X(4) = 1; X(3) = 0; X(2) = -3; X(1) = 0; X(0) = 2; }, drawPOLYNOMIAL, DrawKind::Point,
         [](double x, double y) { return y - (std::pow(x, 4) - 3 * x * x + 2); }, 1601},
        {"square root", [] { X(1) = 1; X(0) = 3; }, drawSQROOT, DrawKind::Point,
         [](double x, double y) { return y - std::sqrt(x + 3); }, 1101},  // x = -3 .. 8, the radicand 0 included
        {"shifted absval", [] { hSHIFT = 1; vSHIFT = 2; REFLECT = -1; }, drawSTDABSVAL, DrawKind::Point,
         [](double x, double y) { return y - (-std::fabs(x + 1) + 2); }, 1601},
        {"shifted square root", [] { hSHIFT = 3; vSHIFT = -1; }, drawSTDSQROOT, DrawKind::Point,
         [](double x, double y) { return y - (std::sqrt(x + 3) - 1); }, 1100},  // x + 3 = 0 left out
        {"shifted squaring", [] { hSHIFT = -2; vSHIFT = 1; REFLECT = -1; }, drawSTDSQUARING, DrawKind::Point,
         [](double x, double y) { return y - (-squared(x - 2) + 1); }, 1601},
        {"cubing", [] {}, drawSTDCUBING, DrawKind::Point, [](double x, double y) { return y - x * x * x; }, 1601},
        {"vertical parabola", [] { CPTgraph = "vparabola"; VERTEX = "(3,-2)"; X(2) = 1; X(1) = -6; X(0) = 7; },
         drawVparabola, DrawKind::Point, [](double x, double y) { return y - (x * x - 6 * x + 7); }, 1601},
        {"horizontal parabola", [] { Y(2) = -1; Y(1) = 0; Y(0) = 4; }, drawHparabola, DrawKind::Point,
         [](double x, double y) { return x - (4 - y * y); }, 1601},
        {"rational", [] { Y(1) = 1; Y(2) = -1; Y(3) = 1; Y(4) = 2; Y(5) = 1; Y(6) = 3; Y(7) = 1; Y(8) = -3; },
         drawRATIONAL, DrawKind::Point,
         [](double x, double y) { return y - (x - 1) * (x + 2) / ((x + 3) * (x - 3)); }, -1},
        {"exponential", [] { CPTgraph = "exp"; vSHIFT = -3; showgraph(); BASE = 2; hSHIFT = 1; v = ""; }, drawEXP,
         DrawKind::Circle, [](double x, double y) { return y - (std::pow(2, x + 1) - 3); }, -1},
        {"negative exponential", [] { BASE = 3; hSHIFT = -1; vSHIFT = 2; v = ""; }, drawNEGEXP, DrawKind::Circle,
         [](double x, double y) { return y - (std::pow(3, -(x - 1)) + 2); }, 1601},
        {"logarithm", [] { CPTgraph = "log"; showgraph(); BASE = 2; hSHIFT = 1; v = ""; }, drawLOG, DrawKind::Circle,
         [](double x, double y) { return x - (std::pow(2, y) - 1); }, -1},
        {"negative logarithm", [] { BASE = 2; hSHIFT = -2; REFLECT = -1; v = ""; }, drawNEGlog, DrawKind::Circle,
         [](double x, double y) { return x + (std::pow(2, -y) + 2); }, -1},
        {"x hyperbola", [] { X(0) = 3; Y(0) = 2; }, drawxHYPERBOLA, DrawKind::Circle,
         [](double x, double y) { return x * x / 9 - y * y / 4 - 1; }, 2 * 321},
        {"y hyperbola", [] { X(0) = 2; Y(0) = 3; }, drawyHYPERBOLA, DrawKind::Circle,
         [](double x, double y) { return y * y / 9 - x * x / 4 - 1; }, 2 * 321},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases set only the variables they need. Without the reset, the REFLECT = -1 of the
        // shifted absolute value would still stand when the shifted square root, which expects an
        // upright curve, is set up.
        resetSharedState();
        LF->graph.setVisible(false);
        resetWindow();
        CPTgraph = "";
        showgraph();
        c.setUp();
        // Taken after setUp, because the exponential and logarithm cases lay their own paper
        // there, and its entries must not count as samples.
        const std::size_t before = LF->graph.drawRecord().size();
        c.plot();
        // A plotter that lays fresh paper starts the record again.
        const std::size_t from = LF->graph.drawRecord().size() < before ? 0 : before;
        const auto samples = samplesSince(from, c.kind);
        // Where clipping decides how many samples remain, the count is -1 and only the lower bound
        // of 100 below applies. That bound also keeps the loop from passing on an empty list.
        if (c.samples >= 0) {
            EXPECT_EQ(static_cast<int>(samples.size()), c.samples);
        }
        EXPECT_GT(samples.size(), 100u);
        for (const DrawOp& s : samples) {
            const double off = c.offCurve(s.x / 12, s.y / 12);
            // The tolerance grows with the size of the sample, since steep curves reach large
            // values: the polynomial is 4096 - 192 + 2 = 3906 at x = 8, which allows an error of
            // about 0.0039. ASSERT stops at the first stray sample instead of reporting up to 1601
            // of them.
            ASSERT_LT(std::fabs(off), 1e-6 * (1 + std::fabs(s.y / 12) + std::fabs(s.x / 12))) << s.x / 12 << "," << s.y / 12;
        }
    }
}

TEST_F(PlottersTest, TheEllipseIsDottedAtWholeRadians)
{
    showgraph();
    X(0) = 4;
    Y(0) = 2;
    const std::size_t before = LF->graph.drawRecord().size();
    drawELLIPSE();
    const auto dots = drawnSince(before, DrawKind::Circle);
    ASSERT_EQ(dots.size(), 361u);
    for (int t = 0; t <= 360; ++t) {
        // The whole number t goes into cos and sin as radians, not degrees, and the position is
        // rounded to a whole unit. For t = 1 that is 48 * 0.540 = 25.9, so 26, and 24 * 0.841 =
        // 20.2, so 20. The dots therefore do not run around the ellipse in order.
        EXPECT_DOUBLE_EQ(dots[t].x, platform::roundHalfEven(48 * std::cos(t)));
        EXPECT_DOUBLE_EQ(dots[t].y, platform::roundHalfEven(24 * std::sin(t)));
    }
}

TEST_F(PlottersTest, TheExponentialsColourWordChoosesThePenAndTheParentCurve)
{
    CPTgraph = "exp";
    showgraph();
    BASE = 2;
    hSHIFT = 3;
    vSHIFT = 4;
    // With "black" the shifts set above are ignored: at x = 1 the parent curve gives 2, where the
    // shifted one would give 2^4 + 4 = 20.
    v = "black";
    std::size_t before = LF->graph.drawRecord().size();
    drawEXP();
    // The plotter uses up the colour word. The next call relies on this: it sets no word and so
    // gets the blue pen and the shifted curve.
    EXPECT_EQ(v, "");
    auto dots = samplesSince(before, DrawKind::Circle);
    ASSERT_FALSE(dots.empty());
    for (const DrawOp& d : dots) {
        EXPECT_EQ(d.color, 0);
        EXPECT_NEAR(d.y / 12, std::pow(2, d.x / 12), 1e-9);
    }
    // Samples with |y| >= maxy (18) are left out: 2^x < 18 below x = 4.17.
    EXPECT_LT(dots.back().x / 12, 4.17);

    before = LF->graph.drawRecord().size();
    drawEXP();
    dots = samplesSince(before, DrawKind::Circle);
    ASSERT_FALSE(dots.empty());
    for (const DrawOp& d : dots) {
        EXPECT_EQ(d.color, 16711680);
        EXPECT_NEAR(d.y / 12, std::pow(2, d.x / 12 + 3) + 4, 1e-9);
    }

    // Erasing draws the same dots in the paper's back colour, then the axes over them.
    v = "erase";
    before = LF->graph.drawRecord().size();
    drawEXP();
    const auto erased = samplesSince(before, DrawKind::Circle);
    // The white dots must match the blue ones in number, or part of the curve would stay visible.
    ASSERT_EQ(erased.size(), dots.size());
    for (const DrawOp& d : erased) EXPECT_EQ(d.color, 16777215);
    EXPECT_EQ(LF->graph.drawRecord().back().kind, DrawKind::Text);
    EXPECT_FALSE(drawnSince(before, DrawKind::FilledBox).empty());
}

TEST_F(PlottersTest, TheReflectedLogarithmShowsOnlyWhatLiesWithinTheRightEdge)
{
    CPTgraph = "log";
    REFLECT = -1;
    hSHIFT = 2;
    showgraph();
    ASSERT_EQ(maxx, 4);
    BASE = 2;
    v = "";
    const std::size_t before = LF->graph.drawRecord().size();
    drawLOG();
    const auto dots = samplesSince(before, DrawKind::Circle);
    ASSERT_FALSE(dots.empty());
    for (const DrawOp& d : dots) {
        // With REFLECT = -1 and hSHIFT = 2 the curve is x = 2 - 2^y. It stays left of 2 and
        // reaches -4 near y = 2.58, so the limit taken from the right edge is what ends the curve
        // on the left.
        EXPECT_LT(std::fabs(d.x / 12), 4);
        EXPECT_NEAR(d.x / 12, -(std::pow(2, d.y / 12) - 2), 1e-9);
    }
}

TEST_F(PlottersTest, PlottersThatLayNoPaperDrawOverWhatIsThere)
{
    showgraph();
    const std::size_t paper = LF->graph.drawRecord().size();
    drawSTDABSVAL();
    drawSTDABSVAL();
    // Both calls add their 1601 points after the paper's entries, so neither cleared the record.
    EXPECT_EQ(samplesSince(paper, DrawKind::Point).size(), 2u * 1601);
    drawSTDSQUARING();
    // Counted from the very start of the record: 1601 rather than 3 * 1601 shows that this plotter
    // laid fresh paper and dropped both earlier curves.
    EXPECT_EQ(samplesSince(0, DrawKind::Point).size(), 1601u);
}

TEST_F(PlottersTest, AVerticalBandLineRunsAcrossThePaperInBlue)
{
    showgraph();
    X(1) = 1;
    Y(1) = 2;
    X(2) = 1;
    Y(2) = 5;
    // A pen colour unlike the band's blue, so that the segment and the band can be told apart
    // below.
    LF->graph.ForeColor = 255;
    const std::size_t before = LF->graph.drawRecord().size();
    drawLINE();
    const auto lines = drawnSince(before, DrawKind::Line);
    // Equal x values leave no slope to compute. This case gives the segment and a single blue
    // line, not the five parallel ones of a slanted line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].color, 255);  // the segment in the caller's pen
    EXPECT_DOUBLE_EQ(lines[0].y, 24);
    EXPECT_DOUBLE_EQ(lines[0].y2, 60);
    EXPECT_EQ(lines[1].color, 16711680);
    EXPECT_DOUBLE_EQ(lines[1].x, 12);
    // The blue line spans 9 graph units up and down (108 / 12), far beyond the segment's own 2 to
    // 5.
    EXPECT_DOUBLE_EQ(lines[1].y, 108);
    EXPECT_DOUBLE_EQ(lines[1].y2, -108);
    EXPECT_EQ(drawnSince(before, DrawKind::FilledBox).size(), 1u);
}

TEST_F(PlottersTest, ASlantedBandLineIsFiveParallelLinesClippedToThePaper)
{
    showgraph();
    X(1) = 0;
    Y(1) = 0;
    X(2) = 4;
    Y(2) = 6;
    const std::size_t before = LF->graph.drawRecord().size();
    drawLINE();
    // The slope 6 / 4 is kept as text, while the intercept yINTt is a number in paper units, 12 to
    // the graph unit.
    EXPECT_EQ(M, "1.5");
    EXPECT_EQ(yINTt, 0);
    const auto lines = drawnSince(before, DrawKind::Line);
    ASSERT_EQ(lines.size(), 6u);
    for (std::size_t n = 1; n < lines.size(); ++n) {
        // Entry 0 is the segment, so entries 1 to 5 carry the offsets -2 to 2, in paper units. The
        // check depends on the lines being drawn from the lowest offset to the highest.
        const double t = static_cast<double>(n) - 3;
        const DrawOp& l = lines[n];
        EXPECT_EQ(l.color, 16711680);
        for (auto [x, y] : {std::pair{l.x, l.y}, std::pair{l.x2, l.y2}}) {
            // Both ends of a line must stay on the paper and still satisfy its equation, so
            // clipping has to move x and y together: cutting y at 96 alone would bend the line.
            EXPECT_LE(std::fabs(x), 108);
            EXPECT_LT(std::fabs(y), 96);
            EXPECT_DOUBLE_EQ(y, 1.5 * x + t);
        }
    }
}

TEST_F(PlottersTest, ASlantedLineThatMissesThePaperDrawsOnlyItsSegment)
{
    showgraph();
    X(1) = 0;
    Y(1) = 20;
    X(2) = 1;
    Y(2) = 21;
    const std::size_t before = LF->graph.drawRecord().size();
    drawLINE();
    // The intercept is 20 * 12 = 240. With slope 1 the line is still at 240 - 108 = 132 on the
    // left edge, above the limit of 96, so all five band lines drop out.
    EXPECT_EQ(yINTt, 240);
    EXPECT_EQ(drawnSince(before, DrawKind::Line).size(), 1u);
}

TEST_F(PlottersTest, TheRationalFunctionLeavesItsExpandedCoefficientsAndSkipsAZeroDenominator)
{
    showgraph();
    // (2x + 1)(x - 3) / ((x - 3)(x + 1)): the denominator is 0 at x = 3 and x = -1.
    Y(1) = 2, Y(2) = 1, Y(3) = 1, Y(4) = -3, Y(5) = 1, Y(6) = -3, Y(7) = 1, Y(8) = 1;
    const std::size_t before = LF->graph.drawRecord().size();
    drawRATIONAL();
    // The arrays hold the expanded products, constant term first: (2x + 1)(x - 3) = 2x^2 - 5x - 3
    // and (x - 3)(x + 1) = x^2 - 2x - 3.
    EXPECT_EQ((std::vector<int>{k(0), k(1), k(2)}), (std::vector<int>{-3, -5, 2}));
    EXPECT_EQ((std::vector<int>{c(0), c(1), c(2)}), (std::vector<int>{-3, -2, 1}));
    for (const DrawOp& s : drawnSince(before, DrawKind::Point)) {
        const double x = s.x / 12;
        // The factor x - 3 stands above and below the line, yet x = 3 is still left out: the
        // plotter looks at the denominator and does not cancel.
        EXPECT_GT(std::fabs(x - 3), 1e-9);
        EXPECT_GT(std::fabs(x + 1), 1e-9);
    }
}

TEST_F(PlottersTest, AVerticalHyperbolaWithoutItsAIsARunTimeFailure)
{
    // X(0) is the divisor under x^2 in this hyperbola, so a zero has to surface as the runtime's
    // division error and not as infinite positions.
    X(0) = 0;
    Y(0) = 2;
    try {
        drawyHYPERBOLA();
        FAIL() << "no failure";
    } catch (const platform::RuntimeFailure& failure) {
        EXPECT_EQ(failure.number(), platform::errDivisionByZero);
    }
}

TEST_F(PlottersTest, TheShiftedGraphIsDrawnOnFreshPaperInTheCallersPenWord)
{
    CPTgraph = "exp";
    BASE = 2;
    showgraph();
    quickPOINT();  // something on the old paper
    hSHIFT = -1;
    v = "red";
    drawshiftedGRAPH();
    // Reading from entry 0 also covers the old paper's entries, had they been kept; the fresh
    // paper starts the record again.
    const auto dots = samplesSince(0, DrawKind::Circle);
    ASSERT_FALSE(dots.empty());
    for (const DrawOp& d : dots) {
        EXPECT_EQ(d.color, 255);
        EXPECT_NEAR(d.y / 12, std::pow(2, d.x / 12 - 1), 1e-9);
    }
}

}  // namespace
}  // namespace vovevez
