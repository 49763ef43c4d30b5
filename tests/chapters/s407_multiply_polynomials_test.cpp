// Section 4.7: the generator's records on fixed seeds and the worked examples, the answer keys
// checked by exact value and term order over many seeds, the column multiplication in the
// solution grid and the red spans of FOIL.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chapters/ch04/ch04.h"
#include "polynomial_draws.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using MultiplyTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;

// The coefficients drawn, as the table writes them: c(0),...,c(5),G(1)
std::string drawnNow()
{
    std::string out;
    for (int n = 0; n <= 5; ++n) out += std::to_string(c(n)) + ",";
    return out + G(1);
}

const Case cases[] = {
    {1, 1, 3, "-4,1,4,0,1,-4,a", "-4a(a+4)", "-4a\x1E" "2\x1F" "-16a", "-4a^{2}-16a", ""},
    {1, 5, 3, "-4,1,4,4,1,-4,a", "-4a(a+4a\x1E" "2\x1F" "b\x1E" "3\x1F" "+4b\x1E" "2\x1F" ")",
     "-4a\x1E" "2\x1F" "-16a\x1E" "3\x1F" "b\x1E" "3\x1F" "-16ab\x1E" "2\x1F", "-4a^{2}-16a^{3}b^{3}-16ab^{2}", ""},
    {2, 1, 3, "1,1,0,1,1,-4,a", "(a+1)(a\x1E" "2\x1F" "+a-4)", "a\x1E" "3\x1F" "+2a\x1E" "2\x1F" "-3a-4",
     "a^{3}+2a^{2}-3a-4", ""},
    // No a² in the polynomial, no x term: four terms and no fourth power.
    {2, 3, 3, "-4,1,0,4,0,-4,a", "(-4a+1)(4a\x1E" "2\x1F" "-4)", "-16a\x1E" "3\x1F" "+4a\x1E" "2\x1F" "+16a-4",
     "-16a^{3}+4a^{2}+16a-4", ""},
    {3, 4, 3, "-4,4,-1,4,1,-4,a", "(4a-1)(4a+1)", "16a\x1E" "2\x1F" "-1", "16a^{2}-1", ""},
    {3, 5, 3, "-4,1,4,1,4,-4,a", "(a+4b)\x1E" "2\x1F", "a\x1E" "2\x1F" "+8ab+16b\x1E" "2\x1F", "a^{2}+8ab+16b^{2}", ""},
    {4, 2, 3, "-4,1,-1,4,1,-4,a", "(1-a)(4+a)", "4-3a-a\x1E" "2\x1F", "4-3a-a^{2}", ""},
};

TEST_F(MultiplyTest, RecordsOnFixedSeeds)
{
    expectRecords(a407, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(FSF, 1.5);
        EXPECT_EQ(INSTRUCTIONS, c.level == 1   ? "Simplify by distributing."
                                : c.level == 2 ? "Multiply the trinomial by the binomial."
                                               : "Simplify using the FOIL method.");
    });
    build(a407, 6, 1, 3);
    EXPECT_EQ(TOPlevel, 4);
    EXPECT_EQ(level, 4);
}

TEST_F(MultiplyTest, WorkedExamples)
{
    const struct {
        int level, type;
        std::vector<int> coefficients, xs;
        bool ab;
        std::vector<double> more;
        const char* problem;
        const char* comparison;
    } examples[] = {
        {1, 3, {-3, 2, 4, -5}, {2, 3, 2}, true, {}, "-3a\x1E" "2\x1F" "(2a\x1E" "3\x1F" "+4a\x1E" "2\x1F" "-5)",
         "-6a^{5}-12a^{4}+15a^{2}"},
        // The sign of c(1) is drawn again before the level's type.
        {2, 2, {2, 3, 1, 1, 4, -5}, {}, false, {halfChance(true)}, "(2x-3)(x\x1E" "2\x1F" "+4x-5)",
         "2x^{3}+5x^{2}-22x+15"},
        {3, 2, {1, 2, 3, 1, -4}, {}, false, {}, "(2x+3)(x-4)", "2x^{2}-5x-12"},
        {4, 4, {1, 3, -2, 1, 4}, {}, false, {}, "(3-2x)(1+4x)", "3+10x-8x^{2}"},
    };
    for (const auto& e : examples) {
        SCOPED_TRACE(e.problem);
        clearProblemRecord();
        level = e.level;
        forceTIPE(e.type);
        testing::queuePolynomialDraws(e.coefficients, e.xs, {}, e.ab, e.more);
        runGenerator(a407);
        EXPECT_EQ(PROBLEM, e.problem);
        EXPECT_EQ(CPT, e.comparison);
    }
}

