// Section 6.4: dividing radical expressions. Levels 1 to 3 simplify a quotient of two square roots
// (of numbers, then of monomials in x and y, level 3 with a second prime b1 left under the root);
// levels 4 to 6 divide by a binomial with square roots, rationalizing the denominator with its
// conjugate: a whole number over a binomial (level 4), a binomial over a binomial with the same
// radical (level 5) and with two different radicals (level 6). The worked solution reads the root
// factor X(0), the primes a1 and b1 and the exponents EXP1..EXP4 (levels 1 to 3), or the
// numerator X(1)[X(2)] + X(3)[X(4)] over X(5)[X(6)] + X(7)[X(8)], FACTOR1, FACTOR2 and the
// unreduced result (a2 + b2[c3]) / c2 (levels 4 to 6).
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "chapters/ch06/ch06.h"
#include "chapters/ch06/common.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch06::cleaned;
using ch06::comparedRoots;
using ch06::expo;
using ch06::num;
using ch06::signedTerms;
using ch06::sup;

bool odd(std::int32_t n) { return n % 2 != 0; }

// A prime 2, 3 or 5: the digit at a place from 1 to 3 of "2357".
std::int32_t randomPrime() { return "2357"[randomWhole(1, 3) - 1] - '0'; }

// The numbers every attempt draws, in this order.
void drawNumbers()
{
    EXP1 = randomWhole(2, 6);
    EXP2 = randomWhole(2, 6);
    EXP3 = randomWhole(2, 6);
    EXP4 = randomWhole(2, 6);
    X(0) = randomWhole(2, 15);
    if (level == 3) X(0) = randomWhole(2, 7);
    ch06::drawBinomialNumbers(a1);
    a1 = randomPrime();
    redrawWhile(RedrawRule::keepAnswerRight, [] { b1 = randomPrime(); }, [] { return b1 == a1; });
}

// Level 1: the root of a1 X(0)^2 over the root of a1.
void numberQuotient()
{
    PROBLEM = cleaned("[" + num(a1 * X(0) * X(0)) + "]/[" + num(a1) + "]");
    ANS = cleaned(num(X(0)));
    CPT = ANS;
}

// Levels 2 and 3: a quotient of monomial radicals; the larger exponents stand above the bar.
void monomialQuotient()
{
    if (level == 2) b1 = 1;
    if (EXP1 < EXP3) std::swap(EXP1, EXP3);
    if (EXP2 < EXP4) std::swap(EXP2, EXP4);
    const std::int32_t dx = EXP1 - EXP3, dy = EXP2 - EXP4;
    std::string left;
    if (b1 != 1 || odd(dx) || odd(dy))
        left = (b1 != 1 ? num(b1) : "") + (odd(dx) ? "x" : "") + (odd(dy) ? "y" : "") + "]";
    PROBLEM = ch06::withoutBlanks("[" + num(b1 * a1 * X(0) * X(0)) + "x" + sup(num(EXP1)) + "y" + sup(num(EXP2)) +
                                  "]/[" + num(a1) + "x" + sup(num(EXP3)) + "y" + sup(num(EXP4)) + "]");
    const std::string hx = num(dx / 2), hy = num(dy / 2);
    ANS = cleaned(num(X(0)) + "x" + sup(hx) + "y" + sup(hy) + (left.empty() ? "" : "[" + left));
    CPT = cleaned(num(X(0)) + "x" + expo(hx) + "y" + expo(hy) + (left.empty() ? "" : "sqr[" + left));
}

// The sum a + b[r] as a signed text, a term with a zero coefficient left out.
std::string radicalSum(std::int32_t a, std::int32_t b, std::int32_t radicand)
{
    std::string text = a != 0 ? num(a) : "";
    if (b != 0) text += num(b) + "[" + num(radicand) + "]";
    return signedTerms(text);
}

// A two-line comparison fraction "\n\/\d\" of two display texts.
std::string comparedFraction(const std::string& top, const std::string& bottom)
{
    return comparedRoots("\\" + top + "\\/\\" + bottom + "\\");
}

