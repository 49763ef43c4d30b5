// Section 7.3: the generator's records on fixed seeds, both intercepts and the slope checked with
// plain arithmetic over many seeds, and the worked solutions of the three ways of finding an
// intercept, side by side at levels 4 to 6.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "chapters/ch07/ch07.h"
#include "graphing/graphing.h"
#include "graph_points.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using InterceptsTest = testing::SolutionTest;
using Case = testing::RecordCase;

std::string drawnNow() { return Q + "|" + R + "|" + EQaxby + "|" + EQmxb; }

const Case cases[] = {
    {1, 1, 3, "(1,0)|(0,-5)|5x-y=5|y=5x-5", "y=5x-5", "(1,0)", "(1,0)", ""},
    {2, 2, 3, "(4,0)|(0,6)|3x+2y=12|\\y=-\\3/2\\x+6\\", "\\y=-\\3/2\\x+6\\", "(0,6)", "(0,6)", ""},
    {3, 1, 3, "(1,0)|(0,-5)|5x-y=5|y=5x-5", "5x-y=5", "(1,0)", "(1,0)", ""},
    {4, 1, 3, "(1,0)|(0,-5)|5x-y=5|y=5x-5", "y=5x-5", "", "5x-y=5", ""},
    {5, 2, 3, "(4,0)|(0,6)|3x+2y=12|\\y=-\\3/2\\x+6\\", "\\y=-\\3/2\\x+6\\", "", "3x+2y=12", ""},
    {6, 1, 3, "(1,0)|(0,-5)|5x-y=5|y=5x-5", "5x-y=5", "", "5x-y=5", ""},
    {7, 2, 3, "(1,0)|(0,-5)|5x-y=5|y=5x-5", "", "(0,-5)", "(0,-5)", ""},
};

TEST_F(InterceptsTest, RecordsOnFixedSeeds)
{
    expectRecords(a703, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 7);
        EXPECT_EQ(maxTIPE, 2);
        const bool graphed = c.level >= 4 && c.level <= 6;
        EXPECT_EQ(INSTRUCTIONS, graphed ? "Graph the line by graphing the x and y intercepts."
                                        : std::string("Find the ") + (c.type == 1 ? "x" : "y") + "-intercept.");
        EXPECT_EQ(STUans, graphed ? "line" : "");
        EXPECT_EQ(CPTgraph, graphed ? "line" : "");
        EXPECT_EQ(TOTALstuPOINTS, graphed ? 2 : 0);
        EXPECT_EQ(STUplot, graphed ? 2 : 0);
        EXPECT_EQ(CPTplot, c.level == 7 ? 2 : 0);
    });
    build(a703, 8, 1, 3);
    EXPECT_EQ(level, 7);
}

using Point = testing::LatticePoint;
using testing::pointOf;

// Over every level and type: both intercepts on their axes, non-zero, within 8 (within 7 where
// they are graphed), on the line the key and the problem name; the slope -Y0/x1 whole or
// fractional as the level says; the answer the asked intercept's point; level 7 only asks for an
// intercept within 6.
TEST_F(InterceptsTest, InterceptsAndSlopesOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A703_SEEDS", 1000);
    int negativeX = 0, all = 0;
    forEveryProblem(a703, 7, 2, seeds, [&](std::int32_t lvl, std::int32_t type) {
        const Point xi = pointOf(Q), yi = pointOf(R);
        ASSERT_EQ(xi.y, 0);
        ASSERT_EQ(yi.x, 0);
        ASSERT_TRUE(xi.x != 0 && std::abs(xi.x) <= 8);
        ASSERT_TRUE(yi.y != 0 && std::abs(yi.y) <= 8);
        negativeX += xi.x < 0;
        ++all;
        for (const Point& pt : {xi, yi}) {
            const std::map<char, double> at = {{'x', double(pt.x)}, {'y', double(pt.y)}};
            ASSERT_TRUE(testing::equationHolds(EQaxby, at));
            if (lvl <= 6) { ASSERT_TRUE(testing::equationHolds(PROBLEM, at)); }
        }
        const bool wholeSlope = yi.y % xi.x == 0;
        if (lvl == 1 || lvl == 4) { ASSERT_TRUE(wholeSlope); }
        if (lvl == 2 || lvl == 5) { ASSERT_FALSE(wholeSlope); }
        const Point asked = type == 1 ? xi : yi;
        if (lvl <= 3 || lvl == 7) {
            ASSERT_EQ(CPT, "(" + std::to_string(asked.x) + "," + std::to_string(asked.y) + ")");
            ASSERT_EQ(ANS, CPT);
        } else {
            ASSERT_EQ(CPT, EQaxby);
        }
        if (lvl == 7) { ASSERT_TRUE(std::abs(asked.x) <= 6 && std::abs(asked.y) <= 6); }
        // Graphed by both intercepts: both on the paper shown, whose outer rows hold labels.
        if (lvl >= 4 && lvl <= 6) { ASSERT_TRUE(std::abs(xi.x) <= 7 && std::abs(yi.y) <= 7); }
    });
    // Negative seven times in ten.
    EXPECT_NEAR(double(negativeX) / all, 0.7, 0.05);
}

