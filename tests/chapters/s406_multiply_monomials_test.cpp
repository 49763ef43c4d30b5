// Section 4.6: the generator's records on fixed seeds and the worked examples, the answer keys
// recomputed from the drawn coefficients and exponents over many seeds, and the worked solutions.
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

using MonomialTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;

// The numbers drawn, as the table writes them: c1,c2,c3 | X(1..3) | Y(0..3) | Z(1..3) | BASE1..3
std::string drawnNow()
{
    return std::to_string(c1) + "," + std::to_string(c2) + "," + std::to_string(c3) + "|" + std::to_string(X(1)) +
           "," + std::to_string(X(2)) + "," + std::to_string(X(3)) + "|" + std::to_string(Y(0)) + "," +
           std::to_string(Y(1)) + "," + std::to_string(Y(2)) + "," + std::to_string(Y(3)) + "|" +
           std::to_string(Z(1)) + "," + std::to_string(Z(2)) + "," + std::to_string(Z(3)) + "|" + BASE1 + BASE2 + BASE3;
}

const Case cases[] = {
    // The letter a, moved to the first place by the swaps; the coefficient -1 shows as a sign.
    {1, 1, 3, "-1,-3,-3|1,2,8|3,2,8,6|6,4,6|abc", "(-a)(-3a\x1E" "2\x1F" ")", "3a\x1E" "3\x1F", "3a^{3}", ""},
    {2, 2, 4, "-3,2,-1|4,8,5|2,4,4,7|5,2,6|xyz", "(-3x\x1E" "4\x1F" "y\x1E" "4\x1F" ")(2x\x1E" "8\x1F" "y\x1E" "4\x1F" ")",
     "-6x\x1E" "12\x1F" "y\x1E" "8\x1F", "-6x^{12}y^{8}", ""},
    {3, 3, 5, "-1,-3,1|1,8,5|2,2,5,4|4,4,2|xyz",
     "(-xy\x1E" "2\x1F" "z\x1E" "4\x1F" ")(-3x\x1E" "8\x1F" "y\x1E" "5\x1F" "z\x1E" "4\x1F" ")",
     "3x\x1E" "9\x1F" "y\x1E" "7\x1F" "z\x1E" "8\x1F", "3x^{9}y^{7}z^{8}", ""},
    // A factor without letters is a plain number in parentheses; x is absent from two factors.
    {4, 4, 4, "-3,2,-1|0,0,0|2,0,4,7|0,0,6|yz", "(-3)(2y\x1E" "4\x1F" ")(-y\x1E" "7\x1F" "z\x1E" "6\x1F" ")",
     "6y\x1E" "11\x1F" "z\x1E" "6\x1F", "6y^{11}z^{6}", ""},
    // The second factor without a letter: the answer keeps the first factor's exponents.
    {5, 5, 4, "-3,2,-1|4,0,5|2,4,0,7|5,0,6|xyz", "(-3x\x1E" "4\x1F" "y\x1E" "4\x1F" "z\x1E" "5\x1F" ")(2)\x1E" "2\x1F",
     "-12x\x1E" "4\x1F" "y\x1E" "4\x1F" "z\x1E" "5\x1F", "-12x^{4}y^{4}z^{5}", ""},
};

TEST_F(MonomialTest, RecordsOnFixedSeeds)
{
    expectRecords(a406, cases, drawnNow, [](const Case&) {
        EXPECT_EQ(INSTRUCTIONS, "Simplify.");
        EXPECT_EQ(FSF, 1.5);
        EXPECT_EQ(maxTIPE, 5);
    });
    build(a406, 7, 1, 3);
    EXPECT_EQ(TOPlevel, 5);
    EXPECT_EQ(level, 5);
}

