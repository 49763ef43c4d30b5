// Section 2.4, simplifying variable expressions: the records on fixed seeds, the answers checked
// against the problem as polynomials, the vocabulary answers read off the polynomial, the orders
// of terms that the check accepts, and the worked solution's steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <regex>

#include "boxes/instruction_box.h"
#include "chapters/ch02/ch02.h"
#include "lesson/answer_judge.h"
#include "shown_lines.h"
#include "solution_support.h"
#include "support/expression_value.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using SimplifyExpressionsTest = testing::SolutionTest;
using Case = testing::RecordCase;
using Strings = std::vector<std::string>;

// The numbers drawn, as the table writes them: X(0..8) | Y(1..4)
std::string drawnNow()
{
    using platform::CStr;
    std::string o;
    for (int n = 0; n <= 8; ++n) o += CStr(X[n]) + (n < 8 ? "," : "|");
    for (int n = 1; n <= 4; ++n) o += CStr(Y[n]) + (n < 4 ? "," : "");
    return o;
}

const Case cases[] = {
    {1, 1, 101, "4,-2,-7,-1,-3,7,1,6,6|-3,1,-4,-6", "-x\x1E" "3\x1F" "-2x-3x\x1E" "4\x1F" "-7x\x1E" "2\x1F" "+4", "-7", "-7", ""},
    {1, 2, 102, "0,7,3,4,-4,1,-7,6,1|2,1,-6,-3", "+7x+3x\x1E" "2\x1F" "-4x\x1E" "4\x1F" "+4x\x1E" "3\x1F", "7x", "7x", ""},
    {1, 3, 103, "-7,4,3,1,0,-2,1,-8,7|-4,-8,7,2", "+x\x1E" "3\x1F" "-7+3x\x1E" "2\x1F" "+4x", "-7", "-7", ""},
    {1, 4, 104, "2,0,4,3,0,7,6,-5,-1|-1,-1,5,6", "+3x\x1E" "3\x1F" "+4x\x1E" "2\x1F" "+2", "trinomial", "trinomial", ""},
    {1, 5, 105, "8,0,3,0,0,-5,6,-5,-2|-1,-8,2,6", "+3x\x1E" "2\x1F" "+8", "2", "2", ""},
    {1, 6, 106, "4,-7,0,-5,7,5,3,-1,1|7,-8,2,6", "-7x-5x\x1E" "3\x1F" "+7x\x1E" "4\x1F" "+4", "x\x1E" "3\x1F", "x^{3}", ""},
    {2, 1, 201, "6,2,-2,-3,-6,-1,-8,4,8|4,5,-4,-7", "2ab-2ab", "0", "0", ""},
    {2, 2, 202, "8,-5,8,-8,-3,-3,-1,-3,-3|-3,-1,-8,3", "-5x\x1E" "2\x1F" "+8x\x1E" "2\x1F", "3x\x1E" "2\x1F", "3x^{2}", ""},
    {2, 3, 203, "6,-3,7,-1,7,-3,-3,2,1|-8,-8,-5,-7", "-3y\x1E" "3\x1F" "+7y\x1E" "3\x1F", "4y\x1E" "3\x1F", "4y^{3}", ""},
    {2, 4, 204, "-1,3,-7,-7,5,-3,-5,1,3|-1,-1,5,-4", "3a\x1E" "2\x1F" "b\x1E" "2\x1F" "-7a\x1E" "2\x1F" "b\x1E" "2\x1F",
     "-4a\x1E" "2\x1F" "b\x1E" "2\x1F", "-4a^{2}b^{2}", ""},
    {2, 5, 205, "6,8,7,-3,6,3,-8,-4,4|-4,-6,8,-8", "8xy\x1E" "2\x1F" "+7xy\x1E" "2\x1F", "15xy\x1E" "2\x1F", "15xy^{2}", ""},
    {2, 6, 206, "4,-8,3,-7,1,-7,1,-7,7|2,5,6,5", "-8x\x1E" "2\x1F" "y+3x\x1E" "2\x1F" "y", "-5x\x1E" "2\x1F" "y", "-5x^{2}y", ""},
    {2, 7, 207, "5,-8,4,1,-7,-2,-7,-1,3|-8,5,-8,-2", "-8xy+4yx", "-4xy", "-4xy", "-4yx"},
    {2, 8, 208, "-3,-1,-4,-7,8,5,-3,7,-8|-4,7,1,-3", "-x\x1E" "2\x1F" "y-4yx\x1E" "2\x1F", "-5x\x1E" "2\x1F" "y", "-5x^{2}y", "-5yx^{2}"},
    {2, 9, 209, "-6,-8,5,5,-6,-1,-3,-5,-1|-2,-2,-1,-1", "-8x\x1E" "2\x1F" "+5x\x1E" "3\x1F", "no", "no", ""},
    {2, 10, 210, "8,4,4,-6,-5,-1,7,-3,-6|-6,-1,5,-6", "4x\x1E" "2\x1F" "y+4xy\x1E" "2\x1F", "no", "no", ""},
    {3, 1, 301, "-8,3,-1,-2,8,-3,-3,-1,-3|5,1,7,-4", "3x+5y-x+y", "2x+6y", "2x+6y", "6y+2x"},
    {3, 2, 302, "-5,5,-1,7,5,-1,2,3,-8|2,3,-1,4", "5(-x+7)", "-5x+35", "-5x+35", "35-5x"},
    {3, 3, 303, "-2,-4,-2,-8,5,6,-7,-1,-4|6,2,7,2", "-4(-2x-8y)", "8x+32y", "8x+32y", "32y+8x"},
    {3, 4, 304, "-8,5,15,-9,3,4,-6,6,7|-7,-7,-4,-8", "\\-\\5/3\\(15x-9y)\\", "-25x+15y", "-25x+15y", "15y-25x"},
    {3, 5, 305, "2,7,-7,6,-1,8,6,4,2|6,6,-3,-3", "7x-7(6x-1)", "-35x+7", "-35x+7", "7-35x"},
    {3, 6, 306, "-5,2,8,-7,-1,4,-1,-1,2|-5,3,-5,3", "2+8(-7-x)", "-8x-54", "-8x-54", "-54-8x"},
    {3, 7, 307, "4,1,6,2,4,-5,3,-1,6|6,-4,8,-5", "6x+2-4(-5x+3)", "26x-10", "26x-10", "-10+26x"},
    {4, 1, 401, "6,2,-4,6,-5,-3,6,1,-3|4,4,-1,-7", "2x-4{6(-5-3x)+6(x-3)}", "50x+192", "50x+192", "192+50x"},
    {4, 2, 402, "6,8,6,7,7,7,-8,-1,2|-4,5,3,-2", "8x+6{7+7(7-8x)}", "-328x+336", "-328x+336", "336-328x"},
    {4, 3, 403, "7,-8,-3,-8,-6,4,-3,5,-6|-7,1,3,7", "-8{-3x-8(-6x+4)}", "-360x+256", "-360x+256", "256-360x"},
    {4, 4, 404, "-1,-3,4,-2,3,-7,-6,-1,4|6,-6,7,-3",
     "-3x\x1E" "2\x1F" "+4{-2(3x\x1E" "2\x1F" "-7)-6(-x\x1E" "2\x1F" "+4)}", "-3x\x1E" "2\x1F" "-40", "-3x^{2}-40", "-40-3x^{2}"},
    {4, 5, 405, "8,-8,4,-2,-8,-8,-3,-8,3|-6,-5,5,-6",
     "-8x\x1E" "2\x1F" "+4{-2(-8x-8)-3(-8x\x1E" "2\x1F" "+3)}", "88x\x1E" "2\x1F" "+64x+28", "88x^{2}+64x+28", "88x^{2}+28+64x"},
};

