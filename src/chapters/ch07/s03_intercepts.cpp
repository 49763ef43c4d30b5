// Section 7.3: x and y intercepts. Every problem is the line through its x-intercept (x1, 0) and
// its y-intercept (0, Y0), neither 0 and each within 8 of the origin (negative seven times in ten).
// Levels 1 to 3 ask for one intercept of an equation (slope form with a whole slope, with a
// fractional slope, standard form), levels 4 to 6 ask for the line to be graphed by both
// intercepts (so both lie on the paper shown, within 7), level 7 asks for one intercept of a drawn
// line. Type 1 asks for the x-intercept,
// type 2 for the y-intercept.
#include <cstdint>
#include <string>

#include "chapters/ch07/ch07.h"
#include "chapters/ch07/common.h"
#include "core/filter.h"
#include "core/points_lines.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/graphing.h"
#include "lesson/lesson_cycle.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch07::explain;
using ch07::num;
using ch07::plusSigned;
using ch07::printLine;
using ch07::signedClean;

std::string letterOfType() { return TIPE == 1 ? "x" : "y"; }

bool interceptAttempt()
{
    maxTIPE = 2;
    getTIPE();
    y1 = 0;
    x1 = ch07::randomSigned(1, 8, 0.7);
    X0 = 0;
    Y0 = ch07::randomSigned(1, 8, 0.7);
    getEQmxb();
    ch07::keepTwoPoints();
    Q = CPTxy(1);
    R = CPTxy(2);
    const bool fractional = EQmxb.find('/') != std::string::npos;
    // The graphed levels ask the student to plot both intercepts.
    if (level >= 4 && level <= 6 && !(ch07::onThePaperShown(x1, 0) && ch07::onThePaperShown(0, Y0))) return false;
    switch (level) {
    case 1:
    case 4: EQuation = EQmxb; return !fractional;
    case 2:
    case 5: EQuation = EQmxb; return fractional;
    case 3:
    case 6: EQuation = EQaxby; return EQaxby.find('/') == std::string::npos;
    default: {
        std::int32_t x = 0, y = 0;
        ch07::readPoint(TIPE == 1 ? CPTxy(1) : CPTxy(2), x, y);
        return x >= -6 && x <= 6 && y >= -6 && y <= 6;
    }
    }
}

}  // namespace

void a703()
{
    ch07::setLevels(7);
    retryUntil(RedrawRule::keepAnswerRight, interceptAttempt);
    const std::string point = TIPE == 1 ? CPTxy(1) : CPTxy(2);
    if (level <= 3) {
        PROBLEM = EQuation;
        INSTRUCTIONS = "Find the " + letterOfType() + "-intercept.";
        CPT = point;
        ANS = point;
    } else if (level <= 6) {
        PROBLEM = EQuation;
        INSTRUCTIONS = "Graph the line by graphing the x and y intercepts.";
        CPT = EQaxby;
        STUplot = 2;
        TOTALstuPOINTS = 2;
        STUans = "line";
        CPTgraph = "line";
    } else {
        INSTRUCTIONS = "Find the " + letterOfType() + "-intercept.";
        CPT = point;
        ANS = point;
        CPTplot = 2;
    }
}

