// Section 5.2: factoring trinomials. Every problem is the product of two binomials whose
// coefficients share no factor, multiplied out: monic and general trinomials (levels 1 and 2),
// the difference of two squares or an unfactorable sum of squares (level 3), perfect squares
// (level 4), two letters (level 5), a negative square term written last (level 6) and a common
// number or monomial factor (levels 7 and 8). The binomials stay in c(1..4), the letters in G, the
// trinomial's coefficients in a0, b0 and c0 for the worked solution.
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "chapters/ch05/ch05.h"
#include "chapters/ch05/common.h"
#include "core/filter.h"
#include "core/polynomials.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch05::bare;
using ch05::cleaned;
using ch05::num;
using ch05::plusSigned;
using ch05::signedClean;

// The second letter with the raised 2, or nothing when there is no second letter.
std::string secondSquared() { return G(2).empty() ? "" : G(2) + SQUARE; }

bool trinomialAttempt()
{
    gcfk1 = 1;
    c(1) = randomWhole(1, 6);
    c(2) = randomWhole(1, 10);
    c(3) = randomWhole(1, 6);
    c(4) = randomWhole(1, 10);
    if (std::abs(c(3) * c(2) + c(4) * c(1)) > 31) return false;
    if (ch05::shareAFactor(c(1), c(2)) || ch05::shareAFactor(c(3), c(4))) return false;
    maxTIPE = 4;
    getTIPE();
    if (TIPE == 1 || TIPE == 3) c(2) = -c(2);
    if (TIPE == 2 || TIPE == 3) c(4) = -c(4);
    x1 = randomWhole(1, 16);
    G(1) = platform::Mid("defgjkmnpstuvwxy", x1, 1);
    G(2) = platform::Mid("defgjkmnpstuvwxyz", x1 + 1, 1);
    G(3) = G(1);
    G(4) = G(2);

    const auto oneLetter = [] {
        G(2).clear();
        G(4).clear();
    };
    bool middleTest = true;
    switch (level) {
    case 1:
        c(1) = 1;
        c(3) = 1;
        oneLetter();
        break;
    case 2:
        oneLetter();
        if (c(1) * c(2) == 1) return false;
        break;
    case 3:
    case 4:
        middleTest = false;
        if (level == 3) c(4) = -c(2);
        else c(4) = c(2);
        if (TIPE == 1 || TIPE == 3) {
            c(1) = 1;
            c(3) = 1;
        } else {
            c(3) = c(1);
            if (c(1) == 1) return false;
        }
        if (TIPE <= 2) oneLetter();
        break;
    case 5:
        break;
    case 6:
        oneLetter();
        gcfk1 = -1;
        break;
    case 7:
        oneLetter();
        gcfk1 = randomWhole(2, 5);
        if (platform::Rnd() < 0.5) gcfk1 = -gcfk1;
        GCF1 = cleaned(num(gcfk1));
        break;
    default:
        oneLetter();
        gcfk1 = randomWhole(2, 5);
        GCF1 = cleaned(num(gcfk1)) + G(1);
        break;
    }
    if (middleTest && c(3) * c(2) + c(4) * c(1) == 0) return false;

    FACTOR1 = "(" + signedClean(num(c(1)) + G(1) + num(c(2)) + G(2)) + ")";
    FACTOR2 = "(" + signedClean(num(c(3)) + G(3) + num(c(4)) + G(2)) + ")";
    v = signedClean(FACTOR1 + FACTOR2);
    std::string front;
    if (level == 6) front = "-";
    else if (level >= 7) front = GCF1;
    ANS = front + v;
    CPT = ANS;
    // A perfect square (always at level 4, by chance at the other levels) is also right written
    // as the square of its binomial; otherwise the factors may come in the other order.
    altCPT = FACTOR1 == FACTOR2 ? front + FACTOR1 + cptSQUARE : front + FACTOR2 + FACTOR1;

    const std::int32_t m = level == 6 ? -1 : level >= 7 ? gcfk1 : 1;
    a0 = m * c(3) * c(1);
    b0 = m * (c(3) * c(2) + c(4) * c(1));
    c0 = m * c(4) * c(2);
    Term(1) = num(a0) + G(1) + (level == 8 ? CUBE : SQUARE);
    Term(2) = b0 == 0 ? "" : num(b0) + G(1) + (level == 8 ? SQUARE : "") + G(2);
    Term(3) = num(c0) + secondSquared() + (level == 8 ? G(1) : "");
    // The product ac of the trinomial without its common factor stays small enough to list.
    return std::abs((c0 / gcfk1) * (a0 / gcfk1)) <= 120;
}