TEST_F(SimplifyExpressionsTest, EveryLevelAndTypeOnFixedSeeds)
{
    const std::string simplify = "Simplify. If not possible, type the word: no";
    const std::string questions[] = {
        "What is the numerical coefficient of the 2nd degree term?", "What is the 1st degree term?",
        "What is the constant term?",
        "Is the expression a monomial, binomial, trinomial? If none of these type: polynomial",
        "What is the degree of the expression?", "What is the variable part of the 3rd degree term?"};
    expectRecords(a204, cases, drawnNow, [&](const Case& c) {
        EXPECT_EQ(INSTRUCTIONS, c.level == 1 ? questions[c.type - 1] : simplify);
        // The shown form of the alternative, where there is one.
        const std::string shownAlternative = c.level == 4 && c.type == 4   ? "-40-3x\x1E" "2\x1F"
                                             : c.level == 2 && c.type == 8 ? "-5yx\x1E" "2\x1F"
                                                                           : c.alternative;
        EXPECT_EQ(altANS, c.level == 4 && c.type == 5 ? "" : shownAlternative);
        if (c.level == 1 && c.type <= 2) { EXPECT_EQ(TIPE1, c.type == 1 ? 2 : 1); }
        if (c.level == 1 && c.type == 4) { EXPECT_EQ(Amt, 3); }
        if (c.level == 1 && c.type == 5) { EXPECT_EQ(DEGREE, 2); }
        if (c.level == 4 && c.type == 5) {
            EXPECT_EQ(ALT[1], "64x+88x^{2}+28");
            EXPECT_EQ(ALT[2], "64x+28+88x^{2}");
            EXPECT_EQ(ALT[3], "28+88x^{2}+64x");
            EXPECT_EQ(ALT[4], "28+64x+88x^{2}");
        } else {
            EXPECT_EQ(ALT[1], "");
        }
    });
}

