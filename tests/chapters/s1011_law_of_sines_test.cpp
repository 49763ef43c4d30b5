// Section 10.11: the triangles and keys recomputed with plain arithmetic over many seeds, the
// ambiguous case with two triangles or none, the worked solutions' rounded lines recomputed from
// the lines above them, their figure and last steps, and the area level passed through the lesson
// window by one right answer.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>

#include "boxes/figure_box.h"
#include "chapters/ch10/ch10.h"
#include "entry/type_answer.h"
#include "lesson/lesson_form.h"
#include "platform/dialogs.h"
#include "shown_lines.h"
#include "solution_support.h"
#include "support/fresh_lesson.h"
#include "support/temporary_folder.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using LawOfSinesTest = testing::SolutionTest;

const std::string kDeg = "\xBA";
const double kPi = 3.1415927;

double sinDeg(double degrees) { return std::sin(degrees * kPi / 180); }
double asinDeg(double x) { return std::asin(x) * 180 / kPi; }
double tenths(const std::string& text) { return std::stod(text); }

TEST_F(LawOfSinesTest, KeysOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 300);
    int differing = 0;
    forEveryProblem(a1011, 5, 6, seeds, [&](std::int32_t lvl, std::int32_t type) {
        if ((lvl == 1 && type > 2) || (lvl != 1 && lvl != 3 && type > 1)) return;
        const double A = ANGLE1, C = ANGLE3, a = MAG1, b = MAG2, c = MAG3;
        // Every triangle: A < C, a < c, b not a, the sides in the order of their angles.
        ASSERT_LT(a, c);
        ASSERT_NE(b, a);
        ASSERT_EQ(verdictOn(CPT), "right") << CPT;
        switch (lvl) {
        case 1:
            ASSERT_LT(A, C);
            ASSERT_NEAR(tenths(CPT), c * sinDeg(A) / sinDeg(C), 0.05 + 1e-9);
            ASSERT_EQ(sideA, "?");
            ASSERT_EQ(angB.empty(), type == 1);
            break;
        case 2: {
            ASSERT_GT(C, 90);
            const double expected = asinDeg(a * sinDeg(C) / c);
            ASSERT_NEAR(tenths(CPT), expected, 0.05 + 1e-9);
            ASSERT_EQ(CPT, altCPT + kDeg);
            ASSERT_EQ(verdictOn(altCPT), "right");
            break;
        }
        case 3: {
            ASSERT_LT(C, 90);
            const double height = b * std::sin(A * kPi / 180);
            if (type % 2 == 1) {
                ASSERT_LT(height, a);
                ASSERT_LT(a, b);
                ASSERT_NEAR(tenths(CPT), 180 - asinDeg(height / a), 0.05 + 1e-9);
                ASSERT_GT(tenths(CPT), 90);
                ASSERT_EQ(verdictOn(altCPT), "right");
                ASSERT_EQ(verdictOn("no"), "wrong");
            } else {
                ASSERT_GT(height, a);
                ASSERT_EQ(CPT, "no");
                ASSERT_EQ(verdictOn("90"), "wrong");
            }
            break;
        }
        case 4: {
            const double exact = 0.5 * a * b * sinDeg(C);
            const double taught = 0.5 * a * b * (std::round(sinDeg(C) * 10000) / 10000);
            ASSERT_NEAR(tenths(CPT), taught, 0.05 + 1e-9);
            char text[32];
            std::snprintf(text, sizeof text, "%.1f", exact);
            ASSERT_EQ(verdictOn(text), "right") << text;
            if (std::abs(std::stod(text) - tenths(CPT)) > 0.01) ++differing;
            ASSERT_EQ(altCPT.empty(), std::abs(std::stod(text) - tenths(CPT)) < 0.01);
            break;
        }
        default: {
            const double B = ANGLE2;
            ASSERT_NEAR(tenths(CPT), a * a * sinDeg(B) * sinDeg(C) / (2 * sinDeg(A)), 0.05 + 1e-9);
            ASSERT_TRUE(CPTval.empty());
            ASSERT_TRUE(sideB.empty() && sideC.empty());
            break;
        }
        }
    });
    EXPECT_GT(differing, 0);
}

