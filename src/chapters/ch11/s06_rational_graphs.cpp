// Section 11.6: graphs of rational functions. Every level shows
//   f(x) = (Y(1)x + Y(2))(Y(3)x + Y(4)) / ((Y(5)x + Y(6))(Y(7)x + Y(8)))
// with some factors fixed to the constant 1 (coefficients 0 and 1), and asks for the list of the
// graph's features: the y-intercept, the x-intercepts, the vertical asymptotes and the horizontal
// asymptote (the slant asymptote at levels 6 and 7). Every listed value is a whole number, and no
// intercept or asymptote is listed twice. The list is checked in any order of its items. The
// worked solution finds each feature in turn, draws it on the graph paper, then plots a few more
// points and the curve.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch11/ch11.h"
#include "chapters/ch11/common.h"
#include "core/polynomials.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "graphing/graph_paper.h"
#include "graphing/plotters.h"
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

bool coinFalls() { return platform::Rnd() < 0.5; }

// A whole number from 2 to 4 times `base`, negated when a coin falls.
std::int32_t multipleWithChanceSign(std::int32_t base) { return ch11::signFlippedByChance(randomWhole(2, 4) * base); }

std::string pointText(std::int64_t x, std::int64_t y) { return "(" + bare(x) + "," + bare(y) + ")"; }

// The features shared by the levels: the y-intercept point, the x-intercepts of the numerator's
// factors, a vertical asymptote.
void keepYint(std::int64_t f0) { Yint = pointText(0, f0); }
void keepXint1() { Xint1 = pointText(-Y(2) / Y(1), 0); }
void keepXint2() { Xint2 = pointText(-Y(4) / Y(3), 0); }
std::string vertical(std::int64_t at) { return "x=" + bare(at); }

// The numerator's and the denominator's coefficients multiplied out (by power), into k and c.
void expandIntoKC()
{
    k(0) = Y(4) * Y(2);
    k(1) = Y(3) * Y(2) + Y(4) * Y(1);
    k(2) = Y(3) * Y(1);
    c(0) = Y(8) * Y(6);
    c(1) = Y(7) * Y(6) + Y(8) * Y(5);
    c(2) = Y(7) * Y(5);
}

double valueAt(double x)
{
    return ((k(2) * x + k(1)) * x + k(0)) / ((c(2) * x + c(1)) * x + c(0));
}

// True when some whole x from `from` to `to` has |f(x)| below 8: that branch of the graph shows
// on the paper.
bool branchShows(std::int32_t from, std::int32_t to)
{
    for (std::int32_t x = from; x <= to; ++x)
        if (std::fabs(valueAt(x)) < 8) return true;
    return false;
}

bool constantOverOneFactor()
{
    Y(1) = 0;
    Y(3) = 0;
    Y(4) = 1;
    Y(5) = 1;
    Y(7) = 0;
    Y(8) = 1;
    Y(2) = multipleWithChanceSign(std::abs(Y(6)));
    keepYint(Y(2) / Y(6));
    ANS = Yint + "," + vertical(-Y(6)) + ",y=0";
    return true;
}

bool factorOverFactor()
{
    Y(3) = 0;
    Y(4) = 1;
    Y(7) = 0;
    Y(8) = 1;
    Y(5) = 1;
    Y(2) = multipleWithChanceSign(std::abs(Y(6)));
    Y(1) = randomWhole(1, 3) * Y(5);
    if (Y(2) % Y(1) != 0) return false;
    // Equal zero and pole: the factors would cancel.
    if (Y(2) * Y(5) == Y(6) * Y(1)) return false;
    keepYint(Y(2) / Y(6));
    keepXint1();
    ANS = Yint + "," + Xint1 + "," + vertical(-Y(6) / Y(5)) + ",y=" + bare(Y(1) / Y(5));
    return true;
}

// The two denominator factors (x + Y(6))(x + 1) of levels 3 to 5, with the numerator's constant
// a multiple of Y(6), so that f(0) is whole.
void twoFactorDenominator()
{
    Y(5) = 1;
    Y(7) = 1;
    Y(8) = 1;
    Y(2) = ch11::signFlippedByChance(randomWhole(1, 3) * Y(6) * Y(8));
}

// The two vertical asymptotes into Y(9) and Y(10); false when they lie closer than 2 apart (a
// double asymptote among them).
bool twoVerticals()
{
    Y(9) = -Y(6) / Y(5);
    Y(10) = -Y(8) / Y(7);
    return std::abs(Y(9) - Y(10)) >= 2;
}

