// Section 5.3: the generator's records on fixed seeds, its answer keys checked by exact value and
// by their factors over many seeds, the six orders of the four factors, typed answers, and the
// worked solutions on fixed problems and over every level and type.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "chapters/ch05/ch05.h"
#include "factoring_checks.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using CubesTest = testing::SolutionTest;
using Case = testing::RecordCase;

// The numbers drawn, as the table writes them: c(1),c(2) | gcfk1 | G(1);G(2) | gcf
std::string drawnNow()
{
    return std::to_string(c(1)) + "," + std::to_string(c(2)) + "|" + std::to_string(gcfk1) + "|" + G(1) + ";" + G(2) +
           "|" + gcf;
}

const Case cases[] = {
    {1, 1, 215, "1,3|1|x;|", "x\x1E" "3\x1F" "+27", "(x+3)(x\x1E" "2\x1F" "-3x+9)", "(x+3)(x^{2}-3x+9)", ""},
    {4, 4, 1, "3,10|1|s;t|", "27s\x1E" "3\x1F" "+1000t\x1E" "3\x1F", "(3s+10t)(9s\x1E" "2\x1F" "-30st+100t\x1E" "2\x1F" ")",
     "(3s+10t)(9s^{2}-30st+100t^{2})", ""},
    // No letter x, so no common factor at level 6.
    {6, 2, 1, "4,-1|1|;p|", "64-p\x1E" "3\x1F", "(4-p)(16+4p+p\x1E" "2\x1F" ")", "(4-p)(16+4p+p^{2})", ""},
    {7, 3, 604, "1,-2|2|x;|2x", "2x\x1E" "4\x1F" "-16x", "2x(x-2)(x\x1E" "2\x1F" "+2x+4)", "2x(x-2)(x^{2}+2x+4)", ""},
    {8, 1, 12, "1,1|1|x;y|", "x\x1E" "6\x1F" "-y\x1E" "6\x1F",
     "(x+y)(x\x1E" "2\x1F" "-xy+y\x1E" "2\x1F" ")(x-y)(x\x1E" "2\x1F" "+xy+y\x1E" "2\x1F" ")",
     "(x+y)(x^{2}-xy+y^{2})(x-y)(x^{2}+xy+y^{2})", ""},
    // A decimal cube root: the single-precision value written as the system writes it.
    {8, 3, 97, "1,1|1|x;|", "x\x1E" "3\x1F" "+.008", "(x+.2)(x\x1E" "2\x1F" "-.2x+.04)", "(x+.2)(x^{2}-.2x+.04)", ""},
    {8, 6, 94, "1,-1|1|x;|", "x\x1E" "3\x1F" "+1\\27", "(x+1\\3)(x\x1E" "2\x1F" "-x\\3+1\\9)", "(x+1/3)(x^{2}-x/3+1/9)",
     "(x+1/3)(x^{2}-x/3+1/9)"},
};

TEST_F(CubesTest, RecordsOnFixedSeeds)
{
    expectRecords(a503, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(FSF, 1.5);
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_EQ(maxTIPE, 6);
        EXPECT_EQ(INSTRUCTIONS, c.type == 6 && c.level == 8
                                    ? "Factor the expression. Important !!! For a term with a fraction, for example : "
                                      "-2/3 x,  you must -2x/3"
                                    : "Factor the expression. ");
        EXPECT_TRUE(ANYorder.empty());
    });
    // The six orders of x^6 - y^6: each binomial beside its own trinomial, or both binomials first.
    buildFresh(a503, 8, 1, 12);
    EXPECT_EQ(ALT[1], "(x-y)(x^{2}+xy+y^{2})(x+y)(x^{2}-xy+y^{2})");
    EXPECT_EQ(ALT[2], "(x+y)(x-y)(x^{2}-xy+y^{2})(x^{2}+xy+y^{2})");
    EXPECT_EQ(ALT[3], "(x-y)(x+y)(x^{2}-xy+y^{2})(x^{2}+xy+y^{2})");
    EXPECT_EQ(ALT[4], "(x-y)(x+y)(x^{2}+xy+y^{2})(x^{2}-xy+y^{2})");
    EXPECT_EQ(ALT[5], "(x+y)(x-y)(x^{2}+xy+y^{2})(x^{2}-xy+y^{2})");
    build(a503, 10, 1, 1);
    EXPECT_EQ(level, 8);
}

