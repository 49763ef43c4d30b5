// Section 8.10: two unknowns solved by addition. Records and grid headings on fixed draws, the
// answer checked against the problem's own numbers and both equations over many seeds, and the
// worked solution of the investment example (40 at 5% and 10 at 10%) and of the travel problems'
// multipliers.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "chapters/ch08/ch08.h"
#include "rate_table_support.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using AdditionProblemTest = testing::SolutionTest;
using G = testing::GeneratorTest;
using testing::tableText;

void buildQueued(std::int32_t lvl, std::int32_t type, const std::vector<double>& draws)
{
    clearpixgrid();
    testing::GeneratorTest::buildWithDraws(a810, lvl, type, draws);
    platform::queueRnd({});
}

double d(std::int32_t value, std::int32_t lowest, std::int32_t highest) { return G::drawOf(value, lowest, highest); }

// $40 at 5% and $10 at 10%.
const std::vector<double> fortyAndTen = {d(4, 1, 30), d(1, 1, 30), d(5, 5, 19), d(10, 5, 19)};

TEST_F(AdditionProblemTest, TheExamplesAndTheirGridHeadings)
{
    const struct {
        std::int32_t level, type;
        std::vector<double> draws;
        const char *problem, *answer, *alternative, *first, *second, *table;
    } cases[] = {
        {1, 0, fortyAndTen,
         "A man invests $ 50 part at   5%   and the rest at  10%   If the total annual interest is $ 3, how much was "
         "invested at each rate?",
         "40,10", "", "x+y= 50", ".05x+.10y= 3", "|rate|principal|interest/|||/|||/totals|||"},
        {2, 1, fortyAndTen,
         "How many mL of a   5%   acid solution and a  10%   acid solution must be mixed to get  50 mL of a   6%   "
         "solution ",
         "40,10", "", "x+y= 50", ".05x+.10y= 3", "|percent|amount| acid/|||/|||/totals|||"},
        {3, 2, {d(20, 0, 49), d(3, 2, 6), d(4, 2, 6)},
         "A  plane flying with the  wind goes  405 miles in 3 hours and against the  wind  420 miles in  4 hours.Find "
         "the rate of the  plane flying in calm  air  and find the rate of the  wind .",
         "120,15", "", " 3(x+y)= 405", " 4(x-y)= 420", "|rate|time|distance/|||/|||/totals|||"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        // Type marks of another section stay out of level 1, which is one type.
        TIPES = "0x0x";
        maxTIPE = 4;
        buildQueued(c.level, c.type, c.draws);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.answer);
        EXPECT_EQ(altCPT, c.alternative);
        EXPECT_EQ(altANS, c.alternative);
        EXPECT_EQ(EQuation1, c.first);
        EXPECT_EQ(EQuation2, c.second);
        EXPECT_EQ(tableText(), c.table);
        EXPECT_EQ(INSTRUCTIONS, "Solve for both unknowns. Separate the 2 answers with a comma.");
        if (c.level == 1) {
            EXPECT_EQ(TIPE, 0);
            EXPECT_EQ(maxTIPE, 0);
            EXPECT_EQ(TIPES, "");
        }
    }
    EXPECT_EQ(KIND, " air ");
    buildQueued(4, 2, {d(20, 0, 49), d(3, 2, 6), d(4, 2, 6)});
    EXPECT_EQ(level, 3);
}

std::vector<std::int64_t> numbersIn(const std::string& text)
{
    static const std::regex number(R"(\d+)");
    std::vector<std::int64_t> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stoll(it->str()));
    return out;
}

