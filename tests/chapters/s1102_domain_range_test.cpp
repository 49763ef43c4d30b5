// Section 11.2: every domain and range key checked against the function sampled on a fine grid
// (and a wide coarse one, for the unbounded ends), the excluded values of level 7 against the
// expanded denominator, and the worked solutions' graphs and steps on fixed problems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "chapters/ch11/ch11.h"
#include "solution_support.h"
#include "support/expression_value.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using DomainRangeTest = testing::SolutionTest;

const int kTypes[] = {0, 4, 4, 2, 2, 2, 2, 4};

struct Interval {
    double low, high;
    bool lowClosed, highClosed;
    bool holds(double x) const
    {
        return (x > low || (lowClosed && x == low)) && (x < high || (highClosed && x == high));
    }
};

// The intervals of a comparison key: "R", a single number, or intervals joined by the union sign.
std::vector<Interval> intervalsOf(const std::string& key)
{
    const double inf = std::numeric_limits<double>::infinity();
    if (key == "R") return {{-inf, inf, false, false}};
    if (key.find(',') == std::string::npos) {
        const double n = std::stod(key);
        return {{n, n, true, true}};
    }
    std::vector<Interval> out;
    std::size_t start = 0;
    while (start < key.size()) {
        std::size_t end = key.find('\xC8', start);
        if (end == std::string::npos) end = key.size();
        const std::string part = key.substr(start, end - start);
        const auto comma = part.find(',');
        const std::string lo = part.substr(1, comma - 1), hi = part.substr(comma + 1, part.size() - comma - 2);
        const auto bound = [&](const std::string& t) { return t == "-\xA5" ? -inf : t == "\xA5" ? inf : std::stod(t); };
        EXPECT_TRUE(part.front() == '(' || part.front() == '[') << key;
        EXPECT_TRUE(part.back() == ')' || part.back() == ']') << key;
        out.push_back({bound(lo), bound(hi), part.front() == '[', part.back() == ']'});
        start = end + 1;
    }
    return out;
}

bool inAny(const std::vector<Interval>& set, double x)
{
    return std::any_of(set.begin(), set.end(), [x](const Interval& i) { return i.holds(x); });
}

// The problem's function at x, from the numbers the generator hands over; false where undefined.
bool valueAt(std::int32_t lvl, double x, double& y)
{
    const bool minus = PROBLEM.compare(0, 3, "y=-") == 0;
    double r = 0;
    if (lvl <= 2) {
        y = (c(2) * x + c(1)) * x + c(0);
        return true;
    }
    if (lvl <= 4) r = c(1) * x + c(0);
    else r = c(2) * (x * x - static_cast<double>(c(0)) * c(0));  // c(0) holds a
    if (r < 0) return false;
    y = minus ? -std::sqrt(r) : std::sqrt(r);
    return true;
}

// The sample points: every hundredth from -10 to 10 (the whole numbers exactly) and every whole
// number out to 10000, for the ends that run off.
std::vector<double> samples()
{
    std::vector<double> xs;
    for (int n = -1000; n <= 1000; ++n) xs.push_back(n / 100.0);
    for (int n = 11; n <= 10000; ++n) {
        xs.push_back(n);
        xs.push_back(-n);
    }
    return xs;
}

TEST_F(DomainRangeTest, DomainsAndRangesAgreeWithSampling)
{
    static const std::vector<double> xs = samples();
    const std::uint64_t seeds = seedCount("VOVEVEZ_SECTION_SEEDS", 40);
    for (int lvl = 1; lvl <= 6; ++lvl)
        for (int type = 1; type <= kTypes[lvl]; ++type)
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a1102, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << CPT);
                const std::vector<Interval> key = intervalsOf(CPT);
                std::string shown = CPT;
                std::replace(shown.begin(), shown.end(), '[', '{');
                std::replace(shown.begin(), shown.end(), ']', '}');
                EXPECT_EQ(ANS, shown);
                double least = INFINITY, most = -INFINITY;
                for (const double x : xs) {
                    double y = 0;
                    const bool defined = valueAt(lvl, x, y);
                    if (lvl % 2 == 1) {
                        ASSERT_EQ(defined, inAny(key, x)) << "at x=" << x;
                    } else if (defined) {
                        least = std::min(least, y);
                        most = std::max(most, y);
                    }
                }
                if (lvl % 2 == 1) continue;
                ASSERT_EQ(key.size(), 1u);
                const Interval& range = key[0];
                // A closed end is reached; an open one is infinite, and the sampled values run past 50.
                if (range.lowClosed) {
                    EXPECT_NEAR(least, range.low, 1e-9);
                } else {
                    EXPECT_TRUE(std::isinf(range.low) && least < -50) << least;
                }
                if (range.highClosed) {
                    EXPECT_NEAR(most, range.high, 1e-9);
                } else {
                    EXPECT_TRUE(std::isinf(range.high) && most > 50) << most;
                }
                // Only a line's range is all reals, so only there is the interval of all reals accepted.
                EXPECT_EQ(altCPT.empty(), lvl != 2 || type != 1);
            }
}