// Over every level and type: the problem and every accepted key have one exact value; the
// binomial has no common number factor; levels 1 to 4 have no common factor in front and levels
// 5 and 7 always one (level 6 when there is a letter x); keys of levels 1 to 7 fit 31 characters;
// level 8's decimals have two places in the square and three in the cube.
TEST_F(CubesTest, AnswerKeysOverManySeeds)
{
    std::mt19937 random(503);
    const std::regex cube(".*[-+]\\.[0-9]{3}$");
    const std::regex square(".*[-+]\\.[0-9]{2}\\)$");
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        for (std::int32_t type = 1; type <= 6; ++type) {
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                build(a503, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << " "
                                                  << PROBLEM);
                std::string problem = PROBLEM;
                for (char& ch : problem)
                    if (ch == '\\') ch = '/';
                std::vector<std::string> keys = {CPT, altCPT};
                for (int n = 1; n <= 5; ++n) keys.push_back(ALT[n]);
                ASSERT_TRUE(testing::sameValues(problem, keys, random, 3, true));
                const std::vector<std::string> factors = testing::parenthesised(CPT);
                if (lvl <= 7) {
                    ASSERT_LE(CPT.size(), 31u);
                    ASSERT_EQ(factors.size(), 2u);
                    ASSERT_EQ(testing::contentOf(factors[0]), 1) << factors[0];
                    const bool front = CPT[0] != '(';
                    ASSERT_EQ(front, lvl == 5 || lvl == 7 || (lvl == 6 && type != 2 && type != 4));
                    ASSERT_TRUE(ALT[1].empty());
                    ASSERT_TRUE(altCPT.empty());
                } else if (type == 1 || type == 5) {
                    ASSERT_EQ(factors.size(), 4u);
                    std::set<std::string> orders(keys.begin(), keys.end());
                    orders.erase("");
                    ASSERT_EQ(orders.size(), 6u);
                } else if (type == 3) {
                    ASSERT_TRUE(std::regex_match(PROBLEM, cube));
                    ASSERT_TRUE(std::regex_match(CPT, square)) << CPT;
                }
                if (lvl == 8 && type >= 3) { ASSERT_TRUE(G(2).empty()); }
            }
        }
    }
}

TEST_F(CubesTest, TypedAnswers)
{
    build(a503, 8, 1, 12);
    for (const char* keys : {"(x+y)(x{up}2{down}-xy+y{up}2{down})(x-y)(x{up}2{down}+xy+y{up}2{down})",
                             "(x-y)(x+y)(x{up}2{down}+xy+y{up}2{down})(x{up}2{down}-xy+y{up}2{down})"})
        EXPECT_EQ(testing::typedVerdict(keys), "right") << keys;
    // The factors in any order, the trinomials first as well.
    EXPECT_EQ(testing::typedVerdict("(x{up}2{down}-xy+y{up}2{down})(x{up}2{down}+xy+y{up}2{down})(x+y)(x-y)"), "right");
    EXPECT_EQ(testing::typedVerdict("(x{up}2{down}-xy+y{up}2{down})(x{up}2{down}+xy+y{up}2{down})(x+y)"), "wrong");
    build(a503, 8, 6, 94);
    EXPECT_EQ(testing::typedVerdict("(x+1/3)(x{up}2{down}-x/3+1/9)"), "right");
    build(a503, 8, 3, 97);
    EXPECT_EQ(testing::typedVerdict("(x+.2)(x{up}2{down}-.2x+.04)"), "right");
    build(a503, 1, 1, 215);
    EXPECT_EQ(testing::typedVerdict("(x+3)(x{up}2{down}-3x+9)"), "right");
    EXPECT_EQ(testing::typedVerdict("(x{up}2{down}-3x+9)(x+3)"), "right");
    EXPECT_EQ(testing::typedVerdict("(x{up}2{down}+3x+9)(x+3)"), "wrong");
}

