// Section 9.6: every point of the key recomputed from x = b^y with the level's sign, reflection and
// shift over many seeds, chosen problems, a shift left by an earlier problem, and the worked
// solution (the three points plotted one step each, then the curve through them).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "chapters/ch09/ch09.h"
#include "graph_points.h"
#include "graphing/graph_paper.h"
#include "solution_support.h"

namespace vovevez {
namespace {

using LogarithmicGraphsTest = testing::SolutionTest;

// Number of problem types in each level, indexed by level minus one. Levels 3 and 4 have six
// because there the type selects the shift, three to each side; in the other levels the type
// selects the base. The solution test also takes the entry as the last type of its level.
const std::int32_t kTypes[] = {2, 2, 6, 6, 2, 2};

// The x where the level's function takes the value y: the function rewritten as an exponential.
int xOnTheCurve(std::int32_t lvl, int b, int h, int y)
{
    // pow returns a double, so lround brings it back to a whole number before it is compared as
    // text. The exponent must not be negative: 2 to the -1 would round to 1. Callers keep to this
    // by passing y >= 0 for the plain logarithms and y <= 0 for the negated ones.
    const auto power = [b](int e) { return static_cast<int>(std::lround(std::pow(b, e))); };
    switch (lvl) {
    case 1: return power(y);          // y = log_b x
    case 2: return power(-y);         // y = -log_b x
    case 3: return power(y) - h;      // y = log_b (x+h)
    // With b = 2, h = -2 and y = 2 this gives 4 + 2 = 6, the point (6,2) of y = log_2 (x-2).
    case 4: return power(-y) - h;     // y = -log_b (x+h)
    case 5: return -power(-y);        // y = -log_b (-x)
    // From h - x = b^-y. With b = 2, h = 3 and y = -2 this gives 3 - 4 = -1, the point (-1,-2).
    default: return h - power(-y);    // y = -log_b (h-x)
    }
}

TEST_F(LogarithmicGraphsTest, EveryPointLiesOnTheFunction)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A906_SEEDS", 100);
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        for (std::int32_t type = 1; type <= kTypes[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a906, lvl, type, seed);
                // Set after the build because the message prints the PROBLEM and CPT that the
                // build has just filled in.
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " " << CPT);
                const int b = static_cast<int>(BASE);
                // Levels 1, 2, 5 and 6 tie the base to the type: type 1 gives base 2 and type 2
                // gives base 3. Levels 3 and 4 use the type for the shift, so either base may come
                // up.
                if (lvl <= 2 || lvl >= 5) ASSERT_EQ(b, type + 1);
                else ASSERT_TRUE(b == 2 || b == 3);
                int h = 0;
                // Types 1 to 3 shift by 1 to 3 and types 4 to 6 by -1 to -3; type 5 gives 3 - 5 =
                // -2.
                if (lvl == 3 || lvl == 4) h = type <= 3 ? type : 3 - type;
                // The type does not determine the shift at level 6, so its range is checked and
                // the value is then taken over for computing the points.
                if (lvl == 6) {
                    ASSERT_TRUE(hSHIFT >= 1 && hSHIFT <= 3);
                    h = hSHIFT;
                }
                ASSERT_EQ(hSHIFT, h);
                // Only levels 1 and 3 graph a logarithm without a leading minus. The others use y
                // = 0, -1, -2, which keeps the exponent -y at 0, 1, 2 and every x whole.
                const bool negated = lvl != 1 && lvl != 3;
                std::string key;
                for (int n = 0; n <= 2; ++n) {
                    const int y = negated ? -n : n;
                    // The points are joined without a separator in the order n = 0, 1, 2, so the
                    // comparison with CPT also fixes their order.
                    key += "(" + std::to_string(xOnTheCurve(lvl, b, h, y)) + "," + std::to_string(y) + ")";
                }
                ASSERT_EQ(CPT, key);
                ASSERT_EQ(ANS, CPT);
                // CPTxy counts from 1, and its three points joined in order must give the whole
                // key.
                ASSERT_EQ(CPTxy(1) + CPTxy(2) + CPTxy(3), CPT);
                ASSERT_EQ(CPTgraph, negated ? "neglog" : "log");
                ASSERT_EQ(STUans, CPTgraph);
                // The sign alone decides the expected plot number and graph name; reflection and
                // shift change neither.
                ASSERT_EQ(STUplot, negated ? 7 : 6);
                ASSERT_EQ(TOTALstuPOINTS, 3);
                // -1 marks the levels where x itself has a minus sign, -x at level 5 and h-x at
                // level 6.
                ASSERT_EQ(REFLECT, lvl >= 5 ? -1 : 1);
            }
        }
    }
}

