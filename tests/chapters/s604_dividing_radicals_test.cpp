// Section 6.4: the generator's records on fixed seeds and on chosen numbers, its answer keys
// recomputed from the drawn numbers and checked for lowest terms over many seeds, typed answers,
// and the worked solutions on fixed problems and over every level and type.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "chapters/ch06/ch06.h"
#include "exponent_checks.h"
#include "radical_checks.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using DividingRadicalsTest = testing::SolutionTest;
using Case = testing::RecordCase;
using G = testing::GeneratorTest;

// The numbers drawn, as the table writes them: X(0)|a1,b1|EXP1..EXP4 at levels 1 to 3, the
// numerator's and denominator's X(1)..X(8) at levels 4 to 6.
std::string drawnNow()
{
    std::string out;
    if (level <= 3) {
        out = std::to_string(X(0)) + "|" + std::to_string(a1) + "," + std::to_string(b1) + "|";
        for (const std::int32_t e : {EXP1, EXP2, EXP3, EXP4}) out += std::to_string(e) + ",";
    } else {
        for (int n = 1; n <= 8; ++n) out += std::to_string(X(n)) + ",";
    }
    out.pop_back();
    return out;
}

const Case cases[] = {
    {1, 0, 1, "8|2,3|4,5,6,4", "[128]/[2]", "8", "8", ""},
    // The larger exponents go above the bar.
    {2, 0, 1, "8|2,1|6,5,4,4", "[128x\x1E" "6\x1F" "y\x1E" "5\x1F" "]/[2x\x1E" "4\x1F" "y\x1E" "4\x1F" "]", "8x[y]",
     "8xsqr[y]", ""},
    {3, 0, 1, "6|3,5|6,5,4,4", "[540x\x1E" "6\x1F" "y\x1E" "5\x1F" "]/[3x\x1E" "4\x1F" "y\x1E" "4\x1F" "]", "6x[5y]",
     "6xsqr[5y]", ""},
    // A denominator -1 is no denominator: the negated numerator alone is the answer.
    {4, 1, 1, "4,1,0,1,1,7,-3,1", "4/([7]-3)", "-6-2[7]", "-6-2sqr[7]", ""},
    {4, 2, 1, "4,1,0,1,3,7,-3,1", "4/(3[7]-3)", "2+2[7]/9", "\\2+2sqr[7]\\/\\9\\", ""},
    {4, 3, 1, "4,1,0,1,3,1,-1,5", "4/(3-[5])", "3+[5]", "3+sqr[5]", ""},
    // Below -1 the sign may be moved into the numerator.
    {4, 4, 1, "4,1,0,1,3,1,-3,5", "4/(3-3[5])", "1+[5]/-3", "\\1+sqr[5]\\/\\-3\\", "\\-1-sqr[5]\\/\\3\\"},
    {5, 1, 1, "1,11,3,1,1,11,-3,1", "([11]+3)/([11]-3)", "10+3[11]", "10+3sqr[11]", ""},
    {5, 2, 1, "4,11,3,1,3,11,-3,1", "(4[11]+3)/(3[11]-3)", "47+7[11]/30", "\\47+7sqr[11]\\/\\30\\", ""},
    {5, 3, 2, "4,1,-1,10,3,1,1,10", "(4-[10])/(3+[10])", "-22+7[10]", "-22+7sqr[10]", ""},
    {5, 4, 1, "4,1,3,13,3,1,-3,13", "(4+3[13])/(3-3[13])", "43+7[13]/-36", "\\43+7sqr[13]\\/\\-36\\",
     "\\-43-7sqr[13]\\/\\36\\"},
    // 12 under the root becomes 2[3] before the common factor 2 is cancelled.
    {6, 0, 1, "3,6,4,2,1,6,2,2", "(3[6]+4[2])/([6]+2[2])", "-1+2[3]", "-1+2sqr[3]", ""},
    {6, 0, 2, "3,5,2,13,1,5,-2,13", "(3[5]+2[13])/([5]-2[13])", "67+8[65]/-47", "\\67+8sqr[65]\\/\\-47\\",
     "\\-67-8sqr[65]\\/\\47\\"},
};

