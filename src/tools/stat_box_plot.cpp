// The box plot of the five-number summary on the square picture GraphGrid: a grid of 24 by 24
// units, the axis at y = 4 with eleven labels, the five values as black dots on the axis and as
// red dots higher up, and the box and whiskers around the red dots.
#include "core/shared_state.h"
#include "tools/stat_form.h"

namespace vovevez {

namespace {

constexpr platform::Color black = 0;
constexpr platform::Color red = 255;
constexpr platform::Color lightGrey = 12632256;

}  // namespace

void StatForm::drawPlotGrid(double size, bool yUp)
{
    GraphGrid.Cls();
    GraphGrid.ForeColor = lightGrey;
    if (yUp) GraphGrid.Scale(0, size, size, 0);
    else GraphGrid.Scale(0, 0, size, size);
    minx = 0;
    maxx = size;
    miny = 0;
    maxy = size;
    xunit = 1;
    yunit = 1;
    GraphGrid.DrawWidth = 1;
    for (x9 = 0; x9 <= size; ++x9) GraphGrid.Line(x9, 0, x9, size);
    for (y9 = 0; y9 <= size; ++y9) GraphGrid.Line(0, y9, size, y9);
}

void StatForm::GraphBP_Click()
{
    Cbox.Cls();
    Cbox.Print("#1 Locate the Low, Q1, Q2, Q3, and High values");
    Cbox.Print("on the x-axis (5 Black dots)");
    Cbox.Print("#2 Duplicate those 5 points higher up on the grid ");
    Cbox.Print("(5 red points)");
    Cbox.Print("#3 Construct a box and 'whiskers' around the 5 red points");

    drawPlotGrid(24, true);
    GraphGrid.ForeColor = black;
    GraphGrid.DrawWidth = 3;
    GraphGrid.Line(0, 4, 24, 4);
    GraphGrid.DrawWidth = 1;

    const double low = stats::sortedTerm(1);
    const double high = stats::sortedTerm(AMT1);
    const double start = 10 * platform::Int(low / 10);
    double end = 10 * platform::roundHalfEven((high + 5) / 10);
    // Every term on one multiple of 20 would leave the axis no length.
    if (end == start) end = start + 20;
    const double unit = (end - start) / 20;
    auto X = [&](double value) { return 2 + (value - start) / unit; };

    for (i1 = 2; i1 <= 22; i1 += 2) {
        const std::string label = stats::plain(start + unit * (i1 - 2));
        GraphGrid.CurrentX = i1 - GraphGrid.TextWidth(label) / 2;
        GraphGrid.CurrentY = 3;
        GraphGrid.Print(label);
    }
    GraphGrid.FillColor = black;
    GraphGrid.DrawWidth = 2;
    for (i1 = 2; i1 <= 22; i1 += 2) GraphGrid.Line(i1, 3.6, i1, 4.4);
    GraphGrid.DrawWidth = 1;

    for (i2 = 1; i2 <= 5; ++i2) GraphGrid.Circle(X(BP(i2)), 4, 0.2);
    GraphGrid.FillColor = red;
    for (i2 = 1; i2 <= 5; ++i2) GraphGrid.Circle(X(BP(i2)), 15, 0.2, red);

    GraphGrid.DrawWidth = 3;
    GraphGrid.Line(X(BP(1)), 15, X(BP(2)), 15);
    GraphGrid.Line(X(BP(4)), 15, X(BP(5)), 15);
    for (int q = 2; q <= 4; ++q) GraphGrid.Line(X(BP(q)), 10, X(BP(q)), 20);
    GraphGrid.Line(X(BP(2)), 10, X(BP(4)), 10);
    GraphGrid.Line(X(BP(2)), 20, X(BP(4)), 20);
    GraphGrid.DrawWidth = 1;
}

}  // namespace vovevez
