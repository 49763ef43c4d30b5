// Section 10.6: the plotted points recomputed from the angle, the candidates and their order, the
// factors and shifts of the named and moved curves over many seeds, the type alternation and level
// completion, and the worked solutions: key points, plotted points, periods, the upside-down curve
// and the shifted curve left in place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "chapters/ch10/ch10.h"
#include "graphing/paper_tools.h"
#include "graphing/graphing.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "platform/runtime.h"
#include "platform/screenshot.h"
#include "platform/waits.h"
#include "solution_support.h"
#include "typed_check.h"
#include "support/fresh_lesson.h"
#include "support/temporary_folder.h"

namespace vovevez {
namespace {

using TrigGraphsTest = testing::SolutionTest;

double exactValue(int type, double degrees)
{
    const double a = M_PI * degrees / 180;
    return type == 1 ? std::sin(a) : type == 2 ? std::cos(a) : std::tan(a);
}

// The lattice point of the angle: (x/15, 2f(x) rounded).
std::string latticePoint(int type, int degrees)
{
    const long row = std::lround(2 * exactValue(type, degrees));
    return "(" + std::to_string(degrees / 15) + "," + std::to_string(row) + ")";
}

TEST_F(TrigGraphsTest, PlottedPointsFromChosenIndexes)
{
    struct Case {
        int type;
        std::vector<int> indexes;  // as drawn, rejected draws included
        int x0, x1, x2;
        const char* key;
    };
    const Case cases[] = {
        {1, {5, 4, 2}, 150, 30, 180, "(10,1)(2,1)(12,0)"},
        {1, {7, 9, 1}, 270, 0, 360, "(18,-2)(0,0)(24,0)"},
        {2, {5, 3, 4}, 90, 120, 180, "(6,0)(8,-1)(12,-2)"},
        {3, {4, 6, 5}, 135, 225, 180, "(9,-2)(15,2)(12,0)"},
        // 90 and 270 degrees and a repeat are drawn again for tan.
        {3, {3, 7, 2, 8, 2, 7, 1}, 0, 315, 45, "(0,0)(21,-2)(3,2)"},
    };
    for (const Case& c : cases) {
        std::vector<double> fractions;
        for (int index : c.indexes) fractions.push_back(drawOf(index, 1, 9));
        platform::queueRnd(fractions);
        build(a1006, 2, c.type, 1);
        SCOPED_TRACE(::testing::Message() << "type " << c.type << ": " << CPT);
        EXPECT_EQ(X(0), c.x0);
        EXPECT_EQ(X(1), c.x1);
        EXPECT_EQ(X(2), c.x2);
        EXPECT_EQ(CPT, c.key);
        EXPECT_EQ(ANS, CPT);
        EXPECT_EQ(CPTxy(1) + CPTxy(2) + CPTxy(3), c.key);
        EXPECT_EQ(STUplot, 10 + c.type);
        EXPECT_EQ(TOTALstuPOINTS, 3);
    }
    platform::queueRnd({drawOf(5, 1, 9), drawOf(4, 1, 9), drawOf(2, 1, 9)});
    build(a1006, 2, 1, 1);
    EXPECT_EQ(PROBLEM, "y=sin`x\x1F");
    EXPECT_EQ(STUans, "sin");
    EXPECT_EQ(INSTRUCTIONS, "Graph 3 points using the 3  x-values:\rx= 150``x= 30``x= 180");
    EXPECT_EQ(Hunit, 15);
    EXPECT_EQ(Vunit, 1);
}

// Level 2 over many seeds: three different candidates of the type's angle, never 90 or 270 for tan,
// each point recomputed from the exact function value, and no "-0".
TEST_F(TrigGraphsTest, PlottedPointsOverManySeeds)
{
    const int base[] = {30, 60, 45};
    for (int type = 1; type <= 3; ++type) {
        const int d = base[type - 1];
        const std::set<int> candidates = {0, d, 90, 180 - d, 180, 180 + d, 270, 360 - d, 360};
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            build(a1006, 2, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << CPT);
            const std::set<int> shown = {X(0), X(1), X(2)};
            ASSERT_EQ(shown.size(), 3u);
            std::string key;
            for (int n = 0; n <= 2; ++n) {
                ASSERT_TRUE(candidates.count(X(n)));
                if (type == 3) { ASSERT_TRUE(X(n) != 90 && X(n) != 270); }
                key += latticePoint(type, X(n));
            }
            if (type == 3) ASSERT_LE(X(0), std::min(X(1), X(2)));
            else ASSERT_GE(X(2), std::max(X(0), X(1)));
            ASSERT_EQ(CPT, key);
            ASSERT_EQ(CPT.find("-0"), std::string::npos);
        }
    }
}

// The naming levels over many seeds: the function and its factors from their sets, the key
// rebuilt from them, and the shown answer typed back judged right.
TEST_F(TrigGraphsTest, NamedCurvesOverManySeeds)
{
    auto text = [](double x) {
        std::string t = platform::Str(x);
        return t[0] == ' ' ? t.substr(1) : t;
    };
    for (int lvl : {1, 3, 4, 5, 6, 8}) {
        const int types = lvl == 1 || lvl == 8 ? 3 : 2;
        for (int type = 1; type <= types; ++type) {
            for (std::uint64_t seed = 1; seed <= 60; ++seed) {
                build(a1006, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": " << ANS);
                const std::string f = std::string(lvl == 8 ? "cscseccot" : "sincostan").substr(3 * (type - 1), 3);
                ASSERT_EQ(CPTgraph, f);
                ASSERT_EQ(CPTplot, (lvl == 8 ? 13 : 10) + type);
                ASSERT_EQ(PROBLEM, "y=?");
                const double a = AMP, b = CYCLE;
                if (lvl == 3 || lvl == 5) { ASSERT_TRUE(a == .5 || a == 1.5 || a == 2 || a == 2.5 || a == 3 || a == 3.5); }
                if (lvl == 6) { ASSERT_TRUE(a == -.5 || a == -1.5 || a == -2 || a == -2.5 || a == -3 || a == -3.5); }
                if (lvl == 4 || lvl == 5) { ASSERT_TRUE(b == 2 || b == 3 || b == 4); }
                std::string key = f + "x";
                if (lvl == 4) key = f + text(b) + "x";
                if (lvl == 5) key = text(a) + f + text(b) + "x";
                if (lvl == 3 || lvl == 6) key = text(a) + f + "x";
                ASSERT_EQ(CPT, key);
                ASSERT_EQ(verdictOn(typedAnswer(ANS)), "right");
            }
        }
    }
    forceTIPE(2);
    build(a1006, 5, 2, 1);
    EXPECT_EQ(INSTRUCTIONS, "Name this cos  graph. Complete the equation.");
    build(a1006, 3, 1, 1);
    EXPECT_EQ(INSTRUCTIONS, "Name this sin graph. Complete the equation.");
}

TEST_F(TrigGraphsTest, ShiftedCurveKeys)
{
    platform::queueRnd({drawOf(3, 1, 3), drawOf(2, 1, 5)});
    build(a1006, 7, 5, 1);
    EXPECT_EQ(CPT, "2,3,1");
    EXPECT_EQ(PROBLEM, "y=3+sin(`x`+30)");
    EXPECT_EQ(hSHIFT, 0);
    EXPECT_EQ(vSHIFT, 0);
    EXPECT_EQ(STUans, "shift");
    EXPECT_EQ(INSTRUCTIONS, "Graph the function using the SHIFT buttons.");

    for (int type = 1; type <= 12; ++type) {
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            build(a1006, 7, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM);
            const int h = cpthSHIFT, k = cptvSHIFT;
            ASSERT_EQ(h == 0, type == 3 || type == 4 || type == 7 || type == 8);
            ASSERT_EQ(k == 0, type <= 2);
            ASSERT_EQ(h < 0, type >= 9);
            ASSERT_EQ(k < 0, type >= 11);
            ASSERT_TRUE(std::abs(h) <= 5 && std::abs(k) <= 3);
            ASSERT_EQ(CPT, std::to_string(h) + "," + std::to_string(k) + ",1");
            const std::string f = type % 2 == 1 ? "sin" : "cos";
            ASSERT_EQ(CPTplot, type % 2 == 1 ? 11 : 12);
            std::string equation = "y=" + (k != 0 ? std::to_string(k) + "+" : std::string()) + f;
            if (h != 0) equation += "(`x`" + std::string(h > 0 ? "+" : "") + std::to_string(15 * h) + ")";
            else equation += "`x`";
            ASSERT_EQ(PROBLEM, equation);
            ASSERT_EQ(STUREFLECT, 1);
        }
    }
}

