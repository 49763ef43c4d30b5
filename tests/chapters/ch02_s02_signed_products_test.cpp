// Section 2.2, products, quotients and powers of signed numbers: the records on fixed seeds,
// every answer key recomputed from the problem text over many seeds (a minus outside a power
// stays outside), typed answers, and the worked solutions: the factors of a power, the signs
// changed by a minus before parentheses, the sign rule by the count of negatives, the order of
// operations and the cancelling of fractions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "chapters/ch02/ch02.h"
#include "chapters/ch02/s02_signed_products.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using SignedProductsTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;
using Strings = std::vector<std::string>;

// The numbers drawn, as the table writes them: the record's X(1..4) | c(1),c(2) | k(1),k(2)
std::string drawnNow()
{
    // The record holds only the latest problem, because a new build overwrites it, so this string
    // has to be taken after build() and before the next one.
    const ch02::SignedProductsRecord& r = ch02::signedProducts;
    std::string out;
    // Slot 0 is never read: the draws sit in 1 to 4. A comma follows the first three and a bar the
    // fourth, so a type that needs one number still prints four, as in "6,0,0,0|0,0|0,0".
    for (int n = 1; n <= 4; ++n) out += std::to_string(r.x[n]) + (n < 4 ? "," : "|");
    return out + std::to_string(r.cancelled[1]) + "," + std::to_string(r.cancelled[2]) + "|" +
           std::to_string(r.sign[1]) + "," + std::to_string(r.sign[2]);
}