// Queues the draws of a problem: exponents X, Y, Z of factors 1 and 2 (factor 0 and 3 on: 1),
// the coefficients, the outer power and the letters x, y, z; then `more`.
void queueMonomials(const std::vector<int>& xs, const std::vector<int>& ys, const std::vector<int>& zs,
                    const std::vector<int>& coefficients, int outer, const std::vector<double>& more)
{
    using G = testing::GeneratorTest;
    std::vector<double> draws;
    for (std::size_t n = 0; n <= 8; ++n) {
        for (const auto* list : {&xs, &ys, &zs}) draws.push_back(G::drawOf(n < list->size() ? (*list)[n] : 1, 1, 8));
    }
    for (int coefficient : coefficients) {
        draws.push_back(G::drawOf(std::abs(coefficient), 1, 3));
        draws.push_back(coefficient < 0 ? 0.35 : 0.85);
    }
    draws.push_back(G::drawOf(outer, 2, 3));
    draws.push_back(G::halfChance(false));
    draws.insert(draws.end(), more.begin(), more.end());
    platform::queueRnd(draws);
}

TEST_F(MonomialTest, WorkedExamples)
{
    clearProblemRecord();
    level = 2;
    forceTIPE(1);
    queueMonomials({1, 3, 5}, {1, 1, 4}, {}, {-2, 3, 1}, 2, {});
    runGenerator(a406);
    EXPECT_EQ(PROBLEM, "(-2x\x1E" "3\x1F" "y)(3x\x1E" "5\x1F" "y\x1E" "4\x1F" ")");
    EXPECT_EQ(CPT, "-6x^{8}y^{5}");

    clearProblemRecord();
    level = 5;
    queueMonomials({1, 3, 2}, {1, 5, 1}, {1, 2, 4}, {2, -3, 1}, 3,
                   {halfChance(true), halfChance(false), halfChance(true)});
    runGenerator(a406);
    EXPECT_EQ(PROBLEM, "(2x\x1E" "3\x1F" "y\x1E" "5\x1F" "z\x1E" "2\x1F" ")(-3x\x1E" "2\x1F" "z\x1E" "4\x1F" ")\x1E" "3\x1F");
    EXPECT_EQ(ANS, "-54x\x1E" "9\x1F" "y\x1E" "5\x1F" "z\x1E" "14\x1F");
    EXPECT_EQ(CPT, "-54x^{9}y^{5}z^{14}");
    play(howtoa406);
    EXPECT_EQ(solutionRuns(), "(2x|3|y|5|z|2|)((-3)|1|x|2|z|4|)|3|(2x|3|y|5|z|2|)((-3)|3|x|3(2)|z|3(4)|)|"
                              "(2x|3|y|5|z|2|)(-27x|6|z|12|)|-54x|9|y|5|z|14");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Treat the 2nd coefficient -3 as a base with an exponent of 1",
                              " Use the power rule. Multiply each exponent inside the second pair of parentheses by 3 "
                              "the exponent outside.",
                              " Simplify the exponents.",
                              " Multiply the coefficients and use the Multiplication Rule for the exponents."}));
}

