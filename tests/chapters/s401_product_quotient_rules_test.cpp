// Section 4.1: the generator's records on fixed seeds, its answer keys checked by value over many
// seeds, typed answers, and the worked solutions on fixed problems and over every level and type.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "chapters/ch04/ch04.h"
#include "exponent_checks.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using ProductQuotientTest = testing::SolutionTest;
using Case = testing::RecordCase;

// The numbers drawn, as the table writes them: X(1),X(2) | Y(1) | k0 | BASE1;BASE2 | p;Q
std::string drawnNow()
{
    return std::to_string(X(1)) + "," + std::to_string(X(2)) + "|" + std::to_string(Y(1)) + "|" +
           std::to_string(k0) + "|" + BASE1 + ";" + BASE2 + "|" + p + ";" + Q;
}

const Case cases[] = {
    {1, 1, 20, "3,4|2|0|b;b|;", "b\x1E" "3\x1F" "b\x1E" "4\x1F", "b\x1E" "7\x1F", "b^{7}", ""},
    {2, 3, 247, "1,5|3|0|(6y);(6y)|;", "(6y)(6y)\x1E" "5\x1F", "(6y)\x1E" "6\x1F", "(6y)^{6}", ""},
    {3, 5, 313, "4,2|6|7|7;5|;", "7\x1E" "4\x1F" "+5\x1E" "2\x1F", "no", "no", ""},
    {4, 2, 20, "3,4|2|1|x;x|3;b ", "x\x1E" "3\x1F" "x\x1E" "b\x1F", "x\x1E" "3+b\x1F", "x^{3+b}", ""},
    {5, 3, 9, "1,4|8|0|y;y|;", "y/y\x1E" "4\x1F", "y\x1E" "-3\x1F", "y^{-3}", ""},
    {6, 4, 1284, "2,1|5|0|(10b);(10b)|;", "(10b)\x1E" "2\x1F" "/(10b)", "10b", "10b", ""},
    {7, 2, 34, "5,5|8|6|6;6|;", "6\x1E" "5\x1F" "/6\x1E" "5\x1F", "1", "1", "1"},
    {8, 4, 5, "5,3|8|3|z;z|a;1", "z\x1E" "a\x1F" "/z", "z\x1E" "a-1\x1F", "z^{a-1}", ""},
};

TEST_F(ProductQuotientTest, RecordsOnFixedSeeds)
{
    expectRecords(a401, cases, drawnNow, [](const Case&) {
        EXPECT_EQ(FSF, 1.5);
        EXPECT_EQ(CPTval, "");
    });
}

TEST_F(ProductQuotientTest, LevelsTypesAndInstructions)
{
    const std::string product = "Simplify using the multiplication rule for exponents. If the rule does NOT apply, "
                                "type the word no. Do NOT evaluate.";
    const std::string quotient = "Simplify using the division rule for exponents. If the rule does NOT apply, "
                                 "type the word no. Do NOT evaluate.";
    const std::int32_t types[] = {6, 6, 5, 5, 5, 5, 5, 5};
    for (std::int32_t lvl = 1; lvl <= 9; ++lvl) {
        SCOPED_TRACE(lvl);
        build(a401, lvl, 1, 3);
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_EQ(level, std::min(lvl, 8));  // a level above 8 is level 8
        EXPECT_EQ(maxTIPE, types[level - 1]);
        EXPECT_EQ(RotateWord, "Random");
        EXPECT_EQ(INSTRUCTIONS, level <= 4 ? product : quotient);
    }
}

// The two bases of a problem are the same and joined by a product or a quotient exactly when the
// key is not "no"; then the problem, the shown answer and the key have one value at random
// letter values.
TEST_F(ProductQuotientTest, AnswerKeysByValueOverManySeeds)
{
    std::mt19937 random(401);
    const std::int32_t types[] = {6, 6, 5, 5, 5, 5, 5, 5};
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        for (std::int32_t type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                build(a401, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed);
                const bool added = PROBLEM.find('+') != std::string::npos;
                const bool ruleApplies = BASE1 == BASE2 && !added;
                ASSERT_EQ(CPT == "no", !ruleApplies) << PROBLEM;
                ASSERT_EQ(ANS == "no", !ruleApplies);
                // Equal exponents only where the type asks for them.
                if (type == 1 && lvl != 1 && lvl != 2 && lvl != 4 && lvl != 8) { ASSERT_NE(X(1), X(2)); }
                if (lvl >= 5 && lvl <= 7 && type != 3) { ASSERT_GE(X(1), X(2)); }
                if (!ruleApplies) continue;
                const testing::LetterValues letters = testing::randomLetterValues(random);
                const auto key = testing::comparisonValue(CPT, letters);
                ASSERT_TRUE(testing::sameValue(testing::displayValue(PROBLEM, letters), key)) << PROBLEM << " " << CPT;
                ASSERT_TRUE(testing::sameValue(testing::displayValue(ANS, letters), key)) << ANS << " " << CPT;
                // A key of 1 (equal exponents) is offered as 1 as well.
                if (lvl >= 5 && lvl <= 7 && X(1) == X(2)) { ASSERT_EQ(altCPT, "1"); }
            }
        }
    }
}

