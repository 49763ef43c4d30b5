// Section 11.5: zeros, factors and synthetic division. Level 1 locates the one real zero of a
// cubic between two whole numbers; levels 2 and 3 read the end behaviour of a graph or equation
// from its leading term; level 4 lists the zeros of a factorable polynomial and level 5 builds a
// polynomial from its zeros; level 6 divides by x - a synthetically; level 7 counts sign changes
// (Descartes' rule) and level 8 lists the candidates of the rational zero theorem. The
// coefficients stay in c, the zeros in Y, the texts in Poly1..Poly3, FACTOR1..FACTOR4, p and Q
// for the worked solution.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstdint>
#include <string>

#include "boxes/solution_grid.h"
#include "chapters/ch11/ch11.h"
#include "chapters/ch11/common.h"
#include "core/comparison_form.h"
#include "core/fractions.h"
#include "core/polynomials.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/answer_lines.h"
#include "graphing/plotters.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using platform::Str;
using texts::withoutBlanks;
using namespace ch11;

// A whole number from 1 to n, negated by chance.
std::int32_t signedDraw(std::int32_t n) { return signFlippedByChance(randomWhole(1, n)); }

// x - z as a factor text: x-3 for the zero 3, x+2 for the zero -2.
std::string factorOf(std::int32_t zero) { return signedClean("x" + Str(-zero)); }

// The polynomial of the coefficients set in k(0..4), evaluated at x.
double valueOf(const std::int32_t (&coefficients)[5], double x)
{
    // Nested multiplication from the fourth power down, in floating point, so large trial values
    // do not overflow whole numbers.
    double sum = 0;
    for (int n = 4; n >= 0; --n) sum = sum * x + coefficients[n];
    return sum;
}

std::string list(std::initializer_list<std::int32_t> values)
{
    // The comma is added only once something has been written, so the list has none at either end.
    // The blanks that Str puts before non-negative numbers are removed last: 0, -3, 2 becomes
    // "0,-3,2".
    std::string out;
    for (const std::int32_t value : values) out += (out.empty() ? "" : ",") + Str(value);
    return withoutBlanks(out);
}

// Starts from the zero and works back to the polynomial. A reduced fraction N0/D0 becomes the
// factor D0 x - N0, and a second factor x^2 + X(4) adds no further real zero. Returns false when
// the unit interval around the zero leaves -4..4.
bool intervalLevel()
{
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            // Drawn again while the fraction is a whole number. For a whole zero the floor and the
            // ceiling would be equal, and there would be no interval of length 1 around it.
            N0 = randomWhole(1, 10);
            D0 = randomWhole(1, 3);
            REDUCEit();
        },
        [] { return N0 == D0 || D0 == 1; });
    maxTIPE = 4;
    getTIPE();
    if (TIPE == 1 || TIPE == 3) N0 = -N0;
    const double zero = static_cast<double>(N0) / D0;
    // The answer runs from floor to ceiling: 7/2 gives (3,4) and -7/3 gives (-3,-2). 9/2 would
    // need 5 as its upper end and is rejected below. p and Q keep the two ends for the
    // explanation.
    const auto above = static_cast<std::int32_t>(std::ceil(zero));
    const auto below = static_cast<std::int32_t>(std::floor(zero));
    Q = withoutBlanks(Str(above));
    p = withoutBlanks(Str(below));
    if (below < -4 || above > 4) return false;
    ANS = "(" + p + "," + Q + ")";
    CPT = ANS;
    // X holds the two factors for the moment, X(1)x + X(2) and X(3)x^2 + X(4). X(4) is at least 1,
    // so the second factor stays positive.
    X(1) = D0;
    X(2) = -N0;
    X(3) = 1;
    X(4) = randomWhole(1, 3);
    // The factors multiplied out: 2x-7 times x^2+3 gives 2x^3-7x^2+6x-21.
    k(3) = X(3) * X(1);
    k(2) = X(3) * X(2);
    k(1) = X(4) * X(1);
    k(0) = X(4) * X(2);
    // c keeps the finished cubic. howtoa1105 copies it to X, which still holds the factors at this
    // point.
    for (int n = 0; n <= 3; ++n) c(n) = k(n);
    c(4) = 0;
    Poly1 = polynomialInX();
    PROBLEM = "f(x)=" + Poly1;
    INSTRUCTIONS = "Use the Intermediate Value Theorem to locate an interval of length 1 in the interval (-4,4) in "
                   "which the polynomial has a zero. Write your answer an an open interval like (3,4).";
    return true;
}

// REFLECT*(x + hSHIFT)^3 + vSHIFT into X(0..3), its text into Poly1.
void shiftedCubic()
{
    // The cube multiplied out, with REFLECT as 1 or -1. For REFLECT = -1, hSHIFT = 2 and vSHIFT =
    // 3 the result is -x^3-6x^2-12x-5.
    X(3) = REFLECT;
    X(2) = 3 * REFLECT * hSHIFT;
    X(1) = 3 * REFLECT * hSHIFT * hSHIFT;
    X(0) = REFLECT * hSHIFT * hSHIFT * hSHIFT + vSHIFT;
    for (int n = 0; n <= 3; ++n) k(n) = X(n);
    Poly1 = polynomialInX();
}

// Types 1 to 4 use a parabola and 5 to 8 a cubic, and odd types open upwards or rise to the right.
// Types 1, 2, 5 and 6 ask for the parity of the degree, the others for the sign of the leading
// coefficient. The equation itself appears only in the worked solution.
bool graphLevel()
{
    maxTIPE = 8;
    getTIPE();
    REFLECT = static_cast<std::int16_t>(TIPE % 2 == 1 ? 1 : -1);
    if (TIPE <= 4) {
        X(3) = 0;
        X(2) = REFLECT;
        // The shifted square multiplied out: REFLECT = -1, hSHIFT = 2 and vSHIFT = 3 give
        // -x^2-4x-1.
        X(1) = 2 * REFLECT * hSHIFT;
        X(0) = REFLECT * hSHIFT * hSHIFT + vSHIFT;
        for (int n = 0; n <= 3; ++n) k(n) = X(n);
        Poly1 = polynomialInX();
        CPTplot = 24;
    } else {
        shiftedCubic();
        CPTplot = 25;
    }
    const bool parity = TIPE == 1 || TIPE == 2 || TIPE == 5 || TIPE == 6;
    if (parity) ANS = TIPE <= 4 ? "even" : "odd";
    else ANS = REFLECT == 1 ? "positive" : "negative";
    CPT = ANS;
    INSTRUCTIONS = parity ? "Describe the degree as either odd or even."
                          : "Describe the leading coefficient as either negative or positive.";
    return true;
}

