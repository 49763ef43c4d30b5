// Products typed with their factors' signs moved, against real problems: in the factorings of
// sections 5.1 and 5.2 an even number of negations (a minus in front counting as one) leaves the
// same product and is right, an odd number gives the product's negative and is wrong; where the
// instructions ask for a leading negative to be taken out in front, for an expression not worked
// out, or for a named form (2.5's translations, 10.13's trigonometric form), the signs stay as
// the key writes them. Everywhere else, where no factoring is asked, a product's factors keep the
// signs they are written with (a monomial's factors, a property's or a translation's product, a
// product that is one term of a sum), but for the one sign of a product written on its first
// factor, which is the product's own: (-3)x is -3x. A fraction with both lines negated where
// neither holds a sum or a factoring is not the fraction, and a list never has more items than
// its key allows. Each case's value is also worked out independently: a right answer has the
// key's value, a wrong one the negative of it (or, ruled out by its form, the same value).
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "chapters/ch01/ch01.h"
#include "chapters/ch02/ch02.h"
#include "chapters/ch03/ch03.h"
#include "chapters/ch04/ch04.h"
#include "chapters/ch05/ch05.h"
#include "chapters/ch06/ch06.h"
#include "chapters/ch07/ch07.h"
#include "chapters/ch08/ch08.h"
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

// The radicals, pi and a function's value f(x) of two texts, each as a letter that neither text
// uses (the same radical the same letter), and the bar of a one-line fraction as "/": the texts as
// the exact reader values them, a form with radicals as the same polynomial in them.
void symbolsAsLetters(std::string& a, std::string& b)
{
    std::string free;
    for (char letter = 'z'; letter >= 'a'; --letter)
        if (a.find(letter) == std::string::npos && b.find(letter) == std::string::npos) free += letter;
    std::map<std::string, char> named;
    const auto rewrite = [&](std::string& text) {
        std::string out;
        for (std::size_t p = 0; p < text.size();) {
            std::size_t end = p;
            if (text.compare(p, 4, "sqr[") == 0) end = text.find(']', p) + 1;
            else if (text[p] == '\xD5') end = p + 1;
            else if (text.compare(p, 4, "f(x)") == 0) end = p + 4;
            if (end == p) {
                out += text[p++];
                continue;
            }
            const std::string symbol = text.substr(p, end - p);
            if (!named.count(symbol)) named[symbol] = free[named.size()];
            out += named[symbol];
            p = end;
        }
        if (out.find("\\/\\") == std::string::npos)
            for (char& ch : out)
                if (ch == '\\') ch = '/';
        text = out;
    };
    rewrite(a);
    rewrite(b);
}

// The items of a text that have values (the items of a list, split at its commas outside
// brackets), an equation as the difference of its sides.
std::vector<std::string> valuedItems(const std::string& text)
{
    std::vector<std::string> items{""};
    int depth = 0;
    for (char ch : text) {
        if (ch == '(' || ch == '[') ++depth;
        if (ch == ')' || ch == ']') --depth;
        if (ch == ',' && depth == 0) items.emplace_back();
        else items.back() += ch;
    }
    for (std::string& item : items) {
        const auto equals = item.find('=');
        if (equals != std::string::npos) item = "(" + item.substr(0, equals) + ")-(" + item.substr(equals + 1) + ")";
    }
    return items;
}

// True when every item of `typed` (negated where `negate`) has the value of an item of `key` and
// every item of `key` that of an item of `typed`, at random rational points in exact arithmetic.
::testing::AssertionResult sameItemValues(std::string key, std::string typed, bool negate, std::mt19937& random)
{
    symbolsAsLetters(key, typed);
    const std::vector<std::string> keyItems = valuedItems(key);
    std::vector<std::string> typedItems = valuedItems(typed);
    if (negate)
        for (std::string& item : typedItems) item = "-(" + item + ")";
    const auto valuedAmong = [&](const std::string& item, const std::vector<std::string>& others) {
        for (const std::string& other : others)
            if (testing::sameValues(item, {other}, random, 3, true)) return true;
        return false;
    };
    for (const std::string& item : typedItems)
        if (!valuedAmong(item, keyItems)) return ::testing::AssertionFailure() << item << " has no value of " << key;
    for (const std::string& item : keyItems)
        if (!valuedAmong(item, typedItems)) return ::testing::AssertionFailure() << item << " has no value of " << typed;
    return ::testing::AssertionSuccess();
}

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
        EXPECT_TRUE(sameItemValues(key, STU, c.value == Value::negated, random));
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