// The number of triangles with angle A and the sides a and b around it, by plain arithmetic with
// the exact pi: none when a is below the height b sin A, one (right) triangle when it equals it,
// two when it lies between the height and b, one when a is b or more.
int trianglesOf(double A, double a, double b)
{
    const double height = b * std::sin(A * 3.14159265358979 / 180);
    if (std::abs(height - a) < 1e-9 * a) return 1;
    if (a < height) return 0;
    return a < b ? 2 : 1;
}

// The ambiguous case asks for the obtuse angle of two triangles or for "no": a draw with exactly
// one triangle (A=30, a=22, b=44: a is b sin A, B is 90) fits neither and is drawn again.
TEST_F(LawOfSinesTest, TheAmbiguousCaseHasTwoTrianglesOrNone)
{
    static const std::regex given(R"(^Given a triangle with A= ?(\d+)\xBA and a=(\d+) and b=(\d+)$)");
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 2000);
    int rightAngled = 0;
    for (std::int32_t type = 1; type <= 6; ++type) {
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            build(a1011, 3, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM << " = "
                                              << ANS);
            std::smatch m;
            ASSERT_TRUE(std::regex_match(PROBLEM, m, given));
            const double A = std::stod(m[1]), a = std::stod(m[2]), b = std::stod(m[3]);
            const int triangles = trianglesOf(A, a, b);
            if (A == 30 && b == 2 * a) ++rightAngled;
            ASSERT_EQ(triangles, type % 2 == 1 ? 2 : 0);
            ASSERT_EQ(CPT == "no", triangles == 0);
        }
    }
    EXPECT_EQ(rightAngled, 0);
}

// The given numbers of a problem by their letters ("C= 61º and A= 26º and c= 40." or
// "A=26*, B=80*, and a=22"), the third angle from the other two.
std::map<char, double> givenOf(const std::string& problem)
{
    static const std::regex pair(R"(([ABCabc])= ?(\d+))");
    std::map<char, double> given;
    for (auto it = std::sregex_iterator(problem.begin(), problem.end(), pair); it != std::sregex_iterator(); ++it)
        given[(*it)[1].str()[0]] = std::stod((*it)[2]);
    if (!given.count('C') && given.count('A') && given.count('B')) given['C'] = 180 - given['A'] - given['B'];
    return given;
}

// A number written in a line after `start` (and before `end` when given).
double numberAfter(const std::string& line, const std::string& start, const std::string& end = "")
{
    EXPECT_EQ(line.rfind(start, 0), 0u) << line;
    std::string rest = line.substr(std::min(start.size(), line.size()));
    if (!end.empty()) rest = rest.substr(0, rest.find(end));
    return std::stod(rest);
}

