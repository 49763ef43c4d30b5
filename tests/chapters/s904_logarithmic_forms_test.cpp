// Section 9.4: the generator's records on chosen problems (exponents 0 and 1 kept), every key
// recomputed from the base and exponent or from c over many seeds, and the worked solutions (the
// calculator opened and its key named once for log x = c and ln x = c).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "chapters/ch09/ch09.h"
#include "lesson/lesson_cycle.h"
#include "solution_support.h"
#include "typed_check.h"
#include "tools/calculator.h"

namespace vovevez {
namespace {

using LogarithmicFormsTest = testing::SolutionTest;

// A value rounded to hundredths, halves away from zero, with two decimals and no zero before the
// point.
std::string hundredths(double value)
{
    const long long scaled = std::llround(value * 100);
    std::string cents = std::to_string(scaled % 100);
    cents.insert(0, 2 - cents.size(), '0');
    return (scaled >= 100 ? std::to_string(scaled / 100) : "") + "." + cents;
}

TEST_F(LogarithmicFormsTest, ChosenProblemsGiveTheirRecords)
{
    const struct {
        std::int32_t level, type;
        double base, c;  // 0 base: any; c only on levels 5 and 6
        const char *problem, *answer, *comparison;
    } cases[] = {
        {1, 1, 7, 0, "7\x1E" "0\x1F=1", "log\x14" "7\x15" "1=0", "log^{7}1=0"},
        {1, 4, 3, 0, "3\x1E" "3\x1F=27", "log\x14" "3\x15" "27=3", "log^{3}27=3"},
        // The exponent 1 is the point of the problem: the key keeps it.
        {2, 2, 5, 0, "log\x14" "5\x15" "5=1", "5\x1E" "1\x1F=5", "5^{1}=5"},
        {2, 1, 4, 0, "log\x14" "4\x15" "1=0", "4\x1E" "0\x1F=1", "4^{0}=1"},
        {3, 5, 11, 0, "log\x14" "11\x15" "14641", "4", "4"},
        {4, 3, 6, 0, "log\x14" "6\x15x`=`2", "36", "36"},
        {5, 1, 0, .5, "log`x`=`.5", "3.16", "3.16"},
        {5, 6, 0, 0, "log`x`=`0", "1.00", "1.00"},
        {5, 4, 0, 1, "log`x`=`1", "10.00", "10.00"},
        {5, 3, 0, -2, "log`x`=`-2", ".01", ".01"},
        {6, 2, 0, 2, "ln`x`=`2", "7.39", "7.39"},
        {6, 5, 0, 0, "ln`x`=`0", "1.00", "1.00"},
        {6, 4, 0, -2, "ln`x`=`-2", ".14", ".14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        ASSERT_NE(seedWhere(a904, c.level, c.type,
                            [&] { return (c.base == 0 || BASE == c.base) && (c.level < 5 || EXP0 == c.c); }),
                  0u);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.comparison);
        EXPECT_EQ(CPTval, "yes");
        EXPECT_EQ(TOPlevel, 6);
    }
}

// The forms keep the exponents 0 and 1 in the student's answer too: b^0=1 is not cleaned into
// 1=1, nor b^1=b into b=b, so neither is an answer; and no other section inherits the switches.
TEST_F(LogarithmicFormsTest, TheFormsKeepExponentsZeroAndOneForTheirOwnProblemOnly)
{
    ASSERT_NE(seedWhere(a904, 2, 1, [] { return BASE == 4; }), 0u);
    EXPECT_EQ(ZEROexp, "yes");
    EXPECT_EQ(ONEexp, "yes");
    EXPECT_EQ(verdictOn("4^{0}=1"), "right");
    EXPECT_EQ(verdictOn("1=1"), "wrong");
    // And the exponent 1: b^1=b, where "b=b" says nothing.
    ASSERT_NE(seedWhere(a904, 2, 2, [] { return BASE == 7; }), 0u);
    EXPECT_EQ(CPT, "7^{1}=7");
    EXPECT_EQ(testing::typedVerdict("7{up}1{down}=7"), "right");
    EXPECT_EQ(verdictOn("7^{1}=7"), "right");
    EXPECT_EQ(verdictOn("7=7"), "wrong");
    EXPECT_EQ(verdictOn("7^{1}"), "wrong");
    build(a902, 1, 1, 5);
    EXPECT_EQ(ZEROexp, "");
    EXPECT_EQ(ONEexp, "");
}

