// Section 5.6: the quotient problems on fixed seeds and on chosen numbers, their answer keys checked
// by exact value and for lowest terms over many seeds, and the worked solution's extra first step
// and smaller rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "chapters/ch05/ch05.h"
#include "factoring_checks.h"
#include "rational_products.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using DividingTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::ProductDraw;

const Case cases[] = {
    {1, 0, 1, "1,4;0,1;1,-1;0,1;1,1|1,3,2,1", "\\x+4/3x+3\\\xB8" "\\x+4/2x-2\\", "2(x-1)/3(x+1)", "\\2(x-1)\\/\\3(x+1)\\", ""},
    {1, 0, 2, "1,4;0,1;1,2;0,1;1,-1|4,7,5,3", "\\4x+16/7x-7\\\xB8" "\\3x+12/5x+10\\", "20(x+2)/21(x-1)", "\\20(x+2)\\/\\21(x-1)\\", ""},
    {2, 0, 1, "1,4;1,-3;1,-1;1,-5;1,1|1,1,1,1", "\\x\x1E" "2\x1F" "+x-12/x\x1E" "2\x1F" "-4x-5\\\xB8" "\\x\x1E" "2\x1F" "+x-12/x\x1E" "2\x1F" "-6x+5\\", "x-1/x+1", "\\x-1\\/\\x+1\\", ""},
    {2, 0, 2, "1,4;1,-1;1,2;1,-1;1,-1|1,1,1,1", "\\x\x1E" "2\x1F" "+3x-4/x\x1E" "2\x1F" "-2x+1\\\xB8" "\\x\x1E" "2\x1F" "+3x-4/x\x1E" "2\x1F" "+x-2\\", "x+2/x-1", "\\x+2\\/\\x-1\\", ""},
    {3, 0, 1, "3,4;5,-3;1,-1;4,-5;1,1|1,1,1,1", "\\15x\x1E" "2\x1F" "+11x-12/4x\x1E" "2\x1F" "-x-5\\\xB8" "\\15x\x1E" "2\x1F" "+11x-12/4x\x1E" "2\x1F" "-9x+5\\", "x-1/x+1", "\\x-1\\/\\x+1\\", ""},
    {3, 0, 2, "3,4;1,-1;3,2;1,-1;2,-1|1,1,1,1", "\\3x\x1E" "2\x1F" "+x-4/2x\x1E" "2\x1F" "-3x+1\\\xB8" "\\3x\x1E" "2\x1F" "+x-4/3x\x1E" "2\x1F" "-x-2\\", "3x+2/2x-1", "\\3x+2\\/\\2x-1\\", ""},
    {4, 0, 1, "3,4;5,-3;1,-1;4,-5;1,1|1,3,2,1", "\\15x\x1E" "2\x1F" "+11x-12/12x\x1E" "2\x1F" "-3x-15\\\xB8" "\\15x\x1E" "2\x1F" "+11x-12/8x\x1E" "2\x1F" "-18x+10\\", "2(x-1)/3(x+1)", "\\2(x-1)\\/\\3(x+1)\\", ""},
    {4, 0, 2, "3,4;1,-1;3,2;1,-1;2,-1|4,7,5,3", "\\12x\x1E" "2\x1F" "+4x-16/14x\x1E" "2\x1F" "-21x+7\\\xB8" "\\9x\x1E" "2\x1F" "+3x-12/15x\x1E" "2\x1F" "-5x-10\\", "20(3x+2)/21(2x-1)", "\\20(3x+2)\\/\\21(2x-1)\\", ""},
};

TEST_F(DividingTest, RecordsOnFixedSeeds)
{
    expectRecords(a506, cases, testing::productDrawn, [](const Case&) {
        EXPECT_EQ(TOPlevel, 4);
        EXPECT_EQ(INSTRUCTIONS, "Divide.");
    });
}

// The examples of 5.5 behind the inverted divisor: the k4 factor on top, the k3 factor below.
TEST_F(DividingTest, RecordsOfChosenNumbers)
{
    testing::buildProduct(ProductDraw::levelFourExample(), true);
    EXPECT_EQ(PROBLEM, "\\4x\x1E" "2\x1F" "+10x-6/15x\x1E" "2\x1F" "+35x+10\\\xB8\\14x\x1E" "2\x1F" "+35x-21/3x\x1E" "2\x1F"
                       "+18x+24\\");
    EXPECT_EQ(CPT, "\\6(x+4)\\/\\35(3x+1)\\");
    testing::buildProduct(ProductDraw::levelOneExample(4), true);
    EXPECT_EQ(PROBLEM, "\\2x+6/5x-5\\\xB8\\7x+21/3x+12\\");
    EXPECT_EQ((std::vector<std::string>{P1, P2, P3, P4}), (std::vector<std::string>{"2x+6", "5x-5", "3x+12", "7x+21"}));
    EXPECT_EQ(CPT, "\\6(x+4)\\/\\35(x-1)\\");
    testing::buildProduct(ProductDraw::levelOneExample(-1), true);
    EXPECT_EQ(PROBLEM, "\\2x+6/5x-5\\\xB8\\7x+21/3x-3\\");
    EXPECT_EQ(ANS, "6/35");
    ProductDraw whole = ProductDraw::levelOneExample(-1);
    whole.k = {1, 1, 2, 1};
    testing::buildProduct(whole, true);
    EXPECT_EQ(CPT, "2");
    EXPECT_EQ(testing::typedVerdict("2"), "right");
}

