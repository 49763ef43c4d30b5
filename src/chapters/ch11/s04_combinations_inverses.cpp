// Section 11.4: combinations and inverses of functions. Level 1 adds, subtracts, multiplies or
// divides two lines; level 2 composes a line with a line or a parabola; level 3 finds the outer
// function of h = f(g(x)) for a given inner g; level 4 asks whether a function is one-to-one
// (square root, absolute value, line, parabola, cubic); level 5 finds the inverse of a line, a
// half-parabola, a quotient of two lines, a square root or a cube root. The coefficients stay in
// X (f) and Y (g) and are copied into c for the worked solution: c(0..4) = X(0..4), c(5..7) =
// Y(0..2).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch11/ch11.h"
#include "chapters/ch11/common.h"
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

using ch11::bare;
using ch11::cleaned;
using ch11::explain;
using ch11::num;
using ch11::printLine;
using ch11::signedClean;
using ch11::withSign;

// The line a x + b as text (makebino).
std::string binomial(std::int32_t a, std::int32_t b)
{
    // makebino takes its two coefficients from c(0) and c(1) and hands the text back in v, so
    // every call overwrites those cells. This is why a1104 fills c from X and Y only after an
    // attempt has succeeded.
    c(1) = a;
    c(0) = b;
    makebino();
    return v;
}

// The quadratic a x^2 + b x + d as text; CPTpoly holds its comparison form.
std::string quadratic(std::int32_t a, std::int32_t b, std::int32_t d)
{
    // The coefficients travel through k, and CPTpoly belongs to the latest call alone. A caller
    // that wants the comparison form of its answer must therefore build the answer last and read
    // CPTpoly before any further polynomial.
    k(2) = a;
    k(1) = b;
    k(0) = d;
    return ch11::polynomialInX();
}

// Builds both lines from X and Y, then works the answer out of the coefficients rather than the
// texts. Poly1 and Poly2 stay set, because solveSumsAndProducts prints them. With f = 2x+3 and g =
// -4x+1 the sum is -2x+4 and the difference is 6x+2.
void sumsAndProducts()
{
    Poly1 = binomial(X(1), X(0));
    Poly2 = binomial(Y(1), Y(0));
    PROBLEM = "f(x)=" + Poly1 + "\rg(x)=" + Poly2;
    maxTIPE = 4;
    getTIPE();
    switch (TIPE) {
    case 1:
        // Slopes add with slopes and constants with constants. The slopes can cancel: 2x+3 and
        // -2x+1 lead to binomial(0, 4).
        ANS = binomial(Y(1) + X(1), X(0) + Y(0));
        CPT = ANS;
        INSTRUCTIONS = "Find (f+g)(x)";
        break;
    case 2:
        ANS = binomial(X(1) - Y(1), X(0) - Y(0));
        CPT = ANS;
        INSTRUCTIONS = "Find (f-g)(x)";
        break;
    case 3:
        // The middle coefficient joins the outer and inner products. For (2x+3)(-4x+1) it is -4*3
        // + 2*1 = -10, which gives -8x^2-10x+3.
        ANS = quadratic(Y(1) * X(1), Y(1) * X(0) + X(1) * Y(0), X(0) * Y(0));
        CPT = CPTpoly;
        INSTRUCTIONS = "Find (fg)(x)";
        break;
    default:
        ANS = Poly1 + "/" + Poly2;
        // The comparison form wraps numerator and denominator in backslashes of their own, while
        // ANS keeps the plain a/b text for display.
        CPT = "\\" + Poly1 + "\\/\\" + Poly2 + "\\";
        INSTRUCTIONS = "Find (f\\g)(x)";
        break;
    }
}

