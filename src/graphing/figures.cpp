/*
 * Sketches triangles, quadrants, rectangles and arrows in the figure window, and works out an
 * angle from three sides. Measurements, label texts and results pass through shared variables, so
 * a caller fills those first and reads results from them afterwards. Routines that open a sketch
 * clear the window and set a scale with y growing upward; the labelling and arrow routines draw in
 * the scale already in force, so they must come after one. Shared work variables such as v, X0,
 * Y0, x1 and y1 are overwritten on the way.
 */
#include "graphing/figures.h"

#include <algorithm>
#include <cmath>

#include "boxes/box_renderers.h"
#include "boxes/figure_box.h"
#include "core/shared_state.h"
#include "graphing/inverse_trig.h"
#include "graphing/rotated_labels.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

FigureBoxForm& fbox() { return *FigureBox; }

// A fresh sketch: the window shown and cleared.
FigureBoxForm& startSketch()
{
    auto& box = fbox();
    box.Show();
    box.Cls();
    return box;
}

void printAt(double x, double y, const std::string& text, platform::PrintEnd end = platform::PrintEnd::NewLine)
{
    auto& box = fbox();
    box.CurrentX = x;
    box.CurrentY = y;
    box.Print(text, end);
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double rounded(double value) { return platform::roundHalfEven(value); }

}  // namespace

void makeRIGHTtriangle()
{
    auto& box = startSketch();
    box.DrawWidth = 2;
    box.Scale(-2, 9, 9, -2);
    box.Line(X(1), Y(1), X(2), Y(2));
    box.Line(X(2), Y(2), X(3), Y(3));
    box.Line(X(1), Y(1), X(3), Y(3));
    box.CurrentX = 1;
    box.CurrentY = 1;
    // Both texts are printed with the pen staying on the line, so ANGEL follows THETA directly
    // when both are set, and only THETA is in the symbol font.
    if (!THETA.empty()) {
        prevFONTname = box.FontName;
        box.FontName = "Symbol";
        box.Print(THETA, platform::PrintEnd::Stay);
        box.FontName = prevFONTname;
    }
    if (!ANGEL.empty()) box.Print(ANGEL, platform::PrintEnd::Stay);
    v = "Draw a right triangle with an acute angle " + THETA + ANGEL;
    MBOXprint();
}

void LABEL3sides()
{
    auto& box = fbox();
    // A sample text stands in for the real one when centring, so a longer value of p runs further
    // right.
    printAt((x9 - box.TextWidth("adj= 6")) / 2, -0.5, "adj=" + p);
    // The label starts no further left than the origin: x9 = 8 would give -1 and is held at 0.
    printAt(std::max(0.0, x9 / 2 - 5), y9 / 2 + 2, "hyp=" + R);
    box.CurrentX = X0;
    box.CurrentY = Y0;
    v = "opp=" + Q;
    FigureBoxRotate();
}

void labelTRIANGLE()
{
    auto& box = fbox();
    printAt((x9 - box.TextWidth("b= 6")) / 2, -0.5, "b=" + p);
    printAt(x9 / 2 - 2, y9 / 2 + 2, "c=" + R);
    printAt(x9, y9 / 2 + 1, "a=" + Q);
    printAt(-0.5, 0, "A", platform::PrintEnd::Stay);
    printAt(x9, y9 + 2, "B", platform::PrintEnd::Stay);
    printAt(x9, 0, "C", platform::PrintEnd::Stay);
}

void DrawFBOXQ1234()
{
    auto& box = startSketch();
    box.DrawWidth = 2;
    box.Scale(-150, 150, 150, -150);
    box.Line(0, 100, 0, -100);
    box.Line(-85, 0, 100, 0);
    printAt(-8, 120, "90*");
    printAt(-8, -100, "270*");
    printAt(-120, 8, "180*");
    printAt(110, 8, "0*");
}

