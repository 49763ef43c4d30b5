// Section 7.11: the generator's records on fixed seeds, the intercepts and the missing
// denominators checked with plain arithmetic over many seeds, the types alternating, the plotted
// intercepts judged in any order, and the worked solutions of the three levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "chapters/ch07/ch07.h"
#include "chapters/ch07/common.h"
#include "conic_checks.h"
#include "graphing/graphing.h"
#include "graph_points.h"
#include "lesson/answer_judge.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using EllipseTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;
using testing::holdsAt;
using testing::pointOf;

std::string drawnNow() { return std::to_string(X(0)) + "," + std::to_string(Y(0)); }

const Case cases[] = {
    {1, 1, 3, "1,5", "\\x\x1E" "2\x1F/1\\+\\y\x1E" "2\x1F/25\\=1\\", "(1,0),(-1,0)", "(1,0),(-1,0)", "(-1,0),(1,0)"},
    {1, 2, 11, "2,4", "\\x\x1E" "2\x1F/4\\+\\y\x1E" "2\x1F/16\\=1\\", "(0,4),(0,-4)", "(0,4),(0,-4)", "(0,-4),(0,4)"},
    {2, 1, 12, "4,6", "\\x\x1E" "2\x1F/?\\+\\\\y\x1E" "2\x1F/ 36\\=1\\", "16", "16", ""},
    {2, 2, 57, "2,3", "\\x\x1E" "2\x1F/ 4\\+\\\\y\x1E" "2\x1F/?\\=1\\", "9", "9", ""},
    {3, 0, 12, "4,6", "\\x\x1E" "2\x1F/16\\+\\y\x1E" "2\x1F/36\\=1\\", "(4,0)(-4,0)(0,6)(0,-6)", "(4,0)(-4,0)(0,6)(0,-6)", ""},
};

TEST_F(EllipseTest, RecordsOnFixedSeeds)
{
    expectRecords(a711, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 3);
        EXPECT_EQ(CENTER, "tab3");
        EXPECT_EQ(maxTIPE, c.level <= 2 ? 2 : 0);
        EXPECT_EQ(CPTplot, c.level == 2 ? 6 : 0);
        EXPECT_EQ(STUans, c.level == 3 ? "ellipse" : "");
        EXPECT_EQ(TOTALstuPOINTS, c.level == 3 ? 4 : 0);
        EXPECT_EQ(STUplot, c.level == 3 ? 8 : 0);
        const char* asked[] = {"What are the x-intercepts?", "What are the y-intercepts?", "What is the missing number?",
                               "What is the missing number?", "Graph the 4 intercepts."};
        EXPECT_EQ(INSTRUCTIONS, asked[c.level == 1 ? c.type - 1 : c.level == 2 ? 2 + c.type - 1 : 4]);
    });
    build(a711, 4, 0, 3);
    EXPECT_EQ(level, 3);
}

// Over every level and type: a != b within 1..6, the four intercepts on the equation shown, the
// answer the asked intercepts in both orders, the missing denominator the square of the asked
// semi-axis, and level 3's key the four points in order.
TEST_F(EllipseTest, InterceptsAndDenominatorsOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A711_SEEDS", 1000);
    forEveryProblem(a711, 3, 2, seeds, [&](std::int32_t lvl, std::int32_t type) {
        const int a = X(0), b = Y(0);
        ASSERT_NE(a, b);
        ASSERT_TRUE(a >= 1 && a <= 6 && b >= 1 && b <= 6);
        const std::string xs[] = {"(" + std::to_string(a) + ",0)", "(" + std::to_string(-a) + ",0)"};
        const std::string ys[] = {"(0," + std::to_string(b) + ")", "(0," + std::to_string(-b) + ")"};
        for (int n = 0; n < 2; ++n) {
            ASSERT_EQ(CPTxy(1 + n), xs[n]);
            ASSERT_EQ(CPTxy(3 + n), ys[n]);
            ASSERT_TRUE(holdsAt(eqELLIPSE, Exact(pointOf(xs[n]).x), Exact(0)));
            ASSERT_TRUE(holdsAt(eqELLIPSE, Exact(0), Exact(pointOf(ys[n]).y)));
        }
        // A point off the axes is not on it (the ellipse is no circle of radius a).
        ASSERT_FALSE(holdsAt(eqELLIPSE, Exact(0), Exact(a)));
        if (lvl == 1) {
            ASSERT_EQ(TIPE, type);
            const std::string* pair = type == 1 ? xs : ys;
            ASSERT_EQ(CPT, pair[0] + "," + pair[1]);
            ASSERT_EQ(altCPT, pair[1] + "," + pair[0]);
            ASSERT_EQ(PROBLEM, eqELLIPSE);
        } else if (lvl == 2) {
            const int side = type == 1 ? a : b;
            ASSERT_EQ(CPT, std::to_string(side * side));
            // The "?" stands where the asked denominator belongs.
            const auto mark = PROBLEM.find('?');
            ASSERT_NE(mark, std::string::npos);
            ASSERT_EQ(PROBLEM.find('y') < mark, type == 2);
        } else {
            ASSERT_EQ(TIPE, 0);
            ASSERT_EQ(CPT, xs[0] + xs[1] + ys[0] + ys[1]);
        }
        ASSERT_EQ(ANS, CPT);
    });
}

