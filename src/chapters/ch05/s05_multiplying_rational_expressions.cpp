// Section 5.5: multiplying rational expressions. Every problem is the product of two fractions
// built from their factored form: whole numbers k1 to k4 times binomials ax+b, three of which
// cancel, so the answer is k1k3 times one binomial over k2k4 times another, already in lowest
// terms. Level 1 has one binomial per part, level 2 only monic binomials and no whole numbers,
// level 3 any binomials and no whole numbers, level 4 both. Section 5.6 builds the same problem
// shown as a quotient (the second fraction inverted); the shared procedure lives here.
#include <cstdint>
#include <string>

#include "chapters/ch05/ch05.h"
#include "chapters/ch05/common.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch05::bare;
using ch05::binomial;
using ch05::cleaned;
using ch05::factorText;
using ch05::num;
using ch05::product;

const std::string kDot = "\xB7";
const std::string kDivide = "\xB8";

// Two whole numbers from 2 to 8 without a common factor, neither of them 1 after dividing out
// their common factor.
void drawCoprime(std::int32_t& first, std::int32_t& second)
{
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [&] {
            N0 = randomWhole(2, 8);
            D0 = randomWhole(2, 8);
            nocf();
            first = N0;
            second = D0;
        },
        [&] { return first == 1 || second == 1; });
}

// Divides both numbers by their common factor.
void divideCommon(std::int32_t& first, std::int32_t& second)
{
    N0 = first;
    D0 = second;
    nocf();
    first = N0;
    second = D0;
}

bool samePair(std::int32_t a, std::int32_t b, std::int32_t cc, std::int32_t d) { return a == cc && b == d; }

// The answer k1k3·N3 over k2k4·D1; with `cancelled` the binomials are gone and only the numbers
// stay, a denominator 1 written as the whole number alone.
void setAnswer(bool cancelled)
{
    const std::int32_t top = k1 * k3, bottom = k2 * k4;
    if (cancelled) {
        if (bottom == 1) {
            ANS = cleaned(num(top));
            CPT = ANS;
        } else {
            ANS = cleaned(num(top) + "/" + num(bottom));
            CPT = cleaned("\\" + num(top) + "\\/\\" + num(bottom) + "\\");
        }
        return;
    }
    CPT = cleaned("\\" + num(top) + FACTOR5 + "\\/\\" + num(bottom) + FACTOR3 + "\\");
}

// Level 1: one binomial per numerator and denominator. False when the draw is rejected.
bool firstLevelProblem(bool divide)
{
    GCF1 = bare(k1);
    GCF2 = bare(k2);
    GCF3 = bare(k3);
    GCF4 = bare(k4);
    for (std::int32_t n : {3, 7}) {
        X(n) = 0;
        X(n + 1) = 1;
        Y(n) = 0;
        Y(n + 1) = 1;
    }
    X(1) = 1;
    Y(1) = 1;
    X(5) = 1;
    Y(5) = X(1);
    Y(6) = X(2);
    if (samePair(X(1), X(2), Y(1), Y(2)) || samePair(X(5), X(6), Y(5), Y(6))) return false;
    FACTOR1 = "(" + binomial(X(1), X(2)) + ")";
    FACTOR3 = "(" + binomial(Y(1), Y(2)) + ")";
    FACTOR5 = "(" + binomial(X(5), X(6)) + ")";
    FACTOR7 = "(" + binomial(Y(5), Y(6)) + ")";
    if (FACTOR5 == FACTOR3) {
        setAnswer(true);
    } else {
        ANS = cleaned(num(k1 * k3) + FACTOR5 + "/" + num(k2 * k4) + FACTOR3);
        setAnswer(false);
    }
    const std::string first = binomial(k1 * X(1), k1 * X(2));
    const std::string second = binomial(k2 * Y(1), k2 * Y(2));
    const std::string third = binomial(k3 * X(5), k3 * X(6));
    const std::string fourth = binomial(k4 * Y(5), k4 * Y(6));
    if (divide) {
        P1 = first;
        P2 = second;
        P3 = third;
        P4 = fourth;
        PROBLEM = "\\" + P1 + "/" + P2 + "\\" + kDivide + "\\" + P4 + "/" + P3 + "\\";
    } else {
        p = first;
        Q = second;
        R = third;
        w = fourth;
        PROBLEM = "\\" + p + "/" + Q + "\\" + kDot + "\\" + R + "/" + w + "\\";
    }
    return true;
}

// Levels 2 to 4: two binomials per numerator and denominator, three of them cancelling.
bool laterLevelProblem(bool divide)
{
    if (level <= 3) {
        k1 = k2 = k3 = k4 = 1;
    }
    if (level == 2) {
        for (std::int32_t n : {1, 3, 5, 7}) {
            X(n) = 1;
            Y(n) = 1;
        }
    }
    GCF1 = k1 != 1 ? bare(k1) : "";
    GCF2 = k2 != 1 ? bare(k2) : "";
    GCF3 = k3 != 1 ? bare(k3) : "";
    GCF4 = k4 != 1 ? bare(k4) : "";
    Y(3) = X(7);
    Y(4) = X(8);
    Y(5) = X(3);
    Y(6) = X(4);
    Y(7) = X(1);
    Y(8) = X(2);
    if (samePair(X(5), X(6), Y(1), Y(2))) return false;
    // N1, N2, D1, D2, N3, N4, D3, D4 in this order.
    const bool inX[] = {true, true, false, false, true, true, false, false};
    const std::int32_t first[] = {1, 3, 1, 3, 5, 7, 5, 7};
    for (std::int32_t n = 1; n <= 8; ++n) {
        const std::int32_t at = first[n - 1];
        factorText(n) = "(" + (inX[n - 1] ? binomial(X(at), X(at + 1)) : binomial(Y(at), Y(at + 1))) + ")";
    }
    p = cleaned(num(k1 * k3) + FACTOR5);
    Q = cleaned(num(k2 * k4) + FACTOR3);
    ANS = p + "/" + Q;
    setAnswer(false);
    P1 = product(X(1), X(2), X(3), X(4));
    P2 = product(Y(1), Y(2), Y(3), Y(4));
    P3 = product(X(5), X(6), X(7), X(8));
    P4 = product(Y(5), Y(6), Y(7), Y(8));
    P5 = product(k1 * X(1), k1 * X(2), X(3), X(4));
    P6 = product(k2 * Y(1), k2 * Y(2), Y(3), Y(4));
    P7 = product(k3 * X(5), k3 * X(6), X(7), X(8));
    P8 = product(k4 * Y(5), k4 * Y(6), Y(7), Y(8));
    const std::string between = divide ? kDivide : kDot;
    const std::string second = divide ? P8 + "/" + P7 : P7 + "/" + P8;
    PROBLEM = "\\" + P5 + "/" + P6 + "\\" + between + "\\" + second + "\\";
    return true;
}

