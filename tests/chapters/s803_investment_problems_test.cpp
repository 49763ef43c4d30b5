// Section 8.3: the generator's records on the worked examples, its redraws, its answer keys
// recomputed from the numbers of the problem text over many seeds, the answers the check takes,
// and the worked solution's table and lines.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "chapters/ch08/ch08.h"
#include "rate_table_support.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using InvestmentTest = testing::SolutionTest;
using testing::amountAndRateDraws;
using testing::buildFromDraws;
using testing::numbersIn;
using testing::tableText;

// The first amount belongs to the first rate and the second to the second. The rate list may be
// longer than two when the generator is expected to draw rates again.
void buildInvestment(std::int32_t lvl, std::int32_t a, std::int32_t b, const std::vector<std::int32_t>& rates)
{
    buildFromDraws(a803, lvl, 0, amountAndRateDraws(a, b, rates));
}

// One example: the amounts and rates to draw, then the texts the record must hold. The alternative
// is filled just for level 2, where a rate may also be given as a decimal.
struct InvestmentCase {
    std::int32_t level, first, second, rate1, rate2;
    const char* problem;
    const char* answer;
    const char* alternative;
    const char* equation;
};

// The first three entries must stay levels 1, 2 and 3 in that order, because a later test picks
// them by position. Level 4 has three entries, for MORE, the same and LESS, and level 5 has two,
// for LESS and MORE. Most use 7% and 12%: 140 and 60 earn 9.80 + 7.20 = 17, and 120 and 80 earn
// 8.40 + 9.60 = 18.
const InvestmentCase examples[] = {
    {1, 120, 80, 7, 12, "A student invests $ 120 at   7%  and $ 80 at  12%  . Find the total annual interest.", "18", "",
     ".07(120)+.12(80)=x"},
    {2, 120, 80, 7, 12,
     "A student invests $ 120 at   7%  and $ 80 at  12%  . Find the rate he gets for the total of both investments.",
     "9%", ".09", ".07(120)+.12(80)=x(200)"},
    {3, 140, 60, 7, 12,
     "A man invests $ 200 part at   7%   and the rest at  12%   If the total annual interest is $ 17, how much was "
     "invested at each rate?",
     "140,60", "", ".07x+.12(200-x)=17"},
    {4, 150, 50, 8, 12,
     "A man invests $ 200 part at   8%   and the rest at  12%   If the interest at  8%   is 6 MORE than  the interest "
     "at  12%  , how much was invested at each rate?",
     "150,50", "", ".08x=.12(200-x)+6"},
    {4, 100, 60, 6, 10,
     "A man invests $ 160 part at   6%   and the rest at  10%   If the interest at  6%   is the same as the interest "
     "at  10%  , how much was invested at each rate?",
     "100,60", "", ".06x=.10(160-x)+0"},
    {4, 10, 10, 5, 15,
     "A man invests $ 20 part at   5%   and the rest at  15%   If the interest at  5%   is 1 LESS than  the interest "
     "at  15%  , how much was invested at each rate?",
     "10,10", "", ".05x=.15(20-x)-1"},
    {5, 140, 60, 7, 12,
     "A man invests some money at  7%  and another amount $ 80 LESS  than the first at  12%  If the total annual "
     "interest is $ 17, how much was invested at each rate?",
     "140,60", "", ".07x+.12(x-80)=17"},
    {5, 60, 140, 12, 7,
     "A man invests some money at  12%  and another amount $ 80 MORE  than the first at  7%  If the total annual "
     "interest is $ 17, how much was invested at each rate?",
     "60,140", "", ".12x+.07(x+80)=17"},
    {6, 120, 80, 7, 12,
     "A man invests $ 120 at  7%  . How much should he invest  at  12%  so that  the total annual interest will be $ 18",
     "80", "", ".07(120)+.12x=18"},
    {7, 120, 80, 7, 12,
     "A man invests $ 120 at  7%  . How much should he invest at  12%  so that the total annual interest will be  9%  "
     "of his total investments.",
     "80", "", ".07(120)+.12x=.09(120+x)"},
    {8, 120, 80, 7, 12,
     "A man invests  60% of his money at  7%  and the rest at  12%   Find the amount invested at each % if the total "
     "annual interest is $ 18",
     "120,80", "", ".07(.6x)+.12(.4x)=18"},
};

