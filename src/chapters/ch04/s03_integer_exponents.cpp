// Section 4.3: zero and negative exponents. Level 1 the product rule and level 2 the quotient rule
// with signed exponents (or a pair where the rule does not apply, answer "no"); levels 3, 4, 7
// and 8 a quotient of monomials in parentheses raised to a power; level 5 a monomial written with
// positive exponents; level 6 numeric bases evaluated. Two problems in a row never have the same
// comparison answer. The exponents and coefficients stay in X(0) to X(7) and the bases in p and Q
// (and BASE1, BASE2) for the worked solution.
#include <cmath>
#include <cstdint>
#include <string>

#include "chapters/ch04/ch04.h"
#include "chapters/ch04/common.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

using ch04::cleaned;
using ch04::expo;
using ch04::num;
using ch04::power;
using ch04::sup;

// Two different letters into A and B: "xy", or with even chance "ab".
void letterPair()
{
    const std::string pair = platform::Rnd() < 0.5 ? "ab" : "xy";
    A = pair.substr(0, 1);
    B = pair.substr(1, 1);
}

// An exponent from 1 to 8, negative seven times in ten.
std::int32_t signedExponent() { return ch04::randomSigned(1, 8, 0.7); }

void answerNo()
{
    ANS = "no";
    CPT = "no";
}

// The answer 1 over `value`; a value of 1 is the answer 1 itself, which is what a student types.
void oneOver(std::int64_t value)
{
    if (value == 1) {
        ANS = "1";
        CPT = "1";
        return;
    }
    ANS = cleaned("1/" + num(value));
    CPT = cleaned("\\1\\/\\" + num(value) + "\\");
}

// The whole-number answer `value`.
void wholeAnswer(std::int64_t value)
{
    ANS = cleaned(num(value));
    CPT = ANS;
}

// The fraction N0/D0 reduced: shown as its text, compared in its two-line form.
void reducedAnswer()
{
    REDUCEit();
    ANS = cleaned(v);
    CPT = cleaned(CPTv);
}

// Level 1: the product rule with signed exponents, or a pair it does not apply to.
bool productLevel()
{
    maxTIPE = 8;
    getTIPE();
    if (TIPE != 7) A = B;
    switch (TIPE) {
    case 2: X(2) = -X(1); break;
    case 3:
        X(1) = 1;
        if (X(2) > 0) return false;
        break;
    case 4:
        X(2) = 1;
        if (X(1) > 0) return false;
        break;
    case 5:
        X(1) = std::abs(X(1));
        X(2) = -X(1);
        break;
    case 6:
        // A first exponent 1 would make the second 0, and the problem would clean to a bare letter.
        if (X(1) == 1) return false;
        X(2) = 1 - X(1);
        break;
    case 7: letterPair(); break;
    case 8:
        if (X(1) == X(2)) ch04::unequalAddedExponents();
        break;
    default: break;
    }
    PROBLEM = cleaned(A + sup(num(X(1))) + (TIPE == 8 ? "+" : "") + B + sup(num(X(2))));
    if (TIPE >= 7) {
        answerNo();
        return true;
    }
    const std::int32_t s = X(1) + X(2);
    ANS = cleaned(B + sup(num(s)));
    CPT = cleaned(B + expo(num(s)));
    if (s == 0) altCPT = "1";
    return true;
}

// Level 2: the quotient rule with signed exponents, or different bases.
bool quotientLevel()
{
    maxTIPE = 7;
    getTIPE();
    if (TIPE != 7) A = B;
    switch (TIPE) {
    case 1:
        if (X(1) == X(2)) return false;
        break;
    case 2:
        X(1) = X(2);
        if (X(2) > 0) return false;
        break;
    case 3:
        X(1) = 1;
        if (X(2) > 0) return false;
        break;
    case 4:
        X(2) = 1;
        if (X(1) > 0) return false;
        break;
    case 5:
        // A first exponent 1 would make the second 0, and the denominator would clean away.
        if (X(1) == 1) return false;
        X(2) = 1 - X(1);
        break;
    case 6: X(2) = -X(1); break;
    default: letterPair(); break;
    }
    PROBLEM = cleaned(A + sup(num(X(1))) + "/" + B + sup(num(X(2))));
    if (TIPE == 7) {
        answerNo();
    } else if (TIPE == 2) {
        ANS = "1";
        CPT = "1";
        altCPT = "1";
    } else {
        ANS = cleaned(B + sup(num(X(1) - X(2))));
        CPT = cleaned(B + expo(num(X(1) - X(2))));
    }
    return true;
}

