// Section 8.12: area problems solved by a quadratic equation. Records on fixed draws, the answer
// recomputed from the problem's own words over many seeds (the width is the only positive root),
// the factored line of the worked solution expanded back to the problem's quadratic, and the
// refused level-2 draws whose other root would not be negative.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "chapters/ch08/ch08.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using AreaProblemTest = testing::SolutionTest;
using G = testing::GeneratorTest;

void buildQueued(std::int32_t lvl, std::int32_t type, const std::vector<double>& draws)
{
    testing::GeneratorTest::buildWithDraws(a812, lvl, type, draws);
    platform::queueRnd({});
}

// Draws: a0, b0, the width, the sign of b0 (below 0.4: less than) and, at level 2, each change
// with its direction (below 0.5: decreased).
double d(std::int32_t value, std::int32_t lowest, std::int32_t highest) { return G::drawOf(value, lowest, highest); }
const double more = 0.75, less = 0.25;

TEST_F(AreaProblemTest, TheExamples)
{
    const struct {
        std::int32_t level, type;
        std::vector<double> draws;
        const char *problem, *answer, *length, *newWidth, *newLength;
    } cases[] = {
        {1, 3, {d(2, 1, 4), d(3, 1, 4), d(7, 7, 13), more},
         "The area of a rectangle is 119. If the length is three more than twice the width, find the width.", "7",
         "2x+3", "", ""},
        {1, 1, {d(2, 1, 4), d(3, 1, 4), d(10, 7, 13), more},
         "The area of a rectangle is 130. If the length is three more than  the width, find the width.", "10", "x+3", "",
         ""},
        {1, 2, {d(2, 1, 4), d(3, 1, 4), d(9, 7, 13)},
         "The area of a rectangle is 162. If the length is twice the width, find the width.", "9", "2x", "", ""},
        {2, 2, {d(2, 1, 4), d(1, 1, 4), d(7, 7, 13), more, d(2, 1, 4), more, d(4, 1, 4), more},
         "The length of a rectangle is one more than twice the width. If the width is increased by 2 and the length is "
         "increased by 4 then the area is 171. Find the width of the original rectangle.",
         "7", "2x+1", "x+2", "2x+5"},
        // The length loses its constant: x+3 decreased by 3.
        {2, 1, {d(2, 1, 4), d(3, 1, 4), d(7, 7, 13), more, d(2, 1, 4), more, d(3, 1, 4), less},
         "The length of a rectangle is three more than  the width. If the width is increased by 2 and the length is "
         "decreased by 3 then the area is 63. Find the width of the original rectangle.",
         "7", "x+3", "x+2", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        buildQueued(c.level, c.type, c.draws);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.answer);
        EXPECT_EQ(altCPT, "");
        EXPECT_EQ(INSTRUCTIONS, "");
        EXPECT_EQ(FACTOR2, c.length);
        if (c.level == 2) {
            EXPECT_EQ(FACTOR3, c.newWidth);
            EXPECT_EQ(FACTOR4, c.newLength);
        }
    }
    buildQueued(5, 2, {d(2, 1, 4), d(1, 1, 4), d(7, 7, 13), more, d(2, 1, 4), more, d(4, 1, 4), more});
    EXPECT_EQ(level, 2);
}

// Level 2 draws whose new length is not a length, or whose other root is not negative, are
// refused; the next draw stands.
TEST_F(AreaProblemTest, RefusedChangedRectangles)
{
    const std::vector<double> good = {d(2, 1, 4), d(3, 1, 4), d(7, 7, 13), more, d(2, 1, 4), more, d(3, 1, 4), less};
    const std::vector<std::vector<double>> refused = {
        // W = 7, L = 4; the width less 4 and the length less 2: area 6, roots 7 and 2.
        {d(2, 1, 4), d(3, 1, 4), d(7, 7, 13), less, d(4, 1, 4), less, d(2, 1, 4), less},
        // W = 7, L = 3; the length less 4 is -1.
        {d(2, 1, 4), d(4, 1, 4), d(7, 7, 13), less, d(2, 1, 4), more, d(4, 1, 4), less},
    };
    for (const auto& first : refused) {
        std::vector<double> draws = first;
        draws.insert(draws.end(), good.begin(), good.end());
        buildQueued(2, 1, draws);
        EXPECT_NE(PROBLEM.find("the area is 63."), std::string::npos) << PROBLEM;
    }
}

// What the problem's words say: the length a0·x + b0, the changes of width and length, the area.
struct Words {
    std::int64_t a0 = 1, b0 = 0, a1 = 0, b1 = 0, area = 0;
};

