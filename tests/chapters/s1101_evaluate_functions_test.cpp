// Section 11.1: every answer key recomputed from the function's coefficients at random values of a
// and h, the typed keys judged right, the redraws that keep a key possible, and the worked
// solutions on fixed problems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "chapters/ch11/ch11.h"
#include "solution_support.h"
#include "support/expression_value.h"
#include "typed_check.h"

namespace vovevez {
namespace {

class EvaluateTest : public testing::SolutionTest {
protected:
    // Each f(1/a) problem (level 6, types 1 to 4) of seeds 1 to `seeds` with its solution played;
    // `look` then reads the problem box, whose lines `lines` tells apart.
    void playEachOfOneOverA(std::uint64_t seeds, const std::function<void(const testing::ProblemBoxLines& lines)>& look)
    {
        for (std::int32_t type = 1; type <= 4; ++type)
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a1101, 6, type, seed);
                SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM);
                testing::ProblemBoxLines lines;
                play(howtoa1101);
                look(lines);
            }
    }
};

const std::string kSquare = "\x1E" "2\x1F";

double f(double x) { return c(3) * x * x * x + c(2) * x * x + c(1) * x + c(0); }

// The value the key must have at a and h, computed from the coefficients the problem shows;
// NaN when the key is not defined there.
double expectedValue(std::int32_t lvl, std::int32_t type, double a, double h)
{
    switch (lvl) {
    case 1: return type == 1 ? f(xval) : std::sqrt(f(xval));
    case 2: return type == 1 ? f(a) : type == 2 ? f(-a) : -f(a);
    case 3: return f(a + h);
    case 4: return f(a + h) - f(a);
    case 5: return (f(a + h) - f(a)) / h;
    case 6: return type <= 4 ? f(1 / a) : 1 / f(a);
    case 7: return type <= 3 ? f(a * a) : f(a) * f(a);
    default: return type == 1 ? std::sqrt(f(a)) : f(std::sqrt(a));
    }
}

bool near(double got, double wanted) { return std::abs(got - wanted) <= 1e-6 * (1 + std::abs(wanted)); }

TEST_F(EvaluateTest, EveryKeyIsTheEvaluationOfTheShownFunction)
{
    const int levelTypes[] = {0, 2, 3, 3, 3, 3, 5, 4, 2};
    std::mt19937 pick(11);
    std::uniform_real_distribution<double> letter(0.3, 3.7);
    const std::uint64_t seeds = seedCount("VOVEVEZ_SECTION_SEEDS", 150);
    for (int lvl = 1; lvl <= 8; ++lvl) {
        for (int type = 1; type <= levelTypes[lvl]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a1101, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << ANS);
                ASSERT_FALSE(CPT.empty());
                ASSERT_EQ(TIPE, type);
                EXPECT_EQ(PROBLEM.rfind("f(x)=", 0) == 0 || PROBLEM.rfind("\\f(x)=", 0) == 0, true);
                for (int trial = 0; trial < 3; ++trial) {
                    const double a = letter(pick), h = letter(pick);
                    const double wanted = expectedValue(lvl, type, a, h);
                    if (!std::isfinite(wanted)) continue;
                    const testing::LetterValues at{{"a", a}, {"h", h}};
                    const auto compared = testing::comparisonValue(CPT, at);
                    const auto shown = testing::displayValue(ANS, at);
                    ASSERT_TRUE(compared && shown) << CPT;
                    EXPECT_TRUE(near(*compared, wanted)) << CPT << " gives " << *compared << ", wanted " << wanted;
                    EXPECT_TRUE(near(*shown, wanted)) << ANS << " gives " << *shown << ", wanted " << wanted;
                    if (!altCPT.empty()) {
                        const auto alternative = testing::comparisonValue(altCPT, at);
                        ASSERT_TRUE(alternative);
                        EXPECT_TRUE(near(*alternative, wanted)) << altCPT;
                    }
                }
            }
        }
    }
}