TEST_F(DividingRadicalsTest, RecordsOnFixedSeeds)
{
    expectRecords(a604, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 6);
        EXPECT_EQ(INSTRUCTIONS, c.level <= 3 ? "Simplify." : "Divide. Rationalize the denominator.");
        EXPECT_EQ(maxTIPE, c.level == 4 || c.level == 5 ? 4 : 0);
    });
    for (const std::int32_t asked : {7, 8}) {
        build(a604, asked, 0, 1);
        EXPECT_EQ(level, 6);
    }
}

// The index of a radicand in the table 2, 3, 5, 6, 7, 10, 11, 13, and the place of a prime in
// 2, 3, 5.
int radicandPlace(int radicand)
{
    const int table[] = {2, 3, 5, 6, 7, 10, 11, 13};
    for (int n = 0; n < 8; ++n)
        if (table[n] == radicand) return n + 1;
    return 1;
}
int primePlace(int prime) { return prime == 2 ? 1 : prime == 3 ? 2 : 3; }

// The draws of one attempt, in the generator's order: four exponents, the root factor (twice at
// level 3), the radicands X(2), X(4), X(6), X(8), the sizes of X(1), X(3), X(5), X(7), the signs of
// X(3) and X(7), then the primes a1 and b1.
void queueDraws(std::int32_t lvl, std::vector<int> exponents, int root, std::vector<int> radicands,
                std::vector<int> coefficients, std::vector<bool> negated, int a, int b)
{
    std::vector<double> draws;
    for (int e : exponents) draws.push_back(G::drawOf(e, 2, 6));
    draws.push_back(G::drawOf(lvl == 3 ? 2 : root, 2, 15));
    if (lvl == 3) draws.push_back(G::drawOf(root, 2, 7));
    for (int r : radicands) draws.push_back(G::drawOf(radicandPlace(r), 1, 8));
    for (int c : coefficients) draws.push_back(G::drawOf(c, 2, 4));
    for (bool n : negated) draws.push_back(G::halfChance(n));
    draws.push_back(G::drawOf(primePlace(a), 1, 3));
    draws.push_back(G::drawOf(primePlace(b), 1, 3));
    platform::queueRnd(draws);
}

void buildQueued(std::int32_t lvl, std::int32_t type, std::vector<int> exponents, int root, std::vector<int> radicands,
                 std::vector<int> coefficients, std::vector<bool> negated, int a = 2, int b = 3)
{
    G::clearProblemRecord();
    level = lvl;
    forceTIPE(type);
    queueDraws(lvl, exponents, root, radicands, coefficients, negated, a, b);
    runGenerator(a604);
}

const std::vector<int> anyExponents{2, 2, 2, 2};

struct Chosen {
    std::int32_t level, type;
    std::vector<int> exponents;
    int root;
    std::vector<int> radicands, coefficients;
    std::vector<bool> negated;
    int a, b;
    const char* problem;
    const char* answer;
    const char* comparison;
    const char* alternative;
};