// The answer (a0 + b0[RADicand]) / c0 in lowest terms, with the forms a student may type for a
// denominator 1 or negative: the numerator alone for 1, the negated numerator alone for -1, and
// the sign moved into the numerator below -1.
void answerForms(bool simplifyRadical)
{
    if (simplifyRadical) {
        for (std::int32_t root = static_cast<std::int32_t>(std::sqrt(static_cast<double>(RADicand))); root >= 2; --root) {
            if (RADicand % (root * root) == 0) {
                b0 *= root;
                b1 = RADicand / (root * root);
                RADicand = b1;
                break;
            }
        }
    }
    AMT1 = a0;
    AMT2 = b0;
    amt3 = c0;
    nocfs();
    a0 = AMT1;
    b0 = AMT2;
    c0 = amt3;
    if (b0 == 0) {
        N0 = a0;
        D0 = c0;
        REDUCEit();
        a0 = N0;
        c0 = D0;
    }
    N = radicalSum(a0, b0, RADicand);
    D = signedTerms(num(c0));
    ANS = N + "/" + D;
    CPT = comparedFraction(N, D);
    if (c0 == 1) {
        ANS = N;
        altCPT = comparedRoots(N);
    } else if (c0 == -1) {
        ANS = radicalSum(-a0, -b0, RADicand);
        altCPT = comparedRoots(ANS);
    } else if (c0 < -1) {
        N = radicalSum(-a0, -b0, RADicand);
        D = signedTerms(num(-c0));
        altCPT = comparedFraction(N, D);
    }
}

// The unreduced result handed to the worked solution.
void handOverResult()
{
    a2 = a0;
    b2 = b0;
    c2 = c0;
    c3 = RADicand;
}

// Level 4: a whole number over a binomial with one square root.
void wholeOverBinomial()
{
    X(2) = 1, X(3) = 0, X(4) = 1;
    maxTIPE = 4;
    getTIPE();
    switch (TIPE) {
    case 1: X(5) = 1, X(8) = 1; break;
    case 2: X(8) = 1; break;
    case 3: X(6) = 1, X(7) = X(7) < 0 ? -1 : 1; break;
    default: X(6) = 1; break;
    }
    FACTOR1 = cleaned(num(X(1)));
    FACTOR2 = ch06::binomialText(5);
    PROBLEM = FACTOR1 + "/" + FACTOR2;
    if (TIPE == 1 || TIPE == 2) {
        RADicand = X(6);
        a0 = -X(1) * X(7);
        b0 = X(1) * X(5);
    } else {
        RADicand = X(8);
        a0 = X(1) * X(5);
        b0 = -X(7) * X(1);
    }
    c0 = X(5) * X(5) * X(6) - X(7) * X(7) * X(8);
    handOverResult();
    answerForms(false);
}

// Level 5: a binomial over a binomial with the same radical. False for a quotient 1.
bool binomialOverBinomial()
{
    maxTIPE = 4;
    getTIPE();
    ch06::shapeBinomials();
    FACTOR1 = ch06::binomialText(1);
    FACTOR2 = ch06::binomialText(5);
    PROBLEM = FACTOR1 + "/" + FACTOR2;
    if (FACTOR1 == FACTOR2) return false;
    if (TIPE == 1 || TIPE == 2) {
        RADicand = X(2);
        a0 = X(1) * X(5) * X(2) - X(3) * X(7);
    } else {
        RADicand = X(8);
        a0 = X(1) * X(5) - X(3) * X(7) * X(4);
    }
    b0 = -X(1) * X(7) + X(3) * X(5);
    c0 = X(5) * X(5) * X(6) - X(7) * X(7) * X(8);
    handOverResult();
    answerForms(true);
    return true;
}

// The coefficient pair X(n), X(n + 2) in lowest terms, the first positive; false when the two are
// equal in size.
bool lowestPair(int n)
{
    N0 = X(n);
    D0 = X(n + 2);
    REDUCEit();
    if (N0 < 0) {
        N0 = -N0;
        D0 = -D0;
    }
    X(n) = N0;
    X(n + 2) = D0;
    return X(n) + X(n + 2) != 0 && X(n) + X(n + 2) != 2;
}

