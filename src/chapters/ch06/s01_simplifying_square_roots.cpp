// Section 6.1: simplifying square roots. Level 1 takes the root of a perfect square, levels 2 and
// 3 pull the largest square factor out of a number (level 3 with a coefficient in front), levels
// 4 and 5 take roots of monomials with even and with odd exponents, level 6 of a coefficient times
// x and y, level 7 of the square of a binomial. The letters stand for positive values, so the root
// of x^2 is x and the root of (x-3)^2 is x-3. The root factor stays in X(0), the base radicand in
// X(1), the coefficient in AMT1, the exponents in EXP1 and EXP2 and the binomial in Poly1 to Poly3
// for the worked solution.
#include <cstdint>
#include <string>

#include "chapters/ch06/ch06.h"
#include "chapters/ch06/common.h"
#include "core/filter.h"
#include "core/polynomials.h"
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
using ch06::sup;
using ch06::withoutBlanks;

bool odd(std::int32_t n) { return n % 2 != 0; }

// The numbers every attempt draws, in this order.
void drawNumbers()
{
    X(0) = randomWhole(2, 15);
    X(1) = ch06::randomBaseRadicand();
    AMT1 = randomWhole(2, 10);
    EXP1 = randomWhole(2, 16);
    EXP2 = randomWhole(2, 16);
}

// Levels 1 to 3: the root factors that a type accepts (odd types positive, even types negative).
bool rootFitsType()
{
    static constexpr std::int32_t lowest[] = {2, 5, 9, 12};
    static constexpr std::int32_t highest[] = {5, 9, 12, 15};
    const std::int32_t band = (TIPE - 1) % 4;
    return X(0) >= lowest[band] && X(0) <= highest[band];
}

// Level 6: the exponents' parities that a type asks for.
bool exponentsFitType()
{
    const std::int32_t odds = (odd(EXP1) ? 1 : 0) + (odd(EXP2) ? 1 : 0);
    switch ((TIPE - 1) % 3) {
    case 0: return odds == 0;
    case 1: return odds >= 1;
    default: return odds == 2;
    }
}

// Levels 1 to 3: a number under the radical.
void numberRadicand()
{
    const std::string sign = TIPE % 2 == 0 ? "-" : "";
    const std::int32_t square = X(0) * X(0);
    if (level == 1) {
        PROBLEM = sign + withoutBlanks("[" + num(square) + "]");
        ANS = cleaned(sign + withoutBlanks(num(X(0))));
        CPT = ANS;
    } else if (level == 2) {
        PROBLEM = sign + withoutBlanks("[" + num(X(1) * square) + "]");
        ANS = cleaned(sign + withoutBlanks(num(X(0)) + "[" + num(X(1)) + "]"));
        CPT = cleaned(sign + withoutBlanks(num(X(0)) + "sqr[" + num(X(1)) + "]"));
    } else {
        if (TIPE % 2 == 0) AMT1 = -AMT1;
        PROBLEM = withoutBlanks(num(AMT1) + "[" + num(X(1) * square) + "]");
        ANS = cleaned(withoutBlanks(num(AMT1 * X(0)) + "[" + num(X(1)) + "]"));
        CPT = cleaned(withoutBlanks(num(AMT1 * X(0)) + "sqr[" + num(X(1)) + "]"));
    }
}

// Level 4: a monomial with even exponents, a perfect square.
void evenExponents()
{
    const std::string x = "x" + sup(num(EXP1)), y = "y" + sup(num(EXP2));
    const std::string xHalf = num(EXP1 / 2), yHalf = num(EXP2 / 2);
    const std::string square = num(X(0) * X(0)), root = num(X(0));
    switch ((TIPE - 1) % 3) {
    case 0:
        PROBLEM = withoutBlanks("[" + x + "]");
        ANS = cleaned("x" + sup(xHalf));
        CPT = cleaned("x" + expo(xHalf));
        break;
    case 1:
        PROBLEM = withoutBlanks("[" + square + x + "]");
        ANS = cleaned(root + "x" + sup(xHalf));
        CPT = cleaned(root + "x" + expo(xHalf));
        break;
    default:
        PROBLEM = withoutBlanks("[" + square + x + y + "]");
        ANS = cleaned(root + "x" + sup(xHalf) + "y" + sup(yHalf));
        CPT = cleaned(root + "x" + expo(xHalf) + "y" + expo(yHalf));
        break;
    }
}