bool productAttempt(bool divide)
{
    for (std::int32_t n : {1, 3, 5, 7}) {
        ch05::drawPair(X, n);
        ch05::drawPair(Y, n);
    }
    drawCoprime(k1, k2);
    drawCoprime(k3, k4);
    // So that k1k3 over k2k4 is in lowest terms.
    divideCommon(k1, k4);
    divideCommon(k2, k3);
    return ch05::rationalProductFromDraws(divide);
}

}  // namespace

namespace ch05 {

bool rationalProductFromDraws(bool divide)
{
    INSTRUCTIONS = divide ? "Divide." : "Multiply.";
    return level == 1 ? firstLevelProblem(divide) : laterLevelProblem(divide);
}

void buildRationalProduct(bool divide)
{
    setLevels(4);
    retryUntil(RedrawRule::keepAnswerRight, [divide] { return productAttempt(divide); });
}

void playRationalProduct(bool divide)
{
    if (level == 1) {
        const std::string factored = cleaned("\\" + GCF1 + FACTOR1 + "/" + GCF2 + FACTOR3 + "\\" + kDot + "\\" + GCF3 +
                                             FACTOR5 + "/" + GCF4 + FACTOR7 + "\\");
        if (divide) {
            const std::string inverted = "\\=\\" + P1 + "/" + P2 + "\\" + kDot + "\\" + P3 + "/" + P4 + "\\";
            // The factored row under this one is about as wide as the statement, so the "=" of the
            // cancelled row beside it stands at or near the "=" of this row: the rows read as one
            // column of "=" rows, which stands wholly on one side of the bar under the statement
            // (below it).
            NEXTO();
            v = inverted;
            double height = PBOXrowAdvance() + PBOXTH;
            v = factored;
            height += PBOXrowAdvance();
            keepBlockOffTheBar(height);
            printLine(inverted);
            explain(" Invert the SECOND fraction and multiply.");
        }
        skip1line();
        printLine(factored);
        explain(" Factor each numerator.\r Factor each denominator.");
        const bool both = FACTOR5 == FACTOR3;
        const std::string kept3 = both ? "" : FACTOR3;
        const std::string kept5 = both ? "" : FACTOR5;
        printBeside(cleaned("\\=\\" + GCF1 + "/" + GCF2 + kept3 + "\\" + kDot + "\\" + GCF3 + kept5 + "/" + GCF4 + "\\"));
        explain(" Cancel the common factors:" + FACTOR1 + (both ? " and " + FACTOR3 : ""));
        printBeside("\\=\\" + ANS + "\\");
        explain(" Multiply.");
    } else if (level >= 2 && level <= 4) {
        if (divide) {
            printLine(P5 + "/" + P6 + "\\" + kDot + "\\" + P7 + "/" + P8 + "\\");
            explain(" Invert the SECOND fraction and multiply.");
        }
        skip1line();
        printLine(cleaned("\\" + GCF1 + "(" + P1 + ")/" + GCF2 + "(" + P2 + ")\\" + kDot + "\\" + GCF3 + "(" + P3 +
                          ")/" + GCF4 + "(" + P4 + ")\\"),
                  divide ? 0.8 : 1);
        const bool anyNumber = !(GCF1 + GCF2 + GCF3 + GCF4).empty();
        explain(anyNumber ? " Remove the GCF's" : " There are no GCF's.");
        const double factoredSize = divide ? 0.8 : (level == 4 ? 0.9 : 1);
        printBeside(cleaned("\\=\\" + GCF1 + FACTOR1 + FACTOR2 + "/" + GCF2 + FACTOR3 + FACTOR4 + "\\" + kDot + "\\" +
                            GCF3 + FACTOR5 + FACTOR6 + "/" + GCF4 + FACTOR7 + FACTOR8 + "\\"),
                    factoredSize);
        explain(" Factor each polynomial.");
        if (GCF1.empty()) GCF1 = "1";
        if (GCF4.empty()) GCF4 = "1";
        skip1line();
        if (!divide) skip1line();
        CENTER = "tab2";
        printLine(cleaned("\\=\\" + GCF1 + "/" + GCF2 + FACTOR3 + "\\" + kDot + "\\" + GCF3 + FACTOR5 + "/" + GCF4 + "\\"));
        explain(" Cancel the common factors:" + FACTOR1 + FACTOR2 + FACTOR4);
        printBeside("\\=\\" + ANS + "\\");
        explain(" Multiply.");
    }
    endSolution();
}

}  // namespace ch05

void a505() { ch05::buildRationalProduct(false); }

void howtoa505() { ch05::playRationalProduct(false); }

}  // namespace vovevez
