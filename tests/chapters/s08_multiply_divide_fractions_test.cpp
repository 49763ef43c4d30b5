// Section 1.8's generator: records on fixed seeds, the answer texts of setANSWER, the rules that
// each level keeps, and every answer key recomputed from the problem as shown with exact
// fractions.
#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/fraction_forms.h"
#include "chapters/ch01/s08_multiply_divide_fractions.h"
#include "core/redraw.h"
#include "fraction_values.h"
#include "generator_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using FractionProductsTest = testing::GeneratorTest;
using Case = testing::RecordCase;
using platform::CStr;
using testing::describe;
using testing::inverse;
using testing::normal;
using testing::Rational;
using testing::shownValue;

// The numbers drawn, as the table writes them: X(1..4) | Y(1..4) | n1,n2,n3 | a1/b1,a2/b2,a3/b3 |
// N0/D0 | WholeNum;Fraction;Mixed
std::string drawnNow()
{
    std::string o;
    for (int n = 1; n <= 4; ++n) o += CStr(X[n]) + (n < 4 ? "," : "|");
    for (int n = 1; n <= 4; ++n) o += CStr(Y[n]) + (n < 4 ? "," : "|");
    // What n1 and n2 hold depends on the level. At level 1, type 2 they are the factors 11 and 4
    // multiplied in crosswise: X 15,11 over Y 1,13 becomes 165/4 and 44/143. At level 8, type 1
    // they are the numerators 19 and 25 of the two sums, both over 21.
    o += CStr(n1) + "," + CStr(n2) + "," + CStr(n3) + "|";
    o += CStr(a1) + "/" + CStr(b1) + "," + CStr(a2) + "/" + CStr(b2) + "," + CStr(a3) + "/" + CStr(b3) + "|";
    o += CStr(N0) + "/" + CStr(D0) + "|" + WholeNum + ";" + Fraction + ";" + Mixed;
    return o;
}

