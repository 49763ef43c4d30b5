// Section 8.1: the number word problems' records on fixed draws and seeds, their answer keys
// recomputed from the problem's own numbers over many seeds, both orders of a split total, and the
// worked solutions of the examples.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "chapters/ch08/ch08.h"
#include "given_draws.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using NumberProblemTest = testing::SolutionTest;
using testing::Exact;
using G = testing::GeneratorTest;

// The draws are written as X(0) to X(5), a bar, then Q1 and Q2, which is the shape of the third
// text column in the record table. For the split of 27 this gives "12,27,4,2,15,15|5,3": the
// smaller part 12, the total 27, the larger part 15, the excess 15, and the multipliers 5 and 3.
std::string drawnNow()
{
    std::string out;
    for (int n = 0; n <= 5; ++n) out += (n ? "," : "") + std::to_string(X(n));
    return out + "|" + std::to_string(Q1) + "," + std::to_string(Q2);
}

// The draws every pass starts with: X(1) to X(4) and the chance that makes X(4) negative.
std::vector<double> startDraws(int x1, int x2, int x3, int x4)
{
    // The size of X(4) is queued without its sign, since the range 2 to 21 holds no negative
    // number; the sign follows as the fifth value, 0.3 for a negative X(4) and 0.9 otherwise. So
    // -12 is queued as the draw of 12 and then 0.3. The order of the five values must stay that in
    // which the generator takes them.
    return {G::drawOf(x1, 2, 21), G::drawOf(x2, 2, 21), G::drawOf(x3, 2, 21), G::drawOf(std::abs(x4), 2, 21),
            x4 < 0 ? 0.3 : 0.9};
}

// The queue must hold the five start draws first and then whatever the level draws for itself, in
// order. A value added, dropped or moved shifts the meaning of those after it.
void buildQueued(std::int32_t lvl, std::int32_t type, const std::vector<double>& draws)
{
    testing::GeneratorTest::buildWithDraws(a801, lvl, type, draws);
}

// The exact value of one side of an equation, where "\" divides the whole of what stands before it
// by the whole of what follows.
std::optional<Exact> sideValue(const std::string& side, std::int64_t x)
{
    // In "-60\x" at x = -12 the top is -60 and the bottom -12, so the side is worth 5. The split
    // is at the first backslash.
    const auto slash = side.find('\\');
    const std::map<char, Exact> at{{'x', Exact(x)}};
    if (slash == std::string::npos) return testing::exactValue(side, at);
    const auto top = testing::exactValue(side.substr(0, slash), at);
    const auto bottom = testing::exactValue(side.substr(slash + 1), at);
    // A side that cannot be read, or whose bottom is zero at this x, has no value. The test for
    // zero has to come before the division.
    if (!top || !bottom || bottom->num == 0) return std::nullopt;
    return *top / *bottom;
}

// Both sides are computed exactly, so no tolerance is involved: "3x=2(x+1)+5" at 7 gives 21 on
// both sides, at 8 it gives 24 against 23. A missing equals sign or a side without a value also
// counts as not holding, so a false result alone does not show that the equation was readable.
bool equationHoldsAt(const std::string& equation, std::int64_t x)
{
    const auto equals = equation.find('=');
    if (equals == std::string::npos) return false;
    const auto left = sideValue(equation.substr(0, equals), x);
    const auto right = sideValue(equation.substr(equals + 1), x);
    return left && right && *left == *right;
}

