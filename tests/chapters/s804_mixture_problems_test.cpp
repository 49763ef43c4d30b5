// Section 8.4: the generator's records and table labels on the worked examples, its redraws
// (an evaporation never leaves a mixture of 100 percent or more), its answer keys recomputed from
// the numbers of the problem text over many seeds, and the worked solution's table and lines.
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

using MixtureTest = testing::SolutionTest;
using testing::amountAndRateDraws;
using testing::buildFromDraws;
using testing::numbersIn;
using testing::tableText;

void buildMixture(std::int32_t lvl, std::int32_t type, std::int32_t a, std::int32_t b,
                  const std::vector<std::int32_t>& rates)
{
    buildFromDraws(a804, lvl, type, amountAndRateDraws(a, b, rates));
}

struct MixtureCase {
    std::int32_t level, type, first, second;
    std::vector<std::int32_t> rates;
    const char* problem;
    const char* answer;
    const char* alternative;
    const char* equation;
    const char* labels;  // cells (1, 0), (2, 0) and (3, 0) after the generator
};

const MixtureCase examples[] = {
    {1, 1, 120, 80, {15, 10},
     "A student mixes  120 mL of a solution  which is  15%  acid  with 80 mL of another which is  10%  acid . Find the "
     "total amount of  acid  in the mixture.",
     "26", "", ".15(120)+.10(80)=x", " 15%| 10%|"},
    {2, 3, 120, 80, {15, 10},
     "A student mixes  120 mL of a drink  which is  15%  fruit juice  with 80 mL of another which is  10%  fruit juice "
     ". Find the percent of  fruit juice  in the mixture.",
     "13%", ".13", ".15(120)+.10(80)=x(200)", " 15%| 10%|"},
    {3, 1, 120, 80, {15, 10},
     "How many mL of a   15%  acid  solution and a  10%  acid  solution must be mixed to get  200 mL of a   13%   "
     "solution ",
     "120,80", "", ".15x+.10(200-x)=.13(200)", " 15%| 10%|"},
    {4, 5, 120, 80, {15, 10},
     "How many grams of a   15%  gold  alloy must be mixed with 80 grams of a  10%  gold  alloy to get a  13%   gold  "
     "alloy .",
     "120", "", ".15x+.10(80)=.13(x+80)", " 15%| 10%|"},
    {5, 1, 120, 80, {15, 10},
     " 120 mL of a  15%  acid  solution is mixed with 80 mL of another acid  solution . The resulting solution is  13%  "
     "acid  solution .Find the percent of  acid  in the 80 mL of solution ",
     "10%", ".10", ".15(120)+x(80)=.13(200)", " 15%|| 13%"},
    {6, 1, 150, 100, {10},
     "How many mL of pure  acid  must be mixed with 100 mL of a  10%  acid  solution to get a  64%   acid  solution .",
     "150", "", "1.00x+.10(100)=.64(x+100)", " 100%| 10%|"},
    {7, 1, 200, 50, {15},
     "How many mL of water must be evaporated from 200 mL of a  15%  acid  solution to get a  20%   acid  solution .",
     "50", "", ".15(200)-.00x=.20(200-x)", " 15%| 0%|"},
    {8, 4, 150, 100, {},
     "How many mL of pure  salt  and how many mL of water must be mixed to get 250 of a  60%   salt  solution .",
     "150,100", "", "1.00x+.00(250-x)=.60(250)", " 100%| 0%|"},
};

TEST_F(MixtureTest, RecordsAndLabelsOfTheWorkedExamples)
{
    for (const MixtureCase& c : examples) {
        buildMixture(c.level, c.type, c.first, c.second, c.rates);
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ": " << PROBLEM);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.answer);
        EXPECT_EQ(altCPT, c.alternative);
        EXPECT_EQ(altANS, c.alternative);
        EXPECT_EQ(EQuation, c.equation);
        EXPECT_EQ(maxTIPE, c.level > 6 ? 4 : 8);
        EXPECT_EQ(TIPE, c.type);
        EXPECT_EQ(CENTER, "no");
        EXPECT_EQ(INSTRUCTIONS, std::string(c.answer).find(',') != std::string::npos
                                    ? "Solve for the missing amounts. Separate the 2 answers with a comma."
                                    : "Solve for the missing amount.");
        EXPECT_EQ(LF->pixgrid.textMatrix(1, 0) + "|" + LF->pixgrid.textMatrix(2, 0) + "|" + LF->pixgrid.textMatrix(3, 0),
                  c.labels);
        // A percent written to the table lost its trailing blank before it was framed.
        EXPECT_EQ(P1, " " + LF->pixgrid.textMatrix(1, 0) + " ");
        EXPECT_TRUE(CPTval.empty());
    }
    buildMixture(12, 2, 150, 100, {});
    EXPECT_EQ(level, 8);
    EXPECT_EQ(THING + KIND + UNIT, " solution  iodine  mL ");
}

