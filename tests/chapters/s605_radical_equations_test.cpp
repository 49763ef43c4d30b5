// Section 6.5: the generator's records built from given numbers (the examples and the draws it
// must redraw), its answer keys against the real solutions of each equation over many seeds, the
// repeat test that gives way, typed answers, and the worked solutions row by row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "chapters/ch06/ch06.h"
#include "solution_support.h"
#include "support/expression_value.h"
#include "support/math_text_eval.h"
#include "support/sweep_one_problem.h"
#include "given_draws.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using RadicalEquationsTest = testing::SolutionTest;
using testing::Exact;

// The draws every attempt starts with: X(0) to X(5) (1 to 9; X(5) is 1 here) and whether X(2) is
// negated.
std::vector<double> firstDraws(int x0, int x1, int x2, bool negate, int x3 = 1, int x4 = 1)
{
    std::vector<double> out;
    for (const int n : {x0, x1, x2, x3, x4, 1}) out.push_back(testing::GeneratorTest::drawOf(n, 1, 9));
    out.push_back(testing::GeneratorTest::halfChance(negate));
    return out;
}

// Levels 4 and 5: d, e and s as signed draws after the first ones.
std::vector<double> levelFourDraws(int d, int e, int s)
{
    using T = testing::GeneratorTest;
    return testing::followedBy(firstDraws(1, 1, 1, false), {T::drawOf(std::abs(d), 1, 15), T::halfChance(d < 0),
                                                            T::drawOf(std::abs(e), 1, 5), T::halfChance(e < 0),
                                                            T::halfChance(s < 0)});
}

// Level 6: X(1) and the draws of X(2), each a signed number from 1 to 10.
std::vector<double> levelSixDraws(const std::vector<int>& signedDraws)
{
    using T = testing::GeneratorTest;
    std::vector<double> out = firstDraws(1, 1, 1, false);
    for (const int n : signedDraws) {
        out.push_back(T::drawOf(std::abs(n), 1, 10));
        out.push_back(T::halfChance(n < 0));
    }
    return out;
}

using testing::GivenCase;

const std::vector<GivenCase>& givenCases();

void buildGiven(const GivenCase& c) { testing::buildGiven(a605, c); }
const GivenCase& given(const char* name) { return testing::givenNamed(givenCases(), name); }

const std::vector<GivenCase>& givenCases()
{
    static const std::vector<GivenCase> cases = {
        {"root of x is 7", 1, 1, firstDraws(7, 1, 1, false), "[x]=7", "49", "49", ""},
        {"a fraction", 1, 4, firstDraws(5, 3, 4, true), "[3x-4]=5", "29/3", "\\29\\/\\3\\", ""},
        {"a negative right side", 1, 5, firstDraws(7, 1, 1, false), "[x]=-7", "no", "no", ""},
        {"a negative right side with a and b", 1, 8, firstDraws(6, 2, 3, true), "[2x-3]=-6", "no", "no", ""},
        {"level 2", 2, 0, testing::followedBy(firstDraws(5, 3, 3, true), {0.9}), "[4x]-3=5", "16", "16", ""},
        {"level 2, answer 0", 2, 0, testing::followedBy(firstDraws(3, 3, 3, false), {0.9}), "[4x]+3=3", "0", "0", ""},
        {"level 2, no solution", 2, 0, testing::followedBy(firstDraws(2, 3, 6, false), {0.9}), "[4x]+6=2", "no", "no",
         ""},
        // 3, 5, 2, 1 would give -4, where both radicands are -7: drawn again.
        {"level 3 redraws a root outside the radicands' domain", 3, 0,
         testing::followedBy(firstDraws(1, 3, 5, false, 2, 1), firstDraws(1, 3, 5, true, 2, 1)), "[3x-5]=[2x+1]", "6", "6", ""},
        {"level 4", 4, 0, levelFourDraws(-3, 1, -1), "[x]-[x-3]=1", "4", "4", ""},
        {"level 5", 5, 0, levelFourDraws(5, 3, 1), "[x]+[x+5]=3", "4/9", "\\4\\/\\9\\", ""},
        {"level 5, the candidate fails", 5, 0, levelFourDraws(5, 3, -1), "[x]-[x+5]=3", "no", "no", ""},
        {"level 5, a negative e", 5, 0, levelFourDraws(10, -3, -1), "[x]-[x+10]=-3", "1/36", "\\1\\/\\36\\", ""},
        {"level 6, both roots", 6, 0, levelSixDraws({3, 5}), "[2x+10]=x+5", "-3,-5", "-3,-5", "-5,-3"},
        {"level 6, one root rejected", 6, 0, levelSixDraws({2, -5}), "[x+11]=x-1", "5", "5", "5"},
        // X(2) = X(1) would list the one root twice: drawn again.
        {"level 6 redraws a double root", 6, 0, levelSixDraws({-3, -3, 4}), "[x+13]=x+1", "3", "3", "3"},
    };
    return cases;
}

