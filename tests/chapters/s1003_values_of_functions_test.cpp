// Section 10.3: the table of special values, the random angle's values recomputed with plain
// arithmetic, the angle found back from the shown value, and the worked solutions' grid and
// reciprocal steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <QColor>
#include <QImage>

#include "chapters/ch10/ch10.h"
#include "shown_lines.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using ValuesTest = testing::SolutionTest;

// The picture that a cell of the solution grid holds: whether it has ink at all, and red ink.
struct CellInk {
    bool any = false, red = false;
};
CellInk inkOf(int row, int column)
{
    platform::FlexGrid& grid = LF->pixgrid;
    grid.setRow(row);
    grid.setCol(column);
    const QImage& picture = grid.cellPicture();
    CellInk ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ink.red = true;
            if (c.lightness() < 128) ink.any = true;
        }
    return ink;
}

const std::string kDeg = "\xBA";
// Pi to full precision, as the tutor's calculator has it.
const double kPi = std::numbers::pi;

std::string fixed(double x, int places)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, x);
    std::string text = buffer;
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return text;
}

double function(const std::string& name, double degrees)
{
    const double a = degrees * kPi / 180;
    if (name == "sin") return std::sin(a);
    if (name == "cos") return std::cos(a);
    if (name == "tan") return std::tan(a);
    if (name == "csc") return 1 / std::sin(a);
    if (name == "sec") return 1 / std::cos(a);
    return 1 / std::tan(a);
}

TEST_F(ValuesTest, TheTableOfSpecialValues)
{
    build(a1003, 4, 1, 3);  // every level writes the table
    const char* const exact[] = {"1\\2", "[2]\\2", "[3]\\2", "[3]\\2", "[2]\\2", "1\\2", "[3]\\3", "1", "[3]"};
    const double angles[] = {30, 45, 60};
    const char* const names[] = {"sin", "cos", "tan"};
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(s(n), exact[n - 1]);
        const double value = function(names[(n - 1) / 3], angles[(n - 1) % 3]);
        const std::string thousandths = fixed(value, 3);
        EXPECT_EQ(s(n + 9), (thousandths[0] == '.' ? "0" : "") + thousandths);
    }
    build(a1003, 1, 9, 3);
    EXPECT_EQ(ANS, "[3]");
    EXPECT_EQ(CPT, "sqr[3]");
    EXPECT_EQ(CPTval, "");
    build(a1003, 2, 1, 3);
    EXPECT_EQ(CPT, "0.500");
    for (const char* typed : {".5", "0.5", ".500"}) EXPECT_EQ(verdictOn(typed), "right") << typed;
}

TEST_F(ValuesTest, TheAngleThirtySevenPointFortyFive)
{
    const auto at = [] { return dANGLE == 37.45; };
    ASSERT_NE(seedWhere(a1003, 3, 1, at, 40000), 0u);
    EXPECT_EQ(PROBLEM, "sin`37.45" + kDeg);
    EXPECT_EQ(CPT, ".608");
    ASSERT_NE(seedWhere(a1003, 5, 1, at, 40000), 0u);
    EXPECT_EQ(PROBLEM, "sinq=.6081");
    EXPECT_EQ(ANS, "37.5*");
    EXPECT_EQ(CPT, "37.5" + kDeg);
    ASSERT_NE(seedWhere(a1003, 6, 1, at, 40000), 0u);
    EXPECT_EQ(Q, "1.6446");
    EXPECT_EQ(ANS, "37.5*");
}

