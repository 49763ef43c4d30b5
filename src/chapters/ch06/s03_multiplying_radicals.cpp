// Section 6.3: multiplying radical expressions. Level 1 multiplies two square roots of numbers
// (type 1 a perfect square split in two, type 2 a product with a square factor), levels 2 and 3
// two square roots of monomials in x and y (level 3 with a base radicand left under the root),
// level 4 two binomials with radicals, level 5 the square of such a binomial, level 6 a binomial
// times its conjugate, and level 7 asks for the conjugate or for the rational product with it.
// The worked solution reads the root factor X(0), the base radicand X(1), the coefficient AMT1
// and the exponents EXP1..EXP4 (levels 1 to 3), or the two binomials
// (X(1)[X(2)] + X(3)[X(4)])(X(5)[X(6)] + X(7)[X(8)]) with FACTOR1 and FACTOR2 (levels 4 to 7).
#include <cstdint>
#include <string>

#include "chapters/ch06/ch06.h"
#include "chapters/ch06/common.h"
#include "core/filter.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch06::cleaned;
using ch06::expo;
using ch06::num;
using ch06::signedTerms;
using ch06::sup;

bool odd(std::int32_t n) { return n % 2 != 0; }

// The numbers every attempt draws, in this order.
void drawNumbers()
{
    k1 = randomWhole(1, 3);
    X(1) = "2357"[k1 - 1] - '0';
    EXP1 = randomWhole(2, 6);
    EXP2 = randomWhole(2, 6);
    EXP3 = randomWhole(2, 6);
    EXP4 = randomWhole(2, 6);
    X(0) = randomWhole(2, 15);
    if (level == 3) X(0) = randomWhole(2, 7);
}

// The largest divisor of X(0)^2 below itself: X(0)^2 over the smallest prime factor of X(0).
std::int32_t largestProperDivisor()
{
    const std::int32_t square = X(0) * X(0);
    for (std::int32_t d = square - 1; d >= 2; --d)
        if (square % d == 0) return d;
    return 1;
}

// Level 1: two square roots of numbers.
void twoNumberRoots()
{
    maxTIPE = 2;
    getPROGtipe();
    if (TIPE == 1) {
        AMT1 = largestProperDivisor();
        PROBLEM = cleaned("[" + num(AMT1) + "][" + num(X(0) * X(0) / AMT1) + "]");
        ANS = cleaned(num(X(0)));
        CPT = ANS;
        return;
    }
    redrawWhile(RedrawRule::keepAnswerRight, [] { X(0) = randomWhole(2, 11); }, [] { return X(0) == X(1); });
    PROBLEM = cleaned("[" + num(X(1) * X(0)) + "][" + num(X(0)) + "]");
    ANS = cleaned(num(X(0)) + "[" + num(X(1)) + "]");
    CPT = cleaned(num(X(0)) + "sqr[" + num(X(1)) + "]");
}

// Levels 2 and 3: two monomial radicals; the half exponents come out, an odd letter and the base
// radicand (level 3) stay under the root.
void twoMonomialRoots()
{
    if (level == 2) X(1) = 1;
    AMT1 = largestProperDivisor();
    const std::int32_t second = X(1) * X(0) * X(0) / AMT1;
    PROBLEM = ch06::withoutBlanks("[" + num(AMT1) + "x" + sup(num(EXP1)) + "y" + sup(num(EXP2)) + "][" + num(second) +
                                  "x" + sup(num(EXP3)) + "y" + sup(num(EXP4)) + "]");
    const std::int32_t s1 = EXP1 + EXP3, s2 = EXP2 + EXP4;
    const std::string e1 = num(s1 / 2), e2 = num(s2 / 2);
    std::string left;
    if (X(1) != 1 || odd(s1) || odd(s2))
        left = (X(1) != 1 ? num(X(1)) : "") + (odd(s1) ? "x" : "") + (odd(s2) ? "y" : "") + "]";
    ANS = cleaned(num(X(0)) + "x" + sup(e1) + "y" + sup(e2) + (left.empty() ? "" : "[" + left));
    CPT = cleaned(num(X(0)) + "x" + expo(e1) + "y" + expo(e2) + (left.empty() ? "" : "sqr[" + left));
}

