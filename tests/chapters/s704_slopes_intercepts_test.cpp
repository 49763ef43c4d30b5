// Section 7.4: the generator's records on fixed seeds, slopes and intercepts recomputed with plain
// arithmetic over many seeds for every level and type, typed slopes in either sign place, and the
// worked solutions: the slope formula, reading an equation, the animated rise and run, and the
// move between the two points of a drawn line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "chapters/ch07/ch07.h"
#include "graphing/graphing.h"
#include "line_checks.h"
#include "shown_lines.h"
#include "platform/waits.h"
#include "solution_support.h"
#include "support/ink_over_ink.h"
#include "support/math_text_eval.h"
#include "support/sweep_one_problem.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using SlopesTest = testing::SolutionTest;
using Case = testing::RecordCase;
using Point = testing::LatticePoint;
using testing::pointOf;

std::string drawnNow() { return Q + "|" + R + "|" + EQaxby + "|" + EQmxb; }

const Case cases[] = {
    {1, 2, 3, "(5,-1)|(1,2)|3x+4y=11|\\y=-\\3/4\\x+2.75\\", "P\x1c" "1\x1d(5,-1),P\x1c" "2\x1d(1,2)", "-3/4", "\\-3\\/\\4\\",
     "\\3\\/\\-4\\"},
    {1, 4, 3, "(5,-4)|(5,-2)|x=5|x=5", "P\x1c" "1\x1d(5,-4),P\x1c" "2\x1d(5,-2)", "undefined", "undefined", ""},
    {2, 1, 3, "(-1,-3)|(2,0)|x-y=2|y=x-2", "y=x-2", "1", "1", ""},
    {3, 2, 3, "(0,3)|(1,-2)|5x+y=3|y=-5x+3", "5x+y=3", "-5", "-5", ""},
    {3, 3, 3, "(0,-3)|(1,-3)|y=-3|y=-3", "y=-3", "0", "0", ""},
    {4, 2, 3, "(-1,-3)|(2,0)|x-y=2|y=x-2", "y=x-2", "(0,-2)", "(0,-2)", ""},
    {5, 4, 3, "(5,-4)|(5,-2)|x=5|x=5", "x=5", "no", "no", ""},
    {6, 1, 3, "(0,-4)|(5,-2)|2x-5y=20|\\y=\\2/5\\x-4\\", "\\y=\\2/5\\x-4\\", "", "2x-5y=20", ""},
    {7, 6, 3, "(-1,-3)|(2,0)|x-y=2|y=x-2", "x-y=2", "", "x-y=2", ""},
    {8, 1, 3, "(5,-4)|(5,-2)|x=5|x=5", "", "none", "none", ""},
    {8, 3, 3, "(-1,-3)|(2,0)|x-y=2|y=x-2", "", "(0,-2)", "(0,-2)", ""},
    {8, 5, 3, "(0,-3)|(1,-3)|y=-3|y=-3", "", "0", "0", ""},
};

TEST_F(SlopesTest, RecordsOnFixedSeeds)
{
    expectRecords(a704, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_EQ(maxTIPE, c.level == 8 ? 6 : 8);
        EXPECT_EQ(CPTxy(1), Q);
        EXPECT_EQ(CPTxy(2), R);
        const bool graphed = c.level == 6 || c.level == 7;
        EXPECT_EQ(STUans, graphed ? "line" : "");
        EXPECT_EQ(CPTgraph, graphed ? "line" : "");
        EXPECT_EQ(STUplot, graphed ? 2 : 0);
        EXPECT_EQ(TOTALstuPOINTS, graphed ? 2 : 0);
        EXPECT_EQ(CPTplot, c.level < 8 ? 0 : c.type <= 3 ? 2 : 4);
        const char* asked = c.level == 1                ? "Find the slope of the line containing the 2 points."
                            : c.level <= 3              ? "What is the slope (m) of the line with the equation?"
                            : c.level <= 5              ? "What is the y-intercept (b) of the line with the equation? "
                                                          "If there is no y-intercept then type: no."
                            : c.level <= 7              ? "Graph the equation using the y-intercept and the slope."
                            : c.type <= 3               ? "What is the y-intercept ? \rAnswer as a point (x,y) or type 'none'."
                                                        : "What is the slope? You may type 'undefined'.";
        EXPECT_EQ(INSTRUCTIONS, asked);
    });
    build(a704, 9, 1, 3);
    EXPECT_EQ(level, 8);
}

