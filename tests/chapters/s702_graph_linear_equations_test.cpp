// Section 7.2: the generator's records on fixed seeds, its two points checked with plain arithmetic
// over many seeds, the graph entry's line text for clicked lattice points of the line, and the
// worked solutions of the slanted, vertical and horizontal cases.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "chapters/ch07/ch07.h"
#include "graphing/graphing.h"
#include "graphing/paper_tools.h"
#include "graph_points.h"
#include "solution_support.h"
#include "support/math_text_eval.h"

namespace vovevez {
namespace {

using LinesTest = testing::SolutionTest;
using Case = testing::RecordCase;

// Builds section 7.2 problems from a level, type and seed, then reads the result back from shared
// globals: the two points in Q and R, the shown equation in PROBLEM and the key in CPT. A build
// therefore has to come before any check, and the next build replaces what it left. One table of
// fixed cases serves both the record test and the solution tests, whose fixture loads a row, sizes
// the paper and plays the worked solution. What was played is then judged by its messages, the
// rows in the box and the paper's draw record.
std::string drawnNow() { return Q + "|" + R + "|" + EQmxb; }

// After level, type and seed come the text of drawnNow, the problem, an empty typed answer, the
// key in standard form and an empty second key. Level 4 by hand: from (0,3) to (3,-2) y changes by
// -5 and x by 3, so y=-5/3x+3, and 5*3+3*(-2)=9 gives the key 5x+3y=9.
const Case cases[] = {
    {1, 2, 5, "(-1,-2)|(3,6)|y=2x", "y=2x", "", "2x-y=0", ""},
    {2, 3, 5, "(0,-4)|(1,-6)|y=-2x-4", "y=-2x-4", "", "2x+y=-4", ""},
    {3, 4, 5, "(-4,3)|(4,-3)|\\y=-\\3/4\\x\\", "\\y=-\\3/4\\x\\", "", "3x+4y=0", ""},
    {4, 1, 5, "(0,3)|(3,-2)|\\y=-\\5/3\\x+3\\", "\\y=-\\5/3\\x+3\\", "", "5x+3y=9", ""},
    {5, 1, 5, "(-5,2)|(-5,-1)|x=-5", "x=-5", "", "x=-5", ""},
    {6, 4, 5, "(-3,6)|(2,6)|y=6", "y=6", "", "y=6", ""},
    {7, 2, 5, "(-4,-3)|(4,3)|\\y=\\3/4\\x\\", "3x-4y=0", "", "3x-4y=0", ""},
    {8, 3, 5, "(-3,-2)|(3,6)|\\y=\\4/3\\x+2\\", "4x-3y=-6", "", "4x-3y=-6", ""},
};

TEST_F(LinesTest, RecordsOnFixedSeeds)
{
    expectRecords(a702, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 8);
        // These counts have to agree with the types list of the seed test and with the list given
        // to sweep below.
        EXPECT_EQ(maxTIPE, c.level == 1 ? 2 : 4);
        EXPECT_EQ(RotateWord, c.level == 5 || c.level == 6 ? "In Order" : "Random");
        EXPECT_EQ(STUans, "line");
        EXPECT_EQ(CPTgraph, "line");
        EXPECT_EQ(STUplot, 2);
        EXPECT_EQ(TOTALstuPOINTS, 2);
        EXPECT_EQ(EQuation, PROBLEM);
        EXPECT_EQ(PREV, CPT);
        EXPECT_EQ(CPTxy(1), Q);
        EXPECT_EQ(CPTxy(2), R);
    });
    // The hint names the second point's x first.
    buildFromTable(a702, cases, 1, 2);
    EXPECT_EQ(INSTRUCTIONS, "Graph 2 points that are on the line with the given equation. Use your mouse to graph the "
                            "points.Use these x-values:-1 and 3. ");
    // Both points of a vertical line share one x, here -5, so the text ends without an x-values
    // hint; the full comparison would catch one being added.
    buildFromTable(a702, cases, 5, 1);
    EXPECT_EQ(INSTRUCTIONS, "Graph 2 points that are on the line with the given equation. Use your mouse to graph the "
                            "points.");
    // A level above TOPlevel is brought down to it: 9 is asked for and 8 is left in level.
    build(a702, 9, 1, 5);
    EXPECT_EQ(level, 8);
}

using Point = testing::LatticePoint;
using testing::pointOf;