// Odd types ask for f(g(x)) and even types for g(f(x)). f is a line in types 1 and 2 and a
// parabola in types 3 and 4, while g is a line in all four. No draw is rejected here.
void composites()
{
    maxTIPE = 4;
    getTIPE();
    // The drawn X(2) is never 0, so without this line f would be a parabola in types 1 and 2 as
    // well. The zero also reaches c(2) and through it the worked solution.
    if (TIPE <= 2) X(2) = 0;
    Y(2) = 0;
    Poly1 = quadratic(X(2), X(1), X(0));
    Poly2 = quadratic(Y(2), Y(1), Y(0));
    PROBLEM = "f(x)=" + Poly1 + "\rg(x)=" + Poly2;
    switch (TIPE) {
    // X(1)*(Y(1)x + Y(0)) + X(0), multiplied out. With f = 2x+3 and g = -4x+1 this is -8x+5; the
    // other order in type 2 gives -8x-11.
    case 1: ANS = quadratic(0, Y(1) * X(1), X(1) * Y(0) + X(0)); break;
    case 2: ANS = quadratic(0, Y(1) * X(1), Y(1) * X(0) + Y(0)); break;
    case 3:
        // Squaring g gives Y(1)^2 x^2 + 2 Y(1)Y(0) x + Y(0)^2; X(2) multiplies that, X(1)
        // multiplies g, and X(0) is added. For f = 2x^2+x+3 and g = 3x-1 the coefficients are 18,
        // -12+3 = -9 and 2-1+3 = 4.
        ANS = quadratic(Y(1) * Y(1) * X(2), 2 * X(2) * Y(1) * Y(0) + X(1) * Y(1),
                        Y(0) * Y(0) * X(2) + X(1) * Y(0) + X(0));
        break;
    default: ANS = quadratic(Y(1) * X(2), Y(1) * X(1), Y(1) * X(0) + Y(0)); break;
    }
    // Valid for all four types because the answer was the last polynomial built; Poly1 and Poly2
    // were made before the switch.
    CPT = CPTpoly;
    // The second literal is split after \xFA because a hex escape takes in every hex digit that
    // follows, and f is one. The g in the first literal is not a hex digit, so it needs no split.
    INSTRUCTIONS = std::string("Find the composite function ") + (TIPE % 2 == 1 ? "(f\xFAg)(x)" : "(g\xFA" "f)(x)");
}

// Makes h by putting the line g into an outer function chosen by type: n/x, n/x^n, a square root,
// or x to the power n/(n+1). Returns false when the draw has to be repeated.
bool decomposition()
{
    // X(2) serves as the whole number n here, not as a coefficient. The positive value is written
    // back so that it passes through c to solveDecomposition.
    X(2) = std::abs(X(2));
    maxTIPE = 4;
    getTIPE();
    const std::int32_t n = X(2);
    // With n = 1 the power would be 1 and the question would collapse into type 1, so this draw is
    // rejected.
    if (TIPE == 2 && n == 1) return false;
    if (TIPE == 2) {
        // p is the raised exponent for display and Q the same exponent in comparison form. They
        // are set in types 2 and 4 alone, the two types that read them, and p must survive until
        // the worked solution. For n = 2, type 4 uses the exponent 2\3.
        p = texts::sup(bare(n));
        Q = texts::expo(bare(n));
    } else if (TIPE == 4) {
        p = texts::sup(bare(n) + "\\" + bare(n + 1));
        Q = texts::expo(bare(n) + "\\" + bare(n + 1));
    }
    Poly1 = quadratic(0, X(1), X(0));
    switch (TIPE) {
    case 1:
        PROBLEM = "h(x)=" + cleaned("\\" + num(n) + "/" + Poly1 + "\\") + "\rg(x)=" + Poly1;
        ANS = num(n) + "/x";
        CPT = cleaned("\\" + num(n) + "\\/\\x\\");
        break;
    case 2:
        PROBLEM = "h(x)=" + cleaned("\\" + num(n) + "/(" + Poly1 + ")" + p + "\\") + "\rg(x)=" + Poly1;
        // n is both numerator and exponent in this type: n = 3 gives h = 3/(g)^3 and so f = 3/x^3.
        ANS = num(n) + "/x" + p;
        CPT = cleaned("\\" + num(n) + "\\/\\x" + Q + "\\");
        break;
    case 3:
        PROBLEM = "h(x)=" + cleaned("[" + Poly1 + "]") + "\rg(x)=" + Poly1;
        // Square brackets are the display form of a square root; the comparison form spells it
        // sqr[...].
        ANS = "[x]";
        CPT = "sqr[x]";
        break;
    default:
        PROBLEM = "h(x)=(" + Poly1 + ")" + p + "\rg(x)=" + Poly1;
        ANS = "x" + p;
        CPT = cleaned("x" + Q);
        break;
    }
    INSTRUCTIONS = "If the given function h(x) is expressed as a composition of 2 functions what would f(x) be "
                   "for the given g(x)?";
    return true;
}