namespace {

// The intercept's point in red on the paper.
void plotTheIntercept()
{
    p = ANS;
    Color = "red";
    quickPOINT();
}

// The close of routines F and S: the point, its explanation, the red dot and a pause.
void closeWithThePoint()
{
    printLine("#" + ANS);
    explain(" The " + A + "-intercept is:" + ANS);
    plotTheIntercept();
    PAWS();
}

// The equation with every `B` put to 0.
std::string withOtherLetterZero()
{
    v = EQuation;
    w = B;
    k1 = 0;
    replaceCHR();
    FILTER();
    return v;
}

// Slope-intercept form with a whole slope.
void routineW()
{
    const double a = a0, b = b0, c = c0;
    printLine(withOtherLetterZero());
    explain(" To find the " + A + "-intercept, " + "replace " + B + " with 0.");
    if (A == "y") {
        printLine(signedClean("y=0" + (c0 != 0 ? platform::Str(c / b) : std::string())));
    } else if (a / b != 1) {
        printLine(signedClean(platform::Str(a / b) + "x=" + platform::Str(c / b)));
    }
    printLine(A + "=" + num(k4));
    explain(" Now, solve for " + A + ".");
    plotTheIntercept();
    printLine("#" + ANS);
    explain(" The " + A + "-intercept is:" + ANS);
}

// Slope-intercept form with a fractional slope, cleared of fractions first.
void routineF()
{
    if (A == "x") {
        if (b0 < 0) {
            a0 = -a0;
            b0 = -b0;
            c0 = -c0;
        }
        explain(" Clear the equation of fractions. Multiply each term " + std::string("by the LCM=") + num(b0));
        EQuation = signedClean(num(b0) + "y=" + num(-a0) + "x" + num(c0));
        printLine(EQuation);
        PAWS();
        explain(" To find the x-intercept, replace y with 0.");
        printLine(withOtherLetterZero());
        PAWS();
        explain(" Now, solve for x.");
        printLine(signedClean("0=" + num(-a0) + "x" + num(c0)));
        PAWS();
        printLine(signedClean(num(a0) + "x" + "=" + num(c0)));
        PAWS();
        if (a0 != 1) {
            printLine(signedClean("x=" + num(c0) + "\\" + num(a0)));
            PAWS();
        }
        printLine("x=" + num(k4));
        PAWS();
    } else {
        explain(" To find the y-intercept, replace x with 0.");
        printLine(withOtherLetterZero());
        PAWS();
        explain(" Now, solve for y.");
        skipHALFline();
        printLine(plusSigned("y=0" + (c0 != 0 ? platform::Str(static_cast<double>(c0) / b0) : std::string())));
        PAWS();
        printLine("y=" + num(k4));
        PAWS();
    }
    closeWithThePoint();
}

// The form ax+by=c.
void routineS()
{
    if (A == "x") {
        explain(" To find the x-intercept, replace y with 0.");
        printLine(withOtherLetterZero());
        PAWS();
        if (b0 != 1 && b0 != -1) printLine(plusSigned(ch07::cleaned(num(a0) + "x") + "+0=" + num(c0)));
        explain(" Now, solve for x.");
        printLine(signedClean(num(a0) + "x=" + num(c0)));
        PAWS();
        if (a0 != 1 && a0 != -1) {
            printLine(signedClean("x=" + num(c0) + "\\" + num(a0)));
            PAWS();
        }
        printLine("x=" + num(k4));
        PAWS();
    } else {
        explain(" To find the y-intercept, replace x with 0.");
        printLine(withOtherLetterZero());
        PAWS();
        if (a0 != 1) {
            printLine(signedClean("0" + num(b0) + "y=" + num(c0)));
            explain(" Now, solve for y.");
        }
        printLine(signedClean(num(b0) + "y=" + num(c0)));
        PAWS();
        if (b0 != 1) {
            printLine(signedClean("y=" + num(c0) + "\\" + num(b0)));
            PAWS();
        }
        printLine("y=" + num(k4));
        PAWS();
    }
    closeWithThePoint();
}

// Levels 4 to 6: the x-intercept's derivation at one column and the y-intercept's beside it.
void bothIntercepts(void (*routine)())
{
    pbY1 = pbY;
    A = "x";
    B = "y";
    k4 = cptX1;
    ANS = CPTxy(1);
    CENTER = "tab3";
    routine();
    pbY = pbY1;
    A = "y";
    B = "x";
    k4 = cptY0;
    ANS = CPTxy(2);
    CENTER = "tab4";
    routine();
    CPTline();
}

}  // namespace

void howtoa703()
{
    A = TIPE == 1 ? "x" : "y";
    B = TIPE == 1 ? "y" : "x";
    k4 = A == "x" ? cptX1 : cptY0;
    CENTER = "tab3";
    CPTxy(1) = Q;
    CPTxy(2) = R;
    std::int32_t x = 0, y = 0;
    ch07::readPoint(CPTxy(1), x, y);
    X0 = x;
    Y0 = y;
    ch07::readPoint(CPTxy(2), x, y);
    x1 = x;
    y1 = y;
    getEQaxby();
    switch (level) {
    case 1: routineW(); break;
    case 2: routineF(); break;
    case 3: routineS(); break;
    case 4: bothIntercepts(routineW); break;
    case 5:
        showgraph();
        bothIntercepts(routineF);
        break;
    case 6:
        showgraph();
        bothIntercepts(routineS);
        break;
    case 7: {
        p = CPTxy(TIPE);
        Color = "red";
        quickPOINT();
        const std::string letter = TIPE == 1 ? "x" : "y";
        explain(" The " + letter + "-intercept Is the " + "point where the line crosses the " + letter + "-axis." + ANS);
        break;
    }
    default: break;
    }
    ch07::endSolution();
}

}  // namespace vovevez
