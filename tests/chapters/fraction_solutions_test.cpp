// The worked solutions of sections 1.6 and 1.7: their steps and lines on fixed problems, every
// level and type played to the end inside the box, and pictures mid-way and at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/fraction_forms.h"
#include "solution_support.h"

namespace vovevez {
namespace {

using FractionSolutionTest = testing::SolutionTest;
using Strings = std::vector<std::string>;

const std::string div = " \xB8 ";

// Every character drawn in the problem box, in the order drawn, blanks left out.
std::string drawnText()
{
    std::string out;
    for (const auto& op : LF->pbox.drawRecord())
        if (op.kind == platform::DrawKind::Text)
            for (char ch : op.text)
                if (ch != ' ') out += ch;
    return out;
}

// Builds problems of `generator` at this level and type until one's statement is `problem`, and
// keeps that one.
void buildProblem(void (*generator)(), std::int32_t lvl, std::int32_t type, const std::string& problem)
{
    ASSERT_NE(FractionSolutionTest::seedWhere(generator, lvl, type, [&] { return PROBLEM == problem; }, 20000), 0u)
        << problem;
}

// ---- Section 1.6 --------------------------------------------------------------------------

TEST_F(FractionSolutionTest, LeastCommonMultipleTestsTheMultiplesOfTheLargerNumber)
{
    const std::string opening =
        "Finding the LCM (Least Common Multiple) is like finding the LCD (Least Common denominator).";
    buildProblem(a106, 1, 3, "5 and 7");
    play(howtoa106);
    EXPECT_EQ(messages(), (Strings{
        opening, "List the multiples of the largest number:7",
        "The LCM is either the largest number or a multiple of the largest number.",
        "Start with the smallest multiple of 7 and test if it divides the smaller number EVENLY.",
        "Continue to test successive multiples of 7 until you find a multiple that divides the smaller number EVENLY.",
        "The LCM (LCD) is 35 because it divides the smaller number. That is, BOTH numbers go into 35 evenly.",
    }));
    const Strings rows = boxRows();
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(Strings(rows.end() - 5, rows.end()),
              (Strings{"7" + div + "5 no", "14" + div + "5 no", "21" + div + "5 no", "28" + div + "5 no",
                       "35" + div + "5 yes !!! 35 is the LCM (and also the LCD)"}));
    EXPECT_TRUE(hasRow("Multiples of 7:   7,14,21,28,35,42,49,..."));

    // The larger number is the multiple already: one test, no word about going on.
    buildProblem(a106, 1, 1, "3 and 27");
    play(howtoa106);
    EXPECT_EQ(messages().size(), 5u);
    EXPECT_EQ(messages()[3], "Start with the smallest multiple of 27 and test if it divides the smaller number EVENLY.");
    EXPECT_EQ(boxRows().back(), "27" + div + "3 yes !!! 27 is the LCM (and also the LCD)");
}

TEST_F(FractionSolutionTest, LeastCommonMultipleOfThreeTestsBothSmallerNumbersSideBySide)
{
    buildProblem(a106, 2, 5, "2 and 3 and 7");
    play(howtoa106);
    const Strings said = messages();
    ASSERT_EQ(said.size(), 6u);
    EXPECT_EQ(said[3], "Start with the smallest multiple 7 and test if it divides BOTH smaller numbers EVENLY.");
    EXPECT_EQ(said[4], "Continue to test successive multiples of 7 until you find a multiple that divides BOTH smaller "
                       "numbers EVENLY.");
    EXPECT_EQ(said[5], "The LCM (LCD) is 42 because it divides BOTH smaller numbers. That is, BOTH of the the smaller "
                       "numbers go into 42 evenly.");
    const Strings rows = boxRows();
    EXPECT_EQ(rows[rows.size() - 2], "42" + div + "2 yes   42" + div + "3 yes");
    EXPECT_EQ(rows.back(), "42 is the LCM (LCD).");
    EXPECT_EQ(runOf("42 is the LCM (LCD).").fontSize, 32);
    EXPECT_TRUE(hasRow("35" + div + "2 no   35" + div + "3 no"));

    // The largest number is the answer: both tests say yes at once.
    buildProblem(a106, 2, 1, "2 and 5 and 20");
    play(howtoa106);
    EXPECT_EQ(messages().size(), 5u);
    EXPECT_EQ(boxRows().back(), "20" + div + "2 yes   20" + div + "5 yes");
}

TEST_F(FractionSolutionTest, GreatestCommonFactorFactorsEveryNumber)
{
    buildProblem(a106, 4, 4, "18 and 27 and 36");
    play(howtoa106);
    EXPECT_EQ(messages(), (Strings{"List the factors of  18", "List the factors of  27", "List the factors of  36",
                                   "Multiply the common factors to get the gcf."}));
    for (const char* start : {"The factorization of  18 is: ", "The factorization of  27 is: ",
                              "The factorization of  36 is: ", "All three numbers have these", "gcf = 9"})
        EXPECT_EQ(runOf(start).text, start);
    // The prime factors in ascending order, joined by the multiplication dot.
    const std::string drawn = drawnText();
    for (const char* line : {"Thefactorizationof18is:2\xB7" "3\xB7" "3", "Thefactorizationof27is:3\xB7" "3\xB7" "3",
                             "Thefactorizationof36is:2\xB7" "2\xB7" "3\xB7" "3", "commonfactors:3\xB7" "3"})
        EXPECT_NE(drawn.find(line), std::string::npos) << line;
    EXPECT_EQ(drawnOutsideTheBox(), "");
}

TEST_F(FractionSolutionTest, ImproperFractionsAndMixedNumbersBothWays)
{
    const struct {
        std::int32_t type;
        const char* problem;
        Strings steps;
        const char* last;
    } cases[] = {
        {1, "17/5",
         {"Divide the numerator 17 by the denominator 5.", " The result is:3 with a remainder of:2.",
          "Put the reaminder over the denominator:5.", "Use a slash in the answer."},
         "Answer is:3 2/5"},
        {2, "70/7",
         {"Divide the numerator 70 by the denominator 7.", "The result is a whole number:10",
          "Use a slash in the answer."},
         "Answer is:10"},
        {5, "\\3\\3/4\\",
         {"Multiply the whole number by the denominator and add the numerator to the product. Put that answer over "
          "the denominator.",
          "Simplify the fraction.", "Use a slash in the answer."},
         "Answer is:15/4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        buildProblem(a106, 5, c.type, c.problem);
        play(howtoa106);
        EXPECT_EQ(messages(), c.steps);
        EXPECT_EQ(boxRows().back(), c.last);
        EXPECT_EQ(runOf(c.last).fontSize, 32);
        EXPECT_EQ(drawnOutsideTheBox(), "");
    }
    buildProblem(a106, 5, 1, "17/5");
    play(howtoa106);
    EXPECT_TRUE(hasRow("17" + div + "5=3 r 2"));
}

TEST_F(FractionSolutionTest, ComparingByTheCommonDenominatorAndByDecimals)
{
    buildProblem(a106, 8, 2, "\\2/6\\`???`\\3/9\\");
    play(howtoa106);
    EXPECT_EQ(messages(), (Strings{"The LCM is:18", "Change each fraction to equivalent fractions with the LCM",
                                   "Look at the numerators to choose the correct inequality symbol."}));
    // The symbol lands on the row of the equivalent fractions, where the question marks stand.
    EXPECT_EQ(runOf("=").y, runOf("???").y);
    EXPECT_GT(runOf("=").x, runOf("???").x);

    buildProblem(a106, 8, 6, "\\1/3\\`???`\\5/11\\");
    play(howtoa106);
    EXPECT_EQ(messages(), (Strings{"Change the first fraction to a decimal", "Change the second fraction to a decimal",
                                   "Choose the same inequality symbol that is used for the decimals."}));
    EXPECT_TRUE(hasRow(".3333<.4545"));
    EXPECT_EQ(drawnOutsideTheBox(), "");
}

// ---- Section 1.7 --------------------------------------------------------------------------

const std::string putTogether = " Put the numerators together over the LCD using the  sign between the fractions.";

TEST_F(FractionSolutionTest, LikeUnlikeAndMultipleDenominators)
{
    const struct {
        std::int32_t level, type;
        const char* problem;
        Strings steps;
        const char* lastRow;
    } cases[] = {
        {1, 1, "\\9/7\\-\\1/7\\",
         {" The denominators are the same. The LCD (least common denominator)=7", putTogether, " Combine the numerators. ",
          "Change the fraction to a mixed number."},
         "= =8/7  =1 1/7"},
        {1, 2, "\\1/7\\+\\6/5\\",
         {" The denominators are different. Find the LCD (least common denominator)=35",
          " Multiply the 1st denominator and its numerator by 5\r Multiply the 2nd denominator and its numerator by 7\r",
          " Simplify the numerators and the denominators.", putTogether, " Combine the numerators. ",
          "Change the fraction to a mixed number."},
         "= =47/35  =1 12/35"},
        // Parentheses removed, a denominator that is the LCD already, and a result that reduces.
        {2, 3, "\\7/18\\\\+\\(!\\-\\7/6\\)!\\",
         {"Remove the parentheses.", " The denominators are different. Find the LCD (least common denominator)=18",
          " The 1st fraction has the LCD.\r Multiply the 2nd denominator and its numerator by 3\r",
          " Simplify the numerators and the denominators.", putTogether, " Combine the numerators. ",
          " Reduce the result."},
         "= =-14/18  =-7/9"},
        {4, 5, "\\8/5\\\\-\\(!\\+\\7/8\\)!\\\\+\\(!\\-\\1/5\\)!\\",
         {"Remove the parentheses.", " The denominators are different. Find the LCD (least common denominator)=40",
          " Multiply the 1st denominator and its numerator by 8\r Multiply the 2nd denominator and its numerator by "
          "5\r Multiply the 3rd denominator and its numerator by 8",
          " Simplify the numerators and the denominators.", putTogether, " Combine the numerators. "},
         "= =21/40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        buildProblem(a107, c.level, c.type, c.problem);
        play(howtoa107);
        EXPECT_EQ(messages(), c.steps);
        EXPECT_EQ(boxRows().back(), c.lastRow);
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    }
    // Rows of three fractions are drawn smaller, so that they stay inside the box.
    EXPECT_DOUBLE_EQ(runOf("The LCD=40").fontSize, 16 * 1.2);
    EXPECT_EQ(drawnOutsideTheBox(), "");
}

TEST_F(FractionSolutionTest, NumeratorsThatCancel)
{
    const auto seed = seedWhere(a107, 1, 7, [] { return X(1) == X(2); });
    ASSERT_NE(seed, 0u);
    build(a107, 1, 7, seed);
    play(howtoa107);
    const Strings said = messages();
    ASSERT_EQ(said.size(), 4u);
    EXPECT_EQ(said[2], " Combine the numerators. The numerator=0 so the entire fraction=0.");
    EXPECT_EQ(said[3], "Change the fraction to a mixed number.");
    const std::string last = boxRows().back();
    EXPECT_EQ(last.substr(last.size() - 2), "=0");
}

TEST_F(FractionSolutionTest, MixedNumbersBorrowCarryAndNeither)
{
    const std::string subtract = "Subtract the whole parts and the fractions. ";
    const struct {
        std::int32_t type;
        const char* problem;
        Strings tail;  // the last steps
        const char* answerRow;
    } cases[] = {
        // A whole number minus a mixed number: no LCD phase, no coloured exchange row.
        {1, "\\8\\\\-\\7\\8/11\\",
         {"The first number has NO fraction. You can not subtract unless you exchange.",
          "Exchange 1 from the first whole number.", subtract, "Use a slash in your answer."},
         "=3/11"},
        {3, "\\7\\2/5\\-\\6\\8/15\\",
         {" Simplify the numerators and the denominators.",
          "The first numerator is LESS THAN the second numerator. You can not subtract the fractions unless you "
          "exchange.",
          "Exchange 1 from the first whole number.", subtract, "Use a slash in your answer."},
         "=13/15"},
        {2, "\\8\\7/8\\+\\5\\2/5\\",
         {"Combine the whole parts and the fractions. ",
          "The fraction 51\\40 is an improper fraction. Change it to a  mixed number.",
          "Replace the fraction with the mixed number.",
          "Combine the whole numbers. Change the answer to a mixed number using a slash."},
         "=14 11/40"},
        {8, "\\7\\10/11\\-\\3\\5/9\\", {" Simplify the numerators and the denominators.", subtract}, "=4 35/99"},
        // An addition whose fraction parts stay below 1 ends on the answer too.
        {6, "\\7\\4/7\\+\\3\\5/21\\",
         {" Simplify the numerators and the denominators.", "Combine the whole parts and the fractions. "},
         "=10 17/21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        buildProblem(a107, 5, c.type, c.problem);
        play(howtoa107);
        const Strings said = messages();
        ASSERT_GE(said.size(), c.tail.size());
        EXPECT_EQ(Strings(said.end() - static_cast<std::ptrdiff_t>(c.tail.size()), said.end()), c.tail);
        if (c.type == 1) {
            EXPECT_EQ(said.size(), c.tail.size());  // nothing to raise to the LCD
        }
        const auto answer = runOf(c.answerRow);
        EXPECT_EQ(answer.text, c.answerRow);
        EXPECT_EQ(drawnOutsideTheBox(), "");
        // The exchange is shown in colour only when the first number has a fraction.
        bool blue = false;
        for (const auto& op : LF->pbox.drawRecord())
            if (op.kind == platform::DrawKind::Text && op.color == 16711680 && op.fontSize == 16 * 1.2) blue = true;
        if (c.type == 1 || c.type == 3) {
            EXPECT_EQ(blue, c.type == 3);
        }
    }
}

// Level 5, a whole number minus a mixed number: the three rows of the exchange, drawn in the
// first step, stand wholly on one side of the bar under the statement (below it, where they do
// not fit beside the statement).
TEST_F(FractionSolutionTest, TheExchangeStandsOnOneSideOfTheBar)
{
    for (std::uint64_t seed = 1; seed <= 6; ++seed)
        expectBlockOnOneSideOfTheBar(a107, howtoa107, 5, 1, seed, 3, [this](std::size_t n, const platform::DrawOp&) {
            return !steps.empty() && n < steps[0].boxRuns;
        });
}

TEST_F(FractionSolutionTest, AdditionBelowOneEndsOnTheReducedAnswer)
{
    // The fraction parts add up to a fraction that reduces: the answer follows, half a line
    // lower than the sum, beside it, and the last step says why it differs.
    const auto seed = seedWhere(a107, 5, 6, [] {
        const std::int32_t parts = X(1) * (LEAST / Y(1)) + X(2) * (LEAST / Y(2));
        return parts < LEAST && !ch01::inLowestTerms(parts, LEAST);
    });
    ASSERT_NE(seed, 0u);
    build(a107, 5, 6, seed);
    const std::string shown = ANS;
    play(howtoa107);
    EXPECT_EQ(messages().back(), "Reduce the result.");
    std::string answer = "=" + shown;
    std::replace(answer.begin(), answer.end(), '`', ' ');
    std::replace(answer.begin(), answer.end(), '\\', '/');
    // The answer is the last thing drawn, beside the sum rather than at the column.
    const auto last = runOf(answer);
    EXPECT_EQ(last.text, answer);
    EXPECT_GT(last.x, LF->pbox.ScaleWidth() / 8);
    const auto& record = LF->pbox.drawRecord();
    const auto end = std::find_if(record.rbegin(), record.rend(), [](const platform::DrawOp& op) {
        return op.kind == platform::DrawKind::Text && op.text.find_first_not_of(' ') != std::string::npos;
    });
    ASSERT_NE(end, record.rend());
    EXPECT_NEAR(end->x + end->width, last.x + last.width, 1);
}

// ---- Every level and type ----------------------------------------------------------------

TEST_F(FractionSolutionTest, EverySolutionRunsToItsEndInsideTheBox)
{
    // A longer run: VOVEVEZ_SOLUTION_SEEDS=1000.
    const char* asked = std::getenv("VOVEVEZ_SOLUTION_SEEDS");
    const std::uint64_t seeds = asked ? std::strtoull(asked, nullptr, 10) : 15;
    sweep(a106, howtoa106, {9, 6, 12, 12, 8, 12, 12, 6}, seeds);
    sweep(a107, howtoa107, {9, 9, 9, 9, 9}, seeds);
}

TEST_F(FractionSolutionTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    const struct {
        void (*generator)();
        void (*solution)();
        std::int32_t level, type;
        const char* name;
    } shots[] = {{a106, howtoa106, 8, 1, "s106_compare"}, {a107, howtoa107, 5, 3, "s107_borrow"}};
    for (const auto& shot : shots) {
        build(shot.generator, shot.level, shot.type, 3);
        onStep = [&](std::size_t step) {
            if (step == 2) saveShots(std::string(shot.name) + "_mid");
        };
        play(shot.solution);
        onStep = nullptr;
        saveShots(std::string(shot.name) + "_end");
        EXPECT_TRUE(std::filesystem::exists(std::string("/tmp/shots/") + shot.name + "_end_pbox.png"));
    }
}

}  // namespace
}  // namespace vovevez
