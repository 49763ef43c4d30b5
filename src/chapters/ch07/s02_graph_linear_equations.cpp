// Section 7.2: graphing a line by two of its lattice points. The problem shows the line's equation
// (solved for y at levels 1 to 4, in the form ax+by=c at levels 5 to 8); the student clicks two
// points of it on the graph paper and the check compares the line through them with the key.
// Levels 1 and 2 have whole slopes, 3, 4, 7 and 8 fractional ones, level 5 vertical and level 6
// horizontal lines. The first point found has x from 0 to 4, the second x from -4 to 0 (both with
// the line's x at level 5); neither is the origin and |y| stays below 8.
#include <cmath>
#include <cstdint>
#include <string>

#include "chapters/ch07/ch07.h"
#include "chapters/ch07/common.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/points_lines.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/graphing.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch07::bare;
using ch07::explain;
using ch07::num;
using ch07::printAt;
using ch07::signedClean;

// The slanted line's numerator and denominator signs by type: 1 (+,+), 2 (-,+), 3 (+,-), 4 (-,-).
void signsByType(std::int32_t numerator, std::int32_t denominator)
{
    a0 = TIPE == 2 || TIPE == 4 ? -numerator : numerator;
    b0 = TIPE >= 3 ? -denominator : denominator;
}

// The line a0 x + b0 y = c0 of the level; false when the draw is rejected.
bool drawTheLine()
{
    switch (level) {
    case 1: {
        b0 = 1;
        c0 = 0;
        const std::int32_t a = randomWhole(2, 3);
        maxTIPE = 2;
        getTIPE();
        a0 = TIPE == 2 ? -a : a;
        return true;
    }
    case 2: {
        b0 = 1;
        const std::int32_t a = randomWhole(2, 3);
        const std::int32_t c = randomWhole(1, 5);
        maxTIPE = 4;
        getTIPE();
        a0 = TIPE == 2 || TIPE == 4 ? -a : a;
        c0 = TIPE == 2 || TIPE == 3 ? -c : c;
        return true;
    }
    case 3:
    case 7:
        N0 = randomWhole(1, 9);
        D0 = randomWhole(1, 9);
        REDUCEit();
        if (D0 == 1) return false;
        maxTIPE = 4;
        getTIPE();
        signsByType(N0, D0);
        c0 = 0;
        return true;
    case 4:
    case 8:
        N0 = randomWhole(1, 5);
        D0 = randomWhole(1, 5);
        REDUCEit();
        if (N0 == 1 || D0 == 1) return false;
        maxTIPE = 4;
        getTIPE();
        signsByType(N0, D0);
        c0 = randomWhole(1, 5) * b0;
        return true;
    default: {
        // Levels 5 and 6: x = c/a or y = c/b, types in order; s in D0.
        const std::int32_t coefficient = randomWhole(2, 6);
        maxTIPE = 4;
        getPROGtipe();
        const std::int32_t used = TIPE <= 2 ? 1 : coefficient;
        D0 = TIPE == 1 || TIPE == 3 ? 1 : -1;
        const std::int32_t m = ch07::randomSigned(2, 6, 0.6);
        a0 = level == 5 ? used : 0;
        b0 = level == 5 ? 0 : used;
        c0 = m * D0 * used;
        return true;
    }
    }
}

// A lattice point of the slanted line with x = sign * (0..4) and |y| < 8, into X(n), Y(n).
void findPoint(std::int32_t n, std::int32_t sign)
{
    double y = 0;
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [&] {
            X(n) = sign * randomWhole(0, 4);
            y = static_cast<double>(-a0 * X(n)) / b0 + static_cast<double>(c0) / b0;
        },
        [&] { return y != std::floor(y) || std::fabs(y) >= 8; });
    Y(n) = static_cast<std::int32_t>(y);
}

bool graphAttempt()
{
    if (!drawTheLine()) return false;
    if (b0 == 0) {
        X(0) = c0 / a0;
        X(1) = X(0);
        Y(0) = ch07::randomSigned(1, 5);
        redrawWhile(RedrawRule::keepAnswerRight, [] { Y(1) = ch07::randomSigned(1, 5); }, [] { return Y(1) == Y(0); });
    } else {
        findPoint(0, 1);
        findPoint(1, -1);
    }
    const bool firstAtOrigin = X(0) == 0 && Y(0) == 0;
    const bool secondAtOrigin = X(1) == 0 && Y(1) == 0;
    return !firstAtOrigin && !secondAtOrigin && !(X(0) == X(1) && Y(0) == Y(1));
}

}  // namespace

void a702()
{
    ch07::setLevels(8);
    retryUntil(RedrawRule::keepAnswerRight, graphAttempt);
    X0 = X(0);
    Y0 = Y(0);
    x1 = X(1);
    y1 = Y(1);
    getEQmxb();
    PROBLEM = level <= 4 ? EQmxb : EQaxby;
    EQuation = PROBLEM;
    CPTxy(1) = ch07::pointText(X(1), Y(1));
    CPTxy(2) = ch07::pointText(X(0), Y(0));
    Q = CPTxy(1);
    R = CPTxy(2);
    STUplot = 2;
    TOTALstuPOINTS = 2;
    std::int32_t x = 0, y = 0;
    ch07::readPoint(CPTxy(1), x, y);
    X0 = x;
    Y0 = y;
    ch07::readPoint(CPTxy(2), x, y);
    x1 = x;
    y1 = y;
    INSTRUCTIONS = std::string("Graph 2 points that are on the line with the given equation. ") +
                   "Use your mouse to graph the points.";
    if (level < 5) INSTRUCTIONS += "Use these x-values:" + bare(X(1)) + " and " + bare(X(0)) + ". ";
    CPTgraph = "line";
    CPT = EQaxby;
    STUans = "line";
    PREV = CPT;
    Q = CPTxy(1);
    R = CPTxy(2);
}

