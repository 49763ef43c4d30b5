// Section 7.10: the circle of centre (h, k) and whole radius r that lies within -8..8. Levels 1
// and 3 ask for the centre, levels 2 and 4 for the radius (of the standard form at levels 1 and 2,
// of the expanded form at levels 3 and 4), level 5 for the standard form of the drawn circle. The
// type places the centre: both coordinates nonzero (1), on the y-axis (2), on the x-axis (3), at
// the origin (4).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch07/ch07.h"
#include "chapters/ch07/common.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "graphing/graphing.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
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

// "(x-h)^2" of the standard form, or "x^2" when the centre's coordinate is 0.
std::string squaredPart(const std::string& letter, std::int32_t centre)
{
    // The equation subtracts the centre, so the number written is its negative: a centre of 3
    // contributes -3 and a centre of -3 contributes 3. Callers pass the joined text through
    // signedClean or plusSigned.
    return (centre == 0 ? letter : "(" + letter + num(-centre) + ")") + SQUARE;
}

}  // namespace

// Draws the centre before the radius, then leaves X(0), Y(0), RADIUS, AMT1, POINT and STDeqCIRCLE
// in shared state, where howtoa710 and its helpers read them back.
void a710()
{
    ch07::setLevels(5);
    std::int32_t h = ch07::randomSigned(1, 6);
    std::int32_t k = ch07::randomSigned(1, 6);
    maxTIPE = 4;
    getTIPE();
    // A coordinate is zeroed before the radius is drawn, so the fit test below sees the final
    // centre. Type 4 meets both conditions and lands on the origin.
    if (TIPE == 2 || TIPE == 4) h = 0;
    if (TIPE == 3 || TIPE == 4) k = 0;
    std::int32_t r = 0;
    // The farther coordinate limits the radius: with h = 6 and k = 2 only 1 and 2 pass, while a
    // centre at the origin accepts 7.
    redrawWhile(
        RedrawRule::keepAnswerRight, [&] { r = randomWhole(1, 7); },
        [&] { return std::abs(h) + r > 8 || std::abs(k) + r > 8; });
    X(0) = h;
    Y(0) = k;
    RADIUS = r;
    STDeqCIRCLE = signedClean(squaredPart("x", h) + "+" + squaredPart("y", k) + "=" + num(r * r));
    // Moving the squares of h and k to the right side leaves this constant. For h = 3, k = -2, r =
    // 4 it is 16 - 9 - 4 = 3, beside -6x and +4y. It may be zero or negative when the centre is
    // far out and the radius small.
    AMT1 = r * r - h * h - k * k;
    eqCIRCLE = signedClean("x" + SQUARE + num(-2 * h) + "x+y" + SQUARE + num(-2 * k) + "y" + "=" + num(AMT1));
    POINT = cleaned("(" + num(h) + "," + num(k) + ")");
    switch (level) {
    case 1:
    case 3:
        PROBLEM = level == 1 ? STDeqCIRCLE : eqCIRCLE;
        INSTRUCTIONS = "What is the center of the circle?";
        CPT = POINT;
        ANS = POINT;
        break;
    case 2:
    case 4:
        PROBLEM = level == 2 ? STDeqCIRCLE : eqCIRCLE;
        INSTRUCTIONS = "What is the radius of the circle?";
        CPT = withoutBlanks(num(r));
        ANS = CPT;
        break;
    default:
        PROBLEM = "What is the equation of the circle in standard form?";
        ANS = STDeqCIRCLE;
        // ANS keeps the form that is printed in the solution, while CPT holds the one converted by
        // comparisonSquares.
        CPT = ch07::comparisonSquares(STDeqCIRCLE);
        CPTplot = 5;
        CENTER = "tab3";
        break;
    }
}

