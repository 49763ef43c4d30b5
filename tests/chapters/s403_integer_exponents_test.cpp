// Section 4.3: the generator's records on fixed seeds, its answer keys checked by value over many
// seeds (exactly at the numeric level), the problem types and the no-repeat rule, typed answers,
// and the worked solutions on fixed problems and over every level and type.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "chapters/ch04/ch04.h"
#include "exponent_checks.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

// A problem of the section built with no previous answer to avoid, so that a seed always gives
// the same problem, and the first such seed whose problem meets `wanted`.
class IntegerExponentsTest : public testing::SolutionTest {
public:
    static void fresh(std::int32_t lvl, std::int32_t type, std::uint64_t seed)
    {
        PREV.clear();
        build(a403, lvl, type, seed);
    }
    static std::uint64_t freshSeed(std::int32_t lvl, std::int32_t type, const std::function<bool()>& wanted)
    {
        for (std::uint64_t seed = 1; seed <= 20000; ++seed) {
            fresh(lvl, type, seed);
            if (wanted()) return seed;
        }
        return 0;
    }
};
using Case = testing::RecordCase;
using testing::Exact;

// The numbers drawn, as the table writes them: X(0) .. X(7) | k0,k1 | p;Q
std::string drawnNow()
{
    std::string out;
    for (int n = 0; n <= 7; ++n) out += std::to_string(X(n)) + (n < 7 ? "," : "|");
    return out + std::to_string(k0) + "," + std::to_string(k1) + "|" + p + ";" + Q;
}

const Case cases[] = {
    {1, 1, 36, "-8,-3,5,-7,-7,-7,-5,-8|0,0|y;y", "y\x1E" "-3\x1F" "y\x1E" "5\x1F", "y\x1E" "2\x1F", "y^{2}", ""},
    // The exponent 1 is cleaned away: yy to the -4.
    {1, 3, 73, "-7,1,-4,7,7,-2,-8,-2|0,0|y;y", "yy\x1E" "-4\x1F", "y\x1E" "-3\x1F", "y^{-3}", ""},
    // The powers added: the rule does not apply.
    {1, 8, 1141, "3,3,5,-2,6,-5,7,-1|0,0|y;y", "y\x1E" "3\x1F" "+y\x1E" "5\x1F", "no", "no", ""},
    {2, 6, 100, "-2,-2,2,6,-1,8,-8,-1|0,0|b;b", "b\x1E" "-2\x1F" "/b\x1E" "2\x1F", "b\x1E" "-4\x1F", "b^{-4}", ""},
    {5, 1, 1310, "-3,2,-4,8,-4,-1,-2,-8|0,0|x;y", "-3x\x1E" "2\x1F" "y\x1E" "-4\x1F", "-3x\x1E" "2\x1F" "/y\x1E" "4\x1F", "\\-3x^{2}\\/\\y^{4}\\", ""},
    {6, 4, 215, "-5,-2,-1,6,3,-2,-2,-8|3,2|3;2", "3\x1E" "-2\x1F" "/2\x1E" "-1\x1F", "2/9", "\\2\\/\\9\\", ""},
    {6, 5, 276, "-6,2,1,-1,-8,-2,-2,-6|2,3|2;3", "\\()#2\x1E" "2\x1F" "/3\\\x1E" "-1\x1F" "/\\", "3/4", "\\3\\/\\4\\", ""},
    {3, 0, 7524, "-8,3,5,4,2,2,1,2|0,0|x;y", "\\()#3x\x1E" "5\x1F" "y\x1E" "4\x1F" "/2x\x1E" "2\x1F" "y\\\x1E" "2\x1F" "/\\",
     "9x\x1E" "6\x1F" "y\x1E" "6\x1F" "/4", "\\9x^{6}y^{6}\\/\\4\\", ""},
    {7, 0, 242584, "-7,3,5,4,2,2,1,-2|0,0|x;y", "\\()#3x\x1E" "5\x1F" "y\x1E" "4\x1F" "/2x\x1E" "2\x1F" "y\\\x1E" "-2\x1F" "/\\",
     "4/9x\x1E" "6\x1F" "y\x1E" "6\x1F", "\\4\\/\\9x^{6}y^{6}\\", ""},
};

TEST_F(IntegerExponentsTest, RecordsOnFixedSeeds)
{
    expectRecords(a403, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(PREV, CPT);
        EXPECT_EQ(CENTER, c.level == 6 && c.type == 5 ? "tab1" : "");
    });
}