// The worked examples, with the forms a denominator 1, -1 or below -1 gives.
TEST_F(DividingRadicalsTest, RecordsOfChosenNumbers)
{
    const Chosen chosen[] = {
        {1, 0, anyExponents, 4, {2, 2, 2, 2}, {2, 2, 2, 2}, {false, false}, 3, 2, "[48]/[3]", "4", "4", ""},
        {2, 0, {5, 4, 2, 4}, 3, {2, 2, 2, 2}, {2, 2, 2, 2}, {false, false}, 2, 3,
         "[18x\x1E" "5\x1F" "y\x1E" "4\x1F" "]/[2x\x1E" "2\x1F" "y\x1E" "4\x1F" "]", "3x[x]", "3xsqr[x]", ""},
        {3, 0, {6, 3, 2, 2}, 2, {2, 2, 2, 2}, {2, 2, 2, 2}, {false, false}, 3, 5,
         "[60x\x1E" "6\x1F" "y\x1E" "3\x1F" "]/[3x\x1E" "2\x1F" "y\x1E" "2\x1F" "]", "2x\x1E" "2\x1F" "[5y]",
         "2x^{2}sqr[5y]", ""},
        {4, 1, anyExponents, 2, {2, 2, 6, 2}, {3, 2, 2, 2}, {false, true}, 2, 3, "3/([6]-2)", "6+3[6]/2",
         "\\6+3sqr[6]\\/\\2\\", ""},
        {4, 2, anyExponents, 2, {2, 2, 2, 2}, {2, 2, 3, 4}, {false, false}, 2, 3, "2/(3[2]+4)", "-4+3[2]",
         "-4+3sqr[2]", ""},
        // Reduced to -1: the negated numerator alone.
        {4, 1, anyExponents, 2, {2, 2, 3, 2}, {2, 2, 2, 2}, {false, true}, 2, 3, "2/([3]-2)", "-4-2[3]",
         "-4-2sqr[3]", ""},
        {5, 2, anyExponents, 2, {3, 2, 2, 2}, {2, 4, 3, 2}, {false, true}, 2, 3, "(2[3]+4)/(3[3]-2)", "26+16[3]/23",
         "\\26+16sqr[3]\\/\\23\\", ""},
        // A rational quotient, reduced.
        {5, 2, anyExponents, 2, {3, 2, 2, 2}, {2, 2, 3, 3}, {false, false}, 2, 3, "(2[3]+2)/(3[3]+3)", "2/3",
         "\\2\\/\\3\\", ""},
        // No positive value among (-6, -2, -14): still divided by 2, the sign movable.
        {5, 1, anyExponents, 2, {2, 2, 2, 2}, {2, 2, 2, 4}, {false, false}, 2, 3, "([2]+2)/([2]+4)", "-3-[2]/-7",
         "\\-3-sqr[2]\\/\\-7\\", "\\3+sqr[2]\\/\\7\\"},
        // A constant term 0 is left out.
        {5, 2, anyExponents, 2, {2, 2, 2, 2}, {2, 4, 2, 2}, {false, false}, 2, 3, "(2[2]+4)/(2[2]+2)", "[2]", "sqr[2]",
         ""},
        {6, 0, anyExponents, 2, {2, 6, 2, 2}, {2, 4, 3, 2}, {false, true}, 2, 3, "([2]+2[6])/(3[2]-2[6])", "15+8[3]/-3",
         "\\15+8sqr[3]\\/\\-3\\", "\\-15-8sqr[3]\\/\\3\\"},
    };
    for (const Chosen& c : chosen) {
        buildQueued(c.level, c.type, c.exponents, c.root, c.radicands, c.coefficients, c.negated, c.a, c.b);
        SCOPED_TRACE(c.problem);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.comparison);
        EXPECT_EQ(altCPT, c.alternative);
    }
}

// The greatest common factor of the magnitudes.
std::int64_t gcdOf(std::int64_t a, std::int64_t b) { return std::gcd(std::llabs(a), std::llabs(b)); }

// The three whole numbers of a key (a + b sqr[r]) / c or a + b sqr[r] (c = 1): nothing when the
// key has another shape.
struct KeyNumbers {
    std::int64_t a = 0, b = 0, c = 1;
    std::string radicand;
};
std::optional<KeyNumbers> keyNumbers(const std::string& key)
{
    KeyNumbers out;
    std::string numerator = key;
    if (key.rfind('\\', 0) == 0) {
        const auto bar = key.find("\\/\\");
        if (bar == std::string::npos || key.back() != '\\') return std::nullopt;
        numerator = key.substr(1, bar - 1);
        out.c = std::stoll(key.substr(bar + 3, key.size() - bar - 4));
    }
    for (const std::string& term : testing::termsOf(numerator)) {
        const auto root = term.find("sqr[");
        if (root == std::string::npos) {
            out.a = std::stoll(term);
            continue;
        }
        const std::string coefficient = term.substr(0, root);
        out.b = coefficient == "" || coefficient == "+" ? 1 : coefficient == "-" ? -1 : std::stoll(coefficient);
        out.radicand = term.substr(root + 4, term.size() - root - 5);
    }
    return out;
}

