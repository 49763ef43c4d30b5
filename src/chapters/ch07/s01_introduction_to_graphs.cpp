// Section 7.1: introduction to graphs. Levels 1 to 6 work with a lattice point P, never the
// origin, and the line through P and a second point S (columns 1 to 8, rows 0 to 4, neither
// coordinate shared with P); their eight types are the eight regions P may lie in (four quadrants,
// four half-axes). Level 1 plots P with the mouse, level 2 plots it from its description, level 3
// reads it from the paper, level 4 names its quadrant or axis, level 5 asks whether a point lies on
// the line, level 6 finds the missing coordinate k of a point of the line. Level 7 evaluates a
// polynomial function of degree at most 2 at a whole number (five types).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch07/ch07.h"
#include "chapters/ch07/common.h"
#include "core/filter.h"
#include "core/points_lines.h"
#include "core/polynomials.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/graphing.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/stepping.h"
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

// True when the point (x, y) lies in the region of type `type`; any other type takes every point.
bool inRegion(std::int32_t type, std::int32_t x, std::int32_t y)
{
    // The eight regions exclude the origin, and each point other than the origin lies in exactly
    // one of them.
    switch (type) {
    case 1: return x > 0 && y > 0;
    case 2: return x < 0 && y < 0;
    case 3: return x > 0 && y < 0;
    case 4: return x < 0 && y > 0;
    case 5: return x > 0 && y == 0;
    case 6: return x < 0 && y == 0;
    case 7: return x == 0 && y < 0;
    case 8: return x == 0 && y > 0;
    default: return true;
    }
}

// One attempt at P, S and the line through them; false when P is not in the region of the type.
bool pointAttempt()
{
    // P comes from -7..7 by -4..4. The two corrections run in this order: (3,3) first becomes
    // (3,-3), whose sum of 0 then turns it into (3,-4). The origin becomes (0,-4) the same way,
    // which is why later code need not handle a point lying on both axes.
    x1 = ch07::randomSigned(0, 7);
    y1 = ch07::randomSigned(0, 4);
    if (x1 == y1) y1 = -y1;
    if (x1 + y1 == 0) y1 = -4;
    CPTxy(1) = ch07::pointText(x1, y1);
    cptX1 = x1;
    cptY1 = y1;

    // S must differ from P in both coordinates. The line is then neither vertical nor horizontal,
    // so x and y both keep a nonzero coefficient and level 6 has exactly one k to find.
    redrawWhile(RedrawRule::keepAnswerRight, [] { X0 = randomWhole(1, 8); }, [] { return X0 == x1; });
    redrawWhile(RedrawRule::keepAnswerRight, [] { Y0 = randomWhole(0, 4); }, [] { return Y0 == y1; });
    // The line is built from x1, y1, X0 and Y0, so both points must be complete here. Its text is
    // then tidied in v and has to be saved in EQuation before the next helper reuses v.
    getEQaxby();
    blank2PLUS();
    FILTER();
    EQuation = v;
    cptA0 = static_cast<std::int16_t>(a0);
    cptB0 = static_cast<std::int16_t>(b0);
    cptC0 = static_cast<std::int16_t>(c0);

    CPTxy(2) = ch07::barePoint(X0, Y0);
    Q = CPTxy(1);
    R = CPTxy(2);
    // Level 7 draws its own type later, in functionValueQuestion; until then the region test below
    // works with whatever TIPE already holds.
    if (level < 7) {
        maxTIPE = 8;
        getTIPE();
    }
    // X0 and Y0 now take P's coordinates too, so from here on S survives only as text in CPTxy(2)
    // and R. This must come after the line has been built from S.
    std::int32_t px = 0, py = 0;
    ch07::readPoint(Q, px, py);
    X0 = px;
    Y0 = py;
    return inRegion(TIPE, px, py);
}

// The quadrant ("1" to "4") or axis ("x", "y") of (x, y).
std::string regionName(std::int32_t x, std::int32_t y)
{
    // The x test comes first because a point with x = 0 lies on the y-axis. For example, (0,-3)
    // gives "y", (5,0) gives "x" and (-2,-4) gives "3".
    if (x == 0) return "y";
    if (y == 0) return "x";
    if (x > 0) return y > 0 ? "1" : "4";
    return y > 0 ? "2" : "3";
}

