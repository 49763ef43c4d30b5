#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "core/points_lines.h"
#include "graph_fixture.h"
#include "graphing/graph_paper.h"
#include "graphing/shading.h"

namespace vovevez {
namespace {

using platform::DrawKind;
using Dot = std::pair<double, double>;

class ShadingTest : public testing::GraphTest {
protected:
    // The shading dots drawn since the record had `from` entries, in graph values.
    static std::set<Dot> dotsSince(std::size_t from)
    {
        std::set<Dot> dots;
        for (const auto& d : drawnSince(from, DrawKind::Circle))
            if (d.radius == 2) dots.insert({d.x / 12, d.y / 12});
        return dots;
    }

    // Every point of the half-unit lattice over -8..8 that lies on the side, computed here from
    // the reduced line: the boundary belongs to a horizontal or vertical line's side only.
    static std::set<Dot> halfPlane(int a, int b, int c, const std::string& side)
    {
        std::set<Dot> dots;
        const bool axisParallel = a == 0 || b == 0;
        for (int i = -16; i <= 16; ++i)
            for (int j = -16; j <= 16; ++j) {
                const double x = i / 2.0, y = j / 2.0, value = a * x + b * y;
                const bool in = side == "GTE" ? (axisParallel ? value >= c : value > c) : (axisParallel ? value <= c : value < c);
                if (in) dots.insert({x, y});
            }
        return dots;
    }
};

TEST_F(ShadingTest, TheThirdPointChoosesTheSideOrOnTheBoundaryNone)
{
    struct Case {
        const char* first;
        const char* second;
        const char* test;
        const char* answer;
        const char* side;
        int a, b, c;
    };
    const Case cases[] = {
        {"(0,2)", "(2,0)", "(3,3)", "x+y=2GTE", "GTE", 1, 1, 2},
        {"(0,2)", "(2,0)", "(0,0)", "x+y=2LTE", "LTE", 1, 1, 2},
        {"(0,2)", "(2,0)", "(1,1)", "x+y=2", "", 1, 1, 2},
        {"(2,-1)", "(2,4)", "(5,0)", "x=2GTE", "GTE", 1, 0, 2},
        {"(2,-1)", "(2,4)", "(-3,0)", "x=2LTE", "LTE", 1, 0, 2},
        {"(-1,3)", "(4,3)", "(0,0)", "y=3LTE", "LTE", 0, 1, 3},
        {"(0,-3)", "(4,5)", "(6,-8)", "2x-y=3GTE", "GTE", 2, -1, 3},
        {"(4,5)", "(0,-3)", "(-7,8)", "2x-y=3LTE", "LTE", 2, -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + c.second + c.test);
        showgraph();
        STUxy(1) = c.first;
        STUxy(2) = c.second;
        STUxy(3) = c.test;
        STU = "(9,9)";
        const std::size_t from = LF->graph.drawRecord().size();
        stuSHADE();
        EXPECT_EQ(STU, c.answer);
        EXPECT_EQ(SYMBOL1, c.side);
        const auto dots = dotsSince(from);
        if (std::string(c.side).empty()) {
            EXPECT_TRUE(dots.empty());
        } else {
            EXPECT_EQ(dots, halfPlane(c.a, c.b, c.c, c.side));
        }
    }
}

TEST_F(ShadingTest, WithTwoPointsOnlyTheBoundaryIsDrawn)
{
    showgraph();
    STUxy(1) = "(0,2)";
    STUxy(2) = "(2,0)";
    STU = "(2,0)";
    const std::size_t from = LF->graph.drawRecord().size();
    stuSHADE();
    EXPECT_EQ(STU, "(2,0)");
    EXPECT_TRUE(dotsSince(from).empty());
    EXPECT_EQ(drawnSince(from, DrawKind::Line).size(), 2u);
}

TEST_F(ShadingTest, TheCorrectHalfPlaneHasTheStudentsDots)
{
    showgraph();
    STUxy(1) = "(-2,-1)";
    STUxy(2) = "(2,1)";
    STUxy(3) = "(0,5)";
    std::size_t from = LF->graph.drawRecord().size();
    stuSHADE();
    const auto student = dotsSince(from);
    ASSERT_EQ(STU, "x-2y=0LTE");
    ASSERT_FALSE(student.empty());

    cptA0 = 1;
    cptB0 = -2;
    cptC0 = 0;
    CPT = "x-2y=0LTE";
    X(1) = -2, Y(1) = -1, X(2) = 2, Y(2) = 1;
    findSLOPEyint();
    from = LF->graph.drawRecord().size();
    cptSHADE();
    EXPECT_EQ(dotsSince(from), student);
}

TEST_F(ShadingTest, ClickingAnInequalityJudgesItWithCheckMyGraphAndABoundaryTestPointIsWrong)
{
    struct Case {
        std::pair<int, int> test;
        const char* verdict;
    };
    for (const Case& c : {Case{{3, 3}, "right"}, Case{{0, 0}, "wrong"}, Case{{1, 1}, "wrong"}}) {
        SCOPED_TRACE(c.test.first);
        openWith([] {
            CPTgraph = "xyinequality";
            STUans = "xyinequality";
            TOTALstuPOINTS = 3;
            STUplot = 3;
            CPT = "x+y=2GTE";
        });
        clickAt(0, 2);
        clickAt(2, 0);
        clickAt(c.test.first, c.test.second);
        // The third slot is filled: the paper takes no further click.
        EXPECT_EQ(PointsPlotted, 3);
        clickAt(5, 5);
        EXPECT_EQ(STUxy(3), "(" + std::to_string(c.test.first) + "," + std::to_string(c.test.second) + ")");
        ASSERT_TRUE(LF->CheckMYgraph.click());
        EXPECT_EQ(LF->lastVerdict(), c.verdict);
        LF.unload();
    }
}

}  // namespace
}  // namespace vovevez