namespace {

// Both points of the problem read again: (X0, Y0) from CPTxy(1), (x1, y1) from CPTxy(2).
void readBothPoints()
{
    std::int32_t x = 0, y = 0;
    ch07::readPoint(CPTxy(1), x, y);
    X0 = x;
    Y0 = y;
    ch07::readPoint(CPTxy(2), x, y);
    x1 = x;
    y1 = y;
}

void keepTheLine()
{
    cptA0 = static_cast<std::int16_t>(a0);
    cptB0 = static_cast<std::int16_t>(b0);
    cptC0 = static_cast<std::int16_t>(c0);
}

// The equation with x replaced by `value` ("(+2)", "(-3)").
std::string substituted(std::int32_t value)
{
    v = EQuation;
    w = "x";
    k1 = value;
    replaceCHR();
    return v;
}

void slantedLine()
{
    if (level >= 7) {
        printAt("tab3", signedClean(num(cptB0) + "y=" + num(-cptA0) + "x" + (cptC0 != 0 ? num(cptC0) : "")));
        explain(" Solve for y. Transpose. ");
        v = EQmxb;
        // A stacked slope's segments are closed (the form solved for y may already close them).
        if (v.find('\\') != std::string::npos && v.back() != '\\') v += "\\";
        EQuation = v;
        printAt("tab3", v);
        explain("Divide by " + num(cptB0));
        pbyLAST = static_cast<std::int16_t>(pbY);
        pbY = pbyLAST;
    }
    skip1line();
    readBothPoints();
    getEQmxb();
    keepTheLine();
    skip1line();
    pboxlastY = pbY;
    if (EQuation.find('/') != std::string::npos) skipHALFline();
    printAt("tab3", substituted(X0));
    std::string second = substituted(x1);
    v = second;
    blank2PLUS();
    second = v;
    pbY = second.find('/') != std::string::npos ? pbY0 : pboxlastY;
    printAt("tab4", second);
    explain(" Replace x with these 2 values:" + num(X0) + " and " + num(x1) + "\r");
    skip1line();
    if (cptC0 != 0) {
        printAt("tab3", signedClean("y=" + num(-cptA0 * X0 / cptB0) + num(cptC0 / cptB0)));
        pbY = pboxlastY;
        printAt("tab4", signedClean("y=" + num(-cptA0 * x1 / cptB0) + num(cptC0 / cptB0)));
    }
    printAt("tab3", "y=" + num(Y0));
    pbY = pboxlastY;
    printAt("tab4", "y=" + num(y1));
    explain(" The corresponding y-values are:" + num(Y0) + " and " + num(y1) + "\r");
    p = ch07::pointText(X0, Y0);
    Q = ch07::pointText(x1, y1);
    pbyLAST = static_cast<std::int16_t>(pbY);
    printAt("tab3", "`````" + p + ";");
    pbY = pbyLAST;
    printAt("tab4", Q);
    explain(" We now have 2 points on the line." + p + " and " + Q);
    for (int n = 1; n <= 2; ++n) {
        Color = "red";
        p = CPTxy(n);
        quickPOINT();
    }
}

// Levels 5 and 6: one coordinate is fixed, two values of the other are chosen.
void fixedCoordinateLine(bool vertical)
{
    const std::string axis = vertical ? "x" : "y";
    if (vertical) {
        c0 = x1;
        explain(" The equation only has an x. It  does not have the variable y. This " +
                std::string("means that  x will ALWAYS be ") + num(c0) + " for ALL values of y.");
        printAt("tab3", "(x," + bare(Y0) + ")");
        BACK1line();
        printAt("tab4", "(x," + bare(y1) + ")");
        explain(" Choose ANY 2 values for y. For example, " + num(Y0) + " and " + num(y1));
    } else {
        c0 = y1;
        explain(" The equation only has a 'y'. It does not have the variable x. This " +
                std::string("means that  y will ALWAYS be ") + num(c0) + ".");
        printAt("tab3", "(" + bare(X0) + ",y)");
        BACK1line();
        printAt("tab4", "(" + bare(x1) + ",y)");
        explain(" Choose ANY 2 values for x. For example, " + num(X0) + " and " + num(x1));
    }
    printAt("tab3", ch07::barePoint(X0, Y0));
    BACK1line();
    printAt("tab4", ch07::barePoint(x1, y1));
    if (vertical)
        explain("Since x is always " + num(c0) + ", the " + "corresponding x-values are:" + num(X0) + " and " + num(x1) +
                ".");
    else
        explain("Since y is always " + num(c0) + ", the " + "corresponding y-values are:" + num(Y0) + " and " + num(y1) +
                ".");
    explain(" We now have 2 points:" + CPTxy(1) + " and " + CPTxy(2));
    for (int n = 1; n <= 2; ++n) {
        p = CPTxy(n);
        quickPOINT();
    }
}

}  // namespace

void howtoa702()
{
    CPTxy(1) = Q;
    CPTxy(2) = R;
    readBothPoints();
    getEQaxby();
    keepTheLine();
    showgraph();
    if (level == 5) fixedCoordinateLine(true);
    else if (level == 6) fixedCoordinateLine(false);
    else slantedLine();
    explain(" Graph the 2 points:" + CPTxy(1) + " and " + CPTxy(2));
    CPTline();
    explain(" Draw the line.");
    ch07::endSolution();
}

}  // namespace vovevez
