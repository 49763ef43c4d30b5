// Section 7.8: graphing a linear inequality in two variables. The boundary is the line through two
// lattice points: slanted at levels 1 to 3 (shown solved for y with a whole slope, with a
// fractional slope, and in standard form), vertical at level 4, horizontal at level 5. Types 1 and
// 3 ask for the side a*x + b*y <= c, types 2 and 4 for a*x + b*y >= c; the sign shown is the one
// of the form shown, so solving for y with a negative b reverses it. The student clicks two points
// of the boundary and then a point on the chosen side; both points of the boundary lie on the
// paper shown.
#include <cstdint>
#include <numeric>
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
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch07::bare;
using ch07::cleaned;
using ch07::explain;
using ch07::num;
using ch07::printAt;
using ch07::signedClean;

const std::string kAtMost = "\xA3";   // the symbol font's "less than or equal"
const std::string kAtLeast = "\xB3";  // and "greater than or equal"

std::string reversed(const std::string& sign) { return sign == kAtMost ? kAtLeast : kAtMost; }

bool inequalityAttempt()
{
    x1 = ch07::randomSigned(0, 7, 0.7);
    y1 = ch07::randomSigned(0, 4, 0.7);
    if (x1 == y1) y1 = -y1;
    if (x1 + y1 == 0) y1 = -4;
    redrawWhile(RedrawRule::keepAnswerRight, [] { X0 = randomWhole(1, 8); }, [] { return X0 == x1; });
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            Y0 = ch07::randomSigned(0, 4);
            if (X0 == Y0) Y0 = -Y0;
            if (X0 + Y0 == 0) Y0 = -4;
        },
        [] { return Y0 == y1; });
    if (level == 4) {
        if (platform::Rnd() < 0.7) X0 = -X0;
        x1 = X0;
    } else if (level == 5) {
        if (platform::Rnd() < 0.7) Y0 = -Y0;
        y1 = Y0;
    }
    X(0) = X0;
    Y(0) = Y0;
    X(1) = x1;
    Y(1) = y1;
    getEQmxb();
    cptA0 = static_cast<std::int16_t>(a0);
    cptB0 = static_cast<std::int16_t>(b0);
    cptC0 = static_cast<std::int16_t>(c0);
    const bool wholeIntercept = b0 != 0 && c0 % b0 == 0;
    const bool fractionalSlope = EQmxb.find('/') != std::string::npos;
    const auto small = [](std::int32_t n) { return n != 0 && n >= -7 && n <= 7; };
    // The two points of the boundary are the ones the worked solution graphs; on the paper
    // shown, they also give every boundary two points that the student can click. A vertical or
    // horizontal boundary also leaves a column or row of that paper on either side, where the
    // student clicks the side to shade.
    if (!ch07::onThePaperShown(X0, Y0) || !ch07::onThePaperShown(x1, y1)) return false;
    if (level == 4 && !(ch07::onThePaperShown(X0 - 1, 0) && ch07::onThePaperShown(X0 + 1, 0))) return false;
    if (level == 5 && !(ch07::onThePaperShown(0, Y0 - 1) && ch07::onThePaperShown(0, Y0 + 1))) return false;
    switch (level) {
    case 1: return wholeIntercept && !fractionalSlope;
    case 2: return wholeIntercept && fractionalSlope;
    case 3: return wholeIntercept;
    default: return small(X(1)) && small(Y(1));
    }
}

}  // namespace

void a708()
{
    ch07::setLevels(5);
    retryUntil(RedrawRule::keepAnswerRight, inequalityAttempt);
    EQuation = level <= 2 ? EQmxb : EQaxby;
    CPTxy(1) = ch07::pointText(X(1), Y(1));
    CPTxy(2) = ch07::pointText(X(0), Y(0));
    STUplot = 3;
    TOTALstuPOINTS = 3;
    STUans = "xyinequality";
    if (level <= 3) {
        ch07::readPoint(CPTxy(1), X0, Y0);
        ch07::readPoint(CPTxy(2), x1, y1);
    }
    CPTgraph = "xyinequality";
    CPT = EQaxby;
    maxTIPE = 4;
    getTIPE();
    const bool atMost = TIPE == 1 || TIPE == 3;
    SYMBOL = atMost ? kAtMost : kAtLeast;
    SYMBOL1 = SYMBOL;
    CPT += atMost ? "LTE" : "GTE";
    // Solving a*x + b*y <= c for y divides by b: a negative b turns the sign round.
    if (level <= 2 && b0 < 0) SYMBOL = reversed(SYMBOL);
    where = platform::InStr(EQuation, "=");
    SYMBOL2 = SYMBOL;
    INequality = EQuation;
    INequality.replace(static_cast<std::size_t>(where - 1), 1, SYMBOL);
    PROBLEM = INequality;
    Q = CPTxy(1);
    R = CPTxy(2);
    INSTRUCTIONS = "Graph the inequality. Graph 2 points which are on the boundary line. "
                   "After the line appears shade by clicking either above or below the line.";
}