// Level 5: odd exponents; one x (and one y) stays under the radical.
void oddExponents()
{
    const std::string x = "x" + sup(num(EXP1)), y = "y" + sup(num(EXP2));
    const std::string h1 = num((EXP1 - 1) / 2), h2 = num((EXP2 - 1) / 2);
    const std::string root = num(X(0));
    switch ((TIPE - 1) % 3) {
    case 0:
        PROBLEM = withoutBlanks("[" + num(X(0) * X(0)) + x + "]");
        ANS = cleaned(root + "x" + sup(h1) + "[x]");
        CPT = cleaned(root + "x" + expo(h1) + "sqr[x]");
        break;
    case 1:
        PROBLEM = withoutBlanks("[" + num(X(1) * X(0) * X(0)) + x + "]");
        ANS = cleaned(root + "x" + sup(h1) + "[" + num(X(1)) + "x]");
        CPT = cleaned(root + "x" + expo(h1) + "sqr[" + num(X(1)) + "x]");
        break;
    default:
        PROBLEM = withoutBlanks("[" + num(X(1) * X(0) * X(0)) + x + y + "]");
        ANS = cleaned(root + "x" + sup(h1) + "y" + sup(h2) + "[" + num(X(1)) + "xy]");
        CPT = cleaned(root + "x" + expo(h1) + "y" + expo(h2) + "sqr[" + num(X(1)) + "xy]");
        break;
    }
}

// Level 6: a coefficient times a number, x and y under the radical.
void coefficientAndLetters()
{
    const std::string e1 = num(EXP1 / 2), e2 = num(EXP2 / 2);
    const std::string left = std::string(odd(EXP1) ? "x" : "") + (odd(EXP2) ? "y" : "") + "]";
    PROBLEM = withoutBlanks(num(AMT1) + "[" + num(X(1) * X(0) * X(0)) + "x" + sup(num(EXP1)) + "y" + sup(num(EXP2)) +
                            "]");
    ANS = cleaned(num(AMT1 * X(0)) + "x" + sup(e1) + "y" + sup(e2) + "[" + num(X(1)) + left);
    CPT = cleaned(num(AMT1 * X(0)) + "x" + expo(e1) + "y" + expo(e2) + "sqr[" + num(X(1)) + left);
}

// Level 7: the square of the binomial x + X(2), its root the binomial.
void binomialSquare()
{
    X(1) = 1;
    X(2) = ch06::randomSigned(1, 10, 0.5);
    AMT1 = randomWhole(2, 6);
    k(2) = X(1) * X(1);
    k(1) = 2 * X(1) * X(2);
    k(0) = X(2) * X(2);
    // The letter of the trinomial; another section may have left a different one.
    B = "x";
    makepoly();
    Poly1 = POLY;
    Poly3 = CPTpoly;
    v = num(X(1)) + "x" + num(X(2));
    blank2PLUS();
    delBLANKS();
    FILTER();
    Poly2 = "(" + v + ")";
    maxTIPE = 4;
    getPROGtipe();
    switch (TIPE) {
    case 1:
        PROBLEM = "[" + Poly2 + SQUARE + "]";
        ANS = cleaned(Poly2);
        CPT = ANS;
        break;
    case 2:
        PROBLEM = "[" + num(AMT1 * AMT1) + Poly2 + SQUARE + "]";
        CPT = cleaned(num(AMT1) + Poly2);
        ANS = ch06::signedTerms(num(AMT1 * X(1)) + "x" + num(AMT1 * X(2)));
        altCPT = ANS;
        break;
    case 3:
        PROBLEM = "[" + Poly1 + "]";
        ANS = cleaned(Poly2);
        CPT = ANS;
        break;
    default:
        PROBLEM = "[" + Poly2 + FORTH + "]";
        CPT = Poly2 + "^{2}";
        ANS = Poly1;
        altCPT = Poly3;
        break;
    }
}

}  // namespace

void a601()
{
    ch06::setLevels(7);
    retryUntil(RedrawRule::keepAnswerRight, [] {
        drawNumbers();
        if (level <= 3) {
            maxTIPE = 8;
            getTIPE();
            return rootFitsType();
        }
        if (level == 4 || level == 5) {
            // Level 4 wants both exponents even, level 5 both odd.
            const bool wantOdd = level == 5;
            if (odd(EXP1) != wantOdd) ++EXP1;
            if (odd(EXP2) != wantOdd) ++EXP2;
            maxTIPE = 6;
            getPROGtipe();
            return true;
        }
        if (level == 6) {
            maxTIPE = 6;
            getPROGtipe();
            return exponentsFitType() && X(1) * X(0) * X(0) <= 400;
        }
        binomialSquare();
        return true;
    });
    if (level <= 3) numberRadicand();
    else if (level == 4) evenExponents();
    else if (level == 5) oddExponents();
    else if (level == 6) coefficientAndLetters();
    INSTRUCTIONS = "Simplify the radical expression.";
}