// Each row gives level, type and seed, then the drawn numbers, PROBLEM, ANS and CPT. ANS and CPT
// can differ in notation: -48/-8 has ANS "+6" but CPT "6", and a fraction key is cut into segments
// by backslashes. A literal is split after a hex escape because such an escape takes in every hex
// digit that follows, so "\x1E" "2" must stay in two pieces.
const Case cases[] = {
    {1, 1, 1, "6,0,0,0|0,0|0,0", "-(+6)", "-6", "-6", ""},
    {1, 2, 2, "6,0,0,0|0,0|0,0", "+6", "-6", "-6", ""},
    {1, 3, 3, "-2,0,0,0|0,0|0,0", "-(-2)", "2", "2", ""},
    {1, 4, 4, "5,0,0,0|0,0|0,0", "-(-e)", "e", "e", ""},
    {1, 6, 5, "4,0,0,0|0,0|0,0", "-(+d)", "-d", "-d", ""},
    {2, 1, 1, "-6,-8,-10,-5|0,0|0,0", "-6\x1E" "2\x1F" "", "-36", "-36", ""},
    {2, 2, 2, "-6,-8,-6,-8|0,0|0,0", "-6\x1E" "4\x1F" "", "-1296", "-1296", ""},
    {2, 3, 3, "-2,-8,-7,-1|0,0|0,0", "(-2)\x1E" "2\x1F" "", "4", "4", ""},
    {2, 4, 4, "-5,-9,-9,-5|0,0|0,0", "(-5)\x1E" "3\x1F" "", "-125", "-125", ""},
    {2, 5, 5, "4,-8,-3,-1|0,0|0,0", "-(4-8)", "4", "4", ""},
    {2, 6, 6, "5,-8,1,-2|0,0|0,0", "1-(5-8)", "4", "4", ""},
    {2, 7, 7, "1,-4,10,-6|0,0|0,0", "-6{10-(1-4)}", "-78", "-78", ""},
    {2, 8, 8, "7,-7,7,6|0,0|0,0", "6-{7-(7-7)}", "-1", "-1", ""},
    {3, 1, 1, "5,-6,0,0|0,0|0,0", "(5)\xB7" "(-6)", "-30", "-30", ""},
    {3, 4, 2, "4,-5,0,0|0,0|0,0", "What`is`(4)`multiplied`by`(-5)?", "-20", "-20", ""},
    {3, 7, 3, "2,-5,0,0|0,0|0,0", "What`is`twice`(-5)`?", "-10", "-10", ""},
    {4, 3, 4, "-2,-3,0,2|0,0|0,0", "-2(-3)(0)", "0", "0", ""},
    {4, 8, 5, "-2,-3,-2,-2|0,0|0,0", "-2(-3)(-2)(-2)(-2)", "-48", "-48", ""},
    {4, 9, 6, "-3,2,-2,2|0,0|0,0", "-3(2)(-2)(2)(-3)", "-72", "-72", ""},
    {5, 1, 1, "-48,-8,0,0|0,0|0,0", "\\-\\-48/-8\\", "-6", "-6", ""},
    {5, 2, 2, "-48,-8,0,0|0,0|0,0", "\\-48/-8\\", "+6", "6", ""},
    {5, 3, 3, "0,8,0,0|0,0|0,0", "\\0/8\\", "0", "0", ""},
    {5, 4, 4, "11,0,0,0|0,0|0,0", "\\11/0\\", "undefined", "undefined", ""},
    {5, 5, 5, "32,-8,0,0|0,0|0,0", "(32)\xB8" "(-8)", "-4", "-4", ""},
    {6, 1, 1, "6,63,9,63|0,0|0,0", "6-63\xB8" "9", "-1", "-1", ""},
    {6, 2, 2, "32,56,2,56|0,0|0,0", "32-56\xB8" "2\x1E" "3\x1F" "", "25", "25", ""},
    {6, 3, 3, "48,18,6,2|0,0|0,0", "48-18\xB8" "6+2", "47", "47", ""},
    {6, 4, 4, "96,40,8,5|0,0|0,0", "96-40\xB8" "8\xB7" "5", "71", "71", ""},
    {6, 5, 5, "5,5,2,2|0,0|0,0", "5-5\x1E" "2", "-20", "-20", ""},
    {6, 6, 6, "-7,5,-2,-2|0,0|0,0", "-7(5-2)-2", "-23", "-23", ""},
    {6, 7, 7, "5,2,9,-6|0,0|0,0", "5+2\xB7" "9-6\x1E" "2", "-13", "-13", ""},
    {6, 8, 8, "6,6,-7,6|0,0|0,0", "6\xB7" "6-7\xB7" "6", "-6", "-6", ""},
    {7, 1, 1, "3,8,5,5|2,3|0,0", "\\(!\\ 6/ 10\\)!\\\\(!\\ 24/ 15\\)!\\", "24/25", "\\24\\/\\25\\", ""},
    {7, 2, 2, "3,-2,1,5|5,4|0,0", "\\(!\\ 15/ 4\\)!\\\\(!\\-8/ 25\\)!\\", "-6/5", "\\-6\\/\\5\\", ""},
    {8, 1, 1, "3,8,5,7|4,5|-1,-1", "\\(!\\-12/ 20\\)!\\\\\xB8" "\\(!\\ 35/-40\\)!\\", "24/35", "\\24\\/\\35\\", ""},
    {8, 2, 2, "3,2,1,5|5,4|1,-1", "\\(!\\ 15/ 4\\)!\\\\\xB8" "\\(!\\ 25/-8\\)!\\", "-6/5", "\\-6\\/\\5\\", ""},
};

// Pins the generator: a change in the order or range of the random draws alters the drawn-numbers
// column first, which tells it apart from a change in how the problem is written.
TEST_F(SignedProductsTest, RecordsOnFixedSeeds)
{
    expectRecords(a202, cases, drawnNow, [](const Case&) {
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_TRUE(CPTval.empty());
        EXPECT_TRUE(ALT[1].empty());
    });
    // A level above the top one is lowered to the top: asking for 9 builds level 8.
    build(a202, 9, 1, 1);
    EXPECT_EQ(level, 8);
}

// Reduces a problem or key to an exact fraction, so the checks compare values and not spellings:
// "+6" and "6" agree. Letters take their values from the map.
Exact valueOf(const std::string& text, const std::map<char, Exact>& letters = {})
{
    const auto value = testing::signedExpressionValue(text, letters);
    return value ? *value : Exact::invalid();
}

