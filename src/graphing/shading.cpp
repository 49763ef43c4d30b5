#include "graphing/shading.h"

#include <utility>
#include <vector>

#include "core/points_lines.h"
#include "core/shared_state.h"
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

// True when (x, y) lies on the side SYMBOL1 of the line a1, b1, c1.
bool inside(double x, double y)
{
    const bool above = SYMBOL1 == "GTE";
    if (SLOPE == "0") {
        const double edge = static_cast<double>(c1) / b1;
        return above ? y >= edge : y <= edge;
    }
    if (SLOPE == "undefined") {
        const double edge = static_cast<double>(c1) / a1;
        return above ? x >= edge : x <= edge;
    }
    const double value = a1 * x + b1 * y;
    return above ? value > c1 : value < c1;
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
}

void cptSHADE()
{
    a1 = cptA0;
    b1 = cptB0;
    c1 = cptC0;
    SYMBOL1 = platform::Right(CPT, 3);
    SHADE();
}

void SHADE()
{
    auto& g = paper();
    g.DrawWidth = 2;
    if (SYMBOL1 == "GTE" || SYMBOL1 == "LTE") {
        // Columns from right to left, each scanned from the top; a column ends where it leaves
        // the region after having been in it. The dots are drawn together once all are found.
        std::vector<std::pair<double, double>> dots;
        forEachStep(8, -8, -0.5, [&](double x) {
            bool entered = false, left = false;
            forEachStep(8, -8, -0.5, [&](double y) {
                if (left) return;
                if (inside(x, y)) {
                    entered = true;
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
