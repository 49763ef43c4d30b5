// Section 5.5: the generator's records on fixed seeds and on chosen numbers, its answer keys
// checked by exact value and for lowest terms over many seeds, typed answers, and the worked
// solutions on fixed problems and over every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "chapters/ch05/ch05.h"
#include "chapters/ch05/common.h"
#include "factoring_checks.h"
#include "rational_products.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using MultiplyingTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::ProductDraw;

const Case cases[] = {
    {1, 0, 1, "1,4;0,1;1,-1;0,1;1,1|1,3,2,1", "\\x+4/3x+3\\\xB7" "\\2x-2/x+4\\", "2(x-1)/3(x+1)", "\\2(x-1)\\/\\3(x+1)\\", ""},
    {1, 0, 2, "1,4;0,1;1,2;0,1;1,-1|4,7,5,3", "\\4x+16/7x-7\\\xB7" "\\5x+10/3x+12\\", "20(x+2)/21(x-1)", "\\20(x+2)\\/\\21(x-1)\\", ""},
    {2, 0, 1, "1,4;1,-3;1,-1;1,-5;1,1|1,1,1,1", "\\x\x1E" "2\x1F" "+x-12/x\x1E" "2\x1F" "-4x-5\\\xB7" "\\x\x1E" "2\x1F" "-6x+5/x\x1E" "2\x1F" "+x-12\\", "x-1/x+1", "\\x-1\\/\\x+1\\", ""},
    {2, 0, 2, "1,4;1,-1;1,2;1,-1;1,-1|1,1,1,1", "\\x\x1E" "2\x1F" "+3x-4/x\x1E" "2\x1F" "-2x+1\\\xB7" "\\x\x1E" "2\x1F" "+x-2/x\x1E" "2\x1F" "+3x-4\\", "x+2/x-1", "\\x+2\\/\\x-1\\", ""},
    {3, 0, 1, "3,4;5,-3;1,-1;4,-5;1,1|1,1,1,1", "\\15x\x1E" "2\x1F" "+11x-12/4x\x1E" "2\x1F" "-x-5\\\xB7" "\\4x\x1E" "2\x1F" "-9x+5/15x\x1E" "2\x1F" "+11x-12\\", "x-1/x+1", "\\x-1\\/\\x+1\\", ""},
    {3, 0, 2, "3,4;1,-1;3,2;1,-1;2,-1|1,1,1,1", "\\3x\x1E" "2\x1F" "+x-4/2x\x1E" "2\x1F" "-3x+1\\\xB7" "\\3x\x1E" "2\x1F" "-x-2/3x\x1E" "2\x1F" "+x-4\\", "3x+2/2x-1", "\\3x+2\\/\\2x-1\\", ""},
    {4, 0, 1, "3,4;5,-3;1,-1;4,-5;1,1|1,3,2,1", "\\15x\x1E" "2\x1F" "+11x-12/12x\x1E" "2\x1F" "-3x-15\\\xB7" "\\8x\x1E" "2\x1F" "-18x+10/15x\x1E" "2\x1F" "+11x-12\\", "2(x-1)/3(x+1)", "\\2(x-1)\\/\\3(x+1)\\", ""},
    {4, 0, 2, "3,4;1,-1;3,2;1,-1;2,-1|4,7,5,3", "\\12x\x1E" "2\x1F" "+4x-16/14x\x1E" "2\x1F" "-21x+7\\\xB7" "\\15x\x1E" "2\x1F" "-5x-10/9x\x1E" "2\x1F" "+3x-12\\", "20(3x+2)/21(2x-1)", "\\20(3x+2)\\/\\21(2x-1)\\", ""},
};

TEST_F(MultiplyingTest, RecordsOnFixedSeeds)
{
    expectRecords(a505, cases, testing::productDrawn, [](const Case&) {
        EXPECT_EQ(TOPlevel, 4);
        EXPECT_EQ(INSTRUCTIONS, "Multiply.");
        EXPECT_TRUE(altCPT.empty());
    });
    build(a505, 7, 0, 1);
    EXPECT_EQ(level, 4);
    EXPECT_EQ(TOPlevel, 4);
}

