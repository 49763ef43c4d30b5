// Section 5.4: reducing rational expressions. Every problem is a quotient of two polynomials in x
// built backwards from its factored form: numerator and denominator are products of a whole
// number or the letter x and up to two binomials ax+b, sharing exactly one common factor (a whole
// number, x, a binomial, or x times a binomial). Levels 1 and 2 have five types, level 3 two, in
// order. The binomial pairs stay in X(1..4) and Y(1..4), the factors in GCF1, GCF2 and FACTOR1 to
// FACTOR4 for the worked solution.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch05/ch05.h"
#include "chapters/ch05/common.h"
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

using ch05::bare;
using ch05::binomial;
using ch05::cleaned;
using ch05::drawPair;
using ch05::factorText;
using ch05::polynomial;
using ch05::product;

// Levels 1 and 2: the level's leading coefficients and the type's common factor.
void settleLevelsOneAndTwo()
{
    if (level == 1) {
        X(1) = 1;
        if (TIPE <= 2) Y(1) = 1;
        if (TIPE == 3 || TIPE == 5) Y(3) = 1;
        if (TIPE >= 4) X(3) = 1;
    }
    switch (TIPE) {
    case 1: k2 = k1; break;
    case 2: k1 = 1; k2 = 1; break;
    case 3: k2 = 1; break;
    case 4: k1 = 1; break;
    default: k1 = 1; k2 = 1; break;
    }
    if (TIPE >= 3) {
        Y(1) = X(1);
        Y(2) = X(2);
    }
}

bool tooBig(std::int32_t a, std::int32_t b, std::int32_t cc, std::int32_t d) { return std::abs(a * b * cc * d) > 61; }

// Levels 1 and 2. False when the draw is rejected.
bool firstLevelsProblem()
{
    settleLevelsOneAndTwo();
    const std::int32_t a = X(1), b = X(2), cc = X(3), d = X(4);
    const std::int32_t e = Y(1), f = Y(2), g = Y(3), h = Y(4);
    switch (TIPE) {
    case 1:
    case 2:
        if (a == e && b == f) return false;
        break;
    case 3:
        if (tooBig(g, e, h, f)) return false;
        break;
    case 4:
        if (tooBig(cc, a, d, b)) return false;
        break;
    default:
        if ((cc == g && d == h) || tooBig(cc, a, d, b) || tooBig(g, e, h, f)) return false;
        break;
    }
    switch (TIPE) {
    case 1:
        GCF1 = bare(k1);
        GCF2 = bare(k1);
        FACTOR1 = binomial(a, b);
        FACTOR3 = binomial(e, f);
        p = binomial(k1 * a, k1 * b);
        Q = binomial(k1 * e, k1 * f);
        break;
    case 2:
        GCF1 = "x";
        GCF2 = "x";
        FACTOR1 = binomial(a, b);
        FACTOR3 = binomial(e, f);
        p = ch05::quadratic(a, b, 0);
        Q = ch05::quadratic(e, f, 0);
        break;
    case 3:
        GCF1 = bare(k1);
        FACTOR1 = binomial(a, b);
        FACTOR3 = FACTOR1;
        FACTOR4 = binomial(g, h);
        p = binomial(k1 * a, k1 * b);
        Q = product(a, b, g, h);
        break;
    case 4:
        GCF2 = bare(k2);
        FACTOR1 = binomial(a, b);
        FACTOR2 = binomial(cc, d);
        FACTOR3 = FACTOR1;
        p = product(a, b, cc, d);
        Q = binomial(k2 * a, k2 * b);
        break;
    default:
        FACTOR1 = binomial(a, b);
        FACTOR2 = binomial(cc, d);
        FACTOR3 = FACTOR1;
        FACTOR4 = binomial(g, h);
        p = product(a, b, cc, d);
        Q = product(a, b, g, h);
        break;
    }
    std::string top, bottom;
    switch (TIPE) {
    case 1:
    case 2: top = FACTOR1; bottom = FACTOR3; break;
    case 3: top = GCF1; bottom = FACTOR4; break;
    case 4: top = FACTOR2; bottom = GCF2; break;
    default: top = FACTOR2; bottom = FACTOR4; break;
    }
    ANS = top + "/" + bottom;
    CPT = "\\" + top + "\\/\\" + bottom + "\\";
    return true;
}

// k1 (x+b)(x+second) multiplied out at the powers j, j-1 and j-2, j being the type plus one (a
// quadratic for type 1, a cubic without constant for type 2).
std::string monicProduct(std::int32_t factor, std::int32_t b, std::int32_t second)
{
    const std::int32_t j = TIPE + 1;
    // The cubic of an earlier problem must not leave its x^3 coefficient behind.
    for (std::int32_t n = 0; n <= 9; ++n) k(n) = 0;
    k(j) = factor;
    k(j - 1) = factor * (b + second);
    k(j - 2) = factor * b * second;
    return polynomial();
}

