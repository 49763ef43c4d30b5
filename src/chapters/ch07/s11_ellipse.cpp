// Section 7.11: the ellipse x^2/a^2 + y^2/b^2 = 1 centred at the origin, with whole semi-axes
// a != b from 1 to 6. Level 1 asks for the x-intercepts (type 1) or the y-intercepts (type 2),
// level 2 shows the ellipse and asks for the missing first (type 1) or second (type 2)
// denominator, level 3 asks for the four intercepts to be plotted (one type).
#include <cstdint>
#include <string>

#include "chapters/ch07/ch07.h"
#include "chapters/ch07/common.h"
#include "core/filter_rules.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "graphing/graphing.h"
#include "lesson/lesson_cycle.h"
#include "lesson/stepping.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch07::bare;
using ch07::cleaned;
using ch07::explain;
using ch07::num;
using ch07::printLine;
using ch07::signedClean;
using ch07::withoutBlanks;

}  // namespace

// Fills the shared problem record for the level and leaves the half-axes in X(0) and Y(0) and the
// four intercepts in CPTxy(1) to CPTxy(4), where howtoa711 reads them. The x pair sits at 1 and 2
// and the y pair at 3 and 4, positive point first, so an index of 1 or 3 picks the pair of a type.
void a711()
{
    ch07::setLevels(3);
    const std::int32_t a = randomWhole(1, 6);
    std::int32_t b = 0;
    // b is drawn again while it equals a, since equal half-axes would give a circle.
    redrawWhile(RedrawRule::keepAnswerRight, [&] { b = randomWhole(1, 6); }, [&] { return b == a; });
    X(0) = a;
    Y(0) = b;
    eqELLIPSE = signedClean("\\x" + SQUARE + "/" + num(a * a) + "\\+\\" + "y" + SQUARE + "/" + num(b * b) + "\\=1\\");
    CPTxy(1) = cleaned("(" + num(a) + ",0)");
    CPTxy(2) = cleaned("(" + num(-a) + ",0)");
    CPTxy(3) = cleaned("(0," + num(b) + ")");
    CPTxy(4) = cleaned("(0," + num(-b) + ")");
    if (level <= 2) {
        // Two types, alternating while both are open.
        maxTIPE = 2;
        // maxTIPE has to be set before this call, which picks TIPE from that many types. Level 3
        // has a single form and reads TIPE neither here nor in the solution, so it skips the
        // choice.
        getTIPE();
    }
    if (level == 1) {
        PROBLEM = eqELLIPSE;
        INSTRUCTIONS = TIPE == 1 ? "What are the x-intercepts?" : "What are the y-intercepts?";
        const std::int32_t first = TIPE == 1 ? 1 : 3;
        CPT = CPTxy(first) + "," + CPTxy(first + 1);
        ANS = CPT;
        // The question names no order, so the reversed pair is the alternative answer: for a = 3,
        // (3,0),(-3,0) or (-3,0),(3,0).
        altCPT = CPTxy(first + 1) + "," + CPTxy(first);
    } else if (level == 2) {
        CPTplot = 6;
        INSTRUCTIONS = "What is the missing number?";
        if (TIPE == 1) {
            PROBLEM = "\\x" + SQUARE + "/?\\+\\" + "\\y" + SQUARE + "/" + num(b * b) + "\\=1\\";
            // The intercepts on the axis of the missing denominator lead to it: with a = 3 they
            // are (3,0) and (-3,0), and the answer is 9. Just the pair of the current type is set,
            // and howtoa711 plots that same pair.
            Xint1 = "(" + bare(a) + ",0)";
            Xint2 = "(" + bare(-a) + ",0)";
            CPT = withoutBlanks(num(a * a));
        } else {
            PROBLEM = "\\x" + SQUARE + "/" + num(a * a) + "\\+\\" + "\\y" + SQUARE + "/?\\=1\\";
            Yint1 = "(0," + bare(b) + ")";
            Yint2 = "(0," + bare(-b) + ")";
            CPT = withoutBlanks(num(b * b));
        }
        ANS = CPT;
    } else {
        STUans = "ellipse";
        CPTgraph = "ellipse";
        STUplot = 8;
        TOTALstuPOINTS = 4;
        PROBLEM = eqELLIPSE;
        INSTRUCTIONS = "Graph the 4 intercepts.";
        CPT = CPTxy(1) + CPTxy(2) + CPTxy(3) + CPTxy(4);
        ANS = CPT;
    }
    CENTER = "tab3";
}

