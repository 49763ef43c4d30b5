// Section 11.2: domain and range. Levels 1 and 2 ask for the domain and the range of a constant,
// a line or a parabola with its vertex at a whole x; levels 3 and 4 of a square root of a line
// (with or without a minus sign in front); levels 5 and 6 of a square root of x^2 - a^2 or
// a^2 - x^2; level 7 lists the values excluded from the domain of a quotient whose denominator
// is a product of two different lines. Intervals are shown with "{" and "}" for closed ends (drawn
// as square brackets) and compared with "[" and "]". The numbers stay in X and are copied into
// c(0..2) for the worked solution.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch11/ch11.h"
#include "chapters/ch11/common.h"
#include "core/points_lines.h"
#include "core/polynomials.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/graphing.h"
#include "graphing/paper_tools.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch11::bare;
using ch11::cleaned;
using ch11::explain;
using ch11::num;
using ch11::printLine;

bool coinFalls() { return platform::Rnd() < 0.5; }

// The interval text as shown, and as compared (closed ends as square brackets).
void keyInterval(const std::string& shown)
{
    ANS = texts::withoutBlanks(shown);
    CPT = ch11::replaced(ch11::replaced(ANS, "{", "["), "}", "]");
}

std::string allReals() { return "(" + negINFIN + "," + INFIN + ")"; }

bool polynomials()
{
    for (int i = 0; i <= 2; ++i) k(i) = X(i);
    maxTIPE = 4;
    getTIPE();
    switch (TIPE) {
    case 1:
        k(2) = X(2) = 0;
        if (X(1) == 0) return false;
        break;
    case 2: k(2) = k(1) = X(2) = X(1) = 0; break;
    default:
        if (k(2) == 0) return false;
        if (TIPE == 4) {
            k(2) = -k(2);
            X(2) = -X(2);
        }
        // The vertex lies at a whole x.
        if (X(1) % (2 * X(2)) != 0) return false;
        xCOMP = -X(1) / (2 * X(2));
        yCOMP = X(2) * xCOMP * xCOMP + X(1) * xCOMP + X(0);
        break;
    }
    ch11::polynomialInX();
    PROBLEM = F + POLY;
    ANS = CPT = "R";
    if (level == 1 || TIPE == 1) {
        altCPT = allReals();
        return true;
    }
    const auto vertexY = static_cast<std::int64_t>(yCOMP);
    switch (TIPE) {
    case 2: keyInterval(num(X(0))); break;
    case 3:
        if (yCOMP < -7) return false;
        keyInterval("{" + num(vertexY) + "," + INFIN + ")");
        break;
    default:
        if (yCOMP > 7) return false;
        keyInterval("(" + negINFIN + "," + num(vertexY) + "}");
        break;
    }
    return true;
}

// The sign in front of the root: a fallen coin leaves none (TIPE1 = 1), otherwise a minus sign.
std::string signedRoot(const std::string& root)
{
    TIPE1 = coinFalls() ? 1 : 2;
    return TIPE1 == 1 ? root : "-" + root;
}

std::string signRange() { return TIPE1 == 1 ? "{0," + INFIN + ")" : "(" + negINFIN + ",0}"; }

bool rootsOfLines()
{
    maxTIPE = 2;
    getTIPE();
    k(2) = X(2) = 0;
    if (X(1) * X(0) == 0) return false;
    X(0) = randomWhole(1, 4) * X(1);
    if (coinFalls()) X(0) = -X(0);
    k(1) = X(1);
    k(0) = X(0);
    ch11::polynomialInX();
    PROBLEM = "y=" + signedRoot("[" + POLY + "]");
    const std::int32_t zero = -X(0) / X(1);
    if (level == 4) keyInterval(signRange());
    else if (X(1) >= 0) keyInterval("{" + num(zero) + "," + INFIN + ")");
    else keyInterval("(" + negINFIN + "," + num(zero) + "}");
    return true;
}

bool rootsOfSquares()
{
    if (X(0) == 0) return false;
    const std::int32_t a = std::abs(X(0));
    maxTIPE = 2;
    getTIPE();
    k(2) = X(2) = TIPE == 1 ? 1 : -1;
    k(1) = X(1) = 0;
    X(0) = TIPE == 1 ? -a * a : a * a;
    k(0) = X(0);
    ch11::polynomialInX();
    PROBLEM = "y=" + signedRoot("[" + (TIPE == 1 ? POLY : REVpoly) + "]");
    X(0) = a;
    if (level == 5)
        keyInterval(TIPE == 1 ? "(" + negINFIN + "," + num(-a) + "}" + u + "{" + num(a) + "," + INFIN + ")"
                              : "{" + num(-a) + "," + num(a) + "}");
    else if (TIPE == 1)
        keyInterval(signRange());
    else
        // a^2 - x^2 is at most a^2 (at x = 0): the root ends at a, or at -a below the axis.
        keyInterval(TIPE1 == 1 ? "{0," + num(a) + "}" : "{" + num(-a) + ",0}");
    return true;
}