TEST_F(SimplifyExpressionsTest, LevelsTypesAndChoosers)
{
    const struct {
        std::int32_t level, types;
        const char* chooser;
    } levels[] = {{1, 6, "Random"}, {2, 10, "In Order"}, {3, 7, "Random"}, {4, 5, "Random"}};
    for (const auto& l : levels) {
        build(a204, l.level, 2, 5);
        SCOPED_TRACE(l.level);
        EXPECT_EQ(TOPlevel, 4);
        EXPECT_EQ(maxTIPE, l.types);
        EXPECT_EQ(RotateWord, l.chooser);
    }
    build(a204, 5, 3, 5);
    EXPECT_EQ(level, 4);
}

// ---- The answer key, recomputed ------------------------------------------------------------

// The polynomial in x of a level 1 problem, term by term: power -> coefficient. Every term
// carries its sign; nothing when the text is not such a sum.
std::optional<std::map<int, int>> termsOf(const std::string& problem)
{
    static const std::regex term("([+-])(\\d*)(x(?:\x1E(\\d)\x1F)?)?");
    std::map<int, int> terms;
    std::size_t at = 0;
    for (std::sregex_iterator it(problem.begin(), problem.end(), term), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (static_cast<std::size_t>(m.position()) != at || m.length() == 0) return std::nullopt;
        at += static_cast<std::size_t>(m.length());
        const bool hasX = m[3].matched && m[3].length() > 0;
        if (m[2].length() == 0 && !hasX) return std::nullopt;
        const int size = m[2].length() > 0 ? std::stoi(m[2]) : 1;
        const int power = !hasX ? 0 : m[4].matched ? std::stoi(m[4]) : 1;
        if (terms.count(power)) return std::nullopt;
        terms[power] = m[1] == "-" ? -size : size;
    }
    if (at != problem.size()) return std::nullopt;
    return terms;
}

// The degree that a level 1 question asks about ("2nd" gives 2).
int askedDegree()
{
    for (int n = 1; n <= 4; ++n)
        if (INSTRUCTIONS.find(std::string("1st2nd3rd4th").substr(3 * n - 3, 3)) != std::string::npos) return n;
    return 0;
}

// x raised to `power` as shown, and as compared.
std::string shownPower(int power) { return power == 1 ? "x" : "x\x1E" + std::to_string(power) + "\x1F"; }
std::string comparedPower(int power) { return power == 1 ? "x" : "x^{" + std::to_string(power) + "}"; }
std::string coefficientBefore(int coefficient)
{
    return coefficient == 1 ? "" : coefficient == -1 ? "-" : std::to_string(coefficient);
}

void checkVocabulary()
{
    const auto terms = termsOf(PROBLEM);
    ASSERT_TRUE(terms.has_value()) << PROBLEM;
    const int asked = askedDegree();
    switch (TIPE) {
    case 1:
        EXPECT_EQ(ANS, std::to_string(terms->at(asked)));
        break;
    case 2:
        EXPECT_EQ(ANS, coefficientBefore(terms->at(asked)) + shownPower(asked));
        EXPECT_EQ(CPT, coefficientBefore(terms->at(asked)) + comparedPower(asked));
        break;
    case 3: EXPECT_EQ(ANS, std::to_string(terms->at(0))); break;
    case 4: {
        const char* const words[] = {"", "monomial", "binomial", "trinomial", "polynomial", "polynomial"};
        EXPECT_EQ(ANS, words[terms->size()]);
        EXPECT_GT(terms->at(0), 0);  // the constant is always there
        break;
    }
    case 5:
        EXPECT_EQ(ANS, std::to_string(terms->rbegin()->first));
        EXPECT_GE(terms->rbegin()->first, 2);
        break;
    default:
        EXPECT_TRUE(terms->count(asked));
        EXPECT_EQ(ANS, shownPower(asked));
        EXPECT_EQ(CPT, comparedPower(asked));
        break;
    }
    if (TIPE != 4 && TIPE != 5) {
        // All coefficients differ, so every term's text occurs once.
        std::vector<int> coefficients;
        for (const auto& [power, coefficient] : *terms) coefficients.push_back(coefficient);
        std::sort(coefficients.begin(), coefficients.end());
        EXPECT_EQ(std::adjacent_find(coefficients.begin(), coefficients.end()), coefficients.end()) << PROBLEM;
    }
}

