// Section 8.7: the basic percent equation's records on fixed draws, every answer recomputed from
// the numbers the problem shows, and the identification and solving columns of the worked
// solutions.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "chapters/ch08/ch08.h"
#include "given_draws.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using PercentEquationTest = testing::SolutionTest;
using G = testing::GeneratorTest;

void buildQueued(std::int32_t lvl, std::int32_t type, const std::vector<double>& draws)
{
    testing::GeneratorTest::buildWithDraws(a807, lvl, type, draws);
}

// The topic, then P as 5·k (times `times` when it is above 1) and the base drawn up to `bound`.
std::vector<double> draws(int topic, int k, int times, int base, int bound)
{
    std::vector<double> out{G::drawOf(topic, 1, 8), G::drawOf(k, 1, 10), times == 1 ? 0.9 : 0.3};
    if (times > 1) out.push_back(G::drawOf(times, 2, 8));
    out.push_back(G::drawOf(base, 1, bound));
    return out;
}

TEST_F(PercentEquationTest, TheExamples)
{
    const struct {
        std::int32_t level, type;
        std::vector<double> draws;
        const char *problem, *answer, *alternative, *instructions;
    } cases[] = {
        {1, 1, draws(1, 5, 1, 200, 200), "PB=A\rP= 25% B= 200 A=?", "50", "",
         "Solve using the basic percent formula PB=A for A"},
        {1, 2, draws(1, 5, 1, 200, 200), "PB=A\rP= 25% A= 50 B=?", "200", "",
         "Solve using the basic percent formula PB=A for B"},
        {1, 3, draws(1, 5, 1, 200, 200), "PB=A\rA= 50 B= 200 P=?", "25%", "25",
         "Solve using the basic percent formula PB=A for P"},
        {2, 1, draws(1, 5, 1, 200, 200), "PB=A\rFind  25% of 200", "50", "",
         "Solve using the basic percent formula PB=A for A"},
        {2, 2, draws(1, 5, 1, 200, 200), "PB=A\r 25% of 200 is what", "50", "",
         "Solve using the basic percent formula PB=A for A"},
        {2, 3, draws(1, 5, 1, 200, 200), "PB=A\r 25% of what is  50", "200", "",
         "Solve using the basic percent formula PB=A for B"},
        {2, 4, draws(1, 5, 1, 200, 200), "PB=A\r 50 is 25% of what ", "200", "",
         "Solve using the basic percent formula PB=A for B"},
        {2, 5, draws(1, 5, 1, 200, 200), "PB=A\rWhat % is  50 of 200", "25%", "25",
         "Solve using the basic percent formula PB=A for P"},
        {2, 6, draws(1, 5, 1, 200, 200), "PB=A\r 50 is what % of 200", "25%", "25",
         "Solve using the basic percent formula PB=A for P"},
        {2, 1, draws(1, 10, 8, 50, 200), "PB=A\rFind  400% of 50", "200", "",
         "Solve using the basic percent formula PB=A for A"},
        // 35% of 180: the whole-amount test is exact.
        {2, 1, draws(1, 7, 1, 180, 200), "PB=A\rFind  35% of 180", "63", "",
         "Solve using the basic percent formula PB=A for A"},
        {3, 1, draws(5, 5, 1, 200, 1000),
         "A candidate received  25% of the votes. If  200 votes were cast, how many votes did the candidate receive?",
         "50", "", "Solve using the basic percent formula PB=A "},
        {3, 3, draws(5, 5, 1, 200, 1000),
         "A candidate received  50 votes. If  200 votes were cast, what % of the votes did the cadidate receive?", "25%",
         "25", "Solve using the basic percent formula PB=A "},
        {3, 2, draws(1, 5, 1, 200, 1000),
         "A student's salary increased by  25%. If the increase was $ 50, what was the student's salary before the "
         "increase?",
         "200", "", "Solve using the basic percent formula PB=A "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        buildQueued(c.level, c.type, c.draws);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.answer);
        EXPECT_EQ(altCPT, c.alternative);
        EXPECT_EQ(INSTRUCTIONS, c.instructions);
    }
    buildQueued(3, 1, draws(5, 5, 1, 200, 1000));
    EXPECT_EQ(p, " 25% of  200 is what?");
    buildQueued(3, 2, draws(5, 5, 1, 200, 1000));
    EXPECT_EQ(p, " 25% of what is  50?");
    buildQueued(3, 3, draws(5, 5, 1, 200, 1000));
    EXPECT_EQ(p, "What % of  200 is  50?");
    // Level 3 draws again when the percent is above 99.
    buildQueued(3, 1, testing::followedBy(draws(5, 10, 4, 10, 1000), std::vector<double>{0.55, 0.9, G::drawOf(40, 1, 1000)}));
    EXPECT_EQ(X(0), 30);
    EXPECT_EQ(X(1), 40);
    buildQueued(4, 1, draws(5, 5, 1, 200, 1000));
    EXPECT_EQ(level, 3);
}