TEST_F(RadicalEquationsTest, RecordsFromGivenNumbers)
{
    testing::expectGivenRecords(a605, givenCases(), [](const GivenCase& c) {
        EXPECT_EQ(PREV, CPT);
        EXPECT_EQ(TOPlevel, 6);
        // Level 1 chooses of eight types; the others are one type each.
        EXPECT_EQ(maxTIPE, c.level == 1 ? 8 : 0);
        EXPECT_EQ(INSTRUCTIONS, std::string("Solve the radical equation. Type no if there is no solution.") +
                                    (c.level == 6 ? " If there are 2 answers, separate them with a comma." : ""));
    });
    build(a605, 9, 0, 1);
    EXPECT_EQ(level, 6);
}

// With only "no" types open and "no" the previous answer, the repeat test gives way.
TEST_F(RadicalEquationsTest, RepeatOfNoGivesWay)
{
    PREV = "no";
    build(a605, 1, 5, 1);
    EXPECT_EQ(CPT, "no");
    EXPECT_EQ(PREV, "no");
    // Otherwise an answer equal to the previous one is drawn again.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const std::string previous = CPT;
        build(a605, 2, 0, seed);
        ASSERT_NE(CPT, previous) << seed;
    }
}

// The key's list as exact values: "no" is none, the answers are joined by ",".
std::vector<Exact> keyValues(const std::string& key)
{
    std::vector<Exact> out;
    if (key == "no") return out;
    std::size_t start = 0;
    while (true) {
        const auto comma = key.find(',', start);
        const auto value = testing::exactComparisonValue(key.substr(start, comma - start));
        out.push_back(value ? *value : Exact::invalid());
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// An exact value written as the key writes it: a whole number, or a two-line fraction.
std::string keyText(const Exact& value)
{
    if (value.den == 1) return std::to_string(value.num);
    return "\\" + std::to_string(value.num) + "\\/\\" + std::to_string(value.den) + "\\";
}

// Over every level and type: the real solutions of the equation shown, found apart from the
// generator, are exactly the key's list; each listed answer solves the equation exactly (every
// radicand not negative, every root taken of a square), is in lowest terms, and is listed once.
TEST_F(RadicalEquationsTest, KeysAreTheRealSolutionsOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_S605_SEEDS", 1000);
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        for (std::int32_t type = lvl == 1 ? 1 : 0; type <= (lvl == 1 ? 8 : 0); ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a605, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " -> " << CPT);
                const auto sides = testing::sidesOf(PROBLEM);
                ASSERT_TRUE(sides);
                const auto left = testing::radicalSideOf(sides->first);
                const auto right = testing::radicalSideOf(sides->second);
                ASSERT_TRUE(left && right);
                const std::vector<double> solutions = testing::realSolutions(*left, *right, -200, 200);
                const std::vector<Exact> keys = keyValues(CPT);
                ASSERT_EQ(keys.size(), solutions.size());
                std::vector<std::string> texts;
                for (const Exact& key : keys) {
                    ASSERT_TRUE(key.valid);
                    const auto holds = testing::radicalEquationHolds(*left, *right, key);
                    ASSERT_TRUE(holds && *holds);
                    const double real = static_cast<double>(key.num) / static_cast<double>(key.den);
                    ASSERT_TRUE(std::any_of(solutions.begin(), solutions.end(),
                                            [real](double s) { return std::fabs(s - real) < 1e-6; }));
                    texts.push_back(keyText(key));
                }
                if (keys.empty()) { ASSERT_EQ(ANS, "no"); }
                // The answers as the key writes them, in lowest terms, each once.
                std::string joined;
                for (const std::string& text : texts) joined += (joined.empty() ? "" : ",") + text;
                if (!keys.empty()) { ASSERT_EQ(CPT, joined); }
                ASSERT_TRUE(std::adjacent_find(texts.begin(), texts.end()) == texts.end());
                if (lvl == 6) {
                    std::vector<std::string> reversed(texts.rbegin(), texts.rend());
                    std::string other;
                    for (const std::string& text : reversed) other += (other.empty() ? "" : ",") + text;
                    ASSERT_EQ(altCPT, other);
                } else {
                    ASSERT_EQ(altCPT, "");
                }
                if (lvl == 1) { ASSERT_EQ(CPT == "no", type >= 5); }
                if (lvl == 4 || lvl == 5) { ASSERT_NE(std::abs(X(5)), 5); }
                if (lvl == 4 && CPT != "no") { ASSERT_EQ(keys[0].den, 1); }
                if (lvl == 5 && CPT != "no") { ASSERT_NE(keys[0].den, 1); }
                ASSERT_EQ(TIPE, type);
            }
        }
    }
}