// The check's verdict on a typed answer, leaving the record's alternatives as they were.
std::string verdictKeepingTheRecord(const std::string& typed)
{
    std::string alternatives[10];
    for (int n = 0; n <= 9; ++n) alternatives[n] = ALT[n];
    const std::string verdict = testing::GeneratorTest::verdictOn(typed);
    for (int n = 0; n <= 9; ++n) ALT[n] = alternatives[n];
    return verdict;
}

// Random values of the letters, away from whole numbers so that no two monomials agree by chance.
testing::LetterValues randomPoint(std::mt19937& random)
{
    std::uniform_real_distribution<double> value(-3.3, 3.3);
    return {{"x", value(random)}, {"y", value(random)}, {"a", value(random)}, {"b", value(random)}};
}

// The two terms of a level 2 problem: the text before and after the sign that starts the second.
std::pair<std::string, std::string> twoTerms(const std::string& problem)
{
    for (std::size_t n = 1; n < problem.size(); ++n)
        if ((problem[n] == '+' || problem[n] == '-') && problem[n - 1] != '\x1E') return {problem.substr(0, n), problem.substr(n)};
    return {problem, ""};
}

TEST_F(SimplifyExpressionsTest, AnswersEqualTheProblemAsPolynomials)
{
    std::mt19937 random(29);
    const std::int32_t types[] = {6, 10, 7, 5};
    for (std::int32_t lvl = 1; lvl <= 4; ++lvl) {
        for (std::int32_t type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= 150; ++seed) {
                build(a204, lvl, type, seed * 104729 + static_cast<std::uint64_t>(lvl));
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << " "
                                                  << PROBLEM);
                EXPECT_EQ(verdictKeepingTheRecord(typedAnswer(ANS)), "right") << ANS;
                if (!altANS.empty()) { EXPECT_EQ(verdictKeepingTheRecord(typedAnswer(altANS)), "right") << altANS; }
                if (lvl == 1) {
                    checkVocabulary();
                    continue;
                }
                const auto [first, second] = twoTerms(PROBLEM);
                if (lvl == 2) {
                    // "no" exactly when the two terms' variable parts differ: their ratio then
                    // changes from one point to another.
                    const auto p = randomPoint(random), q = randomPoint(random);
                    const double ratioAtP = *testing::displayValue(first, p) / *testing::displayValue(second, p);
                    const double ratioAtQ = *testing::displayValue(first, q) / *testing::displayValue(second, q);
                    const bool like = std::fabs(ratioAtP - ratioAtQ) < 1e-9 * std::fabs(ratioAtP);
                    EXPECT_EQ(ANS == "no", !like);
                    if (!like) continue;
                }
                std::vector<std::string> forms = {CPT};
                if (!altCPT.empty()) forms.push_back(altCPT);
                for (int n = 1; n <= 9; ++n)
                    if (!ALT[n].empty()) forms.push_back(ALT[n]);
                for (int trial = 0; trial < 3; ++trial) {
                    const auto point = randomPoint(random);
                    const auto expected = testing::displayValue(PROBLEM, point);
                    ASSERT_TRUE(expected.has_value());
                    for (const std::string& form : forms) {
                        const auto value = testing::comparisonValue(form, point);
                        ASSERT_TRUE(value.has_value()) << form;
                        EXPECT_NEAR(*value, *expected, 1e-9 * std::max(1.0, std::fabs(*expected))) << form;
                    }
                }
                if (lvl == 3 && type == 4) {
                    // Minus a fraction in lowest terms that is not whole.
                    EXPECT_GE(X(4), 2);
                    EXPECT_EQ(std::gcd(X(1), X(4)), 1);
                }
                if (lvl == 4 && type == 2) { EXPECT_NE(X(2), X(4)); }
                if (lvl == 4 && type == 5) {
                    for (std::int32_t coefficient : {k1, k2, k3}) EXPECT_LE(std::abs(coefficient), 99);
                }
            }
        }
    }
}

