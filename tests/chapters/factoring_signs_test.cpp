// Products typed with their factors' signs moved, against real problems: in the factorings of
// sections 5.1 and 5.2 an even number of negations (a minus in front counting as one) leaves the
// same product and is right, an odd number gives the product's negative and is wrong; where the
// instructions ask for a leading negative to be taken out in front, for an expression not worked
// out, or for a named form (2.5's translations, 10.13's trigonometric form), the signs stay as
// the key writes them. Everywhere else, where no factoring is asked, a product's factors keep the
// signs they are written with: a monomial's factors, a property's or a translation's product, a
// product that is one term of a sum. Each case's value is also worked out independently: a right
// answer has the key's value, a wrong one the negative of it (or, ruled out by its form, the same
// value).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "chapters/ch01/ch01.h"
#include "chapters/ch02/ch02.h"
#include "chapters/ch04/ch04.h"
#include "chapters/ch05/ch05.h"
#include "chapters/ch09/ch09.h"
#include "chapters/ch10/ch10.h"
#include "chapters/ch11/ch11.h"
#include "factoring_checks.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using FactoringSignsTest = testing::GeneratorTest;

// What a typed answer's value is against the key's (not worked out for angles).
enum class Value { same, negated, notWorkedOut };

struct SignCase {
    void (*generator)();
    std::int32_t level, type;
    std::uint64_t seed;
    const char* key;  // CPT of the problem built
    const char* keys;  // typed
    const char* verdict;
    Value value;
};

// Every case typed against its problem, its verdict expected, and its value worked out apart.
template <std::size_t N>
void expectSignVerdicts(const SignCase (&cases)[N])
{
    std::mt19937 random(113);
    for (const SignCase& c : cases) {
        testing::GeneratorTest::buildFresh(c.generator, c.level, c.type, c.seed);
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type << " seed " << c.seed << ": "
                                          << c.keys);
        ASSERT_EQ(CPT, c.key);
        const std::string key = CPT;
        EXPECT_EQ(testing::typedVerdict(c.keys), c.verdict) << "typed " << STU;
        if (c.value == Value::notWorkedOut) continue;
        const std::string valued = c.value == Value::same ? STU : "-(" + STU + ")";
        EXPECT_TRUE(testing::sameValues(key, {valued}, random));
    }
}

