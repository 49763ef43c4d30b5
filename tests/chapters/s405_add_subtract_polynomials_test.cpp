// Section 4.5: the generator's records on fixed seeds and the worked examples, the answer keys
// checked by exact value and term order over many seeds, and the worked solutions' column work in
// the solution grid.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chapters/ch04/ch04.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using AddSubtractTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;

// The coefficients drawn, as the table writes them: X(0),Y(0);X(1),Y(1);X(2),Y(2);X(3),Y(3);B
std::string drawnNow()
{
    std::string out;
    for (int n = 0; n <= 3; ++n) out += std::to_string(X(n)) + "," + std::to_string(Y(n)) + ";";
    return out + B;
}

const Case cases[] = {
    {1, 1, 7, "4,1;-4,-2;-2,4;8,7;x", "(-2x\x1E" "2\x1F" "-4x+4)+(4x\x1E" "2\x1F" "-2x+1)", "2x\x1E" "2\x1F" "-6x+5",
     "2x^{2}-6x+5", ""},
    // Forced cancellations: the opposite pairs vanish from the sum.
    {1, 5, 7, "4,1;-4,4;-2,2;8,7;x", "(-2x\x1E" "2\x1F" "-4x+4)+(2x\x1E" "2\x1F" "+4x+1)", "5", "5", ""},
    {1, 8, 7, "4,-4;-4,4;-2,2;8,7;x", "(-2x\x1E" "2\x1F" "-4x+4)+(2x\x1E" "2\x1F" "+4x-4)", "0", "0", ""},
    {2, 2, 7, "4,-4;-4,-2;-2,4;8,7;x", "(-2x\x1E" "2\x1F" "-4x+4)-(-4x\x1E" "2\x1F" "+2x+4)", "2x\x1E" "2\x1F" "-6x",
     "2x^{2}-6x", ""},
    {3, 3, 7, "4,1;-4,4;-2,4;8,7;x", "(-2x\x1E" "2\x1F" "-4x+4)+(1+4x\x1E" "2\x1F" "+4x)", "2x\x1E" "2\x1F" "+5",
     "2x^{2}+5", ""},
    {4, 7, 7, "4,-4;-4,-2;-2,2;8,7;x", "(-2x\x1E" "2\x1F" "-4x+4)-(2x-2x\x1E" "2\x1F" "+4)", "-6x", "-6x", ""},
    {5, 1, 7, "4,1;-4,0;0,4;8,7;x", "(-4x+4+8x\x1E" "3\x1F" ")-(+4x\x1E" "2\x1F" "+7x\x1E" "3\x1F" "+1)",
     "x\x1E" "3\x1F" "-4x\x1E" "2\x1F" "-4x+3", "x^{3}-4x^{2}-4x+3", ""},
    {6, 4, 7, "4,1;-4,-2;-2,2;8,7;x", "(-4x\x1E" "2\x1F" "-2xy+8y\x1E" "2\x1F" ")-(-2x\x1E" "2\x1F" "+2xy+7y\x1E" "2\x1F" ")",
     "-2x\x1E" "2\x1F" "-4xy+y\x1E" "2\x1F", "-2x^{2}-4xy+y^{2}", ""},
};

TEST_F(AddSubtractTest, RecordsOnFixedSeeds)
{
    expectRecords(a405, cases, drawnNow, [](const Case&) {
        EXPECT_EQ(INSTRUCTIONS, "Simplify.");
        EXPECT_EQ(maxTIPE, 8);
        EXPECT_EQ(ANYorder, "");
    });
    build(a405, 8, 1, 7);
    EXPECT_EQ(TOPlevel, 6);
    EXPECT_EQ(level, 6);  // a level above 6 is level 6
}

