// Section 5.1: removing the greatest common factor (levels 1 to 4; at level 4 the polynomial is
// in a binomial and only the GCF or only the other factor is asked for) and factoring by
// grouping (levels 5 and 6: two terms sharing a binomial, the second written backwards at level
// 6; levels 7 and 8: four terms, the product of two binomials). The numbers stay in X, Y and c,
// the letters and binomials in G, the factors in GCF1, Poly1, FACTOR1 and FACTOR2 for the worked
// solution.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch05/ch05.h"
#include "chapters/ch05/common.h"
#include "core/built_text.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch05::cleaned;
using ch05::expo;
using ch05::num;
using ch05::signedClean;
using ch05::sup;

const std::string kHardBlanks4 = "````";
// Between two stacked quotients of the other factor: the plus of their sum, hard blanks around it.
const std::string kPlusBetween = "`+`";
const std::string kHardBlanks5 = "`````";

// A letter with its exponent, in display or comparison notation; nothing when the letter is
// empty or its exponent 0.
std::string letterPart(const std::string& letter, std::int32_t exponent, bool compared)
{
    if (letter.empty() || exponent == 0) return "";
    return letter + (compared ? expo(num(exponent)) : sup(num(exponent)));
}

// The other factor of levels 1 to 4, in display or comparison notation, before clean-up.
std::string otherFactor(bool compared)
{
    std::string t = num(c(1)) + letterPart(G(3), X(1), compared) + letterPart(G(4), Y(1), compared) + num(c(2)) +
                    letterPart(G(5), X(2), compared) + letterPart(G(6), Y(2), compared);
    if (c(3) != 0) t += num(c(3)) + letterPart(G(7), X(3), compared) + letterPart(G(8), Y(3), compared);
    return t;
}

// The GCF of levels 1 to 4, in display or comparison notation, cleaned.
std::string commonFactor(bool compared)
{
    std::string t = num(c(0));
    if (!G(1).empty()) t += G(1) + (X(0) != 0 ? (compared ? expo(num(X(0))) : sup(num(X(0)))) : "");
    if (!G(2).empty()) t += G(2) + (Y(0) != 0 ? (compared ? expo(num(Y(0))) : sup(num(Y(0)))) : "");
    return cleaned(t);
}

// Entries 1 to 3 of `values` passed through a routine of the three amounts AMT1, AMT2, amt3.
template <typename Values>
void throughAmounts(void (*routine)(), Values& values)
{
    AMT1 = values(1);
    AMT2 = values(2);
    amt3 = values(3);
    routine();
    values(1) = AMT1;
    values(2) = AMT2;
    values(3) = amt3;
}

// The three exponents of one letter made distinct with the smallest 0; a letter whose exponent
// ends as 0 leaves its term.
void distinctExponents(decltype(X)& exponent, std::int32_t firstLetter)
{
    throughAmounts(noxcfs3terms, exponent);
    for (std::int32_t k = 1; k <= 3; ++k)
        if (exponent(k) == 0) G(firstLetter + 2 * (k - 1)).clear();
}

