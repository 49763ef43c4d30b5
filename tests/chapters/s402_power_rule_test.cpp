// Section 4.2: the generator's records on fixed seeds, its answer keys checked by value over many
// seeds, typed answers, and the worked solutions on fixed problems and over every level and type.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "chapters/ch04/ch04.h"
#include "exponent_checks.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using PowerRuleTest = testing::SolutionTest;
using Case = testing::RecordCase;

// The numbers drawn, as the table writes them: X(1),Y(1),Y(0) | k0 | BASE1;BASE2
std::string drawnNow()
{
    return std::to_string(X(1)) + "," + std::to_string(Y(1)) + "," + std::to_string(Y(0)) + "|" + std::to_string(k0) +
           "|" + BASE1 + ";" + BASE2;
}

const Case cases[] = {
    {1, 1, 224, "3,4,7|1|;x", "(x\x1E" "3\x1F" ")\x1E" "4\x1F", "x\x1E" "12\x1F", "x^{12}", ""},
    {2, 2, 303, "-3,4,5|2|;y", "(y\x1E" "-3\x1F" ")\x1E" "4\x1F", "y\x1E" "-12\x1F", "y^{-12}", ""},
    {3, 3, 6132, "2,-5,6|3|6;a", "(6a\x1E" "2\x1F" ")\x1E" "-5\x1F", "6\x1E" "-5\x1F" "a\x1E" "-10\x1F", "6^{-5}a^{-10}", ""},
    {4, 4, 1051, "-3,-2,5|4|5;b", "(5b\x1E" "-3\x1F" ")\x1E" "-2\x1F", "5\x1E" "-2\x1F" "b\x1E" "6\x1F", "5^{-2}b^{6}", ""},
};

TEST_F(PowerRuleTest, RecordsOnFixedSeeds)
{
    expectRecords(a402, cases, drawnNow, [](const Case&) {
        EXPECT_EQ(FSF, 1.5);
        EXPECT_EQ(INSTRUCTIONS, "Simplify using the POWER rule for exponents. ");
        EXPECT_EQ(maxTIPE, 4);
        EXPECT_EQ(TOPlevel, 4);
    });
    build(a402, 6, 1, 1);
    EXPECT_EQ(level, 4);
}

// Over every level and type: the type gives the signs, no exponent is 0 or 1, the coefficient
// keeps its power unevaluated, and the problem, the shown answer and the key have one value.
TEST_F(PowerRuleTest, AnswerKeysByValueOverManySeeds)
{
    std::mt19937 random(402);
    for (std::int32_t lvl = 1; lvl <= 4; ++lvl) {
        for (std::int32_t type = 1; type <= 4; ++type) {
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                build(a402, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed);
                ASSERT_EQ(X(1) < 0, type == 2 || type == 4);
                ASSERT_EQ(Y(1) < 0, type == 3 || type == 4);
                ASSERT_EQ(BASE1.empty(), lvl <= 2);
                // Both powers are written, the coefficient's unevaluated: "5^{4}x^{12}".
                ASSERT_EQ(CPT, (BASE1.empty() ? "" : BASE1 + "^{" + std::to_string(Y(1)) + "}") + BASE2 + "^{" +
                                   std::to_string(X(1) * Y(1)) + "}");
                const testing::LetterValues letters = testing::randomLetterValues(random);
                const auto key = testing::comparisonValue(CPT, letters);
                ASSERT_TRUE(testing::sameValue(testing::displayValue(PROBLEM, letters), key)) << PROBLEM;
                ASSERT_TRUE(testing::sameValue(testing::displayValue(ANS, letters), key)) << ANS;
            }
        }
    }
}

TEST_F(PowerRuleTest, TypedAnswers)
{
    const auto seed = seedWhere(a402, 3, 1, [] { return Y(0) == 5 && X(1) == 3 && Y(1) == 4 && BASE2 == "x"; });
    ASSERT_NE(seed, 0u);
    build(a402, 3, 1, seed);
    EXPECT_EQ(testing::typedVerdict("5{up}4{down}x{up}12{down}"), "right");
    EXPECT_EQ(testing::typedVerdict("625x{up}12{down}"), "wrong");  // the coefficient's power evaluated
    build(a402, 4, 4, 1051);
    EXPECT_EQ(testing::typedVerdict("5{up}-2{down}b{up}6{down}"), "right");
    EXPECT_EQ(testing::typedVerdict("5{up}-2{down}b{up}-6{down}"), "wrong");
}

TEST_F(PowerRuleTest, SolutionWithACoefficient)
{
    const auto seed = seedWhere(a402, 3, 1, [] { return Y(0) == 5 && X(1) == 3 && Y(1) == 4 && BASE2 == "x"; });
    build(a402, 3, 1, seed);
    play(howtoa402);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Note that the base 5 has an exponent of 1.",
                              " Multiply each exponent inside parentheses by the power outside parentheses.",
                              " Simplify.",
                          }));
    // 5 to the 1 with x to the 3, the products of the exponents, the signed exponents, then the
    // answer.
    EXPECT_EQ(solutionRuns(), "5|1|x|3|5|1(4)|x|3(4)|5|+4|x|+12|5|4|x|12");
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(PowerRuleTest, SolutionWithoutACoefficient)
{
    // Two negative exponents give a positive one; the signed line differs from the answer only by
    // its "+", so the answer follows it.
    build(a402, 1, 4, 5);
    play(howtoa402);
    EXPECT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages().front(), " Multiply each exponent inside parentheses by the power outside parentheses.");
    EXPECT_GT(X(1) * Y(1), 0);
    // A negative product is printed once: the signed line is the answer.
    build(a402, 2, 2, 303);
    play(howtoa402);
    EXPECT_EQ(solutionRuns(), "y|-3(4)|y|-12");
}

TEST_F(PowerRuleTest, EverySolutionRunsToItsEndInsideTheBox) { sweep(a402, howtoa402, {4, 4, 4, 4}, 15); }

TEST_F(PowerRuleTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    build(a402, 3, 3, 6132);
    play(howtoa402);
    saveShots("s402_coefficient");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s402_coefficient_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(PowerRuleTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "y{up}42", "right"},
        {1, 1, 1, "y{up}13", "wrong"},  // the exponents added
        {3, 1, 1, "y{up}42{down}9{up}7", "right"},
        {3, 1, 1, "9{up}7{down}{dot}y{up}42", "right"},
        {3, 1, 1, "9y{up}42", "wrong"},
        {3, 1, 1, "63y{up}42", "wrong"},
    };
    testing::expectNotationVerdicts(a402, cases);
}

}  // namespace
}  // namespace vovevez
