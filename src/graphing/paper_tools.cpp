/*
 * Gives the plotters and answer code their common steps on the papers: reading point texts,
 * drawing grids and student points, and keeping marked dots in sight. Marked dots are held in one
 * list for the whole program, each tied to an entry of the graph paper's drawing record, and are
 * checked against that record before they are used. The other helpers pass values through shared
 * variables such as X, Y and v, so the order of assignments and calls matters.
 */
#include "graphing/paper_tools.h"

#include <utility>
#include <vector>

#include "core/filter.h"
#include "core/points_lines.h"
#include "core/shared_state.h"
#include "graphing/answer_lines.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"

namespace vovevez::graphing {

using platform::InStr;
using platform::Mid;
using platform::Val;

platform::PictureBox& paper() { return LFface->graph; }

namespace {

// A marked dot: its entry in the paper's drawing record and where it stands there.
struct MarkedPoint {
    std::size_t entry = 0;
    platform::DrawOp dot;
};

std::vector<MarkedPoint>& markedPoints()
{
    static std::vector<MarkedPoint> marked;
    return marked;
}

}  // namespace

// Takes the newest entry of the record as the dot, so it must be called right after the dot is
// drawn, before any other stroke.
void rememberMarkedPoint()
{
    const platform::DrawRecord& record = paper().drawRecord();
    if (record.empty()) return;
    auto& marked = markedPoints();
    // Dots of a paper cleared since are gone.
    std::erase_if(marked, [&record](const MarkedPoint& m) { return m.entry >= record.size() || !(record[m.entry] == m.dot); });
    marked.push_back({record.size() - 1, record.back()});
}

void forgetMarkedPoints() { markedPoints().clear(); }

void drawMarkedPointsAgain()
{
    auto& g = paper();
    const platform::DrawRecord& record = g.drawRecord();
    const auto marked = markedPoints();
    const int width = g.DrawWidth;
    const int fillStyle = g.FillStyle;
    const platform::Color fill = g.FillColor;
    for (const MarkedPoint& m : marked) {
        // The list is pruned only when a dot is added, so outdated dots can still be in it here.
        if (m.entry >= record.size() || !(record[m.entry] == m.dot)) continue;
        g.DrawWidth = m.dot.drawWidth;
        g.FillStyle = m.dot.fillStyle;
        g.FillColor = m.dot.fillColor;
        g.Circle(m.dot.x, m.dot.y, m.dot.radius, m.dot.color);
    }
    g.DrawWidth = width;
    g.FillStyle = fillStyle;
    g.FillColor = fill;
}

// InStr counts from 1. In "(12,-3)" the comma is at 4, so two characters from position 2 give 12,
// and pointTextY reads "-3)" as -3.
double pointTextX(const std::string& point)
{
    const std::int32_t comma = InStr(point, ",");
    // With no comma, or one in first place, the length comma - 2 would be negative, so the rest of
    // the text is read instead.
    if (comma < 2) return Val(Mid(point, 2));
    return Val(Mid(point, 2, comma - 2));
}

double pointTextY(const std::string& point)
{
    const std::int32_t comma = InStr(point, ",");
    if (comma == 0) return 0;
    return Val(Mid(point, comma + 1));
}

std::int32_t pointTextWholeX(const std::string& point) { return platform::CLng(pointTextX(point)); }

std::int32_t pointTextWholeY(const std::string& point) { return platform::CLng(pointTextY(point)); }

void drawGridLines()
{
    auto& g = paper();
    g.DrawWidth = 1;
    // The steps run in graph values and the factor 12 turns them into scale units. With xunit 2
    // and minx -10, the first column is at -20 and is drawn at -240.
    forEachStep(xunit * minx, xunit * maxx, xunit,
                [&](double x) { g.Line(12 * x, 12 * yunit * miny, 12 * x, 12 * yunit * maxy); });
    forEachStep(yunit * miny, yunit * maxy, yunit,
                [&](double y) { g.Line(12 * xunit * minx, 12 * y, 12 * xunit * maxx, 12 * y); });
}

void drawStudentLineAndItsEquation()
{
    for (int slot = 1; slot <= 2; ++slot) {
        // The line and its equation use rounded coordinates, while drawPlottedPoints marks the
        // points unrounded.
        X(slot) = pointTextWholeX(STUxy(slot));
        Y(slot) = pointTextWholeY(STUxy(slot));
    }
    stuLINE();
    X0 = X(1);
    Y0 = Y(1);
    x1 = X(2);
    y1 = Y(2);
    getEQaxby();
}

void drawPlottedPoints()
{
    auto& g = paper();
    for (int slot = 1; slot <= TOTALstuPOINTS; ++slot) {
        g.FillColor = red;
        if (!STUxy(slot).empty()) g.Circle(12 * pointTextX(STUxy(slot)), 12 * pointTextY(STUxy(slot)), 4 * xunit, red);
    }
    g.FillColor = black;
}

std::string latticePointText(double x, double y)
{
    v = platform::Str(x) + "," + platform::Str(y);
    FILTER();
    return "(" + v + ")";
}

void dotTrigPaper(platform::PictureBox& t, double xUnit, double yUnit, double dotRadius)
{
    // The larger y comes first as the top edge, so y grows upwards. Positions here carry no factor
    // 12, unlike those on the graph paper.
    t.Scale(xUnit * minx, yUnit * maxy, xUnit * maxx, yUnit * miny);
    std::vector<std::pair<double, double>> dots;
    forEachStep(xUnit * minx, xUnit * maxx, xUnit, [&](double x) {
        forEachStep(yUnit * miny, yUnit * maxy, yUnit, [&](double y) { dots.emplace_back(x, y); });
    });
    t.Circles(dots, dotRadius, black);
}

void enableTrigPaperForPoints(platform::PictureBox& t)
{
    t.FillColor = red;
    // Off unless points are to be plotted. SBOX and ReDo are only ever switched off here; without
    // points they stay as they were.
    t.setEnabled(false);
    t.ForeColor = black;
    if (TOTALstuPOINTS >= 1) {
        LFface->SBOX.setEnabled(false);
        LFface->ReDo.setEnabled(false);
        t.setEnabled(true);
    }
}

}  // namespace vovevez::graphing