// The kind of line a type names at levels 1 to 5: 1 rising (levels 4, 5: intercept above the
// origin), 2 falling (intercept below), 3 horizontal, 4 vertical; types 5 to 8 repeat them.
void expectKindOfType(std::int32_t lvl, std::int32_t type, Point p1, Point p2)
{
    const testing::Ratio m = testing::slopeThrough(p1, p2);
    const testing::Ratio b = testing::interceptThrough(p1, p2);
    const bool vertical = m.den == 0, horizontal = m.num == 0 && !vertical;
    switch ((type - 1) % 4) {
    case 0: EXPECT_TRUE(!vertical && (lvl <= 3 ? m.num > 0 : !horizontal && b.num > 0)); break;
    case 1: EXPECT_TRUE(!vertical && (lvl <= 3 ? m.num < 0 : !horizontal && b.num < 0)); break;
    case 2: EXPECT_TRUE(horizontal); break;
    default: EXPECT_TRUE(vertical); break;
    }
}

// Over every level and type: two different points, never both on one axis; the slope answer the
// reduced change in y over change in x, with the sign in the numerator or (second key) the
// denominator; the intercept whole within 8 (level 8: 6) where the level shows or asks for it;
// the kind of line the type names; the equation shown through both points.
TEST_F(SlopesTest, SlopesAndInterceptsOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A704_SEEDS", 1000);
    auto check = [](std::int32_t lvl, std::int32_t type) {
        const Point p1 = pointOf(Q), p2 = pointOf(R);
        ASSERT_FALSE(p1.x == p2.x && p1.y == p2.y);
        ASSERT_FALSE(p1.x == 0 && p2.x == 0);
        ASSERT_FALSE(p1.y == 0 && p2.y == 0);
        const testing::Ratio m = testing::slopeThrough(p1, p2);
        const testing::Ratio b = testing::interceptThrough(p1, p2);
        const bool vertical = m.den == 0, horizontal = m.num == 0 && !vertical;
        const auto line = testing::standardForm(EQaxby);
        ASSERT_TRUE(line.has_value()) << EQaxby;
        ASSERT_TRUE(testing::passesThrough(*line, p1) && testing::passesThrough(*line, p2));
        ASSERT_TRUE(testing::normalised(*line));
        if (lvl >= 2 && lvl <= 7) {
            for (const Point& pt : {p1, p2}) ASSERT_TRUE(testing::equationHolds(PROBLEM, {{'x', pt.x}, {'y', pt.y}}));
            if (!vertical) { ASSERT_TRUE(b.den == 1 && std::abs(b.num) <= 8); }
        }
        const bool slopeAsked = lvl <= 3 || (lvl == 8 && type >= 4);
        if (slopeAsked) {
            ASSERT_EQ(ANS, testing::slopeText(m));
            const auto key = testing::exactComparisonValue(CPT);
            if (m.den > 0) { ASSERT_TRUE(key && *key == testing::Exact(m.num, m.den)) << CPT; }
            if (m.num < 0 && m.den > 1) {
                const auto second = testing::exactComparisonValue(altCPT);
                ASSERT_TRUE(second && *second == testing::Exact(m.num, m.den)) << altCPT;
                ASSERT_NE(altCPT.find("\\-"), std::string::npos);
            } else {
                ASSERT_EQ(altCPT, "");
            }
        }
        if (lvl <= 5) expectKindOfType(lvl, type, p1, p2);
        if (lvl == 4 || lvl == 5) { ASSERT_EQ(ANS, vertical ? "no" : "(0," + std::to_string(b.num) + ")"); }
        if (lvl == 6 || lvl == 7) {
            ASSERT_TRUE(!vertical && !horizontal);
            ASSERT_EQ(m.den != 1, type <= 4);  // fractional for types 1 to 4, whole for 5 to 8
            ASSERT_EQ(p1.x == 0, type % 2 == 1);  // odd types start on the y-axis
            ASSERT_EQ(CPT, EQaxby);
            ASSERT_EQ(PROBLEM, lvl == 6 ? EQmxb : EQaxby);
            // The student plots the intercept and a point one slope step from it, the solution
            // walks a step to either side: all on the paper shown (its outer rows hold labels).
            for (const Point& pt : {Point{0, int(b.num)}, Point{int(m.den), int(b.num + m.num)},
                                    Point{int(-m.den), int(b.num - m.num)}}) {
                ASSERT_TRUE(std::abs(pt.x) <= 7 && std::abs(pt.y) <= 7) << pt.x << "," << pt.y;
            }
        }
        if (lvl == 8) {
            const std::int32_t kind = (type - 1) % 3;
            ASSERT_EQ(vertical, kind == 0);
            ASSERT_EQ(horizontal, kind == 1);
            if (type <= 3) {
                ASSERT_EQ(ANS, vertical ? "none" : "(0," + std::to_string(b.num) + ")");
                ASSERT_EQ(CPT, ANS);
                if (!vertical) { ASSERT_TRUE(b.den == 1 && std::abs(b.num) <= 6); }
            }
        }
    };
    forEveryProblem(a704, 7, 8, seeds, check);
    for (std::int32_t type = 1; type <= 6; ++type) {
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            build(a704, 8, type, seed);
            SCOPED_TRACE(::testing::Message() << "level 8 type " << type << " seed " << seed << ": " << ANS);
            check(8, type);
        }
    }
}