// Level 3 in words: the product of the numbers in parentheses ("twice" counts as a factor 2).
Exact wordedProduct(const std::string& problem)
{
    // "What is twice (-5)?" starts at 2 and ends at -10; "What is (4) multiplied by (-5)?" starts
    // at 1 and ends at -20. The 2 is needed because "twice" has no parentheses to be found by the
    // loop.
    Exact product(problem.find("twice") != std::string::npos ? 2 : 1);
    // The piece passed on includes both parentheses, so "(-5)" keeps its sign. The search resumes
    // one character after the last opening one, which assumes that the factors are not nested.
    for (auto open = problem.find('('); open != std::string::npos; open = problem.find('(', open + 1))
        product = product * valueOf(problem.substr(open, problem.find(')', open) - open + 1));
    return product;
}

// Recomputes the answer from PROBLEM alone and compares it with CPT, then checks what the drawn
// numbers of a type must satisfy. The branches exist because some problems are not plain
// expressions: letters, opposites, sentences and divisions by zero.
TEST_F(SignedProductsTest, AnswerKeysOverManySeeds)
{
    // Number of types in each level, level 1 first, hence the lvl - 1 index. A type added to a
    // level has to be counted here and in the sweep below, or its problems go unchecked.
    const std::vector<int> types = {6, 8, 7, 10, 5, 8, 2, 2};
    const std::uint64_t seeds = seedCount("VOVEVEZ_S202_SEEDS", 300);
    for (int lvl = 1; lvl <= 8; ++lvl) {
        for (int type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a202, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << CPT);
                const ch02::SignedProductsRecord& r = ch02::signedProducts;
                if (lvl == 1 && type >= 4) {
                    // The letter stands for any number: 7 will do.
                    const std::map<char, Exact> letter = {{p[0], Exact(7)}};
                    ASSERT_TRUE(valueOf(PROBLEM, letter) == valueOf(CPT, letter));
                    // The letter z is kept out of the problems.
                    ASSERT_NE(p, "z");
                } else if (lvl == 1 && type == 2) {
                    // Type 2 shows just a number and asks for its opposite, so PROBLEM "+6" goes
                    // with the key "-6" and the two values differ in sign.
                    ASSERT_TRUE(valueOf(PROBLEM) == -valueOf(CPT));
                } else if (lvl == 3 && type >= 4) {
                    // From type 4 on, level 3 asks in a sentence, which the expression evaluator
                    // is not used for; the factors are picked out of the words.
                    ASSERT_TRUE(wordedProduct(PROBLEM) == valueOf(CPT));
                } else if (lvl == 5 && CPT == "undefined") {
                    // A quotient such as 11/0 has no value to compare, so the check is that the
                    // evaluator finds none.
                    ASSERT_FALSE(testing::signedExpressionValue(PROBLEM).has_value());
                } else if (lvl >= 7) {
                    // The fraction key is in segments, \24\/\25\, so it goes through the
                    // comparison parser, while ANS holds the same value as plain "24/25".
                    const auto key = testing::exactComparisonValue(CPT);
                    ASSERT_TRUE(key.has_value());
                    ASSERT_TRUE(valueOf(PROBLEM) == *key);
                    // The reduced answer must remain a true fraction; a whole number would have no
                    // bar to draw.
                    ASSERT_NE(key->den, 1);
                    ASSERT_TRUE(valueOf(ANS) == *key);
                    ASSERT_EQ(CPT.find("\\/\\") != std::string::npos, true);
                } else {
                    ASSERT_TRUE(valueOf(PROBLEM) == valueOf(CPT)) << valueOf(PROBLEM).text();
                }
                if (lvl == 3) {
                    // At least one of the two factors is not positive, so the sign rule has
                    // something to decide.
                    ASSERT_FALSE(r.x[1] > 0 && r.x[2] > 0);
                    // For "twice" the first factor is the 2 behind the word, so the single
                    // negative can only come from the second.
                    if (type == 7) { ASSERT_TRUE(r.x[1] == 2 && r.x[2] < 0 && r.negatives == 1); }
                }
                if (lvl == 4 && type == 3) { ASSERT_EQ(CPT, "0"); }
                if (lvl == 5) {
                    ASSERT_EQ(CPT == "undefined", type == 4);
                    if (type == 3) { ASSERT_EQ(CPT, "0"); }
                    // Form 3 is a minus before a fraction with two negative terms: the two inside
                    // cancel and the outer one remains, as in -(-48/-8) = -6.
                    if (r.form == 3 && CPT != "0" && CPT != "undefined") { ASSERT_EQ(CPT.front(), '-'); }
                }
                // The divisor is 2 cubed, so multiples of 8 keep each step whole: 32-56/8 = 32-7 =
                // 25. Working from left to right would give (32-56)/8 = -3, also whole but wrong.
                if (lvl == 6 && type == 2) { ASSERT_TRUE(r.x[2] % 8 == 0 && r.x[1] % 8 == 0 && r.x[1] < r.x[2]); }
                if (lvl == 8) { ASSERT_TRUE(r.sign[1] == -1 || r.sign[2] == -1); }
            }
        }
    }
}

