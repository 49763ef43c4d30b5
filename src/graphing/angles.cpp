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
    v = "";
    x9 = 8 * std::cos(ANGLE);
    y9 = 8 * std::sin(ANGLE);
    g.Line(0, 0, 12 * x9, 12 * y9);
    g.FillStyle = platform::fillSolid;
    drawtheAXES();
    g.DrawWidth = 3;
    g.ForeColor = red;
    g.Line(0, 0, 96, 0);
    g.DrawWidth = 3;
}

}  // namespace vovevez
