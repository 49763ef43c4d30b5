// Section 7.4: slopes and y-intercepts. Every problem is the line through two lattice points P1
// (x1, y1) and P2 (X0, Y0). Level 1 asks for the slope through the two points, levels 2 and 3 for
// the slope of the line's equation (solved for y, then in the form ax+by=c), levels 4 and 5 for
// its y-intercept, levels 6 and 7 for its graph by the y-intercept and the slope (the intercept
// and a slope step to either side of it on the paper shown), level 8 for the
// y-intercept (types 1 to 3) or the slope (types 4 to 6) of the line drawn on the graph paper.
// The type names the kind of line: a positive or negative slope, a horizontal or vertical line,
// an intercept above or below the origin, a fractional or whole slope.
#include <algorithm>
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
#include "lesson/lesson_face.h"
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

bool hasSlash(const std::string& text) { return text.find('/') != std::string::npos; }

// The y of a point text "(0,b)".
std::int32_t yOfPoint(const std::string& point)
{
    std::int32_t x = 0, y = 0;
    ch07::readPoint(point, x, y);
    return y;
}

// The slope of P1 P2 and its y-intercept (SLOPE, CPTslope, Yint, CPTyint).
void slopeOfThePoints()
{
    X(1) = x1;
    Y(1) = y1;
    X(2) = X0;
    Y(2) = Y0;
    findSLOPEyint();
}

// The sign of the slope text's leading number.
double leadingValue(const std::string& slope) { return platform::Val(slope); }

// The two points: P1 anywhere within -7..7 by -4..4 (negative seven times in ten), P2 with x from
// 0 to 7; never the same point, never both on one axis.
bool drawThePoints()
{
    ch07::drawTwoLinePoints([] { return x1 == X0 && y1 == Y0; });
    return !(x1 == 0 && X0 == 0) && !(y1 == 0 && Y0 == 0);
}

// The type's kind of line; false when the points do not give it.
bool fitTheType()
{
    const bool odd = TIPE % 2 == 1;
    if (level <= 5) {
        switch ((TIPE - 1) % 4) {
        case 0:
        case 1: {
            if (level >= 4) {
                if (y1 == Y0 || x1 == X0) return false;
                slopeOfThePoints();
                const std::int32_t b = yOfPoint(Yint);
                return TIPE % 4 == 1 ? b > 0 : b < 0;
            }
            slopeOfThePoints();
            if (SLOPE == "undefined" || SLOPE == "0") return false;
            return TIPE % 4 == 1 ? leadingValue(SLOPE) > 0 : leadingValue(SLOPE) < 0;
        }
        case 2: y1 = Y0; return true;
        default: x1 = X0; return true;
        }
    }
    if (level <= 7) {
        // The odd types start on the y-axis, so the drawn intercept is a point of the problem.
        if (odd) {
            x1 = 0;
        } else if (x1 == 0) {
            return false;
        }
        if (x1 == X0 && y1 == Y0) return false;
        slopeOfThePoints();
        if (SLOPE == "undefined" || SLOPE == "0") return false;
        const bool fractional = TIPE <= 4;
        return hasSlash(SLOPE) == fractional;
    }
    switch ((TIPE - 1) % 3) {
    case 0: x1 = X0; return true;
    case 1: y1 = Y0; return true;
    default: return x1 != X0 && y1 != Y0;
    }
}

// The y-intercept c0/b0 whole and within 8 (when there is one), and no fraction in Yint.
bool interceptFits()
{
    if (b0 != 0 && (c0 % b0 != 0 || std::abs(c0 / b0) > 8)) return false;
    return !hasSlash(Yint);
}

// The y-intercept c0/b0 and the points one slope step to either side of it, which the student
// plots and the worked solution walks to, all where the paper shows them. The line is neither
// vertical nor horizontal and its intercept is whole.
bool slopeStepsShown()
{
    const std::int32_t k = c0 / b0;
    return ch07::onThePaperShown(0, k) && ch07::onThePaperShown(b0, k - a0) && ch07::onThePaperShown(-b0, k + a0);
}

// The slope as the answer, with the second comparison form of a negative fraction.
void slopeAnswer()
{
    slopeOfThePoints();
    ANS = SLOPE;
    CPT = CPTslope;
    if (hasSlash(SLOPE) && SLOPE[0] == '-') {
        const auto bar = SLOPE.find('/');
        altCPT = "\\" + SLOPE.substr(1, bar - 1) + "\\/\\-" + SLOPE.substr(bar + 1) + "\\";
    }
}

