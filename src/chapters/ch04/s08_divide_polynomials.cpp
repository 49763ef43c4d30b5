// Section 4.8: dividing polynomials. Every problem is built backwards from a divisor and a
// quotient, so it comes out even: level 1 divides a polynomial by a monomial (or a number), level 2
// a trinomial of degree 2 by a binomial in one or two letters, levels 3 and 4 a cubic with one or
// two missing powers by a binomial ax + b. The coefficients stay in c, the letters in G, the
// divisor, quotient and dividend in Poly1 to Poly3 and their terms by power in p1TERM to p3TERM
// ("+0" placeholders for missing powers, named in Q and R) for the worked solution, which lays the
// long division out in the solution grid.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch04/ch04.h"
#include "chapters/ch04/common.h"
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

using ch04::cleaned;
using ch04::num;
using ch04::plusSigned;
using ch04::signedClean;

constexpr std::int32_t black = 0;
constexpr std::int32_t red = 255;
constexpr std::int32_t blue = 16711680;

std::int64_t times(int a, int b) { return static_cast<std::int64_t>(c(a)) * c(b); }

void clearTerms()
{
    for (int n = 0; n <= 4; ++n) {
        p1TERM(n).clear();
        p2TERM(n).clear();
        p3TERM(n).clear();
    }
}

// Level 1: the dividend is the monomial times the quotient.
bool byMonomialAttempt()
{
    ch04::monomialTypeChanges();
    const ch04::MonomialProduct texts = ch04::monomialProductTexts();
    Poly1 = texts.monomial;
    // Dividing by 1 would be no division; -1 is allowed.
    if (Poly1 == "1") return false;
    Poly2 = signedClean(texts.polynomial);
    Q = texts.polynomialCompared;
    CPT = signedClean(Q);
    Poly3 = signedClean(texts.product);
    PROBLEM = cleaned(Poly3 + "/" + Poly1);
    ANS = cleaned(Poly2);
    return true;
}

// Level 2: (c1·a + c2·b)(c3·a + c4·b) over the first factor.
bool byBinomialAttempt()
{
    if (!ch04::binomialPairTypes()) return false;
    if (TIPE == 5) {
        c(2) = c(1);
        c(4) = c(3);
    }
    const std::string a = G(1);
    const std::string b = G(2);
    clearTerms();
    p1TERM(1) = signedClean(num(c(1)) + a);
    p1TERM(0) = plusSigned(num(c(2)) + b);
    Poly1 = p1TERM(1) + p1TERM(0);
    p2TERM(1) = signedClean(num(c(3)) + a);
    p2TERM(0) = plusSigned(num(c(4)) + b);
    Poly2 = p2TERM(1) + p2TERM(0);
    ANS = Poly2;
    // The form the student's answer is compared in drops a coefficient 1 before b.
    CPT = cleaned(Poly2);
    p3TERM(2) = signedClean(num(times(3, 1)) + a + SQUARE);
    const std::int64_t middle = times(2, 3) + times(4, 1);
    if (middle != 0) p3TERM(1) = plusSigned(num(middle) + a + b);
    p3TERM(0) = plusSigned(num(times(4, 2)) + (b.empty() ? "" : b + SQUARE));
    Poly3 = p3TERM(2) + p3TERM(1) + p3TERM(0);
    PROBLEM = Poly3 + "/" + Poly1;
    return true;
}

// Levels 3 and 4: (c0·a + c1)(c2·a² + c3·a + c4), the dividend missing the powers the type names.
bool cubicAttempt()
{
    // The product's coefficients first: a draw that misses the type's powers starts over before
    // any text is built.
    c(5) = c(2) * c(0);
    c(6) = c(2) * c(1) + c(3) * c(0);
    if ((c(6) == 0) != (TIPE == 1 || TIPE == 3)) return false;
    c(7) = c(3) * c(1) + c(4) * c(0);
    if ((c(7) == 0) != (TIPE == 1 || TIPE == 2)) return false;
    c(8) = c(4) * c(1);
    const std::string a = G(1);
    clearTerms();
    p1TERM(1) = signedClean(num(c(0)) + a);
    p1TERM(0) = plusSigned(num(c(1)));
    Poly1 = p1TERM(1) + p1TERM(0);
    p2TERM(2) = signedClean(num(c(2)) + a + SQUARE);
    p2TERM(1) = plusSigned(num(c(3)) + a);
    p2TERM(0) = plusSigned(num(c(4)));
    Poly2 = cleaned(p2TERM(2) + p2TERM(1) + p2TERM(0));
    ANS = Poly2;
    CPT = signedClean(num(c(2)) + a + "^{2}" + num(c(3)) + a + num(c(4)));
    p3TERM(3) = signedClean(num(c(5)) + a + CUBE);
    if (c(6) != 0) p3TERM(2) = plusSigned(num(c(6)) + a + SQUARE);
    if (c(7) != 0) p3TERM(1) = plusSigned(num(c(7)) + a);
    p3TERM(0) = plusSigned(num(c(8)));
    Poly3 = p3TERM(3) + p3TERM(2) + p3TERM(1) + p3TERM(0);
    v = Poly3;
    mixupPOLY();
    Poly4 = v;
    PROBLEM = Poly4 + "/" + Poly1;
    return true;
}