// The line text the graph entry gives for the clicked points a and b.
std::string entryLine(Point a, Point b)
{
    // The drawing call takes no arguments: it works from these two slots, so both must be filled
    // first. Its result comes back in the global EQaxby, which holds the last clicked pair's line
    // until something overwrites it.
    STUxy(1) = graphing::latticePointText(a.x, a.y);
    STUxy(2) = graphing::latticePointText(b.x, b.y);
    graphing::drawStudentLineAndItsEquation();
    return EQaxby;
}

// Over every level and type: two different lattice points, neither the origin, |y| <= 7, x in the
// level's ranges, on the line the problem shows and the key names; the slope and intercept the
// level asks for. For a few seeds, every pair of lattice points of the line on the paper clicked
// in either order gives the key's text, and a point off the line another text.
TEST_F(LinesTest, PointsAndKeysOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A702_SEEDS", 1000);
    // Indexed by level - 1, so it needs an entry for every level up to 8. The sum is 30 types,
    // which makes 30,000 problems at 1000 seeds.
    const std::vector<std::int32_t> types = {2, 4, 4, 4, 4, 4, 4, 4};
    LF->graph.setWidth(4800);
    LF->graph.setHeight(4800);
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        for (std::int32_t type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a702, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " " << Q << " " << R);
                // The names run against the letters: first is R, the point with x from 0 to 4, and
                // second is Q, with x from -4 to 0. Outside level 5 this keeps dx below from being
                // negative.
                const Point first = pointOf(R), second = pointOf(Q);
                ASSERT_FALSE(first.x == second.x && first.y == second.y);
                // This matters at levels 1, 3 and 7, where the intercept is 0 and the origin
                // itself lies on the line.
                ASSERT_FALSE(first.x == 0 && first.y == 0);
                ASSERT_FALSE(second.x == 0 && second.y == 0);
                ASSERT_LE(std::abs(first.y), 7);
                ASSERT_LE(std::abs(second.y), 7);
                if (lvl == 5) {
                    ASSERT_EQ(first.x, second.x);
                    ASSERT_TRUE(std::abs(first.x) >= 2 && std::abs(first.x) <= 6);
                    ASSERT_TRUE(std::abs(first.y) >= 1 && std::abs(first.y) <= 5);
                    ASSERT_TRUE(std::abs(second.y) >= 1 && std::abs(second.y) <= 5);
                } else {
                    ASSERT_TRUE(first.x >= 0 && first.x <= 4);
                    ASSERT_TRUE(second.x >= -4 && second.x <= 0);
                }
                for (const Point& pt : {first, second}) {
                    const std::map<char, double> at = {{'x', double(pt.x)}, {'y', double(pt.y)}};
                    // Two different points fix a line, so passing both through both texts shows
                    // that key and problem name the same line in different forms. For (-4,3) at
                    // level 3, 3*(-4)+4*3=0 and -3/4*(-4)=3.
                    ASSERT_TRUE(testing::equationHolds(CPT, at));
                    ASSERT_TRUE(testing::equationHolds(PROBLEM, at));
                }
                const int dx = first.x - second.x, dy = first.y - second.y;
                // Must stay ahead of the remainder and division below, because dx is 0 on a
                // vertical line.
                if (lvl == 5) continue;
                if (lvl == 6) {
                    ASSERT_EQ(dy, 0);
                    ASSERT_TRUE(std::abs(first.y) >= 2 && std::abs(first.y) <= 6);
                    continue;
                }
                // y = (dy/dx) x + intercept, the intercept from the first point.
                const bool wholeSlope = dy % dx == 0;
                // Exact in both directions: levels 1 and 2 need a whole slope, and the other
                // slanted levels must not have one. Level 3's fixed case has dy=-6 and dx=8, which
                // leaves a remainder.
                ASSERT_EQ(wholeSlope, lvl <= 2);
                if (wholeSlope) { ASSERT_TRUE(std::abs(dy / dx) == 2 || std::abs(dy / dx) == 3); }
                // Multiplying through by dx keeps the sum in whole numbers. With first (3,-2) and
                // second (0,3), dx=3 and dy=-5, so -2*3-(-5)*3=9, and 9/3 gives the intercept 3.
                const int interceptTimesDx = first.y * dx - dy * first.x;
                ASSERT_EQ(interceptTimesDx % dx, 0);
                const int intercept = interceptTimesDx / dx;
                if (lvl == 1 || lvl == 3 || lvl == 7) { ASSERT_EQ(intercept, 0); }
                // Level 2 allows an intercept of either sign, as in y=-2x-4, while levels 4 and 8
                // need a positive one.
                if (lvl == 2) { ASSERT_TRUE(std::abs(intercept) >= 1 && std::abs(intercept) <= 5); }
                if (lvl == 4 || lvl == 8) { ASSERT_TRUE(intercept >= 1 && intercept <= 5); }
                if (lvl <= 4) {
                    // Compares what follows the first colon, so the left point's x must come
                    // first. Without a colon, npos + 1 wraps to 0 and the whole text is compared,
                    // which fails.
                    ASSERT_EQ(INSTRUCTIONS.substr(INSTRUCTIONS.find(':') + 1),
                              std::to_string(second.x) + " and " + std::to_string(first.x) + ". ");
                }
            }
            // The graph entry on the first seeds' lines.
            for (std::uint64_t seed = 1; seed <= 5; ++seed) {
                build(a702, lvl, type, seed);
                // Copied before any click, since entryLine goes on to write shared globals.
                const std::string key = CPT;
                const Point first = pointOf(R), second = pointOf(Q);
                std::vector<Point> onLine;
                for (int x = -8; x <= 8; ++x)
                    for (int y = -8; y <= 8; ++y)
                        if ((first.x - second.x) * (y - second.y) == (first.y - second.y) * (x - second.x))
                            onLine.push_back({x, y});
                for (std::size_t a = 0; a < onLine.size(); ++a) {
                    // Both loops cover the full list so that each pair is clicked in both orders;
                    // the four points above give 12 clicks. Equal indices are skipped because one
                    // point fixes no line.
                    for (std::size_t b = 0; b < onLine.size(); ++b) {
                        if (a == b) continue;
                        ASSERT_EQ(entryLine(onLine[a], onLine[b]), key) << lvl << " " << type << " " << seed;
                    }
                }
                // The checks above hold first.x to 6 and first.y to 7 at most, so this point stays
                // within the 8 that the lattice loops cover.
                const Point off = {first.x + 1, first.y + 1};  // no line here has slope 1
                ASSERT_NE(entryLine(second, off), key);
            }
        }
    }
}