// Overwrites the drawn coefficients so that the polynomial has the shape its type needs. The same
// X(0..4) later drive the curve and the marked points in solveOneToOne, so any change to a shape
// must be made in X and not just in the text.
bool oneToOne()
{
    maxTIPE = 5;
    getTIPE();
    // combinationAttempt draws X(0..2) only, so an old X(4) would otherwise be copied into c(4).
    X(4) = 0;
    switch (TIPE) {
    case 1:
        X(3) = 0;
        X(2) = 0;
        // A positive slope makes the root rise along its whole domain, which is what the worked
        // solution says about this type.
        X(1) = std::abs(X(1));
        break;
    case 2:
        X(3) = 0;
        X(2) = 0;
        X(1) = 1;
        hSHIFT = static_cast<std::int16_t>(X(0));
        break;
    case 3:
        X(3) = 0;
        X(2) = 0;
        break;
    case 4:
        // X(1) keeps its draw of 1 to 5 with either sign, while X(0) and X(2) are drawn again as 1
        // or 2. The check below then passes X(1) = 4 with X(2) = 2 (vertex at -1) and rejects X(1)
        // = 3. solveOneToOne relies on this when it finds the vertex by whole-number division.
        X(0) = ch11::signFlippedByChance(randomWhole(1, 2));
        X(2) = ch11::signFlippedByChance(randomWhole(1, 2));
        X(3) = 0;
        // The vertex lies at a whole x.
        if (X(1) % (2 * X(2)) != 0) return false;
        break;
    default:
        X(3) = 1;
        X(2) = 0;
        X(1) = 0;
        break;
    }
    for (int i = 0; i <= 3; ++i) k(i) = X(i);
    Poly1 = ch11::polynomialInX();
    switch (TIPE) {
    case 1: PROBLEM = "[" + Poly1 + "]"; break;
    case 2: PROBLEM = "|" + Poly1 + "|"; break;
    default: PROBLEM = Poly1; break;
    }
    // The absolute value and the parabola reach the same height on both sides of their vertex; the
    // root, the line and the cubic run in one direction only.
    ANS = TIPE == 2 || TIPE == 4 ? "no" : "yes";
    CPT = ANS;
    PROBLEM = "y=" + PROBLEM;
    INSTRUCTIONS = "Is the function 1-1?";
    return true;
}