// A negative fractional slope is right with its sign on either number; the other sign is wrong.
TEST_F(SlopesTest, TypedSlopesAndIntercepts)
{
    const std::uint64_t seed = seedWhere(a704, 1, 2, [] { return ANS == "-3/4"; });
    ASSERT_NE(seed, 0u);
    EXPECT_EQ(altCPT, "\\3\\/\\-4\\");
    const testing::TypedCase typed[] = {
        {1, 2, seed, "-3{down}4", "right"},
        {1, 2, seed, "3{down}-4", "right"},
        {1, 2, seed, "3{down}4", "wrong"},
        {1, 2, seed, "-6{down}8", "wrong"},
    };
    for (const testing::TypedCase& c : typed) {
        build(a704, c.level, c.type, c.seed);
        EXPECT_EQ(testing::typedVerdict(c.keys), c.verdict) << c.keys;
    }
    const std::uint64_t none = seedWhere(a704, 8, 1, [] { return true; });
    build(a704, 8, 1, none);
    EXPECT_EQ(ANS, "none");
    EXPECT_EQ(testing::typedVerdict("none"), "right");
}

class SlopesSolutionTest : public SlopesTest {
protected:
    void SetUp() override
    {
        SlopesTest::SetUp();
        xunit = 1;
        yunit = 1;
        LF->graph.setWidth(4800);
        LF->graph.setHeight(4800);
    }

    void playSeed(std::int32_t lvl, std::int32_t type, std::uint64_t seed)
    {
        build(a704, lvl, type, seed);
        LF->graph.Cls();
        play(howtoa704);
    }

    // The centres of the filled dots of radius 4 in `colour` on the paper, in grid units.
    static std::vector<std::pair<double, double>> dots(platform::Color colour)
    {
        std::vector<std::pair<double, double>> out;
        for (const platform::DrawOp& op : LF->graph.drawRecord())
            if (op.kind == platform::DrawKind::Circle && op.radius == 4 && op.color == colour)
                out.emplace_back(op.x / 12, op.y / 12);
        return out;
    }

    static bool lessonButtonsEnabled()
    {
        return LF->NewPROBLEM.isEnabled() && LF->SeeSOLUTION.isEnabled() && LF->GoToMenu.isEnabled() &&
               LF->SeeVideo.isEnabled();
    }
};

