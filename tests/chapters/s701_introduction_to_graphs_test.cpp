// Section 7.1: the generator's records on fixed seeds, its points, regions and answer keys checked
// with plain arithmetic over many seeds, and the worked solutions: the walk to the point with its
// timed steps and the buttons held off (also when the walk is abandoned), the point on the line,
// k and the function value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "chapters/ch07/ch07.h"
#include "graphing/graphing.h"
#include "platform/waits.h"
#include "graph_points.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using GraphsTest = testing::SolutionTest;
using Case = testing::RecordCase;

using Point = testing::LatticePoint;
using testing::pointOf;

// True when c lies on the line through a and b.
bool collinear(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) == 0; }

bool inRegion(int type, Point p)
{
    const bool regions[] = {p.x > 0 && p.y > 0,  p.x < 0 && p.y < 0,  p.x > 0 && p.y < 0,  p.x < 0 && p.y > 0,
                            p.x > 0 && p.y == 0, p.x < 0 && p.y == 0, p.x == 0 && p.y < 0, p.x == 0 && p.y > 0};
    return regions[type - 1];
}

// The drawn points as the table writes them: P | S | a,b,c
std::string drawnNow()
{
    return Q + "|" + R + "|" + std::to_string(cptA0) + "," + std::to_string(cptB0) + "," + std::to_string(cptC0);
}

const Case cases[] = {
    {1, 1, 11, "(7,1)|(8,3)|2,-1,13", "(7,1)", "", "(7,1)", ""},
    {2, 6, 11, "(-2,0)|(7,2)|2,-9,-4", "", "", "(-2,0)", ""},
    {3, 3, 11, "(7,-3)|(8,3)|6,-1,45", "", "(7,-3)", "(7,-3)", ""},
    {4, 5, 11, "(2,0)|(1,4)|4,1,8", "", "The answer is: x", "x", ""},
    {4, 2, 11, "(-3,-4)|(3,2)|1,-1,1", "", "The answer is:3", "3", ""},
    {5, 1, 11, "(7,1)|(8,3)|2,-1,13", "2x-y=13   (0,-3)", "no", "no", ""},
    {6, 5, 11, "(2,0)|(1,4)|4,1,8", "4x+y=8   (k,0)", "2", "2", ""},
    {6, 8, 11, "(0,1)|(2,4)|3,-2,-2", "3x-2y=-2   (0,k)", "1", "1", ""},
    {7, 1, 11, "(-2,3)|(2,2)|1,4,10", "f(x)=2x\x1E" "2\x1F" "-4x-4", "12", "12", ""},
    {7, 5, 11, "(-2,3)|(2,2)|1,4,10", "f(x)=-4", "-4", "-4", ""},
};

