// Section 6.8: combining complex numbers. Every term is the square root of a negative number, which
// the answer writes as i times a square root. Levels 1 and 2 add two like radicals (level 2 with x
// under the radical), levels 3 and 4 first take a square factor out of each radicand (level 3
// without coefficients), level 5 adds three terms, all alike (type 1) or with an unlike middle one
// (type 2), level 6 writes the level 5 terms with each amount squared under its radical, and levels
// 7 and 8 subtract two complex numbers a + sqrt(-b). The square factors stay in X(0) and X(2), the
// base radicands in X(1) and X(3), the amounts in AMT1, AMT2, amt3 and AMT4 for the worked solution.
#include <cstdint>
#include <string>

#include "chapters/ch06/ch06.h"
#include "chapters/ch06/common.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch06::num;
using ch06::oneTerm;
using ch06::signedTerms;

// The numbers every attempt draws: those of the radical sections, then a fourth amount.
void drawNumbers()
{
    ch06::drawRadicalNumbers();
    AMT4 = ch06::randomSigned(2, 10, 0.5);
}

std::int64_t sg(std::int64_t a) { return a < 0 ? -1 : 1; }
std::int64_t sq(std::int64_t a) { return a * a; }

// The root of a negative number, "[-18]", and the same number's root with i outside: the display
// "i[ 18]" and the comparison "isqr[ 18]" (before the clean-up).
std::string negativeRoot(std::int64_t magnitude) { return "[" + num(-magnitude) + "]"; }
std::string iRoot(const std::string& radicand) { return "i[" + radicand + "]"; }
std::string iComparedRoot(const std::string& radicand) { return "isqr[" + radicand + "]"; }

// The answer c i sqrt(radicand), shown and compared, as one term.
void oneImaginaryTerm(std::int64_t c, const std::string& radicand)
{
    ANS = oneTerm(num(c) + iRoot(radicand));
    CPT = oneTerm(num(c) + iComparedRoot(radicand));
}

// Levels 1 and 2: two like radicals; level 2 has x in the radicand.
bool likeRadicals()
{
    if (AMT1 + AMT2 == 0) return false;
    const std::string x = level == 2 ? "x" : "";
    const std::string root = "[" + num(-X(1)) + x + "]";
    PROBLEM = signedTerms(num(AMT1) + root + num(AMT2) + root);
    oneImaginaryTerm(AMT1 + AMT2, num(X(1)) + x);
    return true;
}

// Levels 3 and 4: radicands X(0)^2 X(1) and X(2)^2 X(1); at level 3 the first term has no
// coefficient and the second a sign only.
bool squareFactors()
{
    if (level == 3) {
        AMT2 = 1;
        if (platform::Rnd() < 0.5) AMT2 = -1;
    }
    const std::int64_t first = level == 3 ? 1 : AMT1;
    const std::int64_t combined = first * X(0) + AMT2 * X(2);
    if (combined == 0) return false;
    const std::string terms = negativeRoot(sq(X(0)) * X(1)) + num(AMT2) + negativeRoot(sq(X(2)) * X(1));
    PROBLEM = signedTerms(level == 3 ? terms : num(AMT1) + terms);
    oneImaginaryTerm(combined, num(X(1)));
    return true;
}

// Levels 5 and 6: three terms, the middle one unlike at type 2. Level 6 shows each amount squared
// under its radical with only its sign in front.
bool threeTerms()
{
    maxTIPE = 2;
    getTIPE();
    const std::int32_t middle = TIPE == 1 ? X(1) : X(3);
    if (TIPE == 1 ? AMT1 + AMT2 + amt3 == 0 : AMT1 + amt3 == 0) return false;
    const auto term = [](std::int64_t a, std::int64_t radicand) {
        return level == 5 ? num(a) + negativeRoot(radicand) : num(sg(a)) + negativeRoot(sq(a) * radicand);
    };
    PROBLEM = signedTerms(term(AMT1, X(1)) + term(AMT2, middle) + term(amt3, X(1)));
    if (TIPE == 1) {
        oneImaginaryTerm(AMT1 + AMT2 + amt3, num(X(1)));
    } else {
        const std::int64_t alike = AMT1 + amt3;
        ANS = signedTerms(num(alike) + iRoot(num(X(1))) + num(AMT2) + iRoot(num(X(3))));
        CPT = signedTerms(num(alike) + iComparedRoot(num(X(1))) + num(AMT2) + iComparedRoot(num(X(3))));
        altCPT = signedTerms(num(AMT2) + iComparedRoot(num(X(3))) + num(alike) + iComparedRoot(num(X(1))));
    }
    return true;
}