TEST_F(SimplifyExpressionsTest, OtherOrdersOfTheTermsAccepted)
{
    // Level 4, type 4: the constant first is as right as the x squared first.
    buildFresh(a204, 4, 4, 404);
    EXPECT_EQ(verdictKeepingTheRecord("-3x^{2}-40"), "right");
    EXPECT_EQ(verdictKeepingTheRecord("-40-3x^{2}"), "right");
    EXPECT_EQ(verdictKeepingTheRecord("-40+3x^{2}"), "wrong");

    // Level 4, type 5: any order of all three terms; two of them alone are wrong.
    buildFresh(a204, 4, 5, 405);
    for (const char* order : {"88x^{2}+64x+28", "88x^{2}+28+64x", "64x+88x^{2}+28", "64x+28+88x^{2}",
                              "28+88x^{2}+64x", "28+64x+88x^{2}"})
        EXPECT_EQ(verdictKeepingTheRecord(order), "right") << order;
    for (const char* partial : {"64x+88x^{2}", "88x^{2}+64x", "88x^{2}+28", "28+64x"})
        EXPECT_EQ(verdictKeepingTheRecord(partial), "wrong") << partial;

    // Levels 2 and 3: a sum of zero is "0", with no other order.
    ASSERT_NE(seedWhere(a204, 2, 7, [] { return X(1) + X(2) == 0; }), 0u);
    EXPECT_EQ(ANS, "0");
    EXPECT_EQ(altCPT, "");
    // A second term of zero: one term and no other order.
    ASSERT_NE(seedWhere(a204, 3, 1, [] { return Y(1) + Y(2) == 0 && X(1) + X(2) != 0; }), 0u);
    EXPECT_EQ(ANS.find('y'), std::string::npos);
    EXPECT_EQ(altCPT, "");
    EXPECT_EQ(altANS, "");
}

// Level 3, types 2 and 3 over many seeds: the problem shows a number other than 1 times a
// binomial (a factor 1 leaves a binomial that is simple already, whose answer would be "no"), and
// the key is that number distributed, recomputed from the problem text alone.
TEST_F(SimplifyExpressionsTest, DistributedFactorShownAndMultipliedOut)
{
    static const std::regex shape(R"(^(-?\d*)\((-?\d*)x([+-]\d*)(y?)\)$)");
    const auto factorOf = [](const std::string& text) {
        return text.empty() ? 1L : text == "-" ? -1L : std::stol(text);
    };
    const auto term = [](long k, const std::string& letters, bool first) {
        std::string sign = k < 0 ? "-" : first ? "" : "+";
        const long size = std::labs(k);
        return sign + (size == 1 && !letters.empty() ? "" : std::to_string(size)) + letters;
    };
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 300);
    for (const std::int32_t type : {2, 3}) {
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            build(a204, 3, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM << " = " << CPT);
            std::smatch m;
            ASSERT_TRUE(std::regex_match(PROBLEM, m, shape));
            const long factor = factorOf(m[1]), b = factorOf(m[2]);
            const long c = m[3] == "+" ? 1 : m[3] == "-" ? -1 : std::stol(m[3]);
            ASSERT_NE(factor, 1);
            ASSERT_EQ(m[4] == "y", type == 3);
            ASSERT_EQ(CPT, term(factor * b, "x", true) + term(factor * c, m[4], false));
            ASSERT_EQ(verdictKeepingTheRecord(CPT), "right");
            ASSERT_EQ(verdictKeepingTheRecord("no"), "wrong");
        }
    }
}

// ---- The worked solution -------------------------------------------------------------------

// The problem of a case of the table above, built again.
void buildCase(std::int32_t lvl, std::int32_t type) { testing::GeneratorTest::buildFromTable(a204, cases, lvl, type); }