// The examples: level 4, level 2 (no whole numbers, the binomials in parentheses), level 1 and
// level 1 with the binomials cancelling (the number fraction alone).
TEST_F(MultiplyingTest, RecordsOfChosenNumbers)
{
    testing::buildProduct(ProductDraw::levelFourExample(), false);
    EXPECT_EQ(PROBLEM, "\\4x\x1E" "2\x1F" "+10x-6/15x\x1E" "2\x1F" "+35x+10\\\xB7\\3x\x1E" "2\x1F" "+18x+24/14x\x1E" "2\x1F"
                       "+35x-21\\");
    EXPECT_EQ((std::vector<std::string>{P1, P2, P3, P4}),
              (std::vector<std::string>{"2x\x1E" "2\x1F" "+5x-3", "3x\x1E" "2\x1F" "+7x+2", "x\x1E" "2\x1F" "+6x+8",
                                        "2x\x1E" "2\x1F" "+5x-3"}));
    EXPECT_EQ(ANS, "6(x+4)/35(3x+1)");
    EXPECT_EQ(CPT, "\\6(x+4)\\/\\35(3x+1)\\");
    EXPECT_EQ(GCF1 + "," + GCF2 + "," + GCF3 + "," + GCF4, "2,5,3,7");

    testing::buildProduct(ProductDraw::levelTwoExample(), false);
    EXPECT_EQ(PROBLEM, "\\x\x1E" "2\x1F" "+2x-3/x\x1E" "2\x1F" "-4\\\xB7\\x\x1E" "2\x1F" "+6x+8/x\x1E" "2\x1F" "+2x-3\\");
    // The clean-up drops a number 1 before "(" and then the parentheses around a whole part; a
    // typed answer passes the same clean-up, so (x+4) over (x-2) is right (TypedAnswers).
    EXPECT_EQ(ANS, "x+4/x-2");
    EXPECT_EQ(CPT, "\\x+4\\/\\x-2\\");
    EXPECT_TRUE((GCF1 + GCF2 + GCF3 + GCF4).empty());

    testing::buildProduct(ProductDraw::levelOneExample(4), false);
    EXPECT_EQ(PROBLEM, "\\2x+6/5x-5\\\xB7\\3x+12/7x+21\\");
    EXPECT_EQ(CPT, "\\6(x+4)\\/\\35(x-1)\\");
    EXPECT_EQ(ANS, "6(x+4)/35(x-1)");
    testing::buildProduct(ProductDraw::levelOneExample(-1), false);
    EXPECT_EQ(PROBLEM, "\\2x+6/5x-5\\\xB7\\3x-3/7x+21\\");
    EXPECT_EQ(CPT, "\\6\\/\\35\\");
    EXPECT_EQ(ANS, "6/35");
    // k1·k3 = 21 stays whole before the parenthesis.
    ProductDraw draw = ProductDraw::levelOneExample(4);
    draw.k = {3, 2, 7, 5};
    testing::buildProduct(draw, false);
    EXPECT_EQ(CPT, "\\21(x+4)\\/\\10(x-1)\\");
}

// Drawn k = 3, 2, 4, 3 leave 1, 1, 2, 1 after the cross step: with the binomials cancelling the
// key is the whole number 2, which a typed 2 matches.
TEST_F(MultiplyingTest, NumberOverOneIsTheWholeNumber)
{
    ProductDraw draw = ProductDraw::levelOneExample(-1);
    draw.k = {1, 1, 2, 1};
    testing::buildProduct(draw, false);
    EXPECT_EQ(ANS, "2");
    EXPECT_EQ(CPT, "2");
    EXPECT_EQ(testing::typedVerdict("2"), "right");
    draw.k = {1, 1, 1, 1};
    testing::buildProduct(draw, false);
    EXPECT_EQ(CPT, "1");
    const std::uint64_t seed =
        seedWhere(a505, 1, 0, [] { return CPT.find('/') == std::string::npos; }, 200000);
    ASSERT_NE(seed, 0u);
    EXPECT_EQ(testing::typedVerdict(ANS), "right") << "seed " << seed;
}

// Over every level: the problem and the key have one exact value at rational x, and the key is a
// whole number times a binomial over another, in lowest terms.
TEST_F(MultiplyingTest, AnswerKeysOverManySeeds)
{
    std::mt19937 random(505);
    forEveryProblem(a505, 4, 1, seedCount("VOVEVEZ_GENERATOR_SEEDS", 1000), [&](std::int32_t lvl, std::int32_t) {
        ASSERT_TRUE(testing::sameValues(PROBLEM, {CPT}, random));
        ASSERT_TRUE(testing::linearQuotientInLowestTerms(CPT));
        ASSERT_EQ(TIPE, 0);
        if (lvl <= 3) { ASSERT_TRUE((GCF1 + GCF2 + GCF3 + GCF4).empty() || lvl == 1); }
    });
}

