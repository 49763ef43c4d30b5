// Section 3.1: the generator's records on fixed seeds, its answer keys worked out independently
// over many seeds, and the worked solutions on fixed problems and over every level and type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/common.h"
#include "chapters/ch03/s01_linear_equations.h"
#include "boxes/box_renderers.h"
#include "core/number_format.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using LinearEquationsTest = testing::SolutionTest;
using Case = testing::RecordCase;
using Strings = std::vector<std::string>;
using testing::Exact;

// Entry n - 1 holds the number of types of level n, so level 5 reads typesPerLevel[4] = 8. The
// chooser test compares it with maxTIPE and the sweeps use it as their bounds, so a type added to
// a level has to be counted here to be tested at all.
const std::vector<std::int32_t> typesPerLevel = {4, 6, 6, 3, 8, 3, 5, 10};

// The numbers a level draws, as the table writes them.
std::string drawnNow()
{
    using platform::CStr;
    // The text built here has to match the drawn-numbers column of the table character for
    // character, including the separators.
    const auto& e = ch03::linearEquation;
    // Joins values[from] to values[to], both ends included, with commas between them and none in
    // front. For level 4, list(e.X, 0, 2) gives "-5,-14,10" on seed 401.
    auto list = [](const auto& values, int from, int to) {
        std::string out;
        for (int m = from; m <= to; ++m) out += (m > from ? "," : "") + CStr(values[m]);
        return out;
    };
    // Goes by the global level, so it describes whichever problem was generated last. Levels 5 and
    // 8 both take the default branch with eight numbers.
    switch (level) {
    case 1: return CStr(e.X(1)) + "|" + CStr(e.Y(1));
    case 2:
    case 3:
        // The three strings come last, separated by semicolons, and may be empty or a single
        // blank: seed 201 ends in "-;-;" and seed 202 in " ; ;". The blanks count in the
        // comparison.
        return list(e.X, 1, 2) + "|" + list(e.Y, 0, 2) + "|" + CStr(e.least) + "|" + e.p + ";" + e.Q + ";" + e.w;
    case 4: return list(e.X, 0, 2) + "|" + list(e.Y, 1, 2) + "|" + CStr(e.k1) + "," + CStr(e.k2);
    case 6: return list(e.X, 1, 6) + "|" + CStr(e.least);
    case 7:
        // The decimals are printed without a zero before the point, which is why the table has
        // ".382" and not "0.382". The three words after the bar follow the order of the three
        // numbers.
        return platform::CStrSingle(e.Dec(1)) + "," + platform::CStrSingle(e.Dec(2)) + "," +
               platform::CStrSingle(e.Dec(3)) + "|" + e.G(1) + ";" + e.G(2) + ";" + e.G(3);
    default: return list(e.X, 1, 8);
    }
}

