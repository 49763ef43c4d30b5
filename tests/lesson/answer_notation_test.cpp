// The canonical comparison of answers, typed through the real answer editor and judged by the
// check: for each kind of notation a student may use, right answers written another way are
// accepted and wrong answers that differ only in form are rejected.
#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "support/fixture.h"
#include "support/typed_answer.h"

namespace vovevez::testing {
namespace {

// One problem record and an answer typed against it.
struct NotationCase {
    const char* key;           // CPT
    const char* keys;          // what the student types
    const char* verdict;
    const char* alternative = "";  // altCPT
    const char* instructions = "";
    const char* numeric = "";      // CPTval
    const char* accepted1 = "";    // ALT(1), ALT(2)
    const char* accepted2 = "";
};

class AnswerNotationTest : public SharedStateTest {
protected:
    void SetUp() override
    {
        SharedStateTest::SetUp();
        LessonForm::setNotationConstants();
    }

    template <std::size_t N>
    static void expectVerdicts(const NotationCase (&cases)[N])
    {
        for (const NotationCase& c : cases) {
            CPT = c.key;
            altCPT = c.alternative;
            INSTRUCTIONS = c.instructions;
            CPTval = c.numeric;
            ANYorder.clear();
            STUans.clear();
            for (int n = 1; n <= 9; ++n) ALT[n].clear();
            ALT[1] = c.accepted1;
            ALT[2] = c.accepted2;
            EXPECT_EQ(typedVerdict(c.keys), c.verdict) << c.keys << " against " << c.key << " (typed " << STU << ")";
        }
    }
};

TEST_F(AnswerNotationTest, TermsAndFactorsInAnyOrder)
{
    const NotationCase cases[] = {
        {"-3a-3h+3", "3-3h-3a", "right"},
        {"-3a-3h+3", "-3h+3-3a", "right"},
        {"-3a-3h+3", "3-3h+3a", "wrong"},  // a sign slip
        {"-3a-3h+3", "3-3a", "wrong"},
        {"sinxcosy+cosxsiny", "cosxsiny+sinxcosy", "right"},
        {"sinxcosy+cosxsiny", "cosysinx+sinycosx", "right"},
        {"sinxcosy+cosxsiny", "sinxsiny+cosxcosy", "wrong"},
        {"sinxcosy+cosxsiny", "sinxcosy-cosxsiny", "wrong"},
        {"x-5", "-5+x", "right"},
        {"16+16i", "16i+16", "right"},
        {"-4isqr[5]", "-4{sqrt}5{sqrt}i", "right"},
        {"-4isqr[5]", "4i{sqrt}5{sqrt}", "wrong"},
        {"z^{a+b}", "z{up}b+a{down}", "right"},
        {"z^{a+b}", "z{up}ab{down}", "wrong"},
        {"9^{7}y^{42}", "y{up}42{down}9{up}7{down}", "right"},
        {"9a^{12}b^{9}", "9b{up}9{down}a{up}12{down}", "right"},
        {"9a^{12}b^{9}", "9a{up}9{down}b{up}12{down}", "wrong"},
        {"(x-6)(3x+4)", "(4+3x)(x-6)", "right"},
        // The minus in front and a factor's sign moved in a pair: the same product.
        {"-(x-6)(3x+4)", "(6-x)(3x+4)", "right"},
        {"-(x-6)(3x+4)", "-(6-x)(3x+4)", "wrong"},  // one sign moved alone
        {"x^{2}", "2x", "wrong"},
        {"2x", "x{up}2", "wrong"},
        {"-(a+b)", "-(b+a)", "right"},
        {"-(a+b)", "-a+b", "wrong"},
        {"-(a+b)", "-a-b", "wrong"},  // expanded, where the key is not
        {"3(x+1)", "3(1+x)", "right"},
        {"3(x+1)", "3x+3", "wrong"},
        {"2x+14y", "x+x+14y", "wrong"},  // like terms not combined
        {"319r20", "20r319", "wrong"},   // a quotient and its remainder keep their places
        {"319r20", "319r20", "right"},
    };
    expectVerdicts(cases);
}

TEST_F(AnswerNotationTest, FractionsOnOneLineOrTwoAndBracketsThatCarryMeaning)
{
    const NotationCase cases[] = {
        {"\\sinx\\/\\cosx\\", "sinx/cosx", "right"},
        {"\\sinx\\/\\cosx\\", "sinx{down}cosx", "right"},
        {"\\sinx\\/\\cosx\\", "cosx/sinx", "wrong"},
        {"\\5\\/\\x\\", "5/x", "right"},
        {"\\1\\/\\9\\", "1/9", "right"},
        {"\\1\\/\\9\\", "2/18", "wrong"},  // not reduced
        {"\\-4\\/\\3\\", "-4/3", "right", "\\4\\/\\-3\\"},
        {"\\-4\\/\\3\\", "(-4)/3", "right", "\\4\\/\\-3\\"},
        {"\\-4\\/\\3\\", "-(4/3)", "right", "\\4\\/\\-3\\"},
        {"\\-4\\/\\3\\", "4/3", "wrong", "\\4\\/\\-3\\"},
        {"\\-4\\/\\3\\", "-3/4", "wrong", "\\4\\/\\-3\\"},
        {"\\2a+3\\/\\a\\", "(2a+3)/(a)", "right"},
        {"\\2a+3\\/\\a\\", "(3+2a)/a", "right"},
        {"\\2a+3\\/\\a\\", "2a+3{down}a", "right"},
        {"\\2a+3\\/\\a\\", "2a+3/a", "wrong"},  // 2a plus 3/a
        {"\\x+4\\/\\x-3\\", "(x+4)/(x-3)", "right"},
        {"\\x+4\\/\\x-3\\", "x+4/x-3", "wrong"},
        {"\\17\\/\\8x\\", "17/(8x)", "right"},
        {"\\17\\/\\8x\\", "17/8x", "wrong"},  // 17/8 times x, or 17 over 8x: no telling
        {"1/2", "2/4", "wrong"},
        {"x+1", "(x+1)", "right"},
        {"(x+1)(x-2)", "((x+1))(x-2)", "right"},
        {"\\1\\/\\2\\", ".5", "wrong"},  // a decimal where the fraction is asked
        {".5", "1/2", "wrong"},
        {"2`1/3", "2 1/3", "right"},
        {"2`1/3", "21/3", "wrong"},
        {"2`1/3", "7/3", "wrong"},
    };
    expectVerdicts(cases);
}

TEST_F(AnswerNotationTest, NumbersByTheirValue)
{
    const char* noCommas = "Write in decimal notation. Do NOT use commas.";
    const char* listed = "Solve for the missing amounts. Separate the 2 answers with a comma.";
    const NotationCase cases[] = {
        {"10%", ".10", "right", ".1"},
        {"10%", "0.10", "right", ".1"},
        {"10%", "10.0%", "right", ".1"},
        {"10%", ".01", "wrong", ".1"},
        {".10", ".1", "right"},
        {"362.5", "362.50", "right"},
        {"81", "81.00", "right"},
        {"2", "2.0", "right"},
        {"-.5", "-0.50", "right"},
        {"5", "+5", "right"},
        {"5", "-5", "wrong"},
        {"x=.5", "x=0.5", "right"},
        {"4,522", "4522", "right"},
        {"4522", "4,522", "right"},
        {"4522", "45,22", "wrong"},
        {"70000", "70,000", "wrong", "", noCommas},
        {"70000", "70000", "right", "", noCommas},
        {"170,230", "170230", "wrong", "", listed},
        {"170,230", "170,230", "right", "", listed},
        {"seventhousandthreehundredthree", "seven thousand, three hundred three", "right"},
        {"seventhousandthreehundredthree", "seven thousand three hundred three", "right"},
        {"seventhousandthreehundredthree", "seven thousand, three hundred, three", "wrong"},
        {"seventhousandthreehundredthree", "seven thousand, three hundred thirty", "wrong"},
        {"twenty-four", "twenty-four", "right"},
    };
    expectVerdicts(cases);
}

TEST_F(AnswerNotationTest, RelationsFromEitherSide)
{
    const NotationCase cases[] = {
        {"x>11", "11<x", "right"},
        {"x>11", "11>x", "wrong"},
        {"x>11", "x<11", "wrong"},
        {"x\xB3-11", "-11{le}x", "right"},
        {"x\xB3-11", "-11<x", "wrong"},
        {"-4<x<4", "4>x>-4", "right"},
        {"-4<x<4", "-4>x>4", "wrong"},
        {"-4<x<4", "x<4", "wrong"},
        {"x=5", "5=x", "right"},
        {"y=2x-6", "y=-6+2x", "right"},
        {"y=2x-6", "y=-2x+6", "wrong"},
        {"x<-4or>4", "x>4orx<-4", "right"},
        {"x<-4or>4", "x<-4orx>4", "right"},
        {"x<-4or>4", "4<xor-4>x", "right"},
        {"x<-4or>4", "x<4orx>-4", "wrong"},
        {"x<-4or>4", "x<-4andx>4", "wrong"},
        {"x\xA3" "1orx\xB3" "3", "x{ge}3orx{le}1", "right"},
        {"x\xA3" "1orx\xB3" "3", "x{le}3orx{ge}1", "wrong"},
        {"-5<x<5", "x<5andx>-5", "right", "x>-5andx<5"},
    };
    expectVerdicts(cases);
}

TEST_F(AnswerNotationTest, ListsInAnyOrderOnlyWhereTheQuestionFixesNone)
{
    const char* zeros = "Use Descartes' Rule of signs. List the possible number of POSITIVE real zeros.";
    const char* factorsInOrder = "List all the factors in order. Separate them with commas.";
    const char* amounts = "Solve for the missing amounts. Separate the 2 answers with a comma.";
    const char* roots = "Solve the equation. Separate each solution with a comma.";
    const NotationCase cases[] = {
        // Another accepted answer lists the items in another order: any order is right.
        {"-8,4", "4,-8", "right", "4,-8", roots},
        {"0,2,3", "3,2,0", "right", "0,3,2", "", "", "2,0,3"},
        {"0,2,3", "0,2", "wrong", "0,3,2", "", "", "2,0,3"},
        {"0,2,3", "0,2,3,3", "wrong", "0,3,2", "", "", "2,0,3"},
        // Listing without an order asked.
        {"0,2,4", "4,2,0", "right", "", zeros},
        {"0,2,4", "4,2", "wrong", "", zeros},
        // The order is asked, or fixed by the question.
        {"1,2,4", "4,2,1", "wrong", "", factorsInOrder},
        {"1,2,4", "1,2,4", "right", "", factorsInOrder},
        {"170,230", "230,170", "wrong", "", amounts},
        {"(4,-7)", "(-7,4)", "wrong"},
        {"(4,-7)", "(4,-7)", "right"},
        {"rises,falls", "falls,rises", "wrong", "", "Describe the left-hand then the right hand behavior."},
        // A double root once or twice, twice where the key writes it once only where roots are
        // asked, and never more often.
        {"8,8", "8", "right", "8,8"},
        {"10", "10,10", "right", "", roots},
        {"10", "10,10,10", "wrong", "", roots},
        {"10,10", "10,10,10", "wrong", "", roots},
        {"8,8", "8,-8", "wrong", "8,8"},
        {"170,170", "170,170,170", "wrong", "", amounts},
        {"4x", "4x,4x", "wrong", "", amounts},
        // A plus-or-minus and the two items it stands for.
        {"\xB1" "9i", "9i,-9i", "right"},
        {"\xB1" "9i", "-9i,9i", "right"},
        {"\xB1" "9i", "{pm}9i", "right"},
        {"\xB1" "9i", "9i", "wrong"},
        {"\xB1" "9i", "9,-9", "wrong"},
        {"3\xB1sqr[2]", "3+{sqrt}2{sqrt},3-{sqrt}2{sqrt}", "right"},
        {"3\xB1sqr[2]", "3-{sqrt}2{sqrt},3+{sqrt}2{sqrt}", "right"},
        {"3\xB1sqr[2]", "3+{sqrt}2{sqrt}", "wrong"},
        {"\\1\xB1sqr[5]\\/\\2\\", "(1+{sqrt}5{sqrt})/2,(1-{sqrt}5{sqrt})/2", "right"},
        {"y=\xB1" "5x/4", "y=5x/4,y=-5x/4", "right"},
    };
    expectVerdicts(cases);
}

TEST_F(AnswerNotationTest, DegreeMarksIntervalsAndTheTimesKey)
{
    const NotationCase cases[] = {
        // The degree mark may be left out where the numeric comparison is allowed.
        {"31.1\xBA", "31.1", "right", "", "", "yes"},
        {"31.1\xBA", "31.1{deg}", "right", "", "", "yes"},
        {"31.1\xBA", "31.2", "wrong", "", "", "yes"},
        {"31.1\xBA", "31.1", "wrong"},
        {"31.1\xBA", "31.1{deg}", "right"},
        {"sin50\xBA", "sin50", "wrong"},
        {"53.9\xBA", "53.9{deg}", "right", "53.9", "", "yes"},
        {"53.9\xBA", "53.9", "right", "53.9", "", "yes"},
        // Never added where the key has none: an angle in radians, a length.
        {"3.1", "3.1", "right", "", "", "yes"},
        {"3.1", "3.1{deg}", "wrong", "", "", "yes"},
        {"-1.6", "-1.6{deg}", "wrong", "", "", "yes"},
        {"36.2", "36.2{deg}", "wrong", "", "", "yes"},
        // A range in interval notation.
        {"-1\xA3x\xA3" "1", "[-1,1]", "right"},
        {"-1\xA3x\xA3" "1", "(-1,1)", "wrong"},
        {"-1\xA3x\xA3" "1", "[-1,2]", "wrong"},
        {"-\xD5/2\xA3y\xA3\xD5/2", "[-{pi}/2,{pi}/2]", "right"},
        {"-\xA5<x<\xA5", "(-{inf},{inf})", "right"},
        // The multiplication dot, or the letter x, between the numbers of scientific notation.
        {"7x10^{3}", "7{dot}10{up}3", "right"},
        {"7x10^{3}", "7x10{up}3", "right"},
        {"7x10^{3}", "7{dot}10{up}4", "wrong"},
        {"7.58x10^{-10}", "7.58{dot}10{up}-10", "right"},
        // Terms keep their order where the instructions ask for descending powers.
        {"x^{2}+3x-1", "3x+x{up}2{down}-1", "wrong", "", "Write all polynomials with exponents in descending order."},
        {"x^{2}+3x-1", "x{up}2{down}+3x-1", "right", "", "Write all polynomials with exponents in descending order."},
        {"x^{2}+3x-1", "3x+x{up}2{down}-1", "right"},
        // Radicals are not simplified for the student.
        {"2sqr[2]", "{sqrt}8{sqrt}", "wrong"},
        {"2sqr[2]", "2{sqrt}2{sqrt}", "right"},
    };
    expectVerdicts(cases);
}

// The common logarithm with or without its base, a key's power of a product of letters written
// out, and a key's power 1/2 as the square root; where the key writes the product of powers or
// the root, or the instructions speak of exponents or radicals, the form asked.
TEST_F(AnswerNotationTest, LogarithmsPowersAndRootsInOtherNotations)
{
    const char* powerRule = "Simplify using the POWER rule for exponents. ";
    const char* rationalExponent = "Write the radical with a rational exponent.";
    const char* radicalExpression = "Simplify the radical expression.";
    const NotationCase cases[] = {
        {"log^{10}1=0", "log1=0", "right"},
        {"log^{10}1=0", "log{down}10{up}1=0", "right"},
        {"log^{10}1=0", "log{down}2{up}1=0", "wrong"},  // another base
        {"log^{10}1=0", "ln1=0", "wrong"},
        {"log^{10}1=0", "log1=1", "wrong"},
        {"log^{7}1=0", "log1=0", "wrong"},  // log alone is the logarithm to the base 10
        {"log^{6}(jk)^{2}", "log{down}6{up}(j{up}2{down}k{up}2{down})", "right"},
        {"log^{6}(jk)^{2}", "log{down}6{up}(jk{up}2{down})", "wrong"},  // (jk)^2 is not jk^2
        {"log^{6}(jk)^{2}", "log{down}6{up}(j{up}2{down}k)", "wrong"},
        {"log^{6}(jk)^{2}", "log{down}6{up}(jk)", "wrong"},
        {"log^{6}(jk)^{2}", "log{down}6{up}(j{up}2{down}k{up}2{down})", "right", "", "Simplify."},
        {"x^{1\\2}", "{sqrt}x{sqrt}", "right"},
        {"x^{1\\2}", "x{up}1/2", "right"},
        {"x^{1\\2}", "x{up}1/3", "wrong"},
        {"x^{1\\2}", "{sqrt}x+1{sqrt}", "wrong"},
        {"x^{1\\2}", "1/{sqrt}x{sqrt}", "wrong"},
        // The power 1/2 of a base for the key's square root of that base.
        {"sqr[x-3]", "(x-3){up}1/2", "right"},
        {"sqr[x-3]", "x-3{up}1/2", "wrong"},  // only 3 raised
        {"sqr[x-3]", "(x-3){up}1/3", "wrong"},
        // The form the key or the instructions ask for.
        {"sqr[x-3]", "(x-3){up}1/2", "wrong", "", radicalExpression},
        {"a^{2}b^{2}", "(ab){up}2", "wrong"},
        {"(xy)^{3}", "x{up}3{down}y{up}3", "right"},
        {"(xy)^{3}", "x{up}3{down}y{up}3", "wrong", "", powerRule},
        {"(xy)^{3}", "(xy){up}3", "right", "", powerRule},
        {"17^{1\\2}", "{sqrt}17{sqrt}", "right"},
        {"17^{1\\2}", "{sqrt}17{sqrt}", "wrong", "", rationalExponent},
        {"17^{1\\2}", "{sqrt}17{sqrt}", "wrong", "", radicalExpression},
        {"17^{1\\2}", "17{up}1/2", "right", "", rationalExponent},
    };
    expectVerdicts(cases);
}

// The accepted-answer list and the any-order switch go through the same comparison.
TEST_F(AnswerNotationTest, AcceptedAnswersAndTheAnyOrderSwitch)
{
    CPT = "n+n+1+n+2=18";
    ALT[1] = "3n+3=18";
    EXPECT_EQ(typedVerdict("3+3n=18"), "right");
    EXPECT_EQ(ALT[1], "");  // emptied by the match

    CPT = "\xB1" "1,\xB1" "7";
    ANYorder = "yes";
    EXPECT_EQ(typedVerdict("7,-7,1,-1"), "right");
    EXPECT_EQ(ANYorder, "");
    ANYorder = "yes";
    EXPECT_EQ(typedVerdict("7,-7,1"), "wrong");
}

}  // namespace
}  // namespace vovevez::testing