// Levels 1 to 4: the GCF times the other factor. False when the GCF is 1.
bool commonFactorProblem()
{
    const std::int32_t letterOf[9] = {0, 0, 0, 1, 1, 2, 2, 3, 3};
    for (std::int32_t n = 1; n <= 8; ++n) {
        if (!G(n).empty()) continue;
        if (n % 2 == 1) X(letterOf[n]) = 0;
        else Y(letterOf[n]) = 0;
    }
    GCF1 = commonFactor(false);
    cptGCF1 = commonFactor(true);
    if (GCF1 == "1") return false;

    throughAmounts(nocfs, c);
    if (level >= 2) {
        distinctExponents(X, 3);
        distinctExponents(Y, 4);
    }
    Poly1 = signedClean(otherFactor(false));
    CPTpoly = signedClean(otherFactor(true));
    ANS = GCF1 + "(" + Poly1 + ")";
    CPT = cptGCF1 + "(" + CPTpoly + ")";
    altCPT = cleaned(CPT);

    for (std::int32_t k = 1; k <= 3; ++k) {
        Term(k).clear();
        if (c(k) == 0) continue;
        std::string t = num(c(0) * c(k));
        const std::string first = G(1).empty() ? G(2 * k + 1) : G(1);
        if (!first.empty()) t += first + sup(num(X(0) + X(k)));
        const std::string second = G(2).empty() ? G(2 * k + 2) : G(2);
        if (!second.empty()) t += second + sup(num(Y(0) + Y(k)));
        Term(k) = t;
    }
    // At level 4 a term of the binomial to the power 1 with coefficient 1 keeps its parentheses
    // ("+(m-1)", not "+m-1"): the binomial is the letter of the polynomial.
    PROBLEM = level == 4 ? texts::signedCleanKeepingParentheses(Term(1) + Term(2) + Term(3))
                         : signedClean(Term(1) + Term(2) + Term(3));

    if (level == 4) {
        v = Poly1;
        REPLACE(G(9), G(1));
        Poly1 = v;
        v = CPTpoly;
        REPLACE(G(9), G(1));
        CPTpoly = cleaned(v);
        if (TIPE % 2 == 1) {
            ANS = GCF1;
            CPT = cptGCF1;
        } else {
            ANS = Poly1;
            CPT = CPTpoly;
        }
        altCPT = cleaned(CPT);
    }
    return true;
}

// Levels 5 and 6: a letter and a number times one binomial (at level 6 the second written
// backwards). False when the number is 1 or -1.
bool commonBinomialProblem()
{
    SYMBOL = platform::Rnd() < 0.5 ? "+" : "-";
    if (std::abs(c(0)) == 1) return false;
    x1 = randomWhole(1, 10);
    BASE1 = platform::Mid("abcdeuvwxy", x1, 1);
    x1 = randomWhole(1, 10);
    BASE2 = platform::Mid("fghjk12345", x1, 1);
    GCF1 = "(" + BASE1 + SYMBOL + BASE2 + ")";
    ANS = signedClean(GCF1 + "(" + G(1) + num(c(0)) + ")");
    CPT = ANS;
    altCPT = signedClean("(" + G(1) + num(c(0)) + ")" + GCF1);
    // Two equal factors are also right as the square of the binomial.
    if (CPT == GCF1 + GCF1) altCPT = GCF1 + cptSQUARE;
    if (level == 5) {
        PROBLEM = signedClean(G(1) + GCF1 + num(c(0)) + GCF1);
    } else {
        GCF2 = "(" + BASE2 + SYMBOL + BASE1 + ")";
        // The reversed difference is the opposite: the number outside changes sign with it.
        if (SYMBOL == "-") c(0) = -c(0);
        PROBLEM = signedClean(G(1) + GCF1 + num(c(0)) + GCF2);
    }
    return true;
}

// Levels 7 and 8: the four products of two binomials. False when a binomial has a common number
// factor.
bool groupingProblem()
{
    if (level == 7) {
        const std::int32_t signs[9][4] = {
            {0, 0, 0, 0}, {1, 1, 1, 1}, {1, -1, 1, 1}, {1, 1, 1, -1}, {1, -1, 1, -1},
            {1, 1, 1, 1}, {1, -1, 1, 1}, {1, 0, 1, 1}, {1, 0, 1, 0},
        };
        for (std::int32_t n = 1; n <= 4; ++n)
            if (signs[TIPE][n - 1] != 0) c(n) = signs[TIPE][n - 1];
        if (TIPE == 5 || TIPE == 6) G(3) = G(1);
        if (TIPE == 6) G(4) = G(2);
        if (TIPE == 7 || TIPE == 8) G(2).clear();
        if (TIPE == 8) G(4).clear();
    }
    c(1) = std::abs(c(1));
    c(3) = std::abs(c(3));
    if (ch05::shareAFactor(c(1), c(2)) || ch05::shareAFactor(c(3), c(4))) return false;

    FACTOR1 = "(" + signedClean(num(c(1)) + G(1) + num(c(2)) + G(2)) + ")";
    FACTOR2 = "(" + signedClean(num(c(3)) + G(3) + num(c(4)) + G(4)) + ")";
    ANS = signedClean(FACTOR2 + FACTOR1);
    CPT = ANS;
    // Two equal factors are also right as the square of the binomial; otherwise the factors may
    // come in the other order.
    altCPT = FACTOR1 == FACTOR2 ? FACTOR1 + cptSQUARE : signedClean(FACTOR1 + FACTOR2);
    Term(1) = num(c(3) * c(1)) + G(1) + (G(1) == G(3) ? SQUARE : G(3));
    Term(2) = num(c(4) * c(1)) + G(1) + G(4);
    Term(3) = num(c(3) * c(2)) + G(2) + G(3);
    Term(4) = num(c(4) * c(2)) + G(2) + (G(2) == G(4) && !G(2).empty() ? SQUARE : G(4));
    // Types 2 and 3 of level 7 put the terms in an order whose pairs share no factor.
    if (level == 7 && (TIPE == 2 || TIPE == 3)) PROBLEM = signedClean(Term(1) + Term(4) + Term(3) + Term(2));
    else PROBLEM = signedClean(Term(1) + Term(2) + Term(3) + Term(4));
    return true;
}