// Splits a key such as "-5,-3,-1" into its integers, in the order they are written. An empty list
// or a trailing comma ends in an exception from std::stoll, because an empty piece is no number;
// the loop runs while start is at most the size so that such a piece is not passed over.
std::vector<std::int64_t> numbersOf(const std::string& list)
{
    std::vector<std::int64_t> out;
    std::size_t start = 0;
    while (start <= list.size()) {
        const auto comma = list.find(',', start);
        // For the last piece comma is npos, and the huge count that results is cut by substr to
        // the end of the text.
        out.push_back(std::stoll(list.substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

TEST_F(NumberProblemTest, TheExamples)
{
    // Each row queues the start draws and then the level's own; levels 3 and 4 need no more than
    // the start draws. In level 2 the last draw picks the kind of integers: 1 plain, 2 odd, 3
    // even. Only the splits of levels 5 and 6 have an alternative key, the pair reversed. The wire
    // checks as 2 times 10 = 20 = 3 times 12 less 16.
    const struct {
        std::int32_t level, type;
        std::vector<double> draws;
        const char *problem, *answer, *alternative, *equation;
    } cases[] = {
        {1, 4, testing::followedBy(startDraws(5, 6, 7, 8), std::vector<double>{G::drawOf(19, 1, 20)}),
         "The sum of 3 consecutive integers is  57. Find the 3 integers.", "18,19,20", "", ""},
        {1, 1, testing::followedBy(startDraws(5, 6, 7, 8), std::vector<double>{G::drawOf(1, 1, 20)}),
         "The sum of 3 consecutive integers is -3. Find the 3 integers.", "-2,-1,0", "", ""},
        {1, 3, testing::followedBy(startDraws(5, 6, 7, 8), std::vector<double>{G::drawOf(2, 1, 20)}),
         "The sum of 3 consecutive ODD integers is -9. Find the 3 integers.", "-5,-3,-1", "", ""},
        {2, 1, testing::followedBy(startDraws(7, 5, 9, 3), std::vector<double>{G::drawOf(3, 2, 4), G::drawOf(2, 2, 4), G::drawOf(1, 1, 3)}),
         "Find two   consecutive integers such that 3 times the first is  5 more than  2 times the second.", "7,8", "",
         "3x=2(x+1)+5"},
        // k = 0: no relation piece, and the zero term as the clean-up leaves it.
        {2, 1, testing::followedBy(startDraws(4, 5, 9, 3), std::vector<double>{G::drawOf(3, 2, 4), G::drawOf(2, 2, 4), G::drawOf(3, 1, 3)}),
         "Find two   consecutive EVEN integers such that 3 times the first is  2 times the second.", "4,6", "",
         "3x=2(x+2)+0"},
        // Type 2 drawn with Q1 = 2 is built with 3; odd integers start from an odd x.
        {2, 2, testing::followedBy(startDraws(6, 5, 9, 3), std::vector<double>{G::drawOf(2, 2, 4), G::drawOf(4, 2, 4), G::drawOf(2, 1, 3)}),
         "Find three  consecutive ODD integers such that 3 times the middle integer is  9 more than the sum of the "
         "first and third.",
         "7,9,11", "", "3(x+2)=x+x+4+9"},
        {3, 4, startDraws(5, 6, 5, -12), "The quotient of -60 and a number  is  5", "-12", "", "-60\\x=5"},
        {4, 2, startDraws(4, 3, 7, 4), " 4 times the sum of a number and 3 is  28", "4", "", "4(x+3)=28"},
        {5, 1,
         testing::followedBy(startDraws(5, 6, 7, 8), std::vector<double>{G::drawOf(9, 2, 16), G::drawOf(12, 4, 18), G::drawOf(4, 2, 6),
                                                      G::drawOf(3, 2, 6)}),
         "The sum of two numbers is 27. Find the numbers if  4 times the smaller equals 2 times the larger.", "9,18",
         "18,9", "4x=2(27-x)"},
        {6, 6,
         testing::followedBy(startDraws(4, 6, 7, 8), std::vector<double>{G::drawOf(10, 2, 13), G::drawOf(12, 4, 15), G::drawOf(2, 2, 6),
                                                      G::drawOf(3, 2, 6)}),
         "A 22cm wire is cut into 2 pieces. Find both pieces if  2 times the shorter piece is 16 less than 3 times the "
         "larger.",
         "10,12", "12,10", "2x=3(22-x)-16"},
        {7, 0,
         testing::followedBy(startDraws(5, 6, 7, 8), std::vector<double>{G::drawOf(4, 3, 6), G::drawOf(6, 3, 6), G::drawOf(8, 5, 12)}),
         "Two numbers are in the ratio of  2 to 3. If their sum is 40, find the first number.", "16", "", ""},
        // 6 and 3 reduce to 2:1.
        {7, 0,
         testing::followedBy(startDraws(5, 6, 7, 8), std::vector<double>{G::drawOf(6, 3, 6), G::drawOf(3, 3, 6), G::drawOf(5, 5, 12)}),
         "Two numbers are in the ratio of  2 to 1. If their sum is 15, find the first number.", "10", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        // Rows of levels 1 and 7 expect an empty equation, so the text of the row before must not
        // be able to linger here.
        EQuation.clear();
        buildQueued(c.level, c.type, c.draws);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.answer);
        EXPECT_EQ(altCPT, c.alternative);
        EXPECT_EQ(altANS, c.alternative);
        EXPECT_EQ(EQuation, c.equation);
        // The wording follows the number of answers: "18,19,20" holds a comma and asks for the
        // numbers separated by one, "-12" asks for a single number.
        EXPECT_EQ(INSTRUCTIONS, std::string(c.answer).find(',') != std::string::npos
                                    ? "Find the numbers. Separate the numbers with a comma."
                                    : "Find the number.");
    }
}

// These rows depend on the exact sequence of draws for seed 5, so a draw added to or moved in the
// generator changes them even if its problems stay correct. They can be checked by hand: for the
// board, 6 times 7 = 42 = 2 times 27 less 12. The tests that declare a local table called cases
// hide this one.
const testing::RecordCase cases[] = {
    {1, 2, 5, "14,16,17,6,-3,0|0,0", "The sum of 3 consecutive EVEN integers is  48. Find the 3 integers.", "14,16,18",
     "14,16,18", ""},
    {2, 4, 5, "0,6,2,20,-4,0|4,3", "Find two  consecutive EVEN integers such that 4 times the first is  3 times the second.",
     "6,8", "6,8", ""},
    {2, 3, 5, "20,9,17,6,-3,0|3,4",
     "Find three  consecutive ODD integers such that 3 times the middle integer is  20 more than the largest.", "9,11,13",
     "9,11,13", ""},
    {3, 2, 5, "0,9,17,6,-3,0|0,0", "The difference between 9 and a number  is  12", "-3", "-3", ""},
    {4, 3, 5, "0,9,17,6,-3,0|0,0", " 9 times the sum of twice a number and 17 is  99", "-3", "-3", ""},
    {4, 4, 5, "0,9,17,6,-3,0|0,0", "-207 is 9 times the difference of twice a number and 17", "-3", "-3", ""},
    {5, 4, 5, "12,27,4,2,15,15|5,3", "Split  27 into 2 parts such that 5 times the smaller is 15 more than 3 times the larger.",
     "12,15", "12,15", "15,12"},
    {6, 5, 5, "7,34,4,21,27,-12|6,2",
     "A 34 inch board is cut into 2 pieces.  Find both pieces if  6 times the shorter piece is 12 less than 2 times the "
     "larger.",
     "7,27", "7,27", "27,7"},
    {7, 0, 5, "0,18,27,6,-3,0|0,0", "Two numbers are in the ratio of  2 to 3. If their sum is 45, find the first number.",
     "18", "18", ""},
};

TEST_F(NumberProblemTest, RecordsOnFixedSeeds)
{
    expectRecords(a801, cases, drawnNow, [](const testing::RecordCase&) { EXPECT_EQ(TOPlevel, 7); });
}

// Levels without a type choice count as one type; a level above 7 is level 7.
TEST_F(NumberProblemTest, LevelSevenIsOneTypeAndTheTopLevel)
{
    // The level 2 problem first sets a type count of 4, so the zero expected after the second
    // build shows that the count was reset and not merely never set.
    buildFresh(a801, 2, 3, 9);
    EXPECT_EQ(maxTIPE, 4);
    build(a801, 8, 0, 9);
    EXPECT_EQ(level, 7);
    EXPECT_EQ(TIPE, 0);
    EXPECT_EQ(maxTIPE, 0);
    EXPECT_EQ(TIPES, "");
}

// Every answer key recomputed from the problem's own numbers.
TEST_F(NumberProblemTest, AnswerKeysOverManySeeds)
{
    // The number of types of each level, indexed by level less one. Level 7 has the entry 1 so
    // that the loop runs once for it, though the build then gets type 0. The entries add up to 32,
    // so 300 seeds make 9600 problems.
    const std::vector<std::int32_t> types{6, 4, 5, 4, 6, 6, 1};
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 300);
    // The " +" before a number takes both spacings of the problem text, "is  57" and "is -3". The
    // optional group keeps the blank after the word, which is why it is compared with "ODD " and
    // "EVEN " below.
    const std::regex sumOfThree(R"(The sum of 3 consecutive (ODD |EVEN )?integers is +(-?\d+)\. Find the 3 integers\.)");
    const std::regex ratio(R"(Two numbers are in the ratio of +(\d+) to (\d+)\. If their sum is (\d+), find the first number\.)");
    for (std::int32_t lvl = 1; lvl <= 7; ++lvl) {
        for (std::int32_t type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a801, lvl, lvl == 7 ? 0 : type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << ANS);
                ASSERT_EQ(CPT, ANS);
                // Blanks need their own check: std::stoll skips leading ones, so numbersOf would
                // read "9, 18" just like "9,18".
                ASSERT_EQ(ANS.find(' '), std::string::npos);
                const std::vector<std::int64_t> numbers = numbersOf(ANS);
                if (lvl == 1) {
                    std::smatch parts;
                    ASSERT_TRUE(std::regex_match(PROBLEM, parts, sumOfThree));
                    ASSERT_EQ(numbers.size(), 3u);
                    // The group is empty when the problem names neither odd nor even integers, and
                    // the step is then 1.
                    const std::int64_t step = parts[1].length() ? 2 : 1;
                    ASSERT_EQ(numbers[1] - numbers[0], step);
                    ASSERT_EQ(numbers[2] - numbers[1], step);
                    if (parts[1] == "ODD ") {
                        // Compared with 0 and not with 1, because the remainder of a negative odd
                        // number is -1, as for -5 in "-5,-3,-1".
                        ASSERT_NE(numbers[0] % 2, 0);
                    }
                    if (parts[1] == "EVEN ") {
                        ASSERT_EQ(numbers[0] % 2, 0);
                    }
                    ASSERT_EQ(numbers[0] + numbers[1] + numbers[2], std::stoll(parts[2]));
                } else if (lvl <= 6) {
                    // The answer (the first integer, the number, the smaller part) solves the equation.
                    ASSERT_TRUE(equationHoldsAt(EQuation, numbers[0])) << EQuation;
                    // The next integer must fail, otherwise an equation true for every x would
                    // pass with any key. The assertion before it has already shown that both sides
                    // can be read.
                    ASSERT_FALSE(equationHoldsAt(EQuation, numbers[0] + 1)) << EQuation;
                    if (lvl == 2) {
                        // Only the plain wording gives a step of 1. Odd and even integers share
                        // the step 2, so the parity of the first integer has to tell them apart
                        // afterwards.
                        const std::int64_t step = p == " consecutive " ? 1 : 2;
                        for (std::size_t n = 1; n < numbers.size(); ++n) {
                            ASSERT_EQ(numbers[n] - numbers[n - 1], step);
                        }
                        if (step == 2) {
                            // The absolute value turns the remainder -1 of a negative odd integer
                            // into 1.
                            ASSERT_EQ(std::abs(numbers[0] % 2), p == " consecutive ODD " ? 1 : 0);
                        }
                    }
                    if (lvl >= 5) {
                        ASSERT_EQ(numbers.size(), 2u);
                        // The smaller part comes first in the key and equal parts are ruled out,
                        // since the problem speaks of a smaller and a larger one. For "9,18" the
                        // problem must show the total 27 and the alternative must be "18,9".
                        ASSERT_LT(numbers[0], numbers[1]);
                        ASSERT_NE(PROBLEM.find(std::to_string(numbers[0] + numbers[1])), std::string::npos);
                        ASSERT_EQ(altCPT, std::to_string(numbers[1]) + "," + std::to_string(numbers[0]));
                    }
                } else {
                    std::smatch parts;
                    ASSERT_TRUE(std::regex_match(PROBLEM, parts, ratio));
                    const std::int64_t n = std::stoll(parts[1]), d = std::stoll(parts[2]), sum = std::stoll(parts[3]);
                    // The ratio shown must already be reduced: draws of 6 and 3 appear as 2 to 1.
                    // The sum must also be a multiple of n + d, which makes the division below
                    // exact: 40 / (2 + 3) * 2 = 16.
                    ASSERT_EQ(std::gcd(n, d), 1);
                    ASSERT_GT(n, 1);
                    ASSERT_EQ(sum % (n + d), 0);
                    ASSERT_EQ(numbers, std::vector<std::int64_t>{sum / (n + d) * n});
                }
            }
        }
    }
}

TEST_F(NumberProblemTest, EitherOrderOnlyWhereTheNumbersAreAPair)
{
    // The typed answers are put together from the key itself, so this part does not depend on
    // which pair seed 11 yields. Half of the pair alone is not enough.
    build(a801, 5, 3, 11);
    const std::vector<std::int64_t> pair = numbersOf(ANS);
    EXPECT_EQ(verdictOn(std::to_string(pair[0]) + "," + std::to_string(pair[1])), "right");
    EXPECT_EQ(verdictOn(std::to_string(pair[1]) + "," + std::to_string(pair[0])), "right");
    EXPECT_EQ(verdictOn(std::to_string(pair[0])), "wrong");
    build(a801, 1, 4, 11);
    const std::vector<std::int64_t> three = numbersOf(ANS);
    EXPECT_EQ(verdictOn(ANS), "right");
    EXPECT_EQ(verdictOn(std::to_string(three[2]) + "," + std::to_string(three[1]) + "," + std::to_string(three[0])),
              "wrong");
}

TEST_F(NumberProblemTest, SplitTotalSolution)
{
    // The parts 14 and 15 with the multipliers 3 and 2 fix the rest: the total is 29 and the
    // excess is 3 * 14 - 2 * 15 = 12.
    buildQueued(5, 3,
                testing::followedBy(startDraws(5, 6, 7, 8), std::vector<double>{G::drawOf(14, 2, 16), G::drawOf(15, 4, 18),
                                                             G::drawOf(3, 2, 6), G::drawOf(2, 2, 6)}));
    // The rows and messages expected below are written for this equation, so the test stops here
    // if the draws gave another one.
    ASSERT_EQ(EQuation, "3x=2(29-x)+12");
    play(howtoa801);
    // "#" prints a blank before the answer.
    EXPECT_EQ(boxRows().back(), "14,15");
    EXPECT_EQ(messages(), (std::vector<std::string>{"x=smaller number    29-x=larger number",
                                                    " Translate the sentence into an equation.", " Solve the equation.",
                                                    " List the 2 numbers."}));
    // Only the last seven rows are compared, which leaves out the problem text above them. Pieces
    // standing side by side come back as one row, hence "5x=70  x=70/5".
    const std::vector<std::string> rows = boxRows();
    // The last equation's solving stands beside it, in the second column.
    EXPECT_EQ(std::vector<std::string>(rows.end() - 7, rows.end()),
              (std::vector<std::string>{"x=smaller number    29-x=larger number", "3x=2(29-x)+12", "3x=58-2x+12",
                                        "3x+2x=58+12", "5x=70  x=70/5", "x=14", "14,15"}));
}

TEST_F(NumberProblemTest, ConsecutiveIntegerSolutions)
{
    // The first integer is 7 with the multipliers 3 and 2, and the last draw 1 selects plain
    // consecutive integers, so the excess is 3 * 7 - 2 * 8 = 5.
    buildQueued(2, 1,
                testing::followedBy(startDraws(7, 5, 9, 3), std::vector<double>{G::drawOf(3, 2, 4), G::drawOf(2, 2, 4), G::drawOf(1, 1, 3)}));
    play(howtoa801);
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"Identify the 2 missing numbers using an expression in x for both.",
                                        " Translate to get the equation.", " Solve for the first integer.",
                                        " List the 2  consecutive  integers"}));
    // The integers are listed beside the equation, from its row on; the answer below them.
    const std::vector<std::string> rows = boxRows();
    // The comparison starts at the third row, below the problem text. In "3x-2x=2+5   7,8" the
    // left part belongs to the solving and the right part to the list of integers.
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 2, rows.end()),
              (std::vector<std::string>{"Let x=The first integer.", "Let x+1= The second  consecutive integer",
                                        "3x=2(x+1)+5  1st integer x= 7", "3x=2x+2+5", "3x-2x=2+5   7,8", "x=7", "x= 7",
                                        "2nd  consecutive  integer x+1 = 7+1=8"}));

    // The draw of 1 gives -2, -1 and 0, so this solution covers a negative sum, a negative x and a
    // zero in the list: 3x+3=-3, 3x=-6, x=-2.
    buildQueued(1, 1, testing::followedBy(startDraws(5, 6, 7, 8), std::vector<double>{G::drawOf(1, 1, 20)}));
    play(howtoa801);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "NOTE: 3 consecutive integers are x,x+1,x+2", " Translate: The sum is -3",
                              " Simplify the equation.", " Solve the equation.",
                              " List the 3 numbers\rx=-2     x+1=-2+1=-1     x+2=-2+2= 0"}));
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"The sum of 3 consecutive integers is -3. Find the 3 integers.",
                                                   "x,x+1,x+2", "x+(x+1)+(x+2)=-3", "x+x+1+x+2=-3", "3x+3=-3",
                                                   "3x=-3-3", "3x=-6  x=-6/3", "x=-2", "-2,-1,0"}));
    // The plus signs between the three integers are red.
    EXPECT_EQ(redPieces().at(1), "+,+,=-3");
}