// clang-format off
const Case cases[] = {
    {1, 1, 101, "5|-9", "x+5=-9", "-14", "-14", ""},
    {1, 2, 102, "-8|9", "x-8=9", "17", "17", ""},
    {1, 3, 103, "-4|0", "-4x=0", "0", "0", ""},
    {1, 4, 104, "-15|-90", "-15x=-90", "6", "6", ""},
    {2, 1, 201, "-7,8|0,-16,1|8|-;-;", "\\-\\7/8\\x\\=\\-16\\", "128\\7", "128\\7", ""},
    {2, 2, 202, "7,11|0,0,1|11| ; ;", "\\\\7/11\\x\\=\\0\\", "0", "0", ""},
    {2, 3, 203, "7,8|0,7,6|24|+;+;", "\\+\\7/8\\x\\=\\+\\7/6\\", "4\\3", "4\\3", ""},
    {2, 4, 204, "-19,10|0,19,3|30|-;+;", "\\-\\19/10\\x\\=\\+\\19/3\\", "-10\\3", "-10\\3", ""},
    {2, 5, 205, "-6,1|0,7,6|6|;+;", "\\-6x=\\7/6\\", "-7\\36", "-7\\36", ""},
    {2, 6, 206, "3,1|0,6,5|5|;+;", "\\3x=\\6/5\\", "2\\5", "2\\5", ""},
    {3, 1, 301, "11,18|-4,9,1|18|;;-4", "\\\\11/18\\x-4\\=\\5\\", "162\\11", "162\\11", ""},
    {3, 2, 302, "-8,19|-4,0,1|19|-;-;-4", "\\-\\8/19\\x-4\\=\\-4\\", "0", "0", ""},
    {3, 3, 303, "-19,6|-5,-19,3|6|-;-;", "\\-\\19/6\\x\\-\\5/3\\=\\-\\24/3\\", "2", "2", ""},
    {3, 4, 304, "13,9|-2,-13,4|36|+;-;", "\\+\\13/9\\x\\-\\2/4\\=\\-\\15/4\\", "-9\\4", "-9\\4", ""},
    {3, 5, 305, "11,1|5,3,4|4|+;+;", "\\11x+\\5/4\\\\=\\8/4\\", "3\\44", "3\\44", ""},
    {3, 6, 306, "4,1|-1,9,4|4|-;+;", "\\4x-\\1/4\\\\=\\8/4\\", "9\\16", "9\\16", ""},
    {4, 1, 401, "-5,-14,10|-8,62|0,0", "-14x-8=62", "-5", "-5", ""},
    {4, 2, 402, "5,12,13|-5,-10|0,0", "12x-5=-10+13x", "5", "5", ""},
    {4, 3, 403, "3,-4,4|2,16|3,-2", "3(-4x+2)=-2-(16+4x)", "3", "3", ""},
    {5, 1, 501, "6,-1,-4,4,4,-7,3,6", "6x-(-4x+4)=4(-7+3x)+6", "9", "9", ""},
    {5, 2, 502, "-5,-2,-8,-8,4,-4,-7,-8", "-5x-2=-8-8(4-4x)", "38\\37", "38\\37", ""},
    {5, 3, 503, "-8,7,-4,-3,5,2,-7,-4", "-8x+7(-4x-3)=5(2-7x)-4", "-27", "-27", ""},
    {5, 4, 504, "4,-7,-8,-8,-3,3,-6,-6", "4x-7=-8-8(-3+3x)", "23\\28", "23\\28", ""},
    {5, 5, 505, "5,7,2,-5,-8,3,-8,-6", "5x+7(2x-5)=-8(3-8x)-6", "-1\\9", "-1\\9", ""},
    {5, 6, 506, "-6,1,-6,-4,5,6,8,7", "-6x+1=-6-4(5+6x)", "-3\\2", "-3\\2", ""},
    {5, 7, 507, "-1,-5,-3,5,8,-4,1,7", "-x-5(-3x+5)=8(-4+x)+7", "0", "0", ""},
    {5, 8, 508, "4,-3,-8,-1,-5,-6,7,7", "4x-3=-8-(-5-6x)", "0", "0", ""},
    {6, 1, 601, "-10,13,11,13,2,13|13", "\\-\\10/13\\x+\\11/13\\=\\2/13\\", "9\\10", "9\\10", ""},
    {6, 2, 602, "1,3,10,3,-13,4|12", "\\\\1/3\\x+\\10/3\\=-\\13/4\\", "-79\\4", "-79\\4", ""},
    {6, 3, 603, "-13,7,7,2,8,5|70", "\\-\\13/7\\x+\\7/2\\=\\8/5\\", "133\\130", "133\\130", ""},
    {7, 1, 701, "19,14,4.8|hundredth;tenth;tenth", "19x+14=4.8", "-.5", "-.5", ""},
    {7, 2, 702, "22,12.42,7.03|hundredth;hundredth;hundredth", "22x+12.42=7.03", "-.2", "-.2", ""},
    {7, 3, 703, "7,.382,.864|tenth;thousandth;thousandth", "7x+.382=.864", ".1", ".1", ""},
    {7, 4, 704, "3,12.76,16.2|hundredth;hundredth;tenth", "3x+12.76=16.2", "1.1", "1.1", ""},
    {7, 5, 705, "8.9,.427,4.5|tenth;thousandth;tenth", "8.9x+.427=4.5", ".5", ".5", ""},
    {8, 1, 801, "40,44,-8,4,10,13,-8,7", "40x+44=-8+4(10x+13)", "identity", "identity", ""},
    {8, 2, 802, "-4,8,1,2,-4,4,-1,32", "-4x+8(x+2)=-4(4-x)+32", "identity", "identity", ""},
    {8, 3, 803, "-10,4,-11,1,-8,1,-1,5", "-10x+4=-11x-8+x", "contradiction", "contradiction", ""},
    {8, 4, 804, "14,4,2,1,-11,-8,6,-1", "14+4(2x+1)=-11-8(6-x)", "contradiction", "contradiction", ""},
    {8, 5, 805, "6,188,6,14,6,13,2,8", "6x+188=6+14(6x+13)", "conditional", "conditional", ""},
    {8, 6, 806, "-3,14,12,5,15,15,-10,7", "-3x+14=12+5(15x+15)", "conditional", "conditional", ""},
    {8, 7, 807, "-13,9,15,1,-4,135,8,12", "-13+9(15x+1)=-4+135x", "identity", "identity", ""},
    {8, 8, 808, "14,6,15,1,6,13,-7,5", "14+6(15x+1)=6+13x", "conditional", "conditional", ""},
    {8, 9, 809, "11,10,-6,1,21,10,-13,15", "11+10(-6x+1)=21+10x", "conditional", "conditional", ""},
    {8, 10, 810, "-5,15,1,2,1,5,12,13", "-5x=15x", "conditional", "conditional", ""},
};
// clang-format on

TEST_F(LinearEquationsTest, EveryLevelAndTypeOnFixedSeeds)
{
    // The callback adds the checks that have no column in the table: CPTval is "yes" at level 7
    // and empty at the other levels, and the nine ALT entries stay empty.
    expectRecords(a301, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(CPTval, c.level == 7 ? "yes" : "");
        for (int n = 1; n <= 9; ++n) EXPECT_EQ(ALT(n), "");
    });
}

