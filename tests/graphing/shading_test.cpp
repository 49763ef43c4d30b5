/*
 * Checks the shading of linear inequalities, both on the student's graph (stuSHADE) and in the
 * worked solution (cptSHADE). The tests fill the shared points or coefficients, run the shading
 * and read the drawing record, where dots are told from other marks by their radius and, in most
 * tests, their colour. One group of tests compares the set of dots with a half plane computed
 * here. Another uses the order of the record, in which later entries lie on top, to show that
 * boundary and points stay visible. The last two go through the window's clicks and the CHECK MY
 * GRAPH button.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <utility>

#include "core/points_lines.h"
#include "graph_fixture.h"
#include "graphing/answer_lines.h"
#include "graphing/graph_paper.h"
#include "graphing/shading.h"
#include "support/paper_drawing.h"

namespace vovevez {
namespace {

using platform::DrawKind;
using Dot = std::pair<double, double>;

class ShadingTest : public testing::GraphTest {
protected:
    // The shading dots drawn since the record had `from` entries, in graph values: black, radius 2
    // (the solution's points are blue).
    static std::set<Dot> dotsSince(std::size_t from)
    {
        std::set<Dot> dots;
        // A set ignores drawing order and repeated dots. Exact comparison works because lattice
        // positions are multiples of 6, and 6 / 12 = 0.5 has an exact floating-point value.
        for (const auto& d : drawnSince(from, DrawKind::Circle))
            if (d.radius == 2 && d.color == 0) dots.insert({d.x / 12, d.y / 12});
        return dots;
    }

    // Every point of the half-unit lattice over -8..8 that lies on the side, computed here from
    // the reduced line. No point of the boundary itself: the boundary line drawn there shows
    // whether it is solid or dashed, also when it runs along a row or a column of the lattice.
    static std::set<Dot> halfPlane(int a, int b, int c, const std::string& side)
    {
        std::set<Dot> dots;
        for (int i = -16; i <= 16; ++i)
            for (int j = -16; j <= 16; ++j) {
                const double x = i / 2.0, y = j / 2.0, value = a * x + b * y;
                // Strict on both sides, so a lattice point on the line belongs to neither: for x +
                // y = 2 the point (1, 1) gives 2 and is left out. Any side other than "GTE" counts
                // as the lower one, so callers must not pass an empty side.
                const bool in = side == "GTE" ? value > c : value < c;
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
    // The coefficients are the line in lowest terms: (0,-3) and (4,5) have slope 2, giving 2x - y
    // = 3. For the test point (6,-8), 12 + 8 = 20 is more than 3, hence GTE. The last row swaps
    // the two boundary points and must still reduce to the same line, so that only the test point
    // decides the side.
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
        // A value that no case expects, so the comparison below passes only if stuSHADE has
        // written the answer itself.
        STU = "(9,9)";
        const std::size_t from = LF->graph.drawRecord().size();
        stuSHADE();
        EXPECT_EQ(STU, c.answer);
        EXPECT_EQ(SYMBOL1, c.side);
        const auto dots = dotsSince(from);
        // A test point on the boundary picks no side: the answer keeps the bare equation, and no
        // dot may appear.
        if (std::string(c.side).empty()) {
            EXPECT_TRUE(dots.empty());
        } else {
            // Dots keep clear of the numbers on the paper, so the half plane cannot be matched
            // without knowing where those texts lie; their boxes go along for that.
            testing::expectTheSideClearOfTheNumbers(dots, halfPlane(c.a, c.b, c.c, c.side),
                                                    testing::textBoxes(LF->graph.drawRecord()));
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
    // Without a third point there is no inequality to write, so STU must come through unchanged.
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
    // x - 2y is -10 at (0,5), less than 0, which gives the LTE side expected below.
    std::size_t from = LF->graph.drawRecord().size();
    stuSHADE();
    const auto student = dotsSince(from);
    ASSERT_EQ(STU, "x-2y=0LTE");
    ASSERT_FALSE(student.empty());

    // The same inequality again, now by the solution's route, which starts from coefficients and
    // the answer text and not from three points.
    cptA0 = 1;
    cptB0 = -2;
    cptC0 = 0;
    CPT = "x-2y=0LTE";
    X(1) = -2, Y(1) = -1, X(2) = 2, Y(2) = 1;
    // Works from the X and Y pairs just set and has to run before cptSHADE, which draws the
    // boundary from the line found here.
    findSLOPEyint();
    from = LF->graph.drawRecord().size();
    cptSHADE();
    // Only dots after the new mark are compared, so the student's earlier dots cannot hide a
    // missing one.
    EXPECT_EQ(dotsSince(from), student);
}

// The worked solution's drawing order: the paper, the two points, the boundary line, the test
// point, then the shading. What the dots would cover is drawn again over them (the same line, the
// same points), so a boundary on a row of dots stays one unbroken line and every point shows.
TEST_F(ShadingTest, TheBoundaryAndThePointsOfTheSolutionShowOverTheShading)
{
    struct Case {
        const char* first;
        const char* second;
        const char* test;
        const char* answer;
        int a, b, c;
        const char* slope;
    };
    // The slope text is "0" for a horizontal boundary, "undefined" for a vertical one and empty
    // for a sloped one; the end of the loop uses the empty text to tell them apart. In the second
    // row the test point is not a solution: 0 is greater than -2, while the answer is LTE.
    const Case cases[] = {
        {"(3,-1)", "(2,-1)", "(0,0)", "y=-1GTE", 0, 1, -1, "0"},
        {"(3,-2)", "(-4,-2)", "(0,0)", "y=-2LTE", 0, 1, -2, "0"},
        {"(-2,1)", "(-2,-1)", "(0,0)", "x=-2GTE", 1, 0, -2, "undefined"},
        {"(0,2)", "(2,0)", "(0,0)", "x+y=2LTE", 1, 1, 2, ""},
        {"(-2,-1)", "(2,1)", "(-2,1)", "x-2y=0LTE", 1, -2, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        LF->graph.Cls();
        showgraph();
        // A reference, so it grows as drawing goes on. The sizes noted from it split the record
        // into paper, solution marks and shading.
        const auto& record = LF->graph.drawRecord();
        const std::size_t paperEnd = record.size();
        CPTxy(1) = Q = c.first;
        CPTxy(2) = R = c.second;
        for (int n = 1; n <= 2; ++n) {
            // quickPOINT takes its point from p, so p has to be set before each call.
            p = CPTxy(n);
            quickPOINT();
        }
        CPTline();
        CPTxy(3) = p = c.test;
        quickPOINT();
        cptA0 = static_cast<std::int16_t>(c.a);
        cptB0 = static_cast<std::int16_t>(c.b);
        cptC0 = static_cast<std::int16_t>(c.c);
        CPT = c.answer;
        SLOPE = c.slope;
        const std::size_t from = record.size();
        cptSHADE();

        std::vector<std::size_t> dots;
        for (std::size_t n = from; n < record.size(); ++n)
            if (record[n].kind == DrawKind::Circle && record[n].radius == 2 && record[n].color == 0) dots.push_back(n);
        ASSERT_FALSE(dots.empty());
        const std::size_t lastDot = dots.back();
        const auto numbers = testing::textBoxes(record, 0, paperEnd);
        // Only texts on the bare paper count as numbers. Each dot centre must stay at least 2
        // units, its own radius, away from their boxes.
        for (std::size_t d : dots)
            for (const auto& box : numbers) EXPECT_GE(testing::distanceTo(box, record[d].x, record[d].y), 2);

        int covered = 0;
        for (std::size_t n = paperEnd; n < from; ++n) {
            const platform::DrawOp& drawn = record[n];
            if (drawn.kind != DrawKind::Line && drawn.kind != DrawKind::Circle) continue;
            const bool underADot = std::any_of(dots.begin(), dots.end(), [&](std::size_t d) {
                // A line counts as covered within 3 units of a dot's centre, the dot's radius of 2
                // and 1 more; a circle does when the centres are closer than the sum of both
                // radii.
                return drawn.kind == DrawKind::Line
                           ? testing::distanceToSegment(record[d].x, record[d].y, drawn.x, drawn.y, drawn.x2, drawn.y2) < 3
                           : std::hypot(record[d].x - drawn.x, record[d].y - drawn.y) < drawn.radius + 2;
            });
            if (!underADot) continue;
            ++covered;
            // The search starts after the last dot, since anything repeated earlier could be
            // covered again. The repeat must equal the original in kind, place, radius and colour.
            const bool drawnAgain = std::any_of(record.begin() + static_cast<std::ptrdiff_t>(lastDot) + 1, record.end(),
                                                [&](const platform::DrawOp& again) {
                                                    return again.kind == drawn.kind && again.x == drawn.x && again.y == drawn.y &&
                                                           again.x2 == drawn.x2 && again.y2 == drawn.y2 &&
                                                           again.radius == drawn.radius && again.color == drawn.color;
                                                });
            EXPECT_TRUE(drawnAgain) << "entry " << n << " at (" << drawn.x << "," << drawn.y << ") colour " << drawn.color
                                    << " stays under the dots";
        }
        // A sloped boundary lies beside dots; a horizontal or vertical one has none on its row.
        if (std::string(c.slope).empty()) {
            // Guards the check above against passing idly: if nothing were covered, no repeat
            // would have been looked for.
            EXPECT_GT(covered, 0);
        } else {
            for (std::size_t d : dots) {
                // For y = -1 the value is the dot's y, which must not be -12; for x = -2 it is the
                // dot's x, which must not be -24.
                const double along = c.a == 0 ? record[d].y * c.b : record[d].x * c.a;
                EXPECT_NE(along, 12.0 * c.c) << "a dot at (" << record[d].x << "," << record[d].y << ") on the boundary";
            }
        }
        // The pen state after shading is part of the contract too: width 2 and black, for whatever
        // draws next.
        EXPECT_EQ(LF->graph.DrawWidth, 2);
        EXPECT_EQ(LF->graph.ForeColor, 0);
    }
}

// The student's graph: two clicks on the boundary, one on the side, CHECK MY GRAPH. The student's
// line and the three red points show over the shading, and the numbers along the edges read.
TEST_F(ShadingTest, TheStudentsBoundaryAndPointsShowOverTheShading)
{
    struct Case {
        const char* answer;
        std::pair<int, int> clicks[3];
        char along;  // 'x' or 'y': the boundary is that coordinate held at `at`; ' ': sloped
        int at;
    };
    const Case cases[] = {
        {"y=-1GTE", {{3, -1}, {2, -1}, {0, 0}}, 'y', -1},
        {"x=-2LTE", {{-2, 3}, {-2, -4}, {-5, 0}}, 'x', -2},
        {"x+y=2GTE", {{0, 2}, {2, 0}, {3, 3}}, ' ', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const std::string answer = c.answer;
        openWith([answer] {
            CPTgraph = "xyinequality";
            STUans = "xyinequality";
            TOTALstuPOINTS = 3;
            STUplot = 3;
            CPT = answer;
        });
        const auto& record = LF->graph.drawRecord();
        // Read before the first click, so that only the paper's own texts count.
        const auto numbers = testing::textBoxes(record);
        for (const auto& [x, y] : c.clicks) clickAt(x, y);
        ASSERT_TRUE(LF->CheckMYgraph.click());
        EXPECT_EQ(LF->lastVerdict(), "right");

        // Starts at a value no entry can have, so the assertion after the loop fails if no dot was
        // drawn at all.
        std::size_t lastDot = record.size();
        for (std::size_t n = 0; n < record.size(); ++n) {
            if (record[n].kind != DrawKind::Circle || record[n].radius != 2) continue;
            lastDot = n;
            for (const auto& box : numbers) EXPECT_GE(testing::distanceTo(box, record[n].x, record[n].y), 2);
            // The boundary's own row stays clear, so the student sees the line he drew.
            if (c.along != ' ') EXPECT_NE(c.along == 'x' ? record[n].x : record[n].y, 12.0 * c.at) << "a dot on the boundary";
        }
        ASSERT_LT(lastDot, record.size());
        const auto after = [&](auto&& wanted) {
            return std::any_of(record.begin() + static_cast<std::ptrdiff_t>(lastDot) + 1, record.end(), wanted);
        };
        const double x1 = 12 * c.clicks[0].first, y1 = 12 * c.clicks[0].second;
        const double x2 = 12 * c.clicks[1].first, y2 = 12 * c.clicks[1].second;
        // The length tells the full boundary from a mere segment between the clicks: (3,-1) and
        // (2,-1) are 12 units apart, while this line must be longer than 200. It must also pass
        // within half a unit of both clicks.
        EXPECT_TRUE(after([&](const platform::DrawOp& op) {
            return op.kind == DrawKind::Line && op.color == 0 && op.drawWidth == 3 &&
                   std::hypot(op.x2 - op.x, op.y2 - op.y) > 200 &&
                   testing::distanceToSegment(x1, y1, op.x, op.y, op.x2, op.y2) < 0.5 &&
                   testing::distanceToSegment(x2, y2, op.x, op.y, op.x2, op.y2) < 0.5;
        })) << "the student's line stays under the dots";
        for (const auto& [x, y] : c.clicks) {
            EXPECT_TRUE(after([&](const platform::DrawOp& op) {
                return op.kind == DrawKind::Circle && op.color == 255 && op.x == 12 * x && op.y == 12 * y;
            })) << "the point (" << x << "," << y << ") stays under the dots";
        }
        // The next case opens the window anew with its own answer, so this one has to be closed
        // first.
        LF.unload();
    }
}

TEST_F(ShadingTest, ClickingAnInequalityJudgesItWithCheckMyGraphAndABoundaryTestPointIsWrong)
{
    struct Case {
        std::pair<int, int> test;
        const char* verdict;
    };
    // With x + y = 2 as the boundary, (3,3) gives 6 and lies on the GTE side, (0,0) gives 0 and
    // lies on the other, and (1,1) gives exactly 2.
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
        // (5,5) would be a right answer too, so if it replaced the third point, the two wrong
        // cases would turn right.
        clickAt(5, 5);
        EXPECT_EQ(STUxy(3), "(" + std::to_string(c.test.first) + "," + std::to_string(c.test.second) + ")");
        ASSERT_TRUE(LF->CheckMYgraph.click());
        EXPECT_EQ(LF->lastVerdict(), c.verdict);
        LF.unload();
    }
}

}  // namespace
}  // namespace vovevez
