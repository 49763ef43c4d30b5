// Section 7.9: the generator's records and graph windows on fixed seeds, the vertex form, the
// vertex, the intercepts and the axis checked against the polynomial shown over many seeds, and
// the worked solutions: completing the square, the vertex by the formula, and every point they
// plot inside the paper.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chapters/ch07/ch07.h"
#include "chapters/ch07/common.h"
#include "conic_checks.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using ParabolaTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;

std::string drawnNow()
{
    return std::to_string(a1) + "," + std::to_string(b1) + "," + std::to_string(c1) + " " + VERTEX;
}

const Case cases[] = {
    {1, 1, 3, "1,8,0 (-4,-16)", "y=x\x1E" "2\x1F+8x", "y=1(x+4)\x1E" "2\x1F-16", "y=(x+4)^{2}-16", ""},
    {2, 4, 3, "2,16,40 (-4,8)", "y=2x\x1E" "2\x1F+16x+40", "y=2(x+4)\x1E" "2\x1F+8", "y=2(x+4)^{2}+8", ""},
    {3, 2, 3, "1,8,24 (-4,8)", "y=x\x1E" "2\x1F+8x+24", "y=1(x+4)\x1E" "2\x1F+8", "y=(x+4)^{2}+8", ""},
    {4, 3, 4, "8,16,0 (-1,-8)", "y=8x\x1E" "2\x1F+16x", "y=8(x+1)\x1E" "2\x1F-8", "y=8(x+1)^{2}-8", ""},
    {5, 1, 376, "1,-8,1 (4,-15)", "y=x\x1E" "2\x1F-8x+1", "(4,-15)", "(4,-15)", ""},
    {5, 3, 1, "10,7,1 (-3,-50)", "y=10x\x1E" "2\x1F+7x+1", "(-1\\2,0),(-1\\5,0)", "(-1\\2,0),(-1\\5,0)", "(-1\\5,0),(-1\\2,0)"},
    {5, 3, 875, "16,8,1 (-1,1)", "y=16x\x1E" "2\x1F+8x+1", "(-1\\4,0),(-1\\4,0)", "(-1\\4,0),(-1\\4,0)", "(-1\\4,0),(-1\\4,0)"},
    {6, 2, 3, "-2,16,8 (4,40)", "y=-2x\x1E" "2\x1F+16x+8", "(0,8)", "(0,8)", ""},
    {6, 4, 5, "-10,60,6 (3,96)", "y=-10x\x1E" "2\x1F+60x+6", "x=3", "x=3", ""},
    {7, 3, 3, "1,11,24 (-24,-4)", "x=y\x1E" "2\x1F+11y+24", "(0,-8),(0,-3)", "(0,-8),(0,-3)", "(0,-3),(0,-8)"},
    {8, 4, 3, "-2,16,8 (40,4)", "x=-2y\x1E" "2\x1F+16y+8", "y=4", "y=4", ""},
    {8, 1, 6, "-10,-20,6 (16,-1)", "x=-10y\x1E" "2\x1F-20y+6", "(16,-1)", "(16,-1)", ""},
};

TEST_F(ParabolaTest, RecordsOnFixedSeeds)
{
    expectRecords(a709, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_EQ(maxTIPE, 4);
        if (c.level <= 4) {
            EXPECT_EQ(INSTRUCTIONS, "Rewrite, the equation into type: y=a(x-h)" + SQUARE + "+k");
            EXPECT_EQ(CENTER, "tab3");
        }
    });
    build(a709, 9, 1, 3);
    EXPECT_EQ(level, 8);
}

// The window of y = x^2 - 8x + 1: two columns a cell wide, centred on the vertex's x (4/2), and
// rows moved up from -16..0 to -13..3 and down again to -11..5.
TEST_F(ParabolaTest, WindowOfTheWorkedExample)
{
    const std::uint64_t seed = seedWhere(a709, 5, 1, [] { return a1 == 1 && b1 == -8 && c1 == 1; });
    ASSERT_NE(seed, 0u);
    EXPECT_EQ(PROBLEM, "y=x" + SQUARE + "-8x+1");
    EXPECT_EQ(CPT, "(4,-15)");
    EXPECT_EQ(xunit, 2);
    EXPECT_EQ(yunit, 2);
    EXPECT_EQ(minx, -6);
    EXPECT_EQ(maxx, 10);
    EXPECT_EQ(miny, -11);
    EXPECT_EQ(maxy, 5);
}