// The three mends of one round, every case typed against its own problem. A minus written on a
// product's first factor, its one sign, is the minus of the product: the bracket only groups
// ((-3)x is -3x as -(3x) is, 25+(-25)i is 25-25i). A sign on a later factor, two signed factors,
// and a product not multiplied out where a number or a simplified term is asked stay wrong. A fraction with both lines negated where neither holds a sum
// or a factoring is not the fraction asked, on one line or two; a fraction whose lines hold sums
// or factorings takes its signs moved in pairs, one sign moves to the front, and (-3/5)x is the
// coefficient -3/5. A list never has more items than its key: a double root may be written once,
// or twice where the key writes it once and roots are asked.
TEST_F(FactoringSignsTest, AFirstFactorsSignBothLinesNegatedAndAListLongerThanItsKey)
{
    const Value same = Value::same, negated = Value::negated, notWorkedOut = Value::notWorkedOut;
    const SignCase cases[] = {
        // A bracketed coefficient, alone or with its letters.
        {a405, 1, 0, 122001, "-9x^{2}", "(-9)x{up}2{down}", "right", same},
        {a406, 1, 0, 122461, "-9x^{10}", "(-9)x{up}10{down}", "right", same},
        {a406, 3, 2, 2, "-2x^{13}y^{9}z^{6}", "(-2)x{up}13{down}y{up}9{down}z{up}6{down}", "right", same},
        {a204, 7, 0, 122447, "-27x-20", "(-27)x-20", "right", same},
        {a204, 2, 0, 120123, "-2ab", "(-2)ab", "right", same},
        {a204, 2, 0, 120123, "-2ab", "(-2a)b", "right", same},
        {a601, 3, 0, 122613, "-25sqr[2]", "(-25){sqrt}2{sqrt}", "right", same},
        {a608, 4, 0, 122684, "-52isqr[5]", "(-52)(i{sqrt}5{sqrt})", "right", same},
        // a+bi with its imaginary part a bracketed negative number.
        {a1013, 4, 4, 123640, "4sqr[3]-4i", "4{sqrt}3{sqrt}+(-4)i", "right", same},
        {a1013, 7, 3, 123607, "-2.6-1.5i", "-2.6+(-1.5)i", "right", same},
        {a1013, 6, 3, 123604, "-8-8sqr[3]i", "-8+(-8{sqrt}3{sqrt})i", "right", same},
        {a609, 2, 0, 122692, "25-25i", "25+(-25)i", "right", same},
        {a609, 7, 0, 122697, "11-7i", "11+(-7)i", "right", same},
        // The negative greatest common factor taken out in brackets.
        {a501, 3, 0, 122723, "-m^{3}n^{2}(3mn+3+4m^{2}n^{2})",
         "(-m{up}3{down}n{up}2{down})(3mn+3+4m{up}2{down}n{up}2{down})", "right", same},
        // A term of a sum with its sign on its first factor.
        {a1105, 5, 1, 121030, "f(x)=x^{2}-8x+15", "f(x)=x{up}2{down}+(-8)(x)+15", "right", same},
        {a1009, 3, 2, 121960, "cos60\xBA" "cos45\xBA-sin60\xBAsin45\xBA",
         "cos60{deg}cos45{deg}+(-sin60{deg})(sin45{deg})", "right", notWorkedOut},
        {a1009, 1, 2, 123614, "cosxcosy-sinxsiny", "cosxcosy+(-sinx)siny", "right", notWorkedOut},
        // A sign on a later factor.
        {a405, 3, 0, 120312, "-2b", "2(-b)", "wrong", same},
        {a204, 2, 0, 120123, "-2ab", "2a(-b)", "wrong", same},
        {a1009, 1, 2, 123614, "cosxcosy-sinxsiny", "cosxcosy+sinx(-siny)", "wrong", notWorkedOut},
        {a1012, 1, 2, 121660, "a^{2}+c^{2}-2accosB", "a{up}2{down}+c{up}2{down}+2ac(-cos B)", "wrong", notWorkedOut},
        // Two or more signed factors.
        {a405, 3, 0, 120306, "8x", "(-8)(-x)", "wrong", same},
        {a104, 7, 0, 120036, "17\xB7" "12", "(-17){dot}(-12)", "wrong", same},
        {a205, 4, 0, 120137, "n(6^{3})", "(-n)(-6{up}3{down})", "wrong", same},
        {a1013, 4, 3, 121220, "12sqr[3]+12i", "12{sqrt}3{sqrt}+(-12)(-i)", "wrong", same},
        {a1009, 1, 5, 121958, "cosxcosy+sinxsiny", "cosxcosy+(-sinx)(-siny)", "wrong", notWorkedOut},
        // Not multiplied out where a number or a simplified term is asked.
        {a202, 3, 0, 120100, "-15", "(-5)(3)", "wrong", same},
        {a204, 3, 0, 122493, "8x-16", "8x+(-4)(4)", "wrong", same},
        // Beside them: the same shapes that were right stay right, and the loosening reaches no
        // later factor and no product left to work out.
        {a1013, 4, 4, 123640, "4sqr[3]-4i", "4{sqrt}3{sqrt}+(-4i)", "right", same},
        {a405, 1, 0, 122001, "-9x^{2}", "-(9x{up}2{down})", "right", same},
        {a204, 7, 0, 122447, "-27x-20", "(-27)(x)-20", "right", same},
        {a1012, 1, 2, 121660, "a^{2}+c^{2}-2accosB", "a{up}2{down}+c{up}2{down}+(-2)ac cos B", "right", notWorkedOut},
        {a406, 1, 0, 122461, "-9x^{10}", "x{up}10{down}(-9)", "wrong", same},
        {a406, 1, 0, 122461, "-9x^{10}", "(-3)(3)x{up}10{down}", "wrong", same},
        {a204, 7, 0, 122447, "-27x-20", "x(-27)-20", "wrong", same},
        {a204, 3, 0, 122493, "8x-16", "(-4)(4)+8x", "wrong", same},
        {a1012, 1, 2, 121660, "a^{2}+c^{2}-2accosB", "a{up}2{down}+c{up}2{down}+2(-a)c cos B", "wrong", notWorkedOut},
        {a405, 3, 0, 120306, "8x", "-(-8)x", "wrong", same},
        {a501, 3, 0, 122723, "-m^{3}n^{2}(3mn+3+4m^{2}n^{2})",
         "m{up}3{down}n{up}2{down}(-3mn-3-4m{up}2{down}n{up}2{down})", "wrong", same},
        // Both lines negated, neither holding a sum or a factoring: on one line or two, in a
        // list, on a side of an equation, after a plus-or-minus.
        {a1009, 4, 1, 123123, "\\35\\/\\37\\", "(-35)/(-37)", "wrong", same},
        {a1009, 4, 1, 123123, "\\35\\/\\37\\", "-35{down}-37", "wrong", same},
        {a1104, 3, 1, 123162, "\\2\\/\\x\\", "(-2)/(-x)", "wrong", same},
        {a1007, 6, 1, 123473, "\xD5/6", "(-{pi})/(-6)", "wrong", same},
        {a712, 4, 1, 123718, "y=\xB1x/5", "y={pm}(-x)/(-5)", "wrong", notWorkedOut},
        {a106, 5, 0, 122165, "44\\3", "(-44)/(-3)", "wrong", same},
        {a106, 7, 0, 122167, "9a\\10", "(-9a)/(-10)", "wrong", same},
        {a205, 6, 0, 122456, "n/6=-7", "(-n)/(-6)=-7", "wrong", same},
        {a304, 5, 0, 122345, "2,1/2", "2,(-1)/(-2)", "wrong", same},
        {a403, 5, 0, 122435, "\\x^{7}\\/\\y^{5}\\", "-x{up}7{down}{down}-y{up}5{down}", "wrong", same},
        {a606, 5, 0, 122665, "9/4", "(-9)/(-4)", "wrong", same},
        {a1009, 4, 1, 123123, "\\35\\/\\37\\", "-35/-37", "wrong", same},
        {a705, 1, 0, 124003, "y=3x/2-7", "y=(-3x)/(-2)-7", "wrong", same},
        // One sign on a line or in front, sums and factorings with signs moved in pairs, and a
        // number fraction with its sign as a coefficient stay right.
        {a1009, 4, 1, 123123, "\\35\\/\\37\\", "35{down}37", "right", same},
        {a1009, 4, 1, 123123, "\\35\\/\\37\\", "(-35)/37", "wrong", negated},
        {a504, 1, 0, 1, "\\x+4\\/\\x-3\\", "(-x-4)/(-x+3)", "right", same},
        {a504, 1, 0, 1, "\\x+4\\/\\x-3\\", "(-x-4)/(x-3)", "wrong", negated},
        {a505, 1, 0, 120418, "\\3(x+5)\\/\\20(x+4)\\", "(-3)(x+5)/((-20)(x+4))", "right", same},
        {a705, 1, 0, 124067, "y=-3x/5-3", "y=(-3/5)x-3", "right", same},
        {a705, 1, 0, 124067, "y=-3x/5-3", "y=3x/(-5)-3", "right", same},
        // A list longer than its key, and a double root once or twice where roots are asked.
        {a803, 3, 0, 123772, "180,180", "180,180,180", "wrong", same},
        {a803, 3, 0, 123772, "180,180", "180,180", "right", same},
        {a803, 2, 0, 124001, "10%", "10%,10%", "wrong", notWorkedOut},
        {a305, 1, 0, 124009, "-2,-2", "-2", "right", same},
        {a305, 1, 0, 124009, "-2,-2", "-2,-2,-2", "wrong", same},
        {a306, 5, 0, 124006, "-4,-4", "-4", "right", same},
        {a306, 5, 0, 124006, "-4,-4", "-4,-4,-4", "wrong", same},
        {a310, 1, 0, 124001, "0", "0,0", "right", same},
        {a310, 1, 0, 124001, "0", "0,0,0", "wrong", same},
    };
    expectSignVerdicts(cases);
}