// REFLECT is fixed at -1, so the cubic always rises on the left and falls on the right, and the
// answer can be a constant. Only the two shifts vary. p and Q hold the words that
// explainEndBehaviour puts into its sentence.
bool endBehaviourLevel()
{
    maxTIPE = 1;
    getTIPE();
    REFLECT = -1;
    shiftedCubic();
    ANS = "rises,falls";
    CPT = ANS;
    p = "negative";
    Q = "odd";
    INSTRUCTIONS = "Describe the left-hand then the right hand behavior of the graph using the Leading "
                   "Coefficient. Example:  rises,falls";
    CENTER = "tab3";
    PROBLEM = "f(x)=" + Poly1;
    return true;
}

// Chooses the zeros first and multiplies the factors out. Types 1 and 2 are cubics with a zero at
// 0, types 3 and 4 quartics with a double zero at 0, and type 5 has the zeros a, -a, b, -b.
// Returns false if the curve climbs too far for the graph.
bool zerosLevel()
{
    for (int n = 0; n <= 10; ++n) Y(n) = signedDraw(7);
    maxTIPE = 5;
    getTIPE();
    // The coefficients are tried out in this local array and reach k and c only after the height
    // check, so a rejected draw leaves both untouched.
    std::int32_t K[5] = {0, 0, 0, 0, 0};
    FACTOR4.clear();
    if (TIPE <= 2) {
        Y(1) = 0;
        K[3] = 1;
        // x(x-Y(2))(x-Y(3)) multiplied out. The zeros 0, 2 and -3 give x^3+x^2-6x.
        K[2] = -(Y(3) + Y(2));
        K[1] = Y(3) * Y(2);
        FACTOR1 = TIPE == 1 ? "x" : "-x";
        FACTOR2 = factorOf(Y(2));
        FACTOR3 = factorOf(Y(3));
    } else if (TIPE <= 4) {
        if (Y(4) == 1 || Y(4) == -1) return false;
        Y(1) = 0;
        Y(2) = 0;
        KONSTANT = randomWhole(1, 4);
        const auto konstant = static_cast<std::int32_t>(KONSTANT);
        // KONSTANT times x^2(x-Y(3))(x-Y(4)). With KONSTANT = 2 and the zeros 1 and -2 this is
        // 2x^4+2x^3-4x^2. KONSTANT must keep its value, because explainZeros divides by it.
        K[4] = konstant;
        K[3] = -konstant * (Y(4) + Y(3));
        K[2] = Y(3) * konstant * Y(4);
        FACTOR1 = (TIPE == 3 ? "x" : "-x") + SQUARE;
        FACTOR2 = factorOf(Y(3));
        FACTOR3 = factorOf(Y(4));
    } else {
        const std::int32_t a = randomWhole(1, 3), b = randomWhole(1, 3);
        Y(1) = a;
        Y(2) = -a;
        Y(3) = b;
        Y(4) = -b;
        K[4] = 1;
        // The odd powers cancel between opposite zeros, leaving -(a^2+b^2) and a^2 b^2. For a = 1
        // and b = 2 the polynomial is x^4-5x^2+4.
        K[2] = Y(4) * Y(3) + Y(2) * Y(1);
        K[0] = Y(2) * Y(1) * Y(3) * Y(4);
        FACTOR1 = factorOf(Y(1));
        FACTOR2 = factorOf(Y(2));
        FACTOR3 = factorOf(Y(3));
        FACTOR4 = factorOf(Y(4));
    }
    // Types 2 and 4 are the same polynomials turned over. Negating every coefficient leaves the
    // zeros, and with them the answer lists, unchanged.
    if (TIPE == 2 || TIPE == 4)
        for (std::int32_t& coefficient : K) coefficient = -coefficient;
    // The graph stays within -8 to 8 between 0 and each zero (type 5: from -a to a, -b to b).
    const std::int32_t ends[2] = {TIPE <= 2 ? Y(2) : TIPE == 5 ? Y(1) : Y(3), TIPE <= 2 ? Y(3) : Y(4)};
    for (const std::int32_t end : ends) {
        const std::int32_t from = TIPE == 5 ? -std::abs(end) : std::min(0, end);
        const std::int32_t to = TIPE == 5 ? std::abs(end) : std::max(0, end);
        // Only whole x are tested. The zeros 0, 2 and -3 pass, with a greatest height of exactly 8
        // at x = -2; 0, 7 and -7 fail, since x^3-49x is -132 at x = 4.
        for (std::int32_t x = from; x <= to; ++x)
            if (std::abs(valueOf(K, x)) > 8) return false;
    }
    for (int n = 0; n <= 4; ++n) {
        k(n) = K[n];
        c(n) = K[n];
    }
    Poly1 = polynomialInX();
    PROBLEM = "f(x)=" + Poly1;
    const std::int32_t y1 = Y(1), y2 = Y(2), y3 = Y(3), y4 = Y(4);
    // The types fill different numbers of these slots, so orders left from an earlier question
    // must go first.
    for (int n = 1; n <= 6; ++n) ALT(n).clear();
    if (TIPE <= 2) {
        // ANS, altCPT and ALT(1..4) together cover all six orders of three zeros.
        ANS = list({y1, y2, y3});
        altCPT = list({y1, y3, y2});
        ALT(1) = list({y2, y1, y3});
        ALT(2) = list({y2, y3, y1});
        ALT(3) = list({y3, y1, y2});
        ALT(4) = list({y3, y2, y1});
    } else if (TIPE <= 4) {
        // The double zero is listed twice. The accepted orders keep the two 0s together, at the
        // front or at the end.
        ANS = list({0, 0, y3, y4});
        altCPT = list({0, 0, y4, y3});
        ALT(1) = list({y3, y4, 0, 0});
        ALT(2) = list({y4, y3, 0, 0});
    } else {
        // Eight orders are accepted: those that keep each opposite pair together, with either pair
        // first and either sign first within a pair.
        ANS = list({y1, y2, y3, y4});
        altCPT = list({y3, y4, y1, y2});
        ALT(1) = list({y2, y1, y3, y4});
        ALT(2) = list({y3, y4, y2, y1});
        ALT(3) = list({y2, y1, y4, y3});
        ALT(4) = list({y4, y3, y2, y1});
        ALT(5) = list({y1, y2, y4, y3});
        ALT(6) = list({y4, y3, y1, y2});
    }
    CPT = ANS;
    INSTRUCTIONS = "Find the zeros of the function. Separate them with commas.";
    return true;
}

