// Section 5.8: the generator's records on fixed seeds (the examples among them), its answer keys
// checked by exact value and for lowest terms over many seeds, the draws it redraws, and the worked
// solutions on fixed problems and over every level.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "chapters/ch05/ch05.h"
#include "factoring_checks.h"
#include "solution_support.h"
#include "support/ink_over_ink.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using ComplexTest = testing::SolutionTest;
using Case = testing::RecordCase;

// The numbers the level leaves, as the table writes them: X(1..8)|Y(1..8)
std::string drawnNow()
{
    std::string out;
    for (int n = 1; n <= 8; ++n) out += std::to_string(X(n)) + (n < 8 ? "," : "|");
    for (int n = 1; n <= 8; ++n) out += std::to_string(Y(n)) + (n < 8 ? "," : "");
    return out;
}

const Case cases[] = {
    {1, 0, 1, "6,7,8,-5,1,-1,7,-8|1,1,2,1,1,3,1,-5", "\\ 6\\+\\ 7/x\\\\cf\\\\ 1\\+\\ 1/x\\", "6x+7/x+1", "\\6x+7\\/\\x+1\\", ""},
    {1, 0, 2, "6,7,1,-1,3,2,2,-1|7,-3,7,-4,1,-1,5,-4", "\\ 6\\+\\ 7/x\\\\cf\\\\ 7\\-\\ 3/x\\", "6x+7/7x-3", "\\6x+7\\/\\7x-3\\", ""},
    {2, 0, 1, "1,0,1,-1,1,-1,7,-8|1,1,1,-1,1,3,1,-5", "\\ 1\\-\\ 1/x\\\\cf\\\\1\\-\\1/x\x1E" "2\x1F" "\\", "x/x+1", "\\x\\/\\x+1\\", ""},
    {2, 0, 2, "1,0,1,3,3,2,2,-1|1,-3,1,3,1,-1,5,-4", "\\ 1\\+\\ 3/x\\\\cf\\\\1\\-\\9/x\x1E" "2\x1F" "\\", "x/x-3", "\\x\\/\\x-3\\", ""},
    {3, 0, 1, "0,7,0,-5,0,1,0,-8|0,0,1,1,1,0,1,1", "\\ 7\\-\\ 5/x+1\\\\cf\\\\ 1\\-\\ 8/x+1\\", "7x+2/x-7", "\\7x+2\\/\\x-7\\", ""},
    {3, 0, 2, "0,7,0,-1,0,2,0,-1|0,0,1,-4,1,0,1,-4", "\\ 7\\-\\ 1/x-4\\\\cf\\\\ 2\\-\\ 1/x-4\\", "7x-29/2x-9", "\\7x-29\\/\\2x-9\\", ""},
    {4, 0, 1, "1,-3,1,3,4,-1,3,-1|1,-1,1,3,4,1,4,9", "\\ 1\\-\\ 9/x\x1E" "2\x1F" "\\\\cf\\\\ 1\\+\\ 2/x\\-\\ 3/x\x1E" "2\x1F" "\\", "x-3/x-1", "\\x-3\\/\\x-1\\", ""},
    {4, 0, 2, "1,7,1,-1,3,2,2,-1|1,-3,1,-1,1,-1,5,-4", "\\ 1\\+\\ 6/x\\-\\ 7/x\x1E" "2\x1F" "\\\\cf\\\\ 1\\-\\ 4/x\\+\\ 3/x\x1E" "2\x1F" "\\", "x+7/x-3", "\\x+7\\/\\x-3\\", ""},
    {5, 0, 1, "1,-3,1,3,4,-1,3,-1|1,-1,1,3,4,1,4,9", "\\ 1\\-\\ 9/x\x1E" "2\x1F" "\\\\cf\\\\ 1\\+\\ 2/x\\-\\ 3/x\x1E" "2\x1F" "\\", "x-3/x-1", "\\x-3\\/\\x-1\\", ""},
    {5, 0, 2, "6,7,1,-1,3,2,2,-1|7,-3,1,-1,1,-1,5,-4", "\\ 6\\+\\ 1/x\\-\\ 7/x\x1E" "2\x1F" "\\\\cf\\\\ 7\\-\\ 10/x\\+\\ 3/x\x1E" "2\x1F" "\\", "6x+7/7x-3", "\\6x+7\\/\\7x-3\\", ""},
    {6, 0, 1, "1,-1,1,1,5,1,1,1|1,3,1,1,1,4,3,1", "\\\\x\\-\\ 1/x\\cf\\\\x+4\\+\\ 3/x\\\\", "x-1/x+3", "\\x-1\\/\\x+3\\", ""},
    {6, 0, 2, "1,-5,1,1,9,4,3,1|1,3,1,1,1,8,35,-3", "\\\\x\\-\\ 5/x-4\\cf\\\\x+8\\+\\ 35/x-4\\\\", "x-5/x+3", "\\x-5\\/\\x+3\\", ""},
    {7, 0, 1, "1,-1,4,1,5,1,1,1|2,3,4,1,2,5,18,1", "\\\\x\\-\\ 1/4x-3\\cf\\\\2x+5\\+\\ 18/4x-3\\\\", "x-1/2x+3", "\\x-1\\/\\2x+3\\", ""},
    {7, 0, 2, "1,1,4,3,4,-1,2,-9|1,-5,4,3,1,-6,27,-3", "\\\\x\\+\\ 3/4x+7\\cf\\\\x-6\\+\\ 27/4x+7\\\\", "x+1/x-5", "\\x+1\\/\\x-5\\", ""},
    {8, 0, 1, "0,7,0,-5,0,1,0,-8|1,1,1,0,1,0,1,1", "\\ 7/x+1\\-\\ 5/x\\\\cf\\\\ 1/x\\-\\ 8/x+1\\", "2x-5/-7x+1", "\\2x-5\\/\\-7x+1\\", ""},
    {8, 0, 2, "0,7,0,-3,0,1,0,7|6,-1,1,0,1,0,6,-1", "\\ 7/6x-1\\-\\ 3/x\\\\cf\\\\ 1/x\\+\\ 7/6x-1\\", "-11x+3/13x-1", "\\-11x+3\\/\\13x-1\\", ""},
    // The examples.
    {1, 0, 11537, "2,3,9,5,9,-2,1,1|1,-4,1,4,9,8,6,-1", "\\ 2\\+\\ 3/x\\\\cf\\\\ 1\\-\\ 4/x\\", "2x+3/x-4", "\\2x+3\\/\\x-4\\", ""},
    {2, 0, 36, "1,0,1,-3,3,1,2,1|1,3,1,-3,2,-1,8,-1", "\\ 1\\-\\ 3/x\\\\cf\\\\1\\-\\9/x\x1E" "2\x1F" "\\", "x/x+3", "\\x\\/\\x+3\\", ""},
    {3, 0, 311818, "0,3,0,5,0,2,0,-7|0,0,1,2,2,0,1,2", "\\ 3\\+\\ 5/x+2\\\\cf\\\\ 2\\-\\ 7/x+2\\", "3x+11/2x-3", "\\3x+11\\/\\2x-3\\", ""},
    {3, 0, 52096, "0,2,0,4,0,4,0,-2|0,0,1,1,7,0,1,1", "\\ 2\\+\\ 4/x+1\\\\cf\\\\ 4\\-\\ 2/x+1\\", "x+3/2x+1", "\\x+3\\/\\2x+1\\", ""},
    {5, 0, 382686, "2,3,1,-2,1,2,2,1|3,1,1,-2,3,5,1,-1", "\\ 2\\-\\ 1/x\\-\\ 6/x\x1E" "2\x1F" "\\\\cf\\\\ 3\\-\\ 5/x\\-\\ 2/x\x1E" "2\x1F" "\\", "2x+3/3x+1", "\\2x+3\\/\\3x+1\\", ""},
    {6, 0, 588, "1,3,1,-2,3,4,9,8|1,4,1,-2,1,1,-9,3", "\\\\x\\-\\ 6/x+1\\cf\\\\x+1\\-\\ 9/x+1\\\\", "x+3/x+4", "\\x+3\\/\\x+4\\", ""},
    {8, 0, 4477, "0,3,0,-1,0,1,0,4|2,1,1,0,1,0,2,1", "\\ 3/2x+1\\-\\ 1/x\\\\cf\\\\ 1/x\\+\\ 4/2x+1\\", "x-1/6x+1", "\\x-1\\/\\6x+1\\", ""},
};

