// Section 3.4: the generator's records on fixed seeds and on chosen numbers, the draws whose
// answer would be a zero of a denominator, the answer keys checked in the equation on screen over
// many seeds, and the worked solutions on fixed problems and over every level and type.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/s04_fraction_equations.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using FractionEquationsTest = testing::SolutionTest;
using Case = testing::RecordCase;
using Strings = std::vector<std::string>;
using testing::Exact;

// Levels 4 and 5 choose no type: the sweep of worked solutions runs them once per seed.
const std::vector<std::int32_t> typesPerLevel = {3, 4, 2, 1, 1};

std::string drawnNow()
{
    using platform::CStr;
    const auto& e = ch03::fractionEquation;
    std::string out;
    for (int m = 1; m <= 8; ++m) out += (m > 1 ? "," : "") + CStr(e.X(m));
    out += "|";
    for (int m = 1; m <= 8; ++m) out += (m > 1 ? "," : "") + CStr(e.Y(m));
    return out + "|" + CStr(e.least) + "|" + e.lcd;
}

// clang-format off
const Case cases[] = {
    {1, 1, 101, "1,1,2,5,1,2,1,9|5,2,5,4,2,3,1,1|4|4x", "\\1/2\\-\\5/4\\=\\2/x\\", "-8\\3", "-8/3", ""},
    {1, 2, 102, "3,7,1,4,2,1,5,3|1,7,8,9,3,7,3,7|63|63", "\\3x/7\\-\\x/9\\=\\1/7\\", "9\\20", "9/20", ""},
    {1, 3, 103, "5,3,2,9,1,5,1,1|5,3,3,2,9,3,9,2|6|6", "\\5x+3/3\\-\\2x+9/2\\=\\5/3\\", "31\\4", "31/4", ""},
    {2, 1, 201, "6,5,3,2,1,2,8,5|2,5,1,7,3,4,4,5|0|", "\\6x+5/2x+5\\=\\2/7\\", "-25\\38", "-25/38", ""},
    {2, 2, 202, "3,2,9,4,5,3,3,1|9,1,7,5,1,1,1,1|0|", "\\5/9x+1\\=\\4/3x+2\\", "2\\7", "2/7", ""},
    {2, 3, 203, "1,1,1,1,1,3,1,2|1,4,1,3,2,9,7,6|0|", "\\x+1/x+4\\=\\x+1/x+3\\", "-1", "-1", ""},
    {2, 4, 204, "1,1,1,1,4,1,1,8|3,8,8,9,2,5,4,1|0|", "\\x/8\\=\\1/9\\", "8\\9", "8/9", ""},
    {3, 1, 301, "3,0,1,7,3,8,1,3|1,-7,2,-1,5,-1,1,-1|0|3x", "\\1/3x\\-\\7\\=\\2/3x\\", "-1\\21", "-1/21", ""},
    {3, 2, 302, "2,1,1,1,5,2,5,9|1,-3,6,-7,3,1,5,7|0|2x+1", "\\1/2x+1\\-\\3\\=\\6/2x+1\\", "-4\\3", "-4/3", ""},
    {4, 0, 401, "1,1,9,5,3,4,6,7|1,-1,1,-7,6,5,8,-1|0|(x-1)(x-7)", "\\1/x-1\\-\\5/x-7\\=\\4/x\x1E" "2\x1F" "-8x+7\\",
     "-3\\2", "-3/2", ""},
    {5, 0, 501, "3,-8,3,4,3,2,9,1|7,-9,9,-4,1,-9,2,-9|0|", "\\x/x+16\\=\\2/9x-10\\", "8\\3,-4\\3", "8/3,-4/3",
     "-4/3,8/3"},
};
// clang-format on

TEST_F(FractionEquationsTest, EveryLevelAndTypeOnFixedSeeds)
{
    expectRecords(a304, cases, drawnNow, [](const Case& c) {
        const auto& e = ch03::fractionEquation;
        EXPECT_EQ(CPTval, "");
        for (int n = 1; n <= 9; ++n) EXPECT_EQ(ALT(n), "");
        // Levels 4 and 5 ask no chooser: the lesson counts them as one type.
        if (c.level >= 4) { EXPECT_EQ(maxTIPE, 0); }
        // Every numerator in use is handed over in parentheses.
        EXPECT_EQ(e.NUM(1).front(), '(');
        EXPECT_EQ(e.NUM(1).back(), ')');
    });
}