// A reduced fraction n/d with d other than 1 and n negated by chance.
void fractionalZero(std::int16_t& n, std::int32_t& d)
{
    // The check runs after REDUCEit, so a draw such as 6/3 counts as the whole number 2 and is
    // repeated. The sign is applied to the numerator afterwards, which keeps d positive.
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            N0 = randomWhole(1, 7);
            D0 = randomWhole(1, 7);
            REDUCEit();
        },
        [] { return D0 == 1; });
    n = static_cast<std::int16_t>(signFlippedByChance(N0));
    d = D0;
}

// The reverse of zerosLevel: the zeros are the question and the polynomial is the answer. Types 1
// to 4 use whole zeros, type 5 a pair of square roots and type 6 two fractions. It never rejects a
// draw. The FACTOR texts are prepared here for explainFromZeros.
bool fromZerosLevel()
{
    maxTIPE = 6;
    getTIPE();
    for (int n = 1; n <= 5; ++n) Y(n) = signedDraw(5);
    // The fourth zero of type 3 is 0, which adds a plain factor x.
    if (TIPE == 3) Y(4) = 0;
    if (TIPE == 4) {
        Y(1) = std::abs(Y(1));
        // Y(3) takes its value from the drawn Y(2), so this line must come before Y(2) is
        // overwritten. A draw of -3 and 4 ends as 3, -3, 4, -4.
        Y(3) = std::abs(Y(2));
        Y(2) = -Y(1);
        Y(4) = -Y(3);
    } else if (TIPE == 5) {
        KONSTANT = randomWhole(1, 5);
        // Cuts a two-digit piece out of the string, counting positions from 1. KONSTANT = 4 starts
        // at position 7 and reads 11, so the number under the root is 3, 5, 7, 11 or 13.
        Y(0) = static_cast<std::int32_t>(platform::Val(platform::Mid("0305071113", 2 * static_cast<std::int32_t>(KONSTANT) - 1, 2)));
        Y(4) = Y(3) = Y(1) = 0;
        Y(2) = 1;
    } else if (TIPE == 6) {
        fractionalZero(n1, d1);
        fractionalZero(n2, d2);
        Y(4) = Y(3) = 0;
        // For this type Y(0..2) hold coefficients, not zeros, of (d1 x - n1)(d2 x - n2). The zeros
        // 2/3 and -1/2 give 6, -(4-3) = -1 and -2, so 6x^2-x-2.
        Y(2) = d2 * d1;
        Y(1) = -(n1 * d2 + n2 * d1);
        Y(0) = n2 * n1;
    }
    const std::int32_t y1 = Y(1), y2 = Y(2), y3 = Y(3), y4 = Y(4);
    switch (TIPE) {
    case 1:
        k(2) = 1;
        k(1) = -(y2 + y1);
        k(0) = y2 * y1;
        break;
    case 2:
    case 3: {
        // Type 3 is the cubic of type 2 multiplied by x, so each coefficient moves up one power
        // and the constant becomes 0. The zeros 1, 2 and -3 give x^3-7x+6 in type 2 and
        // x^4-7x^2+6x in type 3.
        const int up = TIPE == 3 ? 1 : 0;
        k(3 + up) = 1;
        k(2 + up) = -(y1 + y2 + y3);
        k(1 + up) = (y1 + y2) * y3 + y1 * y2;
        k(up) = -y1 * y2 * y3;
        if (up) k(0) = 0;
        break;
    }
    case 4:
        k(4) = 1;
        k(2) = y4 * y3 + y2 * y1;
        k(0) = y2 * y1 * y3 * y4;
        break;
    case 5:
        k(2) = 1;
        k(0) = -Y(0);
        break;
    default:
        k(2) = Y(2);
        k(1) = Y(1);
        k(0) = Y(0);
        break;
    }
    Poly1 = polynomialInX();
    ANS = "f(x)=" + Poly1;
    ansTOcpt();
    // p and Q are the raw texts of the first two factors. Type 6 keeps its denominator in front of
    // x, so the zero 2/3 becomes 3x-2.
    if (TIPE <= 4) {
        p = "x" + Str(-y1);
        Q = "x" + Str(-y2);
    } else if (TIPE == 5) {
        p = "x+[" + Str(Y(0)) + "]";
        Q = "x-[" + Str(Y(0)) + "]";
    } else {
        p = Str(d1) + "x" + Str(static_cast<std::int32_t>(-n1));
        Q = Str(d2) + "x" + Str(static_cast<std::int32_t>(-n2));
    }
    FACTOR1 = signedClean(p);
    FACTOR2 = signedClean(Q);
    FACTOR3 = factorOf(y3);
    FACTOR4 = factorOf(y4);
    // An empty FACTOR3 or FACTOR4 tells explainFromZeros that the product ends there, so leftovers
    // from another type must be cleared.
    if (TIPE == 1 || TIPE >= 5) FACTOR3.clear();
    if (TIPE != 3 && TIPE != 4) FACTOR4.clear();
    // This follows the clearing above and replaces the text that factorOf made from the zero 0.
    if (TIPE == 3) FACTOR4 = "x";
    std::string zeros = Str(y1) + "," + Str(y2);
    if (TIPE == 2) zeros += "," + Str(y3);
    if (TIPE == 3 || TIPE == 4) zeros += "," + Str(y3) + "," + Str(y4);
    if (TIPE == 5) zeros = "[" + Str(Y(0)) + "],-[" + Str(Y(0)) + "]";
    if (TIPE == 6)
        zeros = Str(static_cast<std::int32_t>(n1)) + "\\" + Str(d1) + "," + Str(static_cast<std::int32_t>(n2)) + "\\" +
                Str(d2);
    PROBLEM = withoutBlanks(zeros);
    INSTRUCTIONS = "Find a polynomial function with the given zeros.";
    return true;
}

