// Section 5.2: the generator's records on fixed seeds (the eight kinds of trinomial and the sum of
// squares), its answer keys checked by exact value and by their factors over many seeds, typed
// answers, and the worked solutions on fixed problems and over every level and type.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "chapters/ch05/ch05.h"
#include "factoring_checks.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using TrinomialTest = testing::SolutionTest;
using Case = testing::RecordCase;

// The numbers drawn, as the table writes them: c(1),c(2),c(3),c(4) | gcfk1 | G(1);G(2)
std::string drawnNow()
{
    std::string out;
    for (int n = 1; n <= 4; ++n) out += std::to_string(c(n)) + (n < 4 ? "," : "|");
    return out + std::to_string(gcfk1) + "|" + G(1) + ";" + G(2);
}

const Case cases[] = {
    {1, 4, 2588, "1,3,1,5|1|x;", "x\x1E" "2\x1F" "+8x+15", "(x+3)(x+5)", "(x+3)(x+5)", "(x+5)(x+3)"},
    {2, 1, 18658, "2,-3,1,4|1|x;", "2x\x1E" "2\x1F" "+5x-12", "(2x-3)(x+4)", "(2x-3)(x+4)", "(x+4)(2x-3)"},
    {3, 2, 6, "3,2,3,-2|1|x;", "9x\x1E" "2\x1F" "-4", "(3x+2)(3x-2)", "(3x+2)(3x-2)", "(3x-2)(3x+2)"},
    // The sum of squares cannot be factored.
    {3, 2, 333, "3,2,3,-2|1|x;", "9x\x1E" "2\x1F" "+4", "no", "no", "no"},
    // The perfect square: also accepted as a power.
    {4, 1, 7, "1,-5,1,-5|1|x;", "x\x1E" "2\x1F" "-10x+25", "(x-5)(x-5)", "(x-5)(x-5)", "(x-5)^{2}"},
    {5, 3, 10807, "2,-3,1,-1|1|m;n", "2m\x1E" "2\x1F" "-5mn+3n\x1E" "2\x1F", "(2m-3n)(m-n)", "(2m-3n)(m-n)",
     "(m-n)(2m-3n)"},
    // The square term negative and last.
    {6, 4, 12460, "1,2,1,3|-1|x;", "-6-5x-x\x1E" "2\x1F", "-(x+2)(x+3)", "-(x+2)(x+3)", "-(x+3)(x+2)"},
    {7, 2, 84153, "1,2,1,-4|-3|x;", "-3x\x1E" "2\x1F" "+6x+24", "-3(x+2)(x-4)", "-3(x+2)(x-4)", "-3(x-4)(x+2)"},
    {8, 4, 22463, "1,1,1,4|2|x;", "2x\x1E" "3\x1F" "+10x\x1E" "2\x1F" "+8x", "2x(x+1)(x+4)", "2x(x+1)(x+4)",
     "2x(x+4)(x+1)"},
};

TEST_F(TrinomialTest, RecordsOnFixedSeeds)
{
    expectRecords(a502, cases, drawnNow, [](const Case&) {
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_EQ(maxTIPE, 4);
        EXPECT_EQ(INSTRUCTIONS, "Factor. If the expression is not factorable, type 'no.'");
        EXPECT_TRUE(ALT[1].empty());
        EXPECT_TRUE(ANYorder.empty());
    });
    build(a502, 12, 1, 1);
    EXPECT_EQ(level, 8);
}