// A positive opposite is drawn first with its plus and then without it: -(-2) = +2, then -(-2) =
// 2. A negative one, -(+6) = -6, gets no row with a plus.
TEST_F(SignedProductsTest, OppositeWithoutMinusIsShownTwice)
{
    build(a202, 1, 3, 3);
    play(howtoa202);
    const std::string shown = PROBLEM + " = " + ANS;
    EXPECT_TRUE(hasRow(PROBLEM + " = +" + ANS));
    EXPECT_TRUE(hasRow(shown));
    build(a202, 1, 1, 1);
    play(howtoa202);
    EXPECT_FALSE(hasRow(PROBLEM + " = +" + ANS));
    EXPECT_EQ(messages(), Strings{"The opposite of a number in parentheses is the number in parentheses with the opposite sign."});
}

// The minus outside a power is not part of its base; inside parentheses it is.
TEST_F(SignedProductsTest, PowersOfNegativeNumbers)
{
    // Searches for a seed by what it draws, so the expected texts can name the 3. A result of 0
    // means that no seed matched, which the next line rules out.
    const std::uint64_t seed = seedWhere(a202, 2, 1, [] { return X(1) == -3; });
    ASSERT_NE(seed, 0u);
    build(a202, 2, 1, seed);
    EXPECT_EQ(CPT, "-9");
    play(howtoa202);
    EXPECT_EQ(messages(), (Strings{" The exponent 2 pertains only to the base (3)\r The negative is NOT part of the base.",
                                   " There are 2 factors of (3) ... but only ONE negative."}));
    // Runs of drawn text are joined by bars. One minus stays ahead of both factors here, whereas
    // type 3 below repeats it in each factor, (-3)(-3), and so ends at 9.
    EXPECT_EQ(solutionRuns(), "-(3)(3)|-9");
    const std::uint64_t inParentheses = seedWhere(a202, 2, 3, [] { return X(1) == -3; });
    build(a202, 2, 3, inParentheses);
    EXPECT_EQ(CPT, "9");
    play(howtoa202);
    EXPECT_EQ(solutionRuns(), "(-3)(-3)|9");
    EXPECT_EQ(messages().back(), " Multiply.");
}