// Builds the cubic as (x-y1)(x-y2)(x-y3) + KONSTANT. Division by x-y3 then leaves (x-y1)(x-y2) and
// the remainder KONSTANT, so every answer is known without dividing. Returns false when a draw
// does not meet the condition of its kind.
bool divisionLevel()
{
    maxTIPE = 10;
    getTIPE();
    for (int n = 1; n <= 5; ++n) Y(n) = signedDraw(5);
    KONSTANT = signedDraw(3);
    // Types 6 to 10 repeat the five kinds of types 1 to 5 with a different question: type 7 is
    // kind 2 again.
    const std::int32_t kind = (TIPE - 1) % 5 + 1;
    if (kind == 2) {
        // The zeros must add up to 0, so that the x^2 term is missing, as with 1, 2 and -3 in
        // x^3-7x+6. Kind 3 does the same for the x term: 2, 2 and -1 give x^3-3x^2 before the
        // constant.
        if (Y(1) + Y(2) + Y(3) != 0) return false;
        KONSTANT = 0;
    } else if (kind == 3) {
        if ((Y(1) + Y(2)) * Y(3) + Y(1) * Y(2) != 0) return false;
    } else if (kind >= 4) {
        Y(1) = std::abs(Y(1));
        Y(3) = std::abs(Y(3));
        // With opposite zeros the quotient is x^2 minus a square and has no x term. Y(3) is made
        // positive, so the divisor subtracts a number.
        Y(2) = -Y(1);
        Y(4) = -Y(3);
        if (kind == 4) KONSTANT = 0;
    }
    const std::int32_t y1 = Y(1), y2 = Y(2), y3 = Y(3);
    k(3) = 1;
    k(2) = -(y1 + y2 + y3);
    k(1) = (y1 + y2) * y3 + y1 * y2;
    k(0) = -y1 * y2 * y3 + static_cast<std::int32_t>(KONSTANT);
    // The dividend is saved now because quotient() writes k(0..2) again. explainDivision reads its
    // coefficients from c.
    for (int n = 0; n <= 3; ++n) c(n) = k(n);
    c(4) = 0;
    Poly1 = polynomialInX();
    Poly2 = withoutBlanks(texts::plusSigned("x" + Str(-y3)));
    const auto quotient = [y1, y2] {
        k(2) = 1;
        k(1) = -(y2 + y1);
        k(0) = y2 * y1;
        Poly3 = polynomialInX();
    };
    if (TIPE == 1 || TIPE == 2 || TIPE == 5) {
        PROBLEM = "(" + Poly1 + ")\xB8(" + Poly2 + ")";
        // The remainder of types 1 and 5 is not 0: the answer is the quotient alone.
        INSTRUCTIONS = TIPE == 2 ? "Divide using synthetic division." : "Use synthetic division to find the quotient.";
        quotient();
        ANS = Poly3;
        ansTOcpt();
    } else if (TIPE <= 4) {
        // The value f(y3) equals the remainder of the division by x-y3, which is KONSTANT: 0 in
        // type 4 and between 1 and 3 with either sign in type 3.
        PROBLEM = "f(x)=" + Poly1 + "```f(" + Str(y3) + ")=?";
        INSTRUCTIONS = "Find f(" + Str(y3) + ") using synthetic division.";
        quotient();
        ANS = withoutBlanks(Str(KONSTANT));
        ansTOcpt();
    } else {
        PROBLEM = Poly1;
        // y3 is a zero exactly when nothing was added to the product, which is the case in types 7
        // and 9.
        ANS = KONSTANT == 0 ? "yes" : "no";
        CPT = ANS;
        INSTRUCTIONS = "Use synthetic division. Is x=" + Str(y3) + " a zero of the polynomial?";
    }
    return true;
}

// Counts the sign changes in the printed text of f(x), or of f(-x) for type 2, and looks up the
// possible numbers of zeros. Coefficients may be 0 here; a missing term has no sign in the text
// and so does not disturb the count.
bool signsLevel()
{
    maxTIPE = 2;
    getTIPE();
    for (int n = 0; n <= 4; ++n) {
        Y(n) = signFlippedByChance(randomWhole(0, 7));
        k(n) = Y(n);
        c(n) = Y(n);
    }
    Poly1 = polynomialInX();
    // Replacing x by -x changes the sign of the odd powers alone. k is filled from Y again before
    // the second text is built.
    for (int n = 0; n <= 4; ++n) k(n) = (n % 2 == 0 ? 1 : -1) * Y(n);
    Poly2 = polynomialInX();
    const std::string scanned = TIPE == 1 ? Poly1 : Poly2;
    const auto degree = static_cast<std::int32_t>(DEGREE);
    // The sign of the first term in the scanned text. For f(-x) it turns over when the degree is
    // odd.
    const std::int32_t leading = (TIPE == 2 && degree % 2 == 1 ? -1 : 1) * Y(degree);
    std::string sign = leading > 0 ? "+" : "-", other = leading > 0 ? "-" : "+";
    std::int32_t changes = 0;
    // Starts at position 1, because a minus in front of the first term is not a change. After each
    // hit the two signs swap roles: 2x^4-3x^3+x-5 is hit at -, + and -, so it has 3 changes and
    // the answer is 1,3.
    for (std::size_t at = 1; at < scanned.size(); ++at) {
        if (scanned.substr(at, 1) != other) continue;
        ++changes;
        std::swap(sign, other);
    }
    DELTA = std::to_string(changes);
    static const char* const lists[6] = {"0", "1", "0,2", "1,3", "0,2,4", "1,3,5"};
    // A polynomial of degree 4 has at most five terms and so at most four changes, which keeps the
    // index inside the table. A higher degree would need more entries.
    ANS = lists[changes];
    CPT = ANS;
    PROBLEM = "f(x)=" + Poly1;
    INSTRUCTIONS = std::string("Use Descartes' Rule of signs. List the possible number of ") +
                   (TIPE == 1 ? "POSITIVE" : "NEGATIVE") + " real zeros.";
    return true;
}

// "±1,±2,..." (with the blanks of the number texts) for the divisors of n.
std::string divisorList(std::int32_t n)
{
    // 1 is written without a test and the loop starts at 2. n = 6 lists 1, 2, 3 and 6, each with
    // the sign pair in front.
    std::string out = PM + Str(1);
    for (std::int32_t d = 2; d <= n; ++d)
        if (n % d == 0) out += "," + PM + Str(d);
    return out;
}

