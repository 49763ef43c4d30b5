// Section 8.5: the problem records of the worked examples (built from given draws), the redraws
// that keep answers tidy, every answer key recomputed from the numbers of the problem text over
// many seeds, and the worked solution's table, lines and steps.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "chapters/ch08/ch08.h"
#include "rate_table_support.h"
#include "solution_support.h"
#include "solution_transcript.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using MotionTest = testing::SolutionTest;
using testing::buildFromDraws;
using testing::tableText;

enum Vehicle { student = 1, car, train, plane, ship, jogger };

// The draws of one pass: the rates as multiples of the vehicle's unit, then the two times.
std::vector<double> passDraws(std::int32_t rate1, std::int32_t rate2, std::int32_t hours1, std::int32_t hours2)
{
    return {testing::GeneratorTest::drawOf(rate1, 1, 5), testing::GeneratorTest::drawOf(rate2, 1, 5),
            testing::GeneratorTest::drawOf(hours1, 2, 6), testing::GeneratorTest::drawOf(hours2, 2, 6)};
}

// A problem of the vehicle from the given passes.
void buildMotion(std::int32_t lvl, std::int32_t type, Vehicle vehicle, const std::vector<std::vector<double>>& passes)
{
    std::vector<double> draws = {testing::GeneratorTest::drawOf(vehicle, 1, 6)};
    for (const auto& pass : passes) draws.insert(draws.end(), pass.begin(), pass.end());
    buildFromDraws(a805, lvl, type, draws);
}

struct MotionCase {
    std::int32_t level, type;
    Vehicle vehicle;
    std::int32_t rate1, rate2, hours1, hours2;  // rates as multiples of the vehicle's unit
    const char* problem;
    const char* instructions;
    const char* answer;
    const char* equation;
};

const MotionCase examples[] = {
    {1, 1, car, 3, 4, 3, 4,
     "A  car goes  3 hrs at  30 mph and returns on a different route for  4 hrs at 40 mph",
     "Find the total distance traveled.", "250", "30(3)+40(4)=x"},
    {1, 2, car, 3, 4, 2, 6,
     "A  car goes  2 hrs at  30 mph and returns on a different route for  6 hrs at 40 mph",
     "Find the average rate the  car traveled for the total trip.", "37.5", "30(2)+40(6)=8x"},
    {2, 1, car, 5, 3, 3, 5,
     "Two cars leave the same garage at the same time going in opposite directions. The rate of the 2nd  car is 20 "
     "mph LESS than the 1st.  After 3 hrs they are  240 miles apart.",
     "Find the rate of the 1st car.", "50", "3x+3(x-20)=240"},
    {2, 2, car, 3, 5, 3, 2,
     "Two  cars  240 miles apart leave at the same time going toward each other. The rate of the 2nd  car is 20 mph "
     "MORE than the 1st. After 3 hrs they meet. ",
     "Find the rate of the 1st car.", "30", "3x+3(x+20)=240"},
    {2, 3, train, 2, 3, 3, 6,
     "Two trains leave the same station at the same time going in opposite directions. Their rates are  40 mph and  "
     "60 mph. ",
     "In how many hours will they be 300 miles apart.", "3", "40x+60x=300"},
    {2, 4, student, 1, 2, 3, 4,
     "Two students  9 miles apart leave at the same time going toward each other. Their rates are  1 mph and  2 mph.",
     "In how many hours will they meet.", "3", "x+2x=9"},
    {2, 5, plane, 3, 5, 2, 3,
     "A plane travels a total of  2100 miles. The 1st part of the trip at the rate of 300 mph and the 2nd part at  500 "
     "mph. The total time is  5 hours.",
     "Find the time of the 1st part of the trip.", "2", "300x+500(5-x)=2100"},
    {3, 3, car, 3, 4, 4, 2,
     "At 1 pm a car leaves a garage at the rate of 30 mph.  1 hours later, a 2nd car leaves the same garage going in "
     "the same direction at  40 mph.",
     "At what time will the 2nd car overtake the 1st?", "5", "30(x+1)=40x"},
    // The draw gives the faster rate first; the two are exchanged.
    {3, 1, car, 4, 3, 2, 2,
     "At 1 pm a car leaves a garage at the rate of 30 mph.  .5 hours later, a 2nd car leaves the same garage going in "
     "the same direction at  40 mph.",
     "After how many hours will the 2nd car overtake the 1st?", "1.5", "30(x+.5)=40x"},
    {4, 2, car, 2, 5, 3, 2,
     "Two cars leave the same garage at the same time going in the same direction. The rate of the 2nd car is  10 "
     "mph MORE than  twice the 1st. After 3 hrs  the 2nd car is 90 miles ahead of the 1st. ",
     "Find the rate of the 1st car.", "20", "3(2x+10)R=D3x+90"},
    {4, 1, car, 2, 4, 3, 2,
     "Two cars leave the same garage at the same time going in the same direction. The rate of the 2nd car is  twice "
     "the 1st. After 3 hrs  the 2nd car is 60 miles ahead of the 1st. ",
     "Find the rate of the 1st car.", "20", "3(2x)R=D3x+60"},
    {5, 2, ship, 1, 2, 4, 3,
     "A ship leaves a port at the rate of 50 mph and returns over the same route at  100 mph. The total time is  6 "
     "hours.",
     "How many hours was the first part of the trip?", "4", "50x=100(6-x)"},
};