// With both types open the chooser alternates them from one problem to the next.
TEST_F(EllipseTest, TheTwoTypesAlternate)
{
    for (std::int32_t lvl : {1, 2}) {
        TIPES = "";
        PREVtipe = 0;
        std::int32_t before = 0;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            clearProblemRecord();
            level = lvl;
            platform::Randomize(seed);
            runGenerator(a711);
            ASSERT_NE(TIPE, before) << "level " << lvl << " seed " << seed;
            before = TIPE;
        }
    }
}

// The four intercepts clicked in another order than the key's are judged right; three of them,
// or one twice, are not.
TEST_F(EllipseTest, PlottedInterceptsInAnyOrderAreRight)
{
    buildFromTable(a711, cases, 3, 0);
    const auto judged = [](const std::vector<std::string>& clicked) {
        for (int n = 1; n <= 9; ++n) STUxy(n) = n <= static_cast<int>(clicked.size()) ? clicked[n - 1] : "";
        STU = "";
        applyGraphAnswer();
        judgeAnswer();
        return v;
    };
    EXPECT_EQ(judged({CPTxy(4), CPTxy(1), CPTxy(3), CPTxy(2)}), "right");
    EXPECT_EQ(judged({CPTxy(2), CPTxy(4), CPTxy(1), CPTxy(3)}), "right");
    EXPECT_NE(judged({CPTxy(1), CPTxy(2), CPTxy(3)}), "right");
    EXPECT_NE(judged({CPTxy(1), CPTxy(1), CPTxy(3), CPTxy(4)}), "right");
}

class EllipseSolutionTest : public EllipseTest {
protected:
    void playCase(std::int32_t lvl, std::int32_t type)
    {
        buildFromTable(a711, cases, lvl, type);
        LF->graph.setWidth(4800);
        LF->graph.setHeight(4800);
        LF->graph.Cls();
        // The paper of a plotted answer is laid with the problem; level 3 draws on it as it is.
        if (lvl == 3) showgraph();
        play(howtoa711);
    }

    // The indexes in the paper's record of the first and the last small ellipse dot (radius 1),
    // or the record's size when there is none; and of the first and the last blue intercept dot.
    static bool curveDot(const platform::DrawOp& op) { return op.kind == platform::DrawKind::Circle && op.radius == 1; }
    static bool blueDot(const platform::DrawOp& op)
    {
        return op.kind == platform::DrawKind::Circle && op.radius == 2 && op.color == 16711680;
    }
    static std::size_t firstCurveDot()
    {
        const auto& record = LF->graph.drawRecord();
        for (std::size_t n = 0; n < record.size(); ++n)
            if (curveDot(record[n])) return n;
        return record.size();
    }
    static std::size_t lastCurveDot()
    {
        const auto& record = LF->graph.drawRecord();
        for (std::size_t n = record.size(); n-- > 0;)
            if (curveDot(record[n])) return n;
        return record.size();
    }
    static std::size_t firstBlueDot()
    {
        const auto& record = LF->graph.drawRecord();
        for (std::size_t n = 0; n < record.size(); ++n)
            if (blueDot(record[n])) return n;
        return record.size();
    }
    static std::size_t lastBlueDot()
    {
        const auto& record = LF->graph.drawRecord();
        std::size_t last = 0;
        for (std::size_t n = 0; n < record.size(); ++n)
            if (blueDot(record[n])) last = n;
        return last;
    }
    // The blue intercept dots, each place once, in the order first drawn.
    static std::vector<std::pair<double, double>> interceptDots()
    {
        std::vector<std::pair<double, double>> out;
        for (const auto& dot : testing::dotsOnPaper(2, 16711680))
            if (std::find(out.begin(), out.end(), dot) == out.end()) out.push_back(dot);
        return out;
    }
};

