// The canonical form on texts of the comparison notation, where no typing is needed to show it:
// texts that are no expression, the readings that must stay apart, and the keys that the
// generators write in forms a student cannot type (a display exponent, a hard blank).
#include <gtest/gtest.h>

#include "core/answer_form.h"

namespace vovevez {
namespace {

struct FormCase {
    const char* answer;
    const char* key;
    bool same;
};

void expectSame(std::initializer_list<FormCase> cases, const AnswerRules& rules = {})
{
    for (const FormCase& c : cases)
        EXPECT_EQ(sameAnswerForm(c.answer, c.key, rules), c.same) << c.answer << " against " << c.key;
}

TEST(AnswerForm, TextsThatAreNoExpressionAreNeverTheSame)
{
    expectSame({
        {"(x+1", "(x+1", false},  // unmatched bracket: only an exact text match (the caller's) can take it
        {"x+", "x+", false},
        {">", ">", false},
        {"", "", false},
        {"x=5", "", false},
    });
}

// Reading never computes and never guesses: forms that mean something else, or that cannot be
// told apart, stay apart.
TEST(AnswerForm, ReadingsThatStayApart)
{
    expectSame({
        {"1/2x", "1/(2x)", false},
        {"1/2x", "x/2", false},
        {"1/2x", "(1/2)x", false},
        {"1/2x", "1/2x", true},
        {"2/4", "1/2", false},
        {"-(a+b)", "-a-b", false},
        {"(-x)^{2}", "-x^{2}", false},
        {"x^{2}", "2x", false},
        {"sqr[8]", "2sqr[2]", false},
        {"2`1/3", "21/3", false},
        {"2`1/3", "2+1/3", false},
        {"sin2x", "2sinx", false},
        {"log^{2}8", "log^{8}2", false},
        {"f(g(x))", "g(f(x))", false},
        {"x-y", "y-x", false},
        {"(1,2)", "(2,1)", false},
        {"[-1,1)", "[-1,1]", false},
    });
}

// Keys hold what the student's keys cannot write: a display exponent, a hard blank after a
// function name; they read as what they show.
TEST(AnswerForm, KeysInTheirOwnNotation)
{
    expectSame({
        {"x^{5}", "x\x1E" "5\x1F", true},
        {"sin50\xBA", "sin`50\xBA", true},
        {"3sqr[x]x^{4}", "3x^{4}sqr[x]", true},
        {"(-\xA5,-4]\xC8[4,\xA5)", "[4,\xA5)\xC8(-\xA5,-4]", true},
        {"(-\xA5,-4]\xC8[4,\xA5)", "(-\xA5,-4)\xC8[4,\xA5)", false},
    });
}

// A point with no digit after it ends the number before it or stands for itself; reading goes
// past it (a stray point once held the reader in place, growing its list of factors for ever).
TEST(AnswerForm, APointWithNoDigitAfterIt)
{
    expectSame({
        {"4.", "4", true},
        {"4p.m.", "4p.m.", true},
        {"4p.m.", "4pm", false},
        {"3..", "3", false},
    });
}

// A number fraction written on one line before a function is the function's coefficient, with or
// without brackets; a fraction whose denominator holds the function stays apart.
TEST(AnswerForm, AFractionBeforeAFunctionIsItsCoefficient)
{
    expectSame({
        {"(1/2)log^{6}r", "1\\2log^{6}r", true},
        {"(9/2)log^{6}r", "9\\2log^{6}r", true},
        {"-(5/2)log^{6}s+9\\2log^{6}r", "9\\2log^{6}r-5\\2log^{6}s", true},
        {"(1/2)log^{6}r", "1\\2log^{6}s", false},
        {"1/(2log^{6}r)", "1\\2log^{6}r", false},
        {"(2/1)log^{6}r", "1\\2log^{6}r", false},
    });
}

// A number fraction that is the one number of a term is its coefficient, written before the
// rest or over it; the power of a trigonometric function stands on its name or on the bracket.
TEST(AnswerForm, CoefficientFractionsAndPowersOfFunctions)
{
    expectSame({
        {"(6/5)x", "6x/5", true},
        {"x(6/5)", "6x/5", true},
        {"(1/2)x", "x/2", true},
        {"-(3/4)xy", "-3xy/4", true},
        {"(6/5)x", "5x/6", false},
        {"(2/4)x", "x/2", false},
        {"2(3/5)x", "6x/5", false},
        {"(1/2)(3/4)x", "3x/8", false},
        {"(cosx)^{2}", "cos^{2}x", true},
        {"(cos(x))^{2}", "cos^{2}x", true},
        {"cosx^{2}", "cos^{2}x", false},
        {"(sinx)^{-1}", "sin^{-1}x", false},
        {"(log8)^{2}", "log^{2}8", false},
    });
}

// Notations of one answer that the form makes alike without working anything out: the common
// logarithm with or without its base, a key's power of a product of letters written out, the
// power 1/2 and the square root; and what stays apart from them.
TEST(AnswerForm, LogarithmsPowersAndRootsWrittenAnotherWay)
{
    expectSame({
        {"log1=0", "log^{10}1=0", true},
        {"log^{10}x", "logx", true},
        {"log1=0", "log^{7}1=0", false},  // another base
        {"ln1=0", "log^{10}1=0", false},
        {"log^{2}1=0", "log^{10}1=0", false},
        {"log^{6}(j^{2}k^{2})", "log^{6}(jk)^{2}", true},
        {"log^{6}(k^{2}j^{2})", "log^{6}(jk)^{2}", true},
        {"log^{6}(jk^{2})", "log^{6}(jk)^{2}", false},
        {"log^{6}(j^{2}k)", "log^{6}(jk)^{2}", false},
        {"log^{6}(j^{2}k^{3})", "log^{6}(jk)^{2}", false},
        {"(log^{6}jk)^{2}", "log^{6}(jk)^{2}", false},  // the square of the logarithm
        {"4j^{2}", "(2j)^{2}", false},                    // a number's power is worked out: no
        {"2^{2}j^{2}", "(2j)^{2}", false},
        {"j^{4}k^{2}", "(j^{2}k)^{2}", false},            // exponents multiplied: no
        {"(ab)^{2}", "a^{2}b^{2}", false},                // the key's own form is the one asked
        {"sqr[x]", "x^{1\\2}", true},
        {"sqr[x+1]", "(x+1)^{1/2}", true},
        {"sqr[x]", "x^{1/3}", false},
        {"sqr[#x]", "x^{1/2}", false},  // a cube root
        {"sqr[#x]", "x^{1/3}", false},
        {"sqr[x+1]", "x^{1/2}", false},
        {"1/sqr[x]", "x^{1/2}", false},
        {"sqr[x]", "x^{2/4}", false},
        // The power 1/2 of a base is the square root of that base, whichever the key writes.
        {"x^{1/2}", "sqr[x]", true},
        {"(x-1)^{1\\2}", "sqr[x-1]", true},
        {"x-1^{1/2}", "sqr[x-1]", false},  // only 1 raised
        {"x^{1/3}", "sqr[x]", false},
        {"x^{1/2}", "sqr[#x]", false},
    });
    // Where the question speaks of exponents or radicals, their form is kept.
    AnswerRules powersAsked;
    powersAsked.powersOfProductsWrittenOut = false;
    powersAsked.squareRootsAsHalfPowers = false;
    expectSame({{"x^{3}y^{3}", "(xy)^{3}", false},
                {"sqr[17]", "17^{1/2}", false},
                {"17^{1/2}", "sqr[17]", false},
                {"log1=0", "log^{10}1=0", true}},
               powersAsked);
    expectSame({{"x^{3}y^{3}", "(xy)^{3}", true}, {"sqr[17]", "17^{1/2}", true}});
}

// A minus moved between the numerator, the denominator and the front of a fraction whose line
// holds a sum is the same fraction: both lines negated, a sum negated against the sign in front,
// a sign moved between a factor and the sum it multiplies. Where no sum is turned, or only one
// sign moves, or the same moves happen outside a fraction, the forms stay apart.
TEST(AnswerForm, AMinusMovedThroughAFraction)
{
    expectSame({
        {"\\5-2x\\/\\7x-1\\", "\\2x-5\\/\\-7x+1\\", true},
        {"(5-2x)/(7x-1)", "\\2x-5\\/\\-7x+1\\", true},
        {"-(2x-5)/(7x-1)", "\\2x-5\\/\\-7x+1\\", true},
        {"(2x-5)/(1-7x)", "\\2x-5\\/\\-7x+1\\", true},
        {"-(5-2x)/(-7x+1)", "\\2x-5\\/\\-7x+1\\", true},
        {"(2x-5)/(7x-1)", "\\2x-5\\/\\-7x+1\\", false},  // one sign turned
        {"(5-2x)/(-7x+1)", "\\2x-5\\/\\-7x+1\\", false},
        {"-(5-2x)/(7x-1)", "\\2x-5\\/\\-7x+1\\", false},
        {"\\-4(4x+5)\\/\\33x+28\\", "\\4(-4x-5)\\/\\33x+28\\", true},
        {"-4(4x+5)/(33x+28)", "\\4(-4x-5)\\/\\33x+28\\", true},
        {"4(4x+5)/(-33x-28)", "\\4(-4x-5)\\/\\33x+28\\", true},
        {"4(4x+5)/(33x+28)", "\\4(-4x-5)\\/\\33x+28\\", false},
        {"-4(4x+5)/(33x-28)", "\\4(-4x-5)\\/\\33x+28\\", false},
        {"-(1+sqr[10])/3", "\\-1-sqr[10]\\/\\3\\", true},
        {"(1+sqr[10])/-3", "\\-1-sqr[10]\\/\\3\\", true},
        {"(1+sqr[10])/3", "\\-1-sqr[10]\\/\\3\\", false},
        {"-(1-sqr[10])/3", "\\-1-sqr[10]\\/\\3\\", false},
        {"(2x-10)/((x+4)(x+2))", "\\-2x-10\\/\\(x+4)(x+2)\\", false},
        {"(2x+10)/((-x-4)(x+2))", "\\-2x-10\\/\\(x+4)(x+2)\\", true},
        // Not reduced, or another value, stays apart after any move of signs.
        {"(10-4x)/(14x-2)", "\\2x-5\\/\\-7x+1\\", false},
        // A fraction of plain numbers keeps a double sign as written, to be worked out.
        {"-(-4)/7", "4/7", false},
        {"-(-4)/-7", "4/7", false},
        // A minus before an unsigned numerator is the numerator's own sign written on one line:
        // -4/-7 is -4 over -7, as the two-line form is. Both lines negated where neither holds a
        // sum or a factoring are two signs to be worked out, not the fraction: -4 over -7 is not
        // 4/7, as (-8)(-x) is not 8x; one sign alone moves to the front.
        {"-4/-7", "4/7", false},
        {"\\-4\\/\\-7\\", "4/7", false},
        {"(-4)/(-7)", "4/7", false},
        {"-4/-7", "\\-4\\/\\-7\\", true},
        {"(-4)/(-7)", "\\-4\\/\\-7\\", true},
        {"-4/-7", "-4/7", false},
        {"-4/(-7x)", "4/(7x)", false},
        {"-4/(-7x)", "\\-4\\/\\-7x\\", true},
        {"(-3)x/(-7)", "3x/7", false},
        {"x=-1/-3", "x=1/3", false},
        {"x=-1/-3", "x=-1/3", false},
        {"4/(-7)", "-4/7", true},
        {"(-4)/7", "-4/7", true},
        // A minus in front of a numerator that carries its own sign stays, as its first factor's
        // does.
        {"-(-3)x/7", "3x/7", false},
        {"-(-3)x/7", "-3x/7", false},
        // Outside a fraction a minus in front of a sum is not moved into it; in front of a
        // product it is one of the signs its factors may trade in pairs.
        {"-(2x-5)", "5-2x", false},
        {"-(x-2)(x+3)", "(2-x)(x+3)", true},
    });
    // Where a property's statement keeps grouping and order, the signs stay as written.
    AnswerRules asWritten;
    asWritten.groupingKept = true;
    asWritten.factorsInOrder = true;
    expectSame({{"(5-2x)/(7x-1)", "(2x-5)/(-7x+1)", false}}, asWritten);
}

// A product's factors may trade their signs in pairs, the minus in front counting as one: an
// even number of negations is the same product, an odd number its negative.
TEST(AnswerForm, SignsOfAProductsFactorsMovedInPairs)
{
    expectSame({
        {"(7-d)(7-d)", "(d-7)(d-7)", true},
        {"(7-d)^{2}", "(d-7)^{2}", true},
        {"(7-d)^{2}", "(d-7)(d-7)", false},  // a square is not its product written out
        {"(7-d)(d-7)", "(d-7)(d-7)", false},
        {"-(7-d)^{2}", "(d-7)^{2}", false},
        {"(3-x)^{3}", "-(x-3)^{3}", true},
        {"(3-x)^{3}", "(x-3)^{3}", false},
        {"(1-3x)(2x+9)", "-(3x-1)(2x+9)", true},
        {"-(1-3x)(2x+9)", "-(3x-1)(2x+9)", false},
        {"-(5-4k)(1-5k)", "-(4k-5)(5k-1)", true},
        {"(-2n-3)(5n+3)", "-(2n+3)(5n+3)", true},
        {"3(4g+3)(2-3g)", "-3(4g+3)(3g-2)", true},
        {"5(4-s)(4s-5)", "5(s-4)(4s-5)", false},
        {"(h-e)(2-m)", "(e-h)(m-2)", true},
        {"(h-e)(m-2)", "(e-h)(m-2)", false},
        {"x(3-x)", "-x(x-3)", true},
        // Not the same factors after any move of signs.
        {"(7+d)(7+d)", "(d-7)(d-7)", false},
        {"(7-d)(7-d)", "(d+7)(d-7)", false},
        // A number's own sign after the minus in front stays, to be worked out.
        {"-(-3)(x+1)", "3(x+1)", false},
        // Only a product that is the whole answer: inside a sum (a vertex form) the signs stay.
        {"2(3-x)^{2}+1", "2(x-3)^{2}+1", false},
        // Each item of a list on its own.
        {"(1-x)(2-x),(3-x)", "(x-1)(x-2),(3-x)", true},
        // A power of a sum on a line of a fraction, as its sum factors.
        {"(3-x)^{2}/(x+1)", "(x-3)^{2}/(x+1)", true},
        // A factoring's factors written with signs of their own, as a whole answer and on a line.
        {"(-3)(x+1)", "-3(x+1)", true},
        {"(-2n)(2-n)(4n-1)", "2n(n-2)(4n-1)", true},
        {"(-3)(x+5)/((-20)(x+4))", "3(x+5)/(20(x+4))", true},
        {"(-3)(x+5)/(20(x+4))", "3(x+5)/(20(x+4))", false},
        // A product that is no factoring keeps its factors' signs, as a whole answer, on a line
        // of a fraction and as a term of a sum, but for the one sign written on its first factor,
        // which is the product's: the bracket only groups.
        {"(-8)(-x)", "8x", false},
        {"2(-b)", "-2b", false},
        {"x(-3)", "-3x", false},
        {"(-3)x", "-3x", true},
        {"(-2a)b", "-2ab", true},
        {"(-2)a(-b)", "2ab", false},
        {"(-2)(a(-b))", "2ab", false},
        {"(-8)(-x)/3", "8x/3", false},
        {"(-8)x/3", "-8x/3", true},
        {"x^{2}+(-8)(x)+15", "x^{2}-8x+15", true},
        {"x^{2}+8(-x)+15", "x^{2}-8x+15", false},
        {"a^{2}+2(-a)(-h)", "a^{2}+2ah", false},
        {"-(-36)(-x)+4", "-36x+4", false},
        {"-(-3)x", "3x", false},
        // A first factor 1 or -1 in brackets before a letter or a bracket is the coefficient 1
        // that is not written, as -1x is -x; before a number or a times sign, or after another
        // factor, it stays a factor to be worked out.
        {"(-1)(9)", "-9", true},
        {"(-1)x", "-x", true},
        {"(1)ab", "ab", true},
        {"(-1)(x+4)^{3}-4", "-(x+4)^{3}-4", true},
        {"(-1)x/2", "-x/2", true},
        {"(-1)\xB7" "9", "-9", false},
        {"(-1)9", "-9", false},
        {"x(-1)", "-x", false},
        {"(-1)(-x)", "x", false},
        {"(-1)(-x)", "-x", false},
        {"(-1)^{2}x", "x", false},
        // A number fraction bracketed with its sign is the coefficient of its term.
        {"(-3/4)x", "-3x/4", true},
        {"(-3/4)x", "3x/4", false},
        {"(-1/2)x", "-x/2", true},
    });
    // Where the question keeps the order or grouping as written, fixes the form of the terms, or
    // asks for the signs as written, the signs stay inside the sums.
    AnswerRules asWritten;
    asWritten.groupingKept = true;
    asWritten.factorsInOrder = true;
    AnswerRules namedForm;
    namedForm.termsInOrder = true;
    AnswerRules signsAsWritten;
    signsAsWritten.factorSignsAsWritten = true;
    for (const AnswerRules& rules : {asWritten, namedForm, signsAsWritten})
        expectSame({{"(7-d)(7-d)", "(d-7)(d-7)", false}, {"4(-m-4)", "-4(m+4)", false}, {"-4(m+4)", "-4(m+4)", true}},
                   rules);
}

// A double root may be written once, and twice where the key writes it once and the question
// asks for roots or zeros; a list with more items than that is another answer.
TEST(AnswerForm, ADoubleRootOnceOrTwice)
{
    expectSame({
        {"-3/5", "-3/5,-3/5", true},
        {"-3/5,-3/5", "-3/5,-3/5", true},
        {"-3/5,-3/5,-3/5", "-3/5,-3/5", false},
        {"-3/5,-3/5", "-3/5", false},
        {"-3/5,3/5", "-3/5,-3/5", false},
    });
    AnswerRules roots;
    roots.rootsAsked = true;
    expectSame({
        {"-3/5", "-3/5,-3/5", true},
        {"-3/5,-3/5", "-3/5", true},
        {"-3/5,-3/5,-3/5", "-3/5", false},
        {"-3/5,-3/5,-3/5", "-3/5,-3/5", false},
    },
               roots);
}

// A degree mark may be left out where the key has one, never added where it has none: 3.1
// radians is not the angle 3.1 degrees, nor 36.2 units of length an angle.
TEST(AnswerForm, ADegreeMarkOnlyWhereTheKeyHasOne)
{
    AnswerRules optional;
    optional.degreeMarkOptional = true;
    expectSame({
        {"51.2", "51.2\xBA", true},
        {"51.2\xBA", "51.2\xBA", true},
        {"3.1\xBA", "3.1", false},
        {"-3.1\xBA", "-3.1", false},
        {"36.2\xBA", "36.2", false},
        {"50,130\xBA", "50\xBA,130\xBA", true},
    },
               optional);
    expectSame({{"51.2", "51.2\xBA", false}});
    // Where the question asks for an angle in degrees, the mark says only what the number is.
    AnswerRules angleAsked;
    angleAsked.degreeMarkOnAngle = true;
    expectSame({{"25\xBA", "25", true}, {"63\xBA,117\xBA", "63,117", true}, {"63\xBA,118\xBA", "63,117", false},
                {"\xBA", "25", false}},
               angleAsked);
}

// Where the problem names no letter, the key's one unknown may take another letter, the same
// all through the answer; never where the key has two unknowns or writes a function.
TEST(AnswerForm, TheKeysOneUnknownByAnotherLetter)
{
    AnswerRules free;
    free.unknownLetterFree = true;
    expectSame({
        {"x+x+2+x+4=39", "n+n+2+n+4=39", true},
        {"3y+6=39", "3n+6=39", true},
        {"x+x+2+n+4=39", "n+n+2+n+4=39", false},
        {"x+y=5", "n+n=5", false},
        {"a+b=5", "x+y=5", false},
        {"f(t)=t^{2}", "f(x)=x^{2}", false},
        {"e+e=5", "n+n=5", false},
    },
               free);
    expectSame({{"x+x+2+x+4=39", "n+n+2+n+4=39", false}});
}

// f, g and h read as functions before a bracket only where the rules name them so.
TEST(AnswerForm, LettersThatNameFunctions)
{
    expectSame({{"f(x)", "xf", false}, {"3f(f+4)", "3f(4+f)", true}});
    AnswerRules noFunctions;
    noFunctions.functionLetters = "";
    expectSame({{"f(x)", "xf", true}, {"3f(f+4)", "(3f)(f+4)", true}, {"3f(f+4)", "3(f+4)", false}}, noFunctions);
    AnswerRules onlyG;
    onlyG.functionLetters = "g";
    expectSame({{"g(f)", "fg", false}, {"f(g)", "gf", true}}, onlyG);
}

TEST(AnswerForm, TheRulesOfTheQuestion)
{
    AnswerRules inOrder;
    inOrder.termsInOrder = true;
    expectSame({{"x^{2}+3x", "3x+x^{2}", false}, {"x^{2}+3x", "x^{2}+3x", true}}, inOrder);

    AnswerRules anyOrder;
    anyOrder.listsInAnyOrder = true;
    expectSame({{"3,1,2", "1,2,3", true}, {"(2,1)", "(1,2)", false}}, anyOrder);

    AnswerRules noSeparators;
    noSeparators.thousandsSeparators = false;
    expectSame({{"1,000", "1000", false}, {"1000", "1000.0", true}}, noSeparators);
    expectSame({{"1,000", "1000", true}, {"1,0", "1,000", false}});
}

}  // namespace
}  // namespace vovevez