TEST_F(GraphsTest, RecordsOnFixedSeeds)
{
    const std::map<std::pair<int, int>, std::string> instructions = {
        {{1, 1}, "Locate the point (7,1) by moving the MOUSE. Click when you have the point."},
        {{2, 6}, "Locate the x-intercept -2"},
        {{3, 3}, "Using parentheses and a comma give the coordinates of the point. "},
        {{4, 5}, "Type: 1,2,3,4, or x or y\rName the quadrant or the axis. where the point (2,0) is located."},
        {{5, 1}, "Is the point (0,-3) on the graph of the equation  (yes/no)?"},
        {{6, 5}, "The point (k,0) lies on the line whose equation is 4x+y=8.\r Find the value of k."},
        {{7, 1}, "Given the function, find f(4)"},
    };
    expectRecords(a701, cases, drawnNow, [&](const Case& c) {
        EXPECT_EQ(TOPlevel, 7);
        const auto found = instructions.find({c.level, c.type});
        if (found != instructions.end()) { EXPECT_EQ(INSTRUCTIONS, found->second); }
        const bool clicked = c.level <= 2;
        EXPECT_EQ(STUans, clicked ? "point" : "");
        EXPECT_EQ(CPTgraph, clicked ? "point" : "");
        EXPECT_EQ(TOTALstuPOINTS, clicked ? 1 : 0);
        EXPECT_EQ(STUplot, clicked ? 1 : 0);
        EXPECT_EQ(CPTplot, c.level == 3 ? 1 : c.level == 4 || c.level == 5 ? -1 : 0);
        EXPECT_EQ(CPTxy(1), Q);
        EXPECT_EQ(CPTxy(2), R);
    });
    buildFresh(a701, 1, 1, 11);
    EXPECT_EQ(CENTER, "tab3.5");
    buildFresh(a701, 5, 1, 11);
    EXPECT_EQ(CENTER, "tab3");
    EXPECT_EQ(cptX1, 0);
    EXPECT_EQ(cptY1, -3);
    buildFresh(a701, 7, 1, 11);
    EXPECT_EQ(Char, "x");
    EXPECT_EQ(AMT0, 4);
    EXPECT_EQ(COEF(2), 2);
    EXPECT_EQ(COEF(1), -4);
    EXPECT_EQ(COEF(0), -4);
    build(a701, 9, 1, 11);
    EXPECT_EQ(level, 7);
    // A point on the y axis at level 2 asks for the y-intercept, a positive one padded.
    ASSERT_NE(seedWhere(a701, 2, 8, [] { return true; }), 0u);
    EXPECT_EQ(INSTRUCTIONS.substr(0, 25), "Locate the y-intercept  " + std::to_string(cptY1).substr(0, 1));
}

// Over every level and type: P in the region of its type and never on y = x or y = -x but at
// (-4,-4) (a draw there ends at y = -4), S in columns 1 to 8 and rows 0 to 4 off both of P's lines,
// (4,-4) is the only point on y = -x; the line a, b, c through both, and each level's answer key recomputed from the points.
TEST_F(GraphsTest, PointsRegionsAndKeysOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A701_SEEDS", 1000);
    bool sawMovedDiagonal = false;
    forEveryProblem(a701, 6, 8, seeds, [&](std::int32_t lvl, std::int32_t type) {
        const Point p = pointOf(Q), s = pointOf(R);
        ASSERT_TRUE(inRegion(type, p));
        ASSERT_TRUE(p.x != p.y || (p.x == -4 && p.y == -4));
        ASSERT_TRUE(p.x + p.y != 0 || (p.x == 4 && p.y == -4));
        sawMovedDiagonal = sawMovedDiagonal || (p.x == 3 && p.y == -4);
        ASSERT_TRUE(s.x >= 1 && s.x <= 8 && s.y >= 0 && s.y <= 4);
        ASSERT_TRUE(s.x != p.x && s.y != p.y);
        ASSERT_EQ(cptA0 * p.x + cptB0 * p.y, cptC0);
        ASSERT_EQ(cptA0 * s.x + cptB0 * s.y, cptC0);
        ASSERT_GT(cptA0, 0);
        switch (lvl) {
        case 1:
        case 2: ASSERT_EQ(CPT, Q); break;
        case 3: ASSERT_EQ(ANS, Q); break;
        case 4: {
            const char* names[] = {"1", "3", "4", "2", "x", "x", "y", "y"};
            ASSERT_EQ(CPT, names[type - 1]);
            ASSERT_EQ(ANS, std::string("The answer is:") + (type >= 5 ? " " : "") + names[type - 1]);
            break;
        }
        case 5: {
            const auto blanks = PROBLEM.find("   ");
            const Point shown = pointOf(PROBLEM.substr(blanks + 3));
            ASSERT_EQ(CPT, collinear(p, s, shown) ? "yes" : "no");
            if (CPT == "no") { ASSERT_TRUE(std::abs(shown.x) <= 3 && std::abs(shown.y) <= 3); }
            // The equation shown holds exactly for the points of the line.
            const std::string equation = PROBLEM.substr(0, blanks);
            ASSERT_TRUE(testing::equationHolds(equation, {{'x', double(p.x)}, {'y', double(p.y)}}));
            ASSERT_EQ(testing::equationHolds(equation, {{'x', double(shown.x)}, {'y', double(shown.y)}}), CPT == "yes");
            break;
        }
        case 6: {
            const auto blanks = PROBLEM.find("   ");
            std::string point = PROBLEM.substr(blanks + 3);
            point.replace(point.find('k'), 1, CPT);
            ASSERT_TRUE(collinear(p, s, pointOf(point)));
            ASSERT_TRUE(testing::equationHolds(PROBLEM.substr(0, blanks),
                                               {{'x', double(pointOf(point).x)}, {'y', double(pointOf(point).y)}}));
            break;
        }
        default: break;
        }
    });
    EXPECT_TRUE(sawMovedDiagonal);
}

