// Section 3.9: the generator's records on fixed seeds and on the worked examples, every answer key
// read back and compared with its inequality at every half-integer from -25 to 25, the typed
// answers of the "or" levels, and the worked solutions: the reversed sign, the brackets on the
// number line, the blue and red shading, the colour span of the last level and the line's font
// size left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "chapters/ch03/ch03.h"
#include "graphing/number_line.h"
#include "lesson/lesson_form.h"
#include "platform/screenshot.h"
#include "solution_support.h"
#include "support/inequality_answers.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using InequalityTest = testing::SolutionTest;
using Case = testing::RecordCase;

const std::string le = "\xA3", ge = "\xB3";

// The numbers drawn, as the table writes them: X(0),X(1),X(2) | Y(1),Y(2) | a0,b0 | TIPE1
std::string drawnNow()
{
    return std::to_string(X(0)) + "," + std::to_string(X(1)) + "," + std::to_string(X(2)) + "|" +
           std::to_string(Y(1)) + "," + std::to_string(Y(2)) + "|" + std::to_string(a0) + "," + std::to_string(b0) +
           "|" + std::to_string(TIPE1);
}

// RECORDS

// The fractions that make the first group's draws come out as these numbers: X(0), then X(1..8)
// and Y(1..8) (1 where not given), then the sign choice (1 <, 2 >, 3 <=, 4 >=).
std::vector<double> firstGroupDraws(int x0, const std::vector<int>& xs, const std::vector<int>& ys, int signChoice)
{
    using G = testing::GeneratorTest;
    std::vector<double> draws{G::drawOf(std::abs(x0), 0, 7), x0 < 0 ? 0.1 : 0.9};
    for (std::size_t i = 0; i < 8; ++i) {
        const int x = i < xs.size() ? xs[i] : 1, y = i < ys.size() ? ys[i] : 1;
        draws.push_back(G::drawOf(std::abs(x), 1, 11));
        draws.push_back(G::halfChance(x < 0));
        draws.push_back(G::drawOf(std::abs(y), 1, 11));
        draws.push_back(G::halfChance(y < 0));
    }
    draws.push_back(G::drawOf(signChoice, 1, 4));
    return draws;
}

// The same for levels 4 to 8: X(0), Y(0), X(1), X(2), Y(1), Y(2).
std::vector<double> secondGroupDraws(int x0, int y0, int x1, int x2, int y1, int y2)
{
    using G = testing::GeneratorTest;
    return {G::drawOf(std::abs(x0), 1, 10), G::halfChance(x0 < 0), G::drawOf(std::abs(y0), 1, 10),
            G::halfChance(y0 < 0),          G::drawOf(x1, 1, 5),    G::drawOf(x2, 1, 5),
            G::drawOf(std::abs(y1), 0, 3),  G::halfChance(y1 < 0),  G::drawOf(std::abs(y2), 0, 3),
            G::halfChance(y2 < 0)};
}

void buildQueued(std::int32_t lvl, std::int32_t type, const std::vector<double>& draws)
{
    testing::GeneratorTest::clearProblemRecord();
    level = lvl;
    forceTIPE(type);
    correct = type == 0 ? 0 : type - 1;
    platform::queueRnd(draws);
    runGenerator(a309);
}