TEST_F(SimplifyExpressionsTest, SolutionStepsPerLevelAndType)
{
    const std::string likeFactors = " Both terms have the same literal factor(s). That is the same letters with the same exponents.";
    const std::string combine = " To simplify, combine the coefficients and use the same literal factors in the answer.";
    const struct {
        std::int32_t level, type;
        Strings steps;
        Strings someRows;
    } scripts[] = {
        {1, 1, {"The 2nd degree term is:-7x\x1E" "2\x1F", "The constant of the term is the numerical coefficient."},
         {"-7x2", "-7 is the numerical coefficient"}},
        {1, 2, {"The 1st degree term has an exponent of  1.", "The 1st degree term is:+7x"}, {}},
        {1, 3, {"The constant term has no variable part.", "The constant term is:-7"}, {}},
        {1, 5,
         {"The degree of a polynomial is the value of its largest exponent.", "The largest exponent is 2.",
          "The DEGREE of the polynomial is:  2."},
         {}},
        {1, 6,
         {"The 3rd degree term has an exponent of  3.", "The 3rd degree term is:-5x\x1E" "3\x1F",
          "The variable part of the 3rd degree term is:x\x1E" "3\x1F"},
         {}},
        {2, 2, {likeFactors, combine}, {"-5x2+8x2=3x2"}},
        {2, 7,
         {" Both terms have the same literal factor(s). That is, each has the same letters with the same exponents.",
          " So, even though the order of the letters are different, the terms are called LIKE terms.",
          " To simplify, combine the coefficients and use either combination of factors."},
         {"-8xy+4yx=-4xy", "-8xy+4yx=-4yx"}},
        {2, 9,
         {" The terms are UNLIKE. The factors don't match. That is, the letters have different exponents.",
          " UNLIKE terms can not be combined."},
         {}},
        {3, 1, {"The terms can be rearranged so that the like terms are together.", " Now, combine the like terms. "},
         {"3x-x+5y+y", "2x+6y"}},
        {3, 2, {" Distribute. Multiply each term inside parentheses by  5"}, {"5(-x)+5(7)", "-5x+35"}},
        {3, 3,
         {" Distribute. Multiply each term inside parentheses by -4", "The terms are UNlike and cannot be combined."},
         {"-4(-2x)-4(-8y)", "8x+32y"}},
        {3, 4, {" Distribute. Multiply each term inside parentheses by - 5\\ 3", " Simplify each term."}, {"-25x+15y"}},
        {3, 6, {" Remove the parentheses. Distribute.", " Now, combine like terms."}, {"2-56-8x", "-8x-54"}},
        {3, 7,
         {"Remove both pairs of parentheses. Distribute twice. Multiply the 1st binomial by 1 and the 2nd binomial "
          "by-4.",
          " Combine like terms."},
         {"26x-10"}},
        {4, 2,
         {"Start with the INNERMOST grouping, the parentheses. Distribute with 7.", "Distribute with 7.",
          "Combine the constant terms inside the brackets.", "Distribute again, this time to remove the brackets.",
          "Combine the variable terms."},
         {"8x+6[7+49-56x]", "8x+6[+56-56x]", "8x+336-336x", "-328x+336"}},
        {4, 3,
         {" Start with the innermost grouping. Remove the parentheses.", " Combine the like terms inside the brackets.",
          " Distribute."},
         {"-8[-3x+48x-32]", "-8[45x-32]", "-360x+256"}},
        {4, 4,
         {"Start inside the brackets. Distribute twice, with-2 and-6.", "Combine like terms inside the brackets.",
          "Distribute again to remove the brackets.", "Finally, combine LIKE terms.", "Finally, combine LIKE terms."},
         {"-3x2-40"}},
    };
    for (const auto& s : scripts) {
        SCOPED_TRACE(::testing::Message() << "level " << s.level << " type " << s.type);
        buildCase(s.level, s.type);
        play(howtoa204);
        EXPECT_EQ(messages(), s.steps);
        for (const std::string& row : s.someRows) EXPECT_TRUE(hasRow(row) || spelled(row)) << row;
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        EXPECT_EQ(drawnOutsideTheBox(), "");
    }
}

TEST_F(SimplifyExpressionsTest, TermCountSurvivesTheShowingAndTheCheck)
{
    // The problem shown as the lesson window shows it (the instruction box uses Amt for its own
    // layout) and a wrong answer checked, then the solution: it still counts the terms.
    buildCase(1, 4);
    LF->TypesFrame.setVisible(true);
    iboxprint();
    EXPECT_EQ(verdictOn("binomial"), "wrong");
    ASSERT_NE(Amt, 3) << "the showing no longer overwrites Amt; the test shows nothing";
    play(howtoa204);
    EXPECT_TRUE(hasRow("+3x3    +4x2    +2      has  3 terms and is a trinomial"));
    EXPECT_EQ(messages().back(), "This expression is a trinomial");

    // A monomial, in the words of the template.
    ASSERT_NE(seedWhere(a204, 1, 4, [] { return ANS == "monomial"; }), 0u);
    play(howtoa204);
    EXPECT_EQ(runOf("    has  1 terms and is a monomial").color, 0);
}

