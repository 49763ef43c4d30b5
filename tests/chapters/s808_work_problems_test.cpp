// Section 8.8: the work problems of the worked examples (built from given draws), the restarts
// that keep times whole and distinct, every answer key solved again from the numbers of the
// problem text in exact fractions, and the worked solution's table and lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "chapters/ch08/ch08.h"
#include "rate_table_support.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using WorkTest = testing::SolutionTest;
using testing::buildFromDraws;
using testing::GeneratorTest;
using testing::tableText;

// The draws of one time draw: the size b1 by its place in 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 16,
// 18, 20, then a1.
std::vector<double> timeDraw(std::int32_t place, std::int32_t a)
{
    return {GeneratorTest::drawOf(place, 1, 13), GeneratorTest::drawOf(a, 1, 10)};
}

std::vector<double> joined(std::initializer_list<std::vector<double>> parts)
{
    std::vector<double> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

const double firstRecord = 0.75;   // the record of the type itself
const double secondRecord = 0.25;  // the record six entries on

struct WorkCase {
    std::int32_t level, type;
    std::vector<double> draws;
    const char* problem;
    const char* answer;
};

const WorkCase examples[] = {
    // b1 = 5, a1 = 2: 15 and 10 hours, 6 together.
    {1, 1, joined({timeDraw(3, 2), {firstRecord}}),
     "A`man can paint a house in  15 hours. His`son can paint a house in 10 hours. How many hours would it take if "
     "they work together?",
     "6"},
    {1, 4, joined({timeDraw(3, 2), {secondRecord}}),
     "A`man can mow a lawn in  15 minutes. His`son can mow a lawn in 10 minutes. How many minutes would it take if "
     "they work together?",
     "6"},
    // Level 2 draws its times again, and speaks of hours for a minute record.
    {2, 2, joined({timeDraw(3, 2), {secondRecord}, timeDraw(3, 3)}),
     "A drain` and 2nd`drain` can empty a pool in 6 hours. The drain` alone  can empty a pool in 10 hours. How long "
     "would it take the 2nd`drain` working alone to complete the job?",
     "15"},
    {3, 1, joined({timeDraw(3, 3), {firstRecord}, {GeneratorTest::drawOf(2, 1, 5)}}),
     "A man and a son work together to paint a house. After  2 hours, the man rests  and the son finishes in  10 "
     "hours.If the man can paint a house alone in  10 hours, how long would it take the son working alone to complete "
     "the job?",
     "15"},
    {4, 3, joined({timeDraw(3, 2), {firstRecord}, {GeneratorTest::drawOf(3, 1, 5)}}),
     "A electrician can wire a house alone in  10 hours. After the electrician works alone for  5 hours, he is joined "
     "by a helper and together the job is done  in  3 hours. How long would it take the helper working alone to "
     "complete the job?",
     "15"},
};

TEST_F(WorkTest, RecordsOfTheWorkedExamples)
{
    for (const WorkCase& c : examples) {
        buildFromDraws(a808, c.level, c.type, c.draws);
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.answer);
        EXPECT_EQ(INSTRUCTIONS, "Solve the work problem using an equation with fractions.");
        EXPECT_EQ(TOPlevel, 4);
        EXPECT_EQ(maxTIPE, 6);
        EXPECT_TRUE(altCPT.empty());
        EXPECT_EQ(verdictOn(ANS), "right");
    }
    buildFromDraws(a808, 6, 1, examples[4].draws);
    EXPECT_EQ(level, 4);
    EXPECT_EQ(ANS, "15");
}

// Equal workers (b1 = 4, a1 = 2) start the generation over; b1 = 20 with a1 = 1 gives 380 hours
// and a new time draw; level 3 with 10, 15 and 3 hours together leaves 7.5 hours: start over;
// level 4 with 6 and 12 and 4 hours together leaves nothing to do alone: start over.
TEST_F(WorkTest, RestartsKeepTimesWholeAndDistinct)
{
    buildFromDraws(a808, 1, 1, joined({timeDraw(2, 2), timeDraw(3, 2), {firstRecord}}));
    EXPECT_EQ(X(1), 15);
    EXPECT_EQ(X(2), 10);
    buildFromDraws(a808, 1, 1, joined({timeDraw(13, 1), timeDraw(3, 2), {firstRecord}}));
    EXPECT_EQ(X(1), 15);
    buildFromDraws(a808, 3, 1,
                   joined({timeDraw(3, 3), {firstRecord}, {GeneratorTest::drawOf(3, 1, 5)}, timeDraw(3, 3),
                           {firstRecord}, {GeneratorTest::drawOf(2, 1, 5)}}));
    EXPECT_EQ(X(4), 2);
    EXPECT_EQ(X(5), 10);
    // b1 = 3, a1 = 2: 6 and 12 hours.
    buildFromDraws(a808, 4, 1,
                   joined({timeDraw(1, 2), {firstRecord}, {GeneratorTest::drawOf(4, 1, 5)}, timeDraw(3, 2),
                           {firstRecord}, {GeneratorTest::drawOf(3, 1, 5)}}));
    EXPECT_EQ(X(4), 3);
    EXPECT_EQ(X(5), 5);
}