bool commonFactorAttempt()
{
    for (std::int32_t n = 0; n <= 10; ++n) {
        X(n) = randomWhole(1, 3);
        Y(n) = randomWhole(1, 3);
        c(n) = randomWhole(1, 5);
        if (platform::Rnd() < 0.5 && n != 1) c(n) = -c(n);
    }
    if (platform::Rnd() < 0.5) {
        G(1) = "m";
        G(2) = "n";
    } else {
        G(1) = "x";
        G(2) = "y";
    }
    for (std::int32_t n = 3; n <= 8; ++n) G(n) = G(2 - n % 2);
    maxTIPE = level <= 6 ? 6 : 8;
    getTIPE();
    c(0) = TIPE % 2 == 0 ? -std::abs(c(0)) : std::abs(c(0));

    switch (level) {
    case 1:
        for (std::int32_t n = 4; n <= 8; ++n) G(n).clear();
        c(3) = 0;
        if (TIPE == 1 || TIPE == 4) {
            X(0) = 0;
            Y(0) = 0;
            G(1).clear();
            G(2).clear();
        } else {
            X(0) = 1;
            Y(0) = 1;
            if (TIPE == 2 || TIPE == 5) G(1).clear();
        }
        break;
    case 2:
    case 4:
        for (std::int32_t n : {2, 4, 5, 6, 7, 8}) G(n).clear();
        c(3) = 0;
        X(2) = 0;
        if (level == 4) {
            G(9) = G(1);
            G(1) = "(" + G(1) + ch05::plusSigned(num(c(10))) + ")";
        }
        break;
    case 3:
        if (TIPE % 2 == 1)
            for (std::int32_t n : {2, 4, 6, 8}) G(n).clear();
        break;
    case 7:
        G(1) = platform::Mid("acdef", randomWhole(1, 4), 1);
        G(2) = platform::Mid("fghjk", randomWhole(1, 4), 1);
        G(3) = platform::Mid("mnprs", randomWhole(1, 4), 1);
        G(4) = platform::Mid("vwxyz", randomWhole(1, 4), 1);
        break;
    default:
        break;
    }
    if (level <= 4) return commonFactorProblem();
    if (level <= 6) return commonBinomialProblem();
    return groupingProblem();
}

