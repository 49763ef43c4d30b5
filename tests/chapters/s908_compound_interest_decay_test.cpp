// Section 9.8: every key and accepted alternative recomputed from the numbers in the problem text,
// the chosen problems of each level, the check on a carbon-14 age, and the worked solutions'
// columns and calculator hint.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "chapters/ch09/ch09.h"
#include "platform/runtime.h"
#include "shown_lines.h"
#include "solution_support.h"
#include "typed_check.h"
#include "tools/calculator.h"

namespace vovevez {
namespace {

using CompoundInterestTest = testing::SolutionTest;

// `x` to `places` decimals, halves away from zero, without a zero before the point.
std::string fixed(double x, int places)
{
    const double scale = std::pow(10.0, places);
    const double r = std::round(std::abs(x) * scale) / scale;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, r);
    std::string text = buffer;
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    return (x < 0 && r != 0 ? "-" : "") + text;
}
double fixedValue(double x, int places) { return std::stod(fixed(x, places)); }

// A whole number, halves to even, as text.
std::string whole(double x) { return std::to_string(static_cast<long long>(std::nearbyint(x))); }

double lg(double x) { return std::log10(x); }

struct Interest {
    double deposit = 0, rate = 0, periodsPerYear = 0, years = 0, value = 0;
};

// The numbers of a compound-interest problem read from its text.
Interest interestOf(std::int32_t lvl)
{
    Interest out;
    std::smatch m;
    static const std::regex rate(R"(earns +(\d+)% annual interest compounded (semi-annually|quarterly|monthly))");
    EXPECT_TRUE(std::regex_search(PROBLEM, m, rate)) << PROBLEM;
    out.rate = std::stod(m[1].str()) / 100;
    out.periodsPerYear = m[2] == "semi-annually" ? 2 : m[2] == "quarterly" ? 4 : 12;
    static const std::regex deposit(R"(deposit \$ (\d+))"), worth(R"(\$ (\d+)\?)"), years(R"(after +(\d+) years)");
    if (lvl != 3) {
        EXPECT_TRUE(std::regex_search(PROBLEM, m, deposit));
        out.deposit = std::stod(m[1].str());
    }
    if (lvl != 1) {
        EXPECT_TRUE(std::regex_search(PROBLEM, m, worth));
        out.value = std::stod(m[1].str());
    }
    if (lvl != 2) {
        EXPECT_TRUE(std::regex_search(PROBLEM, m, years));
        out.years = std::stod(m[1].str());
    }
    return out;
}

// The amounts (mg) and the half-life or years of a decay problem read from its text.
struct Decay {
    double from = 0, to = 0, halfLife = 0, years = 0;
};
Decay decayOf(std::int32_t lvl, std::int32_t type)
{
    Decay out;
    std::smatch m;
    if (lvl == 4 && type == 1) {
        static const std::regex carbon(R"(k=5570 years\. A bone that originally contained (\d+) mg of carbon-14 now has (\d+) mg\.)");
        EXPECT_TRUE(std::regex_search(PROBLEM, m, carbon)) << PROBLEM;
        out.halfLife = 5570;
    } else if (lvl == 4) {
        static const std::regex isotope(R"(k= (\d) hours\. If a patient is injected with  (\d+) mg in how many hours will the level reach (\d+) mg\?)");
        EXPECT_TRUE(std::regex_search(PROBLEM, m, isotope)) << PROBLEM;
        out.halfLife = std::stod(m[1].str());
        out.from = std::stod(m[2].str());
        out.to = std::stod(m[3].str());
        return out;
    } else {
        static const std::regex element(R"(contains  (\d+) mg of an element\.  (\d) years later, the solution has only  (\d+) mg)");
        EXPECT_TRUE(std::regex_search(PROBLEM, m, element)) << PROBLEM;
        out.from = std::stod(m[1].str());
        out.years = std::stod(m[2].str());
        out.to = std::stod(m[3].str());
        return out;
    }
    out.from = std::stod(m[1].str());
    out.to = std::stod(m[2].str());
    return out;
}

TEST_F(CompoundInterestTest, EveryKeyAndAlternativeFollowsFromTheProblem)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A908_SEEDS", 300);
    const std::int32_t types[] = {3, 3, 3, 2, 3};
    int alternatives = 0;
    for (std::int32_t lvl = 1; lvl <= 5; ++lvl) {
        for (std::int32_t type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a908, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << ANS << " or " << ALT(1));
                ASSERT_EQ(CPT, ANS);
                for (int n = 2; n <= 9; ++n) ASSERT_EQ(ALT(n), "");
                std::string key, exact;
                if (lvl <= 3) {
                    const Interest in = interestOf(lvl);
                    const double i = in.rate / in.periodsPerYear, n = in.periodsPerYear * in.years;
                    ASSERT_LE(in.rate, 0.25);
                    const double lgG = fixedValue(lg(1 + i), 6);
                    if (lvl == 1) {
                        key = whole(std::pow(10, lg(in.deposit) + n * lgG));
                        exact = whole(in.deposit * std::pow(1 + i, n));
                    } else if (lvl == 3) {
                        key = whole(std::pow(10, lg(in.value) - n * lgG));
                        exact = whole(in.value / std::pow(1 + i, n));
                    } else {
                        // The exact year is the key and nothing else is accepted: the year from
                        // logarithms to four places can be another (15.4995 years worked as 15.5469).
                        key = whole(std::log(in.value / in.deposit) / std::log(1 + i) / in.periodsPerYear);
                        exact = key;
                        const auto working = [&](int places) {
                            const double diff = fixedValue(fixedValue(lg(in.value), places) +
                                                               fixedValue(-lg(in.deposit), places), places);
                            const double found = fixedValue(diff / fixedValue(lg(1 + i), places), places);
                            return whole(fixedValue(found / in.periodsPerYear, places));
                        };
                        // The worked solution's six-place working reaches the key.
                        ASSERT_EQ(working(6), key);
                        if (working(4) != key) { ASSERT_EQ(verdictOn(working(4)), "wrong"); }
                    }
                    ASSERT_NE(key, "0");
                } else {
                    const Decay d = decayOf(lvl, type);
                    ASSERT_TRUE(d.to >= 1 && d.to < d.from && d.from <= 20);
                    const double r = fixedValue(lg(d.to / d.from), 4), h = fixedValue(lg(0.5), 4);
                    const double halvings = std::log(d.to / d.from) / std::log(0.5);
                    if (lvl == 4) {
                        key = whole(d.halfLife * r / h);
                        exact = whole(d.halfLife * halvings);
                        // Less than half an hour rounds to 0 hours, which answers nothing.
                        ASSERT_NE(key, "0");
                        ASSERT_NE(exact, "0");
                    } else {
                        key = fixed(d.years * h / r, 2);
                        exact = fixed(d.years / halvings, 2);
                    }
                }
                ASSERT_EQ(ANS, key);
                ASSERT_EQ(ALT(1), exact == key ? "" : exact);
                alternatives += !ALT(1).empty();
                ASSERT_EQ(verdictOn(key), "right");
                if (!exact.empty() && exact != key) {
                    ASSERT_EQ(verdictOn(exact), "right");
                }
            }
        }
    }
    EXPECT_GT(alternatives, 0);
}

