// Section 6.5: solving radical equations. Level 1 solves the root of a·x + b = c in eight types
// (types 5 to 8 with a negative right side, so no solution), level 2 the root of a·x plus b = c,
// level 3 two roots equal to each other, levels 4 and 5 the root of x plus or minus the root of
// x + d = e (squared twice, the candidate checked; level 4 keeps whole candidates, level 5
// fractions), level 6 the root of k·x + m = x + n, built from its two roots, each checked. The
// numbers of the equation stay in X(0) to X(6), the reduced candidate in N0, D0 and nd, and at
// level 6 the roots that check in p and Q, for the worked solution.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch06/ch06.h"
#include "chapters/ch06/common.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch06::cleaned;
using ch06::num;
using ch06::signedTerms;

// The candidate N0/D0 reduced: the shown answer and the comparison answer.
void reducedAnswer(std::int32_t numerator, std::int32_t denominator)
{
    N0 = numerator;
    D0 = denominator;
    REDUCEit();
    ANS = nd;
    CPT = CPTv;
}

void noSolution()
{
    ANS = "no";
    CPT = "no";
}

// Level 1: the root of a·x + b = c; the type decides which of a, b and the sign of c are drawn.
bool rootEqualsNumber()
{
    maxTIPE = 8;
    getTIPE();
    const std::int32_t kind = (TIPE - 1) % 4;  // 0: x, 1: x + b, 2: a·x, 3: a·x + b
    if (kind == 0 || kind == 1) X(1) = 1;
    if (kind == 0 || kind == 2) X(2) = 0;
    if (TIPE >= 5) X(0) = -X(0);
    PROBLEM = "[" + signedTerms(num(X(1)) + "x" + (X(2) != 0 ? num(X(2)) : "")) + "]=" + num(X(0));
    PROBLEM = signedTerms(PROBLEM);
    if (X(0) <= 0) noSolution();
    else reducedAnswer(X(0) * X(0) - X(2), X(1));
    return true;
}

// Level 2: the root of a·x, plus b, = c, with a from 2 to 10 and c sometimes 0.
bool rootPlusNumber()
{
    if (platform::Rnd() < 0.4) X(0) = 0;
    X(1) = X(1) + 1;
    PROBLEM = signedTerms("[" + num(X(1)) + "x]" + num(X(2)) + "=" + num(X(0)));
    const std::int32_t difference = X(0) - X(2);
    if (difference < 0) noSolution();
    else reducedAnswer(difference * difference, X(1));
    return true;
}

// Level 3: the root of a·x + b = the root of c·x + d. The root of the linear equation must leave
// both radicands non-negative (they are equal there): a·x + b = (a·d - b·c)/(a - c).
bool twoRoots()
{
    if (X(1) == X(3)) return false;
    if ((X(1) * X(4) - X(2) * X(3)) * (X(1) - X(3)) < 0) return false;
    PROBLEM = signedTerms("[" + num(X(1)) + "x" + num(X(2)) + "]" + "=[" + num(X(3)) + "x" + num(X(4)) + "]");
    reducedAnswer(X(4) - X(2), X(1) - X(3));
    return true;
}

// Levels 4 and 5: the root of x plus s times the root of x + d = e. Squaring twice gives the
// candidate ((e^2 - d)/(2e))^2; it solves the equation when the roots, taken exactly, add up.
bool twoRootsAndNumber()
{
    X(4) = ch06::randomSigned(1, 15, 0.5);
    X(5) = ch06::randomSigned(1, 5, 0.5);
    X(6) = platform::Rnd() < 0.5 ? -1 : 1;
    X(2) = 0;
    X(1) = 1;
    X(3) = 1;
    const std::int32_t d = X(4), e = X(5), s = X(6);
    PROBLEM = signedTerms("[x]" + num(s) + "[" + num(X(3)) + "x" + num(d) + "]" + "=" + num(e));
    const std::int32_t numerator = (e * e + d) * (e * e + d) - 4 * d * e * e;
    const std::int32_t denominator = 4 * e * e;
    if (std::abs(denominator) > 99 || std::abs(numerator) > 99) return false;
    reducedAnswer(numerator, denominator);
    const bool fraction = ANS.find('/') != std::string::npos;
    if (fraction != (level == 5)) return false;
    // The root of x is |e^2 - d|/(2|e|), the root of x + d is |e^2 + d|/(2|e|).
    if (std::abs(e * e - d) + s * std::abs(e * e + d) != 2 * e * std::abs(e)) noSolution();
    return true;
}

