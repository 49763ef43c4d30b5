// Section 9.3: the shift problems' records and keys over many seeds, the typed problem's function
// and marked points recomputed from the base and the shift, and the worked solutions: the shifts
// explained and applied (whatever the student had pressed), the asymptote and the base read off
// the graph.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "chapters/ch09/ch09.h"
#include "graph_points.h"
#include "graphing/graphing.h"
#include "lesson/lesson_form.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using ShiftedExponentialsTest = testing::SolutionTest;

std::string shiftKey(int h, int k, int reflection)
{
    return std::to_string(h) + "," + std::to_string(k) + "," + std::to_string(reflection);
}

TEST_F(ShiftedExponentialsTest, ChosenProblems)
{
    ASSERT_NE(seedWhere(a903, 1, 1, [] { return cptvSHIFT == 4; }), 0u);
    EXPECT_EQ(CPT, "0,4,1");
    EXPECT_EQ(PROBLEM, "f(x)=" + std::to_string(static_cast<int>(BASE)) + "\x1Ex\x1F+4");

    ASSERT_NE(seedWhere(a903, 2, 2, [] { return cpthSHIFT == -3; }), 0u);
    EXPECT_EQ(PROBLEM, "f(x)=" + std::to_string(static_cast<int>(BASE)) + "\x1Ex-3\x1F");
    EXPECT_EQ(CPT, "-3,0,1");
    EXPECT_EQ(INSTRUCTIONS, "Graph the function using the SHIFT buttons.");

    ASSERT_NE(seedWhere(a903, 4, 2, [] { return BASE == 3 && cptvSHIFT == -2; }), 0u);
    EXPECT_EQ(PROBLEM, "f(x)=3\x1E-x\x1F-2");
    EXPECT_EQ(CPT, "0,-2,-1");
    EXPECT_EQ(CPTgraph, "negexp");
    EXPECT_EQ(STUREFLECT, -1);
    EXPECT_FALSE(LF->ReflectXaxis.isEnabled());

    ASSERT_NE(seedWhere(a903, 5, 2, [] { return REFLECT == -1 && BASE == 3 && vSHIFT == -2; }), 0u);
    EXPECT_EQ(ANS, "f(x)=3\x1E-x\x1F-2");
    EXPECT_EQ(CPT, "f(x)=3^{-x}-2");
    EXPECT_EQ(CPTxy(1) + CPTxy(2) + CPTxy(3), "(0,-1)(-1,1)(-2,7)");
    EXPECT_EQ(p + Q + R, "(0,-1)(-1,1)(-2,7)");
    EXPECT_EQ(CPTplot, 9);
    EXPECT_EQ(STUans, "");
    EXPECT_EQ(INSTRUCTIONS, "What is the function for the graph? Start your answer with f(x)=");
    EXPECT_EQ(PREV, CPT);
}

// Levels 1 to 4 over many seeds: the key is the problem's own shifts and reflection, and the
// student starts from the unshifted graph with no old point marked.
TEST_F(ShiftedExponentialsTest, ShiftKeysOverManySeeds)
{
    const std::int32_t types[] = {2, 2, 4, 2};
    for (std::int32_t lvl = 1; lvl <= 4; ++lvl) {
        for (std::int32_t type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= 100; ++seed) {
                CPTxy(1) = "(9,9)";
                build(a903, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " " << CPT);
                const int h = cpthSHIFT, k = cptvSHIFT, reflection = cptREFLECT;
                ASSERT_TRUE(BASE == 2 || BASE == 3);
                ASSERT_EQ(reflection, lvl == 4 ? -1 : 1);
                ASSERT_EQ(h != 0, lvl == 2 || lvl == 3);
                ASSERT_EQ(k != 0, lvl != 2);
                ASSERT_LE(std::abs(h), 5);
                ASSERT_LE(std::abs(k), 5);
                const bool hNegative = lvl == 2 ? type == 2 : lvl == 3 && type >= 3;
                const bool kNegative = lvl == 3 ? type == 2 || type == 4 : lvl != 2 && type == 2;
                if (h != 0) { ASSERT_EQ(h < 0, hNegative); }
                if (k != 0) { ASSERT_EQ(k < 0, kNegative); }
                ASSERT_EQ(CPT, shiftKey(h, k, reflection));
                // The shown function: b^(x+h) + k in the display notation.
                std::string shown = "f(x)=" + std::to_string(static_cast<int>(BASE)) + "\x1E" +
                                    (reflection == -1 ? "-" : "") + "x";
                if (h != 0) shown += (h > 0 ? "+" : "") + std::to_string(h);
                shown += "\x1F";
                if (k != 0) shown += (k > 0 ? "+" : "") + std::to_string(k);
                ASSERT_EQ(PROBLEM, shown);
                ASSERT_EQ(hSHIFT, 0);
                ASSERT_EQ(vSHIFT, 0);
                ASSERT_EQ(STUREFLECT, reflection);
                ASSERT_EQ(STUans, "shift");
                ASSERT_EQ(CPTplot, 9);
                ASSERT_EQ(CPTxy(1), "");
            }
        }
    }
}