TEST_F(RadicalEquationsTest, TypedAnswers)
{
    testing::expectTypedOnGiven(a605, givenCases(), {
        {"a fraction", "29{down}3", "right"},
        {"a fraction", "9.6667", "wrong"},
        {"a negative right side", "no", "right"},
        {"a negative right side", "49", "wrong"},
        {"level 5", "4{down}9", "right"},
        {"level 6, both roots", "-3,-5", "right"},
        {"level 6, both roots", "-5,-3", "right"},
        {"level 6, both roots", "-3", "wrong"},
        {"level 6, one root rejected", "5", "right"},
        {"level 6, one root rejected", "-2,5", "wrong"},
    });
}

// The solution's rows (the radical sign written "V"), its explanations ("E ...") and its pauses
// without an explanation ("P") in order.
class RadicalEquationSolution : public testing::SolutionTest {
public:
    // A step shows an explanation when the message box holds the work string's text; a pause
    // after a row leaves the row's text there and the box as it was.
    static bool isExplanation(const Step& step)
    {
        const auto squeezed = [](const std::string& text) {
            std::string out;
            for (char ch : text)
                if (ch != ' ') out += ch;
            return out;
        };
        return !step.text.empty() && squeezed(step.message).find(squeezed(step.text)) != std::string::npos;
    }

    std::vector<std::string> transcript(const GivenCase& c)
    {
        buildGiven(c);
        std::vector<std::size_t> rowsAtStep;
        onStep = [&rowsAtStep](std::size_t) { rowsAtStep.push_back(boxRows().size()); };
        play(howtoa605);
        onStep = nullptr;
        const std::vector<std::string> rows = boxRows();
        std::vector<std::string> out;
        std::size_t row = 1;  // row 0 is the problem statement
        const auto rowsUpTo = [&](std::size_t end) {
            for (; row < end; ++row) {
                std::string text = rows[row];
                for (char& ch : text)
                    if (ch == '\xD6') ch = 'V';
                out.push_back("R " + text);
            }
        };
        for (std::size_t n = 0; n < steps.size(); ++n) {
            rowsUpTo(rowsAtStep[n]);
            out.push_back(isExplanation(steps[n]) ? "E " + steps[n].text : "P");
        }
        rowsUpTo(rows.size());
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        EXPECT_EQ(drawnOutsideTheBox(), "");
        return out;
    }
};

using Rows = std::vector<std::string>;

// A right side below 0: the problem again (not in the problem's style), + = -, IMPOSSIBLE, = no.
TEST_F(RadicalEquationSolution, NoSolutionPath)
{
    EXPECT_EQ(transcript(given("a negative right side")),
              (Rows{"R Vx=-7", "E  This radical equation has NO solution.", "R + = -", "R IMPOSSIBLE",
                    "E  The left side is positive but the right side is negative.", "R =no"}));
    // Only the statement is drawn in the problem's blue.
    const platform::DrawRecord& record = LF->pbox.drawRecord();
    for (std::size_t n = statementRuns; n < record.size(); ++n) EXPECT_NE(record[n].color, 16711680) << record[n].text;
}

