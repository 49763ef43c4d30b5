// Section 8.6: geometry word problems. A rectangle whose length is described by its width with
// the perimeter given (level 1), whose sides stand in a ratio or a percentage (level 2), or whose
// sides are both changed (level 3); a triangle whose sides (level 4) or angles (level 5) are
// described by one another; an isosceles triangle by its sides (level 6) and by its angles
// (level 7). The numbers are drawn first, so every equation has a whole solution. The worked
// solution starts from the formula, names x, solves the linear equation and, for the rectangle
// of level 1 and the triangles of levels 4 and 5, draws the figure in the figure window.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "boxes/figure_box.h"
#include "chapters/ch08/ch08.h"
#include "chapters/ch08/side_changes.h"
#include "chapters/ch08/rate_table.h"
#include "core/built_text.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "graphing/figures.h"
#include "lesson/lesson_cycle.h"
#include "graphing/rotated_labels.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using steps::explain;
using steps::printLine;
using texts::bare;
using texts::cleaned;
using texts::num;
using texts::plusSigned;
using texts::signedClean;

// The words of the size of the addend b0 (0 to 3).
const char* const differenceWords[] = {"", "one", "two", "three"};

// The change texts of level 3 (length, then width), kept apart from the solution's work text Q.
std::string lengthChange, widthChange;

std::string pairAnswer(std::int32_t first, std::int32_t second) { return bare(first) + "," + bare(second); }

bool levelOneOrThree()
{
    d1 = 2 * X(2) + 2 * X(1);
    if (level == 3) {
        redrawWhile(RedrawRule::keepAnswerRight, [] { ch08::drawSideChange(a1, R); }, [] { return a1 + b0 == 0; });
        redrawWhile(RedrawRule::keepAnswerRight, [] { ch08::drawSideChange(b1, Q); }, [] { return b1 == std::abs(a1); });
        // The changed length stays a length (the changed width always does: W >= 5, b1 >= -4).
        if (X(2) + a1 < 1) return false;
        d1 = 2 * (X(2) + a1) + 2 * (X(1) + b1);
    }
    p = bare(d1);
    if (level == 1) {
        PROBLEM = "The perimeter of a rectangle is " + p + ". The length is " + v9 + v8 + " the width.";
        INSTRUCTIONS = "Find the width and the length. Separate them with a comma.";
    } else {
        PROBLEM = "The length of a rectangle is " + v9 + v8 + " the width. If the length is " + R + " and the width is " +
                  Q + " then the " + "perimeter is " + p + ".";
        INSTRUCTIONS = "Find the width and the length of the" " original rectangle. Separate them with a comma.";
        lengthChange = R;
        widthChange = Q;
    }
    // Width first, as the instruction asks; the other order is another rectangle.
    ANS = CPT = pairAnswer(X(1), X(2));
    return true;
}

bool levelTwo()
{
    maxTIPE = 3;
    getTIPE();
    if (TIPE == 1) {
        redrawWhile(
            RedrawRule::keepAnswerRight,
            [] {
                N0 = randomWhole(3, 6);
                redrawWhile(RedrawRule::keepAnswerRight, [] { D0 = randomWhole(3, 6); }, [] { return D0 == N0; });
                nocf();
            },
            [] { return N0 == 1; });
        AMT1 = randomWhole(5, 12);
        X(1) = AMT1 * N0;
        X(2) = AMT1 * D0;
    } else {
        if (TIPE == 2) {
            N0 = 10 * randomWhole(3, 9);
            D0 = 10 * randomWhole(1, 6);
        } else {
            N0 = 4 * randomWhole(3, 9);
            D0 = 25 * randomWhole(1, 2);
        }
        X(1) = N0;
        X(2) = N0 * D0 / 100;
    }
    d1 = 2 * X(2) + 2 * X(1);
    p = bare(d1);
    PROBLEM = "The perimeter of a rectangle is " + p +
              (TIPE == 1 ? ". The ratio of its length to its width is " + num(N0) + " to" + num(D0) + "."
                         : ". The length is " + bare(D0) + "%" + " of the width.");
    // Length first, as the instruction asks: X(1) is the length in type 1 and the width in types
    // 2 and 3.
    ANS = CPT = TIPE == 1 ? pairAnswer(X(1), X(2)) : pairAnswer(X(2), X(1));
    INSTRUCTIONS = "Find the length and the width. Separate them with a comma.";
    return true;
}

