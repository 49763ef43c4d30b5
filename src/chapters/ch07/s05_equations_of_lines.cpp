// Section 7.5: equations of lines. Every problem is the line through two lattice points P1
// (x1, y1) and P2 (X0, Y0) that differ in both coordinates (unless the type makes the line
// vertical or horizontal). The student types its equation, solved for y or in the form ax+by=c:
// from the slope and the y-intercept (level 1), the slope and a point (level 2), two points
// (level 3), the slope of a vertical or horizontal line and a point (level 4), or the line drawn
// on the graph paper with two of its points marked (level 5).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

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

using ch07::cleaned;
using ch07::explain;
using ch07::num;
using ch07::plusSigned;
using ch07::printLine;
using ch07::signedClean;
using ch07::withoutBlanks;
using steps::printBeside;

// A slash in the text of SLOPE, Yint or EQmxb is how this section tells a fraction from a whole
// number; the numeric values are not tested.
bool hasSlash(const std::string& text) { return text.find('/') != std::string::npos; }

// The line y=mx+b with a fractional slope written on one line, the x before the slash:
// y=-3x/5+6. A zero intercept is left out, as the form solved for y leaves it out.
std::string slashForm()
{
    // With the line held as a0x+b0y=c0 the slope is -a0/b0. The sign is moved into the numerator
    // so the denominator can be printed as a positive number: a0=3, b0=-5 gives H0=3 and "3x/5".
    H0 = b0 >= 0 ? -a0 : a0;
    // Exact, because level 1 turns down a draw whose Yint holds a slash before this is called.
    const std::int32_t intercept = c0 / b0;
    return signedClean("y=" + num(H0) + "x/" + num(std::abs(b0)) + (intercept != 0 ? num(intercept) : std::string()));
}