TEST_F(SimplifyExpressionsTest, ColouredStepsAreDrawnAgainPlain)
{
    for (std::int32_t type : {1, 2, 4, 5}) {
        SCOPED_TRACE(type);
        buildCase(4, type);
        play(howtoa204);
        // Every run drawn in red is later drawn again in black at the same place, and the steps'
        // lines are never drawn as a second problem statement.
        const auto& record = LF->pbox.drawRecord();
        std::size_t red = 0;
        for (std::size_t n = 0; n < record.size(); ++n) {
            const platform::DrawOp& op = record[n];
            if (op.kind != platform::DrawKind::Text || op.color != 255) continue;
            ++red;
            const bool plainAgain = std::any_of(record.begin() + static_cast<std::ptrdiff_t>(n) + 1, record.end(),
                                                [&](const platform::DrawOp& later) {
                                                    return later.kind == platform::DrawKind::Text && later.color == 0 &&
                                                           later.text == op.text && later.x == op.x && later.y == op.y;
                                                });
            EXPECT_TRUE(plainAgain) << "\"" << op.text << "\" stays red";
        }
        EXPECT_GT(red, 0u);
        std::size_t blueRuns = 0;
        for (const platform::DrawOp& op : record)
            if (op.kind == platform::DrawKind::Text && op.color == 16711680 && op.y > 200 &&
                op.text.find_first_not_of(' ') != std::string::npos)
                ++blueRuns;
        EXPECT_EQ(blueRuns, 0u) << "a step drawn in the problem's style";
        // Mid-way the step's part is red: the first explanation waits with a red line on screen.
        ASSERT_FALSE(steps.empty());
    }
}