// Types 2 and 3 share the half-parabola and differ in the side of the y-axis, and types 5 and 6
// are the square and cube root. Returns false for a slope of 1 and for a quotient that reduces to
// a constant.
bool inverses()
{
    maxTIPE = 6;
    getTIPE();
    switch (TIPE) {
    case 1:
        // The sign goes first, so a slope of -1 is rejected along with 1. Any other slope stays as
        // a denominator: f = 3x+2 has the inverse (x-2)/3.
        X(1) = std::abs(X(1));
        if (X(1) == 1) return false;
        Poly1 = quadratic(0, X(1), X(0));
        PROBLEM = "f(x)=" + Poly1;
        ANS = signedClean("x" + num(-X(0)) + "/" + bare(X(1)));
        CPT = signedClean("\\x" + num(-X(0)) + "\\/\\" + bare(X(1)) + "\\");
        break;
    case 2:
    case 3: {
        Poly1 = quadratic(1, 0, X(0));
        PROBLEM = "f(x)=" + Poly1 + "\rx" + (TIPE == 2 ? LTE : GTE) + "0";
        // The side of the parabola decides the sign of the root. For x^2+3 with x <= 0 the inverse
        // is -[x-3], with x >= 0 it is [x-3]. solveInverses looks for "-[" in ANS to tell the two
        // apart, so this text form must stay.
        const std::string sign = TIPE == 2 ? "-" : "";
        ANS = signedClean(sign + "[x" + num(-X(0)) + "]");
        CPT = signedClean(sign + "sqr[x" + num(-X(0)) + "]");
        break;
    }
    case 4:
        // A quotient that is a constant has no inverse.
        if (X(1) * Y(0) == X(0) * Y(1)) return false;
        Poly1 = signedClean(num(X(1)) + "x" + num(X(0)));
        Poly2 = signedClean(num(Y(1)) + "x" + num(Y(0)));
        PROBLEM = "\\f(x)=\\" + Poly1 + "/" + Poly2 + "\\";
        // Solving y = (ax+b)/(cx+d) for x gives (-dy+b)/(cy-a). For (2x+3)/(4x+1) the comparison
        // text is therefore (-x+3)/(4x-2).
        Poly3 = signedClean(num(-Y(0)) + "x" + num(X(0)));
        Poly4 = signedClean(num(Y(1)) + "x" + num(-X(1)));
        CPT = "\\" + Poly3 + "\\/\\" + Poly4 + "\\";
        // The same inverse with both signs changed is shown and accepted too.
        Poly3 = signedClean(num(Y(0)) + "x" + num(-X(0)));
        // Poly3 and Poly4 are reused here, so CPT has to be finished before this point. The
        // example becomes (x-3)/(-4x+2), which is the form the steps in solveInverses arrive at.
        Poly4 = signedClean(num(-Y(1)) + "x" + num(X(1)));
        ANS = Poly3 + "/" + Poly4;
        altCPT = "\\" + Poly3 + "\\/\\" + Poly4 + "\\";
        break;
    default: {
        const bool square = TIPE == 5;
        // Undoing the root leaves a power plus the constant that was subtracted under it. With
        // X(0) = -2, type 5 shows f = [x+2] and the inverse is x^2-2.
        ANS = signedClean("x" + (square ? SQUARE : CUBE) + num(X(0)));
        CPT = signedClean("x" + texts::expo(square ? "2" : "3") + num(X(0)));
        // The domain x >= X(0) is written without a plus sign.
        PROBLEM = signedClean(std::string("f(x)=[") + (square ? "" : "#") + "x" + num(-X(0)) + "]") + "\rx" + GTE +
                  bare(X(0));
        break;
    }
    }
    F = "f" + texts::sup("-1");
    INSTRUCTIONS = "Find the inverse " + F + " of the function f(x).";
    return true;
}

// One attempt at a question: draws fresh coefficients and lets the level build its texts. A false
// result makes retryUntil in a1104 call it again, so whatever a rejected attempt left in the
// shared variables has to be rewritten by the next one.
bool combinationAttempt()
{
    for (int i = 0; i <= 2; ++i) {
        // Each value lies in 1..5 with either sign and is never 0, so the slopes X(1) and Y(1) can
        // serve as divisors without a check.
        X(i) = ch11::signFlippedByChance(randomWhole(1, 5));
        Y(i) = ch11::signFlippedByChance(randomWhole(1, 5));
    }
    // Only the quotient type of level 5 sets altCPT. Without clearing, a second accepted answer
    // from an earlier question would remain in force.
    altCPT.clear();
    switch (level) {
    case 1: sumsAndProducts(); return true;
    case 2: composites(); return true;
    case 3: return decomposition();
    case 4: return oneToOne();
    default: return inverses();
    }
}

}  // namespace

void a1104()
{
    ch11::setLevels(5);
    retryUntil(RedrawRule::keepAnswerRight, combinationAttempt);
    // This must follow the retry loop, since binomial uses c(0) and c(1) as its input cells during
    // the attempts.
    for (int i = 0; i <= 4; ++i) c(i) = X(i);
    for (int i = 0; i <= 2; ++i) c(5 + i) = Y(i);
}

// ---------------------------------------------------------------------------------------------
// The worked solution.