// Level 5: a monomial with signed exponents written with positive ones. Types 1 to 3 are the
// product form, 4 to 6 the quotient form; within each, the first exponent positive, the second
// positive, or both negative.
bool monomialLevel()
{
    maxTIPE = 6;
    getTIPE();
    const std::int32_t signCase = (TIPE - 1) % 3;
    const auto signsFit = [signCase] {
        if (signCase == 0) return X(1) > 0 && X(2) < 0;
        if (signCase == 1) return X(1) < 0 && X(2) > 0;
        return X(1) < 0 && X(2) < 0;
    };
    if (!signsFit()) {
        redrawWhile(
            RedrawRule::keepAnswerRight,
            [] {
                X(1) = signedExponent();
                X(2) = signedExponent();
            },
            [signsFit] { return !signsFit(); });
    }
    // The coefficient is never -1.
    if (X(0) == -1) X(0) = -randomWhole(2, 6);
    const std::int32_t m = X(1), n = X(2);
    const std::string c = num(X(0));
    const std::string frac = "\\/\\";
    if (TIPE <= 3) {
        PROBLEM = cleaned(c + A + sup(num(m)) + B + sup(num(n)));
        if (TIPE == 1) {
            ANS = cleaned(c + A + sup(num(m)) + "/" + B + sup(num(-n)));
            CPT = cleaned("\\" + c + A + expo(num(m)) + frac + B + expo(num(-n)) + "\\");
        } else if (TIPE == 2) {
            ANS = cleaned(c + B + sup(num(n)) + "/" + A + sup(num(-m)));
            CPT = cleaned("\\" + c + B + expo(num(n)) + frac + A + expo(num(-m)) + "\\");
        } else {
            ANS = cleaned(c + "/" + A + sup(num(-m)) + B + sup(num(-n)));
            CPT = cleaned("\\" + c + frac + A + expo(num(-m)) + B + expo(num(-n)) + "\\");
        }
    } else {
        PROBLEM = cleaned(c + A + sup(num(m)) + "/" + B + sup(num(n)));
        if (TIPE == 4) {
            ANS = cleaned(c + A + sup(num(m)) + B + sup(num(-n)));
            CPT = cleaned(c + A + expo(num(m)) + B + expo(num(-n)));
        } else if (TIPE == 5) {
            ANS = cleaned(c + "/" + A + sup(num(-m)) + B + sup(num(n)));
            CPT = cleaned("\\" + c + frac + A + expo(num(-m)) + B + expo(num(n)) + "\\");
        } else {
            ANS = cleaned(c + B + sup(num(-n)) + "/" + A + sup(num(-m)));
            CPT = cleaned("\\" + c + B + expo(num(-n)) + frac + A + expo(num(-m)) + "\\");
        }
    }
    return true;
}

// Two different numeric bases from 1 to 11 into k0, k1 and A, B; false when the first exponent
// is above 3 in size.
bool numericBases()
{
    k0 = randomWhole(1, 11);
    A = ch04::bare(k0);
    redrawWhile(RedrawRule::keepAnswerRight, [] { k1 = randomWhole(1, 11); }, [] { return k1 == k0; });
    if (std::abs(X(1)) > 3) return false;
    B = ch04::bare(k1);
    return true;
}

// The fraction of the two powers in tall parentheses, raised to the power -1.
std::string flippedProblem()
{
    X(3) = -1;
    CENTER = "tab1";
    return cleaned("\\()#" + A + sup(num(X(1))) + "/" + B + sup(num(X(2))) + "\\" + sup(num(X(3))) + "/\\");
}

// Level 6: numeric bases with negative or zero exponents, evaluated; the types in order.
bool evaluationLevel()
{
    if (!numericBases()) return false;
    maxTIPE = 6;
    getPROGtipe();
    switch (TIPE) {
    case 1: {
        X(1) = -std::abs(X(1));
        if (platform::Rnd() < 0.4) X(1) = 0;
        PROBLEM = cleaned(A + sup(num(X(1))));
        if (PROBLEM == "1") return false;
        if (X(1) == 0) {
            ANS = "1";
            CPT = "1";
        } else {
            oneOver(power(k0, -X(1)));
        }
        return true;
    }
    case 2:
        X(1) = -std::abs(X(1));
        PROBLEM = cleaned("1/" + A + sup(num(X(1))));
        wholeAnswer(power(k0, -X(1)));
        return true;
    case 3: {
        B = A;
        PROBLEM = cleaned(A + sup(num(X(1))) + "/" + B + sup(num(X(2))));
        const std::int32_t d = X(1) - X(2);
        if (std::abs(d) > 3) return false;
        if (d == 0) {
            ANS = "1";
            CPT = "1";
        } else if (d < 0) {
            oneOver(power(k0, -d));
        } else {
            wholeAnswer(power(k0, d));
        }
        return true;
    }
    case 4: {
        const std::int32_t m = X(1), n = X(2);
        if (std::abs(m) > 2 || std::abs(n) > 2) return false;
        PROBLEM = cleaned(A + sup(num(m)) + "/" + B + sup(num(n)));
        if (m > 0) {
            wholeAnswer(power(k0, m) * power(k1, -n));
        } else if (n > 0) {
            oneOver(power(k0, -m) * power(k1, n));
        } else {
            N0 = static_cast<std::int32_t>(power(k1, -n));
            D0 = static_cast<std::int32_t>(power(k0, -m));
            reducedAnswer();
        }
        return true;
    }
    case 5: {
        X(1) = std::abs(X(1));
        X(2) = std::abs(X(2));
        if (X(1) > 2 || X(2) > 2) return false;
        PROBLEM = flippedProblem();
        N0 = static_cast<std::int32_t>(power(k1, X(2)));
        D0 = static_cast<std::int32_t>(power(k0, X(1)));
        reducedAnswer();
        return true;
    }
    default: {
        if (!numericBases()) return false;
        const std::int32_t m = X(1), n = X(2);
        if (std::abs(m) > 2 || std::abs(n) > 2) return false;
        PROBLEM = flippedProblem();
        if (m > 0) {
            oneOver(power(k1, -n) * power(k0, m));
        } else if (n > 0) {
            wholeAnswer(power(k0, -m) * power(k1, n));
        } else {
            N0 = static_cast<std::int32_t>(power(k0, -m));
            D0 = static_cast<std::int32_t>(power(k1, -n));
            reducedAnswer();
        }
        return true;
    }
    }
}

