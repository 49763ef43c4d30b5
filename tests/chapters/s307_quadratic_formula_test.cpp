// Section 3.7: the generator's records on fixed seeds for every level and type, its answer keys
// checked against the equation read back from the problem text, and the worked solutions of a
// rational and a radical problem.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chapters/ch03/ch03.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using QuadraticFormulaTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;

// The numbers drawn: c(1),c(2),c(3),c(4) | X(1),X(2),X(3),X(4) | a1,b1,c1
std::string drawnNow()
{
    // The table shows which group a level uses: the c values are zero at levels 5 and 6 and the X
    // values at levels 1 to 4, while a1, b1 and c1 are filled in at each level.
    std::string out;
    for (int n = 1; n <= 4; ++n) out += std::to_string(c(n)) + (n < 4 ? "," : "|");
    for (int n = 1; n <= 4; ++n) out += std::to_string(X(n)) + (n < 4 ? "," : "|");
    return out + std::to_string(a1) + "," + std::to_string(b1) + "," + std::to_string(c1);
}

// Two adjacent literals keep the digit 2 out of the hex escape before it, which would otherwise
// run on as "\x1E2".
#define SQ "\x1E" "2\x1F"
// A separate literal, so that a digit after it, as in PM "2[2]", isn't read as part of the escape.
#define PM "\xB1"

// At levels 1 to 4 the c values are the factors: 2,3,1,-5 is (2x+3)(x-5)=2x²-7x-15. At levels 5
// and 6 the X values mean (X(1)x+X(2))²=X(3)²·X(4): 3,1,2,2 is (3x+1)²=8, so 9x²+6x-7=0 with the
// roots (-1±2√2)/3. The last four strings are PROBLEM, ANS, CPT and altCPT.
const Case cases[] = {
    // The example (x+2)(x-5) in its three forms; the larger root first.
    {1, 1, 14, "1,2,1,-5|0,0,0,0|1,-3,-10", "x" SQ "-3x-10=0", "5,-2", "5,-2", "-2,5"},
    {1, 2, 11, "1,3,1,-5|0,0,0,0|1,-2,-15", "x" SQ "-2x=15", "5,-3", "5,-3", "-3,5"},
    {1, 3, 11, "1,3,1,-5|0,0,0,0|1,-2,-15", "x" SQ "=2x+15", "5,-3", "5,-3", "-3,5"},
    // b = 0 at the first level: no linear term to move.
    {1, 3, 681, "1,3,1,-3|0,0,0,0|1,0,-9", "x" SQ "=9", "3,-3", "3,-3", "-3,3"},
    // The root 0, first or last by size; the zero constant is not written.
    {2, 1, 39, "1,0,1,5|0,0,0,0|1,5,0", "x" SQ "+5x=0", "0,-5", "0,-5", "-5,0"},
    {2, 2, 7, "1,0,1,-5|0,0,0,0|1,-5,0", "x" SQ "-5x=0", "5,0", "5,0", "0,5"},
    {3, 1, 11, "2,3,2,-3|0,0,0,0|4,0,-9", "4x" SQ "-9=0", "3\\2,-3\\2", "3/2,-3/2", "-3/2,3/2"},
    {3, 2, 11, "2,3,2,-3|0,0,0,0|4,0,-9", "4x" SQ "=9", "3\\2,-3\\2", "3/2,-3/2", "-3/2,3/2"},
    {4, 1, 11, "2,3,1,-5|0,0,0,0|2,-7,-15", "2x" SQ "-7x-15=0", "5,-3\\2", "5,-3/2", "-3/2,5"},
    // A double root, listed twice.
    {4, 2, 5427, "2,3,2,3|0,0,0,0|4,12,9", "4x" SQ "+12x=-9", "-3\\2,-3\\2", "-3/2,-3/2", "-3/2,-3/2"},
    {4, 3, 11, "2,3,1,-5|0,0,0,0|2,-7,-15", "2x" SQ "=7x+15", "5,-3\\2", "5,-3/2", "-3/2,5"},
    {5, 1, 19, "0,0,0,0|1,1,2,2|1,2,-7", "x" SQ "+2x-7=0", "-1" PM "2[2]", "-1" PM "2sqr[2]", ""},
    {5, 2, 11, "0,0,0,0|1,3,2,3|1,6,-3", "x" SQ "+6x=3", "-3" PM "2[3]", "-3" PM "2sqr[3]", ""},
    {5, 3, 11, "0,0,0,0|1,3,2,3|1,6,-3", "x" SQ "=-6x+3", "-3" PM "2[3]", "-3" PM "2sqr[3]", ""},
    // The example 9x²+6x-7=0.
    {6, 1, 5, "0,0,0,0|3,1,2,2|9,6,-7", "9x" SQ "+6x-7=0", "-1" PM "2[2]/3", "\\-1" PM "2sqr[2]\\/\\3\\", ""},
    {6, 2, 1, "0,0,0,0|-2,1,1,5|4,-4,-4", "4x" SQ "-4x=4", "1" PM "[5]/2", "\\1" PM "sqr[5]\\/\\2\\", ""},
    // The denominator cancels to 1: no fraction.
    {6, 3, 2, "0,0,0,0|-2,2,2,3|4,-8,-8", "4x" SQ "=8x+8", "1" PM "[3]", "1" PM "sqr[3]", ""},
};