// The problem, the shown answer and the key agree exactly at several integer points; the terms
// stand in the level's order (level 1: the polynomial's, levels 2 and 3 descending, level 4
// ascending); the shapes the types promise.
TEST_F(MultiplyTest, AnswerKeysOverManySeeds)
{
    const int types[] = {5, 5, 6, 6};
    const int points[][2] = {{2, -3}, {-5, 7}, {3, 4}};
    for (int lvl = 1; lvl <= 4; ++lvl) {
        for (int type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                build(a407, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed);
                for (const auto& point : points) {
                    const std::map<char, Exact> at = testing::twoLetterPoint(point[0], point[1]);
                    const auto key = testing::exactValue(CPT, at);
                    ASSERT_TRUE(key && key->valid) << CPT;
                    ASSERT_EQ(testing::exactValue(PROBLEM, at), key) << PROBLEM << " = " << CPT;
                    ASSERT_EQ(testing::exactValue(ANS, at), key) << ANS;
                }
                const std::vector<std::string> terms = testing::termsOf(CPT);
                const char a = G(1)[0];
                if (lvl == 1) {
                    ASSERT_NE(GCF1, "1");
                    // Term k of the product is c(0)·c(k), in the polynomial's order.
                    std::vector<long long> wanted;
                    for (int k = 1; k <= 3; ++k)
                        if (c(k) != 0) wanted.push_back(1LL * c(0) * c(k));
                    ASSERT_EQ(terms.size(), wanted.size()) << CPT;
                    const std::map<char, Exact> ones = testing::twoLetterPoint(1, 1);
                    for (std::size_t n = 0; n < terms.size(); ++n)
                        ASSERT_EQ(testing::exactValue(terms[n], ones), Exact(wanted[n])) << CPT;
                    continue;
                }
                int last = lvl == 4 ? -1 : 99;
                for (const std::string& term : terms) {
                    const int power = testing::powerOf(term, a);
                    if (lvl == 4) ASSERT_GT(power, last) << CPT;
                    else ASSERT_LT(power, last) << CPT;
                    last = power;
                }
                const bool squares = (lvl == 3 && (type == 3 || type == 4)) || (lvl == 4 && type == 3);
                if (squares) { ASSERT_EQ(terms.size(), 2u) << CPT; }
                if (lvl == 2 && type == 3) {
                    ASSERT_EQ(terms.size(), 4u) << CPT;
                    ASSERT_EQ(testing::powerOf(terms[0], a), 3) << CPT;
                }
                if (lvl >= 3 && type == 5) { ASSERT_EQ(PROBLEM.back(), '\x1F'); }
                if (lvl >= 3) { ASSERT_TRUE(c(1) > 0 && c(3) > 0); }
            }
        }
    }
}

// Level 2: the rows of the column multiplication, with the empty cells of missing powers.
TEST_F(MultiplyTest, ColumnMultiplicationRows)
{
    build(a407, 2, 3, 3);  // (-4a+1)(4a²-4)
    emptyGrid();
    play(howtoa407);
    EXPECT_EQ(gridRow(0, 5), "||+4a^2||-4");
    EXPECT_EQ(gridRow(1, 5), "|||-4a|+1");
    EXPECT_EQ(gridRow(2, 5), "||+4a^2||-4");
    EXPECT_EQ(gridRow(3, 5), "|-16a^3||+16a|");
    EXPECT_EQ(gridRow(4, 5), "|-16a^3|+4a^2|+16a|-4");
    for (int column = 0; column <= 4; ++column) {
        EXPECT_TRUE(gridLine("bottom", 1, column));
        EXPECT_TRUE(gridLine("bottom", 3, column));
        EXPECT_FALSE(gridLine("bottom", 4, column));
    }
    EXPECT_EQ(solutionRuns(), "+1(4a|2|-4)=+4a|2|-4|-4a(4a|2|-4)=-16a|3|+16a");
    EXPECT_EQ(messages(), (std::vector<std::string>{" Line up terms of each polynomial in columns.",
                                                    " Multiply the 1st polynomial by +1",
                                                    " Multiply the 1st polynomial by -4a", " Combine like terms."}));
    // The constant term of the product carries no letter.
    build(a407, 2, 4, 3);
    emptyGrid();
    play(howtoa407);
    EXPECT_EQ(gridRow(4, 5), "-16a^4|-12a^3|+4a^2|+16a|-4");
}

