// Section 8.6: geometry word problems. Records on fixed draws, every answer checked against the
// problem's own words over many seeds (perimeters from the sides, angle sums of 180, true
// triangles), the refused draws, and the worked solutions with their figures: the rectangle
// (length across, width up) and the triangles with their angles and labels.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "boxes/figure_box.h"
#include "chapters/ch08/ch08.h"
#include "platform/screenshot.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using GeometryProblemTest = testing::SolutionTest;
using G = testing::GeneratorTest;

void buildQueued(std::int32_t lvl, std::int32_t type, const std::vector<double>& draws)
{
    testing::GeneratorTest::buildWithDraws(a806, lvl, type, draws);
    platform::queueRnd({});
}

double d(std::int32_t value, std::int32_t lowest, std::int32_t highest) { return G::drawOf(value, lowest, highest); }
const double up = 0.75, down = 0.25;

// The opening draws of every pass: the width (5 to 14), the multiplier a0 and the addend b0.
std::vector<double> opening(std::int32_t width, std::int32_t multiplier, std::int32_t addend,
                            const std::vector<double>& more = {})
{
    std::vector<double> out = {d(width, 5, 14), d(multiplier, 1, 4), d(addend, 0, 3)};
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

TEST_F(GeometryProblemTest, TheExamples)
{
    const struct {
        std::int32_t level, type;
        std::vector<double> draws;
        const char *problem, *answer, *alternative, *instructions;
    } cases[] = {
        {1, 3, opening(9, 2, 1), "The perimeter of a rectangle is 56. The length is one more than twice the width.",
         "9,19", "", "Find the width and the length. Separate them with a comma."},
        {1, 2, opening(5, 1, 3), "The perimeter of a rectangle is 14. The length is three less than  the width.", "5,2",
         "", "Find the width and the length. Separate them with a comma."},
        {2, 2, opening(9, 2, 1, {d(5, 3, 9), d(6, 1, 6)}),
         "The perimeter of a rectangle is 160. The length is 60% of the width.", "30,50", "",
         "Find the length and the width. Separate them with a comma."},
        // 6 to 3 is reduced to 2 to 1 and stays.
        {2, 1, opening(9, 2, 1, {d(6, 3, 6), d(3, 3, 6), d(5, 5, 12)}),
         "The perimeter of a rectangle is 30. The ratio of its length to its width is  2 to 1.", "10,5", "",
         "Find the length and the width. Separate them with a comma."},
        {3, 3, opening(9, 2, 1, {d(2, 1, 4), up, d(1, 1, 4), down}),
         "The length of a rectangle is one more than twice the width. If the length is increased by 2 and the width is "
         "decreased by 1 then the perimeter is 58.",
         "9,19", "", "Find the width and the length of the original rectangle. Separate them with a comma."},
        {4, 1, opening(9, 2, 0, {d(13, 10, 29)}),
         "One side of a triangle is twice the second side. The third side is the same as the first side. The perimeter "
         "is 65.",
         "13,26,26", "", "Find all three sides of the triangle. Separate them with a comma."},
        {5, 1, opening(9, 2, 1, {d(30, 10, 179)}),
         "One angle (the first) of a triangle is 2 times the second angle. The third angle is 30 more than the first "
         "angle.",
         "30", "", "Find the second angle."},
        {6, 1, opening(9, 2, 1, {d(12, 10, 29)}),
         "An isosceles triangle has 2 equal sides. The length of the third (unequal side) is one less than twice each "
         "of the equal sides. The perimeter is 47.",
         "12", "", "Find the length of each of the equal sides."},
        {7, 1, opening(9, 2, 0, {d(50, 10, 129)}),
         "An isosceles triangle has 2 equal angles. The measure of the third (unequal angle)  is 30 more than  each of "
         "the equal angles. ",
         "50", "", "Find the measure of each of the equal angles."},
        {7, 1, opening(9, 2, 0, {d(60, 10, 129)}),
         "An isosceles triangle has 2 equal angles. The measure of the third (unequal angle)  is 0 less than  each of "
         "the equal angles. ",
         "60", "", "Find the measure of each of the equal angles."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        buildQueued(c.level, c.type, c.draws);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.answer);
        EXPECT_EQ(altCPT, c.alternative);
        EXPECT_EQ(INSTRUCTIONS, c.instructions);
    }
    // Level 4 accepts the sides in any order.
    buildQueued(4, 1, opening(9, 2, 0, {d(13, 10, 29)}));
    EXPECT_EQ(std::vector<std::string>({ALT(1), ALT(2), ALT(3), ALT(4), ALT(5)}),
              std::vector<std::string>({"13,26,26", "26,26,13", "26,13,26", "26,13,26", "26,26,13"}));
    buildQueued(9, 1, opening(9, 2, 0, {d(50, 10, 129)}));
    EXPECT_EQ(level, 7);
}

// Draws that the level must refuse, each followed by a good one, which stands.
TEST_F(GeometryProblemTest, RefusedDraws)
{
    const struct {
        std::int32_t level, type;
        std::vector<double> refused, good;
        const char* expected;
    } cases[] = {
        // A length of 2 decreased by 4.
        {3, 2, opening(5, 1, 3, {d(4, 1, 4), down, d(4, 1, 4), down}), opening(9, 2, 1, {d(2, 1, 4), up, d(1, 1, 4), down}),
         "perimeter is 54."},
        // Equal sides of 10 with a third side of 21 make no triangle.
        {6, 2, opening(9, 2, 1, {d(10, 10, 29)}), opening(9, 1, 2, {d(10, 10, 29)}), "The perimeter is 32."},
        // Four times the second angle with a third angle less than it: only 31 to 35 work.
        {5, 2, opening(9, 4, 1, {d(30, 10, 179)}), opening(9, 4, 1, {d(33, 10, 179)}), "18 less than the second"},
    };
    for (const auto& c : cases) {
        std::vector<double> draws = c.refused;
        draws.insert(draws.end(), c.good.begin(), c.good.end());
        buildQueued(c.level, c.type, draws);
        EXPECT_NE(PROBLEM.find(c.expected), std::string::npos) << PROBLEM;
    }
}

// The multiplier and the signed addend that the problem's words give for the described quantity.
std::pair<std::int64_t, std::int64_t> relationIn(const std::string& problem)
{
    std::int64_t a = 1, b = 0;
    if (problem.find("twice") != std::string::npos) a = 2;
    if (problem.find("three`times") != std::string::npos) a = 3;
    if (problem.find("four`times") != std::string::npos) a = 4;
    std::smatch m;
    static const std::regex addend(R"((one|two|three) (less|more) than)");
    if (std::regex_search(problem, m, addend)) {
        b = m[1] == "one" ? 1 : m[1] == "two" ? 2 : 3;
        if (m[2] == "less") b = -b;
    }
    return {a, b};
}

std::int64_t numberAfter(const std::string& problem, const std::string& words)
{
    const std::regex after(words + R"( (-?\d+))");
    std::smatch m;
    if (!std::regex_search(problem, m, after)) return -999999;
    return std::stoll(m[1]);
}

std::vector<std::int64_t> listOf(const std::string& answer)
{
    std::vector<std::int64_t> out;
    std::size_t start = 0;
    while (start <= answer.size()) {
        const std::size_t comma = answer.find(',', start);
        out.push_back(std::stoll(answer.substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// Over many seeds, every level and type, from the problem's words and numbers alone.
TEST_F(GeometryProblemTest, AnswersAgreeWithTheWordsOverManySeeds)
{
    forEveryProblem(a806, 7, 4, seedCount("VOVEVEZ_SEEDS", 300), [](std::int32_t lvl, std::int32_t type) {
        if ((lvl == 6 && type > 2) || (lvl != 5 && type > 3)) return;
        const std::vector<std::int64_t> a = listOf(ANS);
        for (std::int64_t value : a) ASSERT_GE(value, 1);
        const auto [mult, add] = relationIn(PROBLEM);
        const std::int64_t perimeter = numberAfter(PROBLEM, "perimeter(?: of a rectangle)? is");
        if (lvl <= 3) {
            // A rectangle's two sides in the order asked: the other order is another rectangle.
            ASSERT_EQ(a.size(), 2u);
            ASSERT_EQ(altCPT, "");
            ASSERT_EQ(verdictOn(std::to_string(a[1]) + "," + std::to_string(a[0])), "wrong");
        }
        switch (lvl) {
        case 1:
        case 3: {
            ASSERT_TRUE(INSTRUCTIONS.rfind("Find the width and the length", 0) == 0) << INSTRUCTIONS;
            const std::int64_t W = a[0], L = a[1];
            ASSERT_EQ(L, mult * W + add);
            std::int64_t newL = L, newW = W;
            if (lvl == 3) {
                static const std::regex change(R"((length|width) is (increased|decreased) by (\d))");
                for (auto it = std::sregex_iterator(PROBLEM.begin(), PROBLEM.end(), change); it != std::sregex_iterator();
                     ++it) {
                    const std::int64_t size = std::stoll((*it)[3]) * ((*it)[2] == "decreased" ? -1 : 1);
                    ((*it)[1] == "length" ? newL : newW) += size;
                }
                ASSERT_GE(newL, 1);
                ASSERT_GE(newW, 1);
            }
            ASSERT_EQ(2 * newL + 2 * newW, perimeter);
            break;
        }
        case 2: {
            // The length first, as the instruction asks, whichever way the problem relates them.
            ASSERT_EQ(INSTRUCTIONS, "Find the length and the width. Separate them with a comma.");
            const std::int64_t L = a[0], W = a[1];
            std::smatch m;
            static const std::regex ratio(R"(to its width is  (\d+) to (\d+))");
            static const std::regex percent(R"(is (\d+)% of)");
            if (std::regex_search(PROBLEM, m, ratio)) {
                ASSERT_EQ(L * std::stoll(m[2]), W * std::stoll(m[1]));
                ASSERT_NE(std::stoll(m[1]), 1);
            } else {
                ASSERT_TRUE(std::regex_search(PROBLEM, m, percent));
                ASSERT_EQ(100 * L, W * std::stoll(m[1]));
            }
            ASSERT_EQ(2 * L + 2 * W, perimeter);
            break;
        }
        case 4: {
            const std::int64_t second = a[0], first = a[1], third = a[2];
            ASSERT_EQ(first, mult * second);
            ASSERT_EQ(third, first + add);
            ASSERT_EQ(first + second + third, perimeter);
            ASSERT_LT(third, first + second);
            ASSERT_LT(first, second + third);
            break;
        }
        case 5: {
            const std::int64_t x = a[0];
            const std::int64_t k = numberAfter(PROBLEM, "triangle is");
            const std::int64_t first = k * x;
            const std::int64_t size = numberAfter(PROBLEM, "third angle is");
            const bool more = PROBLEM.find("more than the first angle.") != std::string::npos;
            ASSERT_TRUE(more || PROBLEM.find("less than the second angle.") != std::string::npos);
            const std::int64_t third = more ? first + size : x - size;
            ASSERT_GE(third, 1);
            ASSERT_EQ(first + x + third, 180);
            break;
        }
        case 6: {
            const std::int64_t x = a[0], third = mult * x + add;
            ASSERT_NE(add, 0);
            ASSERT_EQ(2 * x + third, perimeter);
            ASSERT_LT(third, 2 * x);
            ASSERT_EQ(maxTIPE, 2);
            break;
        }
        default: {
            const std::int64_t x = a[0];
            const std::int64_t size = numberAfter(PROBLEM, R"(\)  is)");
            const std::int64_t third = PROBLEM.find("more than") != std::string::npos ? x + size : x - size;
            ASSERT_GE(third, 1);
            ASSERT_EQ(2 * x + third, 180);
            break;
        }
        }
    });
}

bool figureHasLine(double x, double y, double x2, double y2)
{
    for (const platform::DrawOp& op : FigureBox->drawRecord())
        if (op.kind == platform::DrawKind::Line && op.x == x && op.y == y && op.x2 == x2 && op.y2 == y2) return true;
    return false;
}

std::vector<std::string> figureTexts()
{
    std::vector<std::string> out;
    for (const platform::DrawOp& op : FigureBox->drawRecord())
        if (op.kind == platform::DrawKind::Text && op.text.find_first_not_of(' ') != std::string::npos)
            out.push_back(op.text);
    return out;
}

bool figureSays(const std::string& text)
{
    const std::vector<std::string> texts = figureTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(GeometryProblemTest, RectangleSolutionWithItsFigure)
{
    resetSharedState();
    setNotationConstants();
    buildQueued(1, 3, opening(9, 2, 1));
    play(howtoa806);
    for (const char* line : {"2L+2W=P", "2L+2W=56", "2L+2x=56", "2(2x+1)+2x=56", "4x+2+2x=56", "6x+2=56", "6x=56-2",
                             "6x=54", "x=9", "2x+1=length =2(9)+1=18+1=19", "9,19 is the width and length"})
        EXPECT_TRUE(hasRow(line)) << line;
    EXPECT_EQ(messages().back(), "Substitute 9 to find the length.");
    // The length (19) runs across, the width (9) up.
    EXPECT_TRUE(figureHasLine(0, 0, 19, 0));
    EXPECT_TRUE(figureHasLine(0, 0, 0, 9));
    EXPECT_TRUE(figureHasLine(0, 9, 19, 9));
    EXPECT_TRUE(figureSays("length=2x+1"));
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());

    // The closing line without an addend, and without the multiplier when it is 1.
    buildQueued(1, 1, opening(9, 2, 0));
    play(howtoa806);
    EXPECT_TRUE(hasRow("2x=length =2(9)=18"));
    EXPECT_FALSE(hasRow("6x=72-0"));
    buildQueued(1, 2, opening(9, 1, 2));
    play(howtoa806);
    EXPECT_TRUE(hasRow("x-2=length =9-2=7"));
}

// A length that is a percentage of the width: x is the width, the length follows from it, and the
// answer is written length first.
TEST_F(GeometryProblemTest, PercentRectangleSolutionEndsLengthFirst)
{
    buildQueued(2, 2, opening(9, 2, 1, {d(5, 3, 9), d(6, 1, 6)}));
    ASSERT_EQ(CPT, "30,50");
    play(howtoa806);
    std::string rows;
    for (const std::string& row : boxRows()) rows += "[" + row + "]";
    for (const char* line : {"x=50 width", "length=.6(50)=30", "30,50 is the length and width"})
        EXPECT_TRUE(hasRow(line)) << line << ": " << rows;
    EXPECT_EQ(messages().back(), "Write the length first, then the width, as the problem asks.");
}

// A rectangle whose sides stand in a ratio: the answer is the length and the width, and so is the
// solution's last step. Each is its part of the ratio times x, and the two make the perimeter of
// the problem in the ratio it names.
TEST_F(GeometryProblemTest, RatioRectangleSolutionEndsWithLengthAndWidth)
{
    static const std::regex problem(
        R"(^The perimeter of a rectangle is (\d+)\. The ratio of its length to its width is +(\d+) to +(\d+)\.$)");
    static const std::regex part(R"(^(length|width)=(\d+)\((\d+)\)$)"), value(R"(^(length|width)=(\d+)$)");
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        build(a806, 2, 1, seed);
        SCOPED_TRACE(::testing::Message() << "seed " << seed << ": " << PROBLEM << " = " << ANS);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(PROBLEM, m, problem));
        const long perimeter = std::stol(m[1].str());
        const long lengthPart = std::stol(m[2].str()), widthPart = std::stol(m[3].str());
        play(howtoa806);
        long length = 0, width = 0, parts = 0;
        const std::size_t lastStep = steps.size() >= 2 ? steps[steps.size() - 2].boxRuns : 0;
        for (const std::string& row : boxRows()) {
            if (std::regex_match(row, m, part)) {
                ++parts;
                EXPECT_EQ(std::stol(m[2].str()), m[1] == "length" ? lengthPart : widthPart) << row;
                EXPECT_EQ(std::stol(m[3].str()) * (lengthPart + widthPart) * 2, perimeter) << row;
            }
            if (std::regex_match(row, m, value)) (m[1] == "length" ? length : width) = std::stol(m[2].str());
        }
        EXPECT_EQ(parts, 2);
        // The two sides make the perimeter, in the ratio of the problem, and are the answer.
        EXPECT_EQ(2 * (length + width), perimeter);
        EXPECT_EQ(length * widthPart, width * lengthPart);
        EXPECT_EQ(ANS, std::to_string(length) + "," + std::to_string(width));
        // Both are shown in the last step: its rows and its explanation.
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        std::string shownLast;
        for (std::size_t n = lastStep; n < record.size(); ++n)
            if (record[n].kind == platform::DrawKind::Text) shownLast += record[n].text;
        EXPECT_NE(shownLast.find("length=" + std::to_string(length)), std::string::npos) << shownLast;
        EXPECT_NE(shownLast.find("width=" + std::to_string(width)), std::string::npos) << shownLast;
        EXPECT_EQ(messages().back(), "length=" + std::to_string(length) + ", width=" + std::to_string(width));
        EXPECT_TRUE(drawnOutsideTheBox().empty()) << drawnOutsideTheBox();
    }
}

TEST_F(GeometryProblemTest, ChangedRectangleNamesBothChanges)
{
    buildQueued(3, 3, opening(9, 2, 1, {d(2, 1, 4), up, d(1, 1, 4), down}));
    play(howtoa806);
    const std::vector<std::string> said = messages();
    EXPECT_NE(std::find(said.begin(), said.end(), " Now, the original length is increased by 2\r2x+1+2=2x+3"), said.end());
    EXPECT_NE(std::find(said.begin(), said.end(), " And the width decreased by 1 =x-1"), said.end());
    for (const char* line : {"2L+2W=58", "2(2x+3)+2(x-1)=58", "4x+6+2x-2=58", "6x+4=58", "6x=58-4", "6x=54", "x=9",
                             "2x+1=length =2(9)+1=18+1=19", "original", "width=x", "length=2x+1", "new", "length=2x+3",
                             "width=x-1"})
        EXPECT_TRUE(spelled(line)) << line;
    // The equations stand in a second column, from the row of the first label.
    EXPECT_EQ(runOf("2L+2W=58").y, runOf("original").y);
    EXPECT_GT(runOf("2L+2W=58").x, runOf("original").x + runOf("original").width);
}

TEST_F(GeometryProblemTest, TriangleFiguresFromTheirSidesAndAngles)
{
    // Sides 14, 28, 29: the three angles from the law of cosines sum to 180.
    resetSharedState();
    setNotationConstants();
    buildQueued(4, 3, opening(9, 2, 1, {d(14, 10, 29)}));
    play(howtoa806);
    EXPECT_NEAR(ANGLE1 + ANGLE2 + ANGLE3, 180, 0.01);
    EXPECT_NEAR(ANGLE1, std::acos((28.0 * 28 + 29 * 29 - 14 * 14) / (2 * 28 * 29)) * 180 / std::acos(-1.0), 0.01);
    for (const char* label : {"c=2x+1", "  a=x", "b=2x", "A ", "B ", "C "}) EXPECT_TRUE(figureSays(label)) << label;
    for (const char* line : {"2x+x+2x+1=71", "5x+1=71", "5x=70", "x=14   (the second side)", "28+1=29   (the third side)",
                             "answer=14,28,29"})
        EXPECT_TRUE(spelled(line)) << line;
    EXPECT_TRUE(figureHasLine(0, 0, 29, 0));

    // Angles 60, 30, 90 with no figure before: the sides come from the angles (base 100).
    resetSharedState();
    setNotationConstants();
    buildQueued(5, 1, opening(9, 2, 1, {d(30, 10, 179)}));
    ASSERT_NO_THROW(play(howtoa806));
    EXPECT_EQ(MAG3, 100);
    EXPECT_EQ(MAG2, 50);
    for (const char* label : {"A 2x", "B x", "C 2x+30"}) EXPECT_TRUE(figureSays(label)) << label;
    EXPECT_TRUE(figureHasLine(0, 0, 100, 0));
    for (const char* line : {"2x+x+2x+30=180", "5x+30=180", "5x=180-30", "5x=150", "x=30"})
        EXPECT_TRUE(hasRow(line)) << line;

    // Angles 126, 42, 12: the obtuse angle at A puts the apex left of A, still inside the window.
    buildQueued(5, 2, opening(9, 3, 1, {d(42, 10, 179)}));
    play(howtoa806);
    EXPECT_LT(X8, 0);
    EXPECT_GE(X8, FigureBox->ScaleLeft());
    EXPECT_LE(X8, FigureBox->ScaleLeft() + FigureBox->ScaleWidth());
}

TEST_F(GeometryProblemTest, IsoscelesSolutions)
{
    buildQueued(6, 1, opening(9, 2, 1, {d(12, 10, 29)}));
    play(howtoa806);
    for (const char* line : {"x+x+2x-1=47", "4x-1=47", "4x=48", "x=12"}) EXPECT_TRUE(hasRow(line)) << line;
    buildQueued(7, 1, opening(9, 2, 0, {d(60, 10, 129)}));
    play(howtoa806);
    EXPECT_TRUE(hasRow("x=60"));
    EXPECT_EQ(messages().back(), " Solve the equation for x each equal angle.");
    buildQueued(7, 1, opening(9, 2, 0, {d(50, 10, 129)}));
    play(howtoa806);
    for (const char* line : {"x+x+x+30=180", "3x+30=180", "3x=180-30", "3x=150", "x=50"})
        EXPECT_TRUE(hasRow(line)) << line;
}

TEST_F(GeometryProblemTest, ALevelOutsideOnlyHidesTheButton)
{
    buildQueued(7, 1, opening(9, 2, 0, {d(50, 10, 129)}));
    level = 8;
    play(howtoa806);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(GeometryProblemTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a806, howtoa806, {3, 3, 3, 3, 4, 2, 3}, 6);
}

TEST_F(GeometryProblemTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    const struct {
        std::int32_t level, type;
        std::vector<double> draws;
        const char* name;
    } shots[] = {{1, 3, opening(9, 2, 1), "s806_rectangle"},
                 {4, 3, opening(9, 2, 1, {d(14, 10, 29)}), "s806_sides"},
                 {5, 2, opening(9, 3, 1, {d(42, 10, 179)}), "s806_angles"},
                 {3, 3, opening(9, 2, 1, {d(2, 1, 4), up, d(1, 1, 4), down}), "s806_changed"},
                 {2, 1, opening(9, 2, 1, {d(3, 3, 6), d(5, 3, 6), d(6, 5, 12)}), "s806_ratio"},
                 {2, 2, opening(9, 2, 1, {d(5, 3, 9), d(6, 1, 6)}), "s806_percent"}};
    for (const auto& shot : shots) {
        buildQueued(shot.level, shot.type, shot.draws);
        play(howtoa806);
        saveShots(shot.name);
        platform::saveSurfaceImage(*FigureBox, std::string("/tmp/shots/") + shot.name + "_figure.png");
        EXPECT_TRUE(std::filesystem::exists(std::string("/tmp/shots/") + shot.name + "_pbox.png"));
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(GeometryProblemTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "11,44", "right"},
        {1, 1, 1, "11, 44", "right"},
        {1, 1, 1, "44,11", "wrong"},  // the width is asked first
        {1, 1, 1, "22,88", "wrong"},  // one width and one length taken for the perimeter
        {2, 2, 1, "18,60", "right"},
        {2, 2, 1, "60,18", "wrong"},  // the length is asked first
        {4, 2, 1, "18,54,51", "right"},
        {4, 2, 1, "51,54,18", "right"},
        {4, 2, 1, "18,54", "wrong"},  // a side left out
        {5, 1, 1, "17", "right"},
        {5, 1, 1, "17.0", "right"},
        {5, 1, 1, "51", "wrong"},  // the first angle, not the second
        {7, 1, 1, "19", "right"},
        {7, 1, 1, "142", "wrong"},  // the unequal angle
    };
    testing::expectNotationVerdicts(a806, cases);
}

}  // namespace
}  // namespace vovevez