// Each row gives level, type and seed, then the text of drawnNow, the problem, the answer as shown
// and the answer for comparison. The literals are split after \xB7 and \xB8 because a hex escape
// swallows the hex digits that follow it: joined to the 1 of the level 4, type 2 row, it would
// become a different escape.
const Case cases[] = {
    {1, 1, 811, "2,8,14,12|1,11,5,4|3,2,0|6/3,16/22,0/0|16/11|;;1 5\\11", "\\\\ 6/ 3\\\\\xB7" "\\ 16/ 22\\", "1`5\\11", "1`5/11", ""},
    {1, 2, 812, "15,11,1,7|1,13,8,15|11,4,0|165/4,44/143,0/0|165/13|;;12 9\\13", "\\\\ 165/ 4\\\\\xB7" "\\ 44/ 143\\", "12`9\\13", "12`9/13", ""},
    {1, 7, 817, "13,13,11,11|7,6,11,2|10,3,0|13/7,13/6,0/0|169/42|;;4 1\\42", "\\\\ 13/ 7\\\\\xB7" "\\ 13/ 6\\", "4`1\\42", "4`1/42", ""},
    {2, 1, 821, "1,0,3,4|2,1,6,15|3,2,0|3/6,0/1,0/0|3/2|;;", "\\\\ 3/ 6\\\\\xB7" "\\ 0\\", "0", "0", ""},
    {2, 2, 822, "1,11,11,14|1,0,15,8|3,11,0|1/3,33/0,0/0|3/11|;;", "\\\\ 1/ 3\\\\\xB7" "\\ 33/ 0\\", "undefined", "undefined", ""},
    {2, 3, 823, "3,5,6,15|1,1,2,13|9,3,0|27/1,5/9,0/0|15/1|15;;", "\\\\ 27\\\\\xB7" "\\ 5/ 9\\", "15", "15", ""},
    {2, 4, 824, "4,1,13,13|1,1,5,2|7,7,0|4/7,7/1,0/0|4/1|4;;", "\\\\ 4/ 7\\\\\xB7" "\\ 7\\", "4", "4", ""},
    {3, 1, 831, "1,5,7,13|2,3,1,12|8,7,5|8/10,35/21,35/8|35/6|;;5 5\\6", "\\\\ 8/ 10\\\\\xB7" "\\ 35/ 21\\\\\xB7" "\\ 35/ 8\\", "5`5\\6", "5`5/6", ""},
    {3, 8, 838, "5,13,1,14|4,11,3,2|11,9,10|5/4,13/11,1/3|65/132|;65\\132;", "\\\\ 5/ 4\\\\\xB7" "\\ 13/ 11\\\\\xB7" "\\ 1/ 3\\", "65\\132", "65/132", ""},
    {4, 2, 842, "11,1,8,4|3,1,4,10|2,3,0|22/9,3/2,0/0|11/3|;;3 2\\3", "\\2\\4/9\\\\\xB7" "1\\1/2\\", "3`2\\3", "3`2/3", ""},
    {4, 3, 843, "1,5,5,3|5,2,1,6|3,0,0|3/15,5/2,0/0|1/2|;1\\2;", "\\\\3/15\\\\\xB7" "2\\1/2\\", "1\\2", "1/2", ""},
    {5, 2, 852, "2,5,12,9|1,1,10,15|3,4,0|6/4,20/3,0/0|10/1|10;;", "\\\\ 6/ 4\\\\\xB8" "\\ 3/ 20\\", "10", "10", ""},
    {5, 7, 857, "5,11,7,1|4,9,6,11|4,3,0|5/4,11/9,0/0|55/36|;;1 19\\36", "\\\\ 5/ 4\\\\\xB8" "\\ 9/ 11\\", "1`19\\36", "1`19/36", ""},
    {6, 1, 861, "5,4,12,13|1,1,4,13|3,2,0|5/1,4/1,0/0|20/1|20;;", "\\\\5\\\\\xB8" "\\\\1/4\\", "20", "20", ""},
    {6, 5, 865, "3,13,6,12|1,1,4,10|4,5,0|12/1,13/4,0/0|39/1|39;;", "\\\\12\\\\\xB8" "\\\\4/13\\", "39", "39", ""},
    {7, 1, 871, "4,1,11,8|11,7,4,5|0,0,0|0/0,0/0,0/0|39/28|;;1 11\\28", "\\(!\\4/11\\+\\1/7\\)!\\\\(!\\11/4\\)!\\", "1`11\\28", "1`11/28", ""},
    {7, 3, 873, "4,1,1,7|7,5,2,15|0,0,0|0/0,0/0,0/0|43/70|;43\\70;", "\\4/7\\\xB7" "\\1/5\\\\+\\1/2\\\\", "43\\70", "43/70", ""},
    {7, 6, 876, "3,2,13,15|4,5,14,13|93,0,0|0/0,0/0,0/0|35/62|;35\\62;", "\\3/4\\\xB8" "\\(!\\2/5\\\\+\\13/14\\)!\\", "35\\62", "35/62", ""},
    {8, 1, 881, "1,4,6,1|3,7,7,3|19,25,0|0/0,0/0,0/0|19/25|;19\\25;", "\\1/3\\+\\4/7\\cf\\\\6/7\\+\\1/3\\", "19\\25", "19/25", ""},
    {8, 8, 888, "11,1,1,1|15,6,12,6|261,162,0|0/0,0/0,0/0|58/45|;;1 13\\45", "\\1\\\\11/15\\+\\\\1\\1/6\\cf\\\\1\\\\1/12\\+\\\\1\\1/6\\", "1`13\\45", "1`13/45", ""},
};

TEST_F(FractionProductsTest, RecordsOnFixedSeeds)
{
    expectRecords(a108, cases, drawnNow, [](const Case&) {
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_EQ(maxTIPE, 8);
        EXPECT_EQ(RotateWord, "Random");
        EXPECT_EQ(INSTRUCTIONS, "Multiply. If your answer is a fraction then use a slash. Example: 1/3. If possible, "
                                "change to a whole number or a mixed number.");
    });
}


