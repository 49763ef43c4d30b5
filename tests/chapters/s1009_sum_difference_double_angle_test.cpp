// Section 10.9: the formula rows agree in value at several x and y, the single function of level
// 2 and the substitution of level 3 recomputed from the drawn angles, the sine of a sum recomputed
// from the drawn sides, and the worked solutions' blue formula row and right-hand column.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "chapters/ch10/ch10.h"
#include "solution_support.h"
#include "support/trig_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using FormulasTest = testing::SolutionTest;
using testing::trigValue;

const double kPi = 3.14159265358979323846;

double function(const std::string& name, double degrees)
{
    const double a = degrees * kPi / 180;
    if (name == "sin") return std::sin(a);
    if (name == "cos") return std::cos(a);
    return std::tan(a);
}

std::string nameOf(std::int32_t type) { return std::string("sincostan").substr(3 * ((type - 1) % 3), 3); }

TEST_F(FormulasTest, FormulaRowsHoldAtEveryXAndY)
{
    const double points[5][2] = {{0.31, 0.52}, {1.07, -0.44}, {2.3, 0.9}, {-0.7, 1.9}, {0.2, 0.25}};
    const std::int32_t rows[2] = {12, 9};
    for (std::int32_t lvl : {1, 5}) {
        for (std::int32_t type = 1; type <= rows[lvl == 1 ? 0 : 1]; ++type) {
            buildFresh(a1009, lvl, type, 3);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << ": " << PROBLEM);
            // The formula's given side is the stored row up to its "=" (level 5) or its ";".
            const std::string row = s(TIPE);
            std::string given = row.substr(0, row.find(';'));
            if (lvl == 5) given = given.substr(0, given.find('='));
            for (const auto& point : points) {
                const auto left = trigValue(given, point[0], point[1]);
                const auto shown = trigValue(ANS, point[0], point[1]);
                const auto key = trigValue(CPT, point[0], point[1]);
                ASSERT_TRUE(left && shown && key) << given << " / " << ANS << " / " << CPT;
                EXPECT_NEAR(*shown, *left, 1e-9 * (1 + std::fabs(*left)));
                EXPECT_NEAR(*key, *left, 1e-9 * (1 + std::fabs(*left)));
            }
            // A fraction is entered as a numerator over a denominator (the sweep types those).
            if (ANS.find('/') == std::string::npos) {
                EXPECT_EQ(verdictOn(typedAnswer(ANS)), "right") << ANS;
            }
        }
    }
    buildFresh(a1009, 1, 3, 1);
    EXPECT_EQ(PROBLEM, "\\tan(x+y)\\=?\\");
    buildFresh(a1009, 5, 7, 1);
    EXPECT_EQ(PROBLEM, "\\cos`2x=c\\?\\");
    EXPECT_EQ(ANS.substr(0, 1), "c");
}

TEST_F(FormulasTest, LevelTwoNamesTheFunctionOfTheAngle)
{
    for (std::int32_t type = 1; type <= 6; ++type) {
        for (std::uint64_t seed = 1; seed <= 150; ++seed) {
            build(a1009, 2, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM);
            ASSERT_EQ(TIPE, type);
            const double angle = type <= 3 ? x1 + y1 : x1 - y1;
            EXPECT_GE(angle, 0);
            EXPECT_LE(angle, 90);
            if (type > 3) {
                EXPECT_GE(x1, y1);
            }
            if (type == 3 || type == 6) {
                EXPECT_NE(x1 + y1, 90);
            }
            const auto expression = trigValue(PROBLEM, 0);
            ASSERT_TRUE(expression.has_value());
            EXPECT_NEAR(*expression, function(nameOf(type), angle), 1e-9);
            const auto key = trigValue(CPT, 0);
            ASSERT_TRUE(key.has_value()) << CPT;
            EXPECT_NEAR(*key, *expression, 1e-9);
            EXPECT_EQ(ANS, nameOf(type) + " " + std::to_string(static_cast<int>(angle)) + "*");
        }
    }
}

TEST_F(FormulasTest, LevelThreeSubstitutesTheTwoAngles)
{
    for (std::int32_t type = 1; type <= 6; ++type) {
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            build(a1009, 3, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM);
            const double angle = type <= 3 ? x1 + y1 : x1 - y1;
            // The asked angle, with the leading blank of the number's text.
            EXPECT_EQ(PROBLEM.substr(0, 4 + std::to_string(static_cast<int>(angle)).size() + 1),
                      nameOf(type) + " " + std::to_string(static_cast<int>(angle)) + "*");
            if (type == 3 || type == 6) {
                EXPECT_NE(x1, 90);
            }
            const auto shown = trigValue(ANS, 0);
            const auto key = trigValue(CPT, 0);
            ASSERT_TRUE(shown && key) << ANS << " / " << CPT;
            EXPECT_NEAR(*shown, function(nameOf(type), angle), 1e-9);
            EXPECT_NEAR(*key, *shown, 1e-9);
        }
    }
    build(a1009, 3, 5, seedWhere(a1009, 3, 5, [] { return x1 == 60; }));
    EXPECT_EQ(PROBLEM, "cos 15*````(60*,45*)");
    EXPECT_EQ(CPT, "cos60" + DG + "cos45" + DG + "+sin60" + DG + "sin45" + DG);
}