TEST_F(SlopesSolutionTest, TheSlopeFormulaEndsUndefinedForAVerticalLine)
{
    const std::uint64_t seed = seedWhere(a704, 1, 4, [] { return true; });
    playSeed(1, 4, seed);
    const Point p1 = pointOf(Q), p2 = pointOf(R);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Identify the coordinates of each point.",
                              " Use the formula for finding the slope given 2 points. Divide the change in the y-values "
                              "by the change in the x-values.",
                              " Substitute for the 4 variables.",
                              " Simplify.",
                          }));
    const std::string runs = solutionRuns();
    EXPECT_EQ(runs.substr(runs.size() - 11), "|=undefined") << runs;
    EXPECT_EQ(p1.x, p2.x);
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// Levels 6 and 7: from the y-intercept each signed form of the slope is walked, one unit a second
// with the lesson buttons off; the two walks end on the line, one on each side of the intercept,
// and the buttons come back.
TEST_F(SlopesSolutionTest, BothRiseAndRunWalksEndOnTheLine)
{
    for (std::int32_t lvl : {6, 7}) {
        for (std::int32_t type : {1, 6}) {
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type);
            build(a704, lvl, type, 5);
            const Point p1 = pointOf(Q), p2 = pointOf(R);
            const testing::Ratio m = testing::slopeThrough(p1, p2);
            const testing::Ratio b = testing::interceptThrough(p1, p2);
            const auto line = *testing::standardForm(EQaxby);
            LF->graph.Cls();
            std::vector<bool> offDuringWaits;
            onStep = [&](std::size_t) { offDuringWaits.push_back(!LF->NewPROBLEM.isEnabled()); };
            play(howtoa704);
            onStep = nullptr;
            // The first walk goes up when the intercept lies below the x-axis.
            const std::string firstMove = b.num < 0 ? " From the y-intercept move up" : " From the y-intercept move down";
            const auto said = messages();
            const auto first = std::find_if(said.begin(), said.end(), [](const std::string& s) {
                return s.rfind(" From the y-intercept move", 0) == 0;
            });
            ASSERT_NE(first, said.end());
            EXPECT_EQ(first->substr(0, firstMove.size()), firstMove);
            // The walks' end points: the blue dots off the intercept's column that lie on the line,
            // one at x = run and one at x = -run.
            std::vector<std::pair<double, double>> ends;
            for (const auto& [x, y] : dots(16711680))
                if (std::abs(x) == m.den && y == b.num + (x > 0 ? m.num : -m.num)) ends.emplace_back(x, y);
            ASSERT_GE(ends.size(), 2u);
            for (const auto& [x, y] : ends)
                EXPECT_TRUE(testing::passesThrough(line, {int(x), int(y)}));
            EXPECT_TRUE(std::any_of(ends.begin(), ends.end(), [](auto e) { return e.first > 0; }));
            EXPECT_TRUE(std::any_of(ends.begin(), ends.end(), [](auto e) { return e.first < 0; }));
            EXPECT_TRUE(std::count(offDuringWaits.begin(), offDuringWaits.end(), true) >= 2 * (std::abs(m.num) + 1));
            EXPECT_TRUE(lessonButtonsEnabled());
            EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        }
    }
}

TEST_F(SlopesSolutionTest, AnAbandonedWalkGivesTheButtonsBack)
{
    build(a704, 6, 1, 5);
    LF->graph.Cls();
    bool wasOff = false;
    onStep = [&](std::size_t) {
        if (!LF->NewPROBLEM.isEnabled()) {
            wasOff = true;
            throw platform::WaitCancelled{};
        }
    };
    EXPECT_THROW(play(howtoa704), platform::WaitCancelled);
    onStep = nullptr;
    EXPECT_TRUE(wasOff);
    EXPECT_TRUE(lessonButtonsEnabled());
}