TEST_F(FractionProductsTest, SetAnswerWritesTheAnswerInEveryForm)
{
    // The rows cover a mixed number, a whole number, a proper fraction, zero, the smallest
    // remainder (99/98 leaves 1 over 98) and a large proper fraction. Zero counts as a whole
    // number, so it fills WholeNum and leaves Fraction empty.
    const struct {
        std::int32_t numerator, denominator;
        const char *shown, *comparison, *whole, *fraction, *mixed;
    } cases[] = {
        {7, 3, "2`1\\3", "2`1/3", "", "", "2 1\\3"},
        {6, 1, "6", "6", "6", "", ""},
        {3, 4, "3\\4", "3/4", "", "3\\4", ""},
        {0, 5, "0", "0", "0", "", ""},
        {99, 98, "1`1\\98", "1`1/98", "", "", "1 1\\98"},
        {43, 70, "43\\70", "43/70", "", "43\\70", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.numerator << "/" << c.denominator);
        // Exactly one of the three texts may be filled per answer. Starting all of them at "stale"
        // shows that setANSWER also empties the two that do not apply, so nothing of an earlier
        // problem survives.
        WholeNum = Fraction = Mixed = "stale";
        N0 = c.numerator;
        D0 = c.denominator;
        ch01::setANSWER();
        EXPECT_EQ(ANS, c.shown);
        EXPECT_EQ(CPT, c.comparison);
        EXPECT_EQ(WholeNum, c.whole);
        EXPECT_EQ(Fraction, c.fraction);
        EXPECT_EQ(Mixed, c.mixed);
        // The answer stays in N0/D0 for the worked solution.
        EXPECT_EQ(N0, c.numerator);
        EXPECT_EQ(D0, c.denominator);
    }
}

TEST_F(FractionProductsTest, AMixedNumberIsRightOnlyWithItsBlank)
{
    build(a108, 1, 0, 899);
    // The verdicts below make sense only for this answer, so the test stops here if the seed
    // yields another one. 7/3 has the same value but is refused because the mixed form is asked
    // for, and 21/3 is what remains when the blank is left out.
    ASSERT_EQ(ANS, "2`1\\3");
    EXPECT_EQ(verdictOn("2 1/3"), "right");
    EXPECT_EQ(verdictOn("21/3"), "wrong");
    EXPECT_EQ(verdictOn("7/3"), "wrong");
}

TEST_F(FractionProductsTest, CrossReduceLeavesEveryPairCoprime)
{
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        // Seeding inside the loop makes each round independent, so a failure can be repeated from
        // the traced seed alone.
        platform::Randomize(seed);
        for (int n = 1; n <= 2; ++n) {
            X(n) = randomWhole(1, 15);
            Y(n) = randomWhole(1, 15);
        }
        // The value of the product is taken before the call, because crossREDUCE changes X and Y
        // in place. It may cancel factors but must not alter this quotient.
        const double before = static_cast<double>(X(1)) * X(2) / (static_cast<double>(Y(1)) * Y(2));
        crossREDUCE();
        SCOPED_TRACE(seed);
        // All four pairs are checked, a fraction's own numerator and denominator as well as the
        // crosswise ones, so the product needs no further reducing.
        for (int m = 1; m <= 2; ++m)
            for (int n = 1; n <= 2; ++n) EXPECT_EQ(std::gcd(X(m), Y(n)), 1) << m << "," << n;
        EXPECT_DOUBLE_EQ(static_cast<double>(X(1)) * X(2) / (static_cast<double>(Y(1)) * Y(2)), before);
        // With no common factor and both at least 2, n1 and n2 can never be equal, since the gcd
        // of two equal numbers is the number itself.
        EXPECT_EQ(std::gcd(n1, n2), 1);
        EXPECT_GE(n1, 2);
        EXPECT_GE(n2, 2);
        EXPECT_LE(std::max(n1, n2), 11);
    }
}