TEST_F(InvestmentTest, RecordsOfTheWorkedExamples)
{
    for (const InvestmentCase& c : examples) {
        buildInvestment(c.level, c.first, c.second, {c.rate1, c.rate2});
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ": " << PROBLEM);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.answer);
        EXPECT_EQ(altCPT, c.alternative);
        EXPECT_EQ(altANS, c.alternative);
        EXPECT_EQ(EQuation, c.equation);
        EXPECT_EQ(CPTval, c.level == 1 ? "yes" : "");
        // The instruction follows the shape of the key: a comma in it means two amounts are asked
        // for.
        EXPECT_EQ(INSTRUCTIONS, std::string(c.answer).find(',') != std::string::npos
                                    ? "Solve for the missing amounts. Separate the 2 answers with a comma."
                                    : "Solve for the missing amount.");
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_EQ(TIPE, 0);
        EXPECT_EQ(P1, "  " + std::to_string(c.rate1) + "%  ");
        // Decimal rates keep two places, so 7% is ".07" and 10% stays ".10", which is how the
        // equations above spell them.
        EXPECT_EQ(rate2, (c.rate2 < 10 ? ".0" : ".") + std::to_string(c.rate2));
    }
    // A level above the last is brought back to 8. The draws suit that level, since 120 and 80 are
    // 60% and 40% of the total, and no redraw is needed.
    buildInvestment(9, 120, 80, {7, 12});
    EXPECT_EQ(level, 8);
}

// Draws that cannot make the level's problem are drawn again: the rates alone when the total
// interest is not whole, everything when the rate of the total is not whole or the shares are
// not whole percents; an equal second rate is drawn again on its own.
TEST_F(InvestmentTest, RedrawsUntilTheNumbersAreWhole)
{
    // $30 at 7% and $70 at 13% earn $11.20; the same amounts at 5% and 15% earn $12.
    buildFromDraws(a803, 1, 0, amountAndRateDraws(30, 70, {7, 13, 5, 5, 15}));
    // The last three rates are read as 5, then a second 5 that equals the first and is dropped,
    // then 15. The amounts stay as they were: 30 at 5% and 70 at 15% earn 1.50 + 10.50 = 12.
    EXPECT_EQ(ANS, "12");
    EXPECT_EQ(rate1, ".05");
    EXPECT_EQ(rate2, ".15");
    // $140 at 7% and $60 at 12% earn 8.5% of the total; $200 at 6% and $100 at 9% exactly 7%.
    std::vector<double> draws = amountAndRateDraws(140, 60, {7, 12});
    // The first set earns a whole 17 dollars, so it is the 8.5% that sends it back. Everything is
    // drawn again, which is why a full second set of amounts and rates is queued: 12 + 9 = 21 on
    // 300 is 7%.
    for (double d : amountAndRateDraws(200, 100, {6, 9})) draws.push_back(d);
    buildFromDraws(a803, 2, 0, draws);
    EXPECT_EQ(ANS, "7%");
    EXPECT_EQ(altCPT, ".07");
    // $100 and $100 are two equal shares.
    draws = amountAndRateDraws(100, 100, {7, 13});
    // Here the interest is whole too, 7 + 13 = 20, and the equal shares alone cause the redraw.
    // The second set splits 200 into 60% and 40%.
    for (double d : amountAndRateDraws(120, 80, {7, 12})) draws.push_back(d);
    buildFromDraws(a803, 8, 0, draws);
    EXPECT_EQ(ANS, "120,80");
}