TEST_F(FactoringSignsTest, AnEvenNumberOfNegationsIsTheSameProduct)
{
    const Value same = Value::same, negated = Value::negated, notWorkedOut = Value::notWorkedOut;
    const SignCase cases[] = {
        // d^2-14d+49: both factors turned, as a product or as a square.
        {a502, 4, 0, 101980, "(d-7)(d-7)", "(7-d){up}2{down}", "right", same},
        {a502, 4, 0, 101980, "(d-7)(d-7)", "(7-d)(7-d)", "right", same},
        {a502, 4, 0, 101980, "(d-7)(d-7)", "(d-7){up}2{down}", "right", same},
        {a502, 4, 0, 101980, "(d-7)(d-7)", "(7-d)(d-7)", "wrong", negated},
        {a502, 4, 0, 101980, "(d-7)(d-7)", "-(7-d)(7-d)", "wrong", negated},
        {a502, 4, 0, 101980, "(d-7)(d-7)", "-(d-7){up}2{down}", "wrong", negated},
        {a502, 4, 0, 100282, "(p-4s)(p-4s)", "(4s-p){up}2{down}", "right", same},
        {a502, 4, 0, 100282, "(p-4s)(p-4s)", "(4s-p)(p-4s)", "wrong", negated},
        // 9-25x-6x^2 is -(3x-1)(2x+9): the minus in front moved into a factor.
        {a502, 6, 0, 100296, "-(3x-1)(2x+9)", "(1-3x)(2x+9)", "right", same},
        {a502, 6, 0, 100296, "-(3x-1)(2x+9)", "(3x-1)(-2x-9)", "right", same},
        {a502, 6, 0, 100296, "-(3x-1)(2x+9)", "-(1-3x)(2x+9)", "wrong", negated},
        {a502, 6, 0, 100296, "-(3x-1)(2x+9)", "(3x-1)(2x+9)", "wrong", negated},
        // -5+29k-20k^2 is -(4k-5)(5k-1).
        {a502, 6, 0, 101950, "-(4k-5)(5k-1)", "(5-4k)(5k-1)", "right", same},
        {a502, 6, 0, 101950, "-(4k-5)(5k-1)", "(4k-5)(1-5k)", "right", same},
        {a502, 6, 0, 101950, "-(4k-5)(5k-1)", "-(5-4k)(1-5k)", "right", same},
        {a502, 6, 0, 101950, "-(4k-5)(5k-1)", "-(5-4k)(5k-1)", "wrong", negated},
        {a502, 6, 0, 101950, "-(4k-5)(5k-1)", "(4k-5)(5k-1)", "wrong", negated},
        {a502, 6, 0, 101950, "-(4k-5)(5k-1)", "(5-4k)(1-5k)", "wrong", negated},
        // -9-21n-10n^2 is -(2n+3)(5n+3).
        {a502, 6, 0, 101951, "-(2n+3)(5n+3)", "(-2n-3)(5n+3)", "right", same},
        {a502, 6, 0, 101951, "-(2n+3)(5n+3)", "(-2n-3)(-5n-3)", "wrong", negated},
        // With a common number factor.
        {a502, 7, 0, 100303, "-3(4g+3)(3g-2)", "3(4g+3)(2-3g)", "right", same},
        {a502, 7, 0, 100303, "-3(4g+3)(3g-2)", "3(4g+3)(3g-2)", "wrong", negated},
        {a502, 7, 0, 101960, "5(s-4)(4s-5)", "5(4-s)(5-4s)", "right", same},
        {a502, 7, 0, 101960, "5(s-4)(4s-5)", "-5(4-s)(4s-5)", "right", same},
        {a502, 7, 0, 101960, "5(s-4)(4s-5)", "5(4-s)(4s-5)", "wrong", negated},
        // Common binomial factors (5.1, levels 5 and 6).
        {a501, 6, 0, 100220, "(e-h)(m-2)", "(h-e)(2-m)", "right", same},
        {a501, 6, 0, 100220, "(e-h)(m-2)", "(h-e)(m-2)", "wrong", negated},
        {a501, 6, 0, 101971, "(e-5)(x-3)", "(5-e)(3-x)", "right", same},
        {a501, 6, 0, 101971, "(e-5)(x-3)", "(5-e)(x-3)", "wrong", negated},
        // "If the expression starts with a negative ... remove that negative": the negative goes
        // in front, not into the sum.
        {a501, 1, 0, 3, "-4(m+4)", "-4(m+4)", "right", same},
        {a501, 1, 0, 3, "-4(m+4)", "4(-m-4)", "wrong", same},
        {a501, 1, 0, 3, "-4(m+4)", "-4(-m-4)", "wrong", negated},
        // "DO NOT compute": a translation keeps its signs as well.
        {a205, 1, 8, 3, "2(2-7)", "-2(7-2)", "wrong", same},
        {a205, 1, 8, 3, "2(2-7)", "2(7-2)", "wrong", negated},
        // The trigonometric form fixes its terms and their signs.
        {a1013, 3, 2, 2, "2sqr[13](cos56.3\xBA+isin56.3\xBA)", "-2{sqrt}13{sqrt}(-cos56.3{deg}-isin56.3{deg})", "wrong",
         notWorkedOut},
    };
    expectSignVerdicts(cases);
}

