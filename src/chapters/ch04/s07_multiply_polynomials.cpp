// Section 4.7: multiplying polynomials. Level 1 distributes a monomial over a polynomial of two or
// three terms, level 2 multiplies a binomial by a polynomial of degree 2 or 3 (column work in the
// solution grid), levels 3 and 4 multiply two binomials by FOIL (letter term first, or number term
// first with the answer in ascending powers). The coefficients stay in c, the exponents in X and
// Y, the letters in G, the factors in GCF1 and Poly1 (level 1) or p and Q, and the term texts by
// power in p1TERM to p3TERM (level 2) for the worked solution.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch04/ch04.h"
#include "chapters/ch04/common.h"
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

// --- Level 1: a monomial times a polynomial ---------------------------------------------------

bool distributionAttempt()
{
    ch04::monomialTypeChanges();
    const ch04::MonomialProduct texts = ch04::monomialProductTexts();
    GCF1 = texts.monomial;
    // A monomial that reads "1" would leave nothing to distribute, so the draw is refused and
    // retryUntil in a407 starts another one.
    if (GCF1 == "1") return false;
    Poly1 = signedClean(texts.polynomial);
    PROBLEM = GCF1 + "(" + Poly1 + ")";
    Q = texts.productCompared;
    ANS = signedClean(texts.product);
    CPT = signedClean(Q);
    return true;
}

// --- Level 2: a binomial times a polynomial ----------------------------------------------------

void binomialTimesPolynomial()
{
    // c(0) and c(1) belong to the binomial, c(2) to c(5) to the polynomial from the cube down to
    // the number. Types 1 to 3 drop the cube, which leaves degree 2, and type 3 drops the letter
    // term too. Type 4 keeps the cube without the letter term, and the remaining type keeps it
    // without the square.
    switch (TIPE) {
    case 1:
        c(0) = 1;
        c(2) = 0;
        c(3) = 1;
        break;
    case 2: c(2) = 0; break;
    case 3:
        c(2) = 0;
        c(4) = 0;
        break;
    case 4: c(4) = 0; break;
    default: c(3) = 0; break;
    }
    // The term texts below are set only for coefficients that are not 0. Without this clearing, a
    // power missing now would still show the text of an earlier problem, both in Q and in the
    // solution grid.
    for (int n = 0; n <= 4; ++n) {
        p1TERM(n).clear();
        p2TERM(n).clear();
        p3TERM(n).clear();
    }
    const std::string a = G(1);
    p2TERM(1) = num(c(0)) + a;
    p2TERM(0) = plusSigned(num(c(1)));
    p = "(" + cleaned(p2TERM(1) + p2TERM(0)) + ")";
    if (c(2) != 0) p1TERM(3) = plusSigned(num(c(2)) + a + CUBE);
    if (c(3) != 0) p1TERM(2) = plusSigned(num(c(3)) + a + SQUARE);
    if (c(4) != 0) p1TERM(1) = plusSigned(num(c(4)) + a);
    if (c(5) != 0) p1TERM(0) = plusSigned(num(c(5)));
    Q = "(" + cleaned(p1TERM(3) + p1TERM(2) + p1TERM(1) + p1TERM(0)) + ")";
    PROBLEM = p + Q;
    // e[n] is the product's coefficient of power n, the sum of the pairs whose powers add up to n.
    // For (x+2)(x²+3x+4), c(0) to c(5) are 1, 2, 0, 1, 3, 4, so e[0] = 4·2 = 8, e[1] = 3·2 + 4·1 =
    // 10, e[2] = 1·2 + 3·1 = 5, e[3] = 0 + 1 = 1 and e[4] = 0, which gives x³+5x²+10x+8.
    const std::int64_t e[5] = {
        static_cast<std::int64_t>(c(5)) * c(1),
        static_cast<std::int64_t>(c(4)) * c(1) + static_cast<std::int64_t>(c(5)) * c(0),
        static_cast<std::int64_t>(c(3)) * c(1) + static_cast<std::int64_t>(c(4)) * c(0),
        static_cast<std::int64_t>(c(2)) * c(1) + static_cast<std::int64_t>(c(3)) * c(0),
        static_cast<std::int64_t>(c(2)) * c(0),
    };
    const std::string shownPower[5] = {"", "", SQUARE, CUBE, FORTH};
    const char* const comparedPower[5] = {"", "", "^{2}", "^{3}", "^{4}"};
    A.clear();
    for (int n = 4; n >= 0; --n) {
        // A power that cancels or never arises gets no text, so its p3TERM stays empty and its
        // grid cell in the last row of the solution is blank.
        if (e[n] == 0) continue;
        // The number term carries no letter.
        const std::string letter = n == 0 ? "" : a;
        p3TERM(n) = num(e[n]) + letter + shownPower[n];
        if (n < 4) p3TERM(n) = plusSigned(p3TERM(n));
        // Unlike p3TERM, these terms are joined without plusSigned, so the signs between them rest
        // on signedClean below.
        A += num(e[n]) + letter + comparedPower[n];
    }
    ANS = signedClean(p3TERM(4) + p3TERM(3) + p3TERM(2) + p3TERM(1) + p3TERM(0));
    CPT = signedClean(A);
}