// Queues the draws that give these coefficients for indexes 0 to 2 (index 3 on: 1), type as
// forced, then `more`.
void queueCoefficients(const std::vector<int>& xs, const std::vector<int>& ys, const std::vector<double>& more)
{
    std::vector<double> draws;
    for (std::size_t n = 0; n <= 8; ++n) {
        const int x = n < xs.size() ? xs[n] : 1;
        const int y = n < ys.size() ? ys[n] : 1;
        draws.push_back(testing::GeneratorTest::drawOf(std::abs(x), 1, 8));
        draws.push_back(testing::GeneratorTest::drawOf(std::abs(y), 1, 8));
        draws.push_back(testing::GeneratorTest::halfChance(x < 0));
        draws.push_back(testing::GeneratorTest::halfChance(y < 0));
    }
    draws.insert(draws.end(), more.begin(), more.end());
    platform::queueRnd(draws);
}

TEST_F(AddSubtractTest, WorkedExamples)
{
    // Level 1, letter x: (3x²-2x+5)+(-4x²+6x+1).
    clearProblemRecord();
    level = 1;
    forceTIPE(1);
    queueCoefficients({5, -2, 3}, {1, 6, -4}, {drawOf(1, 1, 4)});
    runGenerator(a405);
    EXPECT_EQ(PROBLEM, "(3x\x1E" "2\x1F" "-2x+5)+(-4x\x1E" "2\x1F" "+6x+1)");
    EXPECT_EQ(ANS, "-x\x1E" "2\x1F" "+4x+6");
    EXPECT_EQ(CPT, "-x^{2}+4x+6");
    // Level 6: x², xy, y² coefficients (3, -2, 5) and (-4, 1, -7).
    clearProblemRecord();
    level = 6;
    queueCoefficients({0, 3, -2, 5}, {1, -4, 1, -7}, {});
    runGenerator(a405);
    EXPECT_EQ(PROBLEM, "(+3x\x1E" "2\x1F" "-2xy+5y\x1E" "2\x1F" ")-(-4x\x1E" "2\x1F" "+1xy-7y\x1E" "2\x1F" ")");
    EXPECT_EQ(ANS, "7x\x1E" "2\x1F" "-3xy+12y\x1E" "2\x1F");
    EXPECT_EQ(CPT, "7x^{2}-3xy+12y^{2}");
}

// The problem, the shown answer and the key agree exactly at several integer points; the key's
// terms stand in the level's order; the pairs each type forces opposite vanish from a sum.
TEST_F(AddSubtractTest, AnswerKeysOverManySeeds)
{
    const int opposite[9] = {0, 0, 1, 2, 4, 6, 3, 5, 7};
    const int points[][2] = {{2, -3}, {-5, 7}, {11, 4}};
    for (int lvl = 1; lvl <= 6; ++lvl) {
        for (int type = 1; type <= 8; ++type) {
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                build(a405, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed);
                for (const auto& point : points) {
                    const std::map<char, Exact> at = testing::twoLetterPoint(point[0], point[1]);
                    const auto key = testing::exactValue(CPT, at);
                    ASSERT_TRUE(key && key->valid) << CPT;
                    ASSERT_EQ(testing::exactValue(PROBLEM, at), key) << PROBLEM << " = " << CPT;
                    ASSERT_EQ(testing::exactValue(ANS, at), key) << ANS;
                }
                const std::vector<std::string> terms = testing::termsOf(CPT);
                if (lvl == 6) {
                    // x² before xy before y².
                    int last = 0;
                    for (const std::string& term : terms) {
                        const int place = testing::powerOf(term, 'x') == 2 ? 1 : testing::powerOf(term, 'x') == 1 ? 2 : 3;
                        ASSERT_GT(place, last) << CPT;
                        last = place;
                    }
                    continue;
                }
                int last = 99;
                for (const std::string& term : terms) {
                    const int power = testing::powerOf(term, B[0]);
                    ASSERT_LT(power, last) << CPT;
                    last = power;
                }
                if (lvl > 4) continue;
                for (int n = 0; n <= 2; ++n) {
                    if (opposite[type] & (1 << n)) ASSERT_EQ(Y(n), -X(n));
                    else ASSERT_NE(X(n), Y(n));
                }
                if (type == 8) { ASSERT_EQ(CPT, "0"); }
            }
        }
    }
}