// Levels 4 to 7: two binomials. Returns false for a draw that level 4 rejects.
bool twoBinomials()
{
    ch06::drawBinomialNumbers(AMT1);
    maxTIPE = 4;
    getTIPE();
    ch06::shapeBinomials();
    if (level == 5) {
        X(5) = X(1), X(6) = X(2), X(7) = X(3), X(8) = X(4);
    } else if (level >= 6) {
        X(5) = X(1), X(6) = X(2), X(7) = -X(3), X(8) = X(4);
    }
    FACTOR1 = ch06::binomialText(1);
    FACTOR2 = ch06::binomialText(5);
    PROBLEM = level == 5 ? FACTOR1 + SQUARE : FACTOR1 + FACTOR2;
    const bool radicalFirst = TIPE == 1 || TIPE == 2;
    const std::int32_t radicand = radicalFirst ? X(2) : X(4);
    const std::int32_t rational = radicalFirst ? X(1) * X(5) * X(2) + X(3) * X(7) : X(3) * X(7) * X(4) + X(1) * X(5);
    const std::int32_t coefficient = X(5) * X(3) + X(7) * X(1);
    if (level == 4 && radicalFirst && rational != 0) return false;
    std::string product = rational == 0 ? "" : ch06::withoutBlanks(num(rational));
    if (coefficient != 0) product += num(coefficient) + "[" + num(radicand) + "]";
    ANS = signedTerms(product);
    CPT = ch06::comparedRoots(ANS);
    return true;
}

}  // namespace

void a603()
{
    ch06::setLevels(7);
    retryUntil(RedrawRule::keepAnswerRight, [] {
        drawNumbers();
        if (level == 1) {
            twoNumberRoots();
            return true;
        }
        if (level <= 3) {
            twoMonomialRoots();
            return true;
        }
        return twoBinomials();
    });
    INSTRUCTIONS = "Simplify.";
    if (level == 7) {
        PROBLEM = FACTOR1;
        TIPE1 = randomWhole(1, 2);
        if (TIPE1 == 1) {
            INSTRUCTIONS = "What is the conjugate of the binomial?";
            ANS = FACTOR2;
            CPT = ch06::comparedRoots(FACTOR2);
            altCPT = cleaned(CPT);
        } else {
            INSTRUCTIONS = "What RATIONAL number do you get when you multiply the binomial by its conjugate ?";
        }
    }
}