TEST_F(InequalityTest, WorkedExamples)
{
    // 5x+3<9+2x.
    buildQueued(1, 4, firstGroupDraws(2, {5, 2}, {3}, 1));
    EXPECT_EQ(PROBLEM, "5x+3<9+2x");
    EXPECT_EQ(ANS, "x<2");
    EXPECT_EQ(CPT, "x<2");
    EXPECT_EQ(INSTRUCTIONS, "Solve the inequality.");

    // 2/3 x < 4/3: the right side reduced from 8/6, the common denominator 3.
    prevCPT = "";
    std::vector<double> draws = firstGroupDraws(2, {2, 3}, {1, 6}, 1);
    draws.push_back(drawOf(2, 1, 2));
    draws.push_back(0.75);
    buildQueued(1, 6, draws);
    EXPECT_EQ(TIPE1, 2);
    EXPECT_EQ(PROBLEM, "\\\\2/3\\x\\<\\\\4/3\\");
    EXPECT_EQ(ANS, "x<2");
    EXPECT_EQ(LCD, "3");
    EXPECT_EQ(LEAST, 3);
    EXPECT_EQ(prevCPT, "x<2");

    // -4<x<7 on the number line: "(" at -4 and ")" at 7.
    buildQueued(3, 1, firstGroupDraws(0, {-4, 7}, {}, 1));
    EXPECT_EQ(PROBLEM, "-4<x<7");
    std::string code(29, 'x');
    code[-4 + 14] = '1';
    code[7 + 14] = '2';
    EXPECT_EQ(CPT, code);
    EXPECT_EQ(ANS, code);
    EXPECT_EQ(STUans, "xinequality");
    EXPECT_EQ(CPTgraph, "xinequality");
    EXPECT_EQ(TOTALstuPOINTS, 2);
    EXPECT_EQ(STU, std::string(29, 'x'));
    EXPECT_FALSE(LF->SboxFrame.isVisible());
    // The same ends with [ and ]: the other code pair.
    buildQueued(3, 2, firstGroupDraws(0, {7, -4}, {}, 1));
    code[-4 + 14] = '3';
    code[7 + 14] = '4';
    EXPECT_EQ(PROBLEM, "-4" + le + "x" + le + "7");
    EXPECT_EQ(CPT, code);

    // 3x-2>=4 or 2x+5<=11 covers every number.
    buildQueued(6, 1, secondGroupDraws(-2, 5, 3, 2, 2, 3));
    EXPECT_EQ(PROBLEM, "3x-2" + ge + "4`or`2x+5" + le + "11");
    EXPECT_EQ(ANS, "R");
    EXPECT_EQ(CPT, "R");
    EXPECT_EQ(altCPT, "");
    // Type 2 of the same level: the answer as shown keeps the hard blanks, the key has none, and
    // no other order is offered.
    buildQueued(6, 2, secondGroupDraws(-2, 5, 3, 2, 2, 3));
    EXPECT_EQ(ANS, "x" + le + "2`or`x" + ge + "3");
    EXPECT_EQ(CPT, "x" + le + "2orx" + ge + "3");
    EXPECT_EQ(altCPT, "");

    // -1<2x+3<5, one form only: no type.
    buildQueued(8, 0, secondGroupDraws(3, 1, 2, 1, -2, 1));
    EXPECT_EQ(PROBLEM, "-1<2x+3<5");
    EXPECT_EQ(ANS, "-2<x<1");
    EXPECT_EQ(CPT, "-2<x<1");
    EXPECT_EQ(TIPE, 0);
    EXPECT_EQ(TOPlevel, 8);
}