namespace {

using ch06::explain;
using ch06::printRow;

// " 48 is NOT a square. However, ... The LARGEST factor of 48 which is a square is 16."
std::string largestSquareFactor(const std::string& lead)
{
    return lead + ch06::largestSquareFactorNote(X(1) * X(0) * X(0), X(0) * X(0));
}

// A row after FILTER, with the colour spans on when `colour` is set (set first: FILTER keeps a
// span's markers apart from the signs only while the colour is on).
void cleanedRow(const std::string& text, bool colour = false)
{
    if (colour) Color = "yes";
    v = text;
    FILTER();
    CENTER = "tab1";
    PBOXprint();
}

// Levels 1 to 3: the first row (the problem again) below the top of the box, then the table of
// squares beside the rows that follow. The table starts under that first row: the bars under the
// statement and under the problem printed again run across the whole box, and a table from the
// box's top would lie over them.
void startBesideTheSquares(const std::string& firstRow)
{
    pbY = 0;
    skip2lines();
    printRow("tab1", firstRow);
    const std::int32_t next = pbY;
    ch06::squaresTable(X(0), next);
    pbY = next;
}

void perfectSquareSteps()
{
    startBesideTheSquares(PROBLEM + "=" + ANS);
    explain(" " + num(X(0) * X(0)) + " is a square.");
    if (TIPE % 2 == 0) explain("The negative outside the radical means we want the negative square root.");
}

void squareFactorSteps()
{
    startBesideTheSquares(PROBLEM);
    // Level 2 carries the sign of an even type in front, level 3 in the coefficient.
    const std::string front = level == 2 ? (TIPE % 2 == 0 ? "-" : "") : num(AMT1);
    const std::string square = num(X(0) * X(0)), base = num(X(1));
    cleanedRow(front + "[(R" + square + "D)(" + base + ")]", true);
    explain(largestSquareFactor(" "));
    cleanedRow(front + "[" + square + "][" + base + "]");
    explain(" Split the radicand into 2 square roots.");
    if (level == 2) {
        cleanedRow(front + num(X(0)) + "[" + base + "]");
        explain(" Only the first square root can be simplified.");
        return;
    }
    cleanedRow(front + "(" + num(X(0)) + ")[" + base + "]");
    explain(" Only the first square root can be simplified.");
    cleanedRow(num(AMT1 * X(0)) + "[" + base + "]");
    explain(" Simplify.");
}

void evenExponentSteps()
{
    const std::int32_t t = (TIPE - 1) % 3 + 1;
    const std::string halved = "x" + sup(num(EXP1) + "\\2") + (t == 3 ? "y" + sup(num(EXP2) + "\\2") : "");
    explain(t == 3 ? " The radicand is a square because both exponents are EVEN."
                   : " The radicand is a square because the exponent is EVEN.");
    printRow("tab1", PROBLEM);
    printRow("tab1", withoutBlanks((t == 1 ? "" : num(X(0))) + halved));
    if (t == 1) explain(" To simplify the radical divide the exponent by 2. ");
    else
        explain(" To simplify the radical start with the square root of " + num(X(0) * X(0)) + " then divide " +
                (t == 3 ? "each exponent" : "the exponent") + " by 2. ");
    printRow("tab1", ANS);
    explain(" Simplify.");
}

void oddExponentSteps()
{
    const std::int32_t t = (TIPE - 1) % 3 + 1;
    const std::string square = num(X(0) * X(0)), base = num(X(1));
    const std::string xEven = sup(num(EXP1 - 1)), yEven = sup(num(EXP2 - 1));
    if (t >= 2) explain(largestSquareFactor(""));
    explain(std::string(t >= 2 ? "The radicand is NOT a square the coefficient is NOT a square. " : "") +
            "The radicand is NOT a square because of the ODD exponent" + (t == 3 ? "s" : "") + ".");
    std::string factored = "[(R" + square + "D)" + (t >= 2 ? "(" + base + ")" : "") + "Rx" + xEven + "D" + sup("+1");
    if (t == 3) factored += "Ry" + yEven + "Dy" + sup("+1");
    printRow("tab1", withoutBlanks(factored + "]"), true);
    explain("Rewrite the radicand by factoring with squares. An even exponent makes a base into a square. ");
    std::string split = "[R" + square + "D]" + (t >= 2 ? "[" + base + "]" : "") + "[Rx" + xEven + "D][x" + sup("1") + "]";
    if (t == 3) split += "[Ry" + yEven + "D][y" + sup("1") + "]";
    printRow("tab1", withoutBlanks(split), true);
    explain(" Separate into radicals.");
    std::string simplified = "R" + num(X(0)) + "DRx" + sup(num((EXP1 - 1) / 2)) + "D";
    if (t == 3) simplified += "Ry" + sup(num((EXP2 - 1) / 2)) + "D";
    simplified += "[" + (t >= 2 ? base : "") + "x" + (t == 3 ? "y" : "") + "]";
    cleanedRow(simplified, true);
    explain("Simplify the radicals with squares. Combine the other radicals which can not be simplified.");
}

// Level 6: the radicand in square factors, one letter left over for each odd exponent.
void coefficientAndLetterSteps()
{
    const auto letterRoots = [](const std::string& letter, std::int32_t exponent) {
        return odd(exponent) ? "[" + letter + sup(num(exponent - 1)) + "][" + letter + "]"
                             : "[" + letter + sup(num(exponent)) + "]";
    };
    const auto letterRests = [](const std::string& letter, std::int32_t exponent) {
        return odd(exponent) ? "(" + letter + sup(num((exponent - 1) / 2)) + ")R[" + letter + "]D"
                             : "(" + letter + sup(num(exponent / 2)) + ")";
    };
    printRow("tab1", withoutBlanks(num(AMT1) + "[" + num(X(0) * X(0)) + "][" + num(X(1)) + "]" +
                                   letterRoots("x", EXP1) + letterRoots("y", EXP2)));
    explain(" Factor the radicand using squares. For the coefficient " + num(X(1) * X(0) * X(0)) +
            " use:" + num(X(0) * X(0)) + " and" + num(X(1)) + " and for the exponents make them EVEN.");
    printRow("tab1", withoutBlanks(num(AMT1) + "(" + num(X(0)) + ")R[" + num(X(1)) + "]D" + letterRests("x", EXP1) +
                                   letterRests("y", EXP2)),
             true);
    explain(" Simplify the roots of the squares.");
    printRow("tab1", ANS);
    explain(" Multiply the non-radicals and put all the radicals under one radical sign.");
}

void binomialSquareSteps()
{
    switch (TIPE) {
    case 1:
        printRow("tab1", "R[D" + Poly2 + "R" + SQUARE + "D]", true);
        printRow("tab1", Poly2 + sup("R2D\\2"), true);
        explain("Divide the exponent (2) of the radicand (binomial) by 2. ");
        printRow("tab1", ANS);
        explain("Note that the square root and the square cancel each other.");
        break;
    case 2:
        printRow("tab1", PROBLEM);
        printRow("tab1", num(AMT1) + Poly2);
        explain(" Both factors in the radicand are squares. ");
        printRow("tab1", ANS);
        explain(" Distribute in the result.");
        break;
    case 3:
        printRow("tab1", PROBLEM);
        printRow("tab1", "[" + Poly2 + SQUARE + "]");
        explain(" The radicand can be written as a binomial square. ");
        printRow("tab1", ANS);
        explain(" The square root and square cancel each other.");
        break;
    case 4:
        printRow("tab1", "[" + Poly2 + "R" + FORTH + "D]", true);
        skip1line();
        printRow("tab1", Poly2 + sup("R4D\\2"), true);
        skip1line();
        explain("Divide the exponent (4) of the radicand (binomial) by 2.");
        printRow("tab1", Poly2 + SQUARE);
        explain("Simplify the exponent.");
        skip1line();
        printRow("tab1", ANS);
        explain("Foil the binomial.");
        break;
    default: break;
    }
}

}  // namespace

void howtoa601()
{
    skip2lines();
    switch (level) {
    case 1: perfectSquareSteps(); break;
    case 2:
    case 3: squareFactorSteps(); break;
    case 4: evenExponentSteps(); break;
    case 5: oddExponentSteps(); break;
    case 6: coefficientAndLetterSteps(); break;
    case 7: binomialSquareSteps(); break;
    default: break;
    }
    ch06::endSolution();
}

}  // namespace vovevez