// Levels 7 and 8: (A3 + A1 sqrt(-r1)) - (A4 + A2 sqrt(-r2)); at level 8 the radicands hold the
// square factors. The answer leaves out a real part of 0.
bool complexDifference()
{
    const bool factors = level == 8;
    const std::int64_t imaginary = factors ? AMT1 * X(0) - AMT2 * X(2) : AMT1 - AMT2;
    if (imaginary == 0) return false;
    const std::int64_t first = factors ? sq(X(0)) * X(1) : X(1), second = factors ? sq(X(2)) * X(1) : X(1);
    PROBLEM = signedTerms("`(" + num(amt3) + num(AMT1) + negativeRoot(first) + ")-(" + num(AMT4) + num(AMT2) +
                          negativeRoot(second) + ")");
    const std::string real = amt3 == AMT4 ? "" : num(amt3 - AMT4);
    ANS = signedTerms(real + num(imaginary) + iRoot(num(X(1))));
    CPT = signedTerms(real + num(imaginary) + iComparedRoot(num(X(1))));
    return true;
}

}  // namespace

void a608()
{
    TOPlevel = 8;
    if (level < 1 || level > 8) {
        // A level outside the section builds nothing; the lesson cycle brings it back in range.
        drawNumbers();
        return;
    }
    retryUntil(RedrawRule::keepAnswerRight, [] {
        drawNumbers();
        if (level <= 2) return likeRadicals();
        if (level <= 4) return squareFactors();
        if (level <= 6) return threeTerms();
        return complexDifference();
    });
}

