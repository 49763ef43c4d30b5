// Section 3.3's worked solution: the dispatch, the graph of both lines, and the scripts of levels
// 1 to 4 (checking a point, solving by addition, classifying a system, and the addition method
// done twice when the solution has fractions). Each explanation is one step.
#include <cmath>
#include <string>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/common.h"
#include "chapters/ch03/s03_linear_systems.h"
#include "core/filter.h"
#include "core/text_edit.h"
#include "core/shared_state.h"
#include "graphing/answer_lines.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace ch03 {

namespace {

void drawInQuickGraph(const std::string& kind, double slope, double intercept, std::int32_t colour)
{
    CPTgraph = kind;
    m9 = slope;
    b9 = intercept;
    GraphColor = colour;
    QuickGraph();
}

// The line a x + b y = right as y = -a/b x + right/b, or as the vertical x = right when b is 0
// (a is then 1 in every system of the section).
void drawLine(std::int32_t a, std::int32_t b, std::int32_t right, std::int32_t colour)
{
    if (b != 0) drawInQuickGraph("line", -static_cast<double>(a) / b, static_cast<double>(right) / b, colour);
    else drawInQuickGraph("vertical", 0, right, colour);
}

constexpr std::int32_t green = 65280;
constexpr std::int32_t red = 255;

}  // namespace

void graphBothLines(const Coefficients& c)
{
    drawLine(c(1), c(2), c(3), green);
    explain("Here's the graph of the first equation, in green.");
    drawLine(c(4), c(5), c(6), red);
    explain("Here's the graph of the second equation, in red.");
}

void graphPoint(double x, double y) { drawInQuickGraph("point", x, y, 0); }

namespace {

const std::string notOpposites = " The coefficients of the y-terms are NOT opposites.";
const std::string blackPoint = "And finally, here's the (Black) point on BOTH lines. "
                               "The coordinates of the point of intersection is the solution to the system.";

bool hasComma(const std::string& text) { return text.find(',') != std::string::npos; }

// The multipliers that make the y-terms opposite: c(5) for the first equation and -c(2) for the
// second, both made positive when both are negative.
std::pair<std::int32_t, std::int32_t> yMultipliers(const Coefficients& c)
{
    auto first = static_cast<std::int32_t>(platform::roundHalfEven(static_cast<double>(c(2)) * c(5) / c(2)));
    auto second = static_cast<std::int32_t>(platform::roundHalfEven(-static_cast<double>(c(2)) * c(5) / c(5)));
    if (first < 0 && second < 0) {
        first = -first;
        second = -second;
    }
    return {first, second};
}

// Names the two multipliers, each sentence on its row; `indent` opens the second.
void explainMultipliers(std::int32_t first, std::int32_t second, const std::string& indent)
{
    explain(" Multiply the entire 1st equation by " + n(first) + "\r" + indent + "Multiply the entire 2nd equation by " +
            n(second));
}

void multiply(Coefficients& c, std::int32_t first, std::int32_t second)
{
    for (int m = 1; m <= 3; ++m) c(m) *= first;
    for (int m = 4; m <= 6; ++m) c(m) *= second;
}

// An equation with its y-term marked red, after blank2PLUS; `first` is the x-coefficient's text.
std::string markedEquation(const std::string& first, std::int32_t b, std::int32_t right)
{
    v = first + "xR" + n(b) + "yD=" + n(right);
    blank2PLUS();
    return v;
}

// The two marked lines, the second ruled under, at `column` (none: the column in force).
void markedLines(const Coefficients& c, bool plainFirst, const std::string& column)
{
    const std::string p = markedEquation(plainFirst ? t(c(1)) : n(c(1)), c(2), c(3));
    const std::string Q = markedEquation(plainFirst ? t(c(4)) : n(c(4)), c(5), c(6));
    line(p, column + " C P");
    line(Q, column + " U C P");
}

// The x found put back into the equation a x + b y = right (shown as `equation`), in smaller
// print, worked down to y. The first and the second equation differ in a few print calls.
void backSubstitution(const std::string& equation, std::int32_t a, std::int32_t b, std::int32_t right, bool second)
{
    const std::int32_t x = linearSystem.cptX1;
    line(equation, second ? "Z tab2 F P" : "Z tab2 P");
    line(n(a) + "(" + n(x) + ")" + n(b) + "y=" + n(right), "Z B tab2 F P");
    line(n(a * x) + n(b) + "y=" + n(right), "Z B tab2 F P");
    line(n(b) + "y=" + n(right) + n(-a * x), "Z B tab2 F P");
    line(n(b) + "y=" + n(right - a * x), second ? "Z B F P" : "Z B tab2 F P");
    if (b == 1) return;
    if (second) line("y=" + n(linearSystem.cptY1), "Z B tab2 F P");
    else line("y=" + t(linearSystem.cptY1), "Z P");
}

// Adds the two equations, whose y-coefficients are opposite, and finishes: x from the sum, y from
// each equation in turn, the point; or, when x cancels too, the TRUE or FALSE equation 0 = k.
void additionFinish(const Coefficients& c)
{
    const auto& e = linearSystem;
    const std::int32_t x = e.cptX1;
    if (c(1) + c(4) == 0) {
        line(n(c(1) + c(4)) + "x" + n(c(2) + c(5)) + "y=" + n(c(3) + c(6)), "B =tab1 P");
        line("0=" + n(c(3) + c(6)), "F =tab1 P");
        explain(" If we add the equations BOTH the x and y-terms will cancel.");
        if (c(3) + c(6) != 0) {
            explain("  The resulting equation 0=" + n(c(3) + c(6)) +
                    " is, however, a FALSE equation. Therefore, the system of equations is inconsistent.");
            explain(" Inconsistent means that the graphs of the 2 equations would show that the 2 lines are "
                    "parallel. Parallel lines never cross. Therefore the is no solution to the system.");
        } else {
            explain("  The resulting equation 0=0 is, however, a TRUE equation. Therefore, the system of "
                    "equations is dependent.");
            explain(" Dependent means that the graphs of the 2 equations would show that the 2 lines are the "
                    "same. Therefore, the solutions are the points that satisfy the first equation (or the "
                    "second).");
        }
        return;
    }
    explain(" The coefficients of the variable y are opposites. If we add the equations the y-terms will cancel.");
    line(n(c(1) + c(4)) + "xRX" + n(c(2) + c(5)) + "D=" + n(c(3) + c(6)), "B =tab1 C P");
    explain(" The new equation only has x.");
    line("x=" + n(static_cast<double>(c(3) + c(6)) / (c(1) + c(4))), "B tab.5 P");
    explain(" Solve the new equation for x.");

    pbY = pbyLAST;
    backSubstitution(e.Poly2, c(1), c(2), c(3), false);
    explain(" Replace x with" + n(x) + " in the 1st equation to solve for y.");

    skipRow();
    backSubstitution(e.Poly4, c(4), c(5), c(6), true);
    explain(" Or, replace x with" + n(x) + " in the 2nd equation to solve for y.");

    if (hasComma(ANS)) {
        BACKSKIP(-5);
        line(ANS, "tab.5 P");
        explain(" Write the solution as a point.");
        explain("Since a solution exists and it is a point, then the system is consistent.");
    }
}

// One equation a x + b y = right checked at the point: substituted, multiplied, added, and the
// verdict, at `column`.
void checkEquation(std::int32_t a, std::int32_t b, std::int32_t right, std::int32_t px, std::int32_t py,
                   const std::string& column)
{
    line(n(a) + "(" + n(px) + ")" + n(b) + "(" + n(py) + ")=" + n(right), "B F " + column + " P");
    PAWS();
    line(n(a * px) + n(b * py) + "=" + n(right), "B F " + column + " P");
    PAWS();
    line(n(a * px + b * py) + "=" + n(right), "B F " + column + " P");
    line(a * px + b * py == right ? "YES" : "NO", (column[0] == '=' ? column.substr(1) : column) + " P");
    PAWS();
}

}  // namespace