// --- Levels 3 and 4: two binomials ------------------------------------------------------------

bool letterFirstAttempt()
{
    // Both binomials start with the letter term, so its coefficient is made positive and neither
    // factor opens with a minus.
    c(1) = std::abs(c(1));
    c(3) = std::abs(c(3));
    if (!ch04::binomialPairTypes()) return false;
    // A square needs two equal factors. The copy comes after binomialPairTypes, so it takes over
    // whatever values that call has settled on.
    if (TIPE == 5) {
        c(3) = c(1);
        c(4) = c(2);
    }
    return true;
}

// Here c(1) and c(3) are the numbers and c(2) and c(4) the coefficients of the letter. Type 2
// makes the letter terms opposite but keeps the numbers different, type 3 also makes the numbers
// equal, and type 5 makes the factors identical. Type 1 refuses opposite letter terms, which types
// 2 and 3 cover. With 3, -2, 3, 2 type 3 gives (3-2x)(3+2x) = 9-4x².
bool numberFirstAttempt()
{
    G(2).clear();
    c(1) = std::abs(c(1));
    c(3) = std::abs(c(3));
    switch (TIPE) {
    case 1:
        if (c(2) == -c(4)) return false;
        break;
    case 2:
        c(2) = -c(4);
        if (c(1) == c(3)) return false;
        break;
    case 3:
        c(2) = -c(4);
        c(1) = c(3);
        break;
    case 5:
        c(1) = c(3);
        c(2) = c(4);
        break;
    default: break;
    }
    return true;
}

// The arguments are indices into c, not the factors themselves; the product is formed in 64 bits.
std::int64_t times(int a, int b) { return static_cast<std::int64_t>(c(a)) * c(b); }

void twoBinomials()
{
    const std::string a = G(1);
    const std::string b = G(2);
    const bool letterFirst = level == 3;
    if (letterFirst) {
        p = signedClean(num(c(1)) + a + num(c(2)) + b);
        Q = signedClean(num(c(3)) + a + num(c(4)) + b);
    } else {
        p = signedClean(num(c(1)) + num(c(2)) + a);
        Q = signedClean(num(c(3)) + num(c(4)) + a);
    }
    // Type 5 is shown as one binomial squared; foilSolution later writes it out as two factors.
    PROBLEM = TIPE == 5 ? "(" + p + ")" + SQUARE : "(" + p + ")(" + Q + ")";
    // The outer and inner products are like terms at both levels. For (2a+3b)(a-4b) this is 3·1 +
    // (-4)·2 = -5, so the answer is 2a²-5ab-12b². When the sum is 0 the term is left out below.
    const std::int64_t middle = times(2, 3) + times(4, 1);
    for (bool comparison : {false, true}) {
        const std::string square = comparison ? "^{2}" : SQUARE;
        std::string t;
        if (letterFirst) {
            t = num(times(3, 1)) + a + square;
            if (middle != 0) t += num(middle) + a + b;
            t += num(times(4, 2));
            // With no second letter the last product is a plain number, and a square sign after it
            // would change its value.
            if (!b.empty()) t += b + square;
        } else {
            t = num(times(3, 1));
            if (middle != 0) t += num(middle) + a;
            t += num(times(4, 2)) + a + square;
        }
        (comparison ? CPT : ANS) = signedClean(t);
    }
}

// One draw for the current level and type. A false result means the numbers do not suit the type,
// and the whole draw is repeated, starting values included.
bool multiplyAttempt()
{
    ch04::drawPolynomialStart("ab");
    switch (level) {
    case 1:
        return distributionAttempt();
    case 2:
        if (platform::Rnd() < 0.5) c(1) = -c(1);
        G(2).clear();
        binomialTimesPolynomial();
        return true;
    case 3:
        if (!letterFirstAttempt()) return false;
        twoBinomials();
        return true;
    default:
        if (!numberFirstAttempt()) return false;
        twoBinomials();
        return true;
    }
}

// --- Worked solutions -------------------------------------------------------------------------