// A point off both axes is described by its abscissa and ordinate, a point on an axis as an
// intercept. P = (0,-3) is asked for as the y-intercept -3, the value coming from x1 or y1, which
// still hold P.
void locateByDescription()
{
    v = Q;
    GETxy();
    if (ABSCISSA != 0 && ORDINATE != 0) {
        INSTRUCTIONS = "Locate the point whose abscissa is " + num(ABSCISSA) + " and whose ordinate is " + num(ORDINATE);
    } else {
        w = ABSCISSA != 0 ? "x" : "y";
        Amt = ABSCISSA != 0 ? x1 : y1;
        INSTRUCTIONS = "Locate the " + w + "-intercept " + num(static_cast<std::int64_t>(Amt));
    }
}

// Level 5: P itself or, half the time, another point off the line.
void pointOnTheLineQuestion()
{
    std::string shown;
    if (platform::Rnd() < 0.5) {
        shown = Q;
        CPT = "yes";
    } else {
        // The decoy lies within -3..3 on both axes and overwrites x1 and y1. It is drawn again
        // while it satisfies the line's equation, so the answer "no" is certain. With 2x+3y=12 the
        // draw (3,2) is rejected because 6+6=12, while (1,1) gives 5 and is kept.
        redrawWhile(
            RedrawRule::keepAnswerRight,
            [&] {
                x1 = randomWhole(0, 3);
                y1 = randomWhole(0, 3);
                if (platform::Rnd() < 0.5) x1 = -x1;
                if (platform::Rnd() < 0.5) y1 = -y1;
                shown = ch07::barePoint(x1, y1);
            },
            [&] { return shown == Q || cptA0 * x1 + cptB0 * y1 == cptC0; });
        CPT = "no";
    }
    N = shown;
    INSTRUCTIONS = "Is the point " + shown + " on the graph of the " + "equation  (yes/no)?";
    PROBLEM = EQuation + "   " + shown;
    ANS = CPT;
    CPTplot = -1;
    CENTER = "tab3";
    // The point asked about, P or the decoy, is kept here for checkThePoint, because howtoa701
    // sets x1 and y1 back to P before that solution starts.
    cptX1 = x1;
    cptY1 = y1;
}

// The parity of the type decides which coordinate is hidden: odd types hide x, even types y. P =
// (3,-2) has type 3, so the text shows (k,-2) and the answer is 3. findK repeats the same parity
// test, and the two must stay in step.
void findKQuestion()
{
    const bool kIsX = TIPE % 2 == 1;
    const std::string point = kIsX ? "(k," + bare(y1) + ")" : "(" + bare(x1) + ",k)";
    INSTRUCTIONS = "The point " + point + " lies on the " + "line whose equation is " + EQuation + "." + "\r" +
                   " Find the value of k.";
    PROBLEM = EQuation + "   " + point;
    CPT = kIsX ? bare(x1) : bare(y1);
    ANS = CPT;
}

// The coefficients are indexed by power and start out nonzero, from -4 to 4; the type then strikes
// some out. Type 1 keeps all three, type 2 drops the constant, type 3 the linear term, type 4 the
// square, and type 5 leaves only the constant. For 2x²-3x+1 at -2 the value is 8+6+1 = 15.
void functionValueQuestion()
{
    k0 = randomWhole(1, 4);
    Char = std::string(1, "xyzr"[k0 - 1]);
    std::int32_t coefficient[3];
    for (std::int32_t& c : coefficient) c = ch07::randomSigned(1, 4);
    const std::int32_t n = ch07::randomSigned(0, 4);
    xval = static_cast<std::int16_t>(n);
    maxTIPE = 5;
    getTIPE();
    if (TIPE == 2) coefficient[0] = 0;
    if (TIPE == 3 || TIPE == 5) coefficient[1] = 0;
    if (TIPE == 4 || TIPE == 5) coefficient[2] = 0;
    // All ten entries are cleared first, so that coefficients left from an earlier polynomial of
    // higher degree cannot remain beside the three set below.
    for (int power = 0; power <= 9; ++power) k(power) = 0;
    for (int power = 0; power <= 2; ++power) {
        COEF(power) = static_cast<std::int16_t>(coefficient[power]);
        k(power) = coefficient[power];
        X(power) = coefficient[power];
    }
    AMT0 = n;
    // The polynomial is built in x and its letter exchanged afterwards, so the drawn letter
    // affects only the text and not the value.
    B = "x";
    makepoly();
    v = POLY;
    REPLACE("x", Char);
    POLY = v;
    PROBLEM = "f(" + Char + ")=" + POLY;
    INSTRUCTIONS = "Given the function, find f(" + cleaned(num(n)) + ")";
    CPT = cleaned(num(N0));
    ANS = CPT;
}

}  // namespace

