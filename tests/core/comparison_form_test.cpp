#include <gtest/gtest.h>

#include <string>

#include "core/comparison_form.h"
#include "core/filter.h"
#include "platform/runtime.h"
#include "support/fixture.h"

namespace vovevez {
namespace {

using ComparisonFormTest = testing::SharedStateTest;

const std::string kUp = "\x1E";
const std::string kDown = "\x1F";

std::string comparisonFormOf(const std::string& shown)
{
    ANS = shown;
    ansTOcpt();
    EXPECT_EQ(v, CPT);
    return CPT;
}

std::string typed(const std::string& text)
{
    v = text;
    FILTER();
    return v;
}

TEST_F(ComparisonFormTest, ShownAnswerBecomesComparisonForm)
{
    struct Case {
        std::string shown;
        std::string comparison;
    };
    const Case cases[] = {
        {"x" + kUp + "2" + kDown, "x^{2}"},
        {"x" + kUp + "5" + kDown, "x" + kUp + "5" + kDown},  // other exponents keep display form
        {"1x" + kUp + "3" + kDown, "x^{3}"},
        {"y" + kUp + "4" + kDown + "+x" + kUp + "3" + kDown, "y^{4}+x^{3}"},
        {"[#8]", "sqr[#8]"},
        {"2[3]+[5]", "2sqr[3]+sqr[5]"},
        {"x`=`5", "x=5"},      // hard blanks of the display are spacing
        {" 3\\4", "3/4"},      // the printed slash is the fraction bar
        {"x\\y", "x/y"},
    };
    for (const auto& c : cases) EXPECT_EQ(comparisonFormOf(c.shown), c.comparison) << c.shown;
}

// The shown mixed number and what a student types for it agree, and neither reads as the
// improper fraction with the same digits.
TEST_F(ComparisonFormTest, MixedNumbersMatchWhatTheStudentTypes)
{
    EXPECT_EQ(comparisonFormOf(" 2`1\\3"), "2`1/3");
    EXPECT_EQ(typed("2 1/3"), "2`1/3");
    EXPECT_NE(typed("21/3"), "2`1/3");

    struct Case {
        std::string shown;
        std::string typedAnswer;
    };
    const Case cases[] = {
        {" 2`1\\3", "2 1/3"},
        {"-2`1\\3", "-2 1/3"},
        {" 12` 3\\ 4", "12 3/4"},  // joined from number texts
        {"x`=` 5`1\\2", "x = 5 1/2"},
        {" 3`1\\2`cups", "3 1/2 cups"},
    };
    for (const auto& c : cases) EXPECT_EQ(comparisonFormOf(c.shown), typed(c.typedAnswer)) << c.shown;

    // A generator that joins number texts and cleans them gets the same form.
    v = platform::Str(2) + platform::Str(1) + "/" + platform::Str(3);
    FILTER();
    EXPECT_EQ(v, comparisonFormOf(" 2`1\\3"));
}

TEST_F(ComparisonFormTest, ToCPTConvertsOnlyTheSmallExponents)
{
    v = "x" + kUp + "2" + kDown + "+1y";
    ToCPT();
    EXPECT_EQ(v, "x^{2}+y");

    v = "3`x\\[2]";  // hard blank, printed slash and radical bracket stay as they are
    ToCPT();
    EXPECT_EQ(v, "3`x\\[2]");
}

TEST_F(ComparisonFormTest, GetAnsCptSplitsAStoredEntry)
{
    v = "cos x csc x;cot x;cotx";
    getAnsCpt();
    EXPECT_EQ(PROBLEM, "cos x csc x");
    EXPECT_EQ(ANS, "cot x");
    EXPECT_EQ(CPT, "cotx");  // taken as it is, not cleaned
    EXPECT_EQ(v, "cot x;cotx");

    v = "tan x;sin x/cos x;\\sinx\\/\\cosx\\;more";
    getAnsCpt();
    EXPECT_EQ(ANS, "sin x/cos x");
    EXPECT_EQ(CPT, "\\sinx\\/\\cosx\\;more");

    v = "2+2;4 ";
    getAnsCpt();
    EXPECT_EQ(PROBLEM, "2+2");
    EXPECT_EQ(ANS, "4 ");
    EXPECT_EQ(CPT, "4 ");
    EXPECT_EQ(v, "2+2;4 ");  // a two-part entry leaves v alone
}

TEST_F(ComparisonFormTest, GetAnsCptWithoutSeparatorIsACallerError)
{
    v = "no separator";
    try {
        getAnsCpt();
        FAIL() << "expected a run-time failure";
    } catch (const platform::RuntimeFailure& failure) {
        EXPECT_EQ(failure.number(), platform::errInvalidCall);
    }
}

}  // namespace
}  // namespace vovevez
