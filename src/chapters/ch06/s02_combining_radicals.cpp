// Section 6.2: combining radical expressions. Levels 1 and 2 add two like radicals (a number, then a
// number times x under the radical), levels 3 and 4 first simplify two radicands that hide a
// perfect square (level 3 without coefficients), level 5 combines three terms, all alike (type 1)
// or with an unlike middle term (type 2), and level 6 writes the level 5 problems with every
// coefficient moved under its radical. The root factors stay in X(0) and X(2), the base radicands
// in X(1) and X(3) and the coefficients in AMT1, AMT2 and amt3 for the worked solution.
#include <cstdint>
#include <string>

#include "chapters/ch06/ch06.h"
#include "chapters/ch06/common.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

using ch06::num;
using ch06::oneTerm;
using ch06::signedTerms;

std::int32_t sgn(std::int32_t c) { return c < 0 ? -1 : 1; }

// A term c times the root of `radicand`, shown and compared: " 7[ 3]" and " 7sqr[ 3]" before the
// clean-up.
std::string shownTerm(std::int64_t c, const std::string& radicand) { return num(c) + ch06::shownRoot(radicand); }
std::string comparedTerm(std::int64_t c, const std::string& radicand) { return num(c) + ch06::comparedRoot(radicand); }

// Levels 1 and 2: two like radicals; level 2 has x in the radicand.
bool likeRadicals()
{
    if (AMT1 + AMT2 == 0) return false;
    const std::string radicand = num(X(1)) + (level == 2 ? "x" : "");
    PROBLEM = signedTerms(shownTerm(AMT1, radicand) + shownTerm(AMT2, radicand));
    ANS = oneTerm(shownTerm(AMT1 + AMT2, radicand));
    CPT = oneTerm(comparedTerm(AMT1 + AMT2, radicand));
    return true;
}

// Levels 3 and 4: radicands X(0)^2 X(1) and X(2)^2 X(1); at level 3 the coefficients are 1 and
// a sign.
bool squareFactors()
{
    if (level == 3) {
        AMT1 = 1;
        AMT2 = platform::Rnd() < 0.5 ? -1 : 1;
    }
    const std::int32_t combined = AMT1 * X(0) + AMT2 * X(2);
    if (combined == 0) return false;
    const std::string first = num(X(0) * X(0) * X(1)), second = num(X(2) * X(2) * X(1));
    PROBLEM = level == 3 ? signedTerms(ch06::shownRoot(first) + shownTerm(AMT2, second))
                         : signedTerms(shownTerm(AMT1, first) + shownTerm(AMT2, second));
    ANS = oneTerm(shownTerm(combined, num(X(1))));
    CPT = oneTerm(comparedTerm(combined, num(X(1))));
    return true;
}

// Levels 5 and 6: three terms, the middle one unlike at type 2.
bool threeTerms()
{
    maxTIPE = 2;
    getTIPE();
    const std::string base = num(X(1)), middle = num(TIPE == 1 ? X(1) : X(3));
    if (TIPE == 1 ? AMT1 + AMT2 + amt3 == 0 : AMT1 + amt3 == 0) return false;
    if (level == 5) {
        PROBLEM = signedTerms(shownTerm(AMT1, base) + shownTerm(AMT2, middle) + shownTerm(amt3, base));
    } else {
        // Every coefficient moved under its radical as a square.
        const auto inside = [](std::int32_t c, std::int32_t radicand) {
            return shownTerm(sgn(c), num(static_cast<std::int64_t>(c) * c * radicand));
        };
        PROBLEM = signedTerms(inside(AMT1, X(1)) + inside(AMT2, TIPE == 1 ? X(1) : X(3)) + inside(amt3, X(1)));
    }
    if (TIPE == 1) {
        ANS = oneTerm(shownTerm(AMT1 + AMT2 + amt3, base));
        CPT = oneTerm(comparedTerm(AMT1 + AMT2 + amt3, base));
    } else {
        ANS = signedTerms(shownTerm(amt3 + AMT1, base) + shownTerm(AMT2, middle));
        CPT = signedTerms(comparedTerm(amt3 + AMT1, base) + comparedTerm(AMT2, middle));
        altCPT = signedTerms(comparedTerm(AMT2, middle) + comparedTerm(amt3 + AMT1, base));
    }
    return true;
}

}  // namespace