TEST_F(LogarithmicGraphsTest, ChosenProblems)
{
    const struct {
        std::int32_t level, type;
        int base, shift;
        // A hex escape takes in every hex digit after it, so where a digit follows the code
        // directly the literal is split in two; a blank ends the escape just as well.
        const char *problem, *key;
    } cases[] = {
        {1, 2, 3, 0, "f(x) =`log\x14 3\x15x", "(1,0)(3,1)(9,2)"},
        {2, 1, 2, 0, "f(x) =`-log\x14 2\x15x", "(1,0)(2,-1)(4,-2)"},
        {3, 5, 2, -2, "f(x)=`log\x14" "2\x15(x-2)", "(3,0)(4,1)(6,2)"},
        {3, 1, 3, 1, "f(x)=`log\x14" "3\x15(x+1)", "(0,0)(2,1)(8,2)"},
        {4, 6, 3, -3, "f(x)=-log\x14" "3\x15(x-3)", "(4,0)(6,-1)(12,-2)"},
        {5, 2, 3, 0, "f(x) =`-log\x14 3\x15{-x}", "(-1,0)(-3,-1)(-9,-2)"},
        {6, 1, 2, 3, "f(x) =`-log\x14 2\x15{ 3-x}", "(2,0)(1,-1)(-1,-2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        // A result of 0 means that no seed met the condition. Otherwise the matching problem is
        // the current one, and the lines below read its text and key.
        ASSERT_NE(seedWhere(a906, c.level, c.type, [&] { return BASE == c.base && hSHIFT == c.shift; }), 0u);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(CPT, c.key);
    }
    // Read after the loop, so these are the instructions of the last case, a negated level, hence
    // the y-values 0, -1 and -2.
    EXPECT_EQ(INSTRUCTIONS, "Rewrite as an exponential and graph 3 points using the 3  y-values:\ry= 0``y=-1``y=-2");
}

// The lesson window's activation builds a problem without the reset between problems: a shift left
// by a shifted problem moves neither the points nor the window of an unshifted one.
TEST_F(LogarithmicGraphsTest, AShiftLeftByAnEarlierProblemMovesNothing)
{
    for (const std::int32_t lvl : {1, 2, 5}) {
        // The reference key is built first; the same level, type and seed are built again after
        // the shifted problem, so a differing key can only come from what that problem left
        // behind.
        buildFresh(a906, lvl, 1, 9);
        const std::string fresh = CPT;
        build(a906, 3, 3, 9);
        // Makes sure that a shift really is in place before the unshifted problem is built over
        // it.
        ASSERT_EQ(hSHIFT, 3);
        build(a906, lvl, 1, 9);
        EXPECT_EQ(hSHIFT, 0) << "level " << lvl;
        EXPECT_EQ(CPT, fresh) << "level " << lvl;
    }
}

// The blue dots of radius 1 that the curve is drawn with, in graph units.
std::vector<std::pair<double, double>> curveDots()
{
    std::vector<std::pair<double, double>> out;
    // Twelve units of the draw record make one graph unit, hence the division.
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        if (op.kind == platform::DrawKind::Circle && op.radius == 1 && op.color == 16711680)
            out.emplace_back(op.x / 12, op.y / 12);
    return out;
}

TEST_F(LogarithmicGraphsTest, TheSolutionPlotsEachPointThenDrawsTheCurveThroughThem)
{
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        // The last type of each level: shift -3 at levels 3 and 4, base 3 at the others.
        build(a906, lvl, kTypes[lvl - 1], 3);
        SCOPED_TRACE(::testing::Message() << "level " << lvl << ": " << PROBLEM << " " << CPT);
        LF->graph.setWidth(4800);
        LF->graph.setHeight(4800);
        showgraph();
        play(howtoa906);
        // The rewrite, then for each point its explanation and one more pause once it is plotted.
        ASSERT_EQ(steps.size(), 7u);
        EXPECT_EQ(steps[0].text, "Rewrite the log function as an exponential.");
        for (int n = 1; n <= 3; ++n) {
            // Step 0 is the rewrite, so the explanation of point n is step 2n - 1 (1, 3, 5) and
            // the pause after it is step 2n.
            const std::string& said = steps[static_cast<std::size_t>(2 * n - 1)].text;
            EXPECT_EQ(said.substr(said.size() - CPTxy(n).size()), CPTxy(n));
        }
        const auto dots = curveDots();
        ASSERT_FALSE(dots.empty());
        for (int n = 1; n <= 3; ++n) {
            const testing::LatticePoint point = testing::pointOf(CPTxy(n));
            bool near = false;
            // A dot counts as on the point when both coordinates are within 0.05 graph units,
            // which is 0.6 units of the draw record.
            for (const auto& [x, y] : dots) near = near || (std::fabs(x - point.x) < 0.05 && std::fabs(y - point.y) < 0.05);
            EXPECT_TRUE(near) << CPTxy(n);
        }
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        EXPECT_EQ(ZEROexp, "");
        EXPECT_EQ(ONEexp, "");
        if (lvl == 6) {
            std::filesystem::create_directories("/tmp/shots");
            platform::saveSurfaceImage(LF->graph, "/tmp/shots/logarithmic_graph_end_graph.png");
            saveShots("logarithmic_graph_end");
        }
    }
}