// One try at a problem. It returns false when the drawn points do not suit the level and TIPE, and
// a705 hands it to retryUntil for another try. Rejected tries leave shared state half written, so
// each try must set again whatever it relies on.
bool equationAttempt()
{
    ch07::drawTwoLinePoints([] { return X0 == x1 || Y0 == y1; });

    switch (level) {
    case 1:
        maxTIPE = 4;
        getTIPE();
        break;
    case 4:
    case 5:
        // TIPE 1 is a vertical line and TIPE 2 a horizontal one. Level 5 adds TIPE 3, which leaves
        // the points as drawn and so gives a slanted line.
        maxTIPE = level == 4 ? 2 : 3;
        getTIPE();
        // Copying one coordinate makes the two points share it: (4,-2) and (7,5) become (7,-2) and
        // (7,5) for the vertical type.
        if (TIPE == 1) x1 = X0;
        if (TIPE == 2) y1 = Y0;
        break;
    default: break;
    }
    // When both points have x=0 or both have y=0 the line is one of the axes themselves, so the
    // draw is refused. This must follow the copying above, which can produce that case.
    if ((x1 == 0 && X0 == 0) || (y1 == 0 && Y0 == 0)) return false;
    getEQmxb();
    ch07::keepTwoPoints();
    X(1) = x1;
    Y(1) = y1;
    X(2) = X0;
    Y(2) = Y0;
    findSLOPEyint();
    // Levels 1 to 3 ask for y=mx+b or work through m, so they need a slanted line. Levels 4 and 5
    // keep the vertical and horizontal ones.
    if (level <= 3 && (SLOPE == "undefined" || SLOPE == "0")) return false;

    PROBLEM.clear();
    CPTplot = 0;
    switch (level) {
    case 1: {
        // The intercept must be whole, since it is computed as the integer division c0/b0 here and
        // in the solution: 7/2 would be cut to 3.
        if (hasSlash(Yint)) return false;
        if (platform::Rnd() < 0.5) {
            // Half of the draws show the intercept as a signed number. The others keep Yint as
            // findSLOPEyint left it, labelled as a point.
            Yint = plusSigned(num(c0 / b0));
            w = " y-int=";
        } else {
            w = " point";
        }
        // Even types call for a fractional slope and odd types for a whole one. A draw that
        // disagrees with its type is refused, so the wording and the solution can rely on TIPE
        // alone.
        const bool fractional = TIPE == 2 || TIPE == 4;
        if (hasSlash(SLOPE) != fractional) return false;
        PROBLEM = fractional ? "\\slope:\\" + SLOPE + "\\" + w + "\\" + Yint + "\\" : "slope:" + SLOPE + "\r" + w + Yint;
        const std::string opening = TIPE <= 2 ? "Find the equation (y=mx+b) "
                                              : "Find the equation in standard form (ax+by=c) of the line that ";
        switch (TIPE) {
        case 1:
            INSTRUCTIONS = opening + "Use the slope and " + "the y-intercept.";
            ANS = EQmxb;
            break;
        case 2:
            INSTRUCTIONS = opening + "Use the slope and " + "the point." + " Use a slash for the fraction. Ex: y=-3x/5+6";
            CPT = slashForm();
            ANS = CPT;
            // Only ANS changes to backslashes, while CPT keeps the typed form: y=-3x/5+6 stays in
            // CPT and ANS becomes y=-3x\5+6.
            for (char& c : ANS)
                if (c == '/') c = '\\';
            // Leaves early because the shared ending copies ANS over CPT, which would lose the
            // version with the slash.
            return true;
        case 3:
            INSTRUCTIONS = opening + "has the slope and " + "the y-intercept.";
            ANS = EQaxby;
            break;
        default:
            INSTRUCTIONS = opening + "has the slope and " + "goes through the point.";
            ANS = EQaxby;
            break;
        }
        break;
    }
    case 2:
        maxTIPE = 2;
        getTIPE();
        if (TIPE == 1) {
            if (hasSlash(SLOPE)) return false;
            // A point on the y-axis would give the intercept away: the other point is shown.
            const bool onAxis = CPTxy(1).find("0,") != std::string::npos;
            const std::string shown = onAxis ? CPTxy(2) : CPTxy(1);
            // The solution builds its steps from cptX1 and cptY1, so they must move to the point
            // that is shown. Otherwise the student would see steps for a point missing from the
            // problem.
            if (onAxis) {
                cptX1 = X0;
                cptY1 = Y0;
            }
            PROBLEM = "slope=" + SLOPE + "\r" + "point" + shown;
            INSTRUCTIONS = "Write the equation of the line in slope " + std::string("y-intercept form (y=mx+b) ");
            ANS = EQmxb;
        } else {
            // The standard form type takes the fractional slopes that the first type refuses. Here
            // a first point on the y-axis is turned down instead of being exchanged for the
            // second.
            if (CPTxy(1).find("0,") != std::string::npos || !hasSlash(SLOPE)) return false;
            PROBLEM = "\\slope=\\" + SLOPE + "\\point\\" + CPTxy(1) + "\\";
            INSTRUCTIONS = "Write the equation of the line in standard form" + std::string(" (ax+by=c) ");
            ANS = EQaxby;
        }
        break;
    case 3:
        PROBLEM = CPTxy(1) + "   " + CPTxy(2);
        maxTIPE = 2;
        getTIPE();
        if (TIPE == 1) {
            // The solution for this type reads the slope as an integer, so an equation with any
            // fraction is refused. The standard form type accepts both kinds of slope.
            if (hasSlash(EQmxb)) return false;
            INSTRUCTIONS = "Find the equation in slope y-intercept form(y=mx+b) of the line " +
                           std::string("that passes through the 2 given points.");
            ANS = EQmxb;
        } else {
            INSTRUCTIONS = "Find the equation in standard form (ax+by=c) of the line " +
                           std::string("that passes through the 2 given points.");
            ANS = EQaxby;
        }
        break;
    case 4:
        PROBLEM = "slope=" + SLOPE + "   " + CPTxy(1);
        INSTRUCTIONS = "Write the equation of the line in standard form (ax+by=c) with the given " +
                       std::string("slope and passing through the given point.");
        ANS = EQaxby;
        break;
    default:
        // The figure is the problem: no statement of its own.
        INSTRUCTIONS = "Write the equation of the line in standard form (ax+by=c) .";
        ANS = EQaxby;
        CPTplot = 4;
        break;
    }
    // The typed answer and the displayed one are the same text except for level 1 type 2, which
    // has already returned.
    CPT = ANS;
    return true;
}

}  // namespace

void a705()
{
    ch07::setLevels(5);
    retryUntil(RedrawRule::keepAnswerRight, equationAttempt);
    // Taken after the retries end, so both texts belong to the accepted draw.
    Q = CPTxy(1);
    R = CPTxy(2);
}

