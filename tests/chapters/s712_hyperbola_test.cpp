// Section 7.12: the generator's records on fixed seeds (the reduced asymptotes among them), the
// vertices and slopes checked with plain arithmetic over many seeds, the typed asymptotes judged
// as the answer editor stores them (an unreduced slope wrong), and the worked solutions with their
// drawings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "chapters/ch07/ch07.h"
#include "chapters/ch07/common.h"
#include "conic_checks.h"
#include "graph_points.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using HyperbolaTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;
using testing::holdsAt;
using testing::pointOf;

std::string drawnNow() { return std::to_string(X(0)) + "," + std::to_string(Y(0)); }

const Case cases[] = {
    {1, 1, 12, "4,6", "\\x\x1E" "2\x1F/16\\-\\\\y\x1E" "2\x1F/36\\=1\\", "(4,0),(-4,0)", "(4,0),(-4,0)", "(-4,0),(4,0)"},
    {1, 2, 57, "2,3", "\\y\x1E" "2\x1F/9\\-\\\\x\x1E" "2\x1F/4\\=1\\", "(0,3),(0,-3)", "(0,3),(0,-3)", "(0,-3),(0,3)"},
    {2, 1, 11, "2,4", "\\x\x1E" "2\x1F/?\\-\\\\y\x1E" "2\x1F/ 16\\=1\\", "4", "4", ""},
    {2, 2, 12, "4,6", "\\y\x1E" "2\x1F/?\\-\\\\x\x1E" "2\x1F/ 16\\=1\\", "36", "36", ""},
    {3, 1, 57, "2,3", "\\x\x1E" "2\x1F/4\\-\\\\y\x1E" "2\x1F/9\\=1\\", "(2,0),(-2,0)", "(2,0),(-2,0)", "(-2,0),(2,0)"},
    {3, 2, 11, "2,4", "\\y\x1E" "2\x1F/16\\-\\\\x\x1E" "2\x1F/4\\=1\\", "(0,4),(0,-4)", "(0,4),(0,-4)", "(0,-4),(0,4)"},
    {4, 1, 11, "2,4", "\\x\x1E" "2\x1F/4\\-\\\\y\x1E" "2\x1F/16\\=1\\", "y=\xB1" "2x", "y=\xB1" "2x", ""},
    {4, 2, 57, "2,3", "\\y\x1E" "2\x1F/9\\-\\\\x\x1E" "2\x1F/4\\=1\\", "y=\xB1" "3x\\2", "y=\xB1" "3x/2", ""},
    {4, 1, 3, "1,5", "\\x\x1E" "2\x1F/1\\-\\\\y\x1E" "2\x1F/25\\=1\\", "y=\xB1" "5x", "y=\xB1" "5x", ""},
};

TEST_F(HyperbolaTest, RecordsOnFixedSeeds)
{
    expectRecords(a712, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 4);
        EXPECT_EQ(maxTIPE, 2);
        EXPECT_EQ(CENTER, "tab3");
        EXPECT_EQ(CPTplot, c.level == 2 ? 7 : 0);
        EXPECT_EQ(STUans, c.level == 3 ? "2points" : "");
        EXPECT_EQ(CPTgraph, c.level == 3 ? "hyperbola" : "");
        EXPECT_EQ(TOTALstuPOINTS, c.level == 3 ? 2 : 0);
    });
    build(a712, 5, 1, 3);
    EXPECT_EQ(level, 4);
}