void distributionSolution()
{
    CENTER = "tab2";
    // The R and D marks set the outside factor off in colour. GCF1 itself is changed, so the
    // explanation further down shows it marked as well.
    GCF1 = "(R" + GCF1 + "D)";
    std::string text = GCF1;
    for (char ch : Poly1) {
        text += ch;
        if (ch == '-' || ch == '+') text += GCF1;
    }
    ch04::printLine(text, 1.5, true);
    Color = "yes";
    ch04::explain(" Multiply each term inside parentheses by: " + GCF1 + " the term outside parentheses (distribute).");
    ch04::printLine(ANS, 1.5);
    ch04::explain(" Simplify ");
}

// One row of the column multiplication: the terms of powers 4 to 0 in columns 0 to 4.
void gridRow(std::int32_t row, const std::string (&terms)[5], const std::string& side)
{
    for (std::int32_t column = 0; column <= 4; ++column) ch04::gridEntry(row, column, terms[4 - column], side);
}

void rowOf(std::int32_t row, platform::List<std::string, 0, 10>& list, const std::string& side)
{
    const std::string terms[5] = {list(0), list(1), list(2), list(3), list(4)};
    gridRow(row, terms, side);
}

// Q stands in the top row and is the "1st polynomial" of the explanations, although the problem
// shows the binomial first. For (x+2)(x²+3x+4) the partial rows are 2x²+6x+8 and x³+3x²+4x, and
// the last row is their sum.
void columnSolution()
{
    ch04::openGrid();
    B = G(1);
    rowOf(0, p1TERM, "");
    rowOf(1, p2TERM, "bottom");
    ch04::explain(" Line up terms of each polynomial in columns.");
    // Up to here p1TERM and p2TERM hold the two factors; from now on they hold the partial
    // products. The two factor rows must therefore be drawn before this point.
    for (int n = 0; n <= 3; ++n) p1TERM(n).clear();
    if (c(2) != 0) p1TERM(3) = plusSigned(num(times(1, 2)) + B + CUBE);
    if (c(3) != 0) p1TERM(2) = plusSigned(num(times(3, 1)) + B + SQUARE);
    if (c(4) != 0) p1TERM(1) = plusSigned(num(times(4, 1)) + B);
    if (c(5) != 0) p1TERM(0) = plusSigned(num(times(5, 1)));
    w = p1TERM(3) + p1TERM(2) + p1TERM(1) + p1TERM(0);
    ch04::printLine(plusSigned(num(c(1))) + Q + "=" + w, 1.5);
    rowOf(2, p1TERM, "");
    ch04::explain(" Multiply the 1st polynomial by " + plusSigned(num(c(1))));
    for (int n = 0; n <= 3; ++n) p2TERM(n).clear();
    // Multiplying by the letter term raises each power by one, so every product lands one index
    // higher than its source coefficient. Index 0 stays empty, which leaves the number column
    // blank in this row.
    if (c(2) != 0) p2TERM(4) = plusSigned(num(times(0, 2)) + B + FORTH);
    if (c(3) != 0) p2TERM(3) = plusSigned(num(times(0, 3)) + B + CUBE);
    if (c(4) != 0) p2TERM(2) = plusSigned(num(times(0, 4)) + B + SQUARE);
    if (c(5) != 0) p2TERM(1) = plusSigned(num(times(0, 5)) + B);
    w = signedClean(p2TERM(4) + p2TERM(3) + p2TERM(2) + p2TERM(1));
    ch04::printLine(signedClean(num(c(0)) + B + Q + "=" + w), 1.5);
    rowOf(3, p2TERM, "bottom");
    ch04::explain(" Multiply the 1st polynomial by " + cleaned(num(c(0)) + B));
    rowOf(4, p3TERM, "");
    ch04::explain(" Combine like terms.");
}

// The four products of FOIL in the order F, O, I, L.
void foilProducts(std::string (&out)[4])
{
    const std::string a = G(1);
    const std::string b = G(2);
    // Outer and inner products stay separate here, unlike in the answer. For (2a+3b)(a-4b) the
    // four are 2a², -8ab, 3ab and -12b².
    if (level == 3) {
        out[0] = num(times(3, 1)) + a + SQUARE;
        out[1] = num(times(4, 1)) + a + b;
        out[2] = num(times(3, 2)) + a + b;
        out[3] = num(times(4, 2)) + (b.empty() ? "" : b + SQUARE);
    } else {
        out[0] = num(times(3, 1));
        out[1] = num(times(4, 1)) + a;
        out[2] = num(times(3, 2)) + a;
        out[3] = num(times(4, 2)) + a + SQUARE;
    }
}

