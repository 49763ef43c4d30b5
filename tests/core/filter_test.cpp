#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/comparison_form.h"
#include "core/filter.h"
#include "support/fixture.h"

namespace vovevez {
namespace {

using FilterTest = testing::SharedStateTest;

const std::string kUp = "\x1E";    // raise
const std::string kDown = "\x1F";  // back to the row

std::string filtered(const std::string& text)
{
    v = text;
    FILTER();
    return v;
}

struct Case {
    std::string input;
    std::string result;
};

void expectCleaned(const std::vector<Case>& cases)
{
    for (const auto& c : cases) EXPECT_EQ(filtered(c.input), c.result) << "input: " << c.input;
}

TEST_F(FilterTest, ShortTextsComeBackUnchanged)
{
    KEEPparen = "yes";
    expectCleaned({{"", ""}, {"+", "+"}, {" ", " "}, {"x", "x"}});
    EXPECT_EQ(KEEPparen, "yes");  // not even the one-call switch is touched
}

// Blanks around a lone character mean nothing: the character comes back as it is alone, and
// blanks alone are no text (never the "1" of a text the rules empty).
TEST_F(FilterTest, BlanksAroundALoneCharacterMeanNothing)
{
    expectCleaned({{" +", "+"}, {"+ ", "+"}, {"  +  ", "+"}, {" -", "-"}, {"- ", "-"}, {" = ", "="}, {" x", "x"},
                   {"5 ", "5"}, {"  ", ""}, {"   ", ""}});
    KEEPparen = "yes";
    EXPECT_EQ(filtered(" +"), "+");
    EXPECT_EQ(KEEPparen, "");  // a text of two characters is past the first step
}

TEST_F(FilterTest, WholeTextPassDropsZeroTermsSignsAndCoefficientOne)
{
    expectCleaned({
        {"0-5x", "-5x"},
        {"0+5x", "5x"},
        {"+3x", "3x"},
        {"+3x+0=5", "3x=5"},
        {"2x+0y", "2x"},
        // a zero term's exponent goes with its letter, raised or written "^{...}"
        {"7x" + kUp + "2" + kDown + "+0x" + kUp + "2" + kDown + "+186", "7x" + kUp + "2" + kDown + "+186"},
        {"6{+0x" + kUp + "2" + kDown + "+31}", "6{31}"},
        {"3+0x^{2}-y", "3-y"},
        {"a+0=b", "a=b"},
        {"x=+0", "x=0"},
        {" 1x", "x"},        // the number text of 1 before a letter
        {" 1R", "1R"},       // but not before a colour code
        {"x-0", "x"},
        {"(x+0)", "x"},
        {"(+0)", "0"},
        {"2" + kUp + "+1" + kDown, "2"},  // raised +1 loses its sign, then the raised 1 goes
        {"x^{+0}", "1"},
        {"log+5", "log`5"},  // the sign after a logarithm becomes a hard blank
        {"ln+x", "ln`x"},
        {" 3 x + 5 ", "3x+5"},
    });
}

// A decimal is written without the zero before its point wherever the number starts, so that a
// key and a typed answer that write the same numbers read alike.
TEST_F(FilterTest, NoNumberKeepsTheZeroBeforeItsPoint)
{
    expectCleaned({
        {"0.5", ".5"},
        {"-0.25", "-.25"},
        {"x+0.5", "x+.5"},
        {"x=0.5", "x=.5"},
        {"-0.84,0.84", "-.84,.84"},
        {"-.84,.84", "-.84,.84"},
        {"(0.5,0.25)", "(.5,.25)"},
        {"x" + kUp + "0.5" + kDown, "x" + kUp + ".5" + kDown},
        {"sqr[0.5]", "sqr[.5]"},
        {"x<0.5", "x<.5"},
        {"3*0.5", "3*.5"},
        // a whole 0 and the zeros of a number stay
        {"x=0", "x=0"},
        {"(0,5)", "(0,5)"},
        {"10.5", "10.5"},
        {"2.05", "2.05"},
        {"1.0.5", "1.0.5"},
    });
}

// One call reaches the final form: what a second call would still change, the first one does.
TEST_F(FilterTest, TheCleanUpIsItsOwnFinalForm)
{
    expectCleaned({
        {"+0-13i", "-13i"},
        {"0-13i", "-13i"},
        {"-13i", "-13i"},
        {"-0+3", "3"},
        {"-0-3", "-3"},
        {"-0", "0"},       // a negative zero is zero, never an empty text read as 1
        {"x=-0", "x=0"},
        {"x-0", "x"},      // a trailing zero term still goes
    });
}

TEST_F(FilterTest, ColourSpanSignsGoOnlyWhileColourIsOn)
{
    EXPECT_EQ(filtered("=R+5D"), "=R+5D");
    Color = "yes";
    EXPECT_EQ(filtered("=R+5D"), "=R5D");
    EXPECT_EQ(filtered("x=D+5"), "x=D5");  // a "+" after "D" goes whatever Color says
}

TEST_F(FilterTest, SplitsTwoLineFractionsAndEquations)
{
    EXPECT_EQ(filtered("\\+1x\\/\\2\\"), "\\x\\/\\2\\");
    EXPECT_EQ(leftSIDE, "x");
    EXPECT_EQ(rightSIDE, "2");

    EXPECT_EQ(filtered("2x=1y"), "2x=y");
    EXPECT_EQ(leftSIDE, "2x");
    EXPECT_EQ(rightSIDE, "y");

    // Further "=" signs stay with the right side; a text whose only "=" is last is one side.
    EXPECT_EQ(filtered("a=+1b=+2"), "a=b=2");
    EXPECT_EQ(filtered("x="), "x=");
    // A two-line fraction is never split at an "=" inside it.
    EXPECT_EQ(filtered("\\x=1y\\/\\2\\"), "\\x=y\\/\\2\\");
    // Without its outer "\" a two-line text still loses its first and last characters.
    EXPECT_EQ(filtered("(x\\/\\y)"), "\\x\\/\\y\\");
}

TEST_F(FilterTest, SidePassCoefficientsExponentsAndSigns)
{
    expectCleaned({
        {"x^{1}", "x"},
        {"x^{+1}", "x"},
        {"x" + kUp + "1" + kDown, "x"},
        {"1x", "x"},
        {"1R", "1R"},
        {"1D", "1D"},
        {"-1x", "-x"},
        {"+1y", "y"},
        {"x<1y", "x<y"},
        {"x<1G", "x<1G"},
        {"-1L", "-1L"},
        {"x=+3", "x=3"},
        {"(+3)", "3"},
        {"{+2}", "{2}"},
        {"sqr[+1x]", "sqr[x]"},
        {"3sqr[", "3"},
        {"x^{", "x"},
        {"3sqr[\\", "3\\"},
        {"2^{\\", "2\\"},
        {"1[2]", "[2]"},
        {"a,+b,+c", "a,b,c"},  // the clean-up repeats until the text stays, so every ",+"
        {"x/+1y", "x/y"},
        {"x/+3", "x/3"},
        {"\\/2", "\\1/2"},
        // A 1 before the word that joins two inequalities is a number, not a coefficient.
        {"x<1orx>3", "x<1orx>3"},
        {"x<-1or>1", "x<-1or>1"},
        {"x>-1andx<4", "x>-1andx<4"},
        {"x\xA3" "1orx\xB3" "3", "x\xA3" "1orx\xB3" "3"},
    });
}

TEST_F(FilterTest, SidePassParentheses)
{
    expectCleaned({
        {"1(x+2)", "x+2"},
        {"(x+1)(x+2)", "(x+1)(x+2)"},
        {"(1,2)", "(1,2)"},
        {"11(x-2)", "11(x-2)"},
        {"21(x+1)", "21(x+1)"},
        {"-1(x+1)", "-(x+1)"},
        {"3+1(x)", "3+x"},
        {"(x)(y)", "xy"},
        {"(2)(x)", "(2)(x)"},  // the letter-group rule stops at the first group it cannot take
        {"2(x+1)", "2(x+1)"},
        {"f(x)", "f(x)"},
        {"(a+b)((x)+1)", "(a+b)(x+1)"},
        {"((x+1))", "x+1"},
        {"(x+1)-3", "x+1-3"},
        {"(x)^{2}", "x^{2}"},
        {"3-(2x)", "3-2x"},
        {"3-(x-2)-(y)", "3-(x-2)-y"},
        {"3-(x-2)", "3-(x-2)"},
        {"3+(x-2)", "3+x-2"},
        {"a+(-3)+b", "a-3+b"},
        {"3+(x-2)y", "3+(x-2)y"},
        {"a/(b+c)(d)", "a/(b+c)(d)"},
        {"x^{(a+b)}", "x^{a+b}"},
    });
}

// Brackets next to a fraction bar stay wherever dropping them would change what the text says:
// (2a+3)/(a) is never 2a+3/a (2a plus 3/a), nor a/(b+c) a/b+c. A single factor needs none.
TEST_F(FilterTest, BracketsAtAFractionBarStayWhereTheyCarryMeaning)
{
    expectCleaned({
        {"(2a+3)/(a)", "(2a+3)/a"},
        {"a/(b+c)", "a/(b+c)"},
        {"a/(2x)", "a/(2x)"},
        {"i/(rt)", "i/(rt)"},
        {"a/(b)", "a/b"},
        {"(x+1)/3", "(x+1)/3"},
        {"(x+1)/(x-1)", "(x+1)/(x-1)"},
        {"(2x)/3", "2x/3"},
        {"(-3)/4", "-3/4"},
        {"a/(-3)", "a/-3"},
        {"a/(12)", "a/12"},
        {"a/(x^{2})", "a/x^{2}"},
        {"(x+1)-3", "x+1-3"},
        // A bracket around a product of groups is no doubled bracket: it keeps the whole product
        // under the bar; one that only doubles a group goes.
        {"(-2x-10)/((x+4)(x+2))", "(-2x-10)/((x+4)(x+2))"},
        {"a/((x+4)(x+2))", "a/((x+4)(x+2))"},
        {"((x+4)(x+2))/a", "((x+4)(x+2))/a"},
        {"a/((x+4))", "a/(x+4)"},
        {"(((x+1)))", "x+1"},
    });
}

// A plus-or-minus is a sign like + and -: its sum keeps its brackets before a fraction bar. A
// fraction in brackets after "-" keeps them before a factor: -3/4x would read as 3 over 4x.
TEST_F(FilterTest, BracketsOfPlusOrMinusSumsAndFractionCoefficientsStay)
{
    expectCleaned({
        {"(1\xB1sqr[7])/3", "(1\xB1sqr[7])/3"},
        {"(-1\xB1" "2sqr[2])/3", "(-1\xB1" "2sqr[2])/3"},
        {"x=(5\xB1sqr[3])/2", "x=(5\xB1sqr[3])/2"},
        {"(1\xB1sqr[7])-3", "1\xB1sqr[7]-3"},
        {"y=-(3/4)x", "y=-(3/4)x"},
        {"-(3\\4)x", "-(3\\4)x"},
        {"-(3/4)sqr[2]", "-(3/4)sqr[2]"},
        {"y=-(3/4)", "y=-3/4"},
        {"2-(3/4)+x", "2-3/4+x"},
        {"3-(2x)", "3-2x"},
    });
}

// A group raised to a power is not the product of its letters raised: (xy)^2 is x^2y^2, never
// xy^2, so the parentheses stay; a zero power takes its whole group with it.
TEST_F(FilterTest, PowersOfGroupsKeepTheirParentheses)
{
    expectCleaned({
        {"(xy)^{2}", "(xy)^{2}"},
        {"(xy)" + kUp + "2" + kDown, "(xy)" + kUp + "2" + kDown},
        {"3-(2x)^{2}", "3-(2x)^{2}"},
        {"(x)^{2}", "x^{2}"},
        {"(x)(y)^{2}", "xy^{2}"},
        {"(x+1)^{0}", "1"},
        {"3(x+1)^{0}", "3"},
        {"(x)^{0}+2", "1+2"},
    });
}

TEST_F(FilterTest, KeepParenLastsOneCall)
{
    KEEPparen = "yes";
    EXPECT_EQ(filtered("3+(x-2)"), "3+(x-2)");
    EXPECT_EQ(KEEPparen, "");
    EXPECT_EQ(filtered("3+(x-2)"), "3+x-2");
}

TEST_F(FilterTest, ZeroExponents)
{
    expectCleaned({
        {"x^{0}+3", "1+3"},
        {"3+x^{0}", "3+1"},
        {"5x^{0}", "5"},
        {"x^{0}y", "y"},
        {"x^{0}", "1"},
        {"3-x" + kUp + "0" + kDown, "3-1"},
        {"2y" + kUp + "0" + kDown, "2"},
        {"0+", "1"},  // a text that the whole-text pass empties reads 1
    });

    ZEROexp = "yes";
    expectCleaned({
        {"x^{0}+3", "x^{0}+3"},
        {"5x^{0}", "5x^{0}"},
        {"x" + kUp + "0" + kDown, "x" + kUp + "0" + kDown},
        {"0+", ""},
    });
}

TEST_F(FilterTest, RaisedOneStaysWhenTheSectionKeepsIt)
{
    ONEexp = "yes";
    EXPECT_EQ(filtered("x" + kUp + "1" + kDown), "x" + kUp + "1" + kDown);
    EXPECT_EQ(filtered("x^{1}"), "x^{1}");  // in the comparison form as well: b^{1}=b is an answer
    EXPECT_EQ(filtered("7^{1}=7"), "7^{1}=7");
    ONEexp = "";
    EXPECT_EQ(filtered("x^{1}"), "x");
    EXPECT_EQ(filtered("7^{1}=7"), "7=7");
}

// The 1 before the times sign of scientific notation is the number's first factor, no
// coefficient 1 of a letter x.
TEST_F(FilterTest, ScientificNotationKeepsItsMantissaOne)
{
    expectCleaned({
        {"1x10^{-5}", "1x10^{-5}"},
        {"1x10" + kUp + "3" + kDown, "1x10" + kUp + "3" + kDown},
        {"1x+10", "x+10"},
        {"1x", "x"},
    });
}

// Loops that search again after a change must end on marks they cannot use: a zero exponent
// with no base before it, and an exponent group with no usable ")}".
TEST_F(FilterTest, UnusableMarksArePassedOver)
{
    expectCleaned({
        {"^{0}+3", "^{0}+3"},
        {"^{0}", "^{0}"},
        {kUp + "0" + kDown + "x", kUp + "0" + kDown + "x"},
        {"x^{0}^{0}", "^{0}"},  // the first power goes, which leaves a mark with no base
        {"2^{0}^{0}+x^{0}y", "^{0}+y"},
        {"x^{(2", "x^{(2"},
        {"x^{(2)+1}+y^{(a+b)}", "x^{(2)+1}+y^{a+b}"},  // the later group is still treated
    });
}

// A mixed number keeps its whole part apart, so 2 1/3 never reads as the improper fraction 21/3.
TEST_F(FilterTest, MixedNumbersStayApartFromImproperFractions)
{
    expectCleaned({
        {"2 1/3", "2`1/3"},
        {"21/3", "21/3"},
        {" 2 1/ 3", "2`1/3"},  // joined from number texts
        {"2  1/3", "2`1/3"},
        {"2`1/3", "2`1/3"},
        {"-2 1/3", "-2`1/3"},
        {"x=2 1/3", "x=2`1/3"},
        {"12 3/4+x", "12`3/4+x"},
        // not mixed numbers: the blanks close up as always
        {"2.5 1/3", "2.51/3"},
        {"2 x/3", "2x/3"},
        {"2x 1/3", "2x1/3"},
        {"2 1", "21"},
        {"2 1/x", "21/x"},
    });
    EXPECT_NE(filtered("2 1/3"), filtered("21/3"));
}

// FILTER accepts any text and always returns. Random texts from the notation's characters and
// marks, under every setting of the switches, must come back closed up, and in their final form:
// cleaning the cleaned text again under the same switches changes nothing, or a key built
// through one clean-up could never match the same answer typed and cleaned.
TEST_F(FilterTest, AnyTextFromTheNotationReturns)
{
    const std::vector<std::string> tokens = {
        "0", "1", "2", "5", "9", "x", "y", "a", "R", "D", "L", "G", "f", "s", ".", "+", "-", "=",
        "<", ">", "(", ")", "{", "}", "[", "]", "^", "/", "\\", ",", "`", " ", "\x1E", "\x1F",
        "\x14", "\x15", "\xA3", "\xB3", "\xB1", "^{0}", "^{1}", "^{(", ")}", "sqr[", "\\/\\",
        "log+", "((", "))", "f(x)", "+0", "-0", "1(", "\x1E" "0\x1F", "\x1E" "1\x1F", "0.", "i"};
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, tokens.size() - 1);
    std::uniform_int_distribution<int> length(0, 16);
    std::uniform_int_distribution<int> coin(0, 1);

    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (int k = length(random); k > 0; --k) text += tokens[pick(random)];
        ZEROexp = coin(random) ? "yes" : "";
        ONEexp = coin(random) ? "yes" : "";
        Color = coin(random) ? "yes" : "";
        KEEPparen = coin(random) ? "yes" : "";
        const std::string keepParen = KEEPparen;

        v = text;
        FILTER();
        const std::string once = v;
        if (text.size() > 1) {
            EXPECT_EQ(v.find(' '), std::string::npos) << "input: " << text;
            EXPECT_LE(v.size(), 2 * text.size() + 1) << "input: " << text;
            EXPECT_EQ(KEEPparen, "") << "input: " << text;
        }
        KEEPparen = keepParen;
        FILTER();
        EXPECT_EQ(v, once) << "cleaning again changed the clean-up of: " << text;
        v = once;

        ANS = text;
        ansTOcpt();
        EXPECT_EQ(CPT, v) << "input: " << text;
        v = text;
        ToCPT();
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace vovevez
