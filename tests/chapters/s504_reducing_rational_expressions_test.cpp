// Section 5.4: the generator's records on fixed seeds, its answer keys checked by exact value and
// for lowest terms over many seeds, typed answers, and the worked solutions on fixed problems and
// over every level and type.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "chapters/ch05/ch05.h"
#include "factoring_checks.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using ReducingTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;

// The numbers drawn, as the table writes them: X(1..4) | Y(1..4) | k1,k2
std::string drawnNow()
{
    std::string out;
    for (int n = 1; n <= 4; ++n) out += std::to_string(X(n)) + (n < 4 ? "," : "|");
    for (int n = 1; n <= 4; ++n) out += std::to_string(Y(n)) + (n < 4 ? "," : "|");
    return out + std::to_string(k1) + "," + std::to_string(k2);
}

const Case cases[] = {
    {1, 1, 251, "1,2,1,1|1,-3,5,-1|3,3", "3x+6/3x-9", "x+2/x-3", "\\x+2\\/\\x-3\\", ""},
    {2, 1, 7851, "2,3,1,-4|1,-4,3,-4|3,3", "6x+9/3x-12", "2x+3/x-4", "\\2x+3\\/\\x-4\\", ""},
    {2, 3, 8470, "1,2,2,1|1,2,3,-1|5,1", "5x+10/3x\x1E" "2\x1F" "+5x-2", "5/3x-1", "\\5\\/\\3x-1\\", ""},
    {2, 4, 1, "3,4,1,1|3,4,4,3|1,3", "3x\x1E" "2\x1F" "+7x+4/9x+12", "x+1/3", "\\x+1\\/\\3\\", ""},
    {2, 5, 1, "1,-1,1,2|1,-1,1,5|1,1", "x\x1E" "2\x1F" "+x-2/x\x1E" "2\x1F" "+4x-5", "x+2/x+5", "\\x+2\\/\\x+5\\", ""},
    // The same answer, factored, for the quadratic and the cubic.
    {3, 1, 1444, "1,1,1,-3|1,1,1,2|2,3", "2x\x1E" "2\x1F" "-4x-6/3x\x1E" "2\x1F" "+9x+6", "2(x-3)/3(x+2)", "\\2(x-3)\\/\\3(x+2)\\", ""},
    {3, 2, 1444, "1,1,1,-3|1,1,1,2|2,3", "2x\x1E" "3\x1F" "-4x\x1E" "2\x1F" "-6x/3x\x1E" "3\x1F" "+9x\x1E" "2\x1F" "+6x", "2(x-3)/3(x+2)",
     "\\2(x-3)\\/\\3(x+2)\\", ""},
};

TEST_F(ReducingTest, RecordsOnFixedSeeds)
{
    expectRecords(a504, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 3);
        EXPECT_EQ(maxTIPE, c.level <= 2 ? 5 : 2);
        EXPECT_EQ(RotateWord, "In Order");
        EXPECT_EQ(INSTRUCTIONS, "Simplify the fraction.");
        EXPECT_TRUE(ALT[1].empty());
        EXPECT_TRUE(ANYorder.empty());
    });
    buildFresh(a504, 2, 1, 7851);
    EXPECT_EQ(GCF1, "3");
    EXPECT_EQ(GCF2, "3");
    EXPECT_EQ(FACTOR1, "(2x+3)");
    EXPECT_EQ(FACTOR3, "(x-4)");
    EXPECT_TRUE(FACTOR2.empty());
    build(a504, 5, 1, 1);
    EXPECT_EQ(level, 3);
}

// The values of a text at x = 0, 1 and 2.
std::vector<Exact> atZeroOneTwo(const std::string& text)
{
    std::vector<Exact> out;
    for (int x = 0; x <= 2; ++x) {
        const auto value = testing::exactValue(text, {{'x', Exact(x)}});
        out.push_back(value ? *value : Exact::invalid());
    }
    return out;
}

// Over every level and type: the problem and the key have one exact value, and the key's
// numerator and denominator, each of degree at most 1 with whole coefficients, have no common
// number factor and no common root.
TEST_F(ReducingTest, AnswerKeysInLowestTermsOverManySeeds)
{
    std::mt19937 random(504);
    for (std::int32_t lvl = 1; lvl <= 3; ++lvl) {
        for (std::int32_t type = 1; type <= (lvl <= 2 ? 5 : 2); ++type) {
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                build(a504, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << " "
                                                  << PROBLEM);
                ASSERT_TRUE(testing::sameValues(PROBLEM, {CPT}, random));
                const auto bar = CPT.find("\\/\\");
                ASSERT_NE(bar, std::string::npos);
                ASSERT_EQ(CPT.front(), '\\');
                ASSERT_EQ(CPT.back(), '\\');
                const auto top = atZeroOneTwo(CPT.substr(1, bar - 1));
                const auto bottom = atZeroOneTwo(CPT.substr(bar + 3, CPT.size() - bar - 4));
                std::int64_t coefficient[2][2];
                for (int part = 0; part < 2; ++part) {
                    const auto& at = part == 0 ? top : bottom;
                    for (const Exact& value : at) ASSERT_TRUE(value.valid && value.den == 1);
                    // Degree at most 1: the second difference vanishes.
                    ASSERT_EQ(at[2].num - 2 * at[1].num + at[0].num, 0);
                    coefficient[part][0] = at[0].num;
                    coefficient[part][1] = at[1].num - at[0].num;
                }
                const std::int64_t contentTop = std::gcd(coefficient[0][0], coefficient[0][1]);
                const std::int64_t contentBottom = std::gcd(coefficient[1][0], coefficient[1][1]);
                ASSERT_EQ(std::gcd(contentTop, contentBottom), 1);
                if (coefficient[0][1] != 0 && coefficient[1][1] != 0) {
                    ASSERT_NE(coefficient[0][0] * coefficient[1][1], coefficient[1][0] * coefficient[0][1]);
                }
                // The x term first, the leading coefficient positive.
                ASSERT_GE(coefficient[1][1], 0);
                ASSERT_TRUE(altCPT.empty());
            }
        }
    }
}