TEST_F(DomainRangeTest, ExcludedValuesAreTheZerosOfTheDenominator)
{
    forEveryProblem(a1102, 7, 4, seedCount("VOVEVEZ_SECTION_SEEDS", 150), [](std::int32_t lvl, std::int32_t type) {
        if (lvl != 7) return;
        ASSERT_NE(X(2), X(4));  // never one value twice
        if (type == 2) {
            EXPECT_EQ(X(2), 0);
        }
        if (type == 3) {
            EXPECT_EQ(X(4), -X(2));
        }
        const auto comma = CPT.find(',');
        ASSERT_NE(comma, std::string::npos);
        const double p = std::stod(CPT.substr(0, comma)), q = std::stod(CPT.substr(comma + 1));
        EXPECT_NE(p, q);
        // The expanded denominator as shown is zero exactly at the two values.
        std::string denominator = D;
        for (double x = -9; x <= 9; x += 1) {
            const auto value = testing::displayValue(denominator, {{"x", x}});
            ASSERT_TRUE(value) << denominator;
            EXPECT_EQ(*value == 0, x == p || x == q) << denominator << " at " << x;
        }
        EXPECT_EQ(altCPT, CPT.substr(comma + 1) + "," + CPT.substr(0, comma));
        EXPECT_EQ(verdictOn(altCPT), "right");
        EXPECT_EQ(verdictOn(CPT.substr(0, comma)), "wrong");
    });
}

TEST_F(DomainRangeTest, RecordsOfFixedProblems)
{
    // A vertex at y = 5: shown with the closed-end mark, compared with a square bracket, no blank.
    ASSERT_NE(seedWhere(a1102, 2, 3, [] { return yCOMP == 5; }), 0u);
    EXPECT_EQ(ANS, "{5,\xA5)");
    EXPECT_EQ(CPT, "[5,\xA5)");
    EXPECT_EQ(INSTRUCTIONS, "Find the Range  of the function. Use interval notation. Use R for all Reals. ");
    EXPECT_EQ(verdictOn("(-\xA5,\xA5)"), "wrong");

    // Level 1 answers R, or the interval of all reals.
    build(a1102, 1, 3, 3);
    EXPECT_EQ(CPT, "R");
    EXPECT_EQ(verdictOn("(-\xA5,\xA5)"), "right");

    // a^2 - x^2 under the root: the range ends at a.
    ASSERT_NE(seedWhere(a1102, 6, 2, [] { return c(0) == 3 && PROBLEM == "y=[9-x\x1E" "2\x1F]"; }), 0u);
    EXPECT_EQ(ANS, "{0,3}");
    EXPECT_EQ(CPT, "[0,3]");
    ASSERT_NE(seedWhere(a1102, 5, 1, [] { return c(0) == 3; }), 0u);
    EXPECT_EQ(ANS, "(-\xA5,-3}\xC8{3,\xA5)");

    // A stored level above the top is lowered.
    build(a1102, 9, 1, 1);
    EXPECT_EQ(level, 7);
    EXPECT_EQ(TOPlevel, 7);
}

std::uint64_t seedOf(std::int32_t lvl, std::int32_t type, const std::function<bool()>& wanted)
{
    const std::uint64_t seed = testing::GeneratorTest::seedWhere(a1102, lvl, type, wanted, 20000);
    EXPECT_NE(seed, 0u);
    return seed;
}

TEST_F(DomainRangeTest, TheParabolaSolutionMarksItsVertex)
{
    build(a1102, 2, 3, seedOf(2, 3, [] { return yCOMP == 5; }));
    const double vx = xCOMP;
    play(howtoa1102);
    bool marked = false;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        if (op.kind == platform::DrawKind::Circle && op.x == 12 * vx && op.y == 60) marked = true;
    EXPECT_TRUE(marked);
    const std::vector<std::string> expected = {"This is a quadratic function.",
                                               "The function has a turning point which is a MINIMUM.",
                                               "All values of the function are  5 or more."};
    EXPECT_EQ(messages(), expected);
}