// An evaporation that would take away all the water or more (300 mL at 19% less 290 mL gives
// 570%) is drawn again; so are a second amount not below the first at levels 7 and 8, and equal
// amounts at any level.
TEST_F(MixtureTest, RedrawsImpossibleMixtures)
{
    std::vector<double> draws = amountAndRateDraws(300, 290, {19});
    for (double d : amountAndRateDraws(200, 50, {15})) draws.push_back(d);
    buildFromDraws(a804, 7, 1, draws);
    EXPECT_EQ(ANS, "50");
    EXPECT_EQ(P3, "  20%  ");

    draws = amountAndRateDraws(100, 150, {});
    for (double d : amountAndRateDraws(150, 100, {})) draws.push_back(d);
    buildFromDraws(a804, 8, 1, draws);
    EXPECT_EQ(ANS, "150,100");

    // 200 mL at 5% and 100 mL at 11% make exactly 7%.
    draws = amountAndRateDraws(100, 100, {15, 5});
    for (double d : amountAndRateDraws(200, 100, {5, 11})) draws.push_back(d);
    buildFromDraws(a804, 2, 1, draws);
    EXPECT_EQ(ANS, "7%");
    EXPECT_EQ(altCPT, ".07");
}

// The key and the alternative of the problem just built, recomputed from the numbers the student
// reads in its text, in whole numbers; the mixture's percent strictly between the percents of its
// parts. The two amounts of levels 3 and 8 are in the order the question names them, with no
// alternative: the other order is another answer.
struct MixtureKey {
    std::string expected, alternative, swapped;
};
MixtureKey mixtureKeyFromTheText(std::int32_t lvl)
{
    const std::vector<std::int64_t> k = numbersIn(PROBLEM);
    const auto pair = [](std::int64_t a, std::int64_t b) { return std::to_string(a) + "," + std::to_string(b); };
    const auto between = [](std::int64_t mid, std::int64_t a, std::int64_t b) {
        return (a < mid && mid < b) || (b < mid && mid < a);
    };
    MixtureKey key;
    switch (lvl) {
    case 1:
    case 2: {
        EXPECT_EQ(k.size(), 4u);
        if (k.size() != 4u) return key;
        const std::int64_t hundredths = k[0] * k[1] + k[2] * k[3];
        EXPECT_EQ(hundredths % 100, 0);
        EXPECT_EQ(hundredths % (k[0] + k[2]), 0);
        const std::int64_t percent = hundredths / (k[0] + k[2]);
        EXPECT_TRUE(between(percent, k[1], k[3]));
        if (lvl == 1) {
            key.expected = std::to_string(hundredths / 100);
        } else {
            key.expected = std::to_string(percent) + "%";
            key.alternative = testing::decimalOfPercent(percent);
        }
        break;
    }
    case 3: {
        EXPECT_EQ(k.size(), 4u);
        if (k.size() != 4u) return key;
        const std::int64_t p1 = k[0], p2 = k[1], total = k[2], p3 = k[3];
        EXPECT_TRUE(between(p3, p1, p2));
        EXPECT_EQ(total * (p3 - p2) % (p1 - p2), 0);
        const std::int64_t x = total * (p3 - p2) / (p1 - p2);
        key.expected = pair(x, total - x);
        key.swapped = pair(total - x, x);
        break;
    }
    case 4:
    case 6: {
        // Level 6 reads no first percent: the pure ingredient is 100%.
        const std::int64_t p1 = lvl == 4 ? k[0] : 100;
        const std::size_t at = lvl == 4 ? 1 : 0;
        EXPECT_EQ(k.size(), at + 3);
        if (k.size() != at + 3) return key;
        const std::int64_t second = k[at], p2 = k[at + 1], p3 = k[at + 2];
        EXPECT_TRUE(between(p3, p1, p2));
        EXPECT_EQ(second * (p3 - p2) % (p1 - p3), 0);
        key.expected = std::to_string(second * (p3 - p2) / (p1 - p3));
        break;
    }
    case 5: {
        EXPECT_EQ(k.size(), 5u);
        if (k.size() != 5u) return key;
        const std::int64_t first = k[0], p1 = k[1], second = k[2], p3 = k[3];
        const std::int64_t top = p3 * (first + second) - p1 * first;
        EXPECT_EQ(top % second, 0);
        const std::int64_t p2 = top / second;
        EXPECT_TRUE(between(p3, p1, p2));
        EXPECT_TRUE(p2 >= 5 && p2 <= 19);
        key.expected = std::to_string(p2) + "%";
        key.alternative = (p2 < 10 ? ".0" : ".") + std::to_string(p2);
        break;
    }
    case 7: {
        EXPECT_EQ(k.size(), 3u);
        if (k.size() != 3u) return key;
        const std::int64_t start = k[0], p1 = k[1], p3 = k[2];
        EXPECT_GT(p3, p1);
        EXPECT_LT(p3, 100);
        EXPECT_EQ(start * (p3 - p1) % p3, 0);
        const std::int64_t water = start * (p3 - p1) / p3;
        EXPECT_LT(water, start);
        key.expected = std::to_string(water);
        break;
    }
    default: {
        EXPECT_EQ(k.size(), 2u);
        if (k.size() != 2u) return key;
        const std::int64_t total = k[0], p3 = k[1];
        EXPECT_GT(p3, 50);
        EXPECT_LT(p3, 100);
        EXPECT_EQ(total * p3 % 100, 0);
        key.expected = pair(total * p3 / 100, total - total * p3 / 100);
        key.swapped = pair(total - total * p3 / 100, total * p3 / 100);
        break;
    }
    }
    return key;
}