// The root -r as the answer lists it when it solves the root of k·x + m = x + n, else "".
std::string checkedRoot(std::int32_t r)
{
    // At x = -r the radicand is (n - r)^2, so the root checks when n - r is not negative.
    return X(3) - r >= 0 ? cleaned(num(-r)) : "";
}

// "a,b" without the comma when one side is empty.
std::string listed(const std::string& first, const std::string& second)
{
    if (first.empty()) return second;
    if (second.empty()) return first;
    return first + "," + second;
}

// Level 6: the root of k·x + m = x + n, squared into (x + X(1))(x + X(2)) = 0.
bool rootEqualsBinomial()
{
    X(1) = ch06::randomSigned(1, 10, 0.5);
    // Two different roots: X(2) = X(1) would give one root twice, X(2) = -X(1) is left out too.
    redrawWhile(
        RedrawRule::keepAnswerRight, [] { X(2) = ch06::randomSigned(1, 10, 0.5); },
        [] { return std::abs(X(2)) == std::abs(X(1)); });
    X(5) = (X(1) + X(2)) % 2 == 0 ? 2 : 1;
    X(3) = (X(1) + X(2) + X(5)) / 2;
    X(4) = X(3) * X(3) - X(1) * X(2);
    PROBLEM = signedTerms("[" + num(X(5)) + "x" + (X(4) != 0 ? num(X(4)) : "") + "]=x" +
                          (X(3) != 0 ? num(X(3)) : ""));
    p = checkedRoot(X(1));
    Q = checkedRoot(X(2));
    ANS = listed(p, Q);
    CPT = ANS;
    altCPT = listed(Q, p);
    return true;
}

bool radicalEquationAttempt()
{
    for (int n = 0; n <= 5; ++n) X(n) = randomWhole(1, 9);
    if (platform::Rnd() < 0.5) X(2) = -X(2);
    switch (level) {
    case 1: return rootEqualsNumber();
    case 2: return rootPlusNumber();
    case 3: return twoRoots();
    case 4:
    case 5: return twoRootsAndNumber();
    default: return rootEqualsBinomial();
    }
}

}  // namespace

void a605()
{
    ch06::setLevels(6);
    // A problem whose answer repeats the previous one is drawn again; that gives way after a few
    // draws, since level 1 types 5 to 8 always answer "no".
    redrawWhile(
        RedrawRule::avoidRepeat, [] { retryUntil(RedrawRule::keepAnswerRight, radicalEquationAttempt); },
        [] { return CPT == PREV; });
    INSTRUCTIONS = "Solve the radical equation. Type no if there is no solution.";
    if (level == 6) INSTRUCTIONS += " If there are 2 answers, separate them with a comma.";
    PREV = CPT;
}