TEST_F(MultiplyingTest, TypedAnswers)
{
    testing::buildProduct(ProductDraw::levelFourExample(), false);
    EXPECT_EQ(testing::typedVerdict("6(x+4){down}35(3x+1)"), "right");
    EXPECT_EQ(testing::typedVerdict("6x+24{down}105x+35"), "wrong");
    testing::buildProduct(ProductDraw::levelTwoExample(), false);
    EXPECT_EQ(testing::typedVerdict("(x+4){down}(x-2)"), "right");
    EXPECT_EQ(testing::typedVerdict("x+4{down}x-2"), "right");
    EXPECT_EQ(testing::typedVerdict("x-2{down}x+4"), "wrong");
}

TEST_F(MultiplyingTest, SolutionOfTheLevelFourExample)
{
    testing::buildProduct(ProductDraw::levelFourExample(), false);
    play(howtoa505);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Remove the GCF's",
                              " Factor each polynomial.",
                              " Cancel the common factors:(x+3)(2x-1)(x+2)",
                              " Multiply.",
                          }));
    EXPECT_EQ(solutionRuns(), "2(2x|2|+5x-3)|5(3x|2|+7x+2)|\xB7|3(x|2|+6x+8)|7(2x|2|+5x-3)|"
                              "=|2(x+3)(2x-1)|5(3x+1)(x+2)|\xB7|3(x+4)(x+2)|7(2x-1)(x+3)|"
                              "=|2|5(3x+1)|\xB7|3(x+4)|7|=|6(x+4)|35(3x+1)");
    // The factored row of step 2 is drawn smaller than the row of step 1.
    const auto largest = [](std::size_t from, std::size_t to) {
        double out = 0;
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        for (std::size_t n = from; n < to; ++n)
            if (record[n].kind == platform::DrawKind::Text) out = std::max(out, record[n].fontSize);
        return out;
    };
    EXPECT_LT(largest(steps[0].boxRuns, steps[1].boxRuns), largest(statementRuns, steps[0].boxRuns));
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(MultiplyingTest, SolutionsOfLevelsOneAndTwo)
{
    testing::buildProduct(ProductDraw::levelTwoExample(), false);
    play(howtoa505);
    EXPECT_EQ(messages().front(), " There are no GCF's.");
    EXPECT_EQ(solutionRuns(), "(x|2|+2x-3)|(x|2|-4)|\xB7|(x|2|+6x+8)|(x|2|+2x-3)|"
                              "=|(x+3)(x-1)|(x-2)(x+2)|\xB7|(x+4)(x+2)|(x-1)(x+3)|=|1|(x-2)|\xB7|(x+4)|1|=|x+4|x-2");
    testing::buildProduct(ProductDraw::levelOneExample(-1), false);
    play(howtoa505);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Factor each numerator.\r Factor each denominator.",
                              " Cancel the common factors:(x+3) and (x-1)",
                              " Multiply.",
                          }));
    EXPECT_EQ(solutionRuns(), "2(x+3)|5(x-1)|\xB7|3(x-1)|7(x+3)|=|2|5|\xB7|3|7|=|6|35");
}

TEST_F(MultiplyingTest, EverySolutionRunsToItsEndInsideTheBox) { sweep(a505, howtoa505, {1, 1, 1, 1}, 25); }

TEST_F(MultiplyingTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    testing::buildProduct(ProductDraw::levelFourExample(), false);
    play(howtoa505);
    saveShots("s505_level4");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s505_level4_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(MultiplyingTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 0, 1, "2(x-1){down}3(x+1)", "right"},
        {1, 0, 1, "2(-1+x)/(3(1+x))", "right"},
        {1, 0, 1, "2x-2{down}3x+3", "wrong"},  // multiplied out
        {1, 0, 1, "2(x+1){down}3(x-1)", "wrong"},
        {2, 0, 1, "(x-1)/(x+1)", "right"},
        {2, 0, 1, "x-1/x+1", "wrong"},
    };
    testing::expectNotationVerdicts(a505, cases);
}

}  // namespace
}  // namespace vovevez
