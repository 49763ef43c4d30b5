// Section 8.9: the motion problems of the worked examples (built from given draws) with the
// table header the generator writes, the restarts, every answer checked against the time
// equation of its level in whole numbers over many seeds, and the worked solution's lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chapters/ch08/ch08.h"
#include "rate_table_support.h"
#include "solution_support.h"
#include "solution_transcript.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using FractionMotionTest = testing::SolutionTest;
using testing::buildFromDraws;
using testing::GeneratorTest;
using testing::numbersIn;
using testing::tableText;

// One pass: the rates as multiples of the record's base rate, then the two times.
std::vector<double> passDraws(std::int32_t rate1, std::int32_t rate2, std::int32_t hours1, std::int32_t hours2)
{
    return {GeneratorTest::drawOf(rate1, 1, 5), GeneratorTest::drawOf(rate2, 1, 5), GeneratorTest::drawOf(hours1, 2, 6),
            GeneratorTest::drawOf(hours2, 2, 6)};
}

void buildTrip(std::int32_t lvl, std::int32_t type, const std::vector<double>& draws)
{
    buildFromDraws(a809, lvl, type, draws);
}

std::vector<double> windDraws(std::int32_t still, std::int32_t hours, std::int32_t wind, std::int32_t base)
{
    std::vector<double> draws = passDraws(still, still == 1 ? 2 : 1, hours, 2);
    draws.push_back(GeneratorTest::drawOf(wind, 1, still * base / 5));
    return draws;
}

enum Traveller { plane = 1, boat, student, car, train };

struct TripCase {
    std::int32_t level;
    Traveller type;
    std::vector<double> draws;
    const char* problem;
    const char* answer;
};

const TripCase examples[] = {
    {1, plane, passDraws(1, 3, 3, 4),
     "A plane  goes  300 miles and returns over a different route for  1200 miles. If the rate of the return trip was "
     "3 times the rate going and the total time was  7 hrs , find the rate going.",
     "100"},
    {2, boat, passDraws(3, 2, 4, 6),
     "A boat  goes  120 miles and returns in the same amount of time on a different route for  80 miles. If the rate "
     "of the returning  is 10 mph LESS than the rate going, find the rate going.",
     "30"},
    {3, car, passDraws(1, 3, 5, 4),
     "A car  goes  50 miles and returns on a different route for  120 miles. If the rate of the return trip was 3 "
     "times the rate going and the time returning  is 1 hours LESS than the time going, find the rate going.",
     "10"},
    {4, plane, windDraws(3, 3, 20, 100),
     "A plane  goes  300 mph in calm air. With the jetstream  it can go  960 miles in the same time that it can go  "
     "840 miles against the jetstream. Find the rate of the jetstream.",
     "20"},
};

TEST_F(FractionMotionTest, RecordsOfTheWorkedExamples)
{
    for (const TripCase& c : examples) {
        clearpixgrid();
        buildTrip(c.level, c.type, c.draws);
        SCOPED_TRACE(::testing::Message() << "level " << c.level);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.answer);
        EXPECT_EQ(INSTRUCTIONS, "Find the missing rate.");
        EXPECT_EQ(maxTIPE, c.level == 4 ? 2 : 5);
        EXPECT_EQ(tableText(), "| Rate| Time| Distance/|||/|||/Totals|||");
        EXPECT_EQ(verdictOn(ANS), "right");
    }
    // A level above the last is lowered to it; only the plane and the boat have a wind or current.
    buildTrip(5, boat, windDraws(3, 4, 2, 10));
    EXPECT_EQ(level, 4);
    EXPECT_EQ(ANS, "2");
    EXPECT_EQ(Q, "current");
}

// A ratio of 1.5 (20 and 30 mph) restarts level 1; equal times restart level 3.
TEST_F(FractionMotionTest, RestartsKeepRatesWhole)
{
    std::vector<double> draws = passDraws(2, 3, 3, 4);
    for (double d : passDraws(1, 4, 3, 4)) draws.push_back(d);
    buildTrip(1, car, draws);
    EXPECT_EQ(AMT4, 4);
    EXPECT_EQ(ANS, "10");
    draws = passDraws(1, 3, 4, 4);
    for (double d : passDraws(1, 3, 5, 4)) draws.push_back(d);
    buildTrip(3, car, draws);
    EXPECT_EQ(time3, -1);
    EXPECT_EQ(ANS, "10");
}