TEST_F(FractionProductsTest, ALevelOutsideTheSectionBuildsNoProblem)
{
    // These are the nearest values on either side of levels 1 to 8.
    for (const std::int32_t outside : {0, 9}) {
        // The marker texts must come through a108 unchanged. The instructions and the forced type
        // are still checked afterwards, so only the problem and its answer are left alone.
        PROBLEM = "earlier";
        ANS = "1";
        CPT = "1";
        level = outside;
        forceTIPE(3);
        platform::Randomize(5);
        a108();
        EXPECT_EQ(PROBLEM, "earlier");
        EXPECT_EQ(ANS, "1");
        EXPECT_EQ(CPT, "1");
        EXPECT_EQ(TIPE, 3);
        EXPECT_EQ(INSTRUCTIONS.substr(0, 9), "Multiply.");
    }
}

// ---- Every answer key from the problem as shown ------------------------------------------------

// The value of a problem as the problem box shows it: its display segments read as numbers,
// fractions, mixed numbers (a whole number followed by a fraction), the signs, tall parentheses,
// a product of neighbouring factors, and a complex fraction's bar. std::nullopt when the text is
// not such a problem.
class ShownProblem {
public:
    // Reading happens once, here. value() then evaluates the tokens by recursive descent: sum
    // calls product, product calls factor, and factor calls sum again for a parenthesis.
    explicit ShownProblem(const std::string& text) { read(text); }

    // The complex-fraction bar binds loosest, so each side of it is a whole sum. For 1/3 + 4/7
    // over 6/7 + 1/3 the upper sum is 19/21 and the lower 25/21, which gives 19/25.
    std::optional<Rational> value()
    {
        if (bad_) return std::nullopt;
        pos_ = 0;
        Rational upper = sum();
        if (pos_ < tokens_.size() && tokens_[pos_].kind == 'c') {
            ++pos_;
            upper = upper * inverse(sum());
        }
        // Tokens left over, such as a stray closing parenthesis or a second bar, mean that the
        // text was not understood, so no value is returned rather than that of its first part.
        if (bad_ || pos_ != tokens_.size()) return std::nullopt;
        return upper;
    }

private:
    // The value counts only for kind 'v'. The whole flag marks a number that a fraction right
    // after it may still join to make a mixed number.
    struct Token {
        char kind;  // 'v' value, '+', '*', '/', '(', ')', 'c' complex-fraction bar
        Rational value;
        bool whole = false;
    };

    // Blanks are dropped first, so the padded " 22" reads as 22. An empty text, a sign or any
    // other character gives no number.
    static std::optional<long long> number(const std::string& text)
    {
        std::string digits;
        for (char ch : text)
            if (ch != ' ') digits += ch;
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return std::stoll(digits);
    }