// The key's coefficient and exponents recomputed from the drawn numbers, and the problem, the
// shown answer and the key equal at several integer points.
TEST_F(MonomialTest, AnswerKeysOverManySeeds)
{
    const int points[][3] = {{2, -1, 1}, {-1, 1, 2}, {1, 2, -1}, {-2, -1, 1}};
    for (int lvl = 1; lvl <= 5; ++lvl) {
        for (int type = 1; type <= 5; ++type) {
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                build(a406, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed);
                long long coefficient = 0;
                int powers[3] = {0, 0, 0};
                std::string letters;
                if (lvl <= 3) {
                    coefficient = 1LL * c1 * c2;
                    powers[0] = X(1) + X(2);
                    powers[1] = lvl >= 2 ? Y(1) + Y(2) : 0;
                    powers[2] = lvl >= 3 ? Z(1) + Z(2) : 0;
                    letters = BASE1 + BASE2 + BASE3;
                    ASSERT_TRUE(letters == "abc" || letters == "xyz" || letters == "bac" || letters == "cba" ||
                                letters == "yxz" || letters == "zyx")
                        << letters;
                } else if (lvl == 4) {
                    coefficient = 1LL * c1 * c2 * c3;
                    powers[0] = X(1) + X(2) + X(3);
                    powers[1] = Y(1) + Y(2) + Y(3);
                    powers[2] = Z(1) + Z(2) + Z(3);
                    letters = "xyz";
                } else {
                    coefficient = c1;
                    for (int n = 0; n < Y(0); ++n) coefficient *= c2;
                    powers[0] = X(1) + X(2) * Y(0);
                    powers[1] = Y(1) + Y(2) * Y(0);
                    powers[2] = Z(1) + Z(2) * Y(0);
                    letters = "xyz";
                    ASSERT_TRUE(Y(0) == 2 || Y(0) == 3);
                }
                std::map<char, Exact> ones;
                for (char letter : std::string("abcxyz")) ones[letter] = Exact(1);
                ASSERT_EQ(testing::exactValue(CPT, ones), Exact(coefficient)) << CPT;
                for (int n = 0; n < 3; ++n) ASSERT_EQ(testing::powerOf(CPT, letters[n]), powers[n]) << CPT;
                for (const auto& point : points) {
                    std::map<char, Exact> at;
                    for (int n = 0; n < 3; ++n) {
                        at[std::string("xyz")[n]] = Exact(point[n]);
                        at[std::string("abc")[n]] = Exact(point[n]);
                    }
                    const auto key = testing::exactValue(CPT, at);
                    ASSERT_TRUE(key && key->valid) << CPT;
                    ASSERT_EQ(testing::exactValue(PROBLEM, at), key) << PROBLEM;
                    ASSERT_EQ(testing::exactValue(ANS, at), key) << ANS;
                }
            }
        }
    }
}

// The extra first step appears exactly when a coefficient is 1 or -1, and writes the 1 out.
TEST_F(MonomialTest, MissingCoefficientStep)
{
    build(a406, 1, 1, 3);  // (-a)(-3a²)
    play(howtoa406);
    EXPECT_EQ(solutionRuns(), "(-1a)(-3a|2|)|(-1)(-3)a|1+2|3a|3");
    EXPECT_EQ(messages().front(), "Each missing coefficient is 1.");
    build(a406, 1, 1, 4);  // (-3y⁴)(2y⁸)
    play(howtoa406);
    EXPECT_EQ(solutionRuns(), "(-3)(2)y|4+8|-6y|12");
    EXPECT_EQ(messages(), (std::vector<std::string>{" Multiply the coefficients but COMBINE the exponents.", " Simplify."}));
    // Level 4: each letter's non-zero exponents summed in the order of the factors.
    build(a406, 4, 1, 5);
    play(howtoa406);
    EXPECT_EQ(solutionRuns(), "(-1)(-3)(1)x|8|y|2+5+4|z|4+2|3x|8|y|11|z|6");
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(MonomialTest, EverySolutionPlays)
{
    sweep(a406, howtoa406, {5, 5, 5, 5, 5}, solutionSeeds(5));
}

TEST_F(MonomialTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    build(a406, 5, 1, 3);
    play(howtoa406);
    saveShots("s406_power");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(MonomialTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {2, 1, 1, "9b{up}9{down}a{up}12", "right"},
        {2, 1, 1, "9a{up}12{down}b{up}9", "right"},
        {2, 1, 1, "9a{up}9{down}b{up}12", "wrong"},
        {4, 1, 1, "-18y{up}4", "right"},
        {4, 1, 1, "18y{up}4", "wrong"},
        {5, 1, 1, "-27z{up}7{down}y{up}4{down}x{up}4", "right"},
        {5, 1, 1, "-27x{up}4{down}y{up}4{down}z{up}4", "wrong"},
    };
    testing::expectNotationVerdicts(a406, cases);
}

}  // namespace
}  // namespace vovevez