// Level 3: monic binomials with whole-number factors, x shared too at type 2.
bool thirdLevelProblem()
{
    X(1) = 1;
    X(3) = 1;
    Y(1) = 1;
    Y(3) = 1;
    Y(2) = X(2);
    const std::int32_t b = X(2), d = X(4), h = Y(4);
    if (d == h || std::abs((d + b) * b * d) > 61 || std::abs((b + h) * b * h) > 61) return false;
    GCF1 = bare(k1);
    GCF2 = bare(k2);
    FACTOR1 = binomial(1, b);
    FACTOR2 = binomial(1, d);
    FACTOR3 = binomial(1, b);
    FACTOR4 = binomial(1, h);
    p = monicProduct(k1, b, d);
    Q = monicProduct(k2, b, h);
    ANS = GCF1 + "(" + FACTOR2 + ")/" + GCF2 + "(" + FACTOR4 + ")";
    CPT = "\\" + GCF1 + "(" + FACTOR2 + ")\\/\\" + GCF2 + "(" + FACTOR4 + ")\\";
    return true;
}

bool reducingAttempt()
{
    drawPair(X, 1);
    drawPair(X, 3);
    drawPair(Y, 1);
    drawPair(Y, 3);
    // Two whole-number factors without a common factor, neither of them 1.
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            N0 = randomWhole(2, 8);
            D0 = randomWhole(2, 8);
            nocf();
            k1 = N0;
            k2 = D0;
        },
        [] { return k1 == 1 || k2 == 1; });
    for (std::int32_t n = 1; n <= 8; ++n) factorText(n).clear();
    GCF1.clear();
    GCF2.clear();
    maxTIPE = level <= 2 ? 5 : 2;
    getPROGtipe();
    return level <= 2 ? firstLevelsProblem() : thirdLevelProblem();
}

// One formula line continuing the row of the problem: "=" and a stacked fraction.
void besideLine(const std::string& text, bool colour = false)
{
    ch05::printBeside(text, 1, colour);
}

}  // namespace

void a504()
{
    ch05::setLevels(3);
    retryUntil(RedrawRule::keepAnswerRight, reducingAttempt);
    PROBLEM = p + "/" + Q;
    for (std::int32_t n = 1; n <= 4; ++n)
        if (!factorText(n).empty()) factorText(n) = "(" + factorText(n) + ")";
    INSTRUCTIONS = "Simplify the fraction.";
}

void howtoa504()
{
    if (level == 1 || level == 2) {
        besideLine(cleaned("\\=\\" + GCF1 + FACTOR1 + FACTOR2 + "/" + GCF2 + FACTOR3 + FACTOR4 + "\\"));
        const auto factored = [](const std::string& gcfText) {
            return gcfText.empty() ? std::string(".. as the product of 2 binomials.") : ".. remove the gcf=" + gcfText;
        };
        ch05::explain(" Factor the numerator." + factored(GCF1) + "\r Factor the denominator." + factored(GCF2));
        const std::string strike = "R!;x";
        const std::string unstrike = ";oD";
        std::string marked;
        switch (TIPE) {
        case 1:
        case 2:
            marked = strike + GCF1 + unstrike + FACTOR1 + FACTOR2 + "/" + strike + GCF2 + unstrike + FACTOR3 + FACTOR4;
            break;
        case 3: marked = GCF1 + strike + FACTOR1 + unstrike + "/" + strike + FACTOR3 + unstrike + FACTOR4; break;
        case 4: marked = strike + FACTOR1 + unstrike + FACTOR2 + "/" + GCF2 + strike + FACTOR3 + unstrike; break;
        default: marked = strike + FACTOR1 + unstrike + FACTOR2 + "/" + strike + FACTOR3 + unstrike + FACTOR4; break;
        }
        Color = "yes";
        besideLine(cleaned("\\=\\" + marked + "\\"), true);
        besideLine("\\=\\" + ANS + "\\");
        ch05::explain(" Cancel common factors.");
    } else if (level == 3) {
        R = TIPE == 1 ? "" : "x";
        p = product(X(1), X(2), X(3), X(4));
        Q = product(Y(1), Y(2), Y(3), Y(4));
        besideLine(cleaned("\\=\\" + GCF1 + R + "(" + p + ")/" + GCF2 + R + "(" + Q + ")\\"));
        ch05::explain(" Factor the numerator.. remove the gcf=" + GCF1 + R + "\r Factor the denominator .. remove the gcf=" +
                      GCF2 + R);
        besideLine(cleaned("\\=\\" + GCF1 + "R!" + R + FACTOR1 + "D" + FACTOR2 + "/" + GCF2 + "R!" + R + FACTOR3 + "D" +
                           FACTOR4 + "\\"),
                   true);
        ch05::explain(" Factor each polynomial as the product of 2 binomials.");
        besideLine("\\=\\" + ANS + "\\");
        ch05::explain(" Cancel common factors.");
    }
    ch05::endSolution();
}

}  // namespace vovevez