namespace {

// Two texts on one row, the first at "tab3" and the second at "tab4"; the row below the taller.
void printPair(const std::string& left, const std::string& right)
{
    const auto row = pbY;
    printAt("tab3", left);
    const auto below = pbY;
    pbY = row;
    printAt("tab4", right);
    if (below > pbY) pbY = below;
}

// The number n/d as a term of a sum: "+2", "-3", or a stacked fraction in lowest terms with its
// sign before it; each text ends where a further term can follow.
std::string fractionTerm(std::int64_t n, std::int64_t d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    if (n % d == 0) return (n < 0 ? "-" : "+") + bare(n < 0 ? -n / d : n / d);
    const std::int64_t common = std::gcd(n, d);
    return std::string(n < 0 ? "-" : "+") + "\\" + bare((n < 0 ? -n : n) / common) + "/" + bare(d / common) + "\\";
}

// EQuation with every x replaced by `value`, cleaned.
std::string withX(std::int32_t value)
{
    v = EQuation;
    w = "x";
    k1 = value;
    replaceCHR();
    FILTER();
    return v;
}

// `text` with every x replaced by the test point's x and every y by its y, cleaned.
std::string withTheTestPoint(const std::string& text)
{
    v = text;
    w = "x";
    k1 = ABSCISSA;
    replaceCHR();
    w = "y";
    k1 = ORDINATE;
    replaceCHR();
    FILTER();
    return v;
}

// Steps 1 to 3 of level 3: the inequality solved for y.
void solveForY()
{
    printAt("tab3", signedClean(num(cptB0) + "y" + SYMBOL + num(-cptA0) + "x" + (cptC0 != 0 ? num(cptC0) : "")));
    EQuation = EQmxb;
    std::string note;
    if (cptB0 != 1) {
        if (cptB0 < 0) {
            note = ". Don't forget to REVERSE the inequality sign because of division by a NEGATIVE number.";
            SYMBOL2 = reversed(SYMBOL2);
        }
        v = EQmxb;
        REPLACE("=", SYMBOL2);
        printAt("tab3", v);
    }
    pbyLAST = static_cast<std::int16_t>(pbY);
    // Whenever the solved form is shown, so is how it was reached (a reversed sign included).
    if (cptC0 != 0 || cptB0 != 1) explain(" Solve for y. Transpose. Divide by " + num(cptB0) + note);
}

// Levels 1 to 3: two x values, their y values and the two points of the slanted boundary.
void slantedBoundary()
{
    if (level == 2) skip1line();
    printPair("x=" + num(X0), "x=" + num(x1));
    explain(" Replace x with these 2 values:" + num(X0) + " and " + num(x1) + "\r");
    if (EQuation.find('/') != std::string::npos) skipHALFline();
    printPair(withX(X0), withX(x1));
    skip1line();
    if (cptC0 != 0) {
        const auto line = [](std::int32_t x) {
            return signedClean("\\y=" + fractionTerm(-static_cast<std::int64_t>(cptA0) * x, cptB0) +
                               fractionTerm(cptC0, cptB0) + "\\");
        };
        printPair(line(X0), line(x1));
    }
    printPair("y=" + num(Y0), "y=" + num(y1));
    explain(" The corresponding y-values are:" + num(Y0) + " and " + num(y1) + "\r");
    p = cleaned("(" + num(X0) + "," + num(Y0) + ")");
    Q = cleaned("(" + num(x1) + "," + num(y1) + ")");
    printPair(p, Q);
    explain(" We now have 2 points on the boundary :" + p + " and " + Q);
    explain(" Graph the 2 points:" + p + " and " + Q);
}

// Levels 4 and 5: one coordinate is fixed at c, two values of the other are chosen.
void fixedBoundary(bool vertical)
{
    const std::string fixedLetter = vertical ? "x" : "y";
    const std::string freeLetter = vertical ? "y" : "x";
    std::int32_t first = 0, second = 0, firstOther = 0, secondOther = 0;
    ch07::readPoint(CPTxy(1), firstOther, first);
    ch07::readPoint(CPTxy(2), secondOther, second);
    if (vertical) {
        Y0 = first;
        y1 = second;
        c0 = secondOther;
    } else {
        X0 = firstOther;
        x1 = secondOther;
        c0 = second;
        first = firstOther;
        second = secondOther;
    }
    explain(" The equation does not have the variable " + freeLetter + ". This means that  " + fixedLetter +
            " will ALWAYS be " + num(c0) + ".");
    printPair(freeLetter + "=" + num(first), freeLetter + "=" + num(second));
    explain(" Choose ANY 2 values for " + freeLetter + ". For example, " + num(first) + " and " + num(second));
    printPair(fixedLetter + "=" + num(c0), fixedLetter + "=" + num(c0));
    explain("Since " + fixedLetter + " is always " + num(c0) + ", the corresponding " + fixedLetter +
            "-values are:" + num(c0) + " and " + num(c0) + ".");
    p = vertical ? cleaned("(" + num(c0) + "," + num(first) + ")") : cleaned("(" + num(first) + "," + num(c0) + ")");
    Q = vertical ? cleaned("(" + num(c0) + "," + num(second) + ")") : cleaned("(" + num(second) + "," + num(c0) + ")");
    printPair(p, Q);
    explain(" We now have 2 points:" + CPTxy(1) + " and " + CPTxy(2));
    explain(" Graph the 2 points:" + CPTxy(1) + " and " + CPTxy(2));
    SLOPE = vertical ? "undefined" : "0";
}

// The test point put into the inequality: true or false, as the printed lines show it.
void testThePoint()
{
    std::int32_t compared = 0;
    if (SLOPE == "0" || SLOPE == "undefined") {
        compared = SLOPE == "0" ? ORDINATE : ABSCISSA;
        AMT1 = c0;
        printAt("tab.5", signedClean(bare(compared) + SYMBOL2 + bare(c0)));
    } else {
        compared = ORDINATE;
        const std::int32_t slopePart = -cptA0 * ABSCISSA / cptB0;
        printAt("tab.5", signedClean(bare(ORDINATE) + SYMBOL2 + bare(slopePart) +
                                      (cptC0 != 0 ? num(cptC0 / cptB0) : std::string())));
        AMT1 = slopePart + cptC0 / cptB0;
        printAt("tab.5", signedClean(bare(ORDINATE) + SYMBOL2 + bare(AMT1)));
    }
    M = (SYMBOL2 == kAtMost && compared < AMT1) || (SYMBOL2 == kAtLeast && compared > AMT1) ? "true" : "false";
    printAt("tab.5", M);
}

}  // namespace