// Over every level and type: the key recomputed from the drawn numbers by plain arithmetic, the
// problem, the shown answer and both keys of one value; at levels 4 to 6 the key's denominator is a
// whole number, its three numbers have no common factor and its radicand is square-free.
TEST_F(DividingRadicalsTest, AnswerKeysRecomputedOverManySeeds)
{
    std::mt19937 random(604);
    const std::uint64_t seeds = seedCount("VOVEVEZ_KEY_SEEDS", 1000);
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        const std::int32_t first = lvl == 4 || lvl == 5 ? 1 : 0, last = lvl == 4 || lvl == 5 ? 4 : 0;
        for (std::int32_t type = first; type <= last; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a604, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << CPT);
                const testing::LetterValues letters = testing::radicalLetterValues(random);
                const double x = letters.at("x"), y = letters.at("y");
                const auto root = [](std::int32_t c, std::int32_t r) { return c * std::sqrt(static_cast<double>(r)); };
                double expected = 0;
                if (lvl == 1) {
                    expected = X(0);
                } else if (lvl <= 3) {
                    ASSERT_GE(EXP1, EXP3);
                    ASSERT_GE(EXP2, EXP4);
                    ASSERT_EQ(b1 == 1, lvl == 2);
                    if (lvl == 3) { ASSERT_NE(b1, a1); }
                    expected = X(0) * std::sqrt(b1 * std::pow(x, EXP1 - EXP3) * std::pow(y, EXP2 - EXP4));
                } else {
                    expected = (root(X(1), X(2)) + root(X(3), X(4))) / (root(X(5), X(6)) + root(X(7), X(8)));
                }
                const auto key = testing::comparisonValue(CPT, letters);
                ASSERT_TRUE(key);
                ASSERT_NEAR(*key, expected, 1e-9 * std::max(1.0, std::fabs(expected)));
                ASSERT_TRUE(testing::sameValue(testing::displayValue(PROBLEM, letters), key));
                ASSERT_TRUE(testing::sameValue(testing::displayValue(ANS, letters), key)) << ANS;
                if (!altCPT.empty()) { ASSERT_TRUE(testing::sameValue(testing::comparisonValue(altCPT, letters), key)); }
                for (const std::string& radicand : testing::radicandsOf(CPT)) {
                    ASSERT_TRUE(testing::simplestRadicand(radicand)) << CPT;
                }
                if (lvl <= 3) {
                    ASSERT_EQ(CPT.find("^{0}"), std::string::npos);
                    continue;
                }
                const auto numbers = keyNumbers(CPT);
                ASSERT_TRUE(numbers);
                ASSERT_NE(numbers->c, 0);
                ASSERT_EQ(gcdOf(gcdOf(numbers->a, numbers->b), numbers->c), 1);
                // A denominator 1 or -1 is no denominator: the key is the numerator alone (negated
                // for -1), with no alternative. Below -1 the sign moved up is the alternative.
                ASSERT_NE(numbers->c, -1);
                if (numbers->c == 1) {
                    ASSERT_NE(CPT.front(), '\\');
                    ASSERT_EQ(ANS.find('/'), std::string::npos);
                    ASSERT_EQ(altCPT, "");
                } else {
                    ASSERT_EQ(altCPT.empty(), numbers->c > 0);
                }
                if (lvl == 6) {
                    ASSERT_NE(X(2), X(4));
                    ASSERT_NE(std::abs(X(1)), std::abs(X(3)));
                    ASSERT_NE(std::abs(X(5)), std::abs(X(7)));
                }
            }
        }
    }
}

// Levels 1 to 3 and 6 leave the type to the lesson cycle; levels 4 and 5 choose of four.
TEST_F(DividingRadicalsTest, TypesOfTheLevels)
{
    for (const std::int32_t lvl : {1, 6}) {
        build(a604, lvl, 0, 1);
        EXPECT_EQ(TIPE, 0);
        EXPECT_EQ(maxTIPE, 0);
    }
    std::vector<bool> seen(5, false);
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        TIPES.clear();
        build(a604, 4, 0, seed);
        seen[TIPE] = true;
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true, true, true}));
}