// Levels 1 to 4: the GCF found, the problem divided by it term by term, the other factor.
void commonFactorSolution()
{
    const double size = 1.3;
    ch05::printLine("GCF=R" + GCF1 + "D", size, true);
    std::string say = " ";
    if (std::abs(c(0)) != 1)
        say += "The largest number that goes into (divides) each coefficient is R" + num(std::abs(c(0))) + "D. ";
    if (c(0) < 0) say += "Since the first term is negative we'll use a R" + num(c(0)) + "D. ";
    if (!G(1).empty()) say += "Each term has a R" + G(1) + (X(0) > 1 ? sup(num(X(0))) : "") + "D. ";
    if (!G(2).empty()) say += "Each term has a R" + G(2) + (Y(0) > 1 ? sup(num(Y(0))) : "") + "D. ";
    say += "So, the GCF=R" + GCF1 + "D. ";
    if (X(0) > 1 || Y(0) > 1) say += "Note -- for the gcf we use the smallest exponent we see for the letter.";
    ch05::explain(say, true);

    ch05::printLine("\\Other`factor = \\" + PROBLEM + "/" + GCF1 + "\\", size);
    ch05::explain(" Divide by the GCF to get the other factor.");
    // Each term cleaned on its own, so that the words keep their blanks. The other factor is the
    // sum of the quotients: a plus stands between them, and a term keeps its own sign on top.
    std::string terms = "\\Other factor = \\" + cleaned(Term(1)) + "/" + GCF1 + "\\";
    for (std::int32_t k = 2; k <= 3; ++k)
        if (!Term(k).empty()) terms += "\\" + kPlusBetween + "\\" + cleaned(Term(k)) + "/" + GCF1 + "\\";
    ch05::printLine(terms, size);
    skip1line();
    ch05::explain(" Divide each term by the GCF to get the other factor.");
    ch05::printLine("Other factor = R" + Poly1 + "D", size, true);
    ch05::explain(" Note that the other factor has as many terms as the problem.");
    if (level <= 3) {
        ch05::printLine(PROBLEM + "=R" + ANS + "D", size, true);
        ch05::explain(" Put the GCF and the other factor together.");
    }
}

// Levels 5 and 6: the binomial made the same in both terms, then taken out.
void commonBinomialSolution()
{
    const double size = 1.3;
    skip1line();
    if (level == 6) {
        if (SYMBOL == "+") {
            ch05::printLine(GCF2 + "=" + GCF1, 1);
            ch05::explain(GCF2 + " and " + GCF1 + " are the same.");
            ch05::printLine(signedClean(num(c(0)) + GCF2 + "=" + num(c(0)) + GCF1), 1);
            ch05::explain("We can make the 2nd binomial look just like the first binomial. However, "
                          "since there are equal, we DO NOT change the sign of the number on the outside:" +
                          ch05::bare(c(0)) + ".");
        } else {
            ch05::printLine(GCF2 + "= -" + GCF1, 1);
            ch05::explain(GCF2 + " is the opposite of " + GCF1);
            ch05::printLine(signedClean(num(c(0)) + GCF2 + "=" + num(-c(0)) + GCF1), 1);
            ch05::explain("We can make the 2nd binomial look just like the first binomial. However, "
                          "we must change the sign of the number on the outside from " +
                          ch05::bare(c(0)) + " to " + ch05::bare(-c(0)));
            c(0) = -c(0);
        }
        skip1line();
        ch05::printLine(signedClean(G(1) + GCF1 + num(c(0)) + GCF1), 1.5);
        ch05::explain("Rewrite the second term so that the binomial looks like the first binomial.");
        skip1line();
    }
    CENTER = "tab2";
    ch05::printLine(signedClean(G(1) + "R" + GCF1 + "D"), size, true);
    ch05::printBeside(signedClean(kHardBlanks5 + num(c(0)) + "R" + GCF1 + "D"), size, true);
    ch05::explain("Separate the expression into 2 terms.");
    ch05::explain(" Each group now has the binomial R" + GCF1 + "D.", true);
    CENTER = "tab2";
    ch05::printLine("R" + GCF1 + "D", size, true);
    ch05::explain(" Take out the GCF R" + GCF1 + "D from each term and put what's left in parentheses.", true);
    ch05::printBeside(ch05::plusSigned("(" + G(1) + num(c(0)) + ")"), size);
    PAWS();
}

// A product of two letters: the letter with the raised 2 when they are the same.
std::string letters(const std::string& first, const std::string& second)
{
    return first + (first == second && !first.empty() ? SQUARE : second);
}

