#include "graphing/angles.h"

#include <cmath>

#include "core/shared_state.h"
#include "graphing/graph_paper.h"
#include "graphing/paper_tools.h"

namespace vovevez {

using namespace graphing;

void drawANGLE()
{
    auto& g = paper();
    CENTER = "tab3";
    g.DrawWidth = 3;
    g.FillStyle = platform::fillTransparent;
    if (v == "erase") {
        g.ForeColor = g.BackColor;
    } else if (v == "red") {
        g.DrawWidth = 3;
        g.ForeColor = red;
    } else {
        g.ForeColor = blue;
    }
    const bool erasing = v == "erase";
    const platform::Color pen = g.ForeColor;
    v = "";
    x9 = 8 * std::cos(ANGLE);
    y9 = 8 * std::sin(ANGLE);
    const auto initialSide = [&g] {
        g.DrawWidth = 3;
        g.ForeColor = red;
        g.Line(0, 0, 96, 0);
    };
    if (erasing) {
        // The side is wiped first; the axes and the initial side it crossed are drawn again.
        g.Line(0, 0, 12 * x9, 12 * y9);
        g.FillStyle = platform::fillSolid;
        drawtheAXES();
        initialSide();
    } else {
        // A side along an axis, or along the initial side, shows over it; the axes' labels
        // still read over the side.
        g.FillStyle = platform::fillSolid;
        drawtheAXES([&] {
            initialSide();
            g.DrawWidth = 3;
            g.ForeColor = pen;
            g.FillStyle = platform::fillTransparent;
            g.Line(0, 0, 12 * x9, 12 * y9);
            g.FillStyle = platform::fillSolid;
        });
        g.ForeColor = red;
    }
    g.DrawWidth = 3;
}

}  // namespace vovevez
