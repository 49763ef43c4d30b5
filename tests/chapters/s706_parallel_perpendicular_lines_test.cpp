// Section 7.6: the generator's records on fixed seeds; over many seeds the relation word against
// exact slope arithmetic on the points, the shown equations through their points, and the answer
// line of levels 4 and 5 through the given point with the asked relation and kind of slope; the
// worked solutions: the product of perpendicular slopes, the standard forms, and the last line of
// levels 4 and 5 equal to the answer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "chapters/ch07/ch07.h"
#include "core/built_text.h"
#include "graph_points.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using ParallelLinesTest = testing::SolutionTest;
using Case = testing::RecordCase;
using Point = testing::LatticePoint;
using testing::pointOf;

// The four points and both equations: P1 P2 P3 P4 | first | second
std::string drawnNow()
{
    return CPTxy(1) + " " + CPTxy(2) + " " + CPTxy(4) + " " + CPTxy(3) + "|" + EQuation1 + "|" + EQuation4;
}

const Case cases[] = {
    {1, 1, 5, "(-3,-4) (6,-1) (-3,-4) (-2,-7)|\\y=\\1/3\\x-3\\|3x+y=-13", "\\y=\\1/3\\x-3\\ \\y=-3x-13\\", "perpendicular", "perpendicular", ""},
    {1, 2, 5, "(0,3) (3,2) (-3,3) (0,2)|\\y=-\\1/3\\x+3\\|x+3y=6", "\\y=-\\1/3\\x+3\\ \\y=-\\1/3\\x+2\\", "parallel", "parallel", ""},
    {2, 1, 5, "(-3,-4) (6,-1) (-3,-4) (-2,-7)|\\y=\\1/3\\x-3\\|3x+y=-13", "x-3y=9 3x+y=-13", "perpendicular", "perpendicular", ""},
    {2, 2, 5, "(0,3) (3,2) (-3,3) (0,2)|\\y=-\\1/3\\x+3\\|x+3y=6", "x+3y=9 x+3y=6", "parallel", "parallel", ""},
    {3, 3, 5, "(-5,0) (0,-4) (-7,0) (-3,-4)|\\y=-\\4/5\\x-4\\|x+y=-7", "A line contains the points (-5,0) and (0,-4). A second line contains the points (-3,-4) and (-7,0).", "neither", "neither", ""},
    {4, 1, 5, "(6,-3) (4,0) (6,-3) (3,-5)|\\y=-\\3/2\\x+6\\|2x-3y=21", "(3,-5)   \\y=-\\3/2\\x+6\\", "2x-3y=21", "2x-3y=21", ""},
    {4, 4, 5, "(1,-2) (2,-4) (4,-2) (5,-4)|y=-2x|2x+y=6", "(5,-4)   y=-2x", "2x+y=6", "2x+y=6", ""},
    {5, 7, 5, "(0,-2) (2,-4) (0,-2) (-1,-3)|y=-x-2|x-y=2", "(-1,-3)   x+y=-2", "x-y=2", "x-y=2", ""},
    {5, 6, 5, "(0,3) (3,2) (-3,3) (0,2)|\\y=-\\1/3\\x+3\\|x+3y=6", "(0,2)   x+3y=9", "x+3y=6", "x+3y=6", ""},
};

TEST_F(ParallelLinesTest, RecordsOnFixedSeeds)
{
    expectRecords(a706, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 5);
        EXPECT_EQ(maxTIPE, c.level <= 3 ? 3 : 8);
        if (c.level <= 3) {
            EXPECT_EQ(INSTRUCTIONS, "Are the lines parallel, perpendicular or neither?");
        }
        if (c.level >= 4) {
            EXPECT_EQ(INSTRUCTIONS, std::string("Find the equation in standard/general form of the line passing through ") +
                                        (c.type % 2 == 1 ? "the given point and PERPENDICULAR to the given line."
                                                         : "the given point and and PARALLEL to the given line."));
        }
    });
    build(a706, 7, 1, 5);
    EXPECT_EQ(level, 5);
}

// A slope as a reduced fraction rise/run with the run positive.
struct Slope {
    long rise, run;
};

Slope slopeOf(Point a, Point b)
{
    long rise = b.y - a.y, run = b.x - a.x;
    if (run < 0) {
        rise = -rise;
        run = -run;
    }
    const long common = std::gcd(rise, run);
    return {rise / common, run / common};
}

// The y-intercept of the line through a and b is a whole number.
bool wholeIntercept(Point a, Point b)
{
    const long numerator = long(a.y) * (b.x - a.x) - long(a.x) * (b.y - a.y);
    return numerator % (b.x - a.x) == 0;
}

