// Section 3.11: the generator's records on fixed seeds and on the worked examples, the answers
// when the isolated right side is 0, every key read back and compared with its inequality at
// every half-integer from -25 to 25, and the worked solutions with their blue and red shading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "chapters/ch03/ch03.h"
#include "lesson/lesson_form.h"
#include "platform/screenshot.h"
#include "solution_support.h"
#include "support/inequality_answers.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using AbsoluteInequalityTest = testing::SolutionTest;
using Case = testing::RecordCase;

// In the strings of these tests byte A3 is the less-or-equal sign and B3 the greater-or-equal
// sign. A literal is broken after such an escape when a digit follows, as in "\xA3" "6", because a
// hex escape takes in every hex digit that comes after it.
const std::string le = "\xA3", ge = "\xB3";

// The numbers drawn, as the table writes them: X(0),X(1),X(2),X(3) | k(0) | Y(1),Y(2)
std::string drawnNow()
{
    // k(0) is the right side as printed: X(0) times X(1), plus X(2), plus X(3). Y(1) and Y(2) are
    // the two ends of the solution, the larger first when the isolated right side is positive.
    return std::to_string(X(0)) + "," + std::to_string(X(1)) + "," + std::to_string(X(2)) + "," +
           std::to_string(X(3)) + "|" + std::to_string(k(0)) + "|" + std::to_string(Y(1)) + "," + std::to_string(Y(2));
}

// Columns: level, type, seed, drawnNow(), PROBLEM, ANS, CPT, altCPT. Level 8 type 2 traced:
// -2*-3+6+7 = 19 is the right side and 19-7 = 12 the isolated one; -3x+6 = 12 gives -2 and -3x+6 =
// -12 gives 6, so the key runs from -2 to 6. A negative isolated side gives "no" for less and "R"
// for greater.
const Case cases[] = {
    {1, 1, 11, "-3,1,0,0|-3|-3,3", "`|`x`|`<-3", "no", "no", ""},
    {1, 1, 12, "5,1,0,0|5|5,-5", "`|`x`|`<5", "-5<x<5", "-5<x<5", "x>-5andx<5"},
    {1, 2, 11, "-3,1,0,0|-3|-3,3", "`|`x`|`<-3", "no", "no", ""},
    {1, 3, 11, "3,1,0,0|3|3,-3", "`|`x`|`<3", "-3<x<3", "-3<x<3", "x>-3andx<3"},
    {1, 4, 11, "-3,1,0,0|-3|-3,3", "`|`x`|`<-3", "no", "no", ""},
    {2, 1, 11, "0,1,0,0|0|0,0", "`|`x`|`>0", "x<0`or`>0", "x<0or>0", ""},
    {2, 2, 11, "-3,1,0,0|-3|-3,3", "`|`x`|`>-3", "R", "R", "r"},
    {2, 3, 11, "3,1,0,0|3|3,-3", "`|`x`|`>3", "x<-3`or`>3", "x<-3or>3", ""},
    {2, 4, 11, "-3,1,0,0|-3|-3,3", "`|`x`|`>-3", "R", "R", "r"},
    {3, 1, 11, "0,1,-2,0|-2|0,4", "`|`x-2`|`<-2", "no", "no", ""},
    {3, 2, 11, "-3,1,-2,0|-5|-3,7", "`|`x-2`|`<-5", "no", "no", ""},
    {3, 3, 11, "3,1,-2,0|1|3,1", "`|`x-2`|`<1", "1<x<3", "1<x<3", "x>1andx<3"},
    {3, 4, 11, "-3,1,-2,0|-5|-3,7", "`|`x-2`|`<-5", "no", "no", ""},
    {4, 1, 11, "0,1,-2,0|-2|0,4", "`|`x-2`|`>-2", "R", "R", "r"},
    {4, 2, 11, "-3,1,-2,0|-5|-3,7", "`|`x-2`|`>-5", "R", "R", "r"},
    {4, 3, 11, "3,1,-2,0|1|3,1", "`|`x-2`|`>1", "x<1`or`>3", "x<1or>3", ""},
    {4, 4, 11, "-3,1,-2,0|-5|-3,7", "`|`x-2`|`>-5", "R", "R", "r"},
    {5, 1, 11, "0,-3,0,0|0|0,0", "`|`-3x`|`<0", "no", "no", ""},
    {5, 2, 11, "-3,-3,0,0|9|3,-3", "`|`-3x`|`<9", "-3<x<3", "-3<x<3", "x>-3andx<3"},
    {5, 3, 11, "3,-3,0,0|-9|3,-3", "`|`-3x`|`<-9", "no", "no", ""},
    {5, 4, 11, "-3,-3,0,0|9|3,-3", "`|`-3x`|`<9", "-3<x<3", "-3<x<3", "x>-3andx<3"},
    {6, 1, 11, "0,-3,0,0|0|0,0", "`|`-3x`|`>0", "x<0`or`>0", "x<0or>0", ""},
    {6, 2, 11, "-3,-3,0,0|9|3,-3", "`|`-3x`|`>9", "x<-3`or`>3", "x<-3or>3", ""},
    {6, 3, 11, "3,-3,0,0|-9|3,-3", "`|`-3x`|`>-9", "R", "R", "r"},
    {6, 3, 12, "5,2,0,0|10|5,-5", "`|`2x`|`>10", "x<-5`or`>5", "x<-5or>5", ""},
    {6, 4, 11, "-3,-3,0,0|9|3,-3", "`|`-3x`|`>9", "x<-3`or`>3", "x<-3or>3", ""},
    {7, 1, 11, "0,-3,6,0|6|4,0", "`|`-3x+6`|`\xA3" "6", "0\xA3" "x\xA3" "4", "0\xA3" "x\xA3" "4", "x\xB3" "0andx\xA3" "4"},
    {7, 2, 11, "-2,-3,6,0|12|6,-2", "`|`-3x+6`|`\xA3" "12", "-2\xA3" "x\xA3" "6", "-2\xA3" "x\xA3" "6", "x\xB3" "-2andx\xA3" "6"},
    {7, 3, 11, "2,-3,6,0|0|2,2", "`|`-3x+6`|`\xA3" "0", "x=2", "x=2", "2"},
    {7, 4, 11, "2,-3,6,0|0|2,2", "`|`-3x+6`|`\xA3" "0", "x=2", "x=2", "2"},
    {8, 1, 11, "0,-3,6,7|13|4,0", "`|`-3x+6`|`+7\xA3" "13", "0\xA3" "x\xA3" "4", "0\xA3" "x\xA3" "4", "x\xB3" "0andx\xA3" "4"},
    {8, 2, 11, "-2,-3,6,7|19|6,-2", "`|`-3x+6`|`+7\xA3" "19", "-2\xA3" "x\xA3" "6", "-2\xA3" "x\xA3" "6", "x\xB3" "-2andx\xA3" "6"},
    {8, 3, 11, "2,-3,6,7|7|2,2", "`|`-3x+6`|`+7\xA3" "7", "x=2", "x=2", "2"},
    {8, 4, 11, "2,-3,6,7|7|2,2", "`|`-3x+6`|`+7\xA3" "7", "x=2", "x=2", "2"},
};

