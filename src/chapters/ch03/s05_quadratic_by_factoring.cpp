// Section 3.5: quadratic equations solved by factoring. Every equation is the product of two
// binomials whose coefficients share no factor, set to zero: monic, general, a difference of two
// squares, a perfect square or with a common number factor. The levels show it factored, as a
// trinomial, partly transposed, partly factored, or (the last level) as two shifted binomials
// equal to a number. The binomials stay in c(1..4) (the shifted ones in c(5), c(6)), the letter in
// G(1), the trinomial's terms in Term(1..3) for the worked solution.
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
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch03::explain;
using ch03::line;
using ch03::n;

// A term text with the sign at its front swapped: a leading blank becomes "-", a leading "-"
// becomes "+" (the term moved to the other side of the equation).
std::string negated(const std::string& term)
{
    if (term.empty()) return term;
    if (term[0] == ' ') return "-" + term.substr(1);
    if (term[0] == '-') return "+" + term.substr(1);
    return term;
}

bool factorsAttempt()
{
    c(1) = randomWhole(1, 6);
    c(2) = ch03::randomSigned(1, 10, 0.5);
    c(3) = randomWhole(1, 6);
    c(4) = ch03::randomSigned(1, 10, 0.5);
    G(1) = platform::Mid("defgjkmnpstuvwxy", randomWhole(1, 16), 1);
    G(3) = G(1);
    G(2).clear();
    G(4).clear();
    gcfk1 = 1;
    GCF1.clear();
    // The last level builds the monic form only: one type, so one right answer completes it.
    maxTIPE = level == 7 ? 1 : 5;
    getPROGtipe();
    if (level == 7) TIPE = 1;

    const auto middle = [] { return c(3) * c(2) + c(4) * c(1); };
    switch (TIPE) {
    case 1:
        c(1) = 1;
        c(3) = 1;
        if (middle() == 0) return false;
        break;
    case 2:
        if (middle() == 0) return false;
        break;
    case 3:
        if (c(1) == 1 || middle() != 0) return false;
        break;
    case 4:
        if (c(4) * c(1) != c(3) * c(2)) return false;
        break;
    default:
        gcfk1 = ch03::randomSigned(2, 5, 0.5);
        GCF1 = ch03::cleaned(n(gcfk1));
        break;
    }
    if (std::abs(middle()) > 31) return false;
    return !ch03::shareAFactor(c(1), c(2)) && !ch03::shareAFactor(c(3), c(4));
}

// Level 7: the factors shifted by c(5) and c(6), whose sum stays c(2) + c(4), so that the
// product differs from c(2)c(4) by a number that is never 0. Each draw of c(5) recomputes c(6).
void shiftedFactors()
{
    SUM = static_cast<float>(c(2) + c(4));
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            c(5) = ch03::randomSigned(1, 7, 0.5);
            c(6) = c(2) + c(4) - c(5);
        },
        [] { return c(5) * c(6) == c(2) * c(4); });
    p = "(" + ch03::signedAndCleaned(n(c(1)) + G(1) + n(c(5))) + ")";
    Q = "(" + ch03::signedAndCleaned(n(c(3)) + G(1) + n(c(6))) + ")";
}

std::string equationOfLevel()
{
    const std::string& g = G(1);
    const std::int32_t a = c(1) * c(3) * gcfk1;
    const std::int32_t b = (c(2) * c(3) + c(1) * c(4)) * gcfk1;
    const std::int32_t constant = c(2) * c(4) * gcfk1;
    switch (level) {
    case 1:
        return GCF1 + FACTOR1 + FACTOR2 + "=0";
    case 2:
        return ch03::signedAndCleaned(v) + "=0";
    case 3:
        return ch03::signedAndCleaned(Term(1) + Term(2) + "=" + negated(Term(3)));
    case 4:
        return ch03::signedAndCleaned(Term(1) + "=" + negated(Term(2)) + negated(Term(3)));
    case 5:
        return ch03::signedAndCleaned(g + "(" + n(a) + g + n(b) + ")" + n(constant) + "=0");
    case 6:
        return ch03::signedAndCleaned(g + "(" + n(a) + g + n(b) + ")=" + n(-constant));
    default:
        return ch03::signedAndCleaned(p + Q + "=" + n(c(5) * c(6) - c(2) * c(4)));
    }
}

// --- The worked solution's steps -------------------------------------------------------------

void clearParenthesesStep()
{
    if (level == 5) line(Term(1) + Term(2) + Term(3) + "=0", "B F P");
    else line(Term(1) + Term(2) + "=" + negated(Term(3)), "B F P");
    explain("# 1 Clear the parentheses.");
}