// Levels 3 and 4: the four FOIL lines mark the terms they multiply in red.
TEST_F(MultiplyTest, FoilMarksTheTermsInRed)
{
    const struct {
        int level, type;
        std::vector<int> coefficients;
        std::vector<std::string> red;
    } cases[] = {
        {3, 2, {1, 2, 3, 1, -4}, {"F,2x,x", "O,2x,-4", "I,+3,x", "L,+3,-4"}},
        // Two letters, and the square written out first.
        {3, 5, {1, 2, 3, 1, -4}, {"F,2x,2x", "O,2x,+3y", "I,+3y,2x", "L,+3y,+3y"}},
        {4, 4, {1, 3, -2, 1, 4}, {"F,3,1", "O,3,+4x", "I,-2x,1", "L,-2x,+4x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        clearProblemRecord();
        level = c.level;
        forceTIPE(c.type);
        testing::queuePolynomialDraws(c.coefficients, {}, {}, false, {});
        runGenerator(a407);
        play(howtoa407);
        std::vector<std::string> red = redPieces();
        // The rows with red: F, O, I, L, then the two middle products of the expansion.
        red.erase(std::remove(red.begin(), red.end(), std::string()), red.end());
        ASSERT_GE(red.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(red.begin(), red.begin() + 4), c.red);
        if (c.type == 5) {
            EXPECT_EQ(PROBLEM, "(2x+3y)(2x+3y)");
            EXPECT_EQ(boxRows()[1], "(2x+3y)2=(2x+3y)(2x+3y)");
            EXPECT_EQ(red[4], "+6xy+6xy");
            EXPECT_EQ(messages().back(), " The answer is called a TRINOMIAL SQUARE because it is a trinomial and we got "
                                         "it by squaring a binomial.");
        }
    }
}

// Level 1: the coloured monomial before every term of the polynomial.
TEST_F(MultiplyTest, DistributionLine)
{
    clearProblemRecord();
    level = 1;
    forceTIPE(3);
    testing::queuePolynomialDraws({-3, 2, 4, -5}, {2, 3, 2}, {}, true, {});
    runGenerator(a407);
    play(howtoa407);
    EXPECT_EQ(redPieces().front(), "-3a2,-3a2,-3a2");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Multiply each term inside parentheses by: (R-3a\x1E" "2\x1F" "D) the term outside "
                              "parentheses (distribute).",
                              " Simplify "}));
}

TEST_F(MultiplyTest, EverySolutionPlays)
{
    sweep(a407, howtoa407, {5, 5, 6, 6}, solutionSeeds(3));
}

TEST_F(MultiplyTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    build(a407, 2, 3, 3);
    emptyGrid();
    play(howtoa407);
    saveShots("s407_columns");
    saveWindowShot("s407_columns");
    build(a407, 3, 5, 3);
    play(howtoa407);
    saveShots("s407_foil_square");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(MultiplyTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "-15x-25x{up}3", "right"},
        {1, 1, 1, "-5x(5x{up}2{down}+3)", "wrong"},  // not distributed
        {2, 1, 1, "-15+17x+9x{up}2{down}+x{up}3", "right"},
        {2, 1, 1, "x{up}3{down}+9x{up}2{down}+17x+15", "wrong"},
        {3, 1, 1, "12+7x+x{up}2", "right"},
        {3, 1, 1, "(x+3)(x+4)", "wrong"},  // the product itself
        {3, 1, 1, "x{up}2{down}+12", "wrong"},
        {4, 1, 1, "12x{up}2{down}+29x+15", "right"},
        {4, 1, 1, "12x{up}2{down}+20x+9x+15", "wrong"},
    };
    testing::expectNotationVerdicts(a407, cases);
}

}  // namespace
}  // namespace vovevez