namespace {

using ch06::explain;
using ch06::printRow;

const char* const simplyTheRoot = " Simply the square root.";
const char* const useFoil = " Use the FOIL method to find the product.";

// Level 1 type 1: the two radicands under one radical, multiplied, the root taken.
void perfectSquareSteps()
{
    const std::int32_t square = X(0) * X(0);
    printRow("=tab3", "#" + PROBLEM);
    printRow("=tab2", cleaned("=[(" + num(AMT1) + ")(" + num(square / AMT1) + ")]"));
    explain(" Put both radicands under one radical.");
    printRow("=tab2", cleaned("=[" + num(square) + "]"));
    explain(" Multiply.");
    printRow("=tab2", "=" + ANS);
    explain(simplyTheRoot);
}

// Level 1 type 2: the product under one radical, its largest square factor split off.
void squareFactorSteps()
{
    const std::int32_t square = X(0) * X(0);
    printRow("=tab2", cleaned("=[" + num(square * X(1)) + "]"));
    explain("Multiply the radicals");
    printRow("=tab2", cleaned("=[(" + num(square) + ")(" + num(X(1)) + ")]"));
    explain("Factor the radicand using the largest square possible.");
    printRow("=tab2", cleaned("=[" + num(square) + "][" + num(X(1)) + "]"));
    explain("Split into 2 radicals.");
    printRow("=tab2", cleaned("=" + num(X(0)) + "[" + num(X(1)) + "]"));
    explain("Simplify the first radical.");
}

// Levels 2 and 3: the monomials under one radical, multiplied, the root taken.
void monomialSteps()
{
    const std::int32_t square = X(0) * X(0);
    const std::string letters = "x" + sup(num(EXP1 + EXP3)) + "y" + sup(num(EXP2 + EXP4));
    printRow("=tab3", "#" + PROBLEM);
    printRow("=tab3", cleaned("=[(" + num(AMT1) + "x" + sup(num(EXP1)) + "y" + sup(num(EXP2)) + ")(" +
                              num(X(1) * square / AMT1) + "x" + sup(num(EXP3)) + "y" + sup(num(EXP4)) + ")]"));
    explain(" Put both radicands under one radical sign.");
    printRow("=tab3", cleaned("=[" + num(X(1) * square) + letters + "]"));
    if (X(1) != 1) printRow("=tab3", cleaned("=[(" + num(X(1)) + ")(" + num(square) + ")" + letters + "]"));
    explain(std::string(" Multiply. ") + (X(1) != 1 ? "Factor " + num(X(1) * square) : ""));
    printRow("=tab3", "=" + ANS);
    explain(simplyTheRoot);
}

// The term X(c)[X(r)] of a binomial, the radical left out for a radicand 1.
std::string term(std::int32_t c, std::int32_t r) { return ch06::radicalTerm(X(c), X(r)); }

// The two binomials with the first term (0) or the second (1) of each in red.
std::string factorLine(int redFirst, int redSecond)
{
    const auto factor = [](std::int32_t first, int red) {
        const std::string a = term(first, first + 1), b = term(first + 2, first + 3);
        Color = "yes";
        return "(" + signedTerms(red == 0 ? "R" + a + "D" + b : a + "R" + b + "D") + ")";
    };
    const std::string line = factor(1, redFirst) + factor(5, redSecond);
    Color = "yes";
    return cleaned(line);
}

// The factor line printed on the saved row, the terms being multiplied in red.
void printFactors(int redFirst, int redSecond)
{
    pbY = pbyLAST;
    printRow("=tab2", factorLine(redFirst, redSecond), true);
}

// The product of the two binomials term by term: each pair of terms in red on the factor row, its
// product added to the running row below, then the squares of the radicals worked out and the
// like terms combined.
void foilSteps()
{
    const std::int32_t s = TIPE == 1 || TIPE == 2 ? X(2) : X(4);
    skip2lines();
    pbxLAST = static_cast<std::int16_t>(pbX);
    pbyLAST = static_cast<std::int16_t>(pbY);
    printFactors(0, 0);
    P1 = "#" + ch06::squaredRootProduct(X(1) * X(5), X(2));
    skip1line();
    printRow("=tab1.5", P1, true);
    NEXTO();
    x9 = pbX;
    y9 = pbY;
    explain(" Start with F the First terms.");
    printFactors(0, 1);
    P2 = ch06::withPlus(cleaned(num(X(1) * X(7)) + "[" + num(s) + "]"));
    ch06::continueRunningRow(P2);
    explain(" Now O for the Outer terms.");
    printFactors(1, 0);
    P3 = ch06::withPlus(cleaned(num(X(3) * X(5)) + "[" + num(s) + "]"));
    ch06::continueRunningRow(P3);
    explain(" Now I for the Inner terms.");
    printFactors(1, 1);
    P4 = ch06::withPlus(ch06::squaredRootProduct(X(3) * X(7), X(4)));
    ch06::continueRunningRow(P4);
    explain(" Now L for the Last terms.");
    if ((P1 + P2 + P3 + P4).find('(') != std::string::npos) {
        if (P1.find('(') != std::string::npos) P1 = cleaned(num(X(1) * X(5) * X(2)));
        if (P4.find('(') != std::string::npos) P4 = ch06::withPlus(cleaned(num(X(3) * X(7) * X(4))));
        skip1line();
        printRow("=tab1.5", P1 + P2 + P3 + P4, true);
    }
    skip1line();
    printRow("tab2", ANS, true);
    explain(" Simplify. Combine like terms.");
    if (ANS.find('[') == std::string::npos)
        explain(" Note that although both binomials had radicals and therefore were IRRATIONAL, the product has NO "
                "radical and so it is RATIONAL.");
}

}  // namespace

void howtoa603()
{
    if (level == 1 && TIPE == 1) {
        perfectSquareSteps();
    } else if (level == 1 && TIPE == 2) {
        squareFactorSteps();
    } else if (level == 2 || level == 3) {
        monomialSteps();
    } else if (level == 4 || level == 6 || (level == 7 && TIPE1 == 2)) {
        explain(useFoil);
        foilSteps();
    } else if (level == 5) {
        explain(" Write the binomial twice. Use the FOIL method to find the product.");
        NEXTO();
        printRow("", "=" + FACTOR1 + FACTOR1);
        foilSteps();
    } else if (level == 7 && TIPE1 == 1) {
        skip2lines();
        printRow("=tab3", ANS);
        explain(" The conjugate looks like the binomial except the sign in middle is changed.");
    }
    ch06::endSolution();
}

}  // namespace vovevez
