// Section 7.9: the parabola. Levels 1 to 4 ask for y = ax^2 + bx + c in vertex form (four types in
// order: a = 1 with c = 0, a = 1 with c > 0, a > 1 with c = 0, a > 1 with c > 0). Levels 5 and 6
// ask for the vertex, the y-intercept, the x-intercepts or the axis of symmetry of a vertical
// parabola, levels 7 and 8 the same of a horizontal parabola x = ay^2 + by + c (with the
// x-intercept and the y-intercepts). Levels 6 and 8 open downward or to the left, except for the
// intercept pair, whose parabola is the product of two factors with a positive leading one.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>

#include "chapters/ch07/ch07.h"
#include "chapters/ch07/common.h"
#include "core/fractions.h"
#include "core/points_lines.h"
#include "core/polynomials.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "graphing/graphing.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch07::bare;
using ch07::cleaned;
using ch07::explain;
using ch07::num;
using ch07::plusSigned;
using ch07::printAt;
using ch07::printLine;
using ch07::signedClean;
using ch07::withoutBlanks;

constexpr std::int32_t kLevels = 8;

bool horizontalLevel() { return level >= 7; }

// The point where the factor pair (c(n), c(n+1)) is 0, on the x-axis (vertical parabola) or the
// y-axis (horizontal one); the pair is stored back reduced with its first number positive.
std::string interceptOfPair(std::int32_t n)
{
    N0 = c(n + 1);
    D0 = c(n);
    REDUCEit();
    const std::string root = cleaned(D0 == 1 ? num(-N0) : num(-N0) + "\\" + num(D0));
    c(n + 1) = N0;
    c(n) = D0;
    return horizontalLevel() ? "(0," + root + ")" : "(" + root + ",0)";
}

// The graph window of the final parabola: the unit along the parabola's axis direction from its
// roots, the window centred on the vertex there; the other unit from the vertex, the window
// centred on the middle value the type asks about, kept from running far below the axis.
void setGraphWindow()
{
    const double a = a1, b = b1, cc = c1;
    const double d = b * b - 4 * a * cc;
    double along = 1;
    if (d >= 0) {
        const double r1 = platform::roundHalfEven(std::abs((std::sqrt(d) - b) / (2 * a)));
        const double r2 = platform::roundHalfEven(std::abs((-b - std::sqrt(d)) / (2 * a)));
        X0 = static_cast<std::int32_t>(r1);
        Y0 = static_cast<std::int32_t>(r2);
        along = platform::roundHalfEven(std::max(r1, r2) / 8 + 0.6);
    }
    const double turn = -b / (2 * a);
    const double other = a * turn * turn + b * turn + cc;
    const double across = platform::roundHalfEven(std::abs(other) / 8 + 0.6);
    const double middle = TIPE == 2 ? cc : TIPE == 3 ? 0 : other;
    double lowAlong = platform::roundHalfEven(turn / along) - 8;
    double lowAcross = platform::roundHalfEven(middle / across) - 8;
    while (lowAcross + 16 < 3) ++lowAcross;
    while (lowAcross < -11) ++lowAcross;
    if (horizontalLevel()) {
        yunit = along;
        miny = lowAlong;
        maxy = lowAlong + 16;
        xunit = across;
        minx = lowAcross;
        maxx = lowAcross + 16;
        x9 = other;
        y9 = turn;
    } else {
        xunit = along;
        minx = lowAlong;
        maxx = lowAlong + 16;
        yunit = across;
        miny = lowAcross;
        maxy = lowAcross + 16;
        x9 = turn;
        y9 = other;
    }
}

void writePolynomial()
{
    for (int n = 3; n <= 9; ++n) k(n) = 0;
    k(2) = a1;
    k(1) = b1;
    k(0) = c1;
    makepoly();
}

// Levels 1 to 4: the vertex form of a parabola with a whole vertex (X0, k).
bool vertexFormProblem(std::int32_t a, std::int32_t c0)
{
    maxTIPE = 4;
    getPROGtipe();
    if (TIPE >= 3 && a == 1) return false;
    const std::int32_t lead = TIPE <= 2 ? 1 : a;
    a1 = lead;
    b1 = -2 * lead * X0;
    c1 = TIPE % 2 == 1 ? 0 : lead * X0 * X0 + c0;
    B = "";
    writePolynomial();
    const std::int32_t half = b1 / (2 * a1);
    const std::int32_t k0 = c1 - a1 * half * half;
    VERTEX = cleaned("(" + num(-half) + "," + num(k0) + ")");
    PROBLEM = "y=" + POLY;
    CENTER = "tab3";
    INSTRUCTIONS = "Rewrite, the equation into type: y=a(x-h)" + SQUARE + "+k";
    ANS = plusSigned("y=" + bare(a1) + "(x" + num(half) + ")" + SQUARE + num(k0));
    CPT = cleaned(ch07::comparisonSquares(ANS));
    return true;
}