// A quadratic problem after a cubic one: the cubic's x^3 coefficient must not stay in the next
// polynomial built.
TEST_F(ReducingTest, QuadraticAfterCubic)
{
    std::mt19937 random(5041);
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        build(a504, 3, 2, seed);
        build(a504, 3, 1, seed);
        ASSERT_TRUE(testing::sameValues(PROBLEM, {CPT}, random)) << "seed " << seed;
        build(a504, 1, 2, seed);
        ASSERT_TRUE(testing::sameValues(PROBLEM, {CPT}, random)) << "seed " << seed;
    }
}

TEST_F(ReducingTest, TypedAnswers)
{
    build(a504, 2, 1, 7851);
    EXPECT_EQ(testing::typedVerdict("2x+3{down}x-4"), "right");
    EXPECT_EQ(testing::typedVerdict("3+2x{down}x-4"), "right");
    EXPECT_EQ(testing::typedVerdict("2x+3{down}4-x"), "wrong");
    build(a504, 3, 1, 1444);
    EXPECT_EQ(testing::typedVerdict("2(x-3){down}3(x+2)"), "right");
    // Only the factored form is accepted at level 3.
    EXPECT_EQ(testing::typedVerdict("2x-6{down}3x+6"), "wrong");
    build(a504, 2, 4, 1);
    EXPECT_EQ(testing::typedVerdict("x+1{down}3"), "right");
}

TEST_F(ReducingTest, SolutionStrikesTheCommonFactor)
{
    build(a504, 2, 1, 7851);
    play(howtoa504);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Factor the numerator... remove the gcf=3\r Factor the denominator... remove the gcf=3",
                              " Cancel common factors.",
                          }));
    // The factor 3 boxed and struck through above and below the bar, in the second step.
    std::vector<platform::DrawOp> struck;
    const platform::DrawRecord& record = LF->pbox.drawRecord();
    for (std::size_t n = steps[0].boxRuns; n < steps[1].boxRuns; ++n)
        if (record[n].kind == platform::DrawKind::Text && record[n].strikethru) struck.push_back(record[n]);
    ASSERT_EQ(struck.size(), 2u);
    EXPECT_EQ(struck[0].text, "3");
    EXPECT_EQ(struck[1].text, "3");
    EXPECT_LT(struck[0].y, struck[1].y);
    // Factored, marked, reduced: each "=" and a fraction beside the problem.
    EXPECT_EQ(solutionRuns(), "=|3(2x+3)|3(x-4)|=|3(2x+3)|3(x-4)|=|2x+3|x-4");
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(ReducingTest, SolutionOfTheCubicInThreeSteps)
{
    build(a504, 3, 2, 1444);
    play(howtoa504);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Factor the numerator.. remove the gcf=2x\r Factor the denominator .. remove the gcf=3x",
                              " Factor each polynomial as the product of 2 binomials.",
                              " Cancel common factors.",
                          }));
    // The common factor x(x+1) boxed without strike-through.
    EXPECT_EQ(solutionRuns(), "=|2x(x|2|-2x-3)|3x(x|2|+3x+2)|=|2x(x+1)(x-3)|3x(x+1)(x+2)|=|2(x-3)|3(x+2)");
    build(a504, 3, 1, 1444);
    play(howtoa504);
    EXPECT_EQ(messages().front(), " Factor the numerator.. remove the gcf=2\r Factor the denominator .. remove the gcf=3");
}

TEST_F(ReducingTest, BinomialsOnlyAreSaidSo)
{
    build(a504, 2, 5, 1);
    play(howtoa504);
    EXPECT_EQ(messages().front(), " Factor the numerator... as the product of 2 binomials.\r Factor the denominator... as "
                                  "the product of 2 binomials.");
}

TEST_F(ReducingTest, EverySolutionRunsToItsEndInsideTheBox) { sweep(a504, howtoa504, {5, 5, 2}, 15); }

TEST_F(ReducingTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    build(a504, 2, 1, 7851);
    play(howtoa504);
    saveShots("s504_struck");
    build(a504, 3, 2, 1444);
    play(howtoa504);
    saveShots("s504_cubic");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s504_struck_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(ReducingTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "(x+4)/(x-3)", "right"},
        {1, 1, 1, "(4+x)/(-3+x)", "right"},
        {1, 1, 1, "x+4{down}x-3", "right"},
        {1, 1, 1, "x+4/x-3", "wrong"},  // x plus 4/x minus 3
        {1, 1, 1, "(x+3)/(x-4)", "wrong"},
        {3, 1, 1, "5(2+x){down}2(5+x)", "right"},
        {3, 1, 1, "5x+10{down}2x+10", "wrong"},  // multiplied out where the factored form is asked for
    };
    testing::expectNotationVerdicts(a504, cases);
}

}  // namespace
}  // namespace vovevez
