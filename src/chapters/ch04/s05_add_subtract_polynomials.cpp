// Section 4.5: adding and subtracting polynomials. Levels 1 to 4 add two trinomials of degree 2
// (written as a sum, or as a difference with the second one's signs changed, in order or
// shuffled), level 5 subtracts two shuffled cubics that each miss a lower power, level 6
// subtracts two quadratics in x and y. The coefficients stay in X and Y, the term texts by power
// in p1TERM, p2TERM and p3TERM, the polynomials in Poly1 to Poly8 for the worked solution, which
// lines up like terms in columns of the solution grid.
#include <cstdint>
#include <string>

#include "chapters/ch04/ch04.h"
#include "chapters/ch04/common.h"
#include "core/filter.h"
#include "core/polynomials.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch04::explain;

// Which coefficient pairs of index 0 to 2 each type makes opposite (bit i for index i); the other
// pairs must differ.
constexpr int oppositePairs[9] = {0, 0, 1, 2, 4, 6, 3, 5, 7};

// The coefficients, the type, and the pairs the type forces; false when a pair that must differ
// came out equal.
bool coefficientAttempt()
{
    for (std::int32_t n = 0; n <= 8; ++n) {
        X(n) = randomWhole(1, 8);
        Y(n) = randomWhole(1, 8);
        if (platform::Rnd() < 0.5) X(n) = -X(n);
        if (platform::Rnd() < 0.5) Y(n) = -Y(n);
    }
    maxTIPE = 8;
    getTIPE();
    const int opposite = oppositePairs[TIPE >= 1 && TIPE <= 8 ? TIPE : 1];
    for (std::int32_t n = 0; n <= 2; ++n) {
        if (opposite & (1 << n)) Y(n) = -X(n);
        else if (X(n) == Y(n)) return false;
    }
    return true;
}

// The polynomial with coefficients `coefficient(power)` for powers 0 to `top` in the letter B
// (makepoly): POLY, CPTpoly and Term.
template <typename F>
void polynomialOf(std::int32_t top, F coefficient)
{
    for (std::int32_t n = 0; n <= top; ++n) k(n) = coefficient(n);
    makepoly();
}

// The same in x and y (makeXYpoly): index 1 is x², 2 is xy, 3 is y².
template <typename F>
void xyPolynomialOf(F coefficient)
{
    for (std::int32_t n = 1; n <= 3; ++n) k(n) = coefficient(n);
    makeXYpoly();
}

// The terms of `poly` in another order, cleaned, different from `poly` as written.
std::string shuffledClean(const std::string& poly)
{
    std::string out;
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [&] {
            v = poly;
            mixupPOLY();
            FILTER();
            out = v;
        },
        [&] { return out == poly; });
    return out;
}

void pickLetter()
{
    B = platform::Mid("xyab", randomWhole(1, 4), 1);
    G(1) = B;
}

void sumLevels()
{
    pickLetter();
    polynomialOf(2, [](std::int32_t n) { return X(n); });
    Poly1 = POLY;
    for (std::int32_t n = 0; n <= 2; ++n) p1TERM(n) = Term(n);
    polynomialOf(2, [](std::int32_t n) { return Y(n); });
    for (std::int32_t n = 0; n <= 2; ++n) p2TERM(n) = Term(n);
    Poly2 = POLY;
    Poly4 = shuffledClean(Poly2);
    polynomialOf(2, [](std::int32_t n) { return -Y(n); });
    Poly6 = POLY;
    Poly8 = shuffledClean(Poly6);
    PROBLEM = "(" + Poly1 + ")";
    switch (level) {
    case 1: PROBLEM += "+(" + Poly2 + ")"; break;
    case 2: PROBLEM += "-(" + Poly6 + ")"; break;
    case 3: PROBLEM += "+(" + Poly4 + ")"; break;
    default: PROBLEM += "-(" + Poly8 + ")"; break;
    }
    polynomialOf(2, [](std::int32_t n) { return X(n) + Y(n); });
    for (std::int32_t n = 0; n <= 2; ++n) p3TERM(n) = Term(n);
    ANS = POLY;
    CPT = CPTpoly;
}

// A shuffle of the signed terms in `poly` (mixupPOLY), with a sign in front.
std::string shuffled(const std::string& poly)
{
    v = poly;
    mixupPOLY();
    return v;
}

void cubicLevel()
{
    pickLetter();
    X(randomWhole(0, 2)) = 0;
    polynomialOf(3, [](std::int32_t n) { return X(n); });
    for (std::int32_t n = 0; n <= 3; ++n) p1TERM(n) = Term(n);
    Poly3 = POLY;
    const std::string first = POLY;
    redrawWhile(RedrawRule::keepAnswerRight, [&] { Poly1 = shuffled(first); }, [] { return Poly1 == Poly3; });
    Y(randomWhole(0, 2)) = 0;
    polynomialOf(3, [](std::int32_t n) { return Y(n); });
    Poly4 = POLY;
    Poly2 = shuffled(POLY);
    PROBLEM = "(" + Poly1 + ")-(" + Poly2 + ")";
    polynomialOf(3, [](std::int32_t n) { return X(n) - Y(n); });
    for (std::int32_t n = 0; n <= 4; ++n) p3TERM(n) = Term(n);
    ANS = POLY;
    CPT = CPTpoly;
    polynomialOf(3, [](std::int32_t n) { return -Y(n); });
    for (std::int32_t n = 0; n <= 3; ++n) p2TERM(n) = Term(n);
}

