/*
 * Checks the drawing routines for figures and turned labels by what they leave behind. The inputs
 * go into globals, directly or through the fixture's helpers; a routine is called, and the test
 * reads the drawing record of the window together with the globals the routine wrote. Triangles
 * and rectangles begin a fresh sketch, so the whole record can be counted, while arrows add to the
 * sketch that is there and are picked out by their position in the record. The globals keep their
 * values between calls, so whatever the next routine reads has to be set again first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boxes/figure_box.h"
#include "graph_fixture.h"
#include "graphing/figures.h"
#include "graphing/rotated_labels.h"
#include "platform/screenshot.h"
#include "platform/waits.h"

namespace vovevez {
namespace {

using platform::DrawKind;
using platform::DrawOp;

// Multiply by this to turn radians into degrees, divide by it to turn degrees into radians for
// std::cos and std::sin.
constexpr double degreesPerRadian = 180 / 3.14159265358979323846;

// Holds the helpers that load the globals in the form the routines read and the ones that search
// the record. They are static because the state they work on is global, not part of the fixture.
class FiguresTest : public testing::GraphTest {
protected:
    // The window must be open before ShowFigureBox, and the wait handler must be in place before a
    // test draws a right triangle.
    void SetUp() override
    {
        GraphTest::SetUp();
        openWith([] {});
        ShowFigureBox();
        // The instruction of a right triangle waits for the student's next step.
        platform::setWaitAutoAdvance([] {
            // Stands in for the student's step, which nobody makes in a test run.
            paused = 1;
            return true;
        });
    }

    static std::vector<DrawOp> onFigure(DrawKind kind) { return drawn(*FigureBox, kind); }

    // The last text run of the figure window that reads `text`.
    static DrawOp textRun(const std::string& text)
    {
        const auto runs = onFigure(DrawKind::Text);
        // Searched from the end because the same text can be printed repeatedly, as "hyp=h" is by
        // the three LABEL3sides calls of one loop; the latest run is the one under test.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run)
            if (run->text == text) return *run;
        // GoogleTest's fatal assertions need a void function, so this records a plain failure and
        // hands back an empty DrawOp. The caller's comparisons still run and may fail as well.
        ADD_FAILURE() << "nothing printed reads \"" << text << "\"";
        return {};
    }

    // The record's entries from `from` on.
    static std::vector<DrawOp> figureSince(std::size_t from)
    {
        const auto& record = FigureBox->drawRecord();
        // `from` must be a size the record had earlier, with no clearing since; a shorter record
        // would put the start beyond the end.
        return {record.begin() + static_cast<std::ptrdiff_t>(from), record.end()};
    }

    // Takes side AB as c, side AC as b and the angles at A and B in degrees. The sides are whole
    // numbers and must fit 16 bits.
    static void triangle(int c, int b, double angleA, double angleB)
    {
        MAG3 = static_cast<std::int16_t>(c);
        MAG2 = static_cast<std::int16_t>(b);
        ANGLE1 = angleA;
        ANGLE2 = angleB;
        // Emptied so that no value of an earlier figure is printed after the names; the search for
        // exactly "c=" relies on it.
        sideA = sideB = sideC = angA = angB = angC = "";
        drawFBOXtriangle();
    }

    // Puts the corners at (0, 0), (legX, 0) and (legX, legY), so the right angle is at the second
    // corner and the acute angle to be named is at the origin.
    static void rightTriangle(std::int32_t legX, std::int32_t legY)
    {
        X(1) = 0;
        Y(1) = 0;
        X(2) = legX;
        Y(2) = 0;
        X(3) = legX;
        Y(3) = legY;
        makeRIGHTtriangle();
    }

    // The tail goes into whole-number globals, so a fraction would be cut off, while the tip keeps
    // its fraction. The colour is written on each call because makeVECTOR empties it when it is
    // done.
    static void arrow(double tailX, double tailY, double tipX, double tipY, const std::string& colour)
    {
        X0 = static_cast<std::int32_t>(tailX);
        Y0 = static_cast<std::int32_t>(tailY);
        X8 = tipX;
        Y8 = tipY;
        Color = colour;
        makeVECTOR();
    }
};

TEST_F(FiguresTest, TheTriangleFromTwoSidesIsSizedByItsShapeAndKeepsItsLengths)
{
    // At 90 degrees at B the sketch is sized by AB; past 90 the apex lies beyond B and sizes it.
    triangle(6, 8, 60, 90);
    // With AB = 6 the width is 9 + 5 = 14 and the height -15 - 9 = -24; the negative height makes
    // y grow upwards.
    EXPECT_DOUBLE_EQ(FigureBox->ScaleWidth(), 1.5 * 6 + 5);
    EXPECT_DOUBLE_EQ(FigureBox->ScaleHeight(), -15 - 1.5 * 6);
    triangle(6, 20, 60, 91);
    // The apex lies at x = 20 * cos 60 = 10, beyond B at 6, so the width is 1.5 * 10 + 5 = 20.
    EXPECT_NEAR(FigureBox->ScaleWidth(), 1.5 * 20 * std::cos(60 / degreesPerRadian) + 5, 1e-5);

    // The drawn sides: b at ANGLE1 from A, c along the x axis, a closing at the apex.
    const double apexX = 5 * std::cos(40 / degreesPerRadian), apexY = 5 * std::sin(40 / degreesPerRadian);
    triangle(7, 5, 40, 70);
    const auto lines = onFigure(DrawKind::Line);
    // Exactly three lines also shows that the two triangles drawn before were cleared away.
    ASSERT_EQ(lines.size(), 3u);
    auto length = [](const DrawOp& l) { return std::hypot(l.x2 - l.x, l.y2 - l.y); };
    EXPECT_NEAR(length(lines[0]), 5, 1e-6);
    // The end point alone gives the direction, because A stands at the origin.
    EXPECT_NEAR(std::atan2(lines[0].y2, lines[0].x2) * degreesPerRadian, 40, 1e-5);
    EXPECT_NEAR(length(lines[1]), 7, 1e-12);
    EXPECT_EQ(lines[1].y2, 0);
    // From B at (7, 0) to the apex at about (3.83, 3.21), which makes roughly 4.51.
    EXPECT_NEAR(length(lines[2]), std::hypot(7 - apexX, apexY), 1e-6);
    EXPECT_NEAR(lines[2].x2, apexX, 1e-6);
    EXPECT_NEAR(lines[2].y2, apexY, 1e-6);
    EXPECT_EQ(X8, xCOMP1);
    EXPECT_EQ(Y8, yCOMP1);
    EXPECT_EQ(lines[0].drawWidth, 2);
}

TEST_F(FiguresTest, TheTrianglesLabelsStandAtRoundedPlacesInASmallerFont)
{
    // "c=" at half of AB rounded, halves to the even neighbour.
    for (const auto& [c, x] : {std::pair{5, 2.0}, std::pair{7, 4.0}, std::pair{9, 4.0}, std::pair{8, 4.0}}) {
        // The halves are 2.5, 3.5, 4.5 and 4, which give 2, 4, 4 and 4; rounding halves up would
        // give 3 for the first and 5 for the third.
        triangle(c, 4, 50, 60);
        EXPECT_EQ(textRun("c=").x, x) << "AB " << c;
        EXPECT_EQ(textRun("c=").y, 0) << "AB " << c;
    }

    FigureBox->FontSize = 9.75;
    // Set by hand instead of through triangle(), which would empty the six labels. The figure is a
    // 6-8-10 triangle with its right angle at A, so the apex stands at (0, 6).
    MAG3 = 8;
    MAG2 = 6;
    ANGLE1 = 90;
    ANGLE2 = 37;
    angA = "90*";
    angB = "37*";
    angC = "53*";
    sideA = "10";
    sideB = "6";
    sideC = "8";
    drawFBOXtriangle();
    // The window's own size comes back whole; the side names were printed at 0.7 of it.
    EXPECT_EQ(FigureBox->FontSize, 10);
    EXPECT_EQ(prevFONTsize, 10);
    // X0 and Y0 now hold the label offsets the drawing used; the expected places below are built
    // from them.
    EXPECT_GT(Y0, 0);
    const DrawOp apex = textRun("C 53*");
    // Compared with a tolerance since the cosine of 90 degrees does not come out as an exact zero.
    EXPECT_NEAR(apex.x, 0, 1e-6);
    EXPECT_NEAR(apex.y, 6 + Y0, 1e-6);
    EXPECT_EQ(textRun("A 90*").x, -X0);
    EXPECT_EQ(textRun("A 90*").y, 0);
    EXPECT_EQ(textRun("B 37*").x, 8);
    // The corner names are printed in the size set above, before the change to 0.7 of it and
    // before the rounding to 10.
    EXPECT_EQ(textRun("B 37*").fontSize, 9.75);
    const DrawOp a = textRun("  a=10");
    // Side a runs from (8, 0) to (0, 6); its middle is (4, 3), and the label is raised from there
    // by Y0. The two leading spaces are part of the printed text.
    EXPECT_EQ(a.x, 4);
    EXPECT_EQ(a.y, 3 + Y0);
    EXPECT_NEAR(a.fontSize, 0.7 * 9.75, 1e-9);
    const DrawOp b = textRun("b=6");
    EXPECT_EQ(b.x, -1);
    EXPECT_EQ(b.y, 3 + Y0);
}

TEST_F(FiguresTest, RectanglesAndQuadrantsStartTheirOwnSketch)
{
    DrawFBOXQ1234();
    EXPECT_EQ(FigureBox->ScaleLeft(), -150);
    // The window spans 300 units from top to bottom, with y growing upwards.
    EXPECT_EQ(FigureBox->ScaleHeight(), -300);
    const auto axes = onFigure(DrawKind::Line);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[1].x, -85);  // the left arm is the shorter
    EXPECT_EQ(axes[1].x2, 100);
    const struct {
        const char* text;
        double x, y;
    } marks[] = {{"90*", -8, 120}, {"270*", -8, -100}, {"180*", -120, 8}, {"0*", 110, 8}};
    for (const auto& m : marks) {
        EXPECT_EQ(textRun(m.text).x, m.x) << m.text;
        EXPECT_EQ(textRun(m.text).y, m.y) << m.text;
    }

    // The longer side sizes the sketch; the pen keeps the width it had.
    for (const auto& [wide, high, size] : {std::tuple{12, 7, 17}, std::tuple{4, 9, 14}, std::tuple{6, 6, 11}}) {
        // The size is the longer side plus 5, and the scale is 5 wider again: 12 by 7 gives 17 and
        // 22, 4 by 9 gives 14 and 19, and the square 11 and 16.
        x1 = wide;
        y1 = high;
        // Differs from the width of 2 that the triangle test finds, so a routine that set its own
        // pen would be noticed.
        FigureBox->DrawWidth = 3;
        drawFBOXrectangle();
        EXPECT_EQ(where, size);
        EXPECT_EQ(FigureBox->ScaleWidth(), size + 5);
        const auto sides = onFigure(DrawKind::Line);
        // Four lines on each pass, so every rectangle replaces the one before.
        ASSERT_EQ(sides.size(), 4u);
        EXPECT_EQ(sides[3].x2, wide);
        EXPECT_EQ(sides[3].y2, high);
        EXPECT_EQ(sides[3].drawWidth, 3);
    }
}

TEST_F(FiguresTest, ArrowsTakeTheirColourAndStandTheirHeadsAtTheRoundedTipAt22AndAHalfDegrees)
{
    DrawFBOXQ1234();
    // Colour names match by exact lower-case spelling: "Red" and "yes" are drawn in 0, just like
    // an empty name. In the colour numbers red is the lowest byte and blue the highest of the
    // three.
    const struct {
        const char* colour;
        platform::Color drawn;
        double tailX, tailY, tipX, tipY;
    } cases[] = {{"Red", 0, 0, 0, 2.4, 3.6},        {"red", 255, 0, 0, 60, 40},
                 {"blue", 16711680, 10, -20, -50, 70}, {"green", 65280, 0, 0, -40, -60},
                 {"yes", 0, -30, 10, 30, -80},        {"", 0, 0, 0, 0, -50},
                 {"blue", 16711680, 5, 5, 5, 60.5},   {"red", 255, 0, 0, -60, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.colour) + " to " + std::to_string(c.tipX) + "," + std::to_string(c.tipY));
        // The arrows pile up on one sketch, so the record's length before the call marks where
        // this arrow's lines begin.
        const std::size_t from = FigureBox->drawRecord().size();
        arrow(c.tailX, c.tailY, c.tipX, c.tipY, c.colour);
        EXPECT_EQ(Color, "");
        EXPECT_EQ(lineKOLOR, c.drawn);
        EXPECT_EQ(FigureBox->CurrentX, 0);
        EXPECT_EQ(FigureBox->CurrentY, 0);
        // nearbyint sends halves to the even neighbour under the default rounding mode: the tip
        // (2.4, 3.6) becomes (2, 4), and 60.5 becomes 60.
        const double tx = std::nearbyint(c.tipX), ty = std::nearbyint(c.tipY);
        EXPECT_EQ(x1, c.tailX);
        EXPECT_EQ(y1, c.tailY);
        EXPECT_EQ(x2, tx);
        EXPECT_EQ(y2, ty);
        const auto lines = figureSince(from);
        ASSERT_EQ(lines.size(), 3u);
        for (const DrawOp& l : lines) EXPECT_EQ(l.color, c.drawn);
        // The shaft reaches the tip as given; the head stands at the rounded tip.
        EXPECT_EQ(lines[0].x, c.tailX);
        EXPECT_EQ(lines[0].x2, c.tipX);
        EXPECT_EQ(lines[0].y2, c.tipY);
        // From the rounded tip towards the tail, the direction the head strokes are measured
        // against.
        const double backX = c.tailX - tx, backY = c.tailY - ty;
        for (int n = 1; n <= 2; ++n) {
            EXPECT_EQ(lines[n].x, tx);
            EXPECT_EQ(lines[n].y, ty);
            const double sx = lines[n].x2 - tx, sy = lines[n].y2 - ty;
            // The strokes are 10 long whatever the shaft's length, even for the first arrow, whose
            // shaft is only about 4.3.
            EXPECT_NEAR(std::hypot(sx, sy), 10, 1e-4);
            // Each stroke points back along the shaft, 22.5 degrees off it.
            const double between =
                std::acos((sx * backX + sy * backY) / (std::hypot(sx, sy) * std::hypot(backX, backY)));
            EXPECT_NEAR(between * degreesPerRadian, 22.5, 0.01);
        }
        // One stroke on either side of the shaft.
        const double side1 = backX * (lines[1].y2 - ty) - backY * (lines[1].x2 - tx);
        const double side2 = backX * (lines[2].y2 - ty) - backY * (lines[2].x2 - tx);
        // The cross products carry the sign of the side a stroke lies on, so a negative product
        // means opposite sides. The angle check cannot tell this, as acos gives 22.5 for either
        // side.
        EXPECT_LT(side1 * side2, 0);
    }

    // An arrow of no length takes the downward direction: its head opens upwards.
    const std::size_t from = FigureBox->drawRecord().size();
    // Handled apart from the table, where a shaft of zero length would make the angle formula
    // divide by zero.
    arrow(5, 5, 5, 5, "");
    const auto head = figureSince(from);
    ASSERT_EQ(head.size(), 3u);
    for (int n = 1; n <= 2; ++n) {
        // Sideways 10 * sin 22.5, about 3.83, and upwards about 9.24, so the strokes end near y =
        // 14.24. The absolute value leaves open which stroke comes first.
        EXPECT_NEAR(std::fabs(head[n].x2 - 5), 10 * std::sin(22.5 / degreesPerRadian), 0.01);
        EXPECT_NEAR(head[n].y2, 5 + 10 * std::cos(22.5 / degreesPerRadian), 0.01);
    }
}

TEST_F(FiguresTest, GetAngleUsesTheLawOfCosines)
{
    const struct {
        double opposite, side1, side2, angle;
    } cases[] = {{5, 3, 4, 90},
                 {3, 4, 5, 36.8698976458},
                 {4, 3, 5, 53.1301023542},
                 {7, 5, 8, 60},
                 {7, 3, 5, 120},
                 {2, 1, 1, 180}};
    for (const auto& c : cases) {
        // The angle lies opposite `side`. For 7 against 5 and 8 the cosine is (25 + 64 - 49) / 80
        // = 0.5, so 60 degrees; 7 against 3 and 5 gives -0.5 and 120; 2 against 1 and 1 is the
        // flat triangle with cosine -1.
        side = c.opposite;
        Side1 = c.side1;
        Side2 = c.side2;
        GetAngle();
        EXPECT_NEAR(ANGLE, c.angle, 1e-4) << c.opposite << " " << c.side1 << " " << c.side2;
    }
}

TEST_F(FiguresTest, RightTriangleAndItsLabels)
{
    THETA = "";
    ANGEL = "";
    rightTriangle(6, 4);
    EXPECT_TRUE(onFigure(DrawKind::Text).empty());
    // With neither name set nothing is printed in the figure, and the instruction ends in the
    // space that would precede the name.
    EXPECT_EQ(v, "Draw a right triangle with an acute angle ");
    EXPECT_EQ(FigureBox->ScaleLeft(), -2);
    EXPECT_EQ(FigureBox->ScaleTop(), 9);
    const auto sides = onFigure(DrawKind::Line);
    ASSERT_EQ(sides.size(), 3u);
    EXPECT_EQ(sides[2].x2, 6);
    EXPECT_EQ(sides[2].y2, 4);

    // The angle's name: a symbol-font theta, then plain text, both at (1, 1).
    THETA = "q";
    ANGEL = "";
    rightTriangle(6, 4);
    const DrawOp theta = textRun("q");
    EXPECT_EQ(theta.x, 1);
    EXPECT_EQ(theta.y, 1);
    EXPECT_EQ(theta.fontName, "Symbol");
    // The Symbol font must not stay set, or later labels would come out in Greek letters.
    EXPECT_NE(FigureBox->FontName, "Symbol");
    THETA = "";
    ANGEL = "A";
    rightTriangle(6, 4);
    EXPECT_EQ(textRun("A").x, 1);
    EXPECT_EQ(v, "Draw a right triangle with an acute angle A");

    // "hyp=" at x9 / 2 - 5, never left of 0; "opp=" turned upwards at (X0, Y0) in Arial.
    for (const auto& [legX, hypX] : {std::pair{6, 0.0}, std::pair{9, 0.0}, std::pair{12, 1.0}}) {
        // x9 / 2 - 5 gives -2, -0.5 and 1 for the three legs; the first two are held at 0.
        x9 = legX;
        y9 = 4;
        X0 = legX;
        Y0 = 1;
        p = std::to_string(legX);
        Q = "4";
        R = "h";
        LABEL3sides();
        const DrawOp hyp = textRun("hyp=h");
        EXPECT_EQ(hyp.x, hypX) << legX;
        EXPECT_EQ(hyp.y, 4);
        EXPECT_EQ(textRun("adj=" + p).y, -0.5);
        const DrawOp opp = textRun("opp=4");
        EXPECT_EQ(opp.angle, 90);
        EXPECT_EQ(opp.x, legX);
        EXPECT_EQ(opp.y, 1);
        EXPECT_EQ(opp.fontName, "Arial");
    }

    x9 = 6;
    y9 = 4;
    p = "6";
    Q = "4";
    R = "[52]";
    labelTRIANGLE();
    const struct {
        const char* text;
        double x, y;
    } labels[] = {{"c=[52]", 1, 4}, {"a=4", 6, 3}, {"A", -0.5, 0}, {"B", 6, 6}, {"C", 6, 0}};
    for (const auto& l : labels) {
        EXPECT_EQ(textRun(l.text).x, l.x) << l.text;
        EXPECT_EQ(textRun(l.text).y, l.y) << l.text;
    }
    // Centred on the leg of 6. The width is measured on "b= 6" with a space, while the run reads
    // "b=6", so the expected place has to measure the same spaced string.
    EXPECT_NEAR(textRun("b=6").x, (6 - FigureBox->TextWidth("b= 6")) / 2, 1e-9);
}

TEST_F(FiguresTest, RotatedLabelsTurnAboutTheirStartInAWholeSizeAndGiveTheFontBack)
{
    DrawFBOXQ1234();
    FigureBox->FontName = "Courier New";
    FigureBox->FontSize = 8.6;
    // The angle is text, in degrees: it is kept to one decimal, and an empty string or a word
    // counts as 0.
    const struct {
        const char* ang;
        double degrees;
    } turns[] = {{"", 0}, {"45", 45}, {"-30", -30}, {"12.25", 12.2}, {"north", 0}};
    for (const auto& t : turns) {
        SCOPED_TRACE(t.ang);
        X0 = 20;
        Y0 = -30;
        ANG = t.ang;
        v = "5 N";
        RotateVarFbox();
        // back() takes the newest run, as the labels of earlier passes stay in the record.
        const DrawOp run = onFigure(DrawKind::Text).back();
        EXPECT_EQ(run.text, "5 N");
        EXPECT_NEAR(run.angle, t.degrees, 1e-9);
        EXPECT_EQ(run.x, 20);
        EXPECT_EQ(run.y, -30);
        EXPECT_EQ(run.fontName, "Arial Black");
        EXPECT_EQ(run.fontSize, 9);
        EXPECT_EQ(FigureBox->CurrentX, 0);
        EXPECT_EQ(FigureBox->CurrentY, 0);
        EXPECT_EQ(FigureBox->FontName, "Courier New");
        // The label is printed in the whole size 9, yet the window gets its 8.6 back unrounded,
        // unlike after a triangle.
        EXPECT_EQ(FigureBox->FontSize, 8.6);
    }

    // RotateFbox: upwards at (X0, Y0), the pen then at the start of the next line down the
    // window (the scale's y grows upwards here).
    X0 = -40;
    Y0 = 50;
    v = "width 7";
    RotateFbox();
    const DrawOp upward = onFigure(DrawKind::Text).back();
    EXPECT_EQ(upward.angle, 90);
    EXPECT_EQ(upward.x, -40);
    EXPECT_EQ(upward.y, 50);
    // The left edge of the scale set by DrawFBOXQ1234.
    EXPECT_EQ(FigureBox->CurrentX, -150);
    EXPECT_NEAR(FigureBox->CurrentY, 50 - upward.height, 1e-9);
    EXPECT_GT(upward.height, 0);

    // FigureBoxRotate: at the pen as it stands, in Arial, staying on the row.
    FigureBox->CurrentX = 10;
    FigureBox->CurrentY = 20;
    v = "opp";
    FigureBoxRotate();
    const DrawOp atPen = onFigure(DrawKind::Text).back();
    EXPECT_EQ(atPen.fontName, "Arial");
    EXPECT_EQ(atPen.angle, 90);
    EXPECT_EQ(atPen.x, 10);
    EXPECT_EQ(atPen.y, 20);
    // The pen moves along x by the text's width although the text itself runs upwards.
    EXPECT_NEAR(FigureBox->CurrentX, 10 + atPen.width, 1e-9);
    EXPECT_EQ(FigureBox->CurrentY, 20);
}

TEST_F(FiguresTest, TheNormalPicturesLabelStartsAtTheTopAndStepsRightWhenTheRegionEndsAtOrLeftOfZero)
{
    auto& picture = LF->Normalpic;
    for (const double end : {1.5, 0.0, -0.8}) {
        SCOPED_TRACE(end);
        picture.Cls();
        // Far from the expected place, so the label's position must come from RotateNormalPic and
        // not from the pen.
        picture.CurrentX = 500;
        picture.CurrentY = 700;
        z2 = end;
        v = "P(z < 1.5)";
        // Measured before the call, in the font the picture has at that moment; the label itself
        // is printed in Arial Black.
        const double lineHeight = picture.TextHeight(v);
        RotateNormalPic();
        const auto runs = drawn(picture, DrawKind::Text);
        ASSERT_EQ(runs.size(), 1u);
        // An end of exactly 0 steps right by a line just as -0.8 does; 1.5 leaves the label at the
        // edge.
        EXPECT_EQ(runs[0].x, end <= 0 ? lineHeight : 0);
        EXPECT_EQ(runs[0].y, 0);
        EXPECT_EQ(runs[0].angle, 90);
        EXPECT_EQ(runs[0].fontName, "Arial Black");
    }
}

// Draws four figures and saves each as a picture, with no expectations of its own. It is skipped
// unless the environment variable names a folder.
TEST_F(FiguresTest, Screenshot)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    THETA = "q";
    ANGEL = "";
    rightTriangle(6, 4);
    x9 = 6;
    y9 = 4;
    X0 = 6;
    Y0 = 1;
    p = "6";
    Q = "4";
    R = "[52]";
    LABEL3sides();
    platform::windowAsShown(*LF).save(QString(folder) + "/right_triangle.png");
    DrawFBOXQ1234();
    const int tips[4][2] = {{80, 60}, {-70, 50}, {-60, -70}, {50, -80}};
    const char* colours[] = {"", "red", "blue", "green"};
    // One arrow into each quadrant, all from the origin and each in another colour.
    for (int n = 0; n < 4; ++n) arrow(0, 0, tips[n][0], tips[n][1], colours[n]);
    // arrow() has left its tail in X0 and Y0, so the label's place must be written after the
    // arrows.
    X0 = 20;
    Y0 = 20;
    ANG = "37";
    v = "100 N";
    RotateVarFbox();
    platform::windowAsShown(*LF).save(QString(folder) + "/vectors.png");
    MAG3 = 7;
    MAG2 = 5;
    ANGLE1 = 40;
    ANGLE2 = 70;
    angA = "40*";
    angB = "70*";
    angC = "70*";
    sideA = "4.6";
    sideB = "5";
    sideC = "7";
    drawFBOXtriangle();
    platform::windowAsShown(*LF).save(QString(folder) + "/oblique_triangle.png");
    x1 = 12;
    y1 = 5;
    drawFBOXrectangle();
    X0 = -2;
    Y0 = 0;
    v = "5 cm";
    RotateFbox();
    platform::windowAsShown(*LF).save(QString(folder) + "/rectangle.png");
}

}  // namespace
}  // namespace vovevez