TEST_F(DividingRadicalsTest, TypedAnswers)
{
    const testing::TypedCase typed[] = {
        {1, 0, 1, "8", "right"},
        {3, 0, 1, "6x{sqrt}5y{sqrt}", "right"},
        {4, 2, 1, "2+2{sqrt}7{sqrt}{down}9", "right"},
        {4, 2, 1, "2+2{sqrt}7{sqrt}", "wrong"},
        // Denominator -1: the negated numerator alone; the fraction over -1 is not simplified.
        {4, 1, 1, "-6-2{sqrt}7{sqrt}", "right"},
        {4, 1, 1, "6+2{sqrt}7{sqrt}{down}-1", "wrong"},
        {4, 1, 1, "6+2{sqrt}7{sqrt}", "wrong"},
        {4, 3, 1, "3+{sqrt}5{sqrt}", "right"},
        {4, 4, 1, "1+{sqrt}5{sqrt}{down}-3", "right"},
        {4, 4, 1, "-1-{sqrt}5{sqrt}{down}3", "right"},
        {4, 4, 1, "1+{sqrt}5{sqrt}{down}3", "wrong"},
        {6, 0, 2, "-67-8{sqrt}65{sqrt}{down}47", "right"},
    };
    testing::expectTypedVerdicts(a604, typed);
}

// The lesson window's own check of a typed answer for a level 4 problem whose denominator reduces
// to -1.
TEST_F(DividingRadicalsTest, NegatedNumeratorAloneIsRight)
{
    buildQueued(4, 1, anyExponents, 2, {2, 2, 3, 2}, {2, 2, 2, 2}, {false, true});
    ASSERT_EQ(PROBLEM, "2/([3]-2)");
    EXPECT_EQ(testing::typedVerdict("-4-2{sqrt}3{sqrt}"), "right");
    EXPECT_EQ(testing::typedVerdict("4+2{sqrt}3{sqrt}"), "wrong");
}

const std::vector<std::string> foil = {"Start with F the First terms.", "Now O for the Outer terms.",
                                       "Now I for the Inner terms.", "Now L for the Last terms."};
const std::string multiplyByConjugate =
    " Multiply both the numerator and the denominator by the conjugate of the denominator.";
const std::string combine = " Simplify. Combine like terms.";