TEST_F(EllipseSolutionTest, InterceptsThenTheEllipse)
{
    playCase(1, 1);
    const int a = X(0);
    EXPECT_EQ(messages(), (std::vector<std::string>{" Start with the Standard form of the equation of an ellipse.",
                                                    " Rewrite the equation with squares in the denominators.",
                                                    " The x-intercepts are (a,0),(-a,0)", " The x-intercepts are (a,0),(-a,0)"}));
    EXPECT_EQ(interceptDots(), (std::vector<std::pair<double, double>>{{12.0 * a, 0}, {-12.0 * a, 0}}));
    // Plotted before the curve, and in sight over it at the end.
    EXPECT_LT(firstBlueDot(), firstCurveDot());
    EXPECT_LT(firstCurveDot(), LF->graph.drawRecord().size());
    EXPECT_GT(lastBlueDot(), lastCurveDot());
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());

    playCase(3, 0);
    const int b = Y(0);
    EXPECT_EQ(messages()[0], "The x-intercepts are the square roots of the first denominator " + ch07::num(X(0) * X(0)));
    EXPECT_EQ(messages()[3], "The y-intercepts are the square roots of the second denominator " + ch07::num(b * b));
    EXPECT_EQ(messages()[4], " The y-intercepts are (0, " + std::to_string(b) + "),(0,-" + std::to_string(b) + ")");
    EXPECT_EQ(interceptDots().size(), 4u);
    EXPECT_LT(firstBlueDot(), firstCurveDot());
    EXPECT_EQ(steps.size(), 6u);
    // Every intercept shows over the thick band of the ellipse: the last drawing that covers its
    // centre is its own blue dot.
    const auto& record = LF->graph.drawRecord();
    for (const auto& [x, y] : interceptDots()) {
        std::size_t last = record.size();
        for (std::size_t n = 0; n < record.size(); ++n)
            if (record[n].kind == platform::DrawKind::Circle &&
                std::hypot(record[n].x - x, record[n].y - y) < record[n].radius + 1)
                last = n;
        ASSERT_LT(last, record.size());
        EXPECT_TRUE(blueDot(record[last])) << "(" << x / 12 << "," << y / 12 << ") lies under entry " << last;
    }
}

TEST_F(EllipseSolutionTest, MissingDenominatorBesideTheSemiAxis)
{
    playCase(2, 2);
    const int b = Y(0);
    EXPECT_EQ(messages().back(), " Square b.");
    EXPECT_EQ(messages()[2], " The y-intercepts are  (0,b),(0,-b)\r The y-intercepts are " + Yint1 + "," + Yint2);
    // The square is printed on the row of "b=", after it.
    const auto semiAxis = runOf("b=" + ch07::num(b));
    const auto square = runOf(std::to_string(b * b));
    EXPECT_EQ(semiAxis.y, square.y);
    EXPECT_LT(semiAxis.x, square.x);
    // No ellipse is drawn again.
    EXPECT_EQ(firstCurveDot(), LF->graph.drawRecord().size());
}

TEST_F(EllipseSolutionTest, EverySolutionRunsToItsEnd) { sweep(a711, howtoa711, {2, 2, 1}, 6); }

TEST_F(EllipseSolutionTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    playCase(3, 0);
    saveShots("s711_intercepts_end");
    platform::saveSurfaceImage(LF->graph, "/tmp/shots/s711_intercepts_end_graph.png");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s711_intercepts_end_graph.png"));
}

TEST_F(EllipseTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 2, 1, "(0,-5),(0,5)", "right"},
        {1, 2, 1, "(0, 5), (0, -5)", "right"},
        {1, 2, 1, "(0,{pm}5)", "right"},
        {1, 2, 1, "(5,0),(-5,0)", "wrong"},     // the pairs swapped: the x-intercepts' places
        {1, 2, 1, "(0,25),(0,-25)", "wrong"},   // the denominator, not its root
        {1, 2, 1, "(0,5)", "wrong"},            // one intercept of two
        {2, 1, 1, "+16", "right"},
        {2, 1, 1, "16.0", "right"},
        {2, 1, 1, "4", "wrong"},  // the semi-axis, not its square
    };
    testing::expectNotationVerdicts(a711, cases);
}

}  // namespace
}  // namespace vovevez
