// Section 7.7: the generator's records on fixed seeds, every answer key checked against the two
// equations with plain integer arithmetic (intersection, determinant, proportional lines), the
// example points on their lines, the level 4 kinds and the rule against repeated answers, and the
// worked solutions: the two drawn lines through their example points, crossing at the answer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "chapters/ch07/ch07.h"
#include "core/built_text.h"
#include "graphing/graphing.h"
#include "graph_points.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using SystemsTest = testing::SolutionTest;
using Case = testing::RecordCase;
using Point = testing::LatticePoint;
using testing::pointOf;

// The equations and their example points as the table writes them: first | second | P1 P2 P3 P4
std::string drawnNow() { return Poly2 + "|" + Poly4 + "|" + P1 + " " + P2 + " " + P3 + " " + P4; }

const Case cases[] = {
    {1, 0, 5, "x=3|x+2y=-1|(3,3) (3,4) (1,-1) (-1,0)", "##x=3\r##x+2y=-1", "(3,-2)", "(3,-2)", ""},
    {2, 0, 5, "y=-2|x+2y=-1|(3,-2) (4,-2) (1,-1) (-1,0)", "##y=-2\r##x+2y=-1", "(3,-2)", "(3,-2)", ""},
    {3, 0, 5, "y=x-5|5x-3y=21|(1,-4) (-1,-6) (3,-2) (6,3)", "##y=x-5\r##5x-3y=21", "(3,-2)", "(3,-2)", ""},
    {4, 1, 5, "x+y=1|3x+3y=3|(1,0) (-1,2) (1,0) (-1,2)", "##x+y=1\r##3x+3y=3", "dependent", "dependent", ""},
    {4, 2, 5, "x+y=3|3x+3y=-6|(1,2) (-1,4) (1,-3) (-1,-1)", "##x+y=3\r##3x+3y=-6", "inconsistent", "inconsistent", ""},
    {4, 3, 5, "x+y=1|2x+5y=-4|(1,0) (-1,2) (-2,0) (3,-2)", "##x+y=1\r##2x+5y=-4", "(3,-2)", "(3,-2)", ""},
};

TEST_F(SystemsTest, RecordsOnFixedSeeds)
{
    expectRecords(a707, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 4);
        EXPECT_EQ(PROBLEM, "##" + Poly2 + "\r##" + Poly4);
        EXPECT_EQ(INSTRUCTIONS, "Solve the system by graphing. Answer is  a point or 'dependent or 'inconsistent.'");
        EXPECT_EQ(PREV, ANS);
        // Levels 1 to 3 are one type each; level 4 has its three kinds.
        EXPECT_EQ(maxTIPE, c.level == 4 ? 3 : 0);
        EXPECT_EQ(STUans, "");
        EXPECT_EQ(CPTplot, 0);
    });
    build(a707, 9, 3, 5);
    EXPECT_EQ(level, 4);
}

// A line a x + b y = c of the hand-over.
struct Line {
    long a, b, c;
    bool holds(Point p) const { return a * p.x + b * p.y == c; }
};

Line firstLine() { return {c(1), c(2), c(3)}; }
Line secondLine() { return {c(4), c(5), c(6)}; }