// Levels 2 to 6 as a lesson plays them: the previous type never comes again while another is
// open, every type comes, and the level is done once each was answered right.
TEST_F(TrigGraphsTest, TypesAlternateAndTheLevelCompletes)
{
    for (int lvl = 2; lvl <= 6; ++lvl) {
        const int types = lvl == 2 ? 3 : 2;
        TIPES = "";
        PREVtipe = 0;
        int previous = 0;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            build(a1006, lvl, 0, seed);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " seed " << seed << " marks " << TIPES);
            ASSERT_EQ(maxTIPE, types);
            ASSERT_EQ(static_cast<int>(TIPES.size()), types);
            int open = 0;
            for (char mark : TIPES) open += mark != 'x';
            if (open == 2) { ASSERT_NE(TIPE, previous); }
            previous = TIPE;
            // Answered right.
            TIPES[TIPE - 1] = 'x';
            if (TIPES == std::string(types, 'x')) break;
        }
        EXPECT_EQ(TIPES, std::string(types, 'x'));
    }
}

class TrigGraphsSolutionTest : public TrigGraphsTest {
protected:
    // The circles drawn on the trigonometric paper in `colour` with `radius`, as (x, y) pairs.
    std::vector<std::pair<double, double>> circles(platform::Color colour, double radius)
    {
        std::vector<std::pair<double, double>> out;
        const platform::DrawRecord& record = LF->TRIGgraph.drawRecord();
        for (std::size_t n = from; n < record.size(); ++n) {
            const platform::DrawOp& op = record[n];
            if (op.kind == platform::DrawKind::Circle && op.color == colour && op.radius == radius)
                out.emplace_back(op.x, op.y);
        }
        return out;
    }
    void playOnFreshPaper()
    {
        showTRIGgraph();
        from = LF->TRIGgraph.drawRecord().size();
        play(howtoa1006);
    }
    std::size_t from = 0;
};

