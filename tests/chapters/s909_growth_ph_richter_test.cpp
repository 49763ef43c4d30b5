// Section 9.9: every key recomputed from the numbers in the problem text, the chosen problems of
// each level, and the worked solutions' distinctive lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <regex>
#include <string>

#include "chapters/ch09/ch09.h"
#include "platform/runtime.h"
#include "solution_support.h"
#include "typed_check.h"
#include "solution_transcript.h"

namespace vovevez {
namespace {

using GrowthTest = testing::SolutionTest;

// `x` to `places` decimals, halves away from zero, without a zero before the point.
std::string fixed(double x, int places)
{
    const double scale = std::pow(10.0, places);
    const double r = std::round(std::abs(x) * scale + 1e-9) / scale;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, r);
    std::string text = buffer;
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    return (x < 0 && r != 0 ? "-" : "") + text;
}
double fixedValue(double x, int places) { return std::stod(fixed(x, places)); }

double number(const std::smatch& m, int n) { return std::stod(m[n].str()); }

// The key of the problem just built, computed from the numbers in its text; `exact` gets the
// answer of a student who keeps every digit, where it is another.
std::string keyOf(std::int32_t lvl, std::string& exact)
{
    std::smatch m;
    exact.clear();
    if (lvl <= 2) {
        static const std::regex city(R"(in 1995 was  (\d+)\. .*rate of ?(\d)% per year, )");
        EXPECT_TRUE(std::regex_search(PROBLEM, m, city)) << PROBLEM;
        const double people = number(m, 1), r = number(m, 2) / 100;
        if (lvl == 1) {
            static const std::regex year(R"(population in  (\d+)\.)");
            EXPECT_TRUE(std::regex_search(PROBLEM, m, year));
            const double t = number(m, 1) - 1995;
            EXPECT_TRUE(t >= 10 && t <= 19);
            const auto thousands = [](double x) {
                return std::to_string(static_cast<long long>(std::floor((std::nearbyint(x) + 500) / 1000)) * 1000);
            };
            const std::string key = thousands(people * fixedValue(std::exp(r * t), 4));
            exact = thousands(people * std::exp(r * t));
            if (exact == key) exact.clear();
            return key;
        }
        static const std::regex target(R"(population be  (\d+)\?)");
        EXPECT_TRUE(std::regex_search(PROBLEM, m, target));
        return std::to_string(static_cast<long long>(std::nearbyint(std::log(number(m, 1) / people) / r)));
    }
    if (lvl == 3) {
        static const std::regex rate(R"(rate of ?(\d)% per year)");
        EXPECT_TRUE(std::regex_search(PROBLEM, m, rate));
        return fixed(std::log(2.0) / (number(m, 1) / 100), 1);
    }
    if (lvl == 4) {
        static const std::regex concentration(R"(concentration is  ([.\d]+)\r)");
        EXPECT_TRUE(std::regex_search(PROBLEM, m, concentration)) << PROBLEM;
        const double h = number(m, 1);
        EXPECT_TRUE(h >= 0.0001 && h <= 1);
        return fixed(-std::log10(h), 1);
    }
    if (lvl == 5) {
        static const std::regex ph(R"(pH of a solution is  ?([.\d]+)\.)");
        EXPECT_TRUE(std::regex_search(PROBLEM, m, ph)) << PROBLEM;
        const double pH = number(m, 1);
        EXPECT_LE(pH, 4.3);
        return fixed(std::pow(10.0, -pH), 4);
    }
    static const std::regex quake(R"(a= (\d+) micrometers and T= ([.\d]+) seconds)");
    EXPECT_TRUE(std::regex_search(PROBLEM, m, quake)) << PROBLEM;
    const double a = number(m, 1), t = number(m, 2);
    EXPECT_TRUE(t >= 0.2 && t <= 84.5) << t;
    return fixed(std::log10(a / t) + 4.2, 1);
}

TEST_F(GrowthTest, EveryKeyFollowsFromTheProblem)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A909_SEEDS", 600);
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            build(a909, lvl, 0, seed);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " seed " << seed << ": " << PROBLEM << " = " << ANS);
            std::string exact;
            const std::string key = keyOf(lvl, exact);
            ASSERT_EQ(ANS, key);
            ASSERT_EQ(CPT, key);
            ASSERT_EQ(ALT(1), exact);
            ASSERT_EQ(CPTval, "yes");
            ASSERT_EQ(PREV, CPT);
            ASSERT_EQ(TIPE, 0);
            ASSERT_EQ(verdictOn(key), "right");
        }
    }
}

