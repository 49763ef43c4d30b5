#include "graphing/shading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/points_lines.h"
#include "core/shared_state.h"
#include "graphing/graph_paper.h"
#include "graphing/paper_tools.h"
#include "platform/runtime.h"

namespace vovevez {

using namespace graphing;

namespace {

bool filled(int slot) { return !STUxy(slot).empty(); }

void readSlot(int slot)
{
    X(slot) = pointTextWholeX(STUxy(slot));
    Y(slot) = pointTextWholeY(STUxy(slot));
}

// True when (x, y) lies strictly on the side SYMBOL1 of the line a1, b1, c1. The boundary's own
// row (or column) gets no dots: the boundary line drawn there must show whether it is solid or
// dashed.
bool inside(double x, double y)
{
    const bool above = SYMBOL1 == "GTE";
    if (SLOPE == "0") {
        const double edge = static_cast<double>(c1) / b1;
        return above ? y > edge : y < edge;
    }
    if (SLOPE == "undefined") {
        const double edge = static_cast<double>(c1) / a1;
        return above ? x > edge : x < edge;
    }
    const double value = a1 * x + b1 * y;
    return above ? value > c1 : value < c1;
}

// The shading's lattice: half units from -8 to 8 on both axes, 33 points a side.
constexpr int latticeSide = 33;
using LatticeMarks = std::array<std::array<bool, latticeSide>, latticeSide>;

int latticeIndex(double value) { return static_cast<int>(std::lround(2 * value)) + 16; }

// The lattice points whose dot would touch one of the tick labels: the labels keep clear paper
// around them, so that the numbers along the edges still read. Only the few points near each
// label are looked at.
LatticeMarks pointsOnTheLabels()
{
    // The dot's radius and the half of its outline's pen, in scale units (12 a graph unit).
    constexpr double reach = 3;
    LatticeMarks marks{};
    for (const LabelArea& label : tickLabelAreas()) {
        const int firstX = std::max(0, static_cast<int>(std::ceil((label.left - reach) / 6)) + 16);
        const int lastX = std::min(latticeSide - 1, static_cast<int>(std::floor((label.right + reach) / 6)) + 16);
        const int firstY = std::max(0, static_cast<int>(std::ceil((label.bottom - reach) / 6)) + 16);
        const int lastY = std::min(latticeSide - 1, static_cast<int>(std::floor((label.top + reach) / 6)) + 16);
        for (int i = firstX; i <= lastX; ++i) {
            for (int j = firstY; j <= lastY; ++j) {
                const double x = 6.0 * (i - 16), y = 6.0 * (j - 16);
                const double dx = x - std::clamp(x, label.left, label.right);
                const double dy = y - std::clamp(y, label.bottom, label.top);
                if (std::hypot(dx, dy) < reach) marks[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = true;
            }
        }
    }
    return marks;
}

// A point text's dot as quickPOINT draws it in blue (pen width 3, as the worked solution plots it).
void bluePoint(const std::string& point)
{
    auto& g = paper();
    g.DrawWidth = 3;
    g.FillStyle = platform::fillSolid;
    g.FillColor = blue;
    g.Circle(12 * pointTextX(point), 12 * pointTextY(point), 2 * (xunit == 0 ? 1 : xunit), blue);
    g.FillColor = black;
}

// The pen the shading leaves: width 2, black.
void shadingPen()
{
    auto& g = paper();
    g.DrawWidth = 2;
    g.ForeColor = black;
}

}  // namespace

void stuSHADE()
{
    if (filled(1) && filled(2)) drawStudentLineAndItsEquation();
    if (!filled(3)) return;
    for (int slot = 1; slot <= 3; ++slot) readSlot(slot);
    if (filled(1) && filled(2)) {
        X0 = X(1);
        Y0 = Y(1);
        x1 = X(2);
        y1 = Y(2);
        getEQmxb();
        STU = EQaxby;
        a1 = a0;
        b1 = b0;
        c1 = c0;
    }
    X(1) = X0;
    Y(1) = Y0;
    X(2) = x1;
    Y(2) = y1;
    findSLOPEyint();
    v = STUxy(3);
    GETxy();
    X0 = ABSCISSA;
    Y0 = ORDINATE;

    // The side of the reduced boundary on which the test point lies; a point on the boundary
    // chooses none.
    const double value = static_cast<double>(a1) * X0 + static_cast<double>(b1) * Y0;
    std::string side;
    if (value > c1) side = "GTE";
    else if (value < c1) side = "LTE";
    STU += side;
    SYMBOL1 = side;
    SHADE();
    if (side.empty()) return;
    // The boundary and the clicked points stay in sight over the dots.
    if (filled(1) && filled(2)) {
        drawAnswerLineThrough(pointTextWholeX(STUxy(1)), pointTextWholeY(STUxy(1)), pointTextWholeX(STUxy(2)),
                              pointTextWholeY(STUxy(2)), black);
    }
    drawPlottedPoints();
    shadingPen();
}

void cptSHADE()
{
    a1 = cptA0;
    b1 = cptB0;
    c1 = cptC0;
    SYMBOL1 = platform::Right(CPT, 3);
    SHADE();
    if (SYMBOL1 != "GTE" && SYMBOL1 != "LTE") return;
    // The boundary line and the points of the solution stay in sight over the dots.
    const std::string& first = CPTxy(1).empty() ? Q : CPTxy(1);
    const std::string& second = CPTxy(2).empty() ? R : CPTxy(2);
    if (!first.empty() && !second.empty()) {
        drawAnswerLineThrough(pointTextWholeX(first), pointTextWholeY(first), pointTextWholeX(second),
                              pointTextWholeY(second), blue);
    }
    for (int slot = 1; slot <= 3; ++slot)
        if (!CPTxy(slot).empty()) bluePoint(CPTxy(slot));
    shadingPen();
}

void SHADE()
{
    auto& g = paper();
    g.DrawWidth = 2;
    if (SYMBOL1 == "GTE" || SYMBOL1 == "LTE") {
        // Columns from right to left, each scanned from the top; a column ends where it leaves
        // the region after having been in it. The dots are drawn together once all are found.
        const LatticeMarks onALabel = pointsOnTheLabels();
        std::vector<std::pair<double, double>> dots;
        forEachStep(8, -8, -0.5, [&](double x) {
            bool entered = false, left = false;
            forEachStep(8, -8, -0.5, [&](double y) {
                if (left) return;
                if (inside(x, y)) {
                    entered = true;
                    if (!onALabel[static_cast<std::size_t>(latticeIndex(x))][static_cast<std::size_t>(latticeIndex(y))])
                        dots.emplace_back(12 * x, 12 * y);
                } else if (entered) {
                    left = true;
                }
            });
        });
        g.Circles(dots, 2);
    }
    g.DrawWidth = 2;
    g.ForeColor = black;
}

}  // namespace vovevez
