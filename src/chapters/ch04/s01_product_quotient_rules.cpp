// Section 4.1: the product rule (levels 1 to 4: the exponents of one base are added) and the
// quotient rule (levels 5 to 8: they are subtracted), with bases that are letters, a coefficient
// and a letter in parentheses, numbers, or letters with letter exponents. Some types are traps
// where the rule does not apply (different bases, powers added) and the answer is the word "no".
// The exponents stay in X(1) and X(2), the letter exponents in p and Q and the bases in BASE1 and
// BASE2 for the worked solution.
#include <cstdint>
#include <string>

#include "chapters/ch04/ch04.h"
#include "chapters/ch04/common.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch04::bare;
using ch04::cleaned;
using ch04::expo;
using ch04::num;
using ch04::sup;

// Two different letters into A and B: "xy", or with even chance the pair `other`.
void letterPair(const std::string& other)
{
    const std::string pair = platform::Rnd() < 0.5 ? other : "xy";
    A = pair.substr(0, 1);
    B = pair.substr(1, 1);
}

// A coefficient and a letter in parentheses: "(6y)".
std::string coefficientBase(std::int32_t coefficient, const std::string& letter)
{
    return "(" + bare(coefficient) + letter + ")";
}

// The first exponent's base copied into the second place, or the other way round, as the level
// prepared its base.
void sameBase()
{
    if (level == 3 || level == 4 || level == 8) B = A;
    else A = B;
}

// Levels 1, 2, 5 and 6: letters (with a coefficient in parentheses at levels 2 and 6).
bool letterBaseTypes()
{
    const bool product = level <= 2;
    letterPair("ab");
    if (level == 2 || level == 6) B = coefficientBase(2 * Y(1), B);
    maxTIPE = product ? 6 : 5;
    getTIPE();
    switch (TIPE) {
    case 1:
        sameBase();
        if (!product && X(1) == X(2)) return false;
        break;
    case 2:
        sameBase();
        X(1) = X(2);
        break;
    case 3:
        sameBase();
        X(1) = 1;
        break;
    case 4:
        sameBase();
        X(2) = 1;
        break;
    case 5:
        letterPair("ab");
        if (level == 2 || level == 6) A = coefficientBase((platform::Rnd() < 0.5 ? 2 : 3) * Y(1), A);
        break;
    default:
        sameBase();
        if (X(1) == X(2)) ch04::unequalAddedExponents();
        break;
    }
    return true;
}

// Levels 3 and 7: a number base from 5 to 8.
bool numberBaseTypes()
{
    k0 = randomWhole(5, 8);
    if (level == 3) A = bare(k0);
    else B = bare(k0);
    maxTIPE = 5;
    getTIPE();
    switch (TIPE) {
    case 1:
        sameBase();
        if (X(1) == X(2)) return false;
        break;
    case 2:
        sameBase();
        if (level == 3) X(2) = X(1);
        else X(1) = X(2);
        break;
    case 3:
        sameBase();
        X(1) = 1;
        break;
    case 4:
        sameBase();
        X(2) = 1;
        break;
    default:
        // A second number base, different from the first.
        if (level == 3) {
            redrawWhile(RedrawRule::keepAnswerRight, [] { B = bare(randomWhole(5, 8)); }, [] { return B == A; });
        } else {
            redrawWhile(RedrawRule::keepAnswerRight, [] { A = bare(randomWhole(5, 8)); }, [] { return A == B; });
        }
        break;
    }
    return true;
}

// Levels 4 and 8: a letter x, y or z with the letter exponents a and b, or a number for one.
bool letterExponentTypes()
{
    k0 = randomWhole(1, 3);
    A = platform::Mid("xyz", k0, 1);
    p = "a";
    Q = "b ";
    maxTIPE = 5;
    getTIPE();
    const bool product = level == 4;
    switch (TIPE) {
    case 1: sameBase(); break;
    case 2:
        sameBase();
        p = product ? bare(randomWhole(1, 5)) : bare(randomWhole(2, 6));
        break;
    case 3:
        sameBase();
        Q = product ? bare(randomWhole(1, 5)) : bare(randomWhole(2, 6));
        break;
    case 4:
        sameBase();
        if (!product) Q = "1";
        break;
    default: letterPair("mn"); break;
    }
    return true;
}

// The problem and its answer for the type just prepared.
void buildRecord()
{
    const std::int32_t s = X(1) + X(2);
    const std::int32_t d = X(1) - X(2);
    const auto answerNo = [] {
        ANS = "no";
        CPT = "no";
    };
    switch (level) {
    case 1:
    case 2:
        PROBLEM = cleaned(A + sup(num(X(1))) + (TIPE == 6 ? "+" : "") + B + sup(num(X(2))));
        if (TIPE >= 5) return answerNo();
        ANS = cleaned(B + sup(num(s)));
        CPT = cleaned(B + expo(num(s)));
        return;
    case 3:
        PROBLEM = cleaned(A + sup(num(X(1))) + (TIPE == 5 ? std::string("+") : DOT) + B + sup(num(X(2))));
        if (TIPE == 5) return answerNo();
        ANS = cleaned(B + sup(num(s)));
        CPT = cleaned(B + expo(num(s)));
        return;
    case 4:
        PROBLEM = cleaned(A + sup(p) + (TIPE == 4 ? std::string("+") : TIPE == 5 ? DOT : std::string()) + B + sup(Q));
        if (TIPE >= 4) return answerNo();
        ANS = cleaned(B + sup(p + "+" + Q));
        CPT = cleaned(B + expo(p + "+" + Q));
        return;
    case 8:
        PROBLEM = cleaned(A + sup(p) + "/" + B + sup(Q));
        if (TIPE == 5) return answerNo();
        ANS = cleaned(B + sup(p + "-" + Q));
        CPT = cleaned(B + expo(p + "-" + Q));
        return;
    default:
        PROBLEM = cleaned(A + sup(num(X(1))) + "/" + B + sup(num(X(2))));
        if (TIPE == 5) return answerNo();
        if (level != 7 && TIPE == 2) {
            // A parenthesised base with exponent 0 is not reduced by the clean-up.
            ANS = "1";
            CPT = "1";
            altCPT = "1";
            return;
        }
        ANS = cleaned(B + sup(num(d)));
        CPT = cleaned(B + expo(num(d)));
        if (d == 0) altCPT = "1";
        return;
    }
}