TEST_F(FormulasTest, LevelFourSineOfTheSum)
{
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        build(a1009, 4, 0, seed);
        SCOPED_TRACE(::testing::Message() << "seed " << seed << ": " << PROBLEM);
        EXPECT_EQ(maxTIPE, 1);
        EXPECT_EQ(TIPE, 1);
        for (double side : {X8, Y8, x9, y9}) {
            EXPECT_GE(side, 4);
            EXPECT_LE(side, 7);
        }
        const double X = std::atan2(Y8, X8), Y = std::atan2(y9, x9);
        const auto shown = trigValue(ANS, 0);
        const auto key = trigValue(CPT, 0);
        ASSERT_TRUE(shown && key) << ANS << " / " << CPT;
        EXPECT_NEAR(*shown, std::sin(X + Y), 1e-9);
        EXPECT_NEAR(*key, std::sin(X + Y), 1e-9);
        EXPECT_NEAR(std::stod(N) / std::sqrt(RADIUS * RADIUS2), std::sin(X + Y), 1e-9);
    }
    const std::uint64_t seed = seedWhere(a1009, 4, 0, [] { return X8 == 4 && Y8 == 4 && x9 == 4 && y9 == 5; });
    ASSERT_NE(seed, 0u);
    build(a1009, 4, 0, seed);
    EXPECT_EQ(PROBLEM, "If sin X=4\\[32] and sin Y=5\\[41], find sin (X+Y)");
    EXPECT_EQ(ANS, "36/[1312]");
    EXPECT_EQ(CPT, "\\36\\/\\sqr[1312]\\");
    EXPECT_EQ(INSTRUCTIONS, "X and Y are acute angles. Give sin (X+Y) as one fraction; do not simplify the square root.");
}

// Level 4 over many seeds, from the problem text alone: sin X = a/sqr[r], sin Y = b/sqr[q], the
// adjacent sides from the Pythagorean theorem, and sin (X+Y) = (a sqr[q-b^2] + b sqr[r-a^2]) /
// sqr[rq], with whole numbers. Where rq is a perfect square its root is whole and the key is the
// fraction in lowest terms (52/sqr[2704] is 1); otherwise the unsimplified root stays.
TEST_F(FormulasTest, LevelFourKeyFromTheProblemText)
{
    static const std::regex given(R"(^If sin X=(\d+)\\\[(\d+)\] and sin Y=(\d+)\\\[(\d+)\], find sin \(X\+Y\)$)");
    const auto wholeRoot = [](long long n) {
        const auto root = static_cast<long long>(std::llround(std::sqrt(static_cast<double>(n))));
        return root * root == n ? root : -1;
    };
    int rational = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        build(a1009, 4, 0, seed);
        SCOPED_TRACE(::testing::Message() << "seed " << seed << ": " << PROBLEM << " = " << CPT);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(PROBLEM, m, given));
        const long long a = std::stoll(m[1]), r = std::stoll(m[2]), b = std::stoll(m[3]), q = std::stoll(m[4]);
        const long long adjacentX = wholeRoot(r - a * a), adjacentY = wholeRoot(q - b * b);
        ASSERT_GT(adjacentX, 0);
        ASSERT_GT(adjacentY, 0);
        const long long top = a * adjacentY + adjacentX * b, root = wholeRoot(r * q);
        if (root < 0) {
            ASSERT_EQ(CPT, "\\" + std::to_string(top) + "\\/\\sqr[" + std::to_string(r * q) + "]\\");
            ASSERT_EQ(INSTRUCTIONS, "X and Y are acute angles. Give sin (X+Y) as one fraction; do not simplify the square root.");
            continue;
        }
        ++rational;
        const long long common = std::gcd(top, root), n = top / common, d = root / common;
        ASSERT_LE(n, d);
        ASSERT_EQ(CPT, d == 1 ? std::to_string(n) : "\\" + std::to_string(n) + "\\/\\" + std::to_string(d) + "\\");
        ASSERT_EQ(ANS, d == 1 ? std::to_string(n) : std::to_string(n) + "/" + std::to_string(d));
        ASSERT_EQ(INSTRUCTIONS, "X and Y are acute angles. Give sin (X+Y) as one fraction in lowest terms.");
        ASSERT_EQ(verdictOn(CPT), "right");
        // The root left standing is not the answer in lowest terms.
        ASSERT_EQ(verdictOn("\\" + std::to_string(top) + "\\/\\sqr[" + std::to_string(r * q) + "]\\"), "wrong");
    }
    EXPECT_GT(rational, 0);
}