std::string relation(Slope m, Slope n)
{
    if (m.rise * n.rise == -m.run * n.run) return "perpendicular";
    if (m.rise * n.run == n.rise * m.run) return "parallel";
    return "neither";
}

bool through(const std::string& equation, Point p)
{
    return testing::equationHolds(equation, {{'x', double(p.x)}, {'y', double(p.y)}});
}

TEST_F(ParallelLinesTest, RelationsAndAnswerLinesOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A706_SEEDS", 400);
    for (std::int32_t lvl = 1; lvl <= 5; ++lvl) {
        for (std::int32_t type = 1; type <= (lvl <= 3 ? 3 : 8); ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a706, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << ANS);
                const Point p1 = pointOf(CPTxy(1)), p2 = pointOf(CPTxy(2)), p4 = pointOf(CPTxy(3)), p3 = pointOf(CPTxy(4));
                // Neither line is vertical or horizontal; both have whole y-intercepts.
                for (const auto& [a, b] : {std::pair{p1, p2}, std::pair{p3, p4}}) {
                    ASSERT_TRUE(a.x != b.x && a.y != b.y);
                    ASSERT_TRUE(wholeIntercept(a, b));
                }
                ASSERT_TRUE(through(EQuation1, p1) && through(EQuation1, p2) && through(EQuation3, p1) &&
                            through(EQuation3, p2));
                ASSERT_TRUE(through(EQuation2, p3) && through(EQuation2, p4) && through(EQuation4, p3) &&
                            through(EQuation4, p4));
                const Slope first = slopeOf(p1, p2), second = slopeOf(p3, p4);
                const std::string word = relation(first, second);
                if (lvl <= 3) {
                    ASSERT_EQ(ANS, word);
                    ASSERT_EQ(word, type == 1 ? "perpendicular" : type == 2 ? "parallel" : "neither");
                    if (word == "perpendicular") {
                        ASSERT_TRUE(p1.x == p3.x && p1.y == p3.y);
                    }
                    if (word == "parallel") {
                        ASSERT_TRUE(p3.y == p1.y && p4.y == p2.y && std::abs(p3.x - p1.x) <= 3 && p3.x != p1.x);
                    }
                    continue;
                }
                // The answer a x + b y = c read back from its text at three points.
                const auto left = [&](double x, double y) {
                    return *testing::evaluateSum(ANS.substr(0, ANS.find('=')), {{'x', x}, {'y', y}});
                };
                const long a = std::lround(left(1, 0) - left(0, 0)), b = std::lround(left(0, 1) - left(0, 0));
                ASSERT_TRUE(through(ANS, p4));
                ASSERT_FALSE(through(EQuation1, p4));
                ASSERT_GE(a, 0);
                ASSERT_NE(b, 0);
                const Slope answer = slopeOf({0, 0}, {int(b), int(-a)});
                ASSERT_EQ(relation(first, answer), type % 2 == 1 ? "perpendicular" : "parallel");
                ASSERT_EQ(word, relation(first, answer));
                const bool whole = answer.run == 1, unit = std::labs(answer.rise) == 1;
                const bool positive = answer.rise > 0;
                const bool kinds[] = {positive && !whole && !unit, !positive && !whole && !unit,
                                      positive && whole && answer.rise != 1, !positive && whole && answer.rise != -1,
                                      positive && !whole && unit, !positive && !whole && unit,
                                      whole && answer.rise == 1, whole && answer.rise == -1};
                ASSERT_TRUE(kinds[type - 1]) << answer.rise << "/" << answer.run;
            }
        }
    }
}