// Every answer recomputed from the numbers the problem shows: P·B = 100·A, B within its bound, no
// percent above 95 in a word problem.
TEST_F(PercentEquationTest, AnswersFromTheShownNumbersOverManySeeds)
{
    const std::regex number(R"((\d+)(%?))");
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 300);
    const std::int32_t types[] = {3, 6, 3};
    for (std::int32_t lvl = 1; lvl <= 3; ++lvl) {
        for (std::int32_t type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a807, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << ANS);
                // The percent is the number with "%"; the other numbers in the order they stand.
                long long P = -1;
                std::vector<long long> others;
                const std::string shown = lvl == 3 ? PROBLEM : PROBLEM.substr(PROBLEM.find('\r') + 1);
                for (auto it = std::sregex_iterator(shown.begin(), shown.end(), number); it != std::sregex_iterator();
                     ++it) {
                    if ((*it)[2].length()) P = std::stoll((*it)[1]);
                    else others.push_back(std::stoll((*it)[1]));
                }
                const char asked = lvl == 2 ? "AABBPP"[type - 1] : "ABP"[type - 1];
                long long A = -1, B = -1;
                if (asked == 'A') B = others.at(0);
                if (asked == 'B') A = others.at(0);
                if (asked == 'P') {
                    // Every text gives the amount before the base.
                    ASSERT_EQ(P, -1);
                    ASSERT_EQ(others.size(), 2u);
                    A = others[0];
                    B = others[1];
                }
                if (asked == 'A') {
                    ASSERT_EQ(P * B % 100, 0);
                    A = P * B / 100;
                    ASSERT_EQ(ANS, std::to_string(A));
                } else if (asked == 'B') {
                    ASSERT_EQ(100 * A % P, 0);
                    B = 100 * A / P;
                    ASSERT_EQ(ANS, std::to_string(B));
                } else {
                    ASSERT_EQ(100 * A % B, 0);
                    P = 100 * A / B;
                    ASSERT_EQ(ANS, std::to_string(P) + "%");
                    ASSERT_EQ(altCPT, std::to_string(P));
                }
                ASSERT_EQ(P * B, 100 * A);
                ASSERT_GE(B, 1);
                ASSERT_LE(B, lvl == 3 ? 1000 : 200);
                ASSERT_GE(P, 5);
                ASSERT_LE(P, lvl == 3 ? 95 : 400);
                ASSERT_EQ(P % 5, 0);
            }
        }
    }
}

TEST_F(PercentEquationTest, TypedAnswers)
{
    buildQueued(2, 5, draws(1, 5, 1, 200, 200));
    EXPECT_EQ(verdictOn("25%"), "right");
    EXPECT_EQ(verdictOn("25"), "right");
    EXPECT_EQ(verdictOn(".25"), "wrong");
    buildQueued(2, 3, draws(1, 5, 1, 200, 200));
    EXPECT_EQ(verdictOn("200"), "right");
    EXPECT_EQ(verdictOn("200%"), "wrong");
}