TEST_F(LinearEquationsTest, LevelsTypesChoosersAndInstructions)
{
    // There is no blank in front of the sentence, so the expected instructions run on as
    // "multiple.Use a slash". The comparison is exact and depends on that join.
    const std::string slash = "Use a slash '/' if the answer is a fraction. Example -12/7";
    // Each level from 1 to 8 has at least one row. Levels 1 to 3 have several because their
    // instructions change with the type, and level 6 is the one row whose chooser is "In Order".
    const struct {
        std::int32_t level, type;
        const char* chooser;
        std::string instructions;
    } rows[] = {
        {1, 1, "Random", "Solve the equation using the ADDITION property with an additive INVERSE."},
        {1, 2, "Random", "Solve with transposing."},
        {1, 3, "Random",
         "Solve the equation using the MULTIPLICATION property with a multiplicative INVERSE (reciprocal)."},
        {1, 4, "Random", "Solve with division."},
        {2, 1, "Random", "Solve the linear equation for x using the LCM or Least Common multiple." + slash},
        {2, 4, "Random", "Solve the linear equation using the Proportion Property." + slash},
        {3, 5, "Random", "Solve the linear equation for x using the LCM or Least Common multiple." + slash},
        {3, 6, "Random", "Solve the linear equation using the Proportion Property." + slash},
        {4, 2, "Random", "Solve the linear equation for x."},
        {5, 7, "Random",
         "Solve the linear equation for x. Reduce the answer if possible. Do NOT change the answer to a mixed "
         "number. Use a slash if the answer is a fraction. For example -13/7"},
        {6, 2, "In Order", "Solve for x."},
        {7, 3, "Random", "Solve for x and round your answer to the nearest tenth."},
        {8, 9, "Random", "Is the equation an identity, a conditional or a contradiction?"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "level " << r.level << " type " << r.type);
        // The seed is the same for all rows, since nothing checked below depends on the numbers
        // drawn.
        build(a301, r.level, r.type, 11);
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_EQ(maxTIPE, typesPerLevel[r.level - 1]);
        EXPECT_EQ(RotateWord, r.chooser);
        EXPECT_EQ(INSTRUCTIONS, r.instructions);
    }
    // A level above the top one is brought back to the top: 12 is asked for and 8 is what remains.
    build(a301, 12, 1, 3);
    EXPECT_EQ(level, 8);
}

TEST_F(LinearEquationsTest, LevelSixTypesComeInOrder)
{
    // The type follows the count of right answers and not the random numbers: correct = 0 gives
    // type 1, 1 gives type 2 and 2 gives type 3, on each of the twenty seeds.
    for (std::int32_t right = 0; right < 3; ++right) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            // The steps are written out instead of calling build because correct has to be set
            // before the generator runs, and build takes only a level, a type and a seed.
            clearProblemRecord();
            level = 6;
            // With 0 no type is imposed, so the TIPE checked below is the generator's own choice.
            forceTIPE(0);
            correct = right;
            platform::Randomize(seed);
            runGenerator(a301);
            ASSERT_EQ(TIPE, right + 1) << seed;
        }
    }
}

// ---- Answer keys worked out independently ------------------------------------------------

// The value of x that solves a linear equation in x, read from its text; nothing when the text
// is not linear in x or x drops out.
std::optional<Exact> solutionOf(const std::string& equation)
{
    // The pair is the coefficient of x and the constant once both sides are gathered into one, a
    // times x plus b equal to 0. A zero coefficient is turned away here because the division below
    // would have no meaning.
    const auto linear = testing::linearInX(equation);
    if (!linear || linear->first.num == 0) return std::nullopt;
    // From ax + b = 0 follows x = -b/a. For "x-8=9" the pair is 1 and -17, which gives 17.
    return -linear->second / linear->first;
}

// The two sides of the level's equation, built from the generator's numbers, at x.
std::pair<Exact, Exact> sidesFromNumbers(const Exact& x)
{
    // The result depends on the global level and TIPE as well as on these numbers, so this has to
    // be called while the problem under test is still the last one built.
    const auto& e = ch03::linearEquation;
    // The numbers are wrapped in Exact before any arithmetic. Divided as plain integers, X(1) /
    // X(2) for -7 and 8 would be 0 instead of -7/8.
    auto X = [&e](int m) { return Exact(e.X(m)); };
    auto Y = [&e](int m) { return Exact(e.Y(m)); };
    switch (level) {
    // Types 1 and 2 add a constant to x, types 3 and 4 multiply x by a coefficient.
    case 1: return TIPE <= 2 ? std::pair{x + X(1), Y(1)} : std::pair{X(1) * x, Y(1)};
    case 2:
    // At level 3 this is the equation after the left constant has moved over. Seed 303 shows -19/6
    // x - 5/3 = -24/3, while Y(1) / Y(2) is -19/3, that is -24/3 + 5/3, so x is 2.
    case 3: return {X(1) / X(2) * x, Y(1) / Y(2)};
    case 4:
        if (TIPE == 1) return {X(1) * x + Y(1), Y(2)};
        if (TIPE == 2) return {X(1) * x + Y(1), Y(2) + X(2) * x};
        // On seed 403 this is 3(-4x+2) = -2-(16+4x). At x = 3 the left side is 3 times -10 and the
        // right side is -2 - 28, both -30.
        return {Exact(e.k1) * (X(1) * x + Y(1)), Exact(e.k2) - (Y(2) + X(2) * x)};
    case 5:
        // Odd types have a parenthesis on both sides, even types only on the right. Seed 501 at x
        // = 9 gives 54 + 32 on the left and 4 times 20, plus 6, on the right, both 86.
        if (TIPE % 2 == 1) return {X(1) * x + X(2) * (X(3) * x + X(4)), X(5) * (X(6) + X(7) * x) + X(8)};
        return {X(1) * x + X(2), X(3) + X(4) * (X(5) + X(6) * x)};
    // Reached for level 6, with a fraction in each of its three terms. Seed 601 at x = 9/10 gives
    // -9/13 + 11/13 = 2/13.
    default: return {X(1) / X(2) * x + X(3) / X(4), X(5) / X(6)};
    }
}