// Level 7 waits twice without a new message: the message box keeps the one before.
TEST_F(NumberProblemTest, RatioSolutionPauses)
{
    // The draws 4 and 6 reduce to 2 to 3, and the draw 8 is the value of x: the sum is 8 * 5 = 40
    // and the numbers are 16 and 24.
    buildQueued(7, 0, testing::followedBy(startDraws(5, 6, 7, 8), std::vector<double>{G::drawOf(4, 3, 6), G::drawOf(6, 3, 6), G::drawOf(8, 5, 12)}));
    play(howtoa801);
    // The count is asserted before the steps are read by index, up to steps[6].
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[0].text, " Since the ratio of the numbers is 2 to 3 we can write this algebraically as:  2x to 3x. "
                             "Let the first number be  2x and the second number 3x");
    EXPECT_EQ(steps[5].text, " We're not done yet. x= 8. However, the 1st number is not x, it's 2x, that is  2( 8)=16. "
                             "1st number=16");
    EXPECT_EQ(steps[6].text, " We can check, if we compute the second number and then the sum.");
    const std::vector<std::string> rows = boxRows();
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 2, rows.end()),
              (std::vector<std::string>{"1st number= 2x", "2nd number= 3x", "2x+3x=40", "5x=40", "x=40/5",
                                        "x=8  first=2(8)=16", "second=3(8)=24", "16+24=40"}));
    // Steps 1 and 4 are the two waits without a message of their own, so each must still show the
    // message of the step before it.
    EXPECT_EQ(steps[1].message, steps[0].message);
    EXPECT_EQ(steps[4].message, steps[3].message);
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// The list of type counts is the one AnswerKeysOverManySeeds uses; a type added to a level has to
// be entered in both.
TEST_F(NumberProblemTest, EverySolutionRunsToItsEndInsideTheBox) { sweep(a801, howtoa801, {6, 4, 5, 4, 6, 6, 1}, 12); }

