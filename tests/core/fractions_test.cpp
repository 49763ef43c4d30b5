/*
 * Checks the search for least common multiples and common factors, the reduction of fractions, and
 * the choice of the larger or smaller of two numbers. Apart from getMAX and getMIN, the routines
 * take their operands from shared registers such as d1, i1, N0 and AMT1, and they all leave their
 * results in registers too. A value left by one call is therefore still there at the next, and
 * several expectations rely on that, so the calls within a test cannot be reordered freely. The
 * last two tests compare random operands with std::gcd, std::lcm and an evaluation of the written
 * text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>

#include "core/fractions.h"
#include "support/math_text_eval.h"
#include "support/fixture.h"

namespace vovevez {
namespace {

using FractionsTest = testing::SharedStateTest;

TEST_F(FractionsTest, LeastCommonMultipleOfTwo)
{
    // 12 is the least number that both 4 and 6 divide; it comes back as a number in LEAST and as
    // text in LCD.
    d1 = 4;
    d2 = 6;
    findLCD();
    EXPECT_EQ(LEAST, 12);
    EXPECT_EQ(LCD, "12");
    EXPECT_EQ(MAX, 6);
    EXPECT_EQ(MIN, 4);

    // Equal numbers: the number itself, and the search registers keep their values.
    MAX = 77;
    // 77 and 66 cannot come from operands of 5, so finding them again shows that equal operands
    // bypass the step that fills MAX and MIN.
    MIN = 66;
    d1 = d2 = 5;
    findLCD();
    EXPECT_EQ(LEAST, 5);
    EXPECT_EQ(LCD, "5");
    EXPECT_EQ(MAX, 77);
    EXPECT_EQ(MIN, 66);

    // Where one operand divides the other, the larger is the answer: 9, not the product 27. The
    // zero case below also relies on this 9.
    d1 = 3;
    d2 = 9;
    findLCD();
    EXPECT_EQ(LEAST, 9);

    // A zero denominator finds nothing and leaves the last result.
    d1 = 0;
    d2 = 4;
    findLCD();
    EXPECT_EQ(LEAST, 9);
    EXPECT_EQ(LCD, "9");
}

TEST_F(FractionsTest, LeastCommonMultipleOfThreeSortsItsInputs)
{
    // The operands 4, 2, 3 come back as 2, 3, 4, so a caller that still needs its own order must
    // save d1 to d3 before the call.
    d1 = 4;
    d2 = 2;
    d3 = 3;
    FindLCD3();
    EXPECT_EQ(LEAST, 12);
    EXPECT_EQ(LCD, "12");
    EXPECT_EQ(v, "12");
    EXPECT_EQ(d1, 2);
    EXPECT_EQ(d2, 3);
    EXPECT_EQ(d3, 4);

    d1 = d2 = d3 = 6;
    FindLCD3();
    EXPECT_EQ(LEAST, 6);
    EXPECT_EQ(v, "6");
}

TEST_F(FractionsTest, GreatestCommonFactorSearches)
{
    i1 = 12;
    i2 = 18;
    findGCD2();
    EXPECT_EQ(GCD, 6);
    EXPECT_EQ(v, "yes");
    EXPECT_EQ(gcf, "yes");

    // Every number divides 0, so the greatest common factor of 0 and 6 is 6.
    i1 = 0;
    i2 = 6;
    findGCD2();
    EXPECT_EQ(GCD, 6);

    // Coprime: the flags are emptied and GCD keeps the previous factor.
    i1 = 7;
    // A caller must look at gcf or v before it reads GCD: the 6 seen here belongs to the pair
    // before.
    i2 = 9;
    findGCD2();
    EXPECT_EQ(v, "");
    EXPECT_EQ(gcf, "");
    EXPECT_EQ(GCD, 6);

    // The factor is positive even when an operand is negative.
    i1 = -6;
    i2 = 9;
    i3 = 12;
    findGCD3();
    EXPECT_EQ(GCD, 3);
    EXPECT_EQ(gcf, "yes");

    // Three zeros have no greatest common factor, so this counts as nothing found and GCD keeps
    // the 3 of the last call.
    i1 = 0;
    i2 = 0;
    i3 = 0;
    findGCD3();
    EXPECT_EQ(v, "");
    EXPECT_EQ(GCD, 3);
}

TEST_F(FractionsTest, NoCommonFactorOfFractionAndOfThreeCoefficients)
{
    // Dividing by 2 leaves each sign where it was, so the minus stays in the denominator;
    // REDUCEit, by contrast, moves it to the numerator.
    N0 = 6;
    D0 = -8;
    nocf();
    EXPECT_EQ(N0, 3);
    EXPECT_EQ(D0, -4);
    EXPECT_EQ(GCD, 2);
    EXPECT_EQ(v, "yes");

    // With no common factor nocf sets GCD to 1, where findGCD2 keeps the old value.
    N0 = 5;
    D0 = 7;
    nocf();
    EXPECT_EQ(GCD, 1);
    EXPECT_EQ(v, "");

    N0 = 40000;  // beyond the 16-bit range that nocf works in
    D0 = 2;
    EXPECT_THROW(nocf(), platform::RuntimeFailure);

    AMT1 = 4;
    AMT2 = 6;
    amt3 = 8;
    nocfs();
    EXPECT_EQ(AMT1, 2);
    EXPECT_EQ(AMT2, 3);
    EXPECT_EQ(amt3, 4);
    EXPECT_EQ(GCD, 2);
    EXPECT_EQ(v, "yes");

    // Without a factor, v keeps what the caller left in it.
    AMT1 = 3;
    AMT2 = 5;
    amt3 = 7;
    // nocf empties v when it finds nothing, but nocfs does not, so a caller that reads v as a flag
    // must empty it first.
    v = "caller";
    nocfs();
    EXPECT_EQ(GCD, 1);
    EXPECT_EQ(v, "caller");
}

TEST_F(FractionsTest, NoCommonFactorReducesNegativeCoefficientsToo)
{
    AMT1 = -4;
    AMT2 = -6;
    amt3 = -8;
    v = "";
    nocfs();
    EXPECT_EQ(AMT1, -2);
    EXPECT_EQ(AMT2, -3);
    EXPECT_EQ(amt3, -4);
    EXPECT_EQ(GCD, 2);
    EXPECT_EQ(v, "yes");

    // A zero coefficient does not stop the reduction: 9 and 12 still share the factor 3.
    AMT1 = 0;
    AMT2 = -9;
    amt3 = -12;
    nocfs();
    EXPECT_EQ(AMT2, -3);
    EXPECT_EQ(amt3, -4);
    EXPECT_EQ(GCD, 3);
}

TEST_F(FractionsTest, ThreeExponentsBecomeDistinctWithSmallestZero)
{
    // Three equal exponents may come out as 1, 0, 2 or as 0, 1, 2. The flags gather what the 40
    // seeds produce, so a routine that always raised the same term would fail after the loop.
    bool firstRaised = false;
    bool secondRaised = false;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        platform::Randomize(seed);
        AMT1 = AMT2 = amt3 = 2;
        noxcfs3terms();
        const bool a = AMT1 == 1 && AMT2 == 0 && amt3 == 2;
        const bool b = AMT1 == 0 && AMT2 == 1 && amt3 == 2;
        EXPECT_TRUE(a || b) << AMT1 << "," << AMT2 << "," << amt3;
        firstRaised |= a;
        secondRaised |= b;
    }
    EXPECT_TRUE(firstRaised);
    EXPECT_TRUE(secondRaised);

    AMT1 = 0;
    AMT2 = 3;
    amt3 = 5;
    noxcfs3terms();
    EXPECT_EQ(AMT1, 0);
    EXPECT_EQ(AMT2, 3);
    EXPECT_EQ(amt3, 5);

    // Less their smallest, 2, the exponents are 2, 0, 2; the third must still differ from the
    // first and ends at 3.
    AMT1 = 4;
    AMT2 = 2;
    amt3 = 4;
    noxcfs3terms();
    EXPECT_EQ(AMT1, 2);
    EXPECT_EQ(AMT2, 0);
    EXPECT_EQ(amt3, 3);
}

TEST_F(FractionsTest, ReduceWritesTheFractionTexts)
{
    // One call writes the same value in several notations: nd and v with a plain slash, ANSv with
    // the printed slash, CPTv as a two-line fraction, and v1 and v2 as its two parts.
    N0 = 6;
    D0 = 8;
    REDUCEit();
    EXPECT_EQ(N0, 3);
    EXPECT_EQ(D0, 4);
    EXPECT_EQ(REDUCE, "YES");
    EXPECT_EQ(GCD, 2);
    EXPECT_EQ(nd, "3/4");
    EXPECT_EQ(v, "3/4");
    EXPECT_EQ(CPTv, "\\3\\/\\4\\");
    EXPECT_EQ(ANSv, "3\\4");
    EXPECT_EQ(v1, "3");
    EXPECT_EQ(v2, "4");

    const struct {
        std::int32_t n, d;
    } negatives[] = {{-6, 8}, {6, -8}};
    // Wherever the minus stood, it ends in the numerator and D0 is positive.
    for (const auto& c : negatives) {
        N0 = c.n;
        D0 = c.d;
        REDUCEit();
        EXPECT_EQ(N0, -3);
        EXPECT_EQ(D0, 4);
        EXPECT_EQ(nd, "-3/4");
        EXPECT_EQ(CPTv, "\\-3\\/\\4\\");
        EXPECT_EQ(ANSv, "-3\\4");
        EXPECT_EQ(altANS, "3\\-4");  // the minus sign in the denominator
        EXPECT_EQ(altCPTv, "\\3\\/\\-4\\");
        EXPECT_EQ(v1, "-3");
    }

    N0 = -6;
    D0 = -8;
    REDUCEit();
    EXPECT_EQ(N0, 3);
    EXPECT_EQ(D0, 4);
    EXPECT_EQ(nd, "3/4");
}

TEST_F(FractionsTest, ReduceWholeZeroAndUndefined)
{
    // REDUCE is preset to "YES" so that the test can see it being emptied. A denominator of 1
    // leaves no fraction bar in the texts.
    GCD = 9;
    N0 = 5;
    D0 = 1;
    REDUCE = "YES";
    REDUCEit();
    EXPECT_EQ(nd, "5");
    EXPECT_EQ(CPTv, "5");
    EXPECT_EQ(ANSv, "5");
    EXPECT_EQ(REDUCE, "");
    EXPECT_EQ(GCD, 9);  // no factor found: GCD keeps its value

    N0 = -12;
    D0 = 4;
    REDUCEit();
    EXPECT_EQ(nd, "-3");
    EXPECT_EQ(ANSv, "-3");

    N0 = 0;
    D0 = 7;
    REDUCEit();
    EXPECT_EQ(nd, "0");
    EXPECT_EQ(CPTv, "0");
    EXPECT_EQ(ANSv, "0");
    EXPECT_EQ(REDUCE, "");

    // A zero denominator changes nothing at all.
    N0 = 3;
    D0 = 0;
    // These marks show that the call returns before it writes any text or flag.
    nd = "before";
    v = "work";
    REDUCE = "YES";
    REDUCEit();
    EXPECT_EQ(N0, 3);
    EXPECT_EQ(D0, 0);
    EXPECT_EQ(nd, "before");
    EXPECT_EQ(v, "work");
    EXPECT_EQ(REDUCE, "YES");
}

TEST_F(FractionsTest, ReduceSetsTheAlternativeFormsOnlyForNegativeValues)
{
    N0 = -2;
    D0 = 6;
    REDUCEit();
    EXPECT_EQ(altANS, "1\\-3");

    // A positive fraction leaves the alternative forms of the last negative one in place.
    N0 = 2;
    D0 = 6;
    REDUCEit();
    EXPECT_EQ(nd, "1/3");
    // The old text stays readable after a positive result, so altANS and altCPTv mean something
    // only when the value just reduced is negative.
    EXPECT_EQ(altANS, "1\\-3");
    EXPECT_EQ(altCPTv, "\\1\\/\\-3\\");
}

TEST_F(FractionsTest, LargerAndSmaller)
{
    // The comparison goes by signed value, not by size: 3 is larger than -5.
    getMAX(3, -5);
    EXPECT_EQ(MAX, 3);
    EXPECT_EQ(v, "3");
    getMIN(3, -5);
    EXPECT_EQ(MIN, -5);
    EXPECT_EQ(v, "-5");
    getMAX(-2, 7);
    EXPECT_EQ(MAX, 7);
    getMIN(4, 4);
    EXPECT_EQ(MIN, 4);

    // The shared registers may be passed in; a result register among them reads its old value.
    AMT1 = 2;
    MAX = 9;
    getMAX(AMT1, MAX);
    EXPECT_EQ(MAX, 9);
}

TEST_F(FractionsTest, RandomFractionsReduceToLowestTermsWithTheSameValue)
{
    for (int round = 0; round < 300; ++round) {
        const auto n = static_cast<std::int32_t>(platform::Int(platform::Rnd() * 201)) - 100;
        auto d = static_cast<std::int32_t>(platform::Int(platform::Rnd() * 201)) - 100;
        // REDUCEit leaves a zero denominator alone and the quotient below would be undefined, so
        // another number takes its place.
        if (d == 0) d = 7;
        N0 = n;
        D0 = d;
        REDUCEit();
        SCOPED_TRACE(std::to_string(n) + "/" + std::to_string(d));
        // Cross-multiplying compares the two fractions without division: 6/-8 reduced to -3/4
        // gives -3 * -8 = 24 and 6 * 4 = 24.
        EXPECT_EQ(static_cast<std::int64_t>(N0) * d, static_cast<std::int64_t>(n) * D0);
        if (n != 0) {
            EXPECT_GT(D0, 0);
            EXPECT_EQ(std::gcd(N0, D0), 1);
        }
        const auto value = testing::evaluateSum(nd, {});
        ASSERT_TRUE(value.has_value()) << nd;
        EXPECT_NEAR(*value, static_cast<double>(n) / d, 1e-12);
    }
}

TEST_F(FractionsTest, RandomMultiplesAndFactorsAgreeWithTheStandardLibrary)
{
    for (int round = 0; round < 200; ++round) {
        const auto a = static_cast<std::int32_t>(platform::Int(platform::Rnd() * 24)) + 1;
        const auto b = static_cast<std::int32_t>(platform::Int(platform::Rnd() * 24)) + 1;
        const auto c = static_cast<std::int32_t>(platform::Int(platform::Rnd() * 24)) + 1;
        d1 = a;
        d2 = b;
        findLCD();
        EXPECT_EQ(LEAST, std::lcm(a, b)) << a << " " << b;
        // Stored again so that the search over three numbers does not depend on what findLCD left
        // in d1 and d2.
        d1 = a;
        d2 = b;
        d3 = c;
        FindLCD3();
        EXPECT_EQ(LEAST, std::lcm(std::lcm(a, b), c)) << a << " " << b << " " << c;

        i1 = a;
        i2 = -b;
        i3 = c;
        // -1 can never be a factor, so it marks the rounds that find none. For 4, -9 and 6 the
        // expected factor is 1, which counts as none, and GCD must still be -1.
        GCD = -1;
        findGCD3();
        const int expected = std::gcd(std::gcd(a, b), c);
        EXPECT_EQ(GCD, expected > 1 ? expected : -1);
        EXPECT_EQ(gcf, expected > 1 ? "yes" : "");
    }
}

}  // namespace
}  // namespace vovevez