// Step A at levels 6 to 8: the common factor taken out of the trinomial, shown with its
// coefficients in colour.
void commonFactorStep()
{
    if (level == 6) {
        GCF1 = "-1";
        a0 = -a0;
        b0 = -b0;
        c0 = -c0;
        ch05::printLine("#" + plusSigned("-1(R" + num(a0) + "D") + G(1) + SQUARE + plusSigned("R" + num(b0) + "D") +
                            G(1) + G(2) + plusSigned("R" + num(c0) + "D" + secondSquared() + ")"),
                        1, true);
        ch05::explain("The square term is negative AND is not the first term. Remove a negative one (-1) from each "
                      "term (that means change all the signs) and rearrange the terms.");
    } else {
        a0 /= gcfk1;
        b0 /= gcfk1;
        c0 /= gcfk1;
        ch05::printLine("#" + cleaned(plusSigned(GCF1 + "(R" + num(a0) + "D") + G(1) + SQUARE +
                                      plusSigned("R" + num(b0) + "D") + G(1) +
                                      plusSigned("R" + num(c0) + "D" + secondSquared() + ")")),
                        1, true);
        ch05::explain("There is a GCF=" + GCF1 + " which must be removed first.");
    }
    ch05::printLine("GCF=" + GCF1, 1);
    ch05::explain("The GCF=" + GCF1);
}

// One factor pair of ac and its sum, both in colour when the sum is b; the first pair's sum is
// never coloured.
void factorPair(std::int32_t first, std::int32_t second, bool secondOfTwo, double size)
{
    const bool chosen = first + second == b0;
    const std::string pair = plusSigned(num(first) + "," + num(second));
    CENTER = "tab3";
    ch05::printLine(chosen ? "R" + pair + "D" : pair, size, true);
    const std::string sum = plusSigned("sum=" + num(first + second));
    ch05::printBeside(chosen && secondOfTwo ? "R" + sum + "D" : sum, size, true);
}

// The size at which the ac method's rows fit between `top` and the bottom of the problem box:
// the main column's fifteen rows (sixteen and a larger answer row with a common factor) and the
// two rows of every factor pair, from the row height of the normal size that the last print
// left in PBOXTH.
double acMethodSize(std::int32_t top, std::int32_t product)
{
    std::int32_t pairRows = 0;
    for (std::int32_t n = 1; n * n <= product; ++n)
        if (product % n == 0) pairRows += 2;
    const double rows = std::max(level >= 6 ? 16.6 : 15.3, pairRows + 0.3);
    const double room = LFface->pbox.ScaleHeight() - top;
    return std::min(1.0, room / (rows * std::max<std::int32_t>(PBOXTH, 1)));
}

