// Section 7.8: the generator's records on fixed seeds; over many seeds the boundary through both
// points, the inequality shown meaning the same half-plane as the comparison text, and the worked
// solution's true or false agreeing with the test point put into the comparison; the worked
// solutions' steps and the shading dots, which cover exactly the half-plane of the answer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "chapters/ch07/ch07.h"
#include "core/built_text.h"
#include "graphing/graphing.h"
#include "graph_points.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "support/paper_drawing.h"

namespace vovevez {
namespace {

using InequalitiesTest = testing::SolutionTest;
using Case = testing::RecordCase;
using Point = testing::LatticePoint;
using testing::pointOf;

const char kAtMost = '\xA3';
const char kAtLeast = '\xB3';

// The boundary's points and the form shown: P1 P0 | equation
std::string drawnNow() { return CPTxy(1) + " " + CPTxy(2) + "|" + EQuation; }

const Case cases[] = {
    {1, 1, 5, "(3,-1) (2,1)|y=-2x+5", "y\xA3-2x+5", "", "2x+y=5LTE", ""},
    {2, 2, 5, "(-6,0) (6,-4)|\\y=-\\1/3\\x-2\\", "\\y\xB3-\\1/3\\x-2\\", "", "x+3y=-6GTE", ""},
    {3, 3, 5, "(3,-1) (2,1)|2x+y=5", "2x+y\xA3" "5", "", "2x+y=5LTE", ""},
    {3, 2, 7, "(6,-4) (2,4)|2x+y=8", "2x+y\xB3" "8", "", "2x+y=8GTE", ""},
    {4, 4, 5, "(-2,-1) (-2,1)|x=-2", "x\xB3-2", "", "x=-2GTE", ""},
    {5, 1, 5, "(3,-1) (2,-1)|y=-1", "y\xA3-1", "", "y=-1LTE", ""},
};

TEST_F(InequalitiesTest, RecordsOnFixedSeeds)
{
    expectRecords(a708, cases, drawnNow, [](const Case&) {
        EXPECT_EQ(TOPlevel, 5);
        EXPECT_EQ(maxTIPE, 4);
        EXPECT_EQ(INSTRUCTIONS, "Graph the inequality. Graph 2 points which are on the boundary line. After the line "
                                "appears shade by clicking either above or below the line.");
        EXPECT_EQ(CPTgraph, "xyinequality");
        EXPECT_EQ(STUans, "xyinequality");
        EXPECT_EQ(STUplot, 3);
        EXPECT_EQ(TOTALstuPOINTS, 3);
        EXPECT_EQ(CPTplot, 0);
        EXPECT_EQ(Q, CPTxy(1));
        EXPECT_EQ(R, CPTxy(2));
        EXPECT_EQ(INequality, PROBLEM);
    });
    build(a708, 8, 1, 5);
    EXPECT_EQ(level, 5);
}

// The side a x + b y <= c ("LTE") or >= c ("GTE") of the comparison text holds at (x, y).
bool comparisonHolds(double x, double y)
{
    const double left = cptA0 * x + cptB0 * y;
    return CPT.substr(CPT.size() - 3) == "LTE" ? left <= cptC0 + 1e-9 : left >= cptC0 - 1e-9;
}

// The inequality as shown holds at (x, y): both sides read by the independent evaluator.
bool shownHolds(const std::string& shown, double x, double y)
{
    std::string plain;
    for (char ch : shown)
        if (ch != '\\') plain += ch;
    const auto sign = plain.find_first_of(std::string{kAtMost, kAtLeast});
    EXPECT_NE(sign, std::string::npos) << shown;
    const auto left = testing::evaluateSum(plain.substr(0, sign), {{'x', x}, {'y', y}});
    const auto right = testing::evaluateSum(plain.substr(sign + 1), {{'x', x}, {'y', y}});
    EXPECT_TRUE(left && right) << shown;
    return plain[sign] == kAtMost ? *left <= *right + 1e-9 : *left >= *right - 1e-9;
}

TEST_F(InequalitiesTest, BoundaryAndSideAgreeOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A708_SEEDS", 1000);
    bool sawReversed = false, sawOrigin = false;
    forEveryProblem(a708, 5, 4, seeds, [&](std::int32_t lvl, std::int32_t type) {
        const Point p1 = pointOf(CPTxy(1)), p0 = pointOf(CPTxy(2));
        ASSERT_NE(CPTxy(1), CPTxy(2));
        ASSERT_EQ(cptA0 * p1.x + cptB0 * p1.y, cptC0);
        ASSERT_EQ(cptA0 * p0.x + cptB0 * p0.y, cptC0);
        // Both points on the paper shown, whose outer rows hold labels.
        for (const Point& pt : {p1, p0}) ASSERT_TRUE(std::abs(pt.x) <= 7 && std::abs(pt.y) <= 7) << pt.x << "," << pt.y;
        ASSERT_TRUE(cptA0 > 0 || (cptA0 == 0 && cptB0 > 0));
        ASSERT_EQ(std::gcd(std::gcd(int(cptA0), int(cptB0)), int(cptC0)), 1);
        ASSERT_EQ(CPT.substr(CPT.size() - 3), type % 2 == 1 ? "LTE" : "GTE");
        // The equation in the comparison text is the boundary itself.
        const std::string line = CPT.substr(0, CPT.size() - 3);
        ASSERT_TRUE(testing::equationHolds(line, {{'x', double(p1.x)}, {'y', double(p1.y)}}));
        ASSERT_TRUE(testing::equationHolds(line, {{'x', double(p0.x)}, {'y', double(p0.y)}}));
        // The shown inequality and the comparison text mean the same half-plane.
        for (int x = -8; x <= 8; x += 2)
            for (int y = -8; y <= 8; y += 3) ASSERT_EQ(shownHolds(PROBLEM, x, y), comparisonHolds(x, y)) << x << "," << y;
        sawReversed = sawReversed || (lvl <= 2 && cptB0 < 0);
        sawOrigin = sawOrigin || cptC0 == 0;
        switch (lvl) {
        case 1:
        case 2:
            ASSERT_EQ(cptC0 % cptB0, 0);
            ASSERT_EQ(EQuation.find('/') != std::string::npos, lvl == 2);
            ASSERT_EQ(PROBLEM.substr(0, 2).find('y') != std::string::npos, true);
            break;
        case 3:
            ASSERT_EQ(cptC0 % cptB0, 0);
            ASSERT_EQ(PROBLEM.find(type % 2 == 1 ? kAtMost : kAtLeast) != std::string::npos, true);
            break;
        case 4:
            ASSERT_TRUE(cptB0 == 0 && p1.x == p0.x);
            // A column of the paper shown stays on either side for the click that shades.
            ASSERT_TRUE(std::abs(p1.x) <= 6 && p1.x != 0 && p1.y != 0);
            break;
        default:
            ASSERT_TRUE(cptA0 == 0 && p1.y == p0.y);
            ASSERT_TRUE(std::abs(p1.y) <= 7 && p1.y != 0 && p1.x != 0);
            break;
        }
    });
    EXPECT_TRUE(sawReversed);
    EXPECT_TRUE(sawOrigin);
}

// The worked solution's verdict on its test point is the comparison text's verdict there.
TEST_F(InequalitiesTest, TheTestPointsVerdictAgreesWithTheComparison)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A708_SOLUTION_SEEDS", 60);
    for (std::int32_t lvl = 1; lvl <= 5; ++lvl) {
        for (std::int32_t type = 1; type <= 4; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a708, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": " << PROBLEM);
                play(howtoa708);
                const Point test = pointOf(CPTxy(3));
                ASSERT_EQ(CPTxy(3), cptC0 != 0 ? "(0,0)" : "(" + std::to_string(cptB0) + ",1)");
                ASSERT_NE(cptA0 * test.x + cptB0 * test.y, cptC0);
                ASSERT_EQ(M, comparisonHolds(test.x, test.y) ? "true" : "false");
            }
        }
    }
}

