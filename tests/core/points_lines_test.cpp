/*
 * Checks the routines that turn two points into line equations, slope and intercept, and those
 * that read, write and substitute points as text. Inputs and results pass through shared
 * variables: the equation builders take x1, y1, X0 and Y0, while the slope routine takes X(1),
 * Y(1), X(2) and Y(2). Tables pin exact texts and intermediate values. A random test then checks
 * the same routines against the geometry, evaluating the texts with a separate helper.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>

#include "core/filter.h"
#include "core/points_lines.h"
#include "core/text_edit.h"
#include "support/math_text_eval.h"
#include "support/fixture.h"

namespace vovevez {
namespace {

using PointsLinesTest = testing::SharedStateTest;

// Fills the inputs that getEQaxby and getEQmxb read. findSLOPEyint needs the same points stored in
// X() and Y() instead.
void throughPoints(std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb)
{
    x1 = xa;
    y1 = ya;
    X0 = xb;
    Y0 = yb;
}

TEST_F(PointsLinesTest, StandardFormThroughTwoPoints)
{
    // i1, i2 and i3 are the raw coefficients, a, b and c the reduced ones. For (1,2) and (3,6), i1
    // = 2 - 6 = -4, i2 = 3 - 1 = 2 and i3 = -4 * 1 + 2 * 2 = 0; dividing by -2 gives 2, -1, 0. The
    // divisor takes the sign that makes the first non-zero coefficient positive.
    const struct {
        std::int32_t xa, ya, xb, yb;
        std::int32_t i1, i2, i3, a, b, c;
        const char* text;
    } cases[] = {
        {1, 2, 3, 6, -4, 2, 0, 2, -1, 0, "2x-y=0"},
        {2, 1, 2, 5, -4, 0, -8, 1, 0, 2, "x=2"},   // vertical
        {4, 3, 1, 3, 0, -3, -9, 0, 1, 3, "y=3"},   // horizontal, b made positive
        {0, 1, 3, 3, -2, 3, 3, 2, -3, -3, "2x-3y=-3"},  // no common factor
        {0, 0, 1, -1, 1, 1, 0, 1, 1, 0, "x+y=0"},
    };
    for (const auto& c : cases) {
        throughPoints(c.xa, c.ya, c.xb, c.yb);
        getEQaxby();
        SCOPED_TRACE(c.text);
        EXPECT_EQ(i1, c.i1);
        EXPECT_EQ(i2, c.i2);
        EXPECT_EQ(i3, c.i3);
        EXPECT_EQ(a0, c.a);
        EXPECT_EQ(b0, c.b);
        EXPECT_EQ(c0, c.c);
        EXPECT_EQ(EQaxby, c.text);
        EXPECT_EQ(v, EQaxby);
    }
}

TEST_F(PointsLinesTest, SlopeInterceptForm)
{
    // Backslashes appear only when the slope is a fraction: they enclose the fraction and the
    // whole equation, and a minus sign stands before the fraction's own pair. An intercept that is
    // not whole is written as a decimal: (1,1) and (4,3) give 1 - 2/3, so .333333333333333.
    const struct {
        std::int32_t xa, ya, xb, yb;
        const char* text;
    } cases[] = {
        {0, 1, 3, 3, "\\y=\\2/3\\x+1\\"},
        {1, 1, 4, 3, "\\y=\\2/3\\x+.333333333333333\\"},
        {0, 1, 3, -1, "\\y=-\\2/3\\x+1\\"},
        {0, 0, 3, 2, "\\y=\\2/3\\x\\"},
        {0, 3, 1, 5, "y=2x+3"},
        {0, 0, 1, -1, "y=-x"},
        {0, 0, 1, 1, "y=x"},
        {1, 4, 5, 4, "y=4"},
        {1, 0, 5, 0, "y=0"},
        {2, 1, 2, 5, "x=2"},
        {0, 1, 0, 5, "x=0"},
    };
    for (const auto& c : cases) {
        throughPoints(c.xa, c.ya, c.xb, c.yb);
        getEQmxb();
        EXPECT_EQ(EQmxb, c.text) << c.xa << "," << c.ya << " " << c.xb << "," << c.yb;
        EXPECT_EQ(v, EQmxb);
    }
    // getEQmxb also leaves the standard form in EQaxby; the random test below relies on that and
    // calls only getEQmxb.
    throughPoints(0, 1, 3, 3);
    getEQmxb();
    EXPECT_EQ(EQaxby, "2x-3y=-3");
}

TEST_F(PointsLinesTest, SlopeAndIntercept)
{
    // From (1,2) to (5,-1) the rise is -3 and the run 4, so the intercept is 2 + 3/4 = 11/4, whose
    // two parts end up in N0 and D0.
    X(1) = 1;
    Y(1) = 2;
    X(2) = 5;
    Y(2) = -1;
    findSLOPEyint();
    EXPECT_EQ(SLOPE, "-3/4");
    EXPECT_EQ(CPTslope, "\\-3\\/\\4\\");
    EXPECT_EQ(deltaY, -3);
    EXPECT_EQ(deltaX, 4);
    EXPECT_EQ(Yint, "(0,11/4)");
    EXPECT_EQ(CPTyint, "(0,11/4)");  // a fraction inside a point stays on one line
    EXPECT_EQ(N0, 11);
    EXPECT_EQ(D0, 4);

    X(1) = 0;
    Y(1) = -3;
    X(2) = 2;
    Y(2) = 3;
    findSLOPEyint();
    EXPECT_EQ(SLOPE, "3");
    EXPECT_EQ(CPTslope, "3");
    EXPECT_EQ(Yint, "(0,-3)");
    EXPECT_EQ(CPTyint, "(0,-3)");

    // Vertical and horizontal lines keep the last rise and run.
    X(1) = 2;
    Y(1) = 1;
    X(2) = 2;
    Y(2) = 7;
    findSLOPEyint();
    EXPECT_EQ(SLOPE, "undefined");
    EXPECT_EQ(CPTslope, "undefined");
    EXPECT_EQ(Yint, "no");
    EXPECT_EQ(CPTyint, "no");
    // 3 and 1 are the reduced rise and run of the line before, 6 over 2. Code that uses deltaY and
    // deltaX must therefore look at SLOPE first.
    EXPECT_EQ(deltaY, 3);
    EXPECT_EQ(deltaX, 1);

    X(1) = 1;
    Y(1) = 5;
    X(2) = 4;
    Y(2) = 5;
    findSLOPEyint();
    EXPECT_EQ(SLOPE, "0");
    EXPECT_EQ(CPTslope, "0");
    EXPECT_EQ(Yint, "(0,5)");
    EXPECT_EQ(CPTyint, "(0,5)");
    EXPECT_EQ(deltaY, 3);
}

TEST_F(PointsLinesTest, ReadingAPoint)
{
    // where is the position of the comma counted from 1, and length counts the whole text
    // including blanks: "( 4 , 7 )" has its comma at 5 and is 9 long.
    const struct {
        const char* text;
        std::int32_t where, x, y, length;
    } cases[] = {
        {"(3,-2)", 3, 3, -2, 6},
        {"(2.5,3.5)", 5, 2, 4, 9},  // halves go to the even neighbour
        {"(-12,0)", 5, -12, 0, 7},
        {"( 4 , 7 )", 5, 4, 7, 9},
    };
    for (const auto& c : cases) {
        v = c.text;
        GETxy();
        EXPECT_EQ(where, c.where) << c.text;
        EXPECT_EQ(ABSCISSA, c.x) << c.text;
        EXPECT_EQ(ORDINATE, c.y) << c.text;
        EXPECT_EQ(Length.num(), c.length) << c.text;
    }

    // Without a comma there is no second coordinate, and the call fails instead of supplying one.
    v = "(3)";
    EXPECT_THROW(GETxy(), platform::RuntimeFailure);
}

TEST_F(PointsLinesTest, WritingAPoint)
{
    const struct {
        std::int32_t x, y;
        const char* text;
    } cases[] = {{3, -2, "(3,-2)"}, {0, 5, "(0,5)"}, {0, 0, "(0,0)"}, {-7, 12, "(-7,12)"}};
    // makepoint takes its coordinates from X0 and Y0 and leaves the text in both v and p.
    for (const auto& c : cases) {
        X0 = c.x;
        Y0 = c.y;
        makepoint();
        EXPECT_EQ(v, c.text);
        EXPECT_EQ(p, c.text);
    }
}

// The text that replaceXY must give: the substituted text joined and cleaned as it cleans it.
std::string joinedAndCleaned(const std::string& substituted)
{
    v = substituted;
    blank2PLUS();
    FILTER();
    return v;
}

TEST_F(PointsLinesTest, SubstitutingTwoPoints)
{
    // A subscripted name is the letter followed by its digit between \x1C and \x1D. Where a digit
    // follows such an escape directly in a literal, the literal must be split, because a hex
    // escape takes in every hex digit after it.
    const auto x_ = [](const char* n) { return "x\x1C" + std::string(n) + "\x1D"; };
    const auto y_ = [](const char* n) { return "y\x1C" + std::string(n) + "\x1D"; };
    X(1) = 3;
    Y(1) = -4;
    X(2) = 5;
    Y(2) = 6;

    // x1, y1, x2, y2 are replaced in that order; the last replacement is y2, at position 3
    // of the text with its leading blank.
    v = "(" + y_("2") + "-" + y_("1") + ")/(" + x_("2") + "-" + x_("1") + ")";
    replaceXY();
    EXPECT_EQ(v, joinedAndCleaned(" (( 6)-(-4))/(( 5)-( 3))"));
    EXPECT_EQ(k1, 3);

    // Every occurrence is replaced; letters without a subscript and other letters stay.
    v = x_("1") + "+" + x_("1") + "+x+z" + "\x1C" "1" "\x1D";
    replaceXY();
    EXPECT_EQ(v, joinedAndCleaned(" ( 3)+( 3)+x+z\x1C" "1" "\x1D"));
    EXPECT_EQ(k1, 7);
}

TEST_F(PointsLinesTest, RandomLinesContainBothPoints)
{
    for (int round = 0; round < 400; ++round) {
        // With Rnd below 1, Int gives 0 to 24, so coordinates run from -12 to 12. That small range
        // makes vertical and horizontal lines turn up among the rounds.
        const auto draw = [] { return static_cast<std::int32_t>(platform::Int(platform::Rnd() * 25)) - 12; };
        const std::int32_t xa = draw(), ya = draw();
        std::int32_t xb = draw(), yb = draw();
        // Two equal points fix no line, so the second is moved one step to the right.
        if (xa == xb && ya == yb) xb += 1;
        throughPoints(xa, ya, xb, yb);
        getEQmxb();
        SCOPED_TRACE(EQaxby + "  /  " + EQmxb);

        // The coefficients: both points on the line, no common factor, first non-zero positive.
        EXPECT_EQ(static_cast<std::int64_t>(a0) * xa + static_cast<std::int64_t>(b0) * ya, c0);
        EXPECT_EQ(static_cast<std::int64_t>(a0) * xb + static_cast<std::int64_t>(b0) * yb, c0);
        // std::gcd ignores signs and treats zero as divisible by everything, so lines such as x =
        // 0, with coefficients 1, 0, 0, also pass with 1.
        EXPECT_EQ(std::gcd(std::gcd(a0, b0), c0), 1);
        EXPECT_TRUE(a0 > 0 || (a0 == 0 && b0 > 0));

        // The texts, read back independently.
        for (const std::string* text : {&EQaxby, &EQmxb}) {
            EXPECT_TRUE(testing::equationHolds(*text, {{'x', xa}, {'y', ya}})) << *text;
            EXPECT_TRUE(testing::equationHolds(*text, {{'x', xb}, {'y', yb}})) << *text;
        }

        // The slope and intercept of the same two points.
        X(1) = xa;
        Y(1) = ya;
        X(2) = xb;
        Y(2) = yb;
        findSLOPEyint();
        // A vertical line has no numeric slope or intercept to evaluate, so its round ends here.
        if (xa == xb) {
            EXPECT_EQ(SLOPE, "undefined");
            EXPECT_EQ(Yint, "no");
            continue;
        }
        const auto slope = testing::evaluateSum(SLOPE, {});
        ASSERT_TRUE(slope.has_value()) << SLOPE;
        // Multiplying the slope by the run gives the rise back without a division; the tolerance
        // absorbs rounding in slopes such as 1/3.
        EXPECT_NEAR(*slope * (xb - xa), yb - ya, 1e-9);
        ASSERT_EQ(Yint.substr(0, 3), "(0,");
        ASSERT_EQ(Yint.back(), ')');
        // Drops the three characters "(0," and the closing bracket: "(0,11/4)" has 8 characters,
        // so 4 are taken from index 3, leaving "11/4".
        const auto intercept = testing::evaluateSum(Yint.substr(3, Yint.size() - 4), {});
        ASSERT_TRUE(intercept.has_value()) << Yint;
        EXPECT_NEAR(*intercept + *slope * xa, ya, 1e-9);
        // Horizontal lines are left out because they keep the rise and run of an earlier line. For
        // the others, cross-multiplying compares the reduced pair with the raw one: a rise of -6
        // over a run of 8 matches -3 over 4, since -3 * 8 = -6 * 4.
        if (ya != yb) {
            EXPECT_GT(deltaX, 0);
            EXPECT_EQ(deltaY * (xb - xa), (yb - ya) * deltaX);
        }
    }
}

}  // namespace
}  // namespace vovevez