bool divideAttempt()
{
    ch04::drawPolynomialStart("mn");
    switch (level) {
    case 1:
        return byMonomialAttempt();
    case 2:
        c(3) = std::abs(c(3));
        return byBinomialAttempt();
    default:
        c(0) = std::abs(c(0));
        return cubicAttempt();
    }
}

// --- Worked solutions -------------------------------------------------------------------------

void colour(std::int32_t value) { pixboxFCOLOR = value; }

// t over the divisor's first term, an equals sign and q, at the current column.
void quotientLine(const std::string& t, const std::string& q, bool signedLine = false)
{
    v = "\\" + t + "/" + p1TERM(1) + "\\=\\" + q + "\\";
    if (signedLine) blank2PLUS();
    const std::string text = v;
    BACKSKIP(1);
    v = text;
    PBOXprint();
}

const char* const subtractNote = " Subtract. Change the signs of both terms and combine.";

void termByTermSolution()
{
    CENTER = "tab3";
    w = Poly3;
    Q = Poly1;
    Poly1 = "/R" + Poly1 + "D\\";
    Color = "yes";
    std::string text;
    for (char ch : w) {
        if ((ch == '-' || ch == '+') && !text.empty()) text += Poly1;
        text += ch;
    }
    text += Poly1;
    ch04::printLine("\\=\\" + text, 1, true);
    ch04::explain(" Divide each term in the polynomial (numerator) " + Poly3 + " by the monomial (denominator) " + Q);
    CENTER = "tab3";
    ch04::printLine("=" + ANS);
    ch04::explain(" Simplify ");
}

void binomialSolution()
{
    const std::string a = G(1);
    const std::string b = G(2);
    const std::string bSquare = b.empty() ? "" : b + SQUARE;
    ch04::openGrid();
    colour(black);
    B = a;
    ch04::gridEntry(1, 0, p1TERM(1));
    ch04::gridEntry(1, 1, p1TERM(0), "right");
    for (int n = 2; n >= 0; --n) ch04::gridEntry(1, 4 - n, p3TERM(n), "top");
    ch04::explain(" Set up the problem as a long division example.");
    if (!R.empty()) {
        ch04::explain("Note that in the numerator or dividend there is no " + R +
                      " term. When setting up the problem we include a " + p3TERM(1) + " term.");
    }
    colour(red);
    ch04::gridEntry(1, 0, p1TERM(1));
    ch04::gridEntry(1, 2, p3TERM(2));
    const std::string first = cleaned(num(c(3)) + a);
    ch04::gridEntry(0, 3, first);
    colour(black);
    quotientLine(p3TERM(2), first);
    ch04::explain(" Divide 1st term by first term.");
    ch04::gridEntry(2, 2, signedClean(num(times(3, 1)) + a + SQUARE));
    ch04::gridEntry(2, 3, plusSigned(num(times(3, 2)) + a + b), "bottom");
    ch04::explain(" Multiply result by entire divisor.");
    ch04::gridEntry(2, 2, plusSigned(num(-times(3, 1)) + a + SQUARE), "bottom");
    ch04::gridEntry(2, 3, plusSigned(num(-times(3, 2)) + a + b));
    const std::string remainder = plusSigned(num(times(4, 1)) + a + b);
    ch04::gridEntry(3, 3, remainder);
    ch04::explain(subtractNote);
    ch04::gridEntry(3, 4, plusSigned(num(times(4, 2)) + bSquare));
    ch04::explain(" Bring down the next term.");
    const std::string second = plusSigned(num(c(4)) + b);
    ch04::gridEntry(0, 4, second);
    quotientLine(remainder, second, true);
    ch04::explain(" Divide again the first term by the first term.");
    ch04::gridEntry(4, 3, plusSigned(num(times(4, 1)) + a + b));
    ch04::gridEntry(4, 4, plusSigned(num(times(4, 2)) + bSquare), "bottom");
    ch04::explain(" Multiply by the entire divisor.");
    ch04::gridEntry(4, 3, plusSigned(num(-times(4, 1)) + a + b), "bottom");
    ch04::gridEntry(4, 4, plusSigned(num(-times(4, 2)) + bSquare));
    ch04::explain(subtractNote);
    ch04::gridEntry(5, 4, "0");
    p = "0";
    ch04::explain(" The remainder is:" + p);
}