class InterceptsSolutionTest : public InterceptsTest {
protected:
    void playCase(std::int32_t lvl, std::int32_t type)
    {
        buildFromTable(a703, cases, lvl, type);
        xunit = 1;  // as the lesson cycle's per-problem reset leaves the unit factors
        yunit = 1;
        LF->graph.setWidth(4800);
        LF->graph.setHeight(4800);
        LF->graph.Cls();  // the dots of the case before go
        play(howtoa703);
    }

    // The red dots of radius 2 on the paper, in scale units.
    static std::vector<std::pair<double, double>> redDots()
    {
        std::vector<std::pair<double, double>> out;
        for (const platform::DrawOp& op : LF->graph.drawRecord())
            if (op.kind == platform::DrawKind::Circle && op.radius == 2 && op.color == 255) out.emplace_back(op.x, op.y);
        return out;
    }
};

TEST_F(InterceptsSolutionTest, OneInterceptByEachRoutine)
{
    playCase(1, 1);  // y=5x-5, x-intercept
    EXPECT_EQ(messages(), (std::vector<std::string>{" To find the x-intercept, replace y with 0.", " Now, solve for x.",
                                                    " The x-intercept is:(1,0)"}));
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"y=5x-5", "0=5x-5", "-5x=-5", "x= 1", "(1,0)"}));
    EXPECT_EQ(redDots(), (std::vector<std::pair<double, double>>{{12, 0}}));
    playCase(2, 2);  // y=-3/2x+6, y-intercept
    EXPECT_EQ(messages().front(), " To find the y-intercept, replace x with 0.");
    EXPECT_EQ(messages()[5], " The y-intercept is:(0,6)");
    EXPECT_TRUE(hasRow("y=0+6"));
    EXPECT_EQ(steps.size(), 7u);
    playCase(3, 1);  // 5x-y=5: |b| = 1 leaves out the row with "+0="
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"5x-y=5", "5x-0=5", "5x=5", "x=5/5", "x= 1", "(1,0)"}));
    playCase(7, 2);
    EXPECT_EQ(messages(), std::vector<std::string>{" The y-intercept Is the point where the line crosses the y-axis.(0,-5)"});
    EXPECT_EQ(redDots(), (std::vector<std::pair<double, double>>{{0, -60}}));
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(InterceptsSolutionTest, BothInterceptsSideBySideAndTheLine)
{
    playCase(4, 1);
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"y=5x-5", "0=5x-5  y=5(0)-5", "-5x=-5  y=0-5", "x= 1  y=-5",
                                                   "(1,0)   (0,-5)"}));
    EXPECT_EQ(redDots(), (std::vector<std::pair<double, double>>{{12, 0}, {0, -60}}));
    // The y derivation starts on the row of the x derivation, one column over.
    EXPECT_LT(runOf("0=5x-5").x, runOf("y=5(0)-5").x);
    EXPECT_EQ(runOf("0=5x-5").y, runOf("y=5(0)-5").y);
    playCase(6, 1);  // routine S, b = -1 at the y-intercept divides by -1
    EXPECT_TRUE(spelled("y=5/-1"));
    EXPECT_EQ(redDots(), (std::vector<std::pair<double, double>>{{12, 0}, {0, -60}}));
    playCase(5, 2);  // routine F clears the fractions by 2 first
    EXPECT_EQ(messages().front(), " Clear the equation of fractions. Multiply each term by the LCM= 2");
    EXPECT_TRUE(hasRow("2y=-3x+12  2y=-3(0)+12"));
    EXPECT_EQ(redDots(), (std::vector<std::pair<double, double>>{{48, 0}, {0, 72}}));
    bool blueLine = false;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        blueLine = blueLine || (op.kind == platform::DrawKind::Line && op.color == 16711680);
    EXPECT_TRUE(blueLine);
}

TEST_F(InterceptsSolutionTest, EverySolutionRunsToItsEnd) { sweep(a703, howtoa703, {2, 2, 2, 2, 2, 2, 2}, 6); }

TEST_F(InterceptsSolutionTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    onStep = [&](std::size_t step) {
        if (step == 8) {
            saveShots("s703_both_mid");
            platform::saveSurfaceImage(LF->graph, "/tmp/shots/s703_both_mid_graph.png");
        }
    };
    playCase(6, 1);
    onStep = nullptr;
    saveShots("s703_both_end");
    platform::saveSurfaceImage(LF->graph, "/tmp/shots/s703_both_end_graph.png");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s703_both_end_graph.png"));
}

TEST_F(InterceptsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "(4, 0)", "right"},
        {1, 1, 1, "(4.0,0)", "right"},
        {1, 1, 1, "(0,4)", "wrong"},   // the pair swapped: a point of the y-axis
        {1, 1, 1, "(-4,0)", "wrong"},  // sign slip
        {1, 1, 1, "4", "wrong"},       // the number, where the intercept is a point
        {2, 2, 1, "(0,-8.00)", "right"},
        {2, 2, 1, "(-8,0)", "wrong"},  // the pair swapped
        {2, 2, 1, "(0,8)", "wrong"},   // sign slip
        {3, 1, 1, "(5,-0)", "right"},
        {3, 1, 1, "(40/8,0)", "wrong"},  // the quotient not worked out
        {7, 2, 1, "( 0 , -4 )", "right"},
        {7, 2, 1, "(-4,0)", "wrong"},  // the pair swapped
    };
    testing::expectNotationVerdicts(a703, cases);
}

}  // namespace
}  // namespace vovevez
