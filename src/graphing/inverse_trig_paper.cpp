// The inverse trigonometric paper on LFface->TRIGgraph and its three plotters.
#include <cmath>

#include "core/shared_state.h"
#include "graphing/paper_tools.h"
#include "graphing/trig_paper.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/shown_text.h"

namespace vovevez {

using namespace graphing;

namespace {

void printAt(double x, double y, const std::string& text)
{
    auto& t = LFface->TRIGgraph;
    t.CurrentX = x;
    t.CurrentY = y;
    t.Print(text, platform::PrintEnd::Stay);
}

// One dot a degree for the angles first..last at (12 f(angle), angle); the end dots red.
void plotInverse(double (*f)(double), int first, int last, bool redEnds)
{
    auto& t = LFface->TRIGgraph;
    t.DrawWidth = 1;
    t.ForeColor = blue;
    for (int angle = first; angle <= last; ++angle) {
        // The angle runs up the paper and the function value across, which turns the plain
        // function into its inverse: the sine at 30 degrees is 0.5, so its dot stands at (6, 30).
        Y8 = angle;
        X8 = f(PY * Y8 / 180);
        const bool end = redEnds && (angle == first || angle == last);
        const platform::Color color = end ? red : blue;
        RADIUS = end ? 1 : 0.5;
        t.ForeColor = color;
        t.FillColor = color;
        if (drawable(12 * X8, Y8)) t.Circle(12 * X8, Y8, RADIUS, color);
    }
    v = "";
    // The axes go on again last, so that their lines and labels lie over the dots.
    drawtheINVtrigAXES();
}

// The std functions are overloaded; these wrappers give plotInverse one plain signature to point
// to.
double sine(double a) { return std::sin(a); }
double cosine(double a) { return std::cos(a); }
double tangent(double a) { return std::tan(a); }

}  // namespace

void showINVtrigGRAPH()
{
    static const std::string picture = "triggraph";
    const render::ShownTextScope shown(render::ShownIn::paper, picture, false);
    auto& lf = *LFface;
    auto& t = lf.TRIGgraph;
    t.setVisible(true);
    t.BackColor = white;
    t.Cls();
    t.ForeColor = black;
    if (STUplot != 0) {
        lf.SHOWpoint.setVisible(true);
        lf.SboxFrame.setVisible(false);
        lf.ReDo.setVisible(false);
    }
    t.DrawWidth = 1;
    t.setZOrder(0);
    lf.SHOWpoint.setZOrder(0);
    t.FillStyle = platform::fillSolid;
    t.FillColor = black;
    // Bounds in cells of 12 units across and 15 degrees up, so y runs from -120 to 195. The axes
    // read them on each redraw, so they must be set before drawing and kept while curves are
    // plotted.
    miny = -8;
    maxy = 13;
    minx = -4;
    maxx = 4;
    dotTrigPaper(t, 12, 15, 0.5);
    t.FillColor = red;
    drawtheINVtrigAXES();
    enableTrigPaperForPoints(t);
}

void drawtheINVtrigAXES()
{
    static const std::string picture = "triggraph";
    const render::ShownTextScope shown(render::ShownIn::paper, picture, false);
    auto& t = LFface->TRIGgraph;
    t.DrawWidth = 2;
    t.ForeColor = red;
    t.Line(-48, 0, 48, 0);
    t.Line(0, 210, 0, -210);
    forEachStep(15 * miny, 15 * maxy, 30, [&](double y) {
        t.DrawWidth = 1;
        t.ForeColor = red;
        t.Line(3, y, -3, y);
    });
    forEachStep(12 * minx, 12 * maxx, 12, [&](double x) {
        t.ForeColor = red;
        t.Line(x, -6, x, 6);
    });
    for (double c = minx; c <= maxx; ++c) printAt(12 * c - 6, 0, platform::Str(c));
    t.ForeColor = black;
    t.DrawWidth = 2;
    for (int y = -180; y <= 180; y += 30) t.Line(-48, y, 48, y);
    t.DrawWidth = 1;
    t.ForeColor = red;
    prevFONTname = t.FontName;
    t.FontName = "Symbol";
    // Each of these labels starts 15 units above the line it names: 105 for the line at 90, -75
    // for the one at -90.
    printAt(-36, 195, PEE);
    printAt(-36, -75, "-" + PEE + "/2");
    printAt(-36, 105, PEE + "/2");
    printAt(-36, -165, "-" + PEE);
    // The font must be back before the axis letters, which the symbol font would show as Greek.
    t.FontName = prevFONTname;
    printAt(3, 15 * maxy, "Y");
    printAt(12 * maxx - 6, 30, "X");
    t.DrawWidth = 1;
    t.ForeColor = black;
}

void drawINVsin() { plotInverse(sine, -90, 90, true); }
void drawINVcos() { plotInverse(cosine, 0, 180, true); }
// Stops five degrees short of 90 either way, where the tangent grows without bound; the curve has
// no end points there, so no dots are red.
void drawINVtan() { plotInverse(tangent, -85, 85, false); }

}  // namespace vovevez