// The numbers of a work problem, leaving out the "2nd" of a worker and the 100 sandwiches.
std::vector<std::int64_t> numbersOf(std::string text)
{
    text = std::regex_replace(text, std::regex("2nd|make 100"), "");
    return testing::numbersIn(text);
}

// Every answer solved again from the problem text with exact fractions (cross-multiplied), and
// the times behind it: distinct, at most 50, the rest at least 1.
TEST_F(WorkTest, AnswerKeysSolveTheProblemText)
{
    forEveryProblem(a808, 4, 6, seedCount("VOVEVEZ_SEEDS", 40), [](std::int32_t lvl, std::int32_t) {
        const std::vector<std::int64_t> k = numbersOf(PROBLEM);
        ASSERT_EQ(k.size(), lvl <= 2 ? 2u : 3u);
        EXPECT_NE(X(1), X(2));
        EXPECT_LE(std::max(X(1), X(2)), 50);
        std::int64_t top = 0, bottom = 1;
        switch (lvl) {
        case 1:  // 1/a + 1/b = 1/x
            top = k[0] * k[1];
            bottom = k[0] + k[1];
            EXPECT_EQ(static_cast<std::int64_t>(X(3)) * (X(1) + X(2)), static_cast<std::int64_t>(X(1)) * X(2));
            break;
        case 2:  // 1/x = 1/together - 1/first
            top = k[0] * k[1];
            bottom = k[1] - k[0];
            EXPECT_EQ(static_cast<std::int64_t>(X(3)) * (X(1) + X(2)), static_cast<std::int64_t>(X(1)) * X(2));
            break;
        case 3:  // together/first + (together + rest)/x = 1
            top = (k[0] + k[1]) * k[2];
            bottom = k[2] - k[0];
            EXPECT_EQ(X(4) * X(2) + (X(4) + X(5)) * X(1), X(1) * X(2));
            EXPECT_GE(X(5), 1);
            break;
        default:  // (alone + together)/first + together/x = 1
            top = k[2] * k[0];
            bottom = k[0] - k[1] - k[2];
            EXPECT_EQ((X(4) + X(5)) * X(1) + X(4) * X(2), X(1) * X(2));
            EXPECT_GE(X(5), 1);
            break;
        }
        ASSERT_GT(bottom, 0);
        ASSERT_EQ(top % bottom, 0);
        EXPECT_EQ(ANS, std::to_string(top / bottom));
        EXPECT_EQ(CPT, ANS);
        EXPECT_EQ(verdictOn(ANS), "right");
    });
}