// Level 8: the legs of the move from the higher point (from the left one on a horizontal line),
// drawn as black boxes on the paper.
TEST_F(SlopesSolutionTest, TheMoveBetweenTheTwoPointsOfADrawnLine)
{
    for (std::int32_t type : {5, 6}) {
        // A horizontal line whose first point lies to the right, and any slanted line.
        const std::uint64_t seed = seedWhere(a704, 8, type, [type] {
            return type == 6 || pointOf(Q).x > pointOf(R).x;
        });
        ASSERT_NE(seed, 0u);
        build(a704, 8, type, seed);
        Point high = pointOf(Q), low = pointOf(R);
        if (type == 5 ? high.x > low.x : high.y < low.y) std::swap(high, low);
        LF->graph.Cls();
        play(howtoa704);
        SCOPED_TRACE(PROBLEM + " " + Q + " " + R);
        std::vector<std::vector<double>> legs;
        for (const platform::DrawOp& op : LF->graph.drawRecord())
            if (op.kind == platform::DrawKind::Box && op.color == 0) legs.push_back({op.x, op.y, op.x2, op.y2});
        EXPECT_EQ(legs, (std::vector<std::vector<double>>{
                            {12.0 * high.x - 1, 12.0 * low.y, 12.0 * high.x + 1, 12.0 * high.y},
                            {12.0 * low.x, 12.0 * low.y - 1, 12.0 * high.x, 12.0 * low.y + 1},
                        }));
        const std::string words = type == 5 ? " to the right" : high.x > low.x ? "   the left" : " to the right";
        EXPECT_NE(messages()[2].find(words), std::string::npos) << messages()[2];
        if (type == 5) {
            EXPECT_EQ(messages()[1].substr(0, 32), " Start at the point on the left.");
            EXPECT_EQ(messages().back(), " The line has a slope=0. The slope of any horizontal line =0.");
        }
    }
}

// Levels 2 to 5 and the intercept of a drawn line, on fixed problems.
TEST_F(SlopesSolutionTest, ReadingSlopeAndInterceptOffTheEquation)
{
    const std::string form = " An equation of the form y=mx+b is called the slope, y-intercept form of a straight line.";
    const std::string solved = " When the equation is solved for y, that is, starts with y= , then the ";
    const std::string vertical = " The equation does NOT have a y-term and so CANNOT be solved for y.";
    const testing::SolutionTest::StepCase table[] = {
        {2, 1, 3, {form, " The slope, or m, is the coefficient of x.",
                   solved + "slope is after the equal sign and before x ... the coefficient of x."},
         "y=x-2|y=mx+b|y=x-2|m=1"},
        {3, 2, 3, {"The equation is NOT in y=mx+b form. So, FIRST solve for x.",
                   "Transpose the 5x to the rightside ...", "NOW, the equation is in y=mx+b form.", form,
                   " The slope, or m, is the coefficient of x.",
                   solved + "slope is after the equal sign and before x ... the coefficient of x."},
         "5x+y=3|y=-5x+3|y=mx+b|y=-5x+3|m=-5"},
        {3, 3, 3, {" This equation starts with y= but does NOT have an x term. ",
                   " The equation can be written with an x term whose coefficient=0. Therefore, the slope is 0.",
                   " The line is a horizontal line. The slope of a horizontal line is 0."},
         "y=-3|y=0x-3|m=0"},
        {4, 4, 3, {vertical, " The graph is a vertical line. A vertical line has an undefined slope and does NOT "
                             "cross the y-axis.\r A vertical line does NOT have a y-intercept."},
         "x=5"},
        // Solving x-y=2 for y divides by -1; one more pause follows the rewriting.
        {5, 2, 3, {"Transpose the x to the rightside .... divide by -1", "NOW, the equation is in y=mx+b form.",
                   "NOW, the equation is in y=mx+b form.", form, " The y-intercept, or b, is the constant term at the end.",
                   solved + "y-intercept is the constant term. "},
         "x-y=2|-y=-x+2|y=x-2|y=mx+b|y=x-2|b=(0,-2)"},
        {8, 3, 3, {" The y-intercept is the (red) point where the line crosses the y-axis.",
                   " The y-intercept's abscissa or x-value is always = 0."},
         "y-int=(0,-2)"},
        // A vertical line has no intercept to mark: only the two notes.
        {8, 1, 3, {" The line does not have a y-intercept. It does not cross the y-axis because it is a vertical line.",
                   " A vertical line has no y-intercept. Note that its slope is undefined."},
         ""},
    };
    expectSolutions(a704, howtoa704, table);
    // The red dot of the intercept (0,-2) at level 8.
    buildFresh(a704, 8, 3, 3);
    LF->graph.Cls();
    play(howtoa704);
    EXPECT_EQ(dots(255), (std::vector<std::pair<double, double>>{{0, -2}}));
}