TEST_F(EvaluateTest, DrawsThatWouldBreakTheKeyAreDrawnAgain)
{
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        build(a1101, 1, 2, seed);
        EXPECT_GE(N0, 0);  // never a negative radicand
        for (int lvl : {4, 5}) {
            build(a1101, lvl, 3, seed);
            EXPECT_TRUE(c(2) != 0 || c(1) != 0);  // the difference is never 0 with an empty key
            EXPECT_FALSE(ANS.empty());
        }
        build(a1101, 6, 3, seed);
        EXPECT_NE(std::abs(c(2)), std::abs(c(1)));
        build(a1101, 8, 1, seed);
        EXPECT_EQ((c(2) != 0) + (c(1) != 0) + (c(0) != 0), 2);
    }
}

// A seed whose problem at this level and type has these coefficients c(2), c(1), c(0).
std::uint64_t seedOf(std::int32_t lvl, std::int32_t type, const std::function<bool()>& wanted)
{
    const std::uint64_t seed = testing::GeneratorTest::seedWhere(a1101, lvl, type, wanted, 20000);
    EXPECT_NE(seed, 0u);
    return seed;
}

TEST_F(EvaluateTest, KeysOfTheTypicalCases)
{
    // The square root of 17 stays a radical; a perfect square comes out whole.
    build(a1101, 1, 2, seedOf(1, 2, [] { return N0 == 17; }));
    EXPECT_EQ(ANS, "[17]");
    EXPECT_EQ(CPT, "sqr[17]");
    build(a1101, 1, 2, seedOf(1, 2, [] { return N0 == 16; }));
    EXPECT_EQ(ANS, "4");
    // 1 over -3 and -1 over 3 are both right.
    build(a1101, 6, 5, seedOf(6, 5, [] { return c(2) == 0 && c(1) == 0 && c(0) == -3; }));
    EXPECT_EQ(ANS, "1/-3");
    EXPECT_EQ(CPT, "\\1\\/\\-3\\");
    EXPECT_EQ(altCPT, "\\-1\\/\\3\\");
    EXPECT_EQ(verdictOn("\\-1\\/\\3\\"), "right");
    EXPECT_EQ(verdictOn("\\1\\/\\-3\\"), "right");
    build(a1101, 6, 5, seedOf(6, 5, [] { return c(2) == 0 && c(1) == 0 && c(0) == 3; }));
    EXPECT_EQ(altCPT, "");
    // f(x) = 3x + 2 at 1/a.
    build(a1101, 6, 1, seedOf(6, 1, [] { return c(1) == 3 && c(0) == 2; }));
    EXPECT_EQ(CPT, "\\2a+3\\/\\a\\");
    EXPECT_EQ(INSTRUCTIONS, "Find f(1/a).  Write all polynomials with exponents in descending order.");
    // f(sqrt a) of 3x - 4 and of 2x^2 + 5.
    build(a1101, 8, 2, seedOf(8, 2, [] { return c(2) == 0 && c(1) == 3 && c(0) == -4; }));
    EXPECT_EQ(ANS, "3[a]-4");
    EXPECT_EQ(CPT, "3sqr[a]-4");
    build(a1101, 8, 2, seedOf(8, 2, [] { return c(2) == 2 && c(1) == 0 && c(0) == 3; }));
    EXPECT_EQ(ANS, "2a+3");
    // The difference quotient of a line is its slope.
    build(a1101, 5, 1, 1);
    EXPECT_EQ(ANS, std::to_string(c(1)));
    EXPECT_EQ(INSTRUCTIONS, "Find  the difference quotient.");
    build(a1101, 3, 3, seedOf(3, 3, [] { return c(2) == 2 && c(1) == -3 && c(0) == 1; }));
    EXPECT_EQ(CPT, "2a^{2}+4ah+2h^{2}-3a-3h+1");
}

TEST_F(EvaluateTest, SolutionOfAConstantFunctionSaysThereIsNoX)
{
    build(a1101, 1, 1, seedOf(1, 1, [] { return c(2) == 0 && c(1) == 0 && c(0) == 3; }));
    play(howtoa1101);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages().back(), "There is no instance of x !");
    EXPECT_TRUE(hasRow("f(" + std::to_string(xval) + ")=3"));
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(EvaluateTest, SolutionOfLevelOneSumsTheTerms)
{
    build(a1101, 1, 1, seedOf(1, 1, [] { return c(2) == 2 && c(1) != 0 && xval == -3; }));
    play(howtoa1101);
    const std::vector<std::string> expected = {"Replace each instance of x with-3", "Simplify.",
                                               "Simplify each term.", "Combine the results."};
    EXPECT_EQ(messages(), expected);
    EXPECT_TRUE(spelled("f(-3)=" + ANS));
    EXPECT_TRUE(spelled("f(-3)=2(9)"));
}

