// Section 10.11: the triangles and keys recomputed with plain arithmetic over many seeds, the
// ambiguous case with and without a solution, the worked solutions' figure and last steps, and
// the area level passed through the lesson window by one right answer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boxes/figure_box.h"
#include "chapters/ch10/ch10.h"
#include "entry/type_answer.h"
#include "lesson/lesson_form.h"
#include "platform/dialogs.h"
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