bool levelFour()
{
    X(1) = randomWhole(10, 29);
    X(2) = a0 * X(1);
    X(3) = X(2) + b0;
    d1 = X(1) + X(2) + X(3);
    p = bare(d1);
    PROBLEM = "One side of a triangle is " + v8 + " the second " + "side. The third side is " +
              (b0 != 0 ? v9 : std::string("the same as")) + " the first side. " + "The perimeter is " + p + ".";
    const auto sides = [](int a, int b, int c) { return bare(X(a)) + "," + bare(X(b)) + "," + bare(X(c)); };
    ANS = CPT = sides(1, 2, 3);
    ALT(1) = sides(1, 3, 2);
    ALT(2) = sides(2, 3, 1);
    ALT(3) = sides(2, 1, 3);
    ALT(4) = sides(3, 1, 2);
    ALT(5) = sides(3, 2, 1);
    INSTRUCTIONS = "Find all three sides of the triangle. Separate them with a comma.";
    return true;
}

bool levelFive()
{
    maxTIPE = 4;
    getTIPE();
    if (a0 < 2) return false;
    v8 = bare(a0) + " times";
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            X(2) = randomWhole(10, 179);
            X(1) = a0 * X(2);
            X(3) = 180 - X(1) - X(2);
        },
        [] { return X(3) < 1; });
    const bool moreThanFirst = TIPE == 1 || TIPE == 3;
    if (moreThanFirst) {
        b0 = X(3) - X(1);
        if (b0 < 1) return false;
        v9 = bare(b0) + " more than ";
    } else {
        b0 = X(3) - X(2);
        if (b0 >= 0) return false;
        v9 = bare(-b0) + " less than ";
    }
    p = v9;
    PROBLEM = "One angle (the first) of a triangle is " + v8 + " the second " + "angle. The third angle is " + v9 +
              (moreThanFirst ? "the first angle." : "the second angle.");
    ANS = CPT = bare(X(2));
    INSTRUCTIONS = "Find the second angle.";
    return true;
}

bool levelSix()
{
    X(1) = X(2) = randomWhole(10, 29);
    X(3) = a0 * X(1) + b0;
    // Only a third side shorter than the two equal sides together makes a triangle.
    if (X(3) >= 2 * X(1)) return false;
    d1 = X(1) + X(2) + X(3);
    p = bare(d1);
    PROBLEM = "An isosceles triangle has 2 equal sides. " "The length of the third (unequal side) is " + v9 + v8 +
              " each of the equal sides. " + "The perimeter is " + p + ".";
    ANS = CPT = bare(X(1));
    INSTRUCTIONS = "Find the length of each of the equal sides.";
    return true;
}

bool levelSeven()
{
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            X(1) = randomWhole(10, 129);
            X(2) = X(1);
            X(3) = 180 - X(1) - X(2);
        },
        [] { return X(3) < 1; });
    b0 = X(3) - X(2);
    v9 = num(std::abs(b0)) + (b0 > 0 ? " more than " : " less than ");
    PROBLEM = "An isosceles triangle has 2 equal angles. " "The measure of the third (unequal angle) " " is" + v9 +
              " each of the equal angles. ";
    ANS = CPT = bare(X(1));
    INSTRUCTIONS = "Find the measure of each of the equal angles.";
    return true;
}