TEST_F(LogarithmicGraphsTest, WorkedSolutionLines)
{
    const struct {
        std::int32_t level, type;
        int base, shift;
        // Each explanation is followed by an entry with the bare y-value, so three points and the
        // rewrite make seven entries.
        std::vector<std::string> said;
        const char* drawn;
    } cases[] = {
        {1, 2, 3, 0,
         {"Rewrite the log function as an exponential.",
          "Substitute y= 0 into the function.The result is x= 1. Graph the point (1,0)", "0",
          "Substitute y= 1 into the function.The result is x= 3. Graph the point (3,1)", "1",
          "Substitute y= 2 into the function.The result is x= 9. Graph the point (9,2)", "2"},
         "y=log|3|x|x=3|y|x=3|0|=1|x=3|1|=3|x=3|2|=9"},
        // The shifted argument keeps its parentheses; the shift moves to the other side.
        {3, 5, 2, -2,
         {"Rewrite the log function as an exponential.",
          "Substitute y= 0 into the function.The result is x= 3. Graph the point (3,0)", "0",
          "Substitute y= 1 into the function.The result is x= 4. Graph the point (4,1)", "1",
          "Substitute y= 2 into the function.The result is x= 6. Graph the point (6,2)", "2"},
         "y=log|2|(x-2)|x-2=2|y|x=2|y|+2|x=2|0|+2=1+2=3|x=2|1|+2=2+2=4|x=2|2|+2=4+2=6"},
        {4, 1, 2, 1,
         {"Rewrite the log function as an exponential.",
          "Substitute y= 0 into the function.The result is x= 0. Graph the point (0,0)", "0",
          "Substitute y=-1 into the function.The result is x= 1. Graph the point (1,-1)", "-1",
          "Substitute y=-2 into the function.The result is x= 3. Graph the point (3,-2)", "-2"},
         "y=-log|2|(x+1)|-y=log|2|(x+1)|x+1=2|-y|x=2|-y|-1|x=2|-0|-1=2|0|-1=1-1=0|x=2|-(-1)|-1=2|1|-1=2-1=1|"
         "x=2|-(-2)|-1=2|2|-1=4-1=3"},
        {6, 1, 2, 3,
         {"Rewrite the log function as an exponential.",
          "Substitute y= 0 into the function.The result is x= 2. Graph the point (2,0)", "0",
          "Substitute y=-1 into the function.The result is x= 1. Graph the point (1,-1)", "-1",
          "Substitute y=-2 into the function.The result is x=-1. Graph the point (-1,-2)", "-2"},
         "y=-log|2|[3-x]|-y=log|2|[3-x]|3-x=2|-y|-x=2|-y|-3|x=-2|-y|+3|x=-2|-(0)|+3=-2|0|+3=-1+3=2|"
         "x=-2|-(-1)|+3=-2|1|+3=-2+3=1|x=-2|-(-2)|+3=-2|2|+3=-4+3=-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        // The type fixes only the shift at level 3 and only the base at level 6, so the condition
        // names both to reach the one problem whose lines are listed.
        ASSERT_NE(seedWhere(a906, c.level, c.type, [&] { return BASE == c.base && hSHIFT == c.shift; }), 0u);
        showgraph();
        play(howtoa906);
        EXPECT_EQ(messages(), c.said);
        EXPECT_EQ(solutionRuns(), c.drawn);
    }
}

}  // namespace
}  // namespace vovevez