TEST_F(RadicalEquationSolution, SquareBothSidesAndDivide)
{
    EXPECT_EQ(transcript(given("a fraction")),
              (Rows{"R (V3x-4)2=52", "E  Square both sides.", "R 3x-4= 25",
                    "E  On the left side the radical and the square cancel each other.", "R 3x=25+4", "R 3x=29",
                    "E  Transpose the constant term.", "R x=29/3", "R x=", "R 29", "R 3",
                    "E  Divide by the coefficient of x.", "R =", "R 29", "R 3"}));
    // The stacked row is left in PREV, which no key equals, so the next problem is not held back.
    EXPECT_EQ(PREV, "\\x=\\29/3\\");
}

// Levels 4 and 5: squared twice, then the candidate checked from the top of the right-hand
// column, one row per click; a fraction is rewritten over the candidate's denominator.
TEST_F(RadicalEquationSolution, CandidateChecks)
{
    const Rows solving = {
        "E  Isolate one of the radicals. Transpose one to the right side.",
        "E  Square BOTH sides. This will clear one radical.",
        "R x+5=9-3Vx-3Vx+x",
        "R x+5=9-6Vx+x",
        "E  Use FOIL on the rightside of the equation.",
        "R x+5-9-x=-6Vx",
        "E  Now, isolate the remaining radical on the rightside of the equation. Transpose everything else to the "
        "leftside.",
        "R -4=-6Vx",
        "E  Simplify the leftside. ",
        "R 16=36x",
        "E  Square BOTH sides again to clear the radical.",
        "R x=",
        "R 4",
        "R 9",
        "E  Solve for x."};
    const auto expected = [&solving](const std::string& sign, const Rows& ending) {
        Rows rows = {"R " + std::string(sign == "+" ? "" : "-") + "Vx+5=3-Vx", solving[0],
                     "R (" + std::string(sign == "+" ? "1" : "-") + "Vx+5)2=(3-Vx)2"};
        rows.insert(rows.end(), solving.begin() + 1, solving.end());
        const Rows check = {"R Vx" + sign + "Vx+5=3",
                            "E  Check the answer in the original equation.",
                            "R V4/9" + sign + "V4/9+5=3",
                            "P",
                            "R replace  5 with 45/9",
                            "R V4/9" + sign + "V4/9+45/9=3",
                            "P",
                            "R V4/9" + sign + "V49/9=3",
                            "P",
                            "R 2/3" + sign + "7/3=3",
                            "P"};
        rows.insert(rows.end(), check.begin(), check.end());
        rows.insert(rows.end(), ending.begin(), ending.end());
        return rows;
    };
    EXPECT_EQ(transcript(given("level 5")),
              expected("+", {"R 9/3=3", "P", "R 3=3", "P", "E  Does the answer check? YES!"}));
    const std::vector<std::string> red = redPieces();
    EXPECT_NE(std::find(red.begin(), red.end(), "replace5with45/9"), red.end()) << ::testing::PrintToString(red);
    // The failing candidate ends in the system's number text of the quotient.
    EXPECT_EQ(transcript(given("level 5, the candidate fails")),
              expected("-", {"R -5/3=3", "P", "R -1.66666666666667=3", "P", "E  Does the answer check? NO!"}));
    EXPECT_EQ(nd, "4\\9");
    const Rows whole = transcript(given("level 4"));
    EXPECT_EQ(Rows(whole.end() - 8, whole.end()),
              (Rows{"R Vx-Vx-3=1", "E  Check the answer in the original equation.", "R V4-V4-3=1", "R V4-V1=1", "P",
                    "R 2-1=1", "R 1=1", "E  Does the answer check? YES!"}));
}