bool constantOverTwoFactors()
{
    Y(1) = 0;
    Y(3) = 0;
    Y(4) = 1;
    twoFactorDenominator();
    // Both factors x + 1 would give one asymptote, which the list would name twice.
    if (Y(6) * Y(7) == Y(8) * Y(5)) return false;
    keepYint(Y(2) / Y(6));
    ANS = Yint + "," + vertical(-Y(6) / Y(5)) + "," + vertical(-Y(8) / Y(7)) + ",y=0";
    return true;
}

bool factorOverTwoFactors()
{
    Y(3) = 0;
    Y(4) = 1;
    twoFactorDenominator();
    Y(1) = randomWhole(1, 3) * Y(5);
    if (Y(2) % Y(1) != 0) return false;
    if (Y(6) * Y(1) == Y(2) * Y(5) || Y(8) * Y(1) == Y(2) * Y(7)) return false;
    keepYint(Y(2) / Y(6));
    keepXint1();
    if (!twoVerticals()) return false;
    // The branch between the asymptotes stays on the paper.
    x9 = (Y(9) + Y(10)) / 2.0;
    y9 = (Y(1) * x9 + Y(2)) / ((Y(7) * x9 + Y(8)) * (Y(5) * x9 + Y(6)));
    if (std::fabs(y9) > 5) return false;
    ANS = Yint + "," + Xint1 + "," + vertical(Y(9)) + "," + vertical(Y(10)) + ",y=0";
    return true;
}

bool twoFactorsOverTwoFactors()
{
    Y(1) = 1;
    Y(3) = 1;
    twoFactorDenominator();
    if (Y(2) * Y(5) == Y(6) * Y(1) || Y(2) * Y(7) == Y(8) * Y(1)) return false;
    if (Y(4) * Y(5) == Y(6) * Y(3) || Y(4) * Y(7) == Y(8) * Y(3)) return false;
    // Two equal factors of the numerator would list one x-intercept twice.
    if (Y(2) * Y(3) == Y(4) * Y(1)) return false;
    keepYint(Y(4) * Y(2) / (Y(8) * Y(6)));
    keepXint1();
    keepXint2();
    if (!twoVerticals()) return false;
    ANS = Yint + "," + Xint1 + "," + Xint2 + "," + vertical(Y(9)) + "," + vertical(Y(10)) + ",y=" + bare(Y(1) / Y(5));
    return true;
}

// The slant asymptote's right-hand side, y = Y(9)x + Y(10), as the answer and the solution write it.
std::string slantLine() { return signedClean(num(Y(9)) + "x" + (Y(10) != 0 ? num(Y(10)) : "")); }

bool twoFactorsOverOneFactor()
{
    Y(1) = 1;
    Y(3) = 1;
    Y(5) = 1;
    Y(7) = 0;
    Y(8) = 1;
    if (level == 7) Y(2) = 0;
    if (Y(2) * Y(5) == Y(6) * Y(1) || Y(4) * Y(5) == Y(6) * Y(3)) return false;
    if (Y(2) * Y(3) == Y(4) * Y(1)) return false;
    if ((Y(4) * Y(2)) % (Y(8) * Y(6)) != 0) return false;
    keepYint(Y(4) * Y(2) / (Y(8) * Y(6)));
    keepXint1();
    keepXint2();
    Y(0) = -Y(6) / Y(5);
    // The quotient of the division, without its remainder.
    Y(9) = Y(3) * Y(1) / Y(5);
    Y(10) = Y(3) * Y(2) + Y(4) * Y(1) - Y(9) * Y(6);
    ANS = Yint + "," + Xint1 + "," + Xint2 + "," + vertical(Y(0)) + ",y=" + slantLine();
    // Both branches of the graph show on the paper from -8 to 8.
    expandIntoKC();
    return branchShows(-8, Y(0) - 1) && branchShows(Y(0) + 1, 8);
}

bool rationalAttempt()
{
    for (int i = 1; i <= 9; ++i) {
        Y(i) = randomWhole(1, 3);
        if (coinFalls() && i % 2 == 0) Y(i) = -Y(i);
    }
    switch (level) {
    case 1: return constantOverOneFactor();
    case 2: return factorOverFactor();
    case 3: return constantOverTwoFactors();
    case 4: return factorOverTwoFactors();
    case 5: return twoFactorsOverTwoFactors();
    default: return twoFactorsOverOneFactor();
    }
}

}  // namespace