// Draws the upper coefficients first to learn the degree, then sets a constant and a leading
// coefficient that have suitable divisors. Type 1 has the leading coefficient 1 and lists
// divisors; type 2 lists fractions. Returns false for degree 0 or when nocf answers yes.
bool candidatesLevel()
{
    maxTIPE = 2;
    getPROGtipe();
    for (int n = 1; n <= 4; ++n) {
        Y(n) = signFlippedByChance(randomWhole(0, 7));
        k(n) = Y(n);
        c(n) = Y(n);
    }
    // This call serves only to set DEGREE, and its text is dropped. The polynomial that is shown
    // is built further down.
    polynomialInX();
    // A polynomial without a term in x has no zeros to list: drawn again.
    if (DEGREE == 0) return false;
    const auto degree = static_cast<std::int32_t>(DEGREE);
    // The constant and the leading coefficient are both positive, as divisorList and the loops
    // below count upwards to them. They are stored in Y(0) and Y(degree), where explainCandidates
    // looks them up.
    Y(0) = TIPE == 1 ? randomWhole(2, 14) : randomWhole(2, 7);
    k(0) = Y(0);
    for (int n = 1; n <= 4; ++n) k(n) = c(n);
    Y(degree) = TIPE == 1 ? 1 : randomWhole(2, 4);
    k(degree) = Y(degree);
    if (TIPE == 2) {
        // nocf takes the two numbers from N0 and D0 and answers through v.
        N0 = k(0);
        D0 = k(degree);
        nocf();
        if (v == "yes") return false;
    }
    Poly1 = polynomialInX();
    PROBLEM = "f(x)=" + Poly1;
    std::string answer;
    if (TIPE == 1) {
        answer = divisorList(Y(0));
    } else {
        p = divisorList(Y(0));
        Q = divisorList(Y(degree));
        // Pairs every divisor of the constant with every divisor of the leading coefficient. For 3
        // and 2 this gives 1\1, 1\2, 3\1 and 3\2.
        for (std::int32_t top = 1; top <= Y(0); ++top) {
            if (Y(0) % top != 0) continue;
            for (std::int32_t bottom = 1; bottom <= Y(degree); ++bottom)
                if (Y(degree) % bottom == 0) answer += PM + Str(top) + "\\" + Str(bottom) + ",";
        }
        // Removes the last comma. The list cannot be empty, since 1\1 always qualifies.
        answer.pop_back();
        // The blanks must go first, because Str puts one between the backslash and the digit.
        // Cutting "\1" then turns 3\1 into 3. This works only because the denominators end at 4:
        // one such as 12 would lose its first digit.
        answer = replaced(withoutBlanks(answer), "\\1", "");
    }
    ANYorder = "yes";
    ANS = withoutBlanks(answer);
    CPT = ANS;
    INSTRUCTIONS = "Use the Rational Zero Theorem and list all the possible rational roots. Use the " + PM + " button.";
    return true;
}

// One attempt for the current level; false asks retryUntil for another. The shifts are drawn each
// time, although only levels 2 and 3 use them. An unknown level returns true, which ends the
// retries.
bool zerosAttempt()
{
    vSHIFT = static_cast<std::int16_t>(signedDraw(5));
    hSHIFT = static_cast<std::int16_t>(signedDraw(5));
    switch (level) {
    case 1: return intervalLevel();
    case 2: return graphLevel();
    case 3: return endBehaviourLevel();
    case 4: return zerosLevel();
    case 5: return fromZerosLevel();
    case 6: return divisionLevel();
    case 7: return signsLevel();
    case 8: return candidatesLevel();
    default: return true;
    }
}

}  // namespace

void a1105()
{
    // The lesson cycle holds the level within 1..8 for this section.
    TOPlevel = 8;
    retryUntil(RedrawRule::keepAnswerRight, zerosAttempt);
}

// ---------------------------------------------------------------------------------------------
// The worked solution.

