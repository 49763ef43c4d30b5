// Section 7.10: the generator's records on fixed seeds, both forms of the circle checked with
// plain arithmetic over many seeds, and the worked solutions with the circle they draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chapters/ch07/ch07.h"
#include "chapters/ch07/common.h"
#include "conic_checks.h"
#include "graph_points.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using CircleTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;
using testing::holdsAt;

std::string drawnNow() { return std::to_string(X(0)) + "," + std::to_string(Y(0)) + " r" + std::to_string(int(RADIUS)); }

const Case cases[] = {
    {1, 1, 3, "1,-4 r2", "(x-1)\x1E" "2\x1F+(y+4)\x1E" "2\x1F=4", "(1,-4)", "(1,-4)", ""},
    {2, 2, 4, "0,-6 r2", "x\x1E" "2\x1F+(y+6)\x1E" "2\x1F=4", "2", "2", ""},
    {3, 3, 7, "-3,0 r4", "x\x1E" "2\x1F+6x+y\x1E" "2\x1F=7", "(-3,0)", "(-3,0)", ""},
    {4, 4, 3, "0,0 r2", "x\x1E" "2\x1F+y\x1E" "2\x1F=4", "2", "2", ""},
    {4, 2, 5, "0,-2 r2", "x\x1E" "2\x1F+y\x1E" "2\x1F+4y=0", "2", "2", ""},
    {5, 1, 9, "5,2 r2", "What is the equation of the circle in standard form?", "(x-5)\x1E" "2\x1F+(y-2)\x1E" "2\x1F=4", "(x-5)^{2}+(y-2)^{2}=4", ""},
    {5, 3, 3, "1,0 r2", "What is the equation of the circle in standard form?", "(x-1)\x1E" "2\x1F+y\x1E" "2\x1F=4", "(x-1)^{2}+y^{2}=4", ""},
};

TEST_F(CircleTest, RecordsOnFixedSeeds)
{
    expectRecords(a710, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 5);
        EXPECT_EQ(maxTIPE, 4);
        const char* asked[] = {"What is the center of the circle?", "What is the radius of the circle?"};
        if (c.level <= 4) { EXPECT_EQ(INSTRUCTIONS, asked[(c.level - 1) % 2]); }
        EXPECT_EQ(CPTplot, c.level == 5 ? 5 : 0);
        EXPECT_EQ(CENTER, c.level == 5 ? "tab3" : "");
    });
    build(a710, 6, 1, 3);
    EXPECT_EQ(level, 5);
}

// Over every level and type: the centre where the type puts it, the circle within -8..8, both
// forms true at the four extreme points of the circle and false at its centre, and the key the
// centre, the radius or the standard form in comparison notation.
TEST_F(CircleTest, BothFormsOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A710_SEEDS", 1000);
    forEveryProblem(a710, 5, 4, seeds, [&](std::int32_t lvl, std::int32_t type) {
        const int h = X(0), k = Y(0), r = int(RADIUS);
        ASSERT_EQ(h == 0, type == 2 || type == 4);
        ASSERT_EQ(k == 0, type == 3 || type == 4);
        ASSERT_TRUE(std::abs(h) <= 6 && std::abs(k) <= 6 && r >= 1 && r <= 7);
        ASSERT_TRUE(std::abs(h) + r <= 8 && std::abs(k) + r <= 8);
        const int on[4][2] = {{h + r, k}, {h - r, k}, {h, k + r}, {h, k - r}};
        for (const auto& pt : on) {
            ASSERT_TRUE(holdsAt(STDeqCIRCLE, Exact(pt[0]), Exact(pt[1])));
            ASSERT_TRUE(holdsAt(eqCIRCLE, Exact(pt[0]), Exact(pt[1])));
        }
        ASSERT_FALSE(holdsAt(eqCIRCLE, Exact(h), Exact(k)));
        ASSERT_EQ(AMT1, r * r - h * h - k * k);
        switch (lvl) {
        case 1:
        case 3:
            ASSERT_EQ(CPT, "(" + std::to_string(h) + "," + std::to_string(k) + ")");
            ASSERT_EQ(PROBLEM, lvl == 1 ? STDeqCIRCLE : eqCIRCLE);
            break;
        case 2:
        case 4: ASSERT_EQ(CPT, std::to_string(r)); break;
        default:
            ASSERT_EQ(CPT.find(SQUARE), std::string::npos);
            ASSERT_TRUE(holdsAt(CPT, Exact(h + r), Exact(k)));
            ASSERT_TRUE(holdsAt(CPT, Exact(h), Exact(k - r)));
            ASSERT_EQ(ANS, STDeqCIRCLE);
            break;
        }
    });
}

class CircleSolutionTest : public CircleTest {
protected:
    void playCase(std::int32_t lvl, std::int32_t type)
    {
        buildFromTable(a710, cases, lvl, type);
        xunit = 1;
        yunit = 1;
        LF->graph.setWidth(4800);
        LF->graph.setHeight(4800);
        LF->graph.Cls();
        play(howtoa710);
    }

    // The unfilled circles of the paper drawn with width 3 (the problem's circle).
    static std::vector<platform::DrawOp> circlesDrawn()
    {
        std::vector<platform::DrawOp> out;
        for (const platform::DrawOp& op : LF->graph.drawRecord())
            if (op.kind == platform::DrawKind::Circle && op.radius > 4) out.push_back(op);
        return out;
    }
};

