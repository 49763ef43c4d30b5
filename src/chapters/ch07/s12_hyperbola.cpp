// Section 7.12: the hyperbola centred at the origin that opens left and right (type 1,
// x^2/a^2 - y^2/b^2 = 1) or up and down (type 2, y^2/b^2 - x^2/a^2 = 1), with whole half-axes
// a != b from 1 to 6. Level 1 asks for the vertices, level 2 for a missing denominator of the drawn
// hyperbola, level 3 for the two vertices plotted, level 4 for the asymptotes y = +-(b/a)x.
#include <cstdint>
#include <string>

#include "chapters/ch07/ch07.h"
#include "chapters/ch07/common.h"
#include "core/filter_rules.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "graphing/graphing.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch07::cleaned;
using ch07::explain;
using ch07::num;
using ch07::printAt;
using ch07::printLine;
using ch07::signedClean;
using ch07::withoutBlanks;

const std::string plusMinus(1, cleanup::kPlusMinus);

// "\x^2/A\-\y^2/B\=1\" of the type, with the x part's denominator `xDen` and the y part's `yDen`.
std::string hyperbolaText(std::int32_t type, const std::string& xDen, const std::string& yDen)
{
    const std::string xPart = "\\x" + SQUARE + "/" + xDen;
    const std::string yPart = "\\y" + SQUARE + "/" + yDen;
    // The type decides which part leads and so which one is subtracted, while xDen stays with x
    // and yDen with y. With "9" and "25" type 1 gives x^2/9-y^2/25 and type 2 gives y^2/25-x^2/9.
    return (type == 1 ? xPart + "\\-\\" + yPart : yPart + "\\-\\" + xPart) + "\\=1\\";
}

}  // namespace

// Draws the half-axes, builds both equations and both pairs of points, and lets TIPE choose among
// them before the level decides what is asked. X(0), Y(0), CPTxy, TIPE and ANS carry the problem
// on to howtoa712.
void a712()
{
    ch07::setLevels(4);
    const std::int32_t a = randomWhole(1, 6);
    std::int32_t b = 0;
    // b is drawn again while it equals a, so the slope b/a of level 4 is never 1.
    redrawWhile(RedrawRule::keepAnswerRight, [&] { b = randomWhole(1, 6); }, [&] { return b == a; });
    X(0) = a;
    Y(0) = b;
    eqXHYPERBOLA = signedClean(hyperbolaText(1, num(a * a), num(b * b)));
    eqYHYPERBOLA = signedClean(hyperbolaText(2, num(a * a), num(b * b)));
    CPTxy(1) = cleaned("(" + num(a) + ",0)");
    CPTxy(2) = cleaned("(" + num(-a) + ",0)");
    CPTxy(3) = cleaned("(0," + num(b) + ")");
    CPTxy(4) = cleaned("(0," + num(-b) + ")");
    // Two types, alternating while both are open.
    maxTIPE = 2;
    getTIPE();
    const std::int32_t first = TIPE == 1 ? 1 : 3;
    const std::string vertices = CPTxy(first) + "," + CPTxy(first + 1);
    const std::string reversed = CPTxy(first + 1) + "," + CPTxy(first);
    const std::string equation = TIPE == 1 ? eqXHYPERBOLA : eqYHYPERBOLA;
    switch (level) {
    case 1:
    case 3:
        PROBLEM = equation;
        CPT = vertices;
        altCPT = reversed;
        if (level == 1) {
            INSTRUCTIONS = "What are the vertices of the hyperbola?";
        } else {
            INSTRUCTIONS = "Graph the 2 vertices of the hyperbola. ";
            STUans = "2points";
            CPTgraph = "hyperbola";
            TOTALstuPOINTS = 2;
        }
        break;
    case 2:
        // Printed as it stands: the "?" is the denominator read off the drawn hyperbola.
        PROBLEM = TIPE == 1 ? hyperbolaText(1, "?", num(b * b)) : hyperbolaText(2, num(a * a), "?");
        INSTRUCTIONS = "What is the missing number?";
        // The number asked for belongs to the leading term, whose root the vertices show: with a =
        // 3 and b = 5 it is 9 for type 1 and 25 for type 2.
        CPT = withoutBlanks(num(TIPE == 1 ? a * a : b * b));
        CPTplot = 7;
        break;
    default: {
        PROBLEM = equation;
        INSTRUCTIONS = "What are the equations of the asymptotes?Use " + plusMinus + " and the /.";
        // The answer editor stores a typed "/" as "\" unless CPT holds a "/": an unreduced slope
        // is compared with "/", a reduced one (and its unreduced alternative) with "\".
        const std::string unreduced = cleaned("y=" + plusMinus + num(b) + "x\\" + num(a));
        CPT = cleaned("y=" + plusMinus + num(b) + "x/" + num(a));
        N0 = b;
        D0 = a;
        // REDUCEit works on N0 and D0 in place and reports through REDUCE whether a factor was
        // cancelled, so both must be loaded just before the call.
        REDUCEit();
        // a = 1 is tested by itself, as 3/1 has no factor to cancel and still has to lose its
        // denominator. With a = 4 and b = 6 the slope 6/4 becomes 3/2, so CPT gets 3x\2 and altCPT
        // 6x\4; with a = 2 and b = 4 the reduced D0 is 1 and 2x stands alone. With a = 3 and b = 5
        // the else branch keeps 5x/3 in CPT and puts 5x\3 in ANS.
        if (a == 1 || REDUCE == "YES") {
            CPT = cleaned("y=" + plusMinus + num(N0) + "x" + (D0 != 1 ? "\\" + num(D0) : std::string()));
            altCPT = unreduced;
            ANS = CPT;
        } else {
            ANS = unreduced;
        }
        break;
    }
    }
    // Level 4 has set ANS itself, since its CPT may hold a "/" where the text to show has a "\".
    if (level != 4) ANS = CPT;
    CENTER = "tab3";
}