TEST_F(PercentEquationTest, WordProblemSolution)
{
    buildQueued(3, 1, draws(5, 5, 1, 200, 1000));
    play(howtoa807);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Reword the problem.",
                              " P is the number with the percent: 25%\r B is the number after the word 'of': 200\r A is "
                              "the missing number. We'll solve for A.",
                              " Express P as a decimal  .25",
                              " Replace P and B with their values.",
                              " Multiply.",
                          }));
    // The reworded problem, the three identified numbers, and the solving column beside them.
    EXPECT_EQ(solutionRuns(), "25%of200iswhat?|P=25%|B=200|A=?|P=25%=.25|PB=A|(.25)(200)=A|50=A");
    const std::vector<std::string> rows = boxRows();
    EXPECT_EQ(std::vector<std::string>(rows.end() - 5, rows.end()),
              (std::vector<std::string>{"25% of  200 is what?", "P= 25%  P=25%=.25", "B= 200  PB=A", "A=?  (.25)(200)=A",
                                        "50=A"}));
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(PercentEquationTest, BaseAndPercentSolutions)
{
    // No header line above the identification; the third column starts on its first row, with
    // the stacked quotients below and the answer half a line further.
    buildQueued(2, 3, draws(1, 5, 1, 200, 200));
    play(howtoa807);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Identify first P, then B and finally A in this order !! Every problem has 2 given "
                              "numbers and 1 missing number.",
                              " P is the number with the percent: 25%\r B is the number after the word 'of'. It's "
                              "missing. We'll solve for B.\r A is the second number: 50",
                              " Express P as a decimal  .25", " Replace P and A with their values.",
                              " Clear the decimal. Multiply both sides by 100.", " Simplify.", " Divide by 25.",
                              " Simplify."}));
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"PB=A", "25% of what is  50", "P= 25%  P=25%=.25  25B=5000",
                                                   "B=?  PB=A  25B 5000", "A= 50  .25B=50  25 25", "100(.25)B=100(50)",
                                                   "=", "B=200"}));
    // Level 1: no identification; the percent follows its decimal on the same row.
    buildQueued(1, 3, draws(1, 5, 1, 200, 200));
    play(howtoa807);
    EXPECT_EQ(messages(), (std::vector<std::string>{" Replace B and A with their values.", " Divide by 200.", " Simplify.",
                                                    " Express P as a percent. Multiply by 100."}));
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"PB=A", "A= 50 B= 200 P=?", "PB=A", "200P=50", "200P 50", "200 200",
                                                   "=", "P=.25  =25%"}));
}

TEST_F(PercentEquationTest, EverySolutionRunsToItsEndInsideTheBox) { sweep(a807, howtoa807, {3, 6, 3}, 15); }

TEST_F(PercentEquationTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    buildQueued(2, 3, draws(1, 5, 1, 200, 200));
    play(howtoa807);
    saveShots("s807_base");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s807_base_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(PercentEquationTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 3, 1, "40%", "right"},
        {1, 3, 1, "40.0%", "right"},
        {1, 3, 1, "40", "right"},
        {1, 3, 1, "250%", "wrong"},  // B over A
        {1, 2, 1, "90", "right"},
        {1, 2, 1, "90.00", "right"},
        {1, 2, 1, "14.4", "wrong"},  // P times A, not A over P
        {3, 1, 1, "178", "right"},
        {3, 1, 1, "0178", "right"},
        {3, 1, 1, "1112.5", "wrong"},  // divided by the percent, not multiplied
        {3, 2, 1, "445", "right"},
        {3, 2, 1, "71.2", "wrong"},  // multiplied by the percent, not divided
        {3, 3, 1, "40%", "right"},
        {3, 3, 1, "60%", "wrong"},  // the share of the votes not received
        {3, 3, 1, ".4", "wrong"},   // a decimal where a percent is asked
    };
    testing::expectNotationVerdicts(a807, cases);
}

// "Solve ... PB=A for A": the letter asked for may be named before the value; another letter may not.
TEST_F(PercentEquationTest, TheAskedLetterNamedBeforeTheValue)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "A=36", "right"},
        {1, 1, 1, "a=36", "right"},
        {1, 1, 1, "B=36", "wrong"},
        {1, 2, 1, "B=90", "right"},
        {1, 2, 1, "A=90", "wrong"},
        {1, 3, 1, "P=40%", "right"},
    };
    testing::expectNotationVerdicts(a807, cases);
}

}  // namespace
}  // namespace vovevez