// A right angle X+Y: the root of the perfect square and the fraction reduced to 1 in the solution.
TEST_F(FormulasTest, LevelFourPerfectSquareReducedInTheSolution)
{
    const std::uint64_t seed = seedWhere(a1009, 4, 0, [] { return X8 == 4 && Y8 == 6 && x9 == 6 && y9 == 4; });
    ASSERT_NE(seed, 0u);
    build(a1009, 4, 0, seed);
    EXPECT_EQ(PROBLEM, "If sin X=6\\[52] and sin Y=4\\[52], find sin (X+Y)");
    EXPECT_EQ(CPT, "1");
    EXPECT_EQ(testing::typedVerdict("1"), "right");
    play(howtoa1009);
    const std::vector<std::string> said = messages();
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[said.size() - 2], "The square root of 2704 is 52, a whole number.");
    EXPECT_EQ(said.back(), "Reduce the fraction.");
    std::string rows;
    for (const std::string& row : boxRows()) rows += "[" + row + "]";
    EXPECT_TRUE(spelled("=1")) << rows;
}

TEST_F(FormulasTest, LevelFiveShowsTheAskedFormulaInBlue)
{
    const platform::Color blue = 16711680;
    for (std::int32_t type = 1; type <= 9; ++type) {
        buildFresh(a1009, 5, type, 1);
        const std::string asked = s(type);
        play(howtoa1009);
        SCOPED_TRACE(::testing::Message() << "type " << type << ": " << asked);
        EXPECT_EQ(messages(), std::vector<std::string>{"Study these formulas."});
        std::string inBlue;
        for (const platform::DrawOp& op : LF->pbox.drawRecord())
            if (op.kind == platform::DrawKind::Text && op.color == blue) inBlue += op.text;
        // The blue runs spell the asked row's two sides (blanks and fraction bars aside).
        const auto bare = [](const std::string& text) {
            std::string out;
            for (char c : text)
                if (c != ' ' && c != '`' && c != '/' && c != '\x1E' && c != '\x1F') out += c;
            return out;
        };
        const std::string problem = asked.substr(0, asked.find('='));
        const std::string rest = asked.substr(asked.find(';') + 1);
        const std::string wanted = bare(problem + "=" + rest.substr(0, rest.find(';')));
        const std::string got = bare(inBlue);
        EXPECT_EQ(got, wanted);
    }
}

TEST_F(FormulasTest, LevelFourRightColumnStartsOnTheFirstRow)
{
    buildFresh(a1009, 4, 0, 1);
    play(howtoa1009);
    ASSERT_EQ(steps.size(), 8u);
    // The first line of each column: after the problem, and after the third explanation.
    const auto firstTextFrom = [](std::size_t from) {
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        for (std::size_t n = from; n < record.size(); ++n)
            if (record[n].kind == platform::DrawKind::Text && record[n].text.find_first_not_of(' ') != std::string::npos)
                return record[n];
        return platform::DrawOp{};
    };
    const platform::DrawOp left = firstTextFrom(statementRuns);
    const platform::DrawOp right = firstTextFrom(steps[2].boxRuns);
    EXPECT_EQ(left.text.substr(0, 1), "s");
    EXPECT_EQ(right.text.substr(0, 1), "s");
    EXPECT_EQ(left.y, right.y);
    EXPECT_GT(right.x, left.x);
    EXPECT_EQ(messages().back(), "Simplify.");
}

TEST_F(FormulasTest, EveryWorkedSolutionPlaysToItsEnd)
{
    sweep(a1009, howtoa1009, {12, 6, 6, 1, 9}, solutionSeeds(3));
}

// Pictures of one worked solution, for a look by eye (under /tmp/shots).
TEST_F(FormulasTest, SolutionPictures)
{
    shootMidAndEnd(a1009, howtoa1009, 4, 0, 1, 5, "s1009_level4");
    const std::uint64_t wholeRoot = seedWhere(a1009, 4, 0, [] { return X8 == 4 && Y8 == 6 && x9 == 6 && y9 == 4; });
    ASSERT_NE(wholeRoot, 0u);
    shootMidAndEnd(a1009, howtoa1009, 4, 0, wholeRoot, 8, "s1009_level4_whole_root");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(FormulasTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {2, 1, 1, "sin60{deg}", "right"},
        {2, 1, 1, "sin28{deg}", "wrong"},  // the difference formula's angle
        {3, 1, 1, "cos60{deg}sin90{deg}+sin60{deg}cos90{deg}", "right"},
        {3, 1, 1, "sin90{deg}cos60{deg}-cos90{deg}sin60{deg}", "wrong"},  // sign slip
        {5, 1, 1, "2sinxcosx", "right"},
        {5, 1, 1, "2cosxsinx", "right"},
        {5, 1, 1, "sinxcosx", "wrong"},
        {5, 9, 1, "1-2sin{up}2{down}x", "right"},
        {5, 9, 1, "-2sin{up}2{down}x+1", "right"},
        {5, 9, 1, "1+2sin{up}2{down}x", "wrong"},
    };
    testing::expectNotationVerdicts(a1009, cases);
}

}  // namespace
}  // namespace vovevez