TEST_F(ComplexTest, RecordsOnFixedSeeds)
{
    expectRecords(a508, cases, drawnNow, [](const Case&) {
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_EQ(INSTRUCTIONS, "Simplify the fraction.");
        EXPECT_TRUE(altCPT.empty());
    });
    buildFresh(a508, 2, 0, 36);
    EXPECT_EQ(FACTOR2, "(x-3)");
    EXPECT_EQ(FACTOR4, "(x-3)");
}

// A level outside 1 to 8 builds nothing: the record keeps what it had.
TEST_F(ComplexTest, LevelNineLeavesTheRecord)
{
    resetSharedState();
    setNotationConstants();
    PROBLEM = "old";
    ANS = "old answer";
    CPT = "old key";
    level = 9;
    a508();
    EXPECT_EQ(PROBLEM, "old");
    EXPECT_EQ(ANS, "old answer");
    EXPECT_EQ(CPT, "old key");
    EXPECT_EQ(TOPlevel, 8);
    EXPECT_EQ(INSTRUCTIONS, "Simplify the fraction.");
}

// Over every level: the complex fraction and the key have one exact value at rational x, and the
// key is a quotient of two first-degree parts in lowest terms (no common root, no common number).
// This holds only because the draws that would break it are redrawn: level 7 quotients that are
// not whole, level 5 binomials that share a factor, levels 3 and 8 binomials that are equal or
// opposite, and level 8 binomials without an x term.
TEST_F(ComplexTest, AnswerKeysOverManySeeds)
{
    std::mt19937 random(508);
    forEveryProblem(a508, 8, 1, seedCount("VOVEVEZ_GENERATOR_SEEDS", 1000), [&](std::int32_t lvl, std::int32_t) {
        ASSERT_TRUE(testing::sameValues(PROBLEM, {CPT}, random));
        ASSERT_TRUE(testing::linearQuotientInLowestTerms(CPT, false));
        ASSERT_EQ(TIPE, 0);
        const auto [top, bottom] = testing::fractionParts(CPT);
        // Both parts carry x.
        ASSERT_NE(top.find('x'), std::string::npos);
        ASSERT_NE(bottom.find('x'), std::string::npos);
        if (lvl == 4) { ASSERT_TRUE(FACTOR1.rfind("(x", 0) == 0 && FACTOR3.rfind("(x", 0) == 0); }
    });
}