void a602()
{
    ch06::setLevels(6);
    retryUntil(RedrawRule::keepAnswerRight, [] {
        ch06::drawRadicalNumbers();
        if (level <= 2) return likeRadicals();
        if (level <= 4) return squareFactors();
        return threeTerms();
    });
    INSTRUCTIONS = "Combine.";
}

namespace {

const char* const simplify = " Simplify.";

// One row of the solution, its "=" on the column at half the box width.
void row(const std::string& text) { ch06::printRow("=tab3", text); }
// A row after blank2PLUS and FILTER, its leading "=" (if any) included in the clean-up.
void signedRow(const std::string& text) { row(signedTerms(text)); }
// A row whose "=" is put in front after the clean-up of the rest.
void equalsRow(const std::string& text) { row("=" + signedTerms(text)); }

// The middle term's base radicand.
std::int32_t middleBase() { return level >= 5 && TIPE == 2 ? X(3) : X(1); }

// Coefficients added in parentheses before the common radical: "=(7-4)[3]".
void coefficientsInParentheses(const std::string& coefficients, const std::string& radicand, const std::string& rest = "")
{
    signedRow("=(" + coefficients + ")[" + radicand + "]" + rest);
}

void likeRadicalSteps()
{
    signedRow("#" + PROBLEM);
    coefficientsInParentheses(num(AMT1) + num(AMT2), num(X(1)) + (level == 2 ? "x" : ""));
    ch06::explain(ch06::radicandsAlike);
    row("=" + ANS);
    ch06::explain(simplify);
}

void squareFactorSteps()
{
    const std::string base = num(X(1));
    const std::string first = "[" + num(X(0) * X(0)) + "][" + base + "]";
    const std::string second = "[" + num(X(2) * X(2)) + "][" + base + "]";
    row("#" + PROBLEM);
    if (level == 3) {
        signedRow("=" + first + num(AMT2) + second);
        ch06::explain(ch06::factorEachRadicand);
        equalsRow("(" + num(X(0)) + ")[" + base + "]" + shownTerm(X(2) * AMT2, base));
        ch06::explain(ch06::simplifyEachRadical);
    } else {
        signedRow("=" + num(AMT1) + first + num(AMT2) + second);
        ch06::explain(ch06::factorEachRadicand);
        equalsRow(num(AMT1) + "(" + num(X(0)) + ")[" + base + "]" + num(AMT2) + "(" + num(X(2)) + ")[" + base + "]");
        ch06::explain(ch06::simplifyEachRadical);
        equalsRow(shownTerm(AMT1 * X(0), base) + shownTerm(X(2) * AMT2, base));
        ch06::explain(" Multiply.");
    }
    row("=" + ANS);
    ch06::explain(level == 3 ? simplify : " Combine.");
}

void threeTermSteps()
{
    const std::string base = num(X(1)), middle = num(middleBase());
    signedRow("#" + PROBLEM);
    if (level == 6) {
        const auto factored = [](std::int32_t c, const std::string& radicand) {
            return num(sgn(c)) + "[" + num(static_cast<std::int64_t>(c) * c) + "][" + radicand + "]";
        };
        signedRow("=" + factored(AMT1, base) + factored(AMT2, middle) + factored(amt3, base));
        ch06::explain(ch06::factorEachRadicand);
        equalsRow("(" + num(AMT1) + ")[" + base + "]" + shownTerm(AMT2, middle) + shownTerm(amt3, base));
        ch06::explain(ch06::simplifyEachRadical);
    }
    if (TIPE == 1) {
        coefficientsInParentheses(num(AMT1) + num(AMT2) + num(amt3), base);
        ch06::explain(ch06::radicandsAlike);
    } else {
        ch06::explain(ch06::middleRadicandDiffers);
        coefficientsInParentheses(num(AMT1) + num(amt3), base, shownTerm(AMT2, middle));
        ch06::explain(ch06::combineAlikeRadicands);
    }
    row("=" + ANS);
    ch06::explain(simplify);
}

}  // namespace

void howtoa602()
{
    if (level == 1 || level == 2) likeRadicalSteps();
    else if (level == 3 || level == 4) squareFactorSteps();
    else if ((level == 5 || level == 6) && (TIPE == 1 || TIPE == 2)) threeTermSteps();
    ch06::endSolution();
}

}  // namespace vovevez