// Over many seeds, from the problem's own numbers: x + y is the total and x·r1 + y·r2 is the
// total interest (or pure amount, at the final strength) in hundredths, with unequal amounts and
// a combined rate strictly between the two; with and against the current t1(x + y) and t2(x - y)
// are the distances. Both equations hold at the answer.
TEST_F(AdditionProblemTest, TheAnswerSolvesTheProblemOverManySeeds)
{
    forEveryProblem(a810, 3, 1, seedCount("VOVEVEZ_SEEDS", 500), [](std::int32_t lvl, std::int32_t) {
        static const std::regex pair(R"((\d+),(\d+))");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(ANS, m, pair));
        const std::int64_t x = std::stoll(m[1]), y = std::stoll(m[2]);
        const std::vector<std::int64_t> n = numbersIn(PROBLEM);
        ASSERT_EQ(n.size(), 4u);
        if (lvl == 1) {
            ASSERT_EQ(x + y, n[0]);
            ASSERT_NE(n[1], n[2]);
            ASSERT_EQ(x * n[1] + y * n[2], 100 * n[3]);
            ASSERT_NE(x, y);
        } else if (lvl == 2) {
            ASSERT_EQ(x + y, n[2]);
            ASSERT_EQ(x * n[0] + y * n[1], n[2] * n[3]);
            ASSERT_GT(n[3], std::min(n[0], n[1]));
            ASSERT_LT(n[3], std::max(n[0], n[1]));
            ASSERT_NE(x, y);
        } else {
            ASSERT_EQ(n[1] * (x + y), n[0]);
            ASSERT_EQ(n[3] * (x - y), n[2]);
            ASSERT_NE(n[1], n[3]);
            ASSERT_GE(y, 2);
        }
        // x,y in the order the problem names them: the other order is another answer.
        ASSERT_EQ(altCPT, "");
        ASSERT_EQ(verdictOn(ANS), "right");
        ASSERT_EQ(verdictOn(std::to_string(y) + "," + std::to_string(x)), "wrong");
        const auto at = testing::twoLetterPoint(x, y);
        for (const std::string& equation : {EQuation1, EQuation2}) {
            const auto sides = testing::exactSides(equation, at);
            ASSERT_TRUE(sides) << equation;
            ASSERT_EQ(sides->first, sides->second) << equation;
        }
    });
}

