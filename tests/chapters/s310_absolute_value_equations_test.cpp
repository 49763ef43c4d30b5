// Section 3.10: the generator's records on fixed seeds and on the worked example, every key's
// solutions substituted back and compared with the equation at every half-integer from -25 to
// 25, the no-repeat rule (and its giving way when only one answer is possible), and the worked
// solutions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chapters/ch03/ch03.h"
#include "solution_support.h"
#include "support/inequality_answers.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using AbsoluteEquationTest = testing::SolutionTest;
using Case = testing::RecordCase;

// The numbers drawn, as the table writes them: X(0),X(1),X(2),X(3) | k(0) | Y(1),Y(2)
std::string drawnNow()
{
    return std::to_string(X(0)) + "," + std::to_string(X(1)) + "," + std::to_string(X(2)) + "," +
           std::to_string(X(3)) + "|" + std::to_string(k(0)) + "|" + std::to_string(Y(1)) + "," + std::to_string(Y(2));
}

const Case cases[] = {
    {1, 1, 11, "0,1,0,0|0|0,0", "`|`x`|`=0", "0", "0", ""},
    {1, 2, 11, "-3,1,0,0|-3|-3,3", "`|`x`|`=-3", "no", "no", ""},
    {1, 3, 11, "3,1,0,0|3|3,-3", "`|`x`|`=3", "3,-3", "3,-3", "-3,3"},
    {1, 4, 11, "-3,1,0,0|-3|-3,3", "`|`x`|`=-3", "no", "no", ""},
    {2, 1, 11, "0,1,-2,0|-2|0,4", "`|`x-2`|`=-2", "no", "no", ""},
    {2, 2, 11, "-3,1,-2,0|-5|-3,7", "`|`x-2`|`=-5", "no", "no", ""},
    {2, 3, 11, "3,1,-2,0|1|3,1", "`|`x-2`|`=1", "3,1", "3,1", "1,3"},
    {2, 4, 11, "-3,1,-2,0|-5|-3,7", "`|`x-2`|`=-5", "no", "no", ""},
    {3, 1, 11, "0,-3,0,0|0|0,0", "`|`-3x`|`=0", "0", "0", ""},
    {3, 2, 11, "-3,-3,0,0|9|-3,3", "`|`-3x`|`=9", "-3,3", "-3,3", "3,-3"},
    {3, 3, 11, "3,-3,0,0|-9|3,-3", "`|`-3x`|`=-9", "no", "no", ""},
    {3, 4, 11, "-3,-3,0,0|9|-3,3", "`|`-3x`|`=9", "-3,3", "-3,3", "3,-3"},
    {4, 1, 11, "0,-2,8,0|8|0,8", "`|`-2x+8`|`=8", "0,8", "0,8", "8,0"},
    {4, 2, 11, "-3,-2,8,0|14|-3,11", "`|`-2x+8`|`=14", "-3,11", "-3,11", "11,-3"},
    {4, 3, 11, "3,-2,8,0|2|3,5", "`|`-2x+8`|`=2", "3,5", "3,5", "5,3"},
    {4, 4, 11, "3,-2,8,0|2|3,5", "`|`-2x+8`|`=2", "3,5", "3,5", "5,3"},
    {5, 1, 11, "0,-2,8,-8|0|0,8", "`|`-2x+8`|`-8=0", "0,8", "0,8", "8,0"},
    {5, 2, 11, "-3,-2,8,-8|6|-3,11", "`|`-2x+8`|`-8=6", "-3,11", "-3,11", "11,-3"},
    {5, 3, 11, "3,-2,8,-8|-6|3,5", "`|`-2x+8`|`-8=-6", "3,5", "3,5", "5,3"},
    {5, 4, 11, "3,-2,8,-8|-6|3,5", "`|`-2x+8`|`-8=-6", "3,5", "3,5", "5,3"},
};

TEST_F(AbsoluteEquationTest, RecordsOnFixedSeeds)
{
    expectRecords(a310, cases, drawnNow, [](const Case&) {
        EXPECT_EQ(TOPlevel, 5);
        EXPECT_EQ(maxTIPE, 4);
        EXPECT_EQ(INSTRUCTIONS, "Solve the absolute value equation for x. If necessary, use a comma between 2 answers "
                                "or type 'no' if there is no solution.");
        EXPECT_EQ(prevCPT, CPT);
    });
    build(a310, 7, 1, 1);
    EXPECT_EQ(level, 5);
}

// The draws of X(0) to X(3): each a size, then whether it is negative.
std::vector<double> drawsOf(int x0, int a, int b, int c)
{
    using G = testing::GeneratorTest;
    return {G::drawOf(std::abs(x0), 1, 8), x0 < 0 ? 0.1 : 0.9, G::drawOf(std::abs(a), 2, 3), a < 0 ? 0.1 : 0.9,
            G::drawOf(std::abs(b), 1, 8),  b < 0 ? 0.1 : 0.9,  G::drawOf(std::abs(c), 1, 8),  c < 0 ? 0.1 : 0.9};
}

void buildQueued(std::int32_t lvl, std::int32_t type, const std::vector<double>& draws)
{
    testing::GeneratorTest::buildWithDraws(a310, lvl, type, draws);
}