const Case cases[] = {
    {1, 1, 11, "-2,8,2|2,4|0,0|2", "x+8>2", "x>-6", "x>-6", ""},
    {1, 1, 12, "4,3,2|-10,-4|0,0|3", "x+3\xA3" "-10", "x\xA3" "-13", "x\xA3" "-13", ""},
    {1, 2, 11, "-2,8,2|16,4|0,0|2", "8x>16", "x>2", "x>2", ""},
    {1, 2, 12, "4,3,2|-30,-4|0,0|3", "3x\xA3" "-30", "x\xA3" "-10", "x\xA3" "-10", ""},
    {1, 3, 11, "-2,8,2|2,-14|0,0|2", "8x+2>-14", "x>-2", "x>-2", ""},
    {1, 3, 12, "4,3,2|-10,2|0,0|3", "3x-10\xA3" "2", "x\xA3" "4", "x\xA3" "4", ""},
    {1, 4, 11, "-2,8,2|2,-10|0,0|2", "8x+2>-10+2x", "x>-2", "x>-2", ""},
    {1, 4, 12, "4,2,3|-10,-14|0,0|3", "2x-10\xA3" "-14+3x", "x\xB3" "4", "x\xB3" "4", ""},
    {1, 5, 11, "-2,6,7|-4,-20|-2,-2|3", "-2(6x-4)\xA3" "-2-(-20+7x)", "x\xB3" "-2", "x\xB3" "-2", ""},
    {1, 5, 12, "4,3,2|-10,-14|4,2|3", "4(3x-10)\xA3" "2-(-14+2x)", "x\xA3" "4", "x\xA3" "4", ""},
    {1, 6, 11, "-2,3,2|-3,-6|0,0|1", "\\\\3/2\\x\\\xA3" "\\-3\\", "x\xA3" "-2", "x\xA3" "-2", ""},
    {1, 6, 12, "3,-1,2|-3,2|0,0|2", "\\-\\1/2\\x\\>\\-\\3/2\\", "x<3", "x<3", ""},
    {2, 1, 11, "-7,2,1|-1,4|0,0|2", "x>2", "xxxxxxxxxxxxxxxx1xxxxxxxxxxxx", "xxxxxxxxxxxxxxxx1xxxxxxxxxxxx", ""},
    {2, 2, 11, "-7,2,1|-1,4|0,0|2", "x<2", "xxxxxxxxxxxxxxxx2xxxxxxxxxxxx", "xxxxxxxxxxxxxxxx2xxxxxxxxxxxx", ""},
    {2, 3, 11, "-7,2,1|-1,4|0,0|2", "x\xB3" "2", "xxxxxxxxxxxxxxxx3xxxxxxxxxxxx", "xxxxxxxxxxxxxxxx3xxxxxxxxxxxx", ""},
    {2, 4, 11, "-7,2,1|-1,4|0,0|2", "x\xA3" "2", "xxxxxxxxxxxxxxxx4xxxxxxxxxxxx", "xxxxxxxxxxxxxxxx4xxxxxxxxxxxx", ""},
    {3, 1, 11, "-2,2,8|2,4|0,0|2", "2<x<8", "xxxxxxxxxxxxxxxx1xxxxx2xxxxxx", "xxxxxxxxxxxxxxxx1xxxxx2xxxxxx", ""},
    {3, 2, 11, "-2,2,8|2,4|0,0|2", "2\xA3" "x\xA3" "8", "xxxxxxxxxxxxxxxx3xxxxx4xxxxxx", "xxxxxxxxxxxxxxxx3xxxxx4xxxxxx", ""},
    {3, 3, 11, "-2,2,8|2,4|0,0|2", "2<x\xA3" "8", "xxxxxxxxxxxxxxxx1xxxxx4xxxxxx", "xxxxxxxxxxxxxxxx1xxxxx4xxxxxx", ""},
    {3, 4, 11, "-2,2,8|2,4|0,0|2", "2\xA3" "x<8", "xxxxxxxxxxxxxxxx3xxxxx2xxxxxx", "xxxxxxxxxxxxxxxx3xxxxx2xxxxxx", ""},
    {4, 1, 11, "-4,1,3|0,1|0,0|0", "x\xB3" "0`or`x\xA3" "1", "R", "R", ""},
    {4, 2, 11, "-4,1,3|0,1|0,0|0", "x\xA3" "0`or`x\xB3" "1", "x\xA3" "0orx\xB3" "1", "x\xA3" "0orx\xB3" "1", "x\xB3" "1orx\xA3" "0"},
    {4, 3, 11, "-4,1,3|0,1|0,0|0", "x\xA3" "0`or`x\xA3" "1", "x\xA3" "1", "x\xA3" "1", ""},
    {4, 4, 11, "-4,1,3|0,1|0,0|0", "x\xB3" "0`or`x\xB3" "1", "x\xB3" "0", "x\xB3" "0", ""},
    {5, 1, 11, "-4,1,3|0,1|0,0|0", "x\xB3" "0`and`x\xA3" "1", "0\xA3" "x\xA3" "1", "0\xA3" "x\xA3" "1", ""},
    {5, 2, 11, "-4,1,3|0,1|0,0|0", "x\xA3" "0`and`x\xB3" "1", "empty", "empty", ""},
    {5, 3, 11, "-4,1,3|0,1|0,0|0", "x\xA3" "0`and`x\xA3" "1", "x\xA3" "0", "x\xA3" "0", ""},
    {5, 4, 11, "-4,1,3|0,1|0,0|0", "x\xB3" "0`and`x\xB3" "1", "x\xB3" "1", "x\xB3" "1", ""},
    {6, 1, 11, "-4,1,3|0,1|0,0|0", "x-4\xB3" "-4`or`3x+7\xA3" "10", "R", "R", ""},
    {6, 2, 11, "-4,1,3|0,1|0,0|0", "x-4\xA3" "-4`or`3x+7\xB3" "10", "x\xA3" "0`or`x\xB3" "1", "x\xA3" "0orx\xB3" "1", ""},
    {6, 3, 11, "-4,1,3|0,1|0,0|0", "x-4\xA3" "-4`or`3x+7\xA3" "10", "x\xA3" "1", "x\xA3" "1", ""},
    {6, 4, 11, "-4,1,3|0,1|0,0|0", "x-4\xB3" "-4`or`3x+7\xB3" "10", "x\xB3" "0", "x\xB3" "0", ""},
    {7, 1, 11, "-4,1,3|0,1|0,0|0", "x-4\xB3" "-4`and`3x+7\xA3" "10", "0\xA3" "x\xA3" "1", "0\xA3" "x\xA3" "1", ""},
    {7, 2, 11, "-4,1,3|0,1|0,0|0", "x-4\xA3" "-4`and`3x+7\xB3" "10", "empty", "empty", ""},
    {7, 3, 11, "-4,1,3|0,1|0,0|0", "x-4\xA3" "-4`and`3x+7\xA3" "10", "x\xA3" "0", "x\xA3" "0", ""},
    {7, 4, 11, "-4,1,3|0,1|0,0|0", "x-4\xB3" "-4`and`3x+7\xB3" "10", "x\xB3" "1", "x\xB3" "1", ""},
    {8, 0, 11, "-4,1,3|-4,-3|0,0|0", "-4<x-4<-3", "0<x<1", "0<x<1", ""},
};