void shiftedStep()
{
    const std::string& g = G(1);
    const std::string left = n(c(1) * c(3)) + g + SQUARE + n(c(5) * c(3) + c(1) * c(6)) + g + n(c(5) * c(6));
    line(left + "=" + n(c(5) * c(6) - c(2) * c(4)), "B F P");
    explain(" Clear the parentheses. Multiply the binomials.");
    line(left + n(c(2) * c(4) - c(5) * c(6)) + "=0", "B F P");
    explain(std::string(" Get the equation =0. Transpose the constant term from ") + "the right side.");
    line(n(c(1) * c(3)) + g + SQUARE + n(c(2) * c(3) + c(1) * c(4)) + g + n(c(2) * c(4)) + "=0", "B F P");
    explain(" Combine on the left side.");
}

void transposeStep()
{
    line(Term(1) + Term(2) + Term(3) + "=0", "B F P");
    const std::string phrase = level == 4 ? " and the variable " + G(1) + " term " : "";
    explain(std::string(" Get the quadratic equation = 0. Transpose ") + "the constant term " + phrase +
            " to the left side.");
}

bool commonFactorShown() { return TIPE == 5 && level < 7; }

void factorStep()
{
    if (commonFactorShown()) {
        const std::int32_t kept = gcfk1;
        gcfk1 = 1;
        makeTRINOMIAL();
        const std::string trinomial = ch03::signedAndCleaned(v);
        gcfk1 = kept;
        line(GCF1 + "(" + trinomial + ")=0", "P");
    }
    line(GCF1 + FACTOR1 + FACTOR2 + "=0", "B F P");
    explain((commonFactorShown() ? "Remove the GCF=" + GCF1 + "." : std::string()) + " Factor the trinomial.");
}

void zeroFactorsStep()
{
    line(ch03::cleaned(FACTOR1) + "=0", "F tab2 P");
    NEXTO();
    line(ch03::cleaned(FACTOR2) + "=0", "F tab3 P");
    explain(" Put each factor equal to zero." +
            (commonFactorShown() ? "Note that the GCF=" + GCF1 + " is a constant, so don't " + "put it =0."
                                 : std::string()));
}

void solveEachStep()
{
    const std::string& g = G(1);
    line(n(c(1)) + g + "=" + n(-c(2)), "F tab2 P");
    NEXTO();
    line(n(c(3)) + g + "=" + n(-c(4)), "F tab3 P");
    explain(" Solve each equation for " + g + ".");
}

// A root's line; hidden (a span in the background colour) when the factor's coefficient is 1,
// since the line before already reads the same.
void rootLine(const std::string& root, std::int32_t coefficient, const std::string& column)
{
    const std::string text = G(1) + "=" + root;
    if (coefficient == 1) line("RX" + text + "D", "C F " + column + " P");
    else line(text, "F " + column + " P");
    Color = "";
}

void rootsStep()
{
    rootLine(p, c(1), "tab2");
    NEXTO();
    rootLine(Q, c(3), "tab3");
    skip1line();
    line("#" + ANS, "tab3 P");
    explain(" Separate the answers with a comma.");
}

}  // namespace

void a305()
{
    ch03::setLevels(7);
    retryUntil(RedrawRule::keepAnswerRight, factorsAttempt);
    FACTOR1 = "(" + ch03::signedAndCleaned(n(c(1)) + G(1) + n(c(2))) + ")";
    FACTOR2 = "(" + ch03::signedAndCleaned(n(c(3)) + G(1) + n(c(4))) + ")";
    if (level == 7) shiftedFactors();
    if (level >= 2 && level <= 6) makeTRINOMIAL();
    PROBLEM = equationOfLevel();

    p = ch03::reducedWithBar(-c(2), c(1));
    Q = ch03::reducedWithBar(-c(4), c(3));
    ANS = p + "," + Q;
    CPT = ch03::replacedAll(ANS, '\\', "/");
    altCPT = ch03::replacedAll(Q + "," + p, '\\', "/");
    INSTRUCTIONS = "Solve the equation. Separate each solution with a comma.";
}

void howtoa305()
{
    switch (level) {
    case 3:
    case 4:
        transposeStep();
        break;
    case 5:
        clearParenthesesStep();
        break;
    case 6:
        clearParenthesesStep();
        transposeStep();
        break;
    case 7:
        shiftedStep();
        break;
    default:
        break;
    }
    if (level >= 2) factorStep();
    zeroFactorsStep();
    solveEachStep();
    rootsStep();
    ch03::endSolution();
}

}  // namespace vovevez