TEST_F(AbsoluteInequalityTest, RecordsOnFixedSeeds)
{
    // The extra check ignores its case because these values are the same at all levels and types
    // of the table.
    expectRecords(a311, cases, drawnNow, [](const Case&) {
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_EQ(maxTIPE, 4);
        EXPECT_EQ(INSTRUCTIONS, "Solve the absolute value inequality for x. Type 'R' for all reals or type 'no' if "
                                "there is no solution. If possible, write your answer as a compound inequality.");
    });
}

// The draws of X(0) to X(3), each a size and then whether it is negative, and then the relation:
// at levels 7 and 8 less or greater first, then strict or not.
std::vector<double> drawsOf(int x0, int a, int b, int c, std::vector<double> relation)
{
    using G = testing::GeneratorTest;
    // Each number takes two draws, size then sign, with 0.1 for negative and 0.9 for positive. The
    // ranges given to drawOf, 2 to 3 for the coefficient and 1 to 8 for the others, must be the
    // generator's own, or another number comes out. A 0 cannot be asked for here; a right side of
    // 0 comes from type 1.
    std::vector<double> draws{G::drawOf(std::abs(x0), 1, 8), x0 < 0 ? 0.1 : 0.9, G::drawOf(std::abs(a), 2, 3),
                              a < 0 ? 0.1 : 0.9,             G::drawOf(std::abs(b), 1, 8), b < 0 ? 0.1 : 0.9,
                              G::drawOf(std::abs(c), 1, 8),  c < 0 ? 0.1 : 0.9};
    // The relation comes last, after the eight draws for the numbers. Levels 7 and 8 need two
    // entries here; at the levels below, the level itself fixes less or greater, so one entry for
    // strictness is enough.
    draws.insert(draws.end(), relation.begin(), relation.end());
    return draws;
}