TEST_F(QuadraticFormulaTest, RecordsOnFixedSeeds)
{
    expectRecords(a307, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 6);
        // Levels 2 and 3 have two types and the other levels three; the same counts are used by
        // the key test and the sweep.
        EXPECT_EQ(maxTIPE, c.level == 2 || c.level == 3 ? 2 : 3);
        const std::string sentence = "Solve the equation using the quadratic formula.";
        // The two sentences are joined without a space between them, and that is the exact text
        // expected. Levels 5 and 6 ask for one plus-minus expression, so the sentence about commas
        // is left out.
        EXPECT_EQ(INSTRUCTIONS, c.level <= 4 ? sentence + "Separate each solution with a comma." : sentence);
    });
    // A level past the top is lowered to 6, the value of TOPlevel.
    build(a307, 9, 1, 1);
    EXPECT_EQ(level, 6);
}

// Over many seeds per level and type, the equation read back from the problem has the key's two
// roots (sum -b/a, product c/a, exact), its standard form and a, b, c are the solution's, and each
// level keeps its shape.
TEST_F(QuadraticFormulaTest, KeysAreTheRootsOfTheShownEquation)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_KEY_SEEDS", 250);
    const int types[] = {3, 2, 2, 3, 3, 3};
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        for (std::int32_t type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a307, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << CPT);
                const auto q = testing::quadraticIn(PROBLEM, 'x');
                // EQuation1 is the "=0" form that the solution works from. Reading it separately
                // from PROBLEM catches a sign lost when terms are moved across.
                const auto standard = testing::quadraticIn(EQuation1, 'x');
                ASSERT_TRUE(q && standard);
                ASSERT_FALSE(q->a == Exact(0));
                // The coefficients must match as they stand, not merely up to a common factor.
                // x²=2x+15 has to read back as 1, -2, -15, the values the solution puts into the
                // formula.
                EXPECT_TRUE(q->a == Exact(a1) && q->b == Exact(b1) && q->c == Exact(c1));
                EXPECT_TRUE(standard->a == q->a && standard->b == q->b && standard->c == q->c);
                Exact sum, product;
                // Up to level 4 the key is a pair of rational roots; above that it is one
                // plus-minus expression with a radical.
                if (lvl <= 4) {
                    const auto comma = CPT.find(',');
                    // The position is used to cut the key in two just below, so a missing comma
                    // must end the test here.
                    ASSERT_NE(comma, std::string::npos);
                    const auto first = testing::exactComparisonValue(CPT.substr(0, comma));
                    const auto second = testing::exactComparisonValue(CPT.substr(comma + 1));
                    ASSERT_TRUE(first && second);
                    sum = *first + *second;
                    product = *first * *second;
                    // The larger root first.
                    EXPECT_GE((*first - *second).num, 0);
                    // The alternative key is the same pair with the smaller root first, so a
                    // student may type either order.
                    EXPECT_EQ(altCPT, CPT.substr(comma + 1) + "," + CPT.substr(0, comma));
                    // Level 1 excludes double roots. Level 4 doesn't: 4x²+12x=-9 has -3/2 twice,
                    // which is also why the order check above allows equal roots.
                    if (lvl == 1) { EXPECT_FALSE(*first == *second); }
                    // A root of 0 means the constant is 0, as in x²+5x=0 with the roots 0 and -5.
                    if (lvl == 2) { EXPECT_TRUE(*first == Exact(0) || *second == Exact(0)); }
                    // Without a linear term the roots are opposites, such as ±3/2 for 4x²=9. Level
                    // 4 requires the linear term instead.
                    if (lvl == 3) { EXPECT_EQ(q->b, Exact(0)); }
                    if (lvl == 4) { EXPECT_FALSE(q->b == Exact(0)); }
                } else {
                    const auto roots = testing::plusMinusRootsOf(CPT);
                    ASSERT_TRUE(roots.has_value());
                    EXPECT_FALSE(roots->imaginary);
                    // A radicand of 0 or 1 would make the roots rational, and those belong to the
                    // lower levels.
                    EXPECT_GE(roots->radicand, 2);
                    sum = roots->sum();
                    product = roots->product();
                    // ANS writes a fraction as "-1±2[2]/3", without marking how far the numerator
                    // reaches. Backslashes are put around both parts to give the grouping CPT has,
                    // so that the whole of -1±2√2 is divided by 3. An answer without a slash is
                    // read as it is.
                    const auto shown = testing::plusMinusRootsOf(ANS.find('/') == std::string::npos
                                                                     ? ANS
                                                                     : "\\" + ANS.substr(0, ANS.find('/')) + "\\/\\" +
                                                                           ANS.substr(ANS.find('/') + 1) + "\\");
                    ASSERT_TRUE(shown.has_value());
                    // For (-1±2√2)/3 both notations must give the product (1-8)/9=-7/9.
                    EXPECT_EQ(shown->product(), product);
                    // Keeps the numbers in the formula small: none of the three coefficients goes
                    // beyond 10 in size.
                    EXPECT_TRUE(std::abs(a1) <= 10 && std::abs(b1) <= 10 && std::abs(c1) <= 10);
                    // At level 6 a is the square 4 or 9, so completing the square gives a binomial
                    // that starts with 2x or 3x.
                    EXPECT_TRUE(lvl == 5 ? a1 == 1 : a1 == 4 || a1 == 9);
                    EXPECT_TRUE(altCPT.empty());
                }
                // Sum and product together prove both roots without solving the equation, in exact
                // fractions. For 2x²-7x-15=0 the roots 5 and -3/2 give 7/2 and -15/2.
                EXPECT_EQ(sum, -q->b / q->a);
                EXPECT_EQ(product, q->c / q->a);
            }
        }
    }
}