// Every worked solution that rounds a value again shows the values before it with enough places
// that each rounded line is the rounding of the line above it, and the last one the key, which
// stays the one from the exact sines (40(.4384)/.8746 is 20.0503, whose tenth is not the key 20.0:
// with five places 40(.43837)/.87462 is 20.0485).
TEST_F(LawOfSinesTest, EveryRoundedLineFollowsFromTheLineAbove)
{
    static const std::regex sinesOfSide(R"(^\\=\\(\d+)\((\d*\.\d+)\)/(\d*\.\d+)\\$)");
    static const std::regex sineOfAngle(R"(^\\=\\(\d+)\((\.\d+)\)/(\d+)\\$)");
    static const std::regex productOver(R"(^\\=\\ ?(\d*\.?\d+)/(\d*\.?\d+)\\$)");
    static const std::regex sineRow(R"(^[ABC]=(\d+)\* ?sin \(\d+\*\)=(\d*\.\d+)$)");
    static const std::regex areaQuotient(R"(^\\Area=\\(\d*\.?\d+)/(\d*\.?\d+)\\$)");
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 300);
    std::map<std::int32_t, int> widened;
    const std::pair<std::int32_t, std::int32_t> problems[] = {{1, 1}, {1, 2}, {2, 1}, {3, 1}, {3, 3},
                                                              {3, 5}, {4, 1}, {5, 1}};
    for (const auto& [lvl, type] : problems) {
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            build(a1011, lvl, type, seed);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                              << PROBLEM << " = " << ANS);
            std::map<char, double> g = givenOf(PROBLEM);
            testing::ShownLines shown;
            play(howtoa1011);
            const std::vector<std::string>& lines = shown.lines;
            std::smatch m;
            const double key = std::stod(ANS);
            int places = 4;
            if (lvl == 1) {
                const std::size_t at = shown.find("\\=\\" + platform::Str(g['c']).substr(1) + "(");
                ASSERT_LT(at + 3, lines.size());
                ASSERT_TRUE(std::regex_match(lines[at], m, sinesOfSide)) << lines[at];
                const double q = std::stod(m[2]), p = std::stod(m[3]);
                places = testing::placesOf(m[2]);
                EXPECT_EQ(testing::placesOf(m[3]), places);
                EXPECT_NEAR(q, testing::roundedTo(sinDeg(g['A']), places), 1e-12);
                EXPECT_NEAR(p, testing::roundedTo(sinDeg(g['C']), places), 1e-12);
                ASSERT_TRUE(std::regex_match(lines[at + 1], m, productOver)) << lines[at + 1];
                const double product = std::stod(m[1]);
                EXPECT_NEAR(product, g['c'] * q, 1e-9);
                EXPECT_EQ(std::stod(m[2]), p);
                const double quotient = numberAfter(lines[at + 2], "=");
                EXPECT_EQ(testing::placesOf(lines[at + 2]), places) << lines[at + 2];
                EXPECT_NEAR(quotient, testing::roundedTo(product / p, places), 1e-9);
                EXPECT_EQ(lines[at + 3], "=" + ANS);
                EXPECT_NEAR(testing::roundedTo(quotient, 1), key, 1e-9);
                EXPECT_NEAR(testing::roundedTo(g['c'] * sinDeg(g['A']) / sinDeg(g['C']), 1), key, 1e-9);
            } else if (lvl == 2 || lvl == 3) {
                const char asked = lvl == 2 ? 'A' : 'B';
                const double top = lvl == 2 ? g['a'] : g['b'], bottom = lvl == 2 ? g['c'] : g['a'];
                const double knownAngle = lvl == 2 ? g['C'] : g['A'];
                const std::size_t at = shown.find("\\=\\" + platform::Str(top).substr(1) + "(");
                ASSERT_LT(at + (lvl == 2 ? 4 : 5), lines.size());
                ASSERT_TRUE(std::regex_match(lines[at], m, sineOfAngle)) << lines[at];
                const double p = std::stod(m[2]);
                places = testing::placesOf(m[2]);
                EXPECT_NEAR(p, testing::roundedTo(sinDeg(knownAngle), places), 1e-12);
                ASSERT_TRUE(std::regex_match(lines[at + 1], m, productOver)) << lines[at + 1];
                const double product = std::stod(m[1]);
                EXPECT_NEAR(product, top * p, 1e-9);
                const std::string sine = std::string("sin ") + asked + "=";
                const double q = numberAfter(lines[at + 2], sine);
                EXPECT_EQ(testing::placesOf(lines[at + 2]), places) << lines[at + 2];
                EXPECT_NEAR(q, testing::roundedTo(product / bottom, places), 1e-9);
                EXPECT_EQ(lines[at + 3], std::string(1, asked) + "= arcsin " + lines[at + 2].substr(sine.size()));
                const double angle = testing::roundedTo(asinDeg(q), 1);
                const double exact = testing::roundedTo(asinDeg(top * sinDeg(knownAngle) / bottom), 1);
                const std::string named = std::string(1, asked) + "=";
                if (lvl == 2) {
                    EXPECT_EQ(lines[at + 4], named + ANS);
                    EXPECT_NEAR(angle, key, 1e-9);
                    EXPECT_NEAR(exact, key, 1e-9);
                } else {
                    EXPECT_NEAR(numberAfter(lines[at + 4], named), angle, 1e-9);
                    EXPECT_EQ(lines[at + 5], named + ANS);
                    EXPECT_NEAR(180 - angle, key, 1e-9);
                    EXPECT_NEAR(180 - exact, key, 1e-9);
                }
            } else if (lvl == 4) {
                // The row with the sine's value, after the one with the sine itself.
                const std::string start = "\\Area=\\1/2\\(" + platform::Str(g['a']).substr(1) + ")(";
                const std::size_t at = shown.find(start, shown.find(start) + 1);
                ASSERT_LT(at + 3, lines.size());
                const std::string& sined = lines[at];
                const double p = std::stod(sined.substr(sined.rfind('(') + 1));
                EXPECT_NEAR(p, testing::roundedTo(sinDeg(g['C']), 4), 1e-12);
                const double product = numberAfter(lines[at + 1], "\\Area=\\1/2\\(", ")");
                EXPECT_NEAR(product, g['a'] * g['b'] * p, 1e-9);
                const double half = numberAfter(lines[at + 2], "Area=");
                EXPECT_NEAR(half, product / 2, 1e-9);
                EXPECT_EQ(lines[at + 3], "=" + ANS);
                EXPECT_NEAR(testing::roundedTo(half, 1), key, 1e-9);
            } else {
                std::size_t at = shown.find("A=");
                ASSERT_LT(at + 7, lines.size());
                double sines[3];
                for (int row = 0; row < 3; ++row) {
                    ASSERT_TRUE(std::regex_match(lines[at + row], m, sineRow)) << lines[at + row];
                    sines[row] = std::stod(m[2]);
                    places = testing::placesOf(m[2]);
                    EXPECT_NEAR(sines[row], testing::roundedTo(sinDeg(std::stod(m[1])), places), 1e-12);
                }
                const std::string side = "a=" + platform::Str(g['a']).substr(1);
                const double square = numberAfter(lines[at + 3], side + "  a" + SQUARE + "=");
                EXPECT_EQ(square, g['a'] * g['a']);
                EXPECT_EQ(lines[at + 4].rfind("\\Area=\\", 0), 0u) << lines[at + 4];
                ASSERT_TRUE(std::regex_match(lines[at + 5], m, areaQuotient)) << lines[at + 5];
                const double top = std::stod(m[1]), twice = std::stod(m[2]);
                EXPECT_NEAR(top, square * sines[1] * sines[2], 1e-9);
                EXPECT_NEAR(twice, 2 * sines[0], 1e-12);
                const double quotient = numberAfter(lines[at + 6], "Area=");
                EXPECT_NEAR(quotient, top / twice, 1e-9);
                EXPECT_EQ(lines[at + 7], "Area=" + ANS);
                EXPECT_NEAR(testing::roundedTo(quotient, 1), key, 1e-9);
                const double exact = g['a'] * g['a'] * sinDeg(g['B']) * sinDeg(g['C']) / (2 * sinDeg(g['A']));
                EXPECT_NEAR(testing::roundedTo(exact, 1), key, 1e-9);
            }
            EXPECT_GE(places, 4);
            if (places > 4) ++widened[lvl];
        }
    }
    for (const std::int32_t lvl : {1, 2, 3, 5}) EXPECT_GT(widened[lvl], 0) << "level " << lvl;
}