bool slopeAttempt()
{
    if (!drawThePoints()) return false;
    maxTIPE = level == 8 ? 6 : 8;
    getTIPE();
    if (!fitTheType()) return false;
    if (x1 == X0 && y1 == Y0) return false;
    if ((x1 == 0 && X0 == 0) || (y1 == 0 && Y0 == 0)) return false;
    getEQmxb();
    ch07::keepTwoPoints();
    Q = CPTxy(1);
    R = CPTxy(2);
    slopeOfThePoints();

    PROBLEM.clear();
    ANS.clear();
    CPT.clear();
    altCPT.clear();
    CPTplot = 0;
    switch (level) {
    case 1:
        PROBLEM = "P" + ss1 + CPTxy(1) + ",P" + ss2 + CPTxy(2);
        INSTRUCTIONS = "Find the slope of the line containing the 2 points.";
        slopeAnswer();
        return true;
    case 2:
    case 3:
        EQuation = level == 2 ? EQmxb : EQaxby;
        PROBLEM = EQuation;
        INSTRUCTIONS = "What is the slope (m) of the line with the equation?";
        slopeAnswer();
        return interceptFits();
    case 4:
    case 5:
        EQuation = level == 4 ? EQmxb : EQaxby;
        PROBLEM = EQuation;
        INSTRUCTIONS = "What is the y-intercept (b) of the line with the equation?"
                       " If there is no y-intercept then type: no.";
        ANS = cleaned(Yint);
        CPT = ANS;
        return interceptFits();
    case 6:
    case 7:
        EQuation = level == 6 ? EQmxb : EQaxby;
        PROBLEM = EQuation;
        INSTRUCTIONS = "Graph the equation using the y-intercept and the slope.";
        Yint = cleaned(Yint);
        return SLOPE != "undefined" && SLOPE != "0" && interceptFits() && slopeStepsShown();
    default:
        if (TIPE <= 3) {
            INSTRUCTIONS = "What is the y-intercept ? " + std::string("\r") + "Answer as a point (x,y) or type 'none'.";
            CPTplot = 2;
            if (Yint == "no") {
                Yint = "none";
                CPTyint = "none";
            } else if (!interceptFits() || std::abs(yOfPoint(Yint)) > 6) {
                return false;
            }
            ANS = Yint;
            CPT = CPTyint;
        } else {
            INSTRUCTIONS = "What is the slope? You may type 'undefined'.";
            CPTplot = 4;
            slopeAnswer();
        }
        return true;
    }
}

}  // namespace

void a704()
{
    ch07::setLevels(8);
    retryUntil(RedrawRule::keepAnswerRight, slopeAttempt);
    if (level == 6 || level == 7) {
        STUplot = 2;
        TOTALstuPOINTS = 2;
        CPTgraph = "line";
        STUans = "line";
        CPT = EQaxby;
    }
}