TEST_F(LinearEquationsTest, AnswersBalanceTheirEquationsExactly)
{
    // Levels 7 and 8 are left out because their keys are not exact solutions: one is rounded to
    // tenths and the other names a kind of equation. Both have tests of their own further down.
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        for (std::int32_t type = 1; type <= typesPerLevel[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= 200; ++seed) {
                build(a301, lvl, type, seed);
                // The trace is set after build because it quotes PROBLEM, which belongs to the new
                // problem only from then on.
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM);
                // The key is the solution of the equation on screen, in lowest terms with its sign
                // on the numerator, a fraction written with "\\" for its bar in both forms.
                const auto solved = solutionOf(PROBLEM);
                // Stops here when the text is not linear or x drops out, since solved would then
                // have no value to read.
                ASSERT_TRUE(solved);
                // Exact writes its fractions with "/", so the bar is exchanged before comparing:
                // 38/37 becomes 38\37, as in the key for seed 502.
                std::string expected = solved->text();
                std::replace(expected.begin(), expected.end(), '/', '\\');
                EXPECT_EQ(CPT, expected);
                EXPECT_EQ(ANS, CPT);
                std::string slashed = CPT;
                // The opposite exchange, because exactValue is given the key with an ordinary
                // slash.
                std::replace(slashed.begin(), slashed.end(), '\\', '/');
                const auto key = testing::exactValue(slashed);
                ASSERT_TRUE(key) << CPT;
                // And it balances the equation made of the generator's numbers.
                const auto [left, right] = sidesFromNumbers(*key);
                // This check does not use the text on screen. If the generator printed other
                // numbers than it drew, the key could agree with the text and still fail to
                // balance here.
                EXPECT_EQ(left, right) << left.text() << " against " << right.text();
                if (lvl == 4) {
                    // Level 4 keeps its solution in X(0) beside the coefficients: on seed 403 both
                    // X(0) and the key are 3.
                    EXPECT_EQ(*key, Exact(ch03::linearEquation.X(0)));
                }
            }
        }
    }
}

TEST_F(LinearEquationsTest, TypedAnswersAreJudgedByTheirKeys)
{
    // The seeds are those of the record table above, so the key behind each row can be looked up
    // there; level 2, type 1, seed 201 has 128\7.
    const struct {
        std::int32_t level, type;
        std::uint64_t seed;
        const char* keys;
        const char* verdict;
    } cases[] = {
        {2, 1, 201, "128/7", "right"},    // the slash typed, "\\" in the key
        {2, 1, 201, "-128/-7", "wrong"},  // both lines negated: two signs to be worked out
        {2, 1, 201, "-128/7", "wrong"},
        {5, 2, 502, "38/37", "right"},
        {5, 6, 506, "-3/2", "right"},
        {5, 6, 506, "-6/4", "wrong"},     // not reduced
        {5, 7, 507, "0", "right"},
        {7, 1, 701, "-.5", "right"},
        {7, 1, 701, "-0.50", "right"},
        {7, 1, 701, "-.484", "wrong"},
        {8, 6, 806, "conditional", "right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type << ": " << c.keys);
        build(a301, c.level, c.type, c.seed);
        // Each row builds its problem anew, so a verdict cannot depend on the answer typed before
        // it. At level 7 the unrounded quotient -.484 is wrong although it is closer to -9.2/19
        // than the key -.5.
        EXPECT_EQ(testing::typedVerdict(c.keys), c.verdict);
    }
}

// The fraction the level 5 equation gives before reducing: constant over coefficient.
std::pair<std::int32_t, std::int32_t> levelFiveFraction()
{
    // Uses the drawn numbers without reducing anything, because the reduced key can no longer tell
    // whether there was a common factor.
    const auto& X = ch03::linearEquation.X;
    // Both parentheses are multiplied out and the x terms gathered on the left. For seed 501 the
    // constant is -28 + 6 + 4 = -18 and the coefficient 4 + 6 - 12 = -2, so x = 9.
    if (TIPE % 2 == 1) return {X(6) * X(5) + X(8) - X(4) * X(2), X(3) * X(2) + X(1) - X(7) * X(5)};
    // Only the right side has a parenthesis here. For seed 502 the constant is -32 - 8 + 2 = -38
    // and the coefficient -5 - 32 = -37, which is 38/37 with nothing to cancel.
    return {X(5) * X(4) + X(3) - X(2), X(1) - X(6) * X(4)};
}

// The types go in pairs by the answer they promise: a whole number for 1 and 3, a fraction already
// in lowest terms for 2 and 4, a fraction that must be reduced for 5 and 6, and zero for 7 and 8.
TEST_F(LinearEquationsTest, LevelFiveTypesDecideTheKindOfAnswer)
{
    for (std::int32_t type = 1; type <= 8; ++type) {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            build(a301, 5, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM);
            const auto [numerator, denominator] = levelFiveFraction();
            // The key has a backslash exactly when it is a fraction, as the exact comparison in
            // the balance test requires, so finding one is enough.
            const bool fraction = CPT.find('\\') != std::string::npos;
            // std::gcd ignores signs, so negative lines need no special care. Seed 506 gives -27
            // over 18 with a common factor of 9, and the key is -3\2.
            const bool reducible = std::gcd(numerator, denominator) > 1;
            if (type == 1 || type == 3) {
                EXPECT_FALSE(fraction);
            }
            if (type == 2 || type == 4) {
                EXPECT_TRUE(fraction && !reducible);
            }
            if (type == 5 || type == 6) {
                EXPECT_TRUE(fraction && reducible);
            }
            if (type >= 7) {
                EXPECT_EQ(CPT, "0");
            }
        }
    }
}