// Level 6: both roots of the squared equation checked, each in its own column from the top.
TEST_F(RadicalEquationSolution, RootsAcceptedAndRejected)
{
    const Rows rows = transcript(given("level 6, one root rejected"));
    EXPECT_EQ(Rows(rows.begin(), rows.begin() + 15),
              (Rows{"E  The radical is alone on the left side of the equation. So ...", "R (Vx+11)2=(x-1)2",
                    "E  Square both sides to clear the radical.", "R x+11=x2-2x+1", "E  Simplify both sides.",
                    "R 0=x2-2x-x+1-11",
                    "E  Set the equation = 0. Transpose the terms on the left side to the right side.",
                    "R 0=x2-3x-10", "E  Simplify the right side.", "R 0=(x+2)(x-5)", "E  Factor the right side.",
                    "R x+2=0   x-5=0", "E  Set each factor = 0 and solve.", "R x=-2        x=5",
                    "E  There are 2 answers but each must be checked in the ORIGINAL radical equation."}));
    EXPECT_TRUE(hasRow("\xD6" "9=-3  \xD6" "16=4"));
    EXPECT_TRUE(hasRow("3=-3  4=4"));
    const std::vector<std::string> said = messages();
    EXPECT_EQ(said[said.size() - 2], " Since x=-2 does NOT satisfy the equation we REJECT it.");
    EXPECT_EQ(said.back(), " Since x= 5 satisfies the equation we ACCEPT it.");
    const double width = LF->pbox.ScaleWidth();
    EXPECT_NEAR(runOf("NO").x, width * 3 / 8, 150);
    EXPECT_NEAR(runOf("YES").x, width * 3 / 4, 150);
}

// Levels 4 and 5: the statement that heads the check column is printed again on the top row of
// the box, clear of the bar under the statement, which it stood on a row lower. The sweep finds
// nothing drawn over anything at any step.
class RadicalEquationsProblemBoxTest : public testing::SweepOneProblemTest {};

TEST_F(RadicalEquationsProblemBoxTest, TheCheckColumnsStatementStandsClearOfTheBar)
{
    for (const std::int32_t level : {4, 5}) {
        for (const std::uint64_t seed : {1, 2, 3}) {
            SCOPED_TRACE(::testing::Message() << "gen 6 5 " << level << " " << seed << " --type 1");
            EXPECT_EQ(sweepVerdict(6, 5, level, 1, seed), "");
        }
    }
}

TEST_F(RadicalEquationsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a605, howtoa605, {8, 1, 1, 1, 1, 1}, solutionSeeds(15));
}

TEST_F(RadicalEquationsTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    for (const char* name : {"level 5", "level 6, one root rejected"}) {
        buildGiven(given(name));
        play(howtoa605);
        saveShots(std::string("s605_") + (std::string(name) == "level 5" ? "level5" : "level6"));
    }
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s605_level5_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(RadicalEquationsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "36", "right"},
        {1, 1, 1, "36.0", "right"},
        {1, 1, 1, "6", "wrong"},
        {2, 0, 1, "no", "right"},
        {2, 0, 1, "0", "wrong"},
        {6, 0, 1, "8,6", "right"},
        {6, 0, 1, "6", "wrong"},
    };
    testing::expectNotationVerdicts(a605, cases);
}

// The unknown of the radical equation may be named before its value; another letter may not.
TEST_F(RadicalEquationsTest, TheUnknownOfTheEquationNamedBeforeTheValue)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "x=36", "right"},
        {1, 1, 1, "36=x", "right"},
        {1, 1, 1, "y=36", "wrong"},
        {1, 1, 1, "x=6", "wrong"},
        {6, 0, 1, "x=8,x=6", "right"},
        {6, 0, 1, "x=8", "wrong"},
        // A fraction with both lines negated, on one line or on two, is two signs to be worked
        // out, not the value asked.
        {3, 0, 96781, "x=-1/-3", "wrong"},
        {3, 0, 96781, "-1{down}-3", "wrong"},
        {3, 0, 96781, "x=1/3", "right"},
        {3, 0, 96781, "x=-1/3", "wrong"},
        {3, 0, 96781, "x=-2/-6", "wrong"},
    };
    testing::expectNotationVerdicts(a605, cases);
}

}  // namespace
}  // namespace vovevez