TEST_F(IntegerExponentsTest, LevelsChoosersAndInstructions)
{
    const std::string positive = "Simplify and write answer with positive exponents.";
    const struct {
        std::int32_t level, types;
        const char* chooser;
        std::string instructions;
    } levels[] = {
        {1, 8, "Random",
         "Simplify using the MULTIPLICATION rule for exponents. DO NOT EVALUATE.If the rule does NOT apply, type the "
         "word: no."},
        {2, 7, "Random",
         "Simplify using the DIVISION rule for exponents. DO NOT EVALUATE.If the rule does NOT apply, type the word: "
         "no."},
        {3, 0, "", positive}, {4, 0, "", positive}, {5, 6, "Random", positive}, {6, 6, "In Order", "Evaluate."},
        {7, 0, "", positive}, {8, 0, "", positive},
    };
    for (const auto& c : levels) {
        SCOPED_TRACE(c.level);
        // Another level's types before: a level that chooses no type is still one type, and a
        // level that does has its own count (the level change empties the marks).
        buildFresh(a403, 2, 1, 7);
        TIPES.clear();
        RotateWord.clear();
        build(a403, c.level, c.types == 0 ? 0 : 1, 11);
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_EQ(maxTIPE, c.types);
        EXPECT_EQ(TIPES, std::string(static_cast<std::size_t>(c.types), '0'));
        EXPECT_EQ(RotateWord, c.chooser);
        EXPECT_EQ(INSTRUCTIONS, c.instructions);
    }
    build(a403, 9, 0, 1);
    EXPECT_EQ(level, 8);
}

// Level 5's type gives the form (1 to 3 a product, 4 to 6 a quotient) and the signs of the two
// exponents (the first positive, the second positive, both negative).
TEST_F(IntegerExponentsTest, MonomialTypeGivesFormAndSigns)
{
    for (std::int32_t type = 1; type <= 6; ++type) {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            build(a403, 5, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed);
            ASSERT_EQ(TIPE, type);
            ASSERT_EQ(PROBLEM.find('/') == std::string::npos, type <= 3) << PROBLEM;
            const std::int32_t signs = (type - 1) % 3;
            ASSERT_EQ(X(1) > 0, signs == 0);
            ASSERT_EQ(X(2) > 0, signs == 1);
            ASSERT_NE(X(0), -1);
        }
    }
}

// The answer 1 over 1 is written "1"; an exponent 1 never makes the other 0.
TEST_F(IntegerExponentsTest, MendedKeysAndProblems)
{
    const auto seed = freshSeed(6, 3, [] { return k0 == 1 && X(1) < X(2); });
    ASSERT_NE(seed, 0u);
    fresh(6, 3, seed);
    EXPECT_EQ(ANS, "1");
    EXPECT_EQ(CPT, "1");
    EXPECT_EQ(testing::typedVerdict("1"), "right");
    for (std::uint64_t s = 1; s <= 1000; ++s) {
        build(a403, 1, 6, s);
        ASSERT_NE(X(1), 1) << s;
        ASSERT_EQ(std::count(PROBLEM.begin(), PROBLEM.end(), '\x1E'), 2) << PROBLEM;
        build(a403, 2, 5, s);
        ASSERT_NE(X(1), 1) << s;
        ASSERT_NE(PROBLEM.back(), '/') << PROBLEM;
    }
}

TEST_F(IntegerExponentsTest, NoAnswerTwiceInARow)
{
    // A type whose only answer repeats the last one gives way.
    buildFresh(a403, 1, 2, 1);
    PREV = "1";
    build(a403, 1, 2, 2);
    EXPECT_EQ(CPT, "1");
    EXPECT_FALSE(PROBLEM.empty());
    // With the types chosen, no key follows itself.
    std::string last;
    TIPES.clear();
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        for (const std::int32_t lvl : {1, 2}) {
            level = lvl;
            forceTIPE(0);
            clearProblemRecord();
            platform::Randomize(seed * 7 + lvl);
            runGenerator(a403);
            ASSERT_NE(CPT, last) << seed;
            last = CPT;
        }
    }
}

// The value of a fraction in tall parentheses raised to a power, "\()#" top "/" bottom "\" raised
// exponent "/\", in exact fractions.
std::optional<Exact> flippedValue(const std::string& problem)
{
    const std::string head = "\\()#";
    const auto raise = problem.find("\\\x1E");
    const auto lower = problem.find('\x1F', raise);
    if (problem.rfind(head, 0) != 0 || raise == std::string::npos || lower == std::string::npos) return std::nullopt;
    const auto inside = testing::exactValue(problem.substr(head.size(), raise - head.size()));
    if (!inside) return std::nullopt;
    return inside->power(std::stoi(problem.substr(raise + 2, lower - raise - 2)));
}