// Every level and type over many seeds: n = b^e for the type's e, and x = 10^c or e^c rounded,
// with c where the type puts it.
TEST_F(LogarithmicFormsTest, EveryKeyIsRecomputedFromItsParts)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A904_SEEDS", 300);
    const std::int32_t types[] = {5, 5, 5, 5, 6, 5};
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        for (std::int32_t type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a904, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << ANS);
                if (lvl <= 4) {
                    const auto b = static_cast<long long>(BASE);
                    ASSERT_TRUE(b >= 2 && b <= 11 && b == BASE);
                    long long n = 1;
                    for (int e = 1; e < type; ++e) n *= b;
                    const std::string base = std::to_string(b), e = std::to_string(type - 1),
                                      power = std::to_string(n);
                    const std::string expected[] = {"log^{" + base + "}" + power + "=" + e, base + "^{" + e + "}=" + power,
                                                    e, power};
                    ASSERT_EQ(CPT, expected[lvl - 1]);
                    continue;
                }
                const double c = EXP0;
                const auto whole = [](double value) { return std::fabs(value - std::round(value)) < 1e-9; };
                const bool wholeTenths = whole(c * 10), wholeHundredths = whole(c * 100), wholeC = c == std::round(c);
                if (lvl == 5) {
                    switch (type) {
                    case 1: ASSERT_TRUE(c >= 0 && c <= .99 && wholeHundredths); break;
                    case 2: ASSERT_TRUE(c > 1 && c < 2 && wholeTenths); break;
                    // 10^-3 and 10^-4 round to .00, which answers nothing: they are drawn again.
                    case 3: ASSERT_TRUE(wholeTenths && (c >= -.9 || wholeC) && c <= 0 && c >= -2); break;
                    case 4: ASSERT_TRUE(wholeC && c >= 1 && c <= 3); break;
                    case 5: ASSERT_TRUE(wholeTenths && c >= 0 && c <= .9); break;
                    default: ASSERT_EQ(c, 0); break;
                    }
                } else {
                    switch (type) {
                    case 1: ASSERT_TRUE(c >= .01 && c <= .99 && wholeHundredths); break;
                    case 2: ASSERT_TRUE(wholeC && c >= 2 && c <= 4); break;
                    case 3: ASSERT_TRUE(c >= -.99 && c <= -.01 && wholeHundredths); break;
                    case 4: ASSERT_EQ(c, -2); break;
                    default: ASSERT_EQ(c, 0); break;
                    }
                }
                const double x = lvl == 5 ? std::pow(10.0, c) : std::exp(c);
                // The answer to the nearest hundredth is a number other than 0.
                ASSERT_GE(std::llround(x * 100), 1);
                ASSERT_EQ(CPT, hundredths(x));
                ASSERT_EQ(ANS, CPT);
            }
        }
    }
}