TEST_F(NumberProblemTest, Screenshots)
{
    // The directory has to exist before the pictures are saved; creating it again does no harm.
    // The test checks only that the file is there, not what it shows.
    std::filesystem::create_directories("/tmp/shots");
    buildQueued(5, 3,
                testing::followedBy(startDraws(5, 6, 7, 8), std::vector<double>{G::drawOf(14, 2, 16), G::drawOf(15, 4, 18),
                                                             G::drawOf(3, 2, 6), G::drawOf(2, 2, 6)}));
    play(howtoa801);
    saveShots("s801_split_total");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s801_split_total_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(NumberProblemTest, AnswersInTheNotationsStudentsWrite)
{
    // Each row gives level, type and seed, then the typed answer and its verdict. The typed
    // numbers fit just the problem of that seed, so they need new values when the generator's
    // draws change. In the level 7 rows the first number is 40 and the second 50, a ratio of 4 to
    // 5.
    const testing::TypedCase cases[] = {
        {1, 1, 1, "-17,-16,-15", "right"},
        {1, 1, 1, "-17, -16, -15", "right"},
        {1, 1, 1, "-15,-16,-17", "right"},  // "Find the 3 integers" names no order
        {1, 1, 1, "15,16,17", "wrong"},     // sign slip
        {1, 1, 1, "-17,-16", "wrong"},      // an integer left out
        {2, 1, 3, "4,6", "right"},
        {2, 1, 3, "+4,+6", "right"},
        {2, 1, 3, "6,4", "wrong"},  // the first and the second integer swapped
        {2, 1, 3, "4,5", "wrong"},  // consecutive integers where even ones are asked
        {3, 1, 1, "-10", "right"},
        {3, 1, 1, "(-10)", "right"},
        {3, 1, 1, "-10.0", "right"},
        {3, 1, 1, "10", "wrong"},  // sign slip
        {5, 1, 2, "15,25", "right"},
        {5, 1, 2, "25,15", "right"},
        {5, 1, 2, "15,25,40", "wrong"},  // the sum listed with the numbers
        {7, 1, 2, "40", "right"},
        {7, 1, 2, "40.00", "right"},
        {7, 1, 2, "50", "wrong"},  // the second number, not the first
    };
    testing::expectNotationVerdicts(a801, cases);
}

// The three integers of level 1 may come in any order; where the problem names the first and
// the second (level 2), or the middle one, the order stays.
TEST_F(NumberProblemTest, ListsInAnyOrderOnlyWhereTheProblemFixesNone)
{
    // The row "-15,-16,-16" has three numbers that all occur in the key, yet it is wrong: each
    // number of the key must be matched once, so a repeated one cannot stand in for the missing
    // -17.
    const testing::TypedCase cases[] = {
        {1, 1, 1, "-16,-17,-15", "right"},
        {1, 1, 1, "-15,-16,-16", "wrong"},
        {1, 4, 1, "17,16,15", "right"},
        {2, 1, 3, "6,4", "wrong"},
        {2, 2, 1, "15,14,13", "wrong"},
        {2, 2, 1, "13,14,15", "right"},
        {5, 1, 2, "25,15", "right"},
    };
    testing::expectNotationVerdicts(a801, cases);
}

}  // namespace
}  // namespace vovevez