// A coordinate written "n" or "n\d".
Exact coordinate(const std::string& text)
{
    const auto slash = text.find('\\');
    if (slash == std::string::npos) return Exact(std::stoll(text));
    return Exact(std::stoll(text.substr(0, slash)), std::stoll(text.substr(slash + 1)));
}

struct ExactPoint {
    Exact x, y;
};

ExactPoint pointAt(const std::string& text)
{
    const auto comma = text.find(',');
    return {coordinate(text.substr(1, comma - 1)), coordinate(text.substr(comma + 1, text.size() - comma - 2))};
}

// The right side of "y=..." (or "x=...") at t.
Exact valueAt(const std::string& equation, const Exact& t)
{
    const auto sides = testing::exactSides(equation, {{'x', t}, {'y', t}});
    EXPECT_TRUE(sides.has_value()) << equation;
    return sides ? sides->second : Exact::invalid();
}

bool inside(const Exact& value, double low, double high)
{
    const double d = double(value.num) / double(value.den);
    return d >= low - 1e-9 && d <= high + 1e-9;
}

// Over every level and type: levels 1 to 4 the vertex form equal to the polynomial (leading 1 for
// types 1 and 2 only, no constant for types 1 and 3) with its vertex; levels 5 to 8 each answer
// belongs to the polynomial shown (the vertex where it turns, the intercept at 0, the zeros of
// type 3, the axis through the vertex), the opening by level, and a window of 16 cells each way
// holding the answer's points.
TEST_F(ParabolaTest, AnswersBelongToThePolynomialShown)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A709_SEEDS", 1000);
    forEveryProblem(a709, 8, 4, seeds, [&](std::int32_t lvl, std::int32_t type) {
        ASSERT_EQ(TIPE, type);
        const bool horizontal = lvl >= 7;
        ASSERT_EQ(PROBLEM.substr(0, 2), horizontal ? "x=" : "y=");
        const auto f = [&](const Exact& t) { return valueAt(PROBLEM, t); };
        if (lvl <= 4) {
            for (int t = -3; t <= 3; ++t) ASSERT_EQ(valueAt(CPT, Exact(t)), f(Exact(t))) << CPT;
            ASSERT_EQ(a1 == 1, type <= 2);
            ASSERT_EQ(c1 == 0, type % 2 == 1);
            const ExactPoint vertex = pointAt(VERTEX);
            ASSERT_EQ(f(vertex.x), vertex.y);
            ASSERT_EQ(f(vertex.x + Exact(1)), f(vertex.x - Exact(1)));
            return;
        }
        ASSERT_EQ(maxx - minx, 16);
        ASSERT_EQ(maxy - miny, 16);
        const auto within = [&](const ExactPoint& pt) {
            return inside(pt.x, minx * xunit, maxx * xunit) && inside(pt.y, miny * yunit, maxy * yunit);
        };
        const bool flipped = (lvl == 6 || lvl == 8) && type != 3;
        ASSERT_EQ(a1 < 0, flipped);
        switch (type) {
        case 1:
        case 4: {
            const ExactPoint vertex = pointAt(VERTEX);
            const Exact turn = horizontal ? vertex.y : vertex.x;
            const Exact other = horizontal ? vertex.x : vertex.y;
            ASSERT_EQ(f(turn), other);
            ASSERT_EQ(f(turn + Exact(1)), f(turn - Exact(1)));
            ASSERT_TRUE(within(vertex));
            if (type == 4) ASSERT_EQ(CPT, std::string(horizontal ? "y=" : "x=") + std::to_string(turn.num));
            else ASSERT_EQ(CPT, VERTEX);
            break;
        }
        case 2: {
            const ExactPoint pt = pointAt(CPT);
            ASSERT_EQ(horizontal ? pt.y : pt.x, Exact(0));
            ASSERT_EQ(f(Exact(0)), horizontal ? pt.x : pt.y);
            ASSERT_TRUE(inside(horizontal ? pt.x : pt.y, 1, 8));
            ASSERT_TRUE(within(pt));
            break;
        }
        default: {
            const auto comma = CPT.find("),(");
            ASSERT_NE(comma, std::string::npos);
            const std::string first = CPT.substr(0, comma + 1), second = CPT.substr(comma + 2);
            ASSERT_EQ(altCPT, second + "," + first);
            for (const std::string& text : {first, second}) {
                const ExactPoint pt = pointAt(text);
                ASSERT_EQ(horizontal ? pt.x : pt.y, Exact(0));
                ASSERT_EQ(f(horizontal ? pt.y : pt.x), Exact(0));
                ASSERT_TRUE(within(pt));
            }
            ASSERT_GT(a1, 0);
            break;
        }
        }
    });
}