// Builds the section's problem from queued draws instead of a seed, so a test can ask for an exact
// inequality. The queue must follow the order in which the generator draws.
void buildQueued(std::int32_t lvl, std::int32_t type, const std::vector<double>& draws)
{
    testing::GeneratorTest::buildWithDraws(a311, lvl, type, draws);
}

// One value in the lower and one in the upper half of 0 to 1. less equals strict and greater
// equals inclusive, so only the place in the relation list tells which choice a draw makes.
constexpr double less = 0.25, greater = 0.75, strict = 0.25, inclusive = 0.75;

TEST_F(AbsoluteInequalityTest, TheWorkedExamples)
{
    // The right side is 2*3-1+4 = 9. Taking 4 away leaves |2x-1|<5, so 2x lies between -4 and 6
    // and x between -2 and 3.
    buildQueued(8, 3, drawsOf(3, 2, -1, 4, {less, strict}));
    EXPECT_EQ(PROBLEM, "`|`2x-1`|`+4<9");
    EXPECT_EQ(ANS, "-2<x<3");
    EXPECT_EQ(CPT, "-2<x<3");
    EXPECT_EQ(altCPT, "x>-2andx<3");
    EXPECT_EQ(verdictOn("x>-2andx<3"), "right");

    // Only the first relation draw changes, so the ends -2 and 3 stay and the answer becomes the
    // two outer parts. The key leaves out the second x, and there is no alternative form.
    buildQueued(8, 3, drawsOf(3, 2, -1, 4, {greater, strict}));
    EXPECT_EQ(PROBLEM, "`|`2x-1`|`+4>9");
    EXPECT_EQ(CPT, "x<-2or>3");
    EXPECT_EQ(ANS, "x<-2`or`>3");
    EXPECT_EQ(altCPT, "");
    EXPECT_EQ(verdictOn("x<-2or>3"), "right");
}

// The isolated right side 0: < has no solution, <= the one point (as x=0, as 0, or as the double
// inequality), >= every number, > every number but the point.
TEST_F(AbsoluteInequalityTest, ARightSideOfZero)
{
    // One strictness draw is enough for a row, since level 5 always asks for less and level 2 for
    // greater. The two lists hold typed answers that must be accepted and refused.
    struct Zero {
        int level, type;
        double strictness;
        const char* problem;
        const char* answer;
        const char* comparison;
        const char* alternative;
        std::vector<std::string> right, wrong;
    };
    // The verdict depends on the form as well as on the set of numbers: 0<x<0 holds for no number
    // and is still wrong where "no" is expected, and the two closed halves cover every number and
    // are still wrong where "R" is expected.
    const Zero zeros[] = {
        {5, 1, strict, "`|`2x`|`<0", "no", "no", "", {"no"}, {"0<x<0", "0"}},
        {5, 1, inclusive, "`|`2x`|`\xA3" "0", "x=0", "x=0", "0", {"x=0", "0", "0\xA3x\xA3" "0"}, {"no", "R"}},
        {2, 1, inclusive, "`|`x`|`\xB3" "0", "R", "R", "r", {"R", "r"}, {"x\xA3" "0or\xB3" "0"}},
        {2, 1, strict, "`|`x`|`>0", "x<0`or`>0", "x<0or>0", "", {"x<0or>0"}, {"R"}},
    };
    for (const Zero& want : zeros) {
        SCOPED_TRACE(want.problem);
        // The 3 asked for as X(0) has no effect because type 1 sets it to 0 at these levels. The 5
        // and the 4 do not show either, as levels 2 and 5 print no added terms.
        buildQueued(want.level, want.type, drawsOf(3, 2, 5, 4, {want.strictness}));
        EXPECT_EQ(PROBLEM, want.problem);
        EXPECT_EQ(ANS, want.answer);
        EXPECT_EQ(CPT, want.comparison);
        EXPECT_EQ(altCPT, want.alternative);
        for (const std::string& typed : want.right) EXPECT_EQ(verdictOn(typed), "right") << typed;
        for (const std::string& typed : want.wrong) EXPECT_EQ(verdictOn(typed), "wrong") << typed;
    }
    // The worked solution of |2x|<=0 says there is one solution and names it at the end.
    buildQueued(5, 1, drawsOf(3, 2, 5, 4, {inclusive}));
    // play works on the problem built last, so each build has to come before its play, and
    // messages() is read before the next one.
    play(howtoa311);
    const std::vector<std::string> said = messages();
    EXPECT_EQ(said.front(), "The absolute value of a number CAN NOT be less than 0, so here it can only be equal to 0. "
                            "There is one solution.");
    EXPECT_EQ(said.back(), "Only the number 0 has BOTH a red and a blue point. The answer is the single number x=0.");
    // |x|>=0: every number, in the first and the last explanation.
    buildQueued(2, 1, drawsOf(3, 2, 5, 4, {inclusive}));
    play(howtoa311);
    EXPECT_EQ(messages().front(), "Since the right side is 0 and the absolute value is 0 or positive for ANY value for "
                                  "x, the answer is R for all reals.");
    EXPECT_EQ(messages().back(), "All REAL numbers satisfy either the first inequality or the second inequality. All "
                                 "numbers have either a red point or a blue point or both.");
}