// The ac method, `top` being the row under the problem: the coefficients named, the factor pairs of ac listed, the middle term split
// with the pair whose sum is b, then grouping.
void acMethod(std::int32_t top)
{
    const std::int32_t ac = a0 * c0;
    const double size = acMethodSize(top, std::abs(ac));
    ch05::explain("We will split the middle term " + plusSigned(num(b0) + G(1) + G(2)) + " into 2 terms.");
    const std::string coloured = cleaned(plusSigned("R" + cleaned(num(a0)) + "D" + G(1) + SQUARE + "R" + num(b0) + "D" +
                                                    G(1) + G(2) + "R" + num(c0) + "D" + secondSquared()));
    ch05::printLine(cleaned(GCF1 + "(" + coloured + ")"), size, true);
    // The coefficients and the factor pairs stand in columns of their own from the row under the
    // problem, beside the common factor's rows where there is one.
    pbY = top;
    CENTER = level >= 6 ? "tab2.5" : "tab2";
    ch05::printLine("a=" + num(a0), size);
    ch05::printLine("b=" + num(b0), size);
    ch05::printLine("c=" + num(c0), size);
    CENTER.clear();
    ch05::explain(" Identify the 3 coefficients of the QUADRATIC trinomial as a,b and c.");
    skip2lines();
    ch05::printLine(signedClean("ac=(" + num(a0) + ")(" + num(c0) + ")=" + num(ac)), size);
    ch05::explain(" Find the product of a and c.");
    skip1line();
    ch05::printLine(plusSigned("Product(ac)=" + num(ac)), size);
    const std::string sumLine = plusSigned("Sum(b)=" + num(b0));
    ch05::printLine(sumLine, size);
    ch05::explain("The " + sumLine);

    pbyLAST = static_cast<std::int16_t>(pbY);
    pbY = top;
    const std::int32_t product = std::abs(ac);
    for (std::int32_t n = 1; n * n <= product; ++n) {
        if (product % n != 0) continue;
        const std::int32_t other = product / n;
        if (ac >= 0) {
            factorPair(n, other, false, size);
            factorPair(-n, -other, true, size);
        } else {
            factorPair(n, -other, false, size);
            factorPair(-n, other, true, size);
        }
    }
    ch05::explain(" List all the factors of R" + num(ac) + "D and locate the pair which has BOTH a sum of R" + num(b0) +
                      "D and a product of R" + bare(ac) +
                      (ac < 1 ? "D. Since the product is NEGATIVE, the factors must have OPPOSITE signs."
                              : "D. Since the product is POSITIVE, the factors must have the SAME signs."),
                  true);
    pbY = pbyLAST;
    skip1line();

    const std::string middle = cleaned(plusSigned(cleaned(num(a0)) + G(1) + SQUARE + "R" + num(b0) + G(1) + G(2) + "D" +
                                                  num(c0) + secondSquared()));
    ch05::printLine(cleaned(GCF1 + "(" + middle + ")"), size, true);
    AMT1 = c(4) * c(1);
    AMT2 = c(3) * c(2);
    Q = plusSigned(num(AMT2) + G(1) + G(2));
    R = plusSigned(num(AMT1) + G(1) + G(2));
    ch05::printLine(signedClean(num(a0) + G(1) + SQUARE + "R" + Q + R + "D" + num(c0) + secondSquared()), size, true);
    ch05::explain(" Split the middle term using the chosen factors.");
    ch05::explain("The order of the factors does not matter. Here we split the middle term using " + Q + " and " + R +
                  ". We could have used " + R + " and " + Q);
    GCF1 = "(" + signedClean(num(c(1)) + G(1) + num(c(2)) + G(2)) + ")";
    FACTOR1 = "(" + signedClean(num(c(3)) + G(1) + num(c(4)) + G(2)) + ")";
    ch05::printLine("#" + signedClean(num(c(3) * c(1)) + G(1) + SQUARE + num(AMT2) + G(1) + G(2) + "````" + num(AMT1) +
                                      G(1) + G(2) + num(c(4) * c(2)) + secondSquared()),
                    size);
    ch05::explain(" Separate the 4 terms into two groups of 2 terms.");
    p = cleaned(num(c(3)) + G(1));
    v = cleaned(num(c(4)) + G(2));
    PLUS();
    Q = v;
    ch05::printLine(cleaned(plusSigned(cleaned("#" + p + "R" + GCF1 + "D`````" + Q + "R" + GCF1 + "D"))), size, true);
    PREV = "(" + signedClean(num(c(3)) + G(1) + num(c(4)) + G(2)) + ")";
    ch05::explain(" Remove a GCF=" + p + " from the first group and a GCF=" + Q + " from the second group.");
    ch05::explain(" Each group now has the binomial R" + GCF1 + "D.", true);
    ch05::printLine("#R" + GCF1 + "D", size, true);
    ch05::explain(" Take out the GCF R" + GCF1 + "D from each term and put what's left in parentheses.", true);
    ch05::printBeside(PREV, size);
    PAWS();
    if (level >= 6) {
        ch05::printLine("answer=" + GCF2 + GCF1 + PREV, 1.3 * size);
        ch05::explain(" Now, include the GCF=R" + GCF2 + "D", true);
    }
}