TEST_F(MotionTest, RecordsOfTheWorkedExamples)
{
    for (const MotionCase& c : examples) {
        buildMotion(c.level, c.type, c.vehicle, {passDraws(c.rate1, c.rate2, c.hours1, c.hours2)});
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(INSTRUCTIONS, c.instructions);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.answer);
        EXPECT_EQ(EQuation, c.equation);
        EXPECT_EQ(TOPlevel, 5);
        const std::int32_t types[] = {2, 5, 3, 2, 3};
        EXPECT_EQ(maxTIPE, types[c.level - 1]);
        EXPECT_TRUE(altCPT.empty());
        EXPECT_EQ(verdictOn(ANS), "right");
    }
    // The clock hour is also accepted with "pm"; a wrong hour is not.
    buildMotion(3, 3, car, {passDraws(3, 4, 4, 2)});
    EXPECT_EQ(ALT(1), "5pm");
    EXPECT_EQ(verdictOn("5pm"), "right");
    EXPECT_EQ(verdictOn("4pm"), "wrong");
    // A level above the last is lowered to it.
    buildMotion(9, 2, ship, {passDraws(1, 2, 4, 3)});
    EXPECT_EQ(level, 5);
    EXPECT_EQ(ANS, "4");
}

// Untidy answers are drawn again (the vehicle stays): 250 miles in 7 hours has no average of two
// decimals; 10 and 30 mph for 2 hours give an overtaking time of .666...; an overtaking at a
// clock time that is not whole; "less than twice" asked with a rate above twice the first.
TEST_F(MotionTest, RedrawsUntidyAnswers)
{
    buildMotion(1, 2, car, {passDraws(3, 4, 3, 4), passDraws(3, 4, 2, 6)});
    EXPECT_EQ(ANS, "37.5");
    buildMotion(3, 1, car, {passDraws(1, 3, 2, 2), passDraws(3, 4, 2, 2)});
    EXPECT_EQ(ANS, "1.5");
    buildMotion(3, 3, car, {passDraws(3, 4, 2, 2), passDraws(3, 4, 4, 2)});
    EXPECT_EQ(ANS, "5");
    buildMotion(4, 1, car, {passDraws(2, 5, 3, 2), passDraws(2, 3, 3, 2)});
    EXPECT_EQ(AMT2 - 2 * AMT1, -10);
    EXPECT_EQ(ANS, "20");
    EXPECT_EQ(rate2, "(2x-10)");
    buildMotion(4, 2, car, {passDraws(2, 3, 3, 2), passDraws(1, 5, 2, 2)});
    EXPECT_EQ(rate2, "(2x+30)");
    EXPECT_EQ(ANS, "10");
}

