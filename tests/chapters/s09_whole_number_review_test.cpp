// Section 1.9: the worked solutions of the whole-number review on fixed problems, every level and
// type played to the end, and pictures. Its generator poses the levels of section 1.4, whose
// records and answer keys the section 1.4 tests check for both sections.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "chapters/ch01/ch01.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using WholeNumberReviewTest = testing::SolutionTest;
using Strings = std::vector<std::string>;

// The right end of the last run that spells `text`.
double rightEnd(const std::string& text)
{
    const auto run = testing::SolutionTest::runOf(text);
    return run.x + run.width;
}

TEST_F(WholeNumberReviewTest, LongDivisionWithAZeroInTheQuotientAndARemainder)
{
    level = 8;
    X(1) = 25, X(2) = 10180, X(3) = 407, X(4) = 5;
    s(1) = "25", s(2) = "10180", s(3) = "407", s(4) = "5";
    ANS = "407r5";
    PROBLEM = "10180\xB8" "25";
    play(howtoa109);
    EXPECT_EQ(messages(), (Strings{"Setup the divison problem.", "Divide 101 by 25", "Multiply 4 by 25", "Subtract.",
                                   "Drop the next digit.", "Divide 18 by 25",
                                   "Note that 25 is larger than 18, so it does not go into 18. So, we have to put a "
                                   "ZERO in the quotient !!!",
                                   "Multiply 0 by 25", "Subtract.", "Drop the next digit.", "Divide 180 by 25",
                                   "Multiply 7 by 25", "Subtract.", "there is a remainder of 5",
                                   "The quotient is 407r5"}));
    // The whole quotient, above the dividend, and the last partial dividend and product end where
    // the dividend ends.
    const double end = rightEnd("10180");
    for (const char* text : {"180", "175"}) EXPECT_NEAR(rightEnd(text), end, 2) << text;
    bool quotientAbove = false;
    const auto dividend = runOf("10180");
    for (const platform::DrawOp& op : LF->pbox.drawRecord())
        if (op.kind == platform::DrawKind::Text && op.text == "7" && op.y < dividend.y)
            quotientAbove = quotientAbove || std::abs(op.x + op.width - end) < 2;
    EXPECT_TRUE(quotientAbove);
    EXPECT_EQ(runOf("407r5").fontSize, 32);
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    EXPECT_EQ(drawnOutsideTheBox(), "");
}

TEST_F(WholeNumberReviewTest, EstimateComparesTheRoundedActualSumWhateverX1Holds)
{
    Strings first;
    for (std::int32_t leftOver : {0, 32000, -32000}) {
        level = 4;
        a1 = 3;
        b1 = 2;
        s(1) = "47", s(2) = "85", s(3) = "32", s(4) = "164";
        G(1) = "50", G(2) = "90", G(3) = "30";
        ANS = "170";
        PROBLEM = "47+85+32";
        x1 = leftOver;
        play(howtoa109);
        EXPECT_EQ(messages(),
                  (Strings{"Round each number to the highest place value.", "Sum the rounded numbers.",
                           "The actual sum is 164.",
                           "Note that the estimate 170 is the sum of the 3 rounded numbers.The actual sum 164 rounded "
                           "would not be 170 but would be 160"}));
        EXPECT_EQ(p, "160");
        // The rows do not move with what another routine left in x1.
        Strings where;
        for (const platform::DrawOp& op : LF->pbox.drawRecord())
            where.push_back(op.text + "@" + std::to_string(op.x) + "," + std::to_string(op.y));
        if (first.empty()) first = where;
        EXPECT_EQ(where, first) << leftOver;
        EXPECT_EQ(drawnOutsideTheBox(), "");
    }
    EXPECT_NEAR(rightEnd("47"), rightEnd("32"), 2);
    EXPECT_NEAR(rightEnd("90"), rightEnd("30"), 2);
}

// Levels 3, 5 and 7, which the review poses as section 1.4 does.
TEST_F(WholeNumberReviewTest, TheWordsAndPropertyLevelsHaveTheirSolutions)
{
    const struct {
        std::int32_t level, type;
        Strings steps;
    } cases[] = {
        {3, 8, {"The phrase less than indicates the operation of subtraction", "Locate where you made a mistake."}},
        {5, 2,
         {"The Associative Property of Addition says that if you are adding numbers, you can group them in any "
          "way without changing the sum."}},
        {7, 4,
         {"The  Multiplication Property of One says, that you can multiply any number by one and the number's "
          "value is unchanged."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        build(a109, c.level, c.type, 5);
        ASSERT_FALSE(PROBLEM.empty());
        play(howtoa109);
        EXPECT_EQ(messages(), c.steps);
        if (c.level != 3) {
            // The completed statement, the answer in red in place of the "?".
            std::string red;
            for (const platform::DrawOp& op : LF->pbox.drawRecord())
                if (op.kind == platform::DrawKind::Text && op.color == 255 && op.fontSize == 32) red += op.text;
            EXPECT_EQ(red, ANS);
        }
        EXPECT_EQ(drawnOutsideTheBox(), "");
    }
}

TEST_F(WholeNumberReviewTest, ALevelOutsideTheSectionOnlyHidesTheButton)
{
    level = 9;
    play(howtoa109);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(WholeNumberReviewTest, EverySolutionRunsToItsEndInsideTheBox)
{
    // A longer run: VOVEVEZ_SOLUTION_SEEDS=1000.
    const char* asked = std::getenv("VOVEVEZ_SOLUTION_SEEDS");
    const std::uint64_t seeds = asked ? std::strtoull(asked, nullptr, 10) : 25;
    sweep(a109, howtoa109, {3, 6, 10, 5, 9, 6, 9, 6}, seeds);
}

TEST_F(WholeNumberReviewTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    const struct {
        std::int32_t level, type;
        const char* name;
    } shots[] = {{8, 6, "s109_division"}, {6, 3, "s109_product"}, {7, 8, "s109_property"}};
    for (const auto& shot : shots) {
        build(a109, shot.level, shot.type, 3);
        onStep = [&](std::size_t step) {
            if (step == 6) saveShots(std::string(shot.name) + "_mid");
        };
        play(howtoa109);
        onStep = nullptr;
        saveShots(std::string(shot.name) + "_end");
        EXPECT_TRUE(std::filesystem::exists(std::string("/tmp/shots/") + shot.name + "_end_pbox.png"));
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(WholeNumberReviewTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "22832", "right"},
        {1, 1, 1, "22,832", "right"},
        {1, 1, 1, "2,2832", "wrong"},
        {8, 2, 1, "319 r 20", "right"},
        {8, 2, 1, "20r319", "wrong"},
    };
    testing::expectNotationVerdicts(a109, cases);
}

}  // namespace
}  // namespace vovevez