// Over every level and type: the problem and every accepted key have one exact value; each
// binomial has no common number factor; the middle coefficient and ac stay within their bounds;
// levels 1, 2 and 5 to 8 have a middle term and level 3 none; "no" is the key exactly for a sum of
// two squares.
TEST_F(TrinomialTest, AnswerKeysOverManySeeds)
{
    std::mt19937 random(502);
    int sums = 0;
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        for (std::int32_t type = 1; type <= 4; ++type) {
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                build(a502, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << " "
                                                  << PROBLEM);
                const std::vector<std::string> terms = testing::termsOf(PROBLEM);
                ASSERT_EQ(terms.size(), lvl == 3 ? 2u : 3u);
                if (CPT == "no") {
                    ASSERT_EQ(lvl, 3);
                    ASSERT_EQ(ANS, "no");
                    ASSERT_EQ(altCPT, "no");
                    // Two positive squares: no real factors at all.
                    ASSERT_NE(terms[0][0], '-');
                    ASSERT_EQ(terms[1][0], '+');
                    ++sums;
                    continue;
                }
                if (lvl == 3) { ASSERT_EQ(terms[1][0], '-'); }
                ASSERT_TRUE(testing::sameValues(PROBLEM, {ANS, CPT, altCPT}, random));
                const std::vector<std::string> factors = testing::parenthesised(CPT);
                ASSERT_EQ(factors.size(), 2u);
                for (const std::string& factor : factors) ASSERT_EQ(testing::contentOf(factor), 1) << factor;
                if (lvl == 4) { ASSERT_EQ(factors[0], factors[1]); }
                ASSERT_LE(std::abs(c(3) * c(2) + c(4) * c(1)), 31);
                ASSERT_LE(std::abs(c(1) * c(2) * c(3) * c(4)), 120);
                const std::string front = CPT.substr(0, CPT.find('('));
                ASSERT_EQ(front, lvl == 6 ? "-" : lvl == 7 ? std::to_string(gcfk1) : lvl == 8 ? std::to_string(gcfk1) + G(1) : "");
                if (lvl == 6) { ASSERT_EQ(terms.back().front(), '-'); }
                if (lvl == 6) { ASSERT_NE(terms.back().find(G(1) + "\x1E" "2"), std::string::npos); }
            }
        }
    }
    // About half of level 3's problems are sums of squares.
    EXPECT_GT(sums, 1500);
    EXPECT_LT(sums, 2500);
}

TEST_F(TrinomialTest, TypedAnswers)
{
    build(a502, 4, 1, 7);
    EXPECT_EQ(testing::typedVerdict("(x-5)(x-5)"), "right");
    EXPECT_EQ(testing::typedVerdict("(x-5){up}2{down}"), "right");
    EXPECT_EQ(testing::typedVerdict("(x+5){up}2{down}"), "wrong");
    build(a502, 3, 2, 333);
    EXPECT_EQ(testing::typedVerdict("no"), "right");
    EXPECT_EQ(testing::typedVerdict("(3x+2)(3x-2)"), "wrong");
    build(a502, 1, 4, 2588);
    EXPECT_EQ(testing::typedVerdict("(x+5)(x+3)"), "right");
    build(a502, 6, 4, 12460);
    EXPECT_EQ(testing::typedVerdict("-(x+3)(x+2)"), "right");
    EXPECT_EQ(testing::typedVerdict("(x+3)(x+2)"), "wrong");
    build(a502, 8, 4, 22463);
    EXPECT_EQ(testing::typedVerdict("2x(x+4)(x+1)"), "right");
}

// A perfect square comes up by chance at every level but 3 (always at level 4): the two binomials
// drawn are equal. At each such level and type it is right written as the square of the binomial,
// after the level's common factor, as it is at level 4; the key names that form as well.
TEST_F(TrinomialTest, APerfectSquareIsRightAsASquareAtEveryLevel)
{
    for (const std::int32_t lvl : {1, 2, 4, 5, 6, 7, 8}) {
        int squares = 0;
        for (std::int32_t type = 1; type <= 4; ++type) {
            const std::uint64_t seed = seedWhere(a502, lvl, type, [] { return c(1) == c(3) && c(2) == c(4); }, 3000);
            if (seed == 0) continue;
            ++squares;
            build(a502, lvl, type, seed);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed);
            const std::string front = lvl == 6   ? "-"
                                      : lvl == 7 ? std::to_string(gcfk1)
                                      : lvl == 8 ? std::to_string(gcfk1) + G(1)
                                                 : "";
            const std::string binomial = testing::binomialTyped(c(1), G(1), c(2), G(2));
            EXPECT_EQ(altCPT, front + binomial + "^{2}");
            testing::expectRightAsASquare(front, binomial, testing::binomialTyped(c(1), G(1), -c(2), G(2)));
        }
        EXPECT_GT(squares, 0) << "level " << lvl;
    }
}