TEST_F(CompoundInterestTest, ChosenProblems)
{
    const struct {
        std::int32_t level, type;
        std::function<bool()> wanted;
        const char* answer;
        const char* alternative;
    } cases[] = {
        {1, 2, [] { return AMT0 == 3000 && pct1 == 0.08 && YEARS == 5; }, "4458", ""},
        // Natural logarithms cut to four decimals would give 27.
        {2, 2, [] { return AMT0 == 1000 && AMT9 == 3000 && pct1 == 0.04; }, "28", ""},
        {5, 1, [] { return AMT0 == 20 && AMT9 == 10 && YEARS == 3; }, "3.00", ""},
        {4, 1, [] { return AMT0 == 20 && AMT9 == 10; }, "5570", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " " << c.answer);
        ASSERT_NE(seedWhere(a908, c.level, c.type, c.wanted, 40000), 0u);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(ALT(1), c.alternative);
    }
    // A level above the section's is held to its last.
    build(a908, 7, 1, 3);
    EXPECT_EQ(level, 5);
}

TEST_F(CompoundInterestTest, ACarbonAgeAcceptsTheExactAgeOnlyForItsOwnProblem)
{
    const std::uint64_t carbon = seedWhere(a908, 4, 1, [] { return AMT0 == 20 && AMT9 == 19; }, 40000);
    ASSERT_NE(carbon, 0u);
    EXPECT_EQ(ANS, "413");
    EXPECT_EQ(ALT(1), "412");
    EXPECT_EQ(INSTRUCTIONS, "Round your answer to the nearest year.");
    EXPECT_EQ(verdictOn("413"), "right");
    EXPECT_EQ(verdictOn("412"), "right");
    EXPECT_EQ(verdictOn("411"), "wrong");

    // The next problem built without the record being emptied (as the lesson window's activation
    // builds one) writes its own alternative over the old one.
    const std::uint64_t halfLife = seedWhere(a908, 5, 1, [] { return AMT0 == 20 && AMT9 == 10 && YEARS == 3; }, 40000);
    ASSERT_NE(halfLife, 0u);
    build(a908, 4, 1, carbon);
    ASSERT_EQ(ALT(1), "412");
    level = 5;
    forceTIPE(1);
    platform::Randomize(halfLife);
    a908();
    EXPECT_EQ(ANS, "3.00");
    EXPECT_EQ(ALT(1), "");
    EXPECT_EQ(verdictOn("412"), "wrong");
}