// A value shown to more than four places rounds its halves away from zero, as at four: with A=30,
// a=32 and b=57 four places give sin B=.8906, whose inverse sine (62.9) is not the tenth of the
// exact one (63.0), and at five 57(.50000)/32 is .890625 exactly, shown .89063.
TEST_F(LawOfSinesTest, AHalfAtMorePlacesRoundsAwayFromZero)
{
    const std::uint64_t seed =
        seedWhere(a1011, 3, 1, [] { return PROBLEM == "Given a triangle with A= 30" + kDeg + " and a=32 and b=57"; });
    ASSERT_NE(seed, 0u);
    testing::ShownLines shown;
    play(howtoa1011);
    const std::size_t at = shown.find("sin B=");
    ASSERT_LT(at, shown.lines.size());
    EXPECT_EQ(shown.lines[at], "sin B=.89063");
    EXPECT_EQ(ANS, "117" + kDeg);
}

TEST_F(LawOfSinesTest, TheTriangleStandsWithAAtTheOrigin)
{
    build(a1011, 4, 0, 5);
    play(howtoa1011);
    bool base = false, apex = false;
    const double x = MAG2 * std::cos(ANGLE1 * kPi / 180), y = MAG2 * std::sin(ANGLE1 * kPi / 180);
    for (const platform::DrawOp& op : FigureBox->drawRecord()) {
        if (op.kind != platform::DrawKind::Line) continue;
        if (op.x == 0 && op.y == 0 && op.x2 == MAG3 && op.y2 == 0) base = true;
        if (op.x == 0 && op.y == 0 && std::abs(op.x2 - x) < 1e-6 && std::abs(op.y2 - y) < 1e-6) apex = true;
    }
    EXPECT_TRUE(base);
    EXPECT_TRUE(apex);
    EXPECT_EQ(messages().front(), "Draw the triangle.");
    EXPECT_EQ(messages().back(), "Round to the nearest tenth.");
}