// Levels 6 and 7 with the intercept 0: the equation is written again with its zero constant term
// signed ("+0", as the y-intercept line writes it), and no line of the working (the equation
// solved for y, the one with +0, the y-intercept, the two signed slopes, the moves) is drawn over
// another or past the bottom of the box.
TEST_F(SlopesSolutionTest, AZeroInterceptWorkingStandsClearWithItsSignedZero)
{
    for (const std::int32_t lvl : {6, 7}) {
        int played = 0;
        for (std::uint64_t seed = 1; seed <= 400 && played < 4; ++seed) {
            build(a704, lvl, 0, seed);
            if (c0 != 0) continue;
            ++played;
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " seed " << seed << ": " << PROBLEM);
            LF->graph.Cls();
            testing::ShownLines shown;
            testing::ProblemBoxLines lines;
            play(howtoa704);
            const std::string solved = EQuation;
            const std::size_t zero = shown.find(solved + "+0");
            ASSERT_LT(zero, shown.lines.size());
            const bool segmented = solved.back() == '\\';
            EXPECT_EQ(shown.lines[zero], solved + (segmented ? "+0\\" : "+0"));
            EXPECT_EQ(testing::inkOverInk(lines, statementRuns), "");
            EXPECT_EQ(drawnOutsideTheBox(), "");
        }
        EXPECT_GT(played, 0) << "level " << lvl;
    }
}

// Levels 2 and 3 with a stacked slope: the equation with its slope in red leaves the print row on
// its sign row, and the slope line "m=" below it starts under the equation's denominator (where
// a negative slope's line already stood), instead of on it. The sweep finds nothing drawn over
// anything at any step.
class SlopesProblemBoxTest : public testing::SweepOneProblemTest {};

TEST_F(SlopesProblemBoxTest, TheSlopeLineStandsBelowTheStackedEquation)
{
    const struct {
        std::int32_t level;
        int type;
        std::uint64_t seed;
    } problems[] = {
        {2, 1, 98},  // y=3/4x+2
        {2, 5, 4},   // y=6/7x-4
        {3, 1, 4},   // 6x-7y=28
        {3, 5, 10},  // 4x-3y=12
    };
    for (const auto& p : problems) {
        SCOPED_TRACE(::testing::Message() << "gen 7 4 " << p.level << " " << p.seed << " --type " << p.type);
        EXPECT_EQ(sweepVerdict(7, 4, p.level, p.type, p.seed), "");
    }
}

TEST_F(SlopesSolutionTest, EverySolutionRunsToItsEnd) { sweep(a704, howtoa704, {8, 8, 8, 8, 8, 8, 8, 6}, 4); }

TEST_F(SlopesSolutionTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    build(a704, 6, 1, 5);
    LF->graph.Cls();
    play(howtoa704);
    saveShots("s704_level6");
    platform::saveSurfaceImage(LF->graph, "/tmp/shots/s704_level6_graph.png");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s704_level6_graph.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(SlopesTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "5/8", "right"},
        {1, 1, 1, "5{down}8", "right"},
        {1, 1, 1, "10/16", "wrong"},  // not reduced
        {1, 1, 1, ".625", "wrong"},   // a decimal where a fraction is asked
        {1, 2, 1, "-4/3", "right"},
        {1, 2, 1, "(-4)/3", "right"},
        {1, 2, 1, "4/-3", "right"},
        {1, 2, 1, "4/3", "wrong"},  // sign slip
        {1, 2, 1, "-3/4", "wrong"},  // run over rise
        {2, 2, 1, "-1", "right"},
        {2, 2, 1, "1", "wrong"},
        {4, 2, 1, "(0,-2)", "right"},
        {4, 2, 1, "(-2,0)", "wrong"},  // the pair swapped
        {4, 2, 1, "(0,2)", "wrong"},
    };
    testing::expectNotationVerdicts(a704, cases);
}

// "What is the slope (m)": m may be named before the slope; another letter may not.
TEST_F(SlopesTest, TheSlopeNamedBeforeItsValue)
{
    const testing::TypedCase cases[] = {
        {2, 3, 1, "m=0", "right"},
        {2, 3, 1, "y=0", "wrong"},
        {2, 2, 1, "m=-1", "right"},
        {2, 2, 1, "m=1", "wrong"},
        {2, 4, 1, "m=undefined", "right"},
    };
    testing::expectNotationVerdicts(a704, cases);
}

}  // namespace
}  // namespace vovevez
