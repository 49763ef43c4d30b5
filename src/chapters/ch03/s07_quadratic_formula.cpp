// Section 3.7: quadratic equations in x solved with the quadratic formula. Levels 1 to 4 are built
// from two linear factors (as in section 3.5) and have rational roots; levels 5 and 6 are built as
// (X(1)x + X(2))² = X(3)²·X(4) and have the roots (-X(2) ± X(3)·√X(4))/X(1) with a prime X(4).
// The type shows the equation in standard form, with the constant moved to the right, or with the
// linear and constant terms moved. The coefficients a, b, c go to a1, b1, c1 for the solution.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/common.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/polynomials.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch03::explain;
using ch03::line;
using ch03::n;
using ch03::plusMinus;
using ch03::reducedWithBar;
using ch03::replacedAll;
using ch03::shareAFactor;
using ch03::wholeRoot;

// The hard blank of the display notation.
const std::string hard = "`";

// Levels 1 to 4: the factors (c(1)x + c(2))(c(3)x + c(4)), with the level's shape.
bool factorsAttempt()
{
    c(1) = randomWhole(1, 6);
    c(2) = ch03::randomSigned(1, 10, 0.5);
    c(3) = randomWhole(1, 6);
    c(4) = ch03::randomSigned(1, 10, 0.5);
    if (std::abs(c(3) * c(2) + c(4) * c(1)) > 31) return false;
    if (shareAFactor(c(1), c(2)) || shareAFactor(c(3), c(4))) return false;
    switch (level) {
    case 1:
        c(1) = 1;
        c(3) = 1;
        return c(4) != c(2);
    case 2:
        c(1) = 1;
        c(2) = 0;
        c(3) = 1;
        return true;
    case 3:
        c(3) = c(1);
        c(4) = -c(2);
        return true;
    default:
        return c(4) != -c(2);
    }
}

// Levels 5 and 6: (X(1)x + X(2))² = X(3)²·X(4), with a, b and c at most 10 in size.
bool radicalAttempt()
{
    X(1) = randomWhole(2, 4);
    X(2) = randomWhole(1, 5);
    X(3) = randomWhole(1, 5);
    X(4) = static_cast<std::int32_t>(platform::Val(platform::Mid("0203050711", 2 * randomWhole(1, 5) - 1, 2)));
    if (platform::Rnd() < 0.5) X(1) = -X(1);
    if (level == 5) X(1) = 1;
    a1 = X(1) * X(1);
    b1 = 2 * X(1) * X(2);
    c1 = X(2) * X(2) - X(3) * X(3) * X(4);
    return std::abs(a1) <= 10 && std::abs(b1) <= 10 && std::abs(c1) <= 10;
}

// The number at the front of a term text ("+3x" is 3, "" is 0).
std::int32_t leadingNumber(const std::string& term)
{
    return static_cast<std::int32_t>(platform::Val(term));
}

void rationalAnswer()
{
    p = reducedWithBar(-c(2), c(1));
    Q = reducedWithBar(-c(4), c(3));
    if (static_cast<double>(-c(4)) / c(3) > static_cast<double>(-c(2)) / c(1)) SWAPS(p, Q);
    ANS = p + "," + Q;
    CPT = replacedAll(ANS, '\\', "/");
    altCPT = replacedAll(Q + "," + p, '\\', "/");
    a1 = a0;
    b1 = b0;
    c1 = c0;
}

void radicalAnswer()
{
    if (level == 5) {
        v = n(-X(2)) + plusMinus + n(X(3)) + "[" + n(X(4)) + "]";
        delBLANKS();
        FILTER();
        p = v;
        ANS = p;
        CPT = replacedAll(ANS, '[', "sqr[");
        return;
    }
    X0 = b1 * b1 - 4 * a1 * c1;
    AMT1 = -b1;
    AMT2 = wholeRoot(static_cast<double>(X0) / X(4));
    amt3 = 2 * a1;
    nocfs();
    p = ch03::cleaned(n(-b1 / GCD) + plusMinus + n(wholeRoot(static_cast<double>(X0) / X(4)) / GCD) + "[" + n(X(4)) + "]");
    Q = ch03::cleaned(n(2 * a1 / GCD));
    ANS = Q == "1" ? p : p + "/" + Q;
    CPT = ch03::cleaned(replacedAll(Q == "1" ? p : "\\" + p + "\\/\\" + Q + "\\", '[', "sqr["));
}

// --- The worked solution ----------------------------------------------------------------------

void beside(const std::string& text, const std::string& recipe)
{
    NEXTO();
    line(text, recipe);
}

void rationalSteps(std::int32_t root)
{
    const std::string twoA = n(2 * a1);
    beside("\\=\\" + n(-b1) + plusMinus + n(root) + "/" + twoA + "\\", "F P");
    line("\\" + n(-b1) + "+" + n(root) + "/" + twoA + "\\" + hard + "and" + hard + "\\" + n(-b1) + "-" + n(root) + "/" +
             twoA + "\\",
         "F tab1 P");
    explain(" Simplify the radical.");
    beside("\\" + std::string(7, '`') + "\\" + n(root - b1) + "/" + twoA + "\\" + hard + "and" + hard + "\\" +
               n(-b1 - root) + "/" + twoA + "\\",
           "F P");
    explain(" Simplify the fractions.");
    line("````answer=" + ANS, "F tab2.5 P");
    explain(" Separate the answers with a comma.");
}