void a1106()
{
    ch11::setLevels(7);
    retryUntil(RedrawRule::keepAnswerRight, rationalAttempt);
    ANS = CPT = cleaned(ANS);
    expandIntoKC();
    Poly1 = ch11::polynomialInX();
    k(0) = c(0);
    k(1) = c(1);
    k(2) = c(2);
    Poly2 = ch11::polynomialInX();
    PROBLEM = "\\f(x)=\\" + Poly1 + "/" + Poly2 + "\\";
    INSTRUCTIONS = std::string("List in order, separated by commas, the y-intercept, ") +
                   "x-intercepts, vertical asymptotes and finally " +
                   (level >= 6 ? "the slant asymptote." : "the horizontal asymptotes. Omit items that do not exist.");
    ANYorder = "yes";
}

// ---------------------------------------------------------------------------------------------
// The worked solution.

namespace {

constexpr platform::Color kBlue = 16711680;
const std::string kFiveHard = "`````";
const std::string kThreeHard = "```";

void dotAt(double x, double y)
{
    tempX0 = x;
    tempY0 = y;
    drawPOINT();
}

void verticalAt(double at)
{
    KONSTANT = at;
    drawVERTICAL();
}

void horizontalAt(double at)
{
    KONSTANT = at;
    drawHORIZONTAL();
}

std::int32_t yIntercept() { return Y(4) * Y(2) / (Y(8) * Y(6)); }

// The line f(0) = the fraction at 0 = the value, with the intercept point set apart after it (a
// number is no point), printed; then the paper, the intercept's dot and its explanation. Where a
// coefficient can stand before x (from level 2 on), 0 goes in within brackets, cleaned after: 2x
// at 0 reads 2(0), never 20.
void findYIntercept(const std::string& zero, double size)
{
    std::string line = ch11::inX(PROBLEM, zero);
    if (level >= 2) line = cleaned(line);
    printLine(line + "=" + num(yIntercept()) + kFiveHard + Yint + "\\", size);
    showgraph();
    dotAt(0, yIntercept());
    explain("Find the y-intercept. Find f(0).");
}

void noXIntercept()
{
    explain(std::string("Find the x-intercept. Find the zeros of the numerator. ") +
            "There are NO x-intercepts because the numerator " + "can NOT be = 0.");
}

void oneXIntercept()
{
    dotAt(-Y(2) / Y(1), 0);
    skipHALFline();
    printLine(Poly1 + "=0" + kFiveHard + "x=" + num(-Y(2) / Y(1)) + kThreeHard + Xint1);
    explain("Find the x-intercept. Find the zeros of the numerator. ");
}

// The factored numerator and its two zeros; the factor row cleaned as `clean` says.
void twoXIntercepts(std::string (*clean)(const std::string&))
{
    dotAt(-Y(2) / Y(1), 0);
    dotAt(-Y(4) / Y(3), 0);
    skipHALFline();
    printLine(Poly1 + "=0");
    printLine(clean(ch11::plusSigned("(x" + num(Y(2)) + ")(x" + num(Y(4)) + ")=0")));
    printLine("x=" + num(-Y(2) / Y(1)) + kThreeHard + "x=" + num(-Y(4) / Y(3)));
    explain("Find the x-intercept. Find the zeros of the numerator. ");
}

void oneVerticalAsymptote()
{
    verticalAt(-Y(6) / Y(5));
    skipHALFline();
    printLine(Poly2 + "=0" + kFiveHard + "x=" + num(-Y(6) / Y(5)));
    explain("Find the vertical asymptote. Find the zeros of the denominator. ");
}

void twoVerticalAsymptotes()
{
    verticalAt(-Y(6) / Y(5));
    verticalAt(-Y(8) / Y(7));
    skipHALFline();
    printLine(Poly2 + "=0");
    printLine(texts::withoutBlanks(ch11::plusSigned("(x" + num(Y(6)) + ")(x" + num(Y(8)) + ")=0")));
    printLine("x=" + num(-Y(6) / Y(5)) + kThreeHard + "x=" + num(-Y(8) / Y(7)));
    explain("Find the vertical asymptotes. Find the 2 zeros of the denominator.");
}

void horizontalAtZero()
{
    horizontalAt(0);
    skipHALFline();
    printLine("y=0");
    explain(std::string("Find the horizontal asymptote. ") + "y=0, because the degree of the numerator is " +
            "LESS than the degree of the denominator.");
}

// The remainder of the numerator divided by x - Y(0), the denominator of levels 6 and 7: the
// numerator's value at the pole. Never 0, as no zero of the numerator is the pole.
std::int64_t divisionRemainder()
{
    const std::int64_t at = -Y(6) / Y(5);
    return (static_cast<std::int64_t>(Y(1)) * at + Y(2)) * (static_cast<std::int64_t>(Y(3)) * at + Y(4));
}

void slantAsymptote()
{
    verticalAt(-Y(6) / Y(5));
    skipHALFline();
    printLine(Poly2 + "=0");
    printLine("x=" + num(-Y(6) / Y(5)));
    pbyLAST = static_cast<std::int16_t>(pbY);
    explain("Find the vertical asymptote. Find the zero of the denominator.");
    MM = Y(9);
    BB = Y(10);
    drawmxPLUSb();
    EQuation1 = slantLine();
    // The division, two rows up, beside the asymptote rows: the quotient and the remainder over
    // the divisor, so that the equation holds; the asymptote is the quotient alone. Drawn at the
    // y-intercept row's smaller size, which keeps the remainder inside the box.
    CENTER = "tab4";
    BACK2lines();
    const std::int64_t remainder = divisionRemainder();
    printLine("\\" + Poly1 + "/" + Poly2 + "\\=" + EQuation1 + (remainder < 0 ? "-" : "+") + "\\" +
                  bare(std::llabs(remainder)) + "/" + Poly2 + "\\",
              0.8);
    explain(std::string("Find the SLANT asymptote") + ", because the degree of the numerator is " +
            "EXACTLY 1 MORE than the degree of the denominator. " +
            "Divide the numerator by the denominator and ignore the remainder.");
    pbY = pbyLAST;
    CENTER = "tab3";
    printLine("y=" + EQuation1);
}

// Dots at the even x of the window where f is defined, then the curve.
void pointsAndCurve()
{
    expandIntoKC();
    for (std::int32_t x = -8; x <= 8; x += 2) {
        const double d = (c(2) * x + c(1)) * static_cast<double>(x) + c(0);
        if (d == 0) continue;
        LFface->graph.Circle(12.0 * x, 12 * valueAt(x), 4 * xunit, kBlue);
    }
    explain("Graph a few additional points to get the graph.");
    drawRATIONAL();
    PAWS();
}

}  // namespace