TEST_F(InequalityTest, RecordsOnFixedSeeds)
{
    expectRecords(a309, cases, drawnNow);
    build(a309, 9, 0, 1);
    EXPECT_EQ(level, 8);
}

// KEYS

// Every level and type over many seeds: the key, and every other accepted form, names exactly the
// numbers that satisfy the problem; the shown answer too where it is typed.
TEST_F(InequalityTest, EveryKeyNamesTheSolutionsOfItsProblem)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_KEY_SEEDS", 1000);
    const std::vector<std::int32_t> types{6, 4, 4, 4, 4, 4, 4, 0};
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        for (std::int32_t type = types[lvl - 1] ? 1 : 0; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a309, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << CPT);
                ASSERT_EQ(testing::firstDisagreement(PROBLEM, CPT), "");
                ASSERT_EQ(testing::firstDisagreement(PROBLEM, ANS), "");
                if (!altCPT.empty()) { ASSERT_EQ(testing::firstDisagreement(PROBLEM, altCPT), ""); }
                if (lvl == 1 && type == 5) { ASSERT_TRUE(Y(2) != 0 && std::abs(Y(2)) <= 20); }
            }
        }
    }
}

// The fraction form answers differently each time, as long as it can.
TEST_F(InequalityTest, TheFractionFormNeverRepeatsItsAnswer)
{
    std::string before;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        build(a309, 1, 6, seed);
        EXPECT_NE(ANS, before) << "seed " << seed;
        EXPECT_EQ(prevCPT, ANS);
        before = ANS;
    }
}

TEST_F(InequalityTest, JoinedInequalitiesTyped)
{
    // "or" of two inequalities: either order, the x written once or twice.
    const std::uint64_t four = seedWhere(a309, 4, 2, [] { return true; });
    const std::string first = p, second = Q;
    EXPECT_EQ(verdictOn(first + "or" + second), "right");
    EXPECT_EQ(verdictOn(second + "or" + first), "right");
    EXPECT_EQ(verdictOn(first + "and" + second), "wrong");
    build(a309, 6, 2, four);
    EXPECT_EQ(verdictOn(CPT), "right");
    // The two halves in the other order.
    const std::string swapped = CPT.substr(CPT.find("or") + 2) + "or" + CPT.substr(0, CPT.find("or"));
    EXPECT_EQ(verdictOn(swapped), "right");
    build(a309, 4, 1, four);
    EXPECT_EQ(verdictOn("R"), "right");
    build(a309, 5, 2, four);
    EXPECT_EQ(verdictOn("empty"), "right");
}

// SOLUTIONS