TEST_F(FractionEquationsTest, LevelsTypesAndInstructions)
{
    const std::string instructions =
        "Solve the equation for x. If the solution is a fraction use a slash. For example: -13/3. ";
    for (std::int32_t lvl = 1; lvl <= 5; ++lvl) {
        build(a304, lvl, lvl <= 3 ? 1 : 0, 7);
        EXPECT_EQ(TOPlevel, 5);
        EXPECT_EQ(maxTIPE, lvl <= 3 ? typesPerLevel[lvl - 1] : 0);
        EXPECT_EQ(INSTRUCTIONS, lvl == 5 ? instructions + "Separate the 2 answers with a comma." : instructions);
    }
    build(a304, 8, 0, 3);
    EXPECT_EQ(level, 5);
}

// Numbers put into the record by hand: level, type, X(1) ... and Y(1) ...
bool fromNumbers(std::int32_t lvl, std::int32_t type, std::initializer_list<std::int32_t> xs,
                 std::initializer_list<std::int32_t> ys)
{
    auto& e = ch03::fractionEquation;
    e = {};
    testing::GeneratorTest::clearProblemRecord();
    level = lvl;
    forceTIPE(type);
    int m = 1;
    for (const std::int32_t x : xs) e.X(m++) = x;
    m = 1;
    for (const std::int32_t y : ys) e.Y(m++) = y;
    return ch03::fractionEquationFromNumbers();
}

TEST_F(FractionEquationsTest, ChosenNumbers)
{
    // 1/2 - 1/3 = 5/x.
    ASSERT_TRUE(fromNumbers(1, 1, {0, 1, 0, 1, 0, 5}, {0, 2, 0, 3}));
    const auto& e = ch03::fractionEquation;
    EXPECT_EQ(PROBLEM, "\\1/2\\-\\1/3\\=\\5/x\\");
    EXPECT_EQ(e.least, 6);
    EXPECT_EQ(e.factor1 + ";" + e.factor2 + ";" + e.factor3 + ";" + e.lcd, "3x;2x;6;6x");
    EXPECT_EQ(ANS + ";" + CPT, "30;30");

    // 1/2·x - 2/4·x has no solution.
    EXPECT_FALSE(fromNumbers(1, 2, {1, 1, 2, 0, 0, 1}, {0, 2, 0, 4, 0, 3}));

    // Level 5 with (1, 3, 2, -1): x/(x+1) = 3/(2x+8), the roots -3 and 1/2 in either order.
    ASSERT_TRUE(fromNumbers(5, 0, {1, 3, 2, -1}, {}));
    EXPECT_EQ(PROBLEM, "\\x/x+1\\=\\3/2x+8\\");
    EXPECT_EQ(e.amt1, 8);
    EXPECT_EQ(ANS, "-3,1\\2");
    EXPECT_EQ(CPT, "-3,1/2");
    EXPECT_EQ(altCPT, "1/2,-3");
    EXPECT_EQ(testing::typedVerdict("1/2,-3"), "right");
    EXPECT_EQ(testing::typedVerdict("-3,1/2"), "right");
    EXPECT_EQ(testing::typedVerdict("3,-1/2"), "wrong");

    // Level 5 with X(2)·X(4) = -1 has no d.
    EXPECT_FALSE(fromNumbers(5, 0, {1, 1, 2, -1}, {}));

    // Level 3 with Y(2) = -4 shows the whole number 4 after a minus sign.
    ASSERT_TRUE(fromNumbers(3, 2, {2, 1}, {1, -4, 6}));
    EXPECT_EQ(PROBLEM, "\\1/2x+1\\-\\4\\=\\6/2x+1\\");
    EXPECT_EQ(ANS, "-9\\8");
}