TEST_F(CompoundInterestTest, TheIdentifyAndWorkingColumnsStartOnOneRow)
{
    for (const std::int32_t lvl : {1, 4}) {
        build(a908, lvl, 1, 7);
        play(howtoa908);
        // The first line of the solution, and the first one that starts at the working column.
        const double column = problemBoxColumnX(lvl == 1 ? "tab2.5" : "tab2");
        double first = -1, working = -1;
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        for (std::size_t n = statementRuns; n < record.size(); ++n) {
            const platform::DrawOp& op = record[n];
            if (op.kind != platform::DrawKind::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
            if (first < 0) first = op.y;
            if (working < 0 && std::abs(op.x - column) < 1) working = op.y;
        }
        SCOPED_TRACE(::testing::Message() << "level " << lvl << ": " << solutionRuns());
        EXPECT_GT(first, 0);
        EXPECT_EQ(working, first);
        if (Calculator.isLoaded()) Calculator->OFF_Click();
    }
}

TEST_F(CompoundInterestTest, WorkedSolutions)
{
    // 3000 at 8 % quarterly for 5 years: the rate and periods, the answer, and the logarithm that
    // the calculator turns back into money.
    ASSERT_NE(seedWhere(a908, 1, 2, [] { return AMT0 == 3000 && pct1 == 0.08 && YEARS == 5; }, 40000), 0u);
    play(howtoa908);
    EXPECT_TRUE(spelled("i=.08/4=.02")) << solutionRuns();
    EXPECT_TRUE(spelled("P=4458"));
    EXPECT_EQ(messages().back(), "Find the antilog of 3.649121\rCalculator: enter 3.649121 then press 10\x1Ex\x1F");
    EXPECT_TRUE(Calculator.isLoaded() && Calculator->isVisible());
    Calculator->OFF_Click();

    for (const std::int32_t lvl : {1, 3}) {
        build(a908, lvl, 3, 21);
        play(howtoa908);
        EXPECT_EQ(messages().back().rfind("Find the antilog of ", 0), 0u) << lvl;
        if (Calculator.isLoaded()) Calculator->OFF_Click();
    }

    // 15.4995 years: the working with six-place logarithms divides out to a number of years that
    // rounds to the answer.
    ASSERT_NE(seedWhere(a908, 2, 1, [] { return AMT0 == 2000 && AMT9 == 5000 && pct1 == 0.06; }, 40000), 0u);
    EXPECT_EQ(ANS, "15");
    play(howtoa908);
    bool divided = false;
    std::string rows;
    for (const std::string& row : boxRows()) {
        rows += "[" + row + "]";
        divided = divided || (row.rfind("years=30.999455/", 0) == 0 && row.find("=15.499728") != std::string::npos &&
                              row.size() >= 8 && row.substr(row.size() - 8) == "years=15");
    }
    EXPECT_TRUE(divided) << rows;

    // A carbon-14 age of one half-life, and the half-life of 3 years.
    ASSERT_NE(seedWhere(a908, 4, 1, [] { return AMT0 == 20 && AMT9 == 10; }, 40000), 0u);
    play(howtoa908);
    EXPECT_TRUE(spelled("k=5570 (1/2 life)")) << solutionRuns();
    EXPECT_TRUE(spelled("5570=t"));
    ASSERT_NE(seedWhere(a908, 5, 1, [] { return AMT0 == 20 && AMT9 == 10 && YEARS == 3; }, 40000), 0u);
    play(howtoa908);
    EXPECT_TRUE(spelled("3.00=k")) << solutionRuns();
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// Level 2 divides the periods found by the periods in a year: the line names the years on its
// left, and each number in it follows from the problem by plain arithmetic with the six-place
// logarithms that the working shows.
TEST_F(CompoundInterestTest, TheYearsAreThePeriodsDividedByThePeriodsInAYear)
{
    static const std::regex periodsLine(R"(^=(\d*\.\d+)$)");
    static const std::regex yearsLine(R"(^years=(\d*\.\d+)\\ ?(\d+)=(\d*\.\d+)$)");
    for (std::int32_t type = 1; type <= 3; ++type) {
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            build(a908, 2, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM);
            const Interest given = interestOf(2);
            testing::ShownLines shown;
            play(howtoa908);
            const double logs = fixedValue(lg(given.value), 6) + fixedValue(-lg(given.deposit), 6);
            const double logG = fixedValue(lg(1 + given.rate / given.periodsPerYear), 6);
            const double periods = fixedValue(fixedValue(logs, 6) / logG, 6);
            std::string found, years;
            for (const std::string& line : shown.lines) {
                std::smatch m;
                if (std::regex_match(line, m, periodsLine)) found = m[1].str();
                // Nothing says that n is n halved.
                EXPECT_FALSE(line.rfind("n=", 0) == 0 && line.find('=', 2) != std::string::npos) << line;
                if (!std::regex_match(line, m, yearsLine)) continue;
                years = line;
                EXPECT_EQ(m[1].str(), found) << line;
                EXPECT_NEAR(std::stod(found), periods, 1e-9) << line;
                EXPECT_EQ(std::stod(m[2].str()), given.periodsPerYear) << line;
                EXPECT_EQ(m[3].str(), fixed(std::stod(found) / given.periodsPerYear, 6)) << line;
                EXPECT_LE(std::abs(std::stod(m[3].str()) - std::stod(ANS)), 0.5) << line;
            }
            ASSERT_FALSE(years.empty());
            // As the problem box draws it, the answer in whole years beside it.
            bool drawn = false;
            for (std::string row : boxRows()) {
                std::erase(row, ' ');
                drawn = drawn || row.find("years=" + found + "/") == 0;
            }
            EXPECT_TRUE(drawn) << solutionRuns();
            EXPECT_TRUE(spelled("years=" + ANS));
        }
    }
}

// The decay levels name the variables in a first column and work beside it from the column at
// tab2, up to the third column at tab3.5. No text of the first column is drawn over one of the
// working's: the carbon-14 half-life row, "k=5570 (1/2 life)", reaches past tab2.
TEST_F(CompoundInterestTest, TheDecayWorkingStandsClearOfTheVariables)
{
    const struct {
        std::int32_t level, type;
    } layouts[] = {{4, 1}, {4, 2}, {5, 1}};
    const double working = problemBoxColumnX("tab2"), third = problemBoxColumnX("tab3.5");
    const auto overlap = [](const platform::DrawOp& a, const platform::DrawOp& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const auto& layout : layouts) {
        for (std::uint64_t seed = 1; seed <= solutionSeeds(40); ++seed) {
            buildFresh(a908, layout.level, layout.type, seed);
            SCOPED_TRACE(::testing::Message() << "level " << layout.level << " type " << layout.type << " seed "
                                              << seed << ": " << PROBLEM);
            play(howtoa908);
            std::vector<platform::DrawOp> variables, beside;
            const platform::DrawRecord& record = LF->pbox.drawRecord();
            for (std::size_t n = statementRuns; n < record.size(); ++n) {
                const platform::DrawOp& op = record[n];
                if (op.kind != platform::DrawKind::Text || op.text.find_first_not_of(' ') == std::string::npos)
                    continue;
                // The first column ends where the first run at the working column is drawn.
                if (beside.empty() && std::abs(op.x - working) >= 1) {
                    variables.push_back(op);
                } else if (op.x < third) {
                    beside.push_back(op);
                }
            }
            ASSERT_GE(variables.size(), 4u) << solutionRuns();
            ASSERT_FALSE(beside.empty()) << solutionRuns();
            for (const platform::DrawOp& a : variables)
                for (const platform::DrawOp& b : beside)
                    ASSERT_FALSE(overlap(a, b)) << "\"" << a.text << "\" at " << a.x << "," << a.y << " under \""
                                                << b.text << "\" at " << b.x << "," << b.y << ": " << solutionRuns();
            EXPECT_EQ(drawnOutsideTheBox(), "");
            if (Calculator.isLoaded()) Calculator->OFF_Click();
        }
    }
}

TEST_F(CompoundInterestTest, EveryWorkedSolutionPlaysToItsEnd)
{
    sweep(a908, howtoa908, {3, 3, 3, 2, 3}, solutionSeeds(8));
    if (Calculator.isLoaded()) Calculator->OFF_Click();
}

TEST_F(CompoundInterestTest, Screenshots)
{
    shootMidAndEnd(a908, howtoa908, 2, 2, 3, 3, "s908_level2");
    if (Calculator.isLoaded()) Calculator->OFF_Click();
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(CompoundInterestTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 2, 1, "4,814", "right"},
        {1, 2, 1, "4814.00", "right"},
        {1, 2, 1, "4814.29", "wrong"},  // not to the nearest dollar
        {1, 2, 1, "4815", "wrong"},
        {2, 1, 1, "9.0", "right"},
        {2, 1, 1, "8", "wrong"},
        {4, 1, 1, "4,624", "right"},
        {4, 1, 1, "-4624", "wrong"},  // the sign of the logarithm of a ratio below 1 kept
        {5, 1, 1, "6.020", "right"},
        {5, 1, 1, "6.0", "wrong"},  // not to the nearest hundredth
        {5, 1, 1, "-6.02", "wrong"},
    };
    testing::expectNotationVerdicts(a908, cases);
}

}  // namespace
}  // namespace vovevez