void xyLevel()
{
    // The letters of the two-letter builder.
    B = "x";
    D = "y";
    xyPolynomialOf([](std::int32_t n) { return X(n); });
    for (std::int32_t n = 0; n <= 3; ++n) p1TERM(n) = Term(n);
    Poly1 = POLY;
    xyPolynomialOf([](std::int32_t n) { return Y(n); });
    Poly2 = POLY;
    xyPolynomialOf([](std::int32_t n) { return -Y(n); });
    for (std::int32_t n = 0; n <= 3; ++n) p2TERM(n) = Term(n);
    PROBLEM = "(" + Poly1 + ")-(" + Poly2 + ")";
    for (std::int32_t n = 1; n <= 3; ++n) Term(n).clear();
    xyPolynomialOf([](std::int32_t n) { return X(n) - Y(n); });
    for (std::int32_t n = 0; n <= 3; ++n) p3TERM(n) = Term(n);
    ANS = ch04::cleaned(POLY);
    CPT = ch04::cleaned(CPTpoly);
}

const char* const removeBoth = " Remove both pairs of parentheses. No signs are changed in the first pair. ";
const char* const minusChanges = "However, since there is a - before the 2nd pair ALL signs in parentheses are changed.";
const char* const combineNote = " Combine like terms. Sum each column. Note, all of the terms in a particular column "
                                "have the same letters and exponents. ";
const char* const rearrangeNote = " Rearrange the terms within each pair of parentheses so that they are in "
                                  "DESCENDING order.";

void line(const std::string& text)
{
    v = text;
    PBOXprint();
}

void sumSolution()
{
    const bool minus = level == 2 || level == 4;
    if (level <= 2) {
        explain(" The terms of each polynomial are in DESCENDING order. That is the exponents decrease from "
                "left to right.");
    } else {
        skip1line();
        line("(" + Poly1 + ")" + (minus ? "-(" + Poly6 : "+(" + Poly2) + ")");
        explain(rearrangeNote);
    }
    v = Poly2;
    firstPLUS();
    Poly2 = v;
    skip2lines();
    line(Poly1 + Poly2);
    explain(std::string(removeBoth) +
            (minus ? minusChanges : "Also, since there is a + before the 2nd pair NO signs are changed."));
    for (std::int32_t n = 2; n >= 0; --n) ch04::gridEntry(0, 2 - n, p1TERM(n));
    for (std::int32_t n = 2; n >= 0; --n) ch04::gridEntry(1, 2 - n, p2TERM(n), "bottom");
    explain(" Line up like terms in separate columns ");
    bool zeroColumn = false;
    for (std::int32_t n = 2; n >= 0; --n) {
        if (X(n) + Y(n) == 0) {
            ch04::gridEntry(2, 2 - n, "0");
            zeroColumn = true;
        } else {
            ch04::gridEntry(2, 2 - n, p3TERM(n));
        }
    }
    explain(combineNote);
    skip2lines();
    line(ANS);
    if (!zeroColumn) return;
    explain(ANS == "0" ? "Since all the columns sum to zero, the answer is 0."
                       : "Ignore the columns that sum to zero when you write your answer.");
}

void cubicSolution()
{
    B = G(1);
    skip1line();
    line("(" + Poly3 + ")-(" + Poly4 + ")");
    explain(rearrangeNote);
    for (std::int32_t n = 0; n <= 3; ++n) Y(n) = -Y(n);
    polynomialOf(3, [](std::int32_t n) { return Y(n); });
    v = POLY;
    firstPLUS();
    oPOLY = v;
    Poly1 = Poly3;
    line(Poly1 + oPOLY);
    explain(std::string(removeBoth) + minusChanges);
    for (std::int32_t n = 3; n >= 0; --n) ch04::gridEntry(0, 3 - n, p1TERM(n));
    for (std::int32_t n = 3; n >= 0; --n) ch04::gridEntry(1, 3 - n, p2TERM(n), "bottom");
    explain(" Line up like terms in separate columns ");
    for (std::int32_t n = 3; n >= 0; --n) ch04::gridEntry(2, 3 - n, p3TERM(n));
    explain(combineNote);
}

void xySolution()
{
    skip1line();
    for (std::int32_t n = 0; n <= 3; ++n) Y(n) = -Y(n);
    B = "x";
    D = "y";
    xyPolynomialOf([](std::int32_t n) { return Y(n); });
    oPOLY = POLY;
    line(Poly1 + oPOLY);
    explain(std::string(removeBoth) + minusChanges);
    for (std::int32_t n = 1; n <= 3; ++n) ch04::gridEntry(0, n, p1TERM(n));
    for (std::int32_t n = 1; n <= 3; ++n) ch04::gridEntry(1, n, p2TERM(n), "bottom");
    explain(" Line up like terms in a vertical format .");
    for (std::int32_t n = 1; n <= 3; ++n) ch04::gridEntry(2, n, p3TERM(n));
    explain(" Combine like terms in each column.");
}

}  // namespace

void a405()
{
    ch04::setLevels(6);
    // A pair that has to differ but came out equal starts the problem over, type choice included.
    retryUntil(RedrawRule::keepAnswerRight, coefficientAttempt);
    if (level <= 4) sumLevels();
    else if (level == 5) cubicLevel();
    else xyLevel();
    INSTRUCTIONS = "Simplify.";
}

void howtoa405()
{
    if (level >= 1 && level <= 6) {
        // The column work is black.
        pixboxFCOLOR = 0;
        ch04::openGrid();
        if (level <= 4) sumSolution();
        else if (level == 5) cubicSolution();
        else xySolution();
    }
    ch04::endSolution();
}

}  // namespace vovevez