// Appends the letter with its exponent e to the numerator (e > 0) or, made positive, to the
// denominator (e < 0): the shown parts N and D and the compared parts p and Q.
void placeLetter(const std::string& letter, std::int32_t e)
{
    X0 = e;
    if (e > 0) {
        N += letter + sup(num(e));
        p += letter + expo(num(e));
    } else if (e < 0) {
        D += letter + sup(num(-e));
        Q += letter + expo(num(-e));
    }
}

// Levels 3, 4, 7 and 8: a quotient of monomials in parentheses raised to the power 2 or 3
// (levels 7 and 8: -2 or -3), with positive exponents inside (levels 3 and 7) or signed ones.
bool powerOfQuotientLevel()
{
    if (level == 3 || level == 7) {
        for (const int n : {2, 3, 5, 6}) X(n) = std::abs(X(n));
    }
    if (level == 3 || level == 4) {
        if (X(2) < X(5)) SWAP(X(2), X(5));
        if (X(3) < X(6)) SWAP(X(3), X(6));
    }
    X(7) = randomWhole(2, 3);
    if (level >= 7) X(7) = -X(7);
    N0 = std::abs(X(1));
    D0 = std::abs(X(4));
    nocf();
    X(1) = N0;
    X(4) = D0;
    if (X(1) == 1 || X(4) == 1) return false;

    v1 = num(X(1)) + A + sup(num(X(2))) + B + sup(num(X(3)));
    v2 = num(X(4)) + A + sup(num(X(5))) + B + sup(num(X(6)));
    PROBLEM = cleaned("\\()#" + v1 + "/" + v2 + "\\" + sup(num(X(7))) + "/\\");
    if (X(7) > 0) {
        N = num(power(X(1), X(7)));
        D = num(power(X(4), X(7)));
    } else {
        N = num(power(X(4), -X(7)));
        D = num(power(X(1), -X(7)));
    }
    p = N;
    Q = D;
    placeLetter(A, (X(2) - X(5)) * X(7));
    placeLetter(B, (X(3) - X(6)) * X(7));
    ANS = cleaned(N + "/" + D);
    CPT = cleaned("\\" + p + "\\/\\" + Q + "\\");
    return true;
}

// One attempt at a problem of the current level; false when the draw is rejected.
bool integerExponentsAttempt()
{
    // An alternative set by an attempt that was drawn again must not accept the next one's answer.
    altCPT.clear();
    for (std::int32_t n = 0; n <= 8; ++n) X(n) = signedExponent();
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            if (platform::Rnd() < 0.2) X(1) = -X(1);
            if (platform::Rnd() < 0.2) X(2) = -X(2);
        },
        [] { return X(1) > 0 && X(2) > 0; });
    letterPair();
    switch (level) {
    case 1: letterPair(); return productLevel();
    case 2: letterPair(); return quotientLevel();
    case 5: return monomialLevel();
    case 6: return evaluationLevel();
    default: return powerOfQuotientLevel();
    }
}

}  // namespace

void a403()
{
    ch04::setLevels(8);
    // A problem whose answer repeats the previous one is drawn again; that gives way after a few
    // draws, since some types have only one answer ("1", "no").
    redrawWhile(
        RedrawRule::avoidRepeat, [] { retryUntil(RedrawRule::keepAnswerRight, integerExponentsAttempt); },
        [] { return CPT == PREV; });
    BASE1 = A;
    BASE2 = B;
    switch (level) {
    case 1:
        INSTRUCTIONS = "Simplify using the MULTIPLICATION rule for exponents. DO NOT EVALUATE."
                       "If the rule does NOT apply, type the word: no.";
        break;
    case 2:
        INSTRUCTIONS = "Simplify using the DIVISION rule for exponents. DO NOT EVALUATE."
                       "If the rule does NOT apply, type the word: no.";
        break;
    case 6: INSTRUCTIONS = "Evaluate."; break;
    default: INSTRUCTIONS = "Simplify and write answer with positive exponents."; break;
    }
    PREV = CPT;
    p = A;
    Q = B;
}

}  // namespace vovevez