TEST_F(ComplexTest, TypedAnswers)
{
    build(a508, 1, 0, 11537);
    EXPECT_EQ(testing::typedVerdict("2x+3{down}x-4"), "right");
    EXPECT_EQ(testing::typedVerdict("x-4{down}2x+3"), "wrong");
    build(a508, 8, 0, 34);
    ASSERT_EQ(ANS, "x-1/2(x+1)");
    EXPECT_EQ(testing::typedVerdict("x-1{down}2(x+1)"), "right");
    EXPECT_EQ(testing::typedVerdict("2x-2{down}4x+4"), "wrong");
}

TEST_F(ComplexTest, SolutionOfLevelTwo)
{
    build(a508, 2, 0, 36);
    play(howtoa508);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " This is a complex fraction because it is a fraction whose numerator and denominator ALSO have "
                              "fractions.",
                              " To clear ALL the denominators in Complex Fraction's numerator and the Complex Fraction's "
                              "denominator we must  multiply everything with Rx\x1E" "2\x1F" "D",
                              " Cancel all the denominators.",
                              " Factor.",
                              " Cancel the common factor:(x-3)",
                          }));
    EXPECT_EQ(solutionRuns(), "1x|2|-|3x|2|x|1x|2|-|9x|2|x|2|=|x|2|-3x|x|2|-9|=|(x)(x-3)|(x+3)(x-3)|=|x|x+3");
}

// Level 8 with the factors 2 and 4: the factored row, then the answer with 1 and 2.
TEST_F(ComplexTest, SolutionOfLevelEightWithFactors)
{
    build(a508, 8, 0, 34);
    play(howtoa508);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " This is a complex fraction because it is a fraction whose numerator and denominator ALSO have "
                              "fractions.",
                              " To clear ALL the denominators in Complex Fraction's numerator and the Complex Fraction's "
                              "denominator we must  multiply everything with Rx(3x+1)D",
                              " Cancel all the denominators.",
                              " Distribute.",
                              " Combine.",
                              " Factor.",
                              " Cancel.",
                          }));
    EXPECT_EQ(solutionRuns(), "8x(3x+1)|(3x+1)|-|2x(3x+1)|x|4x(3x+1)|x|-|8x(3x+1)|(3x+1)|=|8x-2(3x+1)|4(3x+1)-8x|"
                              "=|8x-6x-2|12x+4-8x|=|2x-2|4x+4|=|2(x-1)|4(x+1)|=|x-1|2(x+1)");
}

// The column of "=" rows stands wholly on one side of the bar under the statement (below it with
// the rest of the working, where the rows do not fit beside the statement), and nothing of the
// working stands on anything else.
TEST_F(ComplexTest, TheColumnOfEqualsRowsStandsOnOneSideOfTheBar)
{
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl)
        for (std::uint64_t seed = 1; seed <= 6; ++seed)
            expectBlockOnOneSideOfTheBar(a508, howtoa508, lvl, 0, seed, 0,
                                         [](std::size_t, const platform::DrawOp& op) { return op.text == "="; });
}

TEST_F(ComplexTest, EverySolutionRunsToItsEndInsideTheBox) { sweep(a508, howtoa508, {1, 1, 1, 1, 1, 1, 1, 1}, 25); }

TEST_F(ComplexTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    build(a508, 2, 0, 36);
    play(howtoa508);
    saveShots("s508_level2");
    build(a508, 6, 0, 588);
    play(howtoa508);
    saveShots("s508_level6");
    build(a508, 8, 0, 34);
    play(howtoa508);
    saveShots("s508_level8");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s508_level8_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(ComplexTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 0, 1, "(6x+7)/(x+1)", "right"},
        {1, 0, 1, "7+6x{down}1+x", "right"},
        {1, 0, 1, "6x+7{down}x-1", "wrong"},
        {2, 0, 1, "x{down}x+1", "right"},
        {2, 0, 1, "1{down}x+1", "wrong"},
        {8, 0, 1, "2x-5{down}1-7x", "right"},
        {8, 0, 1, "5-2x{down}7x-1", "right"},  // both lines negated: the same fraction
        {8, 0, 1, "-(5-2x){down}1-7x", "right"},
        {8, 0, 1, "5-2x{down}1-7x", "wrong"},  // one line negated: the opposite
        {8, 0, 1, "2x-5{down}7x-1", "wrong"},
    };
    testing::expectNotationVerdicts(a508, cases);
}

}  // namespace
}  // namespace vovevez