void radicalSteps()
{
    AMT1 = -b1;
    AMT2 = wholeRoot(static_cast<double>(X0) / X(4));
    amt3 = 2 * a1;
    const std::string radical = "[" + n(X(4)) + "]";
    beside("\\=\\" + n(AMT1) + plusMinus + "[" + n(AMT2 * AMT2) + "]" + radical + "/" + n(amt3) + "\\", "F P");
    explain("Factor the radical.");
    beside("\\=\\" + n(AMT1) + plusMinus + n(AMT2) + radical + "/" + n(amt3) + "\\", "F P");
    explain("Simplify the first radical; it's a square.");
    nocfs();
    beside("\\=\\" + n(GCD) + "(" + n(AMT1) + plusMinus + n(AMT2) + radical + ")/" + n(GCD) + "(" + n(amt3) + ")\\", "F P");
    explain(" Factor the numerator and the denominator.");
    skip1line();
    line("\\=\\" + ANS + "\\", "F tab2 P");
    explain(" Cancel.");
}

}  // namespace

void a307()
{
    ch03::setLevels(6);
    gcfk1 = 1;
    GCF1.clear();
    std::string trinomial;
    if (level <= 4) {
        retryUntil(RedrawRule::keepAnswerRight, factorsAttempt);
        G(1) = "x";
        G(2).clear();
        makeTRINOMIAL();
        trinomial = v;
        // The zero constant of the level with the root 0 is not written.
        if (level == 2 && trinomial.size() >= 2 && trinomial.compare(trinomial.size() - 2, 2, "+0") == 0)
            trinomial.resize(trinomial.size() - 2);
    } else {
        retryUntil(RedrawRule::keepAnswerRight, radicalAttempt);
        Term(1) = ch03::cleaned(n(a1) + "x" + SQUARE);
        v = n(b1) + "x";
        blank2PLUS();
        Term(2) = v;
        v = n(c1);
        blank2PLUS();
        Term(3) = v;
        trinomial = Term(1) + Term(2) + Term(3);
    }
    maxTIPE = level == 2 || level == 3 ? 2 : 3;
    getPROGtipe();

    EQuation1 = trinomial + "=0";
    v = n(-leadingNumber(Term(3)));
    blank2PLUS();
    T3 = v;
    v = n(-leadingNumber(Term(2)));
    blank2PLUS();
    T2 = v + "x";
    switch (TIPE) {
    case 2:
        PROBLEM = ch03::signedAndCleaned(Term(1) + Term(2) + "=" + T3);
        break;
    case 3:
        PROBLEM = ch03::signedAndCleaned(Term(1) + "=" + T2 + T3);
        break;
    default:
        PROBLEM = ch03::signedAndCleaned(trinomial) + "=0";
        break;
    }

    if (level <= 4) rationalAnswer();
    else radicalAnswer();
    INSTRUCTIONS = "Solve the equation using the quadratic formula.";
    if (CPT.find(',') != std::string::npos) INSTRUCTIONS += "Separate each solution with a comma.";
}

void howtoa307()
{
    if (TIPE == 2 || TIPE == 3) {
        line(EQuation1, "P");
        explain(" Transpose so that the equation =0");
    }
    line("a=" + n(a1) + hard + hard + "b=" + n(b1) + hard + hard + "c=" + n(c1), "F P");
    explain(" Identify the 3 coefficient values of a, b and c.");
    // The formula work starts again near the top of the box, one row lower than the top row so
    // that the stacked formula stands clear of the problem and its bar.
    pbY = 0;
    skip2lines();
    line("-b" + plusMinus + "[b" + SQUARE + "-4ac]" + "/2a", "tab2.5 P");
    explain(" Use the quadratic formula.");
    skip1line();
    line("-(" + n(b1) + ")" + plusMinus + "[(" + n(b1) + ")" + SQUARE + "-4(" + n(a1) + ")(" + n(c1) + ")]" + "/2(" + n(a1) + ")",
         "F tab1 P");
    explain(" Substitute for a, b and c.");
    beside("\\=\\-(" + n(b1) + ")" + plusMinus + "[" + n(b1 * b1) + n(-4 * a1 * c1) + "]" + "/2(" + n(a1) + ")" + "\\",
           "B F P");
    skip1line();
    X0 = b1 * b1 - 4 * a1 * c1;
    line(n(-b1) + plusMinus + "[" + n(X0) + "]" + "/" + n(2 * a1), "F tab1 P");
    explain(" Simplify the discriminant.");
    const std::int32_t root = wholeRoot(X0);
    if (root * root == X0) rationalSteps(root);
    else radicalSteps();
    ch03::endSolution();
}

}  // namespace vovevez