// The numbers of a problem text, decimals included, with the ordinals "1st" and "2nd" and the
// "1 pm" start left out.
std::vector<double> valuesIn(std::string text)
{
    text = std::regex_replace(text, std::regex("1st|2nd|At 1 pm"), "");
    std::vector<double> out;
    static const std::regex number("[0-9]*\\.?[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod(it->str()));
    return out;
}

// Every answer key solved again from what the student reads, in plain arithmetic.
TEST_F(MotionTest, AnswerKeysSolveTheProblemText)
{
    forEveryProblem(a805, 5, 5, seedCount("VOVEVEZ_SEEDS", 40), [](std::int32_t lvl, std::int32_t type) {
        if (type > maxTIPE) return;
        const std::vector<double> k = valuesIn(PROBLEM + " " + INSTRUCTIONS);
        const bool less = PROBLEM.find("LESS") != std::string::npos;
        double expected = 0;
        // Every distance is its rate times its time.
        EXPECT_EQ(distance1, AMT1 * time1);
        EXPECT_NE(AMT1, AMT2);
        switch (lvl) {
        case 1: {
            ASSERT_EQ(k.size(), 4u);
            const double total = k[0] * k[1] + k[2] * k[3];
            expected = type == 1 ? total : total / (k[0] + k[2]);
            EXPECT_NEAR(expected * 100, std::round(expected * 100), 1e-9);
            break;
        }
        case 2:
            if (type <= 2) {
                ASSERT_EQ(k.size(), 3u);
                // Type 1 reads the difference, the hours, the distance; type 2 the distance first.
                const double apart = type == 1 ? k[2] : k[0];
                const double difference = (less ? -1 : 1) * (type == 1 ? k[0] : k[1]);
                const double hours = type == 1 ? k[1] : k[2];
                expected = (apart / hours - difference) / 2;
            } else if (type <= 4) {
                const double apart = type == 3 ? k[2] : k[0];
                const double r1 = type == 3 ? k[0] : k[1], r2 = type == 3 ? k[1] : k[2];
                expected = apart / (r1 + r2);
            } else {
                ASSERT_EQ(k.size(), 4u);
                expected = (k[0] - k[2] * k[3]) / (k[1] - k[2]);
            }
            break;
        case 3: {
            ASSERT_EQ(k.size(), 3u);
            EXPECT_LT(k[0], k[2]);
            const double hours = k[0] * k[1] / (k[2] - k[0]);
            // Both travel the same distance.
            EXPECT_NEAR(k[0] * (hours + k[1]), k[2] * hours, 1e-9);
            EXPECT_EQ(distance1, distance2);
            expected = type == 1 ? hours : type == 2 ? k[2] * hours : 1 + k[1] + hours;
            if (type == 3) { EXPECT_NEAR(expected, 1 + time1, 1e-9); }
            break;
        }
        case 4: {
            // The second rate is twice the first plus or minus the stated amount.
            const double difference = k.size() == 3 ? (less ? -k[0] : k[0]) : 0;
            const double hours = k[k.size() - 2], ahead = k.back();
            expected = ahead / hours - difference;
            EXPECT_EQ(AMT2, 2 * AMT1 + difference);
            EXPECT_TRUE(type == 1 ? difference <= 0 : difference >= 0);
            break;
        }
        default: {
            ASSERT_EQ(k.size(), 3u);
            EXPECT_LT(k[0], k[1]);
            const double out = k[1] * k[2] / (k[0] + k[1]);
            // The distance out equals the distance back.
            EXPECT_NEAR(k[0] * out, k[1] * (k[2] - out), 1e-9);
            expected = type == 1 ? k[0] * out : type == 2 ? out : k[2] - out;
            break;
        }
        }
        EXPECT_NEAR(platform::Val(ANS), expected, 1e-9);
        EXPECT_EQ(ANS, CPT);
        EXPECT_EQ(verdictOn(ANS), "right");
        if (lvl == 3 && type == 3) {
            EXPECT_EQ(verdictOn(ALT(1)), "right");
        }
    });
}

// The number of steps of every path, on seeds of each level and type.
TEST_F(MotionTest, StepCountsOfEveryPath)
{
    const std::vector<std::vector<std::size_t>> counts = {{5, 7}, {7, 7, 7, 7, 5}, {9, 8, 9}, {7, 7}, {7, 6, 6}};
    for (std::int32_t lvl = 1; lvl <= 5; ++lvl)
        for (std::int32_t type = 1; type <= static_cast<std::int32_t>(counts[lvl - 1].size()); ++type)
            for (std::uint64_t seed = 1; seed <= 3; ++seed) {
                emptyGrid();
                build(a805, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << ": " << PROBLEM);
                play(howtoa805);
                EXPECT_EQ(steps.size(), counts[lvl - 1][type - 1]);
                EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
                EXPECT_EQ(drawnOutsideTheBox(), "");
            }
}

TEST_F(MotionTest, WorkedSolutionsOfTheExamples)
{
    const struct {
        std::int32_t level, type;
        Vehicle vehicle;
        std::int32_t rate1, rate2, hours1, hours2;
        std::vector<std::string> lines;
        const char* table;
        std::vector<std::string> said;  // messages that must be among the steps
    } cases[] = {
        {1, 1, car, 3, 4, 3, 4, {"90+160=x", "250=x", "x=250 miles."},
         "| RATE| TIME| DISTANCE/goes|30| 3|90/returns|40| 4|160/TOTALS|||x", {" Let x= the total distance."}},
        {1, 2, car, 3, 4, 2, 6, {"R=D/T", "x=300/8", "x=37.5", "x=37.5 mph"},
         "| RATE| TIME| DISTANCE/goes|30| 2|60/returns|40| 6|240/TOTALS|x| 8| 300", {" Sum the times for the TOTAL time."}},
        {2, 1, car, 5, 3, 3, 5,
         {"3x+3(x-20)=240", "3x+3x-60=240", "6x-60=240", "6x=240+60", "6x=300", "x=300/6", "x=50",
          "1st  car rate=50 mph"},
         "| RATE| TIME| DISTANCE/1st| 50| 3| 150/2nd| 30| 3| 90/TOTALS||| 240",
         {" The rate of the 2nd  car is 20 mph LESS than the 1st. \r Let (x-20)= the rate of the 2nd  car",
          " Replace x=50 and (x-20)= 30 in the table and check."}},
        {2, 4, train, 2, 3, 3, 6, {"40x+60x=300", "100x=300", "x=300/100", "x=3"},
         "| RATE| TIME| DISTANCE/1st| 40|3| 120/2nd| 60|3| 180/TOTALS||| 300",
         {" Let x = the time it takes them to meetSince, they leave at the same time we use x for the time of each  "
          "train.",
          " After 3 hours the will meet"}},
        {2, 5, plane, 3, 5, 2, 3,
         {"300x+500(5-x)=2100", "300x+2500-500x=2100", "300x-500x=2100-2500", "-200x=-400", "x=-400/-200", "x=2"},
         "| RATE| TIME| DISTANCE/1st| 300|x| 300x/2nd| 500|5-x| 500(5-x)/TOTALS|| 5| 2100",
         {" Let x=the time of the first part and 5-x the time of the rest of the trip."}},
        {3, 3, car, 3, 4, 4, 2,
         {"30(x+1)=40x", "30x+30=40x", "30x-40x=-30", "-10x=-30", "x=-30/-10", "x=3", "2nd will overtake 1st at 5pm"},
         "| RATE| TIME| DISTANCE/1st| 30| 4| 120/2nd| 40| 3| 120/TOTALS|||",
         {" Letx+1=the time of the 1st  car since it left  1 hrs before it travelled more time.",
          "Since the second  car left 1 hours after the first, or at 2pm, and travelled for 3 hours, it overtakes the "
          "first at 5pm",
          " The time of the 1st  car is (x+1)=3+1=4"}},
        {4, 2, car, 2, 5, 3, 2,
         {"the 2nd car is 90 miles ahead of the 1st.", "3(2x+10)=3x+90", "6x+30=3x+90", "6x-3x=90-30", "3x=60",
          "x=60/3", "x=20"},
         "| RATE| TIME| DISTANCE/1st| 20| 3| 60/2nd| 50| 3| 150/TOTALS|||",
         {" The rate of the 2nd  car is (2x+10)\r(2x+10)=2(20)+10=40+10=50"}},
        {5, 1, ship, 1, 2, 4, 3,
         {"50x=100(6-x)", "50x=600-100x", "50x+100x=600", "150x=600", "x=600/150", "x=4hrs (GOING)",
          "6-x=6-4=2hrs RETURNING", "answer = 200 distance each way."},
         "| RATE| TIME| DISTANCE/GO| 50| 4| 200/RETURN| 100| 2| 200/TOTALS|| 6|", {"6-x is the the time returning."}},
    };
    for (const auto& c : cases) {
        emptyGrid();
        buildMotion(c.level, c.type, c.vehicle, {passDraws(c.rate1, c.rate2, c.hours1, c.hours2)});
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        play(howtoa805);
        for (const std::string& line : c.lines) EXPECT_TRUE(spelled(line)) << line;
        EXPECT_EQ(tableText(), c.table);
        const std::vector<std::string> said = messages();
        for (const std::string& text : c.said)
            EXPECT_NE(std::find(said.begin(), said.end(), text), said.end()) << text << "\n" << ::testing::PrintToString(said);
    }
}

// Level 4: the word "is" and the equal sign of the equation show in red; at exactly twice the
// first rate the constant terms and the end of the check chain are left out.
TEST_F(MotionTest, TwiceTheFirstColoursAndLeavesOutZero)
{
    buildMotion(4, 2, car, {passDraws(2, 5, 3, 2)});
    play(howtoa805);
    const std::vector<std::string> red = redPieces();
    EXPECT_NE(std::find(red.begin(), red.end(), "is"), red.end());
    EXPECT_NE(std::find(red.begin(), red.end(), "="), red.end());

    emptyGrid();
    buildMotion(4, 1, car, {passDraws(2, 4, 3, 2)});
    play(howtoa805);
    EXPECT_TRUE(spelled("6x=3x+60"));
    EXPECT_TRUE(spelled("6x-3x=60"));
    EXPECT_TRUE(spelled("3x=60"));
    EXPECT_EQ(messages()[5], " The rate of the 2nd  car is (2x)\r(2x)=2(20)=40");
}

TEST_F(MotionTest, RoundTripMarksTheAskedLine)
{
    for (std::int32_t type = 1; type <= 3; ++type) {
        emptyGrid();
        buildMotion(5, type, ship, {passDraws(1, 2, 4, 3)});
        SCOPED_TRACE(type);
        play(howtoa805);
        EXPECT_EQ(spelled("x=4hrs (GOING)(answer)"), type == 2);
        EXPECT_EQ(spelled("6-x=6-4=2hrs RETURNING (answer)"), type == 3);
        EXPECT_EQ(spelled("answer = 200 distance each way."), type == 1);
    }
    std::filesystem::create_directories("/tmp/shots");
    saveShots("s805_level5");
    saveWindowShot("s805_level5");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(MotionTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "3600", "right"},
        {1, 1, 1, "3,600", "right"},
        {1, 1, 1, "1600", "wrong"},  // the way out only
        {1, 2, 2, "362.5", "right"},
        {1, 2, 2, "362.50", "right"},
        {1, 2, 2, "350", "wrong"},  // the mean of the two rates, not distance over time
        {3, 1, 1, "3.2", "right"},
        {3, 1, 1, "3.20", "right"},
        {3, 1, 1, "4", "wrong"},  // the hours of the 1st plane, not the 2nd
        {3, 3, 1, "4", "right"},
        {3, 3, 1, "4pm", "right"},
        {3, 3, 1, "4 PM", "right"},
        {3, 3, 1, "3pm", "wrong"},  // the time the 2nd plane leaves
        {5, 3, 1, "3.2", "right"},
        {5, 3, 1, "4", "wrong"},  // the hours going, not returning
    };
    testing::expectNotationVerdicts(a805, cases);
}

}  // namespace
}  // namespace vovevez