bool excludedValues()
{
    for (int i = 1; i <= 6; ++i) X(i) = ch11::signFlippedByChance(randomWhole(1, 8));
    maxTIPE = 4;
    getTIPE();
    X(1) = X(3) = 1;
    if (TIPE == 2) X(2) = 0;
    if (TIPE == 3) X(4) = -X(2);
    // Two equal factors would list one excluded value twice.
    if (X(2) == X(4)) return false;
    FACTOR1 = ch11::signedClean(num(X(1)) + "x" + (X(2) != 0 ? num(X(2)) : ""));
    FACTOR2 = ch11::signedClean(num(X(3)) + "x" + num(X(4)));
    N = ch11::signedClean(num(X(5)) + "x" + num(X(6)));
    const std::int32_t constant = X(4) * X(2);
    D = ch11::signedClean(num(X(1) * X(3)) + "x" + SQUARE + num(X(3) * X(2) + X(4) * X(1)) + "x" +
                          (constant != 0 ? num(constant) : ""));
    PROBLEM = "\\" + F + "\\" + N + "/" + D + "\\";
    p = bare(-X(2));
    Q = bare(-X(4));
    ANS = CPT = p + "," + Q;
    altCPT = Q + "," + p;
    INSTRUCTIONS = "What is the Domain of the function? List the values of x which are NOT in the domain. "
                   "Example: 9,-3";
    return true;
}

bool domainRangeAttempt()
{
    for (int i = 0; i <= 3; ++i) {
        X(i) = randomWhole(0, 7);
        if (coinFalls() && i <= 1) X(i) = -X(i);
        c(i) = X(i);
    }
    F = "f(x)=";
    altCPT.clear();
    bool kept = true;
    switch (level) {
    case 1:
    case 2: kept = polynomials(); break;
    case 3:
    case 4: kept = rootsOfLines(); break;
    case 5:
    case 6: kept = rootsOfSquares(); break;
    default: return excludedValues();
    }
    INSTRUCTIONS = std::string("Find the ") + (level % 2 == 1 ? "Domain" : "Range ") +
                   " of the function. Use interval notation. Use R for all Reals. ";
    return kept;
}

}  // namespace

void a1102()
{
    ch11::setLevels(7);
    retryUntil(RedrawRule::keepAnswerRight, domainRangeAttempt);
    for (int i = 0; i <= 2; ++i) c(i) = X(i);
}

// ---------------------------------------------------------------------------------------------
// The worked solution.