TEST_F(QuadraticFormulaTest, WorkedSolutionOfARadicalProblem)
{
    // For 9x²+6x-7=0 the discriminant is 36+252=288=144·2, so the radical becomes 12√2. The common
    // factor 6 of -6±12√2 and 18 then cancels, which leaves (-1±2√2)/3.
    buildFromTable(a307, cases, 6, 1);
    play(howtoa307);
    const std::string rad = "\xD6";
    // The numerator comes before the denominator in each stage, and every radical sign and raised
    // 2 is a piece of its own. The three coefficients run together as one piece, "a=9b=6c=-7".
    EXPECT_EQ(solutionRuns(), "a=9b=6c=-7|-b" PM "|" + rad + "|b|2|-4ac|2a|-6" PM "|" + rad + "|(6)|2|-4(9)(-7)|2(9)|=|-6" PM "|" +
                                  rad + "|36+252|2(9)|-6" PM "|" + rad + "|288|18|=|-6" PM "|" + rad + "|144|" + rad +
                                  "|2|18|=|-6" PM "12|" + rad + "|2|18|=|6(-1" PM "2|" + rad + "|2)|6(3)|=|-1" PM "2|" + rad +
                                  "|2|3");
    // Some of the messages begin with a space and some don't; the comparison is exact, so the
    // difference has to be kept.
    EXPECT_EQ(messages(), (std::vector<std::string>{" Identify the 3 coefficient values of a, b and c.",
                                                    " Use the quadratic formula.", " Substitute for a, b and c.",
                                                    " Simplify the discriminant.", "Factor the radical.",
                                                    "Simplify the first radical; it's a square.",
                                                    " Factor the numerator and the denominator.", " Cancel."}));
    // The formula work starts again at the top of the box.
    EXPECT_EQ(boxRows()[2], "-b" PM "\xD6" "b2-4ac");
    // Stages written side by side share a row, so this one holds the numerators from √288 through
    // the split √144√2 to the factored form.
    EXPECT_EQ(boxRows()[7], "-6" PM "\xD6" "288 -6" PM "\xD6" "144\xD6" "2 -6" PM "12\xD6" "2 6(-1" PM "2\xD6" "2)");
}

