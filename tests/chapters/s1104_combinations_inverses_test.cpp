// Section 11.4: every answer key recomputed from the coefficients (sums, products, quotients,
// composites, the outer function of a decomposition, one-to-one by a monotonicity test on a fine
// grid, inverses by f(inverse(x)) = x), and the worked solutions' graphs and steps on fixed
// problems.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "chapters/ch11/ch11.h"
#include "solution_support.h"
#include "support/expression_value.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using CombinationTest = testing::SolutionTest;

// f and g as the generator hands them over: f in c(0..4), g in c(5..7).
double fOf(double x) { return (((c(4) * x + c(3)) * x + c(2)) * x + c(1)) * x + c(0); }
double gOf(double x) { return (c(7) * x + c(6)) * x + c(5); }

bool near(double got, double wanted) { return std::abs(got - wanted) <= 1e-6 * (1 + std::abs(wanted)); }

double keyAt(const std::string& key, double x)
{
    const auto value = testing::comparisonValue(key, {{"x", x}});
    EXPECT_TRUE(value) << key;
    return value ? *value : NAN;
}

const double kPoints[] = {-2.7, -1.3, 0.4, 1.9, 3.1};

TEST_F(CombinationTest, CombinationsAndCompositesAreRight)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SECTION_SEEDS", 150);
    forEveryProblem(a1104, 2, 4, seeds, [](std::int32_t lvl, std::int32_t type) {
        ASSERT_EQ(TIPE, type);
        for (const double x : kPoints) {
            double wanted = 0;
            if (lvl == 1) {
                const double f = c(1) * x + c(0), g = c(6) * x + c(5);
                wanted = type == 1 ? f + g : type == 2 ? f - g : type == 3 ? f * g : f / g;
                if (type == 4 && g == 0) continue;
            } else {
                wanted = type % 2 == 1 ? fOf(gOf(x)) : gOf(fOf(x));
            }
            EXPECT_TRUE(near(keyAt(CPT, x), wanted)) << CPT << " at " << x;
        }
    });
}

TEST_F(CombinationTest, TheOuterFunctionComposedWithTheInnerGivesH)
{
    forEveryProblem(a1104, 3, 4, seedCount("VOVEVEZ_SECTION_SEEDS", 150), [](std::int32_t lvl, std::int32_t type) {
        if (lvl != 3) return;
        const double n = c(2);
        ASSERT_GE(n, type == 2 ? 2 : 1);
        if (type == 4) {
            // A fractional power: the key is x to the power n/(n+1).
            EXPECT_EQ(CPT, "x^{" + std::to_string(c(2)) + "\\" + std::to_string(c(2) + 1) + "}");
            return;
        }
        for (const double x : kPoints) {
            const double inner = c(1) * x + c(0);
            if (std::abs(inner) < 1e-6 || (inner < 0 && type == 3)) continue;
            const double h = type == 1 ? n / inner : type == 2 ? n / std::pow(inner, n) : std::sqrt(inner);
            EXPECT_TRUE(near(keyAt(CPT, inner), h)) << CPT << " at " << x;
        }
    });
}

// True when f only rises or only falls over the grid of its domain (x from -10 to 10 by 0.01,
// beyond every vertex the coefficients allow).
bool monotoneOnGrid(std::int32_t type)
{
    int rises = 0, falls = 0;
    double previous = NAN;
    for (int step = -1000; step <= 1000; ++step) {
        const double x = step / 100.0;
        double y = fOf(x);
        if (type == 1) {
            if (y < 0) continue;
            y = std::sqrt(y);
        } else if (type == 2) {
            y = std::abs(y);
        }
        if (!std::isnan(previous)) (y > previous ? rises : falls) += y == previous ? 0 : 1;
        previous = y;
    }
    return rises == 0 || falls == 0;
}