// The reduced fraction's two parts of a key "\n\/\d\" are whole numbers with no common factor.
bool inLowestTerms(const std::string& key)
{
    const auto bar = key.find("\\/\\");
    if (bar == std::string::npos) return true;
    const long top = std::stol(key.substr(1, bar - 1));
    const long bottom = std::stol(key.substr(bar + 3));
    return std::gcd(top, bottom) == 1;
}

// Levels 1 and 2: the rule applies exactly when the bases are the same and the powers are not
// added, and then the key is the problem's value. Levels 3, 4, 5, 7 and 8: the key is the
// problem's value and has no negative exponent. Level 6: the key is the problem's exact value,
// reduced, and "1" when that is 1.
TEST_F(IntegerExponentsTest, AnswerKeysByValueOverManySeeds)
{
    std::mt19937 random(403);
    const std::int32_t types[] = {8, 7, 1, 1, 6, 6, 1, 1};
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        for (std::int32_t type = 1; type <= types[lvl - 1]; ++type) {
            const std::int32_t forced = types[lvl - 1] == 1 ? 0 : type;
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                build(a403, lvl, forced, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed);
                ASSERT_FALSE(PROBLEM.empty());
                if (lvl == 6) {
                    const auto shown = type >= 5 ? flippedValue(PROBLEM) : testing::exactValue(PROBLEM);
                    const auto key = testing::exactValue(CPT);
                    ASSERT_TRUE(shown && key) << PROBLEM << " " << CPT;
                    ASSERT_EQ(shown->text(), key->text()) << PROBLEM << " " << CPT;
                    ASSERT_EQ(testing::exactValue(ANS)->text(), key->text()) << ANS;
                    ASSERT_TRUE(inLowestTerms(CPT)) << CPT;
                    if (key->num == 1 && key->den == 1) {
                        ASSERT_EQ(CPT, "1");
                    }
                    continue;
                }
                if (lvl <= 2) {
                    const bool ruleApplies = BASE1 == BASE2 && PROBLEM.find('+') == std::string::npos;
                    ASSERT_EQ(CPT == "no", !ruleApplies) << PROBLEM;
                    ASSERT_EQ(altCPT == "1", ruleApplies && X(1) + (lvl == 1 ? X(2) : -X(2)) == 0) << altCPT;
                    if (!ruleApplies) continue;
                } else {
                    ASSERT_EQ(CPT.find("{-"), std::string::npos) << CPT;
                    ASSERT_EQ(ANS.find("\x1E-"), std::string::npos) << ANS;
                }
                const testing::LetterValues letters = testing::randomLetterValues(random);
                const auto key = testing::comparisonValue(CPT, letters);
                ASSERT_TRUE(testing::sameValue(testing::displayValue(PROBLEM, letters), key)) << PROBLEM << " " << CPT;
                ASSERT_TRUE(testing::sameValue(testing::displayValue(ANS, letters), key)) << ANS << " " << CPT;
            }
        }
    }
}

