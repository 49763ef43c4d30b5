// The quick graph beside a worked solution, and the animated slope on the graph paper.
#include "graphing/answer_lines.h"

#include <cmath>
#include <functional>
#include <vector>

#include "core/points_lines.h"
#include "core/shared_state.h"
#include "graphing/graph_paper.h"
#include "graphing/paper_tools.h"
#include "lesson/lesson_face.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "platform/waits.h"

namespace vovevez {

using namespace graphing;

namespace {

// A polyline through the samples t = from, from + step, ... to, each turned into a position by
// `at`; it starts at its first sample. A sample that cannot be drawn breaks the line there.
void polyline(platform::PictureBox& box, double from, double to, double step,
              const std::function<void(double, double&, double&)>& at)
{
    bool started = false;
    forEachStep(from, to, step, [&](double t) {
        double x = 0, y = 0;
        at(t, x, y);
        if (!drawable(x, y)) {
            started = false;
            return;
        }
        if (started) {
            box.LineTo(x, y);
        } else {
            box.CurrentX = x;
            box.CurrentY = y;
            started = true;
        }
    });
}

// The axes from `left` to `right` and from `bottom` to `top`, with tick marks at the whole
// numbers of the given ranges.
void quickAxes(platform::PictureBox& box, double left, double right, double bottom, double top, std::int32_t xFrom,
               std::int32_t xTo, std::int32_t yFrom, std::int32_t yTo)
{
    box.Line(left, 0, right, 0);
    for (std::int32_t i = xFrom; i <= xTo; ++i) box.Line(i, -0.5, i, 0.5);
    box.Line(0, bottom, 0, top);
    for (std::int32_t i = yFrom; i <= yTo; ++i) box.Line(-0.5, i, 0.5, i);
}

void layQuickGraph(platform::PictureBox& box)
{
    const auto& pbox = LFface->pbox;
    box.setVisible(true);
    box.ForeColor = black;
    const double side = pbox.width() / 3;
    box.setWidth(side);
    box.setHeight(side);
    box.setLeft((pbox.left() + pbox.width()) / 2 + 2250);
    box.setTop(pbox.top() + pbox.height() - side);
    box.Scale(-10, 10, 10, -10);
    quickAxes(box, -10, 10, -10, 10, -9, 9, -9, 9);
}

// The parabola y = a1*x^2 + b1*x + c1 on axes of its own around its vertex (h, k): an upward one
// sees the vertex near the bottom, a downward one, its mirror image, near the top.
void quickParabola(platform::PictureBox& box)
{
    v = VERTEX;
    GETxy();
    const double h = ABSCISSA, k = ORDINATE;
    double top = 0, bottom = 0;
    if (a1 > 0) {
        minx = h;
        miny = k;
        bottom = k > 0 ? -1 : platform::roundHalfEven(k - 2);
        top = 10 - bottom;
    } else {
        maxx = h;
        maxy = k;
        top = k < 0 ? 1 : platform::roundHalfEven(k + 2);
        bottom = -10 - top;
    }
    box.Cls();
    box.Scale(h - 5, top, h + 5, bottom);
    quickAxes(box, h - 5, h + 5, bottom, top, platform::CLng(h - 9), platform::CLng(h + 9), platform::CLng(k - 9),
              platform::CLng(k + 9));
    polyline(box, h - 10, h + 10, 0.25, [](double x, double& px, double& py) {
        px = x;
        py = (a1 * x + b1) * x + c1;
    });
}


}  // namespace

namespace {

// The cancellation count under which each running animation began, innermost last. A handler
// that runs during an animation's wait may cancel it and start another one, nested above it on
// the stack: the cancelled one no longer holds the buttons, although it unwinds only later.
std::vector<unsigned long long>& buttonHolds()
{
    static std::vector<unsigned long long> holds;
    return holds;
}

}  // namespace

LessonButtonsOff::LessonButtonsOff()
{
    buttonHolds().push_back(platform::cancellationCount());
    set(false);
}

LessonButtonsOff::~LessonButtonsOff()
{
    buttonHolds().pop_back();
    if (!holding()) set(true);
}

bool LessonButtonsOff::holding()
{
    const auto& holds = buttonHolds();
    return !holds.empty() && holds.back() == platform::cancellationCount();
}

void LessonButtonsOff::set(bool enabled)
{
    for (platform::CommandButton* b : {&LFface->NewPROBLEM, &LFface->SeeSOLUTION, &LFface->GoToMenu, &LFface->SeeVideo})
        b->setEnabled(enabled);
}

void QuickGraph()
{
    auto& box = LFface->QuickGraphpic;
    if (!box.isVisible()) layQuickGraph(box);
    box.ForeColor = GraphColor;
    const std::string& mode = CPTgraph;
    if (mode == "line") {
        polyline(box, -10, 10, 0.25, [](double x, double& px, double& py) {
            px = x;
            py = m9 * x + b9;
        });
    } else if (mode == "vertical") {
        polyline(box, -10, 10, 0.25, [](double y, double& px, double& py) {
            px = b9;
            py = y;
        });
    } else if (mode == "point") {
        box.ForeColor = GraphColor;
        box.FillColor = GraphColor;
        box.Circle(m9, b9, 0.2, 1);
    } else if (mode == "polynomial") {
        polyline(box, -10, 10, 0.25, [](double x, double& px, double& py) {
            px = x;
            py = ((X(3) * x + X(2)) * x + X(1)) * x + X(0);
        });
    } else if (mode == "vparabola") {
        quickParabola(box);
    }
    box.DrawWidth = 3;
}

void SLOPEplot()
{
    auto& g = paper();
    if (xunit == 0) xunit = 1;
    const LessonButtonsOff buttonsOff;
    N0 = pointTextWholeX(p);
    D0 = pointTextWholeY(p);
    ABSCISSA = pointTextWholeX(FROMpoint);
    ORDINATE = pointTextWholeY(FROMpoint);
    // The waits let other handlers run, so the animation keeps its numbers to itself.
    const std::int32_t rise = N0, run = D0, startX = ABSCISSA, startY = ORDINATE;
    const std::int32_t top = startY + rise;
    prevX = startX;
    prevY = startY;
    auto dot = [&](double x, double y) { g.Circle(12 * x, 12 * y, 4 * xunit, KOLOR); };

    // The rise, one unit a second; from the second position on, the previous dot and the axes
    // are drawn again.
    const std::int32_t riseStep = rise < 0 ? -1 : 1;
    bool first = true;
    for (std::int32_t y = startY + riseStep; riseStep > 0 ? y <= top : y >= top; y += riseStep) {
        g.FillColor = KOLOR;
        tempX1 = startX;
        tempY1 = y;
        if (!first) {
            dot(prevX, prevY);
            g.ForeColor = black;
            g.Line(-1, 100, 1, -100, platform::LineStyle::FilledBox);
            g.Line(-100, -2, 100, 2, platform::LineStyle::FilledBox);
            g.ForeColor = blue;
            g.FillStyle = platform::fillSolid;
        }
        first = false;
        dot(startX, y);
        Delay(1000);
        prevX = startX;
        prevY = y;
    }

    // The run, one unit a second.
    const std::int32_t runStep = run < 0 ? -1 : 1;
    for (std::int32_t x = startX; runStep > 0 ? x <= startX + run : x >= startX + run; x += runStep) {
        tempX1 = x;
        tempY1 = top;
        g.FillColor = KOLOR;
        dot(prevX, prevY);
        g.ForeColor = black;
        g.FillStyle = platform::fillSolid;
        drawtheAXES();
        Delay(1000);
        prevX = x;
        prevY = top;
    }

    g.FillColor = blue;
    g.Circle(12.0 * (startX + run), 12.0 * top, 4 * xunit, blue);
}

}  // namespace vovevez