TEST_F(TrigGraphsSolutionTest, KeyPointsOfTheCurves)
{
    buildFresh(a1006, 1, 1, 1);
    playOnFreshPaper();
    using P = std::pair<double, double>;
    EXPECT_EQ(circles(graphing::green, 10),
              (std::vector<P>{{0, 0}, {30, 12}, {90, 24}, {150, 12}, {180, 0}, {210, -12}, {270, -24}, {330, -12}, {360, 0}}));
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].text, "The graph is the sin curve.");
    EXPECT_EQ(steps[3].text,
              "The sin continues to fall and reaches -1 at 270*\rNote that the sin is NEGATIVE in the 3rd Quadrant.");
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());

    buildFresh(a1006, 8, 3, 1);
    playOnFreshPaper();
    EXPECT_EQ(circles(graphing::green, 10),
              (std::vector<P>{{15, 84}, {45, 24}, {90, 0}, {135, -24}, {165, -84}, {195, 84}, {225, 24}, {270, 0},
                              {315, -24}, {345, -84}}));
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[2].text, "The cot is UNDEFINED at 0*");
    EXPECT_EQ(steps[4].text.substr(steps[4].text.size() - 26), "The cot is UNDEFINED at 0*");
    EXPECT_EQ(steps[7].text.substr(steps[7].text.size() - 28), "The cot is UNDEFINED at 360*");
}

TEST_F(TrigGraphsSolutionTest, PlottingStepsThenTheCurve)
{
    platform::queueRnd({drawOf(5, 1, 9), drawOf(4, 1, 9), drawOf(2, 1, 9)});
    build(a1006, 2, 1, 1);
    playOnFreshPaper();
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].text, "Substitute x= 150 into the equation.The result is  .5. Graph the point.");
    EXPECT_EQ(steps[2].text, "Substitute x= 30 into the equation.The result is  .5. Graph the point.");
    EXPECT_EQ(steps[4].text, "Substitute x= 180 into the equation.The result is  0. Graph the point.");
    using P = std::pair<double, double>;
    EXPECT_EQ(circles(graphing::red, 8), (std::vector<P>{{150, 12}, {30, 12}, {180, 0}}));
    // The whole curve comes after the last pause, in blue.
    EXPECT_FALSE(circles(graphing::blue, 1).empty());
}

TEST_F(TrigGraphsSolutionTest, PeriodsAndTheUpsideDownCurve)
{
    for (int b = 2; b <= 4; ++b) {
        platform::queueRnd({drawOf(b, 2, 4)});
        build(a1006, 4, 1, 1);
        playOnFreshPaper();
        const std::string period = std::to_string(360 / b);
        ASSERT_EQ(steps.size(), 3u);
        EXPECT_EQ(steps[2].text, "Since the function has  " + std::to_string(b) + " cycles in 360* it does 1 cycle in 360\\ " +
                                     std::to_string(b) + "=" + period + "*. Thus, the PERIOD is " + period + "*");
    }
    platform::queueRnd({drawOf(3, 1, 7), drawOf(3, 2, 4)});
    build(a1006, 5, 2, 1);
    playOnFreshPaper();
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_NE(steps[3].text.find("the PERIOD is 120*"), std::string::npos);

    platform::queueRnd({drawOf(3, 1, 7)});
    buildFresh(a1006, 6, 1, 1);
    EXPECT_EQ(AMP, -1.5);
    playOnFreshPaper();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NE(steps[1].text.find("amplitude is 1.5. Multiply the function by-1.5."), std::string::npos);
    EXPECT_EQ(steps[2].text, "We use a NEGATIVE because the graph is UPSIDE DOWN.");
    // The red curve is the problem's -1.5 sin x over the black basic one.
    const auto red = circles(graphing::red, 1);
    int onCurve = 0;
    for (const auto& [x, y] : red) {
        if (x < 0 || x > 360) continue;
        ASSERT_NEAR(y, 24 * -1.5 * std::sin(M_PI * x / 180), 1e-3);
        ++onCurve;
    }
    EXPECT_GT(onCurve, 300);
    EXPECT_FALSE(circles(graphing::black, 1).empty());
}