// Every problem: the shown equations are the hand-over's lines, the example points lie on them,
// and the answer agrees with the determinant and with the lines' proportionality.
TEST_F(SystemsTest, AnswersAgreeWithTheEquationsOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A707_SEEDS", 1000);
    const std::pair<int, int> kinds[] = {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {4, 2}, {4, 3}};
    int dependentAtLevel3 = 0;
    for (const auto& [lvl, type] : kinds) {
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            PREV.clear();
            build(a707, lvl, type, seed);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                              << Poly2 << " ; " << Poly4 << " = " << ANS);
            const Line one = firstLine(), two = secondLine();
            const auto on = [](const std::string& equation, Point p) {
                return testing::equationHolds(equation, {{'x', double(p.x)}, {'y', double(p.y)}});
            };
            for (const std::string& point : {P1, P2}) {
                ASSERT_TRUE(one.holds(pointOf(point)) && on(Poly2, pointOf(point))) << point;
            }
            for (const std::string& point : {P3, P4}) {
                ASSERT_TRUE(two.holds(pointOf(point)) && on(Poly4, pointOf(point))) << point;
            }
            ASSERT_NE(P1, P2);
            ASSERT_NE(P3, P4);
            // Both y-intercepts (when there are any) within 7 of the origin.
            if (one.b != 0) {
                ASSERT_LE(std::abs(double(one.c) / one.b), 7);
            }
            ASSERT_NE(two.b, 0);
            ASSERT_LE(std::abs(double(two.c) / two.b), 7);
            const long determinant = one.a * two.b - two.a * one.b;
            const bool sameLine = one.a * two.c - two.a * one.c == 0 && one.b * two.c - two.b * one.c == 0;
            if (determinant != 0) {
                const Point p = pointOf(ANS);
                ASSERT_EQ(ANS, "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")");
                ASSERT_TRUE(one.holds(p) && two.holds(p));
                ASSERT_TRUE(on(Poly2, p) && on(Poly4, p));
                ASSERT_TRUE(p.x != 0 && p.y != 0 && std::abs(p.x) <= 7 && std::abs(p.y) <= 7);
            } else {
                ASSERT_EQ(ANS, sameLine ? "dependent" : "inconsistent");
            }
            ASSERT_EQ(CPT, ANS);
            switch (lvl) {
            case 1: ASSERT_TRUE(one.a == 1 && one.b == 0 && Poly2 == "x=" + std::to_string(one.c)); break;
            case 2: ASSERT_TRUE(one.a == 0 && one.b == 1); break;
            case 3:
                ASSERT_EQ(TIPE, 0);
                dependentAtLevel3 += ANS == "dependent";
                break;
            default:
                ASSERT_EQ(TIPE, type);
                if (type == 1) {
                    ASSERT_EQ(ANS, "dependent");
                    ASSERT_TRUE(two.a % one.a == 0 && two.a / one.a >= 2 && two.a / one.a <= 5);
                    ASSERT_TRUE(two.b == one.b * (two.a / one.a) && two.c == one.c * (two.a / one.a));
                }
                if (type == 2) {
                    ASSERT_EQ(ANS, "inconsistent");
                    ASSERT_TRUE(two.b == 2 || two.b == 3);
                    ASSERT_EQ(two.c, two.b * (1 - one.c));
                }
                break;
            }
            if (lvl <= 2) {
                // The vertical or horizontal line's example points: the fixed coordinate and 1..5.
                for (const std::string& point : {P1, P2}) {
                    const int other = lvl == 1 ? pointOf(point).y : pointOf(point).x;
                    ASSERT_TRUE(other >= 1 && other <= 5);
                }
            }
        }
    }
    // A second slanted line with both signs turned round is the first line itself.
    EXPECT_GT(dependentAtLevel3, 0);
}

// Two problems in a row never share their answer, and the rule gives way when the only kind left
// to pass repeats the last answer.
TEST_F(SystemsTest, AnAnswerIsNotRepeatedUnlessNothingElseCanCome)
{
    std::string last;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        build(a707, 4, 0, seed);
        ASSERT_NE(ANS, last) << seed;
        last = ANS;
    }
    PREV = "dependent";
    build(a707, 4, 1, 5);
    EXPECT_EQ(ANS, "dependent");
    EXPECT_EQ(PREV, "dependent");
    PREV = "inconsistent";
    build(a707, 4, 2, 5);
    EXPECT_EQ(ANS, "inconsistent");
}

// The blue lines drawn across the paper, in drawing units.
struct DrawnLine {
    double x, y, x2, y2;
    // Within a drawing unit and a half of the lattice point (the paper rounds its intercept).
    bool passes(Point p) const
    {
        const double cross = (x2 - x) * (12 * p.y - y) - (y2 - y) * (12 * p.x - x);
        return std::abs(cross) / std::hypot(x2 - x, y2 - y) < 1.5;
    }
};

std::vector<DrawnLine> blueLines()
{
    std::vector<DrawnLine> out;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        if (op.kind == platform::DrawKind::Line && op.color == 16711680) out.push_back({op.x, op.y, op.x2, op.y2});
    return out;
}

// The dots drawn in `colour`, as lattice points.
std::vector<std::string> dots(platform::Color colour)
{
    std::vector<std::string> out;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        if (op.kind == platform::DrawKind::Circle && op.fillColor == colour && op.radius == 2)
            out.push_back("(" + std::to_string(int(std::lround(op.x / 12))) + "," + std::to_string(int(std::lround(op.y / 12))) +
                          ")");
    return out;
}