// Levels 3 to 6 over many seeds: the values recomputed from the angle to the thousandth, with pi
// to full precision (the shared 3.1415927 moves values near 90 degrees: tan 87.98 is 28.352, not
// 28.353); the angle found back from the shown value lies within 0.1 degree of the drawn one, and
// at level 6 the angle from the exact reciprocal is accepted besides the key; no angle reaches
// 90.00.
TEST_F(ValuesTest, KeysOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 400);
    forEveryProblem(a1003, 6, 3, seeds, [&](std::int32_t lvl, std::int32_t type) {
        if (lvl <= 2) return;
        const double angle = dANGLE;
        ASSERT_GE(angle, 1);
        ASSERT_LT(angle, 90);
        ASSERT_NEAR(std::round(angle * 100), angle * 100, 1e-6);
        ASSERT_EQ(verdictOn(CPT), "right") << CPT;
        const std::string name = std::string(lvl == 3 || lvl == 5 ? "sincostan" : "cscseccot").substr(3 * (type - 1), 3);
        if (lvl <= 4) {
            char shown[16];
            std::snprintf(shown, sizeof shown, "%.2f", angle);
            ASSERT_EQ(PROBLEM, name + "`" + shown + kDeg);
            ASSERT_EQ(CPT, fixed(std::round(function(name, angle) * 1000) / 1000, 3));
            return;
        }
        ASSERT_EQ(PROBLEM, name + "q=" + Q);
        ASSERT_NEAR(std::stod(Q), function(name, angle), 0.00005 + 1e-9) << Q;
        // The inverse of the shown value, in plain arithmetic; level 6 first takes the reciprocal
        // to four decimals, as the worked solution shows it.
        double value = std::stod(Q);
        if (lvl == 6) value = std::round(10000 / value) / 10000;
        const double back = (type == 1 ? std::asin(value) : type == 2 ? std::acos(value) : std::atan(value)) * 180 / kPi;
        ASSERT_NEAR(std::stod(CPT), back, 0.05 + 0.0001) << CPT;
        if (lvl == 6) {
            const double ratio = 1 / std::stod(Q);
            const double exact = (type == 1 ? std::asin(ratio) : type == 2 ? std::acos(ratio) : std::atan(ratio)) * 180 / kPi;
            const std::string tenth = fixed(std::round(exact * 10) / 10, 1);
            ASSERT_EQ(ALT(1), tenth + kDeg == CPT ? "" : tenth + kDeg);
            ASSERT_EQ(verdictOn(tenth + kDeg), "right");
        }
        // Where the four decimals pin the angle (the function changes by more than .001 a
        // degree), the angle found back is the drawn one within 0.1 degree.
        const double a = angle * kPi / 180;
        const double slope = (type == 1 ? std::cos(a) : type == 2 ? std::sin(a) : 1 / (std::cos(a) * std::cos(a))) * kPi / 180;
        if (lvl == 5 && slope > 0.001) { ASSERT_NEAR(back, angle, 0.1); }
    });
}

TEST_F(ValuesTest, TheSpecialTriangleAndItsTable)
{
    build(a1003, 1, 7, 5);
    play(howtoa1003);
    const std::vector<std::string> said = messages();
    ASSERT_GE(said.size(), 4u);
    EXPECT_EQ(said[said.size() - 2], "Simplify the answer");
    EXPECT_TRUE(spelled("tan 30*=[3]\\3") || std::find(said.begin(), said.end(), "Rationalize the denominator.") != said.end());
    // Every heading and value drawn; only tan 30 (row 3, column 1) in red.
    for (int row = 0; row <= 3; ++row)
        for (int column = 0; column <= 3; ++column) {
            if (row == 0 && column == 0) continue;
            const CellInk ink = inkOf(row, column);
            EXPECT_TRUE(ink.any || ink.red) << row << "," << column;
            EXPECT_EQ(ink.red, row == 3 && column == 1) << row << "," << column;
        }
    EXPECT_TRUE(LF->pixgrid.isVisible());

    build(a1003, 2, 5, 5);
    play(howtoa1003);
    EXPECT_TRUE(inkOf(2, 2).red);  // cos 45 as a decimal
    EXPECT_FALSE(inkOf(1, 2).red);
    EXPECT_EQ(messages()[messages().size() - 2], "Write the answer to the nearest thousandth.");
}

TEST_F(ValuesTest, TheReciprocalOfTheCosine)
{
    ASSERT_NE(seedWhere(a1003, 4, 2, [] { return dANGLE == 37.45; }, 40000), 0u);
    play(howtoa1003);
    EXPECT_TRUE(spelled("Cos 37.45" + kDeg + "=.7939")) << solutionRuns();
    EXPECT_TRUE(spelled("=1.2596")) << solutionRuns();
    EXPECT_TRUE(spelled("=1.260")) << solutionRuns();
    EXPECT_EQ(messages()[0].rfind("The sec is the RECIPROCAL of the Cos.", 0), 0u) << messages()[0];
    // Near 90 degrees the reciprocal is that of the cosine itself, as the calculator takes it, not
    // of its four places (1/.0012 = 833.3333).
    ASSERT_NE(seedWhere(a1003, 4, 2, [] { return dANGLE == 89.93; }, 40000), 0u);
    play(howtoa1003);
    EXPECT_TRUE(spelled("=818.5113")) << solutionRuns();
    EXPECT_TRUE(spelled("=818.511")) << solutionRuns();
}

