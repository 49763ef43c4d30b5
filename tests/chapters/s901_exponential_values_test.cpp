// Section 9.1: the generator's records on chosen problems, every answer key recomputed from the
// base, x and c with plain arithmetic over many seeds, and the worked solutions (exponents 0 and 1
// kept, the calculator opened only for a power of e that needs it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "chapters/ch09/ch09.h"
#include "solution_support.h"
#include "typed_check.h"
#include "tools/calculator.h"

namespace vovevez {
namespace {

using ExponentialValuesTest = testing::SolutionTest;

// The first seed whose problem at this level and type has these x (and c, where given).
std::uint64_t seedFor(std::int32_t lvl, std::int32_t type, std::int32_t x, std::int32_t base = 0,
                      std::int32_t c = 99)
{
    return testing::GeneratorTest::seedWhere(a901, lvl, type, [&] {
        return X(1) == x && (base == 0 || BASE == base) && (c == 99 || X(2) == c);
    });
}

// A decimal rounded to thousandths, halves away from zero, without a zero before the point.
std::string thousandths(double value)
{
    const long long scaled = std::llround(std::fabs(value) * 1000);
    std::string digits = std::to_string(scaled % 1000);
    digits.insert(0, 3 - digits.size(), '0');
    const std::string whole = scaled >= 1000 ? std::to_string(scaled / 1000) : "";
    return (value < 0 ? "-" : "") + whole + "." + digits;
}

TEST_F(ExponentialValuesTest, ChosenProblemsGiveTheirAnswers)
{
    const struct {
        std::int32_t level, type, x, base, c;
        const char *answer, *comparison;
    } cases[] = {
        {1, 1, 0, 0, 99, "1", "1"},
        {1, 4, 3, 4, 99, "64", "64"},
        {2, 3, -2, 3, 99, "1/9", "\\1\\/\\9\\"},
        {3, 3, -2, 5, 99, "25", "25"},
        {3, 4, 3, 2, 99, "1/8", "\\1\\/\\8\\"},
        {5, 4, -3, 2, 99, "8", "8"},
        {6, 3, 2, 6, 99, "1/36", "\\1\\/\\36\\"},
        {7, 1, 2, 0, 99, "7.389", "7.389"},
        {7, 2, -1, 0, 99, ".368", ".368"},
        {7, 5, 0, 0, 99, "1", "1"},
        {8, 2, 1, 0, -3, "-.282", "-.282"},
        {8, 1, -1, 0, 2, "2.368", "2.368"},
        {8, 5, 0, 0, -1, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type << " x " << c.x);
        ASSERT_NE(seedFor(c.level, c.type, c.x, c.base, c.c), 0u);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.comparison);
        EXPECT_EQ(CPTval, "yes");
        EXPECT_EQ(TOPlevel, 8);
    }
    seedFor(2, 3, -2, 3);
    EXPECT_EQ(PROBLEM, "f(x) = 3\x1Ex\x1F");
    EXPECT_EQ(INSTRUCTIONS, "Evaluate:f(-2)");
    seedFor(6, 3, 2, 6);
    EXPECT_EQ(PROBLEM, "\\f(x)=\\()#1/6\\\x1Ex\x1F/\\");
    seedFor(7, 2, -1);
    EXPECT_EQ(PROBLEM, "f(x)`=`e\x1Ex\x1F");
    EXPECT_EQ(INSTRUCTIONS, "Evaluate f(-1) to the nearest thousandth.");
    seedFor(8, 2, 1, 0, -3);
    EXPECT_EQ(PROBLEM, "f(x)`=`e\x1Ex\x1F-3");
    ASSERT_NE(seedWhere(a901, 4, 5, [] { return X(2) == -2; }), 0u);
    EXPECT_EQ(PROBLEM, "f(x)=" + std::to_string(static_cast<int>(BASE)) + "\x1Ex-2\x1F");
}

// Every level and type over many seeds: x where the level puts it, and the key the value of the
// function there, computed from the base, x and c alone.
TEST_F(ExponentialValuesTest, EveryKeyIsTheFunctionsValue)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A901_SEEDS", 300);
    const std::int32_t types[] = {4, 4, 4, 6, 4, 4, 5, 5};
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        for (std::int32_t type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a901, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " at " << X(1) << " = " << ANS);
                const std::int32_t x = X(1), c = X(2);
                const double b = BASE;
                ASSERT_TRUE(b >= 2 && b <= 6 && b == std::floor(b));
                const bool oddType = type == 1 || type == 3;
                double exponent = 0;  // the function is b^exponent, or e^x (+ c)
                switch (lvl) {
                case 1: ASSERT_EQ(x, type - 1); exponent = x; break;
                case 2: ASSERT_EQ(x, 1 - type); exponent = x; break;
                case 3: ASSERT_EQ(x, oddType ? 1 - type : type - 1); exponent = -x; break;
                case 4:
                    ASSERT_TRUE(x >= 0 && x <= 7);
                    ASSERT_TRUE(std::abs(c) >= 1 && std::abs(c) <= 3);
                    exponent = x + c;
                    ASSERT_EQ(exponent == 0 ? 1 : exponent > 0 ? 2 : 3, (type - 1) % 3 + 1);
                    ASSERT_LE(std::pow(b, std::fabs(exponent)), 1000);
                    break;
                case 5: ASSERT_EQ(x, 1 - type); exponent = -x; break;
                case 6: ASSERT_EQ(x, type - 1); exponent = -x; break;
                default: {
                    // Level 7 types 1, 3 evaluate at a positive x, level 8 at a negative one; e^x
                    // is never written in E notation, so a negative x is -1 or -2.
                    const bool positive = (lvl == 7) == oddType;
                    if (type == 5) ASSERT_EQ(x, 0);
                    else if (positive) ASSERT_TRUE(x >= 1 && x <= 7);
                    else ASSERT_TRUE(x == -1 || x == -2);
                    const double value = std::exp(x) + (lvl == 8 ? c : 0);
                    if (lvl == 8) { ASSERT_TRUE(std::abs(c) >= 1 && std::abs(c) <= 3); }
                    const std::string expected = x == 0 ? std::to_string(static_cast<int>(value)) : thousandths(value);
                    ASSERT_EQ(ANS, expected);
                    ASSERT_EQ(CPT, expected);
                    continue;
                }
                }
                const double value = std::pow(b, exponent);
                if (exponent >= 0) {
                    ASSERT_EQ(ANS, std::to_string(std::llround(value)));
                    ASSERT_EQ(CPT, ANS);
                } else {
                    const std::string n = std::to_string(std::llround(1 / value));
                    ASSERT_EQ(ANS, "1/" + n);
                    ASSERT_EQ(CPT, "\\1\\/\\" + n + "\\");
                }
                ASSERT_EQ(CPTval, "yes");
            }
        }
    }
}

