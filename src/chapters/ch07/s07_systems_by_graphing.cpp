// Section 7.7: systems of two linear equations solved by graphing. A lattice point P (both
// coordinates 1 to 7 in size, never 0) lies on the first line; the second line passes through it
// too (one solution), or at level 4 is a multiple of the first (dependent) or parallel to it
// (inconsistent). Level 1 starts from a vertical line, level 2 from a horizontal one, level 3 from
// a slanted one in slope form, level 4 from a falling one in standard form with three kinds of
// system (type 1 dependent, 2 inconsistent, 3 one solution). The answer is typed: the point, or
// the word. Two problems in a row never share their answer while another one can be drawn.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch07/ch07.h"
#include "chapters/ch07/common.h"
#include "core/fractions.h"
#include "core/points_lines.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "graphing/graphing.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch07::num;
using ch07::signedClean;

// The equation c1 x + c2 y = c3 in standard form, every term written ("3x+y=7").
std::string standardForm(std::int32_t a, std::int32_t b, std::int32_t cc)
{
    return signedClean(num(a) + "x" + num(b) + "y=" + num(cc));
}

// A second line through P with small coefficients (a from 1 to 5, b from -5 to 5 but never 0 or
// 1), its common factor divided out.
void lineThroughThePoint()
{
    c(4) = randomWhole(1, 5);
    c(5) = randomWhole(1, 5);
    if (c(5) == 1) c(5) = -1;
    else if (platform::Rnd() < 0.5) c(5) = -c(5);
    c(6) = c(4) * cptX1 + c(5) * cptY1;
    AMT1 = c(4);
    AMT2 = c(5);
    amt3 = c(6);
    nocfs();
    c(4) = AMT1;
    c(5) = AMT2;
    c(6) = amt3;
}

// The first two points of a x + b y = cc with whole coordinates, found in the order x = 1, -1, 2,
// -2, ... 8, -8 (y below 9 in size), written to XY from entry `Amt` + 1 on.
void examplePoints(std::int32_t a, std::int32_t b, std::int32_t cc, std::int32_t enough)
{
    for (i = 1; i <= 8; ++i) {
        for (const std::int32_t x : {static_cast<std::int32_t>(i), -static_cast<std::int32_t>(i)}) {
            QUO = static_cast<double>(cc - a * x) / b;
            if (QUO == platform::Int(QUO) && std::abs(QUO) < 9) {
                Amt += 1;
                X0 = x;
                Y0 = static_cast<std::int32_t>(QUO);
                cptX0 = X0;
                cptY0 = Y0;
                makepoint();
                XY(static_cast<int>(Amt)) = v;
            }
        }
        if (Amt == enough) break;
    }
}

// Two points of a vertical (or horizontal) line: the fixed coordinate and two different others
// from 1 to 5.
void twoPointsAcross(bool vertical, std::int32_t fixed)
{
    const std::int32_t first = randomWhole(1, 5);
    std::int32_t second = first;
    redrawWhile(RedrawRule::keepAnswerRight, [&] { second = randomWhole(1, 5); }, [&] { return second == first; });
    XY(1) = vertical ? ch07::barePoint(fixed, first) : ch07::barePoint(first, fixed);
    XY(2) = vertical ? ch07::barePoint(fixed, second) : ch07::barePoint(second, fixed);
    Amt = 2;
}