// Each of these draws names as its answer a number that makes a denominator zero, where the
// equation has no solution: the generator draws again. Beside each, the nearest accepted draw.
TEST_F(FractionEquationsTest, AnswersThatZeroADenominatorAreRejected)
{
    // Level 3, Y(3) = Y(1): 5/(2x+1) - 3 = 5/(2x+1) would give x = -1/2.
    EXPECT_FALSE(fromNumbers(3, 2, {2, 1}, {5, -3, 5}));
    EXPECT_FALSE(fromNumbers(3, 1, {2, 1}, {5, 3, 5}));  // 5/(2x) + 3 = 5/(2x): x = 0
    EXPECT_TRUE(fromNumbers(3, 2, {2, 1}, {5, -3, 6}));
    // Level 4, the answer -Y(2): 1/(x+2) - 4/(x+5) = 3/((x+2)(x+5)) gives x = -2.
    EXPECT_FALSE(fromNumbers(4, 0, {0, 1, 0, 4, 0, 3}, {0, 2, 0, 5}));
    // The answer -Y(4): 4/(x+2) - 1/(x+5) = 3/((x+2)(x+5)) gives x = -5.
    EXPECT_FALSE(fromNumbers(4, 0, {0, 4, 0, 1, 0, 3}, {0, 2, 0, 5}));
    EXPECT_TRUE(fromNumbers(4, 0, {0, 4, 0, 1, 0, 4}, {0, 2, 0, 5}));
    // Level 5, the root -X(2)/X(1) = -2 is the zero of x + 2 (d = 2, X(1)X(4) = -d).
    EXPECT_FALSE(fromNumbers(5, 0, {1, 2, 3, -2}, {}));
    // The root -X(4)/X(3) likewise.
    EXPECT_FALSE(fromNumbers(5, 0, {3, -2, 1, 2}, {}));
    EXPECT_TRUE(fromNumbers(5, 0, {1, 3, 2, -1}, {}));
}

// ---- Answer keys checked in the equation on screen ---------------------------------------------

// The sides of the problem's equation at x; nothing when a denominator is zero there.
std::optional<std::pair<Exact, Exact>> sidesAt(const Exact& x) { return testing::exactSides(PROBLEM, {{'x', x}}); }

TEST_F(FractionEquationsTest, AnswersSolveTheEquationOnScreen)
{
    for (std::int32_t lvl = 1; lvl <= 5; ++lvl) {
        for (std::int32_t type = 1; type <= typesPerLevel[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= 300; ++seed) {
                build(a304, lvl, lvl <= 3 ? type : 0, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << CPT);
                Strings roots;
                std::string rest = CPT;
                for (auto comma = rest.find(','); comma != std::string::npos; comma = rest.find(',')) {
                    roots.push_back(rest.substr(0, comma));
                    rest = rest.substr(comma + 1);
                }
                roots.push_back(rest);
                ASSERT_EQ(roots.size(), lvl == 5 ? 2u : 1u);
                for (const std::string& root : roots) {
                    const auto x = testing::exactValue(root);
                    ASSERT_TRUE(x) << root;
                    EXPECT_EQ(root, x->text());  // lowest terms, the sign on the numerator
                    const auto sides = sidesAt(*x);
                    ASSERT_TRUE(sides) << "a denominator is zero at " << root;
                    EXPECT_EQ(sides->first, sides->second) << sides->first.text() << " against " << sides->second.text();
                    // One solution only (two at level 5): the next number does not solve it.
                    const auto next = sidesAt(*x + Exact(1, 7));
                    if (next) { EXPECT_FALSE(next->first == next->second); }
                }
                std::string shown = CPT;
                for (char& ch : shown)
                    if (ch == '/') ch = '\\';
                EXPECT_EQ(ANS, shown);
                if (lvl == 5) { EXPECT_EQ(altCPT, roots[1] + "," + roots[0]); }
            }
        }
    }
}

// ---- Worked solutions ------------------------------------------------------------------------

const std::string cancel = " Cancel all the denominators and simplify.";
const std::string solveForX = " Solve the equation for x.";
const std::string proportion = " The equation is a PROPORTION. That is, you see 2 fractions equal to each other.";

struct SolutionCase {
    const char* what;
    std::int32_t level, type;
    std::vector<std::int32_t> xs, ys;
    Strings rows;
    Strings steps;
};