TEST_F(DividingRadicalsTest, QuotientOfRadicalsSolution)
{
    buildQueued(1, 0, anyExponents, 4, {2, 2, 2, 2}, {2, 2, 2, 2}, {false, false}, 3, 2);
    play(howtoa604);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " The problem is a fraction of 2 radicals. Change it to 1 radical of a fraction.",
                              " Simplify the fraction.", " Simplify the radical."}));
    EXPECT_TRUE(spelled("=\xD6" "16"));
    EXPECT_TRUE(spelled("=4"));
    buildQueued(2, 0, {6, 4, 2, 2}, 5, {2, 2, 2, 2}, {2, 2, 2, 2}, {false, false}, 2, 3);
    play(howtoa604);
    // The factor 1 of level 2 is shown.
    EXPECT_TRUE(spelled("=\xD6(1)(25)x"));
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// 3 over (V6 - 2): distributed, the terms swapped; the denominator by FOIL; the top row's fraction
// completed by a second print at the same place; the result already the answer.
TEST_F(DividingRadicalsTest, WholeOverBinomialSolution)
{
    buildQueued(4, 1, anyExponents, 2, {2, 2, 6, 2}, {3, 2, 2, 2}, {false, true});
    ASSERT_EQ(ANS, "6+3[6]/2");
    play(howtoa604);
    std::vector<std::string> expected = {multiplyByConjugate, " Distribute.", " Swap the terms.", " Now find the denominator."};
    expected.insert(expected.end(), foil.begin(), foil.end());
    expected.push_back(combine);
    EXPECT_EQ(messages(), expected);
    EXPECT_TRUE(hasRow("numerator=6+3\xD6" "6"));
    EXPECT_TRUE(hasRow("(6)  +2\xD6" "6  -2\xD6" "6  -4"));
    EXPECT_TRUE(spelled("6+2\xD6" "6-2\xD6" "6-4"));
    EXPECT_TRUE(spelled("denominator=2"));
    // The top row's "=" is printed twice at one place: with the numerator, then with the
    // denominator.
    std::vector<std::pair<double, double>> equalsAt;
    const platform::DrawRecord& record = LF->pbox.drawRecord();
    for (std::size_t n = statementRuns; n < record.size(); ++n)
        if (record[n].kind == platform::DrawKind::Text && record[n].text == "=" && record[n].y < 400)
            equalsAt.emplace_back(record[n].x, record[n].y);
    ASSERT_EQ(equalsAt.size(), 2u);
    EXPECT_EQ(equalsAt[0], equalsAt[1]);
    EXPECT_TRUE(spelled("6+3\xD6" "6"));
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(DividingRadicalsTest, SimplificationSolutions)
{
    // A rational quotient: reduced, with its own explanation.
    buildQueued(5, 2, anyExponents, 2, {3, 2, 2, 2}, {2, 2, 3, 3}, {false, false});
    play(howtoa604);
    EXPECT_EQ(messages().back(), " Reduce the result.");
    // 12 over 18, then = 2 over 3 beside it.
    const std::vector<std::string> rows = boxRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].substr(0, 2) + rows[0].back(), "122");
    EXPECT_EQ(rows[1].substr(0, 2) + rows[1].back(), "183");
    // A square factor taken out of the radical, then the common factor cancelled.
    buildQueued(6, 0, anyExponents, 2, {2, 6, 2, 2}, {2, 4, 3, 2}, {false, true});
    play(howtoa604);
    const std::vector<std::string> shown = messages();
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(shown.end() - 4, shown.end()),
              (std::vector<std::string>{" The answer can be simplified.", " Simplify the radical.", " Factor the numerator.",
                                        " Cancel."}));
    EXPECT_TRUE(spelled("30+8\xD6" "12"));
    EXPECT_TRUE(spelled("30+16\xD6" "3"));
    EXPECT_TRUE(spelled("2(15+8\xD6" "3)"));
    EXPECT_TRUE(spelled("15+8\xD6" "3"));
    // A denominator 1 with nothing to cancel: the answer still ends the solution.
    buildQueued(5, 1, anyExponents, 2, {5, 2, 2, 2}, {2, 3, 2, 2}, {false, true});
    ASSERT_EQ(ANS, "11+5[5]");
    play(howtoa604);
    EXPECT_EQ(messages().back(), " The answer can be simplified.");
    EXPECT_TRUE(spelled("=11+5\xD6" "5"));
}

// Every level and type played to its end inside the box.
TEST_F(DividingRadicalsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a604, howtoa604, {1, 1, 1, 4, 4, 1}, solutionSeeds(15));
}

TEST_F(DividingRadicalsTest, Screenshots)
{
    shootMidAndEnd(a604, howtoa604, 6, 0, 1, 12, "s604_level6");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(DividingRadicalsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {2, 0, 1, "8x{sqrt}y{sqrt}", "right"},
        {2, 0, 1, "8{sqrt}y{sqrt}x", "right"},
        {2, 0, 1, "8{sqrt}x{up}2{down}y{sqrt}", "wrong"},
        {4, 1, 1, "-6-2{sqrt}7{sqrt}", "right"},
        {4, 1, 1, "-2{sqrt}7{sqrt}-6", "right"},
        {4, 1, 1, "6+2{sqrt}7{sqrt}", "wrong"},
        {4, 2, 1, "(2+2{sqrt}7{sqrt})/9", "right"},
        {4, 2, 1, "2{sqrt}7{sqrt}+2{down}9", "right"},
        {4, 2, 1, "2+2{sqrt}7{sqrt}/9", "wrong"},
    };
    testing::expectNotationVerdicts(a604, cases);
}

}  // namespace
}  // namespace vovevez