// One pass of the draw: false when the problem of the level cannot be made from it.
bool geometryAttempt()
{
    X(1) = randomWhole(5, 14);
    a0 = randomWhole(1, 4);
    v8 = ch08::multiplierWord(a0);
    b0 = randomWhole(0, 3);
    v9 = differenceWords[b0];
    if (level == 6) {
        // Two types: the third side less than, or more than, once or twice an equal side.
        maxTIPE = 2;
        getTIPE();
        if (b0 == 0 || a0 > 2) return false;
        if (TIPE == 1) {
            b0 = -b0;
            v9 += " less than ";
        } else {
            v9 += " more than ";
        }
    } else if (level != 2 && level != 5) {
        maxTIPE = 3;
        getTIPE();
        if ((TIPE == 1) != (b0 == 0)) return false;
        if (TIPE == 2) {
            b0 = -b0;
            v9 += " less than ";
        } else if (TIPE == 3) {
            v9 += " more than ";
        }
    }
    X(2) = a0 * X(1) + b0;
    if (X(2) == X(1)) return false;
    if ((level == 4 || level == 7) && a0 < 2) return false;
    switch (level) {
    case 1:
    case 3: return levelOneOrThree();
    case 2: return levelTwo();
    case 4: return levelFour();
    case 5: return levelFive();
    case 6: return levelSix();
    default: return levelSeven();
    }
}

// --- The worked solution ----------------------------------------------------------------------

void column(const char* at) { CENTER = at; }

// A label line: plain text straight onto the problem box at the start of the current row, which
// it ends.
void labelLine(const std::string& text)
{
    platform::PictureBox& box = LFface->pbox;
    box.CurrentX = 100;
    box.CurrentY = pbY;
    box.Print(text);
    pbY = pbY + PBOXTH;
}

// Plain text in the figure window at a point of its scale.
void figureText(double x, double y, const std::string& text)
{
    FigureBox->CurrentX = x;
    FigureBox->CurrentY = y;
    FigureBox->Print(text);
}

std::string lengthInX() { return signedClean(num(a0) + "x" + (b0 != 0 ? num(b0) : "")); }

void lengthDescribed()
{
    explain(" Now, the length is " + v9 + v8 + " the width." + "Since the width = x, we have " + " the length is " + v9 +
            v8 + " x ... " + "so let " + Q + " = the length.");
}

// The width found and the length from it; Q holds the length in x.
void closingBlock()
{
    B = b0 != 0 ? plusSigned(num(b0)) : "";
    printLine(cleaned("x=" + num(c0)));
    std::string line = Q + "=length ";
    if (a0 != 1) line += "=" + bare(a0) + "(" + bare(c0) + ")" + B;
    line += "=" + bare(c0 * a0) + B;
    if (!B.empty()) line += "=" + bare(c0 * a0 + b0);
    printLine(line);
    skip1line();
    printLine(CPT + " is the width and length");
    explain("Substitute " + bare(c0) + " to find the length.");
}

void rectangleByWidth()
{
    ShowFigureBox();
    y1 = X(1);
    x1 = X(2);
    drawFBOXrectangle();
    printLine("2L+2W=P");
    explain(" The problem uses the perimeter. Start " "with the formula 2L+2W=P");
    printLine("2L+2W=" + p);
    explain("  Replace P with " + p);
    printLine("2L+2x=" + p);
    X0 = -5;
    Y0 = -1;
    v = "width=x";
    RotateFbox();
    explain(" Since the length is described in terms of the " "width, let x=the width.");
    Q = lengthInX();
    printLine("2(" + Q + ")+2x=" + p);
    figureText(0, -1, "length=" + Q);
    lengthDescribed();
    const std::string addend = b0 != 0 ? num(2 * b0) : "";
    printLine(signedClean(num(2 * a0) + "x" + addend + "+2x=" + p));
    explain(" Solve for x, the width.");
    printLine(signedClean(num(2 * a0 + 2) + "x" + addend + "=" + p));
    if (b0 != 0) {
        printLine(signedClean(num(2 * a0 + 2) + "x=" + p + num(-2 * b0)));
        printLine(cleaned(num(2 * a0 + 2) + "x=" + num(d1 - 2 * b0)));
    }
    c0 = (d1 - 2 * b0) / (2 * a0 + 2);
    closingBlock();
}