TEST_F(CombinationTest, OneToOneAnswersAgreeWithMonotonicity)
{
    forEveryProblem(a1104, 4, 5, seedCount("VOVEVEZ_SECTION_SEEDS", 150), [](std::int32_t lvl, std::int32_t type) {
        if (lvl != 4) return;
        EXPECT_EQ(CPT, monotoneOnGrid(type) ? "yes" : "no");
        EXPECT_EQ(ANS, CPT);
        if (type == 4) { EXPECT_EQ(c(1) % (2 * c(2)), 0); }  // the vertex at a whole x
    });
}

TEST_F(CombinationTest, InversesUndoTheFunction)
{
    forEveryProblem(a1104, 5, 6, seedCount("VOVEVEZ_SECTION_SEEDS", 150), [](std::int32_t lvl, std::int32_t type) {
        if (lvl != 5) return;
        const auto f = [type](double x) {
            switch (type) {
            case 1: return c(1) * x + c(0);
            case 2:
            case 3: return x * x + c(0);
            case 4: return (c(1) * x + c(0)) / (c(6) * x + c(5));
            case 5: return std::sqrt(x - c(0));
            default: return std::cbrt(x - c(0));
            }
        };
        if (type == 4) {
            EXPECT_NE(c(1) * c(5), c(0) * c(6));  // never a constant
            EXPECT_FALSE(altCPT.empty());
        }
        if (type == 1) { EXPECT_GE(c(1), 2); }
        for (const double x : kPoints) {
            // The inverse's domain: the range of f.
            if ((type == 2 || type == 3) && x < c(0)) continue;
            if (type == 5 && x < 0) continue;
            for (const std::string& key : {CPT, altCPT}) {
                if (key.empty()) continue;
                const double back = keyAt(key, x);
                if (!std::isfinite(back)) continue;
                if (type == 2) { EXPECT_LE(back, 0); }
                if (type == 3) { EXPECT_GE(back, 0); }
                EXPECT_TRUE(near(f(back), x)) << key << " at " << x;
            }
        }
    });
}

std::uint64_t seedOf(std::int32_t lvl, std::int32_t type, const std::function<bool()>& wanted)
{
    const std::uint64_t seed = testing::GeneratorTest::seedWhere(a1104, lvl, type, wanted, 20000);
    EXPECT_NE(seed, 0u);
    return seed;
}

// The marked points of the graph paper (circles of radius 4), as graph values (x, y).
std::vector<std::pair<double, double>> markedPoints()
{
    std::vector<std::pair<double, double>> out;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        if (op.kind == platform::DrawKind::Circle && op.radius == 4) out.emplace_back(op.x / 12, op.y / 12);
    return out;
}

