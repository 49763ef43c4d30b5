// Right answers in a notation that is the same as the key's, typed through the real answer editor
// and judged by the check, and the wrong answers that look like them: letters that name functions
// only where the problem writes them as functions, fractions with a plus-or-minus, a number
// fraction as a term's coefficient, the power of a trigonometric function, and a typed "^".
#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "support/fixture.h"
#include "support/typed_answer.h"

namespace vovevez::testing {
namespace {

// One problem record and an answer typed against it.
struct SameNotationCase {
    const char* key;      // CPT
    const char* keys;     // what the student types
    const char* verdict;
    const char* problem = "";
    const char* instructions = "";
};

class SameNotationTest : public SharedStateTest {
protected:
    void SetUp() override
    {
        SharedStateTest::SetUp();
        LessonForm::setNotationConstants();
    }

    template <std::size_t N>
    static void expectVerdicts(const SameNotationCase (&cases)[N])
    {
        for (const SameNotationCase& c : cases) {
            CPT = c.key;
            altCPT.clear();
            PROBLEM = c.problem;
            INSTRUCTIONS = c.instructions;
            CPTval.clear();
            ANYorder.clear();
            STUans.clear();
            for (int n = 1; n <= 9; ++n) ALT[n].clear();
            EXPECT_EQ(typedVerdict(c.keys), c.verdict)
                << c.keys << " against " << c.key << " for " << c.problem << " (typed " << STU << ")";
        }
    }
};

TEST_F(SameNotationTest, FGAndHNameFunctionsOnlyWhereTheProblemWritesThemSo)
{
    const char* cubes = "3f\x1E" "4\x1F" "+192f";
    const char* trinomial = "3g\x1E" "3\x1F" "-3g\x1E" "2\x1F" "-216g";
    const char* composition = "f(x)=x+1 g(x)=2x";
    const char* factorThem = "Factor. If the expression is not factorable, type 'no.'";
    const SameNotationCase cases[] = {
        // The letter is the variable of the problem: a factor before the bracket.
        {"3f(f+4)(f^{2}-4f+16)", "3f(f{up}2{down}-4f+16)(f+4)", "right", cubes},
        {"3f(f+4)(f^{2}-4f+16)", "(3f)(f+4)(f{up}2{down}-4f+16)", "right", cubes},
        {"3f(f+4)(f^{2}-4f+16)", "3f(f+4)(f{up}2{down}+4f+16)", "wrong", cubes},
        {"3f(f+4)(f^{2}-4f+16)", "3(f+4)(f{up}2{down}-4f+16)", "wrong", cubes},
        {"h(h+5)(h^{2}-5h+25)", "h(h{up}2{down}-5h+25)(h+5)", "right", "h\x1E" "4\x1F" "+125h"},
        {"3g(g+8)(g-9)", "3g(g-9)(g+8)", "right", trinomial, factorThem},
        {"3g(g+8)(g-9)", "(3g)(g+8)(g-9)", "right", trinomial, factorThem},
        {"3g(g+8)(g-9)", "3g(g-8)(g+9)", "wrong", trinomial, factorThem},
        // The problem writes the letters as functions: an application, never a product.
        {"2f(x)+1", "1+2f(x)", "right", composition},
        {"2f(x)+1", "1+2xf", "wrong", composition},
        {"f(3)", "f(3)", "right", composition},
        {"f(3)", "3f", "wrong", composition},
        // The answer writes the letter as nothing but a function.
        {"f(x)=x^{2}-8x+15", "f(x)=x{up}2{down}-8x+15", "right", "3,5"},
        {"f(x)=x^{2}-8x+15", "x{up}2{down}-8x+15=f(x)", "right", "3,5"},
        {"f(x)=x^{2}-8x+15", "xf=x{up}2{down}-8x+15", "wrong", "3,5"},
    };
    expectVerdicts(cases);
}

TEST_F(SameNotationTest, OneLineFractionsWithAPlusOrMinus)
{
    const SameNotationCase cases[] = {
        {"\\1\xB1sqr[7]\\/\\3\\", "(1{pm}{sqrt}7{sqrt})/3", "right"},
        {"\\1\xB1sqr[7]\\/\\3\\", "(1+{sqrt}7{sqrt})/3,(1-{sqrt}7{sqrt})/3", "right"},
        {"\\1\xB1sqr[7]\\/\\3\\", "1{pm}{sqrt}7{sqrt}{down}3", "right"},
        {"\\1\xB1sqr[7]\\/\\3\\", "1{pm}{sqrt}7{sqrt}/3", "wrong"},  // 1 plus-or-minus a third of the root
        {"\\1\xB1sqr[7]\\/\\3\\", "(1{pm}{sqrt}7{sqrt})/6", "wrong"},
        {"\\1\xB1sqr[7]\\/\\3\\", "(1+{sqrt}7{sqrt})/3", "wrong"},  // one root of two
        {"\\-1\xB1" "2sqr[2]\\/\\3\\", "(-1{pm}2{sqrt}2{sqrt})/3", "right"},
        {"\\-1\xB1" "2sqr[2]\\/\\3\\", "(1{pm}2{sqrt}2{sqrt})/3", "wrong"},  // the sign of -b lost
    };
    expectVerdicts(cases);
}

// A one-line fraction whose denominator is a bracketed product is that fraction, also when the
// product itself starts with a bracket: the clean-up keeps the bracket around the product.
TEST_F(SameNotationTest, AOneLineFractionOverABracketedProduct)
{
    const char* combined = "\\-2x-10\\/\\(x+4)(x+2)\\";
    const char* quadratic = "\\20x^{2}-25x+4\\/\\(5x-2)(4x-3)\\";
    const SameNotationCase cases[] = {
        {combined, "(-2x-10)/((x+4)(x+2))", "right"},
        {combined, "(-2x-10)/((x+2)(x+4))", "right"},
        {combined, "-2x-10{down}(x+4)(x+2)", "right"},
        {combined, "(-2x-10)/((x+4)(x-2))", "wrong"},
        {combined, "(-2x-10)/(x+4)(x+2)", "wrong"},  // over x+4, then times x+2
        {combined, "(-2x-10)/(x{up}2{down}+6x+8)", "wrong"},  // the product asked for, not multiplied out
        {combined, "(2x+10)/((x+4)(x+2))", "wrong"},
        {quadratic, "(20x{up}2{down}-25x+4)/((5x-2)(4x-3))", "right"},
        {quadratic, "(20x{up}2{down}-25x+4)/((4x-3)(5x-2))", "right"},
        {quadratic, "(20x{up}2{down}-25x-4)/((5x-2)(4x-3))", "wrong"},
        {"\\1\\/\\(x+1)(x-1)\\", "1/((x+1)(x-1))", "right"},
        {"\\x+1\\/\\x-3\\", "((x+1))/((x-3))", "right"},
    };
    expectVerdicts(cases);
}

// A minus moved between the numerator, the denominator and the front of a fraction is the same
// fraction in lowest terms: both lines negated, a sign moved from a factor to the front, a
// negated numerator against a minus in front. One sign moved alone is another value.
TEST_F(SameNotationTest, AFractionWithItsSignsMoved)
{
    const char* bothLines = "\\2x-5\\/\\-7x+1\\";
    const char* factor = "\\4(-4x-5)\\/\\33x+28\\";
    const char* radical = "\\-1-sqr[10]\\/\\3\\";
    const SameNotationCase cases[] = {
        {bothLines, "2x-5{down}-7x+1", "right"},
        {bothLines, "5-2x{down}7x-1", "right"},
        {bothLines, "-(2x-5)/(7x-1)", "right"},
        {bothLines, "-(5-2x){down}-7x+1", "right"},
        {bothLines, "(2x-5)/(1-7x)", "right"},
        {bothLines, "2x-5{down}7x-1", "wrong"},   // one line negated: the opposite value
        {bothLines, "5-2x{down}-7x+1", "wrong"},
        {bothLines, "-(5-2x){down}7x-1", "wrong"},
        {bothLines, "10-4x{down}14x-2", "wrong"},  // not in lowest terms
        {bothLines, "5+2x{down}7x-1", "wrong"},
        {factor, "4(-4x-5){down}33x+28", "right"},
        {factor, "-4(4x+5){down}33x+28", "right"},
        {factor, "-4(4x+5)/(33x+28)", "right"},
        {factor, "4(4x+5){down}-33x-28", "right"},
        {factor, "4(4x+5){down}33x+28", "wrong"},
        {factor, "-4(4x-5){down}33x+28", "wrong"},
        {factor, "-16x-20{down}33x+28", "wrong"},  // multiplied out where the factor is kept
        {radical, "-1-{sqrt}10{sqrt}{down}3", "right"},
        {radical, "-(1+{sqrt}10{sqrt})/3", "right"},
        {radical, "(1+{sqrt}10{sqrt})/-3", "right"},
        {radical, "(1+{sqrt}10{sqrt})/3", "wrong"},
        {radical, "-(1-{sqrt}10{sqrt})/3", "wrong"},
        {radical, "-(1+{sqrt}11{sqrt})/3", "wrong"},
    };
    expectVerdicts(cases);
}

// Both lines of a fraction negated, where neither holds a sum or a factoring, are two signs to be
// worked out, not the fraction asked, on one line as on two: the minus before an unsigned
// numerator is the numerator's, so -42/-5 is -42 over -5. One sign alone is the fraction's sign,
// and a key written with both lines negated takes either form of it.
TEST_F(SameNotationTest, BothLinesNegatedOnOneLineOrTwo)
{
    const char* solve = "Solve the radical equation. Type no if there is no solution.";
    const char* radical = "[5x+7]=[8x+6]";
    const SameNotationCase cases[] = {
        // A key written on one line with the printed slash, where a typed "/" is stored "\".
        {"42\\5", "-42/-5", "wrong"},
        {"42\\5", "-42/(-5)", "wrong"},
        {"42\\5", "(-42)/(-5)", "wrong"},
        {"42\\5", "42/5", "right"},
        {"42\\5", "-42/5", "wrong"},
        {"42\\5", "42/-5", "wrong"},
        {"42\\5", "-(-42)/5", "wrong"},  // a double sign to be worked out
        {"42\\5", "-84/-10", "wrong"},   // not reduced
        {"-42\\5", "42/-5", "right"},
        {"-42\\5", "(-42)/5", "right"},
        // A one-line key, where the clean-up takes the brackets off: (-8)/(-7) is read as -8/-7.
        {"8/7", "(-8)/(-7)", "wrong"},
        {"8/7", "-8/-7", "wrong"},
        {"8/7", "-8/7", "wrong"},
        {"8/7", "(-8)/7", "wrong"},
        {"8/7", "8/(-7)", "wrong"},
        {"8/7", "-16/-14", "wrong"},
        // A two-line key: the answer on one line beside its value's name.
        {"\\1\\/\\3\\", "x=-1/-3", "wrong", radical, solve},
        {"\\1\\/\\3\\", "-1{down}-3", "wrong", radical, solve},
        {"\\1\\/\\3\\", "x=(-1)/(-3)", "wrong", radical, solve},
        {"\\1\\/\\3\\", "x=1/3", "right", radical, solve},
        {"\\1\\/\\3\\", "x=-1/3", "wrong", radical, solve},
        {"\\1\\/\\3\\", "x=1/-3", "wrong", radical, solve},
        {"\\1\\/\\3\\", "x=-2/-6", "wrong", radical, solve},
        {"\\2\\/\\3x\\", "-2/(-3x)", "wrong"},
        {"\\2\\/\\3x\\", "-2{down}-3x", "wrong"},
        {"\\2\\/\\3x\\", "(-2)/(-3x)", "wrong"},
        {"\\2\\/\\3x\\", "-2/(3x)", "wrong"},
        {"\\2\\/\\3x\\", "2/(-3x)", "wrong"},
        {"\\2\\/\\3x\\", "-4/(-6x)", "wrong"},
        // A key with both lines negated is that fraction, on one line or two.
        {"\\-2\\/\\-3x\\", "-2/(-3x)", "right"},
        {"\\-2\\/\\-3x\\", "(-2)/(-3x)", "right"},
        {"\\-2\\/\\-3x\\", "-2{down}-3x", "right"},
        {"\\-2\\/\\-3x\\", "2/(3x)", "wrong"},
    };
    expectVerdicts(cases);
}

// Where the instructions say to type a word with its full stop ("type 'no.'"), the full stop
// ends the sentence: the word with or without it is the answer, another word is not.
TEST_F(SameNotationTest, AWordAnswerWithItsFullStop)
{
    const char* factor = "Factor. If the expression is not factorable, type 'no.'";
    const char* intercept = "What is the y-intercept (b) of the line with the equation? If there is no y-intercept "
                            "then type: no.";
    const SameNotationCase cases[] = {
        {"no", "no.", "right", "16x2+1", factor},
        {"no", "no", "right", "16x2+1", factor},
        {"no", "No.", "right", "16x2+1", factor},
        {"no", "yes.", "wrong", "16x2+1", factor},
        {"no", "no..", "wrong", "16x2+1", factor},
        {"no", ".no", "wrong", "16x2+1", factor},
        {"no", "no.", "right", "x=4", intercept},
        {"(x+1)(x-1)", "no.", "wrong", "x2-1", factor},
    };
    expectVerdicts(cases);
}

TEST_F(SameNotationTest, ANumberFractionIsTheCoefficientOfItsTerm)
{
    const SameNotationCase cases[] = {
        {"y=\xB1" "6x/5", "y={pm}(6/5)x", "right"},
        {"y=\xB1" "6x/5", "y={pm}x(6/5)", "right"},
        {"y=\xB1" "6x/5", "y=(6/5)x,y=-(6/5)x", "right"},
        {"y=\xB1" "6x/5", "y={pm}(5/6)x", "wrong"},  // the slope turned over
        {"y=\xB1" "6x/5", "y={pm}(6/5)", "wrong"},
        {"y=\xB1" "6x/5", "y=(6/5)x", "wrong"},  // one asymptote of two
        {"y=\xB1" "6x/5", "y={pm}(12/10)x", "wrong"},  // not reduced
        {"y=\xB1" "6x/5", "y={pm}6/5x", "wrong"},  // reads as 6 over 5x
        {"y=\xB1" "2x\\3", "y={pm}(2/3)x", "right"},
        {"x/2", "(1/2)x", "right"},
        {"-3x/4", "-(3/4)x", "right"},
        {"-3x/4", "(-3/4)x", "right"},
        {"-3x/4", "(3/4)x", "wrong"},
        {"6x/5", "2(3/5)x", "wrong"},  // two numbers: a product to compute
        {"7sqr[85]/85", "(7/85){sqrt}85{sqrt}", "right"},
    };
    expectVerdicts(cases);
}

TEST_F(SameNotationTest, APowerOfATrigonometricFunction)
{
    const SameNotationCase cases[] = {
        {"cos^{2}x", "(cosx){up}2{down}", "right"},
        {"cos^{2}x", "(cos x){up}2", "right"},
        {"cos^{2}x", "cos{up}2{down}x", "right"},
        {"cos^{2}x", "cosx{up}2", "wrong"},  // the cosine of x squared
        {"cos^{2}x", "(sinx){up}2", "wrong"},
        {"cos^{2}x", "(cosx){up}3", "wrong"},
        {"sec^{2}x", "(secx){up}2", "right"},
        {"sin^{-1}x", "(sinx){up}-1", "wrong"},  // the reciprocal, not the inverse function
        {"log^{2}8", "(log8){up}2", "wrong"},    // the base of the logarithm is no power
    };
    expectVerdicts(cases);
}

// A typed "^" enters nothing: the answer editor tells how to raise (tests/entry), and the answer
// typed with it is judged as what it then holds.
TEST_F(SameNotationTest, ATypedCaretRaisesNothing)
{
    const SameNotationCase cases[] = {
        {"x^{4}", "x^4", "wrong"},
        {"x^{4}", "x^{up}4", "right"},
        {"x^{4}", "x{up}4", "right"},
    };
    expectVerdicts(cases);
}

}  // namespace
}  // namespace vovevez::testing
