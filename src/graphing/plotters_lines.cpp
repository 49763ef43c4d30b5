// Plotters of lines and single points on the coordinate graph paper.
#include "graphing/plotters.h"

#include <cmath>
#include <optional>

#include "core/shared_state.h"
#include "graphing/paper_tools.h"
#include "platform/runtime.h"

namespace vovevez {

using namespace graphing;

namespace {

void bluePen(int width)
{
    paper().DrawWidth = width;
    paper().ForeColor = blue;
}

// The first x from `start` towards `stop` (steps of 1 scale unit) at which the offset line
// m*x + b lies inside the band |y| < 96; nothing when the line misses it over the whole range.
std::optional<double> firstInside(double m, double b, double start, double stop)
{
    const double step = start < stop ? 1 : -1;
    for (double x = start; step > 0 ? x <= stop : x >= stop; x += step) {
        if (std::fabs(m * x + b) < 96) return x;
    }
    return std::nullopt;
}

}  // namespace

void drawCONSTANT() { paper().Line(12 * minx, 12 * KONSTANT, 12 * maxx, 12 * KONSTANT); }

void drawIDENTITY() { paper().Line(12 * minx, 12 * miny, 12 * maxx, 12 * maxy); }

void drawLINE()
{
    auto& g = paper();
    const double x1p = 12.0 * X(1), y1p = 12.0 * Y(1), x2p = 12.0 * X(2), y2p = 12.0 * Y(2);
    g.Line(x1p, y1p, x2p, y2p);
    if (X(1) == X(2)) {
        g.ForeColor = blue;
        g.Line(x1p, 108, x2p, -108);
        g.Line(x1p - 1, 108, x2p + 1, -108, platform::LineStyle::FilledBox);
        return;
    }
    if (Y(1) == Y(2)) {
        g.ForeColor = blue;
        g.Line(108, y1p, -108, y2p);
        g.Line(108, y1p - 1, -108, y2p + 1, platform::LineStyle::FilledBox);
        return;
    }
    M = platform::LTrim(platform::Str(static_cast<double>(Y(2) - Y(1)) / (X(2) - X(1))));
    const double m = platform::Val(M);
    yINTt = platform::CLng(y2p - 12 * m * X(2));
    // Five parallel lines, one scale unit apart, each clipped to x within +-108 and y within +-96
    // scale units; an offset line that misses that box is left out.
    for (int t = -2; t <= 2; ++t) {
        const double b = yINTt + t;
        const auto left = firstInside(m, b, -108, 108);
        if (!left) continue;
        const auto right = firstInside(m, b, 108, -108);
        g.ForeColor = blue;
        g.Line(*left, m * *left + b, *right, m * *right + b);
    }
}

void drawmxPLUSb()
{
    bluePen(4);
    forEachStep(minx, maxx, 0.01, [](double x) {
        X8 = x;
        Y8 = MM * x + BB;
        if (drawable(12 * X8, 12 * Y8)) paper().PSet(12 * X8, 12 * Y8);
    });
}

void drawHORIZONTAL()
{
    bluePen(4);
    forEachStep(minx, maxx, 0.01, [](double x) {
        X8 = x;
        paper().PSet(12 * X8, 12 * KONSTANT);
    });
}

void drawVERTICAL()
{
    bluePen(4);
    forEachStep(miny, maxy, 0.01, [](double y) {
        Y8 = y;
        paper().PSet(12 * KONSTANT, 12 * Y8);
    });
}

void drawLINEsegment()
{
    bluePen(4);
    paper().Line(12.0 * X(1), 12.0 * Y(1), 12.0 * X(2), 12.0 * Y(2));
    paper().DrawWidth = 3;
    paper().ForeColor = black;
}

void drawPOINT() { paper().Circle(12 * tempX0, 12 * tempY0, 4 * xunit, blue); }

}  // namespace vovevez