namespace {

const char* const simplify = " Simplify.";
const char* const removeParentheses = "Remove parentheses. Change the sign of each term in the second binomial.";

// A row with its "=" on the column at tab2 (or at the plain column `column`), after blank2PLUS
// and FILTER of the whole text.
void row(const std::string& text, bool colour = false, const std::string& column = "=tab2")
{
    // With the colour on, the clean-up also drops a "+" that opens a coloured span.
    if (colour) Color = "yes";
    ch06::printRow(column, signedTerms(text), colour);
}
// A row whose "=" is put in front after the clean-up of the rest.
void equalsRow(const std::string& text, bool colour = false)
{
    if (colour) Color = "yes";
    row("=" + signedTerms(text), colour);
}
// The answer line: "=" and the answer as it stands.
void answerRow(const char* explanation)
{
    ch06::printRow("=tab2", "=" + ANS);
    ch06::explain(explanation);
}

// i times the root of `radicand` with the coefficient c before it (its text may be empty).
std::string iTerm(const std::string& c, std::int64_t radicand, const std::string& x = "")
{
    return c + iRoot(num(radicand) + x);
}
// "[a][b]" with i before it: a radicand split into its square and the rest.
std::string iSplit(const std::string& c, std::int64_t square, std::int64_t base)
{
    return c + "i[" + num(square) + "][" + num(base) + "]";
}

// The middle term's base radicand.
std::int32_t middleBase() { return TIPE == 2 ? X(3) : X(1); }

// The problem with every root of a negative number written as i times a root.
std::string rewrittenWithI()
{
    const std::string x = level == 2 ? "x" : "";
    switch (level) {
    case 1:
    case 2: return iTerm(num(AMT1), X(1), x) + iTerm(num(AMT2), X(1), x);
    case 3: return iTerm("", sq(X(0)) * X(1)) + iTerm(num(AMT2), sq(X(2)) * X(1));
    case 4: return iTerm(num(AMT1), sq(X(0)) * X(1)) + iTerm(num(AMT2), sq(X(2)) * X(1));
    case 5: return iTerm(num(AMT1), X(1)) + iTerm(num(AMT2), middleBase()) + iTerm(num(amt3), X(1));
    case 6:
        return iTerm(num(sg(AMT1)), sq(AMT1) * X(1)) + iTerm(num(sg(AMT2)), sq(AMT2) * middleBase()) +
               iTerm(num(sg(amt3)), sq(amt3) * X(1));
    case 7: return "`(" + num(amt3) + iTerm(num(AMT1), X(1)) + ")-(" + num(AMT4) + iTerm(num(AMT2), X(1)) + ")";
    default:
        return "`(R" + num(amt3) + "D" + iTerm(num(AMT1), sq(X(0)) * X(1)) + ")-(R" + num(AMT4) + "D" +
               iTerm(num(AMT2), sq(X(2)) * X(1)) + ")";
    }
}

void likeRadicalSteps()
{
    row("=(" + num(AMT1) + num(AMT2) + ")i[" + num(X(1)) + (level == 2 ? "x]" : "]"));
    ch06::explain(ch06::radicandsAlike);
    answerRow(simplify);
}

void squareFactorSteps()
{
    const std::string first = level == 3 ? "" : num(AMT1);
    row("=" + iSplit(first, sq(X(0)), X(1)) + iSplit(num(AMT2), sq(X(2)), X(1)));
    ch06::explain(ch06::factorEachRadicand);
    const std::string base = num(X(1));
    if (level == 3) {
        equalsRow("(" + num(X(0)) + ")i[" + base + "]" + num(X(2) * AMT2) + "i[" + base + "]");
        ch06::explain(ch06::simplifyEachRadical);
        answerRow(simplify);
        return;
    }
    equalsRow(first + "(" + num(X(0)) + ")i[" + base + "]" + num(AMT2) + "(" + num(X(2)) + ")i[" + base + "]");
    ch06::explain(ch06::simplifyEachRadical);
    equalsRow(num(X(0) * AMT1) + "i[" + base + "]" + num(X(2) * AMT2) + "i[" + base + "]");
    ch06::explain(" Multiply.");
    answerRow(" Combine.");
}

void threeTermSteps()
{
    const std::string base = num(X(1)), middle = num(middleBase());
    if (level == 6) {
        row("=" + iSplit(num(sg(AMT1)), sq(AMT1), X(1)) + iSplit(num(sg(AMT2)), sq(AMT2), middleBase()) +
            iSplit(num(sg(amt3)), sq(amt3), X(1)));
        ch06::explain(ch06::factorEachRadicand);
        equalsRow("(" + num(AMT1) + ")i[" + base + "]" + num(AMT2) + "i[" + middle + "]" + num(amt3) + "i[" + base +
                  "]");
        ch06::explain(ch06::simplifyEachRadical);
    }
    if (TIPE == 1) {
        row("=(" + num(AMT1) + num(AMT2) + num(amt3) + ")i[" + base + "]");
        ch06::explain(ch06::radicandsAlike);
    } else {
        ch06::explain(ch06::middleRadicandDiffers);
        row("=(" + num(AMT1) + num(amt3) + ")i[" + base + "]" + num(AMT2) + "i[" + middle + "]");
        ch06::explain(ch06::combineAlikeRadicands);
    }
    answerRow(simplify);
}

void complexDifferenceSteps()
{
    const std::string base = num(X(1));
    const std::string realParts = "R" + num(amt3) + "D", otherReal = "R" + num(-AMT4) + "D";
    if (level == 7) {
        row("=" + realParts + num(AMT1) + "i[" + base + "]" + otherReal + num(-AMT2) + "i[" + base + "]", true, "tab2");
        ch06::explain(removeParentheses);
        row("=R" + num(amt3) + num(-AMT4) + "D+(" + num(AMT1) + num(-AMT2) + ")i[" + base + "]", true);
        ch06::explain("Combine the real parts then combine the imaginary parts.");
        answerRow(simplify);
        return;
    }
    row("=" + realParts + iTerm(num(AMT1), sq(X(0)) * X(1)) + otherReal + iTerm(num(-AMT2), sq(X(2)) * X(1)), true,
        "tab2");
    ch06::explain(removeParentheses);
    row("=" + realParts + iSplit(num(AMT1), sq(X(0)), X(1)) + otherReal + iSplit(num(-AMT2), sq(X(2)), X(1)), true);
    ch06::explain(ch06::factorEachRadicand);
    row("=" + realParts + num(AMT1) + "(" + num(X(0)) + ")i[" + base + "]" + otherReal + num(-AMT2) + "(" +
            num(X(2)) + ")i[" + base + "]",
        true);
    ch06::explain(ch06::simplifyEachRadical);
    equalsRow("R" + num(amt3) + num(-AMT4) + "D" + num(X(0) * AMT1) + "i[" + base + "]" + num(-(X(2) * AMT2)) + "i[" +
                  base + "]",
              true);
    ch06::explain(" Multiply.");
    answerRow(" Combine.");
}

}  // namespace

void howtoa608()
{
    if (level >= 1 && level <= 8 && (level < 5 || level > 6 || TIPE == 1 || TIPE == 2)) {
        skip1line();
        equalsRow(signedTerms(rewrittenWithI()), true);
        ch06::explain("Remove the negative sign under the radical and insert an i outside the radical.");
        if (level <= 2) likeRadicalSteps();
        else if (level <= 4) squareFactorSteps();
        else if (level <= 6) threeTermSteps();
        else complexDifferenceSteps();
    }
    ch06::endSolution();
}

}  // namespace vovevez