void foilSolution()
{
    const double size = level == 3 ? 1.3 : 1;
    if (TIPE == 5) {
        w = "(" + p + ")(" + p + ")";
        CENTER = "tab2";
        ch04::printLine(PROBLEM + "=" + w, size);
        // The position search below needs two bracketed factors, so the written-out form replaces
        // the squared one in PROBLEM.
        PROBLEM = w;
        ch04::explain("Note the square. Write the binomial twice.");
    }
    ch04::explain(" Use the word FOIL to multiply 2 binomials.");
    std::string products[4];
    foilProducts(products);
    const std::string hard = "`";
    const std::string tail = hard + "terms:" + hard + hard + hard + hard;
    const char* const heads[4] = {"RFDirst", "RODuter", "RIDnner", "RLDast"};
    const char* const notes[3] = {" Start with the letter F for the first terms.",
                                  " Next use O and multiply the outer terms.",
                                  " Continue with I and multiply the inner terms."};
    for (int letter = 0; letter < 4; ++letter) {
        // insertRD puts its marks into v, so each pass starts again from the unmarked problem.
        v = PROBLEM;
        // k1, k2 and k3 are the starts of the first factor's two terms and its closing bracket;
        // k4, k5 and k6 are the same for the second. In (2x+3)(x-4) they are 2, 4, 6, 8, 9 and 11.
        k1 = 2;
        k3 = platform::InStr(PROBLEM, ")");
        k6 = platform::Len(PROBLEM);
        if (level == 3) {
            k2 = 1 + platform::InStr(PROBLEM, G(1));
            k4 = 1 + platform::InStr(k2, PROBLEM, "(");
            k5 = 1 + platform::InStr(k3, PROBLEM, G(1));
        } else {
            // With the number first there is no letter to search for, so the number is taken to be
            // one digit without a sign.
            k2 = k1 + 1;
            k4 = 1 + platform::InStr(k2, PROBLEM, "(");
            k5 = k4 + 1;
        }
        const bool firstOfFirst = letter <= 1;                 // F and O: the first term of the first factor
        const bool firstOfSecond = letter == 0 || letter == 2;  // F and I: the first term of the second factor
        i1 = firstOfFirst ? k1 : k2;
        i2 = firstOfFirst ? k2 : k3;
        insertRD();
        // The first pair of marks has made v two characters longer, so positions in the second
        // factor move by 2. For F in (2x+3)(x-4) the marks go to 2 and 4, then to 10 and 11,
        // giving (R2xD+3)(RxD-4).
        i1 = (firstOfSecond ? k4 : k5) + 2;
        i2 = (firstOfSecond ? k5 : k6) + 2;
        insertRD();
        ch04::printLine(signedClean(heads[letter] + tail + v + "=" + products[letter]), 1.3, true);
        // The note for L waits until the full expansion has been printed, and notes has no fourth
        // entry.
        if (letter < 3) ch04::explain(notes[letter]);
    }
    const std::string expansion = signedClean(products[0] + products[1] + products[2] + products[3]);
    pbY = pbY + PBOXTH;
    ch04::printLine(PROBLEM + "=" + expansion, 1.3);
    ch04::explain(" Finish with L and multiply the last terms.");
    ch04::printLine(PROBLEM + "=" + signedClean(products[0] + "R" + products[1] + products[2] + "D" + products[3]), 1.3,
                    true);
    ch04::printLine(PROBLEM + "=" + ANS, 1.3);
    ch04::explain(" Combine the 2 middle terms.");
    // At level 4, type 3 has equal numbers and opposite letter terms, so the outer and inner
    // products cancel.
    const bool squares = (level == 3 && (TIPE == 3 || TIPE == 4)) || (level == 4 && TIPE == 3);
    if (squares) {
        ch04::explain(" The answer only has 2 terms. The 2 middle terms are opposites and CANCEL. The answer is "
                      "called the DIFFERENCE OF SQUARES.");
    }
    if (TIPE == 5) {
        ch04::explain(" The answer is called a TRINOMIAL SQUARE because it is a trinomial and we got it by "
                      "squaring a binomial.");
    }
}

}  // namespace

void a407()
{
    ch04::setLevels(4);
    // The types come in order, so a draw that starts over keeps its type: it is chosen once.
    maxTIPE = level <= 2 ? 5 : 6;
    // The type must be settled before the draw, because the attempts branch on TIPE.
    getPROGtipe();
    retryUntil(RedrawRule::keepAnswerRight, multiplyAttempt);
    INSTRUCTIONS = level == 1   ? "Simplify by distributing."
                   : level == 2 ? "Multiply the trinomial by the binomial."
                                : "Simplify using the FOIL method.";
    FSF = 1.5;
}

// Works from what a407 left in the shared state and overwrites part of it: GCF1 at level 1, p1TERM
// and p2TERM at level 2, and PROBLEM for a type 5 square.
void howtoa407()
{
    switch (level) {
    case 1: distributionSolution(); break;
    case 2: columnSolution(); break;
    case 3:
    case 4: foilSolution(); break;
    default: break;
    }
    ch04::endSolution();
}

}  // namespace vovevez