TEST_F(ParallelLinesTest, APerpendicularPairShowsTheProductOfItsSlopes)
{
    buildFromTable(a706, cases, 1, 1);
    play(howtoa706);
    const std::vector<std::string> said = messages();
    ASSERT_GE(said.size(), 4u);
    EXPECT_EQ(said[0], "Compare at the slopes of the 2 lines.");
    EXPECT_EQ(said.back(), " The product of the slopes=-1");
    EXPECT_TRUE(spelled("= -1"));
    EXPECT_EQ(deltaY1 * deltaY2, -deltaX1 * deltaX2);
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(ParallelLinesTest, LevelTwoSolvesBothEquationsAndShowsTheStandardForms)
{
    buildFromTable(a706, cases, 2, 2);
    play(howtoa706);
    const std::vector<std::string> said = messages();
    EXPECT_NE(std::find(said.begin(), said.end(), "Note the slope of the first line. The slope is the coefficient of x. "), said.end());
    EXPECT_NE(std::find(said.begin(), said.end(), "Note the slope of the second line. The slope is the coefficient of x. "), said.end());
    EXPECT_EQ(said.back(), " The x and y coefficients are the SAME and the sign in the middle is the SAME. In fact, both "
                           "equations have the SAME left side.");
    EXPECT_TRUE(spelled(EQuation3));
    EXPECT_TRUE(spelled(EQuation4));
}

// Level 2 solves both equations for y side by side: whatever the draw, every text of the second
// column starts right of every text of the first column that shares its height in the box, and
// the whole solution stays inside the box.
TEST_F(ParallelLinesTest, LevelTwoColumnsStandClearOfEachOther)
{
    const std::string firstDone = "Note the slope of the first line. The slope is the coefficient of x. ";
    const std::string secondDone = "Note the slope of the second line. The slope is the coefficient of x. ";
    const auto inked = [](const platform::DrawOp& op) {
        return op.kind == platform::DrawKind::Text && op.text.find_first_not_of(' ') != std::string::npos;
    };
    const std::uint64_t seeds = solutionSeeds(400);
    for (std::int32_t type = 1; type <= 3; ++type) {
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            buildFresh(a706, 2, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM);
            play(howtoa706);
            std::size_t firstEnd = 0, secondEnd = 0;
            for (const Step& step : steps) {
                if (step.text == firstDone) firstEnd = step.boxRuns;
                if (step.text == secondDone) secondEnd = step.boxRuns;
            }
            ASSERT_TRUE(firstEnd > statementRuns && secondEnd > firstEnd);
            const platform::DrawRecord& record = LF->pbox.drawRecord();
            for (std::size_t r = firstEnd; r < secondEnd; ++r) {
                const platform::DrawOp& right = record[r];
                if (!inked(right)) continue;
                for (std::size_t l = statementRuns; l < firstEnd; ++l) {
                    const platform::DrawOp& left = record[l];
                    if (!inked(left) || left.y >= right.y + right.height || right.y >= left.y + left.height) continue;
                    ASSERT_GE(right.x, left.x + left.width)
                        << "\"" << right.text << "\" at " << right.x << "," << right.y << " over \"" << left.text
                        << "\" at " << left.x << "," << left.y;
                }
            }
            ASSERT_EQ(drawnOutsideTheBox(), "");
        }
    }
}

// Levels 4 and 5 end on the answer, whatever the type.
TEST_F(ParallelLinesTest, TheLastLineOfLevelsFourAndFiveIsTheAnswer)
{
    for (std::int32_t lvl = 4; lvl <= 5; ++lvl) {
        for (std::int32_t type = 1; type <= 8; ++type) {
            for (std::uint64_t seed = 1; seed <= 10; ++seed) {
                build(a706, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": " << PROBLEM);
                play(howtoa706);
                ASSERT_EQ(boxRows().back(), ANS);
            }
        }
    }
}

TEST_F(ParallelLinesTest, EverySolutionRunsToItsEnd) { sweep(a706, howtoa706, {3, 3, 3, 8, 8}, 4); }

TEST_F(ParallelLinesTest, Screenshots)
{
    shootMidAndEnd(a706, howtoa706, 2, 1, 5, 6, "s706_level2");
    shootMidAndEnd(a706, howtoa706, 3, 3, 5, 3, "s706_level3");
    shootMidAndEnd(a706, howtoa706, 4, 1, 5, 3, "s706_level4");
}

TEST_F(ParallelLinesTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "Perpendicular", "right"},
        {1, 1, 1, "parallel", "wrong"},
        {1, 1, 1, "perp", "wrong"},  // an abbreviation of the word
        {3, 3, 1, "NEITHER", "right"},
        {3, 3, 1, "perpendicular", "wrong"},
        {4, 1, 1, "-4y+7x=-8", "right"},
        {4, 1, 1, "-8=7x-4y", "right"},
        {4, 1, 1, "7x-4y=8", "wrong"},      // sign slip on the constant
        {4, 1, 1, "4x+7y=-51", "wrong"},    // the parallel line, where the perpendicular one is asked
        {4, 1, 1, "14x-8y=-16", "wrong"},   // the common factor not divided out
        {4, 1, 1, "y=7x/4+2", "wrong"},     // solved for y, where standard form is asked
        {5, 8, 1, "y+x=-1", "right"},
        {5, 8, 1, "x+y=1", "wrong"},  // the given line itself, not through the given point
    };
    testing::expectNotationVerdicts(a706, cases);
}

}  // namespace
}  // namespace vovevez