// Every level first draws P, S and their line through pointAttempt, and the switch then turns them
// into a question. Level 7 replaces the type and the problem with its own. The shared variables
// left at the end are the input of howtoa701, so a change to what a level stores has to be matched
// in its solution.
void a701()
{
    ch07::setLevels(7);
    retryUntil(RedrawRule::keepAnswerRight, pointAttempt);
    switch (level) {
    case 1:
        INSTRUCTIONS = "Locate the point " + Q + " by moving the MOUSE. Click when you have the point.";
        PROBLEM = Q;
        CPT = Q;
        CENTER = "tab3.5";
        break;
    case 2:
        locateByDescription();
        CPT = cleaned(Q);
        ANS.clear();
        break;
    case 3:
        INSTRUCTIONS = "Using parentheses and a comma give the coordinates of the point. ";
        CPT = "(" + cleaned(num(cptX1) + "," + num(cptY1)) + ")";
        ANS = CPT;
        CPTplot = 1;
        break;
    case 4:
        INSTRUCTIONS = std::string("Type: 1,2,3,4, or x or y") + "\r" + "Name the quadrant or the axis." +
                       " where the point " + Q + " is located.";
        CPT = regionName(x1, y1);
        ANS = (CPT == "x" || CPT == "y") ? "The answer is: " + CPT : "The answer is:" + CPT;
        CPTplot = -1;
        break;
    case 5: pointOnTheLineQuestion(); break;
    case 6: findKQuestion(); break;
    default: functionValueQuestion(); break;
    }
    // Levels 1 and 2 are answered on the graph paper, with a single point to plot; the other
    // levels leave these plotting fields as they are.
    if (level <= 2) {
        STUplot = 1;
        TOTALstuPOINTS = 1;
        CPTgraph = "point";
        STUans = "point";
    }
    // howtoa701 rebuilds the line from these two texts, so they must leave here as P and S
    // whatever the level did with the shared variables.
    Q = CPTxy(1);
    R = CPTxy(2);
}