// The count of minus signs of a quotient: 2 for a positive one, 1 for a negative one, 3 for a
// minus before a fraction whose terms are both negative.
TEST_F(SignedProductsTest, QuotientSignCounts)
{
    const struct {
        int type, form;
        const char* count;
    } rows[] = {{2, 1, "2 an EVEN number, so, the product is +"}, {1, 2, "1 an ODD  number, so, the product is -"},
                {5, 1, "1 an ODD  number, so, the product is -"}, {1, 3, "3 an ODD  number, so, the product is -"},
                {2, 3, "3 an ODD  number, so, the product is -"}};
    for (const auto& row : rows) {
        // The form is drawn at random within a type, so a seed is looked up for each pair of type
        // and form in the table.
        const std::uint64_t seed = seedWhere(a202, 5, row.type, [&] { return ch02::signedProducts.form == row.form; });
        ASSERT_NE(seed, 0u);
        build(a202, 5, row.type, seed);
        // A box that writes Amt while the problem is shown changes nothing.
        Amt = 0;
        play(howtoa202);
        const Strings said = messages();
        // The sign count is the middle one of exactly three explanations; the size is asserted
        // first so that said[1] exists.
        ASSERT_EQ(said.size(), 3u) << PROBLEM;
        EXPECT_EQ(said[1], std::string(" Count the negative signs. The amount of negatives is ") + row.count) << PROBLEM;
    }
}

// Zero over a number is 0 and a number over zero is undefined. Both end after a single
// explanation, with no counting of signs.
TEST_F(SignedProductsTest, QuotientsWithZero)
{
    for (int type : {3, 4}) {
        const std::uint64_t seed = seedWhere(a202, 5, type, [] { return ch02::signedProducts.form == 1; });
        build(a202, 5, type, seed);
        EXPECT_EQ(CPT, type == 3 ? "0" : "undefined");
        play(howtoa202);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].substr(0, 7), type == 3 ? " Since " : " Divisi");
        // The problem, "=" and the answer on one row, without segment marks.
        const std::string row = boxRows().back();
        EXPECT_NE(row.find("=" + CPT), std::string::npos) << row;
        EXPECT_EQ(row.find('\\'), std::string::npos) << row;
    }
}

TEST_F(SignedProductsTest, ProductSignRules)
{
    // This seed gives -2(-3)(-2)(-2)(-2): five negatives, an odd count, so the product is -48.
    build(a202, 4, 8, 5);
    play(howtoa202);
    EXPECT_EQ(messages()[1].substr(0, 42), "There are an ODD amount of negative signs.");
    build(a202, 4, 3, 4);
    play(howtoa202);
    // A zero factor settles the product at once, so this one message replaces the whole sign
    // discussion.
    EXPECT_EQ(messages(), Strings{" Since one of the factors is zero the product is zero."});
    build(a202, 3, 7, 3);
    play(howtoa202);
    EXPECT_EQ(messages()[1].substr(0, 26), "Only one sign is negative.");
}

TEST_F(SignedProductsTest, FractionsCancelledThenMultiplied)
{
    // Type 2 of level 8 puts the common factors across the two fractions: 15/4 divided by 25/-8
    // becomes 15/4 times -8/25, where 15 and 25 share 5, and 4 and 8 share 4.
    const std::uint64_t seed = seedWhere(a202, 8, 2, [] { return ch02::signedProducts.sign[1] == -1; });
    ASSERT_NE(seed, 0u);
    build(a202, 8, 2, seed);
    play(howtoa202);
    const Strings said = messages();
    // One explanation more than the four of a level 7 product, because inverting the second
    // fraction comes first.
    ASSERT_EQ(said.size(), 5u);
    EXPECT_EQ(said[0], "Invert the second fraction. Now, you can Multiply.");
    EXPECT_EQ(said[1].substr(0, 53), " Divide the 1st numerator and the 2nd denominator by ");
    EXPECT_EQ(said[4], "  Simplify.");
    // The last line is the answer.
    const std::string runs = solutionRuns();
    // Numerator and denominator are drawn as separate runs, so an answer "-6/5" has to appear at
    // the end as "-6|5".
    const std::string answer = ANS.substr(0, ANS.find('/')) + "|" + ANS.substr(ANS.find('/') + 1);
    EXPECT_EQ(runs.substr(runs.size() - answer.size()), answer) << runs;
}