// Level 6: two different radicals above and below. False for a draw the level rejects.
bool twoRadicalsQuotient()
{
    if (!lowestPair(1) || !lowestPair(5)) return false;
    if (X(4) == X(2)) return false;
    X(6) = X(2);
    X(8) = X(4);
    FACTOR1 = ch06::binomialText(1);
    FACTOR2 = ch06::binomialText(5);
    PROBLEM = FACTOR1 + "/" + FACTOR2;
    if (FACTOR1 == FACTOR2) return false;
    a0 = X(1) * X(5) * X(6) - X(3) * X(7) * X(8);
    b0 = -X(1) * X(7) + X(3) * X(5);
    c0 = X(5) * X(5) * X(6) - X(7) * X(7) * X(8);
    RADicand = X(2) * X(8);
    handOverResult();
    answerForms(true);
    return true;
}

}  // namespace

void a604()
{
    ch06::setLevels(6);
    retryUntil(RedrawRule::keepAnswerRight, [] {
        drawNumbers();
        switch (level) {
        case 1: numberQuotient(); return true;
        case 2:
        case 3: monomialQuotient(); return true;
        case 4: wholeOverBinomial(); return true;
        case 5: return binomialOverBinomial();
        default: return twoRadicalsQuotient();
        }
    });
    INSTRUCTIONS = level <= 3 ? "Simplify." : "Divide. Rationalize the denominator.";
}