TEST_F(DividingTest, AnswerKeysOverManySeeds)
{
    std::mt19937 random(506);
    forEveryProblem(a506, 4, 1, seedCount("VOVEVEZ_GENERATOR_SEEDS", 1000), [&](std::int32_t, std::int32_t) {
        ASSERT_TRUE(testing::sameValues(PROBLEM, {CPT}, random));
        ASSERT_TRUE(testing::linearQuotientInLowestTerms(CPT));
        ASSERT_NE(PROBLEM.find('\xB8'), std::string::npos);
        ASSERT_EQ(TIPE, 0);
    });
}

TEST_F(DividingTest, SolutionInvertsFirst)
{
    testing::buildProduct(ProductDraw::levelFourExample(), true);
    play(howtoa506);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Invert the SECOND fraction and multiply.",
                              " Remove the GCF's",
                              " Factor each polynomial.",
                              " Cancel the common factors:(x+3)(2x-1)(x+2)",
                              " Multiply.",
                          }));
    EXPECT_EQ(solutionRuns(), "4x|2|+10x-6|15x|2|+35x+10|\xB7|3x|2|+18x+24|14x|2|+35x-21|"
                              "2(2x|2|+5x-3)|5(3x|2|+7x+2)|\xB7|3(x|2|+6x+8)|7(2x|2|+5x-3)|"
                              "=|2(x+3)(2x-1)|5(3x+1)(x+2)|\xB7|3(x+4)(x+2)|7(2x-1)(x+3)|"
                              "=|2|5(3x+1)|\xB7|3(x+4)|7|=|6(x+4)|35(3x+1)");
    testing::buildProduct(ProductDraw::levelOneExample(4), true);
    play(howtoa506);
    EXPECT_EQ(messages().front(), " Invert the SECOND fraction and multiply.");
    EXPECT_EQ(messages().back(), " Multiply.");
    EXPECT_EQ(messages().size(), 4u);
    EXPECT_EQ(solutionRuns(), "=|2x+6|5x-5|\xB7|3x+12|7x+21|2(x+3)|5(x-1)|\xB7|3(x+4)|7(x+3)|"
                              "=|2|5(x-1)|\xB7|3(x+4)|7|=|6(x+4)|35(x-1)");
}

// Level 1: the product with the divisor inverted, under whose "=" the row below puts the "=" of
// its cancelled form, stands with the "=" rows after it wholly on one side of the bar under the
// statement (below it).
TEST_F(DividingTest, TheEqualsRowsOfLevelOneStandOnOneSideOfTheBar)
{
    for (std::uint64_t seed = 1; seed <= 8; ++seed)
        expectBlockOnOneSideOfTheBar(a506, howtoa506, 1, 0, seed, 3, [](std::size_t, const platform::DrawOp& op) {
            return op.text.find('=') != std::string::npos;
        });
}

// Level 3: the rows with the whole numbers taken out and factored are drawn at 0.8 of the size,
// where the section 5.5 solution keeps the full size.
TEST_F(DividingTest, SmallerRowsAtLevelThree)
{
    // The text sizes drawn from the problem-box run `from` up to `to`.
    const auto sizes = [](std::size_t from, std::size_t to) {
        std::vector<double> out;
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        for (std::size_t n = from; n < to; ++n)
            if (record[n].kind == platform::DrawKind::Text) out.push_back(record[n].fontSize);
        return out;
    };
    build(a506, 3, 0, 1);
    play(howtoa506);
    const std::vector<double> divided = sizes(steps[0].boxRuns, steps[2].boxRuns);
    build(a505, 3, 0, 1);
    play(howtoa505);
    const std::vector<double> multiplied = sizes(statementRuns, steps[1].boxRuns);
    ASSERT_FALSE(divided.empty());
    ASSERT_FALSE(multiplied.empty());
    EXPECT_LT(*std::max_element(divided.begin(), divided.end()),
              *std::max_element(multiplied.begin(), multiplied.end()));
}

TEST_F(DividingTest, EverySolutionRunsToItsEndInsideTheBox) { sweep(a506, howtoa506, {1, 1, 1, 1}, 25); }

TEST_F(DividingTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    testing::buildProduct(ProductDraw::levelFourExample(), true);
    play(howtoa506);
    saveShots("s506_level4");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s506_level4_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(DividingTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 0, 1, "2(x-1){down}3(x+1)", "right"},
        {1, 0, 1, "3(x+1){down}2(x-1)", "wrong"},  // the divisor not inverted
        {2, 0, 1, "(-1+x)/(1+x)", "right"},
        {2, 0, 1, "(x+1)/(x-1)", "wrong"},
    };
    testing::expectNotationVerdicts(a506, cases);
}

}  // namespace
}  // namespace vovevez
