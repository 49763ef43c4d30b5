// Section 5.7: the generator's records on fixed seeds (the examples among them), its answer keys
// checked by exact value and for lowest terms over many seeds, typed answers, and the worked
// solutions on fixed problems and over every level.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "chapters/ch05/ch05.h"
#include "factoring_checks.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using CombiningTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;

// The numbers drawn, as the table writes them: n1,n2|X(1),X(2),X(4)|sign
std::string drawnNow()
{
    // Reads the globals the generator has just set, so it has to run after a build and before the
    // next one. n1 and n2 are the numbers in the two denominators up to level 5, and X(2) and X(4)
    // the numerators: "3,2|4,5,3|-" belongs to 5/3x-3/2y. At level 7 the first numerator takes
    // X(1) instead, so "2,1|2,5,3|-" gives 2x/(x+3)-3/(x-2).
    return std::to_string(n1) + "," + std::to_string(n2) + "|" + std::to_string(X(1)) + "," + std::to_string(X(2)) +
           "," + std::to_string(X(4)) + "|" + SYMBOL;
}

// After the drawn numbers each row holds the problem, the answer, the key and the alternative key.
// Level 3, seed 1 runs 5/2x-3/8x = 20/8x-3/8x = 17/8x. Exponents stand between \x1E and \x1F in
// the problem and the answer but as ^{...} in the keys. The literals are split after \x1E because
// a hex escape takes in every hex digit that follows, so "\x1E2" would be read as one escape.
const Case cases[] = {
    {1, 0, 1, "1,1|5,3,1|+", "\\3/x\\+\\1/y\\", "3y+x/xy", "\\3y+x\\/\\xy\\", ""},
    {1, 0, 2, "1,1|3,4,1|+", "\\4/x\\+\\1/y\\", "4y+x/xy", "\\4y+x\\/\\xy\\", ""},
    {2, 0, 1, "7,5|5,3,1|+", "\\3/7x\\+\\1/5y\\", "15y+7x/35xy", "\\15y+7x\\/\\35xy\\", ""},
    {2, 0, 2, "3,2|4,5,3|-", "\\5/3x\\-\\3/2y\\", "10y-9x/6xy", "\\10y-9x\\/\\6xy\\", ""},
    {3, 0, 1, "2,8|1,5,3|-", "\\5/2x\\-\\3/8x\\", "17/8x", "\\17\\/\\8x\\", ""},
    {3, 0, 2, "1,7|3,1,1|+", "\\1/x\\+\\1/7x\\", "8/7x", "\\8\\/\\7x\\", ""},
    {4, 0, 1, "3,1|2,1,5|-", "\\1/3x\\-\\5/x\x1E" "3\x1F" "\\", "x\x1E" "2\x1F" "-15/3x\x1E" "3\x1F" "", "\\x^{2}-15\\/\\3x^{3}\\", ""},
    {4, 0, 2, "1,7|3,1,1|+", "\\1/x\x1E" "3\x1F" "\\+\\1/7x\x1E" "2\x1F" "\\", "7+x/7x\x1E" "3\x1F" "", "\\7+x\\/\\7x^{3}\\", ""},
    {5, 0, 1, "1,3|1,5,1|-", "\\5/xy\x1E" "3\x1F" "\\-\\1/3x\x1E" "2\x1F" "y\x1E" "2\x1F" "\\", "15x-y/3x\x1E" "2\x1F" "y\x1E" "3\x1F" "", "\\15x-y\\/\\3x^{2}y^{3}\\", ""},
    {5, 0, 2, "1,7|3,1,1|-", "\\1/x\x1E" "3\x1F" "y\\-\\1/7x\x1E" "2\x1F" "y\x1E" "2\x1F" "\\", "7y-x/7x\x1E" "3\x1F" "y\x1E" "2\x1F" "", "\\7y-x\\/\\7x^{3}y^{2}\\", ""},
    {6, 0, 1, "2,2|3,4,3|+", "\\4/x+1\\+\\3/4x+3\\", "19x+15/(x+1)(4x+3)", "\\19x+15\\/\\(x+1)(4x+3)\\", "\\19x+15\\/\\(4x+3)(x+1)\\"},
    {6, 0, 2, "2,2|1,2,2|+", "\\2/2x-1\\+\\2/x-5\\", "6x-12/(2x-1)(x-5)", "\\6x-12\\/\\(2x-1)(x-5)\\", "\\6x-12\\/\\(x-5)(2x-1)\\"},
    {7, 0, 1, "2,2|3,4,3|+", "\\3x/x+1\\+\\3/4x+3\\", "12x\x1E" "2\x1F" "+12x+3/(x+1)(4x+3)", "\\12x^{2}+12x+3\\/\\(x+1)(4x+3)\\", "\\12x^{2}+12x+3\\/\\(4x+3)(x+1)\\"},
    {7, 0, 2, "2,2|1,2,2|+", "\\x/2x-1\\+\\2/x-5\\", "x\x1E" "2\x1F" "-x-2/(2x-1)(x-5)", "\\x^{2}-x-2\\/\\(2x-1)(x-5)\\", "\\x^{2}-x-2\\/\\(x-5)(2x-1)\\"},
    // The examples.
    {1, 0, 132, "1,1|1,3,4|+", "\\3/x\\+\\4/y\\", "3y+4x/xy", "\\3y+4x\\/\\xy\\", ""},
    {2, 0, 746, "3,5|3,2,4|-", "\\2/3x\\-\\4/5y\\", "10y-12x/15xy", "\\10y-12x\\/\\15xy\\", ""},
    {3, 0, 45765, "4,6|4,3,5|+", "\\3/4x\\+\\5/6x\\", "19/12x", "\\19\\/\\12x\\", ""},
    {4, 0, 7035, "3,4|1,2,1|+", "\\2/3x\x1E" "2\x1F" "\\+\\1/4x\\", "8+3x/12x\x1E" "2\x1F" "", "\\8+3x\\/\\12x^{2}\\", ""},
    {5, 0, 25751, "2,5|4,3,2|-", "\\3/2xy\x1E" "2\x1F" "\\-\\2/5x\x1E" "3\x1F" "y\\", "15x\x1E" "2\x1F" "-4y/10x\x1E" "3\x1F" "y\x1E" "2\x1F" "", "\\15x^{2}-4y\\/\\10x^{3}y^{2}\\", ""},
    {6, 0, 216338, "5,1|4,3,2|+", "\\3/x+2\\+\\2/2x-1\\", "8x+1/(x+2)(2x-1)", "\\8x+1\\/\\(x+2)(2x-1)\\", "\\8x+1\\/\\(2x-1)(x+2)\\"},
    {7, 0, 323309, "2,1|2,5,3|-", "\\2x/x+3\\-\\3/x-2\\", "2x\x1E" "2\x1F" "-7x-9/(x+3)(x-2)", "\\2x^{2}-7x-9\\/\\(x+3)(x-2)\\", "\\2x^{2}-7x-9\\/\\(x-2)(x+3)\\"},
};