namespace {

// Prints `text` after blank2PLUS and FILTER; after blank2PLUS and delBLANKS.
void printB2F(const std::string& text, bool colour = false)
{
    if (colour) Color = "yes";
    printLine(signedClean(text), 1, colour);
}
void printB2D(const std::string& text) { printLine(texts::withoutBlanks(ch11::plusSigned(text))); }

// Replays the question from Poly1, Poly2 and the coefficients. Poly2 is overwritten with a signed
// text in types 1 and 2, so the line with parentheses has to be printed first.
void solveSumsAndProducts()
{
    switch (TIPE) {
    case 1:
        printLine("(" + Poly1 + ")+(" + Poly2 + ")");
        explain("Sum the functions.");
        Poly2 = withSign(Poly2);
        printLine(Poly1 + Poly2);
        explain("Remove the parentheses.");
        printLine(ANS);
        explain("Combine like terms.");
        break;
    case 2:
        printLine("(" + Poly1 + ")-(" + Poly2 + ")");
        explain("Subtract the functions.");
        // Subtracting g means adding its negative. For f = 2x+3 and g = -4x+1, withSign makes
        // +4x-1, and the joined line reads 2x+3+4x-1.
        Poly2 = withSign(binomial(-Y(1), -Y(0)));
        printLine(Poly1 + Poly2);
        explain("Remove the parentheses. Change both signs in the second parentheses.");
        printLine(ANS);
        explain("Combine like terms.");
        break;
    case 3:
        printLine("(" + Poly1 + ")(" + Poly2 + ")");
        explain("Multiply the functions.");
        // The four products before combining, with the two x terms still apart: (2x+3)(-4x+1)
        // gives -8x^2+2x-12x+3.
        printB2F(num(X(1) * Y(1)) + "x" + SQUARE + num(X(1) * Y(0)) + "x" + num(Y(1) * X(0)) + "x" +
                 num(X(0) * Y(0)));
        explain("Use FOIL.");
        printLine(ANS);
        explain("Combine like terms.");
        break;
    default:
        printLine(Poly1 + "/" + Poly2);
        explain("Divide the functions.");
        break;
    }
}

// Each type prints the outer function, puts the inner text in for x, multiplies out without
// combining, and then shares the closing ANS line. The expanded lines are computed from X and Y,
// not parsed from the printed texts.
void solveComposites()
{
    switch (TIPE) {
    case 1:
        printLine(Poly1);
        explain("Start with f(x).");
        printB2D(num(X(1)) + "(" + Poly2 + ")" + num(X(0)));
        explain("Replace x with g(x).");
        printB2F(num(Y(1) * X(1)) + "x" + num(X(1) * Y(0)) + num(X(0)));
        explain("Simplify. Remove the parentheses.");
        break;
    case 2:
        printLine(Poly2);
        explain("Start with g(x).");
        printB2D(num(Y(1)) + "(" + Poly1 + ")" + num(Y(0)));
        explain("Replace x with f(x).");
        printB2F(num(X(1) * Y(1)) + "x" + num(X(0) * Y(1)) + num(Y(0)));
        explain("Simplify. Remove the parentheses.");
        break;
    case 3: {
        printLine(Poly1);
        explain("Start with f(x).");
        printB2D(num(X(2)) + "(" + Poly2 + ")" + SQUARE + num(X(1)) + "(" + Poly2 + ")" + num(X(0)));
        explain("Replace x with g(x).");
        // A leading coefficient of 1 is left out in front of the parenthesis; -1 still goes
        // through num.
        const std::string lead = X(2) == 1 ? "" : num(X(2));
        printB2F(lead + "(" + num(Y(1) * Y(1)) + "x" + SQUARE + num(2 * Y(1) * Y(0)) + "x" + num(Y(0) * Y(0)) + ")" +
                 num(X(1)) + "(" + Poly2 + ")" + num(X(0)));
        explain("Square the binomial.");
        // Six terms, three from the square and three from the rest. For f = 2x^2+x+3 and g = 3x-1
        // they are 18x^2-12x+2+3x-1+3, which combine to 18x^2-9x+4.
        printB2F(num(X(2) * Y(1) * Y(1)) + "x" + SQUARE + num(2 * X(2) * Y(1) * Y(0)) + "x" + num(X(2) * Y(0) * Y(0)) +
                 num(X(1) * Y(1)) + "x" + num(X(1) * Y(0)) + num(X(0)));
        explain("Remove the parentheses. Distribute.");
        break;
    }
    default:
        printLine(Poly2);
        explain("Start with g(x).");
        printB2D(num(Y(1)) + "(" + Poly1 + ")" + num(Y(0)));
        explain("Replace x with f(x).");
        printB2F(num(X(2) * Y(1)) + "x" + SQUARE + num(X(1) * Y(1)) + "x" + num(Y(1) * X(0)) + num(Y(0)));
        explain("Simplify. Remove the parentheses.");
        break;
    }
    printLine(ANS);
    explain("Combine like terms.");
}

// Prints h(x) with the inner function coloured, then the same outline with x in its place, which
// is f. R and D enclose the coloured part. It needs n in X(2), and p and Poly1 as decomposition
// left them.
void solveDecomposition()
{
    const std::int32_t n = X(2);
    std::string h;
    switch (TIPE) {
    case 1: h = cleaned("\\h(x)=\\" + num(n) + "/R" + Poly1 + "D\\"); break;
    case 2: h = cleaned("\\h(x)=\\" + num(n) + "/(R" + Poly1 + "D)" + p + "\\"); break;
    case 3: h = "h(x)=[R" + Poly1 + "D]"; break;
    default: h = "h(x)=(R" + Poly1 + "D)" + p; break;
    }
    Color = "yes";
    printLine(h, 1, true);
    explain("Locate where g(x) appears in h(x)");
    Color = "yes";
    switch (TIPE) {
    case 1: printLine("\\f(x)=\\" + num(n) + "/RxD\\", 1, true); break;
    case 2: printLine("\\f(x)=\\" + num(n) + "/RxD" + p + "\\", 1, true); break;
    case 3: printLine("f(x)=[RxD]", 1, true); break;
    default:
        printLine("f(x)=(RxD)" + p, 1, true);
        Color = "yes";
        printLine("f(x)=RxD" + p, 1, true);
        break;
    }
    explain("Substitute x for " + Poly1);
}

// One horizontal line at `height` in blue, and the point (x, height) marked on it.
void horizontalLine(double height)
{
    // drawHORIZONTAL takes no argument, so the height is handed over in KONSTANT, whose previous
    // value is lost.
    KONSTANT = height;
    LFface->graph.ForeColor = 16711680;
    drawHORIZONTAL();
}
// One unit on the axes is 12 units of the picture, so the point (2, 3) is drawn at (24, 36) with
// radius 4.
void markPoint(double x, double y) { LFface->graph.Circle(12 * x, 12 * y, 4); }

// Nested multiplication in floating point, up to the cubic term. X(4) is left out, which fits
// because oneToOne sets it to 0.
double polynomialAt(double x) { return ((X(3) * x + X(2)) * x + X(1)) * x + X(0); }

const char* const kOneToOneByLines = "The function is 1-1 because every horizontal line will pass through at most "
                                     "ONLY one point.";
const char* const kNotOneToOneByLines = "The function is NOT 1-1 because some horizontal lines will pass through "
                                        "more that one point.";

// Draws the curve, then horizontal lines with the points where they meet it, so the student can
// count the crossings. The heights come from the curve itself or from the equation solved for x,
// so the dots lie on both.
void solveOneToOne()
{
    LFface->pbox.Cls();
    pbY = 0;
    showgraph();
    CENTER = "tab3";
    printLine(PROBLEM);
    explain("#1 Check that either the function ONLY increases or ONLY decreases.\r#2 Check that no horizontal line "
            "crosses the graph in 2 points.");
    switch (TIPE) {
    case 1:
        drawSQROOT();
        explain("The function is 1-1 because it ONLY increases.");
        for (int x = -3; x <= 3; ++x) {
            const double radicand = X(1) * x + X(0);
            // The root does not exist left of the line's zero. For 2x+1 the values x = -3, -2 and
            // -1 are skipped, and the first point is (0, 1).
            if (radicand < 0) continue;
            markPoint(x, std::sqrt(radicand));
            horizontalLine(std::sqrt(radicand));
        }
        explain(kOneToOneByLines);
        break;
    case 2:
        drawABSVAL();
        explain("The function is NOT 1-1 because it INcreases and DEcreases.");
        for (int y = -2; y <= 4; ++y) {
            horizontalLine(y);
            // An absolute value is never negative, so the lines at -2 and -1 are drawn without
            // points. For |x+2| and y = 3 the two points are x = 1 and x = -5; at y = 0 both calls
            // mark the vertex.
            if (y < 0) continue;
            markPoint(static_cast<double>(y - X(0)) / X(1), y);
            markPoint(static_cast<double>(X(0) + y) / -X(1), y);
        }
        explain(kNotOneToOneByLines);
        break;
    case 3: {
        drawPOLYNOMIAL();
        explain(std::string("The function is 1-1 because it ONLY ") + (X(1) < 1 ? "DEcreases." : "INcreases."));
        const double zero = -static_cast<double>(X(0)) / X(1);
        // Halves round to the even neighbour. For 2x+3 the zero is -1.5, so the bounds -3.5 and
        // 1.5 become -4 and 2.
        const auto lowest = static_cast<int>(platform::roundHalfEven(zero - 2));
        const auto highest = static_cast<int>(platform::roundHalfEven(zero + 3));
        for (int y = lowest; y <= highest; ++y) {
            horizontalLine(y);
            markPoint(static_cast<double>(y - X(0)) / X(1), y);
        }
        explain(kOneToOneByLines);
        break;
    }
    case 4: {
        drawPOLYNOMIAL();
        explain("The function is NOT 1-1 because it BOTH DEcreases and INcreases.");
        // The division is exact because oneToOne rejected every other draw. Three whole steps to
        // each side of the vertex give matching heights: for x^2+4x+1, j is -2, and x = -5 and x =
        // 1 both give 6.
        j = -X(1) / (2 * X(2));
        for (int x = j - 3; x <= j + 3; ++x) {
            markPoint(x, polynomialAt(x));
            horizontalLine(polynomialAt(x));
        }
        explain(kNotOneToOneByLines);
        break;
    }
    default:
        drawPOLYNOMIAL();
        explain(std::string("The function is 1-1 because it ONLY ") + (X(3) < 1 ? "DEcreases." : "INcreases."));
        for (int x = -3; x <= 3; ++x) {
            markPoint(x, polynomialAt(x));
            horizontalLine(polynomialAt(x));
        }
        explain(kOneToOneByLines);
        break;
    }
}

// Shows the steps of solving y = f(x) for x and swapping the letters. In types 1 to 4, pbyLAST
// remembers a height so that a later step can be printed in a column beside an earlier one.
void solveInverses()
{
    CENTER = "tab2";
    const std::string name = "f" + texts::sup("-1");
    // F carries the equals sign while it serves as a line prefix. Types 2 to 6 set it back to the
    // bare name before it goes into a sentence.
    F = name + "=";
    const std::string minusConstant = num(-X(0));
    switch (TIPE) {
    case 1:
        printLine("y=" + Poly1);
        explain("Change f(x) to y");
        printB2F("y" + minusConstant + "=" + num(X(1)) + "x");
        skip1line();
        pbyLAST = static_cast<std::int16_t>(pbY);
        printB2F("\\y" + minusConstant + "/" + bare(X(1)) + "\\=\\x\\");
        explain("Solve for x");
        pbY = pbyLAST;
        CENTER = "tab3";
        printB2F("\\x" + minusConstant + "/" + bare(X(1)) + "\\=\\y\\");
        explain("Interchange x and y.");
        skip1line();
        CENTER = "tab2.5";
        printB2F("\\" + F + "\\x" + minusConstant + "/" + bare(X(1)) + "\\");
        PAWS();
        break;
    case 2:
    case 3: {
        // The side of the parabola is read from the answer text, where "-[" occurs only for the x
        // <= 0 half.
        const bool negativeRoot = ANS.find("-[") != std::string::npos;
        printLine("y=" + Poly1);
        explain("Change f(x) to y");
        printB2F("y" + minusConstant + "=x" + SQUARE);
        skip1line();
        pbyLAST = static_cast<std::int16_t>(pbY);
        printB2F(PM + "[y" + minusConstant + "]=x");
        explain("Solve for x");
        if (negativeRoot) {
            printB2F("-[y" + minusConstant + "]=x");
            explain("Since x is non-positive, we reject the positive root.");
        } else {
            printB2F("[y" + minusConstant + "]=x");
            explain("Since x is non-negative, we reject the negative root.");
        }
        pbY = pbyLAST;
        CENTER = "tab3";
        printB2F(std::string(negativeRoot ? "-" : "") + "[x" + minusConstant + "]=y");
        explain("Interchange x and y.");
        skip2lines();
        CENTER = "tab2.5";
        printB2F(F + ANS);
        F = name;
        explain("Replace y with " + F + ".");
        break;
    }
    case 4:
        printLine("\\y=\\" + Poly1 + "/" + Poly2 + "\\");
        explain("Change f(x) to y");
        // For (2x+3)/(4x+1) the steps run 2x+3 = 4yx+y, then -4yx+2x = y-3, then x(-4y+2) = y-3.
        // Dividing gives (y-3)/(-4y+2), which becomes ANS once the letters are swapped.
        printB2F(num(X(1)) + "x" + num(X(0)) + "=" + num(Y(1)) + "yx" + num(Y(0)) + "y");
        explain("Solve for x. Cross multiply.");
        printB2F(num(-Y(1)) + "yx" + num(X(1)) + "x=" + num(Y(0)) + "y" + num(-X(0)));
        explain("Tranpose.");
        printB2F("x(" + num(-Y(1)) + "y" + num(X(1)) + ")=" + num(Y(0)) + "y" + num(-X(0)));
        explain("Factor out the x.");
        pbyLAST = static_cast<std::int16_t>(pbY);
        printB2F("\\x=\\" + num(Y(0)) + "y" + num(-X(0)) + "/" + num(-Y(1)) + "y" + num(X(1)) + "\\");
        explain("Divide.");
        pbY = pbyLAST;
        CENTER = "tab3";
        printB2F("\\y=\\" + num(Y(0)) + "x" + num(-X(0)) + "/" + num(-Y(1)) + "x" + num(X(1)) + "\\");
        explain("Interchange x and y.");
        pbY = pbyLAST;
        CENTER = "tab4";
        F = name;
        printB2F("\\" + F + "=\\" + ANS + "\\");
        explain("Replace y with " + F + ".");
        break;
    default: {
        const bool square = TIPE == 5;
        // Types 5 and 6 differ only in the power and the root sign. From y = [x-3] the lines are
        // y^2 = x-3, y^2+3 = x and, after the swap, x^2+3 = y.
        const std::string power = square ? SQUARE : CUBE;
        CENTER = "tab2.5";
        printB2F(std::string(square ? "y=[x" : "y=[#x") + minusConstant + "]");
        explain("Change f(x) to y");
        printB2F("y" + power + "=x" + minusConstant);
        explain(square ? "Solve for x. Square both sides." : "Solve for x. Cube both sides.");
        printB2F("y" + power + num(X(0)) + "=x");
        explain("Transpose the constant.");
        printB2F("x" + power + num(X(0)) + "=y");
        explain("Interchange x and y.");
        F = name;
        printB2F("x" + power + num(X(0)) + "=" + F);
        explain("Replace y with " + F);
        break;
    }
    }
}

}  // namespace

// Entry for the worked solution. It must run after a1104 for the same question, because it relies
// on c, level, TIPE and the texts left there. An unknown level prints no steps but still reaches
// endSolution.
void howtoa1104()
{
    // The graph entry of the lesson window writes X and Y: the coefficients come back from c.
    for (int i = 0; i <= 4; ++i) X(i) = c(i);
    for (int i = 0; i <= 2; ++i) Y(i) = c(5 + i);
    CENTER = "tab2";
    skip1line();
    switch (level) {
    case 1: solveSumsAndProducts(); break;
    case 2: solveComposites(); break;
    case 3: solveDecomposition(); break;
    case 4: solveOneToOne(); break;
    case 5: solveInverses(); break;
    default: break;
    }
    ch11::endSolution();
}

}  // namespace vovevez