void checkPoint()
{
    const auto& e = linearSystem;
    const Coefficients& c = e.c;
    const bool yes = ANS == "yes";
    const std::int32_t px = yes ? e.cptX1 : e.X1;
    const std::int32_t py = yes ? e.cptY1 : e.Y1;
    explain(" Check that x=" + n(px) + " and y=" + n(py) + " is a solution to BOTH equations.");
    explain(" Replace x with" + n(px) + " and y with" + n(py) + " in each equation.");
    line("Rg" + e.Poly2 + "D", "C P");
    checkEquation(c(1), c(2), c(3), px, py, "=tab.5");
    pbY = pbyLAST;
    line("R" + e.Poly4 + "D", "C tab2 P");
    checkEquation(c(4), c(5), c(6), px, py, "tab2");
    const std::string is = yes ? "IS" : "IS NOT";
    explain(" Since the point's coordinates " + std::string(yes ? "DO" : "DO NOT") + " satisfy BOTH " +
            " equations, the answer is:" + ANS + " the point " + is + " a solution to the system of equations.");
    graphBothLines(c);
    graphPoint(px, py);
    explain("And finally, here's the point in question.");
    explain(" Note that the point " + is + " on BOTH " + " lines, and thus the answer is:" + ANS + " the point " + is +
            " a solution to the system of equations.");
}

void solveByAddition()
{
    const auto& e = linearSystem;
    Coefficients c = e.c;
    if (TIPE == 1) {
        markedLines(c, false, "=tab1");
        additionFinish(c);
    } else if (TIPE == 2 || TIPE == 3) {
        explain(notOpposites);
        const auto times = static_cast<std::int32_t>(platform::roundHalfEven(-static_cast<double>(c(2)) / c(5)));
        line(n(1) + "(" + e.Poly2 + ")" + "\r" + n(times) + "(" + e.Poly4 + ")", "P");
        multiply(c, 1, times);
        skipRow();
        markedLines(c, false, "=tab1");
        explain(" Multiply the entire 2nd equation by " + n(times) + " to make the y-terms opposite.");
        additionFinish(c);
    } else if (TIPE == 4 || TIPE == 5) {
        explain(notOpposites);
        const auto [first, second] = yMultipliers(c);
        explainMultipliers(first, second, " ");
        line(t(first) + "(" + e.Poly2 + ")" + "\r" + t(second) + "(" + e.Poly4 + ")", "P");
        multiply(c, first, second);
        skipRow();
        markedLines(c, true, "");
        additionFinish(c);
    }
    graphBothLines(c);
    graphPoint(e.cptX1, e.cptY1);
    explain(blackPoint);
}