TEST_F(CombiningTest, RecordsOnFixedSeeds)
{
    // drawnNow is handed over uncalled, since its result means something only once a row's problem
    // has been built.
    expectRecords(a507, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 7);
        EXPECT_EQ(INSTRUCTIONS, "Combine.");
        // Only levels 6 and 7 have two binomials in the denominator, and the alternative key is
        // the same fraction with those binomials in the other order.
        EXPECT_EQ(altCPT.empty(), c.level <= 5);
        EXPECT_TRUE(ANYorder.empty());
    });
    // A request for level 8, one above TOPlevel, has to end with level at 7.
    build(a507, 8, 0, 1);
    EXPECT_EQ(level, 7);
}

// Levels 4 and 5 build no x^{0}, whatever clean-up switches the lesson before left on.
TEST_F(CombiningTest, NoZeroPowerAfterAnotherLesson)
{
    // Both switches are set before the build so that it starts from them. The problem is
    // 2/3x^2+1/4x over the LCD 12x^2: 2 times 4 gives 8, and 1 times 3x gives 3x, with no power
    // written on either.
    ZEROexp = "yes";
    ONEexp = "yes";
    build(a507, 4, 0, 7035);
    EXPECT_EQ(CPT, "\\8+3x\\/\\12x^{2}\\");
}