TEST_F(ExponentialValuesTest, WorkedSolutionsKeepExponentsZeroAndOneAndEndClean)
{
    const struct {
        std::int32_t level, type, x, base, c;
        std::vector<std::string> said;
        const char* drawn;
    } cases[] = {
        // x = 0 still rewrites: 3^0, then 1 over 3^0 and 1/1.
        {2, 1, 0, 3, 99, {"Replace x with  0", "Rewrite using a positive exponent.", "Evaluate."}, "f(x)=3|x|f(0)=3|0|=|1|3|0|=|1|1"},
        {3, 3, -2, 5, 99, {"Replace x with -2", "Simplify the exponent.", "Evaluate."}, "f(x)=5|-x|f(-2)=5|-(-2)|f(-2)=5|2|f(-2)=25"},
        {4, 1, 2, 2, -2, {"Replace x with  2", "Simplify the exponent.", "Evaluate."}, "f(x)=2|x-2|f(2)=2|2-2|f(2)=2|0|f(2)=1"},
        {6, 1, 0, 4, 99,
         {"Rewrite the function using a negative exponent.", "Replace x with  0", " Multiply the exponents.",
          "Evaluate."},
         "f(x)=(4|-1|)|x|f(0)=(4|-1|)|0|f(0)=4|0|f(0)=1"},
        {8, 2, 1, 0, -3,
         {"Replace x with  1", "Use the calculator. Enter the exponent  1 first, then click on the e\x1Ex\x1F (exponential) button.",
          "Combine. Round to the nearest thousandth."},
         "f(1)=e|1|-3|f(1)=2.71828182845905-3|f(1)=-.282"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type << " x " << c.x);
        ASSERT_NE(seedFor(c.level, c.type, c.x, c.base, c.c), 0u);
        play(howtoa901);
        EXPECT_EQ(messages(), c.said);
        EXPECT_EQ(solutionRuns(), c.drawn);
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        EXPECT_EQ(ZEROexp, "");
        EXPECT_EQ(ONEexp, "");
        if (Calculator.isLoaded()) Calculator->OFF_Click();
    }
}

// Powers of e: the calculator opens and its keys are named once, only when x is not 0.
TEST_F(ExponentialValuesTest, TheCalculatorOpensOnlyForAPowerOfEOtherThanZero)
{
    for (const std::int32_t lvl : {7, 8}) {
        for (const std::int32_t type : {1, 2, 5}) {
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type);
            build(a901, lvl, type, 11);
            if (Calculator.isLoaded()) Calculator->Hide();
            play(howtoa901);
            int named = 0;
            for (const std::string& said : messages()) named += said.find("Use the calculator.") != std::string::npos;
            EXPECT_EQ(named, X(1) != 0 ? 1 : 0);
            EXPECT_EQ(Calculator.isLoaded() && Calculator->isVisible(), X(1) != 0);
            EXPECT_EQ(LF->isEnabled(), X(1) == 0);
            if (Calculator.isLoaded()) Calculator->OFF_Click();
            EXPECT_TRUE(LF->isEnabled());
        }
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(ExponentialValuesTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 3, 1, "16.0", "right"},
        {1, 3, 1, "+16", "right"},
        {1, 3, 1, "8", "wrong"},       // the base times the exponent
        {1, 3, 1, "4{up}2", "wrong"},  // the power left unevaluated
        {2, 2, 1, "1/4", "right"},
        {2, 2, 1, "1{down}4", "right"},
        {2, 2, 1, "(1)/(4)", "right"},
        {2, 2, 1, "-1/4", "wrong"},  // a negative exponent read as a negative value
        {2, 2, 1, "4", "wrong"},     // the reciprocal not taken
        {2, 3, 1, "2/32", "wrong"},  // not reduced
        {7, 2, 1, "0.368", "right"},
        {7, 2, 1, ".3680", "right"},
        {7, 2, 1, ".37", "wrong"},  // not to the nearest thousandth
        {7, 2, 1, "-.368", "wrong"},
        {8, 2, 1, "145.4130", "right"},
        {8, 2, 1, "151.413", "wrong"},  // the constant added instead of subtracted
    };
    testing::expectNotationVerdicts(a901, cases);
}

}  // namespace
}  // namespace vovevez