void classifySystem()
{
    const auto& e = linearSystem;
    Coefficients c = e.c;
    explain(notOpposites);
    const auto [first, second] = yMultipliers(c);
    explainMultipliers(first, second, " ");
    skipRow();
    line(n(first) + "(" + e.Poly2 + ")" + "\r" + n(second) + "(" + e.Poly4 + ")", "P");
    multiply(c, first, second);
    skipRow();
    markedLines(c, false, "=tab1");
    additionFinish(c);
    graphBothLines(c);
    if (ANS == "consistent") {
        graphPoint(e.cptX1, e.cptY1);
        explain("The lines intersect at one point.The coordinates of the point of intersection is the solution "
                "to the system. This system is 'consistent.'");
    } else if (ANS == "inconsistent") {
        explain("The lines are parallel and never intersect.There is NO solution to the system. This system is "
                "called 'inconsistent.'");
    } else if (ANS == "dependent") {
        // The first line again, a little higher, so that both overlapping lines show.
        drawInQuickGraph("line", -static_cast<double>(c(1)) / c(2), static_cast<double>(c(3)) / c(2) + 0.2, green);
        explain("The lines OVERLAP. You can say that they are BOTH the same line. There are MANY solutions to the "
                "system. All points that lie on EITHER line are solutions. Such a system is said to be "
                "'dependent.'");
    }
}

void solveSystemWithFractions()
{
    const auto& e = linearSystem;
    Coefficients c = e.c;
    explain(notOpposites);
    auto [first, second] = yMultipliers(c);
    explainMultipliers(first, second, "     ");
    skipRow();
    line(n(first) + "(" + e.Poly2 + ")" + "\r" + n(second) + "(" + e.Poly4 + ")", "P");
    multiply(c, first, second);
    skipRow();
    markedLines(c, false, "=tab1");
    explain(" The coefficients of the variable y are opposites. If we add the equations the y-terms will cancel.");
    line(n(c(1) + c(4)) + "xRX" + n(c(2) + c(5)) + "D=" + n(c(3) + c(6)), "B =tab1 C P");
    explain(" The new equation only has x.");
    line("x=" + n(c(3) + c(6)) + "\\" + n(c(1) + c(4)), "B tab.5 P");
    line("x=" + e.P1, "tab.5 P");
    explain(" Solve the new equation for x.");
    explain(" Since the value of x is a fraction it will be easier to find y the same way we found x. That is, "
            "let's start with the original system and make the x-terms opposites.");

    // The second elimination starts again from the system as stated, at the top of the box.
    pbY = 0;
    explain(" Let's make the coefficients of the x-terms opposites.");
    c = e.c;
    first = static_cast<std::int32_t>(platform::roundHalfEven(static_cast<double>(c(1)) * c(4) / c(1)));
    second = static_cast<std::int32_t>(platform::roundHalfEven(-static_cast<double>(c(1)) * c(4) / c(4)));
    explainMultipliers(first, second, " ");
    line(n(first) + "(" + e.Poly2 + ")", "tab3 P");
    line(n(second) + "(" + e.Poly4 + ")", "tab3 P");
    multiply(c, first, second);
    skipRow();
    markedLines(c, false, "tab2");
    explain(" The coefficients of the variable x are opposites. If we add the equations the x-terms will cancel.");
    line("RX" + n(c(1) + c(4)) + "xD" + n(c(2) + c(5)) + "y=" + n(c(3) + c(6)), "B tab2 C P");
    explain(" The new equation only has y.");
    line("y=" + n(c(3) + c(6)) + "\\" + n(c(2) + c(5)), "B tab2 P");
    line("y=" + e.P2, "tab2 P");
    explain(" Solve the new equation for y.");
    skipRow();
    line(ANS, "tab2 P");
    explain(" Write the solution as a point.");
    graphBothLines(c);
    graphPoint(static_cast<double>(e.n1) / e.d1, static_cast<double>(e.n2) / e.d2);
    explain(blackPoint);
}

}  // namespace ch03

void howtoa303()
{
    if (level >= 1 && level <= 7) {
        // The working starts on the row below the problem and its bar (one row higher it would be
        // drawn over the bar); the scripts come back to this row for their second column.
        pbyLAST = static_cast<std::int16_t>(pbY);
        switch (level) {
        case 1: ch03::checkPoint(); break;
        case 2: ch03::solveByAddition(); break;
        case 3: ch03::classifySystem(); break;
        case 4: ch03::solveSystemWithFractions(); break;
        default: ch03::solveBySubstitution(); break;
        }
    }
    ch03::endSolution();
}

}  // namespace vovevez