namespace {

// The y-intercept c0/b0 as it replaces b: always with its sign, "+0" included.
std::string substitutedIntercept()
{
    const std::int32_t intercept = c0 / b0;
    return intercept == 0 ? std::string("+0") : plusSigned(num(intercept));
}

// Level 1 solution. Types 1 and 2 finish at y=mx+b; types 3 and 4 go on to ax+by=c. For a0=3,
// b0=-5, c0=-30 the steps are y=(3/5)x+6, 5y=3x+30, -3x+5y=30 and last 3x-5y=-30.
void fromSlopeAndIntercept()
{
    const bool solvedForY = TIPE <= 2;
    const bool fractional = TIPE == 2 || TIPE == 4;
    const std::string intercept = substitutedIntercept();
    const std::string substituted = "\\y=\\" + SLOPE + "\\x\\" + intercept + "\\";
    const std::string pointNote = fractional ? "The point IS the y-intercept." : "";
    skipHALFline();
    if (solvedForY) CENTER.clear();
    else CENTER = "tab2";
    printLine("y=mx+b");
    CENTER = "tab2";
    explain(" Start with the slope y-intercept formula.");
    skipHALFline();
    printLine(substituted);
    if (solvedForY) {
        std::string slope = SLOPE;
        for (char& c : slope)
            if (c == '/') c = '\\';
        Q = slope;
        explain(" Replace m with the slope:" + Q + " and b with " + "the y-intercept:" + num(c0 / b0) +
                ". This is the equation in slope y-intercept form." + pointNote);
        if (TIPE == 2) {
            skipHALFline();
            printLine(ANS);
            explain(" Written with a slash the equation looks like this:" + ANS + "\r" +
                    "Note that the x is in the numerator and is written " + "BEFORE the slash.");
        }
        return;
    }
    explain(" Replace m and b. This is the equation in slope " + std::string("y-intercept form.") + pointNote);
    // k0 is the factor that clears the fraction. It stays 1 for a whole slope, so the sign test at
    // the end serves both branches.
    k0 = 1;
    if (fractional) {
        LCD = "R(" + cleaned(num(std::abs(b0))) + ")D";
        printLine("\\" + LCD + "y=" + LCD + "\\" + SLOPE + "\\x\\" + intercept + LCD + "\\", 1, true);
        explain(" Multiply each term by the denominator " + num(std::abs(b0)) + " to clear the fraction.");
        k0 = std::abs(b0);
        skipHALFline();
        // Multiplying by k0=|b0| before dividing by b0 keeps the integer division exact and leaves
        // just a change of sign: -3*5/-5=3. Dividing first would truncate.
        printLine(signedClean(num(k0) + "y=" + num(-a0 * k0 / b0) + "x" + num(c0 * k0 / b0)));
        explain(" Simplify.");
        printLine(signedClean(num(a0 * k0 / b0) + "x" + num(k0) + "y=" + num(c0 * k0 / b0)));
        explain(" Transpose the x term to the left side.");
    } else {
        printLine(signedClean(num(a0 / b0) + "x" + num(1) + "y=" + num(c0 / b0)));
        explain(" However, in standard form both x and y terms are on " + std::string("the left side of the equation.") +
                "\r" + " Transpose to change to standard form.");
    }
    // This is the x coefficient after transposing. If it is already positive, the line just
    // printed is the answer and no further step is shown.
    if (a0 * k0 / b0 < 0) {
        printLine(ANS);
        explain(" Multiply each term by -1 so that the coefficient of x " +
                std::string("is positive. That is, change each of the 3 signs in the equation."));
    }
}

// Shared opening of both point slope solutions. It reads cptX1 and cptY1, so the caller must have
// settled which point is used.
void identifyThePoint()
{
    printLine("y-y" + ss1 + "=m(x-x" + ss1 + ")");
    explain(" Identify the coordinates of one point: " + std::string("x=") + num(cptX1) + "  y=" + num(cptY1) + "\r" +
            " Use the point slope formula.");
}

// From y-y1=m(x-x1) to y=mx+b with a whole slope.
void pointSlopeToSolvedForm()
{
    // Example with slope 2 and point (3,-1): y+1=2(x-3), y+1=2x-6, y=2x-6-1, y=2x-7.
    CENTER = "tab3";
    identifyThePoint();
    printLine(plusSigned("y-(" + num(cptY1) + ")=" + SLOPE + "(x-(" + num(cptX1) + "))"));
    explain(" Substitute for the variables");
    printLine(signedClean("y" + num(-cptY1) + "=" + SLOPE + "(x" + num(-cptX1) + ")"));
    explain(" Simplify.");
    // Valid because the types that lead here, in levels 2 and 3, refuse a slope with a slash.
    const std::int32_t m = static_cast<std::int32_t>(platform::Val(SLOPE));
    printLine(signedClean("y" + num(-cptY1) + "=" + SLOPE + "x" + num(-m * cptX1)));
    explain(" Distribute.");
    // With y1=0 the left side is y alone once the slope is distributed, so there is nothing to
    // transpose or combine.
    if (cptY1 != 0) {
        printLine(signedClean("y=" + SLOPE + "x" + num(-m * cptX1) + num(cptY1)));
        explain(" Transpose.");
        printLine(ANS);
        explain(" Combine.");
    }
}

// From y-y1=m(x-x1) to ax+by=c, clearing a fractional slope first.
void pointSlopeToStandardForm()
{
    CENTER = "tab3";
    // The slope is rewritten as A/n with n positive. Since b0 would be 0 for a vertical line, such
    // lines must not come here; they go to levelLine. With a0=3, b0=-5 and point (2,1), A=3 and
    // n=5: 5y-5=3x-6, -3x+5y=-6+5, -3x+5y=-1, 3x-5y=1.
    const std::int32_t n = std::abs(b0);
    const std::int32_t A = b0 > 0 ? -a0 : a0;
    identifyThePoint();
    printLine(plusSigned("\\y-(" + num(cptY1) + ")=\\" + SLOPE + "\\(x-(" + num(cptX1) + "))\\"));
    explain(" Substitute for the variables");
    printLine(signedClean("\\y" + num(-cptY1) + "=\\" + SLOPE + "\\(x" + num(-cptX1) + ")\\"));
    explain(" Simplify.");
    // A denominator of 1 means a whole slope, with no fraction to clear.
    if (n != 1) {
        skipHALFline();
        printLine(signedClean(num(n) + "y" + num(-n * cptY1) + "=" + num(A) + "(x" + num(-cptX1) + ")"));
        explain(" Clear the fraction. Multiply each term by" + num(n));
    }
    printLine(signedClean(num(n) + "y" + num(-n * cptY1) + "=" + num(A) + "x" + num(-A * cptX1)));
    explain(" Distribute.");
    printLine(signedClean(num(-A) + "x" + num(n) + "y=" + num(-A * cptX1) + (n * cptY1 != 0 ? num(n * cptY1) : std::string())));
    explain(" Transpose.");
    if (cptY1 != 0) {
        printLine(signedClean(num(-A) + "x" + num(n) + "y=" + num(-A * cptX1 + n * cptY1)));
        explain(" Combine.");
    }
    // A positive A leaves -A in front of x, so all signs are turned. A negative A already gives a
    // positive first term, and the combined line stands as the result.
    if (A > 0) {
        printLine(signedClean(num(A) + "x" + num(-n) + "y=" + num(A * cptX1 - n * cptY1)));
        explain(" Multiply all terms by -1 so that the equation will " + std::string("start with a positive sign."));
    }
}

// First half of the level 3 solution: it finds the slope and leaves the equation to the point
// slope routine that howtoa705 calls next. For (1,2) and (4,8) it shows (8)-(2) over (4)-(1), then
// 6/3, then SLOPE.
void fromTwoPoints()
{
    CENTER = "tab.5";
    explain(" Find the slope using the 2 points.");
    printLine("P" + ss1 + "(x" + ss1 + ",y" + ss1 + "),P" + ss2 + "(x" + ss2 + ",y" + ss2 + ")");
    explain(" Identify the coordinates of each point.");
    skip1line();
    printLine("\\m=\\" + DELTA + "y/" + DELTA + "x\\" + "\\=\\y" + ss2 + "-y" + ss1 + "/x" + ss2 + "-x" + ss1 + "\\");
    explain(" Use the formula for finding the slope given 2 points. " +
            std::string("Divide the change in the y-values by the change ") + "in the x-values.");
    printBeside(plusSigned("\\=\\(" + num(cptY0) + ")-(" + num(cptY1) + ")/(" + num(cptX0) + ")-(" + num(cptX1) + ")\\"));
    explain(" Substitute for the 4 variables.");
    skipHALFline();
    printLine(plusSigned("\\=\\" + num(cptY0) + num(-cptY1) + "/" + num(cptX0) + num(-cptX1) + "\\"));
    printBeside(plusSigned("\\=\\" + num(cptY0 - cptY1) + "/" + num(cptX0 - cptX1) + "\\=\\" + SLOPE + "\\"));
    explain(" Now, use this slope with either point, say the first " +
            std::string("and substitute in the point slope formula."));
    skipHALFline();
    PAWS();
    // Printing starts again from the top for the second half, so the slope and the first point are
    // repeated there as its starting data.
    pbY = 0;
    CENTER = "tab3";
    printLine("\\m=\\" + SLOPE + "\\ point=" + CPTxy(1) + "\\");
    printLine("x" + ss1 + "=" + num(cptX1) + " y" + ss1 + "=" + num(cptY1));
}

// x = k or y = k: the form, then the answer.
void levelLine(const std::string& column, const std::string& pointWords)
{
    CENTER = column;
    // Both points of such a line share the value k, so either would do; the first is used. TIPE 1
    // takes its x, TIPE 2 its y.
    const bool vertical = TIPE == 1;
    printLine(vertical ? "x = k" : "y = k");
    explain(vertical ? " A vertical line has a slope=undefined and its " + std::string("equation has the form x = k")
                     : " A horizontal line has a slope=0 and its " + std::string("equation has the form y = k"));
    printLine(ANS);
    explain(" For the value of k use the " + std::string(vertical ? "x" : "y") + "-value of " + pointWords +
            num(vertical ? cptX1 : cptY1) + ".");
}

void slopeFromTheGraph()
{
    pbY = 0;
    CENTER = "tab3";
    printLine("\\m=\\" + DELTA + "y/" + DELTA + "x\\");
    explain(" To find the slope use the 2 points shown on the " + std::string("line. "));
    explain(" Start at the " + std::string("higher point.") + " How can you get to the " +
            "other point moving vertically then horizontally?");
    // Makes point 1 the higher one, so the move is always described as going down. The heights
    // differ because the slanted type is the one sent here. The exchange also decides which point
    // the point slope steps use later, which does not alter the equation.
    if (cptY1 < cptY0) {
        std::swap(cptX1, cptX0);
        std::swap(cptY1, cptY0);
    }
    // The direction must agree with the sign of cptX0-cptX1 printed below. From (4,5) to (1,3) it
    // is down 2 and left 3, giving -2/-3, a positive slope; from (1,5) to (4,3) it is right 3,
    // giving -2/3.
    Q = cptX1 > cptX0 ? "left`" : "right`";
    explain(" You would have to move down " + num(cptY1 - cptY0) + " then " + num(std::abs(cptX1 - cptX0)) + " to the " + Q);
    ch07::drawMoveLegs(cptX1, cptY1, cptX0, cptY0);
    printBeside(withoutBlanks("\\=\\down`" + num(std::abs(cptY0 - cptY1)) + "/" + Q + num(std::abs(cptX0 - cptX1)) + "\\"));
    PAWS();
    printBeside(plusSigned("\\=\\" + num(cptY0 - cptY1) + "/" + num(cptX0 - cptX1) + "\\"));
    PAWS();
    const bool whole = !hasSlash(SLOPE);
    // A whole slope has no fraction bar, so it is shifted by half of PBOXTH to sit level with the
    // fraction beside it.
    if (whole) pbY0 = platform::CLng(pbY0 + 0.5 * PBOXTH);
    printBeside("\\=\\" + SLOPE + "\\");
    explain(" Simplify the fraction.");
    if (whole) skip1line();
    pointSlopeToStandardForm();
}

}  // namespace

void howtoa705()
{
    // Comes before any step, since the steps read the line's coefficients and points from shared
    // state.
    ch07::restoreTheLine();
    switch (level) {
    case 1: fromSlopeAndIntercept(); break;
    case 2:
        if (TIPE == 1) pointSlopeToSolvedForm();
        else pointSlopeToStandardForm();
        break;
    case 3:
        fromTwoPoints();
        // The split by TIPE has to match the one in equationAttempt: in levels 2 and 3 type 1 asks
        // for y=mx+b and guarantees a whole slope, and type 2 asks for ax+by=c.
        if (TIPE == 1) pointSlopeToSolvedForm();
        else pointSlopeToStandardForm();
        break;
    case 4: levelLine("tab2", "the given point: "); break;
    case 5:
        // Types 1 and 2 are the vertical and horizontal lines, solved as in level 4 but with other
        // wording and column. Type 3 needs the slope read off the graph first.
        if (TIPE <= 2) levelLine("tab3", "any point on the line: ");
        else slopeFromTheGraph();
        break;
    default: break;
    }
    ch07::endSolution();
}

}  // namespace vovevez