// Levels 5 to 8: a question read from a vertical or horizontal parabola.
bool graphProblem(std::int32_t a, std::int32_t b, std::int32_t c0)
{
    maxTIPE = 4;
    getTIPE();
    if (c0 > 8) return false;
    const bool horizontal = horizontalLevel();
    const std::int32_t turn = -b / (2 * a);
    const std::int32_t other = a * turn * turn + b * turn + c0;
    VERTEX = horizontal ? cleaned("(" + num(other) + "," + num(turn) + ")") : cleaned("(" + num(turn) + "," + num(other) + ")");
    if (horizontal) xINT = cleaned("(" + num(c0) + "," + num(0) + ")");
    else Yint = cleaned("(" + num(0) + "," + num(c0) + ")");
    p = interceptOfPair(1);
    Q = interceptOfPair(3);
    if (horizontal) {
        Yint1 = p;
        Yint2 = Q;
    } else {
        Xint1 = p;
        Xint2 = Q;
    }
    EQuation = cleaned((horizontal ? "y=" : "x=") + num(turn));
    a1 = a;
    b1 = b;
    c1 = c0;
    switch (TIPE) {
    case 1:
        CPT = VERTEX;
        INSTRUCTIONS = "What is the vertex of the parabola?";
        break;
    case 2:
        CPT = horizontal ? xINT : Yint;
        INSTRUCTIONS = horizontal ? "What is the x-intercept of the parabola?" : "What is the y-intercept of the parabola?";
        break;
    case 3:
        CPT = p + "," + Q;
        altCPT = Q + "," + p;
        INSTRUCTIONS = std::string(horizontal ? "What are the y-intercepts of the parabola?"
                                              : "What are the x-intercepts of the parabola?") +
                       "Separate them with a comma.";
        // The parabola of the two factors, opening up (or to the right) at every level.
        a1 = c(3) * c(1);
        b1 = c(3) * c(2) + c(4) * c(1);
        c1 = c(4) * c(2);
        break;
    default:
        CPT = EQuation;
        INSTRUCTIONS = "What is the equation of the axis of symmetry of the parabola?";
        break;
    }
    ANS = CPT;
    setGraphWindow();
    B = horizontal ? "y" : "";
    writePolynomial();
    PROBLEM = (horizontal ? "x=" : "y=") + POLY;
    return true;
}

bool parabolaAttempt()
{
    c(1) = randomWhole(1, 6);
    c(2) = ch07::randomSigned(1, 10);
    c(3) = randomWhole(1, 6);
    c(4) = ch07::randomSigned(1, 10);
    if (std::abs(c(3) * c(2) + c(4) * c(1)) > 31) return false;
    if (std::gcd(c(1), c(2)) > 1 || std::gcd(c(3), c(4)) > 1) return false;
    std::int32_t a = randomWhole(1, 10);
    X0 = ch07::randomSigned(1, 4);
    const std::int32_t b = -2 * a * X0;
    const std::int32_t c0 = randomWhole(1, 9);
    if (level == 6 || level == 8) {
        a = -a;
        c(1) = -c(1);
    }
    if (level <= 4) return vertexFormProblem(a, c0);
    return graphProblem(a, b, c0);
}

}  // namespace

void a709()
{
    ch07::setLevels(kLevels);
    retryUntil(RedrawRule::keepAnswerRight, parabolaAttempt);
}