void rectangleByRatio()
{
    Y0 = pbY;
    printLine("2L+2W=P");
    explain(" The problem uses the perimeter. Start " "with the formula 2L+2W=P");
    printLine(cleaned("2L+2W=" + num(d1)));
    explain("  Replace P with" + num(d1));
    if (TIPE == 1) {
        labelLine("Length=" + num(N0) + "x");
        labelLine("Width=" + num(D0) + "x");
        pbY = Y0;
        column("tab2");
        explain(" Since the ratio of the length to the width " "is " + num(N0) + " to" + num(D0) + " we write " +
                "this algebraically: " + num(N0) + "x to" + num(D0) + "x" + ". Replace L with" + num(N0) +
                "x and W with" + num(D0) + "x");
        printLine(cleaned("2(" + num(N0) + "x)+2(" + num(D0) + "x) = " + num(d1)));
        explain(" Now, we solve for x.");
        printLine(signedClean(num(2 * N0) + "x" + num(2 * D0) + "x = " + num(d1)));
        printLine(cleaned(num(2 * (N0 + D0)) + "x = " + num(d1)));
        printLine(cleaned("x=" + num(d1) + "\\" + num(2 * (N0 + D0))));
        printLine(cleaned("x=" + num(AMT1)));
        explain(" We're not done yet. x=" + num(AMT1) + ". However, the length is not x, it's" + num(N0) +
                "x, that is " + num(N0) + "(" + bare(AMT1) + ")=" + bare(N0 * AMT1));
        skip1line();
        printLine(cleaned("length=" + num(N0) + "(" + num(AMT1) + ")"));
        printLine("length=" + bare(N0 * AMT1));
        // The answer is the length and the width: the width follows from x as the length does.
        printLine(cleaned("width=" + num(D0) + "(" + num(AMT1) + ")"));
        printLine("width=" + bare(D0 * AMT1));
        explain("length=" + bare(N0 * AMT1) + ", width=" + bare(D0 * AMT1));
        return;
    }
    const std::string share = ch08::n(D0 / 100.0);
    printLine("2L+2x=" + p);
    explain("Let x= the width");
    printLine("2(" + share + "x)+2x=" + p);
    explain("Since the Length is " + bare(D0) + "%" + " of the width, let " + "the Length be " + share + "x");
    printLine(texts::withoutBlanks(ch08::n(2 * D0 / 100.0) + "x+2x=" + p));
    explain("Multiply.");
    P0 = bare(d1);
    Q1 = 2 * D0 % 100 == 0 ? 1 : 10;
    if (Q1 == 10) {
        printLine(ch08::n(2 * Q1 * D0 / 100.0) + "x+" + bare(2 * Q1) + "x=" + num(d1 * Q1));
        explain("Multiply all terms by " + bare(Q1));
    }
    printLine(ch08::n(2 * Q1 * D0 / 100.0 + 2 * Q1) + "x=" + num(d1 * Q1));
    explain("Combine.");
    printLine("x=" + bare(X(1)) + "`" + "width");
    explain("Divide.");
    printLine(texts::withoutBlanks("length=" + share + "(" + bare(X(1)) + ")=" + bare(X(2))));
    explain("The length is " + bare(D0) + "% of the width.");
    printLine(CPT + " is the length and width");
    explain("Write the length first, then the width, as the problem asks.");
}

void changedRectangle()
{
    Y0 = pbY;
    const std::string letX = " Since the length is described in terms of the " "width, let x=the width.";
    explain(letX);
    labelLine("original");
    labelLine("width=x");
    explain(letX);
    Q = lengthInX();
    lengthDescribed();
    labelLine("length=" + Q);
    lengthDescribed();
    P1 = signedClean(num(a0) + "x" + num(a1 + b0));
    labelLine("new");
    labelLine("length=" + P1);
    explain(" Now, the original length is " + lengthChange + "\r" + Q + plusSigned(num(a1)) + "=" + P1);
    P2 = signedClean("x" + num(b1));
    labelLine("width=" + P2);
    explain(" And the width " + widthChange + " =" + P2);
    pbY = Y0;
    column("tab2");
    printLine("2L+2W=" + p);
    explain(" The new perimeter is " + p);
    printLine("2(" + P1 + ")+2(" + P2 + ")=" + p);
    explain(" Replace L and W.");
    printLine(signedClean(num(2 * a0) + "x" + num(2 * (a1 + b0)) + "+2x" + num(2 * b1) + "=" + p));
    explain(" Solve for x, the original width.");
    const std::int32_t constant = 2 * (a1 + b0) + 2 * b1;
    printLine(signedClean(num(2 * a0 + 2) + "x" + num(constant) + "=" + num(d1)));
    printLine(signedClean(num(2 * a0 + 2) + "x=" + num(d1) + num(-constant)));
    printLine(signedClean(num(2 * a0 + 2) + "x=" + num(d1 - constant)));
    c0 = (d1 - constant) / (2 * a0 + 2);
    closingBlock();
}