// Levels 5 and 6: the angle the calculator gives is the inverse function of the value, rounded to
// the characters shown (not cut: the inverse sine of .8064 is 53.745678..., shown 53.74568), and
// it rounds to the answer's tenth.
TEST_F(ValuesTest, TheCalculatorsAngleIsRoundedNotCut)
{
    build(a1003, 5, 1, 2);
    ASSERT_EQ(PROBLEM, "sinq=.8064");
    testing::ShownLines issue;
    play(howtoa1003);
    EXPECT_NE(issue.find("q=53.74568"), issue.lines.size());
    EXPECT_TRUE(spelled("=53.74568")) << solutionRuns();
    // The inverse tangent of 9.5949 is 84.0499987...: eight characters (84.05000) would round to
    // another tenth than the answer 84.0, so the angle keeps one more place.
    ASSERT_NE(seedWhere(a1003, 5, 3, [] { return Q == "9.5949"; }, 40000), 0u);
    ASSERT_EQ(ANS, "84.0*");
    testing::ShownLines steep;
    play(howtoa1003);
    EXPECT_NE(steep.find("q=84.049999"), steep.lines.size());

    int rounded = 0;
    for (const std::int32_t lvl : {5, 6}) {
        for (std::int32_t type = 1; type <= 3; ++type) {
            for (std::uint64_t seed = 1; seed <= 30; ++seed) {
                build(a1003, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << ANS);
                testing::ShownLines shown;
                play(howtoa1003);
                const std::string name = std::string("sincostan").substr(3 * (type - 1), 3);
                const std::string inverse = "q=" + name + "\x1E-1\x1F";
                std::size_t at = shown.lines.size();
                for (std::size_t n = 0; n < shown.lines.size(); ++n)
                    if (shown.lines[n].rfind(inverse, 0) == 0) at = n;
                ASSERT_LE(at + 3, shown.lines.size());
                const double value = std::stod(shown.lines[at].substr(inverse.size()));
                const std::string angle = shown.lines[at + 1].substr(2);
                const double radians = type == 1 ? std::asin(value) : type == 2 ? std::acos(value) : std::atan(value);
                const double exact = radians * 180 / kPi;
                EXPECT_NEAR(std::stod(angle), testing::roundedTo(exact, testing::placesOf(angle)), 1e-9) << angle;
                // Eight characters, as the routine's text has, unless their tenth is not the answer's.
                const double eight = testing::roundedTo(exact, 8 - static_cast<int>(angle.find('.')) - 1);
                if (angle.size() > 8) {
                    EXPECT_NE(testing::roundedTo(eight, 1), std::stod(ANS)) << angle;
                } else {
                    EXPECT_NEAR(std::stod(angle), eight, 1e-9) << angle;
                }
                EXPECT_NEAR(testing::roundedTo(std::stod(angle), 1), std::stod(ANS), 1e-9) << angle;
                EXPECT_EQ(shown.lines[at + 2], "q=" + ANS);
                rounded += angle != std::to_string(exact).substr(0, angle.size());
            }
        }
    }
    // About half the angles differ from the same digits cut.
    EXPECT_GT(rounded, 30);
}

// Levels 5 and 6 at every angle of two decimals below 90 degrees, with every function: the key is
// the tenth of the angle whose function is the shown value (at level 6 whose reciprocal is the
// shown value's, to four places), recomputed in plain arithmetic with pi to full precision, as a
// calculator gives it. Where that angle lies within a hair of a half tenth, and at every 97th
// angle, the worked solution is played: its angle row is that angle rounded to the places it
// shows, and rounds to the key (the inverse tangent of 163.7002 is 89.65000002: 89.7, not 89.6).
TEST_F(ValuesTest, TheKeyIsTheShownAngleRounded)
{
    int nearHalf = 0;
    for (const std::int32_t lvl : {5, 6}) {
        for (std::int32_t type = 1; type <= 3; ++type) {
            const std::string inverse = "q=" + std::string("sincostan").substr(3 * (type - 1), 3) + "\x1E-1\x1F";
            for (int hundredths = 100; hundredths < 9000; ++hundredths) {
                buildWithDraws(a1003, lvl, type, {drawOf(hundredths / 100, 1, 89), (hundredths % 100 + 0.2) / 100});
                ASSERT_NEAR(dANGLE * 100, hundredths, 1e-6);
                double value = std::stod(Q);
                if (lvl == 6) value = testing::roundedTo(1 / value, 4);
                const double radians = type == 1 ? std::asin(value) : type == 2 ? std::acos(value) : std::atan(value);
                const double exact = radians * 180 / kPi;
                const double key = testing::roundedTo(exact, 1);
                ASSERT_EQ(CPT, fixed(key, 1) + kDeg) << PROBLEM << " at " << dANGLE << ": " << exact;
                ASSERT_EQ(ANS, fixed(key, 1) + "*") << PROBLEM;
                const bool hair = std::fabs(exact * 10 - std::floor(exact * 10) - 0.5) < 1e-4;
                if (!hair && hundredths % 97 != 0) continue;
                nearHalf += hair;
                testing::ShownLines shown;
                play(howtoa1003);
                const std::size_t at = shown.find(inverse);
                ASSERT_LT(at + 2, shown.lines.size()) << PROBLEM;
                const std::string angle = shown.lines[at + 1].substr(2);
                ASSERT_NEAR(std::stod(angle), testing::roundedTo(exact, testing::placesOf(angle)), 1e-9)
                    << PROBLEM << ": " << angle;
                ASSERT_NEAR(testing::roundedTo(std::stod(angle), 1), key, 1e-9) << PROBLEM << ": " << angle;
                ASSERT_EQ(shown.lines[at + 2], "q=" + ANS) << PROBLEM;
            }
        }
    }
    EXPECT_GT(nearHalf, 0);
}