void cubicSolution()
{
    const std::string a = G(1);
    ch04::openGrid();
    colour(black);
    B = a;
    ch04::gridEntry(1, 0, p1TERM(1));
    ch04::gridEntry(1, 1, p1TERM(0), "right");
    for (int n = 3; n >= 0; --n) ch04::gridEntry(1, 5 - n, p3TERM(n), "top");
    ch04::explain(" Set up the problem as a long division example.Rearrange the terms so that they are with exponents "
                  "in descending order. That is, from highest to lowest exponents. ");
    if (TIPE == 2) ch04::explain("Since the " + a + " term is missing, add +0" + a + ".");
    else if (TIPE == 3) ch04::explain("Since the " + a + SQUARE + " term is missing, add +0" + a + SQUARE + ".");
    else ch04::explain("Where a power of the dividend is missing put a zero. ");

    colour(blue);
    ch04::gridEntry(1, 0, p1TERM(1));
    ch04::gridEntry(1, 2, p3TERM(3));
    const std::string first = cleaned(num(c(2)) + a + SQUARE);
    ch04::gridEntry(0, 3, first);
    quotientLine(p3TERM(3), first);
    ch04::explain(" Divide 1st term by first term.");

    colour(black);
    ch04::gridEntry(2, 2, signedClean(num(c(5)) + a + CUBE));
    ch04::gridEntry(2, 3, plusSigned(num(times(2, 1)) + a + SQUARE));
    ch04::explain(" Multiply result by entire divisor.");

    colour(red);
    ch04::gridEntry(2, 2, plusSigned(num(-c(5)) + a + CUBE), "bottom");
    ch04::gridEntry(2, 3, plusSigned(num(-times(2, 1)) + a + SQUARE), "bottom");
    colour(black);
    const std::string squareLeft = plusSigned(num(c(6) - times(2, 1)) + a + SQUARE);
    ch04::gridEntry(3, 3, squareLeft);
    ch04::explain(subtractNote);

    c(7) = c(3) * c(1) + c(4) * c(0);
    ch04::gridEntry(3, 4, plusSigned(num(c(7)) + a));
    ch04::explain(" Bring down the next term.");

    colour(blue);
    ch04::gridEntry(3, 3, squareLeft);
    const std::string second = plusSigned(num(c(3)) + a);
    ch04::gridEntry(0, 4, second);
    quotientLine(squareLeft, second);
    ch04::explain(" Divide again the first term by the first term.");

    ch04::gridEntry(4, 3, squareLeft);
    ch04::gridEntry(4, 4, plusSigned(num(times(3, 1)) + a), "bottom");
    ch04::explain(" Multiply by the entire divisor.");

    colour(red);
    ch04::gridEntry(4, 3, plusSigned(num(times(2, 1) - c(6)) + a + SQUARE), "bottom");
    ch04::gridEntry(4, 4, plusSigned(num(-times(3, 1)) + a));
    ch04::explain(subtractNote);

    colour(black);
    const std::string linearLeft = plusSigned(num(c(7) - times(3, 1)) + a);
    ch04::gridEntry(5, 4, linearLeft);
    ch04::gridEntry(5, 5, plusSigned(num(c(8))));
    ch04::explain(" Bring down the next term.");

    colour(blue);
    ch04::gridEntry(5, 4, linearLeft);
    colour(black);
    const std::string third = plusSigned(num(c(4)));
    ch04::gridEntry(0, 5, third);
    quotientLine(linearLeft, third);
    ch04::explain(" Divide again the first term by the first term.");

    ch04::gridEntry(6, 4, plusSigned(num(times(4, 0)) + a));
    ch04::gridEntry(6, 5, plusSigned(num(times(4, 1))), "bottom");
    ch04::explain(" Multiply by the entire divisor.");

    colour(red);
    ch04::gridEntry(6, 4, plusSigned(num(-times(4, 0)) + a), "bottom");
    ch04::gridEntry(6, 5, plusSigned(num(-times(4, 1))));
    ch04::explain(subtractNote);

    colour(black);
    ch04::gridEntry(7, 5, "0");
    p = "0";
    ch04::explain(" The remainder is:" + p);
}

}  // namespace

void a408()
{
    ch04::setLevels(4);
    // The types come in order, so a draw that starts over keeps its type: it is chosen once.
    maxTIPE = level == 1 ? 5 : level == 2 ? 6 : 3;
    getPROGtipe();
    retryUntil(RedrawRule::keepAnswerRight, divideAttempt);
    // Placeholders for the missing powers, which the long division writes as "+0" terms.
    const std::string a = G(1);
    Q.clear();
    if (p3TERM(2).empty()) {
        p3TERM(2) = plusSigned("+0" + a + SQUARE);
        Q = a + SQUARE;
    }
    R.clear();
    if (p3TERM(1).empty()) {
        p3TERM(1) = plusSigned("+0" + a);
        R = a;
    }
    INSTRUCTIONS = level == 1 ? "Divide the polynomial by the monomial." : "Divide the polynomial by the polynomial.";
}

void howtoa408()
{
    switch (level) {
    case 1: termByTermSolution(); break;
    case 2: binomialSolution(); break;
    case 3:
    case 4: cubicSolution(); break;
    default: break;
    }
    ch04::endSolution();
}

}  // namespace vovevez