// Level 7: the key is c2 n^2 + c1 n + c0, and the function shown has that value at n.
TEST_F(GraphsTest, FunctionValuesOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A701_SEEDS", 1000);
    for (std::int32_t type = 1; type <= 5; ++type) {
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            build(a701, 7, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << " " << PROBLEM);
            const long n = static_cast<long>(AMT0);
            ASSERT_LE(std::labs(n), 4);
            ASSERT_EQ(std::stol(CPT), COEF(2) * n * n + COEF(1) * n + COEF(0));
            if (type == 2) { ASSERT_EQ(COEF(0), 0); }
            if (type == 3 || type == 5) { ASSERT_EQ(COEF(1), 0); }
            if (type == 4 || type == 5) { ASSERT_EQ(COEF(2), 0); }
            ASSERT_EQ(PROBLEM.substr(0, 5), "f(" + Char + ")=");
            const auto value = testing::exactValue(POLY, {{Char[0], testing::Exact(n)}});
            ASSERT_TRUE(value && value->den == 1) << POLY;
            ASSERT_EQ(value->num, std::stol(CPT));
        }
    }
}

// The dots of the walk: the blue dots' positions in scale units, in order.
std::vector<std::pair<double, double>> walkDots()
{
    std::vector<std::pair<double, double>> out;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        if (op.kind == platform::DrawKind::Circle && op.color == 16711680 && op.radius == 4) out.emplace_back(op.x, op.y);
    return out;
}

bool lessonButtonsEnabled()
{
    return LF->NewPROBLEM.isEnabled() && LF->SeeSOLUTION.isEnabled() && LF->GoToMenu.isEnabled() &&
           LF->SeeVideo.isEnabled();
}

bool lessonButtonsDisabled()
{
    return !LF->NewPROBLEM.isEnabled() && !LF->SeeSOLUTION.isEnabled() && !LF->GoToMenu.isEnabled() &&
           !LF->SeeVideo.isEnabled();
}

TEST_F(GraphsTest, TheWalkMovesAcrossThenUpOneUnitASecond)
{
    buildFromTable(a701, cases, 3, 3);  // P = (7,-3)
    level = 1;
    LF->graph.Cls();
    std::vector<bool> offDuringWaits;
    onStep = [&](std::size_t) { offDuringWaits.push_back(lessonButtonsDisabled()); };
    play(howtoa701);
    onStep = nullptr;
    // Two explanations, then |7| + |-3| + 2 timed steps.
    ASSERT_EQ(steps.size(), 2u + 12u);
    EXPECT_EQ(messages()[0], " Let's translate the point (7,-3)");
    EXPECT_EQ(messages()[1], " The x-value is positive, so we move  7 to the RIGHT \r The y-value is negative so we move  3 DOWN.");
    std::vector<std::pair<double, double>> expected;
    for (int x = 0; x <= 7; ++x) expected.emplace_back(12 * x, 0);
    for (int y = 0; y >= -3; --y) expected.emplace_back(84, 12 * y);
    EXPECT_EQ(walkDots(), expected);
    EXPECT_EQ(std::vector<bool>(offDuringWaits.begin() + 2, offDuringWaits.end()), std::vector<bool>(12, true));
    EXPECT_TRUE(LF->NewPROBLEM.isEnabled());
    EXPECT_TRUE(LF->GoToMenu.isEnabled());
    EXPECT_TRUE(LF->SeeVideo.isEnabled());
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    EXPECT_EQ(CPTplot, 0);
    EXPECT_TRUE(hasRow("(x,y)=(7,-3)"));
}