TEST_F(IntegerExponentsTest, TypedAnswers)
{
    const struct {
        std::int32_t level, type;
        std::uint64_t seed;
        const char* keys;
        const char* verdict;
    } cases[] = {
        {1, 1, 36, "y{up}2{down}", "right"},
        {1, 1, 36, "y{up}-2{down}", "wrong"},
        {5, 1, 1310, "-3x{up}2{down}{down}y{up}4{down}", "right"},
        {5, 1, 1310, "-3x{up}2{down}y{up}-4{down}", "wrong"},  // a negative exponent left
        {6, 4, 215, "2{down}9", "right"},
        {6, 4, 215, "9{down}2", "wrong"},
        {3, 0, 7524, "9x{up}6{down}y{up}6{down}{down}4", "right"},
        {7, 0, 242584, "4{down}9x{up}6{down}y{up}6{down}", "right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        fresh(c.level, c.type, c.seed);
        EXPECT_EQ(testing::typedVerdict(c.keys), c.verdict);
    }
    // Equal negative exponents over each other, or opposite ones multiplied: 1.
    fresh(2, 2, 1);
    EXPECT_EQ(testing::typedVerdict("1"), "right");
    fresh(1, 5, 3);
    EXPECT_EQ(testing::typedVerdict("1"), "right");
    EXPECT_EQ(testing::typedVerdict(BASE2 + "{up}0{down}"), "right");
}

TEST_F(IntegerExponentsTest, PowerOfAQuotientSolution)
{
    buildFresh(a403, 3, 0, 7524);
    play(howtoa403);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " First simplify INSIDE the parentheses. Use the quotient rule (subtract the exponents) ",
                              "Simplify the exponents",
                              " Simplify the exponents. ",
                              " Use the power rule. Multiply each exponent inside by the exponent 2. Note that the "
                              "coefficients (which had exponents of 1) now have exponents of  2.",
                              " Simplify the exponents.",
                              " Simplify.",
                          }));
    // Row by row: =(3x to the (5)-(2) y to the (4)-(1), over 2) squared; the same with 5-2 and 4-1;
    // with 3 and 3; then 3 squared x to the 2(3) y to the 2(3) over 2 squared; the products; the
    // answer.
    EXPECT_EQ(solutionRuns(), "=|3x|(5)-(2)|y|(4)-(1)|2|2|=|3x|5-2|y|4-1|2|2|=|3x|3|y|3|2|2|=|3|2|x|2(3)|y|2(3)|2|2|"
                              "=|3|2|x|6|y|6|2|2|=|9x|6|y|6|4");
    // Level 7: the bases move across the bar; a letter whose exponent is 0 is named.
    const auto seed = freshSeed(7, 0, [] { return X(3) == X(6); });
    fresh(7, 0, seed);
    play(howtoa403);
    ASSERT_EQ(messages().size(), 7u);
    EXPECT_EQ(messages()[5], " Move bases with negative exponents.");
    EXPECT_EQ(messages()[6], " Simplify.Note that " + BASE2 + " has an exponent of 0 and is thus not written in the "
                             "answer because " + BASE2 + "\x1E" "0\x1F" "=1.");
}

TEST_F(IntegerExponentsTest, EvaluationSolutions)
{
    // The flip of a fraction with signed exponents.
    buildFresh(a403, 6, 6, 1175);
    ASSERT_EQ(k0, 2);
    ASSERT_EQ(k1, 3);
    play(howtoa403);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " The negative 1 means 'flip the fraction.'",
                              " Bases with negative exponents move up or down. Move the base 2 to the numerator where "
                              "its exponent -1 becomes  1. Move the base 3 to the denominator where its exponent -2 "
                              "becomes  2.",
                              " Evaluate the exponents.",
                          }));
    // =3 to the -2 over 2 to the -1, =2 to the 1 over 3 squared, =2 over 9.
    EXPECT_EQ(solutionRuns(), "=|3|-2|2|-1|=|2|1|3|2|=|2|9");
    // A base 1 ends its second line with "=1".
    const auto seed = freshSeed(6, 1, [] { return k0 == 1; });
    fresh(6, 1, seed);
    play(howtoa403);
    EXPECT_EQ(solutionRuns().substr(solutionRuns().size() - 2), "=1");
}

TEST_F(IntegerExponentsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a403, howtoa403, {8, 7, 1, 1, 6, 6, 1, 1}, 15);
}

TEST_F(IntegerExponentsTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    for (const auto& [lvl, type, seed, name] :
         {std::tuple{7, 0, 242584, "s403_power_of_quotient"}, std::tuple{6, 4, 215, "s403_evaluate"}}) {
        buildFresh(a403, lvl, type, seed);
        play(howtoa403);
        saveShots(name);
        EXPECT_TRUE(std::filesystem::exists(std::string("/tmp/shots/") + name + "_pbox.png"));
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(IntegerExponentsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "b{up}-4", "right"},
        {1, 1, 1, "b{up}4", "wrong"},
        {3, 1, 1, "64b{up}8{down}{down}9", "right"},
        {3, 1, 1, "(64b{up}8{down})/9", "right"},
        {3, 1, 1, "64/9b{up}8", "wrong"},  // 64/9 times b^8, or 64 over 9b^8: no telling
        {5, 1, 1, "5a{up}2{down}{down}b{up}8", "right"},
        {5, 1, 1, "5a{up}2{down}b{up}-8", "wrong"},  // a negative exponent where positive ones are asked
        {6, 1, 1, "1/8", "right"},
        {6, 1, 1, "1{down}8", "right"},
        {6, 1, 1, ".125", "wrong"},
        {7, 1, 1, "9{down}64b{up}8", "right"},
        {7, 1, 1, "9/(64b{up}8{down})", "right"},
        {7, 1, 1, "9/64b{up}8", "wrong"},
    };
    testing::expectNotationVerdicts(a403, cases);
}

}  // namespace
}  // namespace vovevez
