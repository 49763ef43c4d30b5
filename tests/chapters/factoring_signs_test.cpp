// Products typed with their factors' signs moved, against real problems: in the factorings of
// sections 5.1 and 5.2 an even number of negations (a minus in front counting as one) leaves the
// same product and is right, an odd number gives the product's negative and is wrong; where the
// instructions ask for a leading negative to be taken out in front, for an expression not worked
// out, or for a named form (2.5's translations, 10.13's trigonometric form), the signs stay as
// the key writes them. Each case's value is also worked out independently: a right answer has the
// key's value, a wrong one the negative of it (or, ruled out by its form, the same value).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "chapters/ch02/ch02.h"
#include "chapters/ch05/ch05.h"
#include "chapters/ch10/ch10.h"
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
    std::mt19937 random(113);
    for (const SignCase& c : cases) {
        buildFresh(c.generator, c.level, c.type, c.seed);
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " seed " << c.seed << ": " << c.keys);
        ASSERT_EQ(CPT, c.key);
        const std::string key = CPT;
        EXPECT_EQ(testing::typedVerdict(c.keys), c.verdict) << "typed " << STU;
        if (c.value == Value::notWorkedOut) continue;
        const std::string valued = c.value == Value::same ? STU : "-(" + STU + ")";
        EXPECT_TRUE(testing::sameValues(key, {valued}, random));
    }
}

}  // namespace
}  // namespace vovevez