bool productQuotientAttempt()
{
    for (std::int32_t n = 1; n <= 8; ++n) {
        X(n) = randomWhole(2, 9);
        Y(n) = randomWhole(2, 9);
    }
    if (level >= 5 && X(1) < X(2)) SWAP(X(1), X(2));
    switch (level) {
    case 3:
    case 7: return numberBaseTypes();
    case 4:
    case 8: return letterExponentTypes();
    default: return letterBaseTypes();
    }
}

// One explanation that the rule does not apply, and why.
void ruleDoesNotApply(bool multiplying, bool addition)
{
    ch04::explain(std::string(multiplying ? " The rule for multiplying with exponents does"
                                          : " The rule for dividing with exponents does") +
                  " NOT apply because " +
                  (addition ? "this is NOT a multiplication problem. It's addition."
                            : "the bases " + BASE1 + " and " + BASE2 + " are DIFFERENT."));
}

std::string missingOneNote() { return X(1) == 1 || X(2) == 1 ? " Note the missing exponent is really a 1." : ""; }

void line(const std::string& text) { ch04::printLine(text, 1.5); }

const char* const parenthesesNote =
    " Since the final exponent is NOT = 1, the answer must be written WITH the parentheses.";

// Levels 1 to 3: the exponents added.
void productSolution()
{
    skip1line();
    if (ANS == "no") return ruleDoesNotApply(true, TIPE == 6);
    line(BASE1 + "\x1E" + bare(X(1)) + "+" + bare(X(2)));
    ch04::explain(" The bases are the same. Combine the exponents." + missingOneNote());
    skip2lines();
    PREV = ch04::plusSigned(BASE1 + sup(cleaned(num(X(1) + X(2)))));
    line(PREV);
    ch04::explain(" Simplify.");
    skip1line();
    if (ANS != PREV) {
        skip1line();
        line(ANS);
    }
    if (level == 2) ch04::explain(parenthesesNote);
}

// Levels 4 and 8: the letter exponents joined.
void letterExponentSolution()
{
    const bool product = level == 4;
    if (product) skip1line();
    if (TIPE == 5 || (product && TIPE == 4)) return ruleDoesNotApply(product, product && TIPE == 4);
    if (!product) skip1line();
    line(ch04::withoutBlanks(BASE1 + "\x1E" + p + (product ? "+" : "-") + Q));
    if (product) {
        ch04::explain(" The bases are the same. Combine the exponents.");
        ch04::explain(" No further simplication is possible.");
    } else {
        ch04::explain(" The bases are the same. Subtract the exponents.");
        if (TIPE == 4) ch04::explain("Note the missing exponent is really a 1.");
    }
}

// Levels 5 to 7: the exponents subtracted.
void quotientSolution()
{
    if (ANS == "no") return ruleDoesNotApply(false, false);
    const std::int32_t d = X(1) - X(2);
    skip1line();
    line(ch04::withoutBlanks(BASE1 + "\x1E" + num(X(1)) + "-" + num(X(2))));
    skip1line();
    ch04::explain(" The bases are the same. Subtract the exponents." + missingOneNote());
    skip1line();
    PREV = ch04::plusSigned(BASE1 + sup(cleaned(num(d))));
    line(PREV);
    ch04::explain(" Simplify.");
    if (d == 0) {
        skip1line();
        line("1");
        ch04::explain(" Since the final exponent = 0, if you were asked to evaluate the answer would be = 1 "
                      "because any base with a zero exponent = 1.");
    } else if (d == 1) {
        skip1line();
        line(ANS);
        ch04::explain(" Since the final exponent = 1, the answer can be written without the exponent and "
                      "without parentheses.");
    } else {
        if (ANS != PREV) {
            skip1line();
            line(ANS);
        }
        if (level == 6) ch04::explain(parenthesesNote);
    }
}

}  // namespace

void a401()
{
    ch04::setLevels(8);
    // A rejected draw starts the problem over, type choice included.
    retryUntil(RedrawRule::keepAnswerRight, productQuotientAttempt);
    buildRecord();
    BASE1 = A;
    BASE2 = B;
    INSTRUCTIONS = std::string("Simplify using the ") + (level <= 4 ? "multiplication " : "division ") +
                   "rule for exponents. If the rule does NOT apply, type the word no. Do NOT evaluate.";
    FSF = 1.5;
}

void howtoa401()
{
    CENTER = "tab2.5";
    if (level >= 5) {
        // Beside the stacked fraction of the problem, from the top of the box.
        pbY = 0;
        CENTER = "tab2";
    }
    switch (level) {
    case 1:
    case 2:
    case 3: productSolution(); break;
    case 4:
    case 8: letterExponentSolution(); break;
    case 5:
    case 6:
    case 7: quotientSolution(); break;
    default: break;
    }
    ch04::endSolution();
}

}  // namespace vovevez