namespace {

// The walk of levels 1 and 2: a blue dot moves one unit a second from the origin along the x-axis
// to P's x, then up or down to P, leaving a yellow trail. The lesson buttons stay off meanwhile and
// come back also when the walk is cut short.
void walkToThePoint()
{
    v = Q;
    GETxy();
    tempX1 = ABSCISSA;
    tempY1 = ORDINATE;
    // This has to be a named local: the buttons stay off for as long as the object lives, which is
    // until the function is left.
    const LessonButtonsOff buttonsOff;
    auto& g = LFface->graph;
    g.setVisible(true);
    LFface->SboxFrame.setVisible(false);
    LFface->ReDo.setVisible(false);
    g.DrawWidth = 3;
    KOLOR = static_cast<std::int32_t>(g.BackColor);
    double fromX = 0, fromY = 0;
    const auto dotStep = [&](double x, double y) {
        // The dot radii are multiples of xunit, so a unit of 0 would shrink the dots to nothing.
        if (xunit == 0) xunit = 1;
        g.FillStyle = platform::fillSolid;
        // The order matters: the old blue dot is painted over in the background colour, a smaller
        // yellow one is put in its place as the trail, and only then is the blue dot drawn at the
        // new position.
        g.FillColor = KOLOR;
        g.Circle(12 * fromX, 12 * fromY, 4 * xunit, KOLOR);
        g.FillColor = 65535;
        g.Circle(12 * fromX, 12 * fromY, 3 * xunit, KOLOR);
        g.FillColor = 16711680;
        g.Circle(12 * x, 12 * y, 4 * xunit, 16711680);
        Delay(1000);
        fromX = x;
        fromY = y;
        prevX = x;
        prevY = y;
    };
    const std::int32_t toX = static_cast<std::int32_t>(platform::Round(tempX1));
    const std::int32_t toY = static_cast<std::int32_t>(platform::Round(tempY1));
    const std::int32_t stepX = tempX1 < 0 ? -1 : 1;
    // The comparison turns round with the direction, so a negative target is reached as well. Both
    // loops start at 0 and include their end, so a target of 0 still gives one step and the corner
    // is drawn twice. For P = (3,-2) that makes 4 steps across and 3 down, about seven seconds.
    for (H0 = 0; stepX > 0 ? H0 <= toX : H0 >= toX; H0 += stepX) dotStep(H0, 0);
    const std::int32_t stepY = tempY1 < 0 ? -1 : 1;
    for (H0 = 0; stepY > 0 ? H0 <= toY : H0 >= toY; H0 += stepY) dotStep(tempX1, H0);
    CPTplot = 0;
}

// A zero x ends in "However," and relies on the y sentence to carry on, which works because P is
// never the origin: when x is 0, y is a real move.
std::string movementText(std::int32_t x, std::int32_t y)
{
    std::string text = " The x-value is ";
    if (x < 0) text += "negative so we move " + num(std::abs(x)) + " to the LEFT ";
    else if (x == 0) text += "zero, so we don't move horizontally. However, ";
    else text += "positive, so we move " + num(x) + " to the RIGHT ";
    text += std::string("\r") + " The y-value is ";
    if (y < 0) text += "negative so we move " + num(std::abs(y)) + " DOWN.";
    else if (y == 0) text += "zero so we don't move vertically !! ";
    else text += "positive so we move " + num(y) + " UP.";
    return text;
}

// The steps are explained in words before the dot walks, and both use P, which howtoa701 has put
// back into x1 and y1. At level 2 at most one of the two axis remarks appears, since P cannot have
// both coordinates 0.
void moveToThePoint()
{
    std::string text;
    if (level == 1) {
        skip1line();
        printLine("(x,y)=(" + bare(x1) + "," + bare(y1) + ")");
        text = " Let's translate the point " + Q;
    } else {
        printAt("tab3", INSTRUCTIONS);
        printAt("tab3", "abscissa=x  ordinate=y");
        if (x1 == 0) explain("The y-intercept lies on the y-axis, and so its " + std::string("x-value is zero."));
        if (y1 == 0) explain("The x-intercept lies on the x-axis, and so its " + std::string("y-value is zero."));
        printLine(Q);
        text = " The point's coordinates are " + Q;
    }
    explain(text);
    explain(movementText(x1, y1));
    walkToThePoint();
}

// One direction of level 3: how far and which way, then the signed number in parentheses.
std::string readingText(std::int32_t value, const char* negative, const char* neither, const char* positive)
{
    std::string text;
    if (value < 0) text = num(std::abs(value)) + negative;
    else if (value == 0) text = neither;
    else text = num(value) + positive;
    const std::string inParentheses = "(" + num(value) + ")";
    // Zero bypasses plusSigned because it has no direction and should not be given a sign.
    return text + (value != 0 ? plusSigned(inParentheses) : inParentheses);
}

// The two readings are built once and used both in the problem box and in the explanation, so the
// texts cannot disagree. A value of -3 across reads as 3 to the left, followed by -3 in
// parentheses.
void readThePoint()
{
    const std::string across = readingText(x1, " to the LEFT ", "NEITHER Left nor Right ", " to the RIGHT ");
    const std::string upDown = readingText(y1, " DOWN ", "NEITHER down nor up ", " UP ");
    printAt("tab3", across);
    printLine(upDown);
    explain("To get to that point from the origin move ... " + across + " then move ..." + upDown);
    printLine(CPT);
    explain(" Thus, the coordinates are " + CPT);
}

// Label positions are in scale units, 12 to a lattice step: 96 is row or column 8 and -72 is row
// -6. The 16 starts the right-hand labels just past the y-axis. Point P is handed to quickPOINT
// through p.
void nameTheQuadrant()
{
    auto& g = LFface->graph;
    const struct {
        const char* label;
        double x, y;
    } labels[] = {{"Quadrant 1", 16, 96}, {"Quadrant 2", -96, 96}, {"Quadrant 3", -96, -72}, {"Quadrant 4", 16, -72}};
    for (const auto& label : labels) {
        g.CurrentX = label.x;
        g.CurrentY = label.y;
        g.Print(label.label);
    }
    p = Q;
    quickPOINT();
    if (CPT == "x" || CPT == "y") explain(Q + " is on the " + CPT + "-axis");
    else explain(Q + " is in quadrant " + CPT);
}

// The tested point has to be fetched from cptX1 and cptY1 first, because x1 and y1 hold P on entry
// and P would satisfy the equation even when the answer is "no". The verdict follows CPT, which
// agrees with the printed sums because the generator rejected decoys on the line. For (1,1) and
// 2x+3y=12 the lines end in 5=12 and "False".
void checkThePoint()
{
    x1 = cptX1;
    y1 = cptY1;
    const std::int32_t a = cptA0, b = cptB0, c = cptC0;
    CENTER = "tab3";
    skip1line();
    printLine(plusSigned(num(a) + "x" + num(b) + "y=" + num(c)));
    printLine(plusSigned(num(a) + "(" + bare(x1) + ")" + num(b) + "(" + bare(y1) + ")=" + num(c)));
    explain(" Replace x with " + num(x1) + " and y with " + num(y1) + ". ");
    printLine(plusSigned(num(a * x1) + num(b * y1) + "=" + bare(c)));
    explain("Multiply. ");
    skip1line();
    printLine(signedClean(num(a * x1 + b * y1) + "=" + num(c)));
    explain("Combine. ");
    skip1line();
    if (CPT != "yes") {
        printLine("False");
        printLine("The point IS NOT on the line.");
    } else {
        printLine("True");
        printLine("The point IS on the line.");
    }
    explain(" Does the point satisfy the equation ? " + CPT + " !!!" + "\r" + "Is the point on the line ?" + CPT + " !!!");
    explain(" Press enter for the line. ");
    // CPTline needs Q and R to name the line's own two points, not the tested one. The tested
    // point is passed separately in p, after the line has been drawn.
    Q = CPTxy(1);
    R = CPTxy(2);
    plotPOINTS.clear();
    CPTline();
    explain(" Press enter for the point ");
    p = ch07::pointText(x1, y1);
    Color = "red";
    quickPOINT();
    const std::string not_ = CPT == "no" ? " NOT " : "";
    explain(" The point does " + not_ + "satisfy the equation ... and ... " + "The point is " + not_ + "on the line.");
}

// Level 6: k from the equation with the known coordinate put in.
void findK()
{
    // Both branches put the known coordinate of P into ax+by=c. With 2x+3y=12 and P = (3,2) the
    // odd branch prints 2k+6=12, 2k=12-6, 2k=6 and k=3. With x+3y=9 and P = (-3,4) the even branch
    // reaches 3k=9+3, 3k=12 and k=4.
    const std::int32_t a = cptA0, b = cptB0, c = cptC0;
    if (TIPE % 2 == 1) {
        explain(" Replace x with k and y with " + num(y1));
        printLine(signedClean(num(a) + "k" + num(b) + "(" + num(y1) + ")=" + num(c)));
        explain(" Simplify and solve for k.");
        printLine(signedClean(num(a) + "k" + num(b * y1) + "=" + num(c)));
        PAWS();
        // When the known term is 0 there is nothing to move across, so this step is left out.
        if (b * y1 != 0) printLine(signedClean(num(a) + "k=" + num(c) + num(-b * y1)));
        printLine(signedClean(num(a) + "k=" + num(c - b * y1)));
        // With a coefficient of 1 the previous line already states k. A coefficient of -1 still
        // needs the division.
        if (a == 1) return;
        printLine(ch07::withoutBlanks("k=" + num(c - b * y1) + "\\" + num(a)));
        PAWS();
        // The division is exact: P lies on the line, so the numerator equals a times P's x, and k
        // comes out whole.
        printLine(signedClean("k=" + platform::Str(static_cast<double>(c - b * y1) / a)));
    } else {
        explain(" Replace x with " + num(x1) + " and y with k.");
        printLine(signedClean(num(a) + "(" + num(x1) + ")" + num(b) + "(" + "k)=" + num(c)));
        explain(" Simplify and solve for k");
        printLine(signedClean(num(a * x1) + num(b) + "k=" + num(c)));
        if (a * x1 != 0) printLine(signedClean(num(b) + "k=" + num(c) + num(-a * x1)));
        printLine(signedClean(num(b) + "k=" + num(c - a * x1)));
        // The same early end as in the other branch, here for the coefficient of y.
        if (b == 1) return;
        printLine(ch07::withoutBlanks("k=" + num(c - a * x1) + "\\" + num(b)));
        printLine(signedClean("k=" + platform::Str(static_cast<double>(c - a * x1) / b)));
    }
}

// The number is taken from AMT0 and the coefficients from COEF, both left by
// functionValueQuestion. Types 1 to 4 contain the variable and go through substitution, term
// values and sum; the constant function of type 5 has nothing to substitute and gets a single line
// with its explanation.
void evaluateTheFunction()
{
    const std::int32_t n = static_cast<std::int32_t>(AMT0);
    const std::string at = "f(" + num(n) + ")=";
    if (TIPE >= 1 && TIPE <= 4) {
        v = POLY;
        w = Char;
        k1 = n;
        replaceCHR();
        printLine(cleaned(ch07::withoutBlanks(at + v)));
        explain(" Replace each instance of the letter " + Char + " with " + num(n));
        std::string terms;
        for (int power = 2; power >= 0; --power) {
            // A zero coefficient marks a term the type left out. A term that is 0 only because the
            // number is 0 stays in the list as "+0", so the student sees it worked out.
            if (COEF(power) == 0) continue;
            std::int64_t value = COEF(power);
            // Multiplying power times keeps the value whole and leaves the constant term
            // untouched. For 2x² at -2 it goes 2, -4, 8.
            for (int times = 0; times < power; ++times) value *= n;
            terms += (value >= 0 ? "+" : "") + cleaned(num(value));
        }
        printLine(ch07::withoutBlanks(at + terms));
        explain(" Simplify each term.");
        printLine(ch07::withoutBlanks(at + ANS));
        explain(" Combine.");
    } else {
        printLine(ch07::withoutBlanks(at + ANS));
        explain("This is a constant function. It has NO variable. Thus, we CAN NOT " + std::string("substitute ") +
                bare(n) + ". The value of the function is always equal " + "to the constant");
    }
}

}  // namespace