TEST_F(WorkTest, WorkedSolutionsOfTheExamples)
{
    const struct {
        std::size_t example;
        std::vector<std::string> lines;
        const char* table;
        const char* lastButOne;
    } cases[] = {
        {0, {"2x+3x=30", "5x=30", "x=6 hours"},
         "| Rate| Time| Part Done/A man|1/15|6|6/15=2/5/His son|1/10|6|6/10=3/5/TOTALS|||1",
         " Multiply across to get the Part Done for each."},
        {2, {"6x+60=10x", "6x-10x=-60", "-4x=-60", "x=15 hours"},
         "| Rate| Time| Part Done/A drain|1/10| 6|6/10=3/5/A 2nd drain|1/15| 6|6/15=2/5/TOTALS|||1",
         " Multiply across to get the Part Done for each."},
        {3, {"2x+120=10x", "2x-10x=-120", "-8x=-120", "x=15 hours"},
         "| Rate| Time| Part Done/A man|1/10| 2|2/10=1/5/His son|1/15| 12|12/15=4/5/TOTALS|||1",
         " Multiply across to get the Part Done for each."},
        {4, {"8x+30=10x", "8x-10x=-30", "-2x=-30", "x=15 hours"},
         "| Rate| Time| Part Done/An electrician|1/10| 8|8/10=4/5/His helper|1/15| 3|3/15=1/5/TOTALS|||1",
         " Multiply across to get the Part Done for each."},
    };
    for (const auto& c : cases) {
        const WorkCase& e = examples[c.example];
        emptyGrid();
        buildFromDraws(a808, e.level, e.type, e.draws);
        SCOPED_TRACE(::testing::Message() << "level " << e.level);
        play(howtoa808);
        for (const std::string& line : c.lines) EXPECT_TRUE(spelled(line)) << line;
        EXPECT_EQ(tableText(), c.table);
        const std::vector<std::string> said = messages();
        ASSERT_EQ(said.size(), e.level == 1 ? 12u : 13u);
        EXPECT_EQ(said[said.size() - 2], c.lastButOne);
        EXPECT_EQ(said.back(), " Combine the 2 fractions. You get 1.");
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    }
    // Level 2: the worker fields read without their own determiner after the text's article.
    const WorkCase& e = examples[2];
    emptyGrid();
    buildFromDraws(a808, e.level, e.type, e.draws);
    play(howtoa808);
    EXPECT_EQ(messages()[0],
              " Let x=the time it would take the 2nd`drain` working alone. This means that the rate of work is 1\\x");
    EXPECT_EQ(messages()[6], " Solve the equation. First use the lcd=R10xD to clear the fractions.");
    EXPECT_EQ(solutionRuns(), "6|10|+|6|x|=1|10x(6)|10|+|10x(6)|x|=10x(1)|6x+60=10x|6x-10x=-60|-4x=-60|x=15hours");
    std::filesystem::create_directories("/tmp/shots");
    saveShots("s808_level2");
    saveWindowShot("s808_level2");
}

// A problem that runs to three lines: the work equation, printed a row up from where the solution
// starts, stands below the bar under the problem, numerators and all.
TEST_F(WorkTest, TheWorkEquationStandsBelowAThreeLineProblem)
{
    emptyGrid();
    buildFromDraws(a808, 1, 5, joined({timeDraw(3, 2), {firstRecord}}));
    play(howtoa808);
    const platform::DrawRecord& record = LF->pbox.drawRecord();
    std::vector<double> statementRows;
    double barBottom = -1;
    for (std::size_t n = 0; n < statementRuns; ++n) {
        const platform::DrawOp& op = record[n];
        if (op.kind == platform::DrawKind::FilledBox && op.x2 - op.x >= LF->pbox.ScaleWidth() / 2) barBottom = op.y2;
        if (op.kind == platform::DrawKind::Text && op.text.find_first_not_of(' ') != std::string::npos &&
            std::find(statementRows.begin(), statementRows.end(), op.y) == statementRows.end())
            statementRows.push_back(op.y);
    }
    ASSERT_EQ(statementRows.size(), 3u) << PROBLEM;
    ASSERT_GT(barBottom, 0);
    EXPECT_TRUE(spelled("x")) << solutionRuns();
    for (std::size_t n = statementRuns; n < record.size(); ++n) {
        const platform::DrawOp& op = record[n];
        if (op.kind != platform::DrawKind::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
        EXPECT_GE(op.y, barBottom) << op.text;
    }
    saveShots("s808_three_line_problem");
}

TEST_F(WorkTest, SolutionsStayInTheBox)
{
    for (std::int32_t lvl = 1; lvl <= 4; ++lvl)
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            emptyGrid();
            build(a808, lvl, 0, seed);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << ": " << PROBLEM);
            play(howtoa808);
            EXPECT_EQ(drawnOutsideTheBox(), "");
        }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(WorkTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "8", "right"},
        {1, 1, 1, "8.0", "right"},
        {1, 1, 1, "25", "wrong"},   // the mean of the two times
        {1, 1, 1, "50", "wrong"},   // the sum of the two times
        {1, 1, 1, "1/8", "wrong"},  // the part done in an hour, not the hours
        {2, 1, 1, "40", "right"},
        {2, 1, 1, "9", "wrong"},  // the difference of the two times
        {4, 1, 1, "10", "right"},
        {4, 1, 1, "10.00", "right"},
        {4, 1, 1, "8", "wrong"},  // the man's work in the last 3 hours left out
    };
    testing::expectNotationVerdicts(a808, cases);
}

}  // namespace
}  // namespace vovevez