TEST_F(TrigGraphsSolutionTest, ShiftedCurveMovesIntoPlace)
{
    platform::queueRnd({drawOf(3, 1, 3), drawOf(2, 1, 5)});
    build(a1006, 7, 5, 1);
    STUhSHIFT = -1;
    hSHIFT = -1;
    playOnFreshPaper();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].text, "Start with the basic sin graph.");
    EXPECT_EQ(steps[1].text, "The POSITIVE constant  3 at the beginning  3 means the graph is shifted UP 3.");
    EXPECT_EQ(steps[2].text, "The POSITIVE constant  30 after the angle x  2 means the graph is shifted LEFT 2.");
    EXPECT_EQ(hSHIFT, 2);
    EXPECT_EQ(vSHIFT, 3);
    EXPECT_EQ(STUhSHIFT, -1);

    // Only a horizontal shift: the start message, then directly the horizontal one.
    build(a1006, 7, 2, 1);
    playOnFreshPaper();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_NE(steps[1].text.find("after the angle x"), std::string::npos);
}

// --- through the lesson window ---

class TrigGraphsLessonTest : public testing::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        testing::signInToAFreshLesson("10.6 Graphs Of Sin, Cos, Tan, Csc, Sec and Cot Functions");
        CHAPter = 10;
        SECT = 6;
        lessonX = 6;
    }
    void TearDown() override
    {
        forceTIPE(0);
        TemporaryFolderTest::TearDown();
    }
};

// The moved curve's solution played step by step in the lesson window leaves the paper's shifts at
// the problem's own; the end is saved as a picture for the eye.
TEST_F(TrigGraphsLessonTest, LevelSevenAtTheEndOfItsSolution)
{
    level = 6;
    LF->Show();
    platform::DoEvents();
    forceTIPE(5);
    ASSERT_TRUE(LF->PicLEVEL(7).click());
    platform::DoEvents();
    ASSERT_EQ(level, 7);
    const std::string problem = PROBLEM;
    SCOPED_TRACE(problem);
    platform::setWaitAutoAdvance([&] {
        if (!LF->SeeSOLUTION.isVisible()) {
            paused = 2;
            return true;
        }
        LF->SeeSOLUTION.postClick();
        return true;
    });
    ASSERT_TRUE(LF->SeeSOLUTION.click());
    ASSERT_TRUE(LF->SeeSOLUTION.click());
    EXPECT_TRUE(LF->TRIGgraph.isVisible());
    EXPECT_EQ(hSHIFT, cpthSHIFT);
    EXPECT_EQ(vSHIFT, cptvSHIFT);
    std::filesystem::create_directories("/tmp/shots");
    ASSERT_TRUE(platform::saveScreenshot(*LF, "/tmp/shots/s1006_level7_end_window.png"));
}

// The typed names of the graphs: right answers in the notations a student writes, and the
// classic wrong ones.
TEST_F(TrigGraphsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "sin x", "right"},
        {1, 1, 1, "sin(x)", "right"},
        {1, 1, 1, "cosx", "wrong"},
        {3, 2, 1, "2cos(x)", "right"},
        {3, 2, 1, "(2)cosx", "right"},
        {3, 2, 1, "cos2x", "wrong"},  // the amplitude taken as the factor of the angle
        {5, 1, 3, "0.5sin4x", "right"},
        {5, 1, 3, ".5sin(4x)", "right"},
        {5, 1, 3, "4sin.5x", "wrong"},  // amplitude and factor swapped
        {6, 1, 5, "-1.50sinx", "right"},
        {6, 1, 5, "-(1.5sinx)", "right"},
        {6, 1, 5, "1.5sinx", "wrong"},  // the reflection left out
        {8, 2, 1, "sec x", "right"},
        {8, 2, 1, "cscx", "wrong"},
    };
    testing::expectNotationVerdicts(a1006, cases);
}

// "y=?": y may be named before the function; another letter may not.
TEST_F(TrigGraphsTest, TheAskedYNamedBeforeTheFunction)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "y=sinx", "right"},
        {1, 1, 1, "y=cosx", "wrong"},
        {1, 1, 1, "x=siny", "wrong"},
        {3, 2, 1, "y=2cosx", "right"},
    };
    testing::expectNotationVerdicts(a1006, cases);
}

}  // namespace
}  // namespace vovevez