bool systemAttempt()
{
    cptX1 = ch07::randomSigned(1, 7);
    cptY1 = ch07::randomSigned(1, 7);
    switch (level) {
    case 1:
        c(1) = 1;
        c(2) = 0;
        c(3) = cptX1;
        Poly2 = signedClean("x=" + num(c(3)));
        break;
    case 2:
    case 3:
        if (level == 2) {
            c(1) = 0;
        } else {
            c(1) = ch07::randomSigned(1, 5);
        }
        c(2) = 1;
        c(3) = c(1) * cptX1 + cptY1;
        Poly2 = "y=";
        if (c(1) != 0) Poly2 += num(-c(1)) + "x";
        if (c(3) != 0) Poly2 += num(c(3));
        Poly2 = signedClean(Poly2);
        break;
    default:
        c(1) = randomWhole(1, 5);
        c(2) = 1;
        c(3) = c(1) * cptX1 + cptY1;
        Poly2 = standardForm(c(1), c(2), c(3));
        break;
    }
    if (c(2) != 0 && std::abs(static_cast<double>(c(3)) / c(2)) > 7) return false;

    if (level <= 3) {
        lineThroughThePoint();
        if (c(4) == c(1) && c(5) == c(2)) return false;
    } else {
        maxTIPE = 3;
        getTIPE();
        if (TIPE == 1) {
            AMT1 = randomWhole(2, 5);
            c(4) = c(1) * AMT1;
            c(5) = c(2) * AMT1;
            c(6) = c(3) * AMT1;
        } else if (TIPE == 2) {
            // A new constant for the first line; the second is c1 x + y = 1 - c3 scaled, parallel
            // to the first and never the same line.
            c(3) = ch07::randomSigned(1, 7);
            Poly2 = standardForm(c(1), c(2), c(3));
            AMT1 = randomWhole(2, 3);
            c(4) = c(1) * AMT1;
            c(5) = c(2) * AMT1;
            c(6) = AMT1 * (1 - c(3));
        } else {
            lineThroughThePoint();
        }
    }

    Poly4.clear();
    if (c(4) != 0) Poly4 += num(c(4)) + "x";
    if (c(5) != 0) Poly4 += num(c(5)) + "y";
    Poly4 = signedClean(Poly4 + "=" + num(c(6)));
    if (c(5) != 0 && std::abs(static_cast<double>(c(6)) / c(5)) > 7) return false;

    PROBLEM = "##" + Poly2 + "\r" + "##" + Poly4;
    ANS = ch07::pointText(cptX1, cptY1);
    if (c(1) * c(5) == c(4) * c(2)) ANS = c(3) * c(5) != c(6) * c(2) ? "inconsistent" : "dependent";
    CPT = ANS;

    for (int n = 1; n <= 4; ++n) XY(n).clear();
    Amt = 0;
    if (c(2) == 0) twoPointsAcross(true, c(3));
    else if (c(1) == 0) twoPointsAcross(false, c(3));
    else examplePoints(c(1), c(2), c(3), 2);
    if (Amt < 2) return false;
    Amt = 2;
    examplePoints(c(4), c(5), c(6), 4);
    // The worked solution graphs each line from two of its points.
    if (Amt < 4) return false;
    P1 = XY(1);
    P2 = XY(2);
    P3 = XY(3);
    P4 = XY(4);
    INSTRUCTIONS = "Solve the system by graphing. Answer is  "
                   "a point or 'dependent or 'inconsistent.'";
    return true;
}

}  // namespace

void a707()
{
    ch07::setLevels(4);
    // A problem with the previous problem's answer is drawn again, until that gives way.
    redrawWhile(
        RedrawRule::avoidRepeat, [] { retryUntil(RedrawRule::keepAnswerRight, systemAttempt); },
        [] { return ANS == PREV; });
    PREV = ANS;
}

namespace {

// The explanation of one line's graph: its equation and how its two example points were found.
std::string howTheLineIsGraphed(const std::string& which, const std::string& equation, std::int32_t a,
                                std::int32_t b, std::int32_t cc, const std::string& first, const std::string& second)
{
    std::string said = " Graph the " + which + " equation:" + equation;
    if (a * b != 0) {
        said += ". Choose 2 values for x and get the corresponding values for y. For example:";
    } else if (b == 0) {
        said += ". The equation is that of a vertical line. EVERY point on the line has a x=" + num(cc) +
                ". Choose 2 points. For example:";
    } else {
        said += ". The equation is that of a horizontal line. EVERY point on the line has a y=" + num(cc) +
                ". Choose 2 points. For example:";
    }
    return said + first + " and " + second + ".";
}

// Two example points in `colour`, then the line a x + b y = cc through two of its points.
void graphTheLine(const std::string& colour, const std::string& first, const std::string& second, std::int32_t a,
                  std::int32_t b, std::int32_t cc)
{
    for (const std::string& point : {first, second}) {
        p = point;
        Color = colour;
        quickPOINT();
    }
    a0 = a;
    b0 = b;
    c0 = cc;
    a0b0c0LINE();
}

}  // namespace

void howtoa707()
{
    pbY = 0;
    showgraph();
    ch07::printAt("tab3", Poly2);
    ch07::printAt("tab3", Poly4);
    graphTheLine("green", P1, P2, c(1), c(2), c(3));
    ch07::explain(howTheLineIsGraphed("first", Poly2, c(1), c(2), c(3), P1, P2));
    graphTheLine("red", P3, P4, c(4), c(5), c(6));
    ch07::explain(howTheLineIsGraphed("second", Poly4, c(4), c(5), c(6), P3, P4));
    if (ANS == "dependent") {
        ch07::explain(" Note that the 2 lines are one and the same. The system is called dependent. The solution "
                      "would therefore be all points on the first line (or all points on the second line). There "
                      "are an infinite amount of solutions.");
    } else if (ANS == "inconsistent") {
        ch07::explain(" Note that the 2 lines are parallel. The system is called inconsistent. The lines NEVER "
                      "intersect. Therefore there is NO solution.");
    } else {
        p = ANS;
        Color = "black";
        quickPOINT();
        ch07::explain(" Note where the 2 lines intersect at the point:" + ANS + " That point is the solution to the system.");
    }
    ch07::endSolution();
}

}  // namespace vovevez