void drawFBOXtriangle()
{
    auto& box = startSketch();
    box.DrawWidth = 2;
    ANGLE = ANGLE1;
    MAG = MAG2;
    // The apex C in polar form from A at the origin: MAG2 = 10 at 60 degrees gives about (5,
    // 8.66).
    X8 = MAG2 * std::cos(PY * ANGLE1 / 180);
    Y8 = MAG2 * std::sin(PY * ANGLE1 / 180);
    xCOMP1 = X8;
    yCOMP1 = Y8;
    // Wide enough for the apex when it lies beyond B.
    const double s = ANGLE2 > 90 ? 1.5 * X8 : 1.5 * MAG3;
    if (X8 < 0) {
        // An obtuse angle at A puts the apex left of A, outside the usual window: the window then
        // spans the whole triangle.
        const double lowest = std::min(0.0, X8);
        // With MAG3 = 10 and an apex at (-5, 8.66), lowest is -5 and span 1.5 * 15 = 22.5, so x
        // runs from -10 to 17.5.
        const double span = 1.5 * std::max(std::max<double>(MAG3, X8) - lowest, Y8);
        box.Scale(lowest - 5, span, lowest + span, -15);
    } else {
        box.Scale(-5, s, s, -15);
    }
    box.Line(0, 0, X8, Y8);
    box.Line(0, 0, MAG3, 0);
    box.Line(MAG3, 0, X8, Y8);
    X0 = static_cast<std::int32_t>(rounded(box.TextWidth("A")));
    // The height can come out negative in a scale whose y grows upward; labels are raised by its
    // size.
    Y0 = static_cast<std::int32_t>(rounded(std::fabs(box.TextHeight("A"))));
    printAt(X8, Y8 + Y0, "C " + angC);
    printAt(-X0, 0, "A " + angA);
    printAt(MAG3, 0, "B " + angB);
    prevFONTsize = static_cast<std::int32_t>(rounded(box.FontSize));
    box.FontSize = box.FontSize * 0.7;
    printAt(rounded(MAG3 / 2.0), 0, "c=" + sideC);
    printAt(rounded((MAG3 + X8) / 2), rounded(Y8 / 2) + Y0, "  a=" + sideA);
    printAt(rounded(X8 / 2) - 1, rounded(Y8 / 2) + Y0, "b=" + sideB);
    box.FontSize = prevFONTsize;
}

void drawFBOXrectangle()
{
    auto& box = startSketch();
    where = x1 > y1 ? x1 + 5 : y1 + 5;
    box.Scale(-5, where, where, -5);
    box.Line(0, 0, x1, 0);
    box.Line(0, 0, 0, y1);
    box.Line(x1, 0, x1, y1);
    box.Line(0, y1, x1, y1);
}

void makeVECTOR()
{
    auto& box = fbox();
    lineKOLOR = Color == "red" ? 255 : Color == "blue" ? 16711680 : Color == "green" ? 65280 : 0;
    const auto colour = static_cast<platform::Color>(lineKOLOR);
    x1 = X0;
    y1 = Y0;
    x2 = static_cast<std::int32_t>(rounded(X8));
    y2 = static_cast<std::int32_t>(rounded(Y8));
    box.Line(X0, Y0, X8, Y8, colour);
    // The arctangent covers only the right half-plane, and a vertical shaft would divide by zero,
    // so that case gets its angle directly.
    float sngAngLine = 0;
    if (x2 != x1)
        sngAngLine = static_cast<float>(std::atan(static_cast<double>(y2 - y1) / (x2 - x1)));
    else
        sngAngLine = y2 > y1 ? 3.1415f / 2 : 4.71225f;
    // Turns the strokes back from the tip. For (0, 0) to (50, 0) the factor is -1 and they end
    // near (40.76, 3.83) and (40.76, -3.83).
    const int intRev = x2 >= x1 ? -1 : 1;
    const double xL = intRev * std::cos(sngAngLine - 3.1415 / 8) * 10 + x2;
    const double yL = intRev * std::sin(sngAngLine - 3.1415 / 8) * 10 + y2;
    const double xR = intRev * std::cos(sngAngLine + 3.1415 / 8) * 10 + x2;
    const double YR = intRev * std::sin(sngAngLine + 3.1415 / 8) * 10 + y2;
    box.Line(x2, y2, xL, yL, colour);
    box.Line(x2, y2, xR, YR, colour);
    Color = "";
    box.CurrentX = 0;
    box.CurrentY = 0;
}

void GetAngle()
{
    // Sides 5 and 8 with 7 opposite give -40 / -80 = 0.5, about 60 degrees. Neither Side1 nor
    // Side2 may be zero, and the three must form a triangle to keep the cosine within -1..1.
    const double cosine = ((side * side - Side1 * Side1) - Side2 * Side2) / (Side1 * -2 * Side2);
    v = platform::Str(cosine);
    ARCCOS();
    ANGLE = platform::Val(v);
}

}  // namespace vovevez