// clang-format off
const SolutionCase solutions[] = {
    {"1/2 - 1/3 = 5/x: x=30 and no closing row", 1, 1, {0, 1, 0, 1, 0, 5}, {0, 2, 0, 3},
     {"1 1 5", "2 3 x", "- =", "(6x)(1) (6x)(1)  (6x)(5)", "2  3 x", "- =", "3x(1) 2x(1)  6(5)", "1 1 1", "- =",
      "3x-2x=30", "x=30"},
     {"The LCM=R(6x)D", " Multiply the entire equation (each term) by the LCM=R(6x)D", cancel, solveForX}},
    {"closing rows: x=8/-3 then the answer", 1, 1, {0, 1, 0, 5, 0, 2}, {0, 2, 0, 4},
     {"1 5 2", "2 4 x", "- =", "(4x)(1) (4x)(5)  (4x)(2)", "2  4 x", "- =", "2x(1) x(5)  4(2)", "1 1 1", "- =",
      "2x-5x=8", "-3x=8", "x=8/-3", "x=-8/3"},
     {"The LCM=R(4x)D", " Multiply the entire equation (each term) by the LCM=R(4x)D", cancel, solveForX}},
    {"binomial numerators distributed", 1, 3, {5, 3, 2, 9, 0, 5}, {0, 3, 0, 2},
     {"5x+3 2x+9 5", "3 2 3", "- =", "(6)(5x+3) (6)(2x+9)  (6)(5)", "3  2  3", "- =", "2(5x+3) 3(2x+9)  2(5)",
      "1 1 1", "- =", "2(5x+3)-3(2x+9)=2(5)", "10x+6-6x-27=10", "4x-21=10", "4x=10+21", "4x=31", "x=31/4"},
     {"The LCM=R(6)D", " Multiply the entire equation (each term) by the LCM=R(6)D", cancel, solveForX}},
    {"x-squared terms cancel", 2, 3, {1, 1, 1, 1}, {1, 4, 1, 3},
     {"x+1 x+1", "x+4 x+3", "=", "(x+1)(x+3)=(x+1)(x+4)", "x2+4x+3=x2+5x+4", "x2+4x-x2-5x=-3+4", "-x=1", "x=1/-1",
      "x=-1"},
     {proportion, " Cross Multiply.", " Multiply.", solveForX}},
    {"level 3: the whole number distributed over the denominator", 3, 2, {2, 1}, {1, -3, 6},
     {"1 6", "2x+1 2x+1", "- 3 =", "(2x+1)(1)  (2x+1)(6)", "2x+1 2x+1", "-(3)(2x+1) =", "1-3(2x+1)=6", "1-6x-3=6",
      "-6x=6-1+3", "-6x=8", "x=8/-6", "x=-4/3"},
     {"The LCM=R(2x+1)D", " Multiply the entire equation (each term) by the LCM=R(2x+1)D", cancel, solveForX}},
    {"level 4 factors the last denominator first", 4, 0, {0, 1, 0, 5, 0, 4}, {0, -1, 0, -7},
     {"1 5 4 (1) (5)  (4)", "x-1 x-7 x2-8x+7 x-1 x-7 (x-1)(x-7)", "- = - =",
      "(x-1)(x-7)(1) (x-1)(x-7)(5)  (x-1)(x-7)(4)", "x-1 x-7 (x-1)(x-7)", "- =", "(1)(x-7)-(5)(x-1)=4",
      "x-7-5x+5=4", "-4x-2=4", "-4x=4+2", "-4x=6", "x=6/-4", "x=-3/2"},
     {"Factor the last denominator: x\x1E" "2\x1F" "-8x+7=(x-1)(x-7). ", "The LCM=R(x-1)(x-7)D",
      " Multiply the entire equation (each term) by the LCM=R(x-1)(x-7)D", cancel, solveForX}},
    {"level 5 without a common factor", 5, 0, {1, 3, 2, -1}, {},
     {"x 3", "x+1 2x+8", "=", "(x)(2x+8)=(3)(x+1)", "2x2+8x=3x+3", "2x2+8x-3x-3=0", "2x2+5x-3=0", "(x+3)(2x-1)=0",
      "x+3=0    2x-1=0", "x=-3   2x=1", "x=-3   x=1/2", "answer:-3,1/2"},
     {proportion, " Cross Multiply.", " Multiply.", solveForX, "Get the right side =0", "Simplify the left side",
      "Factor the trinomial.", "Set each factor = 0", "Solve each equation."}},
    {"level 5 with the common factor 2, no divided row", 5, 0, {2, -4, 1, 3}, {},
     {"x 2", "x+6 2x+4", "=", "(x)(2x+4)=(2)(x+6)", "2x2+4x=2x+12", "2x2+4x-2x-12=0", "2x2+2x-12=0",
      "2(x2+x-6)=0", "(x-2)(x+3)=0", "x-2=0    x+3=0", "x=2   x=-3", "answer:2,-3"},
     {proportion, " Cross Multiply.", " Multiply.", solveForX, "Get the right side =0", "Simplify the left side",
      "Remove the GCF", "Factor the trinomial.", "Set each factor = 0", "Solve each equation."}},
};
// clang-format on