TEST_F(EvaluateTest, LevelFourWorksTwoColumnsFromOneRowThenTheDifferenceBelow)
{
    build(a1101, 4, 3, seedOf(4, 3, [] { return c(2) != 0 && c(1) != 0 && c(0) != 0; }));
    play(howtoa1101);
    const platform::DrawOp left = runOf("f(a+h)=?");
    const platform::DrawOp right = runOf("f(a)=?");
    EXPECT_EQ(left.y, right.y);
    EXPECT_LT(left.x, right.x);
    // The last runs of each: the simplified difference, and f(a+h) with every term multiplied out.
    EXPECT_GT(runOf("f(a+h)-f(a)=").y, runOf("f(a+h)=").y);
    EXPECT_EQ(runOf("f(a+h)=").x, left.x);
    const std::vector<std::string> expected = {
        "First find f(a+h)", "Replace each instance of x with (a+h).", "Expand the binomial.", "Simplify each term.",
        "Second, find f(a)", "Replace each instance of x with a.", "Now, subtract the results.",
        "And remove the parentheses.", "Finally, simplify."};
    EXPECT_EQ(messages(), expected);
}

// The red runs drawn by the solution, joined.
std::string redRuns()
{
    std::string out;
    for (const platform::DrawOp& op : LF->pbox.drawRecord())
        if (op.kind == platform::DrawKind::Text && op.color == 255) out += op.text;
    return out;
}

TEST_F(EvaluateTest, LevelSixShowsTheCommonDenominatorWithItsRedFactors)
{
    build(a1101, 6, 1, seedOf(6, 1, [] { return c(1) == 3 && c(0) == 2; }));
    play(howtoa1101);
    std::vector<std::string> expected = {"Replace each instance of x with a.", "Multiply.", "Use the LCD=a",
                                         "Combine the fractions.",
                                         "Write the answer with descending exponents in the numerator."};
    EXPECT_EQ(messages(), expected);
    EXPECT_EQ(redRuns(), "aa");

    build(a1101, 6, 3, seedOf(6, 3, [] { return c(2) == 2 && c(1) == -3; }));
    play(howtoa1101);
    expected = {"Replace each instance of x with a.", "Simplify the exponent.", "Multiply.", "Use the LCD=a" + kSquare,
                "Combine the fractions.", "Write the answer with descending exponents in the numerator."};
    EXPECT_EQ(messages(), expected);
    EXPECT_EQ(redRuns(), "aa");
    EXPECT_EQ(CPT, "\\-3a+2\\/\\a^{2}\\");
}

// Where the tall brackets and fraction bars of one row of the problem box stand, in twips, each
// bar with its last pixel.
struct RowBars {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};

// The rows of f(1/a) stand one under another in two columns, each row with its 1/a in tall
// brackets: every row starts below the brackets of the row above it, a clear pixel row or more
// between them, where they once ran into one another.
TEST_F(EvaluateTest, RowsOfOneOverAStartBelowTheBracketsOfTheRowAbove)
{
    constexpr double pixel = 15;
    playEachOfOneOverA(30, [this](const testing::ProblemBoxLines& lines) {
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        std::vector<RowBars> rows(lines.starts.size() + 1);
        for (std::size_t n = statementRuns; n < record.size(); ++n) {
            const platform::DrawOp& op = record[n];
            if (op.kind != platform::DrawKind::FilledBox) continue;
            RowBars& row = rows[lines.lineOf(n)];
            row.left = std::min({row.left, op.x, op.x2});
            row.right = std::max(row.right, std::max(op.x, op.x2) + pixel);
            row.top = std::min({row.top, op.y, op.y2});
            row.bottom = std::max(row.bottom, std::max(op.y, op.y2) + pixel);
        }
        std::size_t stacked = 0;
        for (std::size_t later = 0; later < rows.size(); ++later)
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                const RowBars &up = rows[earlier], &down = rows[later];
                if (up.right < up.left || down.right < down.left) continue;
                if (down.left >= up.right || up.left >= down.right) continue;
                ++stacked;
                EXPECT_GE(down.top, up.bottom + pixel) << "row " << later << " under row " << earlier;
            }
        EXPECT_GE(stacked, TIPE == 2 ? 3u : 4u);
    });
}