// Every level and type over many seeds: the key and every other accepted form name exactly the
// numbers that satisfy the inequality.
TEST_F(AbsoluteInequalityTest, EveryKeyNamesTheSolutionsOfItsInequality)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_KEY_SEEDS", 1000);
    // Eight levels with four types each: at 1000 seeds that makes 32000 problems. A failing ASSERT
    // leaves only this lambda, that is, the checks of the current problem.
    forEveryProblem(a311, 8, 4, seeds, [](std::int32_t lvl, std::int32_t type) {
        // An empty result means that no tested number told the two apart. CPT and ANS are checked
        // separately because they are written differently, ANS with backquotes around the joining
        // word.
        ASSERT_EQ(testing::firstDisagreement(PROBLEM, CPT), "");
        ASSERT_EQ(testing::firstDisagreement(PROBLEM, ANS), "");
        // An empty altCPT or ALT means that no such form is offered, so it is skipped rather than
        // read as an answer.
        if (!altCPT.empty()) { ASSERT_EQ(testing::firstDisagreement(PROBLEM, altCPT), ""); }
        for (int n = 1; n <= 9; ++n)
            if (!ALT(n).empty()) { ASSERT_EQ(testing::firstDisagreement(PROBLEM, ALT(n)), ""); }
        // Agreement with the inequality does not show that a type produces its special case, so
        // two are pinned down: a negative right side at level 1 type 2, and X(0) = 0 for type 1
        // from level 2 up.
        if (lvl == 1 && type == 2) { EXPECT_EQ(CPT, "no"); }
        if (lvl >= 2 && type == 1) { EXPECT_EQ(X(0), 0); }
    });
}

// The dots of the number line in one colour: lowest and highest centre, in numbers.
std::pair<double, double> dotsIn(platform::Color colour)
{
    // The start values lie far outside the line, so a colour without dots gives (1e9, -1e9), which
    // matches no expected pair.
    double from = 1e9, to = -1e9;
    for (const platform::DrawOp& op : LF->numberline.drawRecord()) {
        if (op.kind != platform::DrawKind::Circle || op.color != colour || op.radius == 0) continue;
        // One unit of the number line is 8 drawing units and 0 lies at x = 0, so a centre at -16
        // is the number -2.
        from = std::min(from, op.x / 8);
        to = std::max(to, op.x / 8);
    }
    return {from, to};
}