// Every answer key recomputed from the numbers the student reads in the problem, in whole
// numbers: each level's equation solved by hand.
TEST_F(InvestmentTest, AnswerKeysSolveTheProblemText)
{
    // An ASSERT that fails in here leaves just this lambda, so the remaining checks of that one
    // problem are skipped.
    forEveryProblem(a803, 8, 1, seedCount("VOVEVEZ_SEEDS", 300), [](std::int32_t lvl, std::int32_t) {
        // What the draw promises, read from the record.
        for (int n = 1; n <= 2; ++n) {
            EXPECT_EQ(X(n) % 10, 0);
            EXPECT_GE(X(n), 10);
            EXPECT_LE(X(n), 300);
        }
        // The rates are stored as fractions, and .07 * 100 need not be exactly 7 in floating
        // point. Rounding gives whole percents, and the rest of the check stays in integers.
        const std::int64_t p1 = std::llround(pct1 * 100), p2 = std::llround(pct2 * 100);
        EXPECT_NE(p1, p2);
        EXPECT_TRUE(p1 >= 5 && p1 <= 19 && p2 >= 5 && p2 <= 19);
        // Dollars times whole percents are cents, so a remainder of 0 means the total interest is
        // a whole number of dollars.
        EXPECT_EQ((X(1) * p1 + X(2) * p2) % 100, 0);

        // The numbers come in the order the student reads them. For level 1 that is 120, 7, 80,
        // 12; for level 3 it is 200, 7, 12, 17. The indexes below depend on the wording, so a
        // reworded problem needs them looked at again.
        const std::vector<std::int64_t> k = numbersIn(PROBLEM);
        std::string expected;
        const auto pair = [](std::int64_t a, std::int64_t b) { return std::to_string(a) + "," + std::to_string(b); };
        switch (lvl) {
        case 1:
        case 2: {
            ASSERT_EQ(k.size(), 4u);
            // 120 * 7 + 80 * 12 = 1800 cents, which is 18 dollars; for level 2, 1800 / 200 = 9
            // percent.
            const std::int64_t cents = k[0] * k[1] + k[2] * k[3];
            ASSERT_EQ(cents % 100, 0);
            if (lvl == 1) {
                expected = std::to_string(cents / 100);
            } else {
                ASSERT_EQ(cents % (k[0] + k[2]), 0);
                const std::int64_t rate = cents / (k[0] + k[2]);
                expected = std::to_string(rate) + "%";
                EXPECT_EQ(altCPT, testing::decimalOfPercent(rate));
                // With equal amounts the answer would be the plain average of the two rates.
                EXPECT_NE(k[0], k[2]);
            }
            break;
        }
        case 3: {
            ASSERT_EQ(k.size(), 4u);
            // From r1*x + r2*(sum - x) = 100*interest. In the example (1700 - 2400) / (7 - 12) =
            // -700 / -5 = 140, and the rest is 60. The bottom may be negative but not 0, since the
            // two rates differ.
            const std::int64_t top = 100 * k[3] - k[2] * k[0], bottom = k[1] - k[2];
            ASSERT_EQ(top % bottom, 0);
            expected = pair(top / bottom, k[0] - top / bottom);
            break;
        }
        case 4: {
            const bool same = PROBLEM.find("is the same as") != std::string::npos;
            // The sum, both rates, then the first rate, the difference and the second again.
            ASSERT_EQ(k.size(), same ? 5u : 6u);
            // The text gives the size of the difference and the word gives its sign: LESS makes it
            // negative. When the interests are the same, the number is absent and the list is one
            // shorter.
            const std::int64_t difference =
                same ? 0 : (PROBLEM.find(" LESS ") != std::string::npos ? -k[4] : k[4]);
            // From r1*x = r2*(sum - x) + 100*difference. With 200 at 8% and 12% and 6 more, (600 +
            // 2400) / 20 = 150, leaving 50.
            const std::int64_t r2 = k[2], top = 100 * difference + r2 * k[0], bottom = k[1] + r2;
            ASSERT_EQ(top % bottom, 0);
            expected = pair(top / bottom, k[0] - top / bottom);
            break;
        }
        case 5: {
            ASSERT_EQ(k.size(), 4u);
            // The offset leads from the first amount to the second, so LESS is negative. With 80
            // less, (1700 + 12 * 80) / (7 + 12) = 2660 / 19 = 140, and the second amount is 140 -
            // 80 = 60.
            const std::int64_t offset = PROBLEM.find(" LESS ") != std::string::npos ? -k[1] : k[1];
            const std::int64_t top = 100 * k[3] - k[2] * offset, bottom = k[0] + k[2];
            ASSERT_EQ(top % bottom, 0);
            EXPECT_NE(offset, 0);
            expected = pair(top / bottom, top / bottom + offset);
            break;
        }
        case 6: {
            ASSERT_EQ(k.size(), 4u);
            // Takes the known interest off the total: (1800 - 840) / 12 = 80.
            const std::int64_t top = 100 * k[3] - k[1] * k[0];
            ASSERT_EQ(top % k[2], 0);
            expected = std::to_string(top / k[2]);
            break;
        }
        case 7: {
            ASSERT_EQ(k.size(), 4u);
            // From r1*a + r2*x = r*(a + x). In the example (9 - 7) * 120 / (12 - 9) = 240 / 3 =
            // 80. The total's rate lies strictly between two different rates when both amounts are
            // positive, so the bottom is not 0.
            const std::int64_t top = (k[3] - k[1]) * k[0], bottom = k[2] - k[3];
            ASSERT_EQ(top % bottom, 0);
            expected = std::to_string(top / bottom);
            EXPECT_NE(top / bottom, k[0]);
            break;
        }
        default: {
            ASSERT_EQ(k.size(), 4u);
            // Share times rate, summed over both parts, is the interest on 10000 dollars. For 60%
            // at 7% and 40% at 12% it is 420 + 480 = 900, so 18 dollars come from 10000 * 18 / 900
            // = 200, split into 120 and 80.
            const std::int64_t share = k[0], perDollar = share * k[1] + (100 - share) * k[2];
            ASSERT_EQ(10000 * k[3] % perDollar, 0);
            const std::int64_t total = 10000 * k[3] / perDollar;
            ASSERT_EQ(total * share % 100, 0);
            EXPECT_NE(share, 50);
            expected = pair(total * share / 100, total - total * share / 100);
            break;
        }
        }
        EXPECT_EQ(ANS, expected);
        EXPECT_EQ(CPT, expected);
        EXPECT_EQ(verdictOn(ANS), "right");
    });
}