TEST_F(LinearEquationsTest, LevelSevenAnswersAreTheExactQuotientRoundedToTenths)
{
    for (std::int32_t type = 1; type <= 5; ++type) {
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            build(a301, 7, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM);
            const auto solved = solutionOf(PROBLEM);
            ASSERT_TRUE(solved);
            // Counts the answer in whole tenths. For 19x+14=4.8 the exact quotient is -9.2/19,
            // about -.484, so tenths is -5 and the key has to be worth -5/10.
            const std::int64_t tenths = solved->roundedTo(10);
            // A quotient that rounds to zero must not be drawn. The later check that "0" is judged
            // wrong relies on this as well.
            ASSERT_NE(tenths, 0);
            EXPECT_EQ(testing::exactValue(CPT), Exact(tenths, 10));
            EXPECT_NE(CPT, ".0");
            EXPECT_NE(CPT, "-.0");
            // One decimal, no zero before the point.
            ASSERT_GE(CPT.size(), 2u);
            EXPECT_EQ(CPT[CPT.size() - 2], '.');
            // With a start position of 0, rfind can match only at the very beginning. That matters
            // for a key such as "10.0", which contains "0." but does not start with it.
            EXPECT_NE(CPT.rfind("0.", 0), 0u);
            EXPECT_NE(CPT.rfind("-0.", 0), 0u);
            EXPECT_EQ(ANS, CPT);
            // The student's own number of the same value counts, written with or without zeros.
            EXPECT_EQ(verdictOn(CPT + "0"), "right");
            EXPECT_EQ(verdictOn("0"), "wrong");
        }
    }
}

TEST_F(LinearEquationsTest, LevelSevenTiesRoundAwayFromZeroInExactThousandths)
{
    // (.24 - .15) / .2 is .45 exactly; single precision makes it a little less, which rounds to .4.
    EXPECT_EQ(ch03::tenthsAnswer(.2f, .15f, .24f), ".5");
    // The same division in single precision, passed through tenTH, shows the difference the exact
    // route makes: ".4" here against ".5" above.
    v = platform::StrSingle((.24f - .15f) / .2f);
    tenTH();
    EXPECT_EQ(v, ".4");
    EXPECT_EQ(ch03::tenthsAnswer(2, .15f, .24f), "");  // .045 rounds to 0
    // The same tie below zero: -.45 goes to -.5, away from zero, and not up to -.4.
    EXPECT_EQ(ch03::tenthsAnswer(.2f, .24f, .15f), "-.5");
    EXPECT_EQ(ch03::tenthsAnswer(.0004f, 1, 3), "");  // a coefficient that rounded to 0
    // 30 / 3 comes out whole, and the decimal is still written.
    EXPECT_EQ(ch03::tenthsAnswer(3, 1.5f, 31.5f), "10.0");
    // 17 / 4 is 4.25, a tie that goes up to 4.3.
    EXPECT_EQ(ch03::tenthsAnswer(4, 0, 17), "4.3");
}

TEST_F(LinearEquationsTest, LevelEightClassFollowsFromCoefficientAndConstant)
{
    for (std::int32_t type = 1; type <= 10; ++type) {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            build(a301, 8, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM);
            const auto linear = testing::linearInX(PROBLEM);
            ASSERT_TRUE(linear);
            // With both sides gathered into one, the coefficient tells whether x survives and the
            // constant what is left if it does not.
            const auto [coefficient, constant] = *linear;
            // On seed 801, 40x+44=-8+4(10x+13) leaves 0 and 0, an identity. On seed 803,
            // -10x+4=-11x-8+x leaves 0 for x but 4 against -8, a contradiction. Any coefficient
            // other than 0 makes it conditional, whatever the constant is.
            const std::string kind = coefficient.num != 0 ? "conditional"
                                     : constant.num == 0  ? "identity"
                                                          : "contradiction";
            EXPECT_EQ(CPT, kind);
            EXPECT_EQ(ANS, kind);
            // Types 5, 9 and 10 are conditional with the solution 0.
            if (type == 5 || type == 9 || type == 10) {
                // On seed 805 the right side of 6x+188=6+14(6x+13) has the constant 6 + 182 = 188,
                // equal to the left one, so only x terms remain.
                EXPECT_EQ(constant.num, 0);
            }
        }
    }
}

// ---- Worked solutions ------------------------------------------------------------------------

struct SolutionCase {
    std::int32_t level, type;
    std::uint64_t seed;
    // Compared before the solution is played, so that a change in the numbers drawn for a seed
    // shows up as such and not as a long list of differing rows.
    const char* problem;
    // The rows of text in the solution box, in the order boxRows returns them. A stacked fraction
    // takes more than one row, with its numerators in one and its denominators in the next.
    Strings rows;
    // The messages shown beside the work, compared whole, with their leading blanks and spacing.
    Strings steps;
};