TEST_F(AbsoluteInequalityTest, TheWorkedSolutionOfTheLastLevel)
{
    buildQueued(8, 3, drawsOf(3, 2, -1, 4, {less, strict}));
    play(howtoa311);
    // The first three rows are the problem and the general formula. Then 9-4 gives 5, the split
    // gives -5 and 5, adding 1 gives -4 and 6, and halving gives -2 and 3.
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"| 2x-1 | +4<9", "| x | <a", "x > -a    AND x < a", "| 2x-1 | <9-4",
                                                   "| 2x-1 | <5", "2x-1>-5      AND   2x-1<5", "2x>-5+1      AND   2x<5+1",
                                                   "2x>-4      AND   2x<6", "x>-2      AND   x<3", "answer: -2<x<3"}));
    EXPECT_EQ(messages(),
              (std::vector<std::string>{
                  "Use the formula to change the inequality into 2 inequalities. For the LESS than use AND.",
                  "Isolate the absolute value. Transpose the  4 to the right side  and simplify.",
                  "When the problem has < use AND, for > use the word OR\rRewrite the inequality as 2 inequalities "
                  "with the word ````AND ",
                  "Now solve each equation.",
                  "Note that the answer can be written as a single compound inequality:-2<x<3"}));
    // Each row of two inequalities: the left one, the joining word, the right one, side by side.
    for (const char* left : {"2x-1>-5", "2x>-5+1", "2x>-4", "x>-2"}) {
        // Every left part is measured against the same run of the word AND, so this also expects
        // the left parts of all rows to end before one common column.
        EXPECT_LT(runOf(left).x + runOf(left).width, runOf("AND").x) << left;
    }
    EXPECT_LT(runOf("AND").x, runOf("x<3").x);
    // Blue from -2 to the right, red from 3 to the left.
    EXPECT_EQ(dotsIn(16711680), std::make_pair(-2.0, 13.0));
    // Dots reach as far as 13 on either side. The two colours overlap from -2 to 3, which is the
    // compound answer.
    EXPECT_EQ(dotsIn(255), std::make_pair(-13.0, 3.0));
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(AbsoluteInequalityTest, ANegativeCoefficientTurnsBothRelations)
{
    // |-2x|<6.
    buildQueued(5, 2, drawsOf(-3, -2, 5, 4, {strict}));
    ASSERT_EQ(PROBLEM, "`|`-2x`|`<6");
    play(howtoa311);
    // The last row is the answer, so the solved pair is the one before it. Dividing -2x>-6 by -2
    // gives x<3 on the left, and -2x<6 gives x>-3 on the right.
    EXPECT_EQ(boxRows()[boxRows().size() - 2], "x<3      AND   x>-3");
    // Blue belongs to the left inequality and red to the right one, so here blue runs down from 3
    // and red up from -3, the reverse of a positive coefficient.
    EXPECT_EQ(dotsIn(16711680), std::make_pair(-13.0, 3.0));
    EXPECT_EQ(dotsIn(255), std::make_pair(-3.0, 13.0));
}

TEST_F(AbsoluteInequalityTest, EveryLevelAndTypePlaysToTheEndInsideTheBox)
{
    // One entry per level, giving its number of types; the list has to agree with TOPlevel 8 and
    // maxTIPE 4.
    sweep(a311, howtoa311, {4, 4, 4, 4, 4, 4, 4, 4}, solutionSeeds(10));
}

TEST_F(AbsoluteInequalityTest, Screenshots)
{
    shootMidAndEnd(a311, howtoa311, 8, 3, 11, 4, "s311_level8_type3");
    // The number line is a surface of its own and is saved separately, after the call above has
    // drawn the solution on it.
    platform::saveSurfaceImage(LF->numberline, "/tmp/shots/s311_level8_type3_numberline.png");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s311_level8_type3_numberline.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(AbsoluteInequalityTest, AnswersInTheNotationsStudentsWrite)
{
    // Either order of the two parts and either side for x are accepted. Refused are one half
    // alone, "and" in place of "or", a strict sign for an inclusive one, and a lost minus sign, as
    // with 8 for -8 at level 4.
    const testing::TypedCase cases[] = {
        {1, 1, 1, "5>x>-5", "right"},
        {1, 1, 1, "x<5andx>-5", "right"},
        {1, 1, 1, "-5<x", "wrong"},
        {1, 1, 1, "x<-5orx>5", "wrong"},
        {2, 1, 1, "x<0orx>0", "right"},
        {2, 1, 1, "x>0orx<0", "right"},
        {2, 1, 1, "0<xorx<0", "right"},
        {2, 1, 1, "x<0and>0", "wrong"},
        {4, 1, 1, "x>0orx<-8", "right"},
        {4, 1, 1, "x<-8or>0", "right"},
        {4, 1, 1, "x<8orx>0", "wrong"},
        {6, 2, 1, "x>5orx<-5", "right"},
        {6, 2, 1, "-5<x<5", "wrong"},
        {7, 2, 1, "x{ge}0orx{le}-4", "right"},
        {7, 2, 1, "x>0orx<-4", "wrong"},
        {7, 1, 1, "R", "right"},
        {7, 1, 1, "r", "right"},
    };
    testing::expectNotationVerdicts(a311, cases);
}

}  // namespace
}  // namespace vovevez