// The dots of radius 2 on the paper: (x, y, colour).
std::vector<std::tuple<double, double, platform::Color>> paperDots()
{
    // Positions are in scale units, 12 to a grid step, so (-3,-2) is expected at (-36,-24). The
    // dots keep the order in which they were drawn, and the comparisons in the tests depend on it.
    std::vector<std::tuple<double, double, platform::Color>> out;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        if (op.kind == platform::DrawKind::Circle && op.radius == 2) out.emplace_back(op.x, op.y, op.color);
    return out;
}

// True when a blue line runs through both points (in scale units) on the paper.
bool blueLineThrough(double x1, double y1, double x2, double y2)
{
    for (const platform::DrawOp& op : LF->graph.drawRecord()) {
        if (op.kind != platform::DrawKind::Line || op.color != 16711680) continue;
        // Zero when (x, y) lies on the endless line through the drawn segment, so the segment may
        // run past the points or stop short of them. From (-36,-24) to (36,72), the point (36,72)
        // gives 72*96-96*72=0. The tolerance takes up rounding.
        const auto cross = [&](double x, double y) { return (op.x2 - op.x) * (y - op.y) - (op.y2 - op.y) * (x - op.x); };
        if (std::abs(cross(x1, y1)) < 1e-6 && std::abs(cross(x2, y2)) < 1e-6) return true;
    }
    return false;
}

class LinesSolutionTest : public LinesTest {
protected:
    // The seed comes from the table, so the level and type must match one of its rows. Size and
    // unit factors are set before play because the solution draws on the paper as it runs.
    void playCase(std::int32_t lvl, std::int32_t type)
    {
        buildFromTable(a702, cases, lvl, type);
        xunit = 1;  // as the lesson cycle's per-problem reset leaves the unit factors
        yunit = 1;
        LF->graph.setWidth(4800);
        LF->graph.setHeight(4800);
        play(howtoa702);
    }
};