// The leading blank is part of the message. This has to stay above the solutions table, which
// copies it while being initialized: objects in one file are set up in the order they are defined.
const std::string simplify = " Simplify.";

// clang-format off
const SolutionCase solutions[] = {
    {1, 1, 101, "x+5=-9",
     {"x+5=-9", "Addition Property", "x+5=-9", "x+5-5=-9-5", "x+0=-14", "x=-14"},
     {"The ADDITION PROPERTY says that you can add the same amount to both sides of the equation without changing "
      "the solution.",
      " We want x by itself on the left side. Add -5 which is the opposite (or additive inverse) of  5 to both sides "
      "of the equation.",
      "The sum of a number and its additive inverse is zero.", " Now simplify (combine)."}},
    {1, 3, 104, "-15x=-90",
     {"-15x=-90", "Multiplication Property", "-15x=-90", "-15 -90", "1 1", "\xB7", "x=", "-1 -15 -1 -90",
      "15 1  15 1", "\xB7", "x=", "1x=6", "\xB7", "x=6"},
     {"Using the MULTIPLICATION PROPERTY.You can MULTIPLY both sides of the equation by the same amount without "
      "changing the solution.",
      "Rewrite the equation using fractions.",
      "We multiply both sides by the RECIPROCAL of the coefficient. The reciprocal of-15 is -1\\ 15.",
      "Simplify both sides. Note that the reciprocal makes the coefficient into a 1. That's because the product of a "
      "number and its reciprocal is 1.",
      "Simplify again."}},
    // The division finish with its divide line; the quotient is the answer, so one Simplify.
    {2, 1, 201, "\\-\\7/8\\x\\=\\-16\\",
     {"- x = -16", "7", "8", "- x= -16(8)", "7(8)", "8", "-7x=-128", "-7x -128", "-7 -7", "=", "x=128/7"},
     {" Clear the equation of fractions using the LCM or Least Common Multiple. Multiply both sides of the "
      "equation by 8",
      "Simplify both sides of the equation.", " Divide both sides by -7", simplify}},
    // The constant fraction moved below the problem, then the unreduced quotient before the answer.
    {3, 3, 303, "\\-\\19/6\\x\\-\\5/3\\=\\-\\24/3\\",
     {"- x - = -", "19 5 24", "6 3 3", "- x= - +", "19 24 5", "6 3 3", "- x = -", "19 19", "6 3", "- x = -",
      "19(6) 19(6)", "6 3", "-19x=-38", "-19x -38", "-19 -19", "=", "x=38/19", "x=2"},
     {"Transpose the constant fraction term from the left side to the right side.",
      "combine the fractions on the right side.", " The LCD=6 and so the LCM is also 6",
      "Multiply both sides of the equation by the LCM or Least Common Multiple, 6",
      "Simplify both sides of the equation.", " Divide both sides by -19", simplify, simplify}},
    {4, 3, 403, "3(-4x+2)=-2-(16+4x)",
     {"3(-4x+2)=-2-(16+4x)", "-12x+6=-2-16-4x", "-12x+4x=-2-16-6", "-8x=-24", "-8x -24", "-8 -8", "=", "x=24/8",
      "x=3"},
     {" Clear the parentheses. Use the distributive property. On the LEFT multiply by  3 and on the RIGHT "
      "distribute the negative sign (change the signs of both terms inside parentheses)",
      " Transpose.", " Combine like terms.", " Divide both sides by -8", simplify, simplify}},
    {5, 2, 502, "-5x-2=-8-8(4-4x)",
     {"-5x-2=-8-8(4-4x)", "-5x-2=-8-8(+4-4x)", "-5x-2=-8-32+32x", "-5x-32x=-8-32+2", "-37x=-38", "-37x -38",
      "-37 -37", "=", "x=38/37"},
     {"Distribute on the right side of the equation with-8",
      "Transpose so that all variable terms are on the left side and all constant terms are on the right side.",
      " Combine like terms.", " Divide both sides by -37", simplify}},
    {6, 3, 603, "\\-\\13/7\\x+\\7/2\\=\\8/5\\",
     {"- x+ =", "13 7 8", "7 2 5", "- x+ =", "13(70)  7(70)  8(70)", "7  2  5", "-13(10)x+7(35)= 8(14)",
      "-130x+245=112", "-130x=112-245", "-130x=-133", "-130x -133", "-130 -130", "=", "x=133/130"},
     {"It's best to clear all fractions first. Multiply each term of the equation by the LCM:70",
      "Cancel in each term.", "Simplify each term.", "Transpose the constant term on the left side to the right side.",
      " Combine like terms.", " Divide both sides by -130", simplify}},
    {7, 1, 701, "19x+14=4.8",
     {"19x+14=4.8", "19x+14=4.8", "19x=4.8-14", "+19x -9.2", "+19 +19", "=", "x=", "-9.2", "19",
      "x=-.484 or -.5 to nearerst tenth."},
     {"Transpose the constant term to the right side.", "Combine the constants on the right side.",
      "Divide both sides by the coefficient of x.", "Divide and round to the nearest tenth.",
      "The nearest tenth means, exactly 1 digit after the decimal."}},
    // The closing definition is drawn again over its own row of the list.
    {8, 6, 806, "-3x+14=12+5(15x+15)",
     {"-3x+14=12+5(15x+15)", "Conditional: x appears in the last equation. Example x=2/3  Conditional: x appears in the last equation. Example x=2/3",
      "Identity: No x appears in last equation. Last equation is true. Example:", "0=0",
      "Contradiction. No x appears in last equation. Last equation is false.", "Example: 0=4.",
      "-3x+14=12+5(15x+15)", "-3x+14=12+75x+75",
      "-3x-75x=12+75-14", "-78x=73", "x=73/-78", "x = -73/78", "conditional"},
     {"Clear the parentheses.", "Collect the variable terms on the left and the constants on the right.",
      "Combine on the left and on the right.", "Divide both sides by the coefficient of x.",
      "Solving the equation we get only 1 solution. Therefore the original equation is a conditional one.",
      "The equation is true only on the condition that x=-73\\78. The original equation is a conditional."}},
    {8, 10, 810, "-5x=15x",
     {"-5x=15x", "Conditional: x appears in the last equation. Example x=2/3  Conditional: x appears in the last equation. Example x=2/3",
      "Identity: No x appears in last equation. Last equation is true. Example:", "0=0",
      "Contradiction. No x appears in last equation. Last equation is false.", "Example: 0=4.",
      "-5x=15x", "-5x-15x=0", "-20x=0", "-20 0",
      "-20 -20", "x=", "x = 0", "conditional"},
     {"Collect the x terms on the left side. Transpose.", "Combine on the left side.",
      "Divide by the coefficient of x.", "There is only 1 solution. ",
      "The equation is true only on the condition that x=0. The original equation is a conditional."}},
};
// clang-format on