// The asymptotes' answer by half-axes: the slope b/a in lowest terms and without a denominator 1,
// with no alternative; the unreduced slope, typed as the editor stores it, is wrong.
TEST_F(HyperbolaTest, AsymptotesReducedOrNot)
{
    struct Axes {
        int a, b;
        const char* cpt;
        const char* unreduced;  // as the editor stores it typed, where it differs from the key
    };
    const Axes table[] = {
        {2, 4, "y=\xB1" "2x", "y=\xB1" "4x\\2"},
        {2, 3, "y=\xB1" "3x/2", ""},
        {1, 5, "y=\xB1" "5x", "y=\xB1" "5x\\1"},
        {4, 6, "y=\xB1" "3x\\2", "y=\xB1" "6x\\4"},
    };
    for (const Axes& t : table) {
        SCOPED_TRACE(std::to_string(t.a) + "," + std::to_string(t.b));
        const std::uint64_t seed = seedWhere(a712, 4, 1, [&] { return X(0) == t.a && Y(0) == t.b; });
        ASSERT_NE(seed, 0u);
        EXPECT_EQ(CPT, t.cpt);
        EXPECT_EQ(altCPT, "");
        if (*t.unreduced) { EXPECT_EQ(verdictOn(t.unreduced), "wrong"); }
        EXPECT_EQ(verdictOn(CPT), "right");
    }
}

// Over every level and type: a != b within 1..6, the vertices of the type on the equation shown
// and the other axis's points not, the level 2 key the asked square, and the asymptote's slope
// b/a in lowest terms.
TEST_F(HyperbolaTest, VerticesAndSlopesOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A712_SEEDS", 1000);
    forEveryProblem(a712, 4, 2, seeds, [&](std::int32_t lvl, std::int32_t type) {
        const int a = X(0), b = Y(0);
        ASSERT_NE(a, b);
        ASSERT_TRUE(a >= 1 && a <= 6 && b >= 1 && b <= 6);
        ASSERT_EQ(TIPE, type);
        const std::string equation = type == 1 ? eqXHYPERBOLA : eqYHYPERBOLA;
        const int first = type == 1 ? 1 : 3;
        for (int n = first; n <= first + 1; ++n) {
            const auto pt = pointOf(CPTxy(n));
            ASSERT_EQ(std::abs(pt.x + pt.y), type == 1 ? a : b);
            ASSERT_TRUE(holdsAt(equation, Exact(pt.x), Exact(pt.y)));
        }
        const auto other = pointOf(CPTxy(type == 1 ? 3 : 1));
        ASSERT_FALSE(holdsAt(equation, Exact(other.x), Exact(other.y)));
        if (lvl == 1 || lvl == 3) {
            ASSERT_EQ(CPT, CPTxy(first) + "," + CPTxy(first + 1));
            ASSERT_EQ(altCPT, CPTxy(first + 1) + "," + CPTxy(first));
            ASSERT_EQ(PROBLEM, equation);
        } else if (lvl == 2) {
            ASSERT_EQ(CPT, std::to_string(type == 1 ? a * a : b * b));
        } else {
            // y = +-(b/a)x: the slope's value, written reduced (with "\\" or no denominator) when b/a
            // reduces or a is 1, otherwise with "/".
            ASSERT_EQ(CPT.substr(0, 3), "y=\xB1");
            std::string right = CPT.substr(3);
            const bool stacked = right.find('/') != std::string::npos;
            ASSERT_EQ(stacked, std::gcd(a, b) == 1 && a != 1);
            for (char& ch : right)
                if (ch == '\\') ch = '/';
            const auto slope = testing::exactComparisonValue(right, {{'x', Exact(1)}});
            ASSERT_TRUE(slope.has_value()) << CPT;
            ASSERT_EQ(*slope, Exact(b, a));
            const int g = std::gcd(a, b), n = b / g, d = a / g;
            ASSERT_EQ(CPT, "y=\xB1" + (n == 1 ? std::string() : std::to_string(n)) + "x" +
                               (d == 1 ? std::string() : (stacked ? "/" : "\\") + std::to_string(d)));
            // No unreduced form is accepted: a slope that had to be reduced, typed as b/a (stored
            // with "\\" where the key has no "/"), is wrong.
            ASSERT_EQ(altCPT, "");
            if (!stacked) {
                const std::string typed = "y=\xB1" + std::to_string(b) + "x\\" + std::to_string(a);
                ASSERT_EQ(verdictOn(typed), "wrong") << typed;
            }
        }
    });
}