// One fixed problem per level: the explanations in order and the text the solution drew.
const testing::SolutionTest::StepCase stepCases[] = {
    {1, 3, 1, {"The opposite of a number in parentheses is the number in parentheses with the opposite sign."},
     "-(-6)=+6|-(-6)=6"},
    {1, 5, 5, {"The opposite of a number in parentheses is the number in parentheses with the opposite sign."},
     "-(d)=-d"},
    {2, 5, 5, {" Remove the parentheses. The negative on the outside means that you change both signs inside.", " Now, combine the signed numbers."},
     "-4+8|4"},
    {2, 7, 7, {" DWIPF. That is, Do What's Inside Parentheses First .... if possible !", " Remove the parentheses. The negative on the outside means that you must change the sign inside.", " Combine inside the brackets.", " Remove the brackets. Multiply with -6"},
     "-6[10-(-3)]|-6[10+3]|-6[13]|-78"},
    {3, 4, 2, {"Before you multiply, decide which sign to use: + or -", "Only one sign is negative. The rule is that in multiplication every 2 negatives make a positive. There is only one negative. The product is negative.", "Multiply the absolute values."},
     "(4)(-5)=-20"},
    {4, 9, 6, {" Before you multiply, decide which sign to use: + or -", "There are an ODD amount of negative signs. The rule is that in multiplication every 2 negatives make a positive. This product is negative.", "Multiply the absolute values."},
     "-3(2)(-2)(2)(-3)|(-3)(2)(-2)(2)(-3)=-72"},
    {6, 3, 3, {" First, divide.", " Now, combine."},
     "48-18 \xB8" " 6+2|48-3+2|47"},
    {7, 1, 1, {" In the 1st fraction, divide each term by  2\x0D" " In the 2nd fraction, divide each term by  3", " Simplify.", "  Multiply across the numerators.  Multiply across the denominators.", "  Simplify."},
     "\xE6" "|\xE8" "|6 \xB8" " 2|10 \xB8" " 2\xF8" "|\xF6" "\xE6" "|\xE8" "|24 \xB8" " 3|15 \xB8" " 3\xF8" "|\xF6" "|=|\xE6" "|\xE8" "|3|5\xF8" "|\xF6" "\xE6" "|\xE8" "|8|5\xF8" "|\xF6" "|=|\xE6" "|\xE8" "|(3)(8)|(5)(5)\xF8" "|\xF6" "|=|24|25"},
};

// Compares both the explanations and the drawn runs in full, so rewording a message or splitting a
// drawn text differently means updating stepCases.
TEST_F(SignedProductsTest, WorkedSolutionsOnFixedProblems) { expectSolutions(a202, howtoa202, stepCases); }

TEST_F(SignedProductsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    // The list repeats the type counts per level used for the answer keys; keep the two equal.
    sweep(a202, howtoa202, {6, 8, 7, 10, 5, 8, 2, 2}, 8);
}

TEST_F(SignedProductsTest, Screenshots)
{
    shootMidAndEnd(a202, howtoa202, 8, 1, 1, 2, "s202_level8");
    shootMidAndEnd(a202, howtoa202, 6, 4, 4, 2, "s202_level6");
    shootMidAndEnd(a202, howtoa202, 7, 2, 2, 2, "s202_level7");
    shootMidAndEnd(a202, howtoa202, 5, 2, 3, 1, "s202_level5");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(SignedProductsTest, AnswersInTheNotationsStudentsWrite)
{
    // Each row is level, type, seed, typed text and expected verdict. Equal value is not enough
    // for a fraction: 48/50 equals 24/25 but is wrong because it is not reduced, while -6.0 passes
    // for -6.
    const testing::TypedCase cases[] = {
        {4, 1, 1, "-27", "right"},
        {4, 1, 1, "27", "wrong"},
        {5, 2, 1, "-6.0", "right"},
        {5, 2, 1, "6", "wrong"},
        {7, 1, 1, "24/25", "right"},
        {7, 1, 1, "24{down}25", "right"},
        {7, 1, 1, "48/50", "wrong"},
        {7, 1, 1, "25/24", "wrong"},
    };
    testing::expectNotationVerdicts(a202, cases);
}

}  // namespace
}  // namespace vovevez