// The triangle in the figure window: side c (MAG3) along the base from A, side b (MAG2) rising
// from A at ANGLE1, side a closing it at B, whose angle is ANGLE2.
void drawTriangle()
{
    ShowFigureBox();
    drawFBOXtriangle();
}

// The angle opposite `opposite` in the triangle with the other two sides.
double angleOpposite(double opposite, double first, double second)
{
    side = opposite;
    Side1 = first;
    Side2 = second;
    GetAngle();
    return ANGLE;
}

void triangleBySides()
{
    P1 = cleaned(num(a0) + "x");
    P2 = signedClean(num(a0) + "x" + (b0 != 0 ? num(b0) : ""));
    MAG1 = static_cast<std::int16_t>(X(1));
    MAG2 = static_cast<std::int16_t>(X(2));
    MAG3 = static_cast<std::int16_t>(X(3));
    ANGLE1 = angleOpposite(MAG1, MAG2, MAG3);
    ANGLE2 = angleOpposite(MAG2, MAG1, MAG3);
    ANGLE3 = angleOpposite(MAG3, MAG1, MAG2);
    angA.clear();
    angB.clear();
    angC.clear();
    sideA = "x";
    sideB = P1;
    sideC = P2;
    drawTriangle();
    printLine("a+b+c=P");
    explain(" Call the sides of the triangle a,b and c." "The perimeter of the triangle would be a+b+c");
    printLine("a+b+c=" + p);
    explain(" The perimeter is " + p + " replace P with " + p);
    printLine("a+x+c=" + p);
    explain(" Call the second side x and replace in the formula.");
    printLine(P1 + "+x+c=" + p);
    explain(" The first side is " + v8 + " the second. " + "Call it " + P1);
    printLine(P1 + "+x+" + P2 + "=" + p);
    explain(" The third side is " + (b0 != 0 ? v9 : std::string("the same as")) + " the first. " + "Call it " + P2);
    printLine(signedClean(num(2 * a0 + 1) + "x" + num(b0) + "=" + p));
    printLine(signedClean(num(2 * a0 + 1) + "x=" + num(X(1) + X(2) + X(3) - b0)));
    printLine("x=" + bare(X(1)) + "```(the second side)");
    explain(" Solve the equation for x the second side.");
    printLine(bare(a0) + "x=" + bare(a0) + "(" + bare(X(1)) + ")=" + bare(X(2)) + "```(the first side)");
    explain("The first side is " + bare(a0) + " times the second.");
    printLine(bare(X(2)) + (b0 != 0 ? plusSigned(num(b0)) : "") + "=" + bare(X(3)) + "```(the third side)");
    const std::string what = X(2) == X(3) ? " the same as"
                             : b0 >= 0    ? bare(b0) + " more than"
                                          : bare(-b0) + " less than";
    explain("The third side is " + what + " the first side.");
    printLine("answer=" + ANS);
    explain("List all three sides.");
}

// The third angle's expression and the lines that solve for the second angle: the third angle is
// b0 more than the first (a0 x + b0) or |b0| less than the second (x + b0).
void anglesSolved(bool moreThanFirst, std::int32_t coefficient)
{
    printLine(P1 + "+x+" + P2 + "=180");
    explain(" The third angle is " + p + (moreThanFirst ? " the first. " : " the second. ") + "Call it " + P2);
    printLine(signedClean(num(coefficient) + "x" + num(b0) + "=180"));
    printLine(signedClean(num(coefficient) + "x=180" + num(-b0)));
    printLine(signedClean(num(coefficient) + "x=" + num(180 - b0)));
}