void howtoa1106()
{
    CENTER = "tab3";
    pbY = 0;
    printLine(PROBLEM);
    switch (level) {
    case 1:
        findYIntercept("0", 1);
        noXIntercept();
        oneVerticalAsymptote();
        horizontalAtZero();
        break;
    case 2:
        findYIntercept("(0)", 1);
        oneXIntercept();
        oneVerticalAsymptote();
        horizontalAt(Y(1) / Y(5));
        skipHALFline();
        printLine("y=" + num(Y(1) / Y(5)));
        explain(std::string("Find the horizontal asymptote. ") + "y=" + num(Y(1) / Y(5)) +
                ", because the degree of the numerator is " + "the SAME as the degree of the denominator. " +
                "Divide the leading coefficients.");
        break;
    case 3:
        findYIntercept("(0)", 1);
        noXIntercept();
        twoVerticalAsymptotes();
        horizontalAtZero();
        break;
    case 4:
        findYIntercept("(0)", 1);
        oneXIntercept();
        twoVerticalAsymptotes();
        horizontalAtZero();
        break;
    case 5:
        findYIntercept("(0)", 0.8);
        twoXIntercepts(texts::withoutBlanks);
        twoVerticalAsymptotes();
        horizontalAt(Y(1) / Y(5));
        printLine("y=" + num(Y(1) / Y(5)));
        explain(std::string("Find the horizontal asymptote. ") + "y=" + num(Y(1) / Y(5)) +
                ", because the degree of the numerator is " + "EQUAL to the degree of the denominator.");
        break;
    default:
        findYIntercept("(0)", 0.8);
        twoXIntercepts(texts::cleaned);
        slantAsymptote();
        break;
    }
    pointsAndCurve();
    ch11::endSolution();
}

}  // namespace vovevez