TEST_F(CombinationTest, OneToOneSolutionsDrawTheLinesAndPoints)
{
    // 2x+3: heights -4 to 2, one point on each.
    build(a1104, 4, 3, seedOf(4, 3, [] { return c(1) == 2 && c(0) == 3; }));
    play(howtoa1104);
    auto points = markedPoints();
    ASSERT_EQ(points.size(), 7u);
    for (std::size_t n = 0; n < points.size(); ++n) {
        EXPECT_DOUBLE_EQ(points[n].second, -4.0 + n);
        EXPECT_DOUBLE_EQ(2 * points[n].first + 3, points[n].second);
    }
    EXPECT_EQ(messages().back(),
              "The function is 1-1 because every horizontal line will pass through at most ONLY one point.");
    EXPECT_TRUE(hasRow("y=2x+3"));

    // The absolute value: two points on every line of non-negative height.
    build(a1104, 4, 2, 1);
    play(howtoa1104);
    points = markedPoints();
    ASSERT_EQ(points.size(), 10u);
    for (std::size_t n = 0; n < points.size(); ++n) {
        EXPECT_DOUBLE_EQ(points[n].second, static_cast<double>(n / 2));
        EXPECT_DOUBLE_EQ(std::abs(points[n].first + c(0)), points[n].second);
    }
    EXPECT_EQ(messages()[1], "The function is NOT 1-1 because it INcreases and DEcreases.");
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(CombinationTest, TheHalfParabolaKeepsTheRootOnItsSide)
{
    build(a1104, 5, 2, 1);
    play(howtoa1104);
    const std::vector<std::string> expected = {
        "Change f(x) to y", "Solve for x", "Since x is non-positive, we reject the positive root.",
        "Interchange x and y.", "Replace y with f\x1E-1\x1F."};
    EXPECT_EQ(messages(), expected);
    EXPECT_EQ(ANS.substr(0, 3), "-[x");
    build(a1104, 5, 3, 1);
    play(howtoa1104);
    EXPECT_EQ(messages()[2], "Since x is non-negative, we reject the negative root.");
}

TEST_F(CombinationTest, EverySolutionEndsAndStaysInTheBox)
{
    const int levelTypes[] = {0, 4, 4, 4, 5, 6};
    for (int lvl = 1; lvl <= 5; ++lvl)
        for (int type = 1; type <= levelTypes[lvl]; ++type)
            for (std::uint64_t seed = 1; seed <= 5; ++seed) {
                build(a1104, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed);
                play(howtoa1104);
                EXPECT_FALSE(messages().empty());
                EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
                EXPECT_EQ(drawnOutsideTheBox(), "");
            }
}

TEST_F(CombinationTest, ShotsOfTheOneToOneTest)
{
    shootMidAndEnd(a1104, howtoa1104, 4, 4, 1, 2, "s1104_level4");
    saveWindowShot("s1104_level4");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(CombinationTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 2, 1, "-2x+8", "right"},
        {1, 2, 1, "8-2x", "right"},
        {1, 2, 1, "-2x-8", "wrong"},  // g subtracted without its constant's sign
        {1, 4, 1, "(3x+3)/(5x-5)", "right"},
        {1, 4, 1, "(3+3x)/(5x-5)", "right"},
        {1, 4, 1, "3x+3{down}5x-5", "right"},
        {1, 4, 1, "(5x-5)/(3x+3)", "wrong"},
        {1, 4, 1, "(x+1)/(x-1)", "wrong"},  // reduced, but another form than the sum's quotient
        {3, 1, 1, "2/x", "right"},
        {3, 1, 1, "2{down}x", "right"},
        {3, 1, 1, "x/2", "wrong"},
        {5, 1, 1, "(x-3)/3", "right"},
        {5, 1, 1, "(-3+x)/3", "right"},
        {5, 1, 1, "(x+3)/3", "wrong"},
    };
    testing::expectNotationVerdicts(a1104, cases);
}

// The square root is the power 1/2 written another way: f(x)=x^(1/2) may be typed as the square
// root of x; another power or radicand stays wrong, and a root the key writes stays a root.
TEST_F(CombinationTest, TheSquareRootAndThePowerOneHalf)
{
    const std::uint64_t half = seedWhere(a1104, 3, 4, [] { return CPT == "x^{1\\2}"; });
    ASSERT_NE(half, 0u);
    buildFresh(a1104, 3, 4, half);
    ASSERT_EQ(CPT, "x^{1\\2}");
    const testing::TypedCase cases[] = {
        {3, 4, half, "{sqrt}x{sqrt}", "right"},
        {3, 4, half, "x{up}1/2", "right"},
        {3, 4, half, "x{up}1/3", "wrong"},
        {3, 4, half, "x{up}2", "wrong"},
        {3, 4, half, "{sqrt}x+1{sqrt}", "wrong"},  // g inside: h itself, not f
        {3, 4, half, "1/{sqrt}x{sqrt}", "wrong"},
        {3, 3, 1, "{sqrt}x{sqrt}", "right"},  // f(x) = sqr[x]
        {3, 3, 1, "x{up}1/2", "right"},       // the power 1/2 of x is its square root
        {3, 3, 1, "x{up}1/3", "wrong"},
        {5, 3, 1, "(x-3){up}1/2", "right"},  // the inverse sqr[x-3]
        {5, 3, 1, "x-3{up}1/2", "wrong"},    // only 3 raised
    };
    testing::expectNotationVerdicts(a1104, cases);
}

}  // namespace
}  // namespace vovevez