TEST_F(QuadraticFormulaTest, WorkedSolutionOfARationalProblemMovedToOneSide)
{
    // The problem is 2x²=7x+15. The discriminant is 49+120=169=13², so the radical disappears and
    // two fractions remain: (7+13)/4=5 and (7-13)/4=-3/2.
    buildFromTable(a307, cases, 4, 3);
    play(howtoa307);
    const std::vector<std::string> rows = boxRows();
    ASSERT_GE(rows.size(), 3u);
    // The line after the problem is the equation moved to one side. The coefficients in the next
    // row are read from it, so c is -15 and not 15.
    EXPECT_EQ(rows[1], "2x2-7x-15=0");
    EXPECT_EQ(rows[2], "a=2  b=-7  c=-15");
    // The numerators of both fractions stand in one row, first as 7+13 and 7-13 and then worked
    // out as 20 and -6.
    EXPECT_TRUE(hasRow("7+13 7-13 20 -6"));
    // The closing row writes the fraction with an ordinary slash, although ANS has a backslash in
    // that place.
    EXPECT_EQ(rows.back(), "answer=5,-3/2");
    // The transposing message comes first because this problem isn't given as "=0"; the radical
    // problem above, which is, starts directly with the coefficients.
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Transpose so that the equation =0", " Identify the 3 coefficient values of a, b and c.",
                              " Use the quadratic formula.", " Substitute for a, b and c.", " Simplify the discriminant.",
                              " Simplify the radical.", " Simplify the fractions.", " Separate the answers with a comma."}));
}

TEST_F(QuadraticFormulaTest, EveryLevelAndTypePlaysToTheEndInsideTheBox)
{
    // The list holds the number of types of levels 1 to 6, so it must change together with
    // maxTIPE.
    sweep(a307, howtoa307, {3, 2, 2, 3, 3, 3}, solutionSeeds(15));
}

TEST_F(QuadraticFormulaTest, Screenshots)
{
    // Level, type and seed are those of the table row for 9x²+6x-7=0, the problem whose steps are
    // checked above.
    shootMidAndEnd(a307, howtoa307, 6, 1, 5, 6, "s307_level6_type1");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(QuadraticFormulaTest, AnswersInTheNotationsStudentsWrite)
{
    // The typed text is judged by its form as well as its value: √27 equals 3√3, yet it is wrong
    // until simplified, and .5 is not taken for 1/2. For a fraction over the whole plus-minus
    // expression the student needs brackets or {down}, since a plain slash would divide only the
    // radical. The local array hides the record table.
    const testing::TypedCase cases[] = {
        {1, 1, 1, "-10,-1", "right"},
        {1, 1, 1, "-1,-10", "right"},
        {1, 1, 1, "1,10", "wrong"},
        {3, 1, 1, "{pm}1/2", "right"},
        {3, 1, 1, "-1/2,1/2", "right"},
        {3, 1, 1, "1/2", "wrong"},
        {3, 1, 1, "{pm}.5", "wrong"},  // decimals for the fractions
        {5, 1, 1, "-5+3{sqrt}3{sqrt},-5-3{sqrt}3{sqrt}", "right"},
        {5, 1, 1, "-5-3{sqrt}3{sqrt},-5+3{sqrt}3{sqrt}", "right"},
        {5, 1, 1, "3{sqrt}3{sqrt}{pm}5", "wrong"},
        {5, 1, 1, "-5{pm}{sqrt}27{sqrt}", "wrong"},  // the radical not simplified
        {6, 1, 1, "(1+{sqrt}5{sqrt})/2,(1-{sqrt}5{sqrt})/2", "right"},
        {6, 1, 1, "1{pm}{sqrt}5{sqrt}{down}2", "right"},
        {6, 1, 1, "1{pm}{sqrt}5{sqrt}/2", "wrong"},  // 1 plus-or-minus the half of the root
        {6, 1, 1, "(1{pm}{sqrt}5{sqrt})/2", "right"},
        {6, 1, 1, "(1{pm}{sqrt}5{sqrt})/4", "wrong"},
        {6, 1, 7499, "(1{pm}{sqrt}7{sqrt})/3", "right"},
        {6, 1, 7499, "(1-{sqrt}7{sqrt})/3", "wrong"},  // one root of two
    };
    testing::expectNotationVerdicts(a307, cases);
}

}  // namespace
}  // namespace vovevez