TEST_F(DomainRangeTest, SolutionsOfRootsAndQuotients)
{
    // A root with a minus sign lies below the axis and is called negative.
    build(a1102, 3, 1, seedOf(3, 1, [] { return PROBLEM.compare(0, 3, "y=-") == 0 && c(1) < 0; }));
    play(howtoa1102);
    int points = 0;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        if (op.kind == platform::DrawKind::Point) {
            ++points;
            EXPECT_LE(op.y, 0);
        }
    EXPECT_GT(points, 100);
    EXPECT_EQ(messages()[0], "This is a NEGATIVE square root function.");
    EXPECT_EQ(messages()[2], "Solve the inequality. Reverse the inequality because of division by a negative.");

    // The range of the root of a^2 - x^2 stops at a.
    build(a1102, 6, 2, seedOf(6, 2, [] { return c(0) == 4 && PROBLEM.compare(0, 3, "y=-") != 0; }));
    play(howtoa1102);
    EXPECT_EQ(messages()[1], "The radicand 16-x\x1E" "2\x1F is at most 4\x1E" "2\x1F (at x=0), so y is at most 4.");
    EXPECT_EQ(messages()[2], "The Range is therefore, 0\xA3y\xA3" "4");

    // A factor x alone is written without parentheses.
    build(a1102, 7, 2, 1);
    play(howtoa1102);
    const std::vector<std::string> rows = boxRows();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const std::string& r) { return r.compare(0, 2, "x(") == 0; }));
    EXPECT_EQ(messages().back(), "List the values.");
}

// Levels 1 to 4 open the graph paper over the left half of the problem box, where the statement
// stands, and write the statement again in the right half: on the statement's own row, so that
// its bar falls on the bar under the statement and no second bar stands in the box.
TEST_F(DomainRangeTest, TheStatementBesideThePaperKeepsOneBar)
{
    for (std::int32_t lvl = 1; lvl <= 4; ++lvl) {
        for (std::int32_t type = 1; type <= kTypes[lvl]; ++type) {
            build(a1102, lvl, type, 1);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << ": " << PROBLEM);
            play(howtoa1102);
            std::vector<double> bars;
            for (const platform::DrawOp& op : LF->pbox.drawRecord())
                if (op.kind == platform::DrawKind::FilledBox && std::abs(op.x2 - op.x) > LF->pbox.ScaleWidth() / 2)
                    bars.push_back(std::min(op.y, op.y2));
            ASSERT_EQ(bars.size(), 2u);
            EXPECT_EQ(bars[0], bars[1]);
            // The copy is the first text the solution draws.
            const platform::DrawRecord& record = LF->pbox.drawRecord();
            std::size_t first = statementRuns;
            while (first < record.size() && (record[first].kind != platform::DrawKind::Text ||
                                             record[first].text.find_first_not_of(' ') == std::string::npos))
                ++first;
            ASSERT_LT(first, record.size());
            EXPECT_EQ(record[first].y, record[0].y);
            EXPECT_GE(record[first].x, LF->pbox.ScaleWidth() / 2 - 1);
        }
    }
}

TEST_F(DomainRangeTest, EverySolutionEndsInTheBox) { sweep(a1102, howtoa1102, {4, 4, 2, 2, 2, 2, 4}, 4); }

TEST_F(DomainRangeTest, ShotOfTheDomainOfARootOfSquares)
{
    shootMidAndEnd(a1102, howtoa1102, 5, 1, 1, 4, "s1102_level5");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(DomainRangeTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "R", "right"},
        {1, 1, 1, "(-{inf},{inf})", "right"},
        {1, 1, 1, "(-{inf},+{inf})", "right"},
        {2, 2, 1, "4.0", "right"},
        {2, 2, 1, "R", "wrong"},  // the range of a constant is that one number
        {2, 3, 1, "[-5,+{inf})", "right"},
        {2, 3, 1, "(-5,{inf})", "wrong"},  // the vertex's value belongs to the range
        {2, 3, 1, "[5,{inf})", "wrong"},   // sign slip
        {3, 1, 1, "(-{inf},-2]", "right"},
        {3, 1, 1, "[-2,{inf})", "wrong"},  // the half-line on the other side of -2
        {5, 1, 1, "[4,{inf}){union}(-{inf},-4]", "right"},
        {5, 1, 1, "(-{inf},-4){union}(4,{inf})", "wrong"},  // the zeros of the radicand left out
        {5, 2, 1, "[-4,+4]", "right"},
        {5, 2, 1, "[4,-4]", "wrong"},      // the ends swapped
        {6, 2, 1, "[0,{inf})", "wrong"},   // the root of 16-x^2 never exceeds 4
        {7, 1, 1, "4,-4", "right"},
        {7, 1, 1, "4", "wrong"},           // one excluded value missing
        {7, 2, 1, "0,-4", "wrong"},        // sign slip
    };
    testing::expectNotationVerdicts(a1102, cases);
}

}  // namespace
}  // namespace vovevez
