// Section 9.2: the generator's records on chosen problems, every point of the key recomputed from
// the base, the reflection and the shift over many seeds, shifts left by an earlier problem, and
// the worked solution (three points plotted, the curve through them, the clean-up switches off).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "chapters/ch09/ch09.h"
#include "graph_points.h"
#include "graphing/graphing.h"
#include "solution_support.h"

namespace vovevez {
namespace {

using ExponentialGraphsTest = testing::SolutionTest;

TEST_F(ExponentialGraphsTest, ChosenProblemsGiveTheirPoints)
{
    const struct {
        std::int32_t level, type;
        int base, shift;  // 0 base: the level's own
        const char *problem, *key;
    } cases[] = {
        {1, 3, 4, 0, "f(x) = 4\x1Ex\x1F", "(0,1)(1,4)(2,16)"},
        {2, 2, 3, 0, "f(x)=3\x1E-x\x1F", "(0,1)(-1,3)(-2,9)"},
        {3, 2, 3, 0, "\\f(x)=\\()#1/3\\\x1Ex\x1F/\\", "(0,1)(-1,3)(-2,9)"},
        {4, 4, 2, -2, "f(x)=2\x1Ex\x1F-2", "(0,-1)(1,0)(2,2)"},
        {4, 5, 3, -2, "f(x)=3\x1Ex\x1F-2", "(0,-1)(1,1)(2,7)"},
        {4, 6, 2, -3, "f(x)=2\x1Ex\x1F-3", "(0,-2)(1,-1)(2,1)"},
        {5, 1, 2, -3, "f(x)=2\x1E-x\x1F-3", "(0,-2)(-1,-1)(-2,1)"},
        {6, 1, 0, 1, "f(x)=`e\x1Ex\x1F+1", "(0,2)(1,4)(2,8)"},
        {7, 6, 0, -3, "f(x)=`e\x1E-x\x1F-3", "(0,-2)(-1,0)(-2,4)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        ASSERT_NE(seedWhere(a902, c.level, c.type,
                            [&] { return (c.base == 0 || BASE == c.base) && vSHIFT == c.shift; }),
                  0u);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(CPT, c.key);
        EXPECT_EQ(ANS, CPT);
        EXPECT_EQ(CPTxy(1) + CPTxy(2) + CPTxy(3), CPT);
        const bool growth = c.level == 1 || c.level == 4 || c.level == 6;
        EXPECT_EQ(CPTgraph, growth ? "exp" : "negexp");
        EXPECT_EQ(STUans, CPTgraph);
        EXPECT_EQ(STUplot, growth ? 4 : 5);
        EXPECT_EQ(TOTALstuPOINTS, 3);
        EXPECT_EQ(hSHIFT, 0);
    }
    EXPECT_EQ(INSTRUCTIONS, "Graph 3 points using the 3  x-values:\rx= 0``x=-1``x=-2");
}

// Every level and type over many seeds: the points at the level's x values, each y the function's
// value there rounded to a whole number, computed from b, the reflection and c alone.
TEST_F(ExponentialGraphsTest, EveryPointLiesOnTheFunctionRounded)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A902_SEEDS", 200);
    const std::int32_t types[] = {3, 2, 2, 6, 6, 6, 6};
    for (std::int32_t lvl = 1; lvl <= 7; ++lvl) {
        for (std::int32_t type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a902, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " " << CPT);
                const bool growth = lvl == 1 || lvl == 4 || lvl == 6;
                const double b = lvl >= 6 ? std::exp(1.0) : BASE;
                if (lvl <= 3) ASSERT_EQ(BASE, type + 1);
                else if (lvl <= 5) { ASSERT_TRUE(BASE == 2 || BASE == 3); }
                int c = 0;
                if (lvl == 4 || lvl >= 6) c = type <= 3 ? type : type == 6 ? -3 : -2;
                if (lvl == 5) {
                    ASSERT_TRUE(vSHIFT != 0 && std::abs(vSHIFT) <= 3);
                    c = vSHIFT;
                }
                ASSERT_EQ(vSHIFT, c);
                std::string key;
                for (int n = 0; n <= 2; ++n) {
                    const int x = growth ? n : -n;
                    const double y = std::pow(b, growth ? x : -x) + c;
                    key += "(" + std::to_string(x) + "," + std::to_string(static_cast<int>(std::nearbyint(y))) + ")";
                }
                ASSERT_EQ(CPT, key);
            }
        }
    }
}

