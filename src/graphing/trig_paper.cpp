/*
 * Lays out the trigonometric paper on the lesson window's picture and puts single markers on it.
 * showTRIGgraph prepares the controls, clears the picture and sets the shared range minx to maxy;
 * drawtheTRIGAXES then turns that range into scale units, 15 a column and 12 a row. The range must
 * therefore still hold whenever the axes are redrawn over a curve. The marker routines take their
 * positions from shared variables, and laying fresh paper wipes what they drew.
 */
#include "graphing/trig_paper.h"

#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/graph_paper.h"
#include "graphing/paper_tools.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/shown_text.h"

namespace vovevez {

using namespace graphing;

namespace {

platform::PictureBox& trigPaper() { return LFface->TRIGgraph; }

// Text at a position of the paper, staying on its row.
void printAt(double x, double y, const std::string& text)
{
    auto& t = trigPaper();
    t.CurrentX = x;
    t.CurrentY = y;
    t.Print(text, platform::PrintEnd::Stay);
}

}  // namespace

void showTRIGgraph()
{
    static const std::string picture = "triggraph";
    const render::ShownTextScope shown(render::ShownIn::paper, picture, false);
    auto& lf = *LFface;
    auto& t = trigPaper();
    if (TOTALstuPOINTS > 0) {
        v = "Use the MOUSE to graph. Click to graph a point. To erase a RED point click on it. "
            "Click on the CHECK MY GRAPH Button when done.";
        MESSAGE = v;
    }
    if (STUans == "shift") {
        lf.SBOX.setEnabled(false);
        lf.ReDo.setEnabled(false);
        ShowShiftFrame();
        const bool allKeys = CPTplot >= 11 && CPTplot <= 13;
        for (platform::CommandButton* key : {&lf.ShiftRight, &lf.ShiftLeft, &lf.ReflectXaxis, &lf.Reset})
            key->setVisible(allKeys);
    }
    t.setVisible(true);
    if (STUans == "shift" || STUplot != 0) {
        lf.SboxFrame.setVisible(false);
        lf.ReDo.setVisible(false);
    }
    t.BackColor = white;
    t.Cls();
    t.ForeColor = black;
    if (STUplot != 0) lf.SHOWpoint.setVisible(true);
    t.DrawWidth = 1;
    t.setZOrder(0);
    lf.SHOWpoint.setZOrder(0);
    t.FillStyle = platform::fillSolid;
    t.FillColor = black;
    minx = -6;
    maxx = 30;
    miny = -8;
    maxy = 8;
    dotTrigPaper(t, 15, 12, 2);
    // drawtheTRIGAXES leaves the fill colour alone, so red is still set when the paper is enabled
    // for points.
    t.FillColor = red;
    drawtheTRIGAXES();
    enableTrigPaperForPoints(t);
}

void drawtheTRIGAXES()
{
    static const std::string picture = "triggraph";
    const render::ShownTextScope shown(render::ShownIn::paper, picture, false);
    auto& t = trigPaper();
    t.DrawWidth = 2;
    // printAt names no colour, so the labels and captions below come out in this red.
    t.ForeColor = red;
    t.Line(-180, 0, 450, 0);
    t.Line(0, 96, 0, -96);
    forEachStep(15 * minx, 15 * maxx, 30, [&](double x) {
        // Column 0 is left out because a green line there would cover the red y axis drawn above.
        if (x != 0 && std::fmod(x, 90) == 0) t.Line(x, 96, x, -96, green);
        t.Line(x, 3, x, -3, red);
    });
    forEachStep(12 * miny, 12 * maxy, 12, [&](double y) { t.Line(-6, y, 6, y, red); });
    // The value of every second row at the left edge, half a row above it.
    for (double r = miny; r <= maxy; r += 2) printAt(15 * minx, 12 * r + 6, platform::Str(r / 2));
    printAt(-24, 96, "Y");
    printAt(7 * maxx, 7, "X");
    // For q = 90 this prints "Quad" and "2" from x = 90, and the quadrant's right bound, 180, from
    // x = 135.
    for (int q = 0; q <= 270; q += 90) {
        printAt(q, 12 * maxy + 2, "Quad");
        printAt(q, 12 * (maxy - 1) + 2, "  " + platform::CStr(q / 90 + 1));
        printAt(q + 45, 12 * (maxy - 3) + 2, "  " + platform::CStr(q + 90));
    }
    t.DrawWidth = 1;
    t.ForeColor = black;
}

void drawTRIGpoint()
{
    auto& t = trigPaper();
    t.ForeColor = green;
    t.FillColor = green;
    // A value unit spans two rows of 12, so the value 1 lands at 24.
    t.Circle(x9, 24 * y9, 10, green);
    t.FillColor = black;
}

void QUICKtrigPOINT()
{
    auto& t = trigPaper();
    if (!p.empty()) {
        // The comma's position counted from 1, or 0 when p has none, since npos + 1 wraps to 0.
        i = static_cast<decltype(i)>(p.find(',') + 1);
        x1 = pointTextWholeX(p);
        y1 = pointTextWholeY(p);
        t.FillColor = red;
        // "(6,2)" is drawn at (90, 24).
        t.Circle(15.0 * x1, 12.0 * y1, 8, red);
    }
    t.ForeColor = black;
    t.FillColor = black;
}

}  // namespace vovevez