// The shading dots of the solution, in half units: the black dots of radius 2 (the points it
// plots are blue).
std::set<std::pair<double, double>> shadingDots()
{
    std::set<std::pair<double, double>> out;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        if (op.kind == platform::DrawKind::Circle && op.radius == 2 && op.color == 0) out.insert({op.x / 12, op.y / 12});
    return out;
}

// The half-plane of the answer on the half-unit lattice of the paper, strictly off the boundary:
// the boundary line drawn on its row (or column) shows whether it is solid or dashed.
std::set<std::pair<double, double>> answersHalfPlane()
{
    std::set<std::pair<double, double>> out;
    for (double x = -8; x <= 8; x += 0.5) {
        for (double y = -8; y <= 8; y += 0.5) {
            const double left = cptA0 * x + cptB0 * y;
            const bool onLine = std::abs(left - cptC0) < 1e-9;
            if (comparisonHolds(x, y) && !onLine) out.insert({x, y});
        }
    }
    return out;
}

// The dots cover the answer's half-plane but keep off the paper's numbers.
void expectTheAnswersShading()
{
    testing::expectTheSideClearOfTheNumbers(shadingDots(), answersHalfPlane(), testing::textBoxes(LF->graph.drawRecord()));
}

TEST_F(InequalitiesTest, TheShadingIsTheAnswersHalfPlane)
{
    for (const Case& c : cases) {
        buildFromTable(a708, cases, c.level, c.type);
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ": " << PROBLEM << " " << CPT);
        // The units the lesson window's per-problem reset leaves, so that the paper has its numbers.
        xunit = yunit = 1;
        LF->graph.Cls();
        play(howtoa708);
        expectTheAnswersShading();
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    }
}