// The rows that put 1/a in place of x, read as drawn: after "=", each term's coefficient, its
// bracketed 1/a and the exponent 2 of the x^2 term, from the highest power down. A term of
// coefficient 0 is left out, the first term shows only a "-" of its own, and every later one
// stands after a "+" or "-" on the row of the "=" with its coefficient's size.
std::string substitutedTerms()
{
    std::string out;
    for (int power = 2; power >= 0; --power) {
        const std::int32_t coefficient = c(power);
        if (coefficient == 0) continue;
        if (coefficient < 0) out += "-";
        else if (!out.empty()) out += "+";
        out += std::to_string(std::abs(coefficient));
        if (power >= 1) out += "1a";
        if (power == 2) out += "2";
    }
    return out;
}

TEST_F(EvaluateTest, RowsThatPutOneOverAForXShowTheSumOfTheTerms)
{
    playEachOfOneOverA(200, [](const testing::ProblemBoxLines& lines) {
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        // The statement's line, then one row of substitution, and a second one that writes the
        // exponent in the denominator when there is an x^2 term.
        const std::size_t rows = c(2) != 0 ? 2 : 1;
        ASSERT_GE(lines.starts.size(), rows + 2);
        for (std::size_t row = 1; row <= rows; ++row) {
            std::string read;
            std::optional<double> signRow;
            for (std::size_t n = lines.starts[row]; n < lines.starts[row + 1]; ++n) {
                const platform::DrawOp& op = record[n];
                if (op.kind != platform::DrawKind::Text) continue;
                std::string text = op.text;
                std::erase(text, ' ');
                if (text.empty()) continue;
                if (!signRow) {
                    if (text == "=") signRow = op.y;
                    continue;
                }
                if (text == "+" || text == "-") {
                    EXPECT_EQ(op.y, *signRow) << "the sign " << text;
                }
                read += text;
            }
            EXPECT_EQ(read, substitutedTerms()) << "row " << row;
        }
    });
}

TEST_F(EvaluateTest, EverySolutionEndsAndStaysInTheBox)
{
    const int levelTypes[] = {0, 2, 3, 3, 3, 3, 5, 4, 2};
    for (int lvl = 1; lvl <= 8; ++lvl)
        for (int type = 1; type <= levelTypes[lvl]; ++type)
            for (std::uint64_t seed = 1; seed <= 5; ++seed) {
                build(a1101, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed);
                play(howtoa1101);
                EXPECT_FALSE(messages().empty());
                EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
                EXPECT_EQ(drawnOutsideTheBox(), "");
            }
}

TEST_F(EvaluateTest, ShotsOfTheDifferenceQuotient)
{
    shootMidAndEnd(a1101, howtoa1101, 5, 3, 4, 5, "s1101_level5");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(EvaluateTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {3, 1, 1, "-4a-4h-2", "right"},
        {3, 1, 1, "-2-4h-4a", "right"},
        {3, 1, 1, "-4a+4h-2", "wrong"},  // sign slip
        {3, 1, 1, "-4(a+h)-2", "wrong"},  // not multiplied out
        {4, 2, 1, "2h{up}2{down}+4ah", "right"},
        {4, 2, 1, "4ha+2h{up}2", "right"},
        {4, 2, 1, "4ah+2h", "wrong"},
        {5, 2, 1, "2h+4a", "right"},
        {6, 1, 1, "(2a-4)/a", "right"},
        {6, 1, 1, "(2a-4)/(a)", "right"},
        {6, 1, 1, "2a-4{down}a", "right"},
        {6, 1, 1, "2a-4/a", "wrong"},     // 2a minus 4/a
        {6, 1, 1, "(-4+2a)/a", "wrong"},  // the numerator not in descending powers
        {7, 4, 1, "4-16a+16a{up}2", "right"},
        {7, 4, 1, "(-4a+2){up}2", "wrong"},  // not multiplied out
    };
    testing::expectNotationVerdicts(a1101, cases);
}

}  // namespace
}  // namespace vovevez
