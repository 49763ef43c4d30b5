/*
 * Helpers that pass values between plain arguments and the shared variables on which the lesson
 * routines work. A point travels as text through v to GETxy and comes back as ABSCISSA and
 * ORDINATE, so reading one overwrites all three. The line helpers keep a drawn pair of points and
 * later rebuild the line from Q and R, which must hold the two point texts by then.
 */
#include "chapters/ch07/common.h"

#include <cstdlib>

#include "core/points_lines.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"

namespace vovevez::ch07 {

std::string pointText(std::int32_t x, std::int32_t y) { return cleaned("(" + num(x) + "," + num(y) + ")"); }

std::string barePoint(std::int32_t x, std::int32_t y) { return "(" + bare(x) + "," + bare(y) + ")"; }

void readPoint(const std::string& point, std::int32_t& x, std::int32_t& y)
{
    v = point;
    GETxy();
    x = ABSCISSA;
    y = ORDINATE;
}

std::int32_t randomSigned(std::int32_t lowest, std::int32_t highest, double chance)
{
    // A drawn 0 stays 0 under negation, so with a lowest of 0 the results run from -highest to
    // highest without a gap.
    const std::int32_t value = randomWhole(lowest, highest);
    return platform::Rnd() < chance ? -value : value;
}

bool onThePaperShown(std::int32_t x, std::int32_t y)
{
    constexpr std::int32_t reach = 7;
    return std::abs(x) <= reach && std::abs(y) <= reach;
}

void drawTwoLinePoints(bool (*rejected)())
{
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            x1 = randomSigned(0, 7, 0.7);
            y1 = randomSigned(0, 4, 0.7);
            if (y1 == x1) y1 = -y1;
            if (x1 + y1 == 0) y1 = -4;
            X0 = randomWhole(0, 7);
            Y0 = randomSigned(0, 4, 0.5);
            if (Y0 == X0) Y0 = -Y0;
            if (X0 + Y0 == 0) Y0 = -4;
        },
        rejected);
}

void keepTwoPoints()
{
    cptX1 = x1;
    cptY1 = y1;
    cptX0 = X0;
    cptY0 = Y0;
    CPTxy(1) = pointText(x1, y1);
    CPTxy(2) = pointText(X0, Y0);
}

void restoreTheLine()
{
    CPTxy(1) = Q;
    CPTxy(2) = R;
    // P1 goes to X0, Y0 here, the reverse of keepTwoPoints; the line is the same, but later steps
    // must not expect P1 in x1, y1.
    std::int32_t x = 0, y = 0;
    readPoint(CPTxy(1), x, y);
    X0 = x;
    Y0 = y;
    readPoint(CPTxy(2), x, y);
    x1 = x;
    y1 = y;
    getEQaxby();
}

void drawMoveLegs(std::int32_t xHigh, std::int32_t yHigh, std::int32_t xLow, std::int32_t yLow)
{
    // One lattice step is 12 scale units. From (3,4) down to (-2,1) the vertical box spans 35..37
    // by 12..48 and the horizontal one -24..36 by 11..13.
    auto& g = LFface->graph;
    X(1) = 12 * xHigh - 1;
    Y(1) = 12 * yLow;
    X(2) = 12 * xHigh + 1;
    Y(2) = 12 * yHigh;
    g.Line(X(1), Y(1), X(2), Y(2), 0, platform::LineStyle::Box);
    X(1) = 12 * xLow;
    Y(1) = 12 * yLow - 1;
    X(2) = 12 * xHigh;
    Y(2) = 12 * yLow + 1;
    g.Line(X(1), Y(1), X(2), Y(2), 0, platform::LineStyle::Box);
}

void printAt(const std::string& column, const std::string& text)
{
    CENTER = column;
    printLine(text);
}

std::string comparisonSquares(const std::string& text)
{
    v = text;
    w = SQUARE;
    khr = "^{2}";
    changeCHR();
    return v;
}

}  // namespace vovevez::ch07