// Level 5 over many seeds: the marked points lie on b^(+-x) + k, rounded, at x = 0, +-1, +-2.
TEST_F(ShiftedExponentialsTest, MarkedPointsLieOnTheFunction)
{
    for (const std::int32_t type : {1, 2}) {
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            build(a903, 5, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << ANS);
            ASSERT_TRUE(REFLECT == 1 || REFLECT == -1);
            ASSERT_TRUE(vSHIFT != 0 && std::abs(vSHIFT) <= 5);
            ASSERT_EQ(vSHIFT < 0, type == 2);
            ASSERT_EQ(hSHIFT, 0);
            for (int n = 1; n <= 3; ++n) {
                const int x = REFLECT * (n - 1);
                const double y = std::pow(BASE, REFLECT * x) + vSHIFT;
                ASSERT_EQ(CPTxy(n), "(" + std::to_string(x) + "," + std::to_string(static_cast<int>(y)) + ")");
            }
            const std::string k = (vSHIFT > 0 ? "+" : "") + std::to_string(vSHIFT);
            const std::string b = std::to_string(static_cast<int>(BASE));
            ASSERT_EQ(CPT, "f(x)=" + b + "^{" + (REFLECT == -1 ? "-" : "") + "x}" + k);
            ASSERT_EQ(ANS, "f(x)=" + b + "\x1E" + (REFLECT == -1 ? "-" : "") + "x\x1F" + k);
            ASSERT_EQ(CPTgraph, REFLECT == 1 ? "exp" : "negexp");
        }
    }
}

class ShiftedExponentialsSolutionTest : public ShiftedExponentialsTest {
protected:
    void SetUp() override
    {
        ShiftedExponentialsTest::SetUp();
        LF->graph.setWidth(4800);
        LF->graph.setHeight(4800);
    }
    // The dots of radius 1 drawn in `colour`, in graph units.
    static std::vector<std::pair<double, double>> dots(platform::Color colour)
    {
        std::vector<std::pair<double, double>> out;
        for (const platform::DrawOp& op : LF->graph.drawRecord())
            if (op.kind == platform::DrawKind::Circle && op.radius == 1 && op.color == colour)
                out.emplace_back(op.x / 12, op.y / 12);
        return out;
    }
    // True when some dot of `colour` lies on y = b^(+-(x+h)) + k.
    static bool curveOf(platform::Color colour, int h, int k)
    {
        const auto all = dots(colour);
        if (all.empty()) return false;
        for (const auto& [x, y] : all) {
            const double expected = std::pow(BASE, REFLECT == -1 || CPTgraph == "negexp" ? -(x + h) : x + h) + k;
            if (std::fabs(expected - y) > 1e-6) return false;
        }
        return true;
    }
};