// Levels 1 to 4 with the x² and x columns summing to zero: the grid's rows, the rules under the
// second polynomial, and the note to leave the zero columns out.
TEST_F(AddSubtractTest, ColumnsThatSumToZero)
{
    for (int lvl = 1; lvl <= 4; ++lvl) {
        SCOPED_TRACE(lvl);
        build(a405, lvl, 5, 7);
        emptyGrid();
        play(howtoa405);
        EXPECT_EQ(gridRow(0, 3), "-2x^2|-4x|+4");
        EXPECT_EQ(gridRow(1, 3), "+2x^2|+4x|+1");
        EXPECT_EQ(gridRow(2, 3), "0|0|+5");
        for (int column = 0; column < 3; ++column) {
            EXPECT_TRUE(gridLine("bottom", 1, column));
            EXPECT_FALSE(gridLine("bottom", 0, column));
            EXPECT_EQ(gridCell(2, column).color, 0);
        }
        const std::vector<std::string> said = messages();
        ASSERT_EQ(said.size(), 5u);
        EXPECT_EQ(said[0], lvl <= 2 ? " The terms of each polynomial are in DESCENDING order. That is the exponents "
                                      "decrease from left to right."
                                    : " Rearrange the terms within each pair of parentheses so that they are in "
                                      "DESCENDING order.");
        EXPECT_EQ(said[4], "Ignore the columns that sum to zero when you write your answer.");
        EXPECT_EQ(solutionRuns().substr(solutionRuns().size() - 1), "5");
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    }
    build(a405, 2, 8, 7);
    emptyGrid();
    play(howtoa405);
    EXPECT_EQ(gridRow(2, 3), "0|0|0");
    EXPECT_EQ(messages().back(), "Since all the columns sum to zero, the answer is 0.");
    EXPECT_NE(messages()[1].find("ALL signs in parentheses are changed."), std::string::npos);
}

// Level 5 leaves the cells of missing powers empty; level 6 lines up x², xy and y².
TEST_F(AddSubtractTest, CubicAndTwoLetterColumns)
{
    build(a405, 5, 1, 7);
    emptyGrid();
    play(howtoa405);
    EXPECT_EQ(gridRow(0, 4), "+8x^3||-4x|+4");
    EXPECT_EQ(gridRow(1, 4), "-7x^3|-4x^2||-1");
    EXPECT_EQ(gridRow(2, 4), "+1x^3|-4x^2|-4x|+3");
    EXPECT_EQ(Y(2), -4);  // the hand-over was negated by the solution
    EXPECT_EQ(messages().size(), 4u);
    build(a405, 6, 4, 7);
    emptyGrid();
    play(howtoa405);
    EXPECT_EQ(gridRow(0, 4), "|-4x^2|-2xy|+8y^2");
    EXPECT_EQ(gridRow(1, 4), "|+2x^2|-2xy|-7y^2");
    EXPECT_EQ(gridRow(2, 4), "|-2x^2|-4xy|+1y^2");
    EXPECT_EQ(messages().back(), " Combine like terms in each column.");
}

TEST_F(AddSubtractTest, EverySolutionPlays)
{
    sweep(a405, howtoa405, {8, 8, 8, 8, 8, 8}, solutionSeeds(3));
}

TEST_F(AddSubtractTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    build(a405, 3, 3, 7);
    emptyGrid();
    play(howtoa405);
    saveShots("s405_columns");
    saveWindowShot("s405_columns");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(AddSubtractTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "-1+11a+4a{up}2", "right"},
        {1, 1, 1, "11a+4a{up}2{down}-1", "right"},
        {1, 1, 1, "4a{up}2{down}+11a+1", "wrong"},  // a sign slip
        {1, 1, 1, "4a{up}2{down}+10a+a-1", "wrong"},  // like terms not combined
        {6, 1, 1, "y{up}2{down}-10xy-3x{up}2", "right"},
        {6, 1, 1, "-3x{up}2{down}-10yx+y{up}2", "right"},
        {6, 1, 1, "-3x{up}2{down}-10xy+y", "wrong"},
    };
    testing::expectNotationVerdicts(a405, cases);
}

}  // namespace
}  // namespace vovevez