// A problem of 9.3 with its shift buttons pressed leaves shifts behind; a 9.2 problem built after
// it without the lesson's reset (as the lesson window's activation builds one) is the same problem
// as one built from the starting state.
TEST_F(ExponentialGraphsTest, ShiftsLeftByAnEarlierProblemMoveNothing)
{
    for (const std::int32_t lvl : {1, 2, 3}) {
        buildFresh(a902, lvl, 1, 7);
        const std::string fresh = CPT;
        buildFresh(a903, 3, 1, 7);
        EXPECT_FALSE(LF->ReflectXaxis.isEnabled());
        hSHIFT = 2;
        vSHIFT = -3;
        REFLECT = -1;
        build(a902, lvl, 1, 7);
        EXPECT_EQ(CPT, fresh) << "level " << lvl;
        EXPECT_EQ(hSHIFT, 0);
        EXPECT_EQ(vSHIFT, 0);
        // The reflect key that 9.3 turned off is on again for the next problem.
        EXPECT_TRUE(LF->ReflectXaxis.isEnabled());
    }
}

// The blue dots of radius 1 that the curve is drawn with, in graph units.
std::vector<std::pair<double, double>> curveDots(platform::Color colour)
{
    std::vector<std::pair<double, double>> out;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        if (op.kind == platform::DrawKind::Circle && op.radius == 1 && op.color == colour)
            out.emplace_back(op.x / 12, op.y / 12);
    return out;
}

TEST_F(ExponentialGraphsTest, TheSolutionPlotsTheThreePointsAndDrawsTheCurveThroughThem)
{
    const std::int32_t types[] = {3, 2, 2, 6, 6, 6, 6};
    for (std::int32_t lvl = 1; lvl <= 7; ++lvl) {
        build(a902, lvl, types[lvl - 1], 3);
        SCOPED_TRACE(::testing::Message() << "level " << lvl << ": " << PROBLEM << " " << CPT);
        LF->graph.setWidth(4800);
        LF->graph.setHeight(4800);
        showgraph();
        play(howtoa902);
        const std::vector<std::string> said = messages();
        ASSERT_GE(said.size(), 3u);
        for (int n = 1; n <= 3; ++n) {
            const std::string& step = said[said.size() - 4 + static_cast<std::size_t>(n)];
            EXPECT_EQ(step.substr(step.size() - CPTxy(n).size()), CPTxy(n));
        }
        // Each point plotted as a filled circle, and the curve passing within a rounding of it
        // (only e's points are rounded, by less than a half).
        const auto dots = curveDots(16711680);
        ASSERT_FALSE(dots.empty());
        for (int n = 1; n <= 3; ++n) {
            const testing::LatticePoint point = testing::pointOf(CPTxy(n));
            bool near = false;
            for (const auto& [x, y] : dots)
                near = near || (std::fabs(x - point.x) < 0.006 && std::fabs(y - point.y) < 0.5);
            EXPECT_TRUE(near) << CPTxy(n);
        }
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        EXPECT_EQ(ZEROexp, "");
        EXPECT_EQ(ONEexp, "");
        if (lvl == 5) {
            std::filesystem::create_directories("/tmp/shots");
            platform::saveSurfaceImage(LF->graph, "/tmp/shots/exponential_graph_end_graph.png");
            saveShots("exponential_graph_end");
        }
    }
}

TEST_F(ExponentialGraphsTest, WorkedSolutionLines)
{
    struct Case {
        std::int32_t level, type;
        int base, shift;
        std::vector<std::string> said;
        const char* drawn;
    };
    const Case cases[] = {
        {1, 1, 2, 0,
         {"Substitute x= 0 into the function.The result is  1. Graph the point (0,1)",
          "Substitute x= 1 into the function.The result is  2. Graph the point (1,2)",
          "Substitute x= 2 into the function.The result is  4. Graph the point (2,4)"},
         "f(0)=2|0|=1|f(1)=2|1|=2|f(2)=2|2|=4"},
        {3, 2, 3, 0,
         {"Rewrite the fraction using an exponent of negative one.", "Simplify.",
          "Substitute x= 0 into the function.The result is  1. Graph the point (0,1)",
          "Substitute x=-1 into the function.The result is  3. Graph the point (-1,3)",
          "Substitute x=-2 into the function.The result is  9. Graph the point (-2,9)"},
         "f(x)=(3|-1|)|x|f(x)=3|-x|f(0)=3|-0|=3|0|=1|f(-1)=3|-(-1)|=3|1|=3|f(-2)=3|-(-2)|=3|2|=9"},
        {6, 2, 0, 2,
         {"Substitute x= 0 into the function.The result is  3. Graph the point (0,3)",
          "Substitute x= 1 into the function.The result is  4.718. Graph the point (1,5)",
          "Substitute x= 2 into the function.The result is  9.387524. Graph the point (2,9)"},
         "f(0)=(2.718)|0|+2|=1+2=3|f(1)=(2.718)|1|+2|=2.718+2=4.718|f(2)=(2.718)|2|+2|=7.387524+2=9.387524"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        ASSERT_NE(seedWhere(a902, c.level, c.type,
                            [&] { return (c.base == 0 || BASE == c.base) && vSHIFT == c.shift; }),
                  0u);
        showgraph();
        play(howtoa902);
        EXPECT_EQ(messages(), c.said);
        EXPECT_EQ(solutionRuns(), c.drawn);
    }
}

}  // namespace
}  // namespace vovevez