TEST_F(LawOfSinesTest, TheAmbiguousCaseEndsOnItsOwnTerms)
{
    build(a1011, 3, 2, 7);
    ASSERT_EQ(CPT, "no");
    play(howtoa1011);
    const std::vector<std::string> said = messages();
    EXPECT_EQ(said.back(), "The answer is 'no' solution because the sin function cannot be greater than 1.");
    EXPECT_EQ(std::count(said.begin(), said.end(), "Evaluate the inverse sin to the nearest tenth."), 0);
    EXPECT_EQ(solutionRuns().find("B=no"), std::string::npos) << solutionRuns();
    EXPECT_GT(std::stod(Q), 1) << Q;

    build(a1011, 3, 1, 7);
    play(howtoa1011);
    EXPECT_EQ(messages().back(), "The OBTUSE angle is: 180*-" + platform::Str(180 - std::stod(ANS)) + "*=" + ANS);
    EXPECT_NE(solutionRuns().find("B=" + ANS), std::string::npos) << solutionRuns();
}

TEST_F(LawOfSinesTest, TheAngleSumComesFirstWhenCIsNotGiven)
{
    build(a1011, 1, 2, 3);
    play(howtoa1011);
    const std::string expected = "   C=180-" + platform::Str(ANGLE1 + ANGLE2) + " = " + angC;
    const std::string first = messages().front();
    ASSERT_GE(first.size(), expected.size());
    EXPECT_EQ(first.substr(first.size() - expected.size()), expected);
    EXPECT_EQ(messages()[1], "Draw the triangle.");
}

TEST_F(LawOfSinesTest, EveryWorkedSolutionPlaysToItsEnd)
{
    sweep(a1011, howtoa1011, {2, 1, 6, 1, 1}, solutionSeeds(8));
}

TEST_F(LawOfSinesTest, ScreenshotOfTheAmbiguousCase)
{
    if (!std::getenv("VOVEVEZ_SHOTS")) GTEST_SKIP();
    shootMidAndEnd(a1011, howtoa1011, 3, 1, 7, 4, "s1011_level3");
    platform::saveSurfaceImage(*FigureBox, "/tmp/shots/s1011_level3_figure.png");
}

// Through the lesson window: the area level calls no chooser, so it is one type and one right
// answer passes it.
class LawOfSinesLessonTest : public testing::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        testing::signInToAFreshLesson("10.11 The Law Of Sines");
        CHAPter = 10;
        SECT = 11;
        lessonX = 11;
    }
};

TEST_F(LawOfSinesLessonTest, TheAreaLevelIsPassedByOneRightAnswer)
{
    level = 3;
    LF->Show();
    platform::DoEvents();
    ASSERT_TRUE(LF->PicLEVEL(4).click());
    platform::DoEvents();
    ASSERT_EQ(level, 4);
    testing::answerLevelRightInTheWindow(4, 1);
    ASSERT_FALSE(platform::DialogScript::shown().empty());
    EXPECT_EQ(platform::DialogScript::shown().back().prompt, testing::levelPassedMessage(4));
    EXPECT_EQ(level, 5);
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(LawOfSinesTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "36.2", "right"},
        {1, 1, 1, "36.20", "right"},
        {1, 1, 1, "36", "wrong"},  // not to the nearest tenth
        {2, 1, 1, "53.9{deg}", "right"},
        {2, 1, 1, "53.9", "right"},
        {2, 1, 1, "53.8{deg}", "wrong"},
        {3, 2, 1, "no", "right"},
        {3, 2, 1, "0", "wrong"},
    };
    testing::expectNotationVerdicts(a1011, cases);
}

// The side or angle asked for by its letter may be named before its value; another letter may
// not, and a side takes no degree mark.
TEST_F(LawOfSinesTest, TheAskedSideOrAngleNamedBeforeItsValue)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "a=36.2", "right"},
        {1, 1, 1, "c=36.2", "wrong"},
        {1, 1, 1, "36.2{deg}", "wrong"},
        {2, 1, 1, "A=53.9{deg}", "right"},
        {2, 1, 1, "A=53.9", "right"},
        {2, 1, 1, "53.9{deg}=A", "right"},
        {2, 1, 1, "B=53.9{deg}", "wrong"},
        {2, 1, 1, "C=53.9{deg}", "wrong"},
        {2, 1, 1, "A=53.8{deg}", "wrong"},
        {3, 1, 1, "B=124.7{deg}", "right"},
        {3, 1, 1, "A=124.7{deg}", "wrong"},
    };
    testing::expectNotationVerdicts(a1011, cases);
}

}  // namespace
}  // namespace vovevez
