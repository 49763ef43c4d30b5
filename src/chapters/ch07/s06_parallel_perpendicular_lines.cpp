// Section 7.6: parallel and perpendicular lines. The first line passes through two lattice points
// P1 and P2 and is neither vertical nor horizontal, with a whole y-intercept. The second line is
// built from it: perpendicular (P1 moved by the first line's run and rise turned round), parallel
// (both points moved 1 to 3 units along x) or neither (the points moved by different amounts).
// Levels 1 to 3 ask for the relation of two lines given in slope form, in standard form or by two
// points each (type 1 perpendicular, 2 parallel, 3 neither); levels 4 and 5 ask for the standard
// form of the line through a given point P4 perpendicular (odd types) or parallel (even types) to a
// given line, each type with its own kind of slope.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch07/ch07.h"
#include "chapters/ch07/common.h"
#include "core/points_lines.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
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
using ch07::printAt;
using ch07::signedClean;

// The first line through P1 = (x1, y1) and P2 = (X0, Y0), never vertical or horizontal.
void drawTheFirstLine()
{
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            x1 = ch07::randomSigned(0, 7, 0.7);
            y1 = ch07::randomSigned(0, 4, 0.7);
            if (x1 == y1) y1 = -y1;
            if (x1 + y1 == 0) y1 = -4;
            X0 = randomWhole(0, 7);
            Y0 = ch07::randomSigned(0, 4);
            if (X0 == Y0) Y0 = -Y0;
            if (X0 + Y0 == 0) Y0 = -4;
        },
        [] { return X0 == x1 || Y0 == y1; });
}

// The slope text's kind that levels 4 and 5 ask of the answer line, by type.
bool slopeFitsTheType()
{
    const double value = platform::Val(SLOPE);
    const bool fraction = SLOPE.find('/') != std::string::npos;
    const bool unitNumerator = SLOPE.find("1/") != std::string::npos;
    switch (TIPE) {
    case 1: return value > 0 && fraction && !unitNumerator;
    case 2: return value < 0 && fraction && !unitNumerator;
    case 3: return value > 0 && !fraction && value != 1;
    case 4: return value < 0 && !fraction && value != -1;
    case 5: return value > 0 && fraction && unitNumerator;
    case 6: return value < 0 && fraction && unitNumerator;
    case 7: return !fraction && value == 1;
    default: return !fraction && value == -1;
    }
}

bool linesAttempt()
{
    drawTheFirstLine();
    getEQmxb();
    a1 = a0;
    b1 = b0;
    c1 = c0;
    ch07::keepTwoPoints();
    X(1) = x1;
    X(2) = X0;
    Y(1) = y1;
    Y(2) = Y0;
    findSLOPEyint();
    deltaY1 = deltaY;
    deltaX1 = deltaX;
    if (Yint.find('/') != std::string::npos) return false;
    SLOPE1 = SLOPE;
    EQuation1 = EQmxb;
    EQuation3 = EQaxby;

    maxTIPE = level <= 3 ? 3 : 8;
    getTIPE();
    const bool perpendicular = level <= 3 ? TIPE == 1 : TIPE % 2 == 1;
    const bool parallel = level <= 3 ? TIPE == 2 : TIPE % 2 == 0;
    if (perpendicular) {
        X(2) = X(1) + deltaY1;
        Y(2) = Y(1) - deltaX1;
        ANS = "perpendicular";
    } else if (parallel) {
        Amt = ch07::randomSigned(1, 3);
        X(1) = X(1) + static_cast<std::int32_t>(Amt);
        X(2) = X(2) + static_cast<std::int32_t>(Amt);
        ANS = "parallel";
    } else {
        AMT1 = ch07::randomSigned(1, 3);
        redrawWhile(RedrawRule::keepAnswerRight, [] { AMT2 = ch07::randomSigned(1, 3); }, [] { return AMT2 == AMT1; });
        X(1) = X(1) + AMT1;
        X(2) = X(2) + AMT2;
        ANS = "neither";
    }
    CPT = ANS;
    X0 = X(1);
    Y0 = Y(1);
    x1 = X(2);
    y1 = Y(2);
    findSLOPEyint();
    if (ANS == "neither") {
        // Never perpendicular (slope -deltaX1/deltaY1) nor parallel by accident.
        const bool turnedPerpendicular =
            SLOPE != "undefined" && SLOPE != "0" &&
            static_cast<std::int64_t>(deltaY) * deltaY1 == -static_cast<std::int64_t>(deltaX) * deltaX1;
        if (turnedPerpendicular || SLOPE == SLOPE1) return false;
    }
    SLOPE2 = SLOPE;

    cptX3 = x1;
    cptY3 = y1;
    cptX2 = X0;
    cptY2 = Y0;
    CPTxy(3) = ch07::pointText(x1, y1);
    CPTxy(4) = ch07::pointText(X0, Y0);
    deltaY2 = deltaY;
    deltaX2 = deltaX;
    getEQmxb();
    a2 = a0;
    b2 = b0;
    c2 = c0;
    EQuation2 = EQmxb;
    EQuation4 = EQaxby;
    if (SLOPE == "undefined" || SLOPE == "0" || Yint.find('/') != std::string::npos) return false;
    return level <= 3 || slopeFitsTheType();
}

}  // namespace