TEST_F(GraphsTest, ThePointOnTheYAxisIsDescribedAndWalkedUp)
{
    buildFromTable(a701, cases, 6, 8);  // P = (0,1)
    level = 2;
    INSTRUCTIONS = "Locate the y-intercept  1";
    LF->graph.Cls();
    play(howtoa701);
    EXPECT_EQ(messages()[0], "The y-intercept lies on the y-axis, and so its x-value is zero.");
    EXPECT_EQ(messages()[1], " The point's coordinates are (0,1)");
    EXPECT_EQ(messages()[2].substr(0, 63), " The x-value is zero, so we don't move horizontally. However, \r");
    // One horizontal position, two vertical ones.
    EXPECT_EQ(steps.size(), 3u + 3u);
    EXPECT_EQ(walkDots(), (std::vector<std::pair<double, double>>{{0, 0}, {0, 0}, {0, 12}}));
}

TEST_F(GraphsTest, AnAbandonedWalkGivesTheButtonsBack)
{
    buildFromTable(a701, cases, 1, 1);
    LF->graph.Cls();
    onStep = [&](std::size_t step) {
        if (step == 5) {
            EXPECT_TRUE(lessonButtonsDisabled());
            throw platform::WaitCancelled{};
        }
    };
    EXPECT_THROW(play(howtoa701), platform::WaitCancelled);
    onStep = nullptr;
    EXPECT_TRUE(lessonButtonsEnabled());
}

TEST_F(GraphsTest, ReadingTheQuadrantAndThePointsCoordinates)
{
    buildFromTable(a701, cases, 3, 3);
    play(howtoa701);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "To get to that point from the origin move ...  7 to the RIGHT (+7) then move ... 3 DOWN (-3)",
                              " Thus, the coordinates are (7,-3)",
                          }));
    buildFromTable(a701, cases, 4, 5);
    LF->graph.Cls();
    play(howtoa701);
    EXPECT_EQ(messages(), std::vector<std::string>{"(2,0) is on the x-axis"});
    std::vector<std::string> labels;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        if (op.kind == platform::DrawKind::Text) labels.push_back(op.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Quadrant 1", "Quadrant 2", "Quadrant 3", "Quadrant 4"}));
}

TEST_F(GraphsTest, ThePointOffTheLineIsShownFalseAndRed)
{
    buildFromTable(a701, cases, 5, 1);  // 2x-y=13, (0,-3)
    LF->graph.Cls();
    play(howtoa701);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Replace x with  0 and y with -3. ",
                              "Multiply. ",
                              "Combine. ",
                              " Does the point satisfy the equation ? no !!!\rIs the point on the line ?no !!!",
                              " Press enter for the line. ",
                              " Press enter for the point ",
                              " The point does  NOT satisfy the equation ... and ... The point is  NOT on the line.",
                          }));
    // The substitution rows keep their signs as written (no clean-up), the combined row is cleaned.
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"2x-y=13   (0,-3)", "+2x-1y=+13", "+2(0)-1(-3)=+13", "+0+3=13", "3=13",
                                                   "False", "The point IS NOT on the line."}));
    bool redDot = false;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        redDot = redDot || (op.kind == platform::DrawKind::Circle && op.color == 255 && op.x == 0 && op.y == -36);
    EXPECT_TRUE(redDot);
}