namespace {

constexpr platform::Color kBlue = 16711680;

// Sets a point of the graph paper at every x of the window (step 0.01) where `y` gives a value.
template <typename G>
void plotCurve(G&& y)
{
    platform::PictureBox& g = LFface->graph;
    graphing::forEachStep(minx, maxx, 0.01, [&](double x) {
        double value = 0;
        if (y(x, value)) g.PSet(12 * x, 12 * value);
    });
}

void paperWithPen(bool blue)
{
    showgraph();
    LFface->graph.DrawWidth = 3;
    if (blue) LFface->graph.ForeColor = kBlue;
}

// The graph paper that opens next covers the left half of the problem box, where the statement
// stands: the statement is drawn again in the right half on its own row, so that the bar under
// the copy is the bar under the statement and no bar stays behind with nothing above it.
void statementBesideThePaper()
{
    pbY = platform::CLng(problemBoxStatementRow());
    CENTER = "tab3";
    printLine(PROBLEM);
}

// Two items on one row: the first at `col1`, the second at `col2`.
void oneRow(const std::string& t1, const char* col1, const std::string& t2, const char* col2, bool colour = false)
{
    pbyLAST = static_cast<std::int16_t>(pbY);
    CENTER = col1;
    printLine(t1, 1, colour);
    pbY = pbyLAST;
    CENTER = col2;
    printLine(t2, 1, colour);
}

void solvePolynomial()
{
    statementBesideThePaper();
    paperWithPen(true);
    switch (TIPE) {
    case 1:
        plotCurve([](double x, double& y) { return y = X(1) * x + X(0), true; });
        explain("This is a linear function (straight line).");
        break;
    case 2:
        plotCurve([](double, double& y) { return y = X(0), true; });
        explain("This is a constant function. The function is ALWAYS " + num(X(0)) + ".");
        break;
    default:
        plotCurve([](double x, double& y) { return y = (X(2) * x + X(1)) * x + X(0), true; });
        explain("This is a quadratic function.");
        break;
    }
    if (level == 1) {
        printLine("Domain=" + ANS);
        const std::string said = "Domain=" + ANS + " There are NO restrictions on x. " + " x can be any Real number.";
        explain(said);
        if (TIPE == 2)
            explain(said + "In fact, there is no x in the function. For any value of x, the function is equal to" +
                    num(X(0)) + ". It's  a constant function.");
        return;
    }
    printLine("Range=" + ANS);
    switch (TIPE) {
    case 1:
        explain("Range=" + ANS + " There are NO restrictions on f(x) or y. " + " f(x) or y can be any Real number.");
        break;
    case 2: explain("Since the function can ONLY be" + num(X(0)) + " the RANGE is" + num(X(0)) + "."); break;
    default:
        X0 = static_cast<std::int32_t>(xCOMP);
        Y0 = static_cast<std::int32_t>(yCOMP);
        makepoint();
        quickPOINT();
        explain(std::string("The function has a turning point which is a ") + (TIPE == 3 ? "MINIMUM." : "MAXIMUM."));
        explain("All values of the function are " + num(Y0) + (TIPE == 3 ? " or more." : " or less."));
        break;
    }
}

// The sign in front of the root fixes the range: steps shared by levels 4 and 6.
std::string explainTheSign()
{
    const std::string s = TIPE1 == 1 ? GTE : LTE;
    const std::string head = PROBLEM.substr(0, 2);
    printLine(TIPE1 == 1 ? head + "R+D" + PROBLEM.substr(2) : head + "R-D" + PROBLEM.substr(3), 1, true);
    skip1line();
    printLine("y" + s + "0");
    explain(std::string("Note the ") + "+-"[TIPE1 - 1] + " sign to the left of the square root. " +
            "For all x in the domain, y will be zero or " + (TIPE1 == 1 ? "positive" : "negative") + ".");
    return "The Range is therefore, y" + s + "0";
}

void writeAsInterval(const std::string& said)
{
    explain(said);
    skip1line();
    printLine(ANS);
    explain("Write the inequality as an interval.");
}

void solveRootOfLine()
{
    statementBesideThePaper();
    paperWithPen(false);
    plotCurve([](double x, double& y) {
        const double r = X(1) * x + X(0);
        if (r < 0) return false;
        y = TIPE1 == 2 ? -std::sqrt(r) : std::sqrt(r);
        return std::abs(y) < 8;
    });
    explain(std::string("This is a ") + (TIPE1 == 2 ? "NEGATIVE" : "") + " square root function.");
    skip1line();
    if (level == 4) return writeAsInterval(explainTheSign());
    printLine(POLY + GTE + "0");
    explain("The function is only defined when the radicand " + POLY +
            " is NOT NEGATIVE. That means, the radicand must be greater than or equal to zero.");
    printLine(texts::withoutBlanks(num(X(1)) + "x" + GTE + num(-X(0))));
    xCOMP = -static_cast<double>(X(0)) / X(1);
    const auto zero = static_cast<std::int32_t>(xCOMP);
    printLine("x" + (X(1) < 0 ? LTE : GTE) + bare(zero));
    writeAsInterval(std::string("Solve the inequality. ") +
                    (X(1) < 0 ? "Reverse the inequality because of division by a negative." : ""));
}

void solveRootOfSquares()
{
    const std::int32_t a = X(0);
    CENTER = "tab2";
    if (TIPE == 2) POLY = REVpoly;
    if (level == 6) {
        std::string said = explainTheSign();
        if (TIPE == 2) {
            // The radicand is largest at x = 0: the root reaches a there and goes no further.
            const std::string bound = TIPE1 == 1 ? "0" + LTE + "y" + LTE + bare(a) : bare(-a) + LTE + "y" + LTE + "0";
            printLine(bound);
            explain("The radicand " + POLY + " is at most " + bare(a) + SQUARE + " (at x=0), so y is " +
                    (TIPE1 == 1 ? "at most " + bare(a) : "at least " + bare(-a)) + ".");
            said = "The Range is therefore, " + bound;
        }
        return writeAsInterval(said);
    }
    printLine(POLY + GTE + "0");
    explain("The function is only defined when the radicand " + POLY +
            " is NOT NEGATIVE. That means, the radicand must be greater than or equal to zero.");
    if (TIPE == 1) {
        FACTOR1 = ch11::plusSigned("x" + num(a));
        FACTOR2 = texts::withoutBlanks("x-" + num(a));
    } else {
        FACTOR1 = texts::withoutBlanks(num(a) + "+x");
        FACTOR2 = texts::withoutBlanks(num(a) + "-x");
    }
    printLine("(" + FACTOR1 + ")(" + FACTOR2 + ")" + GTE + "0");
    explain("Factor the radicand.");
    oneRow("(+)(+)" + GTE + "0   RorD", "tab2.5", "(-)(-)" + GTE + "0", "tab3.5", true);
    CENTER = "tab2";
    oneRow(FACTOR1 + GTE + "0 RandD " + FACTOR2 + GTE + "0 RorD ", "tab2",
           FACTOR1 + LTE + "0 RandD " + FACTOR2 + LTE + "0", "tab3.5", true);
    explain("For the product to be " + GTE + "0 then either BOTH factors are POSITIVE (" + GTE +
            "0) or BOTH factors are NEGATIVE (" + LTE + "0).\rBOTH=AND  EITHER=OR");
    const std::string minusA = bare(-a), plusA = bare(a);
    if (TIPE == 1) {
        oneRow("x" + GTE + minusA + " RandD x" + GTE + plusA + " RorD ", "tab2",
               "x" + LTE + minusA + " RandD x" + LTE + plusA, "tab3.5", true);
    } else {
        oneRow("x" + GTE + minusA + " RandD -x" + GTE + minusA + " RorD ", "tab2",
               "x" + LTE + minusA + " RandD -x" + LTE + minusA, "tab3.5", true);
        oneRow("x" + GTE + minusA + " RandD x" + LTE + plusA + " RorD ", "tab2",
               "x" + LTE + minusA + " RandD x" + GTE + plusA, "tab3.5", true);
    }
    explain("Solve each inequality.");
    if (TIPE == 2) {
        oneRow(minusA + LTE + "x" + LTE + plusA + " RorD ", "tab2", "No Solution", "tab3.5", true);
        explain("Combine each set of AND inequalities.");
        CENTER = "tab3";
        printLine(minusA + LTE + "x" + LTE + plusA);
        explain("Combine both answers.");
        printLine(ANS);
        explain("Now, rewrite the answer using interval notation.", true);
    } else {
        oneRow("x" + GTE + plusA + " RorD ", "tab2", "x" + LTE + minusA, "tab3.5", true);
        explain("Combine each set of AND inequalities.");
        CENTER = "tab2.5";
        printLine("(" + negINFIN + "," + minusA + "} " + " RorD " + "{" + plusA + "," + INFIN + ")", 1, true);
        explain("Rewrite each inequality using intervals.");
        printLine(ANS);
        explain("Use the union symbol for RorD", true);
    }
}

void solveExcludedValues()
{
    const std::string notEqual = "\xB9";
    CENTER = "tab2.5";
    skip1line();
    printLine(D + notEqual + "0");
    explain("The denominator must NOT be zero.");
    const std::string first = X(2) != 0 ? "(" + FACTOR1 + ")" : FACTOR1;
    printLine(first + "(" + FACTOR2 + ")" + notEqual + "0");
    explain("Factor the denominator.");
    printLine(FACTOR1 + notEqual + "0");
    BACK1line();
    CENTER = "tab3";
    printLine(FACTOR2 + notEqual + "0");
    CENTER = "tab2.5";
    printLine("x" + notEqual + p);
    BACK1line();
    CENTER = "tab3";
    printLine("x" + notEqual + Q);
    explain("Solve for x");
    CENTER = "tab2.5";
    printLine(ANS);
    explain("List the values.");
}

}  // namespace

void howtoa1102()
{
    // The graph entry of the lesson window writes X: the numbers come back from c.
    for (int i = 0; i <= 2; ++i) X(i) = c(i);
    skip1line();
    switch (level) {
    case 1:
    case 2: solvePolynomial(); break;
    case 3:
    case 4: solveRootOfLine(); break;
    case 5:
    case 6: solveRootOfSquares(); break;
    default: solveExcludedValues(); break;
    }
    ch11::endSolution();
}

}  // namespace vovevez