class ParabolaSolutionTest : public ParabolaTest {
protected:
    void playSeed(std::int32_t lvl, std::int32_t type, std::uint64_t seed)
    {
        buildFresh(a709, lvl, type, seed);
        LF->graph.setWidth(4800);
        LF->graph.setHeight(4800);
        LF->graph.Cls();
        play(howtoa709);
    }
};

TEST_F(ParabolaSolutionTest, VertexByTheFormulaAndItsMinimum)
{
    const std::uint64_t seed = seedWhere(a709, 5, 1, [] { return a1 == 2 && b1 == -16 && c1 == 1; });
    ASSERT_NE(seed, 0u);
    playSeed(5, 1, seed);
    const auto said = messages();
    EXPECT_EQ(said[2], " The x-value of the vertex is  4.");
    EXPECT_EQ(said[3], " Replace x with  4 and solve for the y-value of the vertex.");
    EXPECT_NE(said[said.size() - 2].find("minimum."), std::string::npos);
    EXPECT_NE(said.back().find("opens UP"), std::string::npos);
    EXPECT_TRUE(hasRow("x=4"));
    EXPECT_TRUE(hasRow("y=-31"));
    EXPECT_TRUE(hasRow("Vertex=(4,-31)"));
    EXPECT_EQ(testing::dotsOnPaper(2 * xunit, 16711680), (std::vector<std::pair<double, double>>{{48, -372}}));
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());

    const std::uint64_t down = seedWhere(a709, 6, 1, [] { return a1 == -2 && b1 == -16 && c1 == 1; });
    ASSERT_NE(down, 0u);
    playSeed(6, 1, down);
    EXPECT_NE(messages()[messages().size() - 2].find("maximum."), std::string::npos);
    EXPECT_NE(messages().back().find("opens DOWN"), std::string::npos);
}

TEST_F(ParabolaSolutionTest, CompletingTheSquareAndTheSmallGraph)
{
    const std::uint64_t seed = seedWhere(a709, 1, 4, [] { return a1 == 3; });
    ASSERT_NE(seed, 0u);
    playSeed(1, 4, seed);
    EXPECT_EQ(messages().size(), 5u);
    EXPECT_EQ(messages()[1], "Factor out the leading coefficient.");
    EXPECT_NE(messages()[3].find("parentheses multiplied by 3 the "), std::string::npos);
    EXPECT_TRUE(LF->QuickGraphpic.isVisible());
    // The vertex as a red dot in the small graph, nothing on the graph paper.
    bool red = false;
    for (const platform::DrawOp& op : LF->QuickGraphpic.drawRecord())
        red = red || (op.kind == platform::DrawKind::Circle && op.fillColor == 255);
    EXPECT_TRUE(red);
    EXPECT_TRUE(LF->graph.drawRecord().empty());

    // Levels 3 and 4 pose the same problems; a = 1 leaves out the factoring step.
    const std::uint64_t one = seedWhere(a709, 3, 2, [] { return true; });
    playSeed(3, 2, one);
    EXPECT_EQ(messages().size(), 4u);
    EXPECT_EQ(messages()[2], "Add the negative value to compensate. ");
}