TEST_F(GraphsTest, FindingKAndTheFunctionValue)
{
    buildFromTable(a701, cases, 6, 5);  // 4x+y=8, (k,0)
    play(howtoa701);
    EXPECT_EQ(messages().front(), " Replace x with k and y with  0");
    // The substituted, simplified and moved rows all clean up to 4k=8 (the term 1(0) is 0).
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"4x+y=8   (k,0)", "4k=8", "4k=8", "4k=8", "k=8/4", "k=2"}));
    EXPECT_EQ(steps.size(), 4u);  // two explanations and two pauses without a text
    buildFromTable(a701, cases, 6, 8);  // 3x-2y=-2, (0,k)
    play(howtoa701);
    EXPECT_EQ(messages(), (std::vector<std::string>{" Replace x with  0 and y with k.", " Simplify and solve for k"}));
    EXPECT_TRUE(hasRow("k=1"));
    buildFromTable(a701, cases, 7, 1);  // f(x)=2x^2-4x-4 at 4
    play(howtoa701);
    EXPECT_EQ(messages(), (std::vector<std::string>{" Replace each instance of the letter x with  4", " Simplify each term.",
                                                    " Combine."}));
    EXPECT_TRUE(spelled("f(4)=+32-16-4"));
    EXPECT_TRUE(spelled("f(4)=12"));
    buildFromTable(a701, cases, 7, 5);
    play(howtoa701);
    EXPECT_EQ(messages().front().substr(0, 34), "This is a constant function. It ha");
    EXPECT_TRUE(spelled("f(4)=-4"));
}

TEST_F(GraphsTest, EverySolutionRunsToItsEnd) { sweep(a701, howtoa701, {8, 8, 8, 8, 8, 8, 5}, 4); }

TEST_F(GraphsTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    // The paper at a size that shows (the lesson window's layout is not loaded here).
    LF->graph.setWidth(4800);
    LF->graph.setHeight(4800);
    showgraph();
    shootMidAndEnd(a701, howtoa701, 5, 1, 11, 5, "s701_online");
    platform::saveSurfaceImage(LF->graph, "/tmp/shots/s701_online_end_graph.png");
    buildFromTable(a701, cases, 3, 3);  // P = (7,-3), walked as at level 1
    level = 1;
    xunit = 1;  // as the lesson cycle's per-problem reset leaves the unit factors
    yunit = 1;
    showgraph();
    onStep = [&](std::size_t step) {
        if (step == 7) platform::saveSurfaceImage(LF->graph, "/tmp/shots/s701_walk_mid_graph.png");
    };
    play(howtoa701);
    onStep = nullptr;
    platform::saveSurfaceImage(LF->graph, "/tmp/shots/s701_walk_end_graph.png");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s701_walk_end_graph.png"));
}

TEST_F(GraphsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {3, 2, 1, "(-4, -3)", "right"},
        {3, 2, 1, "(-4.0,-3)", "right"},
        {3, 2, 1, "(-3,-4)", "wrong"},  // the pair swapped
        {3, 2, 1, "(4,-3)", "wrong"},   // sign slip on the abscissa
        {3, 2, 1, "-4,-3", "wrong"},    // the parentheses the instructions ask for left out
        {3, 5, 1, "(+7,0)", "right"},
        {3, 5, 1, "7", "wrong"},  // the abscissa alone, where the coordinates are asked
        {4, 5, 1, "X", "right"},
        {4, 5, 1, "y", "wrong"},  // the other axis
        {5, 5, 1, "YES", "right"},
        {5, 5, 1, "no", "wrong"},
        {6, 2, 1, "-3.0", "right"},
        {6, 2, 1, "(-3)", "right"},
        {6, 2, 1, "3", "wrong"},  // sign slip
        {7, 3, 6, "-33", "right"},
        {7, 3, 6, "31", "wrong"},  // (-4) squared taken as -16
    };
    testing::expectNotationVerdicts(a701, cases);
}

}  // namespace
}  // namespace vovevez