void triangleByAngles()
{
    const bool moreThanFirst = TIPE == 1 || TIPE == 3;
    P1 = cleaned(num(a0) + "x");
    P2 = signedClean((moreThanFirst ? num(a0) + "x" : std::string("x")) + num(b0));
    ANGLE1 = X(1);
    ANGLE2 = X(2);
    ANGLE3 = X(3);
    // The sides from the angles by the law of sines, on a base AB of 100.
    const double radians = std::acos(-1.0) / 180;
    const double base = 100;
    const double b = base * std::sin(X(2) * radians) / std::sin(X(3) * radians);
    MAG3 = static_cast<std::int16_t>(base);
    MAG2 = static_cast<std::int16_t>(platform::roundHalfEven(b));
    angA = P1;
    angB = "x";
    angC = P2;
    sideA.clear();
    sideB.clear();
    sideC.clear();
    drawTriangle();
    printLine("A+B+C=180");
    explain(" Call the angles of the triangle A,B and C." "The sum of the 3 angles of the triangle " "is ALWAYS 180, so "
            "we have our formula.");
    printLine("A+x+C=180");
    explain(" Call the second angle x and replace in the formula.");
    printLine(P1 + "+x+C=180");
    explain(" The first angle is " + v8 + " the second. " + "Call it " + P1);
    anglesSolved(moreThanFirst, moreThanFirst ? 2 * a0 + 1 : a0 + 2);
    printLine("x=" + CPT);
    explain(" Solve the equation for x the second angle.");
}

void isoscelesBySides()
{
    printLine("a+b+c=P");
    explain(" Call the sides of the triangle a,b and c," " where a and b are the equal sides." "The perimeter of the "
            "triangle would be a+b+c");
    printLine("a+b+c=" + p);
    explain(" The perimeter is " + p + " replace P with " + p);
    printLine("x+x+c=" + p);
    explain(" Call each of the equal sides x and replace in the formula.");
    P1 = lengthInX();
    printLine("x+x+" + P1 + "=" + p);
    explain(" The third side is " + v9 + v8 + " each equal side " + "Call it " + P1);
    printLine(signedClean(num(a0 + 2) + "x" + num(b0) + "=" + p));
    printLine(signedClean(num(a0 + 2) + "x=" + num(d1 - b0)));
    printLine("x=" + CPT);
    explain(" Solve the equation for x each of the equal sides.");
}

void isoscelesByAngles()
{
    printLine("A+B+C=180");
    explain(" Call the angles of the triangle A,B and C." "The sum of the 3 angles of the triangle " "is ALWAYS 180, so "
            "we have our formula.");
    printLine("x+x+C=180");
    explain(" Call each of the equal angles x and replace in the formula.");
    P1 = signedClean("x" + num(b0));
    printLine("x+x+" + P1 + "=180");
    explain(" The third angle is " + v9 + " each equal angle. " + "Call it " + P1);
    printLine(signedClean("3x" + num(b0) + "=180"));
    printLine(signedClean("3x=180" + num(-b0)));
    printLine(signedClean("3x=" + num(180 - b0)));
    printLine("x=" + CPT);
    explain(" Solve the equation for x each equal angle.");
}

}  // namespace

void a806()
{
    steps::setLevels(7);
    retryUntil(RedrawRule::keepAnswerRight, geometryAttempt);
}

void howtoa806()
{
    switch (level) {
    case 1: rectangleByWidth(); break;
    case 2: rectangleByRatio(); break;
    case 3: changedRectangle(); break;
    case 4: triangleBySides(); break;
    case 5: triangleByAngles(); break;
    case 6: isoscelesBySides(); break;
    case 7: isoscelesByAngles(); break;
    default: break;
    }
    steps::endSolution();
}

}  // namespace vovevez