void a706()
{
    ch07::setLevels(5);
    retryUntil(RedrawRule::keepAnswerRight, linesAttempt);
    switch (level) {
    case 1:
    case 2: {
        std::string first = level == 1 ? EQuation1 : EQuation3;
        std::string second = level == 1 ? EQuation2 : EQuation4;
        // A problem with one stacked slope is written in segments throughout.
        const bool firstSegmented = first.find('\\') != std::string::npos;
        const bool secondSegmented = second.find('\\') != std::string::npos;
        if (firstSegmented && !secondSegmented) second = "\\" + second + "\\";
        if (secondSegmented && !firstSegmented) first = "\\" + first + "\\";
        PROBLEM = first + " " + second;
        break;
    }
    case 3:
        PROBLEM = "A line contains the points " + CPTxy(1) + " and " + CPTxy(2) + ". A second line contains the " +
                  "points " + CPTxy(3) + " and " + CPTxy(4) + ".";
        break;
    default:
        EQuation = level == 4 ? EQuation1 : EQuation3;
        PROBLEM = CPTxy(3) + "   " + EQuation;
        ANS = EQuation4;
        CPT = ANS;
        break;
    }
    if (level <= 3) {
        INSTRUCTIONS = "Are the lines parallel, perpendicular or neither?";
    } else {
        INSTRUCTIONS = "Find the equation in standard/general form of the line passing through ";
        INSTRUCTIONS += TIPE % 2 == 1 ? "the given point and PERPENDICULAR to the given line."
                                      : "the given point and and PARALLEL to the given line.";
    }
}

namespace {

const std::string kDot = "\xB7";  // the multiplication dot

// A column of rows at a column code, moved `shift` twips right of it.
struct Column {
    std::string code;
    double shift = 0;