namespace {

// The standard form with the letters a and b.
std::string standardForm() { return "\\x" + SQUARE + "/a" + SQUARE + "\\+\\" + "\\y" + SQUARE + "/b" + SQUARE + "\\=1\\"; }

void plot(const std::string& point)
{
    // quickPOINT takes no argument: the point's text goes to it through the shared p, whose former
    // value is lost.
    p = point;
    quickPOINT();
}

// The square root of n^2 is plus or minus n.
std::string rootLine(std::int32_t n) { return "[" + num(n * n) + "]=" + std::string(1, cleanup::kPlusMinus) + num(n); }

}  // namespace

void howtoa711()
{
    // Needs the state of the last a711 call: X(0), Y(0), CPTxy, ANS, TIPE and, at level 2, the
    // intercept texts.
    const std::int32_t a = X(0), b = Y(0);
    if (level == 1) {
        showgraph();
        CENTER = "tab3";
        skipHALFline();
        printLine(standardForm());
        explain(" Start with the Standard form of the equation of an ellipse.");
        skipHALFline();
        // Written as 3^2 and 5^2 rather than 9 and 25, so that a and b can be read off against the
        // standard form.
        printLine("\\x" + SQUARE + "/" + num(a) + SQUARE + "\\+\\" + "\\y" + SQUARE + "/" + num(b) + SQUARE + "\\=1\\");
        skipHALFline();
        printLine("a=" + num(a) + " b=" + num(b));
        explain(" Rewrite the equation with squares in the denominators.");
        skipHALFline();
        printLine(ANS);
        const std::string said = TIPE == 1 ? " The x-intercepts are (a,0),(-a,0)" : " The y-intercepts are (0,b),(0,-b)";
        explain(said);
        const std::int32_t first = TIPE == 1 ? 1 : 3;
        plot(CPTxy(first));
        plot(CPTxy(first + 1));
        // The plotted points stay on show with the same explanation before the curve comes.
        explain(said);
        drawELLIPSE();
    } else if (level == 2) {
        const bool xType = TIPE == 1;
        const std::string letter = xType ? "a" : "b";
        // n is the half-axis, not the answer: for a = 3 the steps show a=3 first and then its
        // square 9, the missing denominator.
        const std::int32_t n = xType ? a : b;
        CENTER = "tab3";
        skipHALFline();
        printLine(standardForm());
        explain(" Start with the Standard form of the equation of an ellipse.");
        skipHALFline();
        skipHALFline();
        printLine(letter + SQUARE + "=?");
        explain(" We're looking for " + letter + SQUARE);
        printLine(letter + "=" + num(n));
        plot(xType ? Xint1 : Yint1);
        plot(xType ? Xint2 : Yint2);
        explain(xType ? " The x-intercepts are  (a,0),(-a,0)\r The x-intercepts are " + Xint1 + "," + Xint2
                      : " The y-intercepts are  (0,b),(0,-b)\r The y-intercepts are " + Yint1 + "," + Yint2);
        steps::printBeside(letter + SQUARE + "=" + num(n * n));
        explain(" Square " + letter + ".");
    } else {
        CENTER = "tab3";
        skip1line();
        // Both signs matter, as they give the two intercepts on the axis: for a = 3 the root of 9
        // yields 3 and -3.
        printLine(rootLine(a));
        explain("The x-intercepts are the square roots of the first denominator " + num(a * a));
        explain(" The x-intercepts are (" + num(a) + ",0),(" + num(-a) + ",0)");
        plot(CPTxy(1));
        plot(CPTxy(2));
        PAWS();
        printLine(rootLine(b));
        explain("The y-intercepts are the square roots of the second denominator " + num(b * b));
        explain(" The y-intercepts are (0," + num(b) + "),(0," + num(-b) + ")");
        plot(CPTxy(3));
        plot(CPTxy(4));
        PAWS();
        drawELLIPSE();
    }
    ch07::endSolution();
}

}  // namespace vovevez