// Levels 3 and 4: the value shown before the answer is the function's, to four places, or to the
// fewest more where four would round to another thousandth than the answer (sin 20.64 is
// .352495..., shown .352495, not .3525 beside the answer .352).
TEST_F(ValuesTest, TheValueBeforeTheAnswerRoundsToIt)
{
    int widened = 0;
    for (const std::int32_t lvl : {3, 4}) {
        for (std::int32_t type = 1; type <= 3; ++type) {
            for (std::uint64_t seed = 1; seed <= 100; ++seed) {
                build(a1003, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << ANS);
                const std::string name = std::string(lvl == 3 ? "sincostan" : "cscseccot").substr(3 * (type - 1), 3);
                const double angle = std::stod(PROBLEM.substr(4));
                testing::ShownLines shown;
                play(howtoa1003);
                const auto last = std::find(shown.lines.rbegin(), shown.lines.rend(), PROBLEM + "=" + ANS);
                const std::size_t answer = static_cast<std::size_t>(shown.lines.rend() - last) - 1;
                ASSERT_GE(answer, 1u);
                ASSERT_LT(answer, shown.lines.size());
                const std::string& before = shown.lines[answer - 1];
                ASSERT_EQ(before.rfind(PROBLEM + "=", 0), 0u) << before;
                const std::string text = before.substr(PROBLEM.size() + 1);
                const int places = testing::placesOf(text);
                ASSERT_GE(places, 4) << text;
                const double value = function(name, angle);
                EXPECT_NEAR(std::stod(text), testing::roundedTo(value, places), 1e-9) << text;
                EXPECT_NEAR(testing::roundedTo(std::stod(text), 3), std::stod(ANS), 1e-9) << text;
                if (places > 4) {
                    ++widened;
                    EXPECT_NE(testing::roundedTo(testing::roundedTo(value, places - 1), 3), std::stod(ANS)) << text;
                }
                EXPECT_TRUE(spelled("=" + text)) << solutionRuns();
            }
        }
    }
    EXPECT_GT(widened, 0);
}

TEST_F(ValuesTest, EveryWorkedSolutionPlaysToItsEnd)
{
    sweep(a1003, howtoa1003, {9, 9, 3, 3, 3, 3}, solutionSeeds(10));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(ValuesTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "(1)/(2)", "right"},
        {1, 1, 1, "2/4", "wrong"},  // not reduced
        {1, 1, 1, ".5", "wrong"},   // a decimal where the exact value is asked
        {1, 2, 1, "{sqrt}2{sqrt}/2", "right"},
        {1, 2, 1, "1/{sqrt}2", "wrong"},  // the denominator not rationalised
        {1, 9, 1, "{sqrt}3{sqrt}", "right"},
        {1, 9, 1, "1.732", "wrong"},
        {2, 1, 1, ".5", "right"},
        {2, 1, 1, "0.50", "right"},
        {2, 1, 1, "1/2", "wrong"},  // the exact value where the decimal is asked
        {3, 2, 1, ".6190", "right"},
        {3, 2, 1, ".62", "wrong"},  // not to the nearest thousandth
        {5, 1, 1, "51.7{deg}", "right"},
        {5, 1, 1, "51.70", "right"},  // the degree mark may be left out
        {5, 1, 1, "38.3{deg}", "wrong"},  // the complement
    };
    testing::expectNotationVerdicts(a1003, cases);
}

}  // namespace
}  // namespace vovevez