    void print(const std::string& text) const
    {
        RJustify = static_cast<float>(shift);
        printAt(code, text);
    }
};

// The right end of the text drawn in the problem box after its first `from` drawing operations.
double rightOfTextFrom(std::size_t from)
{
    const auto& record = LFface->pbox.drawRecord();
    double right = 0;
    for (std::size_t n = from; n < record.size(); ++n) {
        const auto& op = record[n];
        if (op.kind == platform::DrawKind::Text && op.text.find_first_not_of(' ') != std::string::npos)
            right = std::max(right, op.x + op.width);
    }
    return right;
}

// a0 x + b0 y = c0 solved for y in `column`, step by step (EQuation holds the solved form). The
// rows follow each other closely, so that two blocks side by side fit the box.
void solveForY(const Column& column)
{
    column.print(signedClean(num(b0) + "y=" + num(-a0) + "x" + num(c0)));
    explain("Transpose the " + cleaned(num(a0) + "x") + " to the rightside ...");
    if (b0 != 1) {
        skipHALFline();
        std::string divided = "\\" + num(b0) + "y/" + num(b0) + "\\=\\" + num(-a0) + "x/" + num(b0) + "\\";
        if (c0 != 0) divided += "\\" + num(c0) + "/" + num(b0) + "\\";
        column.print(plusSigned(divided));
        explain("Divide by " + num(b0));
        skipHALFline();
        column.print(cleaned(EQuation.find('\\') != std::string::npos ? EQuation + "\\" : EQuation));
    }
    explain("NOW, the equation is in y=mx+b form.");
}

// Both lines in standard form, large and in colour, to the right.
void standardFormsShown()
{
    pbY = 0;
    BACKSKIP(10);
    CENTER = "tab3";
    ch07::printLine("Rb" + EQuation3, 1.5, true);
    CENTER = "tab3";
    ch07::printLine("Rb" + EQuation4, 1.5, true);
}

void whyPerpendicular() { explain(" Since the slopes are negative reciprocals of each other the lines are perpendicular."); }
void whyParallel() { explain(" Since the slopes are EQUAL the lines are parallel."); }
void whyNeither()
{
    explain(" Since the slopes are NOT negative reciprocals of each other NOR are the slopes equal to each other the "
            "lines are NEITHER perpendicular nor parallel.");
}

// Levels 1 and 2: the slopes compared (at level 2 after solving both equations for y).
void compareTheEquations()
{
    if (level == 2) {
        pbyLAST = static_cast<std::int16_t>(pbY);
        a0 = a1;
        b0 = b1;
        c0 = c1;
        EQuation = EQuation1;
        const std::size_t firstColumnStart = LFface->pbox.drawRecord().size();
        const Column first{"tab.5"};
        solveForY(first);
        first.print("\\slope=\\" + SLOPE1 + "\\");
        explain("Note the slope of the first line. The slope is the coefficient of x. ");
        // The second column starts at its own column code, or two letters' width right of the
        // first column's longest line where that line reaches further (a long quotient row).
        const double firstColumnRight = rightOfTextFrom(firstColumnStart) + LFface->pbox.TextWidth("XX");
        const Column second{"tab2", std::max(0.0, firstColumnRight - problemBoxColumnX("tab2"))};
        pbY = pbyLAST;
        a0 = a2;
        b0 = b2;
        c0 = c2;
        EQuation = EQuation2;
        solveForY(second);
        second.print("\\slope=\\" + SLOPE2 + "\\");
        explain("Note the slope of the second line. The slope is the coefficient of x. ");
        skip1line();
    }
    explain("Compare at the slopes of the 2 lines.");
    if (TIPE == 1) {
        whyPerpendicular();
        pbY = 0;
        BACKSKIP(6);
        skip1line();
        printAt("tab3", "\\" + num(deltaY1) + "/" + num(deltaX1) + "\\" + kDot + "\\" + num(deltaY2) + "/" +
                            num(deltaX2) + "\\");
        explain(" NEGATIVE RECIPROCALS means: Turn the first slope upside down and change its sign ... and you have "
                "the second slope.");
        NEXTO();
        skipHALFline();
        ch07::printLine("= -1");
        explain(" The product of the slopes=-1");
        if (level == 2) {
            standardFormsShown();
            explain(" Another, faster way to determine that the lines are perpendicular is to look at the equations "
                    "in standard form.");
            explain(" The x and y coefficients are switched AND the sign in the middle is switched.");
        }
    } else if (TIPE == 2) {
        printAt("tab1", "\\" + SLOPE1 + "\\=\\" + SLOPE2 + "\\");
        whyParallel();
        if (level == 2) {
            standardFormsShown();
            explain(" Another, faster way to determine that the lines are parallel is to look at the equations in "
                    "standard form.");
            explain(" The x and y coefficients are the SAME and the sign in the middle is the SAME. In fact, both "
                    "equations have the SAME left side.");
        }
    } else {
        whyNeither();
    }
}

// Level 3: one line's slope from its two points, at `column`.
void slopeFromTwoPoints(const std::string& column, std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb,
                        const std::string& slope)
{
    printAt(column, "\\m=\\" + DELTA + "y/" + DELTA + "x\\" + "\\=\\y" + ss2 + "-y" + ss1 + "/x" + ss2 + "-x" + ss1 + "\\");
    explain(" Use the formula for finding the slope given 2 points. Divide the change in the y-values by the change "
            "in the x-values.");
    skipHALFline();
    printAt(column, plusSigned("\\=\\(" + num(ya) + ")-(" + num(yb) + ")/(" + num(xa) + ")-(" + num(xb) + ")\\"));
    explain(" Substitute for the 4 variables.");
    skipHALFline();
    printAt(column, plusSigned("\\=\\" + num(ya) + num(-yb) + "/" + num(xa) + num(-xb) + "\\"));
    NEXTO();
    ch07::printLine(plusSigned("\\=\\" + num(ya - yb) + "/" + num(xa - xb) + "\\=\\" + slope + "\\"));
    explain(" Simplify.");
}

void compareThePoints()
{
    pbyLAST = static_cast<std::int16_t>(pbY);
    explain(" Find the slope of the first line.");
    slopeFromTwoPoints("tab.5", cptX0, cptY0, cptX1, cptY1, SLOPE1);
    pbY = pbyLAST;
    explain(" Find the slope of the second line.");
    slopeFromTwoPoints("tab3", cptX2, cptY2, cptX3, cptY3, SLOPE2);
    if (TIPE == 1) whyPerpendicular();
    else if (TIPE == 2) whyParallel();
    else whyNeither();
}

// Level 4: the point-slope formula, cleared of fractions and brought to standard form.
void pointSlopeForm()
{
    v = SLOPE1;
    w = "/";
    khr = "\\";
    changeCHR();
    SLOPE1 = v;
    v = SLOPE2;
    changeCHR();
    SLOPE2 = v;
    if (TIPE % 2 == 1) {
        explain(" Use the point slope formula. Since the lines are perpendicular the slopes are negative "
                "reciprocals. The slope of the given line is:" +
                SLOPE1 + " The negative reciprocal of the slope is:" + SLOPE2);
    } else {
        explain(" Use the point slope formula. Since the lines are parallel the slopes are the same. The slope of "
                "the given line is:" +
                SLOPE1 + " Use the slope:" + SLOPE2);
    }
    printAt("tab.5", "y-y" + ss1 + "=m(x-x" + ss1 + ")");
    explain(" Use the point slope formula.");
    printAt("tab.5", plusSigned("\\y-(" + num(cptY3) + ")=\\" + SLOPE + "\\(x-(" + num(cptX3) + "))\\"));
    explain(" Substitute for the variables");
    printAt("tab.5", signedClean("\\y" + num(-cptY3) + "=\\" + SLOPE + "\\(x" + num(-cptX3) + ")\\"));
    explain(" Simplify.");
    // The answer line is a2 x + b2 y = c2; its slope is the signed numerator a0 over |b2|.
    const std::int32_t denominator = std::abs(b2);
    a0 = b2 > 0 ? -a2 : a2;
    printAt("tab3", signedClean(num(denominator) + "y" + num(-denominator * cptY3) + "=" + num(a0) + "(x" +
                                num(-cptX3) + ")"));
    if (denominator != 1) explain(" Clear the fraction. Multiply each term by" + num(denominator));
    printAt("tab3", signedClean(num(denominator) + "y" + num(-denominator * cptY3) + "=" + num(a0) + "x" +
                                num(-a0 * cptX3)));
    explain(" Distribute.");
    // A given point on the x-axis adds no term to the right side.
    printAt("tab3", signedClean(num(-a0) + "x" + num(denominator) + "y=" + num(-a0 * cptX3) +
                                (cptY3 != 0 ? num(denominator * cptY3) : std::string())));
    explain(" Transpose.");
    if (cptY3 != 0) {
        printAt("tab3", signedClean(num(-a0) + "x" + num(denominator) + "y=" + num(-a0 * cptX3 + denominator * cptY3)));
        explain(" Combine.");
    }
    if (a0 > 0) {
        printAt("tab3", signedClean(num(a0) + "x" + num(-denominator) + "y=" + num(a0 * cptX3 - denominator * cptY3)));
        explain(" Multiply all terms by -1 so that the equation will start with a positive sign.");
    }
}

// Level 5: the left side kept (parallel) or turned round (perpendicular), k from the point.
void standardFormThroughThePoint()
{
    if (TIPE % 2 == 1) {
        a0 = -b1;
        b0 = a1;
        if (a0 < 0) {
            a0 = -a0;
            b0 = -b0;
        }
        explain(" Since the lines are perpendicular, their equations in standard form have the coefficients "
                "reversed, the sign in the middle changed and a different constant on the right side.");
    } else {
        a0 = a2;
        b0 = b2;
        explain(" Since the lines are parallel their equations have the same left side. Only the constant on the "
                "right side will change.");
    }
    printAt("tab2", signedClean(num(a0) + "x" + num(b0) + "y=k"));
    PAWS();
    printAt("tab2", signedClean(num(a0) + "(" + num(cptX3) + ")" + num(b0) + "(" + num(cptY3) + ")=k"));
    PAWS();
    explain(" Find k. Substitute the point for x,y");
    printAt("tab2", signedClean(num(a0 * cptX3) + num(b0 * cptY3) + "=k"));
    PAWS();
    printAt("tab2", signedClean(num(a0 * cptX3 + b0 * cptY3) + "=k"));
    PAWS();
    printAt("tab2", ANS);
    explain(" Write the complete equation.");
}

}  // namespace

void howtoa706()
{
    skipHALFline();
    switch (level) {
    case 1:
    case 2: compareTheEquations(); break;
    case 3: compareThePoints(); break;
    case 4: pointSlopeForm(); break;
    case 5: standardFormThroughThePoint(); break;
    default: break;
    }
    ch07::endSolution();
}

}  // namespace vovevez