// A rate passes as a percent or as its decimal, and a whole amount may carry zero cents. A pair
// must follow the order of the rates, so "60,140" is wrong although both numbers are right.
TEST_F(InvestmentTest, OtherFormsOfTheAnswer)
{
    const struct {
        std::int32_t level;
        const char* typed;
        const char* verdict;
    } cases[] = {
        {1, "18.00", "right"}, {1, "18", "right"},  {1, "17", "wrong"},    {2, ".09", "right"},
        {2, "9%", "right"},    {2, ".9", "wrong"},  {3, "140,60", "right"}, {3, "60,140", "wrong"},
    };
    for (const auto& c : cases) {
        const InvestmentCase& example = c.level == 3 ? examples[2] : examples[c.level - 1];
        buildInvestment(c.level, example.first, example.second, {example.rate1, example.rate2});
        EXPECT_EQ(verdictOn(c.typed), c.verdict) << c.typed << " for " << PROBLEM;
    }
}

// The level 3 example step by step: the table after each step and the lines of the solution.
TEST_F(InvestmentTest, SplitSumSolutionFillsTheTable)
{
    buildInvestment(3, 140, 60, {7, 12});
    std::vector<std::string> tables;
    // Takes a copy of the table at each step. The callback holds a reference to the local list, so
    // it is cleared as soon as the solution has been played.
    onStep = [&](std::size_t) { tables.push_back(tableText()); };
    play(howtoa803);
    onStep = nullptr;
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " The 2 rates written as decimals are:.07 and .12",
                              " The total amount INVESTED is: 200\r The total INTEREST is: 17",
                              " The key words in this problem are :PART and THE REST.\r Separate $ 200 into 2 parts: x "
                              "and (200-x)",
                              " In the table, multiply across, to get the interests.",
                              " The total interest is  17. Write the equation.",
                              " Multiply the equation by 100 and solve the equation for x.",
                              " He invested x=140 at  7%   Now, compute (200-x) the amount at   12%  ",
                              " Check both answers. Substitute into the table and check that the total interest is :$ 17",
                              " It checks ! The total interest is 9.80+7.20 or  17",
                          }));
    ASSERT_EQ(tables.size(), 9u);
    // In the table's text "/" separates rows and "|" separates cells. The rates are there after
    // the first step, the unknowns and their products by the fourth, and in the last two the
    // amounts replace x before the interests are worked out.
    EXPECT_EQ(tables[0], "| rate| principal| interest/|.07||/|.12||/TOTALS|||");
    EXPECT_EQ(tables[3], "| rate| principal| interest/part|.07|x|.07x/the rest|.12|(200-x)|.12(200-x)/TOTALS|| 200|17.00");
    EXPECT_EQ(tables[7], "| rate| principal| interest/part|.07| 140|/the rest|.12| 60|/TOTALS|| 200|17.00");
    EXPECT_EQ(tables[8], "| rate| principal| interest/part|.07| 140|9.80/the rest|.12| 60|7.20/TOTALS|| 200|17.00");
    const std::vector<std::string> rows = boxRows();
    // Multiplying by 100 clears the decimals, so 17 becomes 1700 and 12 * 200 gives 2400. Both
    // sides then turn negative, and -700 / -5 gives 140.
    const std::vector<std::string> expectedRows = {".07x+.12(200-x)=17", "7x+12(200-x)=1700", "7x+2400-12x=1700",
                                                   "7x-12x=1700-2400",  "-5x=-700",          "x=-700/-5"};
    for (const std::string& row : expectedRows) EXPECT_TRUE(hasRow(row)) << row;
    EXPECT_TRUE(spelled("x=140 at  7%"));
    EXPECT_TRUE(spelled("(200-x)= 200-140"));
    EXPECT_TRUE(spelled("= 60 at  12%"));
    // The rest is worked out beside the answer line, on its row.
    EXPECT_EQ(runOf("(200-x)= 200-140").y, runOf("x=140 at  7%").y);
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    EXPECT_TRUE(LF->pixgrid.isVisible());
}