// Levels 7 and 8: the four terms in two groups, a GCF out of each, the common binomial out.
void groupingSolution()
{
    const double size = 1.3;
    if (level == 7 && (TIPE == 2 || TIPE == 3)) {
        skip1line();
        CENTER = "tab2";
        ch05::printLine(signedClean(num(c(3) * c(1)) + G(1) + G(3) + num(c(4) * c(2)) + G(2) + G(4) + kHardBlanks4 +
                                    num(c(3) * c(2)) + G(2) + G(3) + num(c(4) * c(1)) + G(1) + G(4)),
                        size);
        ch05::explain("Separate the 4 terms into two groups of 2 terms.");
        ch05::explain("However, there are NO common factors in either group !!!");
        ch05::printLine(signedClean(num(c(3) * c(1)) + G(1) + G(3) + "R" + num(c(4) * c(2)) + G(2) + G(4) + "D" +
                                    kHardBlanks4 + num(c(3) * c(2)) + G(2) + G(3) + "R" + num(c(4) * c(1)) + G(1) +
                                    G(4) + "D"),
                        size, true);
        ch05::explain("Rearrange a couple of terms. Switch the 2nd and 4th terms.");
    }
    skip1line();
    CENTER = "tab2";
    ch05::printLine("#" + signedClean(num(c(3) * c(1)) + letters(G(1), G(3)) + num(c(4) * c(1)) + G(1) + G(4) +
                                      kHardBlanks4 + num(c(3) * c(2)) + G(2) + G(3) + num(c(4) * c(2)) +
                                      letters(G(2), G(4))),
                    size);
    ch05::explain(" Separate the 4 terms into two groups of 2 terms.");
    p = cleaned(num(c(1)) + G(1));
    ch05::printLine("#" + p + "R" + FACTOR2 + "D", size, true);
    ch05::explain(" Remove a GCF=" + p + " from the first group ");
    v = cleaned(num(c(2)) + G(2));
    PLUS();
    Q = v;
    const std::int32_t keptX = pbX0;
    const std::int32_t keptY = pbY0;
    // The second group's binomial first, its factor kept invisible in its place.
    ch05::printBeside(signedClean("RX" + Q + "DR" + FACTOR2 + "D"), size, true);
    PREV = "(" + signedClean(num(c(1)) + G(1) + num(c(2)) + G(2)) + ")";
    ch05::explain("We need the same factor " + FACTOR2 + " in the second group.");
    pbX0 = keptX;
    pbY0 = keptY;
    ch05::printBeside(ch05::plusSigned(Q + "R" + FACTOR2 + "D"), size, true);
    ch05::explain("To get the same factor " + FACTOR2 + " in the second group, remove a gcf=" + Q);
    ch05::explain(" Each group now has the binomial R" + FACTOR2 + "D.", true);
    CENTER = "tab2";
    ch05::printLine("#R" + FACTOR2 + "D", size, true);
    ch05::explain(" Take out the GCF R" + FACTOR2 + "D from each term and put what's left in parentheses.", true);
    // The first binomial, cleaned inside its one pair of parentheses.
    ch05::printBeside(PREV, size);
    PAWS();
}

}  // namespace

void a501()
{
    ch05::setLevels(8);
    retryUntil(RedrawRule::keepAnswerRight, commonFactorAttempt);
    if (level <= 3) {
        INSTRUCTIONS = "Factor the polynomial by removing the GCF. If the expression starts with a negative ... "
                       "remove that negative. ";
    } else if (level == 4) {
        INSTRUCTIONS = "Factor the polynomial by removing the GCF. If the expression starts with a negative ... "
                       "remove that negative. ";
        INSTRUCTIONS += TIPE % 2 == 1 ? "What is the GCF?"
                                      : "After the GCF is removed, what is the other factor? DO NOT SIMPLIFY.";
    } else {
        INSTRUCTIONS = "Factor by grouping.";
    }
    FSF = 1.5;
}

void howtoa501()
{
    CENTER = "tab1";
    if (level <= 4) commonFactorSolution();
    else if (level <= 6) commonBinomialSolution();
    else groupingSolution();
    ch05::endSolution();
}

}  // namespace vovevez
