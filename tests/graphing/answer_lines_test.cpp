/*
 * Tests the lines, points, angles and small pictures of the graphs by reading back the recorded
 * drawing operations. Each test puts its input into shared variables, calls a drawing or
 * calculating routine that takes no arguments, and checks the variables it leaves and the
 * operations it adds. The paper is laid before each test and new operations are taken from a
 * remembered record length, so its own lines stay out of the comparison. Grid coordinates are
 * multiplied by 12 on the paper, so (2,3) is expected at (24,36). The slope tests also fire the
 * timer themselves, as the routine waits between its steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graph_fixture.h"
#include "support/paper_drawing.h"
#include "graphing/angles.h"
#include "graphing/answer_lines.h"
#include "graphing/graph_paper.h"
#include "graphing/inverse_trig.h"
#include "platform/runtime.h"

namespace vovevez {
namespace {

using platform::DrawKind;
using platform::DrawOp;

// Colours keep red in the lowest byte and blue in the third, so blue is 255 * 65536 and red is
// plain 255.
constexpr platform::Color blue = 16711680;
constexpr platform::Color red = 255;

// Lays the paper and remembers how long the record is then. lines() and circles() return
// everything drawn since, so a test that draws several times takes its own starting length before
// each call.
class AnswerLinesTest : public testing::GraphTest {
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        showgraph();
        // Must come after showgraph(), or the lines of the paper would count as drawn by the test.
        before_ = LF->graph.drawRecord().size();
    }
    std::vector<DrawOp> lines() const { return drawnSince(before_, DrawKind::Line); }
    std::vector<DrawOp> circles() const { return drawnSince(before_, DrawKind::Circle); }
    std::size_t before_ = 0;
};

TEST_F(AnswerLinesTest, TheCorrectLineRunsThroughItsPointsAcrossThePaper)
{
    CPTxy(1) = "(2,3)";
    CPTxy(2) = "(4,7)";
    CPTline();
    EXPECT_EQ((std::vector<int>{X(1), Y(1), X(2), Y(2)}), (std::vector<int>{2, 3, 4, 7}));
    EXPECT_EQ(M, "2");
    // The intercept is kept in scale units: the slope is (7-3)/(4-2) = 2, the line meets the y
    // axis at 3 - 2*2 = -1, and -1 * 12 = -12. The long line therefore runs from 2*(-108) - 12 =
    // -228 to 2*108 - 12 = 204.
    EXPECT_EQ(yINTt, -12);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 2u);
    // The first line is the black segment between the two points, and the second is the blue one
    // across the paper.
    EXPECT_EQ(drawn[0].color, 0);
    EXPECT_EQ((std::vector<double>{drawn[0].x, drawn[0].y, drawn[0].x2, drawn[0].y2}),
              (std::vector<double>{24, 36, 48, 84}));
    EXPECT_EQ(drawn[1].color, blue);
    EXPECT_EQ((std::vector<double>{drawn[1].x, drawn[1].y, drawn[1].x2, drawn[1].y2}),
              (std::vector<double>{-108, -228, 108, 204}));
}

TEST_F(AnswerLinesTest, EqualXOrEqualYGivesAVerticalOrHorizontalLineAndAnEmptyPointTakesItsStandIn)
{
    struct Case {
        const char* first;
        const char* second;
        const char* standIn;
        std::vector<double> line;
    };
    // The ends are compared in drawing order: a vertical line runs from top to bottom and a
    // horizontal one from right to left. In the last row the second point is empty and (-2,7)
    // comes from R, which gives the vertical line at -2 * 12 = -24.
    const Case cases[] = {
        {"(3,1)", "(3,-5)", "", {36, 108, 36, -108}},
        {"(-1,4)", "(6,4)", "", {108, 48, -108, 48}},
        {"(-2,1)", "", "(-2,7)", {-24, 108, -24, -108}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        CPTxy(1) = c.first;
        CPTxy(2) = c.second;
        R = c.standIn;
        const std::size_t from = LF->graph.drawRecord().size();
        CPTline();
        const auto drawn = drawnSince(from, DrawKind::Line);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ((std::vector<double>{drawn[1].x, drawn[1].y, drawn[1].x2, drawn[1].y2}), c.line);
    }
}

TEST_F(AnswerLinesTest, TheStudentsLinePassesThroughBothClickedPoints)
{
    // The two x values differ in every pair, because the check below divides by the width of the
    // line.
    const int pairs[][4] = {{1, 2, 3, 6}, {-4, 1, 5, -2}, {0, 0, 7, 3}, {-8, -8, 8, 7}, {2, -3, -5, 4}, {6, 1, -1, 0}};
    for (const auto& pair : pairs) {
        STUxy(1) = "(" + platform::CStr(pair[0]) + "," + platform::CStr(pair[1]) + ")";
        STUxy(2) = "(" + platform::CStr(pair[2]) + "," + platform::CStr(pair[3]) + ")";
        SCOPED_TRACE(STUxy(1) + STUxy(2));
        const std::size_t from = LF->graph.drawRecord().size();
        stuLINE();
        const auto drawn = drawnSince(from, DrawKind::Line);
        ASSERT_EQ(drawn.size(), 2u);
        const DrawOp& line = drawn[1];
        EXPECT_EQ(line.color, 0);
        for (int n = 0; n < 4; n += 2) {
            const double px = 12.0 * pair[n], py = 12.0 * pair[n + 1];
            // Finds the height of the drawn line above each clicked point by interpolating between
            // its ends. The tolerance of one scale unit is a twelfth of a grid step.
            const double onLine = line.y + (line.y2 - line.y) * (px - line.x) / (line.x2 - line.x);
            EXPECT_NEAR(onLine, py, 1.0);  // the intercept is kept in whole scale units
        }
    }
}

TEST_F(AnswerLinesTest, QuickPointReadsFractionsAndTakesItsColourWord)
{
    // The backslash is a fraction bar within a coordinate, so 1\2 is a half and lands at 0.5 * 12
    // = 6.
    p = "(1\\2,-3)";
    Color = "yellow";
    quickPOINT();
    p = "(-4,2)";
    // The first call has used up its colour word, so this point comes out blue and not yellow
    // again.
    quickPOINT();
    Color = "purple";  // an unknown word keeps the last colour
    quickPOINT();
    const auto dots = circles();
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_DOUBLE_EQ(dots[0].x, 6);
    EXPECT_DOUBLE_EQ(dots[0].y, -36);
    EXPECT_EQ(dots[0].color, 65535);
    EXPECT_EQ(dots[0].fillColor, 65535);
    EXPECT_EQ(dots[0].radius, 2);
    EXPECT_EQ(dots[1].color, blue);
    EXPECT_EQ(dots[2].color, blue);
    EXPECT_EQ(Color, "");
    EXPECT_EQ(LF->graph.ForeColor, 0);
}

TEST_F(AnswerLinesTest, TheLineOfAnEquationIsDrawnThroughTwoOfItsLatticePoints)
{
    a0 = 2;
    b0 = 3;
    c0 = 6;
    a0b0c0LINE();
    // Both points satisfy 2x + 3y = 6: -12 + 18 and 12 - 6. A number without a minus sign is
    // written with a blank in its place, and the comparison includes that blank.
    EXPECT_EQ(CPTxy(1), "(-6, 6)");
    EXPECT_EQ(CPTxy(2), "( 6,-2)");
    EXPECT_EQ(lines().back().color, blue);

    a0 = 2;
    b0 = 0;
    c0 = 6;
    const std::size_t from = LF->graph.drawRecord().size();
    a0b0c0LINE();
    EXPECT_EQ(X(1), 3);
    EXPECT_EQ(X(2), 3);
    // With b0 zero the equation fixes only x = 6/2 = 3. Any y would do for the line, so only its
    // range and that it is not zero are checked.
    EXPECT_NE(Y(1), 0);
    EXPECT_LE(std::abs(Y(1)), 8);
    const auto vertical = drawnSince(from, DrawKind::Line).back();
    EXPECT_EQ((std::vector<double>{vertical.x, vertical.y, vertical.x2, vertical.y2}), (std::vector<double>{36, 108, 36, -108}));
}

TEST_F(AnswerLinesTest, TheCorrectAngleHasItsSidesArcAndLabelByQuadrant)
{
    struct Case {
        const char* point;
        double degrees;
        double labelX, labelY;
        int radius;
    };
    // The radius is the distance of the point from the origin, 5 for (-3,-4), and the angle is
    // measured counterclockwise through the full turn: 180 + 53.13 = 233.13. The label's place
    // changes with the quadrant, and the negative x axis shares that of the lower quadrants.
    const Case cases[] = {
        {"(-3,-4)", 233.130102, -6, 12, 5},
        {"(3,4)", 53.130102, 12, 6, 5},
        {"(3,-4)", 306.869898, -6, 12, 5},
        {"(-3,4)", 126.869898, 0, 12, 5},
        {"(-6,0)", 180, -6, 12, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        CPTxy(1) = c.point;
        const std::size_t from = LF->graph.drawRecord().size();
        cptANGLE();
        EXPECT_NEAR(AMT9, c.degrees, 1e-5);
        EXPECT_EQ(X(2), c.radius);
        const auto sides = drawnSince(from, DrawKind::Line);
        ASSERT_EQ(sides.size(), 2u);
        // Dropping the opening bracket lets Val read the x value up to the comma, so "(-3,-4)"
        // gives -3 and the side starts at -36. The other side starts on the x axis at the radius.
        EXPECT_DOUBLE_EQ(sides[0].x, 12 * platform::Val(std::string(c.point).substr(1)));
        EXPECT_DOUBLE_EQ(sides[1].x, 12.0 * c.radius);
        EXPECT_DOUBLE_EQ(sides[1].y, 0);
        for (const auto& side : sides) EXPECT_EQ(side.color, blue);
        const auto arc = drawnSince(from, DrawKind::Circle);
        ASSERT_EQ(arc.size(), 1u);
        EXPECT_TRUE(arc[0].arc);
        EXPECT_EQ(arc[0].color, red);
        EXPECT_EQ(arc[0].radius, 12);
        // The arc ends at the angle in radians, worked out here with the same short value of pi
        // that the other tests use.
        EXPECT_NEAR(arc[0].arcEnd, c.degrees * 3.1415927 / 180, 1e-6);
        const auto label = drawnSince(from, DrawKind::Text);
        ASSERT_EQ(label.size(), 1u);
        EXPECT_EQ(label[0].text, "A");
        EXPECT_EQ(label[0].color, blue);
        EXPECT_DOUBLE_EQ(label[0].x, c.labelX);
        EXPECT_DOUBLE_EQ(label[0].y, c.labelY);
    }
}

// The functions take their argument as text in v and leave the angle in degrees twice, as text in
// v and as a number in AMT9.
TEST_F(AnswerLinesTest, TheInverseFunctionsGiveDegreesAsTextOfAtMostEightCharacters)
{
    struct Case {
        void (*function)();
        const char* argument;
        const char* text;
        double angle;
    };
    // A negative argument gives 360 - 30 = 330 for the sine but a negative angle for the tangent.
    // The text is cut and not rounded, and a minus sign uses up one of the eight places, hence
    // "-44.9999". An angle of zero comes out as 1E-06, which the numeric tolerance lets pass.
    const Case cases[] = {
        {ARCCOS, ".5", "60.00000", 60},     {ARCCOS, "-.5", "120.0000", 120}, {ARCCOS, "-1", "180.0000", 180},
        {ARCCOS, "0", "90.00000", 90},      {ARCCOS, "1", "1E-06", 0},        {ARCSIN, "-.5", "330.0000", 330},
        {ARCSIN, "1", "90.00000", 90},      {ARCSIN, "-1", "270.0000", 270},  {ARCSIN, "0", "1E-06", 0},
        {ARCTAN, "1", "45.00000", 45},      {ARCTAN, "-1", "-44.9999", -45},  {ARCTAN, ".5", "26.56505", 26.56505},
        {ARCTAN, "0", "1E-06", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        v = c.argument;
        c.function();
        EXPECT_EQ(v, c.text);
        EXPECT_NEAR(AMT9, c.angle, 1e-5);
    }
    // The value 12 is planted to show that the infinite tangent sets only the text and leaves AMT9
    // as it was.
    AMT9 = 12;
    v = "infinity";
    ARCTAN();
    EXPECT_EQ(v, "90");
    EXPECT_EQ(AMT9, 12);
    // A cosine outside -1 to 1 has no angle, and the failure reaches the caller.
    v = "2";
    EXPECT_THROW(ARCCOS(), platform::RuntimeFailure);
}

// A side drawn stands over the axes and the initial side; a side erased is wiped first, and the
// axes and the red initial side are drawn again over it.
TEST_F(AnswerLinesTest, AnAngleIsDrawnOverTheAxesAndAnErasedOneUnderThem)
{
    struct Case {
        double angle;
        const char* pen;
        platform::Color colour;
        double endX, endY;
    };
    const double pi = 3.1415927;
    // A side is 96 units long, 8 grid steps. The third row goes past a full turn and must end
    // where pi / 4 does; its unknown pen word gives blue, as the empty one does. Erasing draws in
    // white.
    const Case cases[] = {
        {0, "", blue, 96, 0},
        {pi / 2, "red", red, 0, 96},
        {2 * pi + pi / 4, "x", blue, 96 * std::cos(pi / 4), 96 * std::sin(pi / 4)},
        {-pi / 4, "erase", 16777215, 96 * std::cos(pi / 4), -96 * std::sin(pi / 4)},
    };
    const std::vector<double> initialSide{0, 0, 96, 0};
    const auto ends = [](const DrawOp& op) { return std::vector<double>{op.x, op.y, op.x2, op.y2}; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        ANGLE = c.angle;
        v = c.pen;
        // Noted before the call, because drawANGLE() empties v.
        const bool erasing = v == "erase";
        CENTER = "";
        const std::size_t from = LF->graph.drawRecord().size();
        drawANGLE();
        const auto drawn = drawnSince(from, DrawKind::Line);
        ASSERT_GE(drawn.size(), 2u);
        // The order of drawing turns round when erasing, so the side is the first line then and
        // the last line otherwise.
        const DrawOp& side = erasing ? drawn.front() : drawn.back();
        const DrawOp& initial = erasing ? drawn.back() : drawn.front();
        EXPECT_EQ(side.color, c.colour);
        EXPECT_NEAR(side.x2, c.endX, 1e-5);
        EXPECT_NEAR(side.y2, c.endY, 1e-5);
        EXPECT_EQ(initial.color, red);
        EXPECT_EQ(ends(initial), initialSide);
        // The axes come after an erased side and before a drawn one.
        const auto& record = LF->graph.drawRecord();
        // Zero can stand for "not found" because the paper laid in SetUp already fills the start
        // of the record.
        std::size_t sideAt = 0, axesAt = 0;
        for (std::size_t n = from; n < record.size(); ++n) {
            // Colour alone would not do: in the red row the initial side is red as well, so the
            // end of the line is compared too.
            if (record[n].kind == DrawKind::Line && record[n].color == c.colour && record[n].x2 == side.x2) sideAt = n;
            if (record[n].kind == DrawKind::FilledBox && axesAt == 0) axesAt = n;
        }
        ASSERT_NE(axesAt, 0u);
        EXPECT_EQ(erasing, axesAt > sideAt);
        EXPECT_EQ(v, "");
        EXPECT_EQ(CENTER, "tab3");
        EXPECT_NEAR(x9 * 12, c.endX, 1e-5);
        EXPECT_EQ(LF->graph.ForeColor, red);
        EXPECT_EQ(LF->graph.DrawWidth, 3);
    }
}

// An angle whose terminal side lies on an axis (or on the initial side) shows over it: no line,
// box or dot drawn after the side covers it, beyond the origin where the sides meet; the axes'
// numbers may stand over it.
TEST_F(AnswerLinesTest, AQuadrantalAngleShowsOverTheAxis)
{
    const double pi = 3.1415927;
    CPTgraph = "angle";
    // The fifth turn of the loop is the full circle, where the side falls on the initial side
    // again, as at zero.
    for (int quarter = 0; quarter <= 4; ++quarter) {
        SCOPED_TRACE(90 * quarter);
        LF->graph.Cls();
        showgraph();
        v = "";
        ANGLE = quarter * pi / 2;
        const std::size_t from = LF->graph.drawRecord().size();
        drawANGLE();
        const auto& record = LF->graph.drawRecord();
        // Starts at the record's length as "not found" and ends at the last blue line, which is
        // the terminal side because an empty pen word draws in blue.
        std::size_t side = record.size();
        for (std::size_t n = from; n < record.size(); ++n)
            if (record[n].kind == DrawKind::Line && record[n].color == blue) side = n;
        ASSERT_LT(side, record.size());
        const std::size_t cover = testing::firstCoverOfLine(record, side, 6, 1.5);
        // The search gives the record's length when no later entry covers the side.
        EXPECT_EQ(cover, record.size()) << "entry " << cover << " covers the terminal side";
    }
}

TEST_F(AnswerLinesTest, TheQuickGraphLaysItsPictureOnceAndKeepsDrawingOntoIt)
{
    auto& box = LF->QuickGraphpic;
    const auto& pbox = LF->pbox;
    CPTgraph = "line";
    m9 = 1;
    b9 = 2;
    GraphColor = 65280;
    QuickGraph();
    EXPECT_TRUE(box.isVisible());
    EXPECT_DOUBLE_EQ(box.width(), pbox.width() / 3);
    EXPECT_DOUBLE_EQ(box.height(), box.width());
    EXPECT_DOUBLE_EQ(box.left(), (pbox.left() + pbox.width()) / 2 + 2250);
    EXPECT_DOUBLE_EQ(box.top() + box.height(), pbox.top() + pbox.height());
    EXPECT_DOUBLE_EQ(box.ScaleLeft(), -10);
    EXPECT_DOUBLE_EQ(box.ScaleTop(), 10);
    auto drawnLines = drawn(box, DrawKind::Line);
    ASSERT_EQ(drawnLines.size(), 2u + 38 + 80);
    // The first 2 + 38 lines belong to the picture itself and the 80 after them make up the graph,
    // so each of these must end on y = 1 * x + 2.
    for (std::size_t n = 40; n < drawnLines.size(); ++n) {
        EXPECT_EQ(drawnLines[n].color, 65280);
        EXPECT_DOUBLE_EQ(drawnLines[n].y2, drawnLines[n].x2 + 2);
    }

    CPTgraph = "point";
    GraphColor = 255;
    m9 = 3;
    b9 = 5;
    QuickGraph();
    // The picture is still showing, so the second call adds its point without laying the lines
    // again. For a point m9 and b9 are its coordinates and no longer slope and intercept.
    EXPECT_EQ(drawn(box, DrawKind::Line).size(), drawnLines.size());
    const auto point = drawn(box, DrawKind::Circle);
    ASSERT_EQ(point.size(), 1u);
    EXPECT_DOUBLE_EQ(point[0].x, 3);
    EXPECT_EQ(point[0].fillColor, 255);
    EXPECT_EQ(point[0].fillStyle, platform::fillSolid);
}

TEST_F(AnswerLinesTest, TheQuickParabolaShowsItsVertexOpeningEitherWay)
{
    struct Case {
        int a;
        const char* vertex;
        double top, bottom;
    };
    for (const Case& c : {Case{1, "(2,-3)", 15, -5}, Case{1, "(1,4)", 11, -1}, Case{-1, "(2,5)", 7, -17},
                          Case{-1, "(-1,-4)", 1, -11}}) {
        SCOPED_TRACE(c.vertex);
        // Hiding the picture makes QuickGraph() lay it anew with the scale of this row.
        LF->QuickGraphpic.setVisible(false);
        CPTgraph = "vparabola";
        VERTEX = c.vertex;
        a1 = c.a;
        v = VERTEX;
        const double h = platform::Val(std::string(c.vertex).substr(1));
        const double k = platform::Val(std::string(c.vertex).substr(std::string(c.vertex).find(',') + 1));
        // Expands a(x - h)^2 + k into the coefficients the routine reads. For a = 1 and the vertex
        // (2,-3) they are b = -4 and c = 4 - 3 = 1, and 4 - 8 + 1 gives -3 at x = 2 again.
        b1 = static_cast<std::int32_t>(-2 * c.a * h);
        c1 = static_cast<std::int32_t>(c.a * h * h + k);
        QuickGraph();
        const auto& box = LF->QuickGraphpic;
        EXPECT_DOUBLE_EQ(box.ScaleLeft(), h - 5);
        EXPECT_DOUBLE_EQ(box.ScaleTop(), c.top);
        EXPECT_DOUBLE_EQ(box.ScaleTop() + box.ScaleHeight(), c.bottom);
        // The vertex has to lie strictly inside the scale, whichever way the parabola opens.
        EXPECT_GT(k, c.bottom);
        EXPECT_LT(k, c.top);
        // The parabola passes through its vertex.
        bool throughVertex = false;
        for (const DrawOp& l : drawn(box, DrawKind::Line))
            throughVertex = throughVertex || (std::fabs(l.x2 - h) < 1e-9 && std::fabs(l.y2 - k) < 1e-9);
        EXPECT_TRUE(throughVertex);
    }
}

TEST_F(AnswerLinesTest, TheSlopeClimbsItsRiseAndWalksItsRunOneSecondAStepWithTheButtonsOff)
{
    auto& lf = *LF;
    FROMpoint = "(1,2)";
    // p holds the slope as rise and run and not a point: from (1,2) the path climbs 3 to (1,5) and
    // then goes 2 to the left, to (-1,5).
    p = "(3,-2)";
    KOLOR = 65280;
    int waits = 0;
    bool buttonsOffWhileWaiting = true;
    // Runs at every wait of the plot, the only moments at which the test can see the buttons
    // switched off. Firing the timer lets the plot go on without a real second passing.
    platform::setWaitAutoAdvance([&] {
        ++waits;
        for (platform::CommandButton* b : {&lf.NewPROBLEM, &lf.SeeSOLUTION, &lf.GoToMenu, &lf.SeeVideo})
            buttonsOffWhileWaiting = buttonsOffWhileWaiting && !b->isEnabled();
        EXPECT_EQ(lf.TIMER.interval(), 1000);
        lf.TIMER.fire();
        return true;
    });
    SLOPEplot();
    // The callback refers to local variables of this test, so it must be taken away before they go
    // out of scope.
    platform::setWaitAutoAdvance(nullptr);
    EXPECT_EQ(waits, 6);  // three rise steps, three run positions
    EXPECT_TRUE(buttonsOffWhileWaiting);
    for (platform::CommandButton* b : {&lf.NewPROBLEM, &lf.SeeSOLUTION, &lf.GoToMenu, &lf.SeeVideo})
        EXPECT_TRUE(b->isEnabled()) << b->name();
    std::vector<std::pair<double, double>> dots;
    for (const DrawOp& d : circles())
        if (d.radius == 4) dots.emplace_back(d.x / 12, d.y / 12);
    // Each of the three rise steps leaves two dots at its height, and each of the three run
    // positions leaves one, starting from the top of the climb.
    const std::vector<std::pair<double, double>> expected{{1, 3}, {1, 3}, {1, 4}, {1, 4}, {1, 5},
                                                          {1, 5}, {1, 5}, {0, 5}, {-1, 5}};
    EXPECT_EQ(dots, expected);
    EXPECT_EQ(circles().back().fillColor, blue);
    EXPECT_EQ(circles().front().color, 65280);
}

// With a rise of 0 the run of 2 begins at (-2,1) itself, so the first dot is at (-24,12) and the
// last at x = 0.
TEST_F(AnswerLinesTest, ASlopeWithoutRiseStartsItsRunAtTheStartingPoint)
{
    FROMpoint = "(-2,1)";
    p = "(0,2)";
    platform::setWaitAutoAdvance([] {
        LF->TIMER.fire();
        return true;
    });
    SLOPEplot();
    platform::setWaitAutoAdvance(nullptr);
    const auto dots = circles();
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_DOUBLE_EQ(dots[0].x, -24);
    EXPECT_DOUBLE_EQ(dots[0].y, 12);
    EXPECT_DOUBLE_EQ(dots.back().x, 0);
}

}  // namespace
}  // namespace vovevez