namespace {

using ch06::explain;
using ch06::printRow;
using steps::printLine;

const char* const noSolutionNote = " This radical equation has NO solution.";
const char* const signsDisagree = " The left side is positive but the right side is negative.";

// The rows that show a root equal to a negative number: positive = negative is impossible.
void impossibleRows()
{
    printRow("=tab3", "+ = -");
    skip1line();
    printRow("tab3", "IMPOSSIBLE#````");
    skip1line();
}

// "x=" and the answer as a stacked fraction.
std::string stackedAnswer(const std::string& lead) { return "\\" + lead + "=\\" + ANS + "\\"; }

void rootEqualsNumberSteps()
{
    const std::int32_t a = X(1), b = X(2), c = X(0);
    if (c < 0) {
        skip1line();
        // The hard blank in front keeps the row from being taken for the problem statement.
        printRow("=tab3", "`" + PROBLEM);
        explain(noSolutionNote);
        impossibleRows();
        explain(signsDisagree);
        printRow("tab3", stackedAnswer(""));
        return;
    }
    const std::string radicand = signedTerms(num(a) + "x" + (b != 0 ? num(b) : ""));
    const std::string ax = signedTerms(num(a) + "x");
    skip1line();
    printRow("=tab3", cleaned("([" + radicand + "])" + SQUARE + "=" + num(c) + SQUARE));
    explain(" Square both sides.");
    printRow("=tab3", radicand + "=" + num(c * c));
    explain(" On the left side the radical and the square cancel each other.");
    if (b != 0) {
        printRow("tab3", signedTerms(ax + "=" + num(c * c) + num(-b)));
        printRow("tab3", signedTerms(ax + "=" + num(c * c - b)));
        explain(" Transpose the constant term.");
    }
    if (a != 1) {
        printRow("tab3", cleaned("x=" + num(c * c - b) + "\\" + num(a)));
        printRow("tab3", stackedAnswer("x"));
        PREV = stackedAnswer("x");
        explain(" Divide by the coefficient of x.");
    }
    printRow("tab3", stackedAnswer(""));
}

void rootPlusNumberSteps()
{
    const std::int32_t a = X(1), b = X(2), c = X(0);
    printRow("=tab3", signedTerms("[" + num(a) + "x]=" + num(c) + num(-b)));
    printRow("=tab3", signedTerms("[" + num(a) + "x]=" + num(c - b)));
    explain(" Isolate the radical. Transpose the constant term.");
    if (c - b < 0) {
        explain(noSolutionNote);
        impossibleRows();
        explain(signsDisagree);
        return;
    }
    printRow("=tab3", signedTerms("([" + num(a) + "x])" + SQUARE + "=(" + num(c - b) + ")" + SQUARE));
    printRow("=tab3", signedTerms(num(a) + "x=" + num((c - b) * (c - b))));
    explain(" Square both sides.");
    printRow("=tab3", cleaned("x=" + num((c - b) * (c - b)) + "\\" + num(a)));
    skip1line();
    printRow("=tab3", stackedAnswer("x"));
    explain(" Divide by the coefficient of x.");
}

void twoRootsSteps()
{
    const std::int32_t a = X(1), b = X(2), c = X(3), d = X(4);
    const auto row = [](const std::string& text) { printRow("=tab3", signedTerms(text)); };
    row("([" + num(a) + "x" + num(b) + "])" + SQUARE + "=([" + num(c) + "x" + num(d) + "])" + SQUARE);
    explain(" Square both sides of the equation.");
    row(num(a) + "x" + num(b) + "=" + num(c) + "x" + num(d));
    explain(" Both radicals are cleared.");
    row(num(a) + "x" + num(-c) + "x=" + num(d) + num(-b));
    row(num(a - c) + "x=" + num(d - b));
    if (a - c != 1) row("x=" + num(d - b) + "\\" + num(a - c));
    skip1line();
    row(stackedAnswer("x"));
    explain(" Solve the linear equation.");
}

// The check of the candidate N0/D0 in the right-hand column, one row per click.
void checkRows()
{
    const std::int32_t d = X(4), e = X(5), s = X(6);
    const auto row = [](const std::string& text) { printRow("=tab4", signedTerms(text)); };
    const auto root = [](std::int32_t square) { return static_cast<std::int32_t>(std::lround(std::sqrt(square))); };
    if (nd.find('/') != std::string::npos) {
        // Inside the longer rows the candidate is written with a slash.
        v = nd;
        w = "/";
        khr = "\\";
        changeCHR();
        nd = v;
        row("[" + nd + "]" + num(s) + "[" + nd + num(d) + "]=" + num(e));
        PAWS();
        w = cleaned(num(d * D0) + "\\" + num(D0));
        printRow("=tab3", "Rreplace " + num(d) + " with " + w + "D", true);
        row("[" + nd + "]" + num(s) + "[" + nd + num(d * D0) + "\\" + num(D0) + "]=" + num(e));
        PAWS();
        row("[" + nd + "]" + num(s) + "[" + num(d * D0 + N0) + "\\" + num(D0) + "]=" + num(e));
        PAWS();
        row(num(root(N0)) + "\\" + num(root(D0)) + num(s * root(d * D0 + N0)) + "\\" + num(root(D0)) + "=" + num(e));
        PAWS();
        const std::int32_t top = root(N0) + s * root(d * D0 + N0);
        const std::int32_t bottom = root(D0);
        N0 = top;
        D0 = bottom;
        row(num(N0) + "\\" + num(D0) + "=" + num(e));
        PAWS();
        row(platform::Str(static_cast<double>(N0) / D0) + "=" + num(e));
        PAWS();
        return;
    }
    row("[" + num(N0) + "]" + num(s) + "[" + num(N0) + num(d) + "]=" + num(e));
    row("[" + num(N0) + "]" + num(s) + "[" + num(d + N0) + "]=" + num(e));
    PAWS();
    row(num(root(N0)) + num(s * root(d + N0)) + "=" + num(e));
    row(num(root(N0) + s * root(d + N0)) + "=" + num(e));
}

void twoRootsAndNumberSteps()
{
    const std::int32_t d = X(4), e = X(5), s = X(6);
    const std::string x = num(X(3)) + "x";
    const auto row = [](const std::string& text) { printRow("=tab1", signedTerms(text)); };
    skip1line();
    row(num(s) + "[" + x + num(d) + "]=" + num(e) + "-[x]");
    explain(" Isolate one of the radicals. Transpose one to the right side.");
    row("(" + num(s) + "[" + x + num(d) + "])" + SQUARE + "=(" + num(e) + "-[x])" + SQUARE);
    explain(" Square BOTH sides. This will clear one radical.");
    row(x + num(d) + "=" + num(e * e) + num(-e) + "[x]" + num(-e) + "[x]+x");
    row(x + num(d) + "=" + num(e * e) + num(-2 * e) + "[x]+x");
    explain(" Use FOIL on the rightside of the equation.");
    row(x + num(d) + num(-e * e) + "-x=" + num(-2 * e) + "[x]");
    explain(" Now, isolate the remaining radical on the rightside of the equation. Transpose everything else to "
            "the leftside.");
    row(num(d - e * e) + "=" + num(-2 * e) + "[x]");
    explain(" Simplify the leftside. ");
    row(num((d - e * e) * (d - e * e)) + "=" + num(4 * e * e) + "x");
    explain(" Square BOTH sides again to clear the radical.");
    printRow("=tab1", "\\x=\\" + nd + "\\");
    explain(" Solve for x.");
    // The check heads the right-hand column with the statement, on the top row of the box as
    // the checks of level 6 do: a row lower it would stand on the bar under the statement.
    pbY = 0;
    printRow("=tab4", PROBLEM);
    explain(" Check the answer in the original equation.");
    checkRows();
    explain(std::string(" Does the answer check? ") + (ANS == "no" ? "NO!" : "YES!"));
}

// The check of one root r of the squared equation, in its own column from the top of the box.
void rootCheckRows(std::int32_t r, const std::string& flag, const std::string& column)
{
    const std::int32_t k = X(5), m = X(4), n = X(3);
    const std::string right = num(r) + (n != 0 ? num(n) : "");
    pbY = 0;
    printRow(column, PROBLEM);
    printLine("x=" + num(r));
    printLine(signedTerms("[" + (k != 1 ? num(k) : std::string()) + "(" + num(r) + ")" + num(m) + "]=" + right));
    if (k != 1) printLine(signedTerms("[" + num(k * r) + num(m) + "]=" + right));
    printLine(signedTerms("[" + num(m + k * r) + "]=" + num(n + r)));
    const auto root = static_cast<std::int32_t>(std::lround(std::sqrt(m + k * r)));
    printLine(signedTerms(texts::bare(root) + "=" + num(n + r)));
    printLine(flag.empty() ? "NO" : "YES");
    explain(flag.empty() ? " Since x=" + num(r) + " does NOT satisfy the equation we REJECT it."
                         : " Since x=" + num(r) + " satisfies the equation we ACCEPT it.");
}

void rootEqualsBinomialSteps()
{
    const std::int32_t k = X(5), m = X(4), n = X(3);
    const auto line = [](const std::string& text) { printLine(signedTerms(text)); };
    explain(" The radical is alone on the left side of the equation. So ...");
    skip1line();
    line("([" + num(k) + "x" + (m != 0 ? num(m) : "") + "])" + SQUARE + "=(x" + (n != 0 ? num(n) : "") + ")" +
         SQUARE);
    explain(" Square both sides to clear the radical.");
    line(num(k) + "x" + num(m) + "=x" + SQUARE + (n != 0 ? num(2 * n) + "x" + num(n * n) : ""));
    explain(" Simplify both sides.");
    line("0=x" + SQUARE + (n != 0 ? num(2 * n) + "x" : "") + num(-k) + "x" + (n != 0 ? num(n * n) : "") + num(-m));
    explain(" Set the equation = 0. Transpose the terms on the left side to the right side.");
    line("0=x" + SQUARE + num(2 * n - k) + "x" + num(n * n - m));
    explain(" Simplify the right side.");
    line("0=(x" + num(X(1)) + ")(x" + num(X(2)) + ")");
    explain(" Factor the right side.");
    line("x" + num(X(1)) + "=0```x" + num(X(2)) + "=0");
    explain(" Set each factor = 0 and solve.");
    line("x=" + num(-X(1)) + "````````x=" + num(-X(2)));
    explain(" There are 2 answers but each must be checked in the ORIGINAL radical equation.");
    rootCheckRows(-X(1), p, "tab2.5");
    rootCheckRows(-X(2), Q, "tab4");
}

}  // namespace

void howtoa605()
{
    switch (level) {
    case 1: rootEqualsNumberSteps(); break;
    case 2: rootPlusNumberSteps(); break;
    case 3: twoRootsSteps(); break;
    case 4:
    case 5: twoRootsAndNumberSteps(); break;
    case 6: rootEqualsBinomialSteps(); break;
    default: break;
    }
    ch06::endSolution();
}

}  // namespace vovevez