TEST_F(LinearEquationsTest, WorkedSolutionsOnFixedProblems)
{
    for (const auto& c : solutions) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        build(a301, c.level, c.type, c.seed);
        // Stops the test here if the seed no longer gives this problem, since the rows and
        // messages below describe only this one.
        ASSERT_EQ(PROBLEM, c.problem);
        // boxRows and messages report on the solution that was just played, so they are read after
        // this call and before the next build.
        play(howtoa301);
        EXPECT_EQ(boxRows(), c.rows);
        EXPECT_EQ(messages(), c.steps);
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        // An empty string is the good result: the solution has drawn nothing beyond the box.
        EXPECT_EQ(drawnOutsideTheBox(), "");
    }
}

TEST_F(LinearEquationsTest, DivisionFinishLeavesOutTheDivideLineForACoefficientOfOne)
{
    // A coefficient of one turns up only on some seeds, so one is searched for instead of being
    // fixed. The check below takes 0 to mean that none was found.
    const auto seed = seedWhere(a301, 2, 1, [] { return ch03::linearEquation.X(1) == 1; });
    ASSERT_NE(seed, 0u);
    build(a301, 2, 1, seed);
    play(howtoa301);
    // No "Divide both sides" step: the quotient over 1 and then the answer follow the cleared
    // equation.
    EXPECT_EQ(messages(), (Strings{" Clear the equation of fractions using the LCM or Least Common Multiple. "
                                   "Multiply both sides of the equation by" + ch03::n(ch03::linearEquation.X(2)),
                                   "Simplify both sides of the equation.", simplify, simplify}));
    const Strings rows = boxRows();
    // The next three checks count back from the end, so fewer than three rows would put the index
    // out of range.
    ASSERT_GE(rows.size(), 3u);
    // Multiplying x over X(2) by X(2) leaves 1x on the left and X(2) times Y(1) on the right. The
    // quotient over 1 and the plain answer are the two rows after it.
    EXPECT_EQ(rows[rows.size() - 3], "1x=" + ch03::t(ch03::linearEquation.X(2) * ch03::linearEquation.Y(1)));
    EXPECT_EQ(rows[rows.size() - 2], "x=" + CPT + "/1");
    EXPECT_EQ(rows.back(), "x=" + CPT);
}

TEST_F(LinearEquationsTest, LevelFourProductsSurviveTheAnswerBox)
{
    // The first run is played with nothing disturbed and serves as the reference for the second.
    build(a301, 4, 3, 403);
    play(howtoa301);
    const Strings cleanRows = boxRows();
    const Strings cleanSteps = messages();

    // The wrong-answer path shows the answer in the answer box before the solution is asked for;
    // it and the renderers use the shared work variables.
    build(a301, 4, 3, 403);
    v = ANS;
    ansboxprint();
    // 7 is not among the numbers of this problem, nor does it occur in its worked rows, so a value
    // the solution picked up from one of these variables by mistake would show in the comparison
    // below.
    x1 = 7;
    y1 = 7;
    i = 7;
    w = "7";
    X0 = 7;
    Amt = 7;
    v9 = "7";
    pbY0 = 7;
    for (int m = 0; m <= 10; ++m) X(m) = Y(m) = 7;
    k1 = k2 = 7;
    play(howtoa301);
    EXPECT_EQ(boxRows(), cleanRows);
    EXPECT_EQ(messages(), cleanSteps);
    EXPECT_EQ(cleanRows[1], "-12x+6=-2-16-4x");  // k1 = 3 times -4x + 2
}