// The rows with the raised 2 of the display notation written as a plain 2.
Strings plainRows(Strings rows)
{
    for (std::string& row : rows) {
        std::string out;
        for (const char ch : row)
            if (ch != '\x1E' && ch != '\x1F') out += ch;
        row = out;
    }
    return rows;
}

TEST_F(FractionEquationsTest, WorkedSolutionsOnChosenProblems)
{
    for (const auto& c : solutions) {
        SCOPED_TRACE(c.what);
        auto& e = ch03::fractionEquation;
        e = {};
        clearProblemRecord();
        level = c.level;
        forceTIPE(c.type);
        for (std::size_t m = 0; m < c.xs.size(); ++m) e.X(static_cast<int>(m) + 1) = c.xs[m];
        for (std::size_t m = 0; m < c.ys.size(); ++m) e.Y(static_cast<int>(m) + 1) = c.ys[m];
        ASSERT_TRUE(ch03::fractionEquationFromNumbers());
        play(howtoa304);
        EXPECT_EQ(plainRows(boxRows()), c.rows);
        EXPECT_EQ(messages(), c.steps);
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        EXPECT_EQ(drawnOutsideTheBox(), "");
    }
}

TEST_F(FractionEquationsTest, LevelTwoTypeFourPrintsTheQuotientAgainOnlyWhenItReduces)
{
    for (const bool reduces : {true, false}) {
        const auto seed = seedWhere(a304, 2, 4, [reduces] {
            const auto& e = ch03::fractionEquation;
            return (std::gcd(e.X(4) * e.Y(2), e.X(1) * e.Y(4)) > 1) == reduces;
        });
        ASSERT_NE(seed, 0u);
        build(a304, 2, 4, seed);
        play(howtoa304);
        const Strings rows = boxRows();
        const auto quotients = std::count_if(rows.begin(), rows.end(), [](const std::string& r) {
            return r.rfind("x=", 0) == 0;
        });
        EXPECT_EQ(quotients, reduces ? 2 : 1) << PROBLEM;
        // The last row is the answer, over 1 when it is whole ("x=6/1"): no closing row follows.
        ASSERT_EQ(rows.back().rfind("x=", 0), 0u);
        EXPECT_EQ(testing::exactValue(rows.back().substr(2)), testing::exactValue(CPT));
    }
}

TEST_F(FractionEquationsTest, ALevelOutsideTheSectionOnlyHidesTheButton)
{
    level = 6;
    play(howtoa304);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(FractionEquationsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a304, howtoa304, typesPerLevel, solutionSeeds(15));
}

TEST_F(FractionEquationsTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    const std::string name = "s304_level5";
    auto& e = ch03::fractionEquation;
    e = {};
    clearProblemRecord();
    level = 5;
    forceTIPE(0);
    for (const auto& [m, x] : {std::pair{1, 2}, {2, -4}, {3, 1}, {4, 3}}) e.X(m) = x;
    ASSERT_TRUE(ch03::fractionEquationFromNumbers());
    onStep = [&](std::size_t step) {
        if (step == 6) saveShots(name + "_mid");
    };
    play(howtoa304);
    onStep = nullptr;
    saveShots(name + "_end");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/" + name + "_end_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(FractionEquationsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "-168/11", "right"},
        {1, 1, 1, "168/-11", "right"},
        {1, 1, 1, "168/11", "wrong"},
        {1, 1, 1, "-15 3/11", "wrong"},
        {2, 3, 1, "-11/2", "right"},
        {2, 3, 1, "-5.5", "wrong"},  // a decimal where the instructions ask for a fraction
        {2, 4, 92513, "(-8)/(-7)", "wrong"},  // both lines negated: two signs to be worked out
        {2, 4, 92513, "-8/-7", "wrong"},
        {2, 4, 92513, "8/7", "right"},
        {2, 4, 92513, "-8/7", "wrong"},
        {2, 4, 92513, "(-16)/(-14)", "wrong"},  // not reduced
        {4, 0, 1, "-20", "right"},
        {4, 0, 1, "-20.0", "right"},
        {4, 0, 1, "20", "wrong"},
        {5, 0, 1, "7,4", "right"},
        {5, 0, 1, "4,7", "right"},
        {5, 0, 1, "4, 7", "right"},
        {5, 0, 1, "7", "wrong"},
        {5, 0, 1, "-7,-4", "wrong"},
    };
    testing::expectNotationVerdicts(a304, cases);
}

}  // namespace
}  // namespace vovevez