namespace {

// Overwrites the shared p, so a caller must not expect its earlier value afterwards.
void plot(const std::string& point)
{
    p = point;
    quickPOINT();
}

// The circle on the graph paper, unfilled, in the paper's pen colour.
void drawTheCircle(std::int32_t h, std::int32_t k, std::int32_t r)
{
    // Graph coordinates run 12 to the unit, so a radius of 4 becomes 48. The fill style is set to
    // solid again at the end, but the pen width stays at 3.
    auto& g = LFface->graph;
    g.DrawWidth = 3;
    g.FillStyle = platform::fillTransparent;
    g.Circle(12.0 * h, 12.0 * k, 12.0 * r);
    g.FillStyle = platform::fillSolid;
}

// With centre 3 the text goes from the coefficient -6 to its half -3 and the square 9, which is
// always the square of the centre.
std::string halfAndSquare(const std::string& letter, std::int32_t centre)
{
    return " Square half the coefficient of " + letter + ".The coefficient of " + letter + "=" + num(-2 * centre) +
           ". Half of " + num(-2 * centre) + "=" + num(-centre) + ". The square of " + num(-centre) + "=" +
           num(centre * centre) + ".";
}

// The expanded form turned into the standard form: the squares added on both sides in red.
void completeTheSquares(std::int32_t h, std::int32_t k)
{
    // Relies on AMT1 still being the constant of the expanded form: adding both squares gives back
    // the squared radius, as in 3 + 9 + 4 = 16, so the result matches STDeqCIRCLE.
    explain(" The equation is not in standard form.\r Complete the square for the x terms then complete the "
            "square for the y terms.");
    printLine(signedClean("x" + SQUARE + num(-2 * h) + "xR" + num(h * h) + "D"), 0.8, true);
    explain(halfAndSquare("x", h));
    steps::printBeside(signedClean("`+y" + SQUARE + num(-2 * k) + "yR" + num(k * k) + "D"), 0.8, true);
    explain(halfAndSquare("y", k));
    steps::printBeside(signedClean("=" + num(AMT1) + "R" + num(h * h) + num(k * k) + "D"), 0.8, true);
    explain(" Add the squares to the right side of the equation also.");
    printAt("tab3", STDeqCIRCLE);
    explain(" Rewrite the equation using squares.");
}

void centreSteps(std::int32_t h, std::int32_t k)
{
    showgraph();
    printLine("(x-h)" + SQUARE + "+(y-k)" + SQUARE + "=r" + SQUARE);
    printLine("center=(h,k)````radius=r");
    if (level == 3) completeTheSquares(h, k);
    explain(" This equation is in standard form.");
    skip1line();
    // The minus signs belong to the general form, so the braces take h and k themselves: a centre
    // of -3 shows as a minus followed by -3.
    printLine("(x-{" + bare(h) + "})" + SQUARE + "+(y-{" + bare(k) + "})" + SQUARE + "=r" + SQUARE);
    skip1line();
    printLine("h=" + bare(h) + "`````k=" + bare(k), 1, true);
    explain(" For the coordinates of the center use the OPPOSITES of the numbers after to x and y.");
    skip1line();
    printAt("tab3.5", CPT);
    plot(CPT);
    explain(" The center is:" + CPT);
    explain(" Click on see next step to see the circle. ");
}

// ANS already holds the radius as text, so it is printed as the root of the squared radius: 16 in
// brackets, then 4.
void radiusSteps(std::int32_t h, std::int32_t k, std::int32_t r)
{
    showgraph();
    if (level == 4) completeTheSquares(h, k);
    explain(" This equation is in standard form.");
    CENTER = "tab3.5";
    skip1line();
    printLine("[" + num(r * r) + "]");
    explain(" The radius is the square root of the constant on the right side.");
    steps::printBeside("=" + ANS);
    explain(" The radius=" + num(r));
    explain(" Click on see next step to see the circle. ");
    plot(POINT);
}

void standardFormSteps(std::int32_t h, std::int32_t k, std::int32_t r)
{
    CENTER = "tab3";
    printLine("(x-h)" + SQUARE + "+(y-k)" + SQUARE + "=r" + SQUARE);
    explain(" Start with the general form of the equation of a circle whose center is (h,k) and has a radius =  r");
    plot(POINT);
    printLine("(h,k)=" + POINT);
    printLine("(x-R" + num(h) + "D)" + SQUARE + "+(y-R" + num(k) + "D)" + SQUARE + "=r" + SQUARE, 0.9, true);
    explain(" Replace: h=" + num(h) + "  k=" + num(k));
    // A zero coordinate, shown as a subtracted 0 in the line above, collapses here to the plain
    // squared letter.
    const std::string parts = plusSigned(squaredPart("x", h) + "+" + squaredPart("y", k));
    printLine(parts + "=r" + SQUARE);
    explain(" Simplify.");
    auto& g = LFface->graph;
    g.DrawWidth = 4;
    // Draws the radius as a horizontal segment to the right of the centre. It ends at h + r, which
    // the generator keeps within 8.
    g.Line(12.0 * h, 12.0 * k, 12.0 * (h + r), 12.0 * k);
    g.DrawWidth = 3;
    printLine(withoutBlanks(parts + "=R" + num(r) + "D" + SQUARE), 1, true);
    explain(" Now replace the radius, r with " + num(r));
    skip1line();
    printLine(ANS);
    explain(" Simplify.");
}

}  // namespace

void howtoa710()
{
    // The circle is read back rather than drawn anew, so a710 must have run for the same problem.
    const std::int32_t h = X(0), k = Y(0);
    const auto r = static_cast<std::int32_t>(RADIUS);
    if (level <= 4) {
        pbY = 0;
        printAt("tab3", PROBLEM);
        if (level == 1 || level == 3) centreSteps(h, k);
        else radiusSteps(h, k, r);
        // Comes after the steps because both end by telling the student that the circle appears
        // next.
        drawTheCircle(h, k, r);
    } else {
        standardFormSteps(h, k, r);
    }
    ch07::endSolution();
}

}  // namespace vovevez
