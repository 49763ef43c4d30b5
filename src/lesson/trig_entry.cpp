// Answering on the trigonometric paper: the cursor dot and the degree readout, placing and
// erasing points. A click fills the lowest free slot of STUxy (1 to TOTALstuPOINTS); with every
// slot filled a click still draws its red dot but records nothing.
#include "core/filter.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/paper_tools.h"
#include "graphing/trig_paper.h"
#include "lesson/lesson_form.h"
#include "lesson/readout.h"
#include "platform/runtime.h"

namespace vovevez {

using namespace graphing;

namespace {

// A marker at a lattice point (c, r) of the trigonometric paper.
void trigMarker(double c, double r, platform::Color color)
{
    LF->TRIGgraph.Circle(15 * c, 12 * r, 8, color);
}

void redrawPlottedTrigPoints()
{
    auto& t = LF->TRIGgraph;
    for (int slot = 1; slot <= TOTALstuPOINTS; ++slot) {
        t.FillColor = red;
        const std::string& point = STUxy(slot);
        if (point.empty()) continue;
        where = static_cast<std::int32_t>(point.find(',') + 1);
        Length = static_cast<double>(point.size());
        ABSCISSA = pointTextWholeX(point);
        ORDINATE = pointTextWholeY(point);
        t.Circle(15.0 * ABSCISSA, 12.0 * ORDINATE, 8, red);
    }
    t.FillColor = black;
}

// The white marker gives way to the lattice dot; the axes come back where it stood on them.
void eraseTrigMarker(double x, double y)
{
    auto& t = LF->TRIGgraph;
    t.ForeColor = black;
    t.FillColor = white;
    t.Circle(x, y, 8, white);
    t.FillColor = black;
    t.Circle(x, y, 1, black);
    if (x == 0 || y == 0) drawtheTRIGAXES();
}

}  // namespace

void LessonForm::TRIGgraph_MouseMove(int, int, double X, double Y)
{
    tempX0 = platform::roundHalfEven(X / 15);
    tempY0 = platform::roundHalfEven(Y / 12);
    if (!STUxy(TOTALstuPOINTS).empty()) return;
    if (std::fabs(tempX0) > maxx || std::fabs(tempY0) > maxy) return;

    eraseTrigMarker(prevX.num(), prevY.num());

    v = "(" + platform::Str(15 * tempX0) + "\xBA" + "," + platform::Str(tempY0 / 2) + ")";
    delBLANKS();
    showReadout(SHOWpoint, v);

    TRIGgraph.FillColor = black;
    trigMarker(tempX0, tempY0, black);
    prevX = 15 * tempX0;
    prevY = 12 * tempY0;
    // The marker and the plotted points are shown together by the one repaint that follows
    // the move; showing the marker alone first would paint the paper twice per move.
    redrawPlottedTrigPoints();
}

void LessonForm::TRIGgraph_Click()
{
    CheckMYgraph.setVisible(true);
    v = platform::Str(tempX0) + "," + platform::Str(tempY0);
    FILTER();
    p = "(" + v + ")";
    for (int slot = 1; slot <= TOTALstuPOINTS; ++slot) {
        if (STUxy(slot) != p) continue;
        STUxy(slot) = "";
        eraseTrigMarker(15 * tempX0, 12 * tempY0);
        return;
    }
    for (int slot = 1; slot <= TOTALstuPOINTS; ++slot) {
        if (STUxy(slot).empty()) {
            STUxy(slot) = p;
            break;
        }
    }
    STU = p;
    TRIGgraph.ForeColor = red;
    TRIGgraph.FillColor = red;
    trigMarker(tempX0, tempY0, red);
    TRIGgraph.FillColor = black;
    redrawPlottedTrigPoints();
    TRIGgraph.FillColor = black;
    TRIGgraph.ForeColor = black;
}

void LessonForm::bindTrigHandlers()
{
    TRIGgraph.onMouseMove("TRIGgraph_MouseMove", [this](int button, int shift, double x, double y) {
        TRIGgraph_MouseMove(button, shift, x, y);
    });
    TRIGgraph.onClick("TRIGgraph_Click", [this] { TRIGgraph_Click(); });
}

}  // namespace vovevez