// The factor pairs of ac = -24: n from 1 to 4 (24/5 < 5), the pair -3,8 and its sum in colour.
TEST_F(TrinomialTest, SolutionListsTheFactorPairs)
{
    build(a502, 2, 1, 18658);
    play(howtoa502);
    const std::vector<std::string> said = messages();
    ASSERT_EQ(said.size(), 12u);
    EXPECT_EQ(said[0], "We will split the middle term +5x into 2 terms.");
    EXPECT_EQ(said[3], "The Sum(b)=+5");
    EXPECT_EQ(said[4], " List all the factors of R-24D and locate the pair which has BOTH a sum of R 5D and a product "
                       "of R-24D. Since the product is NEGATIVE, the factors must have OPPOSITE signs.");
    EXPECT_EQ(said[6], "The order of the factors does not matter. Here we split the middle term using -3x and +8x. We "
                       "could have used +8x and -3x");
    // The list drawn between the fourth and the fifth step, text in colour in brackets.
    std::string list;
    const platform::DrawRecord& record = LF->pbox.drawRecord();
    bool red = false;
    for (std::size_t n = steps[3].boxRuns; n < steps[4].boxRuns; ++n) {
        const platform::DrawOp& op = record[n];
        if (op.kind != platform::DrawKind::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
        if ((op.color == 255) != red) list += red ? "]" : "[";
        red = op.color == 255;
        list += op.text;
    }
    if (red) list += "]";
    EXPECT_EQ(list, "+1,-24sum=-23-1,+24sum=+23+2,-12sum=-10-2,+12sum=+10+3,-8sum=-5[-3,+8sum=+5]+4,-6sum=-2-4,+6sum=+2");
    const std::vector<std::string> rows = boxRows();
    EXPECT_EQ(rows.back(), "(2x-3)  (x+4)");
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(TrinomialTest, EverySolutionRunsToItsEndInsideTheBox) { sweep(a502, howtoa502, {4, 4, 4, 4, 4, 4, 4, 4}, 10); }

TEST_F(TrinomialTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    build(a502, 2, 1, 18658);
    play(howtoa502);
    saveShots("s502_ac_method");
    build(a502, 4, 1, 7);
    play(howtoa502);
    saveShots("s502_perfect_square");
    build(a502, 7, 2, 84153);
    play(howtoa502);
    saveShots("s502_common_factor");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s502_ac_method_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(TrinomialTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "(j+2)(j-1)", "right"},
        {1, 1, 1, "(2+j)(-1+j)", "right"},
        {1, 1, 1, "(j-2)(j+1)", "wrong"},  // signs slipped
        {1, 1, 1, "j{up}2{down}+j-2", "wrong"},  // multiplied out
        {4, 1, 1, "(j-1){up}2", "right"},
        {4, 1, 1, "(j-1)(j-1)", "right"},
        // "type 'no.'": the word with its full stop or without.
        {3, 2, 97523, "no.", "right"},
        {3, 2, 97523, "no", "right"},
        {3, 2, 97523, "yes.", "wrong"},
        {4, 1, 1, "(j-1){up}2{down}(j-1)", "wrong"},
        {6, 1, 1, "-(3j+2)(j-1)", "right"},
        {6, 1, 1, "(3j+2)(1-j)", "right"},  // the negative moved into a factor
        {6, 1, 1, "-(3j+2)(1-j)", "wrong"},  // and kept in front as well
        {6, 1, 1, "(j-1)(3j+2)", "wrong"},
        {7, 1, 1, "2(3j+2)(j-1)", "right"},
        {7, 1, 1, "(6j+4)(j-1)", "wrong"},  // the common factor left in
        {8, 1, 1, "2j(3j+2)(j-1)", "right"},
        {8, 1, 1, "2(j-1)(3j{up}2{down}+2j)", "wrong"},
        // The letter g is the variable, never a function of the bracket after it.
        {8, 1, 5, "(3g)(3g-8)(2g+1)", "right"},
        {8, 1, 5, "3g{dot}(3g-8)(2g+1)", "right"},
        {8, 1, 5, "3g(3g+8)(2g-1)", "wrong"},
        {8, 1, 5, "g(9g-24)(2g+1)", "wrong"},  // the common factor left in
    };
    testing::expectNotationVerdicts(a502, cases);
}

}  // namespace
}  // namespace vovevez