// The student pressed shifts of their own; the solution erases that curve and ends with the red
// curve at exactly the problem's shifts, also where one of them is 0.
TEST_F(ShiftedExponentialsSolutionTest, TheRedCurveHasTheProblemsShiftsWhateverWasPressed)
{
    const struct {
        std::int32_t level, type;
        int pressedH, pressedK;
    } cases[] = {{1, 1, 2, 1}, {2, 2, -1, 3}, {3, 4, 1, 1}, {4, 2, -2, 0}};
    for (const auto& c : cases) {
        build(a903, c.level, c.type, 5);
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ": " << PROBLEM);
        REFLECT = cptREFLECT;
        showgraph();
        hSHIFT = static_cast<std::int16_t>(c.pressedH);
        vSHIFT = static_cast<std::int16_t>(c.pressedK);
        drawshiftedGRAPH();
        play(howtoa903);
        EXPECT_EQ(hSHIFT, cpthSHIFT);
        EXPECT_EQ(vSHIFT, cptvSHIFT);
        EXPECT_TRUE(curveOf(255, cpthSHIFT, cptvSHIFT));
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        if (c.level == 3) {
            std::filesystem::create_directories("/tmp/shots");
            platform::saveSurfaceImage(LF->graph, "/tmp/shots/shifted_exponential_end_graph.png");
            saveShots("shifted_exponential_end");
        }
    }
}

TEST_F(ShiftedExponentialsSolutionTest, ShiftExplanations)
{
    ASSERT_NE(seedWhere(a903, 2, 2, [] { return cpthSHIFT == -3; }), 0u);
    play(howtoa903);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Start with the basic exponential growth  graph.",
                              "The constant -3 in the exponent after the x means that the graph is shifted to the RIGHT 3.",
                              "There is NO vertical shift because there is no constant after the exponential.",
                              "",
                          }));
    ASSERT_NE(seedWhere(a903, 4, 1, [] { return cptvSHIFT == 2; }), 0u);
    play(howtoa903);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Start with the basic exponential decay  graph.",
                              "There is NO horizontal shift because the exponent is just x with a constant after it.",
                              "The constant  2 at the end means the graph is shifted UP 2.",
                              "",
                          }));
}

// Level 5 in the decay case: the asymptote y = k drawn, the point at x = -1 marked, the base found.
TEST_F(ShiftedExponentialsSolutionTest, TheFunctionIsReadOffItsGraph)
{
    ASSERT_NE(seedWhere(a903, 5, 2, [] { return REFLECT == -1 && BASE == 3 && vSHIFT == -2; }), 0u);
    showgraph();
    play(howtoa903);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Start with the basic exponential decay  graph.",
                              "As x increases the function decreases. Therefore, it is a function of exponential "
                              "DECAY: f(x)=base\x1E-x\x1F",
                              "The graph is asymptotic to the line y=-2. Therefore, it was shifted DOWN  2",
                              "When x=-1 the value of the function is  1. Subtract the shift -2 to get the base. The "
                              "result is the base.",
                              ANS,  // the function printed last, then a bare pause
                          }));
    EXPECT_EQ(solutionRuns(), "f(x)=base|-x|f(x)=base|-x|-2|base=1-(-2)|base=1+2=3|f(x)=3|-x|-2");
    // The asymptote: a blue line along y = -2.
    bool asymptote = false;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        asymptote = asymptote || (op.kind == platform::DrawKind::Line && op.color == 16711680 && op.y == -24 &&
                                  op.y2 == -24 && op.x != op.x2);
    EXPECT_TRUE(asymptote);
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// The typed function of the last level: right answers in the notations a student writes, and the
// classic wrong ones.
TEST_F(ShiftedExponentialsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {5, 0, 1, "f(x)=3{up}x{down}+4", "right"},
        {5, 0, 1, "f(x)=4+3{up}x", "right"},
        {5, 0, 1, "f(x)=(3{up}x{down})+4", "right"},
        {5, 0, 1, "f(x)=3{up}x{down}-4", "wrong"},  // sign slip in the vertical shift
        {5, 0, 1, "f(x)=3{up}-x{down}+4", "wrong"},  // reflected
        {5, 0, 1, "f(x)=4{up}x{down}+3", "wrong"},   // base and shift swapped
        {5, 0, 1, "f(x)=3{up}x+4", "wrong"},         // a horizontal shift instead of a vertical one
        {5, 0, 1, "3{up}x{down}+4", "wrong"},        // the answer is to start with f(x)=
        {5, 0, 2, "f(x)=3{up}-x{down}+4", "right"},
        {5, 0, 2, "f(x)=4+3{up}-x", "right"},
        {5, 0, 2, "f(x)=3{up}x{down}+4", "wrong"},  // the reflection left out
    };
    testing::expectNotationVerdicts(a903, cases);
}

}  // namespace
}  // namespace vovevez