// The record against the key recomputed from the text: shown answer, key and alternative, the key
// and the alternative judged right and the two amounts swapped judged wrong.
void expectTheKeyOfTheText(std::int32_t lvl)
{
    const MixtureKey key = mixtureKeyFromTheText(lvl);
    EXPECT_EQ(ANS, key.expected);
    EXPECT_EQ(CPT, key.expected);
    EXPECT_EQ(altCPT, key.alternative);
    EXPECT_EQ(testing::GeneratorTest::verdictOn(ANS), "right");
    if (!key.alternative.empty()) { EXPECT_EQ(testing::GeneratorTest::verdictOn(key.alternative), "right"); }
    if (!key.swapped.empty()) { EXPECT_EQ(testing::GeneratorTest::verdictOn(key.swapped), "wrong"); }
}

// Every answer key recomputed from the numbers the student reads in the problem.
TEST_F(MixtureTest, AnswerKeysSolveTheProblemText)
{
    forEveryProblem(a804, 8, 8, seedCount("VOVEVEZ_SEEDS", 30), [](std::int32_t lvl, std::int32_t type) {
        if (lvl > 6 && type > 4) return;
        for (int n = 1; n <= 2; ++n) {
            EXPECT_EQ(X(n) % 10, 0);
            EXPECT_GE(X(n), 10);
            EXPECT_LE(X(n), 300);
        }
        EXPECT_NE(X(1), X(2));
        expectTheKeyOfTheText(lvl);
    });
}

// The two amounts of levels 3 and 8 over many seeds of every type: in the order asked, the other
// order wrong.
TEST_F(MixtureTest, TwoAmountsInTheOrderAskedOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 300);
    for (const std::int32_t lvl : {3, 8}) {
        for (std::int32_t type = 1; type <= (lvl == 3 ? 8 : 4); ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a804, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << ANS);
                expectTheKeyOfTheText(lvl);
                ASSERT_FALSE(HasFailure());
            }
        }
    }
}

