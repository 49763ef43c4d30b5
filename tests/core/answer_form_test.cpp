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