namespace {

// A gap made of backticks instead of blanks, so that it survives in rows that are passed through
// withoutBlanks as a whole.
const std::string kHard3 = "```";

void line(const std::string& text, bool colour = false) { printLine(text, 1, colour); }

// Tabulates f from -4 to 4 and colours the row at the right end of the interval, the first one
// after the sign change. It needs the cubic in X and the two ends in p and Q.
void explainInterval()
{
    CENTER = "tab.5";
    explain("Using the Intermediate Value Theorem, a zero occurs when the function changes from + to - or from - to +.");
    const double right = platform::Val(Q);
    for (k0 = -4; k0 <= 4; ++k0) {
        const double x = k0;
        // Y(0..8) receives the values for -4..4. For 2x^3-7x^2+6x-21 the rows at 3 and 4 show -12
        // and 19, and the row for 4 is red.
        Y(k0 + 4) = platform::CInt(((X(3) * x + X(2)) * x + X(1)) * x + X(0));
        std::string row = withoutBlanks(texts::plusSigned("f(" + Str(k0) + ")=" + Str(Y(k0 + 4))));
        const bool red = k0 == right;
        line(red ? "R" + row + "D" : row, red);
    }
    explain("Evaluate the function for all values between -4 and 4. Look for a sign change.");
    CENTER = "tab1";
    skip1line();
    line(ANS);
    explain("There is a sign change between " + p + " and " + Q + ". Write this as an interval.");
    CPTgraph = "polynomial";
    QuickGraph();
    explain("Note that the graph of the function crosses the x-axis between " + p + " and " + Q);
    explain("The function is said to have a ZERO or solution between " + p + " and " + Q);
}

void leadingCoefficientTable()
{
    skip1line();
    line("Leading Coefficient Test");
    skip1line();
    line("Rleft    right  +\\-  odd\\evenD", true);
    line("Rside of graph   exponentD", true);
    line("Rises Rises +      even");
    line("Falls   Falls   -      even");
    line("Falls   Rises +      odd");
    line("Rises Falls    -      odd");
}

void explainGraph()
{
    static const char* const said[4] = {
        "Since the graph RISES on BOTH ends, the degree of the polynomial is EVEN and the leading coefficient is "
        "POSITIVE.",
        "Since the graph FALLS on BOTH ends, the degree of the polynomial is EVEN and the leading coefficient is "
        "NEGATIVE.",
        "Since the graph FALLS on the LEFT and RISES on the RIGHT, the degree of the polynomial is ODD and the "
        "leading coefficient is POSITIVE.",
        "Since the graph RISES on the LEFT and FALLS on the RIGHT, the degree of the polynomial is ODD and the "
        "leading coefficient is NEGATIVE."};
    const bool cubic = TIPE >= 5;
    const bool up = TIPE % 2 == 1;
    line(std::string("f(x)=") + (up ? "+" : "-") + "x" + (cubic ? CUBE : SQUARE) + "...");
    // The texts are ordered by parity and then by sign: type 6 is a cubic with a negative leading
    // coefficient and picks 2+1 = 3.
    explain(said[(cubic ? 2 : 0) + (up ? 0 : 1)]);
    line("f(x)=" + Poly1);
    PAWS();
    leadingCoefficientTable();
    explain("Study the table");
}

void explainEndBehaviour()
{
    leadingCoefficientTable();
    explain("Study the table");
    explain("Since the leading coefficient is " + p + " and the exponent is " + Q +
            " then the left & right hand behavior of the graph is:" + ANS + ".");
    CPTplot = 25;
    drawSTDCUBING();
    PAWS();
}

// drawPOINT reads its position from tempX0 and tempY0; the height is 0 because zeros lie on the
// x-axis.
void dotsAt(std::initializer_list<std::int32_t> zeros)
{
    for (const std::int32_t zero : zeros) {
        tempX0 = zero;
        tempY0 = 0;
        drawPOINT();
    }
}

std::string tangentSentence(std::int32_t zero)
{
    return "There are 2 zeros= " + Str(zero) +
           ". Note how the graph is tangent (just touches) to the x-axis at that zero.";
}

// Types 1 to 4 take out the common factor and split the remaining trinomial. Type 5 substitutes u
// for x^2 and factors twice. Both branches end with the graph and a dot on every zero. Poly1 is
// reused on the way, so the original equation has to be printed first.
void explainZeros()
{
    line(Poly1 + "=0");
    explain("Set the function = 0.");
    if (TIPE <= 4) {
        const bool cubic = TIPE <= 2;
        const bool negated = TIPE == 2 || TIPE == 4;
        // Taking out the common factor moves the coefficients down, by one power for the cubic and
        // by two for the quartic. The quartic is also divided by KONSTANT, which goes exactly.
        // -2x^4-2x^3+4x^2 leaves x^2+x-2 after -2x^2 is removed.
        for (int n = 0; n <= 2; ++n) {
            const std::int32_t coefficient =
                cubic ? c(n + 1) : static_cast<std::int32_t>(platform::CInt(c(n + 2) / KONSTANT));
            k(n) = negated ? -coefficient : coefficient;
        }
        Poly1 = polynomialInX();
        if (cubic) {
            gcf = TIPE == 1 ? "x" : "-x";
        } else {
            // A factor of 1 is not written, so the common factor reads x^2 rather than 1x^2.
            gcf = withoutBlanks((KONSTANT == 1 ? std::string() : Str(KONSTANT)) + "x" + SQUARE);
            if (TIPE == 4) gcf = "-" + gcf;
        }
        line(gcf + "(" + Poly1 + ") = 0");
        explain("Remove the gcf=" + cleaned(gcf));
        line(gcf + "(" + FACTOR2 + ")(" + FACTOR3 + ")=0");
        explain("Factor the trinomial.");
        line(gcf + "=0  " + FACTOR2 + "=0  " + FACTOR3 + "=0");
        if (cubic)
            line(withoutBlanks("x=" + Str(Y(1)) + kHard3 + "x=" + Str(Y(2)) + kHard3 + "x=" + Str(Y(3))));
        else
            line(withoutBlanks("x=0" + kHard3 + "x=0" + kHard3 + kHard3 + "x=" + Str(Y(3)) + kHard3 + "x=" + Str(Y(4))));
        line(ANS);
        explain("Set each factor = 0 and solve.");
        if (cubic) X(4) = 0;
        drawPOLYNOMIAL();
        if (cubic) dotsAt({Y(1), Y(2), Y(3)});
        else dotsAt({Y(1), Y(2), Y(3), Y(4)});
        const std::string count = cubic ? "3" : "4";
        explain("Look at the graph of the function. Note the " + count + " zeros.");
        explain("The " + count + " zeros are x-intercepts.");
        if (cubic) {
            if (Y(2) == Y(3)) explain(tangentSentence(Y(2)));
        } else {
            // In types 3 and 4 the zero at 0 is always double, so this sentence always appears. A
            // second one follows only if the other two zeros coincide.
            std::string last = tangentSentence(Y(1));
            if (Y(3) == Y(4)) last += tangentSentence(Y(3));
            explain(last);
        }
        return;
    }
    line("Ru=x" + SQUARE + kHard3 + "u" + SQUARE + "=x" + FORTH + "D", true);
    // The even coefficients of the quartic become a trinomial in u: x^4-5x^2+4 turns into
    // u^2-5u+4. B gives makepoly the letter u.
    k(0) = c(0);
    k(1) = c(2);
    k(2) = c(4);
    B = "u";
    makepoly();
    Poly1 = POLY;
    line(Poly1 + "= 0");
    explain("Let u=x" + SQUARE + " and rewrite the equation.");
    // The products of opposite zeros are always negative, so each number brings its own minus sign
    // and no plus has to be inserted. a = 1 and b = 2 give u-1 and u-4.
    FACTOR7 = withoutBlanks("u" + Str(Y(2) * Y(1)));
    FACTOR8 = withoutBlanks("u" + Str(Y(4) * Y(3)));
    line("(" + FACTOR7 + ")(" + FACTOR8 + ")=0");
    explain("Factor the trinomial.");
    line("Ru=x" + SQUARE + "D", true);
    FACTOR7 = withoutBlanks("x" + SQUARE + Str(Y(2) * Y(1)));
    FACTOR8 = withoutBlanks("x" + SQUARE + Str(Y(4) * Y(3)));
    line("(" + FACTOR7 + ")(" + FACTOR8 + ")=0");
    explain("Replace u with x" + SQUARE + ".");
    line("(" + FACTOR1 + ")(" + FACTOR2 + ")(" + FACTOR3 + ")(" + FACTOR4 + ")=0");
    explain("Each factor is the difference of squares. Factor each difference.");
    printLine(FACTOR1 + "=0`" + FACTOR2 + "=0`" + FACTOR3 + "=0`" + FACTOR4 + "=0", 0.9);
    line(withoutBlanks("x=" + Str(Y(1)) + kHard3 + "x=" + Str(Y(2)) + kHard3 + kHard3 + "x=" + Str(Y(3)) + kHard3 +
                       "x=" + Str(Y(4))));
    line(ANS);
    explain("Set each factor = 0 and solve.");
    drawPOLYNOMIAL();
    dotsAt({Y(1), Y(2), Y(3), Y(4)});
    explain("Look at the graph of the function. Note the 4 zeros.");
    explain("The 4 zeros are x-intercepts.");
}

// Writes the zeros as factors and multiplies them from left to right until ANS is reached. How
// many factors are printed depends on which FACTOR texts are filled. Poly1 is changed for type 3,
// so the final lines use ANS.
void explainFromZeros()
{
    pbY = 0;
    line(PROBLEM);
    skip1line();
    const std::string principle = "Use the principle that, if a is a zero then (x-a) is a factor.";
    if (TIPE <= 5) {
        std::string product = "f(x)=(" + FACTOR1 + ")(" + FACTOR2 + ")";
        if (!FACTOR3.empty()) product += "(" + FACTOR3 + ")";
        if (!FACTOR4.empty()) product += "(" + FACTOR4 + ")";
        line(product);
        explain(principle);
    } else {
        // Type 6 shows the fractions first, as in (x-2\3)(x+1\2), and then the whole-number
        // factors (3x-2)(2x+1), which have the same zeros.
        line(signedClean("f(x)=(x" + Str(static_cast<std::int32_t>(-n1)) + "\\" + Str(d1) + ")(x" +
                         Str(static_cast<std::int32_t>(-n2)) + "\\" + Str(d2) + ")"));
        explain(principle);
        line("f(x)=(" + FACTOR1 + ")(" + FACTOR2 + ")");
        explain("To avoid fractions, rewrite each factor. Multiply the 1st factor by " + Str(d1) +
                " and multiply the 2nd factor by " + Str(d2) + ".");
    }
    std::string product;
    if (TIPE <= 4) {
        // The x coefficient of the first two factors multiplied together. It is 0 for opposite
        // zeros, as in type 4, and the term is then left out.
        const std::int32_t middle = -(Y(1) + Y(2));
        product = signedClean("x" + SQUARE + (middle == 0 ? std::string() : Str(middle) + "x") + Str(Y(1) * Y(2)));
    } else {
        // Types 5 and 6 have only two factors, so Poly1 is already the full product.
        product = signedClean(Poly1);
    }
    if (!FACTOR3.empty()) product = "(" + product + ")(" + FACTOR3 + ")";
    if (!FACTOR4.empty()) product += "(" + FACTOR4 + ")";
    line("f(x)=" + product);
    explain(TIPE == 5 ? "Multiply. The binomials are conjugates of the form (a+b)(a-b) whose product is a" + SQUARE +
                            "-b" + SQUARE + "."
                      : "Multiply. ");
    if (TIPE == 2) {
        line(ANS);
        explain("Multiply again.");
    } else if (TIPE == 3) {
        const std::int32_t y1 = Y(1), y2 = Y(2), y3 = Y(3);
        // The first three factors multiplied out, without the x that comes from the zero 0. These
        // are the formulas of fromZerosLevel, one power lower.
        k(3) = 1;
        k(2) = -(y1 + y2 + y3);
        k(1) = (y1 + y2) * y3 + y1 * y2;
        k(0) = -y1 * y2 * y3;
        Poly1 = polynomialInX();
        line("f(x)=(" + Poly1 + ")x");
        explain("Multiply the trinomial by the binomial.");
        line(ANS);
        explain("Multiply again by x.");
    } else if (TIPE == 4) {
        Poly3 = signedClean("x" + SQUARE + Str(Y(2) * Y(1)));
        k(2) = 1;
        // Y(3) and Y(4) are opposite, so this is 0 and Poly4 is x^2 minus a square.
        k(1) = -(Y(4) + Y(3));
        k(0) = Y(4) * Y(3);
        Poly4 = polynomialInX();
        line("f(x)=(" + Poly3 + ")(" + Poly4 + ")");
        explain("Multiply the the last 2 binomials.");
        line(ANS);
        explain("Multiply the 2 binomials.");
    }
}

// The division's three rows of numbers go into the rows left blank above `divisionRowsEnd`, at
// the right-hand column (moved left when its columns widen towards the box's edge), so the
// labels, quotient and remainder printed around them stay in sight.
double divisionRowsEnd = 0;

// Sizes the grid from its present columns and its first three rows, then places it just above
// divisionRowsEnd. That value must be set before the first number is entered.
void placeDivisionGrid()
{
    auto& grid = LFface->pixgrid;
    double width = 0;
    for (int column = 0; column < grid.cols(); ++column) width += grid.colWidth(column);
    double height = 0;
    for (int row = 0; row < std::min(grid.rows(), 3); ++row) height += grid.rowHeight(row) + 15;
    grid.setWidth(width);
    grid.setHeight(height);
    // The preferred place is column 3.5, but the grid stays 60 units short of the box's right
    // edge. In a box 600 wide, a grid of 250 starts at 290 at the latest. It never starts left of
    // the box.
    const double left = std::min(problemBoxColumnX("tab3.5"), LFface->pbox.ScaleWidth() - width - 60);
    grid.setLeft(LFface->pbox.left() + std::max(0.0, left));
    grid.setTop(LFface->pbox.top() + divisionRowsEnd - height - 15);
}

// Enters one number of the division. polygridCELLp takes row, column and text from x1, y1 and v,
// so those globals are overwritten on each call. The grid is placed again every time because the
// entry may have changed its size.
void cell(std::int32_t row, std::int32_t column, std::int32_t value, platform::Color colour)
{
    LFface->pixBOX.ForeColor = colour;
    x1 = row;
    y1 = column;
    v = Str(value);
    polygridCELLp();
    placeDivisionGrid();
}

// Carries out the division step by step: row 0 holds the dividend, row 1 the products and row 2
// the sums. The results are computed afresh from c and Y(3), and the last sum equals the KONSTANT
// that divisionLevel added.
void explainDivision()
{
    constexpr platform::Color blue = 16711680, red = 255, black = 0;
    const bool evaluate = TIPE == 3 || TIPE == 4;
    if (TIPE >= 6) {
        LFface->pbox.Cls();
        CENTER = "tab0";
        pbY = 0;
        line("(" + Poly1 + ")\xB8(" + Poly2 + ")");
    }
    if (evaluate) {
        CENTER = "tab3.5";
        // Leaves three blank lines for the grid and notes where they end. The other branch does
        // the same below its heading, after going back to the top for the second column.
        SKIP3lines();
        divisionRowsEnd = pbY;
    } else {
        CENTER = "tab.5";
        line("Dividend```\xB8```Divisor");
        CENTER = "tab3.5";
        pbY = 0;
        line("Dividend");
        SKIP3lines();
        divisionRowsEnd = pbY;
        line("Quotient");
    }
    if (TIPE >= 6)
        explain("If x=" + Str(Y(3)) + " is a zero, then " + Poly2 + " would be a factor. If " + Poly2 +
                " is a factor then synthetic division would yield a remainder of zero. Let " + Poly2 +
                " be the divisor.");
    // The divisor is x-a, so the number written beside the coefficients is a itself. That is the
    // opposite of the constant the student sees.
    const std::int32_t a = Y(3);
    cell(0, 0, a, blue);
    explain(evaluate ? "Use synthetic division to evaluate the function. Start with " + Str(a) +
                           ".The remainder is the answer."
                     : "Start with the opposite of the constant term in the divisor. Since the divisor is " + Poly2 +
                           " we use " + Str(a) + ".");
    bool missing = false;
    for (std::int32_t column = 1; column <= 4; ++column) {
        // Column 1 takes the x^3 coefficient and column 4 the constant. Zeros are entered too,
        // since leaving one out would shift all later columns.
        cell(0, column, c(4 - column), red);
        missing = missing || c(4 - column) == 0;
    }
    explain(std::string("List the coefficients in the dividend. ") +
            (missing ? "Note that when a term is missing, we use a zero for the coefficient." : ""));
    cell(2, 1, c(3), black);
    explain("Drop the first coefficient.");
    cell(1, 2, a * c(3), blue);
    explain("Multiply the divisor by the 1st number in the quotient and put the answer diagonally above.");
    // Each sum needs the one before it, so the order is fixed. For x^3-7x+6 and a = -3 the sums
    // are 1, 0-3 = -3, -7+9 = 2 and 6-6 = 0, so the quotient is x^2-3x+2.
    Z(2) = a * c(3) + c(2);
    cell(2, 2, Z(2), black);
    explain("Add the second column.");
    cell(1, 3, Z(2) * a, blue);
    explain("Multiply the divisor by the 2nd number in the quotient and put the answer diagonally above.");
    Z(3) = Z(2) * a + c(1);
    cell(2, 3, Z(3), black);
    explain("Add the third column.");
    cell(1, 4, Z(3) * a, blue);
    explain("Multiply the divisor by the 3rd number in the quotient and put the answer diagonally above.");
    Z(4) = Z(3) * a + c(0);
    cell(2, 4, Z(4), red);
    explain("Add the fourth column.");
    if (TIPE == 1 || TIPE == 2 || TIPE == 5) {
        skip1line();
        line(ANS);
        explain("Since the dividend was a 3rd degree  polynomial, then the quotient is a 2nd degree polynomial. Use "
                "the first 3 numbers in the 3rd row as the coefficients of a 2nd degree polynomial.");
    }
    skip1line();
    line("R=" + Str(Z(4)));
    explain("The last number is the remainder. The remainder is" + Str(Z(4)));
    if (evaluate) {
        line("f(" + Str(a) + ")=" + ANS);
        explain("The remainder is the answer.");
    } else if (TIPE >= 6) {
        explain(Z(4) == 0 ? "When the remainder IS zero it means that the divisor " + Poly2 +
                                " is a factor of the polynomail  and " + Str(a) + " IS a zero."
                          : "When the remainder is NOT zero it means that the divisor " + Poly2 +
                                " is NOT a factor of the polynomail  and " + Str(a) + " is NOT a zero.");
    }
}

void explainSigns()
{
    CENTER = "tab1.5";
    skip1line();
    explain(TIPE == 1 ? "The number of POSITIVE REAL ZEROS is either to the number of variations in signs of f(x) or "
                        "less than that by an even number."
                      : "The number of NEGATIVE REAL ZEROS is either to the number of variations in signs of f(-x) "
                        "or less than that by an even number.");
    if (TIPE == 2) {
        // Every x in the text becomes a coloured (-x), with its coefficient and power left in
        // place. Poly2 on the next line is the simplified result from signsLevel.
        const std::string substituted = replaced(Poly1, "x", "R(-x)D");
        skip1line();
        line("f(-x)=" + substituted, true);
        line("f(-x)=" + Poly2);
        explain("Find f(-x) by replacing each x with -x and simplifying.");
    }
    line("Number of roots=" + ANS);
    // signsLevel passes the count on as text in DELTA.
    const std::int32_t changes = std::stoi(DELTA);
    // No blank is written before the number because Str supplies one. The remark about an even
    // integer is dropped for 0 or 1 changes, where nothing can be subtracted.
    explain("There are" + Str(changes) + " variations in signs. Thus, the number of " +
            (TIPE == 1 ? "posi" : "nega") + "tive real roots is" + Str(changes) +
            (changes > 1 ? " or is less than that number by an even integer." : ""));
}

void explainCandidates()
{
    CENTER = "tab1.5";
    skip1line();
    // DEGREE must still be the one set by the last polynomial of candidatesLevel; it selects the
    // leading coefficient in Y. p and Q are filled for type 2 only, so type 1 returns before they
    // are used.
    const auto degree = static_cast<std::int32_t>(DEGREE);
    if (TIPE == 1) {
        line("Factors of " + Str(Y(0)));
        explain("Since the leading coefficient = 1, the possible rational zeros are factors of the constant term" +
                Str(Y(0)) + ".");
        skip1line();
        line(ANS);
        explain("List all the factors of" + Str(Y(0)) + ".");
        return;
    }
    line("Factors of " + Str(Y(0)) + ": " + p);
    explain("List the factors of the constant term" + Str(Y(0)) + ".");
    line("Factors of " + Str(Y(degree)) + ": " + Q);
    explain("List the factors of the 1st term" + Str(Y(degree)) + ".");
    skip1line();
    line(ANS);
    explain("List all combinations of any numerator factor with any denominator factor. Omit any combination which "
            "can be reduced to one already listed.");
}

}  // namespace

// Entry for the worked solution, to be run after a1105 for the same question. Besides c it relies
// on Y, TIPE, KONSTANT and the texts that the level left behind.
void howtoa1105()
{
    CENTER = "tab3";
    // The explanations and the plotted polynomial work from X, which some levels used for other
    // values while building the question.
    for (int n = 0; n <= 4; ++n) X(n) = c(n);
    switch (level) {
    case 1: explainInterval(); break;
    case 2: explainGraph(); break;
    case 3: explainEndBehaviour(); break;
    case 4: explainZeros(); break;
    case 5: explainFromZeros(); break;
    case 6: explainDivision(); break;
    case 7: explainSigns(); break;
    case 8: explainCandidates(); break;
    default: break;
    }
    endSolution();
}

}  // namespace vovevez