// The level 3 example step by step: the table after each step, the lines of both columns, and
// the ingredient's word trimmed by the table.
TEST_F(MixtureTest, PartAndRestSolutionFillsTheTable)
{
    buildMixture(3, 1, 120, 80, {15, 10});
    std::vector<std::string> tables;
    onStep = [&](std::size_t) { tables.push_back(tableText()); };
    play(howtoa804);
    onStep = nullptr;
    EXPECT_EQ(KIND, " acid");
    const std::vector<std::string> said = messages();
    ASSERT_EQ(said.size(), 10u);
    EXPECT_EQ(said[2], " The key words IMPLIED in this problem are :PART at  15%  and THE REST at  10% \r Separate  200 "
                       "into 2 parts: x and (200-x)");
    EXPECT_EQ(said[6], " He must use x=120 at   15%  Now, compute (200-x) the amount at   10% ");
    EXPECT_EQ(said[8], " The total  acid is 18.00+8.00 or  26");
    EXPECT_EQ(said[9], " To find the percentage of  acid in the mixture divide the total  acid by the total amount.");
    ASSERT_EQ(tables.size(), 10u);
    EXPECT_EQ(tables[0], "| percent| amount| acid/ 15%|.15||/ 10%|.10||/TOTALS|.13||");
    EXPECT_EQ(tables[3], "| percent| amount| acid/part|.15|x|.15x/the rest|.10|(200-x)|.10(200-x)/TOTALS|.13| 200|.13(200)");
    EXPECT_EQ(tables[9], "| percent| amount| acid/part|.15| 120|18.00/the rest|.10| 80|8.00/TOTALS|.13| 200| 26");
    const std::vector<std::string> expectedRows = {".15x+.10(200-x)=.13(200)", "15x+10(200-x)=13(200)", "15x+2000-10x=2600",
                                                   "15x-10x=2600-2000", "5x=600", "x=600/5"};
    for (const std::string& row : expectedRows) EXPECT_TRUE(spelled(row)) << row;
    EXPECT_TRUE(spelled("x=120 at   15%"));
    EXPECT_TRUE(spelled("(200-x)= 200-120= 80 at  10%"));
    EXPECT_TRUE(spelled("PERCENT=26/200"));
    EXPECT_TRUE(spelled("PERCENT=.13"));
    EXPECT_TRUE(spelled("PERCENT=  13%"));
    // The percent check starts a second column on the row of the first solution line.
    EXPECT_EQ(runOf("PERCENT=26/200").y, runOf(".15x+.10(200-x)=.13(200)").y);
    EXPECT_GT(runOf("PERCENT=26/200").x, runOf(".15x+.10(200-x)=.13(200)").x);
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// The other paths on their examples: the lines solved, the table they end with and their last
// message; the division line only when the coefficient is not 1.
TEST_F(MixtureTest, WorkedSolutionsOfTheOtherLevels)
{
    const struct {
        std::int32_t level, first, second;
        std::vector<std::int32_t> rates;
        std::vector<std::string> lines;
        const char* table;
        const char* lastMessage;
    } cases[] = {
        {1, 120, 80, {15, 10}, {".15(120)+.10(80)=x", "18+8=x", "26=x"},
         "| percent| amount| acid/ 15%|.15|120|.15(120)/ 10%|.10|80|.10(80)/TOTALS|| 200| 26",
         " Solve the equation for the total  acid"},
        {2, 120, 80, {15, 10},
         {"15(120)+10(80)=100x(200)", "1800+800=20000x", "2600=20000x", "2600/20000=x", ".13=x", "13%=x"},
         "| percent| amount| acid/ 15%|.15|120|.15(120)/ 10%|.10|80|.10(80)/TOTALS|x| 200|x(200)",
         " Solve the equation for the percent of  acid in the mixture."},
        {4, 120, 80, {15, 10},
         {"15x+10(80)=13(x+80)", "15x+800=13x+1040", "15x-13x=1040-800", "2x=240", "x=240/2", "x=120 at   15%",
          "26/200=.13", "=13%"},
         "| percent| amount| acid/first|.15| 120|18.00/second|.10| 80|8.00/TOTALS|.13| 200|26.00",
         " Divide the total  acid by the total amount."},
        {5, 120, 80, {15, 10},
         {"15(120)+100x(80)=13(200)", "1800+8000x=2600", "8000x=2600-1800", "8000x=800", "x=800/8000", "x=.10", "x=10%"},
         "| percent| amount| acid/ 15%|.15|120|.15(120)/??%|x|80|x(80)/TOTALS|.13| 200|.13( 200)",
         " Solve the equation for the percent of  acid in the 80 mL  acid"},
        {6, 150, 100, {10},
         {"100x+10(100)=64(x+100)", "100x+1000=64x+6400", "100x-64x=6400-1000", "36x=5400", "x=5400/36",
          "x=150 at   100%"},
         "| percent| amount| acid/first|1.00| 150|150.00/second|.10| 100|10.00/TOTALS|.64| 250|160.00",
         " Divide the total  acid by the total amount."},
        {7, 200, 50, {15},
         {"15(200)-0x=20(200-x)", "15(200)=20(200-x)", "3000=4000-20x", "20x=4000-3000", "20x=1000", "x=1000/20", "x=50",
          "30/150=.2", "=20%"},
         "| percent| amount| acid/first|.15| 200|30.00/water|.00| 50|0.00/TOTALS|.20| 150|30.00",
         " Divide the total  acid by the total amount."},
        {8, 150, 100, {},
         {"1.00x+.00(250-x)=.60(250)", "100x+0(250-x)=60(250)", "100x=15000", "x=15000/100", "x=150 at   100%"},
         "| percent| amount| acid/part|1.00| 150|150.00/the rest|.00| 100|0.00/TOTALS|.60| 250| 150",
         " To find the percentage of  acid in the mixture divide the total  acid by the total amount."},
    };
    for (const auto& c : cases) {
        buildMixture(c.level, 1, c.first, c.second, c.rates);
        SCOPED_TRACE(::testing::Message() << "level " << c.level);
        play(howtoa804);
        for (const std::string& line : c.lines) EXPECT_TRUE(spelled(line)) << line;
        EXPECT_EQ(tableText(), c.table);
        EXPECT_EQ(messages().back(), c.lastMessage);
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    }
    // The first percent one point above the mixture's: the coefficient is 1 and the division
    // line is left out.
    const std::uint64_t seed = seedWhere(a804, 4, 1, [] { return std::lround(pct1 * 100) - std::lround(pct3 * 100) == 1; });
    ASSERT_NE(seed, 0u);
    build(a804, 4, 1, seed);
    clearpixgrid();
    play(howtoa804);
    EXPECT_EQ(Q1, 1);
    EXPECT_TRUE(hasRow("x=" + std::to_string(X(1))));
    EXPECT_FALSE(spelled("/1"));
}


// Every level's solution stays inside the problem box; the table of the example is saved for
// the eye under /tmp/shots.
TEST_F(MixtureTest, SolutionsStayInTheBoxAndShots)
{
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl)
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            clearpixgrid();
            build(a804, lvl, 1, seed);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " seed " << seed << ": " << PROBLEM);
            play(howtoa804);
            EXPECT_EQ(drawnOutsideTheBox(), "");
        }
    buildMixture(3, 1, 120, 80, {15, 10});
    std::filesystem::create_directories("/tmp/shots");
    play(howtoa804);
    saveShots("s804_level3");
    saveWindowShot("s804_level3");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s804_level3_window.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(MixtureTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "21", "right"},
        {1, 1, 1, "21.0", "right"},
        {1, 1, 1, "16.2", "wrong"},  // the acid of the first solution only
        {2, 1, 1, "10%", "right"},
        {2, 1, 1, "10.0%", "right"},
        {2, 1, 1, ".10", "right"},
        {2, 1, 1, "0.1", "right"},
        {2, 1, 1, "12.5%", "wrong"},  // the mean of the two percents
        {2, 1, 1, ".01", "wrong"},    // the decimal point one place off
        {3, 1, 1, "180,30", "right"},
        {3, 1, 1, "180, 30", "right"},
        {3, 1, 1, "30,180", "wrong"},  // the amounts are asked in the order of the percents
        {5, 1, 1, "16%", "right"},
        {5, 1, 1, "0.16", "right"},
        {5, 1, 1, "1.6", "wrong"},  // the decimal point one place off
        {7, 1, 1, "80", "right"},
        {7, 1, 1, "60", "wrong"},  // the solution left, not the water evaporated
        {8, 1, 1, "140,60", "right"},
        {8, 1, 1, "60,140", "wrong"},  // the pure acid is asked first, then the water
    };
    testing::expectNotationVerdicts(a804, cases);
}

}  // namespace
}  // namespace vovevez