// The dots of the number line in one colour: the lowest and highest centre, in numbers.
struct Dots {
    double from = 1e9, to = -1e9, row = 0;
    int count = 0;
};
Dots dotsIn(platform::Color colour)
{
    Dots dots;
    for (const platform::DrawOp& op : LF->numberline.drawRecord()) {
        if (op.kind != platform::DrawKind::Circle || op.color != colour || op.radius == 0) continue;
        dots.from = std::min(dots.from, op.x / 8);
        dots.to = std::max(dots.to, op.x / 8);
        dots.row = op.y;
        ++dots.count;
    }
    return dots;
}

// The large brackets printed on the number line, each with the number it stands over.
std::vector<std::string> bracketsOnTheLine()
{
    std::vector<std::string> out;
    for (const platform::DrawOp& op : LF->numberline.drawRecord())
        if (op.kind == platform::DrawKind::Text && op.fontSize == 42)
            out.push_back(op.text + "@" + std::to_string(static_cast<int>((op.x + 4) / 8)));
    return out;
}

TEST_F(InequalityTest, DividingByANegativeCoefficientReversesTheSign)
{
    // -3x<-6: Y(1) = 2 times X(1) = -3.
    std::vector<double> draws = firstGroupDraws(1, {-3}, {2}, 1);
    draws.push_back(0.9);  // the right side stays
    buildQueued(1, 2, draws);
    ASSERT_EQ(PROBLEM, "-3x<-6");
    ASSERT_EQ(ANS, "x>2");
    play(howtoa309);
    EXPECT_EQ(solutionRuns(), "-3x|-3|>|-6|-3|x>2");
    const std::vector<std::string> said = messages();
    ASSERT_EQ(said.size(), 4u);
    EXPECT_EQ(said[1], " Since we want to get x by itself, divide both sides by the COEFFICIENT of x, that is, divide "
                       "by sides by -3. Since the coefficient of x is NEGATIVE we CHANGE the sign:< and we now "
                       "use:>");
    EXPECT_EQ(said[3], " IMPORTANT! We did NOT transpose. That's why we used -3 and NOT its opposite number. ");
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(InequalityTest, TheLastLevelAddsInColourAndLeavesTheLineAlone)
{
    LF->numberline.FontSize = 12;
    prevFONTsize = 0;
    buildQueued(8, 0, secondGroupDraws(3, 1, 2, 1, -2, 1));
    play(howtoa309);
    // The added -3 is red in the first line; the message shows the same span.
    EXPECT_EQ(redPieces()[0], "-3,-3,-3");
    EXPECT_EQ(boxRows().back(), "-2<x<1");
    const std::vector<std::string> said = messages();
    ASSERT_EQ(said.size(), 4u);
    EXPECT_EQ(said[0], "We need just x in the middle. Add R-3D to all three parts of the inequality");
    EXPECT_EQ(said[2], "Divide all three parts of the inequality by  2");
    EXPECT_EQ(LF->numberline.FontSize, 12);
}

TEST_F(InequalityTest, NumberLineLevelsMarkTheEndsWithTheirBrackets)
{
    struct Marked {
        int level, type;
        std::vector<int> xs;
        std::vector<std::string> brackets;
        platform::CommandButton* key;
        const char* closing;
    };
    const Marked marked[] = {
        {2, 1, {-3}, {"(@-3"}, &LF->LeftParen, "That's why we use a PARENTHESIS at that point."},
        {2, 4, {2}, {"]@2"}, &LF->RightBrak, "That's why we use a BRACKET at that point."},
        {3, 3, {-4, 7}, {"(@-4", "]@7"}, nullptr, "The interval is a half OPEN interval. Only one end point is included."},
        {3, 2, {1, 5}, {"[@1", "]@5"}, nullptr, "The interval is a CLOSED interval. Both end points are included."},
    };
    for (const Marked& want : marked) {
        SCOPED_TRACE(::testing::Message() << "level " << want.level << " type " << want.type);
        std::vector<double> draws = firstGroupDraws(0, want.xs, {}, 1);
        if (want.level == 2) {
            // The second draw of level 2: X(0) and X(1..4), Y(1..4) from 1 to 4.
            draws.push_back(drawOf(0, 0, 7));
            draws.push_back(0.9);
            for (int i = 0; i < 4; ++i) {
                const int x = i == 0 ? want.xs[0] : 1;
                draws.insert(draws.end(), {drawOf(std::abs(x), 1, 4), halfChance(x < 0), drawOf(1, 1, 4), 0.75});
            }
        }
        buildQueued(want.level, want.type, draws);
        LF->numberline.FontSize = 12;
        play(howtoa309);
        EXPECT_EQ(bracketsOnTheLine(), want.brackets);
        if (want.key) { EXPECT_EQ(want.key->backColor(), 16777088); }
        EXPECT_EQ(messages().back().substr(messages().back().size() - std::string(want.closing).size()), want.closing);
        EXPECT_EQ(LF->numberline.FontSize, 12);
    }
}

// Levels 4 to 7: the first inequality in blue dots under the line, the second in red over it, on
// the sides the signs give.
TEST_F(InequalityTest, JoinedLevelsShadeBothInequalities)
{
    struct Shaded {
        int level, type;
        double blueFrom, blueTo, redFrom, redTo;
        const char* last;
    };
    // Y(1) = -1, Y(2) = 2.
    const Shaded shaded[] = {
        {5, 1, -1, 13, -13, 2, "The points which are BOTH blue and red are the points BETWEEN -1 and  2. We join both "
                               "inequalities and make a COMPOUND inequality."},
        {4, 2, -13, -1, 2, 13, "These points do not overlap. They are on both sides of the numberline. We write the "
                               "answer using the 2 inequalities of the problem."},
        {7, 3, -13, -1, -13, 2, "The points which are BOTH blue and red are the points which are less than or equal to "
                                "-1. These are the points of the first inequality."},
        {6, 4, -1, 13, 2, 13, "Since the blue points include the red points, we write the answer using the first "
                              "inequality."},
    };
    for (const Shaded& want : shaded) {
        SCOPED_TRACE(::testing::Message() << "level " << want.level << " type " << want.type);
        buildQueued(want.level, want.type, secondGroupDraws(4, -3, 2, 5, -1, 2));
        play(howtoa309);
        const Dots blue = dotsIn(16711680), red = dotsIn(255);
        EXPECT_EQ(blue.from, want.blueFrom);
        EXPECT_EQ(blue.to, want.blueTo);
        EXPECT_EQ(blue.row, -2);
        EXPECT_EQ(red.from, want.redFrom);
        EXPECT_EQ(red.to, want.redTo);
        EXPECT_EQ(red.row, 2);
        EXPECT_EQ(messages().back(), want.last);
        EXPECT_EQ(boxRows().back(), "answer=" + ANS);
    }
}

TEST_F(InequalityTest, EveryLevelAndTypePlaysToTheEndInsideTheBox)
{
    sweep(a309, howtoa309, {6, 4, 4, 4, 4, 4, 4, 1}, solutionSeeds(10));
}

TEST_F(InequalityTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    shootMidAndEnd(a309, howtoa309, 5, 1, 11, 3, "s309_level5_type1");
    platform::saveSurfaceImage(LF->numberline, "/tmp/shots/s309_level5_type1_numberline.png");
    shootMidAndEnd(a309, howtoa309, 3, 3, 11, 2, "s309_level3_type3");
    platform::saveSurfaceImage(LF->numberline, "/tmp/shots/s309_level3_type3_numberline.png");
    shootMidAndEnd(a309, howtoa309, 1, 6, 12, 2, "s309_level1_type6");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s309_level5_type1_numberline.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(InequalityTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "16<x", "right"},
        {1, 1, 1, "x<16", "wrong"},
        {1, 1, 1, "16>x", "wrong"},
        {1, 5, 1, "0{ge}x", "right"},
        {1, 5, 1, "x<0", "wrong"},
        {4, 2, 1, "x{ge}3orx{le}1", "right"},
        {4, 2, 1, "1{ge}xor3{le}x", "right"},
        {4, 2, 1, "x{le}1andx{ge}3", "wrong"},
        {5, 1, 1, "3{ge}x{ge}1", "right"},
        {5, 1, 1, "1<x<3", "wrong"},
        {5, 1, 1, "1{le}x", "wrong"},
        {6, 2, 1, "x{ge}3orx{le}1", "right"},
        {6, 2, 1, "x{le}3orx{ge}1", "wrong"},
        {8, 0, 1, "3>x>1", "right"},
        {8, 0, 1, "3<x<1", "wrong"},
    };
    testing::expectNotationVerdicts(a309, cases);
}

}  // namespace
}  // namespace vovevez