// Every point a graph solution plots lies on its paper, whatever the level and type.
TEST_F(ParabolaSolutionTest, EveryPlottedPointIsOnThePaper)
{
    const std::uint64_t seeds = solutionSeeds(60);
    for (std::int32_t lvl = 5; lvl <= 8; ++lvl) {
        for (std::int32_t type = 1; type <= 4; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a709, lvl, type, seed);
                LF->graph.Cls();
                play(howtoa709);
                const auto dots = testing::dotsOnPaper(2 * xunit, 16711680);
                ASSERT_FALSE(dots.empty());
                for (const auto& [x, y] : dots) {
                    ASSERT_TRUE(x >= 12 * minx * xunit && x <= 12 * maxx * xunit && y >= 12 * miny * yunit &&
                                y <= 12 * maxy * yunit)
                        << "level " << lvl << " type " << type << " seed " << seed << ": " << PROBLEM << " dot " << x
                        << "," << y;
                }
            }
        }
    }
}

TEST_F(ParabolaSolutionTest, EverySolutionRunsToItsEnd) { sweep(a709, howtoa709, {4, 4, 4, 4, 4, 4, 4, 4}, 3); }

TEST_F(ParabolaSolutionTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    const std::uint64_t seed = seedWhere(a709, 5, 3, [] { return true; });
    playSeed(5, 3, seed);
    saveShots("s709_intercepts_end");
    platform::saveSurfaceImage(LF->graph, "/tmp/shots/s709_intercepts_end_graph.png");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s709_intercepts_end_graph.png"));
}

TEST_F(ParabolaTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "y=(x+3){up}2{down}-9", "right"},
        {1, 1, 1, "y=1(x+3){up}2{down}-9", "right"},
        {1, 1, 1, "y=(3+x){up}2{down}-9", "right"},
        {1, 1, 1, "y=-9+(x+3){up}2{down}", "right"},
        {1, 1, 1, "(x+3){up}2{down}-9=y", "right"},
        {1, 1, 1, "y=(x-3){up}2{down}-9", "wrong"},   // sign slip on h
        {1, 1, 1, "y=(x+3){up}2{down}", "wrong"},     // the added square not taken away again
        {1, 1, 1, "y=x{up}2{down}+6x", "wrong"},      // the problem copied, not rewritten
        {2, 4, 1, "y=4+6(x+3){up}2{down}", "right"},
        {2, 4, 1, "y=6(x+3){up}2{down}+58", "wrong"},   // k left as the constant term
        {2, 4, 1, "y=(6x+18){up}2{down}+4", "wrong"},   // a taken inside the square
        {5, 1, 1, "(-3, -50)", "right"},
        {5, 1, 1, "(-50,-3)", "wrong"},  // the pair swapped
        {5, 3, 1, "(-1/5, 0), (-1/2, 0)", "right"},
        {5, 3, 1, "(1/-2,0),(-1/5,0)", "right"},
        {5, 3, 1, "(1/2,0),(1/5,0)", "wrong"},      // the signs of the factors' roots slipped
        {5, 3, 1, "(0,-1/2),(0,-1/5)", "wrong"},    // points of the y-axis
        {5, 3, 1, "(-2/4,0),(-1/5,0)", "wrong"},    // not reduced
        {5, 3, 1, "(-1/2,0)", "wrong"},             // one intercept of two
        {5, 4, 1, "-3=x", "right"},
        {5, 4, 1, "y=-3", "wrong"},  // the other axis's letter
        {7, 1, 1, "(-3,-50)", "wrong"},  // read as a vertical parabola: the pair swapped
        {7, 4, 1, "-3=y", "right"},
    };
    testing::expectNotationVerdicts(a709, cases);
}

}  // namespace
}  // namespace vovevez