namespace {

void plot(const std::string& point)
{
    p = point;
    quickPOINT();
}

void plotTheVertices()
{
    const std::int32_t first = TIPE == 1 ? 1 : 3;
    plot(CPTxy(first));
    plot(CPTxy(first + 1));
}

void drawTheHyperbola()
{
    if (TIPE == 1) drawxHYPERBOLA();
    else drawyHYPERBOLA();
}

// Blue dots at the origin and at (a, y), then the asymptote through them.
void asymptoteThrough(std::int32_t a, std::int32_t y, const std::string& said)
{
    auto& g = LFface->graph;
    // Entries 1 and 2 of X and Y are the two points drawLINE works from. Entries 0 hold the
    // half-axes of the problem and must stay untouched.
    X(1) = a;
    Y(1) = y;
    if (xunit == 0) xunit = 1;
    g.FillColor = 16711680;
    g.Circle(0, 0, 4 * xunit, 16711680);
    // The circle takes graph units times 12, whereas X and Y take them as they are: the point
    // (3,-5) is centred at (36,-60).
    g.Circle(12 * a, 12 * y, 4 * xunit, 16711680);
    explain(said);
    X(2) = 0;
    Y(2) = 0;
    drawLINE();
    explain(said);
}

}  // namespace

void howtoa712()
{
    const std::int32_t a = X(0), b = Y(0);
    const std::string withLetters = hyperbolaText(TIPE, "a" + SQUARE, "b" + SQUARE);
    const std::string withNumbers = hyperbolaText(TIPE, num(a) + SQUARE, num(b) + SQUARE);
    const std::string start = " Start with the Standard form of the equation of a hyperbola.";
    CENTER = "tab3";
    if (level == 1 || level == 3) {
        showgraph();
        skipHALFline();
        printLine(withLetters);
        explain(start);
        skipHALFline();
        printLine(withNumbers);
        skipHALFline();
        printLine("a=" + num(a) + " b=" + num(b));
        explain(" Rewrite the equation with squares in the denominators.");
        skipHALFline();
        printLine(ANS);
        const std::string said = TIPE == 1 ? " The vertices are (a,0),(-a,0)" : " The vertices are (0,b),(0,-b)";
        explain(said);
        plotTheVertices();
        explain(said);
        drawTheHyperbola();
    } else if (level == 2) {
        const bool xType = TIPE == 1;
        const std::string letter = xType ? "a" : "b";
        const std::int32_t n = xType ? a : b;
        skipHALFline();
        skipHALFline();
        printLine(withLetters);
        explain(start);
        skipHALFline();
        printLine(letter + SQUARE + "=?");
        explain(" We're looking for " + letter + SQUARE);
        printLine(letter + "=" + num(n));
        plotTheVertices();
        explain(xType ? " The vertices are  (a,0),(-a,0)\r The vertices are " + CPTxy(1) + "," + CPTxy(2)
                      : " The vertices are  (0,b),(0,-b)\r The vertices are " + CPTxy(3) + "," + CPTxy(4));
        steps::printBeside(letter + SQUARE + "=" + num(n * n));
        explain(" Square " + letter + ".");
    } else if (level == 4) {
        showgraph();
        skipHALFline();
        printLine(withLetters);
        skipHALFline();
        // The row reached in the left column is kept, because the right column restarts at the top
        // with pbY = 0 and so moves it.
        pbyLAST = static_cast<std::int16_t>(pbY);
        explain(start);
        CENTER = "tab4";
        pbY = 0;
        printLine(withNumbers);
        skipHALFline();
        printLine("a=" + num(a) + " b=" + num(b));
        explain(" Determine the values of a and b.");
        pbY = pbyLAST;
        printAt("tab3", "y=bx\\a");
        // The first formula moved pbY on, so it is set back again and y=-bx\a lands on the row of
        // y=bx\a.
        pbY = pbyLAST;
        printAt("tab4", "y=-bx\\a");
        explain(" The equations of the asymptotes use the values of a and b.");
        printAt("tab3", cleaned("y=" + num(b) + "x\\" + num(a)));
        BACK1line();
        printAt("tab4", cleaned("y=" + num(-b) + "x\\" + num(a)));
        explain(" Replace b and a.");
        printAt("tab3.5", ANS);
        const std::string combine = " Simplify and combine both equations with the " + plusMinus + " symbol.";
        explain(combine);
        // The line from the origin to (a, b) has slope b/a and the one to (a, -b) has slope -b/a;
        // these are the two asymptotes for both types.
        asymptoteThrough(a, b, combine);
        asymptoteThrough(a, -b, combine);
        explain(" The asymptotes are the blue lines.");
        // 255 is red. It is set once the asymptotes are done, so that the curve stands out from
        // the blue lines.
        LFface->graph.ForeColor = 255;
        drawTheHyperbola();
        explain(" The hyperbola is in red.");
    }
    ch07::endSolution();
}

}  // namespace vovevez