// The letters of the key's denominator (x, y, or the two binomials): the numerator is not 0 at
// any of their roots, and no number divides the numerator and the denominator.
::testing::AssertionResult lowestTerms(std::mt19937& random)
{
    // Only CPT is examined here; altCPT is covered by the comparison of values in the caller.
    const auto [top, bottom] = testing::fractionParts(CPT);
    std::vector<std::map<char, Exact>> roots;
    std::uniform_int_distribution<int> other(1, 9);
    if (level <= 5) {
        // The letter not set to 0 gets a nonzero value from 1/7 to 9/7, so a term without the
        // tested letter cannot vanish by accident. For 15x^2-4y over 10x^3y^2, x=0 leaves -4y,
        // which is not 0, so x does not cancel.
        if (bottom.find('x') != std::string::npos) roots.push_back({{'x', Exact(0)}, {'y', Exact(other(random), 7)}});
        if (bottom.find('y') != std::string::npos) roots.push_back({{'y', Exact(0)}, {'x', Exact(other(random), 7)}});
    } else {
        for (const std::string& factor : testing::parenthesised(bottom)) {
            // Two values fix a first-degree factor ax+b: b at 0 and a+b at 1, so the slope is a
            // and the root -b/a. For (2x-1) they are -1 and 1, the slope is 2 and the root 1/2.
            // The factor must have an x term, or the slope would be 0.
            const auto atZero = testing::exactValue(factor, {{'x', Exact(0)}});
            const auto atOne = testing::exactValue(factor, {{'x', Exact(1)}});
            if (!atZero || !atOne) return ::testing::AssertionFailure() << bottom << " unreadable";
            const Exact slope = *atOne - *atZero;
            // A number left inside a binomial, as in (2x-4), would escape the gcd test below,
            // which takes the denominator's number as 1 from level 6 on.
            if (testing::contentOf(factor) != 1) return ::testing::AssertionFailure() << factor << " has a content";
            roots.push_back({{'x', -*atZero / slope}});
        }
    }
    // The arithmetic is exact, so comparing with 0 needs no tolerance. For 8x+1 over (x+2)(2x-1)
    // the numerator is -15 at -2 and 5 at 1/2, so neither binomial cancels.
    for (const auto& at : roots) {
        const auto value = testing::exactValue(top, at);
        if (!value || value->num == 0) return ::testing::AssertionFailure() << top << " vanishes where " << bottom << " does";
    }
    const std::int64_t bottomNumber = level <= 5 ? testing::coefficientOf(bottom) : 1;
    // The numerator may keep a number of its own as long as the denominator does not share it:
    // 10y-12x over 15xy has content 2 against 15 and passes, while 34 over 16x would fail with 2.
    if (std::gcd(testing::contentOf(top), bottomNumber) != 1)
        return ::testing::AssertionFailure() << top << " and " << bottom << " share a number";
    return ::testing::AssertionSuccess();
}

TEST_F(CombiningTest, AnswerKeysOverManySeeds)
{
    // The fixed seed makes a failing run repeatable. The generator is shared by reference, so each
    // check moves it on for the next.
    std::mt19937 random(507);
    forEveryProblem(a507, 7, 1, seedCount("VOVEVEZ_GENERATOR_SEEDS", 1000), [&](std::int32_t lvl, std::int32_t) {
        // Both orders of the denominator must equal the problem. A failed ASSERT returns from this
        // lambda only, skipping the remaining checks for that problem.
        ASSERT_TRUE(testing::sameValues(PROBLEM, {CPT, altCPT}, random));
        ASSERT_TRUE(lowestTerms(random));
        ASSERT_EQ(TIPE, 0);
        const std::string bottom = testing::fractionParts(CPT).second;
        if (lvl == 1) { ASSERT_EQ(bottom, "xy"); }
        // The full product is the least common denominator only when n1 and n2 share no factor: 3
        // and 2 give 6xy, but 4 and 6 would need only 12xy.
        if (lvl == 2) { ASSERT_EQ(bottom, std::to_string(n1 * n2) + "xy"); }
        // Two different powers of each letter.
        if (lvl >= 4 && lvl <= 5) { ASSERT_NE(EXP1, EXP2); }
        if (lvl == 5) { ASSERT_NE(EXP3, EXP4); }
        // With equal binomials the fractions would already have like denominators, and the product
        // of the two would not be the least one.
        if (lvl >= 6) { ASSERT_NE(FACTOR1, FACTOR2); }
    });
}

TEST_F(CombiningTest, TypedAnswers)
{
    build(a507, 4, 0, 7035);
    EXPECT_EQ(testing::typedVerdict("8+3x{down}12x{up}2"), "right");
    // The terms of the numerator may be typed in either order.
    EXPECT_EQ(testing::typedVerdict("3x+8{down}12x{up}2"), "right");
    EXPECT_EQ(testing::typedVerdict("3x+8{down}12x"), "wrong");
    build(a507, 6, 0, 216338);
    EXPECT_EQ(testing::typedVerdict("8x+1{down}(x+2)(2x-1)"), "right");
    EXPECT_EQ(testing::typedVerdict("8x+1{down}(2x-1)(x+2)"), "right");
    // (x+2)(2x-1) multiplies out to 2x^2+3x-2, so this answer has the right value and is still
    // refused: the denominator has to stay factored.
    EXPECT_EQ(testing::typedVerdict("8x+1{down}2x{up}2{down}+3x-2"), "wrong");
}