TEST_F(CubesTest, SolutionFillsTheTemplate)
{
    build(a503, 1, 1, 215);
    play(howtoa503);
    // The problem as cubes, the binomial of the cube roots, then the trinomial's terms one by one.
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"x3+27", "(x3+33)", "(x+3)", "(x+3)(? + ? + ?)", "(x+3)(x2 ?  +  ?)",
                                                   "(x+3)(x2-3x+  ?)", "(x+3)(x2-3x+9)"}));
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "The expression is a BINOMIAL which is the sum of two cubes",
                              "To factor the sum of cubes start the cube ROOTS of each term.",
                              "The next factor is a trinomial.",
                              "Square the first term of the binomial.",
                              "Multiply both terms of the binomial and CHANGE the sign.",
                              "Square the second term of the binomial.",
                          }));
    // The first term and its square in colour, then the binomial and the middle term.
    EXPECT_EQ(runOf("x2").color, 0);
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(CubesTest, SolutionTakesOutTheCommonFactorFirst)
{
    build(a503, 7, 3, 604);
    play(howtoa503);
    EXPECT_EQ(messages().front(), "Remove the GCF from each term.");
    EXPECT_EQ(messages()[1], "The other factor is a BINOMIAL which is the difference of two cubes");
    const std::vector<std::string> rows = boxRows();
    ASSERT_GE(rows.size(), 3u);
    // The factor alone, then over it, on the same row, the factor with what is left.
    EXPECT_EQ(rows[1], "2x  2x(x3-8)");
    EXPECT_EQ(rows[2], "2x(x3-23)");
    EXPECT_EQ(rows.back(), "2x(x-2)(x2+2x+4)");
}

TEST_F(CubesTest, EverySolutionRunsToItsEndInsideTheBox) { sweep(a503, howtoa503, {6, 6, 6, 6, 6, 6, 6, 6}, 8); }

TEST_F(CubesTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    build(a503, 1, 1, 215);
    play(howtoa503);
    saveShots("s503_template");
    build(a503, 7, 3, 604);
    play(howtoa503);
    saveShots("s503_common_factor");
    build(a503, 8, 1, 12);
    play(howtoa503);
    saveShots("s503_sixth_powers");
    build(a503, 8, 6, 94);
    play(howtoa503);
    saveShots("s503_fraction");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s503_template_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(CubesTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "(n{up}2{down}-5n+25)(n+5)", "right"},
        {1, 1, 1, "(5+n)(25-5n+n{up}2{down})", "right"},
        {1, 1, 1, "(n+5)(n{up}2{down}+5n+25)", "wrong"},
        {1, 1, 1, "(n+5)(n{up}2{down}-10n+25)", "wrong"},
        {5, 1, 1, "3(n+5)(n{up}2{down}-5n+25)", "right"},
        {5, 1, 1, "(3n+15)(n{up}2{down}-5n+25)", "wrong"},  // the common factor left in
        {8, 1, 1, "(n-p)(n+p)(n{up}2{down}+np+p{up}2{down})(n{up}2{down}-np+p{up}2{down})", "right"},
        {8, 1, 1, "(n{up}3{down}+p{up}3{down})(n{up}3{down}-p{up}3{down})", "wrong"},  // not factored all the way
        // The letters f and h are variables, never functions of the bracket after them.
        {6, 1, 15, "h(h{up}2{down}-5h+25)(h+5)", "right"},
        {6, 1, 15, "h(h+5)(h{up}2{down}+5h+25)", "wrong"},
        {7, 1, 6216, "3f(f{up}2{down}-4f+16)(f+4)", "right"},
        {7, 1, 6216, "(3f)(f+4)(f{up}2{down}-4f+16)", "right"},
        {7, 1, 6216, "3f(f+4)(f{up}2{down}-8f+16)", "wrong"},
    };
    testing::expectNotationVerdicts(a503, cases);
}

}  // namespace
}  // namespace vovevez