TEST_F(SystemsTest, TheSolutionGraphsBothLinesAndNamesTheAnswer)
{
    for (const auto& [lvl, type] : std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {4, 1}, {4, 2}, {4, 3}}) {
        buildFromTable(a707, cases, lvl, type);
        SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << ": " << PROBLEM << " = " << ANS);
        LF->graph.Cls();
        play(howtoa707);
        const std::vector<std::string> said = messages();
        ASSERT_EQ(said.size(), 3u);
        EXPECT_EQ(said[0].substr(0, 26 + Poly2.size()), " Graph the first equation:" + Poly2);
        EXPECT_NE(said[0].find("For example:" + P1 + " and " + P2 + "."), std::string::npos);
        EXPECT_NE(said[1].find("For example:" + P3 + " and " + P4 + "."), std::string::npos);
        if (lvl == 1) {
            EXPECT_NE(said[0].find("vertical line. EVERY point on the line has a x=" + texts::num(c(3))), std::string::npos);
        }
        if (lvl == 2) {
            EXPECT_NE(said[0].find("horizontal line. EVERY point on the line has a y=" + texts::num(c(3))), std::string::npos);
        }
        const std::vector<DrawnLine> lines = blueLines();
        ASSERT_GE(lines.size(), 2u);
        const DrawnLine first = lines[lines.size() - 2], second = lines.back();
        EXPECT_TRUE(first.passes(pointOf(P1)) && first.passes(pointOf(P2)));
        EXPECT_TRUE(second.passes(pointOf(P3)) && second.passes(pointOf(P4)));
        EXPECT_EQ(dots(65280), (std::vector<std::string>{P1, P2}));
        EXPECT_EQ(dots(255), (std::vector<std::string>{P3, P4}));
        if (ANS == "dependent" || ANS == "inconsistent") {
            EXPECT_TRUE(dots(0).empty());
            EXPECT_EQ(said[2].substr(0, 21), ANS == "dependent" ? " Note that the 2 line" : " Note that the 2 line");
            EXPECT_NE(said[2].find(ANS == "dependent" ? "one and the same" : "NEVER intersect"), std::string::npos);
        } else {
            EXPECT_TRUE(first.passes(pointOf(ANS)) && second.passes(pointOf(ANS)));
            EXPECT_EQ(dots(0), std::vector<std::string>{ANS});
            EXPECT_EQ(said[2], " Note where the 2 lines intersect at the point:" + ANS + " That point is the solution to the system.");
        }
        EXPECT_TRUE(hasRow(Poly2));
        EXPECT_TRUE(hasRow(Poly4));
    }
}

TEST_F(SystemsTest, EverySolutionRunsToItsEnd) { sweep(a707, howtoa707, {1, 1, 1, 3}, 8); }

TEST_F(SystemsTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    LF->graph.setWidth(4800);
    LF->graph.setHeight(4800);
    for (const auto& [lvl, type, name] : {std::tuple{3, 0, "s707_point"}, std::tuple{4, 2, "s707_inconsistent"}}) {
        buildFromTable(a707, cases, lvl, type);
        xunit = 1;  // as the lesson cycle's per-problem reset leaves the unit factors
        yunit = 1;
        play(howtoa707);
        saveShots(name);
        platform::saveSurfaceImage(LF->graph, std::string("/tmp/shots/") + name + "_graph.png");
    }
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s707_point_graph.png"));
}

TEST_F(SystemsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 0, 1, "(4, -7)", "right"},
        {1, 0, 1, "(4,-7.0)", "right"},
        {1, 0, 1, "(-7,4)", "wrong"},   // the pair swapped
        {1, 0, 1, "(-4,-7)", "wrong"},  // sign slip
        {4, 1, 1, "Dependent", "right"},
        {4, 1, 1, "inconsistent", "wrong"},  // the lines are one line, not parallel ones
        {4, 2, 1, "INCONSISTENT", "right"},
        {4, 2, 1, "dependent", "wrong"},
        {4, 3, 1, "(+4,-7.00)", "right"},
        {4, 3, 1, "(-7,4)", "wrong"},           // the pair swapped
        {4, 3, 1, "inconsistent", "wrong"},    // the lines cross at a point
    };
    testing::expectNotationVerdicts(a707, cases);
}

}  // namespace
}  // namespace vovevez