TEST_F(CombiningTest, SolutionOfLevelThree)
{
    // This seed reaches two special cases at once: the second denominator is already the LCD, and
    // the sum 3/6x+1/6x = 4/6x still has to be reduced to 2/3x. The ASSERT stops the test if the
    // seed no longer gives this problem, as the expected texts below would then mean nothing.
    build(a507, 3, 0, 196);
    ASSERT_EQ(PROBLEM, "\\1/2x\\+\\1/6x\\");
    play(howtoa507);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " The denominators are UNLIKE. The fractions cannot be added until each is changed to a common "
                                          "denominator. The Least Common Denominator or  LCD=6x",
                              " The first denominator is missing:3\r The second denominator IS already the LCD !!",
                              " Multiply the 1st fraction by its  missing factors.",
                              " Simplify.",
                              " Now that both denominators are alike, combine the numerators and put the result over the LCD.",
                              " Simplify the numerator.",
                              " Reduce.",
                          }));
    // Only the first fraction shows a multiplier, 3; the second keeps its bare (1) over (6x).
    EXPECT_EQ(solutionRuns(), "3(1)|3(2x)|+|(1)|(6x)|=|3|6x|+|1|6x|=|3+1|6x|=|4|6x|=|2|3x");
}

TEST_F(CombiningTest, SolutionOfLevelSix)
{
    // Here both fractions lack a factor, each the other's binomial. The numerators become 3(2x-1)
    // = 6x-3 and 2(x+2) = 2x+4, which add up to 8x+1, and there is no closing "Reduce." message.
    build(a507, 6, 0, 216338);
    play(howtoa507);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " The denominators are UNLIKE. The fractions cannot be added until each is changed to a common "
                                          "denominator. The Least Common Denominator or  LCD=(x+2)(2x-1)",
                              " The first denominator is missing:(2x-1)\r The second denominator is missing:(x+2)",
                              " Multiply the 1st and 2nd fractions by their missing factors.",
                              " Simplify.",
                              " Now that both denominators are alike, combine the numerators and put the result over the LCD.",
                              " Remove parentheses.",
                              " Combine in the numerator.",
                          }));
    EXPECT_EQ(solutionRuns(), "(2x-1)(3)|(2x-1)(x+2)|+|(x+2)(2)|(x+2)(2x-1)|=|6x-3|(x+2)(2x-1)|+|2x+4|(x+2)(2x-1)|"
                              "=|(6x-3)+(2x+4)|(x+2)(2x-1)|=|6x-3+2x+4|(x+2)(2x-1)|=|8x+1|(x+2)(2x-1)");
}

// The list has one entry for each of the seven levels.
TEST_F(CombiningTest, EverySolutionRunsToItsEndInsideTheBox) { sweep(a507, howtoa507, {1, 1, 1, 1, 1, 1, 1}, 25); }

TEST_F(CombiningTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    build(a507, 6, 0, 216338);
    play(howtoa507);
    // Saved before the next build, which replaces the level 6 problem and its working.
    saveShots("s507_level6");
    build(a507, 5, 0, 25751);
    play(howtoa507);
    saveShots("s507_level5");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s507_level6_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(CombiningTest, AnswersInTheNotationsStudentsWrite)
{
    // This local table hides the record table of the same name. At seed 93714 equal value is not
    // enough: -2/(-3x) equals 2/(3x) but is refused for its two signs, whereas 2/(-3x) and -2/(3x)
    // have the opposite value.
    const testing::TypedCase cases[] = {
        {1, 0, 1, "x+3y{down}yx", "right"},
        {1, 0, 1, "(x+3y)/(xy)", "right"},
        {1, 0, 1, "(x+3y)/xy", "wrong"},  // (x+3y)/x times y, or over xy: no telling
        {1, 0, 1, "3y+x{down}x+y", "wrong"},
        {3, 0, 1, "17{down}8x", "right"},
        {3, 0, 1, "17/(8x)", "right"},
        {3, 0, 1, "34{down}16x", "wrong"},  // not reduced
        {3, 0, 93714, "-2/(-3x)", "wrong"},  // both lines negated: two signs to be worked out
        {3, 0, 93714, "-2{down}-3x", "wrong"},
        {3, 0, 93714, "2/(-3x)", "wrong"},
        {3, 0, 93714, "-2/(3x)", "wrong"},
        {3, 0, 93714, "-4/(-6x)", "wrong"},  // not reduced
        {6, 0, 1, "15+19x{down}(4x+3)(x+1)", "right"},
        {6, 0, 1, "19x+15{down}4x{up}2{down}+7x+3", "wrong"},  // the denominator multiplied out
    };
    testing::expectNotationVerdicts(a507, cases);
}

}  // namespace
}  // namespace vovevez