// The division line is left out only when the coefficient of x is 1; a negative coefficient
// keeps it. Level 5 ends with its check shown twice.
TEST_F(InvestmentTest, SolutionLinesAtTheEdges)
{
    // $10 at 8% and $60 at 7%: the coefficient is 1.
    buildInvestment(3, 10, 60, {8, 7});
    play(howtoa803);
    // 8x + 7(70 - x) = 500 leaves x = 500 - 490 = 10 directly, so there is nothing to divide by.
    EXPECT_TRUE(hasRow("x=10"));
    EXPECT_FALSE(spelled("x=10/1"));
    EXPECT_TRUE(spelled("x=10 at  8%"));
    // $120 at 12% and x at 7% for 10% of the total: the coefficient is -3.
    buildInvestment(7, 120, 80, {12, 7});
    play(howtoa803);
    // 1440 + 7x = 1200 + 10x gives -3x = -240. The minus signs stay in the division line, and x is
    // 80.
    EXPECT_TRUE(hasRow("-3x=-240"));
    EXPECT_TRUE(hasRow("x=-240/-3"));
    EXPECT_TRUE(spelled("x=80 at  7%"));
    EXPECT_EQ(messages().back(), " Divide the total interest by the total invested.");
    EXPECT_EQ(tableText(),
              "| rate| principal| interest/first|.12| 120|14.40/second|.07| 80|5.60/TOTALS|.10| 200|20.00");
    buildInvestment(5, 140, 60, {7, 12});
    play(howtoa803);
    const std::vector<std::string> said = messages();
    // The size is checked first because size() is unsigned: with fewer than two messages, size() -
    // 2 would wrap around to a huge index.
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[said.size() - 1], " Check !!!");
    EXPECT_EQ(said[said.size() - 2], " Check !!!");
    // The second amount worked out beside the answer, through the clean-up (which drops the
    // parentheses of a leading group).
    EXPECT_TRUE(spelled("x=140 at  7%    x-80=140-80"));
    EXPECT_TRUE(hasRow("= 60 at  12%"));
    EXPECT_EQ(tableText(), "| rate| principal| interest/first|.07| 140|9.80/second|.12| 60|7.20/TOTALS|||17.00");
}