TEST_F(CircleSolutionTest, CentreReadThenTheCircleDrawn)
{
    playCase(1, 1);
    const int h = X(0), k = Y(0), r = int(RADIUS);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " This equation is in standard form.",
                              " For the coordinates of the center use the OPPOSITES of the numbers after to x and y.",
                              " The center is:" + CPT, " Click on see next step to see the circle. "}));
    EXPECT_EQ(testing::dotsOnPaper(2, 16711680), (std::vector<std::pair<double, double>>{{12.0 * h, 12.0 * k}}));
    const auto circles = circlesDrawn();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].x, 12.0 * h);
    EXPECT_EQ(circles[0].y, 12.0 * k);
    EXPECT_EQ(circles[0].radius, 12.0 * r);
    EXPECT_EQ(circles[0].drawWidth, 3);
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(CircleSolutionTest, RadiusOfTheExpandedFormByCompletingTheSquares)
{
    playCase(4, 4);
    const int r = int(RADIUS);
    EXPECT_EQ(messages().front(), " The equation is not in standard form.\r Complete the square for the x terms then "
                                  "complete the square for the y terms.");
    EXPECT_EQ(messages()[1], " Square half the coefficient of x.The coefficient of x= 0. Half of  0= 0. The square of  0= 0.");
    EXPECT_EQ(messages()[messages().size() - 2], " The radius=" + ch07::num(r));
    // x^2+y^2=4: the squares added are 0, the standard form is rewritten, then the root of 4.
    const std::string runs = solutionRuns();
    EXPECT_NE(runs.find("x|2|+0+y|2|+0=4+0+0|x|2|+y|2|=4|"), std::string::npos) << runs;
    EXPECT_EQ(runs.substr(runs.size() - 4), "|4=2");
    const auto root = runOf("=" + CPT);
    EXPECT_EQ(root.y, runOf(std::to_string(r * r)).y);
    ASSERT_EQ(circlesDrawn().size(), 1u);
    EXPECT_EQ(circlesDrawn()[0].radius, 12.0 * r);
}

TEST_F(CircleSolutionTest, StandardFormOfTheDrawnCircleWithItsRadius)
{
    playCase(5, 1);
    const int h = X(0), k = Y(0), r = int(RADIUS);
    EXPECT_EQ(messages().back(), " Simplify.");
    EXPECT_EQ(messages()[1], " Replace: h=" + ch07::num(h) + "  k=" + ch07::num(k));
    // The radius from the centre to the right, width 4, and no new circle.
    bool radiusDrawn = false;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        radiusDrawn = radiusDrawn || (op.kind == platform::DrawKind::Line && op.x == 12.0 * h && op.y == 12.0 * k &&
                                      op.x2 == 12.0 * (h + r) && op.y2 == 12.0 * k && op.drawWidth == 4);
    EXPECT_TRUE(radiusDrawn);
    EXPECT_TRUE(circlesDrawn().empty());
    // (x-5)^2+(y-2)^2 = 2^2: the general form, the centre put in, simplified, the radius put in.
    EXPECT_EQ(solutionRuns(), "(x-h)|2|+(y-k)|2|=r|2|(h,k)=(5,2)|(x-5)|2|+(y-2)|2|=r|2|(x-5)|2|+(y-2)|2|=r|2|"
                              "(x-5)|2|+(y-2)|2|=2|2|(x-5)|2|+(y-2)|2|=4");
}

TEST_F(CircleSolutionTest, EverySolutionRunsToItsEnd) { sweep(a710, howtoa710, {4, 4, 4, 4, 4}, 4); }

TEST_F(CircleSolutionTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    playCase(3, 3);
    saveShots("s710_centre_end");
    platform::saveSurfaceImage(LF->graph, "/tmp/shots/s710_centre_end_graph.png");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s710_centre_end_graph.png"));
}

TEST_F(CircleTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "(4, -6)", "right"},
        {1, 1, 1, "(-4,6)", "wrong"},  // the signs inside the brackets taken as they stand
        {1, 1, 1, "(-6,4)", "wrong"},  // the pair swapped
        {2, 1, 1, "2.0", "right"},
        {2, 1, 1, "+2", "right"},
        {2, 1, 1, "4", "wrong"},       // the square of the radius
        {2, 1, 1, "{sqrt}4", "wrong"},  // the root not worked out
        {3, 1, 1, "(-8,12)", "wrong"},  // the coefficients, not their halves with the other sign
        {4, 3, 2, "3.00", "right"},
        {4, 3, 2, "sqr[7]", "wrong"},  // the squares not completed
        {5, 1, 1, "(y+6){up}2{down}+(x-4){up}2{down}=4", "right"},
        {5, 1, 1, "(-4+x){up}2{down}+(6+y){up}2{down}=4", "right"},
        {5, 1, 1, "4=(x-4){up}2{down}+(y+6){up}2{down}", "right"},
        {5, 1, 1, "((x-4){up}2{down})+((y+6){up}2{down})=4", "right"},
        {5, 1, 1, "(x+4){up}2{down}+(y-6){up}2{down}=4", "wrong"},  // the centre's signs slipped
        {5, 1, 1, "(x-4){up}2{down}+(y+6){up}2{down}=2", "wrong"},  // the radius, not its square
        {5, 1, 1, "(y-4){up}2{down}+(x+6){up}2{down}=4", "wrong"},  // the centre's coordinates swapped
        {5, 4, 1, "y{up}2{down}+x{up}2{down}=16", "right"},
    };
    testing::expectNotationVerdicts(a710, cases);
}

}  // namespace
}  // namespace vovevez