namespace {

using ch06::explain;
using ch06::printRow;

const char* const toOneRadical = " The problem is a fraction of 2 radicals. Change it to 1 radical of a fraction.";
const char* const combineLikeTerms = " Simplify. Combine like terms.";

// The next row on the row of the last one, one letter width after it.
void printNext(const std::string& text)
{
    NEXTO();
    printRow("", text);
}

// Level 1: the quotient under one radical, the fraction simplified, the root taken.
void numberQuotientSteps()
{
    printRow("=tab2", cleaned("[]" + num(a1 * X(0) * X(0)) + "/" + num(a1)));
    explain(toOneRadical);
    NEXTO();
    skipHALFline();
    printRow("", cleaned("=[" + num(X(0) * X(0)) + "]"));
    explain(" Simplify the fraction.");
    printNext("=" + ANS);
    explain(" Simplify the radical.");
}

// Levels 2 and 3: the quotient under one radical, the fraction simplified with the square of
// X(0) set apart, the root taken.
void monomialQuotientSteps()
{
    const std::int32_t square = X(0) * X(0);
    const std::string letters = "x" + sup(num(EXP1 - EXP3)) + "y" + sup(num(EXP2 - EXP4));
    printRow("=tab2", cleaned("[]" + num(b1 * a1 * square) + "x" + sup(num(EXP1)) + "y" + sup(num(EXP2)) + "/" +
                              num(a1) + "x" + sup(num(EXP3)) + "y" + sup(num(EXP4))));
    explain(toOneRadical);
    NEXTO();
    skipHALFline();
    printRow("", cleaned("=[" + num(b1 * square) + letters + "]"));
    printNext(cleaned("=[(" + num(b1) + ")(" + num(square) + ")" + letters + "]"));
    explain(" Simplify the fraction.");
    printNext("=" + ANS);
    explain(" Simplify the radical.");
}

// A term Y(c)[Y(r)] of the binomials being multiplied, the radical left out for a radicand 1.
std::string term(std::int32_t c, std::int32_t r, bool negated = false)
{
    return ch06::radicalTerm(negated ? -Y(c) : Y(c), Y(r));
}

// (Y(1)[Y(2)] + Y(3)[Y(4)])(Y(5)[Y(6)] - Y(7)[Y(8)]) with the first (0) or second (1) term of each
// factor in red.
std::string factorLine(int redFirst, int redSecond)
{
    const auto factor = [](const std::string& a, const std::string& b, int red) {
        Color = "yes";
        return "(" + signedTerms(red == 0 ? "R" + a + "D" + b : a + "R" + b + "D") + ")";
    };
    v1 = factor(term(1, 2), term(3, 4), redFirst);
    v2 = factor(term(5, 6), term(7, 8, true), redSecond);
    Color = "yes";
    return cleaned(v1 + v2);
}

// The two factors multiplied term by term: each pair of terms in red on the saved row, its product
// added to the running row below it. The product lines go in the column Q.
void foilBlock()
{
    pbxLAST = static_cast<std::int16_t>(pbX);
    pbyLAST = static_cast<std::int16_t>(pbY);
    printRow(CENTER, factorLine(0, 0), true);
    P1 = "#" + ch06::squaredRootProduct(Y(1) * Y(5), Y(2));
    skip1line();
    printRow(Q, P1, true);
    NEXTO();
    x9 = pbX;
    y9 = pbY;
    explain("Start with F the First terms.");
    const std::string middleRoot = "[" + num(Y(2) * Y(4)) + "]";
    const struct {
        int redFirst, redSecond;
        std::string product;
        const char* explanation;
    } passes[] = {
        {0, 1, ch06::withPlus(cleaned(num(-Y(1) * Y(7)) + middleRoot)), "Now O for the Outer terms."},
        {1, 0, ch06::withPlus(cleaned(num(Y(3) * Y(5)) + middleRoot)), "Now I for the Inner terms."},
        {1, 1, ch06::withPlus(ch06::squaredRootProduct(-Y(3) * Y(7), Y(4))),
         "Now L for the Last terms."},
    };
    std::string* const products[] = {&P2, &P3, &P4};
    for (int n = 0; n < 3; ++n) {
        pbY = pbyLAST;
        pbX = 0;
        printRow(Q, factorLine(passes[n].redFirst, passes[n].redSecond), true);
        *products[n] = passes[n].product;
        ch06::continueRunningRow(passes[n].product);
        explain(passes[n].explanation);
    }
}

// The four products with the squares of the radicals worked out, when one was left in
// parentheses.
void evaluatedProducts(const std::string& column)
{
    if ((P1 + P2 + P3 + P4).find('(') == std::string::npos) return;
    if (P1.find('(') != std::string::npos) P1 = cleaned(num(Y(1) * Y(5) * Y(2)));
    if (P4.find('(') != std::string::npos) P4 = ch06::withPlus(cleaned(num(-Y(3) * Y(7) * Y(4))));
    skip1line();
    if (column.empty()) pbX = 0;
    printRow(column, P1 + P2 + P3 + P4, true);
}

// The new numerator over a hidden placeholder, after the first row's "=".
void numeratorOnTop()
{
    pbX = d4;
    pbY = 0;
    printRow("", "\\=\\" + p + "/RX" + num(99) + "D\\", true);
}

// Level 4: the whole number distributed over the conjugate.
void distributedNumerator()
{
    skip1line();
    printRow(CENTER, FACTOR1 + FACTOR3, true);
    P1 = cleaned(num(X(1) * X(5)) + (X(6) != 1 ? "[" + num(X(6)) + "]" : ""));
    printRow(CENTER, P1);
    P2 = ch06::withPlus(signedTerms(num(-X(1) * X(7)) + (X(8) != 1 ? "[" + num(X(8)) + "]" : "")));
    printNext(P2);
    explain(" Distribute.");
    for (int n = 1; n <= 4; ++n) Y(n) = Y(n + 4) = X(n + 4);
    Q = "tab3";
    P1 = ch06::withPlus(P1);
    if (TIPE == 1 || TIPE == 2) std::swap(P1, P2);
    p = Term(1) = cleaned(P1 + P2);
    pbX = 0;
    skip1line();
    printRow(CENTER, "numerator=" + p);
    numeratorOnTop();
    explain(TIPE == 1 || TIPE == 2 ? " Swap the terms." : " The numerator is:" + p);
}

// Levels 5 and 6: the numerator binomial times the conjugate by FOIL.
void foilNumerator()
{
    explain(" Use FOIL to multiply.");
    skip1line();
    printRow(CENTER, "numerator");
    for (int n = 1; n <= 8; ++n) Y(n) = X(n);
    Q = "";
    foilBlock();
    evaluatedProducts("");
    X0 = X(1) * X(5) * X(2) - X(3) * X(7) * X(4);
    const std::int32_t middle = -X(1) * X(7) + X(3) * X(5);
    p = Term(1) = signedTerms((X0 != 0 ? num(X0) : "") + (middle != 0 ? num(middle) + "[" + num(X(4) * X(6)) + "]" : ""));
    pbX = 0;
    skip1line();
    printRow(CENTER, "numerator=" + p);
    numeratorOnTop();
    explain(combineLikeTerms);
}

// The denominator times its conjugate by FOIL; the fraction on the first row completed.
void foilDenominator()
{
    explain(" Now find the denominator.");
    skip1line();
    printRow("tab3", "denominator");
    CENTER = "tab3";
    for (int n = 1; n <= 4; ++n) Y(n) = X(n + 4);
    Q = "tab3";
    foilBlock();
    evaluatedProducts("=tab3");
    Q = Term(2) = signedTerms(num(Y(1) * Y(5) * Y(2) - Y(3) * Y(7) * Y(4)));
    skip1line();
    printRow("tab3", "denominator=" + Term(2));
    PREV = Term(1) + "/" + Term(2);
    Q = "`````" + Q + "`````";
    p.clear();
    pbX = d4;
    pbY = 0;
    printRow("", "\\=\\" + p + "/" + Q + "\\");
    explain(combineLikeTerms);
}

// The unreduced result simplified: a square factor taken out of the radical, a rational result
// reduced, a common factor cancelled; the answer is shown last whenever the last line differs.
void simplification()
{
    LFface->pbox.Cls();
    v.clear();
    printRow("tab1.5", "");
    pbX = 0;
    printRow("", PREV);
    explain(" The answer can be simplified.");
    a0 = a2;
    b0 = b2;
    c0 = c2;
    RADicand = c3;
    std::string last = PREV;
    const auto over = [](const std::string& top) { return "\\=\\" + top + "/" + Term(2) + "\\"; };
    for (std::int32_t root = static_cast<std::int32_t>(std::sqrt(static_cast<double>(RADicand))); root >= 2; --root) {
        if (RADicand % (root * root) != 0) continue;
        const std::int32_t rest = RADicand / (root * root);
        const std::string constant = a0 != 0 ? num(a0) : "";
        printNext(over(signedTerms(constant + num(b0) + "[" + num(root * root) + "][" + num(rest) + "]")));
        printNext(over(signedTerms(constant + num(b0) + "(" + num(root) + ")[" + num(rest) + "]")));
        last = signedTerms(constant + num(b0 * root) + "[" + num(rest) + "]") + "/" + Term(2);
        printNext(over(signedTerms(constant + num(b0 * root) + "[" + num(rest) + "]")));
        explain(" Simplify the radical.");
        b0 *= root;
        EXP1 = root;
        b1 = rest;
        RADicand = rest;
        break;
    }
    if (b0 == 0) {
        printNext("\\=\\" + ANS + "\\");
        explain(" Reduce the result.");
        return;
    }
    AMT1 = a0;
    AMT2 = b0;
    amt3 = c0;
    v.clear();
    nocfs();
    if (v == "yes") {
        N = signedTerms(num(GCD) + "(" + (a0 != 0 ? num(a0 / GCD) : "") + num(b0 / GCD) + "[" + num(RADicand) + "])");
        D = signedTerms(num(c0));
        printRow("tab2", "\\=\\" + N + "/" + D + "\\");
        explain(" Factor the numerator.");
        a0 = AMT1;
        b0 = AMT2;
        c0 = amt3;
        printNext("\\=\\" + ANS + "\\");
        explain(" Cancel.");
    } else if (last != ANS) {
        printNext("\\=\\" + ANS + "\\");
    }
}

// Levels 4 to 6: numerator and denominator times the conjugate of the denominator.
void conjugateSteps()
{
    LFface->pbox.Cls();
    pbX = 0;
    pbY = 0;
    FACTOR3 = "R(" + signedTerms(ch06::radicalTerm(X(5), X(6)) + ch06::radicalTerm(-X(7), X(8))) + ")D";
    printRow("", FACTOR1 + FACTOR3 + "/" + FACTOR2 + FACTOR3, true);
    d4 = pbX0;
    explain(" Multiply both the numerator and the denominator by the conjugate of the denominator.");
    if (level == 4) distributedNumerator();
    else foilNumerator();
    foilDenominator();
    if (Term(1) + "/" + Term(2) != ANS) simplification();
}

}  // namespace

void howtoa604()
{
    if (level == 1) numberQuotientSteps();
    else if (level == 2 || level == 3) monomialQuotientSteps();
    else if (level >= 4 && level <= 6) conjugateSteps();
    ch06::endSolution();
}

}  // namespace vovevez