TEST_F(LogarithmicFormsTest, WorkedSolutions)
{
    const struct {
        std::int32_t level, type;
        double base, c;
        std::vector<std::string> said;
        const char* drawn;
    } cases[] = {
        {1, 1, 7, 0,
         {"The log is the exponent. Start with log= 0", "Show the base as a subscript",
          "Insert the result after the log."},
         "log=0|log|7|=0|log|7|1=0"},
        {2, 1, 4, 0, {"Start with the base 4", "For the exponent use the log: 0", "Finish with the result."}, "4|4|0|4|0|=1"},
        {3, 3, 5, 0,
         {"Call the result x", "Change the expression to exponential form. Start with the base 5",
          "For the exponent use the log: x ", "Finish with the result.",
          "The left side has a base= 5. Rewrite the right side using a base= 5",
          "Since the bases are equal the exponents must also be equal."},
         "log|5|25=x|5|5|x|5|x|=25|5|x|=5|2|x=2"},
        {4, 4, 2, 0, {"Rewrite the expression as an exponential.", "Evaluate the exponential."}, "2|3|=x|2|3|=8"},
        {5, 6, 0, 0,
         {"Rewrite the expression as an exponential.",
          "Use the calculator to evaluate the exponential. First enter the exponent 0 then click the 10\x1Ex\x1F  "
          "button. Round the result to the nearest hundredth.",
          "10\x1E" "0\x1F`=1"},
         "10|0|=x|10|0|=1|10|0|=1.00"},
        {6, 2, 0, 2,
         {"Rewrite the expression as an exponential.The base is e for ln (natural logs).",
          "Use the calculator to evaluate the exponential. First enter the exponent 2 then click the e\x1Ex\x1F "
          "button. Round the result to the nearest hundredth.",
          "e\x1E" "2\x1F`=7.38905609860965"},
         "e|2|=x|e|2|=7.38905609860965|e|2|=7.39"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        ASSERT_NE(seedWhere(a904, c.level, c.type,
                            [&] { return (c.base == 0 || BASE == c.base) && (c.level < 5 || EXP0 == c.c); }),
                  0u);
        if (Calculator.isLoaded()) Calculator->Hide();
        play(howtoa904);
        EXPECT_EQ(messages(), c.said);
        EXPECT_EQ(solutionRuns(), c.drawn);
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        EXPECT_EQ(ZEROexp, "yes");
        // The calculator is opened for log x = c and ln x = c only.
        EXPECT_EQ(Calculator.isLoaded() && Calculator->isVisible(), c.level >= 5);
        if (Calculator.isLoaded()) Calculator->OFF_Click();
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(LogarithmicFormsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 3, 1, "log{down}7{up}49=2", "right"},
        {1, 3, 1, "2=log{down}7{up}49", "right"},
        {1, 3, 1, "log{down}49{up}7=2", "wrong"},  // base and argument swapped
        {1, 3, 1, "log{down}7{up}2=49", "wrong"},  // exponent and power swapped
        {1, 3, 1, "log{down}7{up}49=-2", "wrong"},
        {2, 3, 1, "49=7{up}2", "right"},
        {2, 3, 1, "2{up}7{down}=49", "wrong"},  // base and exponent swapped
        {2, 3, 1, "7{up}2", "wrong"},           // not an equation
        {3, 3, 1, "2.0", "right"},
        {3, 3, 1, "+2", "right"},
        {3, 3, 1, "49", "wrong"},  // the power instead of the exponent
        {5, 4, 1, "1000", "right"},
        {5, 4, 1, "1,000.00", "right"},
        {5, 4, 1, "100.00", "wrong"},
        {5, 3, 1, "0.25", "right"},
        {5, 3, 1, "-.25", "wrong"},  // the sign of the logarithm carried to x
        {6, 2, 1, "54.6", "right"},
        {6, 2, 1, "54.59", "wrong"},  // cut off, not rounded
    };
    testing::expectNotationVerdicts(a904, cases);
}

// log with no base is the common logarithm: for 10^0=1 and 10^2=100 the logarithmic form may
// leave the base 10 out. Another base, ln, or the numbers swapped stay wrong, and so does log
// alone where the base is not 10.
TEST_F(LogarithmicFormsTest, TheCommonLogarithmWithoutItsBase)
{
    const struct {
        std::int32_t type;
        double base;
        const char* comparison;
        const char* keys;
        const char* verdict;
    } cases[] = {
        {1, 10, "log^{10}1=0", "log1=0", "right"},
        {1, 10, "log^{10}1=0", "0=log1", "right"},
        {1, 10, "log^{10}1=0", "log{down}10{up}1=0", "right"},
        {1, 10, "log^{10}1=0", "log{down}2{up}1=0", "wrong"},
        {1, 10, "log^{10}1=0", "ln1=0", "wrong"},
        {1, 10, "log^{10}1=0", "log0=1", "wrong"},
        {1, 10, "log^{10}1=0", "10{up}0{down}=1", "wrong"},  // the problem copied back
        {3, 10, "log^{10}100=2", "log100=2", "right"},
        {3, 10, "log^{10}100=2", "log2=100", "wrong"},
        {3, 10, "log^{10}100=2", "log10=2", "wrong"},
        {1, 7, "log^{7}1=0", "log1=0", "wrong"},
        {3, 7, "log^{7}49=2", "log49=2", "wrong"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(seedWhere(a904, 1, c.type, [&] { return BASE == c.base; }), 0u);
        ASSERT_EQ(CPT, c.comparison);
        EXPECT_EQ(testing::typedVerdict(c.keys), c.verdict) << c.keys << " against " << CPT;
    }
}

// "Solve for x": x may be named before the value; another letter may not.
TEST_F(LogarithmicFormsTest, TheAskedUnknownNamedBeforeTheValue)
{
    const testing::TypedCase cases[] = {
        {4, 4, 1, "x=343", "right"},
        {4, 4, 1, "343=x", "right"},
        {4, 4, 1, "y=343", "wrong"},
        {4, 4, 1, "x=7", "wrong"},
        {5, 4, 1, "x=1000", "right"},
    };
    testing::expectNotationVerdicts(a904, cases);
}

}  // namespace
}  // namespace vovevez
