// Answering on the coordinate graph paper: the hover marker and coordinate display, placing and
// erasing points by clicking, and CHECK MY GRAPH. A click fills the lowest empty slot of STUxy
// (1 to TOTALstuPOINTS); once the last slot is filled the paper no longer reacts.
#include <cmath>

#include "boxes/box_renderers.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/answer_lines.h"
#include "graphing/graph_paper.h"
#include "graphing/paper_tools.h"
#include "graphing/plotters.h"
#include "graphing/shading.h"
#include "graphing/trig_paper.h"
#include "lesson/lesson_form.h"
#include "lesson/readout.h"
#include "platform/runtime.h"

namespace vovevez {

using namespace graphing;

namespace {

bool workedSolutionOnShow() { return LF->SeeSOLUTION.caption() != "&See Solution"; }

bool slotFilled(int slot) { return !STUxy(slot).empty(); }

// A marker-sized circle at a lattice point.
void marker(double x, double y, platform::Color outline)
{
    paper().Circle(12 * x, 12 * y, 4 * xunit, outline);
}

bool previousOnAnAxis() { return prevX.num() == 0 || prevY.num() == 0; }

void showCoordinates()
{
    v = "(" + platform::Str(tempX0) + "," + platform::Str(tempY0) + ")";
    delBLANKS();
    showReadout(LF->SHOWpoint, v);
}

}  // namespace

// The box's border takes its share of the width, so the text's width is what the inside needs.
void showReadout(platform::PictureBox& readout, const std::string& text)
{
    readout.CurrentX = 0;
    readout.CurrentY = 0;
    readout.Cls();
    const double border = readout.width() - readout.surfaceWidthTwips();
    readout.setWidth(readout.TextWidth(text + "|") + border);
    readout.Print(text);
}

void LessonForm::bindGraphHandlers()
{
    graph.onMouseMove("graph_MouseMove", [this](int button, int shift, double x, double y) {
        graph_MouseMove(button, shift, x, y);
    });
    graph.onClick("graph_Click", [this] { graph_Click(); });
    CheckMYgraph.onClick("CheckMYgraph_Click", [this] { CheckMYgraph_Click(); });
    ShiftUp.onClick("shiftUP_Click", [this] { shiftUP_Click(); });
    ShiftDown.onClick("shiftDOWN_Click", [this] { shiftDOWN_Click(); });
    ShiftLeft.onClick("shiftLEFT_Click", [this] { shiftLEFT_Click(); });
    ShiftRight.onClick("shiftRIGHT_Click", [this] { shiftRIGHT_Click(); });
    ReflectXaxis.onClick("REFLECTxAXIS_Click", [this] { REFLECTxAXIS_Click(); });
    Reset.onClick("Reset_Click", [this] { Reset_Click(); });
    bindNumberLineHandlers();
    bindTrigHandlers();
}

void LessonForm::graph_MouseMove(int, int, double X, double Y)
{
    if (PointsPlotted == TOTALstuPOINTS) return;
    if (workedSolutionOnShow()) {
        CheckMYgraph.setVisible(false);
        return;
    }
    // The pointer snaps to the nearest lattice point, a half going to the even neighbour.
    tempX0 = platform::roundHalfEven(X / 12);
    tempY0 = platform::roundHalfEven(Y / 12);
    if (slotFilled(TOTALstuPOINTS)) return;
    if (std::fabs(tempX0) > maxx || std::fabs(tempY0) > maxy) return;

    // The old marker gives way to its lattice dot.
    graph.ForeColor = black;
    graph.FillColor = white;
    marker(prevX.num(), prevY.num(), white);
    graph.FillColor = black;
    graph.DrawWidth = 1;  // the lattice dot as the paper drew it
    graph.Circle(12 * prevX.num(), 12 * prevY.num(), 0.5);
    drawGridLines();
    if (previousOnAnAxis()) drawtheAXES();

    showCoordinates();
    graph.FillColor = black;
    marker(tempX0, tempY0, black);
    prevX = tempX0;
    prevY = tempY0;
    // The marker and the plotted points are shown together by the one repaint that follows
    // the move; showing the marker alone first would paint the paper twice per move.
    drawPlottedPoints();
}

void LessonForm::graph_Click()
{
    if (xunit == 0) xunit = 1;
    if (PointsPlotted == TOTALstuPOINTS) return;
    if (workedSolutionOnShow()) {
        CheckMYgraph.setVisible(false);
        return;
    }
    TypesFrame.setVisible(false);
    CheckMYgraph.setVisible(true);
    if (TOTALstuPOINTS > 0) {
        p = latticePointText(tempX0, tempY0);

        // A click on a plotted point takes it back.
        for (int slot = 1; slot <= TOTALstuPOINTS; ++slot) {
            if (STUxy(slot) != p) continue;
            STUxy(slot) = "";
            graph.ForeColor = black;
            graph.FillColor = white;
            marker(tempX0, tempY0, white);
            if (previousOnAnAxis()) drawtheAXES();
            return;
        }

        int placed = 0;
        for (int slot = 1; slot <= TOTALstuPOINTS; ++slot) {
            if (!slotFilled(slot)) {
                placed = slot;
                break;
            }
        }
        if (placed == 0) return;
        STUxy(placed) = p;
        if (STUans == "xyinequality") {
            if (placed == 2) stuLINE();
            if (placed == 3) stuSHADE();
        } else if (STUans == "line" && slotFilled(1) && slotFilled(2)) {
            // The line is judged as soon as its second point is placed.
            drawStudentLineAndItsEquation();
            STU = EQaxby;
            OK_Click();
            return;
        }
        PointsPlotted = static_cast<std::int16_t>(placed);
        STU = p;
        graph.FillColor = red;
        marker(tempX0, tempY0, red);
        graph.FillColor = black;
    }
    drawPlottedPoints();
    if (STUplot != 0) CPTval = "";
}

void LessonForm::CheckMYgraph_Click()
{
    graph.setEnabled(false);
    TRIGgraph.setEnabled(false);
    const bool threePoints = slotFilled(1) && slotFilled(2) && slotFilled(3);
    switch (STUplot) {
    case 0:
        numberline.setEnabled(false);
        ShowDebugBox();
        break;
    case 2:
        if (slotFilled(1) && slotFilled(2)) stuLINE();
        break;
    case 3: stuSHADE(); break;
    case 4: if (threePoints) drawEXP(); break;
    case 5: if (threePoints) drawNEGEXP(); break;
    case 6: if (threePoints) drawLOG(); break;
    case 7: if (threePoints) drawNEGlog(); break;
    case 8: break;
    case 11: if (threePoints) drawSIN(); break;
    case 12: if (threePoints) drawCOS(); break;
    case 13: if (threePoints) drawTAN(); break;
    case 14: if (threePoints) drawCSC(); break;
    case 15: if (threePoints) drawSEC(); break;
    case 16: if (threePoints) drawCOT(); break;
    default:
        v = "Click on see all steps for correct answer.";
        ansboxprint();
        break;
    }
    const int checksBefore = checksJudged();
    OK_Click();
    // The entry mode ends with the check; a right answer that passed the level has already set
    // up the next problem, whose mode stays.
    const bool movedOn = checksJudged() > checksBefore && lastVerdict().empty();
    if (!movedOn) STUans = "";
}

}  // namespace vovevez