// The definition that applies is drawn again, in red, over its own row of the list: each piece of
// the closing step's drawing lands exactly on the same piece drawn in black by the list, so it
// crosses no worked line (type 10 prints the problem again as its first worked line).
TEST_F(LinearEquationsTest, LevelEightClosingDefinitionIsMarkedOnItsOwnRowOfTheList)
{
    // Collects the kinds of equation met, so that the last check can prove all three definitions
    // were tried and not just one of them several times.
    std::set<std::string> kinds;
    for (const std::int32_t type : {1, 3, 4, 6, 7, 10}) {
        // Seeds 801 to 810 are those of the record table: types 1 and 7 are identities, 3 and 4
        // contradictions, 6 and 10 conditional.
        build(a301, 8, type, 800 + type);
        play(howtoa301);
        kinds.insert(ANS);
        // The pieces as drawn, without the blanks between them.
        const std::string definition = ANS == "conditional"  ? "Conditional:xappearsinthelastequation."
                                       : ANS == "identity"   ? "Identity:Noxappearsinlastequation."
                                                             : "Contradiction.Noxappearsinlastequation.";
        // The closing drawing is found as the difference between the last two steps, so there have
        // to be at least two.
        ASSERT_GE(steps.size(), 2u) << type;
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        std::string closing;
        // boxRuns is used as a position in the drawing record: what lies between the value of the
        // step before last and that of the last step was drawn by the closing step.
        for (std::size_t n = steps[steps.size() - 2].boxRuns; n < steps.back().boxRuns; ++n) {
            const platform::DrawOp& op = record[n];
            // Lines and blank pieces are passed over, since they are neither part of the
            // definition nor comparable with the list.
            if (op.kind != platform::DrawKind::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
            closing += op.text;
            EXPECT_EQ(op.color, platform::RGB(255, 0, 0)) << type << ": " << op.text;
            // Looks for the black twin only between the end of the problem statement and the red
            // piece itself. Starting at statementRuns keeps the printed problem from being taken
            // for a match, and text and both coordinates must agree.
            const auto twin = std::find_if(record.begin() + static_cast<std::ptrdiff_t>(statementRuns),
                                           record.begin() + static_cast<std::ptrdiff_t>(n), [&op](const auto& other) {
                                               return other.kind == platform::DrawKind::Text && other.text == op.text &&
                                                      other.x == op.x && other.y == op.y && other.color == 0;
                                           });
            // find_if returns the end of its range when nothing matches, so being equal to that
            // end means the red piece has no black twin beneath it.
            EXPECT_TRUE(twin != record.begin() + static_cast<std::ptrdiff_t>(n)) << type << ": " << op.text;
        }
        // Only the beginning has to agree, because an example may follow the definition in the
        // same drawing.
        EXPECT_EQ(closing.rfind(definition, 0), 0u) << type << ": " << closing;
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"conditional", "identity", "contradiction"}));
}

TEST_F(LinearEquationsTest, ALevelOutsideTheSectionOnlyHidesTheButton)
{
    // The level is set directly because a problem cannot be built at 9: as the test of the
    // choosers shows, a level above 8 is brought back to 8.
    level = 9;
    play(howtoa301);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(LinearEquationsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a301, howtoa301, typesPerLevel, solutionSeeds(15));
}

TEST_F(LinearEquationsTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    for (std::int32_t type = 1; type <= 3; ++type) {
        const std::string name = "s301_level6_type" + std::to_string(type);
        build(a301, 6, type, 600 + type);
        // The hook is called while the solution plays, which is the only chance to catch the
        // half-finished box; once play returns, only the final picture is left.
        onStep = [&](std::size_t step) {
            if (step == 3) saveShots(name + "_mid");
        };
        play(howtoa301);
        // The hook refers to name, which ends with this pass of the loop, so it has to be removed
        // before then or a later solution would call it with a dead reference.
        onStep = nullptr;
        saveShots(name + "_end");
        // Only the existence of the final picture of the box is checked; how it looks is left to
        // the eye.
        EXPECT_TRUE(std::filesystem::exists("/tmp/shots/" + name + "_end_pbox.png"));
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(LinearEquationsTest, AnswersInTheNotationsStudentsWrite)
{
    // Each row gives level, type, seed, what is typed and the verdict. A minus sign counts on
    // either line of a fraction but not on both, so 216/-7 passes for -216/7 while -42/-5 fails
    // for 42/5, with or without parentheses.
    const testing::TypedCase cases[] = {
        {2, 1, 1, "-216/7", "right"},
        {2, 1, 1, "216/-7", "right"},
        {2, 1, 1, "-30 6/7", "wrong"},  // a mixed number, where the instructions ask for the fraction
        {2, 1, 1, "216/7", "wrong"},
        // Both lines negated, on one line as on two: two signs to be worked out, not the
        // fraction asked.
        {2, 1, 1, "-216/-7", "wrong"},
        {2, 3, 92910, "-42/-5", "wrong"},
        {2, 3, 92910, "(-42)/(-5)", "wrong"},
        {2, 3, 92910, "-42/(-5)", "wrong"},
        {2, 3, 92910, "42/5", "right"},
        {2, 3, 92910, "-42/5", "wrong"},
        {2, 3, 92910, "-84/-10", "wrong"},  // not reduced
        {5, 2, 1, "-2/29", "right"},
        {5, 2, 1, "-4/58", "wrong"},
        {7, 3, 1, "-0.1", "right"},
        {7, 3, 1, "-.10", "right"},
        {7, 3, 1, ".1", "wrong"},
        {8, 3, 1, "contradiction", "right"},
        {8, 3, 1, "identity", "wrong"},
    };
    testing::expectNotationVerdicts(a301, cases);
}

}  // namespace
}  // namespace vovevez