class HyperbolaSolutionTest : public HyperbolaTest {
protected:
    void playCase(std::int32_t lvl, std::int32_t type)
    {
        buildFromTable(a712, cases, lvl, type);
        playBuilt();
    }

    // The solution of the problem just built, on the graph paper cleared first, as the lesson
    // clears it before a solution.
    void playBuilt()
    {
        xunit = 1;
        yunit = 1;
        LF->graph.setWidth(4800);
        LF->graph.setHeight(4800);
        LF->graph.Cls();
        play(howtoa712);
    }
};

TEST_F(HyperbolaSolutionTest, VerticesPlottedThenTheCurve)
{
    playCase(1, 2);
    const int b = Y(0);
    EXPECT_EQ(messages(), (std::vector<std::string>{" Start with the Standard form of the equation of a hyperbola.",
                                                    " Rewrite the equation with squares in the denominators.",
                                                    " The vertices are (0,b),(0,-b)", " The vertices are (0,b),(0,-b)"}));
    // The vertices plotted, then drawn again over the curve that runs through them.
    const std::vector<std::pair<double, double>> vertices{{0, 12.0 * b}, {0, -12.0 * b}};
    const auto blue = testing::dotsOnPaper(2, 16711680);
    ASSERT_EQ(blue.size(), 4u);
    EXPECT_EQ(std::vector(blue.begin(), blue.begin() + 2), vertices);
    EXPECT_EQ(std::vector(blue.begin() + 2, blue.end()), vertices);
    // The y-hyperbola: every curve dot at least b above or below the x-axis.
    int curveDots = 0;
    std::size_t lastCurveDot = 0, lastBlueDot = 0;
    const auto& record = LF->graph.drawRecord();
    for (std::size_t n = 0; n < record.size(); ++n) {
        const platform::DrawOp& op = record[n];
        if (op.kind == platform::DrawKind::Circle && op.radius == 2 && op.color == 16711680) lastBlueDot = n;
        if (op.kind != platform::DrawKind::Circle || op.radius != 1) continue;
        ++curveDots;
        lastCurveDot = n;
        EXPECT_GE(std::abs(op.y), 12.0 * b - 1e-6);
    }
    EXPECT_GT(curveDots, 0);
    EXPECT_GT(lastBlueDot, lastCurveDot);
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// The vertices marked in one problem are not drawn again in the next one, whose paper was cleared:
// after a level 1 problem, a level 3 problem with the same vertices plots its two and draws those
// two again over its curve, no more.
TEST_F(HyperbolaSolutionTest, VerticesOfTheProblemBeforeAreNotDrawnAgain)
{
    playCase(1, 2);
    const int b = Y(0);
    ASSERT_EQ(testing::dotsOnPaper(2, 16711680).size(), 4u);
    ASSERT_NE(seedWhere(a712, 3, 2, [b] { return Y(0) == b; }), 0u);
    playBuilt();
    const std::vector<std::pair<double, double>> vertices{{0, 12.0 * b}, {0, -12.0 * b}};
    const auto blue = testing::dotsOnPaper(2, 16711680);
    ASSERT_EQ(blue.size(), 4u);
    EXPECT_EQ(std::vector(blue.begin() + 2, blue.end()), vertices);
}

TEST_F(HyperbolaSolutionTest, AsymptotesThroughTheOriginThenTheRedHyperbola)
{
    playCase(4, 1);
    const int a = X(0), b = Y(0);
    EXPECT_EQ(messages().back(), " The hyperbola is in red.");
    EXPECT_EQ(messages()[messages().size() - 2], " The asymptotes are the blue lines.");
    // Blue dots of radius 4 at the origin and at (a, b), then at the origin and (a, -b).
    EXPECT_EQ(testing::dotsOnPaper(4, 16711680), (std::vector<std::pair<double, double>>{
                                                     {0, 0}, {12.0 * a, 12.0 * b}, {0, 0}, {12.0 * a, -12.0 * b}}));
    // Every blue line lies on y = b/a x or y = -b/a x; both are drawn.
    bool up = false, down = false;
    std::size_t lastBlue = 0, firstRed = 0;
    const auto& record = LF->graph.drawRecord();
    for (std::size_t n = 0; n < record.size(); ++n) {
        const platform::DrawOp& op = record[n];
        if (op.kind == platform::DrawKind::Line && op.color == 16711680 && op.x != op.x2) {
            const double slope = (op.y2 - op.y) / (op.x2 - op.x);
            const double through = op.y - slope * op.x;
            EXPECT_NEAR(std::abs(slope), double(b) / a, 1e-6);
            EXPECT_NEAR(through, 0, 2.5);
            (slope > 0 ? up : down) = true;
            lastBlue = n;
        }
        if (op.kind == platform::DrawKind::Circle && op.radius == 1 && firstRed == 0) {
            EXPECT_EQ(op.color, 255);
            firstRed = n;
        }
    }
    EXPECT_TRUE(up && down);
    EXPECT_LT(lastBlue, firstRed);
    EXPECT_TRUE(spelled("y=bx/a"));
}

TEST_F(HyperbolaSolutionTest, MissingDenominatorBesideTheHalfAxis)
{
    playCase(2, 1);
    const int a = X(0);
    EXPECT_EQ(messages().back(), " Square a.");
    const auto half = runOf("a=" + ch07::num(a));
    const auto square = runOf(std::to_string(a * a));
    EXPECT_EQ(half.y, square.y);
    EXPECT_EQ(testing::dotsOnPaper(2, 16711680).size(), 2u);
}

TEST_F(HyperbolaSolutionTest, EverySolutionRunsToItsEnd) { sweep(a712, howtoa712, {2, 2, 2, 2}, 6); }

TEST_F(HyperbolaSolutionTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    playCase(4, 1);
    saveShots("s712_asymptotes_end");
    platform::saveSurfaceImage(LF->graph, "/tmp/shots/s712_asymptotes_end_graph.png");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s712_asymptotes_end_graph.png"));
}

TEST_F(HyperbolaTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "(-4, 0), (4, 0)", "right"},
        {1, 1, 1, "({pm}4,0)", "right"},
        {1, 1, 1, "(0,4),(0,-4)", "wrong"},     // the pairs swapped
        {1, 1, 1, "(16,0),(-16,0)", "wrong"},   // the denominator, not its root
        {1, 1, 1, "(4,0)", "wrong"},            // one vertex of two
        {2, 2, 1, "25.0", "right"},
        {2, 2, 1, "5", "wrong"},  // the half-axis, not its square
        {4, 1, 1, "y={pm}(5x)/4", "right"},
        {4, 1, 1, "{pm}5x/4=y", "right"},
        {4, 1, 1, "y=-5x/4,y=5x/4", "right"},
        {4, 1, 1, "y={pm}5/4x", "wrong"},    // reads as 5 over 4x
        {4, 1, 1, "y={pm}4x/5", "wrong"},    // the slope turned over
        {4, 1, 1, "y=5x/4", "wrong"},        // one asymptote of two
        {4, 1, 1, "y={pm}10x/8", "wrong"},   // not reduced
        {4, 2, 12, "y={pm}3x/2", "right"},
        {4, 2, 12, "y={pm}6x/4", "wrong"},   // not reduced
        {4, 2, 12, "y={pm}1.5x", "wrong"},   // a decimal, where the slope is asked with the /
        {4, 2, 14, "y={pm}1x/3", "right"},
        {4, 1, 4, "y={pm}6x/3", "wrong"},    // not reduced to the whole slope
        {4, 1, 22, "y={pm}(6/5)x", "right"},
        {4, 1, 22, "y=(6/5)x,y=-(6/5)x", "right"},
        {4, 1, 22, "y={pm}(5/6)x", "wrong"},  // the slope turned over
        {4, 1, 22, "y={pm}6/5x", "wrong"},    // reads as 6 over 5x
        {4, 2, 12, "y={pm}(3/2)x", "right"},
    };
    testing::expectNotationVerdicts(a712, cases);
}

}  // namespace
}  // namespace vovevez