Words readWords(const std::string& problem)
{
    Words w;
    std::smatch m;
    if (problem.find("twice") != std::string::npos) w.a0 = 2;
    if (problem.find("three`times") != std::string::npos) w.a0 = 3;
    if (problem.find("four`times") != std::string::npos) w.a0 = 4;
    static const std::regex addend("(one|two|three|four) (less|more) than");
    if (std::regex_search(problem, m, addend)) {
        const std::string words[] = {"one", "two", "three", "four"};
        for (int k = 0; k < 4; ++k)
            if (m[1] == words[k]) w.b0 = k + 1;
        if (m[2] == "less") w.b0 = -w.b0;
    }
    static const std::regex change("(width|length) is (increased|decreased) by (\\d)");
    for (auto it = std::sregex_iterator(problem.begin(), problem.end(), change); it != std::sregex_iterator(); ++it) {
        const std::int64_t size = std::stoll((*it)[3]) * ((*it)[2] == "decreased" ? -1 : 1);
        ((*it)[1] == "width" ? w.a1 : w.b1) = size;
    }
    static const std::regex area("area (?:of a rectangle )?is (-?\\d+)\\.");
    if (std::regex_search(problem, m, area)) w.area = std::stoll(m[1]);
    return w;
}

// Over many seeds: the width W from the answer solves (W + a1)(a0·W + b0 + b1) = area with both
// sides at least 1, and the quadratic's other root, -(K/a0) - W, is negative.
TEST_F(AreaProblemTest, TheWidthIsTheOnlyPositiveRootOverManySeeds)
{
    forEveryProblem(a812, 2, 3, seedCount("VOVEVEZ_SEEDS", 400), [](std::int32_t lvl, std::int32_t) {
        const Words w = readWords(PROBLEM);
        const std::int64_t W = std::stoll(ANS);
        ASSERT_EQ(CPT, ANS);
        ASSERT_GE(W, 7);
        ASSERT_LE(W, 13);
        const std::int64_t width = W + w.a1, length = w.a0 * W + w.b0 + w.b1;
        ASSERT_GE(width, 1);
        ASSERT_GE(length, 1);
        ASSERT_EQ(width * length, w.area);
        if (lvl == 1) { ASSERT_LE(W * (w.a0 * W + std::abs(w.b0)), 200); }
        // a0·x² + K·x + C with roots W and r: a0·r = -K - a0·W.
        const std::int64_t K = w.a0 * w.a1 + w.b0 + w.b1;
        ASSERT_LT(-K - w.a0 * W, 0);
    });
}

// The factored line of the solution, g(x-W)(c·x+k)=0, read from the problem box.
struct Factored {
    std::int64_t g = 1, W = 0, c = 1, k = 0;
};

bool readFactored(Factored& f)
{
    static const std::regex line(R"((\d*)\(x-(\d+)\)\((\d*)x\+(\d+)\)=0)");
    for (const std::string& row : testing::SolutionTest::boxRows()) {
        std::smatch m;
        if (!std::regex_search(row, m, line)) continue;
        f.g = m[1].length() ? std::stoll(m[1]) : 1;
        f.W = std::stoll(m[2]);
        f.c = m[3].length() ? std::stoll(m[3]) : 1;
        f.k = std::stoll(m[4]);
        return true;
    }
    return false;
}

// Every type over many seeds: the factored line expands back to (x + a1)(a0·x + b0 + b1) - area,
// the problem's own quadratic, and the last line is "reject !!" under the negative root.
TEST_F(AreaProblemTest, TheFactoredLineExpandsToTheQuadratic)
{
    const std::uint64_t seeds = solutionSeeds(60);
    for (std::int32_t lvl = 1; lvl <= 2; ++lvl) {
        for (std::int32_t type = 1; type <= (lvl == 1 ? 3 : 2); ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                buildFresh(a812, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << PROBLEM);
                play(howtoa812);
                const Words w = readWords(PROBLEM);
                Factored f;
                ASSERT_TRUE(readFactored(f)) << ::testing::PrintToString(boxRows());
                EXPECT_EQ(std::to_string(f.W), ANS);
                for (std::int64_t x = -2; x <= 2; ++x)
                    ASSERT_EQ(f.g * (x - f.W) * (f.c * x + f.k), (x + w.a1) * (w.a0 * x + w.b0 + w.b1) - w.area) << x;
                const platform::DrawOp reject = runOf("reject !!");
                const platform::DrawOp root = runOf("x=" + ANS);
                EXPECT_GT(reject.y, root.y);
                EXPECT_EQ(messages().back(),
                          "Reject the negative solution. We are looking for the width and it cannot be negative.");
                EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
            }
        }
    }
}