// A first factor 1 or -1 written in brackets before a letter or a bracket is the coefficient 1
// that is not written, as it is written without the bracket: (-1)b is -1b, which is -b, and
// (1)ab is ab. Before a times sign, a later factor or a second signed factor it stays a factor
// of a product still to be worked out, as the same product without the bracket does.
TEST_F(FactoringSignsTest, ABracketedOneOrMinusOneAsAFirstFactor)
{
    const Value same = Value::same, notWorkedOut = Value::notWorkedOut;
    const SignCase cases[] = {
        {a202, 1, 6, 3, "-b", "(-1)b", "right", same},
        {a202, 1, 6, 3, "-b", "(-1)(b)", "right", same},
        {a204, 2, 0, 1, "ab", "(1)ab", "right", same},
        {a502, 6, 0, 124526, "-(3x-1)(2x-9)", "(-1)(3x-1)(2x-9)", "right", same},
        {a502, 6, 0, 124526, "-(3x-1)(2x-9)", "(-1)(2x-9)(3x-1)", "right", same},
        {a705, 1, 3, 125030, "x-y=-1", "x+(-1)y=-1", "right", same},
        {a705, 1, 3, 6, "x-y=3", "x+(-1)y=3", "right", same},
        {a1005, 5, 3, 125331, "-tan45\xBA", "(-1)tan45{deg}", "right", notWorkedOut},
        {a1103, 8, 8, 125454, "f(x)=-(x+4)^{3}-4", "f(x)=(-1)(x+4){up}3{down}-4", "right", same},
        {a1104, 5, 2, 125461, "-sqr[x-2]", "(-1){sqrt}x-2{sqrt}", "right", same},
        {a1101, 2, 1, 125436, "-2a^{3}-a^{2}-3a", "-2a{up}3{down}+(-1)a{up}2{down}-3a", "right", same},
        {a602, 2, 0, 124622, "-sqr[2x]", "(-1){sqrt}2x{sqrt}", "right", same},
        {a202, 1, 0, 120098, "-9", "(-1)(9)", "right", same},
        {a405, 3, 0, 120312, "-2b", "(-1)(2b)", "right", same},
        {a204, 3, 0, 122493, "8x-16", "8x+(-1)(16)", "right", same},
        {a1009, 1, 2, 123614, "cosxcosy-sinxsiny", "cosxcosy+(-1)sinxsiny", "right", notWorkedOut},
        {a501, 3, 0, 122723, "-m^{3}n^{2}(3mn+3+4m^{2}n^{2})",
         "(-1)m{up}3{down}n{up}2{down}(3mn+3+4m{up}2{down}n{up}2{down})", "right", same},
        // The same products without the bracket, right as they were.
        {a202, 1, 6, 3, "-b", "-1b", "right", same},
        {a204, 2, 0, 1, "ab", "1ab", "right", same},
        {a502, 6, 0, 124526, "-(3x-1)(2x-9)", "-1(3x-1)(2x-9)", "right", same},
        {a705, 1, 3, 125030, "x-y=-1", "x-1y=-1", "right", same},
        {a202, 1, 0, 120098, "-9", "-1(9)", "right", same},
        {a204, 3, 0, 122493, "8x-16", "8x-1(16)", "right", same},
        // A factor -1 after another factor, two signed factors, a times sign, or a factor other
        // than 1 and -1: wrong, as they were.
        {a202, 1, 6, 3, "-b", "b(-1)", "wrong", same},
        {a202, 1, 6, 3, "-b", "(-1)(-b)", "wrong", Value::negated},
        {a202, 1, 0, 120098, "-9", "-1{dot}9", "wrong", same},
        {a202, 1, 0, 120098, "-9", "(-1){dot}9", "wrong", same},
        {a202, 3, 0, 120100, "-15", "(-5)(3)", "wrong", same},
        {a204, 3, 0, 122493, "8x-16", "8x+(-4)(4)", "wrong", same},
        {a405, 3, 0, 120306, "8x", "(-8)(-x)", "wrong", same},
        {a405, 3, 0, 120312, "-2b", "2(-b)", "wrong", same},
    };
    expectSignVerdicts(cases);
}

}  // namespace
}  // namespace vovevez