// Level 3: the difference of two squares, or why a sum of two squares has no factors.
void squaresSolution()
{
    if (CPT != "no") {
        ch05::explain(" This is a special case: the difference of squares (DOS) ");
        CENTER = "tab3";
        ch05::printLine("#(   -   )(   +   )", 1, true);
        PREV = " Start with 2 binomials, one with a minus in the middle and the other with a plus in the middle. "
               "That is, the product of the DIFFERENCE and SUM ...";
        ch05::explain(PREV);
        CENTER = "tab3";
        ch05::printLine("#" + signedClean(ANS), 1, true);
        ch05::explain(PREV + "\r ... of the square roots.");
        return;
    }
    ch05::explain(" This expression is the SUM of squares and CANNOT be factored. Only the difference of squares can "
                  "be factored.");
    CENTER = "tab2";
    const bool plusFirst = TIPE == 2 || TIPE == 4;
    const std::string plusFactor = plusFirst ? FACTOR1 : FACTOR2;
    const std::string minusFactor = plusFirst ? FACTOR2 : FACTOR1;
    gcfk1 = 1;
    c(2) = std::abs(c(2));
    c(4) = c(2);
    makeTRINOMIAL();
    ch05::printLine(plusFactor + plusFactor + "=" + v, 1);
    c(2) = -c(2);
    c(4) = c(2);
    makeTRINOMIAL();
    ch05::printLine(minusFactor + minusFactor + "=" + v, 1);
    ch05::explain(" No 2 factors will multiply to " + PROBLEM + "\r Whatever you try will have a MIDDLE term.");
}

// Level 4: the perfect square built from the square roots of the outer terms.
void perfectSquareSolution()
{
    ch05::explain(" This is a special case: a perfect square trinomial (PST) ");
    PREV = cleaned(plusSigned("#(" + num(c(1)) + G(1) + num(c(2)) + G(2) + ")" + "(" + num(c(3)) + G(1) + num(c(4)) +
                              G(2) + ")"));
    v = PREV;
    w = c(2) < 1 ? "-" : "+";
    khr = "RX" + w + "D";
    SYMBOL = w;
    changeCHR();
    CENTER = "tab3";
    ch05::printLine(v, 1, true);
    Term(1) = cleaned(Term(1));
    ch05::explain(" The first term " + Term(1) + " is a square. The third term " + Term(3) + " is also a square.\r"
                  " Start with their square roots.");
    ch05::printLine(PREV, 1);
    ch05::explain(" Since the middle term is " + SYMBOL + " use 2 " + SYMBOL + " signs.");
    ch05::printLine("#" + signedClean(num(a0) + G(1) + SQUARE + num(c(4) * c(1)) + G(1) + G(2) + num(c(3) * c(2)) +
                                      G(1) + G(2) + num(c0) + secondSquared()),
                    1);
    ch05::printLine("#" + PROBLEM, 1);
    ch05::explain(" Check. Multiply to check that you get the middle term:" + Term(2));
}

}  // namespace

void a502()
{
    ch05::setLevels(8);
    retryUntil(RedrawRule::keepAnswerRight, trinomialAttempt);
    if (level == 6) SWAPS(Term(1), Term(3));
    PROBLEM = signedClean(Term(1) + Term(2) + Term(3));
    if (level == 3 && platform::Rnd() < 0.5) {
        PROBLEM = signedClean(num(c(1) * c(3)) + G(1) + SQUARE + num(std::abs(c(4) * c(2))) + secondSquared());
        ANS = "no";
        CPT = "no";
        altCPT = "no";
    }
    INSTRUCTIONS = "Factor. If the expression is not factorable, type 'no.'";
}

void howtoa502()
{
    const std::int32_t top = pbY;
    if (level <= 5) GCF1.clear();
    else commonFactorStep();
    GCF2 = GCF1;
    if (level == 3) squaresSolution();
    else if (level == 4) perfectSquareSolution();
    else acMethod(top);
    ch05::endSolution();
}

}  // namespace vovevez