TEST_F(SimplifyExpressionsTest, SolutionEdgeCases)
{
    // The variable part of a term with coefficient 1 or -1: the whole x and exponent stay
    // visible, and everything else of the problem is hidden in its place.
    ASSERT_NE(seedWhere(a204, 1, 6, [] { return std::abs(X(TIPE1)) == 1 && TIPE1 >= 2; }), 0u);
    play(howtoa204);
    const platform::Color background = LF->pbox.backColor();
    std::string visibleLastRow;
    double lastY = 0;
    for (const platform::DrawOp& op : LF->pbox.drawRecord())
        if (op.kind == platform::DrawKind::Text) lastY = std::max(lastY, op.y);
    for (const platform::DrawOp& op : LF->pbox.drawRecord())
        if (op.kind == platform::DrawKind::Text && op.y == lastY && op.color != background) visibleLastRow += op.text;
    visibleLastRow.erase(visibleLastRow.find_last_not_of(' ') + 1);
    EXPECT_EQ(visibleLastRow, "x" + std::to_string(TIPE1)) << PROBLEM;

    // Like terms whose sum is zero: only the answer's line.
    ASSERT_NE(seedWhere(a204, 2, 8, [] { return X(1) + X(2) == 0; }), 0u);
    play(howtoa204);
    const Strings rows = boxRows();
    ASSERT_EQ(rows.size(), 2u);  // the problem, then the problem "=0"
    EXPECT_EQ(rows[1], rows[0] + "=0");

    // Both kinds of terms cancel: both notes, x first.
    ASSERT_NE(seedWhere(a204, 3, 1, [] { return X(1) + X(2) == 0 && Y(1) + Y(2) == 0; }, 20000), 0u);
    play(howtoa204);
    EXPECT_EQ(messages().back(), " Now, combine the like terms. The x-terms cancel. The y-terms cancel. ");

    // Level 4, type 1: the fourth coloured line keeps the x of its coefficient.
    buildCase(4, 1);
    play(howtoa204);
    EXPECT_TRUE(spelled("2x+192+48x"));

    level = 5;
    play(howtoa204);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// Level 4, when terms cancel (inside the brackets or after them): every line of the worked
// solution, read as an expression (colour codes taken out), is still the problem's value, no
// exponent stands without its letter where a cancelled term was, and the last line is the answer
// with the cancelled term left out.
TEST_F(SimplifyExpressionsTest, ACancelledTermLeavesNothingBehind)
{
    // Per type, the coefficients of the working that can come to 0 (the first one is the x²
    // terms inside the brackets of type 4).
    const std::function<std::vector<std::int32_t>()> coefficients[] = {
        [] { return std::vector<std::int32_t>{X(8) * X(6) + X(4) * X(3), X(7) * X(6) + X(5) * X(3)}; },
        [] { return std::vector<std::int32_t>{X(5) * X(4) + X(3), X(6) * X(4) * X(2) + X(1)}; },
        [] { return std::vector<std::int32_t>{X(4) * X(3) + X(2)}; },
        [] {
            const std::int32_t squares = X(7) * X(6) + X(4) * X(3);
            return std::vector<std::int32_t>{squares, squares * X(2) + X(1), X(8) * X(6) + X(5) * X(3)};
        },
        [] { return std::vector<std::int32_t>{X(8) * X(6) + X(5) * X(3)}; },
    };
    const std::map<std::string, double> points[] = {{{"x", 2}}, {{"x", -3}}, {{"x", 0.5}}};
    for (std::int32_t type = 1; type <= 5; ++type) {
        std::size_t cancelled = 0, squaresInside = 0;
        for (std::uint64_t seed = 1; seed <= 20000 && cancelled < 60; ++seed) {
            build(a204, 4, type, seed);
            const std::vector<std::int32_t> worked = coefficients[type - 1]();
            if (std::find(worked.begin(), worked.end(), 0) == worked.end()) continue;
            ++cancelled;
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << " " << PROBLEM);
            testing::ShownLines shown;
            play(howtoa204);
            ASSERT_GE(shown.lines.size(), 4u);
            for (std::string line : shown.lines) {
                line = std::regex_replace(line, std::regex("RX|R|D"), "");
                SCOPED_TRACE(line);
                for (std::size_t n = 0; n < line.size(); ++n)
                    if (line[n] == '\x1E') { EXPECT_TRUE(n > 0 && line[n - 1] == 'x'); }
                for (const auto& point : points) {
                    const auto shownValue = testing::displayValue(line, point);
                    ASSERT_TRUE(shownValue.has_value());
                    EXPECT_NEAR(*shownValue, *testing::displayValue(PROBLEM, point), 1e-9);
                }
            }
            EXPECT_EQ(shown.lines.back(), ANS);
            // Type 4: with the x² terms gone from the brackets, the brackets hold the constant alone.
            if (type == 4 && worked[0] == 0) {
                ++squaresInside;
                const std::string alone = "{" + std::to_string(worked[2]) + "}";
                EXPECT_NE(std::find_if(shown.lines.begin(), shown.lines.end(),
                                       [&](const std::string& line) { return line.find(alone) != std::string::npos; }),
                          shown.lines.end())
                    << alone;
            }
        }
        EXPECT_GT(cancelled, 0u) << "type " << type;
        if (type == 4) { EXPECT_GT(squaresInside, 0u); }
    }
}

TEST_F(SimplifyExpressionsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    // A longer run: VOVEVEZ_SOLUTION_SEEDS=1000.
    const char* asked = std::getenv("VOVEVEZ_SOLUTION_SEEDS");
    sweep(a204, howtoa204, {6, 10, 7, 5}, asked ? std::strtoull(asked, nullptr, 10) : 25);
}

// Pictures for the eye, mid-way and at the end, under /tmp/shots.
TEST_F(SimplifyExpressionsTest, Screenshots)
{
    shootMidAndEnd(a204, howtoa204, 4, 1, 401, 2, "s204_level4_type1");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(SimplifyExpressionsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 2, 1, "-7x{up}4", "right"},
        {1, 2, 1, "7x{up}4", "wrong"},
        {1, 4, 1, "binomial", "right"},
        {1, 4, 1, "monomial", "wrong"},
        {1, 6, 1, "x^4", "wrong"},  // the "^" enters nothing: the up arrow raises
        {1, 6, 1, "x{up}4", "right"},
        {2, 4, 1, "b{up}2{down}a{up}2", "right"},
        {2, 4, 1, "(ab){up}2", "wrong"},
        {2, 7, 1, "yx", "right"},
        {3, 1, 1, "14y+x", "right"},
        {3, 2, 1, "-16-12x", "right"},
        {3, 2, 1, "-12x+16", "wrong"},
        {4, 5, 1, "24+72x-5x{up}2", "right"},
        {4, 5, 1, "-5x{up}2{down}+72x", "wrong"},
        {4, 5, 1, "-5x{up}2{down}+72x+24x", "wrong"},
    };
    testing::expectNotationVerdicts(a204, cases);
}

}  // namespace
}  // namespace vovevez