TEST_F(ProductQuotientTest, TypedAnswers)
{
    const struct {
        std::int32_t level, type;
        std::uint64_t seed;
        const char* keys;
        const char* verdict;
    } cases[] = {
        {1, 1, 20, "b{up}7{down}", "right"},
        {1, 1, 20, "b{up}12{down}", "wrong"},  // the exponents multiplied
        {2, 3, 247, "(6y){up}6{down}", "right"},
        {2, 3, 247, "6y{up}6{down}", "wrong"},  // without the parentheses only y is raised
        {3, 5, 313, "no", "right"},
        {4, 2, 20, "x{up}3+b{down}", "right"},
        {4, 2, 20, "x{up}b+3{down}", "right"},  // the sum in the exponent in either order
        {4, 2, 20, "x{up}3b{down}", "wrong"},
        {6, 4, 1284, "10b", "right"},
        {6, 4, 1284, "(10b){up}1{down}", "right"},
        {7, 2, 34, "1", "right"},
        {7, 2, 34, "6{up}0{down}", "right"},
        {8, 4, 5, "z{up}a-1{down}", "right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        build(a401, c.level, c.type, c.seed);
        EXPECT_EQ(testing::typedVerdict(c.keys), c.verdict);
    }
}

TEST_F(ProductQuotientTest, QuotientSolutionBesideTheProblem)
{
    build(a401, 5, 1, 56);
    ASSERT_EQ(PROBLEM, "y\x1E" "7\x1F" "/y\x1E" "3\x1F");
    play(howtoa401);
    EXPECT_EQ(messages(), (std::vector<std::string>{" The bases are the same. Subtract the exponents.", " Simplify."}));
    // y to the 7-3, then y to the 4; the answer equals that line and is not printed again.
    EXPECT_EQ(solutionRuns(), "y|7-3|y|4");
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    // The first line stands beside the stacked fraction, above the statement's bar.
    const platform::DrawOp first = runOf("7-3");
    EXPECT_LT(first.y + first.height, statementBarTop());
    EXPECT_NEAR(first.x, LF->pbox.ScaleWidth() / 4, LF->pbox.ScaleWidth() / 16);
}

// The last explanation of each kind of solution.
TEST_F(ProductQuotientTest, SolutionNotes)
{
    const std::string parentheses =
        " Since the final exponent is NOT = 1, the answer must be written WITH the parentheses.";
    const struct {
        std::int32_t level, type;
        std::uint64_t seed;
        const char* lastMessage;
        const char* runs;
    } cases[] = {
        {2, 3, 247, parentheses.c_str(), "(6y)|1+5|(6y)|6"},
        {6, 4, 1284,
         " Since the final exponent = 1, the answer can be written without the exponent and without parentheses.",
         "(10b)|2-1|(10b)|1|10b"},
        {7, 2, 34,
         " Since the final exponent = 0, if you were asked to evaluate the answer would be = 1 because any base with "
         "a zero exponent = 1.",
         "6|5-5|6|0|1"},
        {3, 5, 313, " The rule for multiplying with exponents does NOT apply because the bases 7 and 5 are DIFFERENT.", ""},
        {8, 4, 5, "Note the missing exponent is really a 1.", "z|a-1"},
        {4, 2, 20, " No further simplication is possible.", "x|3+b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        build(a401, c.level, c.type, c.seed);
        play(howtoa401);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(messages().back(), c.lastMessage);
        EXPECT_EQ(solutionRuns(), c.runs);
    }
    // Level 6 with a difference above 1 keeps the parentheses and says why.
    const auto seed = seedWhere(a401, 6, 1, [] { return X(1) - X(2) >= 2; });
    build(a401, 6, 1, seed);
    play(howtoa401);
    EXPECT_EQ(messages().back(), parentheses);
    // Added powers.
    build(a401, 1, 6, 1);
    play(howtoa401);
    EXPECT_EQ(messages(), (std::vector<std::string>{" The rule for multiplying with exponents does NOT apply because "
                                                    "this is NOT a multiplication problem. It's addition."}));
}

TEST_F(ProductQuotientTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a401, howtoa401, {6, 6, 5, 5, 5, 5, 5, 5}, 15);
}

TEST_F(ProductQuotientTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    for (const auto& [lvl, type, seed, name] : {std::tuple{5, 1, 56, "s401_quotient"}, std::tuple{2, 3, 247, "s401_product"}}) {
        build(a401, lvl, type, seed);
        play(howtoa401);
        saveShots(name);
        EXPECT_TRUE(std::filesystem::exists(std::string("/tmp/shots/") + name + "_pbox.png"));
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(ProductQuotientTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "y{up}15", "right"},
        {1, 1, 1, "15y", "wrong"},
        {2, 1, 1, "(14y){up}15", "right"},
        {2, 1, 1, "(14{dot}y){up}15", "right"},
        {2, 1, 1, "14y{up}15", "wrong"},  // only y raised
        {4, 1, 1, "y{up}b+a", "right"},
        {4, 1, 1, "y{up}ab", "wrong"},
        {8, 1, 1, "y{up}-b+a", "right"},
        {8, 1, 1, "y{up}b-a", "wrong"},
    };
    testing::expectNotationVerdicts(a401, cases);
}

}  // namespace
}  // namespace vovevez