// Where no factoring is asked, the same product with its factors' signs moved is not the answer:
// the signs of a product of single terms are what simplifying teaches, a property or a translation
// is written as asked, and a product that is one term of a sum (a formula, a+bi form, an expanded
// polynomial) keeps its signs. Each wrong case has the key's value. A factoring, where the key is
// a product with a factor of two or more terms standing as the whole answer or as a line of a
// fraction, still takes its signs moved in pairs.
TEST_F(FactoringSignsTest, AProductThatIsNoFactoringKeepsItsFactorsSigns)
{
    const Value same = Value::same, notWorkedOut = Value::notWorkedOut;
    const SignCase cases[] = {
        // A monomial's own factors.
        {a405, 3, 0, 120306, "8x", "(-8)(-x)", "wrong", same},
        {a405, 3, 0, 120306, "8x", "8x", "right", same},
        {a405, 1, 0, 120310, "-7x^{2}", "7(-x{up}2{down})", "wrong", same},
        {a405, 1, 0, 120310, "-7x^{2}", "-7x{up}2{down}", "right", same},
        {a405, 3, 0, 120312, "-2b", "2(-b)", "wrong", same},
        {a406, 1, 0, 120316, "6x^{11}", "(-6)(-x{up}11{down})", "wrong", same},
        {a406, 3, 0, 120318, "3a^{10}b^{10}c^{10}", "(-3)(-a{up}10{down}b{up}10{down}c{up}10{down})", "wrong", same},
        {a406, 1, 0, 120321, "-2b^{15}", "2(-b{up}15{down})", "wrong", same},
        {a406, 2, 0, 120327, "2a^{9}b^{8}", "(-2a{up}9{down})(-b{up}8{down})", "wrong", same},
        {a406, 4, 0, 120319, "-2x^{14}y^{14}z^{13}", "(2x{up}14{down})(-y{up}14{down}z{up}13{down})", "wrong", same},
        {a406, 4, 0, 120319, "-2x^{14}y^{14}z^{13}", "-2y{up}14{down}x{up}14{down}z{up}13{down}", "right", same},
        {a204, 2, 0, 120123, "-2ab", "2a(-b)", "wrong", same},
        {a204, 2, 0, 120128, "-13x", "13(-x)", "wrong", same},
        {a204, 2, 0, 120128, "-13x", "-13x", "right", same},
        // A translation that is not to be computed, a property's statement.
        {a205, 4, 0, 120137, "n(6^{3})", "(-n)(-6{up}3{down})", "wrong", same},
        {a205, 4, 0, 120137, "n(6^{3})", "(6{up}3{down})n", "right", same},
        {a205, 8, 0, 120141, "6n=12", "(-6)(-n)=12", "wrong", notWorkedOut},
        {a104, 7, 0, 120036, "17\xB7" "12", "(-17){dot}(-12)", "wrong", same},
        // A product that is one term of a sum.
        {a1009, 1, 5, 121958, "cosxcosy+sinxsiny", "cosxcosy+(-sinx)(-siny)", "wrong", notWorkedOut},
        {a1009, 1, 5, 121958, "cosxcosy+sinxsiny", "(-cosx)(-cosy)+sinxsiny", "wrong", notWorkedOut},
        {a1009, 1, 5, 121958, "cosxcosy+sinxsiny", "sinxsiny+cosxcosy", "right", notWorkedOut},
        {a1009, 1, 3, 121638, "\\tanx+tany\\/\\1-tanxtany\\", "tanx+tany{down}1-(-tanx)(-tany)", "wrong", notWorkedOut},
        {a1009, 3, 2, 121960, "cos60\xBA" "cos45\xBA-sin60\xBAsin45\xBA",
         "cos60{deg}cos45{deg}-(-sin60{deg})(-sin45{deg})", "wrong", notWorkedOut},
        {a1009, 3, 2, 121960, "cos60\xBA" "cos45\xBA-sin60\xBAsin45\xBA",
         "cos60{deg}cos45{deg}+(-sin60{deg})(sin45{deg})", "wrong", notWorkedOut},
        {a1009, 3, 2, 121960, "cos60\xBA" "cos45\xBA-sin60\xBAsin45\xBA",
         "(-cos60{deg})(-cos45{deg})-sin60{deg}sin45{deg}", "wrong", notWorkedOut},
        {a1009, 3, 4, 121961, "sin45\xBA" "cos30\xBA-cos45\xBAsin30\xBA",
         "sin45{deg}cos30{deg}-(-cos45{deg})(-sin30{deg})", "wrong", notWorkedOut},
        {a1009, 3, 4, 121961, "sin45\xBA" "cos30\xBA-cos45\xBAsin30\xBA",
         "(-sin45{deg})(-cos30{deg})-cos45{deg}sin30{deg}", "wrong", notWorkedOut},
        {a1012, 1, 2, 121660, "a^{2}+c^{2}-2accosB", "a{up}2{down}+c{up}2{down}-2(-a)(-c)cos B", "wrong", notWorkedOut},
        {a1012, 1, 2, 121660, "a^{2}+c^{2}-2accosB", "a{up}2{down}+c{up}2{down}+2ac(-cos B)", "wrong", notWorkedOut},
        {a1012, 1, 2, 121660, "a^{2}+c^{2}-2accosB", "a{up}2{down}+c{up}2{down}-2accos B", "right", notWorkedOut},
        {a1013, 3, 3, 121205, "2(cos90\xBA+isin90\xBA)", "2(cos90{deg}+(-i)(-sin90{deg}))", "wrong", notWorkedOut},
        {a1013, 4, 3, 121220, "12sqr[3]+12i", "12{sqrt}3{sqrt}+(-12)(-i)", "wrong", notWorkedOut},
        {a1013, 6, 3, 121240, "-8-8sqr[3]i", "-8-(-8{sqrt}3{sqrt})(-i)", "wrong", notWorkedOut},
        {a1101, 3, 2, 121682, "a^{2}+2ah+h^{2}+3", "a{up}2{down}+2(-a)(-h)+h{up}2{down}+3", "wrong", same},
        {a1101, 3, 2, 121682, "a^{2}+2ah+h^{2}+3", "a{up}2{down}+h{up}2{down}+2ah+3", "right", same},
        {a1104, 2, 3, 121130, "36x^{2}-36x+4", "36x{up}2{down}-(-36)(-x)+4", "wrong", same},
        {a1105, 5, 1, 121030, "f(x)=x^{2}-8x+15", "f(x)=x{up}2{down}+(-8)(x)+15", "wrong", notWorkedOut},
        {a905, 4, 1, 121919, "8log^{6}r+7log^{6}s", "(-8)(-log{down}6{up}r)+7log{down}6{up}s", "wrong", notWorkedOut},
        // Factorings: the signs of the factors and the minus in front move in pairs, as a whole
        // answer and as a line of a fraction; one sign moved alone is still wrong.
        {a501, 5, 0, 120356, "(v-j)(x+2)", "(j-v)(-x-2)", "right", same},
        {a501, 5, 0, 120356, "(v-j)(x+2)", "-(j-v)(x+2)", "right", same},
        {a501, 8, 0, 120367, "(x-4y)(3x-5y)", "-(4y-x)(3x-5y)", "right", same},
        {a502, 4, 0, 120371, "(k-2m)(k-2m)", "(2m-k){up}2{down}", "right", same},
        {a502, 6, 0, 120373, "-(f-2)(3f+4)", "(2-f)(3f+4)", "right", same},
        {a502, 7, 0, 120374, "-3(4g-1)(2g+1)", "3(1-4g)(2g+1)", "right", same},
        {a502, 7, 0, 120374, "-3(4g-1)(2g+1)", "(-3)(4g-1)(2g+1)", "right", same},
        {a502, 8, 0, 120375, "2n(n-2)(4n-1)", "-2n(2-n)(4n-1)", "right", same},
        {a502, 8, 0, 120375, "2n(n-2)(4n-1)", "(-2n)(2-n)(4n-1)", "right", same},
        {a503, 1, 0, 120386, "(6-k)(36+6k+k^{2})", "(k-6)(-36-6k-k{up}2{down})", "right", same},
        {a503, 5, 0, 120390, "2(2-h)(4+2h+h^{2})", "-2(h-2)(4+2h+h{up}2{down})", "right", same},
        {a504, 3, 0, 120402, "\\5(x-1)\\/\\6(x-5)\\", "5(1-x)/(6(5-x))", "right", same},
        {a505, 1, 0, 120418, "\\3(x+5)\\/\\20(x+4)\\", "(-3)(x+5)/((-20)(x+4))", "right", same},
        {a505, 1, 0, 120418, "\\3(x+5)\\/\\20(x+4)\\", "(-3)(x+5)/(20(x+4))", "wrong", Value::negated},
        {a507, 6, 0, 120447, "\\27x+2\\/\\(4x-1)(3x+1)\\", "(27x+2)/((1-4x)(-3x-1))", "right", same},
        {a502, 8, 0, 120375, "2n(n-2)(4n-1)", "-(-2n)(n-2)(4n-1)", "wrong", same},
    };
    expectSignVerdicts(cases);
}

}  // namespace
}  // namespace vovevez
