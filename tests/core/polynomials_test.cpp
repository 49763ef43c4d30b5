/*
 * Checks the builders that turn coefficients in shared arrays into binomial, polynomial, trinomial
 * and two-letter texts, and the routine that shuffles a polynomial's terms. Coefficients go into
 * c() or k(), letters into B, D or G(), and the texts come back in v, POLY, CPTpoly, REVpoly and
 * Term(). Fixed cases pin the exact notation and the side effects on shared variables. Random
 * cases evaluate the texts and compare them with values computed from the coefficients.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/polynomials.h"
#include "support/math_text_eval.h"
#include "support/fixture.h"

namespace vovevez {
namespace {

const std::string up = "\x1E";    // raise: an exponent follows
const std::string down = "\x1F";  // back to the base line

class PolynomialsTest : public testing::SharedStateTest {
protected:
    // SQUARE is set after the base class has prepared the shared state, because a reset leaves it
    // empty and the expected texts below are built with it.
    void SetUp() override
    {
        testing::SharedStateTest::SetUp();
        SQUARE = up + "2" + down;
    }
};

TEST_F(PolynomialsTest, Binomials)
{
    // A coefficient of 1 or -1 shows only its sign, a zero term disappears, and two zero terms
    // leave "0" and not an empty text.
    const struct {
        std::int32_t c1, c0;
        const char* text;
    } cases[] = {
        {1, -5, "x-5"}, {0, 0, "0"}, {-1, 0, "-x"}, {3, 4, "3x+4"}, {0, 7, "7"}, {-2, -1, "-2x-1"},
    };
    for (const auto& one : cases) {
        c(1) = one.c1;
        c(0) = one.c0;
        makebino();
        EXPECT_EQ(v, one.text) << one.c1 << "x + " << one.c0;
    }
}

TEST_F(PolynomialsTest, PolynomialTextsAndResults)
{
    // k(n) belongs to the power n. At xval = 2 the value is 4 - 6 + 2 = 0, which is the N0
    // expected below, while SUM receives the leading coefficient, here 1.
    k(2) = 1;
    k(1) = -3;
    k(0) = 2;
    xval = 2;
    makepoly();
    EXPECT_EQ(POLY, "x" + up + "2" + down + "-3x+2");
    EXPECT_EQ(v, POLY);
    EXPECT_EQ(CPTpoly, "x^{2}-3x+2");
    EXPECT_EQ(REVpoly, "2-3x+x" + up + "2" + down);
    EXPECT_EQ(Term(1), "-3x");
    EXPECT_EQ(Term(2), "+1x" + up + " 2" + down);  // term texts are not cleaned
    EXPECT_EQ(Term(0), "+2");
    EXPECT_EQ(s(2), Term(2));
    EXPECT_EQ(v1, "-3x");
    EXPECT_EQ(v2, Term(2));
    EXPECT_EQ(v3, "");
    EXPECT_EQ(v5, "+2");
    EXPECT_EQ(x1, 2);
    EXPECT_EQ(DEGREE, 2);
    EXPECT_EQ(SUM, 1);
    EXPECT_EQ(N0, 0);
    // B was empty before the call; the builder stores its default letter there.
    EXPECT_EQ(B, "x");
}

TEST_F(PolynomialsTest, PolynomialConsumesItsCoefficients)
{
    // Every coefficient in range is non-zero, so the checks below show that each one is cleared.
    // Callers have to fill k() again before the next polynomial.
    for (int n = 0; n <= 9; ++n) k(n) = n + 1;
    k(10) = 5;  // beyond the builder's range: read by nobody, left alone
    makepoly();
    for (int n = 0; n <= 9; ++n) EXPECT_EQ(k(n), 0) << n;
    EXPECT_EQ(k(10), 5);
    // The shared i ends one past the last power, so a caller cannot keep its own loop counter
    // there across the call.
    EXPECT_EQ(i, 10);
    EXPECT_EQ(x1, 9);
    EXPECT_EQ(SUM, 10);
}

TEST_F(PolynomialsTest, ZeroPolynomialKeepsTheLastDegree)
{
    // The three start values differ from 0 to show which results are written: x1 and SUM drop to
    // 0, while DEGREE still describes the last non-zero polynomial.
    DEGREE = 4;
    x1 = 7;
    SUM = 3;
    makepoly();
    EXPECT_EQ(POLY, "0");
    EXPECT_EQ(CPTpoly, "0");
    EXPECT_EQ(REVpoly, "0");
    EXPECT_EQ(v, "0");
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(SUM, 0);
    EXPECT_EQ(DEGREE, 4);
    EXPECT_EQ(i, 10);
}

TEST_F(PolynomialsTest, PolynomialInAnotherLetter)
{
    B = "y";
    k(3) = -1;
    makepoly();
    EXPECT_EQ(POLY, "-y" + up + "3" + down);
    EXPECT_EQ(CPTpoly, "-y^{3}");
    EXPECT_EQ(B, "y");

    B = "0";  // "0" stands for the default letter
    k(1) = 2;
    makepoly();
    EXPECT_EQ(CPTpoly, "2x");
}

TEST_F(PolynomialsTest, PolynomialClearsTheTermsOfTheLastOne)
{
    k(4) = 2;
    k(3) = 1;
    makepoly();
    EXPECT_EQ(v4, Term(4));
    // Only k(1) needs filling, since the first call has already cleared k(3) and k(4). The terms
    // of those higher powers must go as well, or they would look like part of 5x.
    k(1) = 5;
    makepoly();
    for (int n = 2; n <= 9; ++n) EXPECT_EQ(Term(n), "") << n;
    EXPECT_EQ(v3, "");
    EXPECT_EQ(v4, "");
    EXPECT_EQ(v1, "+5x");
    EXPECT_EQ(POLY, "5x");
}

TEST_F(PolynomialsTest, Trinomials)
{
    // The four values are the factors (2x+3)(x-1). Multiplied out, the middle coefficient is 2 *
    // -1 + 3 * 1 = 1 and the last is 3 * -1 = -3; gcfk1 then scales all three.
    c(1) = 2;
    c(2) = 3;
    c(3) = 1;
    c(4) = -1;
    gcfk1 = 1;
    makeTRINOMIAL();
    EXPECT_EQ(a0, 2);
    EXPECT_EQ(b0, 1);
    EXPECT_EQ(c0, -3);
    EXPECT_EQ(v, "2x" + SQUARE + "+x-3");
    EXPECT_EQ(G(1), "x");

    // (x+2)(x-2): the middle term vanishes.
    c(1) = 1;
    c(2) = 2;
    c(3) = 1;
    c(4) = -2;
    // gcfk1 is still 1 from the case above: unlike k() in makepoly, the inputs of makeTRINOMIAL
    // survive the call.
    makeTRINOMIAL();
    EXPECT_EQ(b0, 0);
    EXPECT_EQ(Term(2), "");
    EXPECT_EQ(v, "x" + SQUARE + "-4");

    // Two letters and a common factor: 3(a+b)(2a-b) = 6a^2+3ab-3b^2.
    G(1) = "a";
    G(2) = "b";
    c(1) = 1;
    c(2) = 1;
    c(3) = 2;
    c(4) = -1;
    gcfk1 = 3;
    makeTRINOMIAL();
    EXPECT_EQ(a0, 6);
    EXPECT_EQ(b0, 3);
    EXPECT_EQ(c0, -3);
    EXPECT_EQ(Term(3), "-3b" + SQUARE);
    EXPECT_EQ(v, "6a" + SQUARE + "+3ab-3b" + SQUARE);
}

TEST_F(PolynomialsTest, QuadraticFormInTwoLettersIsLeftUncleaned)
{
    // Here k(1), k(2) and k(3) belong to the square of the first letter, the mixed term and the
    // square of the second letter, not to powers as in makepoly.
    k(1) = 1;
    k(2) = -2;
    k(3) = 1;
    makeXYpoly();
    EXPECT_EQ(CPTpoly, "+1x^{2}-2xy+1y^{2}");
    EXPECT_EQ(POLY, "+1x" + SQUARE + "-2xy+1y" + SQUARE);
    EXPECT_EQ(i, 10);
    for (int n = 0; n <= 9; ++n) EXPECT_EQ(k(n), 0);

    B = "a";
    D = "b";
    // The first call cleared k(), so the mixed term is the only one left and both squares stay
    // empty.
    k(2) = 3;
    makeXYpoly();
    EXPECT_EQ(Term(1), "");
    EXPECT_EQ(Term(3), "");
    EXPECT_EQ(POLY, "+3ab");
    EXPECT_EQ(CPTpoly, "+3ab");
}

TEST_F(PolynomialsTest, MixupKeepsEveryTerm)
{
    const std::string square = up + "2" + down;
    const std::vector<std::string> terms = {"+3x", "-5", "+x" + square};
    bool reordered = false;
    // Fixed seeds make the shuffles repeatable. One shuffle may return the original order, so a
    // changed order is required only once over all twenty.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        platform::Randomize(seed);
        v = "3x-5+x" + square;
        mixupPOLY();
        ASSERT_EQ(y1, 3);
        std::vector<std::string> found = {s(1), s(2), s(3)};
        EXPECT_EQ(v, found[0] + found[1] + found[2]);
        // Has to compare before the sort below, which destroys the shuffled order.
        reordered |= found != terms;
        std::sort(found.begin(), found.end());
        std::vector<std::string> expected = terms;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);
    }
    EXPECT_TRUE(reordered);

    // A single term also gains its leading plus, as every unsigned first term does, so that the
    // pieces can be joined in any order.
    v = "x";
    mixupPOLY();
    EXPECT_EQ(v, "+x");
    EXPECT_EQ(y1, 1);
}

TEST_F(PolynomialsTest, RandomPolynomialsEvaluateToTheirCoefficients)
{
    const char letters[] = {'x', 'y', 't'};
    for (int round = 0; round < 200; ++round) {
        std::int32_t coefficients[10];
        // Ends as the highest power with a non-zero coefficient; -1 marks the zero polynomial.
        int degree = -1;
        for (int n = 0; n <= 9; ++n) {
            // About half the coefficients are zero, so that gaps and short polynomials occur.
            const bool zero = platform::Rnd() < 0.5;
            coefficients[n] = zero ? 0 : static_cast<std::int32_t>(platform::Int(platform::Rnd() * 19)) - 9;
            // The local array keeps the coefficients for the checks, because makepoly clears k().
            k(n) = coefficients[n];
            if (coefficients[n] != 0) degree = n;
        }
        const char letter = letters[round % 3];
        B = std::string(1, letter);
        xval = static_cast<std::int16_t>(platform::Int(platform::Rnd() * 7)) - 3;
        makepoly();

        const auto valueAt = [&](double x) {
            double value = 0;
            for (int n = 0; n <= 9; ++n) value += coefficients[n] * std::pow(x, n);
            return value;
        };
        SCOPED_TRACE(CPTpoly);
        for (double x : {-2.0, -1.0, 0.5, 1.0, 3.0}) {
            for (const std::string* text : {&CPTpoly, &POLY, &REVpoly}) {
                const auto value = testing::evaluateSum(*text, {{letter, x}});
                ASSERT_TRUE(value.has_value()) << *text;
                EXPECT_NEAR(*value, valueAt(x), 1e-6) << "at " << x;
            }
        }
        // The comparison can be exact: xval lies between -3 and 3 and coefficients between -9 and
        // 9, so the value is a whole number of at most 9 * 29524 = 265716 in size.
        EXPECT_EQ(N0, static_cast<std::int32_t>(valueAt(xval))) << "at " << xval;
        EXPECT_EQ(x1, std::max(degree, 0));
        EXPECT_EQ(SUM, degree >= 0 ? coefficients[degree] : 0);
        // The zero polynomial leaves DEGREE from an earlier round, so there is nothing to compare
        // then.
        if (degree >= 0) {
            EXPECT_EQ(DEGREE, degree);
        }
        for (int n = 0; n <= 9; ++n) {
            EXPECT_EQ(Term(n).empty(), coefficients[n] == 0) << n;
            EXPECT_EQ(k(n), 0);
        }
        EXPECT_EQ(i, 10);
    }
}

TEST_F(PolynomialsTest, RandomTrinomialsMultiplyOut)
{
    for (int round = 0; round < 200; ++round) {
        for (int n = 1; n <= 4; ++n) {
            c(n) = static_cast<std::int32_t>(platform::Int(platform::Rnd() * 13)) - 6;
            // Replacing zero keeps two terms in each factor and a non-zero square term; the middle
            // term can still cancel.
            if (c(n) == 0) c(n) = 1;
        }
        gcfk1 = static_cast<std::int32_t>(platform::Int(platform::Rnd() * 4)) + 1;
        const bool twoLetters = round % 2 == 1;
        G(1) = "x";
        G(2) = twoLetters ? "y" : "";
        makeTRINOMIAL();
        SCOPED_TRACE(v);
        for (double x : {-2.0, 0.5, 3.0}) {
            // With an empty second letter the text contains no y, and y = 1 turns the product
            // below into the one-letter form.
            const double y = twoLetters ? 1.5 : 1.0;
            const double expected = gcfk1 * (c(1) * x + c(2) * y) * (c(3) * x + c(4) * y);
            const auto value = testing::evaluateSum(v, {{'x', x}, {'y', y}});
            ASSERT_TRUE(value.has_value());
            EXPECT_NEAR(*value, expected, 1e-9);
        }
    }
}

}  // namespace
}  // namespace vovevez