// A slanted boundary through the origin with a negative b at level 3: the reversal note, the test
// point (b,1) and the sentence about (0,0), and the verdict with the reversed sign.
TEST_F(InequalitiesTest, ABoundaryThroughTheOriginWithANegativeB)
{
    const std::uint64_t seed = seedWhere(a708, 3, 1, [] { return cptC0 == 0 && cptB0 < 0; });
    ASSERT_NE(seed, 0u);
    xunit = yunit = 1;
    LF->graph.Cls();
    play(howtoa708);
    const std::vector<std::string> said = messages();
    const std::string b = std::to_string(cptB0);
    EXPECT_EQ(said.front(), " Solve for y. Transpose. Divide by " + b +
                                ". Don't forget to REVERSE the inequality sign because of division by a NEGATIVE number.");
    EXPECT_EQ(SYMBOL2, std::string(1, kAtLeast));
    const std::string test = "(" + b + ",1)";
    EXPECT_EQ(CPTxy(3), test);
    bool toldWhy = false;
    for (const std::string& m : said)
        toldWhy = toldWhy || m.find("However, since (0,0) is ON the boundary line, we choose " + test + ", instead.") != std::string::npos;
    EXPECT_TRUE(toldWhy);
    expectTheAnswersShading();
}

TEST_F(InequalitiesTest, UprightBoundariesFixOneCoordinate)
{
    buildFromTable(a708, cases, 4, 4);
    play(howtoa708);
    const Point p1 = pointOf(CPTxy(1));
    const std::string fixed = texts::num(p1.x);
    std::vector<std::string> said = messages();
    EXPECT_EQ(said[1], " The equation does not have the variable y. This means that  x will ALWAYS be " + fixed + ".");
    EXPECT_EQ(CPTxy(3), "(0,0)");
    EXPECT_EQ(SLOPE, "undefined");
    EXPECT_TRUE(spelled("0" + std::string(1, kAtLeast) + std::to_string(p1.x)));
    buildFromTable(a708, cases, 5, 1);
    play(howtoa708);
    said = messages();
    EXPECT_EQ(said[1], " The equation does not have the variable x. This means that  y will ALWAYS be " +
                           texts::num(pointOf(CPTxy(1)).y) + ".");
    EXPECT_EQ(SLOPE, "0");
}

// The column at tab4, the equation over the values and the point of the second x (or y), stands
// wholly on one side of the bar under the statement (below it, where it does not fit beside the
// statement).
TEST_F(InequalitiesTest, TheEquationsColumnStandsOnOneSideOfTheBar)
{
    for (std::int32_t lvl = 1; lvl <= 5; ++lvl)
        for (std::uint64_t seed = 1; seed <= 4; ++seed)
            expectBlockOnOneSideOfTheBar(a708, howtoa708, lvl, 1, seed, 4, [](std::size_t, const platform::DrawOp& op) {
                return op.x >= problemBoxColumnX("tab4") - 15;
            });
}

TEST_F(InequalitiesTest, EverySolutionRunsToItsEnd) { sweep(a708, howtoa708, {4, 4, 4, 4, 4}, 6); }

TEST_F(InequalitiesTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    LF->graph.setWidth(4800);
    LF->graph.setHeight(4800);
    for (const auto& [lvl, type, name] : {std::tuple{2, 2, "s708_level2"}, std::tuple{3, 3, "s708_level3"}}) {
        buildFromTable(a708, cases, lvl, type);
        xunit = 1;  // as the lesson cycle's per-problem reset leaves the unit factors
        yunit = 1;
        play(howtoa708);
        saveShots(name);
        platform::saveSurfaceImage(LF->graph, std::string("/tmp/shots/") + name + "_graph.png");
    }
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s708_level2_graph.png"));
}

}  // namespace
}  // namespace vovevez