namespace {

const std::string kTenHardBlanks(10, '`');

void plot(const std::string& point)
{
    p = point;
    quickPOINT();
}

// Completing the square, step by step, and the parabola with its vertex in the small graph.
void vertexFormSteps()
{
    const std::int32_t a = a1, b = b1, c0 = c1;
    const std::int32_t half = b / (2 * a);
    const std::string lead = bare(a);
    CENTER = "tab.5";
    printLine(signedClean("y=" + lead + "x" + SQUARE + num(b) + "x" + kTenHardBlanks + num(c0)));
    explain("We change the equation by completing the square.");
    if (a != 1) {
        printLine(signedClean("y=" + lead + "(x" + SQUARE + num(b / a) + "x" + kTenHardBlanks + ")" + num(c0)));
        explain("Factor out the leading coefficient.");
    }
    const std::string added = "y=" + lead + "(x" + SQUARE + num(b / a) + "x" + "R" + num(half * half) + "D```";
    printLine(signedClean(added + ")" + num(c0)), 1, true);
    explain("Add the square of 1\\2 the x coefficient.");
    printLine(signedClean(added + ")" + num(c0) + "R" + num(-a * half * half) + "D"), 1, true);
    explain("Add the negative value to compensate. " +
            (a != 1 ? "Note that the negative is the value added inside parentheses multiplied by " + lead +
                          " the number on the outside."
                    : std::string()));
    printLine(signedClean("y=" + lead + "(x" + num(half) + ")" + SQUARE + num(c0 - a * half * half)), 1, true);
    explain("Write the trinomial square as the square of a binomial and combine the constants.");
    CPTgraph = "vparabola";
    QuickGraph();
    v = VERTEX;
    GETxy();
    CPTgraph = "point";
    GraphColor = 255;
    m9 = ABSCISSA;
    b9 = ORDINATE;
    QuickGraph();
}

// The letter along the parabola's axis direction ("x" for y = ax^2 + bx + c) and the other one.
struct Letters {
    std::string along, other;
};

Letters lettersOfLevel() { return horizontalLevel() ? Letters{"y", "x"} : Letters{"x", "y"}; }

void identify()
{
    steps::printBeside(cleaned("``a=" + num(a1) + "`b=" + num(b1) + "`c=" + num(c1)));
    explain(" Identify the values of a,b and c.");
}

void formula(const std::string& said)
{
    const std::string t = lettersOfLevel().along;
    skip1line();
    printAt("tab3", t + "=-b\\2a");
    explain(said);
    printAt("tab3", withoutBlanks(t + "=-(" + num(b1) + ")\\2(" + num(a1) + ")"));
    printAt("tab3", withoutBlanks(t + "=" + num(-b1) + "\\" + num(2 * a1)));
    printAt("tab3", withoutBlanks(t + "=" + num(-b1 / (2 * a1))));
}

// The point's coordinate along the axis direction put into the polynomial; returns it.
std::int32_t substitute(const std::string& point)
{
    std::int32_t x = 0, y = 0;
    ch07::readPoint(point, x, y);
    const bool horizontal = horizontalLevel();
    const std::int32_t t = horizontal ? y : x;
    const std::int32_t value = horizontal ? x : y;
    const std::string lhs = lettersOfLevel().other + "=";
    const std::int32_t a = a1, b = b1, c0 = c1;
    CENTER = "tab3.5";
    printLine(signedClean(lhs + num(a) + "(" + num(t) + ")" + SQUARE + num(b) + "(" + num(t) + ")" + num(c0)));
    printLine(signedClean(lhs + num(a) + "(" + num(t * t) + ")" + num(b) + "(" + num(t) + ")" + num(c0)));
    printLine(signedClean(lhs + num(a * t * t) + num(b * t) + num(c0)));
    printLine(signedClean(lhs + num(value)));
    return t;
}

// The parabola on the graph paper. The paper is laid around the window the generator computed
// for the parabola drawn (for the intercept pair that is the product's, not the vertex's first
// polynomial): the paper centres its columns (rows for a horizontal parabola) on the x (y) of
// the point it is given as the vertex, in cells.
void drawTheParabola(double centreCell)
{
    const std::string vertex = VERTEX;
    if (horizontalLevel()) {
        VERTEX = "(0," + bare(static_cast<std::int64_t>(centreCell)) + ")";
        CPTgraph = "hparabola";
        Y(2) = a1;
        Y(1) = b1;
        Y(0) = c1;
        drawHparabola();
    } else {
        VERTEX = "(" + bare(static_cast<std::int64_t>(centreCell)) + ",0)";
        X(2) = a1;
        X(1) = b1;
        X(0) = c1;
        CPTgraph = "vparabola";
        drawVparabola();
    }
    VERTEX = vertex;
}

// The vertex as a blue dot and the axis of symmetry through it across the window.
void drawTheAxis()
{
    const double turn = -static_cast<double>(b1) / (2.0 * a1);
    const double other = a1 * turn * turn + b1 * turn + c1;
    auto& g = LFface->graph;
    p = "";
    if (horizontalLevel()) {
        x9 = other;
        y9 = turn;
        quickPOINT();
        g.Line(12 * minx * xunit, 12 * turn, 12 * maxx * xunit, 12 * turn, 0);
    } else {
        x9 = turn;
        y9 = other;
        quickPOINT();
        g.Line(12 * turn, 12 * miny * yunit, 12 * turn, 12 * maxy * yunit, 0);
    }
}

void graphSteps()
{
    const bool horizontal = horizontalLevel();
    const Letters l = lettersOfLevel();
    // The window's middle cell along the axis direction, as the generator left it.
    const double centreCell = horizontal ? (miny + maxy) / 2 : (minx + maxx) / 2;
    pbY = 0;
    printAt("tab3", PROBLEM);
    switch (TIPE) {
    case 1: {
        identify();
        formula(" Use the formula to find the " + l.along + "-value of the vertex.");
        explain(" The " + l.along + "-value of the vertex is " + num(-b1 / (2 * a1)) + ".");
        const std::int32_t t = substitute(VERTEX);
        explain(" Replace " + l.along + " with " + num(t) + " and solve for the " + l.other + "-value of the vertex.");
        skip1line();
        printAt("tab3.5", "Vertex=" + VERTEX);
        explain(" Click on see next step to see the parabola and the vertex. ");
        drawTheParabola(centreCell);
        plot(VERTEX);
        if (horizontal) {
            explain(" The vertex is where the graph turns. " +
                    std::string(a1 > 0 ? "This parabola opens on the RIGHT because " : "This parabola opens on the LEFT because ") +
                    "the coefficient of y" + SQUARE + (a1 > 0 ? " is positive." : " is negative."));
        } else if (a1 > 0) {
            explain(" The vertex is where the graph turns. This vertex is the lowest point on the graph and so is called a "
                    "minimum.");
            explain(" This parabola opens UP because the coefficient of the x" + SQUARE + " is positive.");
        } else {
            explain(" The vertex is where the graph turns. This vertex is the highest point on the graph and so is called a "
                    "maximum.");
            explain(" This parabola opens DOWN because the coefficient of the x" + SQUARE + " is negative.");
        }
        break;
    }
    case 2: {
        const std::string point = horizontal ? xINT : Yint;
        substitute(point);
        explain(" Replace " + l.along + " with 0 and solve for the " + l.other + "-intercept.");
        skip1line();
        printAt("tab3.5", l.other + "-int=" + point);
        explain(" Click on see next step to see the parabola and the " + l.other + "-intercept.");
        drawTheParabola(centreCell);
        plot(point);
        explain(horizontal ? " The x-intercept has a y-value=0." : " The y-intercept has an x-value=0.");
        break;
    }
    case 3: {
        const std::string column = horizontal ? "tab3" : "tab3.5";
        skip1line();
        printAt(column, signedClean(POLY + "=0"));
        explain(" Replace " + l.other + " with 0.");
        FACTOR1 = signedClean(num(c(1)) + l.along + num(c(2)));
        FACTOR2 = signedClean(num(c(3)) + l.along + num(c(4)));
        printLine("(" + FACTOR1 + ")(" + FACTOR2 + ")=0");
        printLine(FACTOR1 + "=0  " + FACTOR2 + "=0");
        auto rootText = [&](std::int32_t lead, std::int32_t constant) {
            return constant % lead == 0 ? l.along + "=" + num(-constant / lead)
                                        : l.along + "=" + num(-constant) + "\\" + bare(lead);
        };
        printLine(rootText(c(1), c(2)) + "````" + rootText(c(3), c(4)));
        explain(" Solve the quadratic equation for " + l.along + ".");
        printLine(p + "````" + Q);
        explain(" Write each solution as a point.");
        explain(" Click on see next step to see the parabola and the " + l.along + "-intercepts.");
        drawTheParabola(centreCell);
        const std::string first = horizontal ? Yint1 : Xint1;
        const std::string second = horizontal ? Yint2 : Xint2;
        plot(first);
        plot(second);
        explain(" Each " + l.along + "-intercept has " + (horizontal ? "a x-value=0. " : "a y-value=0. ") +
                (first == second ? "The 2 " + l.along + "-intercepts are the same. When this happens " +
                                       "they coincide and are the same as the vertex."
                                 : std::string()));
        break;
    }
    default:
        identify();
        formula(" Use the formula to find the equation of the axis of symmetry.");
        explain(" The axis of symmetry is " + EQuation);
        drawTheParabola(centreCell);
        drawTheAxis();
        explain(" The axis of symmetry " + CPT +
                " goes through the vertex and cuts the parabola into 2 parts. You can fold the parabola on the axis "
                "and both sides will coincide. ");
        break;
    }
}

}  // namespace

void howtoa709()
{
    if (level <= 4) vertexFormSteps();
    else graphSteps();
    ch07::endSolution();
}

}  // namespace vovevez