void howtoa708()
{
    CPTxy(1) = Q;
    CPTxy(2) = R;
    showgraph();
    SLOPE.clear();
    // The rows of the solution start below the problem (level 3 moves them below its solved form).
    pbyLAST = static_cast<std::int16_t>(pbY);
    if (level == 3) solveForY();
    pbY = 0;
    // The equation heads the column of "=" rows at tab4 (under it a line skipped and at least
    // three rows: the chosen values, the other coordinate's values and the two points), which
    // stands wholly on one side of the bar under the statement: below it, as it does not fit
    // beside the statement.
    v = EQuation;
    keepBlockOffTheBar(PBOXrowAdvance() + 4 * PBOXTH);
    printAt("tab4", EQuation);
    explain(" Use the corresponding EQUATION.");
    pbY = pbyLAST;
    skip1line();
    // The left half of the box stays free for the test of the third point.
    const auto testRows = pbY;
    ch07::readPoint(CPTxy(1), X0, Y0);
    ch07::readPoint(CPTxy(2), x1, y1);
    getEQmxb();
    if (level <= 3) slantedBoundary();
    else fixedBoundary(level == 4);
    for (int n = 1; n <= 2; ++n) {
        p = CPTxy(n);
        quickPOINT();
    }
    CPTline();
    if (level >= 4) skip2lines();
    explain(" Draw the BOUNDARY  line.");
    CPTxy(3) = cptC0 != 0 ? "(0,0)" : "(" + bare(cptB0) + ",1)";
    v = EQmxb;
    REPLACE("=", SYMBOL2);
    INequality = v;
    std::string choose = "Choose a point on either side of the BOUNDARY line but NOT on the boundary line. "
                         "The easiest point to work with is (0,0). ";
    if (cptC0 == 0) choose += "However, since (0,0) is ON the boundary line, we choose " + CPTxy(3) + ", instead.";
    explain(choose);
    p = CPTxy(3);
    quickPOINT();
    explain("Graph the 3rd point, " + CPTxy(3));
    v = CPTxy(3);
    GETxy();
    pbY = testRows;
    // A trailing blank keeps the renderer from taking the line for the problem statement.
    printAt("tab.5", INequality == PROBLEM ? INequality + " " : INequality);
    printAt("tab.5", withTheTestPoint(INequality));
    skip1line();
    testThePoint();
    explain("Substitute the coordinates of the 3rd point in the inequality. Does the third point make the "
            "inequality true or false?");
    explain(" Since the inequality is :" + M + ", shade the area which DOES " + (M == "false" ? "NOT " : "") +
            " contain " + CPTxy(3));
    SYMBOL1 = SYMBOL2;
    cptSHADE();
    ch07::endSolution();
}

}  // namespace vovevez
