#include <gtest/gtest.h>

#include "lesson/answer_judge.h"
#include "support/fixture.h"

namespace vovevez {
namespace {

using AnswerJudge = testing::SharedStateTest;

std::string verdictFor(const std::string& answer)
{
    STU = answer;
    judgeAnswer();
    return v;
}

TEST_F(AnswerJudge, ClosesWhatThePenLeftOpen)
{
    struct Case {
        const char* line;
        const char* modes;
        const char* result;
    };
    const Case cases[] = {
        {"x^{", "0", "x"},
        {"x^{2", "01", "x^{2}"},
        {"sqr[5", "[5", "sqr[5]"},
        {"sqr[x^{2", "[66", "sqr[x^{2}]"},
        {"sqr[x^{2}", "[66", "sqr[x^{2}]"},
    };
    for (const auto& c : cases) {
        std::string line = c.line;
        closeAndCleanLine(line, c.modes);
        EXPECT_EQ(line, c.result) << c.line;
    }
}

TEST_F(AnswerJudge, TwoLineFractions)
{
    CPT = "\\3\\/\\4\\";
    STU = "3";
    stuDEN = "4";
    prepareTypedAnswer();
    EXPECT_EQ(STU, CPT);

    CPT = "5";
    STU = "5";
    stuDEN = "1";  // a denominator 1 is dropped
    prepareTypedAnswer();
    EXPECT_EQ(STU, "5");

    CPT = "3";
    STU = "3";
    stuDEN = "4";  // a denominator typed for a one-line answer takes no part
    prepareTypedAnswer();
    EXPECT_EQ(STU, "3");
}

TEST_F(AnswerJudge, TextMatchesAndTheEmptyAnswer)
{
    CPT = "x+1";
    altCPT = "1+x";
    EXPECT_EQ(verdictFor("x+1"), "right");
    EXPECT_EQ(verdictFor("1+x"), "right");
    EXPECT_EQ(verdictFor("X+1"), "wrong");  // letter case counts
    CPT = "";
    altCPT = "";
    EXPECT_EQ(verdictFor(""), "wrong");
}

const std::string k309Digits(309, '9');

// The numeric comparison takes the whole answer as one number.
TEST_F(AnswerJudge, NumericComparisonNeedsTheWholeAnswerToBeTheNumber)
{
    CPTval = "yes";
    struct Case {
        const char* key;
        const char* answer;
        const char* verdict;
    };
    const Case cases[] = {
        {"2.5", "2.50", "right"},
        {"2.5", "2.5x", "wrong"},
        {"12", "12x", "wrong"},
        {"1234", "1,234", "right"},
        {"1,234", "1234", "right"},
        {"1,234", "1,234", "right"},
        {"1234", "1", "wrong"},
        {"1234", "1,999", "wrong"},
        {"1234", "12,34", "wrong"},
        {"1600000000", "1,600,000,000", "right"},
        {"0", "0.0", "right"},  // a number by its value, 0 as well
        {"0", "x", "wrong"},
        {"-.5", "-0.5", "right"},
        // a key that is not wholly a number is compared as text only
        {"12x", "12", "wrong"},
        {"12x", "12x", "right"},
        {"3/4", "3", "wrong"},
        {"2.5cm", "2.50", "wrong"},
        // a key in E notation is a number
        {"1.5E-05", ".000015", "right"},
        // Too many digits to be a number at all: wrong, not an overflow.
        {"16395", k309Digits.c_str(), "wrong"},
    };
    for (const auto& c : cases) {
        CPT = c.key;
        altCPT.clear();
        EXPECT_EQ(verdictFor(c.answer), c.verdict) << c.key << " vs " << c.answer;
    }
}

TEST_F(AnswerJudge, ListsOfNumbersMatchByTheirValuesInOrder)
{
    struct Case {
        const char* key;
        const char* alternative;
        const char* alt1;
        const char* answer;
        const char* verdict;
    };
    const Case cases[] = {
        {"-0.84,0.84", "-.84,0.84", "", "-.84,.84", "right"},
        {"-0.84,0.84", "-.84,0.84", "", "-0.84,0.84", "right"},
        {"-0.84,0.84", "-.84,0.84", "", "-0.84,.84", "right"},
        {"-0.84,0.84", "-.84,0.84", "", ".84,-.84", "wrong"},
        {"-0.84,0.84", "-.84,0.84", "", "-.84,.85", "wrong"},
        {"-0.84,0.84", "", "", "-.84,.84,1", "wrong"},
        {"-.75,+.75", "+.75,-.75", "", "-0.75,0.75", "right"},
        {"-.75,+.75", "+.75,-.75", "", "0.75,-0.75", "right"},
        {"-0.84,0.84", "", "-0.85,0.85", "-.85,.85", "right"},
        {"12,3", "", "", "1,23", "wrong"},
        {"12,3", "", "", "12,3", "right"},
        {"1,000", "", "", "1,0", "wrong"},
        {"2,x", "", "", "2.0,x", "right"},
        {"2,x", "", "", "x,2", "wrong"},
    };
    for (const auto& c : cases) {
        CPT = c.key;
        CPTval.clear();
        altCPT = c.alternative;
        ALT[1] = c.alt1;
        EXPECT_EQ(verdictFor(c.answer), c.verdict) << c.key << " vs " << c.answer;
    }
}

TEST_F(AnswerJudge, WholeNumberValue)
{
    EXPECT_EQ(wholeNumberValue("1,234,567"), 1234567);
    EXPECT_EQ(wholeNumberValue("-12.5"), -12.5);
    EXPECT_EQ(wholeNumberValue(".5"), 0.5);
    EXPECT_FALSE(wholeNumberValue("1,23"));
    EXPECT_FALSE(wholeNumberValue("1234,567"));
    EXPECT_FALSE(wholeNumberValue(",123"));
    EXPECT_FALSE(wholeNumberValue("12x"));
    EXPECT_FALSE(wholeNumberValue(""));
    EXPECT_FALSE(wholeNumberValue("-"));
    EXPECT_EQ(wholeNumberValue("1.5E-05"), 1.5E-05);
    EXPECT_EQ(wholeNumberValue("-2E+3"), -2000);
    EXPECT_FALSE(wholeNumberValue("2E"));
    EXPECT_FALSE(wholeNumberValue("E5"));
    EXPECT_FALSE(wholeNumberValue("1E+400"));  // past what a number can hold
    EXPECT_FALSE(wholeNumberValue(k309Digits));
}

// Any order means the answer's items in any order, never its characters.
TEST_F(AnswerJudge, AnyOrderComparesItemsNotCharacters)
{
    struct Case {
        const char* key;
        const char* answer;
        const char* verdict;
    };
    const Case cases[] = {
        {"12,3", "3,12", "right"},
        {"12,3", "1,23", "wrong"},
        {"12,3", "21,3", "wrong"},
        {"(x+1)(x-2)", "(x-2)(x+1)", "right"},
        {"(x+1)(x-2)", "(x-1)(x+2)", "wrong"},
        {"3(x+1)(x-2)", "3(x-2)(x+1)", "right"},
        {"(x+1)^{2}(x-2)", "(x-2)(x+1)^{2}", "right"},
        {"abc", "cab", "right"},  // the factors of a product, in any order anyway
        {"x+12", "x+21", "wrong"},
        {"(1,2),(3,4)", "(3,4),(1,2)", "right"},
    };
    for (const auto& c : cases) {
        CPT = c.key;
        ANYorder = "yes";
        EXPECT_EQ(verdictFor(c.answer), c.verdict) << c.key << " vs " << c.answer;
        EXPECT_EQ(ANYorder, "");  // the flag serves one check only
    }
    // It only ever turns a wrong verdict right: an accepted alternative stays accepted.
    CPT = "(x+1)(x-2)";
    altCPT = "x^{2}-x-2";
    ANYorder = "yes";
    EXPECT_EQ(verdictFor("x^{2}-x-2"), "right");
}

TEST_F(AnswerJudge, AcceptedAnswerList)
{
    CPT = "a";
    ALT[2] = "b";
    EXPECT_EQ(verdictFor("b"), "wrong");  // the list counts only when its first entry is set
    ALT[1] = "c";
    ALT[5] = "e";
    EXPECT_EQ(verdictFor("e"), "right");
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(ALT[n], "");
    ALT[1] = "c";
    EXPECT_EQ(verdictFor(""), "wrong");
}

TEST_F(AnswerJudge, PlottedAnswers)
{
    STUans = "2points";
    STUxy[1] = "(1,2)";
    STUxy[2] = "(3,4)";
    applyGraphAnswer();
    EXPECT_EQ(STU, "(1,2),(3,4)");

    STUans = "ellipse";
    CPT = "(0,2)(0,-2)(3,0)(-3,0)";
    STUxy[1] = "(3,0)";
    STUxy[2] = "(0,-2)";
    STUxy[3] = "(-3,0)";
    STUxy[4] = "(0,2)";
    STU.clear();
    applyGraphAnswer();
    EXPECT_EQ(STU, CPT);
    STUxy[4] = "(0,3)";
    STU.clear();
    applyGraphAnswer();
    EXPECT_EQ(STU, "");

    // Every expected point must be plotted, each once: a missing point or one plotted twice
    // leaves the answer unmatched.
    for (const char* fourth : {"", "(3,0)"}) {
        SCOPED_TRACE(fourth);
        STUxy[4] = fourth;
        STU.clear();
        applyGraphAnswer();
        EXPECT_EQ(STU, "");
        judgeAnswer();
        EXPECT_EQ(v, "wrong");
    }
    STUans = "exp";
    CPT = "(0,1)(1,2)(2,4)";
    STUxy[1] = "(1,2)";
    STUxy[2] = "";
    STUxy[3] = "";
    STU.clear();
    applyGraphAnswer();
    EXPECT_EQ(STU, "");
}

}  // namespace
}  // namespace vovevez