TEST_F(GrowthTest, ChosenProblems)
{
    const struct {
        std::int32_t level;
        std::function<bool()> wanted;
        const char* answer;
    } cases[] = {
        {1, [] { return AMT0 == 245000 && pct1 == 0.03 && YEARS == 15; }, "384000"},
        {2, [] { return AMT0 == 245000 && pct1 == 0.03 && AMT1 == 384000; }, "15"},
        {3, [] { return pct1 == 0.01; }, "69.3"},
        {3, [] { return pct1 == 0.02; }, "34.7"},
        {3, [] { return pct1 == 0.03; }, "23.1"},
        {3, [] { return pct1 == 0.04; }, "17.3"},
        {3, [] { return pct1 == 0.05; }, "13.9"},
        {3, [] { return pct1 == 0.06; }, "11.6"},
        {4, [] { return AMT0 == 0.0032; }, "2.5"},
        {5, [] { return AMT9 == 2.5; }, ".0032"},
        // The whole concentration is rounded, not cut in E notation.
        {5, [] { return AMT9 == 1.2; }, ".0631"},
        {5, [] { return AMT9 == 1.7; }, ".0200"},
        {5, [] { return AMT9 == 1.9; }, ".0126"},
        {6, [] { return Amt == 100 && AMT9 == 0.2; }, "6.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " " << c.answer);
        ASSERT_NE(seedWhere(a909, c.level, 0, c.wanted, 200000), 0u);
        EXPECT_EQ(ANS, c.answer);
    }
    build(a909, 8, 0, 4);
    EXPECT_EQ(level, 6);
    EXPECT_EQ(TOPlevel, 6);
}

TEST_F(GrowthTest, WorkedSolutions)
{
    ASSERT_NE(seedWhere(a909, 1, 0, [] { return AMT0 == 245000 && pct1 == 0.03 && YEARS == 15; }, 200000), 0u);
    play(howtoa909);
    EXPECT_EQ(solutionRuns(), "A|0|=245000|r=.03|t=15|A=245000e|rt|A=245000e|[.03][15]|A=245000e|.45|A=245000[1.5683]|"
                              "A=384233.5|A=384000");

    // The doubling time's quotient with ln 2 as .6931, and the answer beside it on its row.
    ASSERT_NE(seedWhere(a909, 3, 0, [] { return pct1 == 0.02; }), 0u);
    play(howtoa909);
    EXPECT_NE(solutionRuns().find("|t=34.655=34.7"), std::string::npos) << solutionRuns();

    ASSERT_NE(seedWhere(a909, 4, 0, [] { return AMT0 == 0.0032; }, 200000), 0u);
    play(howtoa909);
    for (const char* shown : {"|pH=-[-2.4949]|", "|pH=2.4949|", "|pH=2.5"})
        EXPECT_NE(solutionRuns().find(shown), std::string::npos) << shown << ": " << solutionRuns();

    ASSERT_NE(seedWhere(a909, 6, 0, [] { return Amt == 100 && AMT9 == 0.2; }, 200000), 0u);
    // Showing the instructions takes Amt as its work value before the student asks for the steps.
    Amt = 0;
    play(howtoa909);
    for (const char* shown : {"|R=log[500]+4.2|", "|R=2.699+4.2|", "|R=6.899|", "|R=6.9"})
        EXPECT_NE(solutionRuns().find(shown), std::string::npos) << shown << ": " << solutionRuns();
    EXPECT_EQ(ANS, "6.9");
}

TEST_F(GrowthTest, EveryWorkedSolutionPlaysToItsEnd) { sweep(a909, howtoa909, {1, 1, 1, 1, 1, 1}, solutionSeeds(10)); }

TEST_F(GrowthTest, Screenshots)
{
    shootMidAndEnd(a909, howtoa909, 6, 0, 3, 3, "s909_level6");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(GrowthTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 0, 1, "1,644,000", "right"},
        {1, 0, 1, "1644", "wrong"},  // thousands, not people
        {1, 0, 1, "1643000", "wrong"},
        {3, 0, 1, "17.30", "right"},
        {3, 0, 1, "17", "wrong"},  // not to the nearest tenth
        {4, 0, 1, "2.90", "right"},
        {4, 0, 1, "-2.9", "wrong"},  // the minus sign of the formula left on the answer
        {4, 0, 94209, "pH=2.9", "right"},
        {4, 0, 94209, "2.9", "right"},
        {4, 0, 94209, "H=2.9", "wrong"},
        {4, 0, 94209, "pH=3.0", "wrong"},
        {5, 0, 1, "0.0013", "right"},
        {5, 0, 1, ".00130", "right"},
        {5, 0, 1, ".0012", "wrong"},  // cut off, not rounded
        {6, 0, 1, "6.80", "right"},
        {6, 0, 1, "6.7", "wrong"},
    };
    testing::expectNotationVerdicts(a909, cases);
}

}  // namespace
}  // namespace vovevez