// The line is rebuilt from the texts Q and R, with P in X0, Y0 and S in x1, y1. Only after its
// coefficients are stored may x1 and y1 be set back to P, which the solutions of levels 1 to 4 and
// 6 read. cptX1 and cptY1 are left alone here, since level 5 keeps its tested point in them.
void howtoa701()
{
    CPTxy(1) = Q;
    CPTxy(2) = R;
    v = CPTxy(1);
    GETxy();
    X0 = ABSCISSA;
    Y0 = ORDINATE;
    v = CPTxy(2);
    GETxy();
    x1 = ABSCISSA;
    y1 = ORDINATE;
    getEQaxby();
    cptA0 = static_cast<std::int16_t>(a0);
    cptB0 = static_cast<std::int16_t>(b0);
    cptC0 = static_cast<std::int16_t>(c0);
    LFface->Mbox.Cls();
    v = Q;
    FILTER();
    GETxy();
    x1 = ABSCISSA;
    y1 = ORDINATE;

    switch (level) {
    case 1:
    case 2: moveToThePoint(); break;
    case 3: readThePoint(); break;
    case 4: nameTheQuadrant(); break;
    case 5: checkThePoint(); break;
    case 6: findK(); break;
    case 7: evaluateTheFunction(); break;
    default: break;
    }
    ch07::endSolution();
}

}  // namespace vovevez