TEST_F(LinesSolutionTest, ASlantedLineInStandardFormIsSolvedForYThenTwoPointsFound)
{
    playCase(8, 3);  // 4x-3y=-6 through (-3,-2) and (3,6)
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Solve for y. Transpose. ",
                              "Divide by -3",
                              " Replace x with these 2 values:-3 and  3\r",
                              " The corresponding y-values are:-2 and  6\r",
                              " We now have 2 points on the line.(-3,-2) and (3,6)",
                              " Graph the 2 points:(-3,-2) and (3,6)",
                              " Draw the line.",
                          }));
    // Moving 4x across gives -3y=-4x-6, and dividing by -3 gives y=4/3x+2. Then x=-3 gives -4+2=-2
    // and x=3 gives 4+2=6, the values in the rows below.
    EXPECT_TRUE(hasRow("-3y=-4x-6"));
    EXPECT_TRUE(hasRow("y= (-3)+2  y= (+3)+2"));
    EXPECT_TRUE(hasRow("y=-4+2  y=4+2"));
    EXPECT_TRUE(hasRow("y=-2  y= 6"));
    EXPECT_TRUE(hasRow("(-3,-2)  (3,6)"));
    EXPECT_EQ(paperDots(), (std::vector<std::tuple<double, double, platform::Color>>{{-36, -24, 255}, {36, 72, 255}}));
    EXPECT_TRUE(blueLineThrough(-36, -24, 36, 72));
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(LinesSolutionTest, ALineThroughTheOriginGoesStraightToTheYValues)
{
    playCase(1, 2);  // y=2x through (-1,-2) and (3,6)
    EXPECT_EQ(messages().front(), " Replace x with these 2 values:-1 and  3\r");
    // The complete list is compared, so an extra row for solving for y would fail here; the
    // equation already starts with y=.
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"y=2x", "y=2(-1)  y=2(+3)", "y=-2  y= 6", "(-1,-2)  (3,6)"}));
    EXPECT_EQ(steps.size(), 5u);
}

TEST_F(LinesSolutionTest, VerticalAndHorizontalLinesFixOneCoordinate)
{
    playCase(5, 1);  // x=-5
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " The equation only has an x. It  does not have the variable y. This means that  x will "
                              "ALWAYS be -5 for ALL values of y.",
                              " Choose ANY 2 values for y. For example,  2 and -1",
                              "Since x is always -5, the corresponding x-values are:-5 and -5.",
                              " We now have 2 points:(-5,2) and (-5,-1)",
                              " Graph the 2 points:(-5,2) and (-5,-1)",
                              " Draw the line.",
                          }));
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"x=-5", "(x,2)  (x,-1)", "(-5,2)  (-5,-1)"}));
    // Here the dots have the line's own colour, unlike the 255 of the slanted case. The point
    // (-5,2) lands at (-60,24).
    EXPECT_EQ(paperDots(),
              (std::vector<std::tuple<double, double, platform::Color>>{{-60, 24, 16711680}, {-60, -12, 16711680}}));
    EXPECT_TRUE(blueLineThrough(-60, 24, -60, -12));
    playCase(6, 4);  // y=6
    EXPECT_EQ(messages().front(), " The equation only has a 'y'. It does not have the variable x. This means that  y "
                                  "will ALWAYS be  6.");
    EXPECT_EQ(messages()[2], "Since y is always  6, the corresponding y-values are: 6 and  6.");
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"y=6", "(-3,y)  (2,y)", "(-3,6)  (2,6)"}));
    // The exact list also requires the dots of the vertical case played just before to be gone
    // from the paper.
    EXPECT_EQ(paperDots(),
              (std::vector<std::tuple<double, double, platform::Color>>{{-36, 72, 16711680}, {24, 72, 16711680}}));
    EXPECT_TRUE(blueLineThrough(-36, 72, 24, 72));
}

TEST_F(LinesSolutionTest, EverySolutionRunsToItsEnd) { sweep(a702, howtoa702, {2, 4, 4, 4, 4, 4, 4, 4}, 4); }

TEST_F(LinesSolutionTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    // Set before playCase so that the hook fires while the solution is still running, and cleared
    // afterwards so that it cannot act on a later play.
    onStep = [&](std::size_t step) {
        if (step == 4) {
            saveShots("s702_standard_mid");
            platform::saveSurfaceImage(LF->graph, "/tmp/shots/s702_standard_mid_graph.png");
        }
    };
    playCase(8, 3);
    onStep = nullptr;
    saveShots("s702_standard_end");
    platform::saveSurfaceImage(LF->graph, "/tmp/shots/s702_standard_end_graph.png");
    // Checks that the last picture was written, not what it shows.
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s702_standard_end_graph.png"));
}

}  // namespace
}  // namespace vovevez