// The lines of levels 1, 2, 6 and 8 on the worked example, with what the table ends with.
TEST_F(InvestmentTest, WorkedSolutionsOfTheOtherLevels)
{
    // All four levels use 120 at 7% and 80 at 12%, so the rows differ only by the question. Level
    // 2 multiplies x(200) by 100 as well, giving 20000x, and 1800 / 20000 = .09. Level 8 adds .07
    // * .6 = .042 and .12 * .4 = .048 to get .09, and 18 / .09 = 200.
    const struct {
        std::int32_t level;
        std::vector<std::string> rows;
        const char* table;
        const char* lastMessage;
    } cases[] = {
        {1, {".07(120)+.12(80)=x", "8.4+9.6=x", "18=x"},
         "| rate| principal| interest/at   7%|.07|120|.07(120)/at   12%|.12|80|.12(80)/TOTALS|| 200| 18",
         " Solve the equation for the total interest."},
        {2,
         {".07(120)+.12(80)=x(200)", "7(120)+12(80)=100x(200)", "840+960=20000x", "1800=20000x", "1800/20000=x", ".09=x",
          "9%=x"},
         "| rate| principal| interest/at   7%|.07|120|.07(120)/at   12%|.12|80|.12(80)/TOTALS|x| 200|x(200)",
         " Solve the equation for the rate he gets  for the total of both investments."},
        {6, {".07(120)+.12x=18", "7(120)+12x=1800", "840+12x=1800", "12x=1800-840", "12x=960", "x=960/12", "x=80 at  12%"},
         "| rate| principal| interest/first|.07| 120|8.40/second|.12| 80|9.60/TOTALS|||18.00", " Check !!!"},
        {8,
         {".07(.6x)+.12(.4x)=18", ".042x+.048x=18", ".09x=18", "x=18/.09", "x=200 TOTAL invested", "At   7%   .6( 200)= 120",
          "At   12%   .4( 200)= 80"},
         "| rate| principal| interest/ 60%|.07|.6x|.07(.6x)/ 40%|.12|.4x|.12(.4x)/TOTALS||x| 18",
         " Multiply this amount by the 2 percents to get how much was invested at each rate."},
    };
    for (const auto& c : cases) {
        buildInvestment(c.level, 120, 80, {7, 12});
        SCOPED_TRACE(::testing::Message() << "level " << c.level);
        play(howtoa803);
        // A line passes if it is a row of the box or is spelled out somewhere in it, so lines such
        // as "x=80 at  12%" are found either way.
        for (const std::string& row : c.rows) EXPECT_TRUE(hasRow(row) || spelled(row)) << row;
        EXPECT_EQ(tableText(), c.table);
        EXPECT_EQ(messages().back(), c.lastMessage);
    }
    buildInvestment(6, 120, 80, {7, 12});
    play(howtoa803);
    EXPECT_NE(std::find(messages().begin(), messages().end(), " x=80 at  12%  "), messages().end());
}


// Every level's solution stays inside the problem box; the table of the example is saved for
// the eye under /tmp/shots.
TEST_F(InvestmentTest, SolutionsStayInTheBoxAndShots)
{
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl)
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            // The grid is cleared before each problem, so that drawing left by the previous
            // solution is not counted against this one.
            clearpixgrid();
            build(a803, lvl, 1, seed);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " seed " << seed << ": " << PROBLEM);
            play(howtoa803);
            EXPECT_EQ(drawnOutsideTheBox(), "");
        }
    buildInvestment(3, 140, 60, {7, 12});
    // The folder must be there before the pictures are saved. The test checks just that the window
    // picture was written; its look is left to the eye.
    std::filesystem::create_directories("/tmp/shots");
    play(howtoa803);
    saveShots("s803_level3");
    saveWindowShot("s803_level3");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s803_level3_window.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(InvestmentTest, AnswersInTheNotationsStudentsWrite)
{
    // The wrong entries are near misses: 74 swaps the digits of 47, and 1% and .01 are one decimal
    // place off 10%. One amount of a pair is not enough, even when it is right.
    const testing::TypedCase cases[] = {
        {1, 1, 1, "47", "right"},
        {1, 1, 1, "47.00", "right"},
        {1, 1, 1, "74", "wrong"},
        {2, 1, 1, "10%", "right"},
        {2, 1, 1, ".1", "right"},
        {2, 1, 1, "0.10", "right"},
        {2, 1, 1, "1%", "wrong"},
        {2, 1, 1, ".01", "wrong"},
        {3, 1, 1, "170,230", "right"},
        {3, 1, 1, "230,170", "wrong"},  // the amounts are asked in the order of the rates
        {3, 1, 1, "170", "wrong"},
    };
    testing::expectNotationVerdicts(a803, cases);
}

}  // namespace
}  // namespace vovevez