TEST_F(AbsoluteEquationTest, TheWorkedExample)
{
    prevCPT = "";
    buildQueued(5, 3, drawsOf(3, 2, -1, 4));
    EXPECT_EQ(PROBLEM, "`|`2x-1`|`+4=9");
    EXPECT_EQ(ANS, "3,-2");
    EXPECT_EQ(CPT, "3,-2");
    EXPECT_EQ(altCPT, "-2,3");
    EXPECT_EQ(verdictOn("-2,3"), "right");
    EXPECT_EQ(verdictOn("3"), "wrong");

    play(howtoa310);
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"| 2x-1 | +4=9", "| 2x-1 | =9-4", "| 2x-1 | =5", "2x-1=5  2x-1=-5",
                                                   "2x=5+1  2x=-5+1", "2x=6  2x=-4", "x=3  x=-2", "answer: 3,-2"}));
    const std::vector<std::string> said = messages();
    EXPECT_EQ(said, (std::vector<std::string>{
                        "Isolate the absolute value. Transpose the  4 to the right side  and simplify.",
                        "This absolute value is NOT equal to a negative number. Therefore, there IS a solution. ",
                        "Remove the absolute value and rewrite the equation as 2 equations. First use the positive of "
                        "the right side then use the negative of the right side.",
                        "Now solve each equation."}));
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(AbsoluteEquationTest, ANegativeConstantAndTheFirstLevel)
{
    prevCPT = "";
    buildQueued(5, 3, drawsOf(3, 2, -1, -4));
    play(howtoa310);
    EXPECT_EQ(messages()[0], "Isolate the absolute value. Transpose the -4 to the right side  and simplify.");
    // Level 1 goes from the two equations straight to the answer.
    prevCPT = "";
    buildQueued(1, 3, drawsOf(5, 2, 1, 1));
    EXPECT_EQ(PROBLEM, "`|`x`|`=5");
    play(howtoa310);
    EXPECT_EQ(messages().size(), 2u);
    EXPECT_EQ(boxRows().back(), "answer: 5,-5");
    // No solution: the explanation says why, and the answer follows.
    prevCPT = "";
    buildQueued(1, 2, drawsOf(5, 2, 1, 1));
    EXPECT_EQ(CPT, "no");
    play(howtoa310);
    EXPECT_EQ(messages(), (std::vector<std::string>{"There is no solution to this equation. The absolute value of a "
                                                    "number CAN NOT be negative."}));
    EXPECT_EQ(boxRows().back(), "answer: no");
}

// Every level and type over many seeds: the key names exactly the solutions of the equation
// (each substituted back, and no other half-integer from -25 to 25 solves it); the other order
// names the same two; a single solution stands once.
TEST_F(AbsoluteEquationTest, EveryKeyNamesTheSolutionsOfItsEquation)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_KEY_SEEDS", 1000);
    forEveryProblem(a310, 5, 4, seeds, [](std::int32_t lvl, std::int32_t type) {
        ASSERT_EQ(testing::firstDisagreement(PROBLEM, CPT), "");
        if (!altCPT.empty()) { ASSERT_EQ(testing::firstDisagreement(PROBLEM, altCPT), ""); }
        if (CPT != "no" && CPT.find(',') == std::string::npos) {
            const auto root = testing::exactValue(CPT);
            ASSERT_TRUE(root.has_value());
            EXPECT_EQ(testing::statementHolds(PROBLEM, *root), true);
        }
        EXPECT_EQ(ANS, CPT);
        if (lvl >= 3) { EXPECT_TRUE(std::abs(X(1)) == 2 || std::abs(X(1)) == 3); }
        if (lvl == 1 && type == 1) { EXPECT_EQ(CPT, "0"); }
        if (lvl == 1 && type == 2) { EXPECT_EQ(CPT, "no"); }
    });
}

TEST_F(AbsoluteEquationTest, NoAnswerTwiceInARowUnlessOnlyOneIsPossible)
{
    // Types at random, as a student meets them.
    forceTIPE(0);
    for (std::int32_t lvl = 1; lvl <= 5; ++lvl) {
        level = lvl;
        TIPES.clear();
        std::string before = prevCPT;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            clearProblemRecord();
            level = lvl;
            platform::Randomize(seed);
            runGenerator(a310);
            EXPECT_NE(CPT, before) << "level " << lvl << " seed " << seed;
            before = CPT;
        }
    }
    // The only answer of |x|=0, asked for again with that type the only one: the problem is built.
    for (const auto& [lvl, type, only] : {std::tuple{1, 1, "0"}, std::tuple{1, 2, "no"}, std::tuple{3, 1, "0"}}) {
        prevCPT = only;
        build(a310, lvl, type, 5);
        EXPECT_EQ(CPT, only);
        EXPECT_EQ(prevCPT, only);
    }
}

TEST_F(AbsoluteEquationTest, EveryLevelAndTypePlaysToTheEndInsideTheBox)
{
    sweep(a310, howtoa310, {4, 4, 4, 4, 4}, solutionSeeds(15));
}

TEST_F(AbsoluteEquationTest, Screenshots)
{
    shootMidAndEnd(a310, howtoa310, 5, 3, 11, 3, "s310_level5_type3");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(AbsoluteEquationTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 3, 1, "-5,5", "right"},
        {1, 3, 1, "{pm}5", "right"},
        {1, 3, 1, "5", "wrong"},
        {2, 1, 1, "-8,0", "right"},
        {2, 1, 1, "0,8", "wrong"},
        {4, 1, 1, "no", "right"},
        {4, 1, 1, "0", "wrong"},
    };
    testing::expectNotationVerdicts(a310, cases);
}

}  // namespace
}  // namespace vovevez