TEST_F(AreaProblemTest, WorkedSolutionsOfTheExamples)
{
    // Level 1, type 1: W = 10, L = 13.
    buildQueued(1, 1, {d(2, 1, 4), d(3, 1, 4), d(10, 7, 13), more});
    play(howtoa812);
    EXPECT_EQ(messages(),
              (std::vector<std::string>{
                  " The problem uses the Area of a rectangle. Start with the formula LW=A", "  Replace A with130",
                  " Since the length is described in terms of the width, let x=the width.",
                  " Now, the length is three more than  the width.Since the width = x, we have  the length is three more "
                  "than  x ... so let x+3 = the length.",
                  " Simplify the equation. Remove parentheses.", "Solve the resulting quadratic equation.",
                  "Get the right side =0", "Factor", "Set each factor=0", "Solve each EQUATION.",
                  "Reject the negative solution. We are looking for the width and it cannot be negative."}));
    for (const char* line : {"LW=A", "LW=130", "L(x)=130", "(x+3)(x)=130", "x2+3x=130", "x2+3x-130=0",
                             "(x-10)(x+13)=0", "x-10=0", "x+13=0", "x=10", "x=-13"})
        EXPECT_TRUE(spelled(line)) << line;
    // The second column starts on the first row; the roots share a row, the rejected one at the right.
    EXPECT_EQ(runOf("x2+3x-130=0").y, runOf("LW=A").y);
    EXPECT_EQ(runOf("x=-13").y, runOf("x=10").y);
    EXPECT_GT(runOf("x=-13").x, runOf("x=10").x);
    EXPECT_EQ(runOf("reject !!").x, runOf("x=-13").x);
    EXPECT_GT(runOf("reject !!").y, runOf("x=-13").y);

    // Level 1, type 2: the common factor named, then the difference of squares.
    buildQueued(1, 2, {d(2, 1, 4), d(3, 1, 4), d(9, 7, 13)});
    play(howtoa812);
    for (const char* line : {"2x2-162=0", "2(x2-81)=0", "2(x-9)(x+9)=0", "x=-9"}) EXPECT_TRUE(spelled(line)) << line;
    EXPECT_EQ(messages().at(7), "Factor out the gcf=2");
    EXPECT_EQ(messages().at(8), "Factor the difference of squares");

    // Level 1, type 3: the negative root as a fraction.
    buildQueued(1, 3, {d(2, 1, 4), d(3, 1, 4), d(7, 7, 13), more});
    play(howtoa812);
    for (const char* line : {"2x2+3x-119=0", "(x-7)(2x+17)=0", "2x+17=0", "2x=-17"}) EXPECT_TRUE(spelled(line)) << line;

    // Level 2: K = 9, M = 10, C = -161, k = 23.
    buildQueued(2, 2, {d(2, 1, 4), d(1, 1, 4), d(7, 7, 13), more, d(2, 1, 4), more, d(4, 1, 4), more});
    play(howtoa812);
    for (const char* line : {"Original Width=x", "Original Length=2x+1", "New Width = x+2", "(x+2)(2x+5)=171",
                             "2x2+4x+5x+10=171", "2x2+9x+10=171", "2x2+9x+10-171=0", "2x2+9x-161=0", "(x-7)(2x+23)=0",
                             "2x+23=0", "2x=-23"})
        EXPECT_TRUE(spelled(line)) << line;
    EXPECT_EQ(X(0), -161);

    // Level 2 with b0 + b1 = 0: no combining steps.
    buildQueued(2, 1, {d(2, 1, 4), d(3, 1, 4), d(7, 7, 13), more, d(2, 1, 4), more, d(3, 1, 4), less});
    play(howtoa812);
    for (const char* line : {"x2+2x-63=0", "(x-7)(x+9)=0", "x=-9"}) EXPECT_TRUE(spelled(line)) << line;
    const std::vector<std::string> said = messages();
    EXPECT_EQ(std::count(said.begin(), said.end(), "Combine like terms"), 0);
    EXPECT_EQ(std::count(said.begin(), said.end(), "Combine on the left side."), 0);
}

TEST_F(AreaProblemTest, ALevelOutsideOnlyHidesTheButton)
{
    buildQueued(1, 1, {d(2, 1, 4), d(3, 1, 4), d(10, 7, 13), more});
    level = 3;
    play(howtoa812);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(AreaProblemTest, EverySolutionRunsToItsEndInsideTheBox) { sweep(a812, howtoa812, {3, 2}, 20); }

TEST_F(AreaProblemTest, Screenshots)
{
    shootMidAndEnd(a812, howtoa812, 2, 2, 5, 8, "s812_changed_rectangle");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(AreaProblemTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "10", "right"},
        {1, 1, 1, "10.0", "right"},
        {1, 1, 1, "-12", "wrong"},     // the negative root: a width is positive
        {1, 1, 1, "10,-12", "wrong"},  // both roots: a width is positive
        {1, 1, 1, "12", "wrong"},      // the length, not the width
        {2, 1, 1, "10", "right"},
        {2, 1, 1, "14", "wrong"},   // the new width, not the original
        {2, 1, 1, "-18", "wrong"},  // the negative root
    };
    testing::expectNotationVerdicts(a812, cases);
}

}  // namespace
}  // namespace vovevez