TEST_F(AdditionProblemTest, WorkedSolutionOfTheInvestmentExample)
{
    buildQueued(1, 0, fortyAndTen);
    std::vector<std::string> tables;
    onStep = [&tables](std::size_t) { tables.push_back(tableText()); };
    play(howtoa810);
    onStep = nullptr;
    EXPECT_EQ(messages(),
              (std::vector<std::string>{
                  " The 2 rates written as decimals are:.05 and .10",
                  " The total amount INVESTED is: 50\r The total INTEREST is: 3",
                  " Let x=amount invested at .05\r Let y=amount invested at .10",
                  " The 1st equation uses the TOTAL INVESTED.",
                  " In the table, multiply across, to get the interests.",
                  " The 2nd equation uses the TOTAL INTEREST.",
                  " The total interest is  3. Write the equation.",
                  " Multiply the 2nd equation by 100 to clear the decimals.",
                  " The coefficients of the y-terms are NOT opposites.",
                  " Multiply the entire 1st equation by -10 to make the y-terms opposite.",
                  " Since the coefficients of the variable y are opposites, if we add the equations the y-terms will "
                  "cancel.",
                  " The new equation only has x.",
                  " Solve the new equation for x.",
                  " Replace x with 40 in the 1st ORIGINAL equation to solve for y.",
                  " Write both answers separated by a comma.",
                  " Check both answers. Substitute into the table and check that the total interest is :$ 3",
                  " It checks ! The total interest is 2.00+1.00 or  3",
              }));
    ASSERT_EQ(tables.size(), 17u);
    EXPECT_EQ(tables[4], "|rate|principal|interest/part|.05|x|.05x/the rest|.10|y|.10y/totals|| 50|3.00");
    EXPECT_EQ(tables[15], "|rate|principal|interest/part|.05| 40|/the rest|.10| 10|/totals|| 50|3.00");
    EXPECT_EQ(tables[16], "|rate|principal|interest/part|.05| 40|2.00/the rest|.10| 10|1.00/totals|| 50|3.00");
    EXPECT_EQ(c(4), 5);
    EXPECT_EQ(c(5), 10);
    EXPECT_EQ(c(6), 300);
    EXPECT_EQ(a0, -5);
    EXPECT_EQ(b0, 0);
    EXPECT_EQ(c0, -200);
    // After the box is cleared: the multiplied pair with the y-terms in colour, the sum whose
    // zero y-term is hidden, x, and y found from the first original equation.
    for (const char* line : {"-10x-10y=-500", "+5x+10y=+300", "Original equations", "x+y= 50", "5x+10y=300", "x=+40",
                             "x+y=50", "40+y=50", "y=50-40", "y=10", "=40,10"})
        EXPECT_TRUE(spelled(line)) << line;
    EXPECT_EQ(runOf("-10y").color, 255);
    const platform::DrawOp sum = runOf("-5x");
    std::string hidden;
    for (const platform::DrawOp& op : LF->pbox.drawRecord())
        if (op.kind == platform::DrawKind::Text && op.y == sum.y && op.color != 0) hidden += op.text;
    const bool hiddenZero = hidden == "+0";
    EXPECT_TRUE(hiddenZero);
    EXPECT_EQ(runOf("=40,10").y, runOf("y=10").y);
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// With and against the current: each equation multiplied by the other time over their common
// factor, then y found from the first equation of the problem.
TEST_F(AdditionProblemTest, TravelMultipliersDropTheCommonFactor)
{
    const struct {
        std::int32_t first, second;
        const char* said;
    } cases[] = {
        {3, 4, " Multiply the entire 1st equation by  4\r Multiply the entire 2nd equation by  3"},
        {2, 4, " Multiply the entire 1st equation by  2\r Multiply the entire 2nd equation by  1"},
    };
    for (const auto& c : cases) {
        buildQueued(3, 2, {d(20, 0, 49), d(c.first, 2, 6), d(c.second, 2, 6)});
        play(howtoa810);
        const std::vector<std::string> said = messages();
        EXPECT_NE(std::find(said.begin(), said.end(), c.said), said.end()) << c.first << " " << c.second;
        EXPECT_EQ(b0, 0);
        EXPECT_EQ(c0 / a0, 120);
        EXPECT_TRUE(spelled("y=15")) << ::testing::PrintToString(boxRows());
        EXPECT_EQ(tableText(), "|rate|time|distance/with  wind|x+y| " + std::to_string(c.first) + "| " +
                                   std::to_string(c.first * 135) + "/against  wind|x-y| " + std::to_string(c.second) +
                                   "| " + std::to_string(c.second * 105) + "/totals|||");
    }
}

TEST_F(AdditionProblemTest, ALevelOutsideOnlyHidesTheButton)
{
    buildQueued(1, 0, fortyAndTen);
    level = 4;
    play(howtoa810);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(AdditionProblemTest, EverySolutionRunsToItsEndInsideTheBox) { sweep(a810, howtoa810, {1, 8, 4}, 8); }

TEST_F(AdditionProblemTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    buildQueued(1, 0, fortyAndTen);
    play(howtoa810);
    saveShots("s810_investment");
    saveWindowShot("s810_investment");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s810_investment_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(AdditionProblemTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 0, 1, "180,30", "right"},
        {1, 0, 1, "180, 30", "right"},
        {1, 0, 1, "180.00,30", "right"},
        {1, 0, 1, "30,180", "wrong"},  // the amounts are asked in the order of the rates
        {1, 0, 1, "180", "wrong"},     // one amount only
        {2, 1, 1, "180,30", "right"},
        {2, 1, 1, "30,180", "wrong"},  // the amounts are asked in the order of the percents
        {3, 1, 1, "640,80", "right"},
        {3, 1, 1, "80,640", "wrong"},   // the plane's rate is asked first
        {3, 1, 1, "720,560", "wrong"},  // the rates with and against the jetstream
        {3, 1, 1, "640,-80", "wrong"},  // sign slip
    };
    testing::expectNotationVerdicts(a810, cases);
}

}  // namespace
}  // namespace vovevez