    // Backslashes separate the segments, and empty segments add no token. The level 4, type 2
    // problem splits into 2, 4/9, the dot with a 1 behind it, and 1/2, which reads as 2 4/9 times
    // 1 1/2, or 11/3.
    void read(const std::string& text)
    {
        std::size_t start = 0;
        while (start <= text.size()) {
            const auto end = text.find('\\', start);
            readSegment(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }

    void readSegment(std::string segment)
    {
        // Signs and parentheses are stripped from the front one at a time, since a number may
        // follow them in the same segment. A number takes all the rest and ends the segment.
        while (!segment.empty()) {
            if (segment.rfind("(!", 0) == 0 || segment.rfind(")!", 0) == 0) {
                tokens_.push_back({segment[0], {}});
                segment.erase(0, 2);
            } else if (segment == "cf") {
                tokens_.push_back({'c', {}});
                return;
            } else if (segment[0] == '\xB7' || segment[0] == '\xB8' || segment[0] == '+') {
                tokens_.push_back({segment[0] == '+' ? '+' : segment[0] == '\xB7' ? '*' : '/', {}});
                segment.erase(0, 1);
            } else if (segment[0] == ' ' && segment.find_first_not_of(' ') == std::string::npos) {
                return;
            } else {
                const auto bar = segment.find('/');
                if (bar == std::string::npos) {
                    const auto whole = number(segment);
                    if (!whole) bad_ = true;
                    else tokens_.push_back({'v', {*whole, 1}, true});
                } else {
                    const auto top = number(segment.substr(0, bar));
                    const auto bottom = number(segment.substr(bar + 1));
                    // A zero denominator is not rejected here, because the undefined problems of
                    // level 2 show one on purpose.
                    if (!top || !bottom) {
                        bad_ = true;
                    } else if (!tokens_.empty() && tokens_.back().kind == 'v' && tokens_.back().whole) {
                        // A whole number right before a fraction: a mixed number.
                        tokens_.back().value = tokens_.back().value + normal(*top, *bottom);
                        // The number is complete now. With the flag still set, a further fraction
                        // would be added to it instead of becoming a factor of its own.
                        tokens_.back().whole = false;
                    } else {
                        tokens_.push_back({'v', normal(*top, *bottom)});
                    }
                }
                return;
            }
        }
    }

    // This is false past the last token, so the loops that test it end there without a check of
    // their own.
    bool at(char kind) const { return pos_ < tokens_.size() && tokens_[pos_].kind == kind; }

    Rational factor()
    {
        if (at('v')) return tokens_[pos_++].value;
        if (at('(')) {
            ++pos_;
            const Rational inner = sum();
            // A missing parenthesis spoils the result. The step past it is taken anyway, which is
            // harmless because at() compares the position with the size.
            if (!at(')')) bad_ = true;
            ++pos_;
            return inner;
        }
        bad_ = true;
        // Jumping to the end makes every caller's loop stop at once, and bad_ then turns the
        // result into std::nullopt.
        pos_ = tokens_.size();
        return {};
    }

    // Multiplication, division and neighbouring factors rank equally and are taken from left to
    // right. A division inverts only the next factor: 5/4 divided by 9/11 becomes 5/4 times 11/9,
    // or 55/36.
    Rational product()
    {
        Rational value = factor();
        for (;;) {
            if (at('*')) {
                ++pos_;
                value = value * factor();
            } else if (at('/')) {
                ++pos_;
                value = value * inverse(factor());
            } else if (at('(') || at('v')) {
                // No token is consumed first, since the factor itself starts here. In (4/11 +
                // 1/7)(11/4) the sum 39/77 meets the second parenthesis and gives 39/28.
                value = value * factor();  // neighbouring factors multiply
            } else {
                return value;
            }
        }
    }

    // Each term is a complete product, so multiplication comes before addition: 4/7 times 1/5 plus
    // 1/2 is 4/35 + 1/2, or 43/70.
    Rational sum()
    {
        Rational value = product();
        while (at('+')) {
            ++pos_;
            value = value + product();
        }
        return value;
    }

    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    // Set while reading or evaluating and never cleared, so a text that failed once keeps giving
    // std::nullopt.
    bool bad_ = false;
};

// A problem's shown text as a reader counts its numbers: the whole parts and fraction parts.
struct ShownParts {
    std::vector<long long> wholes;
    int fractions = 0;
};

// A whole part counts only when its segment is digits alone; one with a blank or a sign in the
// same segment is passed over. The level 6, type 1 problem, 5 divided by 1/4, gives the whole 5
// and one fraction.
ShownParts partsOf(const std::string& text)
{
    ShownParts parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find('\\', start);
        const std::string segment = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (segment.find('/') != std::string::npos) ++parts.fractions;
        else if (!segment.empty() && segment.find_first_not_of("0123456789") == std::string::npos)
            parts.wholes.push_back(std::stoll(segment));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

TEST_F(FractionProductsTest, EveryAnswerKeyIsTheValueOfTheProblemShown)
{
    forEveryProblem(a108, 8, 8, seedCount("VOVEVEZ_GENERATOR_SEEDS", 150), [&](std::int32_t lvl, std::int32_t type) {
        const auto shown = ShownProblem(PROBLEM).value();
        const auto answer = shownValue(ANS);
        // Both values are dereferenced below, so the check must stop this problem when either is
        // absent.
        ASSERT_TRUE(shown.has_value());
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(describe(*shown), describe(*answer));
        // The answer is shown in lowest terms, as a whole or mixed number when it is one.
        EXPECT_EQ(CPT, typedAnswer(ANS));
        if (answer->d == 1) {
            EXPECT_EQ(ANS, std::to_string(answer->n));
        }
        if (answer->d > 1 && answer->n > answer->d) {
            EXPECT_NE(ANS.find('`'), std::string::npos);
        }
        if (answer->d > 1 && answer->n < answer->d) {
            EXPECT_EQ(ANS.find('`'), std::string::npos);
        }

        const ShownParts parts = partsOf(PROBLEM);
        switch (lvl) {
        case 1:
        case 3:
        case 4: EXPECT_NE(answer->d, 1) << "a whole-number answer"; break;
        case 2:
            if (type == 2 || type == 6) {
                EXPECT_EQ(ANS, "undefined");
            }
            if (type == 1 || type == 5) {
                EXPECT_EQ(ANS, "0");
            }
            break;
        case 6:
            // At least one whole part, never a whole part 1, at least one fraction part.
            EXPECT_FALSE(parts.wholes.empty());
            for (long long whole : parts.wholes) EXPECT_NE(whole, 1);
            EXPECT_GE(parts.fractions, 1);
            break;
        case 7:
        case 8:
            // The answer's terms stay at most 99.
            EXPECT_LE(N0, 99);
            EXPECT_LE(D0, 99);
            break;
        default: break;
        }
    });
}

TEST_F(FractionProductsTest, ComplexFractionsHoldProperFractionsInLowestTerms)
{
    // The whole parts of the four numbers by type: 0 plain fraction, 1 mixed number.
    const char* const wholes[] = {"0000", "0001", "0010", "0100", "1000", "0101", "1010", "1111"};
    for (std::int32_t type = 1; type <= 8; ++type) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            build(a108, 8, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed);
            for (int n = 1; n <= 4; ++n) {
                EXPECT_LT(X(n), Y(n));
                EXPECT_EQ(std::gcd(X(n), Y(n)), 1);
                // The digit of the pattern is the whole part itself, since a mixed number here
                // always has the whole part 1. Type 2 has the pattern 0001, so only k(4) is 1.
                EXPECT_EQ(k(n), wholes[type - 1][n - 1] - '0');
            }
            // Numbers 1 and 2 form the upper sum and 3 and 4 the lower one, so denominators must
            // differ only within a pair. For 15, 6 and 12, 6 the least common denominators are 30
            // and 12.
            EXPECT_NE(Y(1), Y(2));
            EXPECT_NE(Y(3), Y(4));
            EXPECT_LE(std::lcm(Y(1), Y(2)), 150);
            EXPECT_LE(std::lcm(Y(3), Y(4)), 200);
        }
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(FractionProductsTest, AnswersInTheNotationsStudentsWrite)
{
    // Each row gives level, type, seed, the typed text and the expected verdict. 30/32 equals
    // 15/16 but is not in lowest terms, and 2724/35 is the mixed number 27 24/35 without its
    // blank.
    const testing::TypedCase cases[] = {
        {3, 1, 1, "15/16", "right"},
        {3, 1, 1, "30/32", "wrong"},
        {2, 2, 1, "undefined", "right"},
        {2, 2, 1, "0", "wrong"},
        {4, 1, 1, "27 24/35", "right"},
        {4, 1, 1, "2724/35", "wrong"},
    };
    testing::expectNotationVerdicts(a108, cases);
}

}  // namespace
}  // namespace vovevez