namespace {

// The slope line m = dy/dx over the two changes, in the formula's stacked form.
std::string deltaFormula() { return "\\m=\\" + DELTA + "y/" + DELTA + "x\\"; }

// ax+by=c rewritten as y=mx+b, the equation afterwards in EQuation.
void solveForY()
{
    std::string note = "Transpose the " + cleaned(num(a0) + "x") + " to the rightside ...";
    printLine(signedClean(num(b0) + "y=" + num(-a0) + "x" + (c0 != 0 ? num(c0) : std::string())));
    if (b0 != 1) {
        note += ". divide by " + num(b0);
        printLine(cleaned(EQmxb + (EQmxb.find('\\') != std::string::npos ? "\\" : "")));
    }
    explain(note);
    EQuation = EQmxb;
    explain("NOW, the equation is in y=mx+b form.");
}

// The vertical line of a problem drawn, with its two explanations.
void verticalLine(const std::string& closing)
{
    explain(" The equation does NOT have a y-term and so " + std::string("CANNOT be solved for y."));
    CPTline();
    explain(closing);
}

void slopeByFormula()
{
    printLine("#P" + ss1 + "(x" + ss1 + ",y" + ss1 + "),P" + ss2 + "(x" + ss2 + ",y" + ss2 + ")");
    explain(" Identify the coordinates of each point.");
    skip1line();
    printLine(deltaFormula());
    printLine("\\m=\\y" + ss2 + "-y" + ss1 + "/x" + ss2 + "-x" + ss1 + "\\");
    explain(" Use the formula for finding the slope given 2 points. " +
            std::string("Divide the change in the y-values by the change ") + "in the x-values.");
    skipHALFline();
    printLine(plusSigned("\\=\\(" + num(cptY0) + ")-(" + num(cptY1) + ")/(" + num(cptX0) + ")-(" + num(cptX1) + ")\\"));
    explain(" Substitute for the 4 variables.");
    printBeside(plusSigned("\\=\\" + num(cptY0) + num(-cptY1) + "/" + num(cptX0) + num(-cptX1) + "\\"));
    skipHALFline();
    CENTER = "tab3";
    printLine(plusSigned("\\=\\" + num(cptY0 - cptY1) + "/" + num(cptX0 - cptX1) + "\\=\\" + ANS + "\\"));
    explain(" Simplify.");
}

void slopeOfEquation()
{
    if (ANS == "0") {
        explain(" This equation starts with y= but does NOT have an " + std::string("x term. "));
        printLine(plusSigned("y=0x" + num(c0)));
        explain(" The equation can be written with an x term whose " + std::string("coefficient=0. Therefore, the slope is 0."));
        printLine("m=0");
        CPTline();
        explain(" The line is a horizontal line. The slope of a " + std::string("horizontal line is 0."));
        return;
    }
    if (ANS == "undefined") {
        verticalLine(" The graph is a vertical line. A vertical line has an " + std::string("undefined slope."));
        return;
    }
    if (level == 3) {
        explain("The equation is NOT in y=mx+b form. So, FIRST " + std::string("solve for x."));
        solveForY();
    }
    printLine("y=RmxD+b", 1, true);
    explain(" An equation of the form y=mx+b is called the " + std::string("slope, y-intercept form of a straight line."));
    std::string marked = EQuation;
    marked.insert(marked.find('=') + 1, "R");
    marked.insert(marked.find('x'), "D");
    printLine(marked, 1, true);
    explain(" The slope, or m, is the coefficient of x.");
    ANS = "R" + ANS + "D";
    // An equation with a stacked slope leaves the print row on its sign row, half a line above
    // the foot of its denominator: the slope line starts on the next free row, below it.
    if (hasSlash(marked)) skipHALFline();
    printLine("m=" + std::string(hasSlash(ANS) ? "\\" : "") + ANS, 1, true);
    explain(" When the equation is solved for y, that is, starts with " +
            std::string("y= , then the slope is after the equal sign and before ") + "x ... the coefficient of x.");
}

void interceptOfEquation()
{
    if (ANS == "no") {
        verticalLine(" The graph is a vertical line. A vertical line has an " +
                     std::string("undefined slope and does NOT cross the y-axis.") + "\r" +
                     " A vertical line does NOT have a y-intercept.");
        return;
    }
    if (level == 5 && b0 != 0) {
        solveForY();
        PAWS();
    }
    skipHALFline();
    printLine("y=mxR+bD", 1, true);
    explain(" An equation of the form y=mx+b is called the " + std::string("slope, y-intercept form of a straight line."));
    std::string marked = EQuation;
    const auto letter = marked.find('x');
    marked.insert(letter != std::string::npos ? letter + 1 : marked.find('=') + 1, "R");
    if (!marked.empty() && marked.back() == '\\') {
        marked.back() = ' ';
        marked += "D\\";
    } else {
        marked += "D";
    }
    printLine(marked, 1, true);
    explain(" The y-intercept, or b, is the constant term at the end.");
    ANS = "R" + ANS + "D";
    skipHALFline();
    printLine("b=" + ANS, 1, true);
    explain(" When the equation is solved for y, that is, starts with " +
            std::string("y= , then the y-intercept is the constant term. ") +
            (a0 == 0 ? "Note that this equation has no x term." : ""));
}

// "up 3", "down 3" for a rise; "right 2", "left 2" for a run.
std::string riseWords(std::int32_t rise) { return (rise > 0 ? "up" : "down") + num(std::abs(rise)); }
std::string runWords(std::int32_t run) { return (run > 0 ? "right" : "left") + num(std::abs(run)); }

std::string moveLine(std::int32_t rise, std::int32_t run)
{
    return plusSigned(deltaFormula() + "=\\" + num(rise) + "/" + num(run) + "\\");
}

// How far the working may reach down the problem box: the readout of the graph's clicked point
// stands over the bottom of the box beside the paper while it shows.
double workingBottom()
{
    const auto& box = LFface->pbox;
    const auto& readout = LFface->SHOWpoint;
    const bool over = readout.isVisible() && readout.left() < box.left() + box.width() &&
                      readout.left() + readout.width() > box.left() && readout.top() < box.top() + box.height();
    return over ? std::min(box.ScaleHeight(), readout.top() - box.top()) : box.ScaleHeight();
}

// The two move lines stand a line below what comes before each; when the working above them has
// taken the room for that, half a line below, or right below, so that the second still ends where
// the student sees it. The gap in half lines.
int halfLinesBeforeMoves(std::int32_t rise, std::int32_t run)
{
    v = moveLine(rise, run);
    const double rows = PBOXrowAdvance();
    const double bottom = workingBottom();
    int halves = 2;
    while (halves > 0 && pbY + 2 * (halves * PBOXTH / 2.0 + rows) > bottom) --halves;
    return halves;
}

// One of the two signed forms of the slope as a move, then animated from the y-intercept.
void slopeMoveLine(std::int32_t rise, std::int32_t run, int halfLines)
{
    CENTER = "tab3";
    if (halfLines == 2) skip1line();
    else if (halfLines == 1) skipHALFline();
    printLine(moveLine(rise, run));
    CENTER.clear();
    printBeside("\\=\\" + riseWords(rise) + "/" + runWords(run) + "\\");
}

void animateTheMove(std::int32_t rise, std::int32_t run)
{
    explain(" From the y-intercept move " + riseWords(rise) + " and to the " + runWords(run));
    p = cleaned("(" + num(rise) + "," + num(run) + ")");
    FROMpoint = Yint;
    SLOPEplot();
    PAWS();
}

void graphBySlope()
{
    showgraph();
    if (level == 7) solveForY();
    LFface->graph.setVisible(true);
    LFface->SboxFrame.setVisible(false);
    LFface->ReDo.setVisible(false);
    const std::int32_t A = a0, B = b0;
    const std::int32_t intercept = c0 / b0;

    v = EQuation;
    w = "\\";
    delKHR();
    std::string slope = v.substr(v.find('=') + 1);
    slope = slope.substr(0, slope.find('x'));
    for (char& c : slope)
        if (c == '/') c = '\\';
    if (slope == "-") slope = "-1";
    if (slope.empty()) slope = "1";
    SLOPE = slope;

    p = Yint;
    Color = "";
    quickPOINT();
    if (c0 == 0) {
        // The zero constant term with its sign, as the y-intercept line writes it; a segmented
        // equation gets it as a segment of its own.
        const bool segmented = !EQuation.empty() && EQuation.back() == '\\';
        printLine(EQuation + (segmented ? "+0\\" : "+0"));
        explain("Since no constant term appears it is a zero.");
    }
    const std::string interceptLine = plusSigned("y-int=" + num(intercept) + "```" + Yint);
    printLine(interceptLine);
    explain(" " + interceptLine + " The y-intercept is the constant term" + num(intercept) + "\r" +
            " Graph the point " + Yint);

    const bool negative = B > 0;
    if (!negative) SLOPE = "+" + SLOPE;
    CENTER = "tab4";
    pbY = 0;
    printLine("m=" + SLOPE + (std::abs(B) == 1 ? "\\1" : ""));
    explain(" The slope is " + SLOPE + (std::abs(B) == 1 ? "Note that we use a 1 for the denominator. " : ""));

    const std::int32_t r1 = intercept < 0 ? A : -A;
    const std::int32_t d1 = r1 == A ? -B : B;
    const std::int32_t r2 = -r1, d2 = -d1;
    skip2lines();
    CENTER = "tab3";
    const std::int32_t row = pbY;
    printLine(withoutBlanks(plusSigned("\\m=\\" + num(r1) + " / " + num(d1) + " \\ ")));
    pbY = row;
    CENTER = "tab4";
    printLine(plusSigned("\\m=\\" + num(r2) + "/" + num(d2) + "\\"));
    explain(" There are always 2 ways to rewrite the slope as a fraction of 2 signed numbers. ");
    explain("Since the slope is " +
            std::string(negative ? "NEGATIVE one of the signs needs to be negative. "
                                   "we can put the negative in the numerator or we can "
                                   "put the negative in the denominator. But NOT in both."
                                 : "POSITIVE both signs must be alike. "
                                   "We can use 2 positives "
                                   "or we can use 2 negatives."));
    const int gap = halfLinesBeforeMoves(r1, d1);
    slopeMoveLine(r1, d1, gap);
    slopeMoveLine(r2, d2, gap);
    explain(" The slope tells us how to move from the y-intercept. " + std::string("The numerator or ") + DELTA +
            "y tells us how to " + "vertically and the denominator or " + DELTA + "x " +
            "tells us how to move horizontally.");
    animateTheMove(r1, d1);
    animateTheMove(r2, d2);
    explain(" Draw the line through the 2 points.");
    CPTline();
    PAWS();
}

void readTheGraph()
{
    CENTER = "tab3";
    if (TIPE <= 3) {
        // A vertical line has no intercept (the generator wrote "none" for it).
        if (Yint == "no" || Yint == "none") {
            explain(" The line does not have a y-intercept. It does not " +
                    std::string("cross the y-axis because it is a vertical line."));
            explain(" A vertical line has no y-intercept. Note that its slope " + std::string("is undefined."));
            return;
        }
        x1 = 0;
        y1 = yOfPoint(Yint);
        LFface->graph.FillColor = 255;
        LFface->graph.Circle(12.0 * x1, 12.0 * y1, 4 * (xunit == 0 ? 1 : xunit), 255);
        LFface->graph.FillColor = 0;
        explain(" The y-intercept is the (red) point where the line crosses " + std::string("the y-axis."));
        printLine("y-int=" + Yint);
        explain(" The y-intercept's abscissa or x-value is always = 0.");
        return;
    }
    printLine(deltaFormula(), 1, true);
    explain(" To find the slope use the 2 points shown on the " + std::string("line. "));
    printBeside("\\=\\vertical/horizontal\\");
    explain(" Start at the " + std::string(ANS == "0" ? "point on the left." : "higher point.") +
            " How can you get to the " + "other point moving vertically then horizontally?");
    // From the higher point; on a horizontal line from the left one, so the move goes right.
    const bool swapped = ANS == "0" ? cptX1 > cptX0 : cptY1 < cptY0;
    if (swapped) {
        std::swap(cptX1, cptX0);
        std::swap(cptY1, cptY0);
    }
    const std::string rise = plusSigned(num(cptY0 - cptY1));
    const std::string run = plusSigned(num(cptX0 - cptX1));
    const bool left = cptX1 > cptX0;
    explain(" You would have to move down " + num(cptY1 - cptY0) + "  (" + rise + ")" + " then " +
            num(std::abs(cptX1 - cptX0)) + (left ? "   the left" : " to the right") + "   (" + run + ").");
    D = left ? "left`" : "right`";
    skip1line();
    CENTER = "tab3";
    printLine(withoutBlanks("\\=\\down`" + num(std::abs(cptY0 - cptY1)) + "/" + D + num(std::abs(cptX0 - cptX1)) + "\\"));
    PAWS();
    ch07::drawMoveLegs(cptX1, cptY1, cptX0, cptY0);
    printBeside(plusSigned("\\=\\" + num(cptY0 - cptY1) + "/" + num(cptX0 - cptX1) + "\\"));
    PAWS();
    skipHALFline();
    CENTER = "tab3";
    printLine("\\m=\\" + ANS + "\\");
    explain(" Simplify the fraction.");
    if (ANS == "undefined") {
        explain("Note that the denominator=0. Therefore the value of " + std::string("the fraction is undefined.") +
                " This is a vertical line. The slope of a vertical line " + "is undefined. ");
    } else if (ANS == "0") {
        explain(" The line has a slope=0. The slope of any " + std::string("horizontal line =0."));
    }
}

}  // namespace

void howtoa704()
{
    ch07::restoreTheLine();
    cptA0 = static_cast<std::int16_t>(a0);
    cptB0 = static_cast<std::int16_t>(b0);
    cptC0 = static_cast<std::int16_t>(c0);
    if (level <= 5) {
        pbY = 0;
        CENTER = "tab3";
        printLine(PROBLEM);
    }
    switch (level) {
    case 1: slopeByFormula(); break;
    case 2:
    case 3: slopeOfEquation(); break;
    case 4:
    case 5: interceptOfEquation(); break;
    case 6:
    case 7: graphBySlope(); break;
    case 8: readTheGraph(); break;
    default: break;
    }
    ch07::endSolution();
}

}  // namespace vovevez
