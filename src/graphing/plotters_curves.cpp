// Plotters of conics, polynomials, rational functions, roots and the shifted standard graphs on
// the coordinate graph paper.
#include "graphing/plotters.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/shared_state.h"
#include "graphing/graph_paper.h"
#include "graphing/paper_tools.h"
#include "platform/runtime.h"

namespace vovevez {

using namespace graphing;

namespace {

void bluePen()
{
    paper().DrawWidth = 4;
    paper().ForeColor = blue;
}

// One sample of a curve in graph values, set as a point of the pen's width.
void plotSample(double x, double y)
{
    X8 = x;
    Y8 = y;
    if (drawable(12 * x, 12 * y)) paper().PSet(12 * x, 12 * y);
}

// y = f(x) sampled over the window's x range.
template <typename F>
void plotOverWindow(F&& f)
{
    forEachStep(minx, maxx, 0.01, [&](double x) { plotSample(x, f(x)); });
}

double squared(double x) { return x * x; }

// A product of two whole numbers stored in a 32-bit entry; a product that does not fit is a
// failing step, which leaves the entry as it was.
void storeProduct(std::int32_t& entry, std::int64_t product)
{
    if (product >= std::numeric_limits<std::int32_t>::min() && product <= std::numeric_limits<std::int32_t>::max())
        entry = static_cast<std::int32_t>(product);
}

}  // namespace

void drawELLIPSE()
{
    const double a = X(0), b = Y(0);
    for (int t = 0; t <= 360; ++t) {
        paper().Circle(platform::roundHalfEven(12 * a * std::cos(t)), platform::roundHalfEven(12 * b * std::sin(t)), 1);
    }
    drawMarkedPointsAgain();
}

void drawHparabola()
{
    showgraph();
    forEachStep(miny, maxy, 0.01, [](double y) { plotSample(Y(2) * y * y + Y(1) * y + Y(0), y); });
}

void drawVparabola()
{
    showgraph();
    forEachStep(xunit * minx, xunit * maxx, 0.01, [](double x) { plotSample(x, X(2) * x * x + X(1) * x + X(0)); });
}

void drawxHYPERBOLA()
{
    // A step that fails (b = 0 leaves no value) is skipped.
    const double a2 = squared(X(0)), b2 = squared(Y(0));
    forEachStep(-8, 8, 0.05, [&](double y) {
        const double xx = (a2 * b2 + a2 * y * y) / b2;
        if (!(xx >= 0) || !std::isfinite(xx)) return;
        const double x = std::sqrt(xx);
        paper().Circle(12 * x, 12 * y, 1);
        paper().Circle(-12 * x, 12 * y, 1);
    });
    drawMarkedPointsAgain();
}

void drawyHYPERBOLA()
{
    if (X(0) == 0) platform::raiseError(platform::errDivisionByZero);
    const double a2 = squared(X(0)), b2 = squared(Y(0));
    forEachStep(-8, 8, 0.05, [&](double x) {
        const double yy = (b2 * a2 + b2 * x * x) / a2;
        if (yy < 0) return;
        const double y = std::sqrt(yy);
        paper().Circle(12 * x, 12 * y, 1);
        paper().Circle(12 * x, -12 * y, 1);
    });
    drawMarkedPointsAgain();
}

void drawABSVAL()
{
    showgraph();
    bluePen();
    plotOverWindow([](double x) { return std::fabs(X(1) * x + X(0)); });
}

void drawPOLYNOMIAL()
{
    showgraph();
    bluePen();
    plotOverWindow([](double x) { return (((X(4) * x + X(3)) * x + X(2)) * x + X(1)) * x + X(0); });
}

void drawRATIONAL()
{
    storeProduct(k(2), std::int64_t{Y(1)} * Y(3));
    storeProduct(k(1), std::int64_t{Y(2)} * Y(3) + std::int64_t{Y(1)} * Y(4));
    storeProduct(k(0), std::int64_t{Y(2)} * Y(4));
    storeProduct(c(2), std::int64_t{Y(5)} * Y(7));
    storeProduct(c(1), std::int64_t{Y(6)} * Y(7) + std::int64_t{Y(5)} * Y(8));
    storeProduct(c(0), std::int64_t{Y(6)} * Y(8));
    bluePen();
    forEachStep(minx, maxx, 0.01, [](double x) {
        X8 = x;
        n9 = (k(2) * x + k(1)) * x + k(0);
        d9 = (c(2) * x + c(1)) * x + c(0);
        if (d9 != 0) plotSample(x, n9 / d9);
    });
}

void drawSQROOT()
{
    showgraph();
    bluePen();
    forEachStep(minx, maxx, 0.01, [](double x) {
        const double radicand = X(1) * x + X(0);
        if (radicand >= 0) plotSample(x, std::sqrt(radicand));
    });
}

void drawSTDABSVAL()
{
    bluePen();
    plotOverWindow([](double x) { return REFLECT * std::fabs(x + hSHIFT) + vSHIFT; });
}

void drawSTDSQROOT()
{
    showgraph();
    bluePen();
    forEachStep(minx, maxx, 0.01, [](double x) {
        if (x + hSHIFT > 0) plotSample(x, REFLECT * std::sqrt(x + hSHIFT) + vSHIFT);
    });
}

void drawSTDSQUARING()
{
    showgraph();
    bluePen();
    plotOverWindow([](double x) { return REFLECT * squared(x + hSHIFT) + vSHIFT; });
}

void drawSTDCUBING()
{
    showgraph();
    bluePen();
    plotOverWindow([](double x) { return REFLECT * std::pow(x + hSHIFT, 3) + vSHIFT; });
}

}  // namespace vovevez