// Every answer put into its level's time equation, read from the problem text, in whole
// numbers: the times add up, are equal, differ by the hours given, or match with and against.
TEST_F(FractionMotionTest, AnswersSatisfyTheTimeEquation)
{
    forEveryProblem(a809, 4, 5, seedCount("VOVEVEZ_SEEDS", 40), [](std::int32_t lvl, std::int32_t type) {
        if (type > maxTIPE) return;
        const std::vector<std::int64_t> k = numbersIn(PROBLEM);
        const std::int64_t x = std::stoll(ANS);
        const bool less = PROBLEM.find("LESS") != std::string::npos;
        ASSERT_GT(x, 0);
        switch (lvl) {
        case 1: {  // d1/x + d2/(r x) = total
            ASSERT_EQ(k.size(), 4u);
            EXPECT_EQ(k[0] * k[2] + k[1], k[3] * k[2] * x);
            break;
        }
        case 2: {  // d1/x = d2/(x + difference)
            ASSERT_EQ(k.size(), 3u);
            const std::int64_t difference = less ? -k[2] : k[2];
            EXPECT_EQ(k[0] * (x + difference), k[1] * x);
            EXPECT_GT(x + difference, 0);
            break;
        }
        case 3: {  // d2/(r x) = d1/x + hours
            ASSERT_EQ(k.size(), 4u);
            const std::int64_t hours = less ? -k[3] : k[3];
            EXPECT_EQ(k[1], k[2] * k[0] + hours * k[2] * x);
            break;
        }
        default: {  // d1/(S + x) = d2/(S - x), the wind at most a fifth of S
            ASSERT_EQ(k.size(), 3u);
            EXPECT_EQ(k[1] * (k[0] - x), k[2] * (k[0] + x));
            EXPECT_LE(5 * x, k[0]);
            break;
        }
        }
        EXPECT_EQ(verdictOn(ANS), "right");
    });
}

TEST_F(FractionMotionTest, WorkedSolutionsOfTheExamples)
{
    const struct {
        std::size_t example;
        const char* runs;  // the problem box's text, "|" where a fraction or a row changes
        const char* table;
        std::size_t steps;
    } cases[] = {
        {0, "300|x|+|1200|3x|=7|300|x|+|400|x|=7|700|x|=7|7x=700|x=100mph",
         "| Rate| Time| Distance/goes|x| 300/x| 300/returns| 3x| 1200/ 3x| 1200/Totals|| 7|", 8},
        {1, "120|x|=|80|x-10|120(x-10)=80x|120x-1200=80x|120x-80x=1200|40x=1200|x=30mph",
         "| Rate| Time| Distance/goes|x| 120/x| 120/returns|x-10| 80/x-10| 80/Totals|||", 7},
        {2, "120|3x|=|50|x|-1|40|x|=|50|x|-1|40x|x|=|50x|x|-1x|40=50-x|40-50=-x|-10=-x|x=10mph",
         "| Rate| Time| Distance/goes|x| 50/x| 50/returns|3x| 120/3x| 120/Totals|||", 9},
        {3, "960|300+x|=|840|300-x|960(300-x)=840(300+x)|288000-960x=252000+840x|288000-252000=960x+840x|36000=1800x|"
            "x=20mph",
         "| Rate| Time| Distance/with|300+x| 960/300+x| 960/against|300-x| 840/300-x| 840/Totals|||", 6},
    };
    for (const auto& c : cases) {
        const TripCase& e = examples[c.example];
        emptyGrid();
        buildTrip(e.level, e.type, e.draws);
        SCOPED_TRACE(::testing::Message() << "level " << e.level);
        play(howtoa809);
        EXPECT_EQ(solutionRuns(), c.runs);
        EXPECT_EQ(tableText(), c.table);
        EXPECT_EQ(steps.size(), c.steps);
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    }
    // The comparison of levels 2 and 3 starts its sentence; level 1's follows " The ".
    emptyGrid();
    buildTrip(2, boat, examples[1].draws);
    play(howtoa809);
    EXPECT_EQ(messages()[2], " The rate of the returning  is 10 mph LESS than the rate going. Let x-10= the rate returning.");
    emptyGrid();
    buildTrip(1, plane, examples[0].draws);
    play(howtoa809);
    EXPECT_EQ(messages()[2], " The rate of the return trip was 3 times the rate going. Let  3x= the rate returning.");
    // The cross-multiplied line starts beside the fraction lines, from the row of the first.
    EXPECT_GT(runOf("7x=700").x, runOf("1200").x);
    EXPECT_LT(runOf("7x=700").y, runOf("400").y);
    std::filesystem::create_directories("/tmp/shots");
    saveShots("s809_level1");
    saveWindowShot("s809_level1");
}

TEST_F(FractionMotionTest, SolutionsStayInTheBox)
{
    for (std::int32_t lvl = 1; lvl <= 4; ++lvl)
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            emptyGrid();
            build(a809, lvl, 0, seed);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << ": " << PROBLEM);
            play(howtoa809);
            EXPECT_EQ(drawnOutsideTheBox(), "");
        }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(FractionMotionTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "200", "right"},
        {1, 1, 1, "200.0", "right"},
        {1, 1, 1, "400", "wrong"},  // the rate returning, not going
        {2, 1, 1, "300", "right"},
        {2, 1, 1, "400", "wrong"},   // the rate returning, not going
        {2, 1, 1, "-300", "wrong"},  // sign slip
        {4, 1, 1, "27", "right"},
        {4, 1, 1, "27.0", "right"},
        {4, 1, 1, "327", "wrong"},  // the rate with the jetstream
        {4, 1, 1, "-27", "wrong"},  // sign slip
    };
    testing::expectNotationVerdicts(a809, cases);
}

}  // namespace
}  // namespace vovevez
